#pragma once

#include "common/ui/result_view_window.h"
#include "programs/steelcolumn/graphics/column_drawing.h"
#include "programs/steelcolumn/print/result_report.h"

#include <QImage>
#include <QList>

#include <functional>

namespace steelcolumn {

// The views "Systembild einfügen" pastes, in order, and the view the main
// window shows afterwards.
struct PastedViews {
    QList<ColumnView> views;
    ColumnView left;
};
PastedViews pastedViews(int headRestraint, bool heldAtHeadOnly);

// "  Ergebnis - Einsicht" of the column.
class Form23 : public common::ResultViewWindow {
    Q_OBJECT
public:
    // drawView gives the picture of one view and leaves it on the main
    // window's screen.
    Form23(const Model& m, ReportProject project, std::function<QImage(ColumnView)> drawView);

    // Pastes the views of the restraint at the caret.
    void Command1_Click() override;

private:
    const Model& m_;
    std::function<QImage(ColumnView)> drawView_;
};

} // namespace steelcolumn
