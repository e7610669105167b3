#pragma once

#include <functional>
#include <utility>

#include <QApplication>
#include <QChar>
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include "app/dialogs/InputId.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "support/TestHooks.h"

// Types the text into the widget key by key (press and release), accented letters included.
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

// Answers the next modal showings of the notes dialog as a user would: the dialog is shown, the
// given actions run on its real widgets, then OK or Cancel is clicked.
class NotesDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platform::InstallFontSubstitutions(); }
  TestHooksGuard hooks_;

  enum class Close { Ok, Cancel };

  static void Answer(std::function<void(TPatientIdent&)> actions, Close close) {
    platform::SetModalHandler([actions = std::move(actions), close](QDialog& dialog) {
      auto& notes = dynamic_cast<TPatientIdent&>(dialog);
      dialog.show();
      QApplication::processEvents();
      actions(notes);
      QTest::mouseClick(close == Close::Ok ? static_cast<QWidget*>(notes.OKBtn())
                                           : static_cast<QWidget*>(notes.Cancel()),
                        Qt::LeftButton);
      EXPECT_FALSE(dialog.isVisible());
      return dialog.result();
    });
  }
};
