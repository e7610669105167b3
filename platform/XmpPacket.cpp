#include "platform/XmpPacket.h"

#include <QChar>
#include <QLatin1String>
#include <QStringList>
#include <QtGlobal>

namespace platform {
namespace {

// Text for an element's content or an attribute's value: its characters, the markup's escaped
// (&, <, > and ", as QString::toHtmlEscaped does), and every character but printable ASCII as a
// character reference. The packet's bytes are then printable ASCII and line feeds, which every
// reader takes alike: poppler hands a metadata stream over as PDFDocEncoding text, in which most
// of the bytes of UTF-8, and DEL, read as other characters.
QString Xml(const QString& text) {
  QString xml;
  for (const char32_t c : XmlCharacters(text).toHtmlEscaped().toUcs4()) {
    if (c >= 0x20 && c < 0x7F)
      xml += QChar(static_cast<char16_t>(c));
    else
      xml += QStringLiteral("&#x") + QString::number(static_cast<uint>(c), 16).toUpper() +
             QLatin1Char(';');
  }
  return xml;
}

// The PDF/A-1 extension schema: every property of a namespace the predefined schemas do not
// hold is described in the packet itself.
QString ExtensionSchema() {
  QString properties;
  for (const IdentityProperty& p : kIdentityProperties) {
    properties += QStringLiteral(
                      "                <rdf:li rdf:parseType=\"Resource\">\n"
                      "                  <pdfaProperty:name>%1</pdfaProperty:name>\n"
                      "                  <pdfaProperty:valueType>Text</pdfaProperty:valueType>\n"
                      "                  <pdfaProperty:category>external</pdfaProperty:category>\n"
                      "                  <pdfaProperty:description>%2</pdfaProperty:description>\n"
                      "                </rdf:li>\n")
                      .arg(QLatin1String(p.name), Xml(QString::fromUtf8(p.description)));
  }
  return QStringLiteral(
             "    <rdf:Description rdf:about=\"\""
             " xmlns:pdfaExtension=\"http://www.aiim.org/pdfa/ns/extension/\""
             " xmlns:pdfaSchema=\"http://www.aiim.org/pdfa/ns/schema#\""
             " xmlns:pdfaProperty=\"http://www.aiim.org/pdfa/ns/property#\">\n"
             "      <pdfaExtension:schemas>\n"
             "        <rdf:Bag>\n"
             "          <rdf:li rdf:parseType=\"Resource\">\n"
             "            <pdfaSchema:schema>%1</pdfaSchema:schema>\n"
             "            <pdfaSchema:namespaceURI>%2</pdfaSchema:namespaceURI>\n"
             "            <pdfaSchema:prefix>%3</pdfaSchema:prefix>\n"
             "            <pdfaSchema:property>\n"
             "              <rdf:Seq>\n"
             "%4"
             "              </rdf:Seq>\n"
             "            </pdfaSchema:property>\n"
             "          </rdf:li>\n"
             "        </rdf:Bag>\n"
             "      </pdfaExtension:schemas>\n"
             "    </rdf:Description>\n")
      .arg(Xml(QStringLiteral("Odontorisco: avaliação e paciente do documento")),
           QLatin1String(kIdentityNamespace), QLatin1String(kIdentityPrefix), properties);
}

QString IdentityDescription(const PdfIdentity& identity) {
  const QLatin1String prefix(kIdentityPrefix);
  QString values;
  for (const IdentityProperty& p : kIdentityProperties) {
    const QLatin1String name(p.name);
    values += QStringLiteral("      <%1:%2>%3</%1:%2>\n").arg(prefix, name, Xml(identity.*p.field));
  }
  return QStringLiteral(
             "    <rdf:Description rdf:about=\"\" xmlns:%1=\"%2\">\n%3"
             "    </rdf:Description>\n")
      .arg(prefix, QLatin1String(kIdentityNamespace), values);
}

}  // namespace

QString ToolkitProducer() {
  return QStringLiteral("Qt ") + QLatin1String(qVersion());
}

QString XmlCharacters(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      kept.append(c);
      kept.append(text[++i]);
      continue;
    }
    const char16_t u = c.unicode();
    const bool allowed = (u >= 0x20 || u == 0x09 || u == 0x0A || u == 0x0D) && !c.isSurrogate() &&
                         u != 0xFFFE && u != 0xFFFF;
    if (allowed)
      kept.append(c);
  }
  return kept;
}

QString XmpDate(const QDateTime& time) {
  const QString local = time.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
  const int offset = time.offsetFromUtc();
  if (offset == 0)
    return local + QLatin1Char('Z');
  const int minutes = (offset < 0 ? -offset : offset) / 60;
  return local +
         QString::asprintf("%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

QByteArray XmpPacket(const PdfDocumentInfo& info, const PdfIdentity& identity) {
  const QString date = XmpDate(info.created);
  // The toolkit's own packet, property for property, then the identification.
  const QString packet =
      QStringLiteral(
          "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
          "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
          "  <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
          "    <rdf:Description xmlns:dc=\"http://purl.org/dc/elements/1.1/\" rdf:about=\"\">\n"
          "      <dc:title>\n"
          "        <rdf:Alt>\n"
          "          <rdf:li xml:lang=\"x-default\">%1</rdf:li>\n"
          "        </rdf:Alt>\n"
          "      </dc:title>\n"
          "    </rdf:Description>\n"
          "    <rdf:Description xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" rdf:about=\"\""
          " xmp:CreatorTool=\"%2\" xmp:CreateDate=\"%3\" xmp:ModifyDate=\"%3\"/>\n"
          "    <rdf:Description xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" rdf:about=\"\""
          " pdf:Producer=\"%4\"/>\n"
          "    <rdf:Description xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" rdf:about=\"\""
          " pdfaid:part=\"1\" pdfaid:conformance=\"B\"/>\n"
          "%5"
          "%6"
          "  </rdf:RDF>\n"
          "</x:xmpmeta>\n"
          "<?xpacket end='w'?>\n")
          .arg(Xml(info.title), Xml(info.creator), date, Xml(info.producer), ExtensionSchema(),
               IdentityDescription(identity));
  return packet.toUtf8();
}

}  // namespace platform
