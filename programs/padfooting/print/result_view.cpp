#include "programs/padfooting/print/result_view.h"

#include "programs/padfooting/graphics/footing_drawing.h"
#include "programs/padfooting/print/result_report.h"

#include "common/ui/guarded.h"
#include "platform/ui/form.h"
#include "platform/ui/rich_text.h"

#include <QColor>


namespace padfooting {

namespace {

ReportInput reportInput(const PadState& s)
{
    return ReportInput{s.model, s.suite.project, s.analysis, s.design, s.results};
}

} // namespace

Form23::Form23(const PadState& state)
    : common::ResultViewWindow([&state](platform::RichTextBox& box) { padfooting::BuildResultView(box, reportInput(state)); },
                               {}, 15270, 10695)
    , state_(state)
{
    setObjectName(QStringLiteral("Form23"));
    placeControls({120, 120, 15015, 9975, 10200, {12600, 13560, 14160, 14760}});
    setDeleteOnUnload(true);
    useCourierBase();
    saveOverAnExistingFileOnly();
    useButtonFace(QColor(192, 192, 192));
}

// Both pictures go in, and the box keeps its lock, unlike the common buttons.
void Form23::Command1_Click()
{
    common::guarded([this] { InsertSystemPictures(); }, QStringLiteral(" Fehler"));
}

void Form23::Command2_Click()
{
    common::guarded([this] { CopyReport(); }, QStringLiteral(" Fehler"));
}

void Form23::InsertSystemPictures()
{
    Rbox1->insertPicture(dimensionSketchImage(state_.model));
    Rbox1->insertPicture(footingDrawingImage(state_.model, punchingFigure(state_.design.punching)));
    Rbox1->setLocked(true);
}

void Form23::CopyReport()
{
    // The copy unlocks the report, and it stays open to editing afterwards.
    platform::doEvents();
    Rbox1->setLocked(false);
    Rbox1->copyAll();
    Rbox1->setSelStart(0);
    Rbox1->setFocus();
}

} // namespace padfooting
