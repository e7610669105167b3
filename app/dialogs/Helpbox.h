#pragma once

#include <QStringList>

#include "platform/DeferredDialog.h"

class QPlainTextEdit;
class QPushButton;
class QShowEvent;

// The help window: a short guide to entering the scores and reading the diagram, then to the
// commands and the keyboard. Its controls
// and text are built at once or on first use (platform::DeferredDialog).
class THelpBox1 : public platform::DeferredDialog {
  Q_OBJECT

 public:
  explicit THelpBox1(QWidget* parent = nullptr, platform::Content content = platform::Content::Now);

  // The guide to entering the scores and reading the diagram, one entry per memo line.
  static QStringList HelpLines();
  // What follows it: every toolbar command and the keyboard, in the same form.
  static QStringList CommandHelpLines();

  QPlainTextEdit* Memo1() const {
    EnsureContent();
    return memo1_;
  }
  QPushButton* OKButton() const {
    EnsureContent();
    return okButton_;
  }

 protected:
  void BuildContent() override;
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* memo1_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

// Shows the help window modally (platform::ExecModal); its result is of no interest.
void ShowHelp(THelpBox1& help);
