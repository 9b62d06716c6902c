#include "programs/masonrywall/app/result_view.h"

#include "programs/masonrywall/app/wall_state.h"
#include "programs/masonrywall/print/report.h"

#include "platform/ui/rich_text.h"

#include <QPushButton>

namespace masonrywall {

Form23::Form23(const WallState& state)
    : common::ResultViewWindow(
          [&state](platform::RichTextBox& box) { BuildResultReport(box, state.model, state.suite.project); }, {}, 12870,
          10200)
{
    platform::FontSpec font;
    font.name = QStringLiteral("Courier New");
    font.size = 9.75;
    font.bold = true;
    Rbox1->setDesignFont(font);
    Command1->setEnabled(false);
    ComSave->setEnabled(false);
    Command2->setEnabled(false);
}

} // namespace masonrywall
