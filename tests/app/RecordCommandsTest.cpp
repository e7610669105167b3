// Guardar and the Pacientes window on a real record (SQLite in a temporary folder, at Argon2id's
// least cost): a new patient made from the notes, a visit stored as the patient's next one after
// the question, a failed store that keeps everything on screen, the search as you type, a stored
// visit opened, compared and corrected, and a correction that came too late.
#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "CommandFixture.h"
#include "app/records/PatientList.h"
#include "app/records/PatientsWindow.h"
#include "app/records/RecordAccess.h"
#include "app/records/RecordPatient.h"
#include "app/session/PatientSession.h"
#include "app/simulation/Comparison.h"
#include "chart/TrendView.h"
#include "records/StoreTestSupport.h"
#include "support/FileSizeLimit.h"

namespace {

using records::test::Day;

// Fixture for Guardar: tests type scores into the form, press Ctrl+S and let the inherited answer
// callable reply to each dialog. The outcome is then read from the session, the record and the
// lists of messages, questions and opened dialogs. Those lists grow through a test, so a test
// clears them before counting what one command caused.
class RecordCommandsTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    platform::SetInformationHandler([this](const QString& text) { messages << text; });
    // The form calls this when a command first needs the record, so it must be set before a key is
    // pressed. It creates a record; PatientsWindowTest replaces it because its record already
    // exists.
    form().SetRecordOpener([this] { return folder.Created(); });
  }

  // The record the window opened, unlocked.
  records::Record& Record() const {
    // Call this only after a command has opened the record: until then there is nothing unlocked
    // to refer to.
    records::Record* record = form().RecordAccess()->IfUnlocked();
    EXPECT_NE(record, nullptr);
    return *record;
  }

  // Scores typed into the fields (ten characters) and the notes' patient.
  void Enter(const char* scores, const RiskModel::Patient& patient) {
    // Fields are numbered from 1 and the text from 0, so field k takes scores[k - 1]. The text
    // needs ten characters: "2132120  1" puts a space in fields 8 and 9 and "1" in field 10.
    for (int k = 1; k <= 10; ++k)
      form().MaskEdit(k)->setText(QString(QLatin1Char(scores[k - 1])));
    // The notes are copied, changed and set back whole, so what a test does not name here, such as
    // the comments, stays as it was.
    RiskModel::VisitNotes notes = form().Session().Notes();
    notes.patient = patient;
    // The date is written day first: the first test expects it back as 12 March 2026 in the stored
    // assessment.
    notes.dateText = "12/03/2026";
    notes.examiner = "Dra. Examinadora Fictícia";
    form().Session().SetNotes(notes);
  }

  void PressCtrlS() {
    // The key is sent to a score field, as when the user stores while still typing scores. Dialogs
    // and questions are answered during the key press, so callers can check the outcome on the
    // next line.
    form().MaskEdit(1)->setFocus();
    QTest::keyClick(form().MaskEdit(1), Qt::Key_S, Qt::ControlModifier);
  }

  // Answers the new patient's dialog with a birth date and a CPF, and stores.
  static int CreateThePatient(QDialog& dialog) {
    // A dialog of another kind is turned down, so an unexpected window ends in a failed
    // expectation and not in a wrong cast.
    auto* patient = qobject_cast<TRecordPatient*>(&dialog);
    if (patient == nullptr)
      return QDialog::Rejected;
    // The notes have neither of these two values, so they are typed here; name and identification
    // are left as the dialog shows them. The CPF is typed with its punctuation and expected in the
    // record as bare digits, 52998224725.
    patient->BirthEdit()->setText(QStringLiteral("03/04/2019"));
    patient->CpfEdit()->setText(QStringLiteral("529.982.247-25"));
    // The dialog's own result is returned after the click, so a store that the dialog turned down
    // is not reported as accepted.
    QTest::mouseClick(patient->StoreButton(), Qt::LeftButton);
    return patient->result();
  }

  // Its path names the database file itself, which is why the full disk test can measure that file
  // and the "-wal" file beside it.
  records::test::RecordFolder folder;
};

