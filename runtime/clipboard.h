#pragma once
#include <QString>

#include <memory>

namespace rt {

class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  virtual QString text() = 0;
  virtual void setText(const QString& text) = 0;
};

// Keeps the text in memory, for tests.
class MemoryClipboard : public ClipboardService {
 public:
  QString value;
  QString text() override { return value; }
  void setText(const QString& text) override { value = text; }
};

// nullptr restores the system clipboard.
void setClipboardService(std::unique_ptr<ClipboardService> service);
MemoryClipboard* installMemoryClipboard();

QString clipboardText();
void setClipboardText(const QString& text);

}  // namespace rt
