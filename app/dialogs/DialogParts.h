#pragma once

#include <initializer_list>

#include <QString>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The parts the dialogs of opening an assessment are built of.

// The dialog in the program's 13-pixel sans face with black text, and its column: margins of
// 14 by 12 pixels, spacing pixels between its rows.
QVBoxLayout* DialogColumn(QDialog& dialog, int spacing);

// A word-wrapped caption shown as plain text (it names a file), named CaptionLabel for the tests.
QLabel* NewCaption(QDialog& dialog);

// Shows `text` in a caption of an open dialog (what went wrong, say) and lets the dialog grow to
// the height its word-wrapped lines then take at its width: a longer text squeezes no other line.
void ShowCaptionText(QLabel& caption, const QString& text);

// A button named for the tests: the default one answers Enter, the others never take it.
QPushButton* NewButton(QDialog& dialog, const QString& text, const char* name,
                       bool isDefault = false);

// The row of the dialog's closing buttons, at its right.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);
