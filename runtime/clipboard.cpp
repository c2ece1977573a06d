/*
 * Reads and writes clipboard text through one replaceable service held in a function-local static.
 */
#include "runtime/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace rt {
namespace {
class SystemClipboard : public ClipboardService {
 public:
  QString text() override { return QGuiApplication::clipboard()->text(); }
  void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

std::unique_ptr<ClipboardService>& slot() {
  static std::unique_ptr<ClipboardService> s;
  return s;
}
ClipboardService& service() {
  // The slot is empty at first use and after nullptr was set; the system clipboard fills it then.
  if (!slot()) slot() = std::make_unique<SystemClipboard>();
  return *slot();
}
}  // namespace

void setClipboardService(std::unique_ptr<ClipboardService> s) { slot() = std::move(s); }

MemoryClipboard* installMemoryClipboard() {
  auto m = std::make_unique<MemoryClipboard>();
  // The slot owns the object, so this pointer dangles once another service is installed.
  MemoryClipboard* p = m.get();
  slot() = std::move(m);
  return p;
}

QString clipboardText() { return service().text(); }
void setClipboardText(const QString& text) { service().setText(text); }
}  // namespace rt
