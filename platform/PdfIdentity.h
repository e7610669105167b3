#pragma once

#include <optional>

#include <QString>

// What a PDF the program saved says of itself in its metadata (the document's XMP packet), beside
// the pages that print it: the assessment code and the patient's identification, for opening the
// assessment again without reading them off the page's layout. The packet keeps the PDF/A-1b
// identification and the document information the toolkit writes (XmpPacket.h writes it, with
// the PDF/A extension schema that describes these properties); reading it back (IdentityInXmp)
// takes only these properties.
namespace platform {

struct PdfIdentity {
  QString code;      // the assessment code as the pages print it
  QString name;      // the patient's name
  QString ident;     // the patient's identification number
  QString examiner;  // who assessed

  bool IsEmpty() const {
    return code.isEmpty() && name.isEmpty() && ident.isEmpty() && examiner.isEmpty();
  }
  friend bool operator==(const PdfIdentity&, const PdfIdentity&) = default;
};

// The XMP namespace of these properties, the prefix the packet gives it, and their names.
inline constexpr const char* kIdentityNamespace = "https://odontorisco.example/ns/avaliacao/1.0/";
inline constexpr const char* kIdentityPrefix = "odontorisco";
inline constexpr const char* kCodeProperty = "AssessmentCode";
inline constexpr const char* kNameProperty = "PatientName";
inline constexpr const char* kIdentProperty = "PatientIdent";
inline constexpr const char* kExaminerProperty = "Examiner";

// Each property with the identity's field it holds and what it holds (UTF-8), for the packet's
// extension schema.
struct IdentityProperty {
  const char* name;
  QString PdfIdentity::*field;
  const char* description;
};
inline constexpr IdentityProperty kIdentityProperties[] = {
    {kCodeProperty, &PdfIdentity::code, "Código da avaliação impresso no documento"},
    {kNameProperty, &PdfIdentity::name, "Nome do paciente"},
    {kIdentProperty, &PdfIdentity::ident, "Número de identificação do paciente"},
    {kExaminerProperty, &PdfIdentity::examiner, "Examinador"},
};

// The identification an XMP packet holds in the properties above, as elements or as attributes
// of its descriptions, their texts as they stand (the caller cleans and cuts them); nothing when
// the packet is not well-formed XML or names no assessment code. A packet larger than
// kLargestXmpPacket is not read.
inline constexpr qsizetype kLargestXmpPacket = 1 << 20;
std::optional<PdfIdentity> IdentityInXmp(const QString& xmp);

}  // namespace platform
