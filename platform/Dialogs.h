#pragma once

#include <functional>

#include <QString>

class QDialog;
class QWidget;

// Modal windows and message boxes go through here, so that a test can answer them instead of
// blocking on a modal loop.
namespace platform {

// Shows the dialog modally and returns its result (QDialog::Accepted / Rejected). With a handler
// installed, the handler is called instead and its return value is the result.
int ExecModal(QDialog& dialog);
using ModalHandler = std::function<int(QDialog& dialog)>;
void SetModalHandler(ModalHandler handler);  // an empty handler restores the real modal loop

// A modal message box owned by the given window: stop icon, one OK button, empty title. Shown
// through ExecModal, so a modal handler sees the box itself.
void ShowStopMessage(QWidget* owner, const QString& text);
using MessageHandler = std::function<void(const QString& text)>;
void SetMessageHandler(MessageHandler handler);  // an empty handler restores the real box

// A modal question owned by the given window: question icon, the buttons "Sim" and "Não" (the
// default, also for Escape), empty title; true when the user chose "Sim". Shown through
// ExecModal; with a question handler installed, the handler answers instead.
bool AskYesNo(QWidget* owner, const QString& text);
using QuestionHandler = std::function<bool(const QString& text)>;
void SetQuestionHandler(QuestionHandler handler);  // an empty handler restores the real box

}  // namespace platform
