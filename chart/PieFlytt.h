#pragma once

#include <cstdint>
#include <functional>

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "chart/StringListWithDouble.h"
#include "platform/Canvas.h"

class QListWidget;
class QMouseEvent;
class QPaintEvent;

// One input line of LoadValues with its optional attachment (an untyped reference the chart
// hands back through ClickedObject and the list box mirror, never owns).
struct TChartLine {
  QString Text;
  void* Data = nullptr;
};

// The pie chart control: one sector per accepted line, counterclockwise from three o'clock,
// filled from a cycle of six colours; the sector in the first colour is shifted outward and
// every label sits on its sector's bisector, pulled inside the pie.
class TPieFlytt : public QWidget {
  Q_OBJECT

 public:
  using TNotifyEvent = std::function<void(QObject* sender)>;
  enum class CreationMode { Runtime, Design };

  // Width and height 65, empty item list, pale default colours. In design mode the chart
  // loads a sample of six items so that a form designer shows a pie.
  explicit TPieFlytt(QWidget* parent = nullptr, CreationMode mode = CreationMode::Runtime);
  ~TPieFlytt() override;

  // Replaces the items with the lines that start with a valid number and repaints.
  void LoadValues(const QStringList& lines);
  void LoadValues(const QList<TChartLine>& lines);

  // Draws the chart on any canvas, in the control's own coordinates (0, 0)-(width, height).
  // Overwrites Colour1, Colour3, Colour4 and Colour5 from the display's colour depth.
  void PaintOn(platform::Canvas& canvas);

  // Records the press position (MouseX, MouseY).
  void MouseDown(int x, int y);
  // Finds the item under the last press; on a hit sets ClickedObject and calls OnDblClick.
  void DblClick();

  const TStringListWithDouble& ValueList() const { return valueList_; }
  double Total() const { return total_; }
  std::int16_t MouseX() const { return mouseX_; }
  std::int16_t MouseY() const { return mouseY_; }
  void* ClickedObject() const { return clickedObject_; }

  QListWidget* ListBox() const;
  void SetListBox(QListWidget* listBox);  // stored only: filled on the next LoadValues

  const TNotifyEvent& OnDblClick() const { return onDblClick_; }
  void SetOnDblClick(TNotifyEvent handler);

  // Colours in the toolkit encoding (red in the low byte). Setting one repaints; setting
  // Colour3 also reads the display's colour depth into DisplayBitsPerPixel.
  platform::Colour Colour1() const { return colours_[0]; }
  platform::Colour Colour2() const { return colours_[1]; }
  platform::Colour Colour3() const { return colours_[2]; }
  platform::Colour Colour4() const { return colours_[3]; }
  platform::Colour Colour5() const { return colours_[4]; }
  platform::Colour Colour6() const { return colours_[5]; }
  void SetColour1(platform::Colour colour);
  void SetColour2(platform::Colour colour);
  void SetColour3(platform::Colour colour);
  void SetColour4(platform::Colour colour);
  void SetColour5(platform::Colour colour);
  void SetColour6(platform::Colour colour);

  // True while the labels use the parent's font; setting it true drops an own font.
  bool ParentFont() const;
  void SetParentFont(bool parentFont);

  // The display's colour depth as last read by a Colour3 change; 0 until then. Shared by all
  // charts.
  static std::int16_t DisplayBitsPerPixel() { return displayBitsPerPixel_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void SetColour(int index, platform::Colour colour);

  TStringListWithDouble valueList_;
  QPointer<QListWidget> listBox_;
  TNotifyEvent onDblClick_;
  std::int16_t mouseX_ = 0;
  std::int16_t mouseY_ = 0;
  double total_ = 0;
  platform::Colour colours_[6] = {};
  void* clickedObject_ = nullptr;

  static std::int16_t displayBitsPerPixel_;
};
