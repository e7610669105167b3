// Opening an assessment through the real main window: by its code, from a PDF
// the program saved, and the files that hold no code; the comparison window it
// leads to, and the model state that neither opening to compare nor comparing
// changes.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QMetaObject>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "CommandFixture.h"
#include "app/commands/Messages.h"
#include "app/controls/AdjustmentBox.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/OpenAssessment.h"
#include "app/dialogs/Printval.h"
#include "app/dialogs/Tsmcode.h"
#include "app/simulation/Comparison.h"
#include "chart/PieFlytt.h"
#include "common/Rounding.h"
#include "model/AssessmentCode.h"

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

// 2 1 3 2 1 2 0 - - 1 with both choices "Alto risco", of 12/03/2026.
RiskModel::Assessment Earlier() {
  RiskModel::Assessment a;
  a.scores = {"2", "1", "3", "2", "1", "2", "0", " ", " ", "1"};
  a.country = 3;
  a.group = 3;
  a.date = std::chrono::year_month_day{year{2026}, month{3}, day{12}};
  return a;
}

QString CodeOf(const RiskModel::Assessment& a) {
  return QString::fromStdString(RiskModel::EncodeAssessment(a).value());
}

class OpenAssessmentTest : public CommandTest {
 protected:
  void TearDown() override {
    platform::SetOpenFileHandler({});
    platform::SetSaveFileHandler({});
    platform::SetQuestionHandler({});
    CommandTest::TearDown();
  }

  // Clicks the open button; in the dialog `inside` runs and returns the
  // dialog's result. Other windows (the comparison) are answered by `others`.
  void OpenWith(
      const std::function<int(TOpenAssessment&)>& inside,
      const Answer& others = [](QDialog&) { return int(QDialog::Accepted); }) {
    answer = [&](QDialog& dialog) {
      if (auto* open = qobject_cast<TOpenAssessment*>(&dialog))
        return inside(*open);
      return others(dialog);
    };
    Click(12);
  }

  // Types the code and clicks a button; the result the dialog closed with, or
  // Rejected when it stayed open.
  static int TypeAndClick(TOpenAssessment& d, const QString& code, QPushButton* button) {
    d.CodeEdit()->setText(code);
    int result = QDialog::Rejected;
    const QMetaObject::Connection finished =
        QObject::connect(&d, &QDialog::finished, &d, [&result](int r) { result = r; });
    button->click();
    QObject::disconnect(finished);
    return result;
  }

  std::array<QString, kFactorCount> Fields() const {
    std::array<QString, kFactorCount> texts;
    for (int k = 1; k <= kFactorCount; ++k)
      texts[k - 1] = form().MaskEdit(k)->text();
    return texts;
  }

  std::array<QString, kFactorCount> FieldsOf(const RiskModel::Assessment& a) const {
    std::array<QString, kFactorCount> texts;
    for (std::size_t k = 0; k < texts.size(); ++k)
      texts[k] = QString::fromStdString(a.scores[k]);
    return texts;
  }

  // The current scores of the model, the chart and the notes, for checks that
  // nothing moved.
  struct State {
    std::array<std::string, kFactorCount> stored;
    QStringList chart;
    std::string name;
    friend bool operator==(const State&, const State&) = default;
  };
  State Now() const {
    State s;
    for (int k = 1; k <= kFactorCount; ++k)
      s.stored[k - 1] = Store().StoredScore(static_cast<std::uint8_t>(k));
    const TStringListWithDouble& list = form().PieFlytt1()->ValueList();
    for (int i = 0; i < list.Count(); ++i)
      s.chart << list.Strings(i);
    s.name = form().Notes().patient.name;
    return s;
  }

  void ScoreSome() {
    for (int k : {1, 2, 3, 4})
      Spin(k, QStringLiteral("1"));
  }
};

TEST(CodeStatusText, SaysTheDateOfAValidCodeAndWhatIsWrongOtherwise) {
  EXPECT_EQ(CodeStatusText(RiskModel::DecodeAssessment(CodeOf(Earlier()).toStdString())),
            QStringLiteral("Avaliação de 12/03/2026"));
  QString good = CodeOf(Earlier());
  QString swapped = good;
  std::swap(swapped[1], swapped[2]);
  QStringList seen;
  for (const QString& typed :
       {QString(), QStringLiteral("1ABC-DE!G"), QStringLiteral("1ABC"), swapped}) {
    const RiskModel::DecodeResult decoded = RiskModel::DecodeAssessment(typed.toStdString());
    ASSERT_NE(decoded.status, RiskModel::CodeStatus::Valid) << typed.toStdString();
    const QString text = CodeStatusText(decoded);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(seen.contains(text)) << text.toStdString();
    seen << text;
  }
}

