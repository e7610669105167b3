#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <QDir>
#include <QImage>
#include <QLatin1Char>
#include <QProcess>
#include <QRgb>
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

// One pdfinfo field ("Title", "Page size", ...), trimmed; empty when missing.
inline QString InfoField(const std::filesystem::path& pdf, const QString& field) {
  const QString info = RunTool(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
  for (const QString& line : info.split(QLatin1Char('\n'))) {
    if (line.startsWith(field + QLatin1Char(':')))
      return line.mid(field.size() + 1).trimmed();
  }
  return QString();
}

// The pages rendered by pdftoppm at the given resolution, in order; the images are made beside
// the PDF under the given stem.
inline std::vector<QImage> RenderPages(const std::filesystem::path& pdf, int dotsPerInch,
                                       const QString& stem) {
  const QString folder = QString::fromStdString(pdf.parent_path().string());
  RunTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-png"),
           QString::fromStdString(pdf.string()), folder + QLatin1Char('/') + stem});
  QStringList files = QDir(folder).entryList({stem + QStringLiteral("-*.png")}, QDir::Files);
  files.sort();  // pdftoppm pads the page numbers to one width
  std::vector<QImage> pages;
  for (const QString& file : files)
    pages.emplace_back(folder + QLatin1Char('/') + file);
  return pages;
}

// The share of pixels (0 to 1) of two same-sized images whose colours differ by more than
// `tolerance` in some channel; 1 when the sizes differ.
inline double DifferingShare(const QImage& a, const QImage& b, int tolerance) {
  if (a.size() != b.size() || a.isNull())
    return 1.0;
  long long differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                    std::abs(qBlue(p) - qBlue(q))}) > tolerance)
        ++differing;
    }
  }
  return double(differing) / (double(a.width()) * a.height());
}

// Pixels that are clearly coloured, not grey.
inline int ColouredPixels(const QImage& image) {
  int coloured = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 40)
        ++coloured;
    }
  }
  return coloured;
}

}  // namespace pdf_pages
