#pragma once

#include <filesystem>

#include <QProcess>
#include <QString>
#include <QStringList>

// Reading a printed job's PDF back with poppler's command-line tools.
namespace pdf_pages {

inline QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The number of pages (pdfinfo), or -1 when it cannot be read.
inline int PageCount(const std::filesystem::path& pdf) {
  const QString info = RunTool(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
  for (const QString& line : info.split(QLatin1Char('\n'))) {
    if (line.startsWith(QStringLiteral("Pages:")))
      return line.mid(6).trimmed().toInt();
  }
  return -1;
}

// The text of one page (from 1): in reading order, or keeping the page's layout.
inline QString PageText(const std::filesystem::path& pdf, int page, bool keepLayout) {
  const QString number = QString::number(page);
  QStringList arguments = {QStringLiteral("-f"), number, QStringLiteral("-l"), number};
  if (keepLayout)
    arguments.append(QStringLiteral("-layout"));
  arguments << QString::fromStdString(pdf.string()) << QStringLiteral("-");
  return RunTool(QStringLiteral("pdftotext"), arguments);
}

}  // namespace pdf_pages