TEST_F(OpenAssessmentTest, OpenByCodeGoesThroughTheFieldsAndSelectorsAndSetsThePrevious) {
  ScoreSome();
  platform::SetQuestionHandler([](const QString&) { return true; });
  OpenWith([&](TOpenAssessment& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Abrir avaliação"));
    d.show();
    EXPECT_EQ(d.focusWidget(), d.CodeEdit());
    d.CodeEdit()->setText(CodeOf(Earlier()));
    EXPECT_EQ(d.StatusLabel()->text(), QStringLiteral("Avaliação de 12/03/2026"));
    return TypeAndClick(d, CodeOf(Earlier()), d.OpenButton());
  });
  EXPECT_EQ(Fields(), FieldsOf(Earlier()));
  EXPECT_EQ(Store().CountryChoice(), 3);
  EXPECT_EQ(Store().GroupChoice(), 3);
  const std::optional<RiskModel::SectorResult> expected = RiskModel::ResultOf(Earlier());
  ASSERT_TRUE(expected);
  EXPECT_EQ(Store().SectorPercents(), RiskModel::PercentsBySector(*expected));
  ASSERT_TRUE(form().PreviousAssessment());
  EXPECT_EQ(*form().PreviousAssessment(), Earlier());
  EXPECT_TRUE(form().PreviousLabel()->isVisible());
  EXPECT_TRUE(form().PreviousLabel()->text().contains(QStringLiteral("12/03/2026")));
  EXPECT_TRUE(form().SpeedButton(13)->isEnabled());

  // A new patient forgets the previous assessment.
  Click(4);
  EXPECT_FALSE(form().PreviousAssessment());
  EXPECT_FALSE(form().PreviousLabel()->isVisible());
  EXPECT_FALSE(form().SpeedButton(13)->isEnabled());
}

// Opening asks once, before anything changes: "Não" keeps the scores, the
// notes, the summary and the previous assessment; "Sim" opens the assessment
// for a new patient, without a second question.
TEST_F(OpenAssessmentTest, OpenAsksOnceAndNoChangesNothing) {
  RiskModel::Assessment compared = Earlier();
  compared.scores = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Sim" : "Não");
    platform::SetQuestionHandler([](const QString&) { return true; });
    Click(4);
    ScoreSome();
    answer = [](QDialog& dialog) {
      auto& notes = static_cast<TPatientIdent&>(dialog);
      notes.Edit1()->setText(QStringLiteral("Paciente Atual"));
      notes.Edit4()->setText(QStringLiteral("Examinador Atual"));
      return int(QDialog::Accepted);
    };
    Click(8);
    // A previous assessment to compare with, too.
    OpenWith(
        [&](TOpenAssessment& d) { return TypeAndClick(d, CodeOf(compared), d.CompareButton()); });
    ASSERT_TRUE(form().PreviousAssessment());
    const State before = Now();
    const RiskModel::VisitNotes notesBefore = form().Notes();
    const QString examinerShown = form().findChild<QLabel*>(QStringLiteral("Label36"))->text();
    QStringList asked;
    platform::SetQuestionHandler([&](const QString& q) {
      asked << q;
      return yes && asked.size() == 1;  // any second question is answered "Não"
    });
    OpenWith(
        [&](TOpenAssessment& d) { return TypeAndClick(d, CodeOf(Earlier()), d.OpenButton()); });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QString::fromUtf8(app::kOpenAssessmentQuestion));
    if (!yes) {
      EXPECT_EQ(Now(), before);
      EXPECT_EQ(form().Notes(), notesBefore);
      EXPECT_EQ(form().findChild<QLabel*>(QStringLiteral("Label36"))->text(), examinerShown);
      ASSERT_TRUE(form().PreviousAssessment());
      EXPECT_EQ(*form().PreviousAssessment(), compared);
      continue;
    }
    EXPECT_EQ(Fields(), FieldsOf(Earlier()));
    EXPECT_TRUE(form().Notes().IsEmpty());
    EXPECT_EQ(form().findChild<QLabel*>(QStringLiteral("Label36"))->text(),
              QStringLiteral("Examinador"));
    ASSERT_TRUE(form().PreviousAssessment());
    EXPECT_EQ(*form().PreviousAssessment(), Earlier());
  }
}

