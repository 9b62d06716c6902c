#include "programs/rafterpurlin/graphics/force_graphics_window.h"

#include "programs/rafterpurlin/model/model.h"

#include "platform/ui/picture_box.h"

namespace rafterpurlin {
namespace {

// Form, picture, combo and button places of this window (twips).
constexpr roof::ForceGraphicsLayout kLayout{15270, 11145, 14775, 10095, 10635, 1335, 10605, 12720};

common::PageFrameStyle pageStyle()
{
    common::PageFrameStyle style;
    style.programLine = QStringLiteral("Raftune 5.0");
    return style;
}

} // namespace

ForceGraphicsWindow::ForceGraphicsWindow(Model& m, common::SuiteHost& host, int& shownLoadCase)
    : roof::ForceGraphicsFrame(host, shownLoadCase, kLayout,
                               {QStringLiteral("M"), QStringLiteral("V"), QStringLiteral("w,inst")}, pageStyle())
    , model_(m)
{
}

QStringList ForceGraphicsWindow::loadCaseEntries() const
{
    QStringList entries;
    for (int i = 1; i <= kLoadCaseCount; ++i)
        entries << loadCaseName(i);
    return entries;
}

void ForceGraphicsWindow::redraw()
{
    drawForceLine(*Picture1, model_, GraphicKind, shownLoadCase_, ForceLineZoom{ZoomStep, TextScale});
    if (GraphicDrawn)
        *GraphicDrawn = 2;
}

} // namespace rafterpurlin
