/*
 * Dresses the print dialog's controls and turns its choices into one print job. Form_Load resets
 * the options, takeBoxes overwrites them with the boxes' state, and printJob copies them into a
 * ColumnPrintout together with the model, the names and the view callback.
 */
#include "programs/timbercolumn/print/print_dialog.h"

#include "common/ui/suite_host.h"
#include "platform/ui/controls.h"

#include <QFont>
#include <QPushButton>

namespace timbercolumn {

Form6::Form6(Model& m, common::SuiteHost& host, std::function<QImage(int)> drawView, QString materialName,
             QString sillMaterialName)
    : columns::ColumnPrintDialog(host)
    , m_(m)
    , drawView_(std::move(drawView))
    , materialName_(std::move(materialName))
    , sillMaterialName_(std::move(sillMaterialName))
{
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
    // The buttons carry the program's own pointer.
    for (QPushButton* b : {Command1, Command2, Command3})
        b->setCursor(Qt::PointingHandCursor);
}

void Form6::Form_Load()
{
    options = ColumnPrintOptions{};
    loadBoxes(true, true);
}

void Form6::takeBoxes(bool systemPicture, bool characteristicReactions, std::int16_t combinationReactions)
{
    options.WithSystemPicture = systemPicture;
    options.WithCharacteristicReactions = characteristicReactions;
    options.WithDesignReactions = combinationReactions;
}

bool Form6::printJob(platform::PagedCanvas& out, common::SuiteSettings& s)
{
    // Derived afresh for each job from the remark lines, since takeBoxes does not set it.
    options.WithRemarks = m_.remarks.RemarkLineCount != 0 ? -1 : 0;
    ColumnPrintout job(out, m_, s, host_.logoImage());
    job.opt = options;
    job.drawView = drawView_;
    job.materialName = materialName_;
    // Needs the finished job, because it works on that job's own SectionCounter.
    job.sillMaterialName = sillMaterialName_;
    // The bar stands for the job's first page; set once, not swept.
    job.onFrame = frameShownLettingEventsThrough(job.SectionCounter);
    // A job the user stopped also returns true, so false is left for a run that failed without a
    // stop request. The callback refers to the local job, which must outlive the run.
    return runJob(job.stopRequested, [&] { return RunColumnPrintout(job); }) || job.stopRequested;
}

} // namespace timbercolumn
