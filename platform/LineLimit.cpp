#include "platform/LineLimit.h"

#include "platform/EnteredText.h"

namespace platform {

QValidator::State SingleLineLimit::validate(QString& input, int& pos) const {
  const LimitedEdit limited = SingleLineEdit(previous_, input, pos, maxCharacters_);
  if (limited.text != input) {
    input = limited.text;
    pos = static_cast<int>(limited.cursor);
  }
  previous_ = input;
  return Acceptable;
}

}  // namespace platform
