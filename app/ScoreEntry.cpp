// Score entry of the main window: checking and applying a score field, the spin steps, and the
// per-control handlers that forward to them.
#include <optional>
#include <string>

#include "app/AdjustmentBox.h"
#include "app/FactorRows.h"
#include "app/My_pie.h"
#include "app/ScoreField.h"
#include "model/RiskModel.h"
#include "model/ScoreText.h"
#include "platform/Dialogs.h"

namespace {

// Builds the comparison text from pointer and length, so kBlankScore need not end in a null
// character.
bool IsBlank(const QString& text) {
  return text == QLatin1String(RiskModel::kBlankScore.data(), RiskModel::kBlankScore.size());
}

// The top of factor k's scale.
std::uint8_t Maximum(int k) {
  // k runs from 1 to 10 and is not checked; factor 1 reads row 0.
  return static_cast<std::uint8_t>(app::FactorRows()[k - 1].maximum);
}

std::optional<int> ReadWholeNumber(const QString& text) {
  return RiskModel::ReadWholeNumber(text.toStdString());
}

}  // namespace

// The way from a field to the model and the chart. A blank skips both checks but is still stored,
// since SetScore has to count it as missing. A refused text returns before SetScore, so the model
// and the chart keep their last accepted state. With a maximum of 3, "3" is applied and "4" is
// refused.
void TForm1::ValidateAndApply(TScoreField& field, std::uint8_t maximum, std::uint8_t factor) {
  const QString text = field.text();
  if (!IsBlank(text)) {
    const std::optional<int> number = ReadWholeNumber(text);
    if (!number) {
      platform::ShowStopMessage(this, QStringLiteral("Not a numerical value"));
      field.setFocus();
      return;
    }
    if (*number < 0 || *number > maximum) {
      platform::ShowStopMessage(this, QStringLiteral("Value out of range"));
      field.setFocus();
      return;
    }
  }
  const std::uint8_t missing = RiskModel::SetScore(factor, text.toStdString());
  PaintPie(missing);
}

// Only changes the text; the model follows through textChanged. With a maximum of 3, a blank
// becomes "0", "2" becomes "3", and "3" stays, raising no signal.
void TForm1::StepUp(TScoreField& field, std::uint8_t maximum) {
  field.setFocus();
  const QString text = field.text();
  if (IsBlank(text)) {
    field.setText(QStringLiteral("0"));
    return;
  }
  const std::optional<int> number = ReadWholeNumber(text);
  if (!number) {
    field.setText(QStringLiteral(" "));
  } else if (*number < maximum) {
    field.setText(QString::number(*number + 1));
  }
}

// Below zero comes the blank, so a score can be withdrawn: "2" gives "1", "0" gives " ". Text that
// is no number ends as " " too.
void TForm1::StepDown(TScoreField& field) {
  field.setFocus();
  const std::optional<int> number = ReadWholeNumber(field.text());
  if (number && *number > 0)
    field.setText(QString::number(*number - 1));
  else
    field.setText(QStringLiteral(" "));
}

void TForm1::ComboBox2Change() {
  // Item indexes start at 0 and the model's choices at 1, so the first item is stored as 1.
  RiskModel::SetCountryChoice(static_cast<std::uint8_t>(comboBox2_->ItemIndex() + 1));
  // The score of factor 1 is unchanged; applying it again takes the new choice through SetScore to
  // PaintPie.
  ValidateAndApply(*maskEdit_[0], Maximum(1), 1);
}

void TForm1::ComboBox1Change() {
  RiskModel::SetGroupChoice(static_cast<std::uint8_t>(comboBox1_->ItemIndex() + 1));
  ValidateAndApply(*maskEdit_[0], Maximum(1), 1);
}

// One handler per control and event, each forwarding to the shared routine with its field's
// maximum and entry number.
#define ODONTORISCO_FACTOR_HANDLERS(k)                  \
  void TForm1::MaskEdit##k##Change_Exit() {             \
    ValidateAndApply(*maskEdit_[k - 1], Maximum(k), k); \
  }                                                     \
  void TForm1::SpinButton##k##UpClick() {               \
    StepUp(*maskEdit_[k - 1], Maximum(k));              \
  }                                                     \
  void TForm1::SpinButton##k##DownClick() {             \
    StepDown(*maskEdit_[k - 1]);                        \
  }

// Each line defines the three members that ConnectHandlers lists at index k - 1: here
// MaskEdit1Change_Exit, SpinButton1UpClick and SpinButton1DownClick.
ODONTORISCO_FACTOR_HANDLERS(1)
ODONTORISCO_FACTOR_HANDLERS(2)
ODONTORISCO_FACTOR_HANDLERS(3)
ODONTORISCO_FACTOR_HANDLERS(4)
ODONTORISCO_FACTOR_HANDLERS(5)
ODONTORISCO_FACTOR_HANDLERS(6)
ODONTORISCO_FACTOR_HANDLERS(7)
ODONTORISCO_FACTOR_HANDLERS(8)
ODONTORISCO_FACTOR_HANDLERS(9)
ODONTORISCO_FACTOR_HANDLERS(10)

#undef ODONTORISCO_FACTOR_HANDLERS
