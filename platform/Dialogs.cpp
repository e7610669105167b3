#include "platform/Dialogs.h"

#include <QDialog>
#include <QMessageBox>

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
  if (const ModalHandler& handler = TheModalHandler())
    return handler(dialog);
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
