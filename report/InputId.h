#pragma once

#include <QDialog>

#include "report/PatientNotes.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TSMemo;

// The notes dialog: the patient's name, identification number, date and examiner, and the comment
// memo with the page on which the caret's line will be printed.
class TPatientIdent : public QDialog {
  Q_OBJECT

 public:
  explicit TPatientIdent(QWidget* parent = nullptr);

  // Puts the stored notes into the fields and the memo (the page label is left as it is).
  void LoadNotes(const PatientNotes& notes);
  // The notes as the dialog holds them: the four texts cut to their maximum lengths and the memo's
  // displayed lines.
  PatientNotes EnteredNotes() const;

  // Key release in the memo: shows the caret's comment page and the number of pages.
  void SMemo1KeyUp(TSMemo* sender, int key, Qt::KeyboardModifiers shift);

  QLineEdit* Edit1() const { return edit1_; }
  QLineEdit* Edit2() const { return edit2_; }
  QLineEdit* Edit3() const { return edit3_; }
  QLineEdit* Edit4() const { return edit4_; }
  QLabel* Label6() const { return label6_; }
  TSMemo* SMemo1() const { return sMemo1_; }
  QPushButton* OKBtn() const { return okBtn_; }
  QPushButton* Cancel() const { return cancel_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* AddEdit(const char* name, int left, int top, int width, int maxCharacters);

  QLineEdit* edit1_;
  QLineEdit* edit2_;
  QLineEdit* edit3_;
  QLineEdit* edit4_;
  QLabel* label6_;
  TSMemo* sMemo1_;
  QPushButton* okBtn_;
  QPushButton* cancel_;
};
