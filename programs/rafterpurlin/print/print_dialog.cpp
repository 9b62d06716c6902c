#include "programs/rafterpurlin/print/print_dialog.h"

#include "common/core/settings_files.h"
#include "common/ui/guarded.h"
#include "common/ui/suite_host.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace rafterpurlin {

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

PrintDialog::PrintDialog(RafterpurlinState& state, common::SuiteHost& host)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , st_(state)
    , host_(host)
{
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(QStringLiteral("  Drucken "));
    setControlBox(false);
    setFixedBorder(true);
    setKeyPreview(true);

    struct Box {
        int index; // -1 Check2, -2 Check7
        const char* caption;
    };
    const std::vector<std::vector<Box>> groups = {
        {{-1, "Systemgrafik drucken"},
         {4, "Tabelle mit cpe - Werten und Windlasten drucken"},
         {2, "Auflagerkräfte für Anströmung unter 90° / 180° drucken"},
         {5, "Tabelle mit Auflagerpressungen drucken"},
         {6, "Tabelle mit Gelenkkräften drucken"}},
        {{3, "Md -Linien drucken"}, {0, "Vd - Linien drucken"}, {1, "w,fin - Linien drucken"},
         {-2, "Grafiken mit Werten  drucken"}},
        {{7, "Angaben / Grafik für Gelenkausbildung drucken"}}};
    double y = 120;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g > 0) {
            auto* line = new QFrame(this);
            line->setFrameShape(QFrame::HLine);
            platform::setTwipsGeometry(line, 120, y + 30, 5800, 30);
            y += 120;
        }
        for (const Box& b : groups[g]) {
            auto* box = new platform::CheckBox(QString::fromUtf8(b.caption), this);
            platform::setTwipsGeometry(box, 240, y, 5700, 270);
            y += 285;
            if (b.index == -1)
                Check2 = box;
            else if (b.index == -2)
                Check7 = box;
            else
                Check1[std::size_t(b.index)] = box;
        }
    }
    Check2->setChecked(true);
    Check7->setChecked(true);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    platform::setTwipsGeometry(frame, 120, y + 60, 5880, 1300);
    Check12 = new platform::CheckBox(QStringLiteral("Seitenzahl drucken"), frame);
    platform::setTwipsGeometry(Check12, 120, 90, 3000, 270);
    auto valueBox = [&](const QString& name, const QString& label, double min, double top) {
        auto* b = new platform::ValueBox2(frame);
        b->setObjectName(name);
        b->setLabeltext(label);
        b->setMinvalue(min);
        // Page numbers are kept in 16 bits.
        b->setMaxvalue(32767);
        b->setPrec(QStringLiteral("0"));
        b->setMaxlength(5);
        platform::setTwipsGeometry(b, 120, top, 2600, 330);
        return b;
    };
    Textbox1 = valueBox(QStringLiteral("Textbox1"), QStringLiteral("Startseite :"), 1, 450);
    Textbox100 = valueBox(QStringLiteral("Textbox100"), QStringLiteral("Suffix :"), 0, 860);
    auto* indexLabel = new QLabel(QStringLiteral("Index :"), frame);
    platform::setTwipsGeometry(indexLabel, 3000, 860, 800, 300);
    Text200 = new QLineEdit(frame);
    Text200->setObjectName(QStringLiteral("Text200"));
    Text200->setMaxLength(1);
    Text200->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Text200, 3800, 860, 500, 300);
    y += 1450;

    ProgressBar1 = new platform::ProgressBar(this);
    platform::setTwipsGeometry(ProgressBar1, 120, y, 5880, 250);
    y += 350;
    auto button = [&](const QString& text, const QString& tip, double left) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(tip);
        platform::setTwipsGeometry(b, left, y, 1900, 420);
        return b;
    };
    Command3 = button(QStringLiteral("Druck stoppen"), QStringLiteral("Löscht den Druckauftrag"), 120);
    Command3->setEnabled(false);
    Command2 = button(QStringLiteral("Abbruch"), QStringLiteral("Zurück zum Programm"), 2110);
    Command1 = button(QStringLiteral("OK"), QStringLiteral("Startet den Ausdruck / Export"), 4100);
    platform::setTwipsSize(this, 6135, y + 900);

    connect(Check12, &platform::CheckBox::Click, this, [this] { guard([&] { Check12_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guard([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guard([&] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

PrintDialog::~PrintDialog() = default;

void PrintDialog::Form_Load()
{
    common::SuiteSettings& s = st_.suite;
    const Position& in = st_.model.in;
    for (int i : {2, 4, 5, 6, 7})
        Check1[std::size_t(i)]->setChecked(false);
    for (int i : {0, 1, 3})
        Check1[std::size_t(i)]->setChecked(true);

    s.print.LastPageNumber = common::SettingsFiles::readLastPageNumber();
    Textbox1->setValue(double(s.print.LastPageNumber) + 1);
    if (s.print.PrintPageNumbers == -1) {
        Check12->setChecked(true);
        Textbox100->setValue(0);
        Text200->clear();
    } else {
        Check12->setChecked(false);
    }
    Check12_Click();
    if (in.HingeCount != 0) {
        Check1[6]->setEnabled(true);
        Check1[7]->setEnabled(in.HingeJointType >= 2);
    } else {
        Check1[6]->setEnabled(false);
        Check1[7]->setEnabled(false);
    }
    if (!common::isTrue(s.header.PrintSystemPicturesByDefault))
        Check2->setChecked(false);
    if (!common::isTrue(s.header.PrintForceDiagramsByDefault))
        for (int i : {0, 1, 3})
            Check1[std::size_t(i)]->setChecked(false);
    if (!common::isTrue(s.header.PrintPageNumbersByDefault)) {
        Check12->setChecked(false);
        Check12_Click();
    }
    centerOnScreen();
}

void PrintDialog::Check12_Click()
{
    const bool on = Check12->isChecked();
    Textbox1->setInputenabled(on);
    Textbox100->setInputenabled(on);
    Text200->setEnabled(on);
}

void PrintDialog::Form_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.startsWith(QStringLiteral("Text")) || name.startsWith(QStringLiteral("Comb"))) {
            keyAscii = 0;
            focusNextField();
            return;
        }
    }
}

PrintOptions PrintDialog::options() const
{
    auto on = [this](int i) { return Check1[std::size_t(i)]->isChecked(); };
    PrintOptions o;
    o.PrintSystemGraphic = Check2->isChecked();
    o.PrintWindSupportForces = on(2);
    o.PrintBearingPressureTable = on(5);
    // A disabled box prints nothing, whatever its tick.
    o.PrintHingeForceTable = on(6) && Check1[6]->isEnabled();
    o.PrintHingeDesign = on(7) && Check1[7]->isEnabled();
    o.PrintCpeTable = on(4);
    o.RemarksPresent = st_.model.remarks.RemarkLineCount != 0;
    o.MomentEnvelopes = on(3);
    o.ShearEnvelopes = on(0);
    o.DeflectionLines = on(1);
    return o;
}

void PrintDialog::Command1_Click()
{
    if (running_)
        return;
    common::SuiteSettings& s = st_.suite;
    setWindowTitle(QStringLiteral("    Ausdruck erfolgt...."));
    if (Check12->isChecked()) {
        s.print.PrintPageNumbers = -1;
        s.print.FirstPageNumber = to16(Textbox1->value(), 1);
        s.header.PageSubNumberStart = to16(Textbox100->value(), 0);
        s.print.PageNumberIndex = Text200->text();
    } else {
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
    const PrintOptions opt = options();
    st_.GraphicValuesOn = Check7->isChecked() ? 1 : 0;

    PurlinPrintout job(*out, st_, host_.settingsFiles(), host_.logoImage());
    job.opt = opt;
    job.systemPicture = systemPicture;
    job.onFrame = [this, &job] {
        Command3->setEnabled(true);
        if (job.ChapterCount <= 1) {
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
        RunPurlinPrintout(job, chapters);
    } catch (const PrintStopped&) {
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

void PrintDialog::Command2_Click()
{
    if (!running_)
        unload();
}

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

} // namespace rafterpurlin
