#include "programs/planeframe/print/design_printout_dialog.h"

#include "common/ui/tool_pictures.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <exception>
#include <optional>

namespace planeframe {

namespace {

QFont boxFont(double size = 8.25)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(true);
    return f;
}

struct DiagramBox {
    int index;
    const char* caption;
    double y;
    int kind;
};

// Top to bottom as they stand in the dialog.
constexpr DiagramBox DiagramBoxes[17] = {
    {0, "Grafik As - Verteilung", 2400, 1},
    {7, "Grafik asq - Verteilung", 2640, 2},
    {8, "Grafik Sigma,o", 3000, 3},
    {1, "Grafik Sigma,u", 3240, 14},
    {2, "Grafik Tau", 3480, 5},
    {3, "Grafik Sigma,V", 3720, 4},
    {4, "Grafik eta Sigma", 4080, 6},
    {5, "Grafik eta Tau", 4320, 12},
    {6, "Grafik eta Sigma,V", 4560, 7},
    {9, "Grafik eta N,pl", 5040, 15},
    {10, "Grafik eta M,pl", 5280, 9},
    {11, "Grafik eta V,pl", 5520, 8},
    {12, "Grafik eta Interaktion,pl", 5760, 10},
    {13, "Grafik eta b/t - Steg", 6120, 16},
    {14, "Grafik eta b/t - Flansch", 6360, 17},
    {15, "Grafik eta Knicken", 6720, 13},
    {16, "Grafik eta max", 7080, 11},
};

} // namespace

int Form39::kindOfBox(int index)
{
    for (const DiagramBox& b : DiagramBoxes)
        if (b.index == index)
            return b.kind;
    return 0;
}

Form39::Form39(Model& model, const DesignState& design, Links links)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , model_(model)
    , design_(design)
    , links_(std::move(links))
{
    setObjectName(QStringLiteral("Form39"));
    setWindowTitle(QStringLiteral("   Ausdruck Bemessungsergebnisse"));
    setDeleteOnUnload(true);
    setControlBox(false);
    setShowInTaskbar(false);
    setFont(boxFont());

    Frame1 = new QGroupBox(this);
    platform::setTwipsGeometry(Frame1, 0, 0, 4815, 10560);
    Frame3 = new QGroupBox(Frame1);
    Frame3->setToolTip(QStringLiteral("Druck - bzw. Exportoptionen"));
    platform::setTwipsGeometry(Frame3, 120, 120, 4455, 7560);
    auto box = [](QWidget* parent, const QString& caption, double x, double y, double w, double h) {
        auto* b = new platform::CheckBox(caption, parent);
        b->setFont(boxFont());
        b->setChecked(true);
        platform::setTwipsGeometry(b, x, y, w, h);
        return b;
    };
    Check1 = box(Frame3, QStringLiteral("Bemessungsparameter drucken"), 120, 120, 3375, 375);
    Check4 = box(Frame3, QStringLiteral("Bemessungskennwerte (Festigkeiten...)"), 120, 480, 4215, 375);
    Check5 = box(Frame3, QStringLiteral("Holzbemessung drucken"), 120, 840, 3855, 375);
    Check9 = box(Frame3, QStringLiteral("Stahlbemessung drucken"), 120, 1200, 2775, 375);
    Check7 = box(Frame3, QStringLiteral("Betonbemessung drucken"), 120, 1560, 2775, 375);
    Check3 = box(Frame3, QStringLiteral("Grafische Ausgabe"), 120, 2040, 2295, 375);
    for (const DiagramBox& b : DiagramBoxes)
        Check6[std::size_t(b.index)] = box(Frame3, QString::fromUtf8(b.caption), 480, b.y, 3855, 255);

    Frame4 = new QGroupBox(Frame1);
    platform::setTwipsGeometry(Frame4, 120, 7800, 4455, 735);
    Check8 = box(Frame4, QStringLiteral(" Grafiken mit Werten ausdrucken "), 240, 240, 3975, 375);

    Frame5 = new QGroupBox(Frame1);
    platform::setTwipsGeometry(Frame5, 120, 8640, 4455, 855);
    Check12 = box(Frame5, QStringLiteral("Seitenzahl drucken"), 240, 200, 1995, 255);
    Check12->setFont(boxFont(9));
    Check12->setChecked(false);
    Textbox1 = new platform::ValueBox2(Frame5);
    Textbox1->setLabeltext(QStringLiteral("Startseite :"));
    Textbox1->setMinvalue(1);
    // The start page is kept in 16 bits.
    Textbox1->setMaxvalue(32767);
    Textbox1->setPrec(QStringLiteral("0"));
    Textbox1->setMaxlength(5);
    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setPointSizeF(8.25);
    sans.setBold(true);
    Textbox1->setFont(sans);
    platform::setTwipsGeometry(Textbox1, 435, 480, 1920, 285);

    auto button = [this](const QString& caption, const QString& tip, common::ToolPicture icon, double x, double w) {
        auto* b = new QPushButton(common::toolPicture(icon), caption, Frame1);
        b->setToolTip(tip);
        b->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
        platform::setTwipsGeometry(b, x, 9600, w, 855);
        return b;
    };
    Command2 = button(QStringLiteral("Abbruch"), QStringLiteral("Zurück zum Programm"), common::ToolPicture::Cancel,
                      120, 1335);
    Command1 = button(QStringLiteral("Drucken"), QStringLiteral("Startet den Ausdruck / Export"),
                      common::ToolPicture::Print, 3120, 1455);

    connect(Check3, &platform::CheckBox::Click, this, &Form39::Check3_Click);
    connect(Check12, &platform::CheckBox::Click, this, &Form39::Check12_Click);
    connect(Command1, &QPushButton::clicked, this, &Form39::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form39::Command2_Click);
    platform::setTwipsSize(this, 4935, 10725);
    // Fixed at its own size, not at the default one.
    setFixedBorder(true);
}

