#pragma once

#include "common/core/settings_files.h"
#include "common/ui/print_dialog_frame.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace common {
class SuiteHost;
}

namespace beams {

// The print dialog of steelbeam and timberbeam: the chapter boxes Check1,
// "System- / Lastgrafik drucken" (Check2), "Grafiken mit Werten  drucken"
// (Check7) and the picture inserted for the printout. Each program adds its
// chapters, its options and its job. Model has PrintPicturePath,
// GraphicValuesOn and suite.
template <class Model, std::size_t Boxes>
class BeamPrintDialog : public common::PrintDialogFrame {
public:
    std::array<platform::CheckBox*, Boxes> Check1{};
    platform::CheckBox* Check2 = nullptr;
    platform::CheckBox* Check7 = nullptr;
    // The picture inserted for the printout.
    QImage Picture1;

protected:
    BeamPrintDialog(Model& m, common::SuiteHost& host, common::PrintPictureHooks hooks)
        : m_(m)
        , host_(host)
        , hooks_(std::move(hooks))
    {
        forgetJobOnClose = true;
    }

    static QFont captionFont(double size)
    {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(size);
        f.setBold(true);
        return f;
    }

    // The chapter boxes in their groups (-1 Check2, -2 Check7); returns the
    // y below them.
    double addBeamChapters(const std::vector<std::vector<ChapterBox>>& groups)
    {
        const QFont boxFont = captionFont(8.25);
        return addChapterList(groups, {3600, 300, 3720, true, &boxFont}, intoBoxes(Check1, Check2, Check7));
    }

    // The page-number foot below the chapters, then the frame's handlers.
    void addBeamFoot(double y, double checkOffset, double boxOffset, double advance, double height)
    {
        addNarrowFoot(y, checkOffset, boxOffset, advance, height);
        Check12->setFont(captionFont(9));
        connectFrame(true);
    }

    // Form_Load: remarks and picture can print only when there are remark
    // lines or a picture.
    void offerRemarks(int remarkLines)
    {
        if (remarkLines == 0 && m_.PrintPicturePath.isEmpty()) {
            Check1[8]->setChecked(false);
            Check1[8]->setEnabled(false);
        }
    }

    // The end of Form_Load: the page numbers, the system picture and the
    // diagram boxes off where the settings hold False for their default.
    void finishLoad(std::initializer_list<int> diagramBoxes)
    {
        const common::SuiteSettings& s = m_.suite;
        loadPageNumbersFromOne(s);
        if (!common::isNotFalse(s.header.PrintSystemPicturesByDefault))
            Check2->setChecked(false);
        if (!common::isNotFalse(s.header.PrintForceDiagramsByDefault))
            for (int i : diagramBoxes)
                Check1[std::size_t(i)]->setChecked(false);
        centerOnScreen();
    }

    // The start of OK: false when it goes no further; the values choice is
    // taken for the printed graphics.
    bool startBeamCommand()
    {
        if (!startCommand(m_.suite, true))
            return false;
        m_.GraphicValuesOn = Check7->isChecked() ? 1 : 0;
        return true;
    }

    // Runs job (with the picture and the window's drawing hooks) through
    // run; on its end the dialog closes, else it stays for another try.
    template <class Job, class Counter, class Run>
    void runBeamJob(Job& job, const Counter& stepCount, Run&& run)
    {
        job.printPicture = Picture1;
        job.drawSystem = hooks_.drawSystem;
        job.systemPrinted = hooks_.systemPrinted;
        job.onFrame = frameShown(stepCount);
        bool done = false;
        try {
            done = runJob(job.stopRequested, [&] { return std::forward<Run>(run)(job); });
        } catch (...) {
            // Abbruch is the dialog's only way out: it must work again.
            endJob();
            offerAgainAfterFailure();
            throw;
        }
        if (done) {
            unload();
            return;
        }
        // The document was discarded; the dialog stays for another try.
        if (job.stopRequested) {
            offerAnotherTry();
            return;
        }
        // A failed run keeps its caption and "Druck stoppen" as it left
        // them; the message names the failure.
        offerAgainAfterFailure();
        platform::MsgBox(QStringLiteral("Der Ausdruck konnte nicht abgeschlossen werden!"),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
    }

    Model& m_;
    common::SuiteHost& host_;
    common::PrintPictureHooks hooks_;
};

} // namespace beams
