#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "platform/PdfIdentity.h"

// The XMP packet of a PDF/A-1b document the program saves (QPdfWriter::setDocumentXmpMetadata):
// what the toolkit's own packet holds, and the assessment's identification (PdfIdentity.h).
namespace platform {

// The document information dictionary the toolkit writes, which the packet must agree with
// (ISO 19005-1, 6.7.3): the title, the creator, the producer ("Qt <version>") and the time
// painting began, to the second, in local time with its offset from UTC.
struct PdfDocumentInfo {
  QString title;
  QString creator;
  QString producer;
  QDateTime created;
};

// The producer the toolkit names in a document's information: "Qt " and its version.
QString ToolkitProducer();

// The text as XML 1.0 may hold it: without the characters XML has no place for (the C0 controls
// but tab, line feed and carriage return, lone surrogates, U+FFFE and U+FFFF). A title set on the
// writer goes through it too, so that the packet's title and the dictionary's stay one text.
QString XmlCharacters(const QString& text);

// A time as XMP writes it and as the toolkit's own packet does: 2026-03-12T14:05:09-03:00, or
// with "Z" at UTC.
QString XmpDate(const QDateTime& time);

// The packet: the toolkit's own properties (dc:title, xmp:CreatorTool, xmp:CreateDate,
// xmp:ModifyDate, pdf:Producer, pdfaid:part 1 and pdfaid:conformance B) from the information,
// the identification's four properties in their namespace, and the PDF/A extension schema that
// describes them (pdfaExtension:schemas), every value escaped as XML text.
QByteArray XmpPacket(const PdfDocumentInfo& info, const PdfIdentity& identity);

}  // namespace platform
