#include "app/dialogs/OpenAssessment.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <QTimer>

#include "app/dialogs/DialogParts.h"
#include "app/dialogs/PdfAssessmentChoice.h"
#include "app/dialogs/PdfAssessments.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/PdfText.h"

using platform::kSansFace;
using platform::PixelFont;

QString CodeStatusText(const RiskModel::DecodeResult& decoded) {
  using RiskModel::CodeStatus;
  switch (decoded.status) {
    case CodeStatus::Valid: {
      const auto& d = decoded.assessment.date;
      return QStringLiteral("Avaliação de %1/%2/%3")
          .arg(static_cast<unsigned>(d.day()), 2, 10, QLatin1Char('0'))
          .arg(static_cast<unsigned>(d.month()), 2, 10, QLatin1Char('0'))
          .arg(static_cast<int>(d.year()), 4, 10, QLatin1Char('0'));
    }
    case CodeStatus::Empty:
      return QStringLiteral("Digite o código impresso no documento ou escolha um PDF.");
    case CodeStatus::BadSymbol:
      return QStringLiteral("O código tem um caractere que não faz parte dele.");
    case CodeStatus::WrongLength:
      return QStringLiteral("O código tem %1 símbolos; deveria ter %2.")
          .arg(decoded.symbols)
          .arg(RiskModel::kAssessmentCodeSymbols);
    case CodeStatus::CheckFailed:
      return QStringLiteral("O código não confere: há um símbolo errado ou dois trocados.");
    case CodeStatus::LaterVersion:
      return QStringLiteral("O código é de uma versão mais nova do programa.");
    case CodeStatus::OutOfRange:
      return QStringLiteral("O código não corresponde a nenhuma avaliação.");
  }
  return QString();
}

namespace {

// How often the status line counts the pages read, milliseconds.
constexpr int kProgressMs = 200;

QString Quoted(const QString& fileName) {
  return QStringLiteral("\u201c%1\u201d").arg(fileName);
}

// The codes a page's text prints, for the reading's thread.
QStringList CodesIn(const QString& pageText) {
  QStringList codes;
  for (const std::string& code : RiskModel::FindAssessmentCodes(pageText.toStdString()))
    codes << QString::fromStdString(code);
  return codes;
}

}  // namespace

TOpenAssessment::TOpenAssessment(QWidget* parent, platform::Content content)
    : platform::DeferredDialog(parent) {
  setObjectName(QStringLiteral("OpenAssessment"));
  setWindowTitle(QStringLiteral("Abrir avaliação"));
  if (content == platform::Content::Now)
    EnsureContent();
}

TOpenAssessment::~TOpenAssessment() {
  if (scanner_ != nullptr)
    scanner_->Abandon();
}