// The identification "P-7" matters more than the name: the next visit is matched to this patient
// by it.
const RiskModel::Patient kZeca{"Zeca Fictício da Silva", "P-7"};

// Four presses of Ctrl+S: the first creates patient and visit, the second finds nothing new, the
// third is answered with no and the fourth with yes.
TEST_F(RecordCommandsTest, GuardarMakesThePatientFromTheNotesAndThenAsksBeforeTheNextVisit) {
  Enter("2132120  1", kZeca);
  answer = CreateThePatient;
  PressCtrlS();
  ASSERT_EQ(opened, QStringList{"RecordPatient"});
  ASSERT_EQ(Record().Patients().Size(), 1u);
  const records::PatientLine& line = Record().Patients().Line(0);
  EXPECT_EQ(line.name, kZeca.name);
  EXPECT_EQ(line.ident, kZeca.ident);
  EXPECT_EQ(line.cpf, "52998224725");
  // The history has one entry for each visit, not for each version; latest is the newest version
  // of that visit.
  std::vector<records::HistoryEntry> history = Record().History(line.key);
  ASSERT_EQ(history.size(), 1u);
  // Comparing whole visits checks scores, notes and date together against what the session holds
  // now.
  EXPECT_EQ(history[0].latest.visit, form().Session().CurrentVisit(app::Today()));
  EXPECT_EQ(history[0].latest.visit.assessment.date, Day(2026, 3, 12));
  // Stored is saved: a new patient asks nothing.
  EXPECT_FALSE(form().Session().HoldsUnsavedData());
  EXPECT_EQ(form().Session().Link().patient, line.key);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

  // Storing again unchanged stores nothing.
  PressCtrlS();
  EXPECT_EQ(Record().History(line.key).size(), 1u);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("já está guardada")));

  // A new visit of the same notes: the identification finds the patient, and the user is asked.
  Click(4);
  // Emptied so that the checks below see only what the next visit causes; opened still holds the
  // first patient's dialog.
  questions.clear();
  opened.clear();
  // The name differs on purpose while "P-7" stays. The question must then name the stored Zeca,
  // which shows that the identification decided the match.
  Enter("1121110  1", {"Outro nome nas notas", "P-7"});
  bool yes = false;
  // The handler reads yes by reference at each question, so changing the variable is enough to
  // answer differently the next time.
  platform::SetQuestionHandler([&](const QString& text) {
    questions << text;
    return yes;
  });
  PressCtrlS();
  EXPECT_EQ(questions,
            QStringList{QStringLiteral("Guardar como nova avaliação de Zeca Fictício da Silva?")});
  EXPECT_EQ(Record().History(line.key).size(), 1u) << "\"Não\" stores nothing";
  EXPECT_TRUE(form().Session().HoldsUnsavedData());
  // Nothing is typed again: the refused visit is still on screen and is stored by the next press.
  yes = true;
  PressCtrlS();
  EXPECT_EQ(Record().History(line.key).size(), 2u);
  EXPECT_EQ(Record().Patients().Size(), 1u);
  EXPECT_TRUE(opened.isEmpty()) << "no new patient was asked for";
  EXPECT_FALSE(form().Session().HoldsUnsavedData());
}

