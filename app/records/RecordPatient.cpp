/*
 * Takes the data of a patient new to the record from a small dialog and checks it before it is
 * stored. StoreClick gathers the fields as typed, PatientDataOf turns them into PatientData or a
 * problem in words, and the Create callback given to the dialog does the storing. A problem from
 * either one appears in the same label and the dialog stays open; it is accepted once the callback
 * refuses nothing.
 */
#include "app/records/RecordPatient.h"

#include <utility>

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "app/dialogs/DialogParts.h"
#include "common/Text.h"
#include "model/AssessmentCode.h"
#include "records/Identifiers.h"

// Stops at the first problem found, so the user reads one at a time. The problem text is written
// on failure alone and must not be a null pointer.
std::optional<records::PatientData> PatientDataOf(const TypedPatient& typed,
                                                  std::chrono::year_month_day today,
                                                  std::chrono::year_month_day visitDay,
                                                  std::string* problem) {
  records::PatientData data;
  data.name = std::string(TrimmedOf(typed.name, kLineBlanks));
  data.ident = std::string(TrimmedOf(typed.ident, kLineBlanks));
  // A blank birth field means the day is unknown and leaves data.birth empty, which is not an
  // error. Text that is no calendar day is refused instead of being dropped.
  if (!TrimmedOf(typed.birth, kLineBlanks).empty()) {
    data.birth = RiskModel::WrittenDay(typed.birth);
    if (!data.birth) {
      *problem = "A data de nascimento não é um dia do calendário: escreva-a como dd/mm/aaaa.";
      return std::nullopt;
    }
  }
  // The numbers with or without their punctuation; anything else is left for the check to name.
  data.cpf = records::DigitsOf(typed.cpf).value_or(typed.cpf);
  data.cns = records::DigitsOf(typed.cns).value_or(typed.cns);
  std::optional<std::string> wrong = records::ProblemWith(data, today);
  // The birth is compared with the day of the visit just when the data itself passed, so an
  // earlier problem is not overwritten.
  if (!wrong)
    wrong = records::ProblemWithVisitDate(data.birth, visitDay);
  if (wrong) {
    *problem = *wrong;
    return std::nullopt;
  }
  return data;
}

namespace {

QLineEdit* NewField(QDialog& dialog, const char* name, const QString& text, int maxLength) {
  auto* field = new QLineEdit(text, &dialog);
  field->setObjectName(QString::fromLatin1(name));
  field->setMaxLength(maxLength);
  return field;
}

}  // namespace

TRecordPatient::TRecordPatient(QWidget* parent, const RiskModel::Patient& fromNotes,
                               std::chrono::year_month_day today,
                               std::chrono::year_month_day visitDay, Create create)
    : QDialog(parent), today_(today), visitDay_(visitDay), create_(std::move(create)) {
  setObjectName(QStringLiteral("RecordPatient"));
  setWindowTitle(QStringLiteral("Novo paciente"));
  QVBoxLayout* column = DialogColumn(*this, 10);
  QLabel* caption = NewCaption(*this);
  caption->setText(QStringLiteral(
      "O paciente ainda não está no prontuário. Confira o nome e a identificação e, se souber, "
      "dê a data de nascimento, o CPF e o CNS."));
  column->addWidget(caption);

  name_ = NewField(*this, "NameEdit", QString::fromStdString(fromNotes.name),
                   RiskModel::Patient::kNameMax);
  ident_ = NewField(*this, "IdentEdit", QString::fromStdString(fromNotes.ident),
                    RiskModel::Patient::kIdentMax);
  // Ten characters hold dd/mm/aaaa: eight digits and two slashes.
  birth_ = NewField(*this, "BirthEdit", QString(), 10);
  birth_->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
  // Room for the punctuated form: 11 digits, two dots and a dash make 14.
  cpf_ = NewField(*this, "CpfEdit", QString(), 14);
  cpf_->setPlaceholderText(QStringLiteral("000.000.000-00"));
  // Fifteen digits in groups of 3, 4, 4 and 4, with three spaces between them, make 18.
  cns_ = NewField(*this, "CnsEdit", QString(), 18);
  cns_->setPlaceholderText(QStringLiteral("000 0000 0000 0000"));
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Nome:"), name_);
  form->addRow(QStringLiteral("Nº. de Ident:"), ident_);
  form->addRow(QStringLiteral("Nascimento:"), birth_);
  form->addRow(QStringLiteral("CPF:"), cpf_);
  form->addRow(QStringLiteral("CNS:"), cns_);
  column->addLayout(form);

  problem_ = NewCaption(*this);
  problem_->setObjectName(QStringLiteral("ProblemLabel"));
  problem_->setStyleSheet(QStringLiteral("color: #a00000"));
  // Takes no room until StoreClick has a problem to show.
  problem_->hide();
  column->addWidget(problem_);

  store_ = NewButton(*this, QStringLiteral("Guardar"), "StoreButton", true);
  QPushButton* cancel = NewButton(*this, QStringLiteral("Cancelar"), "CancelButton");
  column->addLayout(ButtonRow({store_, cancel}));
  // Goes to StoreClick and not to accept, so the dialog cannot close as stored before the checks
  // and the callback have passed.
  connect(store_, &QPushButton::clicked, this, &TRecordPatient::StoreClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  setFixedWidth(440);
  // Name and identification come from the notes, so typing starts at the first field they cannot
  // fill.
  birth_->setFocus();
}

void TRecordPatient::StoreClick() {
  const TypedPatient typed{name_->text().toStdString(), ident_->text().toStdString(),
                           birth_->text().toStdString(), cpf_->text().toStdString(),
                           cns_->text().toStdString()};
  std::string problem;
  const std::optional<records::PatientData> read =
      PatientDataOf(typed, today_, visitDay_, &problem);
  if (read) {
    // The callback answers with the reason for a refusal, or nothing when the patient was stored.
    // After a refusal the fields keep their text, so the user can correct it and try again.
    if (const std::optional<std::string> refused = create_(*read))
      problem = *refused;
    else
      return accept();
  }
  ShowCaptionText(*problem_, QString::fromStdString(problem));
}
