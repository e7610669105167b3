#pragma once

#include <QStringList>

#include "model/Patient.h"
#include "platform/DeferredDialog.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class TSMemo;

// What is wrong with the notes' date as typed, for the user; empty when nothing is (a blank date,
// or a calendar day within the assessment code's days).
QString NotesDateProblem(const QString& typed);

// The notes dialog: the patient's name, identification number, date and examiner, and the comment
// memo with the page on which the caret's line will be printed. Its controls are built at once or
// on first use (platform::DeferredDialog).
class TPatientIdent : public platform::DeferredDialog {
  Q_OBJECT

 public:
  explicit TPatientIdent(QWidget* parent = nullptr,
                         platform::Content content = platform::Content::Now);

  // Puts the stored notes into the fields and the memo (the page label is left as it is).
  void LoadNotes(const RiskModel::VisitNotes& notes);
  // Cancel, Escape and the window's close button: when the dialog holds something else than it
  // was loaded with, asks first whether to discard it ("Não" keeps the dialog open).
  void reject() override;
  // OK and Enter: a date that is no day the documents can carry (not a calendar day dd/mm/aaaa,
  // or outside the assessment code's days) is pointed out, the field keeps the focus and the
  // dialog stays open; a blank date is the day of the visit, today.
  void accept() override;
  // The notes as the dialog holds them: the four texts cut to their maximum lengths and the memo's
  // displayed lines.
  RiskModel::VisitNotes EnteredNotes() const;

  // Key release in the memo: shows the caret's comment page and the number of pages, at once or,
  // while the memo's lines of a text just loaded or pasted are still being counted, as soon as
  // they are (the label is never set from a partial count).
  void SMemo1KeyUp(TSMemo* sender, int key, Qt::KeyboardModifiers shift);

  QLineEdit* Edit1() const {
    EnsureContent();
    return edit1_;
  }
  QLineEdit* Edit2() const {
    EnsureContent();
    return edit2_;
  }
  QLineEdit* Edit3() const {
    EnsureContent();
    return edit3_;
  }
  QLineEdit* Edit4() const {
    EnsureContent();
    return edit4_;
  }
  QLabel* Label6() const {
    EnsureContent();
    return label6_;
  }
  TSMemo* SMemo1() const {
    EnsureContent();
    return sMemo1_;
  }
  QPushButton* OKBtn() const {
    EnsureContent();
    return okBtn_;
  }
  QPushButton* Cancel() const {
    EnsureContent();
    return cancel_;
  }

 protected:
  void BuildContent() override;
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* AddEdit(const char* name, int left, int top, int width, int maxCharacters);
  // Label6 for the caret where the last key release left it.
  void ShowCommentPage();
  // The same when the label still waits for the count, unless a caption was set meanwhile.
  void ShowOwedPage();

  QLineEdit* edit1_ = nullptr;
  QLineEdit* edit2_ = nullptr;
  QLineEdit* edit3_ = nullptr;
  QLineEdit* edit4_ = nullptr;
  QLabel* label6_ = nullptr;
  TSMemo* sMemo1_ = nullptr;
  QPushButton* okBtn_ = nullptr;
  QPushButton* cancel_ = nullptr;
  // The four fields' and the memo's texts, as LoadNotes left them or now.
  QStringList Texts() const;
  QStringList loaded_;
  // The caret's position at the last key release, whether Label6 still waits for the count, and
  // the label's text at that release (a caption another command sets meanwhile stands).
  int keyCaret_ = 0;
  bool pageOwed_ = false;
  QString labelAtKey_;
};