// The patient and a first visit are stored while there is room, so the failure hits the store of a
// further visit and not the creation of the patient.
TEST_F(RecordCommandsTest, AStoreThatCannotBeWrittenSaysSoAndKeepsTheScoresAndNotes) {
  Enter("2132120  1", kZeca);
  answer = CreateThePatient;
  PressCtrlS();
  ASSERT_EQ(Record().Patients().Size(), 1u);

  Click(4);
  Enter("1221111  1", kZeca);
  // Taken before the failed store, to prove afterwards that the fields were not cleared or
  // rewritten.
  const QStringList fields = FieldTexts();
  {
    // The disk is full: no file of the record may grow.
    const qint64 largest = std::max(QFileInfo(QString::fromStdString(folder.path)).size(),
                                    QFileInfo(QString::fromStdString(folder.path + "-wal")).size());
    // One limit applies to every file the process writes, so it is set to the larger of the
    // database and its write-ahead log; a missing log counts as size 0. It ends with the block,
    // which lets the second attempt below succeed.
    test_support::FileSizeLimit full(static_cast<rlim_t>(largest));
    messages.clear();
    PressCtrlS();
  }
  ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
  EXPECT_FALSE(messages[0].isEmpty());
  EXPECT_EQ(FieldTexts(), fields);
  EXPECT_EQ(form().Session().Notes().patient, kZeca);
  EXPECT_TRUE(form().Session().HoldsUnsavedData());
  // Still one visit: the failed store left no partial visit behind.
  EXPECT_EQ(Record().History(Record().Patients().Line(0).key).size(), 1u);
  // Room again: the same visit goes in.
  messages.clear();
  // The scores and notes on screen are stored without being entered again, which is what keeping
  // them was for.
  PressCtrlS();
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_EQ(Record().History(Record().Patients().Line(0).key).size(), 2u);
}

// Three patients of two visits each, stored behind the window's back.
class PatientsWindowTest : public RecordCommandsTest {
 protected:
  void SetUp() override {
    RecordCommandsTest::SetUp();
    // This record is separate from the one the form will open. It is used only to fill the file
    // and is closed before the form touches it.
    std::unique_ptr<records::Record> record = folder.Created();
    const char* names[] = {"João Exemplo Fictício", "Maria Teste", "Ana Joana Inventada"};
    // Patient i gets identification F-(i+1) and visits on day 10+i of March 2025 and 2026. So João
    // is F-1 on the 10th, Maria F-2 on the 11th and Ana F-3 on the 12th. Tests below rely on these
    // dates.
    for (int i = 0; i < 3; ++i) {
      records::PatientData data = records::test::Patient(names[i]);
      data.ident = "F-" + std::to_string(i + 1);
      const records::PatientKey key = record->CreatePatient(data);
      for (int v = 0; v < 2; ++v) {
        // The older visit is built from '2' and the newer from '1', so a test can tell from the
        // fields which of the two was opened.
        RiskModel::Visit visit = records::test::Visit(Day(2025 + v, 3, 10 + i), v == 0 ? '2' : '1');
        // The notes repeat the patient's name and identification and the date as text, so a visit
        // opened from the record can be checked against the patient it belongs to.
        visit.notes.patient = {names[i], data.ident};
        visit.notes.dateText = DateText(visit.assessment.date).toStdString();
        record->StoreVisit(key, visit);
      }
    }
    record.reset();
    // Replaces the opener set by the base SetUp: the file exists now and must be opened, not
    // created.
    form().SetRecordOpener([this] { return folder.Unlocked(); });
  }

  // Opens the Pacientes window (Ctrl+L) and lets `use` work in it; its result is the window's.
  void InPatients(const std::function<int(TPatients&)>& use) {
    // The callable is copied into the answer, since the answer is stored beyond this call. Any
    // dialog other than the Pacientes window is rejected.
    answer = [use](QDialog& dialog) {
      auto* patients = qobject_cast<TPatients*>(&dialog);
      return patients != nullptr ? use(*patients) : int(QDialog::Rejected);
    };
    form().MaskEdit(1)->setFocus();
    QTest::keyClick(form().MaskEdit(1), Qt::Key_L, Qt::ControlModifier);
  }

  // Reads the names in the order the view's model gives them, so a comparison checks the sorting
  // as well as the search.
  static QStringList Names(const TPatients& window) {
    QStringList names;
    const QAbstractItemModel* list = window.PatientList()->model();
    for (int row = 0; row < list->rowCount(); ++row)
      names << list->index(row, TPatientList::kName).data().toString();
    return names;
  }

