#include "programs/contrafter/graphics/force_graphics_window.h"

#include "programs/contrafter/model/model.h"

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

#include <QPushButton>

namespace contrafter {
namespace {

// Form, picture, combo and button places of this window (twips).
constexpr roof::ForceGraphicsLayout kLayout{11910, 8670, 11415, 7695, 8240, 855, 8200, 9120};

common::PageFrameStyle pageStyle()
{
    common::PageFrameStyle style;
    style.programLine = QStringLiteral("Contira 5.2");
    style.pageMarkX = 170;
    style.logoOnlyAtTrue = true;
    // This print keeps no page counter.
    style.updateCounter = [](int) {};
    return style;
}

} // namespace

ForceGraphicsWindow::ForceGraphicsWindow(const Model& m, common::SuiteHost& host, ForceGraphicValues& values)
    : roof::ForceGraphicsFrame(host, values.GraphicLoadCase, kLayout,
                               {QStringLiteral("M"), QStringLiteral("V"), QStringLiteral("N"), QStringLiteral("w")},
                               pageStyle())
    , model_(m)
    , values_(values)
{
    zoomClickScalesText_ = false;
    // The line box takes typed text, but only a choice from its list counts.
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setCompleter(nullptr);
    for (QPushButton* b : {Comm2, ComZoomAus, Command1})
        b->setCursor(Qt::PointingHandCursor);
}

QStringList ForceGraphicsWindow::loadCaseEntries() const
{
    QStringList entries;
    for (int i = 1; i <= kLoadCaseCount; ++i)
        entries << resultLoadCaseEntry(i);
    return entries;
}

void ForceGraphicsWindow::redraw()
{
    // Every pass multiplies the text factor by the zoom step: while zoomed,
    // each redraw (load case, line, print) enlarges the texts again.
    if (ZoomStep == 0)
        ZoomStep = 1;
    if (TextScale == 0)
        TextScale = 1;
    TextScale = ZoomStep * TextScale;
    drawForceLine(*Picture1, model_, values_, GraphicKind, values_.GraphicLoadCase, ForceLineZoom{ZoomStep, TextScale});
    if (GraphicDrawn)
        *GraphicDrawn = values_.GraphicShown;
}

} // namespace contrafter
