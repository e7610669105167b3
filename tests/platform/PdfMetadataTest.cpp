// The metadata of a PDF saved with the assessment's identity: still the toolkit's PDF/A-1b (its
// XMP packet holds all the toolkit's own packet holds and agrees with the document information),
// the identity's properties described by a PDF/A extension schema in the same packet, every value
// escaped as XML text; qpdf finds the file sound; poppler reads the identity back.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <QByteArray>
#include <QChar>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLatin1Char>
#include <QLatin1String>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QXmlStreamReader>

#include "platform/Canvas.h"
#include "platform/PdfIdentity.h"
#include "platform/PdfText.h"
#include "platform/QPrinterService.h"
#include "platform/XmpPacket.h"

namespace {

const QLatin1String kRdf("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QLatin1String kXml("http://www.w3.org/XML/1998/namespace");
const QLatin1String kSchema("http://www.aiim.org/pdfa/ns/schema#");
const QLatin1String kProperty("http://www.aiim.org/pdfa/ns/property#");
const QLatin1String kExtension("http://www.aiim.org/pdfa/ns/extension/");

QString Tool(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  if (exitCode != nullptr)
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return QString::fromUtf8(process.readAllStandardOutput());
}

// One field of the document information, as pdfinfo decodes it.
QString InfoField(const QString& pdf, const QString& field) {
  for (const QString& line : Tool(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n'))) {
    if (line.startsWith(field + QLatin1Char(':')))
      return line.mid(field.size() + 1).trimmed();
  }
  return QString();
}

// The information's creation date as written (D:yyyyMMddHHmmss then Z or +hh'mm'), as XMP writes
// a date.
QString InfoCreationDate(const QString& pdf) {
  QFile file(pdf);
  if (!file.open(QIODevice::ReadOnly))
    return QString();
  static const QRegularExpression written(QStringLiteral(
      R"(/CreationDate \(D:(\d{4})(\d\d)(\d\d)(\d\d)(\d\d)(\d\d)(Z|([+-]\d\d)'(\d\d)')\))"));
  const QRegularExpressionMatch m = written.match(QString::fromLatin1(file.readAll()));
  if (!m.hasMatch())
    return QString();
  const QString zone = m.captured(7) == QLatin1String("Z")
                           ? QStringLiteral("Z")
                           : m.captured(8) + QLatin1Char(':') + m.captured(9);
  return QStringLiteral("%1-%2-%3T%4:%5:%6")
             .arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4), m.captured(5),
                  m.captured(6)) +
         zone;
}

// The packet as the program reads it, through poppler.
QString PacketOf(const QString& pdf) {
  platform::PdfScanProgress progress;
  return platform::ScanPdf({pdf, {}, {}}, progress).metadata;
}

// The packet's bytes as the file holds them, UTF-8.
QString RawPacketOf(const QString& pdf) {
  return Tool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
}

// The packet's simple properties, "namespace name" to value: the descriptions' attributes and
// their property elements' texts (an rdf:Alt's item for dc:title); false when it is not
// well-formed.
bool Properties(const QString& xmp, std::map<QString, QString>& properties) {
  QXmlStreamReader reader(xmp);
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement)
      continue;
    for (const QXmlStreamAttribute& a : reader.attributes()) {
      if (a.namespaceUri() != kRdf && a.namespaceUri() != kXml && !a.namespaceUri().isEmpty())
        properties[a.namespaceUri().toString() + QLatin1Char(' ') + a.name().toString()] =
            a.value().toString();
    }
    if (reader.namespaceUri() != kRdf && reader.namespaceUri() != QLatin1String("adobe:ns:meta/") &&
        reader.namespaceUri() != kExtension) {
      const QString key =
          reader.namespaceUri().toString() + QLatin1Char(' ') + reader.name().toString();
      properties[key] = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
  }
  return !reader.hasError();
}

