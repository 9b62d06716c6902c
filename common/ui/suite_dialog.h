#pragma once

#include "platform/ui/form.h"

namespace common {

// A dialog of the suite: a title bar without a close box; only its own
// buttons close it, so a close request from the window system is refused.
class SuiteDialog : public platform::Form {
public:
    SuiteDialog() : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}

protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override
    {
        if (unloadMode == platform::vbFormControlMenu)
            cancel = true;
    }
};

} // namespace common
