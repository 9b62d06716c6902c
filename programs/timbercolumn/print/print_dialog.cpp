#include "programs/timbercolumn/print/print_dialog.h"

#include "common/core/settings_files.h"
#include "common/ui/suite_host.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/twips.h"

#include <QGroupBox>
#include <QFont>

namespace timbercolumn {

Form6::Form6(Model& m, common::SuiteHost& host, std::function<QImage(int)> drawView, QString materialName,
             QString sillMaterialName)
    : m_(m)
    , host_(host)
    , drawView_(std::move(drawView))
    , materialName_(std::move(materialName))
    , sillMaterialName_(std::move(sillMaterialName))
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

    auto arialBold = [](double points) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(points);
        f.setBold(true);
        return f;
    };
    for (QWidget* w : {static_cast<QWidget*>(Check2), static_cast<QWidget*>(Check1[0]),
                       static_cast<QWidget*>(Check1[1]), static_cast<QWidget*>(Command3)})
        w->setFont(arialBold(8.25));
    Check12->setFont(arialBold(9));
    Command1->setFont(arialBold(9.75));
    Command2->setFont(arialBold(9.75));

    connectFrame(true);
}

void Form6::Form_Load()
{
    const common::SuiteSettings& s = host_.suite();
    options = ColumnPrintOptions{};
    Check2->setChecked(true);
    loadPageNumbersFromOne(s);
    for (platform::CheckBox* b : Check1) {
        b->setChecked(false);
        b->setEnabled(true);
    }
    if (!common::isTrue(s.header.PrintSystemPicturesByDefault))
        Check2->setChecked(false);
    centerOnScreen();
}

void Form6::Command1_Click()
{
    common::SuiteSettings& s = host_.suite();
    if (!startCommand(s, true))
        return;
    options.WithSystemPicture = Check2->isChecked();
    options.WithCharacteristicReactions = Check1[0]->isChecked();
    options.WithDesignReactions = Check1[1]->isChecked() ? -1 : 0;

    platform::PrintSetup setup;
    platform::PagedCanvas* out = chooseOutput(setup);
    if (!out)
        return;

    options.WithRemarks = m_.remarks.RemarkLineCount != 0 ? -1 : 0;
    ColumnPrintout job(*out, m_, s, host_.logoImage());
    job.opt = options;
    job.drawView = drawView_;
    job.materialName = materialName_;
    job.sillMaterialName = sillMaterialName_;
    // The bar stands for the job's first page; set once, not swept.
    job.onFrame = frameShown(job.SectionCounter);
    if (runJob(job.stopRequested, [&] { return RunColumnPrintout(job); }) || job.stopRequested) {
        unload();
        return;
    }
    // The document was killed; the dialog stays for another try.
    reportUnfinished(QStringLiteral("Der Ausdruck konnte nicht beendet werden!"));
}

} // namespace timbercolumn
