// The application's current hint text following the pointer, the explanation box of the
// circumstances row, and the multi-line pop-ups.
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QToolTip>

#include "MainWindowFixture.h"
#include "app/controls/Panel.h"
#include "app/controls/Shape.h"
#include "platform/Hints.h"

namespace {

class AppHintTest : public MainWindowTest {
 protected:
  void PointAt(QWidget* widget, QPoint at = {}) {
    const QPoint pos = at.isNull() ? widget->rect().center() : at;
    QTest::mouseMove(widget, pos);
    QCoreApplication::processEvents();
  }
  QString Current() const { return platform::HintFacility::Instance().CurrentHint(); }
  QWidget* Named(const char* name) const { return form->findChild<QWidget*>(QLatin1String(name)); }
};

TEST_F(AppHintTest, ExplanationBoxFollowsThePointerOnTheCircumstancesRow) {
  TForm1& f = Open();
  EXPECT_TRUE(f.Memo1()->isHidden());

  PointAt(Named("Label27"));
  EXPECT_EQ(Current(), "M1");
  EXPECT_TRUE(f.Memo1()->isVisible());

  PointAt(Named("Shape5"));
  EXPECT_TRUE(f.Memo1()->isVisible());
  PointAt(Named("Panel11"), QPoint(125, 20));  // the row's own area, right of the caption
  EXPECT_TRUE(f.Memo1()->isVisible());

  // From the caption straight to the bacteria row: its hint replaces "M1".
  PointAt(Named("Label27"));
  PointAt(Named("Panel9"), QPoint(150, 14));
  EXPECT_EQ(Current(), platform::Hint(*Named("Panel9")));
  EXPECT_TRUE(f.Memo1()->isHidden());
}

TEST_F(AppHintTest, OnlyTheExactTextM1ShowsTheBox) {
  TForm1& f = Open();
  for (const char* hint : {"M1 ", "m1", " M1"}) {
    platform::SetHint(*Named("Panel11"), QString::fromLatin1(hint));
    PointAt(Named("Panel9"));
    PointAt(Named("Label27"));
    EXPECT_EQ(Current(), QString::fromLatin1(hint));
    EXPECT_TRUE(f.Memo1()->isHidden()) << '"' << hint << '"';
  }
}

TEST_F(AppHintTest, HintChangedComesOncePerNewCurrentText) {
  Open();
  platform::HintFacility& facility = platform::HintFacility::Instance();
  facility.PointerOver(nullptr);
  QSignalSpy changed(&facility, &platform::HintFacility::HintChanged);
  facility.PointerOver(Named("Panel9"));
  facility.PointerOver(Named("Shape3"));  // no hint of its own: its row's text stays current
  EXPECT_EQ(changed.count(), 1);
  facility.PointerOver(nullptr);
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(AppHintTest, AClosedWindowNoLongerFollowsTheHint) {
  Open();
  form.reset();
  QWidget other;
  platform::SetHint(other, QStringLiteral("M1"));
  // Each change would reach the destroyed window's explanation box if it were still listening.
  platform::HintFacility::Instance().PointerOver(nullptr);
  platform::HintFacility::Instance().PointerOver(&other);
  EXPECT_EQ(Current(), "M1");
}

TEST_F(AppHintTest, CurrentHintIsTheNearestEnclosingHint) {
  Open();
  // Label33 has no hint of its own: the identification panel's counts.
  PointAt(Named("Label33"));
  EXPECT_EQ(Current(), platform::Hint(*Named("Panel12")));
  EXPECT_FALSE(Current().isEmpty());
  PointAt(Named("Label4"));
  EXPECT_EQ(Current(), platform::Hint(*Named("Label4")));
  // The central panel outside its hinted children has none.
  PointAt(Named("Panel4"), QPoint(400, 20));
  EXPECT_EQ(Current(), QString());
}

struct PopupCase {
  const char* control;
  bool popsUp;
};

class PopupTest : public AppHintTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupTest, ShowsThePopupOnlyWhereTheControlDoes) {
  Open();
  QWidget* control = Named(GetParam().control);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(platform::ShowsHintPopup(*control), GetParam().popsUp);
}

INSTANTIATE_TEST_SUITE_P(Controls, PopupTest,
                         ::testing::Values(PopupCase{"SpeedButton5", true},
                                           PopupCase{"Label1", true}, PopupCase{"Label14", true},
                                           PopupCase{"Label22", true}, PopupCase{"Label33", true},
                                           PopupCase{"Panel9", true}, PopupCase{"Label25", false},
                                           PopupCase{"Shape3", false}, PopupCase{"Panel11", false},
                                           PopupCase{"Label27", false}));

TEST_F(AppHintTest, PopupBreaksItsTextAtEachAt) {
  Open();
  QWidget* button = Named("SpeedButton5");
  const QPoint global = button->mapToGlobal(button->rect().center());
  QHelpEvent help(QEvent::ToolTip, button->rect().center(), global);
  QApplication::sendEvent(button, &help);
  ASSERT_TRUE(QToolTip::isVisible());
  EXPECT_TRUE(QToolTip::text().contains(" Interpretação preliminar e <br> medidas propostas "))
      << QToolTip::text().toStdString();
  QToolTip::hideText();
  ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));

  // The circumstances row never pops its "M1" up.
  QWidget* caption = Named("Label27");
  QHelpEvent none(QEvent::ToolTip, caption->rect().center(),
                  caption->mapToGlobal(caption->rect().center()));
  QApplication::sendEvent(caption, &none);
  QTest::qWait(50);
  EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(AppHintTest, RestingOnASwatchShowsNoPopupWhileTheRowsOwnAreaDoes) {
  TForm1& f = Open();
  QToolTip::hideText();
  // The pointer rests as the user's would: the toolkit asks the control under it for a pop-up.
  const auto restOn = [](QWidget* widget, QPoint at) {
    QTest::mouseMove(widget, at);
    QTest::qWait(1000);
    return QToolTip::isVisible();
  };
  for (const char* swatch : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5"}) {
    QWidget* shape = Named(swatch);
    EXPECT_FALSE(restOn(shape, shape->rect().center())) << swatch;
    EXPECT_EQ(QApplication::widgetAt(shape->mapToGlobal(shape->rect().center())), shape) << swatch;
  }
  // The swatch still counts for the current hint: the yellow row's box shows over its swatch.
  EXPECT_TRUE(f.Memo1()->isVisible());
  QWidget* row = Named("Panel9");
  EXPECT_TRUE(restOn(row, QPoint(150, 14)));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("O setor vermelho")))
      << QToolTip::text().toStdString();
  QToolTip::hideText();
}

TEST(HintLinesTest, CutsAtEveryAtAndKeepsBlanks) {
  EXPECT_EQ(platform::HintLines(" 0 =   0 - 3 refeições@ 1 = x @"),
            (QStringList{" 0 =   0 - 3 refeições", " 1 = x ", ""}));
  EXPECT_EQ(platform::HintLines(" Novo "), QStringList{" Novo "});
}

}  // namespace
