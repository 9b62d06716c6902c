#pragma once

#include "common/ui/result_view_window.h"

#include <QImage>

#include <functional>

namespace contrafter {

struct Model;

// "  Eingabewerte / Ergebnisse": the whole calculation as one report, built
// once on opening, with the main window's system pictures on request.
class ResultViewDialog : public common::ResultViewWindow {
    Q_OBJECT
public:
    // drawSystem draws the main window's system picture, 1 with the base
    // loads, 2 with the additional loads, and returns what it drew.
    ResultViewDialog(const Model& m, ReportWriter writeReport, std::function<QImage(int graphic)> drawSystem);

    // The base-load picture at the caret, then, with additional loads, the
    // additional-load picture behind it; the main window shows the base
    // loads again afterwards.
    void Command1_Click() override;

private:
    const Model& m_;
    std::function<QImage(int)> drawSystem_;
};

} // namespace contrafter
