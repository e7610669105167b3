/*
 * Copies a patient record out and brings it back: one patient's PDF and JSON, a backup of the
 * whole record, the day's automatic copy, and the return from a backup. A copy goes through
 * question, check, write, message and log note, and a cancelled dialog ends the call without a
 * word. RecordError and PrinterError become stop messages here, so callers get at most a bool.
 * Both restore paths share Usable and PutInPlace, which run in that order with the user's consent
 * between or before them. The automatic copies' folder links the setting, the daily copy and the
 * place where a restore first looks.
 */
#include "app/records/RecordCopies.h"

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QWidget>

#include "app/commands/PrintSteps.h"
#include "app/documents/DocumentRequest.h"
#include "app/documents/Documents.h"
#include "app/records/AutomaticBackup.h"
#include "app/records/RecordAccess.h"
#include "model/Comparison.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "platform/PrinterService.h"
#include "platform/SaveTarget.h"
#include "records/ExportJson.h"
#include "records/RecordFiles.h"
#include "report/TrendPage.h"

namespace app {
namespace {

// The model and the record hold text as UTF-8 in std::string, which is how fromStdString reads it;
// accents in names survive the trip.
QString Utf8(const std::string& text) {
  return QString::fromStdString(text);
}

QString FileName(const QString& path) {
  return platform::Quoted(QFileInfo(path).fileName());
}

// The path is made absolute first, so a message names a real folder even when the path given was
// relative.
QString FolderOf(const QString& path) {
  return platform::Quoted(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
}

// The backups' type in the file dialogs.
const QString& BackupFilter() {
  // Built at the first call and kept until the program ends, so the reference returned stays valid
  // and no Qt string is made before main.
  static const QString filter = QStringLiteral("Cópia do prontuário (*.db)");
  return filter;
}

// "Nada foi alterado": the closing line of every refusal that touched nothing.
const QString& NothingChanged() {
  static const QString text = QStringLiteral("\n\nO prontuário não foi alterado.");
  return text;
}

// Notes a copy in the access log; the copy is made, so a failure to note it is told, not undone.
void NoteCopy(QWidget* parent, records::Record& record, records::LogAction action,
              std::optional<records::PatientKey> patient = std::nullopt) {
  // The copy already exists when this runs, so a RecordError stops here instead of reaching a
  // caller that would report the copy itself as failed. Copies of the whole record pass no
  // patient.
  try {
    record.Note(action, patient);
  } catch (const records::RecordError& error) {
    platform::ShowStopMessage(parent, QStringLiteral("A cópia foi feita, mas não pôde ser anotada "
                                                     "no registro de acessos.\n\n") +
                                          QString::fromUtf8(error.what()));
  }
}

// --- The patient's copy ---

// The patient's copy is read on a screen as much as printed: its diagrams and trend in colour.
constexpr report::PrintColourMode kExportColourMode = report::PrintColourMode::Colour;

// The documents of one stored visit, as the report prints it.
DocumentRequest ReportRequestOf(const records::StoredVisit& stored) {
  // When ResultOf finds no result, request.result keeps its default while the assessment and notes
  // still go in, so the visit is drawn all the same.
  DocumentRequest request;
  request.assessment = stored.visit.assessment;
  request.notes = stored.visit.notes;
  if (const std::optional<RiskModel::SectorResult> result = RiskModel::ResultOf(request.assessment))
    request.result = *result;
  request.chosen.documents = {DocumentId::Report};
  request.chosen.colourMode = kExportColourMode;
  return request;
}

// The page "Evolução" of the patient's visits, each at its latest version, in date order.
report::TrendPageData TrendPageFor(const records::StoredPatient& patient,
                                   const std::vector<records::HistoryEntry>& history) {
  // Keeps the order of the history it is given and drops visits whose assessment gives no result.
  // Three visits with the second lacking a result make a page of two points.
  report::TrendPageData page;
  page.name = Utf8(patient.data.name);
  page.ident = Utf8(patient.data.ident);
  for (const records::HistoryEntry& entry : history) {
    const RiskModel::Visit& visit = entry.latest.visit;
    const std::optional<RiskModel::SectorResult> result = RiskModel::ResultOf(visit.assessment);
    if (!result)
      continue;
    page.visits.push_back({visit.assessment.date, RiskModel::PercentsBySector(*result),
                           Utf8(RiskModel::DateText(visit.assessment.date)),
                           Utf8(visit.notes.examiner)});
  }
  return page;
}

// The JSON's path beside the PDF: the same name with ".json".
QString JsonPathFor(const QString& pdfPath) {
  // completeBaseName cuts just the last suffix, so "ana.maio.pdf" gives "ana.maio.json" in the
  // same folder, and dots inside a name are kept.
  const QFileInfo pdf(pdfPath);
  return pdf.dir().filePath(pdf.completeBaseName() + QStringLiteral(".json"));
}

// What a file of that path held before it was replaced, to put back when its companion could not
// be written after all.
struct Earlier {
  // False tells PutBack that the name was free, which is different from a file that existed with
  // no bytes in it.
  bool existed = false;
  QByteArray bytes;
};
// Reads the whole file into memory, because finishing the new PDF replaces it on disk and nothing
// else keeps the old bytes.
Earlier EarlierOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return {true, file.readAll()};
}
void PutBack(const QString& path, const Earlier& earlier) {
  // The name was free before, so going back means removing the file just written.
  if (!earlier.existed) {
    QFile::remove(path);
    return;
  }
  // QSaveFile collects the bytes in a temporary file and replaces the target at commit. After a
  // short write commit is skipped, so the old contents are not put back by halves.
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(earlier.bytes) == earlier.bytes.size())
    file.commit();
}

// The refusal of a file that cannot be written, as the PDF's writer words it.
class CannotWrite : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes the patient's PDF (drawn by `draw`) and its JSON together: both complete, or neither and
// files of those names as they were. The JSON is written and flushed before the PDF is finished,
// and committed after it; should that last step fail, the PDF of that name is put back.
void WritePdfAndJson(const QString& pdfPath, const std::string& json, const QString& title,
                     const platform::PdfIdentity& identity,
                     const std::function<void(platform::PrinterService& pdf)>& draw) {
  // The JSON's name comes from the PDF's and was not typed by the user, so its target is checked
  // on its own. Doing it before the PDF is opened means a refusal ends the export before any
  // drawing.
  const QString jsonTarget = platform::SaveTargetOf(JsonPathFor(pdfPath));
  if (const QString refusal = platform::SaveTargetRefusal(JsonPathFor(pdfPath), jsonTarget);
      !refusal.isEmpty())
    throw CannotWrite(refusal.toStdString());
  // The PDF is drawn in full here but completed by Finish further down. An exception from the
  // drawing leaves before the JSON is even opened.
  const std::unique_ptr<platform::PrinterService> pdf =
      platform::OpenPdfFile(pdfPath, title, identity);
  draw(*pdf);

  QSaveFile jsonFile(jsonTarget);
  // Without the fallback, open fails where no temporary file can be made. With it, QSaveFile would
  // write straight over an existing JSON, and a later failure could no longer leave that file as
  // it was.
  jsonFile.setDirectWriteFallback(false);
  const QByteArray bytes = QByteArray::fromStdString(json);
  // A full disk should show here, while the PDF is still unfinished. The flush matters because
  // write may succeed into a buffer and the bytes reach the disk later. Throwing destroys jsonFile
  // uncommitted, which discards its temporary file.
  if (!jsonFile.open(QIODevice::WriteOnly) || jsonFile.write(bytes) != bytes.size() ||
      !jsonFile.flush()) {
    // The text travels as UTF-8 through runtime_error, and ExportPatient reads it back with
    // fromUtf8.
    throw CannotWrite(QStringLiteral("Não foi possível gravar o arquivo %1 na pasta %2. Verifique "
                                     "se é permitido gravar nela e se há espaço livre no disco.")
                          .arg(FileName(jsonTarget), FolderOf(jsonTarget))
                          .toStdString());
  }
  const QString pdfTarget = platform::SaveTargetOf(pdfPath);
  // Must be read before Finish, after which the old PDF is gone. It uses the target path, the same
  // one PutBack writes to.
  const Earlier earlierPdf = EarlierOf(pdfTarget);
  // If this throws, the JSON has not been committed, so its temporary file is dropped and an older
  // JSON stays in place.
  pdf->Finish();
  // What remains is mostly a rename, the step least likely to fail. If it does, the new PDF would
  // stand without its JSON, so the earlier PDF returns, or the name is freed when there was none.
  if (!jsonFile.commit()) {
    PutBack(pdfTarget, earlierPdf);
    throw CannotWrite(QStringLiteral("Não foi possível gravar o arquivo %1 na pasta %2. Verifique "
                                     "se há espaço livre no disco.")
                          .arg(FileName(jsonTarget), FolderOf(jsonTarget))
                          .toStdString());
  }
}

}  // namespace

