#pragma once

#include "programs/rafterpurlin/graphics/force_lines.h"

#include "families/roof/ui/force_graphics_frame.h"

namespace rafterpurlin {

struct Model;

// "  Grafiken für Schnittgrößen und Verformungen (charakt. Werte)": the
// moment line, the shear line or the deflected shape of one load case, with
// zoom, scroll and a print of the picture on one page. The main window stays
// usable while it is open.
class ForceGraphicsWindow : public roof::ForceGraphicsFrame {
public:
    // shownLoadCase lives with the program and keeps its value after the window.
    ForceGraphicsWindow(Model& m, common::SuiteHost& host, int& shownLoadCase);

    // GraphicKind: 1 moment, 2 shear, 3 deflected shape.
    int shownLoadCase() const { return shownLoadCase_; }
    void redraw() override;

protected:
    QStringList loadCaseEntries() const override;

private:
    Model& model_;
};

} // namespace rafterpurlin
