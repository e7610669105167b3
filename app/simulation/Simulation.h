#pragma once

#include <array>
#include <optional>

#include <QDialog>
#include <QString>

#include "app/documents/DocumentRequest.h"
#include "common/Factors.h"
#include "model/Patient.h"
#include "model/Simulation.h"
#include "platform/PrinterService.h"
#include "report/PrintPatientPage.h"

class QBoxLayout;
class QGridLayout;
class QLabel;
class QPushButton;
class QShowEvent;
class QSpinBox;
class TLeverBar;
class TPieFlytt;

// The simulation of preventive measures: the patient's diagram today ("Atual") beside the
// diagram for the targets set below it ("Meta"), and for every factor that prevention can change
// a target score (from 0 up to today's) and a bar of what the green sector would gain if only
// that factor went to 0. From here the patient's page ("Orientações para o paciente") is printed,
// saved as PDF or previewed: both diagrams and the measures for the targets set.
// It computes on its own copy of the scores and choices; the patient's scores, the model's
// result, the main window's chart, the notes and the advice stay as they are, whatever is set
// here.
//
// Controls, named for the tests: PieFlytt1 (today) and PieFlytt2 (the targets); per factor k in
// the order of the score fields the caption Label<k>, the current score Label<10 + k> and, for the
// factors prevention can change, the target SpinEdit<k> and the bar LeverBar<k>; the summary
// Label21, the note on the factors without a target Label22, the key to the bars Label23, the
// page's buttons PrintPatientPage, SavePatientPage and PreviewPatientPage, OKBtn.
class TSimulation : public QDialog {
  Q_OBJECT

 public:
  explicit TSimulation(QWidget* parent = nullptr);

  // Shows the patient: today's diagram, the levers, and every target back at its current score
  // (a factor not given keeps no target until one is stepped in).
  void Load(const RiskModel::Scenario& now);

  // The patient's notes, for the name and the date on the patient's page.
  void SetPatient(RiskModel::VisitNotes notes) { notes_ = std::move(notes); }
  // What opens the printer the page is printed on (the default one), as the main window's print
  // command opens its printers.
  void SetPrinterFactory(platform::PrinterFactory factory) { openPrinter_ = std::move(factory); }
  // The folder of the last PDF saved in this run, which saving the page starts in and updates;
  // it must outlive this window. Without it the window keeps its own.
  void SharePdfFolder(QString& folder) { pdfFolder_ = &folder; }

  // The scenario of the targets as now set: today's scores with each target in its place.
  RiskModel::Scenario Targets() const;

  // The request the patient's page is drawn from: today's assessment (dated the notes' day, else
  // today) with its result, the notes, and the targets as now set.
  app::DocumentRequest PageRequest() const;
  // The patient's page for today and the targets as now set. The date is the notes' date, or
  // today's when the notes have none.
  report::PatientPage PatientPage() const { return app::PatientPageFor(PageRequest()); }

  // The page's commands, as the buttons run them.
  void PrintPatientPageClick();
  void SavePatientPageClick();
  void PreviewPatientPageClick();

  // The shared routine of the target boxes: the "Meta" diagram and the summary follow at once.
  void SpinEditChange(int k);

  TPieFlytt* PieFlytt1() const { return pieFlytt1_; }
  TPieFlytt* PieFlytt2() const { return pieFlytt2_; }
  // Factor k's target box and bar (1..kFactorCount); nullptr for a factor without a target.
  QSpinBox* SpinEdit(int k) const { return spinEdit_[k - 1]; }
  TLeverBar* LeverBar(int k) const { return leverBar_[k - 1]; }
  QLabel* CurrentScoreLabel(int k) const { return scoreLabel_[k - 1]; }
  QLabel* Summary() const { return summary_; }
  QPushButton* OKBtn() const { return okBtn_; }
  QPushButton* PrintPatientPageButton() const { return pageButton_[0]; }
  QPushButton* SavePatientPageButton() const { return pageButton_[1]; }
  QPushButton* PreviewPatientPageButton() const { return pageButton_[2]; }

  // The value of a target box for a factor not given: no target.
  static constexpr int kNoTarget = -1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildDiagrams(QBoxLayout& layout);
  void BuildFactorTable(QGridLayout& table);
  void BuildPageButtons(QBoxLayout& layout);
  void UpdateGoal();

  RiskModel::Scenario now_;
  std::optional<RiskModel::SectorResult> today_;
  TPieFlytt* pieFlytt1_ = nullptr;
  TPieFlytt* pieFlytt2_ = nullptr;
  std::array<QLabel*, kFactorCount> scoreLabel_{};
  std::array<QSpinBox*, kFactorCount> spinEdit_{};
  std::array<TLeverBar*, kFactorCount> leverBar_{};
  QLabel* summary_ = nullptr;
  QPushButton* okBtn_ = nullptr;
  std::array<QPushButton*, 3> pageButton_{};
  RiskModel::VisitNotes notes_;
  platform::PrinterFactory openPrinter_ = platform::OpenPrinter;
  QString ownPdfFolder_;
  QString* pdfFolder_ = &ownPdfFolder_;
};
