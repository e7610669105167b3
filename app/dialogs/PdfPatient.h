#pragma once

#include <QDialog>
#include <QString>

#include "model/Patient.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Paciente do PDF": what was read from a PDF about the assessment's patient (name,
// identification, examiner), shown before it replaces the current notes, to confirm or correct.
// The fields take what the notes dialog's do: one line each, no control or bidirectional
// formatting characters, the notes' lengths. "Abrir" accepts, "Cancelar" and Escape reject.
//
// Controls, named for the tests: the caption CaptionLabel, the fields NameEdit, IdentEdit and
// ExaminerEdit, the buttons OpenButton and CancelButton.
class TPdfPatient : public QDialog {
  Q_OBJECT

 public:
  explicit TPdfPatient(QWidget* parent = nullptr);

  // Shows the patient read from the file named `fileName`.
  void Load(const RiskModel::VisitNotes& patient, const QString& fileName);
  // The name, identification and examiner as the fields hold them, cut to the notes' lengths.
  RiskModel::VisitNotes Patient() const;

  QLabel* CaptionLabel() const { return caption_; }
  QLineEdit* NameEdit() const { return name_; }
  QLineEdit* IdentEdit() const { return ident_; }
  QLineEdit* ExaminerEdit() const { return examiner_; }
  QPushButton* OpenButton() const { return open_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  QLineEdit* AddField(const char* name, int maxCharacters);

  QLabel* caption_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* ident_ = nullptr;
  QLineEdit* examiner_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* cancel_ = nullptr;
};
