#include "app/dialogs/PdfPatient.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/dialogs/DialogParts.h"
#include "platform/EnteredText.h"
#include "platform/LineLimit.h"

using platform::LeftCharacters;

TPdfPatient::TPdfPatient(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PdfPatient"));
  setWindowTitle(QStringLiteral("Paciente do PDF"));
  auto* root = DialogColumn(*this, 8);
  caption_ = NewCaption(*this);
  root->addWidget(caption_);

  auto* form = new QFormLayout;
  name_ = AddField("NameEdit", RiskModel::Patient::kNameMax);
  ident_ = AddField("IdentEdit", RiskModel::Patient::kIdentMax);
  examiner_ = AddField("ExaminerEdit", RiskModel::VisitNotes::kExaminerMax);
  form->addRow(QStringLiteral("&Nome"), name_);
  form->addRow(QStringLiteral("Nº. de &Ident."), ident_);
  form->addRow(QStringLiteral("&Examinador"), examiner_);
  root->addLayout(form);

  open_ = NewButton(*this, QStringLiteral("Abrir"), "OpenButton", true);
  cancel_ = NewButton(*this, QStringLiteral("Cancelar"), "CancelButton");
  root->addLayout(ButtonRow({open_, cancel_}));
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
