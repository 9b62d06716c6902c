#include "programs/timbercolumn/print/print_dialog.h"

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

#include <QGroupBox>
#include <QFont>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace timbercolumn {

namespace {

template <class F>
void guard(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

} // namespace

Form6::Form6(Model& m, common::SuiteHost& host, std::function<QImage(int)> drawView, QString materialName,
             QString sillMaterialName)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_(m)
    , host_(host)
    , drawView_(std::move(drawView))
    , materialName_(std::move(materialName))
    , sillMaterialName_(std::move(sillMaterialName))
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("   Drucken "));
    setControlBox(false);
    setFixedBorder(true);
    platform::setTwipsSize(this, 5670, 3735);

    auto* options = new QGroupBox(this);
    platform::setTwipsGeometry(options, 120, 60, 5430, 1380);
    auto box = [](const QString& caption, QWidget* parent, double top) {
        auto* b = new platform::CheckBox(caption, parent);
        platform::setTwipsGeometry(b, 240, top, 5000, 270);
        return b;
    };
    Check2 = box(QStringLiteral("Systembild drucken"), options, 240);
    Check2->setChecked(true);
    Check1[0] = box(QStringLiteral("charakt. Auflagerreaktionen drucken"), options, 600);
    Check1[1] = box(QStringLiteral("Auflagerreaktionen aus LFK drucken (gamma - fach)"), options, 960);

    auto* pages = new QGroupBox(this);
    platform::setTwipsGeometry(pages, 120, 1500, 5430, 1020);
    Check12 = box(QStringLiteral("Seitenzahl drucken"), pages, 200);
    Textbox1 = new platform::ValueBox2(pages);
    Textbox1->setObjectName(QStringLiteral("Textbox1"));
    Textbox1->setLabeltext(QStringLiteral("Startseite :"));
    Textbox1->setMinvalue(1);
    // Page numbers are kept in 16 bits.
    Textbox1->setMaxvalue(32767);
    Textbox1->setPrec(QStringLiteral("0"));
    Textbox1->setMaxlength(5);
    platform::setTwipsGeometry(Textbox1, 240, 560, 2600, 330);

    ProgressBar1 = new platform::ProgressBar(this);
    platform::setTwipsGeometry(ProgressBar1, 120, 2640, 5175, 250);
    auto button = [&](const QString& text, const QString& tip, double left, double width) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(tip);
        platform::setTwipsGeometry(b, left, 3060, width, 420);
        return b;
    };
    Command3 = button(QStringLiteral("Druck stoppen"), QStringLiteral("Löscht den Druckauftrag"), 120, 1500);
    Command3->setEnabled(false);
    Command2 = button(QStringLiteral("Abbruch"), QStringLiteral("Zurück zum Programm"), 3060, 1200);
    Command1 = button(QStringLiteral("OK"), QStringLiteral("Startet den Ausdruck / Export"), 4350, 1200);

    auto arialBold = [](double points) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(points);
        f.setBold(true);
        return f;
    };
    for (QWidget* w : {static_cast<QWidget*>(Check2), static_cast<QWidget*>(Check1[0]),
                       static_cast<QWidget*>(Check1[1]), static_cast<QWidget*>(Command3)})
        w->setFont(arialBold(8.25));
    Check12->setFont(arialBold(9));
    Command1->setFont(arialBold(9.75));
    Command2->setFont(arialBold(9.75));

    connect(Check12, &platform::CheckBox::Click, this, [this] { guard([&] { Check12_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guard([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guard([&] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void Form6::Form_Load()
{
    const common::SuiteSettings& s = host_.suite();
    options = ColumnPrintOptions{};
    Check2->setChecked(true);
    const bool numbered = s.print.PrintPageNumbers == -1;
    Check12->setChecked(numbered);
    Textbox1->setValue(1);
    Textbox1->setInputenabled(numbered);
    for (platform::CheckBox* b : Check1) {
        b->setChecked(false);
        b->setEnabled(true);
    }
    if (!common::isTrue(s.header.PrintSystemPicturesByDefault))
        Check2->setChecked(false);
    if (!common::isTrue(s.header.PrintPageNumbersByDefault)) {
        Check12->setChecked(false);
        Textbox1->setInputenabled(false);
    }
    centerOnScreen();
}

void Form6::Form_Unload(bool& cancel)
{
    // No way out while the job runs; "Druck stoppen" ends it.
    if (running_)
        cancel = true;
}

void Form6::Check12_Click() { Textbox1->setInputenabled(Check12->isChecked()); }

void Form6::Command1_Click()
{
    if (running_)
        return;
    common::SuiteSettings& s = host_.suite();
    if (Check12->isChecked() && (Textbox1->value() < 1 || Textbox1->value() > 32767)) {
        platform::MsgBox(QStringLiteral("Die Startseite muss zwischen 1 und 32767 liegen !"),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Hinweis"));
        return;
    }
    setWindowTitle(QStringLiteral("    Ausdruck erfolgt...."));
    if (Check12->isChecked()) {
        s.print.PrintPageNumbers = -1;
        s.print.FirstPageNumber = std::int16_t(std::clamp<long>(std::lround(Textbox1->value()), 1, 32767));
    } else {
        s.print.PrintPageNumbers = 0;
        s.print.FirstPageNumber = 0;
    }
    options.WithSystemPicture = Check2->isChecked();
    options.WithCharacteristicReactions = Check1[0]->isChecked();
    options.WithDesignReactions = Check1[1]->isChecked() ? -1 : 0;

    platform::PrintSetup setup;
    setup.PD_PrintSetup = true;
    setup.ShowPrinter(nullptr);
    if (setup.Cancelled()) {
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

    options.WithRemarks = m_.remarks.RemarkLineCount != 0 ? -1 : 0;
    ColumnPrintout job(*out, m_, s, host_.logoImage());
    job.opt = options;
    job.drawView = drawView_;
    job.materialName = materialName_;
    job.sillMaterialName = sillMaterialName_;
    job.onFrame = [this, &job] {
        Command3->setEnabled(true);
        // The bar stands for the job's first page; set once, not swept.
        if (job.SectionCounter <= 1) {
            ProgressBar1->setMin(0);
            ProgressBar1->setMax(4000);
            ProgressBar1->setValue(4000);
        }
        platform::doEvents();
    };
    running_ = &job;
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    const bool done = RunColumnPrintout(job);
    running_ = nullptr;
    if (done || job.stopRequested) {
        unload();
        return;
    }
    // The document was killed; the dialog stays for another try.
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    Command3->setEnabled(false);
    setWindowTitle(QStringLiteral(" Drucken"));
    platform::MsgBox(QStringLiteral("Der Ausdruck konnte nicht beendet werden!"),
                     platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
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

} // namespace timbercolumn
