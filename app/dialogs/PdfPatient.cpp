#include "app/dialogs/PdfPatient.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/EnteredText.h"
#include "platform/Fonts.h"
#include "platform/Labels.h"
#include "platform/LineLimit.h"

using platform::LeftCharacters;

TPdfPatient::TPdfPatient(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PdfPatient"));
  setWindowTitle(QStringLiteral("Paciente do PDF"));
  setFont(platform::PixelFont(platform::kSansFace, 13));
  platform::SetBlackText(*this);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(14, 12, 14, 12);
  root->setSpacing(8);

  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("CaptionLabel"));
  caption_->setTextFormat(Qt::PlainText);  // it names the file
  caption_->setWordWrap(true);
  root->addWidget(caption_);

  auto* form = new QFormLayout;
  name_ = AddField("NameEdit", RiskModel::Patient::kNameMax);
  ident_ = AddField("IdentEdit", RiskModel::Patient::kIdentMax);
  examiner_ = AddField("ExaminerEdit", RiskModel::VisitNotes::kExaminerMax);
  form->addRow(QStringLiteral("&Nome"), name_);
  form->addRow(QStringLiteral("Nº. de &Ident."), ident_);
  form->addRow(QStringLiteral("&Examinador"), examiner_);
  root->addLayout(form);

  open_ = new QPushButton(QStringLiteral("Abrir"), this);
  open_->setObjectName(QStringLiteral("OpenButton"));
  open_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancelar"), this);
  cancel_->setObjectName(QStringLiteral("CancelButton"));
  cancel_->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(open_);
  buttons->addWidget(cancel_);
  root->addLayout(buttons);
  connect(open_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* TPdfPatient::AddField(const char* name, int maxCharacters) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::fromLatin1(name));
  // Wide enough for most texts of the longest fields whole.
  edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * RiskModel::Patient::kNameMax);
  edit->setValidator(new platform::SingleLineLimit(maxCharacters, edit));
  return edit;
}

void TPdfPatient::Load(const RiskModel::VisitNotes& patient, const QString& fileName) {
  caption_->setText(
      QStringLiteral("Estes dados foram lidos do PDF \u201c%1\u201d. Confira-os ou corrija-os: "
                     "ao abrir a avaliação, eles substituem as notas atuais.")
          .arg(fileName));
  // The texts come cleaned and cut (PdfAssessments.h): set as they are.
  name_->setText(QString::fromStdString(patient.patient.name));
  ident_->setText(QString::fromStdString(patient.patient.ident));
  examiner_->setText(QString::fromStdString(patient.examiner));
  // Each text from its start.
  for (QLineEdit* field : {name_, ident_, examiner_})
    field->setCursorPosition(0);
  name_->setFocus(Qt::OtherFocusReason);
}

RiskModel::VisitNotes TPdfPatient::Patient() const {
  RiskModel::VisitNotes patient;
  patient.patient.name = LeftCharacters(name_->text(), RiskModel::Patient::kNameMax).toStdString();
  patient.patient.ident =
      LeftCharacters(ident_->text(), RiskModel::Patient::kIdentMax).toStdString();
  patient.examiner =
      LeftCharacters(examiner_->text(), RiskModel::VisitNotes::kExaminerMax).toStdString();
  return patient;
}
