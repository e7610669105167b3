#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "app/pictures/Glyphs.h"

// The main window's toolbar: its commands and the buttons that run them.
namespace app {

// The commands, in the toolbar's order from left to right.
enum class Command {
  Exit,
  NewPatient,
  About,
  Help,
  Notes,
  Interpretation,
  Print,
  SavePdf,
  Preview,
  Simulation,
  OpenAssessment,
  Compare,
  Store,
  Patients,
  EvaluateSpreadsheet,
  Training
};
inline constexpr int kCommandCount = 16;

constexpr std::size_t IndexOf(Command command) {
  return static_cast<std::size_t>(command);
}

// A command: its action (the text, the shortcut, the hint, the glyph and whether it is enabled),
// which its toolbar button shows and which a menu or another toolbar may show as well.
struct ToolbarButton {
  Command command;
  int number;  // the button is SpeedButton<number>
  int left;
  const char* hint;
  Glyph glyph;
  bool disabledGlyph;    // a greyed glyph of its own for the disabled state
  const char* shortcut;  // in QKeySequence's portable text; "" for none
};

// The commands, element [IndexOf(command)] for each command.
inline constexpr std::array<ToolbarButton, kCommandCount> kToolbarButtons = {{
    {Command::Exit, 1, 7, " Saída ", Glyph::Exit, true, ""},
    {Command::NewPatient, 4, 38, " Novo ", Glyph::NewPatient, true, "Ctrl+N"},
    {Command::About, 2, 69, " Sobre ", Glyph::About, false, ""},
    {Command::Help, 3, 100, " Ajuda ", Glyph::Help, true, "F1"},
    {Command::Notes, 8, 131, " Notas ", Glyph::Notes, true, ""},
    {Command::Interpretation, 5, 162, " Interpretação preliminar e @ medidas propostas ",
     Glyph::Advice, true, ""},
    {Command::Print, 7, 193, " Imprimir ", Glyph::Print, true, "Ctrl+P"},
    {Command::SavePdf, 9, 224, " Salvar o relatório @ como PDF ", Glyph::SavePdf, true, ""},
    {Command::Preview, 10, 255, " Visualizar a impressão ", Glyph::Preview, true, ""},
    {Command::Simulation, 11, 286, " Simular o efeito @ das medidas preventivas ",
     Glyph::Simulation, true, ""},
    {Command::OpenAssessment, 12, 317, " Abrir uma avaliação @ salva ou impressa ",
     Glyph::OpenAssessment, true, "Ctrl+O"},
    {Command::Compare, 13, 348, " Comparar com a @ avaliação anterior ", Glyph::Compare, true, ""},
    {Command::Store, 16, 379, " Guardar a avaliação @ no prontuário ", Glyph::Store, true,
     "Ctrl+S"},
    {Command::Patients, 17, 410, " Pacientes e @ avaliações guardadas ", Glyph::Patients, true,
     "Ctrl+L"},
    {Command::EvaluateSpreadsheet, 14, 441, " Avaliar planilha... ", Glyph::Spreadsheet, false, ""},
    {Command::Training, 15, 472, " Casos para treino ", Glyph::Training, true, ""},
}};

static_assert([] {
  for (std::size_t i = 0; i < kToolbarButtons.size(); ++i)
    if (IndexOf(kToolbarButtons[i].command) != i)
      return false;
  return true;
}());

inline constexpr int kToolbarButtonSide = 32;

// The right edge of the rightmost button, in the toolbar's pixels.
constexpr int ToolbarButtonsRight() {
  int right = 0;
  for (const ToolbarButton& button : kToolbarButtons)
    right = std::max(right, button.left + kToolbarButtonSide);
  return right;
}

// The commands that work on the chart's result: enabled exactly while the chart shows.
inline constexpr std::array<Command, 6> kChartCommands = {Command::Interpretation, Command::Print,
                                                          Command::SavePdf,        Command::Preview,
                                                          Command::Simulation,     Command::Store};

}  // namespace app
