#pragma once

#include "platform/DeferredDialog.h"

class QLabel;
class QPushButton;
class QShowEvent;

// The about window: the product, its edition and version, credits, conditions of use and contact.
// Its controls and the emblem are built at once or on first use (platform::DeferredDialog).
class TAboutBox : public platform::DeferredDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr, platform::Content content = platform::Content::Now);

  QPushButton* OKButton() const {
    EnsureContent();
    return okButton_;
  }

 protected:
  void BuildContent() override;
  void showEvent(QShowEvent* event) override;

 private:
  QPushButton* okButton_ = nullptr;
};

// Shows the about window modally (platform::ExecModal); its result is of no interest.
void ShowAbout(TAboutBox& about);
