#include "common/ui/print_dialog_frame.h"

#include "common/core/settings_files.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace common {

namespace {

// Page values are kept in 16 bits, from low up.
std::int16_t pageValue(double v, int low, bool halfEven)
{
    if (halfEven)
        return std::int16_t(std::clamp(std::nearbyint(v), double(low), 32767.0));
    return std::int16_t(std::clamp<long>(std::lround(v), low, 32767));
}

} // namespace

PrintDialogFrame::PrintDialogFrame(const QString& name, const QString& caption)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    setControlBox(false);
    setFixedBorder(true);
    setMovable(false);
}

double PrintDialogFrame::addChapterList(const std::vector<std::vector<ChapterBox>>& groups,
                                        const ChapterListStyle& style,
                                        const std::function<void(int, platform::CheckBox*)>& place)
{
    double y = 120;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g > 0) {
            auto* line = new QFrame(this);
            line->setFrameShape(QFrame::HLine);
            if (style.sunkenLines)
                line->setFrameShadow(QFrame::Sunken);
            platform::setTwipsGeometry(line, 120, y + 30, style.lineWidth, 30);
            y += 120;
        }
        for (const ChapterBox& b : groups[g]) {
            auto* box = new platform::CheckBox(QString::fromUtf8(b.caption), this);
            if (style.font)
                box->setFont(*style.font);
            platform::setTwipsGeometry(box, 240, y, style.boxWidth, 270);
            y += style.step;
            place(b.index, box);
        }
    }
    return y;
}

std::vector<platform::CheckBox*> PrintDialogFrame::addCheckColumn(QWidget* parent, const QStringList& captions,
                                                                  double left, double top, double step, double width,
                                                                  const std::vector<bool>& ticked)
{
    std::vector<platform::CheckBox*> boxes;
    for (const QString& caption : captions) {
        auto* b = new platform::CheckBox(caption, parent);
        platform::setTwipsGeometry(b, left, top, width, 270);
        top += step;
        boxes.push_back(b);
    }
    for (std::size_t i = 0; i < ticked.size() && i < boxes.size(); ++i)
        boxes[i]->setChecked(ticked[i]);
    return boxes;
}

std::vector<platform::CheckBox*> PrintDialogFrame::addOptionGroup(const QRectF& place, const QStringList& captions,
                                                                  double left, double top, double step, double width,
                                                                  const std::vector<bool>& ticked, const QFont* font)
{
    auto* group = new QGroupBox(this);
    if (font)
        group->setFont(*font);
    platform::setTwipsGeometry(group, place.x(), place.y(), place.width(), place.height());
    return addCheckColumn(group, captions, left, top, step, width, ticked);
}

QGroupBox* PrintDialogFrame::addStartPageGroup(double top)
{
    auto* pages = new QGroupBox(this);
    platform::setTwipsGeometry(pages, 120, top, 5430, 1020);
    addPageNumberCheck(pages, 240, 200, 5000);
    addPageBox(pages, QStringLiteral("Textbox1"), QStringLiteral("Startseite :"), 1, 240, 560, 2600, 330);
    addProgressBar(120, top + 1140, 5175, 250);
    addButtons(top + 1560, 420, 120, 1500, 3060, 1200, 4350, 1200);
    return pages;
}

void PrintDialogFrame::addNarrowFoot(double y, double checkOffset, double boxOffset, double advance, double height)
{
    addPageNumberCheck(this, 240, y + checkOffset, 3000);
    addPageBox(this, QStringLiteral("Textbox1"), QStringLiteral("Startseite :"), 1, 240, y + boxOffset, 2600, 330);
    y += advance;
    // Progress bar and buttons at the foot of the fixed client area.
    y = std::max(y, height - 120 - 420 - 100 - 350);
    addProgressBar(120, y, 3720, 250);
    y += 350;
    addButtons(y, 420, 120, 1500, 1680, 1050, 2790, 1050);
    platform::setTwipsSize(this, 3960, std::max(height, y + 600));
}

