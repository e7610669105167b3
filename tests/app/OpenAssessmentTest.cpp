// Opening an assessment through the real main window: by its code, from a PDF the program saved,
// and the files that hold no code; the comparison window it leads to, and the model state that
// neither opening to compare nor comparing changes.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "OpenAssessmentFixture.h"
#include "app/commands/Messages.h"
#include "app/controls/AdjustmentBox.h"
#include "app/controls/ChartLines.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/OpenAssessment.h"
#include "app/dialogs/PdfPatient.h"
#include "app/dialogs/Printval.h"
#include "app/dialogs/Tsmcode.h"
#include "app/simulation/Comparison.h"
#include "chart/PieFlytt.h"
#include "common/Rounding.h"
#include "model/AssessmentCode.h"

namespace {

using open_fixture::CodeOf;
using open_fixture::Earlier;
using open_fixture::ReadPdf;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

// The comparison window shows the two assessments in the order of their days, headed "Hoje" only
// for today's; an assessment opened to compare with that is later than the current one is
// pointed out.
TEST(ComparisonWindow, ShowsTheTwoInDateOrderAndPointsOutALaterPrevious) {
  const std::chrono::year_month_day today{year{2027}, month{1}, day{2}};
  const RiskModel::Assessment march = Earlier();  // 12/03/2026
  RiskModel::Assessment better = Earlier();
  better.scores[2] = "0";
  const auto linesOf = [](const RiskModel::Assessment& a) {
    return app::ChartLines(RiskModel::PercentsBySector(RiskModel::ResultOf(a).value()));
  };
  const auto shown = [](const TPieFlytt* chart) {
    QStringList lines;
    for (int i = 0; i < chart->ValueList().Count(); ++i)
      lines << chart->ValueList().Strings(i);
    return lines;
  };
  const long long marchChance = RoundHalfEven(RiskModel::ResultOf(march)->Chance);
  const long long betterChance = RoundHalfEven(RiskModel::ResultOf(better)->Chance);
  TComparison window;

  // Today's current assessment after March's: as it was.
  better.date = today;
  window.Load(march, better, today);
  EXPECT_EQ(shown(window.PieFlytt1()), linesOf(march));
  EXPECT_EQ(shown(window.PieFlytt2()), linesOf(better));
  EXPECT_EQ(window.Summary()->text(),
            QStringLiteral("Chance de evitar novas cavidades: %1% em 12/03/2026, %2% hoje (+%3 "
                           "p.p.)")
                .arg(marchChance)
                .arg(betterChance)
                .arg(betterChance - marchChance));

  // The current assessment dated in January 2026 by its notes: March's, opened to compare
  // with, is later. The two show in date order, and the summary says so.
  better.date = std::chrono::year_month_day{year{2026}, month{1}, day{5}};
  window.Load(march, better, today);
  EXPECT_EQ(shown(window.PieFlytt1()), linesOf(better));
  EXPECT_EQ(shown(window.PieFlytt2()), linesOf(march));
  EXPECT_EQ(window.Summary()->text(),
            QStringLiteral("Chance de evitar novas cavidades: %1% em 05/01/2026, %2% em "
                           "12/03/2026 (%3 p.p.)\nA avaliação aberta para comparar, de "
                           "12/03/2026, é posterior à atual, de 05/01/2026:\nas duas aparecem em "
                           "ordem de data.")
                .arg(betterChance)
                .arg(marchChance)
                .arg(marchChance - betterChance));
}

TEST(CodeStatusText, SaysTheDateOfAValidCodeAndWhatIsWrongOtherwise) {
  EXPECT_EQ(CodeStatusText(RiskModel::DecodeAssessment(CodeOf(Earlier()).toStdString())),
            QStringLiteral("Avaliação de 12/03/2026"));
  QString good = CodeOf(Earlier());
  QString swapped = good;
  // The swapped code keeps its length and its characters, so only their order can give it away.
  // The sample needs different characters at these two places; were they equal, the code would
  // stay valid and the ASSERT_NE below would stop the test.
  std::swap(swapped[1], swapped[2]);
  QStringList seen;
  // An empty field, a text with a "!", one of four characters, and the swapped code: each must get
  // a message of its own, which `seen` checks.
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

// Opening asks once, before anything changes: "Não" keeps the scores, the notes, the summary and
// the previous assessment; "Sim" opens the assessment for a new patient, without a second question.
TEST_F(OpenAssessmentTest, OpenAsksOnceAndNoChangesNothing) {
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
    OpenWith([&](TOpenAssessment& d) {
      return TypeAndClick(d, CodeOf(open_fixture::AssessmentOf("0000000000", 1, 1)),
                          d.CompareButton());
    });
    ASSERT_TRUE(form().PreviousAssessment());
    const State before = Now();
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
      continue;
    }
    EXPECT_EQ(Fields(), FieldsOf(Earlier()));
    EXPECT_TRUE(form().Notes().IsEmpty());
    EXPECT_EQ(SummaryTexts(), QStringList({"Nome", "Nº. de Ident", "Data", "Examinador"}));
    ASSERT_TRUE(form().PreviousAssessment());
    EXPECT_EQ(*form().PreviousAssessment(), Earlier());
  }
}

