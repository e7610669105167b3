#include "platform/Dialogs.h"

#include <QDialog>
#include <QMessageBox>

#include "platform/DeferredDialog.h"

namespace platform {
namespace {

ModalHandler& TheModalHandler() {
  static ModalHandler handler;
  return handler;
}

MessageHandler& TheMessageHandler() {
  static MessageHandler handler;
  return handler;
}

}  // namespace

int ExecModal(QDialog& dialog) {
  if (const ModalHandler& handler = TheModalHandler()) {
    // The handler stands in for the modal loop: it meets the dialog as the user would, with its
    // controls built.
    if (const auto* deferred = qobject_cast<const DeferredDialog*>(&dialog))
      deferred->EnsureContent();
    return handler(dialog);
  }
  return dialog.exec();
}

void SetModalHandler(ModalHandler handler) {
  TheModalHandler() = std::move(handler);
}

void ShowStopMessage(QWidget* owner, const QString& text) {
  if (const MessageHandler& handler = TheMessageHandler()) {
    handler(text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QString(), text, QMessageBox::Ok, owner);
  box.exec();
}

void SetMessageHandler(MessageHandler handler) {
  TheMessageHandler() = std::move(handler);
}

}  // namespace platform
