#pragma once

#include "programs/contrafter/graphics/force_lines.h"

#include "families/roof/ui/force_graphics_frame.h"

namespace contrafter {

struct Model;

// "  Grafiken für Schnittgrößen und Verformungen (charakt. Werte)": the
// moment, shear or normal force line or the deflected shape of one load
// case, with zoom, scroll and a print of the picture on one page. The main
// window stays usable while it is open.
class ForceGraphicsWindow : public roof::ForceGraphicsFrame {
public:
    ForceGraphicsWindow(const Model& m, common::SuiteHost& host, ForceGraphicValues& values);

    // GraphicKind: 1 M, 2 V, 3 N, 4 w.
    void redraw() override;

protected:
    QStringList loadCaseEntries() const override;

private:
    const Model& model_;
    ForceGraphicValues& values_;
};

} // namespace contrafter
