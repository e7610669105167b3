// Placement of the chart, the legend, the notice and the explanation box: the rules on their own,
// and the real window resized.
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "app/controls/Panel.h"
#include "app/dialogs/About.h"
#include "app/dialogs/Advicedl.h"
#include "app/dialogs/Helpbox.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/OpenAssessment.h"
#include "app/dialogs/Printval.h"
#include "app/simulation/Comparison.h"
#include "app/simulation/Simulation.h"
#include "app/window/MainLayout.h"
#include "model/Simulation.h"
#include "platform/Application.h"

namespace {

// Checks the placement arithmetic twice: first by passing plain sizes to the layout functions,
// which needs no window, then by opening the main window and reading the geometry of its panels.
// Both halves expect the same numbers for a 664 x 609 central panel, so a failure in the second
// half alone points to the wiring between window and rules. A test that wants another screen width
// must set it before Open(), because that call builds the form.
const QSize kLegend(195, 183);
const QSize kNotice(226, 109);

struct ResizeCase {
  // Becomes the suffix of the generated test's name, so it must be unique and hold just letters,
  // digits and underscores.
  const char* name;
  QSize central;
  // Decides the cap on the chart's side: 400 at a width of 800, 525 at 801.
  int screenWidth;
  int legendTop;
  QRect chart;
  QPoint notice;
};

class ResizeRuleTest : public ::testing::TestWithParam<ResizeCase> {};

// Worked for Wide: the legend's top is 609 - 183 - 7 = 419. The side is (664 - 190) * 0.9375 =
// 444.4, so 444. The chart's left is 195 + 234 - 222 = 207, 234 being half of 664 - 195 rounded
// down. The notice uses half of 474 instead: 195 + 237 - 113 = 319.
TEST_P(ResizeRuleTest, PlacesLegendChartAndNotice) {
  const ResizeCase& c = GetParam();
  const app::CentralLayout layout = app::ResizeLayout(c.central, kLegend, kNotice, c.screenWidth);
  EXPECT_EQ(layout.legendTop, c.legendTop);
  EXPECT_EQ(layout.chart, c.chart);
  EXPECT_EQ(layout.notice, c.notice);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ResizeRuleTest,
    ::testing::Values(
        // 304.5 - 222 = 82.5: the half goes to the even 82, so the top is 83.
        ResizeCase{"Wide", {664, 609}, 1024, 419, {207, 83, 444, 444}, {319, 251}},
        ResizeCase{"Screen800", {664, 609}, 800, 419, {229, 105, 400, 400}, {319, 251}},
        // 305.5 - 222 = 83.5 goes to 84: top 85.
        ResizeCase{"HalfUpToEven", {664, 611}, 1024, 421, {207, 85, 444, 444}, {319, 252}},
        // (750 - 190) * 0.9375 = 525 exactly: kept. 87.5 goes to 88, 295.5 to 296.
        ResizeCase{"Exactly525", {750, 700}, 1024, 510, {210, 89, 525, 525}, {362, 297}},
        // (751 - 190) * 0.9375 = 525.9: capped to 525. 561 / 2 = 280.5 goes to 280.
        ResizeCase{"Capped525", {751, 700}, 1024, 510, {211, 89, 525, 525}, {362, 297}},
        ResizeCase{"Screen801", {751, 700}, 801, 510, {211, 89, 525, 525}, {362, 297}},
        ResizeCase{"Capped400", {751, 700}, 800, 510, {273, 151, 400, 400}, {362, 297}},
        // No room beside the legend: the side stays 0.
        ResizeCase{"NarrowerThanLegend", {150, 400}, 1024, 210, {173, 201, 0, 0}, {62, 147}}),
    [](const auto& parameter) { return std::string(parameter.param.name); });

TEST(CreationRuleTest, UsesTheUnwidenedFormula) {
  // The factor panel is still 224 wide: the central panel is 675 x 609.
  const app::CentralLayout layout = app::CreationLayout({675, 609}, kLegend, kNotice);
  EXPECT_EQ(layout.legendTop, 419);
  // The side starts from 675 - 195 = 480, without the extra 5 of the resize rule. The top is 304.5
  // - 225 = 79.5, which goes to 80, plus 1.
  EXPECT_EQ(layout.chart, QRect(218, 81, 450, 450));  // nearest(480 * 0.9375) = 450, +8 left
  // The notice does use the widened room: half of 675 - 190 is 242.5, which goes to 242, and 195 +
  // 242 - 113 = 324.
  EXPECT_EQ(layout.notice, QPoint(324, 251));
}

TEST(AlignRegionsTest, ToolbarOnTopFactorsRightCentralRest) {
  const app::AlignedRegions r = app::AlignRegions({899, 651}, 42, 235);
  EXPECT_EQ(r.toolbar, QRect(0, 0, 899, 42));
  EXPECT_EQ(r.factors, QRect(664, 42, 235, 609));
  EXPECT_EQ(r.central, QRect(0, 42, 664, 609));
}

class WindowLayoutTest : public MainWindowTest {
 protected:
  // Needs Open() first, since it works on the fixture's form. A failed ASSERT returns from this
  // helper alone, so the calling test still runs its remaining checks.
  void ResizeClientTo(int width, int height) {
    form->resize(width, height);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == QSize(width, height); }));
  }
};

