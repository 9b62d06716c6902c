#include "programs/rafterpurlin/print/chapters.h"

#include "platform/core/colors.h"
#include "platform/ui/rich_text.h"

namespace rafterpurlin {

namespace {

void reportHeader(ChapterOut& o)
{
    common::RichTextWriter& w = *o.w;
    w.box().setLocked(true);
    w.color(platform::QBColor(1));
    w.br();
    w.bold(true);
    w.ul(false);
    w.size(14);
    w.br();
    w << "Eingabedaten und Ergebnisse :";
    w.br();
    w.color(platform::QBColor(0));
    w.size(10);
    w << "Sparrenpfetten nach DIN 1052 (2008)";
    w.br(2);
    w << "Projekt :";
    w.tab();
    w << o.m.ProjectName.str();
    w.br();
    w << "Position :";
    w.tab();
    w << o.m.PositionNumber;
    w.tab();
    w << o.m.PositionText;
    w.br();
    w << "Datum :";
    w.tab();
    w << o.m.ProjectDate;
    w.br(2);
    const common::PositionRemarks& r = o.m.remarks;
    for (int i = 1; i <= 3; ++i) {
        const QString line = r.PreliminaryRemarkLines.inRange(i) ? r.PreliminaryRemarkLines(i) : QString();
        if (line.isEmpty())
            continue;
        w << line;
        w.br();
    }
    w.br();
}

} // namespace

void BuildResultView(platform::RichTextBox& box, RafterpurlinState& st)
{
    common::RichTextWriter w(box);
    ChapterOut o{nullptr, &w, st, st.model, {}};
    step([&] { reportHeader(o); });
    step([&] { SystemValuesChapter(o); });
    step([&] { LoadsChapter(o); });
    w.br(2);
    step([&] { SupportForcesChapter(o); });
    step([&] { DesignChapter(o); });
    step([&] { SuctionCheckChapter(o); });
    w.br(2);
    const common::PositionRemarks& r = st.model.remarks;
    for (int i = 1; i <= r.RemarkLineCount; ++i) {
        w << (r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString());
        w.br();
    }
    w.br(5);
    box.setSelStart(0);
}

} // namespace rafterpurlin
