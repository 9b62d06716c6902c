/*
 * Sets up the report window and, on a click, inserts one or two system pictures into its text box.
 */
#include "programs/contrafter/print/result_view.h"

#include "programs/contrafter/model/model.h"

#include "platform/ui/rich_text.h"


namespace contrafter {

// The model is held by reference, so it must outlive the dialog.
ResultViewDialog::ResultViewDialog(const Model& m, ReportWriter writeReport, std::function<QImage(int)> drawSystem)
    : common::ResultViewWindow(std::move(writeReport), {}, 15615, 11145)
    , m_(m)
    , drawSystem_(std::move(drawSystem))
{
    setObjectName(QStringLiteral("ResultViewDialog"));
    setWindowTitle(QStringLiteral("  Eingabewerte / Ergebnisse"));
    useCourierBase();
    useArrowOverButtons();
}

void ResultViewDialog::Command1_Click()
{
    Rbox1->setLocked(false);
    // Calling an empty std::function would throw, so the click ends here, with the box already
    // unlocked.
    if (!drawSystem_)
        return;
    // Only the rows of additional loads bring the second picture; drift and
    // partial loads alone do not.
    const int pictures = m_.in.AdditionalLoadCount > 0 ? 2 : 1;
    for (int g = 1; g <= pictures; ++g) {
        const QImage picture = drawSystem_(g);
        if (!picture.isNull())
            Rbox1->insertPicture(picture);
    }
    if (pictures == 2)
        drawSystem_(1);
}

} // namespace contrafter
