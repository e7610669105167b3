#pragma once

#include <QString>
#include <QValidator>

namespace platform {

// Keeps an edit field to one line of at most a number of characters (not code units: an accented
// letter or a surrogate pair is one), by the rule of SingleLineEdit (EnteredText.h): control
// characters and bidirectional formatting characters that are typed or pasted are dropped, and
// so is what goes beyond the limit; the text already in the field is kept.
class SingleLineLimit final : public QValidator {
 public:
  SingleLineLimit(int maxCharacters, QObject* parent)
      : QValidator(parent), maxCharacters_(maxCharacters) {}

  State validate(QString& input, int& pos) const override;

 private:
  const int maxCharacters_;
  mutable QString previous_;
};

}  // namespace platform
