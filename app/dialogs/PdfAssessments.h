#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "model/Patient.h"
#include "platform/PdfText.h"

// The assessments a PDF offers for opening: each code its pages print, with the patient of that
// code. The patient comes from the file's metadata where the program saved it there for that
// code (platform/PdfIdentity.h), else from the identification printed on the page that prints the
// code (never from another page, nor from the texts around a label's value), else none.
struct PdfAssessment {
  QString code;   // as printed
  int page = -1;  // the first page that prints it, from 0; -1 when only the metadata names it
  // The name, identification and examiner, cleaned as typed text is (no control or
  // bidirectional formatting characters) and cut to the notes' lengths; the rest empty.
  RiskModel::VisitNotes patient;
};

// What names the patient of an assessment read from a PDF: the name, else the identification;
// empty when the file gives neither.
QString ShownPatient(const RiskModel::Patient& patient);

// The labels whose values a PDF's reading takes, in the report's words: name, identification,
// examiner ("Nome:", "Nº. de Ident:", "Examinador:").
QStringList PdfPatientLabels();

// The patient of the texts read from a file, as the notes would keep them typed: each text
// without the characters a single line refuses (platform::SingleLineText), cut to its field's
// length.
RiskModel::VisitNotes PatientFromFile(const QString& name, const QString& ident,
                                      const QString& examiner);

// The assessments of a reading (its labels PdfPatientLabels()), in the order of their pages; the
// metadata's alone when the pages print no code.
std::vector<PdfAssessment> AssessmentsIn(const platform::PdfScan& scan);
