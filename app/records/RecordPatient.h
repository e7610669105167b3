#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "model/Patient.h"
#include "records/PatientData.h"

class QLabel;
class QLineEdit;
class QPushButton;

// What the user typed for a new patient of the record, read and checked (records/Identifiers.h,
// the birth before today and before the visit's day): the data to store, or the sentence saying
// what is wrong (Portuguese) in `problem`.
struct TypedPatient {
  std::string name, ident, birth, cpf, cns;
};
std::optional<records::PatientData> PatientDataOf(const TypedPatient& typed,
                                                  std::chrono::year_month_day today,
                                                  std::chrono::year_month_day visitDay,
                                                  std::string* problem);

// "Novo paciente": the patient the notes name is not in the record yet. The name and the
// identification come from the notes and may be corrected; the birth date, the CPF and the CNS
// are asked, each optional. "Guardar" checks them (records/Identifiers.h) and hands them to the
// creating function, which says what went wrong (a CPF that is another patient's); the dialog
// stays open with the message until the data can be stored or the user cancels.
//
// Controls, named for the tests: NameEdit, IdentEdit, BirthEdit, CpfEdit, CnsEdit, ProblemLabel,
// StoreButton, CancelButton.
class TRecordPatient : public QDialog {
  Q_OBJECT

 public:
  // Returns the problem when the patient could not be stored, nothing when it was.
  using Create = std::function<std::optional<std::string>(const records::PatientData& data)>;

  TRecordPatient(QWidget* parent, const RiskModel::Patient& fromNotes,
                 std::chrono::year_month_day today, std::chrono::year_month_day visitDay,
                 Create create);

  QLineEdit* NameEdit() const { return name_; }
  QLineEdit* IdentEdit() const { return ident_; }
  QLineEdit* BirthEdit() const { return birth_; }
  QLineEdit* CpfEdit() const { return cpf_; }
  QLineEdit* CnsEdit() const { return cns_; }
  QLabel* ProblemLabel() const { return problem_; }
  QPushButton* StoreButton() const { return store_; }

 private:
  void StoreClick();

  std::chrono::year_month_day today_;
  std::chrono::year_month_day visitDay_;
  Create create_;
  QLineEdit* name_ = nullptr;
  QLineEdit* ident_ = nullptr;
  QLineEdit* birth_ = nullptr;
  QLineEdit* cpf_ = nullptr;
  QLineEdit* cns_ = nullptr;
  QLabel* problem_ = nullptr;
  QPushButton* store_ = nullptr;
};
