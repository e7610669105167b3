// The save-as-PDF command driven without the main window: the print dialog answered through the
// modal seam, the save dialog through its own seam, the saved file read back with pdfinfo,
// pdffonts, pdftotext and pdftoppm.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <QByteArray>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLatin1Char>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "PrintCommandFixture.h"
#include "app/commands/SavePdfCommand.h"
#include "app/dialogs/Printval.h"
#include "common/Rounding.h"
#include "model/RiskModel.h"
#include "platform/Dialogs.h"
#include "support/FileSizeLimit.h"
#include "support/TestHooks.h"
#include "support/pdf_pages.h"

namespace {

namespace fs = std::filesystem;

fs::path PathOf(const QString& file) {
  return fs::path(file.toStdString());
}

QString PdfText(const QString& file) {
  return pdf_pages::RunTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
}

QByteArray Contents(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file's permissions for its owner, group and others.
QFileDevice::Permissions ModeBits(const QString& file) {
  return QFile::permissions(file) &
         ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

class SavePdfCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    print_test::EnterExamplePatient({"2", "1", "3", "2", "1", "2", "0", " ", " ", "1"}, store_,
                                    assessment_, notes_);
    SetComments(30);
    platform::SetMessageHandler([this](const QString& text) { messages_.append(text); });
    platform::SetModalHandler([this](QDialog& dialog) {
      ++printDialogOpenings_;
      if (choose_)
        choose_(static_cast<TPrintDlg&>(dialog));
      return printDialogAnswer_;
    });
    platform::SetSaveFileHandler([this](const QString& title, const QString& proposed) {
      asked_.emplace_back(title, proposed);
      return chosen_;
    });
    chosen_ = InFolder(QStringLiteral("relatorio.pdf"));
  }

  void SetComments(int count) {
    notes_.comments.clear();
    for (int i = 1; i <= count; ++i)
      notes_.comments.push_back(QStringLiteral("Comentário número %1").arg(i).toStdString());
  }

  QString InFolder(const QString& name) const { return QDir(folder_.path()).filePath(name); }

  void Save() {
    app::RunSavePdfCommand(print_test::RequestFor(assessment_, notes_, advice_), dialog_,
                           lastFolder_, nullptr);
  }

  // The folder's files, hidden ones too.
  QStringList FolderFiles() const {
    return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }

  TestHooksGuard hooks_;
  QTemporaryDir folder_;
  RiskModel::FactorStore store_;
  RiskModel::Assessment assessment_;
  RiskModel::VisitNotes notes_;
  TPrintDlg dialog_;
  std::vector<std::string> advice_;
  QStringList messages_;
  std::function<void(TPrintDlg&)> choose_;
  int printDialogAnswer_ = QDialog::Accepted;
  int printDialogOpenings_ = 0;
  QString chosen_;
  std::vector<std::pair<QString, QString>> asked_;  // title and proposed path of each request
  QString lastFolder_;
};

struct ModeCase {
  bool colour;
};

class SavePdfModeTest : public SavePdfCommandTest,
                        public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SavePdfModeTest, OnePdfHoldsTheReportThenTheInterpretationAsEmbeddedText) {
  choose_ = [](TPrintDlg& d) {
    (GetParam().colour ? d.RadioButton2() : d.RadioButton1())->setChecked(true);
  };
  Save();
  ASSERT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
  const fs::path pdf = PathOf(chosen_);
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(FolderFiles(), QStringList({QStringLiteral("relatorio.pdf")})) << "no draft left";

  // 30 comment lines: the report's two pages, then the interpretation's one.
  EXPECT_EQ(pdf_pages::PageCount(pdf), 3);
  EXPECT_TRUE(
      pdf_pages::InfoField(pdf, QStringLiteral("Page size")).contains(QStringLiteral("A4")));
  EXPECT_EQ(pdf_pages::InfoField(pdf, QStringLiteral("Title")),
            QStringLiteral("Odontorisco - Paciente Exemplo"));
  // Every font is embedded (the listing's "emb" column).
  const QStringList fonts = pdf_pages::RunTool(QStringLiteral("pdffonts"), {chosen_})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                .mid(2);
  ASSERT_FALSE(fonts.isEmpty());
  for (const QString& font : fonts)
    EXPECT_TRUE(font.contains(QStringLiteral(" yes "))) << font.toStdString();
  // Archival: PDF/A-1b named in the metadata, and not encrypted.
  const QString metadata =
      pdf_pages::RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), chosen_});
  EXPECT_TRUE(metadata.contains(QStringLiteral("pdfaid:part=\"1\"")) ||
              metadata.contains(QStringLiteral("<pdfaid:part>1</pdfaid:part>")))
      << metadata.toStdString();
  EXPECT_TRUE(metadata.contains(QStringLiteral("pdfaid:conformance=\"B\"")) ||
              metadata.contains(QStringLiteral("<pdfaid:conformance>B</pdfaid:conformance>")))
      << metadata.toStdString();
  EXPECT_EQ(pdf_pages::InfoField(pdf, QStringLiteral("Encrypted")), QStringLiteral("no"));

  const QString first = pdf_pages::PageText(pdf, 1, false);
  const QString chance = QString::fromStdString(RoundedPercentText(store_.ChancePercent()));
  for (const QString& expected :
       {QStringLiteral("Paciente Exemplo"), QStringLiteral("Comentários"),
        QStringLiteral("Comentário número 25"), chance + QStringLiteral(" %"),
        QString::fromStdString(RoundedPercentText(store_.DietPercent())) + QStringLiteral(" %")}) {
    EXPECT_TRUE(first.contains(expected)) << expected.toStdString();
  }
  EXPECT_TRUE(pdf_pages::PageText(pdf, 2, false).contains(QStringLiteral("Comentário número 30")));
  const QString advice = pdf_pages::PageText(pdf, 3, false);
  EXPECT_TRUE(advice.contains(QStringLiteral("Interpretação preliminar e medidas propostas")));
  EXPECT_TRUE(advice.contains(QStringLiteral("Paciente Exemplo")));
  ASSERT_FALSE(advice_.empty());
  EXPECT_TRUE(
      advice.simplified().contains(QString::fromStdString(advice_.front()).simplified().left(25)));

  // The diagram in the chosen mode: the chart's colours, or none at all.
  const std::vector<QImage> pages = pdf_pages::RenderPages(pdf, 30, QStringLiteral("look"));
  ASSERT_EQ(pages.size(), 3u);
  if (GetParam().colour)
    EXPECT_GT(pdf_pages::ColouredPixels(pages[0]), 500);
  else
    EXPECT_EQ(pdf_pages::ColouredPixels(pages[0]), 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothModes, SavePdfModeTest,
                         ::testing::Values(ModeCase{false}, ModeCase{true}));

