// The patient session: the one place of the current patient's scores, notes, previous assessment
// and what was saved, and two main windows, each with its own session, side by side in one
// process.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include <QDialog>
#include <QLatin1Char>
#include <QSignalSpy>
#include <QStringList>
#include <QToolButton>

#include "PrintCommandFixture.h"
#include "app/controls/AdjustmentBox.h"
#include "app/controls/ScoreField.h"
#include "app/dialogs/About.h"
#include "app/dialogs/Advicedl.h"
#include "app/dialogs/Helpbox.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/Printval.h"
#include "app/session/PatientSession.h"
#include "app/window/My_pie.h"
#include "app/window/Toolbar.h"
#include "model/AssessmentCode.h"
#include "model/RiskModel.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/PrinterService.h"
#include "support/TestHooks.h"

namespace {

using app::PatientSession;

// One patient's inputs, as a user gives them in the main window.
struct Patient {
  std::array<const char*, kFactorCount> scores;
  int groupItem;  // 0..2: " Amostra padrão", " Baixo risco", " Alto risco"
  const char* name;
  std::optional<RiskModel::Assessment> previous;
};

RiskModel::Assessment Earlier(const char* code) {
  const RiskModel::DecodeResult decoded = RiskModel::DecodeAssessment(code);
  EXPECT_EQ(decoded.status, RiskModel::CodeStatus::Valid) << code;
  return decoded.assessment;
}

// A main window with its own dialogs and printer; what it printed is kept.
class Station {
 public:
  Station() {
    form.AttachDialogs({&about, &help, &notes, &advice, &printDlg});
    form.SetPrinters(print_test::TestPrinters([this](const platform::PrinterChoice&) {
      auto printer = std::make_unique<LoggingPrinter>(printed);
      return std::unique_ptr<platform::PrinterService>(std::move(printer));
    }));
  }

  void Enter(const Patient& p) {
    form.ComboBox1()->SetText(form.ComboBox1()->itemText(p.groupItem));
    form.ComboBox1Change();
    for (int k = 1; k <= kFactorCount; ++k)
      form.MaskEdit(k)->setText(QString::fromLatin1(p.scores[static_cast<std::size_t>(k - 1)]));
    RiskModel::VisitNotes visit;
    visit.patient.name = p.name;
    visit.dateText = "22/12/2026";
    visit.examiner = "Examinador Exemplo";
    visit.comments = {"Comentário de " + std::string(p.name)};
    form.Session().SetNotes(visit);
    form.Session().SetPrevious(p.previous);
  }

  // The print command, both documents ticked; returns the printer's record.
  QStringList Print() {
    printed.clear();
    form.RunCommand(app::Command::Print);
    return printed;
  }

  TAboutBox about;
  THelpBox1 help;
  TPatientIdent notes;
  TAdvice advice;
  TPrintDlg printDlg;
  TForm1 form;
  QStringList printed;

 private:
  class LoggingPrinter : public platform::RecordingPrinter {
   public:
    explicit LoggingPrinter(QStringList& log) : RecordingPrinter(6000, 8610), log_(log) {}
    ~LoggingPrinter() override { log_ = Ops(); }

   private:
    QStringList& log_;
  };
};

class SessionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platform::InstallFontSubstitutions(); }
  void SetUp() override {
    platform::OverrideScreenWidth(1280);
    platform::SetMessageHandler([this](const QString& text) { messages << text; });
    platform::SetModalHandler([](QDialog&) { return int(QDialog::Accepted); });
  }

  QStringList messages;
  TestHooksGuard hooks;
};

const Patient kFirst{
    {"2", "1", "3", "2", "1", "2", "0", " ", " ", "1"}, 2, "Paciente Um", std::nullopt};
const Patient kSecond{{"0", "0", "1", "1", "0", "1", "0", "0", "0", "2"},
                      1,
                      "Paciente Dois",
                      Earlier("101Q-9A4T-9KWF")};

// What one window alone prints for the patient.
QStringList PrintedAlone(const Patient& p) {
  Station alone;
  alone.Enter(p);
  return alone.Print();
}