TEST_F(OpenAssessmentTest, CancelAndWrongCodesChangeNothing) {
  ScoreSome();
  const State before = Now();
  QString wrong = CodeOf(Earlier());
  // Puts an A in the fourth place, or a B if an A is there already, so the code always differs
  // from the good one in one character.
  wrong[3] = wrong[3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
  OpenWith([&](TOpenAssessment& d) {
    EXPECT_EQ(TypeAndClick(d, wrong, d.OpenButton()), QDialog::Rejected);
    // Each refused click adds one message and leaves the dialog open, so the count goes from 1 to
    // 2 with the second button.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(TypeAndClick(d, wrong, d.CompareButton()), QDialog::Rejected);
    EXPECT_EQ(messages.size(), 2);
    // A valid code is in the field when the dialog is left, so nothing may be taken over just
    // because it was typed.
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
  // Only the previous assessment changed.
  State after = Now();
  ASSERT_TRUE(after.previous);
  EXPECT_EQ(*after.previous, Earlier());
  after.previous = before.previous;
  EXPECT_EQ(after, before);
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
  const State compared = Now();
  answer = [](QDialog&) { return int(QDialog::Accepted); };
  Click(13);
  EXPECT_EQ(Now(), compared);
}

// The code, and the patient's name, identification and examiner come back from the PDF the
// program saved, through its metadata, whatever the page's layout did with them; they are shown
// to confirm before they replace the notes. The date and the comments stay in the document. A
// name typed longer than the field keeps what the field took.
TEST_F(OpenAssessmentTest, ReadsTheCodeAndThePatientBackFromASavedPdf) {
  const struct {
    const char* name;
    const char* ident;
    const char* examiner;
    RiskModel::Assessment assessment;
  } cases[] = {
      {"Conceição Exemplo Araújo", "Nº 12/ß-ÁÉ", "Dra. Examinadora Ênia", Earlier()},
      {"Paciente Exemplo de Albuquerque Cavalcanti Bittencourt Vasconcel", "1234567890",
       "Examinador Exemplo", Earlier()},
      // The examiner wraps, and the diagram's "8 %" stands level with its first line.
      {"Paciente Exemplo", "1", "Dra. Fernanda Araújo Lima - CRO-SP 123456",
       open_fixture::AssessmentOf("3120133120", 3, 3)},
      // 70 characters, three printed lines.
      {"Paciente Exemplo", "2",
       "Dra. Examinadora Exemplo de Albuquerque Cavalcanti - CRO-SP 123456 AB",
       open_fixture::AssessmentOf("3003213300", 2, 3)},
      // 67 characters: the last surname on the second line.
      {"Maria Aparecida dos Santos Oliveira de Souza Cavalcanti Bittencourt", "3",
       "Examinador Exemplo", Earlier()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.examiner);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Not const: the handlers return a copy of it each time they are asked.
    QString pdf = QDir(folder.path()).filePath(QStringLiteral("relatorio.pdf"));
    platform::SetQuestionHandler([](const QString&) { return true; });
    Click(4);
    for (int k = 1; k <= kFactorCount; ++k)
      form().MaskEdit(k)->setText(QString::fromStdString(c.assessment.scores[k - 1]));
    form().ComboBox2()->SetText(form().ComboBox2()->itemText(c.assessment.country - 1));
    form().ComboBox2Change();
    form().ComboBox1()->SetText(form().ComboBox1()->itemText(c.assessment.group - 1));
    form().ComboBox1Change();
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
    QStringList confirmed;
    OpenWith(
        [&](TOpenAssessment& d) {
          EXPECT_TRUE(ReadPdf(d, pdf));
          EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
          EXPECT_TRUE(d.StatusLabel()->text().startsWith(QStringLiteral("Avaliação de ")));
          return TypeAndClick(d, d.CodeEdit()->text(), d.OpenButton());
        },
        [&](QDialog& dialog) {
          auto* confirm = qobject_cast<TPdfPatient*>(&dialog);
          EXPECT_NE(confirm, nullptr) << dialog.objectName().toStdString();
          if (confirm == nullptr)
            return int(QDialog::Rejected);
          EXPECT_TRUE(confirm->CaptionLabel()->text().contains(QStringLiteral("relatorio.pdf")));
          confirmed << confirm->NameEdit()->text() << confirm->IdentEdit()->text()
                    << confirm->ExaminerEdit()->text();
          return int(QDialog::Accepted);
        });
    EXPECT_EQ(confirmed, QStringList({QString::fromStdString(entered.patient.name),
                                      QString::fromStdString(entered.patient.ident),
                                      QString::fromStdString(entered.examiner)}));
    EXPECT_EQ(Fields(), saved);
    const RiskModel::VisitNotes reopened = form().Notes();
    EXPECT_EQ(reopened.patient.name, entered.patient.name);
    EXPECT_EQ(reopened.patient.ident, entered.patient.ident);
    EXPECT_EQ(reopened.examiner, entered.examiner);
    EXPECT_TRUE(reopened.dateText.empty());
    EXPECT_TRUE(reopened.comments.empty());
  }
}

// The field keeps its code from one opening to the next, selected so that typing replaces it;
// a new patient starts with an empty field.
TEST_F(OpenAssessmentTest, TheLastCodeStaysSelectedUntilANewPatient) {
  const auto showAndType = [](TOpenAssessment& d, const QString& typed) {
    d.show();
    const QString shown = d.CodeEdit()->text();
    EXPECT_EQ(d.CodeEdit()->selectedText(), shown);
    QTest::keyClicks(d.CodeEdit(), typed);
    d.reject();
    return shown;
  };
  QString shown;
  OpenWith([&](TOpenAssessment& d) {
    shown = showAndType(d, QStringLiteral("1ABC"));
    return int(QDialog::Rejected);
  });
  EXPECT_EQ(shown, QString());
  OpenWith([&](TOpenAssessment& d) {
    shown = showAndType(d, QStringLiteral("7"));
    return int(QDialog::Rejected);
  });
  EXPECT_EQ(shown, QStringLiteral("1ABC"));
  OpenWith([&](TOpenAssessment& d) {
    shown = showAndType(d, QStringLiteral("9"));
    return int(QDialog::Rejected);
  });
  EXPECT_EQ(shown, QStringLiteral("7")) << "typing replaced the code";

  Click(4);  // nothing entered: no question
  OpenWith([&](TOpenAssessment& d) {
    shown = showAndType(d, QString());
    return int(QDialog::Rejected);
  });
  EXPECT_EQ(shown, QString()) << "a new patient starts without the last code";
}

// What was read is the user's to correct before it replaces the notes; Cancel there changes
// nothing at all.
TEST_F(OpenAssessmentTest, ThePatientReadFromAPdfIsConfirmedOrCorrectedFirst) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString pdf = QDir(folder.path()).filePath(QStringLiteral("relatorio.pdf"));
  open_fixture::SaveDocuments(
      pdf, Earlier(),
      open_fixture::NotesOf(QStringLiteral("Paciente Exemplo"), QStringLiteral("77"),
                            QStringLiteral("Examinador Exemplo")),
      true);
  ScoreSome();
  const State before = Now();
  const auto open = [&](const Answer& confirm) {
    OpenWith(
        [&](TOpenAssessment& d) {
          EXPECT_TRUE(ReadPdf(d, pdf));
          return TypeAndClick(d, d.CodeEdit()->text(), d.OpenButton());
        },
        confirm);
  };
  open([](QDialog&) { return int(QDialog::Rejected); });
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(opened.count(QStringLiteral("PdfPatient")), 1);

  open([](QDialog& dialog) {
    auto& confirm = static_cast<TPdfPatient&>(dialog);
    confirm.ExaminerEdit()->setText(QStringLiteral("Dra. Examinadora Exemplo"));
    return int(QDialog::Accepted);
  });
  EXPECT_EQ(Fields(), FieldsOf(Earlier()));
  EXPECT_EQ(form().Notes().patient.name, "Paciente Exemplo");
  EXPECT_EQ(form().Notes().patient.ident, "77");
  EXPECT_EQ(form().Notes().examiner, "Dra. Examinadora Exemplo");
  EXPECT_EQ(SummaryTexts()[3], QStringLiteral("Dra. Examinadora Exemplo"));
}

// A code typed over the one a PDF gave brings no patient along.
TEST_F(OpenAssessmentTest, ATypedCodeBringsNoPatient) {
  TOpenAssessment d;
  // The dialog is used alone here, without the form and without being shown.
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
    OpenWith([&](TOpenAssessment& d) {
      d.CodeEdit()->setText(QStringLiteral("abc"));
      EXPECT_TRUE(ReadPdf(d, path));
      EXPECT_EQ(d.CodeEdit()->text(), QStringLiteral("abc")) << path.toStdString();
      return int(QDialog::Rejected);
    });
    ASSERT_EQ(messages.size(), 1) << path.toStdString();
    EXPECT_TRUE(messages[0].contains(QFileInfo(path).fileName())) << messages[0].toStdString();
  }
}

}  // namespace
