#pragma once

#include <QString>

#include "model/AssessmentCode.h"
#include "model/Patient.h"
#include "platform/DeferredDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

// What a code's status says under the code field: the assessment's date when it is valid
// ("Avaliação de 12/03/2026"), else what is wrong with it.
QString CodeStatusText(const RiskModel::DecodeResult& decoded);

// "Abrir avaliação": the code of an assessment, typed from a document or read from a PDF the
// program saved or that was printed to a file, to make it the current assessment ("Abrir", the
// result kOpen) or to compare the current one with it ("Comparar com a atual", kCompare).
// Escape cancels (Rejected). Neither button closes the dialog while the code is not valid. The
// field keeps its code from one opening to the next until Reset (a new patient); each opening
// selects it, so that typing replaces it.
//
// Controls, named for the tests: the field CodeEdit, its status line StatusLabel, the buttons
// ChoosePdfButton, OpenButton, CompareButton and CancelButton.
class TOpenAssessment : public platform::DeferredDialog {
  Q_OBJECT

 public:
  static constexpr int kOpen = 2;
  static constexpr int kCompare = 3;

  explicit TOpenAssessment(QWidget* parent = nullptr,
                           platform::Content content = platform::Content::OnFirstUse);

  // Empties the field, and forgets the patient of the last PDF read.
  void Reset();
  // The code as the field now reads.
  RiskModel::DecodeResult Decoded() const;

  // "Escolher PDF...": asks for a PDF and puts the code found in its text into the field; a file
  // that cannot be read or holds no code is reported and leaves the field as it was. The
  // patient's name, identification and examiner printed beside the report's labels come along.
  void ChoosePdfClick();

  // The name, identification and examiner read with the code now in the field, cut to the notes'
  // lengths; empty when the code was typed, or when the PDF printed none.
  RiskModel::VisitNotes PatientOfCode() const;

  QLineEdit* CodeEdit() const;
  QLabel* StatusLabel() const;
  QPushButton* ChoosePdfButton() const;
  QPushButton* OpenButton() const;
  QPushButton* CompareButton() const;
  QPushButton* CancelButton() const;

 protected:
  void BuildContent() override;
  void showEvent(QShowEvent* event) override;

 private:
  void UpdateStatus();
  void Finish(int result);

  QLineEdit* codeEdit_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* choosePdf_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* compare_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QString pdfFolder_;  // where the last PDF was chosen, for this run only
  QString pdfCode_;    // the code the last PDF gave, and its patient
  RiskModel::VisitNotes pdfPatient_;
};
