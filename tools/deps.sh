#!/bin/sh
# Installs what building, running and testing marlinapp needs on Debian 12.
set -e
PKGS="g++ cmake ninja-build pkgconf qt6-base-dev libqt6sql6-odbc libqt6sql6-sqlite
 unixodbc-dev odbcinst libsqliteodbc libxlsxwriter-dev zlib1g-dev libgtest-dev
 libbenchmark-dev libsimpleini-dev xvfb xauth fonts-wqy-microhei qt6-translations-l10n python3 unzip
 postgresql odbc-postgresql tdsodbc sqlite3"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
