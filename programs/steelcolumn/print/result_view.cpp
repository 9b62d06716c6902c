/*
 * Opens the result window of the column and pastes its system drawings at the caret. The window
 * and the report callback both keep a reference to the model, so the model must outlive the
 * window.
 */
#include "programs/steelcolumn/print/result_view.h"

#include "platform/ui/rich_text.h"


namespace steelcolumn {

PastedViews pastedViews(int headRestraint, bool heldAtHeadOnly)
{
    // Held against buckling in one direction: only the other view matters.
    if (headRestraint == 2 && !heldAtHeadOnly)
        return {{ColumnView::Z}, ColumnView::Z};
    if (headRestraint == 3 && !heldAtHeadOnly)
        return {{ColumnView::Y}, ColumnView::Y};
    // Also reached by restraint 2 or 3 with heldAtHeadOnly: (2, true) gives Y, then Z.
    return {{ColumnView::Y, ColumnView::Z}, ColumnView::Y};
}

Form23::Form23(const Model& m, ReportProject project, std::function<QImage(ColumnView)> drawView)
    : common::ResultViewWindow(
          [&m, project](platform::RichTextBox& box) { steelcolumn::BuildResultView(box, m, project); }, {}, 14790, 11145)
    , m_(m)
    , drawView_(std::move(drawView))
{
    placeControls({120, 120, 14535, 10455, 10680, {12120, 13080, 13680, 14280}});
    useCourierBase();
}

void Form23::Command1_Click()
{
    Rbox1->setLocked(false);
    if (!drawView_)
        return;
    const PastedViews p = pastedViews(m_.HeadRestraint, m_.HeldAtHeadOnly);
    for (ColumnView v : p.views) {
        const QImage picture = drawView_(v);
        if (!picture.isNull())
            Rbox1->insertPicture(picture);
    }
    // Drawn again only for the screen: after Y and Z it would otherwise stay on Z.
    drawView_(p.left);
}

} // namespace steelcolumn
