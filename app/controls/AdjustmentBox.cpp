#include "app/controls/AdjustmentBox.h"

#include <QLineEdit>
#include <QString>

#include "model/RiskModel.h"

TAdjustmentBox::TAdjustmentBox(QWidget* parent) : QComboBox(parent) {
  // Editable through a line edit of its own: setEditable would also make the list's pop-up
  // window, which the box makes anyway when it first opens it.
  setLineEdit(new QLineEdit(this));
  setInsertPolicy(QComboBox::NoInsert);
  setFrame(false);
  // The user's own text is kept as typed, never completed to an item.
  setCompleter(nullptr);
  // The three choices in their order, then the empty fourth item.
  for (std::uint8_t choice = RiskModel::kStandardSample; choice <= RiskModel::kHighRisk; ++choice)
    addItem(QString::fromUtf8(RiskModel::ChoiceCaption(choice)));
  addItem(QString());
  connect(this, &QComboBox::activated, this, [this](int index) {
    itemIndex_ = index;
    emit Changed();
  });
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
    itemIndex_ = -1;
    emit Changed();
  });
}

void TAdjustmentBox::SetText(const QString& text) {
  const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0)
    setCurrentIndex(index);
  setEditText(text);
  itemIndex_ = index;
}
