#pragma once

// A printed text's box in device pixels: its top-left corner and the extent the canvas measured
// for it in the font it is printed in.
namespace report {

struct TextBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
};

// Whether the two boxes share some area; boxes that only touch, and empty boxes, do not.
bool Overlap(const TextBox& a, const TextBox& b);

// Whether the box lies wholly inside a printable area of the given size, its origin at (0, 0).
bool InsidePage(const TextBox& box, int pageWidth, int pageHeight);

// The box grown by dx on the left and right and by dy above and below.
TextBox Grown(const TextBox& box, int dx, int dy);

}  // namespace report
