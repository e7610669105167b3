// The recorded text form of every canvas call.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/RecordingCanvas.h"

using ::testing::ElementsAre;

// ElementsAre checks number and order as well as wording, so a call that recorded nothing, or two
// lines, would fail here too.
TEST(RecordingCanvas, RecordsEveryDrawingCallAsOneLine) {
  platform::RecordingCanvas canvas;
  canvas.SetFont("times new roman", 10, false);
  // The "%2" must come out unchanged: a name put through chained QString::arg calls could have it
  // taken for a placeholder. The negative size keeps its sign.
  canvas.SetFont("Arial %2", -13, true);
  canvas.SetPen(3, platform::RgbColour(0x12, 0xab, 0xff));
  // Colours are recorded red first, two hex digits each: 100, 169, 50 gives 64, a9, 32.
  canvas.SetBrush(platform::BrushKind::Solid, platform::RgbColour(100, 169, 50));
  canvas.SetBrush(platform::BrushKind::Clear, platform::kWhite);
  // A colour of 0 still fills all six digits, #000000.
  canvas.SetBrush(platform::BrushKind::Horizontal, 0);
  canvas.SetBrush(platform::BrushKind::Cross, 0);
  canvas.SetBrush(platform::BrushKind::DiagCross, 0);
  canvas.SetBrush(platform::BrushKind::BDiagonal, 0);
  canvas.SetBrush(platform::BrushKind::FDiagonal, 0);
  canvas.SetBrush(platform::BrushKind::Vertical, 0);
  // The double and trailing blanks must survive, since the text runs to the end of its line.
  canvas.TextOut(-5, 7, "Nº. de Ident: a  b ");
  canvas.Rectangle(1, 2, 3, 4);
  canvas.MoveTo(10, -20);
  canvas.LineTo(30, 40);
  canvas.Pie(33, 15, 266, 248, 1149, 131, -660, -457);
  EXPECT_THAT(
      canvas.Ops(),
      ElementsAre("font times new roman;10;regular", "font Arial %2;-13;bold", "pen 3 #12abff",
                  "brush solid #64a932", "brush clear #ffffff", "brush horizontal #000000",
                  "brush cross #000000", "brush diagcross #000000", "brush bdiagonal #000000",
                  "brush fdiagonal #000000", "brush vertical #000000",
                  "text -5 7 Nº. de Ident: a  b ", "rect 1 2 3 4", "moveto 10 -20", "lineto 30 40",
                  "pie 33 15 266 248 1149 131 -660 -457"));
  // The 16 operations give 16 line breaks, so the last line is ended too.
  EXPECT_EQ(canvas.OpsText().count('\n'), canvas.Ops().size());
  EXPECT_TRUE(canvas.OpsText().endsWith("-457\n"));
}

TEST(RecordingCanvas, MeasuresEveryTextWithTheSetExtentAndRecordsNoMeasuring) {
  platform::RecordingCanvas canvas;
  canvas.SetTextExtent(30, 20);
  EXPECT_EQ(canvas.TextWidth("15%"), 30);
  EXPECT_EQ(canvas.TextWidth("a much longer text"), 30);
  EXPECT_EQ(canvas.TextHeight("x"), 20);
  EXPECT_TRUE(canvas.Ops().isEmpty());

  // A caller's own line joins the same sequence as the drawing calls, in call order.
  canvas.AppendOp("begindoc");
  canvas.Rectangle(0, 0, 1, 1);
  EXPECT_THAT(canvas.Ops(), ElementsAre("begindoc", "rect 0 0 1 1"));
  canvas.ClearOps();
  EXPECT_TRUE(canvas.Ops().isEmpty());
}
