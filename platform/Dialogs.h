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

// A modal message box owned by the given window: stop icon, one OK button, empty title, the text
// shown as plain text (a file's name or what it holds is never read as markup). Shown through
// ExecModal, so a modal handler sees the box itself.
void ShowStopMessage(QWidget* owner, const QString& text);
using MessageHandler = std::function<void(const QString& text)>;
void SetMessageHandler(MessageHandler handler);  // an empty handler restores the real box

// A modal message box owned by the given window: information icon, one OK button, empty title,
// the text shown as plain text. Shown through ExecModal; with an information handler installed,
// the handler is called instead.
void ShowInformation(QWidget* owner, const QString& text);
void SetInformationHandler(MessageHandler handler);  // an empty handler restores the real box

// A modal question owned by the given window: question icon, the buttons "Sim" and "Não" (the
// default, also for Escape), empty title, plain text; true when the user chose "Sim". Shown through
// ExecModal; with a question handler installed, the handler answers instead.
bool AskYesNo(QWidget* owner, const QString& text);
using QuestionHandler = std::function<bool(const QString& text)>;
void SetQuestionHandler(QuestionHandler handler);  // an empty handler restores the real box

// Asks where to save a file, in the toolkit's own file dialog with the given title, opened on
// the proposed path's folder with its file name filled in, showing files of the given type
// (e.g. "PDF (*.pdf)") and adding the suffix to a name typed without it. Returns the chosen
// path, or an empty text when the user cancelled. Its modal loop goes through ExecModal; with a
// save handler installed, the handler answers instead and no dialog is made.
QString AskSaveFileName(QWidget* owner, const QString& title, const QString& proposedPath,
                        const QString& typeFilter, const QString& suffix);
using SaveFileHandler = std::function<QString(const QString& title, const QString& proposedPath)>;
void SetSaveFileHandler(SaveFileHandler handler);  // an empty handler restores the real dialog

// Asks for an existing file to open, in the toolkit's own file dialog with the given title,
// opened on the given folder (the user's home when empty) and showing files of the given type.
// Returns the chosen path, or an empty text when the user cancelled. Like the save dialog it
// leaves no history behind; its modal loop goes through ExecModal, and with an open handler
// installed the handler answers instead and no dialog is made.
QString AskOpenFileName(QWidget* owner, const QString& title, const QString& folder,
                        const QString& typeFilter);
using OpenFileHandler = std::function<QString(const QString& title)>;
void SetOpenFileHandler(OpenFileHandler handler);  // an empty handler restores the real dialog

// Asks for an existing folder, in the toolkit's own file dialog with the given title, opened on
// the given folder (the user's home when empty). Returns the chosen folder, or an empty text when
// the user cancelled. Like the open dialog it goes through ExecModal, and the open handler, when
// installed, answers instead.
QString AskFolder(QWidget* owner, const QString& title, const QString& folder);

// Makes the toolkit's own texts (standard buttons, the text fields' context menus, its dialogs)
// speak the program's Portuguese, with the toolkit's translations when installed. Later calls do
// nothing.
void InstallToolkitTranslation();

// Start-up's way to the translation above: installed when first needed, before the toolkit
// shows a text of its own, which most sessions never see: at the first context menu (a text
// field's or a memo's, by mouse or keyboard), when a screen reader starts reading the windows
// (at once if one is reading already), and before the toolkit's file and print dialogs
// (PrepareToolkitDialogs). The program's own windows and messages name their buttons
// themselves.
void InstallToolkitTranslationWhenNeeded();

// Readies the toolkit's own file and print dialogs, before any of them is made (the translation
// above included). They keep their folders and
// histories in the user's settings when they close, but this program keeps nothing between runs:
// from the first call on, those settings stay in memory and no file of them is read or written.
void PrepareToolkitDialogs();

}  // namespace platform
