#pragma once

// Stand-ins for what later work builds: the result view and the printout.

#include "programs/timberbeam/design/deflections.h"

#include "platform/ui/form.h"

#include <QString>

#include <functional>
#include <vector>

namespace platform {
class Canvas;
}

namespace timberbeam {

// The analysis and design steps; the steps run are kept in order.
class StandInSteps : public DesignSteps {
public:
    void run(Step step, Model& m, int loadCase, int index) override;
    std::vector<Step> log;
    int count(Step step) const;
};

// A dialog not built yet: its caption and "Zurück", which runs the dialog's
// follow-up and closes it. It keeps its opener disabled while it is shown.
class StandInDialog : public platform::Form {
public:
    StandInDialog(const QString& caption, QWidget* opener, std::function<void()> onReturn = {});
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    QWidget* opener_;
    std::function<void()> onReturn_;
};

} // namespace timberbeam
