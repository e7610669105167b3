#pragma once

#include <array>

#include "common/Colour.h"

// The five sectors of the diagram, in the order of the model's result and of the legend.
enum class Sector : int { Chance, Diet, Bacteria, Susceptibility, Circumstances };

inline constexpr int kSectorCount = 5;

struct SectorFill {
  BrushKind kind;
  Colour colour;
};

struct SectorFacts {
  Sector sector;
  const char* caption;       // the legend's caption, UTF-8
  Colour colour;             // on displays of 16 bits per pixel or more, and in colour print
  Colour simpleColour;       // on displays of fewer bits per pixel
  SectorFill blackAndWhite;  // in black-and-white print
};

inline constexpr std::array<SectorFacts, kSectorCount> kSectors = {{
    {Sector::Chance,
     "Possibilidade real de evitar novas cavidades",
     RgbColour(100, 169, 50),
     RgbColour(0, 128, 0),
     {BrushKind::Solid, kWhite}},
    {Sector::Diet,
     "Dieta",
     RgbColour(102, 102, 255),
     RgbColour(0, 0, 255),
     {BrushKind::DiagCross, kBlack}},
    {Sector::Bacteria,
     "Bactéria",
     RgbColour(255, 102, 102),
     RgbColour(255, 0, 0),
     {BrushKind::Solid, kBlack}},
    {Sector::Susceptibility,
     "Suscetibilidade",
     RgbColour(117, 219, 249),
     RgbColour(0, 128, 255),
     {BrushKind::Horizontal, kBlack}},
    {Sector::Circumstances,
     "Circunstâncias",
     RgbColour(255, 255, 0),
     RgbColour(255, 255, 0),
     {BrushKind::Cross, kBlack}},
}};

constexpr int IndexOf(Sector sector) {
  return static_cast<int>(sector);
}

constexpr const SectorFacts& FactsOf(Sector sector) {
  return kSectors[static_cast<std::size_t>(IndexOf(sector))];
}

// The sector's colour on a display of the given depth.
constexpr Colour DisplayColour(Sector sector, int bitsPerPixel) {
  return bitsPerPixel >= 16 ? FactsOf(sector).colour : FactsOf(sector).simpleColour;
}

// The diagram's order, counterclockwise from three o'clock: the chance, then the risk sectors in
// the legend's order reversed, so that reading the legend down follows the pie clockwise from
// the chance.
constexpr std::array<Sector, kSectorCount> ChartOrder() {
  std::array<Sector, kSectorCount> order{};
  order[0] = Sector::Chance;
  for (int i = 1; i < kSectorCount; ++i)
    order[static_cast<std::size_t>(i)] = static_cast<Sector>(kSectorCount - i);
  return order;
}
inline constexpr std::array<Sector, kSectorCount> kChartOrder = ChartOrder();

static_assert([] {
  for (int i = 0; i < kSectorCount; ++i)
    if (IndexOf(kSectors[static_cast<std::size_t>(i)].sector) != i)
      return false;
  return true;
}());