// Everything is read from the record before the first question, so a record that cannot be read,
// or a patient without visits, stops before the user picks a name. The files are then written
// together and the export is noted last.
void ExportPatient(QWidget* parent, records::Record& record, records::PatientKey patient) {
  const QString failed = QStringLiteral("Não foi possível exportar o prontuário do paciente.\n\n");
  records::StoredPatient stored;
  std::vector<records::HistoryEntry> history;
  // The JSON holds every version of every visit; the PDF, each visit at its latest.
  std::vector<records::StoredVisit> versions;
  try {
    stored = record.Patient(patient);
    history = record.History(patient);
    // Versions come out grouped by visit, in the order of the history. A patient with two visits,
    // one saved once and the other three times, gives four entries here but two reports in the
    // PDF.
    for (const records::HistoryEntry& entry : history) {
      for (records::StoredVisit& version : record.Versions(entry.latest.key))
        versions.push_back(std::move(version));
    }
  } catch (const records::RecordError& error) {
    platform::ShowStopMessage(parent, failed + QString::fromUtf8(error.what()));
    return;
  }
  const QString name = Utf8(stored.data.name);
  // Besides sparing the user an empty PDF, this return guards history.back() below, which is
  // undefined on an empty vector.
  if (history.empty()) {
    platform::ShowStopMessage(
        parent, failed + QStringLiteral("%1 ainda não tem avaliações guardadas.").arg(name));
    return;
  }

  const QString typed =
      platform::AskSaveFileName(parent, QStringLiteral("Exportar o prontuário do paciente"),
                                QDir::home().filePath(platform::ProposedPdfName(
                                    name, QDate::currentDate(), QStringLiteral("Prontuário"))),
                                QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
  if (typed.isEmpty())
    return;
  // The path to write may differ from the one typed, so from here on choice.path is used and the
  // typed one serves just for comparison.
  const platform::PdfPathChoice choice = platform::PdfPathFor(typed);
  if (!choice.refusal.isEmpty()) {
    platform::ShowStopMessage(parent, failed + choice.refusal);
    return;
  }
  const QString& path = choice.path;
  const QString jsonPath = JsonPathFor(path);
  // The dialog asked about the PDF's name as typed; any other file replaced is asked about here.
  QStringList replaced;
  if (path != typed && QFileInfo::exists(path))
    replaced << FileName(path);
  if (QFileInfo::exists(jsonPath))
    replaced << FileName(jsonPath);
  // One question covers both files, with the names joined by " e ". Answering no ends the export,
  // so neither file is replaced alone.
  if (!replaced.isEmpty() &&
      !platform::AskYesNo(
          parent,
          (replaced.size() == 1 ? QStringLiteral("O arquivo %1 já existe. Deseja substituí-lo?")
                                : QStringLiteral("Os arquivos %1 já existem. Deseja "
                                                 "substituí-los?"))
              .arg(replaced.join(QStringLiteral(" e ")))))
    return;

  const QString nothingWritten = QStringLiteral(
      "\n\nNenhum arquivo foi gravado; arquivos que já tinham esses nomes ficaram como estavam.");
  // The history runs in date order, so its last entry is the most recent visit. Its code and
  // examiner identify the whole PDF.
  const records::StoredVisit& latest = history.back().latest;
  const platform::PdfIdentity identity{Utf8(latest.code), name, Utf8(stored.data.ident),
                                       Utf8(latest.visit.notes.examiner)};
  try {
    // Lives inside the try block, so it is destroyed before a handler opens its message and the
    // hourglass does not stay over the box.
    const WaitCursor hourglass;
    WritePdfAndJson(
        path, records::PatientRecordJson(stored, versions), platform::PdfTitle(name), identity,
        [&stored, &history](platform::PrinterService& pdf) {
          // The scale is taken from the PDF's own page size, so reports and trend share the same
          // measure. The captured references are good because draw runs inside WritePdfAndJson,
          // while stored and history still exist.
          const report::PageScale scale = report::PageScaleFor(pdf.PageWidth(), pdf.PageHeight());
          for (const records::HistoryEntry& entry : history) {
            const DocumentRequest request = ReportRequestOf(entry.latest);
            DocumentOf(DocumentId::Report).draw(request, scale, pdf);
          }
          // A trend needs two visits to compare. The count is of visits in the history, while
          // TrendPageFor decides which of them have a result to show.
          if (history.size() >= 2)
            report::PrintTrendPage(TrendPageFor(stored, history), scale, kExportColourMode, pdf);
        });
  } catch (const platform::PrinterError& error) {
    platform::ShowStopMessage(parent, failed + QString::fromUtf8(error.what()) + nothingWritten);
    return;
  } catch (const CannotWrite& error) {
    platform::ShowStopMessage(parent, failed + QString::fromUtf8(error.what()) + nothingWritten);
    return;
  }
  // The four values go in through a single arg call, which replaces them in one pass. A patient or
  // file name containing "%2" is therefore not taken for a placeholder.
  platform::ShowInformation(parent,
                            QStringLiteral("O prontuário de %1 foi exportado em %2 e %3, "
                                           "na pasta %4.")
                                .arg(name, FileName(path), FileName(jsonPath), FolderOf(path)));
  NoteCopy(parent, record, records::LogAction::Export, patient);
}

// --- Backups ---

namespace {

// Writes a backup of the record at `path`, which is not the record itself; false (and the user
// told why) when it could not be written.
bool WriteBackup(QWidget* parent, records::Record& record, const QString& path) {
  const QString failed = QStringLiteral("Não foi possível gravar a cópia de segurança.\n\n");
  // Both paths are made absolute before they are compared, so a relative spelling of the record's
  // own path is recognised too. Backing up onto the source would put the record itself at stake.
  if (QFileInfo(path).absoluteFilePath() ==
      QFileInfo(QString::fromStdString(records::LocalRecordPath())).absoluteFilePath()) {
    platform::ShowStopMessage(parent,
                              failed + QStringLiteral("Esse é o arquivo do próprio prontuário. "
                                                      "Escolha outro nome ou outra pasta."));
    return false;
  }
  try {
    const WaitCursor hourglass;
    // Reports failure by throwing, so reaching the line after the try block means the copy was
    // written and may be noted.
    record.Backup(path.toStdString());
  } catch (const records::RecordError& error) {
    platform::ShowStopMessage(
        parent, failed + QString::fromUtf8(error.what()) +
                    QStringLiteral("\n\nO prontuário não foi alterado, e um arquivo que já tinha "
                                   "esse nome ficou como estava."));
    return false;
  }
  NoteCopy(parent, record, records::LogAction::Backup);
  return true;
}

}  // namespace

void BackupRecord(QWidget* parent, records::Record& record) {
  // The year comes first in the name, so a folder sorted by name also lists these backups by day.
  const QString proposed =
      QDir::home().filePath(QStringLiteral("prontuario-%1.db")
                                .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
  const QString path =
      platform::AskSaveFileName(parent, QStringLiteral("Cópia de segurança do prontuário"),
                                proposed, BackupFilter(), QStringLiteral("db"));
  if (path.isEmpty())
    return;
  // WriteBackup has already told the user of a failure, so there is nothing to say in the other
  // case.
  if (WriteBackup(parent, record, path))
    platform::ShowInformation(parent, QStringLiteral("A cópia de segurança do prontuário foi "
                                                     "gravada em %1.")
                                          .arg(platform::Quoted(QDir::toNativeSeparators(path))));
}

namespace {

// Whether the backup can be restored (records::CheckBackup); when not, the user is told why.
bool Usable(QWidget* parent, const QString& backup) {
  // Shows the reason itself, so callers can join it to their next question with || or && and
  // simply stop on false.
  const records::BackupCheck check = records::CheckBackup(backup.toStdString());
  if (!check.usable) {
    platform::ShowStopMessage(
        parent, QStringLiteral("A cópia %1 não pode ser restaurada.\n\n").arg(FileName(backup)) +
                    Utf8(check.problem) + NothingChanged());
  }
  return check.usable;
}

// Puts a checked backup in the place of the record's file (the record closed) and says where the
// replaced file was kept. True when the record was replaced.
bool PutInPlace(QWidget* parent, const QString& backup, const std::string& recordPath) {
  try {
    // Returns where the replaced file was kept; the message passes that path on, since the user
    // may want the file later.
    const std::string aside = records::RestoreBackup(backup.toStdString(), recordPath);
    platform::ShowInformation(
        parent,
        QStringLiteral("O prontuário foi restaurado da cópia %1.\n\nO arquivo que ela "
                       "substituiu ficou guardado em %2.")
            .arg(FileName(backup),
                 platform::Quoted(QDir::toNativeSeparators(QString::fromStdString(aside)))));
    return true;
  } catch (const records::RecordError& error) {
    // A failed RestoreBackup ends in false, and callers then leave the record closed instead of
    // opening it again here.
    platform::ShowStopMessage(
        parent, QStringLiteral("Não foi possível restaurar a cópia %1.\n\n").arg(FileName(backup)) +
                    QString::fromUtf8(error.what()) + NothingChanged());
  }
  return false;
}

QString RecordFolder(const std::string& recordPath) {
  return FolderOf(QString::fromStdString(recordPath));
}

}  // namespace

// Every question and check comes before the record is closed, so a user who cancels or picks a bad
// file keeps working with the record still open.
bool RestoreRecordFrom(QWidget* parent, const RecordReopening& reopening) {
  const QString automatic = AutomaticBackupFolder();
  const QString backup = platform::AskOpenFileName(
      parent, QStringLiteral("Restaurar o prontuário de uma cópia"),
      QFileInfo(automatic).isDir() ? automatic : QString(), BackupFilter());
  if (backup.isEmpty())
    return false;
  // Restoring the record from itself would move aside the very file to copy from, so this is
  // refused before the check and the confirmation.
  if (QFileInfo(backup).absoluteFilePath() ==
      QFileInfo(QString::fromStdString(reopening.recordPath)).absoluteFilePath()) {
    platform::ShowStopMessage(parent, QStringLiteral("Esse é o arquivo do próprio prontuário, não "
                                                     "uma cópia dele.") +
                                          NothingChanged());
    return false;
  }
  // The order in the condition counts: a backup that fails Usable has had its message, and the
  // user is not asked to confirm it.
  if (!Usable(parent, backup) ||
      !platform::AskYesNo(
          parent, QStringLiteral("Restaurar o prontuário da cópia %1?\n\nO prontuário atual será "
                                 "substituído por ela. Ele não será apagado: ficará guardado à "
                                 "parte, na pasta %2.")
                      .arg(FileName(backup), RecordFolder(reopening.recordPath))))
    return false;
  // The file must be released before it is replaced. Both callbacks may be left empty, hence the
  // tests before calling them.
  if (reopening.close)
    reopening.close();
  // After a failure the record stays as it was, closed: its next use opens it again.
  if (!PutInPlace(parent, backup, reopening.recordPath))
    return false;
  // If the user gives up on unlocking, there is no open record to write the note in. The result is
  // still true, because the file has been replaced.
  if (records::Record* record = reopening.reopen ? reopening.reopen(parent) : nullptr)
    NoteCopy(parent, *record, records::LogAction::Restore);
  return true;
}

// The lambdas hold access by reference, which is enough because RestoreRecordFrom calls them
// before it returns and keeps neither.
void RestoreRecord(QWidget* parent, RecordAccess& access) {
  RestoreRecordFrom(parent, {records::LocalRecordPath(), [&access] { access.Close(); },
                             [&access](QWidget* owner) { return access.Use(owner); }});
}

// --- Automatic copies ---

void ChooseAutomaticBackupFolder(QWidget* parent) {
  // With copies on, the first question is whether to turn them off. Answering no goes on to the
  // folder dialog, which starts at the current folder, so the same command also moves the copies.
  const QString current = AutomaticBackupFolder();
  if (!current.isEmpty() &&
      platform::AskYesNo(parent, QStringLiteral("As cópias automáticas do prontuário vão para a "
                                                "pasta %1.\n\nDeseja desligá-las? As cópias já "
                                                "feitas ficam onde estão.")
                                     .arg(platform::Quoted(QDir::toNativeSeparators(current))))) {
    // An empty folder is how "off" is stored; MakeDailyCopy and OfferLastBackup test for it.
    SetAutomaticBackupFolder(QString());
    return;
  }
  const QString folder = platform::AskFolder(
      parent, QStringLiteral("Pasta das cópias automáticas do prontuário"), current);
  if (folder.isEmpty())
    return;
  const QFileInfo chosen(folder);
  // Checked while the user is still here to choose another folder, before the setting changes. A
  // refused folder leaves the earlier choice in force.
  if (!chosen.isDir() || !chosen.isWritable()) {
    platform::ShowStopMessage(parent, QStringLiteral("Não é permitido gravar na pasta %1. Escolha "
                                                     "outra pasta.")
                                          .arg(platform::Quoted(QDir::toNativeSeparators(folder))));
    return;
  }
  SetAutomaticBackupFolder(folder);
  platform::ShowInformation(
      parent, QStringLiteral("Uma cópia do prontuário será gravada na pasta %1 uma vez por dia, "
                             "quando ele for aberto pela primeira vez no dia. As %2 cópias mais "
                             "recentes são mantidas; as mais antigas são apagadas.")
                  .arg(platform::Quoted(QDir::toNativeSeparators(chosen.absoluteFilePath())))
                  .arg(AutomaticBackup::kKept));
}

void MakeDailyCopy(QWidget* parent, records::Record& record) {
  const QString folder = AutomaticBackupFolder();
  if (folder.isEmpty())
    return;
  // The setting is kept when the folder is missing, so copies resume once an external disk is
  // connected again.
  if (!QFileInfo(folder).isDir()) {
    platform::ShowStopMessage(
        parent, QStringLiteral("A cópia automática do prontuário não foi feita: a pasta %1 não "
                               "foi encontrada. Se ela está num disco externo, conecte-o; ou "
                               "escolha outra pasta em \u201cCópias automáticas...\u201d.")
                    .arg(platform::Quoted(QDir::toNativeSeparators(folder))));
    return;
  }
  // Stays false when RunFor throws or reports that it made no copy, so the log gets a note just
  // for a copy really written.
  bool made = false;
  try {
    // RunFor decides whether a copy is due and hands over the path; the lambda does the writing.
    // An error from record.Backup passes out through RunFor to the handler below.
    made = AutomaticBackup(folder).RunFor(QDate::currentDate(), [&record](const std::string& path) {
      const WaitCursor hourglass;
      record.Backup(path);
    });
  } catch (const records::RecordError& error) {
    platform::ShowStopMessage(
        parent, QStringLiteral("A cópia automática do prontuário não foi feita.\n\n") +
                    QString::fromUtf8(error.what()) +
                    QStringLiteral("\n\nO prontuário não foi alterado e pode ser usado."));
  }
  if (made)
    NoteCopy(parent, record, records::LogAction::Backup);
}

// --- Faults on opening ---

bool OfferLastBackup(QWidget* parent, const records::RecordError& error,
                     const std::string& recordPath) {
  using Kind = records::RecordError::Kind;
  // Other kinds of error return without any message, so telling the user about them is left to the
  // caller.
  if (error.kind() != Kind::Corrupt && error.kind() != Kind::NewerVersion)
    return false;
  QString text =
      QString::fromUtf8(error.what()) +
      QStringLiteral("\n\nO arquivo do prontuário (%1) não foi alterado.")
          .arg(platform::Quoted(QDir::toNativeSeparators(QString::fromStdString(recordPath))));
  if (error.kind() == Kind::NewerVersion)
    text += QStringLiteral(
        " Se ele foi gravado por uma versão mais nova do Odontorisco, "
        "instale essa versão: uma cópia de segurança não tem o que foi "
        "guardado depois dela.");
  // Added to both confirmations below, so whichever backup is taken, the user learns that the
  // current file is kept before agreeing.
  const QString aside =
      QStringLiteral("\n\nO arquivo atual não será apagado: ficará guardado à parte, na pasta %1.")
          .arg(RecordFolder(recordPath));
  const QString folder = AutomaticBackupFolder();
  const QString newest = folder.isEmpty() ? QString() : AutomaticBackup(folder).Newest();
  if (!newest.isEmpty()) {
    // The day is read from the file's name, not from its time on disk, which copying the file may
    // change. A name without a day leaves that place in the question blank.
    const std::optional<QDate> day = AutomaticBackup::DayOf(QFileInfo(newest).fileName());
    const QString question =
        text +
        QStringLiteral("\n\nRestaurar a cópia automática mais recente, de %1?")
            .arg(day ? day->toString(QStringLiteral("dd/MM/yyyy")) : QString()) +
        aside;
    // Declining, or a newest copy that fails the check, falls through to the choice of another
    // file. Once PutInPlace has run its result is final, and a failure there brings no second
    // offer.
    if (platform::AskYesNo(parent, question) && Usable(parent, newest))
      return PutInPlace(parent, newest, recordPath);
    // The fault was explained in the question just answered, so the text starts afresh instead of
    // repeating it.
    text = QStringLiteral("Restaurar o prontuário de outra cópia de segurança?");
  } else {
    text += QStringLiteral("\n\nRestaurar o prontuário de uma cópia de segurança?");
  }
  if (!platform::AskYesNo(parent, text))
    return false;
  const QString backup = platform::AskOpenFileName(
      parent, QStringLiteral("Restaurar o prontuário de uma cópia"), folder, BackupFilter());
  if (backup.isEmpty() || !Usable(parent, backup))
    return false;
  // The confirmation comes after the check and names the chosen file; && keeps PutInPlace from
  // running on a no.
  return platform::AskYesNo(
             parent,
             QStringLiteral("Restaurar o prontuário da cópia %1?").arg(FileName(backup)) + aside) &&
         PutInPlace(parent, backup, recordPath);
}

}  // namespace app
