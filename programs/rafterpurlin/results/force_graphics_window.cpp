#include "programs/rafterpurlin/results/force_graphics_window.h"

#include "programs/rafterpurlin/analysis/model.h"

#include "platform/ui/picture_box.h"

namespace rafterpurlin {
namespace {

roof::ForceGraphicsLayout windowLayout()
{
    roof::ForceGraphicsLayout g;
    g.formWidth = 15270;
    g.formHeight = 11145;
    g.pictureWidth = 14775;
    g.pictureHeight = 10095;
    g.comboTop = 10635;
    g.kindComboWidth = 1335;
    g.buttonTop = 10605;
    g.firstButtonLeft = 12720;
    return g;
}

common::PageFrameStyle pageStyle()
{
    common::PageFrameStyle style;
    style.programLine = QStringLiteral("Raftune 5.0");
    return style;
}

} // namespace

ForceGraphicsWindow::ForceGraphicsWindow(Model& m, common::SuiteHost& host, int& shownLoadCase)
    : roof::ForceGraphicsFrame(host, shownLoadCase, windowLayout(),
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
