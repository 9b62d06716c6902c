#include "programs/timberwall/print/print_dialog.h"

#include "common/core/settings_files.h"
#include "common/ui/guarded.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace timberwall {

namespace {

template <class Fn>
void guard(Fn&& f)
{
    common::guarded(std::forward<Fn>(f), QStringLiteral(" Fehler"));
}

std::int16_t to16(double v, int low)
{
    return std::int16_t(std::clamp<long>(std::lround(v), low, 32767));
}

} // namespace

Form6::Form6(WallState& state, QImage logo)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , st_(state)
    , logo_(std::move(logo))
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("   Drucken "));
    setControlBox(false);
    setFixedBorder(true);
    setKeyPreview(true);

    auto* options = new QGroupBox(this);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    options->setFont(bold);
    platform::setTwipsGeometry(options, 120, 60, 4200, 2040);
    auto box = [&](const QString& text, double top) {
        auto* b = new platform::CheckBox(text, options);
        platform::setTwipsGeometry(b, 180, top, 3900, 270);
        return b;
    };
    Check1_8 = box(QStringLiteral("Bemerkungen"), 180);
    Check2 = box(QStringLiteral("Systemgrafik drucken"), 480);
    Check3 = box(QStringLiteral("Nachweis der Lagesicherheit drucken"), 780);
    Check4 = box(QStringLiteral("Randbedingungen drucken"), 1080);
    auto option = [&](const QString& text, double top) {
        auto* b = new platform::OptionButton(text, options);
        platform::setTwipsGeometry(b, 180, top, 3900, 270);
        return b;
    };
    Option1_0 = option(QStringLiteral("Kurzausdruck"), 1380);
    Option1_1 = option(QStringLiteral("ausführlicher Ausdruck"), 1680);
    Option1_0->setValue(true);
    Check1_8->setChecked(true);
    Check2->setChecked(true);
    Check3->setChecked(true);
    Check4->setChecked(false);

    auto* pages = new QGroupBox(this);
    platform::setTwipsGeometry(pages, 120, 2160, 4200, 1320);
    Check12 = new platform::CheckBox(QStringLiteral("Seitenzahl drucken"), pages);
    QFont check12Font(QStringLiteral("Arial"));
    check12Font.setPointSizeF(9);
    check12Font.setBold(true);
    Check12->setFont(check12Font);
    platform::setTwipsGeometry(Check12, 120, 120, 3000, 270);
    QFont boxFont(QStringLiteral("MS Sans Serif"));
    boxFont.setPointSizeF(8.25);
    boxFont.setBold(true);
    auto valueBox = [&](const QString& name, const QString& label, double min, double top) {
        auto* b = new platform::ValueBox2(pages);
        b->setObjectName(name);
        b->setFont(boxFont);
        b->setLabeltext(label);
        b->setMinvalue(min);
        // Page numbers are kept in 16 bits.
        b->setMaxvalue(32767);
        b->setPrec(QStringLiteral("0"));
        b->setMaxlength(5);
        b->setLabeltextwidth(1100);
        b->setTextboxwidth(1100);
        b->setDimlabelwidth(0);
        platform::setTwipsGeometry(b, 120, top, 2400, 330);
        return b;
    };
    Textbox1 = valueBox(QStringLiteral("Textbox1"), QStringLiteral("Startseite :"), 1, 480);
    Textbox100 = valueBox(QStringLiteral("Textbox100"), QStringLiteral("Suffix :"), 0, 870);
    auto* indexLabel = new QLabel(QStringLiteral("Index :"), pages);
    indexLabel->setFont(boxFont);
    platform::setTwipsGeometry(indexLabel, 2700, 870, 700, 300);
    Text200 = new QLineEdit(pages);
    Text200->setObjectName(QStringLiteral("Text200"));
    Text200->setMaxLength(1);
    Text200->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Text200, 3420, 870, 500, 300);

    ProgressBar1 = new platform::ProgressBar(this);
    platform::setTwipsGeometry(ProgressBar1, 120, 3600, 4200, 250);
    auto button = [&](const QString& text, const QString& tip, double left) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(tip);
        platform::setTwipsGeometry(b, left, 3960, 1380, 420);
        return b;
    };
    Command3 = button(QStringLiteral("Druck stoppen"), QStringLiteral("Löscht den Druckauftrag"), 120);
    Command3->setEnabled(false);
    Command2 = button(QStringLiteral("Abbruch"), QStringLiteral("Zurück zum Programm"), 1530);
    Command1 = button(QStringLiteral("OK"), QStringLiteral("Startet den Ausdruck / Export"), 2940);
    platform::setTwipsSize(this, 4440, 4500);

    connect(Check12, &platform::CheckBox::Click, this, [this] { guard([&] { Check12_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guard([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guard([&] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

Form6::~Form6() = default;

void Form6::Form_Load()
{
    const Model& m = st_.model;
    common::SuiteSettings& s = st_.suite;
    PreliminaryRemarkCount = 0;
    for (int i = 1; i <= 3; ++i)
        if (m.PreliminaryRemarkLines.inRange(i) && !m.PreliminaryRemarkLines(i).isEmpty())
            ++PreliminaryRemarkCount;
    if (m.RemarkLineCount != 0)
        ++PreliminaryRemarkCount;
    Check1_8->setEnabled(true);
    Check1_8->setChecked(true);
    if (PreliminaryRemarkCount == 0) {
        Check1_8->setChecked(false);
        Check1_8->setEnabled(false);
    }
    Check2->setChecked(true);

    s.print.LastPageNumber = common::SettingsFiles::readLastPageNumber();
    Textbox1->setValue(std::min(double(s.print.LastPageNumber) + 1, 32767.0));
    if (st_.PrintPageNumbers) {
        Check12->setChecked(true);
        Textbox100->setValue(0);
        Text200->clear();
    } else {
        Check12->setChecked(false);
    }
    Check12_Click();
    if (!common::isTrue(s.header.PrintSystemPicturesByDefault))
        Check2->setChecked(false);
    if (!common::isTrue(s.header.PrintPageNumbersByDefault)) {
        Check12->setChecked(false);
        Check12_Click();
    }
    centerOnScreen();
}

void Form6::Check12_Click()
{
    const bool on = Check12->isChecked();
    Textbox1->setInputenabled(on);
    Textbox100->setInputenabled(on);
    Text200->setEnabled(on);
}

void Form6::Form_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
        if (w->objectName().startsWith(QStringLiteral("Text"))) {
            keyAscii = 0;
            focusNextField();
            return;
        }
    }
}

void Form6::applyOptions(WallReport& r) const
{
    r.SystemGraphicOption = Check2->isChecked();
    r.AnchoringCheckOption = Check3->isChecked() ? -1 : 0;
    r.RemarksOption = Check1_8->isChecked() && Check1_8->isEnabled();
    r.ShortPrintoutOption = Option1_0->isChecked();
    r.BoundaryConditionsOption = Check4->isChecked() ? -1 : 0;
}

void Form6::Command1_Click()
{
    if (running_)
        return;
    common::SuiteSettings& s = st_.suite;
    setWindowTitle(QStringLiteral("    Ausdruck erfolgt...."));
    if (Check12->isChecked()) {
        st_.PrintPageNumbers = true;
        s.print.PrintPageNumbers = -1;
        s.print.FirstPageNumber = to16(Textbox1->value(), 1);
        s.header.PageSubNumberStart = to16(Textbox100->value(), 0);
        s.print.PageNumberIndex = Text200->text();
    } else {
        st_.PrintPageNumbers = false;
        s.print.PrintPageNumbers = 0;
        s.print.FirstPageNumber = 0;
        s.header.PageSubNumberStart = 0;
        s.print.PageNumberIndex.clear();
    }

    prtDlg_ = std::make_unique<platform::PrintSetup>();
    prtDlg_->PD_PrintSetup = true;
    prtDlg_->ShowPrinter(nullptr);
    if (prtDlg_->Cancelled()) {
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

    WallReport job(*out, st_, logo_);
    applyOptions(job);
    job.onHeader = [this](int stepCount) {
        Command3->setEnabled(true);
        if (stepCount <= 1) {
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
        RunWallReport(job);
    } catch (const ReportStopped&) {
        out->KillDoc();
        out->EndDoc();
    } catch (...) {
        running_ = nullptr;
        out->KillDoc();
        Command1->setEnabled(true);
        Command2->setEnabled(true);
        throw;
    }
    running_ = nullptr;
    unload();
}

void Form6::Command2_Click()
{
    if (!running_)
        unload();
}

void Form6::Command3_Click()
{
    if (running_)
        running_->stopRequested = true;
}

void Form6::Form_Unload(bool&)
{
    prtDlg_.reset();
}

} // namespace timberwall