  // The text goes in as key presses so that the search runs as it does for a user. Row 0 is then
  // taken, so the typed text must put the wanted patient first.
  static void Choose(TPatients& window, const QString& typed) {
    window.SearchEdit()->clear();
    QTest::keyClicks(window.SearchEdit(), typed);
    window.PatientList()->selectRow(0);
  }
};

TEST_F(PatientsWindowTest, FindsAsYouTypeAndShowsTheChosenPatientsVisitsAndTrend) {
  InPatients([](TPatients& window) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Pacientes"));
    // A widget can have the focus only in a window that is shown, and the events must be processed
    // before focusWidget tells the truth.
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window.SearchEdit());
    // Sorted by name, although they were stored as João, Maria, Ana.
    EXPECT_EQ(Names(window),
              QStringList({"Ana Joana Inventada", "João Exemplo Fictício", "Maria Teste"}));
    // The searches cover a match inside the name ("jo" finds Joana as the second word), missing
    // accents, capitals, the identification and no match at all.
    const struct {
      const char* typed;
      QStringList names;
    } searches[] = {
        {"jo", {"Ana Joana Inventada", "João Exemplo Fictício"}},
        {"joao", {"João Exemplo Fictício"}},
        {"JOÃO", {"João Exemplo Fictício"}},
        {"F-2", {"Maria Teste"}},
        {"xyz", {}},
    };
    for (const auto& search : searches) {
      window.SearchEdit()->clear();
      QTest::keyClicks(window.SearchEdit(), QString::fromUtf8(search.typed));
      EXPECT_EQ(Names(window), search.names) << search.typed;
    }
    // This depends on "xyz" being the last search in the table, since the label speaks of the
    // search just made.
    EXPECT_EQ(window.FoundLabel()->text(), QStringLiteral("Nenhum paciente"));

    // The one patient found is chosen without a click: their visits and trend show.
    window.SearchEdit()->clear();
    QTest::keyClicks(window.SearchEdit(), QStringLiteral("maria"));
    const QTableWidget* visits = window.VisitList();
    // Visits are listed oldest first, so row 1 is the latest; column 0 holds the date and column 2
    // the examiner.
    EXPECT_EQ(visits->rowCount(), 2);
    EXPECT_EQ(visits->item(0, 0)->text(), QStringLiteral("11/03/2025"));
    EXPECT_EQ(visits->item(1, 0)->text(), QStringLiteral("11/03/2026"));
    EXPECT_EQ(visits->item(1, 2)->text(), QStringLiteral("Dra. Examinadora Fictícia"));
    EXPECT_FALSE(visits->item(1, 3)->text().isEmpty());
    EXPECT_EQ(window.Trend()->Points().size(), 2u);
    // The latest visit is chosen: it can be opened, not yet compared with two.
    EXPECT_TRUE(window.Button("OpenButton")->isEnabled());
    EXPECT_FALSE(window.Button("CompareTwoButton")->isEnabled());
    return int(QDialog::Rejected);
  });
  EXPECT_EQ(opened, QStringList{"Patients"});
}

TEST_F(PatientsWindowTest, TwoVisitsChosenAreComparedInDateOrder) {
  InPatients([this](TPatients& window) {
    Choose(window, QStringLiteral("joao"));
    window.VisitList()->selectAll();
    EXPECT_TRUE(window.Button("CompareTwoButton")->isEnabled());
    // The comparison opens while the Pacientes window is still being answered, so the answer is
    // exchanged here, before the click, for one that reads the comparison.
    answer = [](QDialog& comparison) {
      const auto* summary = comparison.findChild<QLabel*>(QStringLiteral("Summary"));
      EXPECT_NE(summary, nullptr);
      if (summary != nullptr) {
        // The "em " in front of the 2025 date is what checks the order; the 2026 date only has to
        // appear.
        EXPECT_TRUE(summary->text().contains(QStringLiteral("em 10/03/2025")))
            << summary->text().toStdString();
        EXPECT_TRUE(summary->text().contains(QStringLiteral("10/03/2026")));
      }
      return int(QDialog::Accepted);
    };
    QTest::mouseClick(window.Button("CompareTwoButton"), Qt::LeftButton);
    return int(QDialog::Rejected);
  });
  EXPECT_EQ(opened, QStringList({"Patients", "Comparison"}));
}

