#pragma once

// Stand-ins for what later work builds: the main-window drawings, the print
// dialog and the result windows.

#include "programs/contrafter/analysis/input_transfer.h"

#include "platform/ui/form.h"

#include <QString>

#include <functional>

namespace platform {
class PictureBox;
}

namespace contrafter {

// A window not built yet: its caption and "Zurück", which runs the window's
// follow-up and closes it.
class StandInDialog : public platform::Form {
public:
    StandInDialog(const QString& caption, std::function<void()> onReturn);
    void Command1_Click();

private:
    std::function<void()> onReturn_;
};

// The drawings of the system: with its base loads (1) or its additional
// loads (2), as a line sketch of the rafter with its supports.
void drawStandInSystem(platform::PictureBox& picture, const Model& m, int graphic, bool values);

} // namespace contrafter
