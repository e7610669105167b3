#include "platform/FileNames.h"

#include <QChar>
#include <QDir>
#include <QFileInfo>
#include <QLatin1Char>
#include <QStringList>

namespace platform {
namespace {

const QString kPdfSuffix = QStringLiteral(".pdf");

// A name's characters that some file system refuses (the folder separators, those reserved on
// the disks and shares of other systems, control characters) become blanks; runs of blanks
// become one, and the name does not start with a dot (a hidden file) or end in a dot or blank.
QString FileNameSafe(const QString& text) {
  QString safe;
  for (const QChar c : WithoutFormatCharacters(text)) {
    const bool refused =
        c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c);
    safe.append(refused ? QChar(u' ') : c);
  }
  safe = safe.simplified();
  while (safe.startsWith(QLatin1Char('.')))
    safe.remove(0, 1);
  while (safe.endsWith(QLatin1Char('.')) || safe.endsWith(QLatin1Char(' ')))
    safe.chop(1);
  return safe.trimmed();
}

// A patient's name longer than this is cut at its last blank within it.
constexpr qsizetype kLongestNameInFileName = 80;

QString ShortenedAtAWord(const QString& text, qsizetype longest) {
  if (text.size() <= longest)
    return text;
  const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), longest);
  if (blank > 0)
    return text.left(blank);
  // One word longer than that: cut between characters, never inside a surrogate pair.
  return text.left(text.at(longest - 1).isHighSurrogate() ? longest - 1 : longest);
}

}  // namespace

QString Quoted(const QString& text) {
  return QStringLiteral("\u201c%1\u201d").arg(text);
}

QString WithoutFormatCharacters(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // By code point, so that a format character beyond the first plane (the tag characters)
    // goes with both of its halves.
    const char32_t point = text.at(i).isHighSurrogate() && i + 1 < text.size()
                               ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                               : text.at(i).unicode();
    const qsizetype length = point > 0xffff ? 2 : 1;
    if (QChar::category(point) != QChar::Other_Format)
      kept.append(text.mid(i, length));
    i += length - 1;
  }
  return kept;
}

QString ProposedPdfName(const QString& patientName, const QDate& date, const QString& document) {
  QStringList parts{QStringLiteral("Odontorisco")};
  if (!document.isEmpty())
    parts.append(FileNameSafe(document));
  const QString name = ShortenedAtAWord(FileNameSafe(patientName), kLongestNameInFileName);
  if (!name.isEmpty())
    parts.append(name);
  parts.append(date.toString(QStringLiteral("yyyy-MM-dd")));
  return parts.join(QStringLiteral(" - ")) + kPdfSuffix;
}

QString PdfTitle(const QString& patientName) {
  const QString name = WithoutFormatCharacters(patientName).simplified();
  return name.isEmpty() ? QStringLiteral("Odontorisco") : QStringLiteral("Odontorisco - ") + name;
}

PdfPathChoice PdfPathFor(const QString& chosenPath) {
  const QFileInfo chosen(chosenPath);
  QString name = chosen.fileName();
  if (!name.endsWith(kPdfSuffix, Qt::CaseInsensitive))
    name += kPdfSuffix;
  const QString stem = name.left(name.size() - kPdfSuffix.size());
  if (WithoutFormatCharacters(stem).trimmed().isEmpty()) {
    return {QString(), QStringLiteral("O nome %1 está em branco. Digite um nome para o arquivo.")
                           .arg(Quoted(name))};
  }
  if (name.startsWith(QLatin1Char('.'))) {
    return {QString(),
            QStringLiteral("O nome %1 começa com um ponto, o que faria do arquivo um arquivo "
                           "oculto. Escolha um nome que comece com uma letra ou um número.")
                .arg(Quoted(name))};
  }
  return {chosen.dir().filePath(name), QString()};
}

}  // namespace platform