TEST_F(PatientsWindowTest, ComparingWithTheCurrentKeepsItAndComparesWithTheChosenVisit) {
  Enter("1221111  1", {"Alguém por guardar", ""});
  const QStringList fields = FieldTexts();
  InPatients([this](TPatients& window) {
    Choose(window, QStringLiteral("maria"));
    // The older visit is chosen on purpose: the latest one is selected by itself, and comparing
    // with it would not show that the user's choice counts.
    window.VisitList()->selectRow(0);
    answer = [](QDialog&) { return int(QDialog::Accepted); };
    QTest::mouseClick(window.Button("CompareButton"), Qt::LeftButton);
    // The button has already closed the window with its own result; passing that on lets the form
    // go on as it would after a real click.
    return window.result();
  });
  EXPECT_EQ(opened, QStringList({"Patients", "Comparison"}));
  EXPECT_EQ(FieldTexts(), fields);
  // The unsaved entry stays current; only the visit to compare with comes from the record.
  EXPECT_EQ(form().Session().Notes().patient.name, "Alguém por guardar");
  ASSERT_TRUE(form().Session().Previous().has_value());
  EXPECT_EQ(form().Session().Previous()->date, Day(2025, 3, 11));
}

TEST_F(PatientsWindowTest, AbrirMakesTheVisitCurrentWithItsNotesAsStored) {
  Enter("1221111  1", {"Alguém por guardar", ""});
  InPatients([](TPatients& window) {
    // No visit is selected by hand, so the latest one, 12 March 2026, is opened.
    Choose(window, QStringLiteral("ana"));
    QTest::mouseClick(window.Button("OpenButton"), Qt::LeftButton);
    return window.result();
  });
  // What was entered was not stored: the question comes first.
  ASSERT_EQ(questions.size(), 1);
  // All ones is how the newer visit was filled, so the older visit and the "1221111  1" typed
  // before are both ruled out.
  EXPECT_EQ(FieldTexts(), QStringList({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}));
  const RiskModel::VisitNotes& notes = form().Session().Notes();
  EXPECT_EQ(notes.patient.name, "Ana Joana Inventada");
  EXPECT_EQ(notes.dateText, "12/03/2026");
  EXPECT_EQ(form().Label33()->text(), QStringLiteral("Ana Joana Inventada"));
  // The visit before it is the one to compare with, and the history is the report's.
  ASSERT_TRUE(form().Session().Previous().has_value());
  EXPECT_EQ(form().Session().Previous()->date, Day(2025, 3, 12));
  EXPECT_EQ(form().Session().History().size(), 2u);
  EXPECT_FALSE(form().Session().HoldsUnsavedData()) << "opened as stored";
  // Abrir and Corrigir both load a stored visit; this flag in the link tells them apart.
  EXPECT_FALSE(form().Session().Link().correcting);
}

