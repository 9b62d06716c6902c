#pragma once

// Stand-ins for what later work brings: the force-line windows, the result
// view and the printout.

#include "programs/timbercolumn/shell/calculation_run.h"

#include "platform/ui/form.h"

#include <functional>

namespace timbercolumn {

// A small window that says it follows later; "Zurück" closes it and runs
// onReturn.
class StandInDialog : public platform::Form {
public:
    StandInDialog(const QString& caption, std::function<void()> onReturn);
    void Command1_Click();

private:
    std::function<void()> onReturn_;
};

} // namespace timbercolumn
