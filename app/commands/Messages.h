#pragma once

// The program's own messages to the user, in Portuguese.
namespace app {

// Asked before the new-patient shortcut discards entered scores or notes.
inline constexpr const char* kNewPatientQuestion =
    "Iniciar um novo paciente? Os escores e as notas atuais serão apagados.";

// Asked before leaving the program (its exit button or the window's close button) discards
// scores or notes not saved.
inline constexpr const char* kExitQuestion =
    "Sair do Odontorisco? Os escores e as notas que não foram salvos serão perdidos.";

// Asked before opening an assessment replaces entered scores or notes.
inline constexpr const char* kOpenAssessmentQuestion =
    "Abrir a avaliação? Os escores e as notas atuais serão apagados.";

// Written to the standard error, as one line, when no display can show the program's window.
inline constexpr const char* kNoDisplayLine =
    "Odontorisco não pode ser iniciado: não há uma tela gráfica disponível.";

}  // namespace app
