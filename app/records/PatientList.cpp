/*
 * Presents search results as table rows without copying patients: found_ holds positions in the
 * record's index, and data looks a line up there each time the view asks. SetIndex comes first and
 * empties the rows; SetFound then fills them with positions of that same index. KeyAt and RowOf
 * translate between rows and patient keys for the window.
 */
#include "app/records/PatientList.h"

#include <utility>

#include <QVariant>

#include "app/simulation/Comparison.h"
#include "common/Rounding.h"
#include "records/Identifiers.h"

QString ChanceText(double percent) {
  // Only %1 is a placeholder; the last percent sign stays in the text, so 45.2 gives 45%.
  return QStringLiteral("%1%").arg(RoundHalfEven(percent));
}

std::optional<double> ChanceOf(const RiskModel::Assessment& assessment) {
  const std::optional<RiskModel::SectorResult> result = RiskModel::ResultOf(assessment);
  if (!result)
    return std::nullopt;
  return result->Chance;
}

TPatientList::TPatientList(QObject* parent) : QAbstractTableModel(parent) {}

// Old positions mean nothing in another index, so they are dropped within the same reset. A null
// index is allowed: the list is then empty.
void TPatientList::SetIndex(const records::PatientIndex* index, std::chrono::year_month_day today) {
  beginResetModel();
  index_ = index;
  today_ = today;
  found_.clear();
  endResetModel();
}

void TPatientList::SetFound(std::vector<std::size_t> positions) {
  beginResetModel();
  found_ = std::move(positions);
  endResetModel();
}

// Returns 0 when there is no such row or no index; the window takes 0 as no patient.
records::PatientKey TPatientList::KeyAt(int row) const {
  if (index_ == nullptr || row < 0 || static_cast<std::size_t>(row) >= found_.size())
    return 0;
  return index_->Line(found_[static_cast<std::size_t>(row)]).key;
}

int TPatientList::RowOf(records::PatientKey key) const {
  if (index_ == nullptr)
    return -1;
  const std::optional<std::size_t> position = index_->PositionOf(key);
  if (!position)
    return -1;
  // The search's order need not follow positions, so the rows are scanned: with found_ {7, 2, 9},
  // position 2 is row 1. A patient the search left out gives -1.
  for (std::size_t row = 0; row < found_.size(); ++row)
    if (found_[row] == *position)
      return static_cast<int>(row);
  return -1;
}

int TPatientList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(found_.size());
}

int TPatientList::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant TPatientList::data(const QModelIndex& index, int role) const {
  if (index_ == nullptr || !index.isValid() || index.row() >= rowCount())
    return {};
  if (role == Qt::TextAlignmentRole && index.column() != kName && index.column() != kIdent)
    return QVariant::fromValue(Qt::AlignCenter);
  if (role != Qt::DisplayRole)
    return {};
  const records::PatientLine& line = index_->Line(found_[static_cast<std::size_t>(index.row())]);
  switch (index.column()) {
    case kName:
      return QString::fromStdString(line.name);
    case kAge:
      return line.birth ? QString::number(records::AgeOn(*line.birth, today_)) : QString();
    case kIdent:
      return QString::fromStdString(line.ident);
    case kLastVisit:
      return line.lastVisit ? DateText(*line.lastVisit) : QString();
    case kChance:
      return line.lastChance ? ChanceText(*line.lastChance) : QString();
    default:
      return {};
  }
}

QVariant TPatientList::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return {};
  switch (section) {
    case kName:
      return QStringLiteral("Nome");
    case kAge:
      return QStringLiteral("Idade");
    case kIdent:
      return QStringLiteral("Nº. de Ident");
    case kLastVisit:
      return QStringLiteral("Última avaliação");
    case kChance:
      return QStringLiteral("Chance");
    default:
      return {};
  }
}
