#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "report/TextBox.h"

// Small rules that keep a printed text whole on the page and off its neighbours, in device
// pixels. Each leaves the text where it is when it already fits.
namespace report {

// What a text moved out of a collision keeps from its neighbours, report units (about a
// millimetre on paper).
inline constexpr double kClearanceUnits = 60;

// The left edge of a legend percentage placed at left: unchanged unless its text would end
// nearer than the clearance to the inside of the frame; then just far enough left, though no
// nearer than the clearance to the divider.
int LegendPercentLeft(int left, int width, int dividerRight, int frameInside, int clearance);

// The left edge of a block of texts placed at left whose widest text is widest: unchanged unless
// that text would run past the printable area's right edge; then just far enough left to end at
// that edge, though never past the left edge.
int BlockLeftWithin(int left, int widest, int pageWidth);

// The left edge of text when it must keep a gap from other, which lies to its right: unchanged
// unless it comes nearer; then just far enough left to end the gap before other, though never
// past the page's left edge.
int LeftClearOf(const TextBox& text, const TextBox& other, int gap);

// The text in lines no wider than width as `measure` measures them: words are kept together
// while they fit, one blank between them; a word wider than a whole line is broken between its
// characters. An empty or blank text gives no line.
QStringList WrapWords(const QString& text, int width,
                      const std::function<int(const QString&)>& measure);
// The same with a width of its own for each line, width(n) for the n-th line from 0.
QStringList WrapWords(const QString& text, const std::function<int(int line)>& width,
                      const std::function<int(const QString&)>& measure);

}  // namespace report
