#pragma once

#include <vector>

#include <QDialog>
#include <QString>

#include "app/dialogs/PdfAssessments.h"

class QLabel;
class QListWidget;
class QPushButton;

// "Escolher a avaliação": a PDF that holds several assessments (documents of several visits or
// patients joined into one file) lists them, each with its page, code, date and patient, for the
// user to choose the one to take. "Escolher" (or a double click) accepts, "Cancelar" and Escape
// reject.
//
// Controls, named for the tests: the caption CaptionLabel, the list AssessmentList, the buttons
// ChooseButton and CancelButton.
class TPdfAssessmentChoice : public QDialog {
  Q_OBJECT

 public:
  explicit TPdfAssessmentChoice(QWidget* parent = nullptr);

  // Lists the assessments of the file named `fileName`, the first chosen.
  void Load(const std::vector<PdfAssessment>& assessments, const QString& fileName);
  // The row chosen, from 0; -1 for none.
  int Chosen() const;

  QLabel* CaptionLabel() const { return caption_; }
  QListWidget* AssessmentList() const { return list_; }
  QPushButton* ChooseButton() const { return choose_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  QLabel* caption_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* choose_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// How the list shows an assessment: "Página 3: 1ABC-DEFG-HJKM — Avaliação de 12/03/2026 —
// Paciente Exemplo", the page left out when only the metadata names the code, the patient when
// none was read (or the identification when it has no name).
QString AssessmentChoiceText(const PdfAssessment& assessment);
