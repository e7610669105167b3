#include "app/dialogs/OpenAssessment.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>

#include "platform/Dialogs.h"
#include "platform/EnteredText.h"
#include "platform/Fonts.h"
#include "platform/Labels.h"
#include "platform/PdfText.h"
#include "report/PrintReport.h"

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

TOpenAssessment::TOpenAssessment(QWidget* parent, platform::Content content)
    : platform::DeferredDialog(parent) {
  setObjectName(QStringLiteral("OpenAssessment"));
  setWindowTitle(QStringLiteral("Abrir avaliação"));
  if (content == platform::Content::Now)
    EnsureContent();
}

void TOpenAssessment::BuildContent() {
  setFont(PixelFont(kSansFace, 13));
  platform::SetBlackText(*this);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(14, 12, 14, 12);
  root->setSpacing(6);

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
  status_->setWordWrap(true);
  status_->setMinimumHeight(2 * status_->fontMetrics().lineSpacing());
  root->addWidget(caption);
  auto* codeRow = new QHBoxLayout;
  codeRow->addWidget(codeEdit_, 1);
  choosePdf_ = new QPushButton(QStringLiteral("Escolher &PDF..."), this);
  choosePdf_->setObjectName(QStringLiteral("ChoosePdfButton"));
  choosePdf_->setAutoDefault(false);
  codeRow->addWidget(choosePdf_);
  root->addLayout(codeRow);
  root->addWidget(status_);

  open_ = new QPushButton(QStringLiteral("Abrir"), this);
  open_->setObjectName(QStringLiteral("OpenButton"));
  open_->setDefault(true);
  compare_ = new QPushButton(QStringLiteral("&Comparar com a atual"), this);
  compare_->setObjectName(QStringLiteral("CompareButton"));
  compare_->setAutoDefault(false);
  cancel_ = new QPushButton(QStringLiteral("Cancelar"), this);
  cancel_->setObjectName(QStringLiteral("CancelButton"));
  cancel_->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(open_);
  buttons->addWidget(compare_);
  buttons->addWidget(cancel_);
  root->addLayout(buttons);

  connect(codeEdit_, &QLineEdit::textChanged, this, &TOpenAssessment::UpdateStatus);
  connect(choosePdf_, &QPushButton::clicked, this, &TOpenAssessment::ChoosePdfClick);
  connect(open_, &QPushButton::clicked, this, [this] { Finish(kOpen); });
  connect(compare_, &QPushButton::clicked, this, [this] { Finish(kCompare); });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  UpdateStatus();
  setFixedSize(sizeHint());
}

void TOpenAssessment::Reset() {
  EnsureContent();
  codeEdit_->clear();
  pdfCode_.clear();
  pdfPatient_ = RiskModel::VisitNotes{};
  UpdateStatus();
}

RiskModel::DecodeResult TOpenAssessment::Decoded() const {
  EnsureContent();
  return RiskModel::DecodeAssessment(codeEdit_->text().toStdString());
}

void TOpenAssessment::UpdateStatus() {
  status_->setText(CodeStatusText(Decoded()));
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
  const QString path = platform::AskOpenFileName(this, QStringLiteral("Abrir avaliação salva"),
                                                 pdfFolder_, QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty())
    return;
  pdfFolder_ = QFileInfo(path).absolutePath();
  const platform::PdfText read = platform::ReadPdfText(path);
  if (read.status != platform::PdfTextStatus::Read) {
    platform::ShowStopMessage(this, platform::PdfTextProblem(read.status, path));
    return;
  }
  const std::optional<std::string> code = RiskModel::FindAssessmentCode(read.text.toStdString());
  if (!code) {
    platform::ShowStopMessage(this,
                              QStringLiteral("O PDF \u201c%1\u201d não tem código de avaliação.")
                                  .arg(QFileInfo(path).fileName()));
    return;
  }
  // Only what the report's first page labels; the comments stay in the document.
  const std::array<QString, 4>& labels = report::IdentificationLabels();
  const QStringList values =
      platform::ReadPdfLabelledValues(path, {labels[0], labels[1], labels[3]});
  using platform::LeftCharacters;
  pdfPatient_ = RiskModel::VisitNotes{};
  pdfPatient_.patient.name = LeftCharacters(values[0], RiskModel::Patient::kNameMax).toStdString();
  pdfPatient_.patient.ident =
      LeftCharacters(values[1], RiskModel::Patient::kIdentMax).toStdString();
  pdfPatient_.examiner =
      LeftCharacters(values[2], RiskModel::VisitNotes::kExaminerMax).toStdString();
  pdfCode_ = QString::fromStdString(*code);
  codeEdit_->setText(pdfCode_);
}

RiskModel::VisitNotes TOpenAssessment::PatientOfCode() const {
  EnsureContent();
  return codeEdit_->text() == pdfCode_ ? pdfPatient_ : RiskModel::VisitNotes{};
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
