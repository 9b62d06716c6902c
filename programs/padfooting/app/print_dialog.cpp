#include "programs/padfooting/app/print_dialog.h"

#include "programs/padfooting/app/main_window.h"
#include "programs/padfooting/print/printout.h"

#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace padfooting {

namespace {

const QString kCaption = QStringLiteral("   Drucken ");
const QString kBusyCaption = QStringLiteral("    Ausdruck erfolgt....");

std::int16_t wholeNumber(double v, double low)
{
    // Page values are 16-bit; halves go to the even neighbour.
    return std::int16_t(std::clamp(std::nearbyint(v), low, 32767.0));
}

} // namespace

Form6::Form6(Form1& main)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , main_(main)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(kCaption);
    setControlBox(false);
    setDeleteOnUnload(true);
    platform::setTwipsSize(this, 5295, 5250);
    setFixedBorder(true);
    setKeyPreview(true);

    auto check = [this](const char* caption, int top) {
        auto* c = new platform::CheckBox(QString::fromUtf8(caption), this);
        platform::setTwipsGeometry(c, 240, top, 4800, 300);
        return c;
    };
    Check1[8] = check("Bemerkungen drucken", 120);
    Check2 = check("Systembild drucken", 420);
    Check1[5] = check("Kontrollgrafik drucken", 720);
    Check1[0] = check("Kontrollgrafik Zusatzlast drucken", 1020);
    Check1[7] = check("gewählte Bewehrung drucken", 1320);
    for (int i : {8, 5, 7})
        Check1[std::size_t(i)]->setValue(1);
    Check2->setValue(1);
    Option1[0] = new platform::OptionButton(QStringLiteral("nur max. Werte für LFK drucken"), this);
    platform::setTwipsGeometry(Option1[0], 240, 1680, 4800, 300);
    Option1[1] = new platform::OptionButton(QStringLiteral("alle Werte für LFK drucken"), this);
    platform::setTwipsGeometry(Option1[1], 240, 1980, 4800, 300);
    Option1[0]->setValue(true);

    Check12 = new platform::CheckBox(QStringLiteral("Seitenzahl drucken"), this);
    platform::setTwipsGeometry(Check12, 240, 2400, 2200, 300);
    auto pageBox = [this](const char* label, double low, int top) {
        auto* b = new platform::ValueBox2(this);
        b->setLabeltext(QString::fromUtf8(label));
        b->setPrec(QStringLiteral("0"));
        b->setMinvalue(low);
        // Page values are kept in 16 bits.
        b->setMaxvalue(32767);
        b->setMaxlength(5);
        platform::setTwipsGeometry(b, 2520, top, 2500, 360);
        return b;
    };
    Textbox1 = pageBox("Startseite :", 1, 2370);
    Textbox1->setObjectName(QStringLiteral("Textbox1"));
    Textbox100 = pageBox("Suffix :", 0, 2790);
    Textbox100->setObjectName(QStringLiteral("Textbox100"));
    auto* index = new QLabel(QStringLiteral("Index :"), this);
    platform::setTwipsGeometry(index, 2520, 3240, 900, 300);
    Text200 = new QLineEdit(this);
    Text200->setObjectName(QStringLiteral("Text200"));
    Text200->setMaxLength(1);
    Text200->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Text200, 3480, 3210, 450, 330);

    ProgressBar1 = new platform::ProgressBar(this);
    platform::setTwipsGeometry(ProgressBar1, 240, 3840, 4815, 300);
    Command3 = new QPushButton(QStringLiteral("Druck stoppen"), this);
    Command3->setToolTip(QStringLiteral("Löscht den Druckauftrag"));
    Command3->setEnabled(false);
    platform::setTwipsGeometry(Command3, 240, 4440, 1500, 495);
    Command2 = new QPushButton(QStringLiteral("Abbruch"), this);
    Command2->setToolTip(QStringLiteral("Zurück zum Programm"));
    platform::setTwipsGeometry(Command2, 1897, 4440, 1500, 495);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    Command1->setToolTip(QStringLiteral("Startet den Ausdruck / Export"));
    platform::setTwipsGeometry(Command1, 3555, 4440, 1500, 495);

    connect(Check12, &platform::CheckBox::Click, this, [this] { Check12_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

Form6::~Form6() = default;

void Form6::Form_Load()
{
    centerOnScreen();
    const PadState& st = main_.state();
    const Model& m = st.model;
    const common::SuiteSettings& s = st.suite;
    Check1[7]->setValue(1);
    int blocks = 0;
    for (int i = 1; i <= 3; ++i)
        if (st.remarks.PreliminaryRemarkLines.inRange(i) && !st.remarks.PreliminaryRemarkLines(i).isEmpty())
            ++blocks;
    if (st.remarks.RemarkLineCount > 0)
        ++blocks;
    Check1[8]->setValue(blocks != 0 ? 1 : 0);
    Check1[8]->setEnabled(blocks != 0);
    Option1[0]->setEnabled(m.GenerateCombinations);
    Option1[1]->setEnabled(m.GenerateCombinations);
    Check1[0]->setValue(0);
    if (!m.ReinforcementChosen) {
        Check1[7]->setValue(0);
        Check1[7]->setEnabled(false);
    }
    LastPageNumber = common::SettingsFiles::readLastPageNumber();
    Textbox1->setValue(LastPageNumber + 1);
    const bool numbers = s.print.PrintPageNumbers == -1;
    Check12->setValue(numbers ? 1 : 0);
    if (numbers) {
        Textbox100->setValue(0);
        Text200->clear();
    }
    Check12_Click();
    Check1[0]->setEnabled(m.PointLoadCount != 0 || m.LineLoadCount != 0);
    if (!common::isTrue(s.header.PrintSystemPicturesByDefault)) {
        Check2->setValue(0);
        Check1[5]->setValue(0);
    }
    if (!common::isTrue(s.header.PrintPageNumbersByDefault)) {
        Check12->setValue(0);
        Check12_Click();
    }
}

void Form6::Check12_Click()
{
    const bool on = Check12->Value() == 1;
    Textbox1->setInputenabled(on);
    Textbox100->setInputenabled(on);
    Text200->setEnabled(on);
}

void Form6::Form_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget())
        if (w->objectName().startsWith(QStringLiteral("Text"))) {
            keyAscii = 0;
            focusNextField();
            return;
        }
}

