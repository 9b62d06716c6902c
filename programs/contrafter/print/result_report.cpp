/*
 * Fills a rich text box with the report: five chapters write through one shared writer, then the
 * remark lines follow and the selection returns to the start.
 */
#include "programs/contrafter/print/rafter_printout.h"

#include "platform/ui/rich_text.h"

namespace contrafter {

void BuildResultView(platform::RichTextBox& box, ContrafterState& st)
{
    common::RichTextWriter w(box);
    // The null printout pointer makes SystemChapter and SupportForcesChapter skip their print
    // branches.
    ChapterOut o{nullptr, &w, st, st.model};
    step([&] { SystemChapter(o); });
    step([&] { LoadsChapter(o); });
    step([&] { SupportForcesChapter(o); });
    step([&] { DesignChapter(o); });
    step([&] { UpliftChapter(o); });
    w.br(2);
    // The remark lines take the format the last section left.
    const common::PositionRemarks& r = st.model.remarks;
    for (int i = 1; i <= r.RemarkLineCount; ++i) {
        w << (r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString());
        w.br();
    }
    w.br(5);
    box.setSelStart(0);
}

} // namespace contrafter
