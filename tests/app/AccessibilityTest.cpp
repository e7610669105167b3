// What a screen reader finds, read through the toolkit's accessibility interface: a Portuguese
// name on every control it reaches, the factor's caption on each score field and spin button,
// the hint on each toolbar button, the label on each selector, and the chart's five percentages
// as text that follows every change.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "app/controls/AdjustmentBox.h"
#include "app/dialogs/About.h"
#include "app/dialogs/Advicedl.h"
#include "app/dialogs/Helpbox.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/Printval.h"
#include "app/dialogs/Tsmcode.h"
#include "common/Sectors.h"

namespace {

QString Spoken(QWidget* widget, QAccessible::Text text = QAccessible::Name) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(text) : QStringLiteral("<no interface>");
}

// The controls of a window that Tab reaches, each with what a screen reader calls it.
void ExpectEveryTabStopNamed(QWidget& window) {
  int stops = 0;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(&window))
      continue;
    ++stops;
    EXPECT_FALSE(Spoken(widget).trimmed().isEmpty())
        << window.objectName().toStdString() << ": " << widget->objectName().toStdString() << " ("
        << widget->metaObject()->className() << ")";
  }
  EXPECT_GT(stops, 0) << window.objectName().toStdString();
}

using AccessibilityTest = MainWindowTest;

TEST_F(AccessibilityTest, ControlsCarryTheirFactorHintAndLabelNames) {
  TForm1& f = Open();
  for (int k = 1; k <= kFactorCount; ++k) {
    const QString caption = QString::fromUtf8(FactsOf(FactorNumbered(k)).caption);
    EXPECT_EQ(Spoken(f.MaskEdit(k)), caption) << k;
    EXPECT_EQ(Spoken(f.SpinButton(k)), caption) << k;
    EXPECT_EQ(Spoken(f.SpinButton(k)->UpButton()), QStringLiteral("Para cima")) << k;
    EXPECT_EQ(Spoken(f.SpinButton(k)->DownButton()), QStringLiteral("Para baixo")) << k;
  }
  EXPECT_EQ(Spoken(f.MaskEdit(1)), QString::fromUtf8("Experiência de cárie"));
  EXPECT_EQ(Spoken(f.MaskEdit(10), QAccessible::Value), QStringLiteral("1"));

  const std::pair<int, const char*> buttons[] = {
      {1, "Saída"},   {4, "Novo"},  {2, "Sobre"},
      {3, "Ajuda"},   {8, "Notas"}, {5, "Interpretação preliminar e medidas propostas"},
      {7, "Imprimir"}};
  for (const auto& [number, name] : buttons)
    EXPECT_EQ(Spoken(f.SpeedButton(number)), QString::fromUtf8(name)) << number;

  // A selector is labelled by its caption (on this desktop a box's own name is its text).
  const std::pair<TAdjustmentBox*, const char*> selectors[] = {{f.ComboBox2(), "País/Área"},
                                                               {f.ComboBox1(), "Grupo"}};
  for (const auto& [box, label] : selectors) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QStringList labels;
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label))
      labels << other->text(QAccessible::Name);
    EXPECT_EQ(labels, QStringList{QString::fromUtf8(label)});
    EXPECT_EQ(box->accessibleName(), QString::fromUtf8(label));
    EXPECT_EQ(Spoken(box->lineEdit()), QString::fromUtf8(label));
  }
  ExpectEveryTabStopNamed(f);
}

TEST_F(AccessibilityTest, EveryDialogNamesItsControls) {
  TAboutBox about;
  THelpBox1 help;
  TPatientIdent notes;
  TAdvice advice;
  TPrintDlg print;
  for (QWidget* dialog : std::initializer_list<QWidget*>{&about, &help, &notes, &advice, &print})
    ExpectEveryTabStopNamed(*dialog);
  EXPECT_EQ(Spoken(notes.Edit1()), QStringLiteral("Nome"));
  EXPECT_EQ(Spoken(notes.Edit2()), QStringLiteral("Nº. de Ident."));
  EXPECT_EQ(Spoken(notes.Edit3()), QStringLiteral("Data"));
  EXPECT_EQ(Spoken(notes.Edit4()), QStringLiteral("Examinador"));
  EXPECT_EQ(Spoken(notes.SMemo1()), QString::fromUtf8("Comentários"));
}

TEST_F(AccessibilityTest, TheChartSpeaksItsFivePercentagesAfterEveryChange) {
  TForm1& f = Open();
  TPatientIdent notes;
  f.AttachDialogs({nullptr, nullptr, &notes, nullptr, nullptr});
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(f.PieFlytt1());
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->role(), QAccessible::Chart);

  // The labels the chart draws, in the legend's order, after each caption.
  const auto drawnText = [this] {
    const QStringList items = ChartItems();
    QStringList parts;
    for (const SectorFacts& sector : kSectors) {
      const auto at = std::find(kChartOrder.begin(), kChartOrder.end(), sector.sector);
      const QString label = items.at(at - kChartOrder.begin()).section(QLatin1Char(' '), 1);
      parts << QString::fromUtf8(sector.caption) + QStringLiteral(": ") + label;
    }
    return parts.join(QStringLiteral("; "));
  };

  for (int k = 1; k <= 6; ++k)
    ClickUp(k);
  ASSERT_TRUE(ChartShown());
  const QString first = chart->text(QAccessible::Name);
  EXPECT_EQ(first, drawnText());
  EXPECT_TRUE(first.startsWith(QStringLiteral("Possibilidade real de evitar novas cavidades: ")))
      << first.toStdString();
  EXPECT_EQ(first.count(QStringLiteral("; ")), 4);
  EXPECT_TRUE(first.contains(QStringLiteral("; Dieta: "))) << first.toStdString();
  EXPECT_TRUE(first.endsWith(QLatin1Char('%'))) << first.toStdString();

  // Worse plaque and mutans scores: the text follows the new chart at once.
  for (const int k : {5, 6})
    for (int i = 0; i < 3; ++i)
      ClickUp(k);
  EXPECT_NE(chart->text(QAccessible::Name), first);
  EXPECT_EQ(chart->text(QAccessible::Name), drawnText());

  // Back to the notice (the new patient confirmed): the hidden chart says nothing.
  platform::SetQuestionHandler([](const QString&) { return true; });
  QTest::mouseClick(f.SpeedButton(4), Qt::LeftButton);
  platform::SetQuestionHandler({});
  EXPECT_FALSE(ChartShown());
  EXPECT_TRUE(chart->text(QAccessible::Name).isEmpty());
}

}  // namespace
