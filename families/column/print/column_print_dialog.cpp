#include "families/column/print/column_print_dialog.h"

#include "common/core/settings_files.h"
#include "common/ui/suite_host.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/twips.h"

namespace columns {

ColumnPrintDialog::ColumnPrintDialog(common::SuiteHost& host) : host_(host)
{
    platform::setTwipsSize(this, 5670, 3735);
    // No way out while the job runs; "Druck stoppen" ends it.
    refuseCloseWhilePrinting = true;
    // A job that fails, or finds no printer, leaves the run's caption.
    keepRunCaption = true;

    const auto boxes = addOptionGroup({120, 60, 5430, 1380},
                                      {QStringLiteral("Systembild drucken"),
                                       QStringLiteral("charakt. Auflagerreaktionen drucken"),
                                       QStringLiteral("Auflagerreaktionen aus LFK drucken (gamma - fach)")},
                                      240, 240, 360, 5000, {true});
    Check2 = boxes[0];
    Check1 = {boxes[1], boxes[2]};

    addStartPageGroup(1500);

    connectFrame(true);
}

void ColumnPrintDialog::loadBoxes(bool clearReactions, bool offerReactions)
{
    const common::SuiteSettings& s = host_.suite();
    Check2->setChecked(true);
    loadPageNumbersFromOne(s);
    for (platform::CheckBox* b : Check1) {
        if (clearReactions)
            b->setChecked(false);
        b->setEnabled(offerReactions);
    }
    if (!common::isNotFalse(s.header.PrintSystemPicturesByDefault))
        Check2->setChecked(false);
    centerOnScreen();
}

void ColumnPrintDialog::Command1_Click()
{
    common::SuiteSettings& s = host_.suite();
    if (!startCommand(s, true))
        return;
    takeBoxes(Check2->isChecked(), Check1[0]->isChecked(), Check1[1]->isChecked() ? -1 : 0);

    platform::PrintSetup setup;
    platform::PagedCanvas* out = chooseOutput(setup);
    if (!out)
        return;

    if (printJob(*out, s)) {
        unload();
        return;
    }
    // The document was killed; the dialog stays for another try.
    offerAgainAfterFailure();
    Command3->setEnabled(false);
    platform::MsgBox(QStringLiteral("Der Ausdruck konnte nicht beendet werden!"),
                     platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
}

} // namespace columns
