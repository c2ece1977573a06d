/*
 * Loads a web page while the caller waits, and turns the page's bytes into text. fetchUrl starts
 * the request and runs a local event loop until the reply finishes, the time-out fires, the size
 * limit is passed or the waiting window is asked to close. Handlers connected to the reply gather
 * the body meanwhile, and the first reason to stop early decides the result. Timers and repaints
 * still run during the wait, so the caller's state may have changed when the call returns.
 * decodePage is a separate step for the returned body and content type, trying each charset label
 * found before it falls back on decodeText.
 */
#include "runtime/fetch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>
#include <QWidget>

#include "runtime/textfile.h"
#include "runtime/window.h"

#include <memory>

namespace rt {
namespace {

// Swallows user input aimed at one window while a fetch waits, so that a
// second click cannot start a second handler inside the local event loop.
class InputBlocker : public QObject {
 public:
  explicit InputBlocker(QWidget* w) : target_(w) {
    // The filter sits on the application and so sees the events of every object; eventFilter has
    // to pick out those of the one window.
    if (target_) qApp->installEventFilter(this);
  }
  ~InputBlocker() override {
    if (target_) qApp->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override {
    switch (ev->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::ContextMenu: break;
      // Everything else passes, paint, timer and close events included, so the window still
      // redraws and can be asked to close.
      default: return false;
    }
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w || !target_) return false;
    // Comparing top-level windows blocks the whole window even when the target is just one control
    // in it; other windows stay usable.
    return w->window() == target_->window();
  }

 private:
  // Becomes null if the widget is deleted during the wait; from then on no event is held back.
  QPointer<QWidget> target_;
};

QByteArray charsetLabel(const QByteArray& text) {
  static const QRegularExpression re(QStringLiteral("charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_.:-]+)"),
                                     QRegularExpression::CaseInsensitiveOption);
  // Latin-1 maps every byte to one character, so the label can be searched for before the encoding
  // is known. For example, text/html; charset="GB2312" gives gb2312.
  const auto m = re.match(QString::fromLatin1(text));
  return m.hasMatch() ? m.captured(1).toLatin1().toLower() : QByteArray();
}

bool isGbLabel(const QByteArray& l) {
  return l == "gb2312" || l == "gbk" || l == "gb18030" || l == "gb_2312-80" || l == "x-gbk" ||
         l == "cp936" || l == "csgb2312" || l == "euc-cn" || l == "windows-936";
}

// Sets known to false when no decoder exists for the label, so that decodePage can tell this from
// a page whose text is empty.
QString decodeAs(const QByteArray& body, const QByteArray& label, bool* known) {
  *known = true;
  if (isGbLabel(label)) return QStringDecoder("GB18030").decode(body);
  if (label == "utf-8" || label == "utf8") {
    QStringDecoder d(QStringDecoder::Utf8);
    return d.decode(body);
  }
  QStringDecoder d(label.constData());
  if (d.isValid()) return d.decode(body);
  *known = false;
  return QString();
}

}  // namespace

QString decodePage(const QByteArray& body, const QByteArray& contentType) {
  bool known = false;
  QByteArray label = charsetLabel(contentType);
  if (!label.isEmpty()) {
    QString t = decodeAs(body, label, &known);
    // A known label in the header wins over one in the page; an unknown one is passed over and the
    // page's own is tried.
    if (known) return t;
  }
  // A <meta charset=...> or http-equiv tag within the head of the page.
  label = charsetLabel(body.left(4096));
  if (!label.isEmpty()) {
    QString t = decodeAs(body, label, &known);
    if (known) return t;
  }
  return decodeText(body);
}

FetchResult fetchUrl(const QUrl& url, int timeoutMs, QWidget* blockInput, qint64 maxBytes) {
  FetchResult r;
  if (!url.isValid() || url.host().isEmpty()) {
    r.error = QStringLiteral("Invalid URL: %1").arg(url.toString());
    return r;
  }
  // Only web pages: another scheme (file:, ftp:, data:) would read whatever
  // a settings file points it at.
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
    r.error = QStringLiteral("Not a web address: %1").arg(url.toString());
    return r;
  }
  if (maxBytes <= 0) maxBytes = kMaxPageBytes;
  if (timeoutMs <= 0) timeoutMs = 15000;

