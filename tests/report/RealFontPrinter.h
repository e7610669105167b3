#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "platform/PrinterService.h"
#include "platform/QPrinterService.h"
#include "report/TextBox.h"

// The documents as a printer at 1200 dpi draws them on A4: the program's own PDF printer, with a
// canvas in front of its canvas that keeps the box of every text and frame drawn, each text
// measured by the printer canvas in the font it is printed in.
namespace real_font {

struct PrintedText {
  int page;  // from 1, within its document
  QString text;
  report::TextBox box;
};

struct PrintedFrame {
  int page;
  int pen;
  report::TextBox box;
};

class BoxKeepingCanvas : public platform::Canvas {
 public:
  explicit BoxKeepingCanvas(platform::Canvas& inner) : inner_(inner) {}

  void StartPage() { ++page_; }
  const std::vector<PrintedText>& Texts() const { return texts_; }
  const std::vector<PrintedFrame>& Frames() const { return frames_; }
  // The boxes of the pies' ellipses.
  const std::vector<PrintedFrame>& Pies() const { return pies_; }

  void SetFont(const QString& name, int size, bool bold) override {
    inner_.SetFont(name, size, bold);
  }
  void SetPen(int width, platform::Colour colour) override {
    pen_ = width;
    inner_.SetPen(width, colour);
  }
  void SetBrush(platform::BrushKind kind, platform::Colour colour) override {
    inner_.SetBrush(kind, colour);
  }
  void TextOut(int x, int y, const QString& text) override {
    texts_.push_back(PrintedText{
        page_, text, report::TextBox{x, y, inner_.TextWidth(text), inner_.TextHeight(text)}});
    inner_.TextOut(x, y, text);
  }
  int TextWidth(const QString& text) override { return inner_.TextWidth(text); }
  int TextHeight(const QString& text) override { return inner_.TextHeight(text); }
  void Rectangle(int left, int top, int right, int bottom) override {
    frames_.push_back(
        PrintedFrame{page_, pen_, report::TextBox{left, top, right - left, bottom - top}});
    inner_.Rectangle(left, top, right, bottom);
  }
  void MoveTo(int x, int y) override { inner_.MoveTo(x, y); }
  void LineTo(int x, int y) override { inner_.LineTo(x, y); }
  void Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override {
    pies_.push_back(
        PrintedFrame{page_, pen_, report::TextBox{left, top, right - left, bottom - top}});
    inner_.Pie(left, top, right, bottom, x1, y1, x2, y2);
  }

 private:
  platform::Canvas& inner_;
  int page_ = 0;
  int pen_ = 1;
  std::vector<PrintedText> texts_;
  std::vector<PrintedFrame> frames_;
  std::vector<PrintedFrame> pies_;
};

// One document written to a PDF file by the program's PDF printer (A4, 1200 dpi).
class PdfPrinter : public platform::PrinterService {
 public:
  explicit PdfPrinter(const QString& file)
      : printer_(platform::QPrinterService::PdfFile(file, QStringLiteral("Odontorisco"))) {}

  int PageWidth() override { return printer_->PageWidth(); }
  int PageHeight() override { return printer_->PageHeight(); }
  void BeginDoc() override {
    printer_->BeginDoc();
    canvas_ = std::make_unique<BoxKeepingCanvas>(printer_->canvas());
    canvas_->StartPage();
  }
  void NewPage() override {
    printer_->NewPage();
    canvas_->StartPage();
  }
  // The one document is the whole file: it is moved into place as it ends.
  void EndDoc() override {
    printer_->EndDoc();
    printer_->Finish();
  }
  platform::Canvas& canvas() override { return *canvas_; }

  const BoxKeepingCanvas& Boxes() const { return *canvas_; }

 private:
  std::unique_ptr<platform::QPrinterService> printer_;
  std::unique_ptr<BoxKeepingCanvas> canvas_;
};

}  // namespace real_font
