#pragma once

// Stand-ins for what later work builds: the main-window drawings, the print
// dialog and the result windows.

#include "programs/rafterpurlin/analysis/model.h"

#include "platform/ui/form.h"

#include <QString>

#include <functional>

namespace platform {
class PictureBox;
}

namespace rafterpurlin {

// A dialog not built yet: its caption and "Zurück", which runs the dialog's
// follow-up and closes it.
class StandInDialog : public platform::Form {
public:
    StandInDialog(const QString& caption, std::function<void()> onReturn);
    void Command1_Click();

private:
    std::function<void()> onReturn_;
};

// Main-window graphic 1 (system) to 7: the purlin with its supports and
// hinges as a plain line sketch.
void drawStandInGraphic(platform::PictureBox& picture, const Model& m, int graphic);

} // namespace rafterpurlin
