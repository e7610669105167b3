#pragma once

#include <array>

#include <QString>

#include "app/documents/DocumentRequest.h"
#include "platform/PrinterService.h"
#include "report/PageScale.h"

// The one table of the documents the program draws. The print choices, the commands' messages
// and the drawing walk it; a new document is a row here, its id in DocumentRequest.h and its
// drawing in report/.
namespace app {

// Draws the document of the request on the printer, on the page of `scale`, as a document of
// its own (begun and ended); a printer failure comes out as platform::PrinterError.
using DrawDocument = void (*)(const DocumentRequest& request, const report::PageScale& scale,
                              platform::PrinterService& printer);

// Where the user chooses the document: in the print choices of the main window's print, save and
// preview commands, or with the simulation's buttons.
enum class DocumentOffer { PrintChoices, Simulation };

// Whether the request holds what the document shows; the print choices offer the document only
// then.
using DocumentApplies = bool (*)(const DocumentRequest& request);

struct DocumentKind {
  DocumentId id;
  const char* caption;   // as the print choices list it
  const char* named;     // in a message, with its article: "o relatório"
  bool feminine;         // the noun's gender, for the words that agree with it
  const char* fileStem;  // its name in the file name the save dialog proposes; "" for none
  DocumentOffer offer;
  DocumentApplies applies;  // nullptr: always
  // It holds the whole patient: the scores, the notes and the comments. A file that holds it
  // counts as the patient saved.
  bool keepsThePatient;
  DrawDocument draw;
};

// The documents, element [IndexOf(id)] for each id.
const std::array<DocumentKind, kDocumentCount>& Documents();
const DocumentKind& DocumentOf(DocumentId id);

// Whether the document applies to the request (see DocumentKind::applies).
bool Applies(const DocumentKind& kind, const DocumentRequest& request);

// Whether documents saved together keep the whole patient (one of them does).
bool KeepThePatient(const DocumentSet& documents);

// The stem of the file name proposed for saving the documents together: the one they share, else
// none.
QString FileStemOf(const DocumentSet& documents);

// What a print that stopped after some of the chosen documents says: which were printed, which
// not, the printer's cause, and which to print again. With none finished, nothing: the command
// reports the failure alone.
QString PartlyPrintedMessage(const DocumentSet& chosen, const DocumentSet& finished,
                             const QString& cause);

}  // namespace app