TEST_F(WindowLayoutTest, AfterCreationTheCentralPanelFollowsTheResizeRules) {
  TForm1& f = Open();
  EXPECT_EQ(f.size(), QSize(899, 651));
  EXPECT_EQ(f.OuterHeight(), 678);
  EXPECT_EQ(f.Panel2()->width(), 235);
  EXPECT_EQ(f.Panel4()->geometry(), QRect(0, 42, 664, 609));
  EXPECT_EQ(f.Panel6()->geometry(), QRect(8, 419, 195, 183));
  EXPECT_EQ(f.PieFlytt1()->geometry(), QRect(207, 83, 444, 444));
  EXPECT_EQ(f.Panel7()->pos(), QPoint(319, 251));
  // The explanation box: top 678 - 45 - 31, left 195 - 40.
  EXPECT_EQ(f.Memo1()->geometry(), QRect(155, 602, 333, 45));
}

TEST_F(WindowLayoutTest, ResizingTheWindowReappliesTheRules) {
  TForm1& f = Open();
  ResizeClientTo(1100, 800);
  // 1100 - 235 = 865 and 800 - 42 = 758: the toolbar and the factor panel keep their thickness,
  // and the central panel takes up the change.
  EXPECT_EQ(f.Panel4()->size(), QSize(865, 758));
  // nearest((865 - 195 + 5) * 0.9375) = 633, capped to 525.
  EXPECT_EQ(f.PieFlytt1()->geometry(), QRect(335 + 195 - 262, 117, 525, 525));
  EXPECT_EQ(f.Panel6()->y(), 758 - 183 - 7);
  EXPECT_EQ(f.Memo1()->pos(), QPoint(155, 800 + 27 - 45 - 31));

  // Returning to the first size must restore the first geometry, so the placement may not depend
  // on the sizes passed through.
  ResizeClientTo(899, 651);
  EXPECT_EQ(f.PieFlytt1()->geometry(), QRect(207, 83, 444, 444));
}

TEST_F(WindowLayoutTest, NarrowedTheWindowKeepsEveryToolbarButtonClearOfTheSelectors) {
  TForm1& f = Open();
  // ResizeClientTo does not suit this case: it insists on the exact size, while a minimum width
  // may hold the window wider than 500.
  f.resize(500, 651);
  QTest::qWait(50);
  EXPECT_GE(f.width(), f.minimumWidth());
  const QWidget* selectors = f.findChild<QWidget*>(QStringLiteral("Panel5"));
  ASSERT_NE(selectors, nullptr);
  for (const app::ToolbarButton& b : app::kToolbarButtons) {
    const QRect button = f.CommandButton(b.command)->geometry();
    // geometry() is relative to the parent, so this comparison means something only while the
    // button and the selectors' panel share one.
    EXPECT_FALSE(button.intersects(selectors->geometry())) << b.number;
    EXPECT_TRUE(f.Panel3()->rect().contains(button)) << b.number;
  }
  // The selectors' panel itself stays whole inside the toolbar.
  EXPECT_GE(selectors->x(), 0);
}

TEST_F(WindowLayoutTest, OnAn800PixelScreenTheChartIsCappedTo400) {
  platform::OverrideScreenWidth(800);
  TForm1& f = Open();
  EXPECT_EQ(f.PieFlytt1()->geometry(), QRect(229, 105, 400, 400));
  ResizeClientTo(1100, 800);
  // The uncapped side would be 633, as on the wide screen, so this shows that the 400 limit also
  // holds after a resize.
  EXPECT_EQ(f.PieFlytt1()->size(), QSize(400, 400));
  ResizeClientTo(899, 651);
  EXPECT_EQ(f.PieFlytt1()->geometry(), QRect(229, 105, 400, 400));
}

// Every dialog keeps within the dialogs' extent, so the screen the program fits its scale to holds
// each of them as well as the main window.
TEST_F(WindowLayoutTest, EveryDialogKeepsWithinTheDialogExtent) {
  Open();
  RiskModel::Scenario patient{};
  patient.scores.fill("3");  // the longest summary and every lever shown
  patient.country = patient.group = RiskModel::kStandardSample;
  TSimulation simulation;
  simulation.Load(patient);
  // Two factors not given then and now: the widest columns of scores.
  RiskModel::Assessment then;
  then.scores = {"3", "2", "3", "3", "3", "3", "3", " ", " ", "3"};
  then.country = then.group = RiskModel::kStandardSample;
  RiskModel::Assessment now = then;
  now.scores = {"0", "0", "0", "0", "0", "0", "0", " ", " ", "0"};
  // The assessment opened to compare with later than the current one: the summary's longest
  // form, with the notice of the date order.
  then.date = std::chrono::year_month_day{std::chrono::year{2027}, std::chrono::month{1},
                                          std::chrono::day{2}};
  now.date = std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{12},
                                         std::chrono::day{22}};
  TComparison comparison;
  comparison.Load(then, now, then.date);
  TPatientIdent notes;
  TPrintDlg print;
  THelpBox1 help;
  TAboutBox about;
  TAdvice advice;
  TOpenAssessment open(nullptr, platform::Content::Now);
  const QSize extent = TForm1::kDialogExtent;
  for (QWidget* dialog : std::initializer_list<QWidget*>{&simulation, &comparison, &notes, &print,
                                                         &help, &about, &advice, &open}) {
    dialog->show();
    EXPECT_LE(dialog->width(), extent.width()) << dialog->objectName().toStdString();
    EXPECT_LE(dialog->height(), extent.height()) << dialog->objectName().toStdString();
  }
  EXPECT_LE(extent.width(), TForm1::ScreenExtent().width());
  EXPECT_LE(extent.height(), TForm1::ScreenExtent().height());
}

// A laptop's 1366 x 768 screen at 125 % keeps nearly all of its display scale.
TEST(ScreenExtent, ALaptopScreenAt125PercentOpensTheWindowsAt115PercentOrMore) {
  EXPECT_GE(platform::FittedScale(1.25, {1366, 768}, TForm1::ScreenExtent()), 1.15);
}

}  // namespace
