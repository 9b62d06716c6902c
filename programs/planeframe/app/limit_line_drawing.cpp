#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/graphics/limit_line_diagrams.h"
#include "programs/planeframe/graphics/window_pictures.h"

#include "platform/ui/picture_box.h"
#include "platform/ui/progress_bar.h"

#include <QToolButton>

namespace planeframe {

// The printout's value flags of these diagrams stay 0 until the printout
// sets them.
void Drawings::Zeichnen7() { limitLines(7, DiagramQuantity::Moment, 0); }
void Drawings::Zeichnen8() { limitLines(8, DiagramQuantity::Shear, 0); }
void Drawings::Zeichnen9() { limitLines(9, DiagramQuantity::Normal, 0); }
void Drawings::Zeichnen10() { limitLines(10, DiagramQuantity::Deflection, 0); }

void Drawings::limitLines(int view, DiagramQuantity q, Int16 printValues)
{
    const Model& m = w_.model();
    unloadMarkers();
    startDiagram(view);
    const bool shown = m.ShowValues.inRange(view) && m.ShowValues(view) == 1;
    DiagramOptions o = diagramOptions(0, shown || printValues == 1);
    platform::ProgressBar& bar = *w_.ProgressBar1;
    bar.setMin(0);
    bar.setMax(double(o.bars.size()));
    o.progress = [&bar](int i) { bar.setValue(i); };
    w_.Picture1->setPicture(QImage());
    const EnvelopeDrawing r = DrawLimitLines(diagramRecorder ? *diagramRecorder : *w_.Picture1, m, q, o);
    EnvelopeMinSlot = r.minSlot;
    EnvelopeMaxSlot = r.maxSlot;
    finishDiagram();
}

void Drawings::Zeichnen11(Int16& lfall)
{
    Model& m = w_.model();
    unloadMarkers();
    w_.CurrentView = 11;
    if (m.ZoomFactor == 0)
        m.ZoomFactor = 1;
    if (m.ShowValues.inRange(11))
        m.ShowValues(11) = m.ValuesToggle == 2 ? 1 : 0;
    lastView = 11;
    lastResultSet = lfall;
    ++drawCount;
    const bool shown = m.ShowValues.inRange(11) && m.ShowValues(11) == 1;
    DiagramOptions o = diagramOptions(lfall, shown || w_.values().PrintValuesSoilPressure == 1);
    platform::ProgressBar& bar = *w_.ProgressBar1;
    bar.setMin(0);
    bar.setMax(double(o.bars.size()));
    o.progress = [&bar](int i) { bar.setValue(i); };
    w_.Picture1->setPicture(QImage());
    DrawSoilPressureDiagram(diagramRecorder ? *diagramRecorder : *w_.Picture1, m, o);
    finishDiagram();
}

void Drawings::finishDiagram()
{
    SetZoomPointer(*w_.Picture1);
    SetZoomPointer(*w_.Picture2);
    w_.ProgressBar1->setValue(0);
    w_.ComDruck->setEnabled(true);
    w_.ComScreenshot->setEnabled(true);
}

} // namespace planeframe
