#pragma once

#include <array>

#include <QDialog>
#include <QString>

#include "common/Factors.h"
#include "training/Answer.h"
#include "training/TrainingCase.h"

class QLabel;
class QTableWidget;
class TPieFlytt;

// "Conferir": the student's answer to a case beside its reference, factor by factor with the
// rationale, the student's diagram beside the reference's, and the agreement.
class TCaseCheck : public QDialog {
 public:
  explicit TCaseCheck(QWidget* parent = nullptr);

  void Load(const training::TrainingCase& trainingCase, const training::StudentAnswer& answer);

  QTableWidget* Table() const { return table_; }
  QLabel* Agreement() const { return agreement_; }
  QLabel* Choices() const { return choices_; }
  TPieFlytt* StudentPie() const { return studentPie_; }
  TPieFlytt* ReferencePie() const { return referencePie_; }

 private:
  QLabel* title_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* agreement_ = nullptr;
  QLabel* choices_ = nullptr;
  QLabel* studentHeading_ = nullptr;
  TPieFlytt* studentPie_ = nullptr;
  TPieFlytt* referencePie_ = nullptr;
};

// "Exata: 7 de 10 fatores · com diferença de até um: 9 de 10"
QString AgreementText(int exact, int withinOne);
