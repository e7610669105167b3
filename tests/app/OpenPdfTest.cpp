// Opening an assessment from a PDF: the patient read off the page where the file has no metadata
// of the program's, the page that prints the code and no one else's, several codes in one file,
// files of any length read while the dialog stays with the user, and what a file brings shown as
// plain text and cleaned as typed text is.
#include <QChar>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "OpenAssessmentFixture.h"
#include "app/dialogs/OpenAssessment.h"
#include "app/dialogs/PdfAssessmentChoice.h"
#include "app/dialogs/PdfPatient.h"
#include "common/AssessmentCodeLabel.h"
#include "platform/EnteredText.h"
#include "platform/Hints.h"
#include "platform/QPrinterService.h"
#include "support/TestHooks.h"

namespace {

using open_fixture::AssessmentOf;
using open_fixture::CodeOf;
using open_fixture::Earlier;
using open_fixture::NotesOf;
using open_fixture::ReadPdf;
using open_fixture::SaveDocuments;

const QString kExaminer = QStringLiteral("Dra. Fernanda Araújo Lima - CRO-SP 123456");

QString CodeLine(const QString& code) {
  return QString::fromUtf8(kAssessmentCodeLabel.data(),
                           static_cast<qsizetype>(kAssessmentCodeLabel.size())) +
         code;
}

// A page of a PDF drawn by the test, its lines top to bottom in 12 points.
void WritePage(QPdfWriter& writer, QPainter& painter, const QStringList& lines) {
  painter.setFont(QFont(QStringLiteral("Liberation Serif"), 12));
  const int pitch = writer.resolution() / 3;
  for (qsizetype i = 0; i < lines.size(); ++i)
    painter.drawText(writer.resolution(), writer.resolution() + static_cast<int>(i) * pitch,
                     lines[i]);
}

// A PDF of one page of the lines, then `emptyPages` pages without anything.
void WritePdf(const QString& path, const QStringList& lines, int emptyPages = 0) {
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(300);
  QPainter painter(&writer);
  WritePage(writer, painter, lines);
  for (int i = 0; i < emptyPages; ++i)
    writer.newPage();
}

// Runs a tool of the test packages; true when it ended well.
bool RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

// The dialog alone, its messages recorded and its nested windows answered by `answer`.
class OpenPdfTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platform::InstallFontSubstitutions(); }

  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    platform::SetMessageHandler([this](const QString& text) { messages_ << text; });
    platform::SetModalHandler([this](QDialog& dialog) {
      opened_ << dialog.objectName();
      return answer_ ? answer_(dialog) : int(QDialog::Rejected);
    });
  }
  void TearDown() override { platform::SetOpenFileHandler({}); }

  QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

  static RiskModel::VisitNotes Patient(const QString& name, const QString& ident,
                                       const QString& examiner) {
    RiskModel::VisitNotes patient;
    patient.patient.name = name.toStdString();
    patient.patient.ident = ident.toStdString();
    patient.examiner = examiner.toStdString();
    return patient;
  }

  TestHooksGuard hooks_;
  QTemporaryDir folder_;
  TOpenAssessment dialog_{nullptr, platform::Content::Now};
  std::function<int(QDialog&)> answer_;
  QStringList messages_;
  QStringList opened_;
};

// A PDF without the program's metadata (printed to a file, or saved by an earlier version): the
// patient comes off the report's first page, each value whole however it wraps, and nothing of
// the diagram's labels or the other column beside it. A page that prints the code and no
// identification (the patient's page) brings no patient.
TEST_F(OpenPdfTest, ThePatientComesOffThePageOfAPdfWithoutMetadata) {
  const struct {
    const char* what;
    RiskModel::Assessment assessment;
    QString name;
    QString ident;
    QString examiner;
  } cases[] = {
      // The diagram's labels stand level with the examiner's lines, a blank away.
      {"8 % beside the first line", AssessmentOf("3120133120", 3, 3),
       QStringLiteral("Paciente Exemplo"), QStringLiteral("1"), kExaminer},
      {"3 % beside the first line", AssessmentOf("3003213300", 2, 3),
       QStringLiteral("Paciente Exemplo"), QStringLiteral("1"), kExaminer},
      {"35 % beside the second line", AssessmentOf("2013112113", 3, 3),
       QStringLiteral("Paciente Exemplo"), QStringLiteral("1"), kExaminer},
      {"a first line cut short by the diagram", AssessmentOf("0031132121", 2, 1),
       QStringLiteral("Paciente Exemplo"), QStringLiteral("1"), kExaminer},
      {"an examiner of 70 characters", Earlier(), QStringLiteral("Paciente Exemplo"),
       QStringLiteral("2"),
       QStringLiteral("Dra. Examinadora Exemplo de Albuquerque Cavalcanti - CRO-SP 123456 AB")},
      {"a name of 67 characters, beside the settings' column", Earlier(),
       QStringLiteral("Maria Aparecida dos Santos Oliveira de Souza Cavalcanti Bittencourt"),
       QStringLiteral("Nº 12/ß-ÁÉ"), QStringLiteral("Examinador Exemplo")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString pdf = Path("impresso.pdf");
    QFile::remove(pdf);
    SaveDocuments(pdf, c.assessment, NotesOf(c.name, c.ident, c.examiner), false);
    dialog_.Reset();
    ASSERT_TRUE(ReadPdf(dialog_, pdf));
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialog_.CodeEdit()->text(), CodeOf(c.assessment));
    EXPECT_EQ(dialog_.PatientOfCode(), Patient(c.name, c.ident, c.examiner));
  }

  // The patient's page, and any page that prints the code without the labels.
  const QString page = Path("orientacoes.pdf");
  WritePdf(page, {QStringLiteral("Orientações para o paciente"), QStringLiteral("Paciente Exemplo"),
                  CodeLine(CodeOf(Earlier()))});
  dialog_.Reset();
  ASSERT_TRUE(ReadPdf(dialog_, page));
  EXPECT_EQ(dialog_.CodeEdit()->text(), CodeOf(Earlier()));
  EXPECT_TRUE(dialog_.PatientOfCode().IsEmpty());
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
}

