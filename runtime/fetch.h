#pragma once
// Fetching a web page for the caller that waits for it: the request runs in a
// local event loop, redirects are followed, and a time-out ends it.
#include <QByteArray>
#include <QString>
#include <QUrl>

class QWidget;

namespace rt {

struct FetchResult {
  bool ok = false;         // a 2xx reply arrived in time
  int httpStatus = 0;      // the final reply's status, 0 when none arrived
  QByteArray body;         // the final reply's body (also for error statuses)
  QByteArray contentType;  // the Content-Type header as sent
  QString error;           // why ok is false; empty when ok
  bool cancelled = false;  // the waiting window was asked to close: the handler should end
};

// The largest page any window fetches. A results or statistics page is some
// tens of kilobytes; anything far larger is no such page.
inline constexpr qint64 kMaxPageBytes = 4 * 1024 * 1024;

// Fetches url (http or https only; any other scheme fails at once) and waits
// for it. While it waits, user input to blockInput (and its children) is
// ignored; other events keep being processed. When blockInput belongs to an
// rt::Window, closing that window meanwhile ends the wait (cancelled) and
// the close follows once the handler is back (see Window::NetworkWait). A
// reply growing past maxBytes (0: kMaxPageBytes) fails with no body as soon
// as that much has arrived, or at once when its declared length is larger.
FetchResult fetchUrl(const QUrl& url, int timeoutMs = 15000, QWidget* blockInput = nullptr,
                     qint64 maxBytes = kMaxPageBytes);

// The text of a page: the charset from the Content-Type header, else from a
// <meta> tag; GB2312/GBK labels read as GB18030 (their superset); without a
// label UTF-8, or GB18030 when the bytes are not valid UTF-8.
QString decodePage(const QByteArray& body, const QByteArray& contentType);

}  // namespace rt
