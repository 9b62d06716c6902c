#pragma once

#include "programs/rcbeam/print/result_report.h"

#include "common/ui/result_view_window.h"

namespace rcbeam {

// "  Ergebnis - Einsicht": the whole calculation as one report, with the
// system and load drawing on request.
class Form233 : public common::ResultViewWindow {
    Q_OBJECT
public:
    // picture: the system and load drawing, drawn off-screen.
    Form233(Model& m, const AnalysisState& analysis, const DesignResults& design, PictureSource picture);

protected:
    void Form_Load() override;

private:
    Model& m_;
};

} // namespace rcbeam