// The program's metadata names the patient of a page without labels too.
TEST_F(OpenPdfTest, ThePatientsPageSavedByTheProgramBringsThePatientFromItsMetadata) {
  const QString pdf = Path("orientacoes.pdf");
  const RiskModel::VisitNotes notes =
      NotesOf(QStringLiteral("Paciente Exemplo"), QStringLiteral("9"), kExaminer);
  SaveDocuments(pdf, Earlier(), notes, true, {app::DocumentId::Interpretation});
  ASSERT_TRUE(ReadPdf(dialog_, pdf));
  EXPECT_EQ(dialog_.CodeEdit()->text(), CodeOf(Earlier()));
  EXPECT_EQ(dialog_.PatientOfCode(),
            Patient(QStringLiteral("Paciente Exemplo"), QStringLiteral("9"), kExaminer));
}

// Documents of several patients joined into one file: the names come from the page that prints
// the chosen code, never from the first page; several codes are listed to choose from.
TEST_F(OpenPdfTest, AJoinedPdfOffersItsAssessmentsAndTakesEachOnesOwnPatient) {
  const RiskModel::Assessment a = AssessmentOf("3120133120", 3, 3);
  const RiskModel::Assessment b = AssessmentOf("0011130013", 2, 2);
  const QString first = Path("a.pdf");
  const QString second = Path("b.pdf");
  SaveDocuments(first, a, NotesOf(QStringLiteral("Paciente A"), QStringLiteral("1"), kExaminer),
                true);
  SaveDocuments(second, b,
                NotesOf(QStringLiteral("Paciente B de Souza"), QStringLiteral("2"),
                        QStringLiteral("Examinador B")),
                false);
  // Joined keeping the first file's metadata, which names its own code only.
  const QString joined = Path("juntos.pdf");
  ASSERT_TRUE(RunTool(QStringLiteral("qpdf"), {first, QStringLiteral("--pages"), first, second,
                                               QStringLiteral("--"), joined}));

  QStringList listed;
  answer_ = [&](QDialog& dialog) {
    auto* choice = qobject_cast<TPdfAssessmentChoice*>(&dialog);
    EXPECT_NE(choice, nullptr) << dialog.objectName().toStdString();
    if (choice == nullptr)
      return int(QDialog::Rejected);
    EXPECT_TRUE(choice->CaptionLabel()->text().contains(QStringLiteral("juntos.pdf")));
    for (int row = 0; row < choice->AssessmentList()->count(); ++row)
      listed << choice->AssessmentList()->item(row)->text();
    choice->AssessmentList()->setCurrentRow(1);
    return int(QDialog::Accepted);
  };
  ASSERT_TRUE(ReadPdf(dialog_, joined));
  EXPECT_EQ(listed, QStringList({QStringLiteral("Página 1: %1 — Avaliação de 12/03/2026 — "
                                                "Paciente A")
                                     .arg(CodeOf(a)),
                                 QStringLiteral("Página 3: %1 — Avaliação de 12/03/2026 — "
                                                "Paciente B de Souza")
                                     .arg(CodeOf(b))}));
  EXPECT_EQ(dialog_.CodeEdit()->text(), CodeOf(b));
  EXPECT_EQ(dialog_.PatientOfCode(), Patient(QStringLiteral("Paciente B de Souza"),
                                             QStringLiteral("2"), QStringLiteral("Examinador B")));

  // Cancel in the list keeps the field as it was.
  dialog_.Reset();
  dialog_.CodeEdit()->setText(QStringLiteral("abc"));
  answer_ = [](QDialog&) { return int(QDialog::Rejected); };
  ASSERT_TRUE(ReadPdf(dialog_, joined));
  EXPECT_EQ(dialog_.CodeEdit()->text(), QStringLiteral("abc"));
  EXPECT_TRUE(dialog_.PatientOfCode().IsEmpty());

  // Another document first, with labels of its own and no code: its names are not the patient's.
  const QString other = Path("outro.pdf");
  WritePdf(other, {QStringLiteral("Nome: Outra Pessoa"), QStringLiteral("Examinador: Outro")});
  const QString behind = Path("depois.pdf");
  ASSERT_TRUE(RunTool(QStringLiteral("pdfunite"), {other, second, behind}));
  opened_.clear();
  dialog_.Reset();
  ASSERT_TRUE(ReadPdf(dialog_, behind));
  EXPECT_TRUE(opened_.isEmpty()) << opened_.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(dialog_.CodeEdit()->text(), CodeOf(b));
  EXPECT_EQ(dialog_.PatientOfCode(), Patient(QStringLiteral("Paciente B de Souza"),
                                             QStringLiteral("2"), QStringLiteral("Examinador B")));
}

