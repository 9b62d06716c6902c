#pragma once

#include "platform/ui/canvas_fonts.h"
#include "platform/ui/form.h"

namespace common {

// A dialog of the suite: a title bar without a close box; only its own
// buttons close it, so a close request from the window system is refused.
// Its texts are in the forms' own face, "MS Sans Serif" 8.25 (shown as Arial),
// for which the dialogs are laid out.
class SuiteDialog : public platform::Form {
public:
    SuiteDialog() : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        setFont(platform::screenFont(platform::FontSpec{}));
    }

protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override
    {
        if (unloadMode == platform::vbFormControlMenu)
            cancel = true;
    }
};

} // namespace common
