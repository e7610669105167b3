#include "app/records/Secret.h"

#include <cstddef>
#include <utility>

#include <QByteArray>
#include <QChar>
#include <QLineEdit>
#include <QString>

namespace app {

void WipeText(std::string& text) noexcept {
  // Through a volatile pointer, so that the writes are not dropped as dead stores.
  volatile char* bytes = text.data();
  for (std::size_t k = 0; k < text.size(); ++k)
    bytes[k] = '\0';
  text.clear();
}

Secret::Secret(QLineEdit& field) {
  QString typed = field.text();
  // setText, unlike clear, also drops the field's undo history, which holds removed text. The
  // field's buffer is then released and the copy here is the buffer's only owner: filling it
  // overwrites the text itself, not a copy.
  field.setText(QString());
  QByteArray utf8 = typed.toUtf8();
  text_ = std::make_unique<std::string>(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  utf8.fill('\0');
  typed.fill(QChar(u'\0'));
}

// Copied, then the source wiped: a moved-from string may keep its characters in its own short
// buffer, where wiping it after the move would no longer reach them.
Secret::Secret(std::string&& text) : text_(std::make_unique<std::string>(text)) {
  WipeText(text);
}

Secret::Secret(Secret&& other) noexcept = default;

Secret& Secret::operator=(Secret&& other) noexcept {
  if (this != &other) {
    Wipe();
    text_ = std::move(other.text_);
  }
  return *this;
}

Secret::~Secret() {
  Wipe();
}

void Secret::Wipe() noexcept {
  if (text_)
    WipeText(*text_);
}

}  // namespace app