// The extension schemas' descriptions: namespace to prefix, and to each property's name with its
// value type, category and description joined by "|".
struct Schema {
  QString prefix;
  std::map<QString, QString> properties;
};
std::map<QString, Schema> ExtensionSchemas(const QString& xmp) {
  std::map<QString, Schema> schemas;
  QXmlStreamReader reader(xmp);
  QString ns;
  QString prefix;
  std::map<QString, QString> properties;
  QString name;
  QStringList facts;
  while (!reader.atEnd()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    const QString uri = reader.namespaceUri().toString();
    const QString local = reader.name().toString();
    if (token == QXmlStreamReader::StartElement && uri == kSchema) {
      if (local == QLatin1String("namespaceURI"))
        ns = reader.readElementText();
      else if (local == QLatin1String("prefix"))
        prefix = reader.readElementText();
    } else if (token == QXmlStreamReader::StartElement && uri == kProperty) {
      const QString text = reader.readElementText();
      if (local == QLatin1String("name"))
        name = text;
      else
        facts << local + QLatin1Char('=') + text;
    } else if (token == QXmlStreamReader::EndElement && uri == kRdf &&
               local == QLatin1String("li") && !name.isEmpty()) {
      facts.sort();
      properties[name] = facts.join(QLatin1Char('|'));
      name.clear();
      facts.clear();
    } else if (token == QXmlStreamReader::EndElement && uri == kRdf &&
               local == QLatin1String("li") && !ns.isEmpty()) {
      schemas[ns] = {prefix, properties};
      ns.clear();
      prefix.clear();
      properties.clear();
    }
  }
  return schemas;
}

// The prefix the packet binds to the namespace where its properties are given.
QString PrefixBoundTo(const QString& xmp, const QString& ns) {
  QXmlStreamReader reader(xmp);
  while (!reader.atEnd()) {
    reader.readNext();
    for (const QXmlStreamNamespaceDeclaration& d : reader.namespaceDeclarations()) {
      if (d.namespaceUri() == ns)
        return d.prefix().toString();
    }
  }
  return QString();
}

TEST(PdfMetadataTest, ASavedIdentityKeepsThePdfA1bMetadataAndReadsBack) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString title = QStringLiteral("Odontorisco - Zé <b>&amp;</b> \"Ana\" 'O'");
  const platform::PdfIdentity identity = {
      QStringLiteral("101Q-9A4T-9KWF"), QStringLiteral("Zé <b>&amp;</b> \"Ana\" 'O' ]]>"),
      QStringLiteral("Nº 12/ß"), QStringLiteral("Dra. Fernanda Araújo Lima - CRO-SP 123456\x01")};
  const QString saved = folder.filePath(QStringLiteral("salvo.pdf"));
  {
    const auto printer = platform::QPrinterService::PdfFile(saved, title, identity);
    platform::PrintDocument(*printer, [&] {
      printer->canvas().SetFont(QStringLiteral("Times New Roman"), 10, false);
      printer->canvas().TextOut(1200, 1200, QStringLiteral("Odontorisco"));
    });
    printer->Finish();
  }
  // The toolkit's own packet, of an unmodified writer with the same title.
  const QString plain = folder.filePath(QStringLiteral("simples.pdf"));
  {
    QPdfWriter writer(plain);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Odontorisco"));
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    QPainter painter(&writer);
    painter.drawText(100, 100, QStringLiteral("Odontorisco"));
  }

  int checked = -1;
  const QString check = Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), saved}, &checked);
  EXPECT_EQ(checked, 0) << check.toStdString();
  EXPECT_TRUE(check.contains(QStringLiteral("No syntax or stream encoding errors")))
      << check.toStdString();

  const QString xmp = PacketOf(saved);
  const QString toolkits = RawPacketOf(plain);
  EXPECT_EQ(xmp.trimmed(), RawPacketOf(saved).trimmed());
  ASSERT_FALSE(xmp.isEmpty());
  ASSERT_FALSE(toolkits.isEmpty());
  // Printable ASCII and line ends: read alike whatever encoding a reader assumes.
  for (const QChar c : xmp) {
    ASSERT_TRUE((c >= QLatin1Char(' ') && c < QChar(0x7F)) || c == QLatin1Char('\n'))
        << int(c.unicode());
  }
  std::map<QString, QString> ours;
  std::map<QString, QString> theirs;
  ASSERT_TRUE(Properties(xmp, ours)) << xmp.toStdString();
  ASSERT_TRUE(Properties(toolkits, theirs)) << toolkits.toStdString();
  const auto property = [&ours](const char* ns, const char* name) {
    return ours[QLatin1String(ns) + QLatin1Char(' ') + QLatin1String(name)];
  };
  const char* pdfaid = "http://www.aiim.org/pdfa/ns/id/";
  const char* xmpBasic = "http://ns.adobe.com/xap/1.0/";
  EXPECT_EQ(property(pdfaid, "part"), QStringLiteral("1"));
  EXPECT_EQ(property(pdfaid, "conformance"), QStringLiteral("B"));
  // In agreement with the document information.
  EXPECT_EQ(property("http://purl.org/dc/elements/1.1/", "title"), InfoField(saved, "Title"));
  EXPECT_EQ(InfoField(saved, "Title"), title);
  EXPECT_EQ(property(xmpBasic, "CreatorTool"), InfoField(saved, "Creator"));
  EXPECT_EQ(property("http://ns.adobe.com/pdf/1.3/", "Producer"), InfoField(saved, "Producer"));
  EXPECT_FALSE(InfoCreationDate(saved).isEmpty());
  EXPECT_EQ(property(xmpBasic, "CreateDate"), InfoCreationDate(saved));
  EXPECT_EQ(property(xmpBasic, "ModifyDate"), InfoCreationDate(saved));
  // All the toolkit's own packet holds, the same but the time of writing.
  for (const auto& [key, value] : theirs) {
    ASSERT_TRUE(ours.count(key)) << key.toStdString();
    if (!key.endsWith(QLatin1String("Date"))) {
      EXPECT_EQ(ours[key], value) << key.toStdString();
    }
  }

  // The identity's properties, each described in the packet's extension schema under the
  // prefix the packet gives their namespace.
  const QString ns = QLatin1String(platform::kIdentityNamespace);
  const std::map<QString, Schema> schemas = ExtensionSchemas(xmp);
  ASSERT_EQ(schemas.size(), 1U);
  ASSERT_TRUE(schemas.count(ns));
  const Schema& schema = schemas.at(ns);
  EXPECT_EQ(schema.prefix, PrefixBoundTo(xmp, ns));
  std::set<QString> used;
  for (const auto& [key, value] : ours) {
    if (key.startsWith(ns + QLatin1Char(' ')))
      used.insert(key.mid(ns.size() + 1));
  }
  std::set<QString> described;
  for (const auto& [name, facts] : schema.properties) {
    described.insert(name);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^category=external\\|description=.+\\|valueType=Text$"))
            .match(facts)
            .hasMatch())
        << name.toStdString() << ": " << facts.toStdString();
  }
  EXPECT_EQ(used, described);
  EXPECT_EQ(used.size(), 4U);

  // Read back through poppler: every value as saved, but the character XML has no place for.
  const std::optional<platform::PdfIdentity> back = platform::IdentityInXmp(xmp);
  ASSERT_TRUE(back);
  platform::PdfIdentity expected = identity;
  expected.examiner.chop(1);
  EXPECT_EQ(*back, expected);

  // Without an identity the packet is the toolkit's own.
  EXPECT_FALSE(platform::IdentityInXmp(toolkits));
  EXPECT_FALSE(toolkits.contains(ns));
}