  QNetworkAccessManager nam;
  QNetworkRequest req(url);
  req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                   QNetworkRequest::NoLessSafeRedirectPolicy);
  req.setMaximumRedirectsAllowed(10);
  req.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mozilla/5.0 (marlinapp)"));

  // The window of the waiting handler stays until the handler is back.
  Window* waiter = blockInput ? qobject_cast<Window*>(blockInput->window()) : nullptr;
  Window::NetworkWait wait(waiter);
  InputBlocker blocker(blockInput);
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  enum class End { None, TimedOut, TooLarge, Cancelled } end = End::None;
  const auto stop = [&](End why) {
    // The first reason stands: a time-out that fires after the size limit was passed does not
    // replace it.
    if (end != End::None) return;
    end = why;
    loop.quit();
  };
  // Owned here; deleted before the manager that made it.
  const std::unique_ptr<QNetworkReply> reply(nam.get(req));
  // The manager reads no further ahead than this, so the limit below holds
  // for what is in memory, however fast the server sends.
  reply->setReadBufferSize(64 * 1024);
  QByteArray body;
  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > maxBytes) stop(End::TooLarge);
  });
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
    if (end != End::None) return;
    // Reads at most one byte past the limit, enough to notice an excess. With maxBytes 100 and 90
    // bytes held, it asks for 11; a size of 101 then stops the fetch.
    body += reply->read(maxBytes + 1 - body.size());
    if (body.size() > maxBytes) stop(End::TooLarge);
  });
  // Leaves end at None, which is how a finished reply is told from the early stops below.
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] { stop(End::TimedOut); });
  if (waiter)
    QObject::connect(waiter, &Window::closeRequestedWhileWaiting, &loop,
                     [&] { stop(End::Cancelled); });
  // Started once and not restarted by arriving data, so it bounds the whole fetch, redirects
  // included.
  timer.start(timeoutMs);
  // A reply that has already finished will not signal again, and the loop would then wait for the
  // time-out.
  if (!reply->isFinished()) loop.exec();
  timer.stop();
  if (end == End::None && !reply->isFinished())
    end = End::Cancelled;  // the loop was ended from outside

  switch (end) {
    case End::TooLarge:
      reply->abort();
      r.error = QStringLiteral("Reply larger than %1 bytes").arg(maxBytes);
      return r;
    case End::TimedOut:
      reply->abort();
      r.error = QStringLiteral("Timed out after %1 ms").arg(timeoutMs);
      return r;
    case End::Cancelled:
      reply->abort();
      r.cancelled = true;
      r.error = QStringLiteral("Cancelled: the window closed");
      return r;
    case End::None: break;
  }
  // Takes what was still buffered when the reply finished, under the same limit as before.
  body += reply->read(maxBytes + 1 - body.size());
  if (body.size() > maxBytes) {
    r.error = QStringLiteral("Reply larger than %1 bytes").arg(maxBytes);
    return r;
  }
  r.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  r.contentType = reply->rawHeader("Content-Type");
  r.body = std::move(body);
  // A reply can lack a network error and still be no success, such as a 304, so the status is
  // tested too.
  if (reply->error() == QNetworkReply::NoError &&
      (r.httpStatus == 0 || (r.httpStatus >= 200 && r.httpStatus < 300))) {
    r.ok = true;
  } else {
    r.error = reply->errorString();
    if (r.error.isEmpty()) r.error = QStringLiteral("HTTP status %1").arg(r.httpStatus);
  }
  return r;
}

}  // namespace rt
