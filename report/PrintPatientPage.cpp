#include "report/PrintPatientPage.h"

#include <algorithm>
#include <vector>

#include <QLatin1Char>

#include "common/Rounding.h"
#include "common/Sectors.h"
#include "platform/Fonts.h"
#include "platform/PrinterService.h"
#include "report/AssessmentCodeLine.h"
#include "report/PageFit.h"
#include "report/PageScale.h"
#include "report/TextBox.h"

namespace report {
namespace {

using platform::Canvas;
using platform::kBlack;

const QString kFont = QString::fromLatin1(platform::kSerifFace);

// The page's lengths, report units; the margin is every document's (PageScale.h).
constexpr int kMargin = static_cast<int>(kEdgeMarginUnits);
constexpr int kRight = static_cast<int>(kReportWidthUnits) - kMargin;
constexpr int kBottom = static_cast<int>(kReportHeightUnits) - kMargin;
// From a pie's centre to the key below: room for the lowest percentages.
constexpr int kCentreToKey = 2150;
constexpr int kSwatchSide = 260;
// The least size of the measures' text, in points, when long texts must shrink to fit.
constexpr int kSmallestPoints = 8;

// Where the next text goes and what has been printed, which the diagrams' percentages keep
// clear of.
struct Flow {
  Canvas& canvas;
  PageScale s;
  int y = 0;  // device pixels
  std::vector<TextBox> printed;

