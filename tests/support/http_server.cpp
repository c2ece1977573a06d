/*
 * Answers HTTP requests on the loopback address from a table of prepared replies, so a test can
 * fix what a client gets and read back what it asked for. The helpers fill the route table; each
 * new connection then collects bytes up to the blank line, logs its request target and looks it
 * up. An ordinary route goes out as one block, at once or after its delay, while a streaming route
 * is fed in pieces as the socket drains. The work is driven by socket signals, so an event loop
 * has to run while a client waits.
 */
#include "support/http_server.h"

#include <QFile>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace testenv {
namespace {

QByteArray reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

HttpServer::HttpServer(QObject* parent) : QObject(parent) {
  connect(&server_, &QTcpServer::newConnection, this, &HttpServer::onConnection);
}

// Port 0 lets the system pick a free port, so url() is of use only after this has succeeded.
bool HttpServer::listen() { return server_.listen(QHostAddress::LocalHost, 0); }

// The path is filled in last, so percent escapes in it are not taken for placeholders; it must
// bring its own leading slash.
QUrl HttpServer::url(const QString& pathAndQuery) const {
  return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(pathAndQuery));
}

void HttpServer::serve(const QString& path, const QByteArray& body, const QByteArray& contentType,
                       int status) {
  Route r;
  r.status = status;
  r.contentType = contentType;
  r.body = body;
  route(path, r);
}

void HttpServer::serveFile(const QString& path, const QString& file,
                           const QByteArray& contentType) {
  // The file is read now, not per request; one that cannot be opened is served as an empty body
  // with status 200.
  QFile f(file);
  serve(path, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), contentType);
}

void HttpServer::redirect(const QString& path, const QString& to, int status) {
  Route r;
  r.status = status;
  r.location = to.toUtf8();
  r.body = "moved";
  r.contentType = "text/plain";
  route(path, r);
}

void HttpServer::onConnection() {
  while (QTcpSocket* s = server_.nextPendingConnection()) {
    connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    // A request may arrive in several pieces; the shared buffer keeps them between readyRead
    // calls.
    auto buffer = std::make_shared<QByteArray>();
    connect(s, &QTcpSocket::readyRead, this, [this, s, buffer] {
      buffer->append(s->readAll());
      const qsizetype end = buffer->indexOf("\r\n\r\n");
      if (end < 0) return;
      const QList<QByteArray> start = buffer->left(buffer->indexOf("\r\n")).split(' ');
      buffer->clear();
      const QString target = start.size() >= 2 ? QString::fromUtf8(start[1]) : QString();
      requests_.append(target);
      const QString path = target.section(QLatin1Char('?'), 0, 0);
      Route r;
      // The full target wins over the bare path: /a?x=1 is looked up before /a. Streaming is
      // chosen on the full target alone.
      if (routes_.contains(target) && routes_.value(target).streamBytes > 0) {
        stream(s, routes_.value(target).streamBytes, routes_.value(target).declareLength);
        return;
      }
      if (routes_.contains(target))
        r = routes_.value(target);
      else if (routes_.contains(path))
        r = routes_.value(path);
      else {
        r.status = 404;
        r.contentType = "text/plain";
        r.body = "not found";
      }
      QByteArray head =
          "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason(r.status) + "\r\n";
      head += "Content-Type: " + r.contentType + "\r\n";
      head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
      if (!r.location.isEmpty()) head += "Location: " + r.location + "\r\n";
      head += "Connection: close\r\n\r\n";
      const QByteArray reply = head + r.body;
      // The client may hang up during the delay, so send checks that the socket still exists.
      QPointer<QTcpSocket> sock(s);
      auto send = [sock, reply] {
        if (!sock) return;
        sock->write(reply);
        sock->disconnectFromHost();
      };
      if (r.delayMs > 0)
        QTimer::singleShot(r.delayMs, s, send);
      else
        send();
    });
  }
}

void HttpServer::stream(QTcpSocket* s, qint64 bytes, bool declareLength) {
  QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n";
  if (declareLength) head += "Content-Length: " + QByteArray::number(bytes) + "\r\n";
  head += "Connection: close\r\n\r\n";
  s->write(head);
  const qint64 headSize = head.size();
  // Shared, because connect keeps its own copy of refill and the direct call below must work on
  // the same counts.
  auto left = std::make_shared<qint64>(bytes);
  auto counted = std::make_shared<qint64>(0);
  const QByteArray chunk(64 * 1024, 'x');
  QPointer<QTcpSocket> sock(s);
  auto refill = [this, sock, left, counted, headSize, chunk](qint64 written) {
    if (!sock) return;
    *counted += written;
    // bytesWritten reports the head too, so its size is taken off to leave body bytes.
    streamed_ = std::max<qint64>(0, *counted - headSize);
    // A new chunk is queued only while less than 256 KiB waits, so a slow client holds the stream
    // back. A body of 100000 bytes goes as 65536 and then 34464.
    while (*left > 0 && sock->bytesToWrite() < 4 * chunk.size()) {
      const qint64 n = std::min<qint64>(*left, chunk.size());
      sock->write(chunk.constData(), n);
      *left -= n;
    }
    if (*left == 0 && sock->bytesToWrite() == 0) sock->disconnectFromHost();
  };
  connect(s, &QTcpSocket::bytesWritten, s, refill);
  refill(0);
}

}  // namespace testenv
