// The application's current hint text following the pointer, the explanation box of the
// circumstances row, and the multi-line pop-ups.
#include <QApplication>
#include <QChar>
#include <QCoreApplication>
#include <QLabel>
#include <QLatin1String>
#include <QPlainTextEdit>
#include <QPoint>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "MainWindowFixture.h"
#include "app/commands/NotesCommand.h"
#include "app/controls/Panel.h"
#include "app/controls/Shape.h"
#include "platform/Hints.h"
#include "support/Timers.h"

namespace {

class AppHintTest : public MainWindowTest {
 protected:
  void PointAt(QWidget* widget, QPoint at = {}) {
    const QPoint pos = at.isNull() ? widget->rect().center() : at;
    QTest::mouseMove(widget, pos);
    QCoreApplication::processEvents();
  }
  QString Current() const { return platform::HintFacility::Instance().CurrentHint(); }
  static QTimer& Pending() { return *platform::HintFacility::Instance().PopupTimer(); }
  // The pointer comes to rest on the widget and stays there until the pending pop-up runs out;
  // whether a pop-up then shows.
  static bool RestOn(QWidget* widget, QPoint at = {}) {
    QTest::mouseMove(widget, at.isNull() ? widget->rect().center() : at);
    EXPECT_TRUE(Pending().isActive()) << widget->objectName().toStdString();
    RunOutNow(Pending());
    return QToolTip::isVisible();
  }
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
  ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
  // The circumstances row never pops its "M1" up.
  EXPECT_FALSE(RestOn(Named("Label27")));

  ASSERT_TRUE(RestOn(Named("SpeedButton5")));
  EXPECT_TRUE(QToolTip::text().contains(" Interpretação preliminar e <br> medidas propostas "))
      << QToolTip::text().toStdString();
  QToolTip::hideText();
}

// A name or an examiner too wide for the summary pops up whole: as typed, on one line, its "@"
// and its markup shown, not read.
TEST_F(AppHintTest, ASummaryCaptionsPopupShowsTheUsersTextAsItIs) {
  Open();
  ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
  const QString examiner = QStringLiteral(
      "Dra. Fernanda <b>Lima</b> - fernanda@clinica.example <table><tr><td>CRO-SP 123456");
  auto* label = form->findChild<QLabel*>(QStringLiteral("Label36"));
  ASSERT_NE(label, nullptr);
  SummaryCaptions captions = InitialCaptions();
  captions.examiner = examiner;
  ShowCaptions({form->findChild<QLabel*>(QStringLiteral("Label33")),
                form->findChild<QLabel*>(QStringLiteral("Label34")),
                form->findChild<QLabel*>(QStringLiteral("Label35")), label},
               captions);
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  ASSERT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
  EXPECT_TRUE(examiner.startsWith(label->text().chopped(1)));
  ASSERT_TRUE(RestOn(label));
  EXPECT_EQ(QToolTip::text(), QStringLiteral("<p style=\"white-space:pre\">") +
                                  examiner.toHtmlEscaped() + QStringLiteral("</p>"));
  QToolTip::hideText();
}

TEST_F(AppHintTest, RestingOnASwatchShowsNoPopupWhileTheRowsOwnAreaDoes) {
  TForm1& f = Open();
  ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
  for (const char* swatch : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5"}) {
    QWidget* shape = Named(swatch);
    EXPECT_FALSE(RestOn(shape)) << swatch;
    EXPECT_EQ(QApplication::widgetAt(shape->mapToGlobal(shape->rect().center())), shape) << swatch;
  }
  // The swatch still counts for the current hint: the yellow row's box shows over its swatch.
  EXPECT_TRUE(f.Memo1()->isVisible());
  EXPECT_TRUE(RestOn(Named("Panel9"), QPoint(150, 14)));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("O setor vermelho")))
      << QToolTip::text().toStdString();
  QToolTip::hideText();
}

TEST_F(AppHintTest, APopupWaitsForThePointerToRestThenTheNextFollowsSoon) {
  using platform::HintFacility;
  Open();
  QTimer& pending = Pending();
  QWidget* row = Named("Panel9");
  QTest::mouseMove(Named("Label4"));  // from elsewhere: a move to where the pointer is is none
  pending.stop();
  QTest::mouseMove(row, QPoint(150, 14));
  ASSERT_TRUE(pending.isActive());
  EXPECT_EQ(pending.interval(), HintFacility::kPopupDelayMs);
  EXPECT_FALSE(QToolTip::isVisible());
  RunOutNow(pending);
  ASSERT_TRUE(QToolTip::isVisible());

  // Browsing: the toolbar button's pop-up replaces the row's as soon as the pointer stops.
  QTest::mouseMove(Named("SpeedButton5"));
  EXPECT_EQ(pending.interval(), HintFacility::kBrowsingPopupDelayMs);
  RunOutNow(pending);
  EXPECT_TRUE(QToolTip::text().contains("medidas propostas")) << QToolTip::text().toStdString();

  // A click ends the browsing and the rest it interrupts.
  QTest::mouseMove(row, QPoint(150, 14));
  QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(150, 14));
  EXPECT_FALSE(pending.isActive());
  QTest::mouseMove(row, QPoint(140, 14));
  EXPECT_EQ(pending.interval(), HintFacility::kPopupDelayMs);
  QToolTip::hideText();
}

TEST(HintLinesTest, CutsAtEveryAtAndKeepsBlanks) {
  EXPECT_EQ(platform::HintLines(" 0 =   0 - 3 refeições@ 1 = x @"),
            (QStringList{" 0 =   0 - 3 refeições", " 1 = x ", ""}));
  EXPECT_EQ(platform::HintLines(" Novo "), QStringList{" Novo "});
}

}  // namespace