TEST_F(OpenAssessmentTest, CancelAndWrongCodesChangeNothing) {
  ScoreSome();
  const State before = Now();
  QString wrong = CodeOf(Earlier());
  wrong[3] = wrong[3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
  OpenWith([&](TOpenAssessment& d) {
    EXPECT_EQ(TypeAndClick(d, wrong, d.OpenButton()), QDialog::Rejected);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(TypeAndClick(d, wrong, d.CompareButton()), QDialog::Rejected);
    EXPECT_EQ(messages.size(), 2);
    d.CodeEdit()->setText(CodeOf(Earlier()));
    return int(QDialog::Rejected);  // Escape
  });
  EXPECT_EQ(Now(), before);
  EXPECT_FALSE(form().PreviousAssessment());
}

TEST_F(OpenAssessmentTest, CompareKeepsTheCurrentScoresAndShowsTheChanges) {
  // Today: the earlier scores with the diet lower and the fluoride better.
  for (int k = 1; k <= kFactorCount; ++k)
    form().MaskEdit(k)->setText(QString::fromStdString(Earlier().scores[k - 1]));
  form().ComboBox2()->SetText(form().ComboBox2()->itemText(2));
  form().ComboBox2Change();
  form().ComboBox1()->SetText(form().ComboBox1()->itemText(2));
  form().ComboBox1Change();
  form().MaskEdit(3)->setText(QStringLiteral("0"));
  const State before = Now();
  QString summary;
  QStringList trends;
  OpenWith(
      [&](TOpenAssessment& d) { return TypeAndClick(d, CodeOf(Earlier()), d.CompareButton()); },
      [&](QDialog& dialog) {
        auto* c = qobject_cast<TComparison*>(&dialog);
        EXPECT_NE(c, nullptr);
        if (c == nullptr)
          return int(QDialog::Rejected);
        EXPECT_EQ(c->windowTitle(), QStringLiteral("Comparação com a avaliação anterior"));
        summary = c->Summary()->text();
        for (int k = 1; k <= kFactorCount; ++k)
          trends << c->Trend(k)->text();
        EXPECT_TRUE(c->SectorChange(1)->text().contains(QStringLiteral("melhora")));
        return int(QDialog::Accepted);
      });
  EXPECT_EQ(Now(), before);
  ASSERT_TRUE(form().PreviousAssessment());
  const auto then = RiskModel::ResultOf(Earlier());
  const auto now = RiskModel::ResultOf(form().PreviousAssessment().value());
  ASSERT_TRUE(then && now);
  const long long was = RoundHalfEven(then->Chance);
  const long long is = RoundHalfEven(Store().SectorPercents()[0]);
  EXPECT_GT(is, was);
  EXPECT_EQ(summary, QStringLiteral("Chance de evitar novas cavidades: %1% em 12/03/2026, %2% "
                                    "hoje (+%3 p.p.)")
                         .arg(was)
                         .arg(is)
                         .arg(is - was));
  EXPECT_EQ(trends, QStringList({"igual", "igual", "melhor", "igual", "igual", "igual", "igual",
                                 "—", "—", "igual"}));
  // Comparing again from the toolbar changes nothing either.
  answer = [](QDialog&) { return int(QDialog::Accepted); };
  Click(13);
  EXPECT_EQ(Now(), before);
}

// The code, and the patient's name, identification and examiner come back from
// the saved report; its date and comments stay in it. A name typed longer than
// the field keeps what the field took.
TEST_F(OpenAssessmentTest, ReadsTheCodeAndThePatientBackFromASavedPdf) {
  const struct {
    const char* name;
    const char* ident;
    const char* examiner;
  } cases[] = {
      {"Conceição Exemplo Araújo", "Nº 12/ß-ÁÉ", "Dra. Examinadora Ênia"},
      {"Paciente Exemplo de Albuquerque Cavalcanti Bittencourt Vasconcel", "1234567890",
       "Examinador Exemplo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QString::fromUtf8(c.name).size() < 31 || QString::fromUtf8(c.name).size() >= 60);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Not const: the handlers return a copy of it each time they are asked.
    QString pdf = QDir(folder.path()).filePath(QStringLiteral("relatorio.pdf"));
    platform::SetQuestionHandler([](const QString&) { return true; });
    Click(4);
    for (int k = 1; k <= kFactorCount; ++k)
      form().MaskEdit(k)->setText(QString::fromStdString(Earlier().scores[k - 1]));
    answer = [&](QDialog& dialog) {
      auto& notes = static_cast<TPatientIdent&>(dialog);
      notes.Edit1()->setText(QString::fromUtf8(c.name));
      notes.Edit2()->setText(QString::fromUtf8(c.ident));
      notes.Edit3()->setText(QStringLiteral("14/09/2026"));
      notes.Edit4()->setText(QString::fromUtf8(c.examiner));
      notes.SMemo1()->setPlainText(QStringLiteral("Comentário que fica no documento"));
      return int(QDialog::Accepted);
    };
    Click(8);
    const RiskModel::VisitNotes entered = form().Notes();
    ASSERT_FALSE(entered.patient.name.empty());
    platform::SetSaveFileHandler([&](const QString&, const QString&) { return pdf; });
    answer = [](QDialog& dialog) {
      if (auto* print = qobject_cast<TPrintDlg*>(&dialog))
        print->CheckBox1()->setChecked(true);
      return int(QDialog::Accepted);
    };
    Click(9);
    ASSERT_TRUE(QFile::exists(pdf)) << messages.join(QLatin1Char('\n')).toStdString();
    const std::array<QString, kFactorCount> saved = Fields();

    Click(4);
    ASSERT_TRUE(form().Notes().IsEmpty());
    platform::SetOpenFileHandler([&](const QString& title) {
      EXPECT_EQ(title, QStringLiteral("Abrir avaliação salva"));
      return pdf;
    });
    OpenWith([&](TOpenAssessment& d) {
      d.ChoosePdfButton()->click();
      EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
      EXPECT_TRUE(d.StatusLabel()->text().startsWith(QStringLiteral("Avaliação de ")));
      return TypeAndClick(d, d.CodeEdit()->text(), d.OpenButton());
    });
    EXPECT_EQ(Fields(), saved);
    const RiskModel::VisitNotes reopened = form().Notes();
    EXPECT_EQ(reopened.patient.name, entered.patient.name);
    EXPECT_EQ(reopened.patient.ident, entered.patient.ident);
    EXPECT_EQ(reopened.examiner, entered.examiner);
    EXPECT_TRUE(reopened.dateText.empty());
    EXPECT_TRUE(reopened.comments.empty());
  }
}

// A code typed over the one a PDF gave brings no patient along.
TEST_F(OpenAssessmentTest, ATypedCodeBringsNoPatient) {
  TOpenAssessment d;
  d.Reset();
  d.CodeEdit()->setText(CodeOf(Earlier()));
  EXPECT_TRUE(d.PatientOfCode().IsEmpty());
}

TEST_F(OpenAssessmentTest, FilesWithoutACodeAreReportedAndLeaveTheField) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QDir dir(folder.path());
  const QString text = dir.filePath(QStringLiteral("texto.pdf"));
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto não é um PDF\n");
  }
  const QString noCode = dir.filePath(QStringLiteral("sem-codigo.pdf"));
  {
    QPdfWriter writer(noCode);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.drawText(200, 200, QStringLiteral("Relatório sem código"));
  }
  const QString missing = dir.filePath(QStringLiteral("nao-existe.pdf"));
  for (const QString& path : {text, noCode, missing}) {
    messages.clear();
    platform::SetOpenFileHandler([&](const QString&) { return path; });
    OpenWith([&](TOpenAssessment& d) {
      d.CodeEdit()->setText(QStringLiteral("abc"));
      d.ChoosePdfButton()->click();
      EXPECT_EQ(d.CodeEdit()->text(), QStringLiteral("abc")) << path.toStdString();
      return int(QDialog::Rejected);
    });
    ASSERT_EQ(messages.size(), 1) << path.toStdString();
    EXPECT_TRUE(messages[0].contains(QFileInfo(path).fileName())) << messages[0].toStdString();
  }
}

}  // namespace