void Form6::Form_QueryUnload(bool& cancel, int)
{
    // A running printout finishes or stops first.
    if (printing_) {
        cancel = true;
        return;
    }
    PrinterDialog.reset();
}

void Form6::Command1_Click()
{
    if (printing_)
        return;
    setWindowTitle(kBusyCaption);
    PadState& st = main_.state();
    common::SuiteSettings& s = st.suite;
    if (Check12->Value() == 1) {
        s.print.PrintPageNumbers = -1;
        s.print.FirstPageNumber = wholeNumber(Textbox1->value(), 1);
        s.header.PageSubNumberStart = wholeNumber(Textbox100->value(), 0);
        s.print.PageNumberIndex = Text200->text().left(1);
    } else {
        s.print.PrintPageNumbers = 0;
        s.print.FirstPageNumber = 0;
        s.header.PageSubNumberStart = 0;
        s.print.PageNumberIndex.clear();
    }

    PrinterDialog = std::make_unique<platform::PrintSetup>();
    PrinterDialog->PD_PrintSetup = true;
    PrinterDialog->ShowPrinter(nullptr);
    if (PrinterDialog->Cancelled()) {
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

    PrintState p(*out, st.model, st.analysis, st.design, st.results, s, st.remarks, main_.settingsFiles());
    p.logo = main_.logoImage();
    p.PrintSystemPicture = Check2->Value() == 1;
    p.PrintCheckGraphic = Check1[5]->Value() == 1;
    p.PrintExtraLoadGraphic = Check1[0]->Value() == 1 ? -1 : 0;
    p.PrintRemarkTexts = Check1[8]->Value() == 1;
    p.PrintChosenReinforcement = Check1[7]->Value() == 1;
    p.PrintMaxValuesOnly = Option1[0]->Value();
    p.onFrame = [this](PrintState& run) {
        Command3->setEnabled(true);
        if (run.SectionCounter <= 1) {
            ProgressBar1->setMax(4000);
            ProgressBar1->setValue(4000);
        }
    };
    // Once a page the window gets its events, so "Druck stoppen" can be clicked.
    p.onPageBreak = [](PrintState&) { platform::doEvents(); };
    printing_ = &p;
    enum class End { Done, Stopped, Failed } end = End::Done;
    try {
        PrintCalculation(p);
        if (p.StopRequested)
            end = End::Stopped;
        else
            out->EndDoc();
    } catch (const PrintStopped&) {
        end = End::Stopped;
    } catch (const std::exception&) {
        end = End::Failed;
    }
    printing_ = nullptr;
    if (end != End::Done)
        out->KillDoc();
    if (end == End::Failed) {
        // The document is not left half open: it is discarded and the dialog
        // stays for another try.
        setWindowTitle(QStringLiteral(" Drucken"));
        Command3->setEnabled(false);
        platform::MsgBox(QStringLiteral("Der Ausdruck konnte nicht abgeschlossen werden!"),
                         platform::vbOKOnly | platform::vbCritical, kCaption);
        return;
    }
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
    if (printing_)
        printing_->StopRequested = true;
}

} // namespace padfooting
