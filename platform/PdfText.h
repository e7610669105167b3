#pragma once

#include <QString>
#include <QStringList>

// The text of a PDF file, read with poppler: for finding what a document the program handed out
// says. Poppler lives in a module of its own (PdfReader.cpp), loaded when a PDF is first read, so
// that start-up does not load it. Reading writes nothing anywhere and prints nothing.
namespace platform {

enum class PdfTextStatus {
  Read,        // the text is in PdfText::text
  Unreadable,  // the file cannot be opened, or is a damaged or protected PDF
  NotAPdf,     // the file is not a PDF
  NoText,      // a PDF whose pages hold no text (a scan, say)
  NoReader,    // the reader module is missing from the installation
};

struct PdfText {
  PdfTextStatus status = PdfTextStatus::Unreadable;
  QString text;  // the pages' texts in reading order, one after the other
};

PdfText ReadPdfText(const QString& path);

// The words printed on the first page beside each label, on the label's line and to its right,
// joined by one blank; empty for a label not found. For reading back a labelled field of a
// document the program printed ("Nome: ..."), whatever order the page's text comes in. Reading
// writes nothing anywhere and prints nothing.
QStringList ReadPdfLabelledValues(const QString& path, const QStringList& labels);

// What went wrong, for the user, naming the file by its name.
QString PdfTextProblem(PdfTextStatus status, const QString& path);

}  // namespace platform
