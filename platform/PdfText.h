#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

// Reading a PDF for the assessments its pages print, with poppler: for opening a document the
// program handed out. Poppler lives in a module of its own (PdfReader.cpp), loaded when a PDF is
// first read, so that start-up does not load it. Reading writes nothing anywhere and prints
// nothing.
namespace platform {

enum class PdfTextStatus {
  Read,        // the pages were read and some hold text
  Unreadable,  // the file cannot be opened, or is a damaged or protected PDF
  NotAPdf,     // the file is not a PDF
  NoText,      // a PDF whose pages hold no text (a scan, say)
  NoReader,    // the reader module is missing from the installation
};

// What to look for in a PDF: the codes a page's text prints (in the order they stand), and the
// labels whose values to read on a page that prints a code ("Nome:", ...). codesIn is called on
// the reading's own thread.
struct PdfScanRequest {
  QString path;
  QStringList labels;
  std::function<QStringList(const QString& pageText)> codesIn;
};

// A code the pages print, and what the labels say where it is printed.
struct PdfCodePage {
  QString code;         // as printed
  int page = 0;         // the first page that prints it, from 0
  int labelsPage = -1;  // the first page that prints it and a label, -1 for none
  // On that page, beside each label of the request, the value printed there: its whole block
  // (the words of its wrapped lines joined by one blank), never the texts around it; empty for
  // a label not printed. All empty without such a page.
  QStringList values;
};

struct PdfScan {
  PdfTextStatus status = PdfTextStatus::Unreadable;
  int pageCount = 0;
  int pagesRead = 0;               // fewer than pageCount when the reading was stopped
  bool stopped = false;            // stopped before the last page
  QString metadata;                // the document's XMP packet; empty when it has none
  std::vector<PdfCodePage> codes;  // in the order of their first pages
};

// The reading's progress, shared with the thread that reads: set `stop` to end it after the
// page being read.
struct PdfScanProgress {
  std::atomic<bool> stop{false};
  std::atomic<int> pagesRead{0};
  std::atomic<int> pageCount{0};
};

// Reads the PDF's metadata and its pages in order, each page's text once, and the labels' values
// on the first page of each code that prints a label. Returns what was found when the progress
// asks it to stop. Runs on the caller's thread.
PdfScan ScanPdf(const PdfScanRequest& request, PdfScanProgress& progress);

// A reading of one PDF at a time, on a thread of its own, so that the window stays with the user
// however long the file: Start returns at once, and Finished comes through the event loop of the
// thread that started it.
class PdfScanner : public QObject {
  Q_OBJECT

 public:
  explicit PdfScanner(QObject* parent = nullptr);
  ~PdfScanner() override;  // abandons a reading under way

  // Reads the request's PDF; a reading under way is abandoned first.
  void Start(const PdfScanRequest& request);
  // Ends the reading after the page being read: Finished then comes with what was found, stopped.
  void Stop();
  // Ends the reading and waits for its thread; no Finished comes for it.
  void Abandon();

  bool Running() const { return run_ != nullptr; }
  int PagesRead() const;
  int PageCount() const;  // 0 until the file is open

 signals:
  void Finished(const platform::PdfScan& scan);

 private:
  struct Run;
  std::unique_ptr<Run> run_;
  int generation_ = 0;  // of the reading under way, so that an abandoned one's result is dropped
};

// What went wrong, for the user, naming the file by its name.
QString PdfTextProblem(PdfTextStatus status, const QString& path);

}  // namespace platform
