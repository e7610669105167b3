#pragma once

#include <QDialog>

namespace platform {

// When a dialog builds its controls: at once, or on first use. Start-up creates every dialog in
// its fixed order but shows none of them, so it asks for OnFirstUse and the first screen does not
// wait for controls, pictures and fonts that only an opened dialog shows.
enum class Content { Now, OnFirstUse };

// A dialog whose controls are built once, by BuildContent: in its constructor (Content::Now) or
// on first use (Content::OnFirstUse), that is just before it is first shown, or when a command or
// a test first asks for one of its controls. The dialog itself (its name, caption and size)
// exists from its creation either way, and once built it looks and behaves the same.
//
// A dialog follows the pattern like this: its constructor sets only the window's own properties
// and ends with `if (content == platform::Content::Now) EnsureContent();`; BuildContent creates
// the controls; every accessor of a control and every method that uses the controls calls
// EnsureContent() first. Start-up passes Content::OnFirstUse.
class DeferredDialog : public QDialog {
  Q_OBJECT

 public:
  // Builds the controls unless they are built already. Safe to call any number of times; const
  // so that const accessors can call it (the controls are built, not changed).
  void EnsureContent() const;
  bool ContentBuilt() const { return contentBuilt_; }

 protected:
  explicit DeferredDialog(QWidget* parent);

  // Creates the dialog's controls; called once, by EnsureContent.
  virtual void BuildContent() = 0;

  // Builds the controls before the dialog is first shown (show and exec come here), so that they
  // show with it.
  void setVisible(bool visible) override;

 private:
  mutable bool contentBuilt_ = false;
};

}  // namespace platform