TEST_F(PatientsWindowTest, CorrigirStoresACorrectionThatTheHistoryShowsAndAConflictIsTold) {
  InPatients([](TPatients& window) {
    Choose(window, QStringLiteral("maria"));
    QTest::mouseClick(window.Button("CorrectButton"), Qt::LeftButton);
    return window.result();
  });
  // Copied, because the session's link may change when the correction is stored, while the checks
  // below need the version that was corrected.
  const app::PatientSession::RecordLink link = form().Session().Link();
  ASSERT_TRUE(link.correcting);
  form().MaskEdit(1)->setText(QStringLiteral("0"));
  PressCtrlS();
  ASSERT_EQ(questions.size(), 1);
  EXPECT_EQ(questions[0], QStringLiteral("Guardar a correção da avaliação de Maria Teste?"));
  std::vector<records::HistoryEntry> history = Record().History(link.patient);
  // A correction adds a version to its visit and not a visit: two entries remain, and the second
  // now has two versions.
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[1].versions, 2);
  EXPECT_EQ(history[1].latest.visit.assessment.scores[0], "0");
  EXPECT_EQ(history[1].latest.corrects, link.version);

  // Corrected again from the same version elsewhere meanwhile: that one loses, and is told.
  InPatients([](TPatients& window) {
    Choose(window, QStringLiteral("maria"));
    EXPECT_TRUE(window.VisitList()->item(1, 4)->text().startsWith(QStringLiteral("corrigida em ")));
    QTest::mouseClick(window.Button("CorrectButton"), Qt::LeftButton);
    return window.result();
  });
  {
    // A second connection to the same file plays another workstation. It corrects the very version
    // the form has open, so the form's correction is out of date when it is stored.
    std::unique_ptr<records::Record> otherChair = folder.Unlocked();
    RiskModel::Visit visit = otherChair->History(link.patient)[1].latest.visit;
    visit.assessment.scores[1] = "2";
    otherChair->CorrectVisit(form().Session().Link().version, visit);
  }
  // The other correction changed field 2 and this one changes field 3. They still conflict,
  // because the version being corrected is compared and not the single scores.
  form().MaskEdit(3)->setText(QStringLiteral("0"));
  messages.clear();
  opened.clear();
  int shownVersions = 0;
  // After the message the Pacientes window opens by itself. The answer notes how many versions it
  // shows and then closes it without choosing anything.
  answer = [&](QDialog& dialog) {
    if (auto* patients = qobject_cast<TPatients*>(&dialog)) {
      // The patient's history, with the newer version, is shown to correct again.
      patients->VisitList()->selectRow(1);
      shownVersions = static_cast<int>(patients->ChosenHistory().at(1).versions);
    }
    return int(QDialog::Rejected);
  };
  PressCtrlS();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(form().Session().HoldsUnsavedData());
  EXPECT_EQ(form().MaskEdit(3)->text(), QStringLiteral("0"));
  EXPECT_EQ(opened, QStringList{"Patients"});
  // The visit as first stored, the form's first correction and the one from the other connection;
  // the late correction is not among them.
  EXPECT_EQ(shownVersions, 3);
}

TEST_F(PatientsWindowTest, NovaAvaliacaoStartsAfreshWithThePatientsNameAndIdentification) {
  InPatients([](TPatients& window) {
    // Searching by identification is enough to find João, whose details the new assessment must
    // take over.
    Choose(window, QStringLiteral("F-1"));
    QTest::mouseClick(window.Button("NewAssessmentButton"), Qt::LeftButton);
    return window.result();
  });
  EXPECT_EQ(form().Session().Notes().patient, (RiskModel::Patient{"João Exemplo Fictício", "F-1"}));
  // An empty score field holds a single space, not an empty text.
  EXPECT_EQ(FieldTexts()[0], QStringLiteral(" "));
  EXPECT_EQ(form().Session().History().size(), 2u) << "the report's trend page has the visits";
  // The next Guardar goes to that patient, after the question.
  Enter("2222222  1", form().Session().Notes().patient);
  PressCtrlS();
  EXPECT_EQ(questions.last(),
            QStringLiteral("Guardar como nova avaliação de João Exemplo Fictício?"));
  // The two visits from SetUp and this one: the link led the store to the existing patient.
  EXPECT_EQ(Record().History(form().Session().Link().patient).size(), 3u);
}

}  // namespace
