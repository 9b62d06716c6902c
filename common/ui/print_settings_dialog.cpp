#include "common/ui/print_settings_dialog.h"

#include "platform/core/number_format.h"
#include "common/ui/suite_host.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace common {

namespace {
// The page values are 16-bit.
constexpr double kMaxPage = 32767;

std::int16_t pageValue(double v)
{
    return std::int16_t(std::clamp(platform::roundHalfEven(v), -32768.0, kMaxPage));
}
} // namespace

PrintSettingsDialog::PrintSettingsDialog(SuiteHost& host, Kind kind)
    : SuiteDialog()
    , host_(host)
    , kind_(kind)
{
    setWindowTitle(QStringLiteral("  Druckeinstellung"));
    const bool withLoads = kind == ResultPrintWithLoadCompilation;
    platform::setTwipsSize(this, 4200, withLoads ? 3300 : 2900);
    Check1 = new QCheckBox(QStringLiteral("Seitenzahl drucken"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    platform::setTwipsGeometry(Check1, 240, 120, 3600, 300);
    Textbox1 = new platform::ValueBox2(this);
    Textbox1->setObjectName(QStringLiteral("Textbox1"));
    Textbox1->setLabeltext(QStringLiteral("Startseite :"));
    Textbox1->setMinvalue(1);
    Textbox1->setMaxvalue(kMaxPage);
    Textbox1->setPrec(QStringLiteral("0"));
    Textbox1->setMaxlength(5);
    platform::setTwipsGeometry(Textbox1, 240, 540, 3600, 330);
    Textbox2 = new platform::ValueBox2(this);
    Textbox2->setObjectName(QStringLiteral("Textbox2"));
    Textbox2->setLabeltext(QStringLiteral("Suffix :"));
    Textbox2->setMinvalue(kPageSubNumberBox.min);
    Textbox2->setMaxvalue(kPageSubNumberBox.max);
    Textbox2->setPrec(QStringLiteral("0"));
    Textbox2->setMaxlength(5);
    platform::setTwipsGeometry(Textbox2, 240, 960, 3600, 330);
    platform::setTwipsGeometry(new QLabel(QStringLiteral("Index :"), this), 240, 1410, 1400, 300);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(1);
    Text1->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Text1, 1700, 1380, 600, 330);
    int top = 1900;
    if (withLoads) {
        Check2 = new QCheckBox(QStringLiteral("Lastzusammenstellung drucken"), this);
        Check2->setObjectName(QStringLiteral("Check2"));
        platform::setTwipsGeometry(Check2, 240, top, 3600, 300);
        top += 400;
    }
    Command1 = new QPushButton(QStringLiteral(" Weiter"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Weiter"));
    platform::setTwipsGeometry(Command1, 240, top, 3600, 495);
    setKeyPreview(true);
    // Enter moves on from the three fields; on " Weiter" it prints.
    setEnterMovesFocusFrom({QStringLiteral("Textbox1"), QStringLiteral("Textbox2"), QStringLiteral("Text1")});
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { enableFields(on); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(this, &platform::Form::unloadedForm, this, &QObject::deleteLater);
}

void PrintSettingsDialog::enableFields(bool on)
{
    Textbox1->setInputenabled(on);
    Textbox2->setInputenabled(on);
    Text1->setEnabled(on);
}

void PrintSettingsDialog::Form_Load()
{
    SuiteSettings& s = host_.suite();
    s.print.LastPageNumber = 0;
    s.print.LastPageNumber = SettingsFiles::readLastPageNumber();
    // The next page is a 16-bit sum: past the last page it cannot be formed
    // and the box keeps what it shows.
    if (s.print.LastPageNumber < kMaxPage)
        Textbox1->setValue(s.print.LastPageNumber + 1);
    const bool on = s.print.PrintPageNumbers != 0;
    Check1->setChecked(on);
    enableFields(on);
    Textbox2->setValue(0);
    Text1->clear();
    // Off only when the default is False or not set; -1 or 1 from a file
    // keeps page numbers on.
    if (!isNotFalse(s.header.PrintPageNumbersByDefault)) {
        Check1->setChecked(false);
        enableFields(false);
    }
    if (Check2) {
        Check2->setChecked(true);
        Check2->setEnabled(host_.permanentLoadCount() > 0);
    }
}

void PrintSettingsDialog::Form_Resize()
{
    // The result-print form stays an ordinary window.
    if (kind_ == ByJobCode)
        setTopmost(true);
}

void PrintSettingsDialog::Command1_Click()
{
    platform::doEvents();
    SuiteSettings& s = host_.suite();
    if (Check1->isChecked()) {
        Textbox1->commitEntry();
        Textbox2->commitEntry();
        s.print.PrintPageNumbers = -1;
        s.print.FirstPageNumber = pageValue(Textbox1->value());
        s.header.PageSubNumberStart = pageValue(Textbox2->value());
        s.print.PageNumberIndex = Text1->text();
    } else {
        s.print.PrintPageNumbers = 0;
        s.print.FirstPageNumber = 0;
        s.header.PageSubNumberStart = 0;
        s.print.PageNumberIndex.clear();
    }
    if (kind_ == ByJobCode) {
        host_.startPrintJob(s.print.PendingPrintJob);
    } else {
        if (Check2)
            host_.setPrintLoadCompilation(Check2->isChecked() && host_.permanentLoadCount() > 0);
        host_.Ergebnisdruck();
    }
    unload();
}

PrintSettingsDialog* showPrintSettingsDialog(SuiteHost& host, PrintSettingsDialog::Kind kind)
{
    auto* dialog = new PrintSettingsDialog(host, kind);
    if (kind == PrintSettingsDialog::ByJobCode) {
        // Opened from a result window, it disables no window: closing it
        // must not enable the main window that another window holds.
        dialog->centerOver(host.mainWindow());
        dialog->show();
    } else {
        dialog->showModeless(host.mainWindow());
    }
    return dialog;
}

} // namespace common
