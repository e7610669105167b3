#include "platform/PdfIdentity.h"

#include <QLatin1String>
#include <QStringView>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

namespace platform {
namespace {

// The field of the identity a property of the namespace names; none for another name.
QString* FieldOf(PdfIdentity& identity, QStringView name) {
  for (const IdentityProperty& property : kIdentityProperties) {
    if (name == QLatin1String(property.name))
      return &(identity.*property.field);
  }
  return nullptr;
}

}  // namespace

std::optional<PdfIdentity> IdentityInXmp(const QString& xmp) {
  if (xmp.isEmpty() || xmp.size() > kLargestXmpPacket)
    return std::nullopt;
  const QLatin1String ns(kIdentityNamespace);
  PdfIdentity identity;
  // The toolkit's reader loads no external entity and limits the expansion of internal ones.
  QXmlStreamReader reader(xmp);
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement)
      continue;
    // A property written as an attribute of its description (rdf:Description odontorisco:... ="").
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
      if (attribute.namespaceUri() == ns) {
        if (QString* field = FieldOf(identity, attribute.name()))
          *field = attribute.value().toString();
      }
    }
    if (reader.namespaceUri() == ns) {
      if (QString* field = FieldOf(identity, reader.name()))
        *field = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  if (reader.hasError() || identity.code.isEmpty())
    return std::nullopt;
  return identity;
}

}  // namespace platform
