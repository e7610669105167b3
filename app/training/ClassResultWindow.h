#pragma once

#include <string>
#include <vector>

#include <QDialog>
#include <QString>
#include <QStringList>

#include "platform/PrinterService.h"
#include "report/PrintCalibration.h"
#include "training/ClassResult.h"
#include "training/TrainingCase.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Resultado da turma": the answers of a folder against the references of the cases in the
// list: per student the exact agreement and the linear-weighted kappa, who reached the pass mark
// (changeable), the factors most often missed and each factor's confusion table; printed or
// saved as PDF ("Resultado da calibração").
class TClassResult : public QDialog {
 public:
  explicit TClassResult(QWidget* parent = nullptr);

  // Reads the folder's answer files against the bank.
  void Load(const QString& folder, const std::vector<training::TrainingCase>& bank);
  // Shows the answers read elsewhere (a spreadsheet's rows), `source` naming where from and
  // `problems` the answers that could not be read.
  void LoadAnswers(const QString& source, const std::vector<training::StudentAnswer>& answers,
                   const std::vector<std::string>& problems,
                   const std::vector<training::TrainingCase>& bank);
  void SetPrinterFactory(platform::PrinterFactory factory) { openPrinter_ = std::move(factory); }

  const training::ClassResult& Result() const { return result_; }
  QTableWidget* Students() const { return students_; }
  QTableWidget* Confusion() const { return confusion_; }
  QComboBox* FactorChoice() const { return factor_; }
  QDoubleSpinBox* PassMark() const { return passMark_; }
  QLabel* Missed() const { return missed_; }
  QLabel* Problems() const { return problems_; }
  QLabel* Summary() const { return summary_; }
  QPushButton* SavePdfButton() const { return savePdf_; }
  QPushButton* PrintButton() const { return print_; }

  // The document as it prints, from the result shown.
  report::CalibrationDocument Document() const;

  void SavePdf();
  void Print();

 private:
  void Recompute();
  void ShowConfusion(int factorIndex);

  std::vector<training::StudentAnswer> answers_;
  std::vector<training::TrainingCase> bank_;
  QStringList readProblems_;
  training::ClassResult result_;
  QLabel* folder_ = nullptr;
  QLabel* summary_ = nullptr;
  QDoubleSpinBox* passMark_ = nullptr;
  QTableWidget* students_ = nullptr;
  QLabel* missed_ = nullptr;
  QComboBox* factor_ = nullptr;
  QTableWidget* confusion_ = nullptr;
  QLabel* problems_ = nullptr;
  QPushButton* savePdf_ = nullptr;
  QPushButton* print_ = nullptr;
  platform::PrinterFactory openPrinter_;
  QString lastFolder_;
};

// A kappa as the result shows it: "0,82", "indefinido" where it is undefined.
QString KappaText(const std::optional<double>& kappa);
