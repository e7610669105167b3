#pragma once

#include <QDate>
#include <QString>

namespace platform {

// The rules for the names of the PDF files the program writes and for their document title.

// The text without its invisible format characters (Unicode category Cf: zero-width spaces and
// joiners, the direction marks, the byte order mark), which a name pasted from elsewhere carries
// along unseen.
QString WithoutFormatCharacters(const QString& text);

// The file name proposed for a patient's PDF: "Odontorisco - <name> - <yyyy-MM-dd>.pdf", or
// "Odontorisco - <document> - <name> - <yyyy-MM-dd>.pdf" for a document named apart, the names
// made safe for every file system (no folder separators, reserved or control characters, not
// hidden), or without the patient's name when nothing of it remains; a name longer than 80
// characters is cut at its last blank within them.
QString ProposedPdfName(const QString& patientName, const QDate& date,
                        const QString& document = QString());

// A name or path as the program's messages quote it: in typographic double quotes.
QString Quoted(const QString& text);

// The PDF's document title: "Odontorisco - <name>", or "Odontorisco" without a name.
QString PdfTitle(const QString& patientName);

// The path the user chose in the save dialog, made into the PDF's path: ".pdf" added when the
// name does not end in it (any other ending is kept before it). `refusal` is set instead, in
// Portuguese, for a name that is blank or would make a hidden file.
struct PdfPathChoice {
  QString path;
  QString refusal;
};
PdfPathChoice PdfPathFor(const QString& chosenPath);

}  // namespace platform
