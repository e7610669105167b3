// Score entry of the main window: checking and applying a score field and the spin steps.
#include <string>

#include "app/controls/AdjustmentBox.h"
#include "app/controls/ScoreField.h"
#include "app/window/My_pie.h"
#include "common/Factors.h"
#include "model/RiskModel.h"
#include "model/ScoreText.h"
#include "platform/Dialogs.h"

namespace {

// The top of the scale of the factor with the field number k.
std::uint8_t Maximum(int k) {
  return static_cast<std::uint8_t>(FactsOf(FactorNumbered(k)).maximum);
}

}  // namespace

void TForm1::ValidateAndApply(TScoreField& field, std::uint8_t maximum, std::uint8_t factor) {
  const QString text = field.text();
  switch (RiskModel::CheckScoreText(text.toStdString(), maximum)) {
    case RiskModel::ScoreCheck::NotANumber:
      platform::ShowStopMessage(this, QStringLiteral("Not a numerical value"));
      field.setFocus();
      return;
    case RiskModel::ScoreCheck::OutOfRange:
      platform::ShowStopMessage(this, QStringLiteral("Value out of range"));
      field.setFocus();
      return;
    case RiskModel::ScoreCheck::Acceptable:
      break;
  }
  const std::uint8_t missing = RiskModel::SetScore(factor, text.toStdString());
  PaintPie(missing);
}

void TForm1::StepUp(TScoreField& field, std::uint8_t maximum) {
  field.setFocus();
  const QString stepped =
      QString::fromStdString(RiskModel::SteppedUp(field.text().toStdString(), maximum));
  // At the top of the scale the text stays as it is, without a change event.
  if (stepped != field.text())
    field.setText(stepped);
}

void TForm1::StepDown(TScoreField& field) {
  field.setFocus();
  field.setText(QString::fromStdString(RiskModel::SteppedDown(field.text().toStdString())));
}

void TForm1::MaskEditChange_Exit(int k) {
  ValidateAndApply(*maskEdit_[k - 1], Maximum(k), static_cast<std::uint8_t>(k));
}

void TForm1::SpinButtonUpClick(int k) {
  StepUp(*maskEdit_[k - 1], Maximum(k));
}

void TForm1::SpinButtonDownClick(int k) {
  StepDown(*maskEdit_[k - 1]);
}

void TForm1::ComboBox2Change() {
  RiskModel::SetCountryChoice(static_cast<std::uint8_t>(comboBox2_->ItemIndex() + 1));
  MaskEdit1Change_Exit();
}

void TForm1::ComboBox1Change() {
  RiskModel::SetGroupChoice(static_cast<std::uint8_t>(comboBox1_->ItemIndex() + 1));
  MaskEdit1Change_Exit();
}
