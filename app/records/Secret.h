#pragma once

#include <string>
#include <string_view>

class QLineEdit;

namespace app {

// A passphrase or a recovery key as the record takes it (UTF-8), out of the field it was typed
// in. Taking it empties the field (and the field's undo history); the copies made on the way and
// the text held here are overwritten with zeros, here when it goes. Never logged or shown.
class Secret {
 public:
  Secret() = default;
  explicit Secret(QLineEdit& field);
  explicit Secret(std::string&& text);
  Secret(Secret&& other) noexcept;
  Secret& operator=(Secret&& other) noexcept;
  Secret(const Secret&) = delete;
  Secret& operator=(const Secret&) = delete;
  ~Secret();

  std::string_view View() const { return text_; }
  bool Empty() const { return text_.empty(); }
  void Wipe() noexcept;

 private:
  std::string text_;
};

// Overwrites the string's characters with zeros and empties it.
void WipeText(std::string& text) noexcept;

}  // namespace app
