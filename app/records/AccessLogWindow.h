#pragma once

#include <optional>
#include <vector>

#include <QDate>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "records/Record.h"
#include "report/PrintAccessLog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// What the log says an entry did, in Portuguese ("Prontuário aberto").
QString ActionText(records::LogAction action);

// "Registro de acessos": the record's access log, an entry a row (its number, when in local time
// as dd/mm/aaaa hh:mm, who, what, which patient: the name while the record is unlocked, else the
// patient's key), filtered by patient and by day, with a warning line when the log's chain is
// broken (from which entry), saved as PDF on request. Reads the log when made (RecordError when
// it cannot be read).
class TAccessLog : public QDialog {
 public:
  explicit TAccessLog(records::Record& record, QWidget* parent = nullptr);

  QComboBox* PatientFilter() const { return patient_; }
  QComboBox* DayFilter() const { return day_; }
  QTableWidget* Entries() const { return entries_; }
  QLabel* Warning() const { return warning_; }
  QLabel* Summary() const { return summary_; }
  QPushButton* SavePdfButton() const { return savePdf_; }

  // The document as it prints: the entries shown, as shown.
  report::AccessLogDocument Document() const;
  void SavePdf();

 private:
  void Show();
  QString PatientText(records::PatientKey key) const;
  QString FilterText() const;

  std::vector<records::LogEntry> log_;
  records::LogCheck check_;
  QMap<records::PatientKey, QString> names_;  // while unlocked
  QList<QStringList> shown_;                  // the rows of the entries shown
  QComboBox* patient_ = nullptr;
  QComboBox* day_ = nullptr;
  QTableWidget* entries_ = nullptr;
  QLabel* warning_ = nullptr;
  QLabel* summary_ = nullptr;
  QPushButton* savePdf_ = nullptr;
  QString lastFolder_;
};