  void Print(int x, const QString& text) {
    canvas.TextOut(x, y, text);
    printed.push_back(TextBox{x, y, canvas.TextWidth(text), canvas.TextHeight(text)});
  }
  // Moves down by the text's height in the current face, times the spacing.
  void NextLine(const QString& text, double spacing) {
    y += RoundHalfEvenToInt(canvas.TextHeight(text) * spacing);
  }
};

QStringList Wrapped(Canvas& canvas, const QString& text, int width) {
  return WrapWords(text, width,
                   [&canvas](const QString& piece) { return canvas.TextWidth(piece); });
}

// A label in bold and its value beside it, the value wrapped within the right margin under
// itself; an empty value gets a line to write on.
void PrintLabelled(Flow& flow, const QString& label, const QString& value) {
  Canvas& canvas = flow.canvas;
  const int x = flow.s.X(kMargin);
  canvas.SetFont(kFont, 12, true);
  flow.Print(x, label);
  const int valueX = x + canvas.TextWidth(label + QLatin1Char(' '));
  canvas.SetFont(kFont, 12, false);
  QStringList lines = Wrapped(canvas, value, flow.s.X(kRight) - valueX);
  if (lines.isEmpty())
    lines.append(QStringLiteral("________________________________________"));
  for (const QString& line : lines) {
    flow.Print(valueX, line);
    flow.NextLine(line, 1.1);
  }
}

// The code's line under the date, in the values' face at the size of the other documents' code.
void PrintAssessmentCode(Flow& flow, const QString& code) {
  if (code.isEmpty())
    return;
  flow.canvas.SetFont(kFont, 10, false);
  const QString line = AssessmentCodeLine(code);
  flow.y += flow.s.Y(60);
  flow.Print(flow.s.X(kMargin), line);
  flow.NextLine(line, 1.1);
}

void PrintDiagrams(Flow& flow, const PatientPage& page) {
  Canvas& canvas = flow.canvas;
  const PageScale& s = flow.s;
  const struct {
    const char* caption;
    const DiagramValues& values;
    int cx;
  } diagrams[] = {{"Hoje", page.today, SideBySideDiagrams::kCentreX[0]},
                  {"Com as metas", page.goal, SideBySideDiagrams::kCentreX[1]}};
  const int captionTop = flow.y + s.Y(150);
  const int centreY = RoundHalfEvenToInt(captionTop / s.sy) + SideBySideDiagrams::kCaptionToCentre;

  canvas.SetFont(kFont, 14, true);
  for (const auto& d : diagrams) {
    const QString caption = QString::fromUtf8(d.caption);
    const int x = s.X(d.cx) - canvas.TextWidth(caption) / 2;
    canvas.TextOut(x, captionTop, caption);
    flow.printed.push_back(
        TextBox{x, captionTop, canvas.TextWidth(caption), canvas.TextHeight(caption)});
  }
  for (const auto& d : diagrams) {
    const DiagramPlace place{d.cx, centreY, SideBySideDiagrams::kPieRadius};
    DrawDiagramSectors(canvas, s, place, d.values, PrintColourMode::Colour);
    SetDiagramPercentFont(canvas);
    const std::vector<TextBox> labels =
        DrawDiagramPercentages(canvas, s, place, d.values, flow.printed);
    flow.printed.insert(flow.printed.end(), labels.begin(), labels.end());
  }
  flow.y = s.Y(centreY + kCentreToKey);
}

// The key to the diagrams' colours: the chance on a row of its own, the four risks below it.
void PrintKey(Flow& flow) {
  Canvas& canvas = flow.canvas;
  const PageScale& s = flow.s;
  canvas.SetFont(kFont, 11, false);
  const auto item = [&](int x, Sector sector) {
    const SectorFill fill = FillOf(PrintColourMode::Colour, sector);
    canvas.SetPen(2, kBlack);
    canvas.SetBrush(fill.kind, fill.colour);
    const int top = flow.y + (canvas.TextHeight(QStringLiteral("X")) - s.Y(kSwatchSide)) / 2;
    canvas.Rectangle(x, top, x + s.X(kSwatchSide), top + s.Y(kSwatchSide));
    canvas.SetBrush(platform::BrushKind::Clear, fill.colour);
    const QString caption = QString::fromUtf8(FactsOf(sector).caption);
    const int textX = x + s.X(kSwatchSide + 120);
    flow.Print(textX, caption);
    return textX + canvas.TextWidth(caption);
  };
  item(s.X(kMargin), Sector::Chance);
  flow.NextLine(QStringLiteral("X"), 1.4);
  int x = s.X(kMargin);
  for (const Sector sector :
       {Sector::Diet, Sector::Bacteria, Sector::Susceptibility, Sector::Circumstances})
    x = item(x, sector) + s.X(500);
  flow.NextLine(QStringLiteral("X"), 1.4);
}

void PrintChance(Flow& flow, const PatientPage& page) {
  const QString line = QStringLiteral("Sua chance de evitar novas cáries: %1 hoje, %2 com as metas")
                           .arg(WithPercentSign(page.today.percentText[IndexOf(Sector::Chance)]),
                                WithPercentSign(page.goal.percentText[IndexOf(Sector::Chance)]));
  flow.y += flow.s.Y(250);
  flow.canvas.SetFont(kFont, 14, true);
  for (const QString& piece : Wrapped(flow.canvas, line, flow.s.X(kRight - kMargin))) {
    flow.Print(flow.s.X(kMargin), piece);
    flow.NextLine(piece, 1.1);
  }
}

// The measures' lines at one size: each measure wrapped under itself beside its bullet.
struct MeasureLine {
  bool opens = false;  // the measure's first line, which has the bullet
  QString text;
};

struct MeasureLayout {
  std::vector<MeasureLine> lines;
  int pitch = 0;  // from one line to the next, device pixels
  int gap = 0;    // further space before each measure after the first
  int Height() const {
    const int measures = static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [](const MeasureLine& line) { return line.opens; }));
    return static_cast<int>(lines.size()) * pitch + std::max(0, measures - 1) * gap;
  }
};

constexpr int kBulletIndent = 100;
constexpr int kMeasureIndent = 400;