TEST_F(SessionTest, TwoWindowsComputePrintAndCompareIndependently) {
  const QStringList firstAlone = PrintedAlone(kFirst);
  const QStringList secondAlone = PrintedAlone(kSecond);
  ASSERT_FALSE(firstAlone.isEmpty());
  ASSERT_NE(firstAlone, secondAlone);

  Station one;
  Station two;
  // Interleaved, as two chairs would work: each entry reaches its own window's session only.
  one.Enter(kFirst);
  const std::array<double, kSectorCount> firstPercents =
      one.form.Session().Store().SectorPercents();
  two.Enter(kSecond);
  EXPECT_EQ(one.form.Session().Store().SectorPercents(), firstPercents);
  EXPECT_NE(two.form.Session().Store().SectorPercents(), firstPercents);
  EXPECT_EQ(one.form.Session().Store().GroupChoice(), RiskModel::kHighRisk);
  EXPECT_EQ(two.form.Session().Store().GroupChoice(), RiskModel::kLowRisk);
  EXPECT_EQ(one.form.Session().Store().StoredScore(1), "2");
  EXPECT_EQ(two.form.Session().Store().StoredScore(1), "0");

  // Only the second has an assessment to compare with.
  EXPECT_FALSE(one.form.CommandAction(app::Command::Compare)->isEnabled());
  EXPECT_TRUE(two.form.CommandAction(app::Command::Compare)->isEnabled());
  EXPECT_TRUE(two.form.CommandButton(app::Command::Compare)->isEnabled());

  // Each prints exactly what it would print alone: its scores, its notes, its comparison page.
  EXPECT_EQ(two.Print(), secondAlone);
  EXPECT_EQ(one.Print(), firstAlone);
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST(PatientSession, SignalsEachChangeAndKeepsWhatWasSaved) {
  PatientSession session;
  QSignalSpy assessment(&session, &PatientSession::AssessmentChanged);
  QSignalSpy notes(&session, &PatientSession::NotesChanged);
  QSignalSpy previous(&session, &PatientSession::PreviousChanged);
  QSignalSpy opened(&session, &PatientSession::AssessmentOpened);

  // As the main window starts: both choices, the preset judgement.
  session.SetCountryChoice(RiskModel::kStandardSample);
  session.SetGroupChoice(RiskModel::kStandardSample);
  EXPECT_EQ(session.SetScore(10, "1"), 9);
  EXPECT_FALSE(session.HoldsUnsavedData());  // nothing entered yet
  EXPECT_EQ(session.SetScore(3, "2"), 8);
  EXPECT_EQ(assessment.count(), 4);
  EXPECT_TRUE(session.HoldsUnsavedData());

  session.MarkSaved();
  EXPECT_FALSE(session.HoldsUnsavedData());
  RiskModel::VisitNotes visit;
  visit.patient.name = "Paciente Exemplo";
  session.SetNotes(visit);
  EXPECT_EQ(notes.count(), 1);
  EXPECT_TRUE(session.HoldsUnsavedData());  // the notes changed since the save
  session.MarkSaved();
  session.SetScore(3, "1");
  EXPECT_TRUE(session.HoldsUnsavedData());  // a score changed since the save
  session.SetScore(3, "2");
  EXPECT_FALSE(session.HoldsUnsavedData());  // back to what was saved

  // Opening: the store takes the assessment, which becomes the previous one too.
  const RiskModel::Assessment earlier = Earlier("101Q-9A4T-9KWF");
  session.Open(earlier);
  ASSERT_EQ(opened.count(), 1);
  EXPECT_EQ(opened.at(0).at(0).value<RiskModel::Assessment>(), earlier);
  EXPECT_EQ(session.Previous(), earlier);
  EXPECT_EQ(previous.count(), 1);
  EXPECT_EQ(session.CurrentAssessment(earlier.date), earlier);
  EXPECT_EQ(session.Store().SectorPercents(),
            RiskModel::PercentsBySector(RiskModel::ResultOf(earlier).value()));

  // The patient's stored visits, as the patients' window sets them.
  QSignalSpy history(&session, &PatientSession::HistoryChanged);
  session.SetHistory({{earlier, visit}, {earlier, visit}});
  EXPECT_EQ(session.History().size(), 2u);
  EXPECT_EQ(history.count(), 1);

  // A new patient forgets the notes, the previous assessment, the history and the save.
  session.StartNewPatient();
  EXPECT_TRUE(session.Notes().IsEmpty());
  EXPECT_FALSE(session.Previous().has_value());
  EXPECT_EQ(previous.count(), 2);
  EXPECT_TRUE(session.History().empty());
  EXPECT_EQ(history.count(), 2);
}

TEST(PatientSession, TheVisitIsOfTheNotesDayWithinTheCodesDaysElseToday) {
  using std::chrono::day;
  using std::chrono::month;
  using std::chrono::year;
  const std::chrono::year_month_day today{year{2027}, month{1}, day{2}};
  const struct {
    const char* typed;
    std::chrono::year_month_day day;
  } cases[] = {
      {"", today},
      {"22/12/2026", {year{2026}, month{12}, day{22}}},
      {" 2/7/2027 ", {year{2027}, month{7}, day{2}}},
      {"31/02/2027", today},  // no such day
      {"01/01/1999", today},  // before the code's days
      {"ontem", today},
  };
  for (const auto& c : cases) {
    PatientSession session;
    RiskModel::VisitNotes visit;
    visit.dateText = c.typed;
    session.SetNotes(visit);
    const RiskModel::Visit now = session.CurrentVisit(today);
    EXPECT_EQ(now.assessment.date, c.day) << c.typed;
    EXPECT_EQ(now.notes.dateText, c.typed);  // printed as typed
  }
}

}  // namespace