void TOpenAssessment::BuildContent() {
  auto* root = DialogColumn(*this, 6);

  auto* caption = new QLabel(QStringLiteral("&Código da avaliação"), this);
  caption->setObjectName(QStringLiteral("CodeLabel"));
  codeEdit_ = new QLineEdit(this);
  codeEdit_->setObjectName(QStringLiteral("CodeEdit"));
  codeEdit_->setFont(PixelFont(kSansFace, 16));
  codeEdit_->setMaxLength(40);
  codeEdit_->setMinimumWidth(280);
  codeEdit_->setAccessibleName(QStringLiteral("Código da avaliação"));
  caption->setBuddy(codeEdit_);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("StatusLabel"));
  // It names the file and the patient read from it: never read as markup.
  status_->setTextFormat(Qt::PlainText);
  status_->setWordWrap(true);
  status_->setMinimumHeight(3 * status_->fontMetrics().lineSpacing());
  status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  root->addWidget(caption);
  auto* codeRow = new QHBoxLayout;
  codeRow->addWidget(codeEdit_, 1);
  choosePdf_ = NewButton(*this, QStringLiteral("Escolher &PDF..."), "ChoosePdfButton");
  // In the same place while a PDF is read, of the same width.
  stopReading_ = NewButton(*this, QStringLiteral("&Parar a leitura"), "StopReadingButton");
  const int width = std::max(choosePdf_->sizeHint().width(), stopReading_->sizeHint().width());
  choosePdf_->setFixedWidth(width);
  stopReading_->setFixedWidth(width);
  stopReading_->hide();
  codeRow->addWidget(choosePdf_);
  codeRow->addWidget(stopReading_);
  root->addLayout(codeRow);
  root->addWidget(status_);

  open_ = NewButton(*this, QStringLiteral("Abrir"), "OpenButton", true);
  compare_ = NewButton(*this, QStringLiteral("&Comparar com a atual"), "CompareButton");
  cancel_ = NewButton(*this, QStringLiteral("Cancelar"), "CancelButton");
  root->addLayout(ButtonRow({open_, compare_, cancel_}));

  scanner_ = new platform::PdfScanner(this);
  progress_ = new QTimer(this);
  progress_->setInterval(kProgressMs);

  connect(codeEdit_, &QLineEdit::textChanged, this, &TOpenAssessment::UpdateStatus);
  connect(choosePdf_, &QPushButton::clicked, this, &TOpenAssessment::ChoosePdfClick);
  connect(stopReading_, &QPushButton::clicked, scanner_, &platform::PdfScanner::Stop);
  connect(scanner_, &platform::PdfScanner::Finished, this, &TOpenAssessment::PdfRead);
  connect(progress_, &QTimer::timeout, this, &TOpenAssessment::ShowProgress);
  connect(open_, &QPushButton::clicked, this, [this] { Finish(kOpen); });
  connect(compare_, &QPushButton::clicked, this, [this] { Finish(kCompare); });
  connect(cancel_, &QPushButton::clicked, this, &TOpenAssessment::reject);
  UpdateStatus();
  setFixedSize(sizeHint());
}

void TOpenAssessment::Reset() {
  EnsureContent();
  EndReading();
  codeEdit_->clear();
  pdfCode_.clear();
  pdfName_.clear();
  pdfPatient_ = RiskModel::VisitNotes{};
  pdfNote_.clear();
  UpdateStatus();
}

RiskModel::DecodeResult TOpenAssessment::Decoded() const {
  EnsureContent();
  return RiskModel::DecodeAssessment(codeEdit_->text().toStdString());
}

bool TOpenAssessment::ReadingPdf() const {
  EnsureContent();
  return scanner_->Running();
}

void TOpenAssessment::UpdateStatus() {
  if (ReadingPdf())
    return ShowProgress();
  QString text = CodeStatusText(Decoded());
  if (!pdfCode_.isEmpty() && codeEdit_->text() == pdfCode_) {
    const QString shown = ShownPatient(pdfPatient_.patient);
    text +=
        QLatin1Char('\n') + (shown.isEmpty() ? QStringLiteral("O PDF não diz de que paciente é.")
                                             : QStringLiteral("Paciente: ") + shown);
    if (!pdfNote_.isEmpty())
      text += QLatin1Char('\n') + pdfNote_;
  }
  status_->setText(text);
}

void TOpenAssessment::ShowProgress() {
  if (!ReadingPdf())
    return;
  const QString name = Quoted(QFileInfo(readingPdf_).fileName());
  const int pages = scanner_->PageCount();
  status_->setText(
      pages == 0 ? QStringLiteral("Lendo %1…").arg(name)
                 : QStringLiteral("Lendo %1: %2 de %3 páginas lidas…")
                       .arg(name, QString::number(scanner_->PagesRead()), QString::number(pages)));
}

void TOpenAssessment::ShowReading(bool reading) {
  codeEdit_->setReadOnly(reading);
  choosePdf_->setVisible(!reading);
  stopReading_->setVisible(reading);
  open_->setEnabled(!reading);
  compare_->setEnabled(!reading);
  if (reading) {
    progress_->start();
    stopReading_->setFocus(Qt::OtherFocusReason);
  } else {
    progress_->stop();
  }
}

void TOpenAssessment::EndReading() {
  const bool wasReading = ReadingPdf() || progress_->isActive();
  scanner_->Abandon();
  ShowReading(false);
  if (wasReading)
    codeEdit_->setFocus(Qt::OtherFocusReason);
}

void TOpenAssessment::reject() {
  EnsureContent();
  EndReading();
  platform::DeferredDialog::reject();
}

