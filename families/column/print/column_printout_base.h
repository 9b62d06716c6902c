#pragma once

// What both column printouts hold alike: the printer, the column, the
// options of the job, where the next block goes, and the page frame with
// the job's hook.

#include "common/core/settings_files.h"
#include "common/ui/page_frame.h"
#include "common/ui/printout_pages.h"
#include "platform/ui/canvas.h"

#include <QImage>

#include <exception>
#include <functional>
#include <utility>

namespace columns {

// Model: the program's column; Options: what one job prints.
template <class Model, class Options>
class ColumnPrintoutBase : public common::PageFlow {
public:
    ColumnPrintoutBase(platform::PagedCanvas& printer, const Model& model, const common::SuiteSettings& settings,
                       QImage logo)
        : common::PageFlow(printer)
        , m(model)
        , s(settings)
        , logo_(std::move(logo))
    {
    }

    const Model& m;
    const common::SuiteSettings& s;
    Options opt;
    double& PagePosition = PrintLineY;

    // Runs at every page frame: "Druck stoppen" on, the progress bar,
    // pending events through.
    std::function<void()> onFrame;

    void PrintPageFrame() override
    {
        if (onFrame)
            onFrame();
        common::PrintPageFrame(c, s, logo_, frameStyle());
    }
    void PrintPageFooter() { Projektdaten(); }

    // The job from page 1 to the end of the document: the chapters, the
    // footer and the end. False when it was stopped or failed; the document
    // is killed then.
    bool runChapters(const std::function<void()>& chapters)
    {
        try {
            chapters();
            PrintPageFooter();
            c.EndDoc();
            return true;
        } catch (const std::exception&) {
            c.KillDoc();
            return false;
        }
    }

protected:
    // The page frame of the job.
    virtual common::PageFrameStyle frameStyle() const = 0;

private:
    QImage logo_;
};

} // namespace columns