MeasureLayout LayOutMeasures(Canvas& canvas, const PageScale& s, const QStringList& measures,
                             int points) {
  canvas.SetFont(kFont, points, false);
  MeasureLayout layout;
  layout.pitch = RoundHalfEvenToInt(canvas.TextHeight(QStringLiteral("X")) * 1.15);
  layout.gap = s.Y(120);
  for (const QString& measure : measures) {
    bool opens = true;
    for (const QString& line :
         Wrapped(canvas, measure, s.X(kRight) - s.X(kMargin + kMeasureIndent))) {
      layout.lines.push_back(MeasureLine{opens, line});
      opens = false;
    }
  }
  return layout;
}

// The measures under their heading, at the largest size from 12 points down whose lines end
// above `limit`.
void PrintMeasures(Flow& flow, const PatientPage& page, int limit) {
  Canvas& canvas = flow.canvas;
  const PageScale& s = flow.s;
  flow.y += s.Y(250);
  canvas.SetFont(kFont, 13, true);
  const QString heading = page.measures.isEmpty()
                              ? QStringLiteral("Nenhuma meta abaixo do escore de hoje foi marcada.")
                              : QStringLiteral("O que você pode fazer para chegar às metas:");
  flow.Print(s.X(kMargin), heading);
  flow.NextLine(heading, 1.4);
  int points = 12;
  MeasureLayout layout = LayOutMeasures(canvas, s, page.measures, points);
  while (points > kSmallestPoints && flow.y + layout.Height() > limit) {
    --points;
    layout = LayOutMeasures(canvas, s, page.measures, points);
  }
  bool first = true;
  for (const MeasureLine& line : layout.lines) {
    if (line.opens && !first)
      flow.y += layout.gap;
    if (line.opens)
      flow.Print(s.X(kMargin + kBulletIndent), QStringLiteral("•"));
    flow.Print(s.X(kMargin + kMeasureIndent), line.text);
    flow.y += layout.pitch;
    first = false;
  }
}

void PrintNextVisitAndSignature(Flow& flow, int top) {
  Canvas& canvas = flow.canvas;
  const PageScale& s = flow.s;
  flow.y = std::max(flow.y + s.Y(300), top);
  canvas.SetFont(kFont, 12, true);
  flow.Print(s.X(kMargin), QStringLiteral("Próxima consulta: ____/____/______"));
  const int lineY = flow.y + s.Y(1000);
  canvas.SetPen(3, kBlack);
  canvas.MoveTo(s.X(6400), lineY);
  canvas.LineTo(s.X(kRight), lineY);
  flow.y = lineY + s.Y(60);
  canvas.SetFont(kFont, 11, false);
  const QString caption = QStringLiteral("Assinatura do(a) dentista");
  const int x = (s.X(6400) + s.X(kRight) - canvas.TextWidth(caption)) / 2;
  flow.Print(x, caption);
}

}  // namespace

void PrintPatientPage(const PatientPage& page, platform::PrinterService& printer) {
  const PageScale s = PageScaleFor(printer.PageWidth(), printer.PageHeight());
  platform::PrintDocument(printer, [&] {
    Flow flow{printer.canvas(), s, s.Y(kMargin), {}};
    Canvas& canvas = flow.canvas;
    canvas.SetFont(kFont, 20, true);
    const QString title = QStringLiteral("Orientações para o paciente");
    flow.Print(s.X(kMargin), title);
    flow.NextLine(title, 1.5);
    PrintLabelled(flow, QStringLiteral("Paciente:"), page.name);
    PrintLabelled(flow, QStringLiteral("Data:"), page.date);
    PrintAssessmentCode(flow, page.assessmentCode);
    PrintDiagrams(flow, page);
    PrintKey(flow);
    PrintChance(flow, page);
    // The next visit and the signature take the page's foot.
    const int foot = s.Y(kBottom - 1700);
    PrintMeasures(flow, page, foot - s.Y(300));
    PrintNextVisitAndSignature(flow, foot);
  });
}

}  // namespace report
