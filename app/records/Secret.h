#pragma once

#include <memory>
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

  std::string_view View() const { return text_ ? std::string_view(*text_) : std::string_view(); }
  bool Empty() const { return View().empty(); }
  void Wipe() noexcept;

 private:
  // On the heap, so that moving a Secret moves the pointer and leaves no copy of the text.
  std::unique_ptr<std::string> text_;
};

// Overwrites the string's characters with zeros and empties it.
void WipeText(std::string& text) noexcept;

}  // namespace app
