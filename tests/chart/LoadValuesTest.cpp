// Reading the chart's input lines: the number grammar, trimming, the list box mirror and the
// creation defaults.
#include <clocale>
#include <cstdlib>
#include <limits>
#include <optional>

#include <QFont>
#include <QList>
#include <QListWidget>
#include <QLocale>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chart/ChartLineParser.h"
#include "chart/ChartTestSupport.h"
#include "chart/PieFlytt.h"

using ::testing::ElementsAre;

namespace {

struct ParseCase {
  const char* line;
  std::optional<double> value;  // nothing: the line is dropped
};

QStringList StoredStrings(const TPieFlytt& chart) {
  QStringList strings;
  for (int i = 0; i < chart.ValueList().Count(); ++i)
    strings << chart.ValueList().Strings(i);
  return strings;
}

}  // namespace

TEST(LoadValues, NumberGrammar) {
  const ParseCase cases[] = {
      {"20.00 20%", 20.0},
      {"7", 7.0},
      {"+7 a", 7.0},
      {"-3.25 a", -3.25},
      {".5 a", 0.5},
      {"5. a", 5.0},
      {". a", 0.0},  // a point alone is a number text
      {"1e3 a", 1000.0},
      {"1E+2 a", 100.0},
      {"25e-1 a", 2.5},
      {"-.5e1 a", -5.0},
      {"1.7e308 a", 1.7e308},
      {"1e-400 a", 0.0},  // below the smallest double: reads as zero, not out of range
      {"abc 5", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+ 5", std::nullopt},
      {"- a", std::nullopt},
      {"e5 a", std::nullopt},
      {"1e a", std::nullopt},
      {"1e+ a", std::nullopt},
      {"1.2.3 a", std::nullopt},
      {"1,5 a", std::nullopt},
      {"12%", std::nullopt},
      {"0x10 a", std::nullopt},
      {"inf a", std::nullopt},
      {"nan a", std::nullopt},
      {"1e309 a", std::nullopt},   // beyond the double range
      {"-1e400 a", std::nullopt},  // beyond the double range
      {"\t5 a", std::nullopt},     // only the space is a blank
      {"5\ta", std::nullopt},
      {"5\xd9\xa3 a", std::nullopt},  // an Arabic-Indic digit is no digit here
  };
  for (const ParseCase& c : cases) {
    const QString line = QString::fromUtf8(c.line);
    EXPECT_EQ(chart::ParseLineNumber(chart::TrimSpaces(line)), c.value) << c.line;
  }
}

TEST(LoadValues, KeepsValidLinesTrimmedWithTheirLabelsAndSumsTheTotal) {
  TPieFlytt chart;
  chart.LoadValues(QStringList{"  12.5   abc  ", "abc 5", "7", "1,5 x", "-2.5 neg", "20.00 20%"});
  EXPECT_THAT(StoredStrings(chart), ElementsAre("12.5   abc", "7", "-2.5 neg", "20.00 20%"));
  EXPECT_DOUBLE_EQ(chart.ValueList().Objects(0).Value, 12.5);
  EXPECT_DOUBLE_EQ(chart.ValueList().Objects(2).Value, -2.5);
  EXPECT_DOUBLE_EQ(chart.Total(), 37.0);
  EXPECT_EQ(chart::LineLabel(chart.ValueList().Strings(0)), "abc");
  EXPECT_EQ(chart::LineLabel(chart.ValueList().Strings(1)), "");
  EXPECT_EQ(chart::LineLabel(chart.ValueList().Strings(3)), "20%");

  // A second load replaces everything, total included.
  chart.LoadValues(QStringList{"3 x"});
  EXPECT_THAT(StoredStrings(chart), ElementsAre("3 x"));
  EXPECT_DOUBLE_EQ(chart.Total(), 3.0);
  chart.LoadValues(QStringList{});
  EXPECT_EQ(chart.ValueList().Count(), 0);
  EXPECT_DOUBLE_EQ(chart.Total(), 0.0);
}

namespace {

// Switches LC_NUMERIC to a locale whose decimal separator is the comma: an installed one, or
// one compiled into a temporary folder when only C is installed. Empty when neither works.
QString ApplyCommaLocale(QTemporaryDir& folder) {
  for (const char* name : {"pt_BR.UTF-8", "pt_BR.utf8", "de_DE.UTF-8"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr)
      return QString::fromLatin1(name);
  }
  if (!folder.isValid())
    return QString();
  const QString target = folder.filePath("pt_BR.UTF-8");
  if (QProcess::execute("localedef", {"-i", "pt_BR", "-f", "UTF-8", target}) != 0)
    return QString();
  setenv("LOCPATH", folder.path().toLocal8Bit().constData(), 1);
  if (std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") == nullptr)
    return QString();
  return QStringLiteral("pt_BR.UTF-8 (compiled)");
}

}  // namespace

TEST(LoadValues, CommaLocaleChangesNothing) {
  // Under a locale whose decimal separator is the comma, "." stays the point and "," is junk.
  QTemporaryDir folder;
  const QString applied = ApplyCommaLocale(folder);
  if (!applied.isEmpty()) {
    ASSERT_EQ(std::localeconv()->decimal_point[0], ',');
  }
  const QLocale previousQtLocale;
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  TPieFlytt chart;
  chart.LoadValues(QStringList{"37,46 37%", "37.46 37%", "1.5e1 a"});
  QLocale::setDefault(previousQtLocale);
  std::setlocale(LC_NUMERIC, "C");
  unsetenv("LOCPATH");
  EXPECT_THAT(StoredStrings(chart), ElementsAre("37.46 37%", "1.5e1 a"));
  EXPECT_DOUBLE_EQ(chart.Total(), 52.46);
  if (applied.isEmpty())
    GTEST_LOG_(INFO) << "no comma C locale available; checked under the Qt locale only";
}

TEST(LoadValues, ListBoxMirrorsTheAcceptedLinesWithTheirAttachments) {
  int first = 1;
  int second = 2;
  QListWidget listBox;
  listBox.addItem("left over");
  TPieFlytt chart;
  chart.SetListBox(&listBox);
  EXPECT_EQ(listBox.count(), 1);  // setting the reference alone fills nothing

  chart.LoadValues(QList<TChartLine>{{" 40 a ", &first}, {"junk", &second}, {"60 b", &second}});
  ASSERT_EQ(listBox.count(), 2);
  EXPECT_EQ(listBox.item(0)->text(), "40 a");
  EXPECT_EQ(listBox.item(1)->text(), "60 b");
  EXPECT_EQ(listBox.item(0)->data(Qt::UserRole).value<void*>(), &first);
  EXPECT_EQ(listBox.item(1)->data(Qt::UserRole).value<void*>(), &second);
  EXPECT_EQ(chart.ValueList().Objects(0).Data, &first);

  chart.LoadValues(QStringList{"nothing valid"});
  EXPECT_EQ(listBox.count(), 0);
}

TEST(LoadValues, AListBoxDestroyedBeforeTheChartIsForgotten) {
  TPieFlytt chart;
  {
    QListWidget listBox;
    chart.SetListBox(&listBox);
  }
  EXPECT_EQ(chart.ListBox(), nullptr);
  chart.LoadValues(QStringList{"1 a"});
  EXPECT_EQ(chart.ValueList().Count(), 1);
}

TEST(PieFlyttCreate, DefaultsAndTheDesignSample) {
  TPieFlytt chart;
  EXPECT_EQ(chart.width(), 65);
  EXPECT_EQ(chart.height(), 65);
  EXPECT_EQ(chart.ValueList().Count(), 0);
  EXPECT_EQ(chart.ListBox(), nullptr);
  EXPECT_FALSE(chart.OnDblClick());
  EXPECT_DOUBLE_EQ(chart.Total(), 0.0);
  EXPECT_TRUE(chart.ParentFont());
  EXPECT_EQ(chart.Colour1(), platform::RgbColour(255, 224, 224));
  EXPECT_EQ(chart.Colour2(), platform::RgbColour(255, 255, 224));
  EXPECT_EQ(chart.Colour3(), platform::RgbColour(224, 255, 224));
  EXPECT_EQ(chart.Colour4(), platform::RgbColour(224, 255, 255));
  EXPECT_EQ(chart.Colour5(), platform::RgbColour(224, 224, 255));
  EXPECT_EQ(chart.Colour6(), platform::RgbColour(255, 224, 255));

  TPieFlytt sample(nullptr, TPieFlytt::CreationMode::Design);
  EXPECT_THAT(StoredStrings(sample), ElementsAre("4 Smallest", "6 Smaller", "9 Small", "11 Large",
                                                 "14 Larger", "17 Largest"));
  EXPECT_DOUBLE_EQ(sample.Total(), 61.0);
}

TEST(PieFlyttCreate, ParentFontFollowsTheParentUntilTurnedOff) {
  QWidget parent;
  QFont first(QStringLiteral("Liberation Sans"));
  first.setPixelSize(20);
  parent.setFont(first);
  auto* chart = new TPieFlytt(&parent);
  EXPECT_EQ(chart->font().pixelSize(), 20);

  chart->SetParentFont(false);
  QFont second = first;
  second.setPixelSize(11);
  parent.setFont(second);
  EXPECT_FALSE(chart->ParentFont());
  EXPECT_EQ(chart->font().pixelSize(), 20);

  chart->SetParentFont(true);
  EXPECT_TRUE(chart->ParentFont());
  EXPECT_EQ(chart->font().pixelSize(), 11);
}
