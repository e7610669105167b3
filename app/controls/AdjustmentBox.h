#pragma once

#include <QComboBox>
#include <QString>

// An adjustment selector: an editable drop-down box with the captions of the choices 1..3
// (RiskModel::ChoiceCaption: " Amostra padrão", " Baixo risco", " Alto risco") and an empty
// fourth item. Changed is raised when the user picks
// an item or edits the text; ItemIndex is the picked item's position from 0, or -1 once the
// user has edited the text, until the next pick.
class TAdjustmentBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TAdjustmentBox(QWidget* parent);

  int ItemIndex() const { return itemIndex_; }
  // Sets the text as a program step: selects the item with exactly this text (-1 when none)
  // and raises no Changed.
  void SetText(const QString& text);

 signals:
  void Changed();

 private:
  int itemIndex_ = -1;
};
