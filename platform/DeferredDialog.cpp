#include "platform/DeferredDialog.h"

namespace platform {

DeferredDialog::DeferredDialog(QWidget* parent) : QDialog(parent) {}

void DeferredDialog::EnsureContent() const {
  if (contentBuilt_)
    return;
  contentBuilt_ = true;  // first, so that nothing BuildContent does can build twice
  const_cast<DeferredDialog*>(this)->BuildContent();
}

void DeferredDialog::setVisible(bool visible) {
  // Not on the toolkit's polish request: it comes for every new window at the first turn of the
  // event loop, shown or not.
  if (visible)
    EnsureContent();
  QDialog::setVisible(visible);
}

}  // namespace platform
