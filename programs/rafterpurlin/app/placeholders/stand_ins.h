#pragma once

// Stand-ins for what later work builds: the print dialog, the result view
// and the suction results.

#include "platform/ui/form.h"

#include <QString>

#include <functional>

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

} // namespace rafterpurlin
