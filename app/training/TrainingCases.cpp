#include "app/training/TrainingCases.h"

#include <cstddef>
#include <string>
#include <string_view>

#include <QBoxLayout>
#include <QByteArray>
#include <QChar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QSaveFile>
#include <QScreen>
#include <QSize>
#include <QStringList>

#include "app/session/PatientSession.h"
#include "app/training/CaseCheck.h"
#include "app/training/ClassResultWindow.h"
#include "app/training/WindowPlace.h"
#include "batch/AnswerSheet.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Labels.h"
#include "training/CaseFolder.h"

using platform::kSansFace;
using platform::kSerifFace;
using platform::PixelFont;

namespace {

constexpr int kLongestStudent = 60;
// The largest spreadsheet of answers read: a class of hundreds doing every case is far smaller.
constexpr qint64 kLargestAnswerSheet = 16 * 1024 * 1024;

QString Utf8Text(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A spreadsheet's bytes, when it is a file that can be read (an empty array for a file that does
// not exist yet); nothing when it cannot be read or is too large.
std::optional<QByteArray> ReadSheetBytes(const QString& path) {
  QFile file(path);
  if (!file.exists())
    return QByteArray();
  if (file.size() > kLargestAnswerSheet || !file.open(QIODevice::ReadOnly))
    return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    return std::nullopt;
  return bytes;
}
// Room for a dialog's frame and caption.
constexpr QSize kFrameExtra{16, 40};

// Sizes a dialog to fit the screen its owner is on.
void FitOnScreen(QWidget& dialog, const QWidget& owner) {
  const QScreen* screen = owner.screen();
  dialog.resize(app::SizeWithin(app::kTrainingDialogSize,
                                screen != nullptr ? screen->availableGeometry() : QRect(),
                                kFrameExtra));
}

}  // namespace

QString ProposedAnswerName(const QString& caseId, const QString& student) {
  const auto kept = [](const QString& text) {
    QString out;
    bool gap = false;
    for (const QChar c : text) {
      if (c.isLetterOrNumber()) {
        if (gap && !out.isEmpty())
          out += QLatin1Char('-');
        out += c;
        gap = false;
      } else {
        gap = true;
      }
    }
    return out;
  };
  QString name = kept(caseId);
  const QString who = kept(student);
  if (!who.isEmpty())
    name += (name.isEmpty() ? QString() : QStringLiteral("-")) + who;
  if (name.isEmpty())
    name = QStringLiteral("resposta");
  return name + QString::fromUtf8(training::kAnswerFileEnding.data(),
                                  static_cast<qsizetype>(training::kAnswerFileEnding.size()));
}

bool WriteWholeFile(const QString& path, const QByteArray& contents) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return false;
  if (file.write(contents) != contents.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

TTrainingCases::TTrainingCases(const app::PatientSession& session, const QString& caseFolder,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setObjectName(QStringLiteral("TrainingCases"));
  setWindowTitle(QStringLiteral("Casos para treino"));
  setFont(PixelFont(kSansFace, 13));
  platform::SetBlackText(*this);
  resize(kWidth, kHeight);

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(10, 8, 10, 10);
  root->setSpacing(6);
  root->addWidget(platform::NewLabel(this, "CasesLabel", QStringLiteral("Escolha um caso:"),
                                     PixelFont(kSansFace, 13, true)));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("CaseList"));
  list_->setFixedHeight(150);
  root->addWidget(list_);
  problems_ = platform::NewLabel(this, "Problems", QString(), PixelFont(kSansFace, 12));
  problems_->setWordWrap(true);
  problems_->setTextFormat(Qt::PlainText);
  problems_->hide();
  root->addWidget(problems_);

  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("CaseText"));
  text_->setAccessibleName(QStringLiteral("Texto do caso"));
  text_->setReadOnly(true);
  text_->setFont(PixelFont(kSerifFace, 15));
  text_->setPlaceholderText(QStringLiteral("O texto do caso escolhido aparece aqui."));
  root->addWidget(text_, 1);

  auto* who = new QHBoxLayout;
  who->addWidget(platform::NewLabel(this, "StudentLabel",
                                    QStringLiteral("Estudante (nome ou número):"),
                                    PixelFont(kSansFace, 13)));
  student_ = new QLineEdit(this);
  student_->setObjectName(QStringLiteral("StudentName"));
  student_->setMaxLength(kLongestStudent);
  who->addWidget(student_, 1);
  root->addLayout(who);