// A PDF of twenty thousand pages: the dialog stays with the user while it is read, the reading
// counts its pages, "Parar a leitura" takes the code found so far, Cancel abandons the reading.
TEST_F(OpenPdfTest, ALongPdfIsReadWhileTheDialogStaysWithTheUser) {
  // A page with the code, then a thousand empty pages twenty times over, joined by qpdf: the
  // writer takes long for a file of many pages, which it keeps growing in memory.
  const QString first = Path("primeira.pdf");
  WritePdf(first, {QStringLiteral("Relatório"), CodeLine(CodeOf(Earlier()))});
  const QString empty = Path("vazias.pdf");
  WritePdf(empty, {}, 999);
  const QString pdf = Path("longo.pdf");
  QStringList join = {QStringLiteral("--empty"), QStringLiteral("--pages"), first};
  for (int i = 0; i < 20; ++i)
    join << empty;
  join << QStringLiteral("--") << pdf;
  ASSERT_TRUE(RunTool(QStringLiteral("qpdf"), join));
  platform::SetOpenFileHandler([pdf](const QString&) { return pdf; });
  dialog_.CodeEdit()->setText(QStringLiteral("abc"));
  dialog_.ChoosePdfButton()->click();
  // The click returned before the file was read: the result comes through the event loop.
  ASSERT_TRUE(dialog_.ReadingPdf());
  EXPECT_EQ(dialog_.CodeEdit()->text(), QStringLiteral("abc"));
  EXPECT_TRUE(dialog_.CodeEdit()->isReadOnly());
  EXPECT_FALSE(dialog_.OpenButton()->isEnabled());
  EXPECT_FALSE(dialog_.CompareButton()->isEnabled());
  EXPECT_FALSE(dialog_.StopReadingButton()->isHidden());
  EXPECT_TRUE(dialog_.ChoosePdfButton()->isHidden());
  const QRegularExpression counted(
      QStringLiteral("^Lendo “longo.pdf”: ([1-9]\\d*) de 20001 "
                     "páginas lidas…$"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return counted.match(dialog_.StatusLabel()->text()).hasMatch(); }, 60000))
      << dialog_.StatusLabel()->text().toStdString();

  dialog_.StopReadingButton()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog_.ReadingPdf(); }, 60000));
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(dialog_.CodeEdit()->text(), CodeOf(Earlier()));
  EXPECT_FALSE(dialog_.CodeEdit()->isReadOnly());
  EXPECT_TRUE(dialog_.OpenButton()->isEnabled());
  EXPECT_TRUE(dialog_.StatusLabel()->text().contains(QStringLiteral("Leitura interrompida")))
      << dialog_.StatusLabel()->text().toStdString();

  // Cancel (and Escape) while reading: the dialog closes, the reading is abandoned.
  dialog_.Reset();
  dialog_.CodeEdit()->setText(QStringLiteral("abc"));
  dialog_.ChoosePdfButton()->click();
  ASSERT_TRUE(dialog_.ReadingPdf());
  int result = -1;
  QObject::connect(&dialog_, &QDialog::finished, &dialog_, [&result](int r) { result = r; });
  dialog_.CancelButton()->click();
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_FALSE(dialog_.ReadingPdf());
  QTest::qWait(50);  // an abandoned reading's result never arrives
  EXPECT_EQ(dialog_.CodeEdit()->text(), QStringLiteral("abc"));
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
}

