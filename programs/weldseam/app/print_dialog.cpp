#include "programs/weldseam/app/print_dialog.h"

#include "programs/weldseam/app/drawings.h"
#include "programs/weldseam/app/main_window.h"
#include "programs/weldseam/print/printout.h"

#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace weldseam {

namespace {

const QString kCaption = QStringLiteral("   Drucken ");
const QString kBusyCaption = QStringLiteral("    Ausdruck erfolgt....");
const QString kIdleCaption = QStringLiteral(" Drucken");

std::int16_t wholeNumber(double v, double low)
{
    // Page values are 16-bit; halves go to the even neighbour.
    return std::int16_t(std::clamp(std::nearbyint(v), low, 32767.0));
}

QFont dialogFont(double size)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(true);
    return f;
}

} // namespace

Form6::Form6(Form1& main)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , main_(main)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(kCaption);
    setControlBox(false);
    platform::setTwipsSize(this, 3975, 4620);
    setFixedBorder(true);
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
    Check12 = check(frame5, "Seitenzahl drucken", 240, 200, 1995);
    Check12->setFont(dialogFont(9));
    auto pageBox = [frame5](const char* name, const char* label, double low, int top) {
        auto* b = new platform::ValueBox2(frame5);
        b->setObjectName(QString::fromLatin1(name));
        b->setLabeltext(QString::fromUtf8(label));
        b->setPrec(QStringLiteral("0"));
        b->setMinvalue(low);
        // Page values are kept in 16 bits.
        b->setMaxvalue(32767);
        b->setMaxlength(5);
        platform::setTwipsGeometry(b, 435, top, 1920, 285);
        return b;
    };
    Textbox1 = pageBox("Textbox1", "Startseite :", 1, 480);
    Textbox100 = pageBox("Textbox100", "Suffix :", 0, 840);
    auto* label2 = new QLabel(QStringLiteral("Index :"), frame5);
    label2->setFont(dialogFont(9));
    label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::setTwipsGeometry(label2, 840, 1200, 615, 255);
    Text200 = new QLineEdit(frame5);
    Text200->setObjectName(QStringLiteral("Text200"));
    Text200->setMaxLength(1);
    Text200->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Text200, 1640, 1200, 600, 285);

    ProgressBar1 = new platform::ProgressBar(frame1);
    platform::setTwipsGeometry(ProgressBar1, 120, 3480, 3495, 375);
    auto button = [frame1](const QString& caption, const QString& tip, int left, int width) {
        auto* b = new QPushButton(caption, frame1);
        b->setFont(dialogFont(8.25));
        b->setToolTip(tip);
        platform::setTwipsGeometry(b, left, 3960, width, 405);
        return b;
    };
    Command3 = button(QStringLiteral("Druck stoppen"), QStringLiteral("Löscht den Druckauftrag"), 120, 1695);
    Command3->setEnabled(false);
    Command2 = button(QStringLiteral("Abbruch"), QStringLiteral("Zurück zum Programm"), 1920, 975);
    Command1 = button(QStringLiteral("OK"), QStringLiteral("Startet den Ausdruck / Export"), 3000, 615);

    connect(Check12, &platform::CheckBox::Click, this, [this] { Check12_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

Form6::~Form6() = default;

void Form6::Form_Load()
{
    centerOnScreen();
    const Model& m = main_.model();
    const common::SuiteSettings& s = m.suite;
    IncludeSystemGraphic = IncludeRemarks = true;
    int count = 0;
    for (int i = 1; i <= 3; ++i)
        if (m.remarks.PreliminaryRemarkLines.inRange(i) && !m.remarks.PreliminaryRemarkLines(i).isEmpty())
            ++count;
    if (m.remarks.RemarkLineCount != 0)
        ++count;
    Check1[8]->setValue(count != 0 ? 1 : 0);
    Check1[8]->setEnabled(count != 0);
    Check2->setValue(1);
    Check3->setValue(0);
    IncludeDefectList = 0;
    Check3->setEnabled(m.DefectCount != 0);
    LastPageNumber = common::SettingsFiles::readLastPageNumber();
    Textbox1->setValue(std::min(int(LastPageNumber) + 1, 32767));
    const bool numbers = s.print.PrintPageNumbers == -1;
    Check12->setValue(numbers ? 1 : 0);
    if (numbers) {
        Textbox100->setValue(0);
        Text200->clear();
    }
    Check12_Click();
    if (!common::isTrue(s.header.PrintSystemPicturesByDefault))
        Check2->setValue(0);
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

void Form6::Form_QueryUnload(bool&, int)
{
    prtDlg.reset();
}

void Form6::Command1_Click()
{
    if (printing_)
        return;
    setWindowTitle(kBusyCaption);
    Model& m = main_.model();
    common::SuiteSettings& s = m.suite;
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
    IncludeSystemGraphic = Check2->Value() == 1;
    IncludeRemarks = Check1[8]->Value() == 1;
    IncludeDefectList = Check3->Value() == 1 ? -1 : 0;

    prtDlg = std::make_unique<platform::PrintSetup>();
    prtDlg->PD_PrintSetup = true;
    prtDlg->ShowPrinter(nullptr);
    if (prtDlg->Cancelled()) {
        setWindowTitle(kIdleCaption);
        return;
    }
    platform::PagedCanvas* out = target;
    if (!out) {
        platform::Printer& printer = platform::Printer::instance();
        if (!printer.available()) {
            platform::MsgBox(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                             platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
            setWindowTitle(kIdleCaption);
            return;
        }
        out = &printer;
    }

    PrintState p(*out, m, s, main_.settingsFiles());
    p.logo = main_.logoImage();
    p.systemPicture = systemDrawing(main_.Picture1Drawing);
    if (m.ProfileFamily == kOwnSectionFamily)
        p.ownShapePicture = ownSectionDrawing(m.OwnSectionShape);
    p.IncludeRemarks = IncludeRemarks;
    p.IncludeSystemGraphic = IncludeSystemGraphic;
    p.IncludeDefectList = IncludeDefectList;
    p.onFrame = [this](PrintState& run) {
        Command3->setEnabled(true);
        // The first page's frame fills the bar once a job.
        if (run.PrintStepCount <= 1) {
            ProgressBar1->setMin(0);
            ProgressBar1->setMax(4000);
            ProgressBar1->setValue(4000);
        }
    };
    printing_ = out;
    bool done = false;
    try {
        PrintDocument(p);
        done = true;
    } catch (const std::exception&) {
        done = false;
    }
    printing_ = nullptr;
    if (!done) {
        // The document is never left open: what was printed is handed on,
        // and the dialog stays for another try.
        out->EndDoc();
        setWindowTitle(kIdleCaption);
        platform::MsgBox(QStringLiteral("Der Ausdruck konnte nicht beendet werden!"),
                         platform::vbOKOnly | platform::vbExclamation, kCaption);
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
    if (!printing_)
        return;
    printing_->KillDoc();
    printing_->EndDoc();
}

} // namespace weldseam