QGroupBox* PrintDialogFrame::addPageNumberGroup(double top)
{
    auto* pages = new QGroupBox(this);
    platform::setTwipsGeometry(pages, 120, top, 4200, 1320);
    addPageNumberCheck(pages, 120, 120, 3000);
    QFont check12Font(QStringLiteral("Arial"));
    check12Font.setPointSizeF(9);
    check12Font.setBold(true);
    Check12->setFont(check12Font);
    QFont boxFont(QStringLiteral("MS Sans Serif"));
    boxFont.setPointSizeF(8.25);
    boxFont.setBold(true);
    auto valueBox = [&](const QString& name, const QString& label, double min, double boxTop) {
        auto* b = addPageBox(pages, name, label, min, 120, boxTop, 2400, 330);
        b->setFont(boxFont);
        b->setLabeltextwidth(1100);
        b->setTextboxwidth(1100);
        b->setDimlabelwidth(0);
    };
    valueBox(QStringLiteral("Textbox1"), QStringLiteral("Startseite :"), 1, 480);
    valueBox(QStringLiteral("Textbox100"), QStringLiteral("Suffix :"), kPageSubNumberBox.min, 870);
    addIndexBox(pages, 2700, 700, 300, 3420, 870, 500, 300)->setFont(boxFont);
    addProgressBar(120, top + 1440, 4200, 250);
    addButtons(top + 1800, 420, 120, 1380, 1530, 1380, 2940, 1380);
    return pages;
}

QFrame* PrintDialogFrame::addPageNumberPanel(double top)
{
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    platform::setTwipsGeometry(frame, 120, top, 5880, 1300);
    addPageNumberCheck(frame, 120, 90, 3000);
    addPageBox(frame, QStringLiteral("Textbox1"), QStringLiteral("Startseite :"), 1, 120, 450, 2600, 330);
    addPageBox(frame, QStringLiteral("Textbox100"), QStringLiteral("Suffix :"), kPageSubNumberBox.min, 120, 860, 2600,
               330);
    addIndexBox(frame, 3000, 800, 300, 3800, 860, 500, 300);
    return frame;
}

platform::CheckBox* PrintDialogFrame::addPageNumberCheck(QWidget* parent, double left, double top, double width,
                                                         double height)
{
    Check12 = new platform::CheckBox(QStringLiteral("Seitenzahl drucken"), parent);
    platform::setTwipsGeometry(Check12, left, top, width, height);
    return Check12;
}

platform::ValueBox2* PrintDialogFrame::addPageBox(QWidget* parent, const QString& name, const QString& label,
                                                  double low, double left, double top, double width, double height)
{
    auto* b = new platform::ValueBox2(parent);
    b->setObjectName(name);
    b->setLabeltext(label);
    b->setMinvalue(low);
    b->setMaxvalue(32767);
    b->setPrec(QStringLiteral("0"));
    b->setMaxlength(5);
    platform::setTwipsGeometry(b, left, top, width, height);
    if (name == QLatin1String("Textbox1"))
        Textbox1 = b;
    else if (name == QLatin1String("Textbox100"))
        Textbox100 = b;
    return b;
}

QLabel* PrintDialogFrame::addIndexBox(QWidget* parent, double labelLeft, double labelWidth, double labelHeight,
                                      double left, double top, double width, double height, double labelTop)
{
    auto* label = new QLabel(QStringLiteral("Index :"), parent);
    platform::setTwipsGeometry(label, labelLeft, labelTop < 0 ? top : labelTop, labelWidth, labelHeight);
    Text200 = new QLineEdit(parent);
    Text200->setObjectName(QStringLiteral("Text200"));
    Text200->setMaxLength(1);
    Text200->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Text200, left, top, width, height);
    return label;
}

void PrintDialogFrame::addProgressBar(double left, double top, double width, double height, QWidget* parent)
{
    ProgressBar1 = new platform::ProgressBar(parent ? parent : this);
    platform::setTwipsGeometry(ProgressBar1, left, top, width, height);
}

