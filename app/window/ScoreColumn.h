#pragma once

#include <array>
#include <cstdint>

#include "app/controls/Panel.h"
#include "common/Factors.h"

class QLabel;
class QString;
class TScoreField;
namespace app {
class PatientSession;
}
class TSpinButton;

// The main window's column of factor rows (Panel2): for each factor its caption, its score
// field, the spin button beside it and its scale. It checks each score the user sets, hands an
// acceptable one to the patient session's factor store and then reports the change; the window
// redraws the chart.
// Factor and row numbers count from 1.
class TScoreColumn : public TPanel {
  Q_OBJECT

 public:
  TScoreColumn(QWidget* parent, app::PatientSession& session);

  TScoreField* MaskEdit(int k) const { return maskEdit_[k - 1]; }
  TSpinButton* SpinButton(int k) const { return spinButton_[k - 1]; }
  QLabel* CaptionLabel(int k) const { return captionLabel_[k - 1]; }  // Label1..Label10
  QLabel* ScaleLabel(int k) const { return scaleLabel_[k - 1]; }      // Label11..Label20

  // Checks the field's text against 0..maximum; an acceptable text goes to the store as factor
  // `factor` and ScoresChanged follows. A bad text is reported and the focus put back.
  void ValidateAndApply(TScoreField& field, std::uint8_t maximum, std::uint8_t factor);
  // A score typed into the field: its text changes and is checked and applied as every change
  // is. A refused one leaves the score as it was, and the field shows that score again.
  void Type(TScoreField& field, std::uint8_t factor, const QString& text);
  void StepUp(TScoreField& field, std::uint8_t maximum);
  void StepDown(TScoreField& field);

  // The per-field handlers of the score fields 1..kFactorCount: a change or exit of the field's
  // text, and the up and down arrows of its spin button. The numbered ones only forward.
  void MaskEditChange_Exit(int k);
  void SpinButtonUpClick(int k);
  void SpinButtonDownClick(int k);
#define ODONTORISCO_FACTOR_HANDLERS(k) \
  void MaskEdit##k##Change_Exit() {    \
    MaskEditChange_Exit(k);            \
  }                                    \
  void SpinButton##k##UpClick() {      \
    SpinButtonUpClick(k);              \
  }                                    \
  void SpinButton##k##DownClick() {    \
    SpinButtonDownClick(k);            \
  }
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

 signals:
  // A score reached the store; missingCount is the number of factors now without a score.
  void ScoresChanged(std::uint8_t missingCount);

 private:
  void BuildRows();
  void ConnectHandlers();

  app::PatientSession& session_;

  std::array<QLabel*, kFactorCount> captionLabel_{};
  std::array<TScoreField*, kFactorCount> maskEdit_{};
  std::array<TSpinButton*, kFactorCount> spinButton_{};
  std::array<QLabel*, kFactorCount> scaleLabel_{};
};
