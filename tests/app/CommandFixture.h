#pragma once

// The whole set of windows of a run, as start-up makes them, with the main window shown and
// active. The toolbar is driven by mouse clicks; modal windows are answered by the test's
// answer function and message boxes are recorded, so nothing blocks.

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QLatin1Char>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "app/controls/ScoreField.h"
#include "app/controls/SpinButton.h"
#include "app/startup/Startup.h"
#include "app/window/My_pie.h"
#include "model/RiskModel.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "support/TestHooks.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

class CommandTest : public ::testing::Test {
 protected:
  using Answer = std::function<int(QDialog& dialog)>;

  static void SetUpTestSuite() { platform::InstallFontSubstitutions(); }

  void SetUp() override {
    platform::OverrideScreenWidth(1280);
    platform::SetMessageHandler([this](const QString& text) { messages << text; });
    // The questions before discarding the patient or edited notes are answered Yes.
    platform::SetQuestionHandler([this](const QString& text) {
      questions << text;
      return true;
    });
    platform::SetModalHandler([this](QDialog& dialog) {
      opened << dialog.objectName();
      if (!answer) {
        ADD_FAILURE() << "unexpected modal window " << dialog.objectName().toStdString();
        return int(QDialog::Rejected);
      }
      return answer(dialog);
    });
    windows = app::CreateWindows();
    windows->SplashForm->hide();
    form().show();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }

  void TearDown() override { windows.reset(); }

  TForm1& form() const { return *windows->Form1; }
  // The factor store of the main window's patient session.
  const RiskModel::FactorStore& Store() const { return form().Session().Store(); }

  // The user clicks toolbar button n.
  void Click(int n) const { QTest::mouseClick(form().SpeedButton(n), Qt::LeftButton); }

  // The user brings field k to the text wanted (a digit or " ") with the spin button's arrows.
  void Spin(int k, const QString& wanted) const {
    TScoreField* field = form().MaskEdit(k);
    for (int step = 0; step < 6 && field->text() != wanted; ++step) {
      const QString now = field->text();
      const bool up = wanted != QLatin1String(" ") &&
                      (now == QLatin1String(" ") || now.toInt() < wanted.toInt());
      TSpinButton* spin = form().SpinButton(k);
      QTest::mouseClick(up ? static_cast<QWidget*>(spin->UpButton()) : spin->DownButton(),
                        Qt::LeftButton);
    }
    ASSERT_EQ(field->text(), wanted) << "field " << k;
  }

  // Ten characters, one per factor in field order; each is spun into its field.
  void SpinAll(const char* scores) const {
    for (int k = 1; k <= 10; ++k)
      Spin(k, QString(QLatin1Char(scores[k - 1])));
  }

  QStringList FieldTexts() const {
    QStringList texts;
    for (int k = 1; k <= 10; ++k)
      texts << form().MaskEdit(k)->text();
    return texts;
  }

  TestHooksGuard hooks;
  std::unique_ptr<app::Windows> windows;
  Answer answer;          // how the test answers the next modal windows
  QStringList opened;     // objectName of every modal window opened, in order
  QStringList messages;   // texts of the message boxes shown
  QStringList questions;  // texts of the questions asked
};
