#include "app/dialogs/PdfAssessmentChoice.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/dialogs/DialogParts.h"
#include "app/dialogs/OpenAssessment.h"
#include "model/AssessmentCode.h"

QString AssessmentChoiceText(const PdfAssessment& assessment) {
  QString text = assessment.page >= 0
                     ? QStringLiteral("Página %1: %2")
                           .arg(QString::number(assessment.page + 1), assessment.code)
                     : assessment.code;
  text += QStringLiteral(" \u2014 ") +
          CodeStatusText(RiskModel::DecodeAssessment(assessment.code.toStdString()));
  const QString shown = ShownPatient(assessment.patient.patient);
  if (!shown.isEmpty())
    text += QStringLiteral(" \u2014 ") + shown;
  return text;
}

TPdfAssessmentChoice::TPdfAssessmentChoice(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PdfAssessmentChoice"));
  setWindowTitle(QStringLiteral("Escolher a avaliação"));
  auto* root = DialogColumn(*this, 8);
  caption_ = NewCaption(*this);
  root->addWidget(caption_);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("AssessmentList"));
  list_->setMinimumWidth(520);
  root->addWidget(list_);
  choose_ = NewButton(*this, QStringLiteral("Escolher"), "ChooseButton", true);
  cancel_ = NewButton(*this, QStringLiteral("Cancelar"), "CancelButton");
  root->addLayout(ButtonRow({choose_, cancel_}));
  connect(choose_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TPdfAssessmentChoice::Load(const std::vector<PdfAssessment>& assessments,
                                const QString& fileName) {
  caption_->setText(QStringLiteral("O PDF \u201c%1\u201d tem %2 avaliações, de documentos juntados "
                                   "num só arquivo. Escolha a que deseja abrir:")
                        .arg(fileName, QString::number(assessments.size())));
  list_->clear();
  // A list item shows its text as it is: the names read from the file stay plain text.
  for (const PdfAssessment& assessment : assessments)
    list_->addItem(AssessmentChoiceText(assessment));
  list_->setCurrentRow(0);
  list_->setFocus(Qt::OtherFocusReason);
}

int TPdfAssessmentChoice::Chosen() const {
  return list_->currentRow();
}