void TOpenAssessment::Finish(int result) {
  const RiskModel::DecodeResult decoded = Decoded();
  if (decoded.status != RiskModel::CodeStatus::Valid) {
    platform::ShowStopMessage(this, CodeStatusText(decoded));
    codeEdit_->setFocus();
    return;
  }
  done(result);
}

void TOpenAssessment::ChoosePdfClick() {
  EnsureContent();
  if (ReadingPdf())
    return;
  const QString path = platform::AskOpenFileName(this, QStringLiteral("Abrir avaliação salva"),
                                                 pdfFolder_, QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty())
    return;
  pdfFolder_ = QFileInfo(path).absolutePath();
  readingPdf_ = path;
  scanner_->Start({path, PdfPatientLabels(), CodesIn});
  ShowReading(true);
  ShowProgress();
}

void TOpenAssessment::PdfRead(const platform::PdfScan& scan) {
  const QString path = readingPdf_;
  const QString name = QFileInfo(path).fileName();
  EndReading();
  using platform::PdfTextStatus;
  const auto stop = [this](const QString& message) {
    platform::ShowStopMessage(this, message);
    UpdateStatus();
  };
  if (scan.status != PdfTextStatus::Read && scan.status != PdfTextStatus::NoText)
    return stop(platform::PdfTextProblem(scan.status, path));
  const std::vector<PdfAssessment> found = AssessmentsIn(scan);
  if (found.empty()) {
    if (scan.status == PdfTextStatus::NoText)
      return stop(platform::PdfTextProblem(scan.status, path));
    if (scan.stopped)
      return stop(
          QStringLiteral("A leitura do PDF %1 foi interrompida depois de %2 de %3 "
                         "páginas, antes de qualquer código de avaliação.")
              .arg(Quoted(name), QString::number(scan.pagesRead), QString::number(scan.pageCount)));
    return stop(QStringLiteral("O PDF %1 não tem código de avaliação.").arg(Quoted(name)));
  }
  std::size_t chosen = 0;
  if (found.size() > 1) {
    TPdfAssessmentChoice choice(this);
    choice.Load(found, name);
    if (platform::ExecModal(choice) != QDialog::Accepted || choice.Chosen() < 0) {
      UpdateStatus();
      return;
    }
    chosen = static_cast<std::size_t>(choice.Chosen());
  }
  pdfCode_ = found[chosen].code;
  pdfName_ = name;
  pdfPatient_ = found[chosen].patient;
  pdfNote_ = scan.stopped
                 ? QStringLiteral("Leitura interrompida: %1 de %2 páginas lidas.")
                       .arg(QString::number(scan.pagesRead), QString::number(scan.pageCount))
                 : QString();
  codeEdit_->setText(pdfCode_);
  UpdateStatus();  // the same text may be in the field already
}

RiskModel::VisitNotes TOpenAssessment::PatientOfCode() const {
  EnsureContent();
  return !pdfCode_.isEmpty() && codeEdit_->text() == pdfCode_ ? pdfPatient_
                                                              : RiskModel::VisitNotes{};
}

QString TOpenAssessment::PdfNameOfCode() const {
  EnsureContent();
  return !pdfCode_.isEmpty() && codeEdit_->text() == pdfCode_ ? pdfName_ : QString();
}

QLineEdit* TOpenAssessment::CodeEdit() const {
  EnsureContent();
  return codeEdit_;
}
QLabel* TOpenAssessment::StatusLabel() const {
  EnsureContent();
  return status_;
}
QPushButton* TOpenAssessment::ChoosePdfButton() const {
  EnsureContent();
  return choosePdf_;
}
QPushButton* TOpenAssessment::StopReadingButton() const {
  EnsureContent();
  return stopReading_;
}
QPushButton* TOpenAssessment::OpenButton() const {
  EnsureContent();
  return open_;
}
QPushButton* TOpenAssessment::CompareButton() const {
  EnsureContent();
  return compare_;
}
QPushButton* TOpenAssessment::CancelButton() const {
  EnsureContent();
  return cancel_;
}

void TOpenAssessment::showEvent(QShowEvent* event) {
  platform::DeferredDialog::showEvent(event);
  codeEdit_->setFocus(Qt::OtherFocusReason);
  codeEdit_->selectAll();
}