// What a PDF brings is cleaned as typed text is: control and bidirectional formatting characters
// dropped, each text cut to its field's length; from the metadata and off the page alike.
TEST_F(OpenPdfTest, ControlAndBidirectionalCharactersFromAPdfAreDropped) {
  const QString dirty = QStringLiteral(
      "Ana\a \x1b[31mLima\x7f \u202Eavlis\u202C \u2067Sousa\u2069"
      " \u200FCRO-SP");
  const QString clean = QStringLiteral("Ana [31mLima avlis Sousa CRO-SP");
  const QString longName = QString(100, QLatin1Char('a'));
  {
    // The program's metadata, as another program could have written it.
    const QString pdf = Path("metadados.pdf");
    const auto printer = platform::QPrinterService::PdfFile(
        pdf, QStringLiteral("Odontorisco"), {CodeOf(Earlier()), longName, dirty, dirty});
    platform::PrintDocument(*printer, [&] {
      printer->canvas().SetFont(QStringLiteral("Times New Roman"), 10, false);
      printer->canvas().TextOut(1200, 1200, CodeLine(CodeOf(Earlier())));
    });
    printer->Finish();
    ASSERT_TRUE(ReadPdf(dialog_, pdf));
    EXPECT_EQ(dialog_.PatientOfCode(),
              Patient(QString(RiskModel::Patient::kNameMax, QLatin1Char('a')),
                      platform::LeftCharacters(clean, RiskModel::Patient::kIdentMax), clean));
  }
  {
    // Printed on the page.
    const QString pdf = Path("pagina.pdf");
    SaveDocuments(pdf, Earlier(), NotesOf(dirty, QStringLiteral("1"), dirty), false);
    dialog_.Reset();
    ASSERT_TRUE(ReadPdf(dialog_, pdf));
    const RiskModel::VisitNotes read = dialog_.PatientOfCode();
    for (const std::string& text : {read.patient.name, read.examiner}) {
      const QString value = QString::fromStdString(text);
      EXPECT_EQ(value, platform::SingleLineText(value)) << text;
      EXPECT_FALSE(value.isEmpty());
    }
  }
}

// Markup in what a PDF brings shows as typed and is never read: in the dialog's status, in the
// fields to confirm, in the summary and its pop-up, from the metadata and off the page alike.
TEST_F(OpenAssessmentTest, MarkupFromAPdfShowsAsPlainText) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString picture = QDir(folder.path()).filePath(QStringLiteral("imagem.png"));
  ASSERT_TRUE(QImage(64, 64, QImage::Format_RGB32).save(picture));
  const QString name = QStringLiteral("<img src=\"file://%1\">").arg(picture).left(70);
  const QString examiner = QStringLiteral("<table><tr><td>Dra. <b>Lima</b> & Cia.</td></tr>");
  for (const bool metadata : {true, false}) {
    SCOPED_TRACE(metadata ? "from the metadata" : "off the page");
    QString pdf = QDir(folder.path()).filePath(QStringLiteral("marcado.pdf"));
    QFile::remove(pdf);
    SaveDocuments(pdf, Earlier(), NotesOf(name, QStringLiteral("<b>1</b>"), examiner), metadata);
    platform::SetQuestionHandler([](const QString&) { return true; });
    Click(4);
    QStringList confirmed;
    OpenWith(
        [&](TOpenAssessment& d) {
          EXPECT_TRUE(ReadPdf(d, pdf));
          EXPECT_EQ(d.StatusLabel()->textFormat(), Qt::PlainText);
          EXPECT_TRUE(d.StatusLabel()->text().contains(QStringLiteral("Paciente: ") + name))
              << d.StatusLabel()->text().toStdString();
          return TypeAndClick(d, d.CodeEdit()->text(), d.OpenButton());
        },
        [&](QDialog& dialog) {
          auto& confirm = static_cast<TPdfPatient&>(dialog);
          confirmed << confirm.NameEdit()->text() << confirm.IdentEdit()->text()
                    << confirm.ExaminerEdit()->text();
          return int(QDialog::Accepted);
        });
    EXPECT_EQ(confirmed, QStringList({name, QStringLiteral("<b>1</b>"), examiner}));
    for (const auto& [label, text] : {std::pair{"Label33", name}, std::pair{"Label36", examiner},
                                      std::pair{"Label34", QStringLiteral("<b>1</b>")}}) {
      const auto* shown = form().findChild<QLabel*>(QLatin1String(label));
      EXPECT_EQ(shown->textFormat(), Qt::PlainText) << label;
      // Whole, or as much as fits with "…" and whole as its hint.
      if (shown->text() != text) {
        EXPECT_TRUE(shown->text().endsWith(QChar(0x2026))) << label;
        EXPECT_TRUE(text.startsWith(shown->text().chopped(1))) << label;
        EXPECT_EQ(platform::PopupText(*shown), QStringLiteral("<p style=\"white-space:pre\">") +
                                                   text.toHtmlEscaped() + QStringLiteral("</p>"))
            << label;
      }
    }
  }
}

}  // namespace
