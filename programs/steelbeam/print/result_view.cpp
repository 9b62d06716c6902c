#include "programs/steelbeam/print/result_view.h"

#include "programs/steelbeam/print/design_report.h"
#include "programs/steelbeam/print/result_report.h"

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
    const common::ProjectData& p = m.suite.project;
    w << QStringLiteral("Projekt :\t") + p.ProjectName.str();
    w.br();
    w << QStringLiteral("Position :\t") + p.PositionNumber.str() + QStringLiteral("\t") + p.PositionText;
    w.br();
    w << QStringLiteral("Datum :\t") + p.ProjectDate.str();
    w.br(2);
    for (int k = 1; k <= RemarkBoxLineCount; ++k)
        if (m.RemarkBoxLines.inRange(k) && !m.RemarkBoxLines(k).isEmpty()) {
            w << m.RemarkBoxLines(k);
            w.br();
        }
    w.br();

    ShowSystemAndLoads(box, m);
    ShowInternalAndSupportForces(box, m);
    ShowDesignBasis(box, m);

    w.br(2);
    for (int k = 1; k <= m.RemarkLineCount; ++k) {
        if (m.RemarkLines.inRange(k))
            w << m.RemarkLines(k);
        w.br();
    }
    w.br(5);
    box.setSelStart(0);
}

Form23::Form23(const Model& m, PictureSource picture)
    : common::ResultViewWindow([&m](platform::RichTextBox& box) { ShowInputAndResults(box, m); }, std::move(picture),
                               15270, 11145)
{
    setObjectName(QStringLiteral("Form23"));
    useCourierBase();
}

} // namespace steelbeam
