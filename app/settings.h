#pragma once
// Settings of the local databases and of the chat, kept in system.ini.
#include <QString>

namespace marlinapp {
QString databasePassword();
QString chatConnectString();  // empty: no chat configured
QString chatName();
}  // namespace marlinapp
