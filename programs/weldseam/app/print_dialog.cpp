#include "programs/weldseam/app/print_dialog.h"

#include "programs/weldseam/app/drawings.h"
#include "programs/weldseam/app/main_window.h"
#include "programs/weldseam/print/printout.h"

#include "common/core/settings_files.h"
#include "platform/core/message_box.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>


namespace weldseam {

namespace {

const QString kCaption = QStringLiteral("   Drucken ");

QFont dialogFont(double size)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(true);
    return f;
}

} // namespace

Form6::Form6(Form1& main)
    : main_(main)
{
    platform::setTwipsSize(this, 3975, 4620);
    setKeyPreview(true);

    auto* frame1 = new QWidget(this);
    platform::setTwipsGeometry(frame1, 120, 0, 3735, 4500);
    auto* frame4 = new QGroupBox(frame1);
    platform::setTwipsGeometry(frame4, 120, 120, 3495, 1455);
    auto check = [](QWidget* parent, const char* caption, int left, int top, int width) {
        auto* c = new platform::CheckBox(QString::fromUtf8(caption), parent);
        c->setFont(dialogFont(8.25));
        platform::setTwipsGeometry(c, left, top, width, 255);
        return c;
    };
    Check1[8] = check(frame4, "Bemerkungen", 120, 240, 3135);
    auto* rule = new QFrame(frame4);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    platform::setTwipsGeometry(rule, 120, 585, 3240, 30);
    Check2 = check(frame4, "Systemgrafik drucken", 120, 720, 3015);
    Check3 = check(frame4, "Mängelliste drucken", 120, 1080, 3015);

    auto* frame5 = new QGroupBox(frame1);
    platform::setTwipsGeometry(frame5, 120, 1680, 3495, 1695);
    addPageNumberCheck(frame5, 240, 200, 1995, 255)->setFont(dialogFont(9));
    addPageBox(frame5, QStringLiteral("Textbox1"), QStringLiteral("Startseite :"), 1, 435, 480, 1920, 285);
    addPageBox(frame5, QStringLiteral("Textbox100"), QStringLiteral("Suffix :"), common::kPageSubNumberBox.min, 435, 840,
               1920, 285);
    // Five digits; OK refuses what the 16-bit page values cannot hold.
    Textbox1->setMaxvalue(99999);
    Textbox100->setMaxvalue(99999);
    QLabel* label2 = addIndexBox(frame5, 840, 615, 255, 1640, 1200, 600, 285);
    platform::FontSpec boxFont;
    boxFont.bold = true;
    for (QWidget* box : std::initializer_list<QWidget*>{Textbox1, Textbox100, Text200})
        box->setFont(platform::screenFont(boxFont));
    label2->setFont(dialogFont(9));
    label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    addProgressBar(120, 3480, 3495, 375, frame1);
    addButtons(3960, 405, 120, 1695, 1920, 975, 3000, 615, frame1);
    // The buttons carry a mouse cursor of their own.
    for (QPushButton* b : {Command3, Command2, Command1}) {
        b->setFont(dialogFont(8.25));
        b->setCursor(Qt::PointingHandCursor);
    }

    // A page counter below 0 proposes a start page below 1: printed as proposed.
    lowStartPages = true;
    // Without a printer the run's caption stays; only a cancelled set-up
    // names the dialog " Drucken" again.
    keepRunCaption = true;

    connectFrame(false);
    // After a failed run "Druck stoppen" still discards what it printed.
    connect(Command3, &QPushButton::clicked, this, [this] {
        if (printing() || !unfinished_)
            return;
        unfinished_->KillDoc();
        unfinished_->EndDoc();
        unfinished_ = nullptr;
    });
}

Form6::~Form6() = default;

void Form6::Form_Load()
{
    centerOnScreen();
    const Model& m = main_.model();
    const common::SuiteSettings& s = m.suite;
    IncludeSystemGraphic = IncludeRemarks = true;
    const int count = remarkBlocks(m.remarks.PreliminaryRemarkLines, m.remarks.RemarkLineCount);
    offerChapter(Check1[8], count != 0);
    Check2->setValue(1);
    Check3->setValue(0);
    IncludeDefectList = 0;
    Check3->setEnabled(m.DefectCount != 0);
    LastPageNumber = common::SettingsFiles::readLastPageNumber();
    Textbox1->setValue(int(LastPageNumber) + 1);
    const bool numbers = s.print.PrintPageNumbers == -1;
    Check12->setValue(numbers ? 1 : 0);
    if (numbers)
        clearSuffix();
    Check12_Click();
    // Only False turns a default off, as a Boolean read from the file would.
    if (!common::isNotFalse(s.header.PrintSystemPicturesByDefault))
        Check2->setValue(0);
    if (!common::isNotFalse(s.header.PrintPageNumbersByDefault)) {
        Check12->setValue(0);
        Check12_Click();
    }
}

void Form6::Form_QueryUnload(bool&, int)
{
    prtDlg.reset();
}

void Form6::Command1_Click()
{
    Model& m = main_.model();
    common::SuiteSettings& s = m.suite;
    // Page values are 16-bit; halves go to the even neighbour.
    if (!startCommand(s, true, true))
        return;
    IncludeSystemGraphic = Check2->Value() == 1;
    IncludeRemarks = Check1[8]->Value() == 1;
    IncludeDefectList = Check3->Value() == 1 ? -1 : 0;

    prtDlg = std::make_unique<platform::PrintSetup>();
    platform::PagedCanvas* out = chooseOutput(*prtDlg);
    // A cancelled set-up leaves a failed run's document for "Druck stoppen";
    // a run after it goes on in that document.
    if (!out)
        return;
    unfinished_ = nullptr;

    PrintState p(*out, m, s, main_.settingsFiles());
    p.logo = main_.logoImage();
    p.systemPicture = systemDrawing(main_.Picture1Drawing);
    if (m.ProfileFamily == kOwnSectionFamily)
        p.ownShapePicture = ownSectionDrawing(m.OwnSectionShape);
    p.IncludeRemarks = IncludeRemarks;
    p.IncludeSystemGraphic = IncludeSystemGraphic;
    p.IncludeDefectList = IncludeDefectList;
    p.onFrame = [this](PrintState& run) {
        // The first page's frame fills the bar once a job.
        showJobStarted(run.PrintStepCount);
    };
    beginJob(
        [out] {
            out->KillDoc();
            out->EndDoc();
        },
        false);
    bool done = false;
    try {
        PrintDocument(p);
        done = true;
    } catch (const std::exception&) {
        done = false;
    }
    endJob();
    if (!done) {
        // What was printed stays in the open document: "Druck stoppen"
        // discards it, and the dialog stays, its caption as the run left it.
        unfinished_ = out;
        platform::MsgBox(QStringLiteral("Der Ausdruck konnte nicht beendet werden!"),
                         platform::vbOKOnly | platform::vbExclamation, kCaption);
        return;
    }
    unload();
}

} // namespace weldseam
