// Every word the interface shows is known to the Brazilian Portuguese dictionary (hunspell pt_BR),
// as the advice banks' words are (tests/advice/SpellingTest.cpp). The freely written texts (the
// help, the about box, the program's messages, the hints of the legend rows and of the
// identification panel, the names a screen reader speaks) may hold no other word than the
// names below. The quoted texts of the windows keep their old spellings: exactly the list below
// is unknown among them, so that a correction or a new slip both show here.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLatin1Char>
#include <QLatin1String>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QString>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <gmock/gmock.h>

#include "MainWindowFixture.h"
#include "app/commands/Messages.h"
#include "app/dialogs/About.h"
#include "app/dialogs/Advicedl.h"
#include "app/dialogs/Helpbox.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/Printval.h"
#include "app/records/PatientList.h"
#include "app/records/PatientsWindow.h"
#include "app/records/RecordAccess.h"
#include "app/records/RecordPatient.h"
#include "app/session/PatientSession.h"
#include "app/simulation/Simulation.h"
#include "model/ChartNotice.h"
#include "model/Simulation.h"
#include "platform/Hints.h"
#include "support/Hunspell.h"

namespace {

// Names and terms of the field that the dictionary lacks: the product, the bacteria (Mutans
// streptococci, Streptococcus mutans and sobrinus), the saliva buffer test, the author of the
// plaque index, the word for how much a food favours caries and the agreement statistic kappa.
// Names and the keys' names on the keyboard (the help's shortcuts), and CNS, the national health
// card's number.
const std::set<std::string> kNames = {
    "Odontorisco", "Mutans",    "mutans",  "streptococci",    "Streptococcus",
    "sobrinus",    "Dentobuff", "Silness", "cariogenicidade", "kappa",
    "Ctrl",        "Esc",       "Tab",     "Backspace",       "CNS"};

// What the quoted texts keep although the dictionary does not know it: the abbreviation "Ident"
// of "Nº. de Ident", the buttons' "OK" and the build mark "70402br" of the version line.
const std::set<std::string> kKeptSpellings = {"Ident", "OK", "br"};

// The about box's web and e-mail addresses hold no words.
bool IsAddress(const QWidget& widget) {
  return widget.objectName() == QLatin1String("Label8") ||
         widget.objectName() == QLatin1String("Label3");
}

void Add(std::vector<std::string>& lines, const QString& text) {
  for (const QString& line : platform::HintLines(text))
    if (!line.trimmed().isEmpty())
      lines.push_back(line.toStdString());
}

std::set<std::string> Unknown(const std::vector<std::string>& lines) {
  const auto unknown = UnknownWords(lines);
  EXPECT_TRUE(unknown.has_value()) << "hunspell with the pt_BR dictionary is needed";
  return unknown.value_or(std::set<std::string>{});
}

// Every text a window shows of itself: its title, captions, items, hints and its memos' text.
void AddShownTexts(std::vector<std::string>& lines, QWidget& window) {
  Add(lines, window.windowTitle());
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (IsAddress(*w))
      continue;
    Add(lines, platform::Hint(*w));
    if (auto* label = qobject_cast<QLabel*>(w))
      Add(lines, label->text());
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
      Add(lines, button->text());
    else if (auto* box = qobject_cast<QGroupBox*>(w))
      Add(lines, box->title());
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
      for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
        Add(lines, line);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i)
        Add(lines, combo->itemText(i));
  }
}

void AddSpokenTexts(std::vector<std::string>& lines, QWidget& window) {
  for (QWidget* w : window.findChildren<QWidget*>()) {
    Add(lines, w->accessibleName());
    Add(lines, w->accessibleDescription());
  }
}

using InterfaceSpellingTest = MainWindowTest;