TEST(PdfMetadataTest, DatesAreWrittenAsTheToolkitWritesThem) {
  const QDate day(2026, 3, 12);
  const QTime time(14, 5, 9, 999);
  EXPECT_EQ(platform::XmpDate(QDateTime(day, time, Qt::UTC)),
            QStringLiteral("2026-03-12T14:05:09Z"));
  EXPECT_EQ(platform::XmpDate(QDateTime(day, time, QTimeZone(-3 * 3600))),
            QStringLiteral("2026-03-12T14:05:09-03:00"));
  EXPECT_EQ(platform::XmpDate(QDateTime(day, time, QTimeZone(19800))),
            QStringLiteral("2026-03-12T14:05:09+05:30"));
}

TEST(PdfMetadataTest, OnlyAWellFormedPacketThatNamesACodeGivesAnIdentity) {
  const QString ns = QLatin1String(platform::kIdentityNamespace);
  const QString asAttributes =
      QStringLiteral(
          "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"%1\"><rdf:Description "
          "rdf:about=\"\" xmlns:o=\"%2\" o:AssessmentCode=\"1ABC\" o:PatientName=\"A &amp; B\"/>"
          "</rdf:RDF></x:xmpmeta>")
          .arg(QLatin1String(kRdf), ns);
  const std::optional<platform::PdfIdentity> read = platform::IdentityInXmp(asAttributes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->code, QStringLiteral("1ABC"));
  EXPECT_EQ(read->name, QStringLiteral("A & B"));
  QString noCode = asAttributes;
  noCode.replace(QStringLiteral("o:AssessmentCode=\"1ABC\""), QString());
  QString broken = asAttributes;
  broken.replace(QStringLiteral("</rdf:RDF>"), QString());
  for (const QString& xmp : {noCode, broken, QString(), QStringLiteral("não é XML")})
    EXPECT_FALSE(platform::IdentityInXmp(xmp)) << xmp.toStdString();
}

}  // namespace
