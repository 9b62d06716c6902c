#pragma once

// Stand-ins for what later work builds: the print dialog and the result
// windows.

#include "programs/contrafter/analysis/input_transfer.h"

#include "platform/ui/form.h"

#include <QString>

#include <functional>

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

} // namespace contrafter