  auto* buttons = new QHBoxLayout;
  check_ = new QPushButton(QStringLiteral("Conferir"), this);
  check_->setObjectName(QStringLiteral("CheckBtn"));
  save_ = new QPushButton(QStringLiteral("Salvar resposta"), this);
  save_->setObjectName(QStringLiteral("SaveBtn"));
  auto* close = new QPushButton(QStringLiteral("Fechar"), this);
  close->setObjectName(QStringLiteral("CloseBtn"));
  buttons->addWidget(check_);
  buttons->addWidget(save_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  root->addLayout(buttons);
  auto* teacher = new QHBoxLayout;
  folder_ = new QPushButton(QStringLiteral("Pasta de casos…"), this);
  folder_->setObjectName(QStringLiteral("FolderBtn"));
  classResult_ = new QPushButton(QStringLiteral("Resultado da turma…"), this);
  classResult_->setObjectName(QStringLiteral("ClassResultBtn"));
  classSheet_ = new QPushButton(QStringLiteral("Planilha da turma…"), this);
  classSheet_->setObjectName(QStringLiteral("ClassSheetBtn"));
  teacher->addWidget(platform::NewLabel(this, "TeacherLabel", QStringLiteral("Professor:"),
                                        PixelFont(kSansFace, 13)));
  teacher->addWidget(folder_);
  teacher->addWidget(classResult_);
  teacher->addWidget(classSheet_);
  teacher->addStretch(1);
  root->addLayout(teacher);
  status_ = platform::NewLabel(this, "Status", QString(), PixelFont(kSansFace, 12));
  status_->setWordWrap(true);
  status_->setTextFormat(Qt::PlainText);
  root->addWidget(status_);

  connect(check_, &QPushButton::clicked, this, [this] { Check(); });
  connect(save_, &QPushButton::clicked, this, [this] { SaveAnswer(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  connect(folder_, &QPushButton::clicked, this, [this] { AddCaseFolder(); });
  connect(classResult_, &QPushButton::clicked, this, [this] { ShowClassResult(); });
  connect(classSheet_, &QPushButton::clicked, this, [this] { ShowClassSheet(); });
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { ShowCase(row); });

  const training::CaseFolderReading bank =
      training::ReadCaseFolder(QDir(caseFolder).absolutePath().toStdString());
  cases_ = bank.cases;
  for (const training::TrainingCase& c : cases_) {
    auto* item = new QListWidgetItem(QString::fromStdString(c.text.title), list_);
    item->setToolTip(QString::fromStdString(c.id));
  }
  if (cases_.empty())
    problemLines_ << QStringLiteral("Nenhum caso de treino foi encontrado em %1.")
                         .arg(QDir::toNativeSeparators(caseFolder));
  for (const std::string& problem : bank.problems)
    problemLines_ << QString::fromStdString(problem);
  problems_->setText(problemLines_.join(QLatin1Char('\n')));
  problems_->setVisible(!problemLines_.isEmpty());
  ShowCase(-1);
}

TTrainingCases::~TTrainingCases() = default;

const training::TrainingCase* TTrainingCases::CurrentCase() const {
  const int row = list_->currentRow();
  return row >= 0 && row < static_cast<int>(cases_.size()) ? &cases_[static_cast<std::size_t>(row)]
                                                           : nullptr;
}

training::StudentAnswer TTrainingCases::CurrentAnswer() const {
  const training::TrainingCase* chosen = CurrentCase();
  const RiskModel::FactorStore& store = session_.Store();
  return training::AnswerOf(student_->text().trimmed().toStdString(),
                            chosen ? chosen->id : std::string(), store.StoredScores(),
                            store.CountryChoice(), store.GroupChoice());
}

void TTrainingCases::ShowCase(int row) {
  const training::TrainingCase* chosen = CurrentCase();
  check_->setEnabled(chosen != nullptr && row >= 0);
  save_->setEnabled(chosen != nullptr && row >= 0);
  status_->clear();
  if (chosen == nullptr) {
    text_->clear();
    return;
  }
  text_->setPlainText(QString::fromStdString(training::CaseTextForReading(chosen->text)));
  status_->setText(
      QStringLiteral("Dê os escores deste caso na janela principal e então clique em Conferir."));
}

void TTrainingCases::Check() {
  const training::TrainingCase* chosen = CurrentCase();
  if (chosen == nullptr)
    return;
  if (checkDialog_ == nullptr)
    checkDialog_ = new TCaseCheck(this);
  FitOnScreen(*checkDialog_, *this);
  checkDialog_->Load(*chosen, CurrentAnswer());
  platform::ExecModal(*checkDialog_);
}

void TTrainingCases::SaveAnswer() {
  const training::TrainingCase* chosen = CurrentCase();
  if (chosen == nullptr)
    return;
  const training::StudentAnswer answer = CurrentAnswer();
  if (answer.student.empty()) {
    platform::ShowStopMessage(
        this, QStringLiteral("Escreva o nome ou número do estudante antes de salvar a resposta."));
    student_->setFocus();
    return;
  }
  const QString folder =
      !lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir() ? lastFolder_ : QDir::homePath();
  const QString path = platform::AskSaveFileName(
      this, QStringLiteral("Salvar resposta"),
      QDir(folder).filePath(ProposedAnswerName(QString::fromStdString(answer.caseId),
                                               QString::fromStdString(answer.student))),
      QStringLiteral("Resposta de treino (*.resposta);;Planilha de respostas (*.csv)"),
      QStringLiteral("resposta"));
  if (path.isEmpty())
    return;
  if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
    AddToAnswerSheet(path, answer);
    return;
  }
  if (!WriteWholeFile(path, QByteArray::fromStdString(training::AnswerFileText(answer)))) {
    platform::ShowStopMessage(
        this,
        QStringLiteral("A resposta não pôde ser salva em %1.").arg(QDir::toNativeSeparators(path)));
    return;
  }
  lastFolder_ = QFileInfo(path).absolutePath();
  status_->setText(QStringLiteral("Resposta salva em %1.").arg(QDir::toNativeSeparators(path)));
}

void TTrainingCases::AddToAnswerSheet(const QString& path, const training::StudentAnswer& answer) {
  const QString shown = QDir::toNativeSeparators(path);
  const std::optional<QByteArray> existing = ReadSheetBytes(path);
  if (!existing) {
    platform::ShowStopMessage(
        this,
        QStringLiteral("A planilha %1 não pôde ser lida: a resposta não foi salva.").arg(shown));
    return;
  }
  const batch::AnswerSheetWriting sheet = batch::AddAnswerRow(
      std::string_view(existing->constData(), static_cast<std::size_t>(existing->size())), answer);
  if (!sheet.error.empty()) {
    platform::ShowStopMessage(
        this,
        QStringLiteral("A resposta não foi salva em %1: %2").arg(shown, Utf8Text(sheet.error)));
    return;
  }
  if (!WriteWholeFile(path, QByteArray::fromStdString(sheet.bytes))) {
    platform::ShowStopMessage(this,
                              QStringLiteral("A resposta não pôde ser salva em %1.").arg(shown));
    return;
  }
  lastFolder_ = QFileInfo(path).absolutePath();
  status_->setText(QStringLiteral("Resposta acrescentada à planilha %1.").arg(shown));
}

void TTrainingCases::AddCaseFolder() {
  const QString folder =
      platform::AskFolder(this, QStringLiteral("Pasta de casos do professor"), QString());
  if (folder.isEmpty())
    return;
  std::vector<std::string> known;
  known.reserve(cases_.size());
  for (const training::TrainingCase& c : cases_)
    known.push_back(c.id);
  const training::CaseFolderReading own =
      training::ReadCaseFolder(QDir(folder).absolutePath().toStdString(), known);
  for (const training::TrainingCase& c : own.cases) {
    cases_.push_back(c);
    auto* item = new QListWidgetItem(QString::fromStdString(c.text.title), list_);
    item->setToolTip(QString::fromStdString(c.id));
  }
  QStringList problems;
  for (const std::string& problem : own.problems)
    problems << QString::fromStdString(problem);
  status_->setText(QStringLiteral("%1 caso(s) da pasta entraram na lista.").arg(own.cases.size()));
  if (!problems.isEmpty())
    platform::ShowStopMessage(
        this, QStringLiteral("Alguns arquivos da pasta %1 não são casos válidos:\n\n%2")
                  .arg(QDir::toNativeSeparators(folder), problems.join(QLatin1Char('\n'))));
}

void TTrainingCases::ShowClassResult() {
  const QString folder =
      platform::AskFolder(this, QStringLiteral("Pasta das respostas da turma"), lastFolder_);
  if (folder.isEmpty())
    return;
  if (classResultDialog_ == nullptr)
    classResultDialog_ = new TClassResult(this);
  FitOnScreen(*classResultDialog_, *this);
  classResultDialog_->Load(folder, cases_);
  platform::ExecModal(*classResultDialog_);
}

void TTrainingCases::ShowClassSheet() {
  const QString path =
      platform::AskOpenFileName(this, QStringLiteral("Planilha das respostas da turma"),
                                lastFolder_, QStringLiteral("Planilha de respostas (*.csv)"));
  if (path.isEmpty())
    return;
  const QString shown = QDir::toNativeSeparators(path);
  const std::optional<QByteArray> bytes = ReadSheetBytes(path);
  if (!bytes || !QFileInfo::exists(path)) {
    platform::ShowStopMessage(this, QStringLiteral("A planilha %1 não pôde ser lida.").arg(shown));
    return;
  }
  const batch::AnswerSheetReading reading = batch::ReadAnswerSheet(
      std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
  if (!reading.failure.empty()) {
    platform::ShowStopMessage(this, QStringLiteral("A planilha %1 não pôde ser lida: %2")
                                        .arg(shown, Utf8Text(reading.failure)));
    return;
  }
  if (classResultDialog_ == nullptr)
    classResultDialog_ = new TClassResult(this);
  FitOnScreen(*classResultDialog_, *this);
  classResultDialog_->LoadAnswers(QStringLiteral("Respostas da planilha %1").arg(shown),
                                  reading.answers, reading.problems, cases_);
  platform::ExecModal(*classResultDialog_);
}