Form39::~Form39() = default;

void Form39::off(std::initializer_list<QWidget*> boxes)
{
    for (QWidget* w : boxes) {
        auto* b = static_cast<platform::CheckBox*>(w);
        b->setChecked(false);
        b->setEnabled(false);
    }
}

void Form39::offDiagrams(std::initializer_list<int> indices)
{
    for (int i : indices) {
        Check6[std::size_t(i)]->setChecked(false);
        Check6[std::size_t(i)]->setEnabled(false);
    }
}

// The diagrams the structure's materials and methods allow.
void Form39::gateDiagrams()
{
    const Model& m = model_;
    const DesignState& d = design_;
    if (m.ConcreteBarCount == 0)
        offDiagrams({0, 7});
    if (m.SteelBarCount == 0)
        offDiagrams({3, 6, 9, 10, 11, 12, 13, 14});
    if (d.SteelElasticBarCount == 0)
        offDiagrams({3, 6});
    if (d.SteelPlasticBarCount == 0)
        offDiagrams({9, 10, 11, 12});
    if (m.SteelBarCount == 0 && m.TimberBarCount == 0)
        offDiagrams({1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    if (d.BucklingBarCount == 0)
        offDiagrams({15});
}

void Form39::Form_Load()
{
    if (links_.dialogOpen)
        links_.dialogOpen(true);
    if (links_.setPrintValuesDesign)
        links_.setPrintValuesDesign(0);
    if (links_.designWindow)
        links_.designWindow->setEnabled(false);
    const common::SuiteSettings& s = model_.Suite;
    if (s.print.PrintPageNumbers == -1) {
        Check12->setChecked(true);
        Textbox1->setInputenabled(true);
        Textbox1->setValue(1);
    } else {
        Check12->setChecked(false);
        Textbox1->setInputenabled(false);
    }
    // Only a False default unchecks; a -1 or 1 a settings file holds is no False.
    if (!common::isNotFalse(s.header.PrintForceDiagramsByDefault))
        for (platform::CheckBox* b : Check6)
            b->setChecked(false);
    if (!common::isNotFalse(s.header.PrintPageNumbersByDefault)) {
        Check12->setChecked(false);
        Textbox1->setInputenabled(false);
    }
    const Model& m = model_;
    if (m.ConcreteBarCount == 0)
        off({Check7});
    if (m.TimberBarCount == 0)
        off({Check5});
    if (m.SteelBarCount == 0)
        off({Check9});
    gateDiagrams();
    centerOnScreen();
}

void Form39::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (links_.resetPrintValues)
        links_.resetPrintValues();
    if (links_.designWindow)
        links_.designWindow->setEnabled(true);
    if (links_.dialogOpen)
        links_.dialogOpen(false);
}

void Form39::Check12_Click()
{
    Textbox1->setInputenabled(Check12->isChecked());
}

void Form39::Check3_Click()
{
    const bool on = Check3->isChecked();
    for (platform::CheckBox* b : Check6) {
        b->setEnabled(on);
        if (!on)
            b->setChecked(false);
    }
    if (on)
        gateDiagrams();
}

DesignPrintChoices Form39::choices() const
{
    DesignPrintChoices c;
    c.parameters = Check1->isChecked();
    c.sectionValues = Check4->isChecked();
    c.timber = Check5->isChecked();
    c.steel = Check9->isChecked();
    c.concrete = Check7->isChecked();
    for (const DiagramBox& b : DiagramBoxes)
        c.diagrams[std::size_t(b.kind)] = Check6[std::size_t(b.index)]->isChecked();
    return c;
}

void Form39::Command1_Click()
{
    // Nothing escapes the click: a run that fails ends it without a word and
    // leaves the dialog open; the run itself discards a begun document.
    try {
        print();
    } catch (const std::exception&) {
    }
}

void Form39::print()
{
    platform::PrintSetup setup;
    setup.PD_PrintSetup = true;
    // The printout goes on after Cancel as after OK, with the printer as it was.
    setup.ShowPrinter(nullptr);
    common::SuiteSettings& s = model_.Suite;
    if (Check12->isChecked()) {
        s.print.PrintPageNumbers = -1;
        // A start page beyond 16 bits ends the run here, before anything is printed.
        const std::optional<short> first = platform::toInt16(Textbox1->value());
        if (!first)
            return;
        s.print.FirstPageNumber = *first;
    } else {
        s.print.PrintPageNumbers = 0;
        s.print.FirstPageNumber = 0;
    }
    const bool values = Check8->isChecked();
    if (links_.setPrintValuesDesign)
        links_.setPrintValuesDesign(values ? 1 : 0);
    if (links_.showValues)
        links_.showValues(values);

    platform::PagedCanvas* out = target;
    if (!out) {
        platform::Printer& printer = platform::Printer::instance();
        // Without a printer nothing would print: the run says so and ends,
        // the dialog stays.
        if (!printer.available()) {
            platform::MsgBox(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                             platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
            return;
        }
        out = &printer;
    }
    Printout job(*out, s, links_.logo);
    job.headerLinesOnlyInTheirTemplates = true;
    const PrintoutEnd end = runDesignPrintout(job, model_, design_, choices(), links_.diagramPicture);
    if (end != PrintoutEnd::Done)
        return;
    closeAnimated();
}

void Form39::Command2_Click()
{
    closeAnimated();
}

// A click let through here runs its handler: "Drucken" prints again,
// "Abbruch" shrinks the dialog again from the size reached. Either ends by
// unloading, which deletes the form; this run then stops touching it.
void Form39::closeAnimated()
{
    const QPointer<Form39> alive(this);
    closingSteps_.clear();
    // Each step moves the fixed size: the border stays fixed.
    const double h0 = platform::twipsHeight(this);
    for (double h = h0; h >= 0; h -= 800) {
        QApplication::processEvents();
        if (!alive || !isLoaded())
            return;
        closingSteps_.push_back(h);
        const double w = platform::twipsWidth(this) - 1000;
        platform::setTwipsSize(this, w < 0 ? 0 : w, h);
    }
    unload();
}

} // namespace planeframe
