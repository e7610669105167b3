#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

// The help window: a short guide to entering the scores and reading the diagram.
class THelpBox1 : public QDialog {
  Q_OBJECT

 public:
  explicit THelpBox1(QWidget* parent = nullptr);

  // The help text, one entry per memo line.
  static QStringList HelpLines();

  QPlainTextEdit* Memo1() const { return memo1_; }
  QPushButton* OKButton() const { return okButton_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* memo1_;
  QPushButton* okButton_;
};

// Shows the help window modally (platform::ExecModal); its result is of no interest.
void ShowHelp(THelpBox1& help);
