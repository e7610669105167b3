#pragma once

#include <memory>

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include "app/controls/ScoreField.h"
#include "app/controls/SpinButton.h"
#include "app/window/My_pie.h"
#include "chart/PieFlytt.h"
#include "model/RiskModel.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "support/TestHooks.h"

// A fresh main window on a fresh model, shown and active; message boxes are answered by
// recording their texts.
class MainWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platform::InstallFontSubstitutions(); }

  void SetUp() override {
    // A wide screen unless a test says otherwise.
    platform::OverrideScreenWidth(1280);
    platform::SetMessageHandler([this](const QString& text) { messages << text; });
  }

  void TearDown() override { form.reset(); }

  // The factor store of the window's patient session.
  const RiskModel::FactorStore& Store() const { return form->Session().Store(); }

  // Builds the window (after any screen overrides the test set) and shows it.
  TForm1& Open() {
    form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return *form;
  }

  // The user clicks the up or down arrow of factor k's spin button.
  void ClickUp(int k) { QTest::mouseClick(form->SpinButton(k)->UpButton(), Qt::LeftButton); }
  void ClickDown(int k) { QTest::mouseClick(form->SpinButton(k)->DownButton(), Qt::LeftButton); }

  QStringList ChartItems() const {
    QStringList items;
    const TStringListWithDouble& list = form->PieFlytt1()->ValueList();
    for (int i = 0; i < list.Count(); ++i)
      items << list.Strings(i);
    return items;
  }

  bool ChartShown() const { return !form->PieFlytt1()->isHidden(); }

  TestHooksGuard hooks;
  std::unique_ptr<TForm1> form;
  QStringList messages;
};