TEST_F(SavePdfCommandTest, LongCommentsStillBreakIntoTheirPages) {
  SetComments(81);  // 25 on the first page, 55 on the second, the last on a third
  choose_ = [](TPrintDlg& d) { d.CheckBox2()->setChecked(false); };
  Save();
  const fs::path pdf = PathOf(chosen_);
  ASSERT_EQ(pdf_pages::PageCount(pdf), 3);
  EXPECT_FALSE(pdf_pages::PageText(pdf, 1, false).contains(QStringLiteral("número 26")));
  const QString second = pdf_pages::PageText(pdf, 2, false);
  EXPECT_TRUE(second.contains(QStringLiteral("Comentários (cont.)")));
  EXPECT_TRUE(second.contains(QStringLiteral("Comentário número 80")));
  EXPECT_TRUE(pdf_pages::PageText(pdf, 3, false).contains(QStringLiteral("Comentário número 81")));
  EXPECT_FALSE(PdfText(chosen_).contains(QStringLiteral("Interpretação preliminar")));
}

TEST_F(SavePdfCommandTest, ProposesTheNameInTheHomeFolderThenTheLastFolderUsed) {
  notes_.patient.name = QStringLiteral("Zé: da/Silva <\"filho\">?").toStdString();
  // The name carries the visit's day: the assessment's, dated as the window dates it, by the
  // notes' date.
  ASSERT_EQ(notes_.dateText, "22/12/2026");
  assessment_.date = std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{12},
                                                 std::chrono::day{22}};
  const QString today = QStringLiteral("2026-12-22");
  Save();
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].first, QStringLiteral("Salvar como PDF"));
  EXPECT_EQ(asked_[0].second,
            QDir::home().filePath(QStringLiteral("Odontorisco - Zé da Silva filho - ") + today +
                                  QStringLiteral(".pdf")));
  EXPECT_EQ(pdf_pages::InfoField(PathOf(chosen_), QStringLiteral("Title")),
            QStringLiteral("Odontorisco - ") + QString::fromStdString(notes_.patient.name));

  notes_.patient.name.clear();
  Save();
  ASSERT_EQ(asked_.size(), 2u);
  EXPECT_EQ(asked_[1].second,
            InFolder(QStringLiteral("Odontorisco - ") + today + QStringLiteral(".pdf")));
  EXPECT_EQ(pdf_pages::InfoField(PathOf(chosen_), QStringLiteral("Title")),
            QStringLiteral("Odontorisco"));
}

