#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about window: the product, its edition and version, credits, conditions of use and contact.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QPushButton* OKButton() const { return okButton_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPushButton* okButton_;
};

// Shows the about window modally (platform::ExecModal); its result is of no interest.
void ShowAbout(TAboutBox& about);