TEST_F(InterfaceSpellingTest, FreelyWrittenTextsAreSpelledCorrectly) {
  TForm1& f = Open();
  TAboutBox about;
  std::vector<std::string> lines;
  for (const QString& line : THelpBox1::HelpLines() + THelpBox1::CommandHelpLines())
    Add(lines, line);
  for (QLabel* label : about.findChildren<QLabel*>()) {
    // The product's name, the version and the screen resolution are quoted texts.
    static const QRegularExpression quoted(QStringLiteral("^(ProductName|Version|Label5)$"));
    if (!IsAddress(*label) && !quoted.match(label->objectName()).hasMatch())
      Add(lines, label->text());
  }
  Add(lines, QString::fromUtf8(app::kNewPatientQuestion));
  Add(lines, QString::fromUtf8(app::kExitQuestion));
  Add(lines, QString::fromUtf8(app::kNoDisplayLine));
  // The notices naming a selector without a valid choice; the one asking for scores is quoted.
  for (const RiskModel::ChartNotice notice :
       {RiskModel::ChartNotice::Country, RiskModel::ChartNotice::Group,
        RiskModel::ChartNotice::CountryAndGroup})
    for (const std::string_view line : RiskModel::NoticeLines(notice))
      Add(lines, QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  // The simulation window is this program's own: its texts with a result to show.
  RiskModel::Scenario patient{};
  patient.scores.fill("1");
  patient.country = patient.group = RiskModel::kStandardSample;
  TSimulation simulation;
  simulation.Load(patient);
  AddShownTexts(lines, simulation);
  AddSpokenTexts(lines, simulation);
  for (const char* panel : {"Panel1", "Panel8", "Panel9", "Panel10", "Panel12"})
    Add(lines, platform::Hint(*f.findChild<QWidget*>(QLatin1String(panel))));
  THelpBox1 help;
  TPatientIdent notes;
  TAdvice advice;
  TPrintDlg print;
  for (QWidget* window :
       std::initializer_list<QWidget*>{&f, &about, &help, &notes, &advice, &print})
    AddSpokenTexts(lines, *window);
  ASSERT_GT(lines.size(), 60u);

  std::set<std::string> unknown = Unknown(lines);
  std::set<std::string> misspelt;
  std::set_difference(unknown.begin(), unknown.end(), kNames.begin(), kNames.end(),
                      std::inserter(misspelt, misspelt.end()));
  misspelt.erase("OK");  // the simulation's button, named as every dialog's OK button is
  EXPECT_THAT(misspelt, testing::IsEmpty());
}

TEST_F(InterfaceSpellingTest, QuotedTextsKeepOnlyTheirListedOldSpellings) {
  TForm1& f = Open();
  TAboutBox about;
  THelpBox1 help;
  TPatientIdent notes;
  TAdvice advice;
  TPrintDlg print;
  std::vector<std::string> lines;
  for (QWidget* window :
       std::initializer_list<QWidget*>{&f, &about, &help, &notes, &advice, &print})
    AddShownTexts(lines, *window);
  std::set<std::string> unknown = Unknown(lines);
  for (const std::string& name : kNames)
    unknown.erase(name);
  EXPECT_EQ(unknown, kKeptSpellings);
}

// The record's windows are written freely too; they name the notes' "Nº. de Ident" as the notes do.
TEST_F(InterfaceSpellingTest, TheRecordsWindowsAreSpelledCorrectly) {
  app::RecordAccess access;
  TPatients patients(nullptr, access);
  TRecordPatient newPatient(nullptr, {}, app::Today(), app::Today(),
                            [](const records::PatientData&) { return std::nullopt; });
  std::vector<std::string> lines;
  for (QWidget* window : std::initializer_list<QWidget*>{&patients, &newPatient})
    AddShownTexts(lines, *window);
  for (int column = 0; column < patients.PatientModel()->columnCount(); ++column)
    Add(lines,
        patients.PatientModel()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
  for (int column = 0; column < patients.VisitList()->columnCount(); ++column)
    Add(lines, patients.VisitList()->horizontalHeaderItem(column)->text());
  Add(lines, patients.SearchEdit()->placeholderText());
  ASSERT_GT(lines.size(), 25u);

  std::set<std::string> unknown = Unknown(lines);
  for (const std::string& name : kNames)
    unknown.erase(name);
  unknown.erase("Ident");
  EXPECT_THAT(unknown, testing::IsEmpty());
}

}  // namespace
