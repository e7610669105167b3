#pragma once

#include <QWidget>

class QPaintEvent;

// A panel: a filled rectangle with an optional one-pixel bevel, the container of the main
// window's regions and rows. Children are placed relative to its top-left corner.
class TPanel : public QWidget {
  Q_OBJECT

 public:
  enum class Bevel { None, Raised, Lowered };

  explicit TPanel(QWidget* parent, Bevel bevel = Bevel::Raised);

  Bevel BevelKind() const { return bevel_; }
  // Width of the bevel on each side; children aligned inside the panel keep clear of it.
  int BevelWidth() const { return bevel_ == Bevel::None ? 0 : 1; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Bevel bevel_;
};

// A frame drawn as a lowered box, without a window behind it for the pointer.
class TBevel : public QWidget {
  Q_OBJECT

 public:
  explicit TBevel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
