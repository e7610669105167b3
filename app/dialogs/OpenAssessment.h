#pragma once

#include <QString>

#include "model/AssessmentCode.h"
#include "model/Patient.h"
#include "platform/DeferredDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTimer;
namespace platform {
class PdfScanner;
struct PdfScan;
}  // namespace platform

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
// ChoosePdfButton, StopReadingButton (shown while a PDF is read), OpenButton, CompareButton and
// CancelButton.
class TOpenAssessment : public platform::DeferredDialog {
  Q_OBJECT

 public:
  static constexpr int kOpen = 2;
  static constexpr int kCompare = 3;

  explicit TOpenAssessment(QWidget* parent = nullptr,
                           platform::Content content = platform::Content::OnFirstUse);
  ~TOpenAssessment() override;

  // Empties the field, and forgets the patient of the last PDF read; a PDF still being read is
  // abandoned.
  void Reset();
  // The code as the field now reads.
  RiskModel::DecodeResult Decoded() const;

  // "Escolher PDF...": asks for a PDF and reads it on a thread of its own, so that the dialog
  // stays with the user whatever the file's size: the status line counts the pages read, the
  // field and the buttons but "Parar a leitura" and "Cancelar" wait. "Parar a leitura" ends the
  // reading and takes what was found in the pages read; "Cancelar" and Escape abandon it and
  // close. Then the code found goes into the field, with the patient the file names for it
  // (PdfAssessments.h); a file that holds several asks which (TPdfAssessmentChoice, through
  // platform::ExecModal, whose Cancel keeps the field); a file that cannot be read or holds no
  // code is reported and leaves the field as it was.
  void ChoosePdfClick();
  // Whether a PDF is being read.
  bool ReadingPdf() const;

  // The name, identification and examiner read with the code now in the field, cleaned and cut
  // to the notes' lengths; empty when the code was typed, or when the PDF gave none.
  RiskModel::VisitNotes PatientOfCode() const;
  // The name of the PDF the code now in the field was read from; empty when it was typed.
  QString PdfNameOfCode() const;

  void reject() override;

  QLineEdit* CodeEdit() const;
  QLabel* StatusLabel() const;
  QPushButton* ChoosePdfButton() const;
  QPushButton* StopReadingButton() const;
  QPushButton* OpenButton() const;
  QPushButton* CompareButton() const;
  QPushButton* CancelButton() const;

 protected:
  void BuildContent() override;
  void showEvent(QShowEvent* event) override;

 private:
  void UpdateStatus();
  void Finish(int result);
  void ShowReading(bool reading);
  void ShowProgress();
  void PdfRead(const platform::PdfScan& scan);
  // Reading a PDF ends: the reading's controls go, the status line follows the field again.
  void EndReading();

  QLineEdit* codeEdit_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* choosePdf_ = nullptr;
  QPushButton* stopReading_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* compare_ = nullptr;
  QPushButton* cancel_ = nullptr;
  platform::PdfScanner* scanner_ = nullptr;
  QTimer* progress_ = nullptr;
  QString pdfFolder_;   // where the last PDF was chosen, for this run only
  QString readingPdf_;  // the file being read
  QString pdfCode_;     // the code the last PDF gave, its file, its patient and its reading's note
  QString pdfName_;
  RiskModel::VisitNotes pdfPatient_;
  QString pdfNote_;
};