void PrintDialogFrame::addButtons(double top, double height, double stopLeft, double stopWidth, double cancelLeft,
                                  double cancelWidth, double okLeft, double okWidth, QWidget* parent)
{
    auto button = [&](const QString& text, const QString& tip, double left, double width) {
        auto* b = new QPushButton(text, parent ? parent : this);
        b->setToolTip(tip);
        platform::setTwipsGeometry(b, left, top, width, height);
        return b;
    };
    Command3 = button(QStringLiteral("Druck stoppen"), QStringLiteral("Löscht den Druckauftrag"), stopLeft, stopWidth);
    Command3->setEnabled(false);
    Command2 = button(QStringLiteral("Abbruch"), QStringLiteral("Zurück zum Programm"), cancelLeft, cancelWidth);
    Command1 = button(QStringLiteral("OK"), QStringLiteral("Startet den Ausdruck / Export"), okLeft, okWidth);
}

void PrintDialogFrame::connectFrame(bool guardedHandlers)
{
    auto wire = [this, guardedHandlers](auto handler) {
        return [this, guardedHandlers, handler] {
            if (guardedHandlers)
                guard([&] { (this->*handler)(); });
            else
                (this->*handler)();
        };
    };
    connect(Check12, &platform::CheckBox::Click, this, wire(&PrintDialogFrame::Check12_Click));
    connect(Command1, &QPushButton::clicked, this, wire(&PrintDialogFrame::Command1_Click));
    connect(Command2, &QPushButton::clicked, this, wire(&PrintDialogFrame::Command2_Click));
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void PrintDialogFrame::Check12_Click()
{
    const bool on = Check12->isChecked();
    Textbox1->setInputenabled(on);
    if (Textbox100)
        Textbox100->setInputenabled(on);
    if (Text200)
        Text200->setEnabled(on);
}

void PrintDialogFrame::Command2_Click()
{
    if (!printing())
        unload();
}

void PrintDialogFrame::Command3_Click()
{
    if (stop_) {
        stop_();
    } else {
        discardUnended();
    }
}

void PrintDialogFrame::discardUnended()
{
    if (!unended_)
        return;
    unended_->KillDoc();
    unended_->EndDoc();
    unended_ = nullptr;
}

void PrintDialogFrame::offerChapter(platform::CheckBox* box, bool printable)
{
    box->setEnabled(printable);
    box->setChecked(printable);
}

void PrintDialogFrame::loadPageNumbersFromOne(const SuiteSettings& s)
{
    const bool numbered = s.print.PrintPageNumbers == -1;
    Check12->setChecked(numbered);
    Textbox1->setValue(1);
    Textbox1->setInputenabled(numbered);
    if (!isNotFalse(s.header.PrintPageNumbersByDefault)) {
        Check12->setChecked(false);
        Textbox1->setInputenabled(false);
    }
}

double PrintDialogFrame::pageAfterLastPrinted(SuiteSettings& s)
{
    s.print.LastPageNumber = SettingsFiles::readLastPageNumber();
    return double(s.print.LastPageNumber) + 1;
}

void PrintDialogFrame::clearSuffix()
{
    Textbox100->setValue(0);
    Text200->clear();
}

void PrintDialogFrame::loadPageNumbersAfterLast(SuiteSettings& s, bool numbered)
{
    Textbox1->setValue(pageAfterLastPrinted(s));
    Check12->setChecked(numbered);
    if (numbered)
        clearSuffix();
    Check12_Click();
}

void PrintDialogFrame::pageNumbersOffUnlessDefault(const SuiteSettings& s)
{
    if (isNotFalse(s.header.PrintPageNumbersByDefault))
        return;
    Check12->setChecked(false);
    Check12_Click();
}

void PrintDialogFrame::Form_Unload(bool& cancel)
{
    // A document a failed run left open goes with the dialog: the next
    // print would otherwise draw its first page over the last page left.
    if (!printing()) {
        discardUnended();
        return;
    }
    if (refuseCloseWhilePrinting)
        cancel = true;
    else if (forgetJobOnClose)
        endJob();
}

bool PrintDialogFrame::startPageAccepted()
{
    if (!Check12->isChecked())
        return true;
    const bool page = (lowStartPages || Textbox1->value() >= 1) && Textbox1->value() <= 32767;
    if (!Textbox100) {
        if (page)
            return true;
        platform::MsgBox(QStringLiteral("Die Startseite muss zwischen 1 und 32767 liegen !"),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Hinweis"));
        return false;
    }
    // The suffix has no lower limit.
    if (page && Textbox100->value() <= kPageSubNumberBox.max)
        return true;
    platform::MsgBox(QStringLiteral("Die Startseite muss zwischen 1 und 32767 liegen, das Suffix darf höchstens 32767 "
                                    "betragen !"),
                     platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Hinweis"));
    return false;
}

void PrintDialogFrame::storePageNumbers(SuiteSettings& s, bool halfEven)
{
    const bool on = Check12->isChecked();
    s.print.PrintPageNumbers = on ? -1 : 0;
    s.print.FirstPageNumber = on ? pageValue(Textbox1->value(), lowStartPages ? -32768 : 1, halfEven) : 0;
    if (!Textbox100)
        return;
    s.header.PageSubNumberStart = on ? pageValue(Textbox100->value(), -32768, halfEven) : 0;
    if (on)
        s.print.PageNumberIndex = Text200->text();
    else
        s.print.PageNumberIndex.clear();
}

bool PrintDialogFrame::startCommand(SuiteSettings& s, bool checkRange, bool halfEven)
{
    if (printing())
        return false;
    if (runCaptionBeforeRangeCheck)
        setWindowTitle(QStringLiteral("    Ausdruck erfolgt...."));
    if (checkRange && !startPageAccepted())
        return false;
    setWindowTitle(QStringLiteral("    Ausdruck erfolgt...."));
    storePageNumbers(s, halfEven);
    return true;
}

platform::PagedCanvas* PrintDialogFrame::chooseOutput(platform::PrintSetup& setup)
{
    // The printer takes no new choice while a failed run's document is still
    // open: it goes before the set-up, as it would before the next run.
    discardUnended();
    setup.PD_PrintSetup = true;
    setup.ShowPrinter(nullptr);
    if (setup.Cancelled()) {
        setWindowTitle(QStringLiteral(" Drucken"));
        return nullptr;
    }
    if (target)
        return target;
    platform::Printer& printer = platform::Printer::instance();
    if (!printer.available()) {
        platform::MsgBox(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
        if (!keepRunCaption)
            setWindowTitle(QStringLiteral(" Drucken"));
        return nullptr;
    }
    return &printer;
}

void PrintDialogFrame::showJobStarted(int stepCount, bool setMinimum)
{
    Command3->setEnabled(true);
    if (stepCount <= 1) {
        if (setMinimum)
            ProgressBar1->setMin(0);
        ProgressBar1->setMax(4000);
        ProgressBar1->setValue(4000);
    }
}

void PrintDialogFrame::beginJob(bool& stop, bool lockButtons)
{
    beginJob([&stop] { stop = true; }, lockButtons);
}

void PrintDialogFrame::beginJob(std::function<void()> onStop, bool lockButtons)
{
    stop_ = std::move(onStop);
    if (lockButtons) {
        Command1->setEnabled(false);
        Command2->setEnabled(false);
    }
}

void PrintDialogFrame::offerAnotherTry()
{
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    Command3->setEnabled(false);
    setWindowTitle(QStringLiteral(" Drucken"));
}

void PrintDialogFrame::offerAgainAfterFailure()
{
    Command1->setEnabled(true);
    Command2->setEnabled(true);
}

void PrintDialogFrame::leaveUnended(platform::PagedCanvas& out, bool withMessage)
{
    unended_ = &out;
    offerAgainAfterFailure();
    if (!keepRunCaption)
        setWindowTitle(QStringLiteral(" Drucken"));
    if (withMessage)
        platform::MsgBox(QStringLiteral("Der Ausdruck konnte nicht beendet werden!"),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
}

void PrintDialogFrame::reportUnfinished(const QString& message)
{
    offerAnotherTry();
    platform::MsgBox(message, platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
}

void PrintDialogFrame::nextFieldOnEnter(int& keyAscii)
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

} // namespace common
