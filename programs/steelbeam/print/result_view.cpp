/*
 * Puts the whole result text together: title, project data, system and loads, forces, design and
 * closing remarks. Form23 passes this function to the shared result window as the callback that
 * fills its text box.
 */
#include "programs/steelbeam/print/result_view.h"

#include "programs/steelbeam/print/design_report.h"
#include "programs/steelbeam/print/result_report.h"

#include "families/beam/print/report_parts.h"

#include "common/ui/rich_text_writer.h"
#include "platform/core/colors.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/rich_text.h"

namespace steelbeam {

void ShowInputAndResults(platform::RichTextBox& box, const Model& m)
{
    common::RichTextWriter w(box);
    box.setLocked(true);
    // The body is Courier New whatever box it is written into.
    w.font(QStringLiteral("Courier New"));
    w.color(platform::QBColor(1));
    w.br();
    w.bold(true);
    w.ul(false);
    w.size(14);
    w.br();
    w << "Eingabedaten und Ergebnisse :";
    w.ul(false);
    w.br();
    w.color(platform::QBColor(0));
    w.size(10);
    w << (m.SteelGrade > 2 ? "Träger nach DIN 18800 (bzw. Anlehnung)" : "Steelva nach DIN 18800");
    w.br(2);
    beams::reportProject(w, m.suite.project, m.RemarkBoxLines, RemarkBoxLineCount);

    // The chapters write to the same box as w, so their order is the order of the text, and
    // finishReport has to come after them.
    ShowSystemAndLoads(box, m);
    ShowInternalAndSupportForces(box, m);
    ShowDesignBasis(box, m);

    beams::finishReport(w, m.RemarkLines, m.RemarkLineCount);
}

// The callback holds a reference to m and no copy, so the model has to outlive the window.
Form23::Form23(const Model& m, PictureSource picture)
    : common::ResultViewWindow([&m](platform::RichTextBox& box) { ShowInputAndResults(box, m); }, std::move(picture),
                               15270, 11145)
{
    setObjectName(QStringLiteral("Form23"));
    placeControls({120, 120, 15015, 10455, 10680, {12600, 13560, 14160, 14760}});
    useCourierBase();
    saveOverAnExistingFileOnly();
    useArrowOverButtons();
}

} // namespace steelbeam