TEST_F(SavePdfCommandTest, CancelInEitherDialogOrNothingChosenWritesNothing) {
  printDialogAnswer_ = QDialog::Rejected;
  Save();
  EXPECT_TRUE(asked_.empty());
  printDialogAnswer_ = QDialog::Accepted;
  choose_ = [](TPrintDlg& d) {
    d.CheckBox1()->setChecked(false);
    d.CheckBox2()->setChecked(false);
  };
  Save();
  EXPECT_TRUE(asked_.empty()) << "nothing to save, no save dialog";
  choose_ = [](TPrintDlg& d) { d.CheckBox1()->setChecked(true); };
  chosen_.clear();  // the save dialog cancelled
  Save();
  EXPECT_EQ(asked_.size(), 1u);
  EXPECT_EQ(printDialogOpenings_, 3);
  EXPECT_FALSE(advice_.empty());
  EXPECT_TRUE(FolderFiles().isEmpty());
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_TRUE(lastFolder_.isEmpty());
}

TEST_F(SavePdfCommandTest, AFailedWriteLeavesNoFileAndTheExistingOneAsItWas) {
  const QString existing = InFolder(QStringLiteral("relatorio.pdf"));
  {
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("o relatório anterior");
  }
  choose_ = [](TPrintDlg& d) {
    d.CheckBox1()->setChecked(false);
    d.RadioButton2()->setChecked(true);
  };
  const RiskModel::VisitNotes before = notes_;

  struct Failure {
    const char* what;
    QString path;
    bool fullDisk;
    const char* cause;
  };
  const QString tooLong = InFolder(QString(300, QLatin1Char('x')) + QStringLiteral(".pdf"));
  const std::vector<Failure> failures = {
      {"disk full", existing, true, "disco pode estar cheio"},
      {"name refused", tooLong, false, "não aceita o nome"},
      {"missing folder", InFolder(QStringLiteral("nao-existe/r.pdf")), false, "não existe"},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.what);
    messages_.clear();
    chosen_ = failure.path;
    if (failure.fullDisk) {
      const test_support::FileSizeLimit limit(8 * 1024);
      Save();
    } else {
      Save();
    }
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("Não foi possível salvar o PDF.")));
    EXPECT_TRUE(messages_[0].contains(QString::fromUtf8(failure.cause)))
        << messages_[0].toStdString();
    EXPECT_EQ(FolderFiles(), QStringList({QStringLiteral("relatorio.pdf")}))
        << "no partial file, no draft";
    EXPECT_EQ(Contents(existing), QByteArray("o relatório anterior"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  // Scores, notes and the dialog's choices as they were; the last folder not taken from a
  // failure.
  EXPECT_EQ(store_.StoredScore(1), "2");
  EXPECT_EQ(notes_.comments, before.comments);
  EXPECT_EQ(notes_.patient.name, before.patient.name);
  EXPECT_FALSE(dialog_.CheckBox1()->isChecked());
  EXPECT_TRUE(dialog_.RadioButton2()->isChecked());
  EXPECT_TRUE(lastFolder_.isEmpty());

  // The same command then replaces the file whole.
  messages_.clear();
  chosen_ = existing;
  Save();
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(Contents(existing).startsWith("%PDF-"));
  EXPECT_EQ(FolderFiles(), QStringList({QStringLiteral("relatorio.pdf")}));
}

TEST_F(SavePdfCommandTest, AFolderThatRefusesWritingGivesTheMessage) {
  // As root a folder without write permission still takes files; the process file system's
  // folders refuse new files to everyone.
  const bool root = ::geteuid() == 0;
  const QString folder = root ? QStringLiteral("/proc") : folder_.path();
  if (!root) {
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  }
  chosen_ = folder + QStringLiteral("/relatorio.pdf");
  Save();
  if (!root)
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("Não foi possível criar um arquivo na pasta")))
      << messages_[0].toStdString();
  EXPECT_TRUE(messages_[0].contains(folder));
  EXPECT_FALSE(QFile::exists(chosen_));
  EXPECT_TRUE(FolderFiles().isEmpty());
}

}  // namespace

