#include "programs/weldseam/app/result_view.h"

#include "programs/weldseam/app/drawings.h"
#include "programs/weldseam/app/main_window.h"
#include "programs/weldseam/print/report.h"

#include "platform/ui/rich_text.h"

#include <QPushButton>

namespace weldseam {

Form23::Form23(Form1& main)
    : common::ResultViewWindow(
        [&main](platform::RichTextBox& box) {
            BuildResultReport(box, main.model(), systemDrawing(main.Picture1Drawing));
        },
        {}, 12870, 11145)
{
    setObjectName(QStringLiteral("Form23"));
    // The sketch is part of the report; there is no picture button.
    Command1->hide();
    placeControls({120, 120, 12615, 10455, 10680, {10320, 11160, 11760, 12360}});
    useCourierBase();
    saveOverAnExistingFileOnly();
}

} // namespace weldseam
