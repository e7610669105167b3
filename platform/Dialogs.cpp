#include "platform/Dialogs.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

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

QuestionHandler& TheQuestionHandler() {
  static QuestionHandler handler;
  return handler;
}

// The windowing system shows the application's name in place of an empty window title; a
// single blank reads as no title at all.
const QString kNoTitle = QStringLiteral(" ");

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
  QMessageBox box(QMessageBox::Critical, kNoTitle, text, QMessageBox::Ok, owner);
  box.setObjectName(QStringLiteral("StopMessage"));
  ExecModal(box);
}

void SetMessageHandler(MessageHandler handler) {
  TheMessageHandler() = std::move(handler);
}

bool AskYesNo(QWidget* owner, const QString& text) {
  if (const QuestionHandler& handler = TheQuestionHandler())
    return handler(text);
  QMessageBox box(QMessageBox::Question, kNoTitle, text, QMessageBox::NoButton, owner);
  box.setObjectName(QStringLiteral("Question"));
  QPushButton* yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
  yes->setObjectName(QStringLiteral("YesButton"));
  no->setObjectName(QStringLiteral("NoButton"));
  // Enter keeps what was entered; only a deliberate Yes discards it.
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  ExecModal(box);
  return box.clickedButton() == yes;
}

void SetQuestionHandler(QuestionHandler handler) {
  TheQuestionHandler() = std::move(handler);
}

}  // namespace platform
