#include "report/IdentificationRows.h"

#include <cstddef>

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "report/PageScale.h"
#include "report/PrintReport.h"

namespace report {
namespace {

// Report units; the margin is every document's (PageScale.h).
constexpr int kMargin = static_cast<int>(kEdgeMarginUnits);
constexpr int kTop = 1300;
constexpr int kPitch = 380;
constexpr int kValueLeft = kMargin + 1500;
constexpr int kValueBelowLabel = 45;

}  // namespace

std::vector<TextBox> DrawIdentificationRows(platform::Canvas& canvas, const PageScale& s,
                                            const std::vector<QString>& values) {
  const QString font = QString::fromLatin1(platform::kSerifFace);
  std::vector<TextBox> printed;
  const auto print = [&](int x, int y, const QString& text) {
    canvas.TextOut(x, y, text);
    printed.push_back(TextBox{x, y, canvas.TextWidth(text), canvas.TextHeight(text)});
  };
  for (std::size_t k = 0; k < values.size() && k < IdentificationLabels().size(); ++k) {
    const int y = s.Y(kTop + kPitch * static_cast<int>(k));
    canvas.SetFont(font, 12, true);
    print(s.X(kMargin), y, IdentificationLabels()[k]);
    canvas.SetFont(font, 10, false);
    print(s.X(kValueLeft), y + s.Y(kValueBelowLabel), values[k]);
  }
  return printed;
}

}  // namespace report
