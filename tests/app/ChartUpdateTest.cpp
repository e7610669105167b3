// The choice between chart and notice after every change, the lines handed to the chart, and the
// adjustment selectors re-applying field 1.
#include <QFontMetrics>
#include <QLabel>
#include <QLatin1Char>
#include <QLatin1String>
#include <QLineEdit>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "app/controls/AdjustmentBox.h"
#include "app/controls/ChartLines.h"
#include "app/controls/Panel.h"
#include "platform/RecordingCanvas.h"

namespace {

class ChartUpdateTest : public MainWindowTest {
 protected:
  // The interpretation, print, save-as-PDF and preview buttons.
  bool ButtonsEnabled() const {
    for (const int n : {5, 7, 9, 10})
      if (!form->SpeedButton(n)->isEnabled())
        return false;
    return true;
  }
  bool ButtonsDisabled() const {
    for (const int n : {5, 7, 9, 10})
      if (form->SpeedButton(n)->isEnabled())
        return false;
    return true;
  }
  bool NoticeShown() const {
    if (form->Panel7()->isHidden())
      return false;
    for (const char* name : {"Label28", "Label29", "Label30", "Label31", "Label32"})
      if (form->findChild<QLabel*>(QLatin1String(name))->isHidden())
        return false;
    return true;
  }
  // The notice's lines joined by blanks.
  QString NoticeText() const {
    QStringList lines;
    for (const char* name : {"Label28", "Label29", "Label30", "Label31", "Label32"})
      lines << form->findChild<QLabel*>(QLatin1String(name))->text();
    return lines.join(QLatin1Char(' '));
  }
  // The lines the chart must hold for the model's present results, in sector order.
  QStringList ExpectedLines() const {
    std::array<double, kSectorCount> percents{};
    percents[IndexOf(Sector::Chance)] = Store().ChancePercent();
    percents[IndexOf(Sector::Circumstances)] = Store().CircumstancesPercent();
    percents[IndexOf(Sector::Susceptibility)] = Store().SusceptibilityPercent();
    percents[IndexOf(Sector::Bacteria)] = Store().BacteriaPercent();
    percents[IndexOf(Sector::Diet)] = Store().DietPercent();
    return app::ChartLines(percents);
  }
  // The user steps a selector to an item with the arrow keys; returns the number of steps,
  // each of which is a change of the box.
  static int PickWithKeys(TAdjustmentBox* box, int index) {
    int steps = 0;
    for (; box->currentIndex() < index; ++steps)
      QTest::keyClick(box, Qt::Key_Down);
    for (; box->currentIndex() > index; ++steps)
      QTest::keyClick(box, Qt::Key_Up);
    return steps;
  }
};

TEST_F(ChartUpdateTest, TheSeventhScoreReplacesTheNoticeByTheChart) {
  TForm1& f = Open();
  // After start-up only the clinical judgement is given.
  EXPECT_TRUE(NoticeShown());
  EXPECT_FALSE(ChartShown());
  EXPECT_TRUE(ButtonsDisabled());

  for (int k = 1; k <= 5; ++k)
    ClickUp(k);  // six scores
  EXPECT_TRUE(NoticeShown());
  EXPECT_FALSE(ChartShown());
  EXPECT_TRUE(ButtonsDisabled());

  ClickUp(8);  // the seventh
  EXPECT_TRUE(ChartShown());
  EXPECT_TRUE(f.Panel7()->isHidden());
  EXPECT_TRUE(f.findChild<QLabel*>("Label28")->isHidden());
  EXPECT_TRUE(ButtonsEnabled());
  ASSERT_EQ(ChartItems(), ExpectedLines());
  double total = 0;
  for (int i = 0; i < 5; ++i)
    total += f.PieFlytt1()->ValueList().Objects(i).Value;
  EXPECT_NEAR(total, 100.0, 0.03);
}

TEST_F(ChartUpdateTest, BackToTheNoticeAndAgainShowsOnlyTheNewValues) {
  Open();
  for (int k = 1; k <= 6; ++k)
    ClickUp(k);
  const QStringList first = ChartItems();

  ClickDown(6);  // six scores again
  EXPECT_TRUE(NoticeShown());
  EXPECT_TRUE(ButtonsDisabled());
  EXPECT_EQ(ChartItems(), first);  // kept, hidden

  ClickUp(6);
  ClickUp(6);  // "1": different results
  EXPECT_TRUE(ChartShown());
  EXPECT_EQ(ChartItems(), ExpectedLines());
  EXPECT_NE(ChartItems(), first);
}

TEST_F(ChartUpdateTest, ASelectorChangeStoresTheChoiceAndReappliesField1) {
  TForm1& f = Open();
  for (int k = 1; k <= 6; ++k)
    ClickUp(k);
  const QStringList standard = ChartItems();

  PickWithKeys(f.ComboBox1(), 2);  // "Grupo": " Alto risco"
  EXPECT_EQ(f.ComboBox1()->currentText(), " Alto risco");
  EXPECT_EQ(Store().GroupChoice(), RiskModel::kHighRisk);
  EXPECT_EQ(ChartItems(), ExpectedLines());
  EXPECT_NE(ChartItems(), standard);

  PickWithKeys(f.ComboBox2(), 1);  // "País/Área": " Baixo risco"
  EXPECT_EQ(Store().CountryChoice(), RiskModel::kLowRisk);
  EXPECT_EQ(ChartItems(), ExpectedLines());
  EXPECT_TRUE(ButtonsEnabled());
}

TEST_F(ChartUpdateTest, TheEmptyFourthItemOrAnEditedTextShowsTheNotice) {
  TForm1& f = Open();
  for (int k = 1; k <= 9; ++k)
    ClickUp(k);  // all ten given
  ASSERT_TRUE(ChartShown());

  PickWithKeys(f.ComboBox1(), 3);
  EXPECT_EQ(Store().GroupChoice(), 4);
  EXPECT_TRUE(NoticeShown());
  EXPECT_FALSE(ChartShown());
  EXPECT_TRUE(ButtonsDisabled());
  EXPECT_EQ(NoticeText(),
            "Um Odontorisco aparecerá AQUI quando houver uma opção válida em "
            "\"Grupo\" no alto, à direita");

  PickWithKeys(f.ComboBox1(), 0);
  EXPECT_EQ(Store().GroupChoice(), 1);
  EXPECT_TRUE(ChartShown());

  // Typing into a box leaves no item selected.
  f.ComboBox2()->setFocus();
  QTest::keyClicks(f.ComboBox2()->lineEdit(), "Brasil");
  EXPECT_EQ(Store().CountryChoice(), 0);
  EXPECT_TRUE(NoticeShown());
  EXPECT_TRUE(ButtonsDisabled());
  EXPECT_TRUE(NoticeText().contains("\"País/Área\"")) << NoticeText().toStdString();
  // Every line stays inside the notice's panel.
  for (const QLabel* line : f.Panel7()->findChildren<QLabel*>())
    EXPECT_TRUE(f.Panel7()->rect().contains(line->geometry())) << line->text().toStdString();

  // Too few scores: the notice asks for them first, in its own words.
  for (int k = 1; k <= 4; ++k)
    f.MaskEdit(k)->setText(QStringLiteral(" "));  // the field's blank
  EXPECT_EQ(NoticeText(),
            "Um Odontorisco aparecerá AQUI quando pelo menos 7 valores forem "
            "atribuídos às lacunas à direita");
}

TEST_F(ChartUpdateTest, ABoxChangeStoresTheChoiceEvenWhenField1FailsItsCheck) {
  TForm1& f = Open();
  for (int k = 1; k <= 6; ++k)
    ClickUp(k);
  const QStringList before = ChartItems();
  f.MaskEdit(1)->setText("x");
  messages.clear();

  const int steps = PickWithKeys(f.ComboBox1(), 2);

  EXPECT_EQ(Store().GroupChoice(), RiskModel::kHighRisk);
  // Every change of the box re-applies field 1, which fails each time.
  ASSERT_EQ(messages.size(), steps);
  for (const QString& message : messages)
    EXPECT_EQ(message, "Not a numerical value");
  EXPECT_EQ(ChartItems(), before);
}

TEST_F(ChartUpdateTest, SmallNeighbouringSectorsKeepTheirLabelsApart) {
  // Scores 2 0 3 1 2 1 1 0 0 1 give 3 % and 2 % side by side.
  TForm1& f = Open();
  const char* scores = "2031211001";
  for (int k = 1; k <= kFactorCount; ++k)
    f.MaskEdit(k)->setText(QString(QLatin1Char(scores[k - 1])));
  ASSERT_TRUE(f.PieFlytt1()->isVisibleTo(&f));
  // Every label measured as the widest one ("77%") in the chart's own font.
  const QFontMetrics metrics(f.PieFlytt1()->font());
  const QSize extent(metrics.horizontalAdvance(QStringLiteral("77%")), metrics.height());
  platform::RecordingCanvas canvas;
  canvas.SetTextExtent(extent.width(), extent.height());
  f.PieFlytt1()->PaintOn(canvas);
  std::vector<QRect> boxes;
  for (const QString& op : canvas.Ops()) {
    if (!op.startsWith(QStringLiteral("text ")))
      continue;
    const QStringList words = op.split(QLatin1Char(' '));
    const QRect box(QPoint(words[1].toInt(), words[2].toInt()), extent);
    for (const QRect& other : boxes)
      EXPECT_FALSE(box.intersects(other)) << op.toStdString();
    boxes.push_back(box);
  }
  EXPECT_EQ(boxes.size(), 5u);
}

}  // namespace
