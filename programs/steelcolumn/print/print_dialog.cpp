#include "programs/steelcolumn/print/print_dialog.h"

#include "common/core/settings_files.h"
#include "common/ui/suite_host.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/twips.h"

#include <QGroupBox>

namespace steelcolumn {

Form6::Form6(Model& m, common::SuiteHost& host, std::function<QImage(ColumnView)> drawView)
    : m_(m)
    , host_(host)
    , drawView_(std::move(drawView))
{
    platform::setTwipsSize(this, 5670, 3735);
    // No way out while the job runs; "Druck stoppen" ends it.
    refuseCloseWhilePrinting = true;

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

void Form6::Form_Load()
{
    const common::SuiteSettings& s = host_.suite();
    options = ColumnPrintOptions{};
    Check2->setChecked(true);
    loadPageNumbersFromOne(s);
    const bool frame = m_.SystemKind == 3;
    for (platform::CheckBox* b : Check1) {
        if (frame)
            b->setChecked(false);
        b->setEnabled(!frame);
    }
    if (!common::isTrue(s.header.PrintSystemPicturesByDefault))
        Check2->setChecked(false);
    options.RemarksPresent = remarksToPrint(m_) ? -1 : 0;
    centerOnScreen();
}

void Form6::Command1_Click()
{
    common::SuiteSettings& s = host_.suite();
    if (!startCommand(s, true))
        return;
    options.PrintSystemPicture = Check2->isChecked();
    options.PrintCharacteristicReactions = Check1[0]->isChecked();
    options.PrintCombinationReactions = Check1[1]->isChecked() ? -1 : 0;

    platform::PrintSetup setup;
    platform::PagedCanvas* out = chooseOutput(setup);
    if (!out)
        return;

    ColumnPrintout job(*out, m_, s, host_.logoImage());
    job.opt = options;
    job.drawView = drawView_;
    // The bar stands for the job's first page; set once, not swept.
    job.onFrame = frameShown(job.PrintStepCount);
    if (runJob(job.stopRequested, [&] { return RunColumnPrintout(job); }) || job.stopRequested) {
        unload();
        return;
    }
    // The document was killed; the dialog stays for another try.
    reportUnfinished(QStringLiteral("Der Ausdruck konnte nicht beendet werden!"));
}

} // namespace steelcolumn
