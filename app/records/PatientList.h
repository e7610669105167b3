#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include <QAbstractTableModel>
#include <QString>
#include <QVariant>

#include "records/PatientIndex.h"
#include "records/Record.h"

// A percentage of the chance to avoid new cavities as the lists show it: "45%".
QString ChanceText(double percent);
// The chance of a stored assessment, when it computes one.
std::optional<double> ChanceOf(const RiskModel::Assessment& assessment);

// The Pacientes list: the lines of the record's patient index that the search found, in its
// order, read from the index as they are shown (a hundred thousand patients cost a vector of
// positions, not a row of texts each). Columns: name, age (blank without a birth date),
// identification, the last visit's day and its chance.
class TPatientList : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kName, kAge, kIdent, kLastVisit, kChance, kColumnCount };

  explicit TPatientList(QObject* parent = nullptr);

  // The index the rows come from (it must outlive the list or be replaced), and the day the ages
  // are of.
  void SetIndex(const records::PatientIndex* index, std::chrono::year_month_day today);
  // The positions the search found; the rows follow them.
  void SetFound(std::vector<std::size_t> positions);
  // The patient of a row.
  records::PatientKey KeyAt(int row) const;
  // The row showing a patient, or -1.
  int RowOf(records::PatientKey key) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const records::PatientIndex* index_ = nullptr;
  std::chrono::year_month_day today_{};
  std::vector<std::size_t> found_;
};
