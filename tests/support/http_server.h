#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: each path answers with a
// fixed body, content type and status, optionally after a delay, or with a
// redirect to another location. One request per connection.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace testenv {

class HttpServer : public QObject {
 public:
  struct Route {
    int status = 200;
    QByteArray contentType = "text/html";
    QByteArray body;
    int delayMs = 0;      // wait this long before replying
    QByteArray location;  // sent as Location (for 3xx replies)
    // When set, the body is this many bytes of 'x' sent as fast as the client
    // reads them, with no Content-Length unless declareLength.
    qint64 streamBytes = 0;
    bool declareLength = false;
  };

  explicit HttpServer(QObject* parent = nullptr);
  bool listen();  // on 127.0.0.1, a free port
  quint16 port() const { return server_.serverPort(); }
  QUrl url(const QString& pathAndQuery) const;

  void route(const QString& path, Route r) { routes_.insert(path, std::move(r)); }
  void serve(const QString& path, const QByteArray& body,
             const QByteArray& contentType = "text/html", int status = 200);
  void serveFile(const QString& path, const QString& file, const QByteArray& contentType);
  void redirect(const QString& path, const QString& to, int status = 302);

  // Request targets (path and query) in the order they arrived.
  const QList<QString>& requests() const { return requests_; }
  // Body bytes of streamed replies that the client's side took so far.
  qint64 streamed() const { return streamed_; }

 private:
  void onConnection();
  QTcpServer server_;
  QHash<QString, Route> routes_;
  QList<QString> requests_;
  qint64 streamed_ = 0;
  void stream(QTcpSocket* s, qint64 bytes, bool declareLength);
};

}  // namespace testenv
