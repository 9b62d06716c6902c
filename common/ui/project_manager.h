#pragma once

namespace common {

// The suite's project manager, which every main window starts from its file menu.
inline constexpr const char* kProjectManagerProgram = "Dossiva.exe";

// Starts it beside the program; "Programm nicht gefunden !" when it is
// missing or would not start.
bool startProjectManager();

} // namespace common
