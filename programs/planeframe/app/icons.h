#pragma once

#include <QIcon>

namespace planeframe {

// The pictures of the main window, drawn at run time.
enum class ToolIcon { New, Open, Save, SaveAs, PrinterSetup, Options, Calculator, Exit };
QIcon toolIcon(ToolIcon kind);
// View buttons Comm1(0..10).
QIcon viewIcon(int index);
enum class ViewToolIcon { ZoomOut, Screenshot, Print };
QIcon viewToolIcon(ViewToolIcon kind);
// The print dialog's "Stop": a red stop sign.
QIcon stopIcon();
// A small mark for the buttons of the output choice, by button index.
QIcon outputChoiceIcon(int index);

} // namespace planeframe