namespace {

TEST_F(SavePdfCommandTest, SavingOverALinkWritesTheFileItLeadsTo) {
  const QString target = InFolder(QStringLiteral("arquivo/relatorio.pdf"));
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("arquivo")));
  {
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("o relatório anterior");
  }
  ASSERT_TRUE(QFile::setPermissions(
      target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
  // A relative link, as `ln -s arquivo/relatorio.pdf` makes, and a link to that link.
  const fs::path link = PathOf(InFolder(QStringLiteral("atalho.pdf")));
  fs::create_symlink("arquivo/relatorio.pdf", link);
  fs::create_symlink("atalho.pdf", PathOf(InFolder(QStringLiteral("atalho2.pdf"))));
  for (const QString& chosen : {QStringLiteral("atalho.pdf"), QStringLiteral("atalho2.pdf")}) {
    SCOPED_TRACE(chosen.toStdString());
    chosen_ = InFolder(chosen);
    Save();
    ASSERT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fs::is_symlink(PathOf(chosen_)));
    EXPECT_EQ(fs::read_symlink(link), fs::path("arquivo/relatorio.pdf"));
    EXPECT_TRUE(Contents(target).startsWith("%PDF-"));
    EXPECT_EQ(ModeBits(target),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup)
        << "the file keeps its permissions";
    EXPECT_EQ(QDir(InFolder(QStringLiteral("arquivo"))).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("relatorio.pdf")}));
  }
}

TEST_F(SavePdfCommandTest, AWriteProtectedFileIsNotReplaced) {
  const QString existing = InFolder(QStringLiteral("relatorio.pdf"));
  {
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("o relatório anterior");
  }
  const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  ASSERT_TRUE(QFile::setPermissions(existing, readOnly));  // 0444
  chosen_ = existing;
  Save();
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("protegido contra gravação")))
      << messages_[0].toStdString();
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("relatorio.pdf")));
  EXPECT_EQ(Contents(existing), QByteArray("o relatório anterior"));
  EXPECT_EQ(ModeBits(existing), readOnly);
  EXPECT_EQ(FolderFiles(), QStringList({QStringLiteral("relatorio.pdf")}));
}

TEST_F(SavePdfCommandTest, TheChosenNameBecomesAPdfsNameOrIsRefused) {
  // A name typed with another ending gets ".pdf"; the file of that name was not seen by the
  // save dialog, so replacing it is asked here, and a "no" keeps it.
  const QString existing = InFolder(QStringLiteral("relatorio.txt.pdf"));
  {
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("o relatório anterior");
  }
  QStringList questions;
  bool answer = false;
  platform::SetQuestionHandler([&](const QString& text) {
    questions.append(text);
    return answer;
  });
  chosen_ = InFolder(QStringLiteral("relatorio.txt"));
  Save();
  ASSERT_EQ(questions.size(), 1);
  EXPECT_TRUE(questions[0].contains(QStringLiteral("relatorio.txt.pdf")));
  EXPECT_EQ(Contents(existing), QByteArray("o relatório anterior"));
  answer = true;
  Save();
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(Contents(existing).startsWith("%PDF-"));
  EXPECT_EQ(FolderFiles(), QStringList({QStringLiteral("relatorio.txt.pdf")}));

  // Hidden or blank names are refused, and nothing is written.
  for (const QString& name : {QStringLiteral(".oculto"), QStringLiteral("  .pdf")}) {
    messages_.clear();
    chosen_ = InFolder(name);
    Save();
    ASSERT_EQ(messages_.size(), 1) << name.toStdString();
    EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("Não foi possível salvar o PDF.")));
  }
  EXPECT_EQ(FolderFiles(), QStringList({QStringLiteral("relatorio.txt.pdf")}));
  EXPECT_EQ(questions.size(), 2);
  EXPECT_TRUE(lastFolder_ == folder_.path());
}

}  // namespace
