#pragma once

#include <QString>

// The text of a PDF file, read with poppler: for finding what a document the program handed out
// says. Reading writes nothing anywhere and prints nothing.
namespace platform {

enum class PdfTextStatus {
  Read,        // the text is in PdfText::text
  Unreadable,  // the file cannot be opened, or is a damaged or protected PDF
  NotAPdf,     // the file is not a PDF
  NoText,      // a PDF whose pages hold no text (a scan, say)
};

struct PdfText {
  PdfTextStatus status = PdfTextStatus::Unreadable;
  QString text;  // the pages' texts in reading order, one after the other
};

PdfText ReadPdfText(const QString& path);

// What went wrong, for the user, naming the file by its name.
QString PdfTextProblem(PdfTextStatus status, const QString& path);

}  // namespace platform
