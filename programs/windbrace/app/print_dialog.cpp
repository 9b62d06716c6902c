#include "programs/windbrace/app/print_dialog.h"

#include "programs/windbrace/app/main_window.h"
#include "programs/windbrace/app/state.h"

#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace windbrace {

namespace {

const QString kCaption = QStringLiteral("   Drucken ");

} // namespace

Form6::Form6(Form1& main)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , main_(main)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(kCaption);
    setControlBox(false);
    platform::setTwipsSize(this, 4815, 3240);
    setFixedBorder(true);

    Check12 = new platform::CheckBox(QStringLiteral("Seitenzahl drucken"), this);
    platform::setTwipsGeometry(Check12, 240, 180, 2200, 300);
    Textbox1 = new platform::ValueBox2(this);
    Textbox1->setLabeltext(QStringLiteral("Startseite :"));
    Textbox1->setPrec(QStringLiteral("0"));
    Textbox1->setMinvalue(1);
    // The start page is kept in 16 bits.
    Textbox1->setMaxvalue(32767);
    Textbox1->setMaxlength(5);
    Textbox1->setValue(1);
    platform::setTwipsGeometry(Textbox1, 2520, 150, 2100, 360);
    Check3 = new platform::CheckBox(QStringLiteral("Angaben zum Fusspunkt drucken"), this);
    Check3->setValue(1);
    platform::setTwipsGeometry(Check3, 240, 660, 4300, 300);
    Check1[8] = new platform::CheckBox(QStringLiteral("Bemerkungen"), this);
    Check1[8]->setValue(1);
    platform::setTwipsGeometry(Check1[8], 240, 1020, 4300, 300);
    Check2 = new platform::CheckBox(QStringLiteral("Systemgrafiken drucken"), this);
    Check2->setValue(1);
    platform::setTwipsGeometry(Check2, 240, 1380, 4300, 300);
    ProgressBar1 = new platform::ProgressBar(this);
    platform::setTwipsGeometry(ProgressBar1, 240, 1920, 4335, 300);

    Command3 = new QPushButton(QStringLiteral("Druck stoppen"), this);
    Command3->setToolTip(QStringLiteral("Löscht den Druckauftrag"));
    Command3->setEnabled(false);
    platform::setTwipsGeometry(Command3, 240, 2520, 1335, 495);
    Command2 = new QPushButton(QStringLiteral("Abbruch"), this);
    Command2->setToolTip(QStringLiteral("Zurück zum Programm"));
    platform::setTwipsGeometry(Command2, 1740, 2520, 1335, 495);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    Command1->setToolTip(QStringLiteral("Startet den Ausdruck / Export"));
    platform::setTwipsGeometry(Command1, 3240, 2520, 1335, 495);

    connect(Check12, &platform::CheckBox::Click, this, [this] { Check12_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

Form6::~Form6() = default;

void Form6::Form_Load()
{
    WindbraceState& st = main_.state();
    const common::PositionRemarks& r = st.model.remarks;
    const common::SuiteSettings& s = st.suite;
    run = PrintRun();
    int count = 0;
    for (int i = 1; i <= 3; ++i)
        if (r.PreliminaryRemarkLines.inRange(i) && !r.PreliminaryRemarkLines(i).isEmpty())
            ++count;
    if (r.RemarkLineCount != 0)
        ++count;
    Check1[8]->setEnabled(count != 0);
    Check1[8]->setValue(count != 0 ? 1 : 0);
    Check2->setValue(1);
    PrintedPageCount = 0;
    run.PrintY = 0;
    const bool numbers = s.print.PrintPageNumbers == -1;
    Check12->setValue(numbers ? 1 : 0);
    Textbox1->setInputenabled(numbers);
    if (numbers)
        Textbox1->setValue(1);
    if (!common::isTrue(s.header.PrintSystemPicturesByDefault))
        Check2->setValue(0);
    if (!common::isTrue(s.header.PrintPageNumbersByDefault)) {
        Check12->setValue(0);
        Textbox1->setInputenabled(false);
    }
}

void Form6::Check12_Click()
{
    Textbox1->setInputenabled(Check12->Value() == 1);
}

void Form6::Form_QueryUnload(bool&, int)
{
    prtDlg.reset();
}

void Form6::Command1_Click()
{
    if (printing_)
        return;
    setWindowTitle(QStringLiteral("    Ausdruck erfolgt...."));
    common::SuiteSettings& s = main_.state().suite;
    if (Check12->Value() == 1) {
        s.print.PrintPageNumbers = -1;
        // Halves go to the even neighbour; the box admits 1 to 32767 only.
        const double page = std::nearbyint(Textbox1->value());
        s.print.FirstPageNumber = std::int16_t(std::clamp(page, 1.0, 32767.0));
    } else {
        s.print.PrintPageNumbers = 0;
        s.print.FirstPageNumber = 0;
    }
    run.PrintSystemPictures = Check2->Value() == 1;
    run.PrintFootPointPage = Check3->Value() == 1;
    run.PrintRemarksOption = Check1[8]->Value() == 1;

    prtDlg = std::make_unique<platform::PrintSetup>();
    prtDlg->PD_PrintSetup = true;
    prtDlg->ShowPrinter(nullptr);
    if (prtDlg->Cancelled()) {
        setWindowTitle(QStringLiteral(" Drucken"));
        return;
    }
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
    run.onFrame = [this](int page) {
        Command3->setEnabled(true);
        PrintedPageCount = page;
        // Once a page; the bar fills over the usual three pages.
        ProgressBar1->setValue(std::min(100, page * 100 / 3));
    };
    printing_ = out;
    const Model& m = main_.model();
    PrintDocument(*out, m, s, printPictures(m, main_.logoImage()), run);
    printing_ = nullptr;
    unload();
}

void Form6::Command2_Click()
{
    if (printing_)
        return;
    unload();
}

void Form6::Command3_Click()
{
    if (!printing_)
        return;
    printing_->KillDoc();
    printing_->EndDoc();
}

} // namespace windbrace
