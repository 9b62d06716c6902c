/*
 * Lets the user choose what the rafter printout contains and then runs the print job from inside
 * the OK handler. The boxes start from the suite settings and the model, and options() turns their
 * state into the job's options. While a job runs, running_ points at it: that blocks a second
 * start, makes Abbruch do nothing and gives "Druck stoppen" a place to leave its request. Button
 * clicks reach the dialog during printing because the job's frame callback processes pending
 * events, so handlers can run while Command1_Click is still on the stack.
 */
#include "programs/contrafter/printout/print_dialog.h"

#include "programs/contrafter/graphics/system_pictures.h"

#include "common/ui/guarded.h"
#include "common/ui/suite_host.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QFont>
#include <QFrame>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace contrafter {

namespace {

template <class Fn>
void guard(Fn&& f)
{
    common::guarded(std::forward<Fn>(f), QStringLiteral(" Fehler"));
}

QFont arialBold(double pt)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(true);
    return f;
}

} // namespace

PrintDialog::PrintDialog(ContrafterState& state, common::SuiteHost& host)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , st_(state)
    , host_(host)
{
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(QStringLiteral("  Drucken "));
    setControlBox(false);
    setFixedBorder(true);

    // The table is in screen order, top to bottom, while index is the slot in Check1. Each slot
    // from 0 to 4 occurs once, so no Check1 pointer stays null for Form_Load and options().
    struct Box {
        int index; // -1: Check2
        const char* caption;
    };
    const Box boxes[] = {
        {-1, "Systemgrafik drucken"},
        {0, "Grafik mit Zusatzlasten drucken"},
        {4, "Tabelle mit cpe - Werten und Windlasten drucken"},
        {2, "Auflagerkräfte für Leeseite bzw. Anströmung unter 90° / 180° drucken"},
        {3, "Auflagerkräfte auch in [kN] drucken"},
        {1, "Zusatzhinweise DIN 1052 drucken"},
    };
    double y = 180;
    for (const Box& b : boxes) {
        auto* box = new platform::CheckBox(QString::fromUtf8(b.caption), this);
        box->setFont(arialBold(8.25));
        platform::setTwipsGeometry(box, 240, y, 6700, 270);
        y += 300;
        if (b.index == -1)
            Check2 = box;
        else
            Check1[std::size_t(b.index)] = box;
    }

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    platform::setTwipsGeometry(frame, 120, y + 60, 6900, 900);
    // Check12 and Textbox1 are children of the frame, so their positions count from the frame's
    // corner and not from the dialog's.
    Check12 = new platform::CheckBox(QStringLiteral("Seitenzahl drucken"), frame);
    Check12->setFont(arialBold(9));
    platform::setTwipsGeometry(Check12, 120, 90, 3000, 270);
    Textbox1 = new platform::ValueBox2(frame);
    Textbox1->setObjectName(QStringLiteral("Textbox1"));
    Textbox1->setLabeltext(QStringLiteral("Startseite :"));
    Textbox1->setMinvalue(1);
    // The first page number is kept in 16 bits.
    Textbox1->setMaxvalue(32767);
    Textbox1->setPrec(QStringLiteral("0"));
    Textbox1->setMaxlength(5);
    platform::setTwipsGeometry(Textbox1, 120, 450, 2600, 330);
    y += 1080;

    ProgressBar1 = new platform::ProgressBar(this);
    platform::setTwipsGeometry(ProgressBar1, 120, y, 6900, 250);
    y += 400;
    // Takes y by reference, so the three buttons share the row reached at that point: 180 + 6 *
    // 300 + 1080 + 400 = 3460 twips.
    auto button = [&](const QString& text, const QString& tip, double left) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(tip);
        platform::setTwipsGeometry(b, left, y, 2100, 420);
        return b;
    };
    Command3 = button(QStringLiteral("Druck stoppen"), QStringLiteral("Löscht den Druckauftrag"), 120);
    Command3->setEnabled(false);
    Command2 = button(QStringLiteral("Abbruch"), QStringLiteral("Zurück zum Programm"), 2520);
    Command1 = button(QStringLiteral("OK"), QStringLiteral("Startet den Ausdruck / Export"), 4920);
    platform::setTwipsSize(this, 7215, 5220);

    connect(Check2, &platform::CheckBox::Click, this, [this] { guard([&] { Check2_Click(); }); });
    connect(Check12, &platform::CheckBox::Click, this, [this] { guard([&] { Check12_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guard([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guard([&] { Command2_Click(); }); });
    // Connected without guard: the handler does no more than set a flag on the running job.
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

PrintDialog::~PrintDialog() = default;

bool PrintDialog::additionalLoadsExist() const
{
    const Model& m = st_.model;
    return m.in.AdditionalLoadCount > 0 || m.in.SnowDriftOn || m.PartialLoadOn != 0;
}

void PrintDialog::Form_Load()
{
    const common::SuiteSettings& s = st_.suite;
    Check2->setChecked(true);
    Check1[4]->setChecked(true);
    Check1[2]->setChecked(true);
    Check1[3]->setChecked(false);
    Check1[1]->setChecked(false);
    const bool extra = additionalLoadsExist();
    Check1[0]->setEnabled(extra);
    Check1[0]->setChecked(extra);
    if (!common::isTrue(s.header.PrintSystemPicturesByDefault))
        Check2->setChecked(false);
    // Called directly to bring Check1[0] into line with Check2. With system pictures off by
    // default, the box enabled above for existing additional loads is cleared and disabled again.
    Check2_Click();

    // Both settings must agree. PrintPageNumbers uses -1 for on, as Command1_Click stores it, so a
    // stored 0 keeps the box off whatever the default says.
    Check12->setChecked(s.print.PrintPageNumbers == -1 && common::isTrue(s.header.PrintPageNumbersByDefault));
    Textbox1->setValue(1);
    Check12_Click();
    centerOnScreen();
}

// Ties the additional-loads picture to the system picture. Switching Check2 on ticks Check1[0]
// again even if the user had cleared it before; without additional loads the box is left as it is,
// which after Form_Load means disabled.
void PrintDialog::Check2_Click()
{
    if (Check2->isChecked()) {
        if (additionalLoadsExist()) {
            Check1[0]->setEnabled(true);
            Check1[0]->setChecked(true);
        }
    } else {
        Check1[0]->setChecked(false);
        Check1[0]->setEnabled(false);
    }
}

void PrintDialog::Check12_Click() { Textbox1->setInputenabled(Check12->isChecked()); }

PrintOptions PrintDialog::options() const
{
    auto on = [this](int i) { return Check1[std::size_t(i)]->isChecked(); };
    PrintOptions o;
    o.PrintSystemGraphic = Check2->isChecked();
    // Needs the system picture as well, so this option can't be on alone even if the box states
    // were set from elsewhere.
    o.PrintAdditionalLoadsGraphic = o.PrintSystemGraphic && on(0) && Check1[0]->isEnabled();
    o.PrintCpeTable = on(4);
    o.PrintWindSupportForces = on(2);
    o.PrintSupportForcesInKN = on(3);
    o.PrintConstructionNotes = on(1);
    o.RemarksToPrint = st_.model.remarks.RemarkLineCount != 0;
    return o;
}

void PrintDialog::Command1_Click()
{
    // The frame callback processes events, so this handler could be entered again during a job; a
    // second job would overwrite running_.
    if (running_)
        return;
    common::SuiteSettings& s = st_.suite;
    setWindowTitle(QStringLiteral("    Ausdruck erfolgt...."));
    if (Check12->isChecked()) {
        s.print.PrintPageNumbers = -1;
        // Rounded first and clamped after, so the cast to 16 bits can't overflow: 2.6 gives 3, 0
        // gives 1 and 40000 gives 32767. The page settings are stored before the printer setup
        // opens and therefore stay after a cancel.
        s.print.FirstPageNumber = std::int16_t(std::clamp<long>(std::lround(Textbox1->value()), 1, 32767));
    } else {
        s.print.PrintPageNumbers = 0;
        s.print.FirstPageNumber = 0;
    }

    prtDlg_ = std::make_unique<platform::PrintSetup>();
    prtDlg_->PD_PrintSetup = true;
    prtDlg_->ShowPrinter(nullptr);
    if (prtDlg_->Cancelled()) {
        setWindowTitle(QStringLiteral(" Drucken"));
        return;
    }
    // A target set by the caller takes the place of the printer and skips the availability check;
    // the printer setup above is shown in both cases.
    platform::PagedCanvas* out = target;
    if (!out) {
        platform::Printer& printer = platform::Printer::instance();
        if (!printer.available()) {
            platform::MsgBox(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                             platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
            setWindowTitle(QStringLiteral(" Drucken"));
            return;
        }
        out = &printer;
    }

    // The job lives on this stack frame. The callbacks below refer to it and to the model by
    // reference, and running_ must be cleared before the frame ends.
    RafterPrintout job(*out, st_, host_.logoImage());
    job.opt = options();
    const Model& m = st_.model;
    job.systemPicture = [&m](int graphic) { return systemPictureImage(m, graphic, 1, 1); };
    job.onFrame = [this, &job] {
        Command3->setEnabled(true);
        // With at most one section the bar goes straight to full. The range is set before the
        // value, so that 4000 already lies inside it.
        if (job.PrintSectionCount <= 1) {
            ProgressBar1->setMin(0);
            ProgressBar1->setMax(4000);
            ProgressBar1->setValue(4000);
        }
        // "Druck stoppen" is the one control that works while pages print.
        platform::doEvents();
    };
    running_ = &job;
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    try {
        // A stopped job discards its document and then closes the dialog like a finished one. Any
        // other exception leaves the dialog open with OK and Abbruch usable again, and is passed
        // on to the guard around the click handler.
        RunRafterPrintout(job, chapters);
    } catch (const PrintStopped&) {
        out->KillDoc();
        out->EndDoc();
    } catch (...) {
        // Cleared before the calls below, so that the pointer doesn't outlive the job even if one
        // of them throws.
        running_ = nullptr;
        out->KillDoc();
        Command1->setEnabled(true);
        Command2->setEnabled(true);
        throw;
    }
    running_ = nullptr;
    unload();
}

void PrintDialog::Command2_Click()
{
    if (!running_)
        unload();
}

// Runs from within the job's own event processing, so it leaves a request and returns instead of
// ending the job here. Without a job the click has no effect.
void PrintDialog::Command3_Click()
{
    if (running_)
        running_->stopRequested = true;
}

void PrintDialog::Form_Unload(bool& cancel)
{
    (void)cancel;
    prtDlg_.reset();
}

} // namespace contrafter
