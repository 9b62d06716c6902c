#include "programs/planeframe/app/print_dialog.h"

#include "programs/planeframe/app/icons.h"
#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/app/output_choice.h"
#include "programs/planeframe/print/calculation_notes.h"
#include "programs/planeframe/print/graphic_chapters.h"
#include "programs/planeframe/print/input_pages.h"
#include "programs/planeframe/print/load_pages.h"
#include "programs/planeframe/print/result_tables.h"
#include "programs/planeframe/print/workbook_export.h"
#include "programs/planeframe/analysis/analysis_context.h"
#include "programs/planeframe/graphics/section_graphics.h"
#include "programs/planeframe/graphics/window_pictures.h"
#include "programs/planeframe/model/messages.h"

#include "common/core/project_data.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/message_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"
#include "platform/ui/workbook.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace planeframe {

double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch hit = number.match(text);
    return hit.hasMatch() ? hit.captured(1).toDouble() : 0.0;
}

namespace {

QFont captionFont(double size = 8.25)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(true);
    return f;
}


void resetPrintValues(ShellValues& v)
{
    v.PrintValuesLoads = 0;
    v.PrintValuesM = v.PrintValuesQ = v.PrintValuesN = v.PrintValuesV = 0;
    v.PrintValuesSoilPressure = 0;
}
} // namespace

Form6::Form6(Form1& main)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , main_(main)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("  Druck / Export"));
    setDeleteOnUnload(true);
    setControlBox(false);
    setFixedBorder(true);
    setFont(captionFont());
    auto* layout = new QVBoxLayout(this);
    auto* pages = new QGroupBox(this);
    pages->setToolTip(QStringLiteral("Druck - bzw. Exportoptionen"));
    auto* pl = new QVBoxLayout(pages);
    layout->addWidget(pages);
    auto box = [&](const QString& caption, QVBoxLayout* to, int indent = 0) {
        auto* b = new QCheckBox(caption, this);
        b->setChecked(true);
        if (indent) {
            auto* row = new QHBoxLayout;
            row->addSpacing(indent);
            row->addWidget(b);
            to->addLayout(row);
        } else {
            to->addWidget(b);
        }
        return b;
    };
    Check1 = box(QStringLiteral("Eingabewerte System"), pl);
    Check4 = box(QStringLiteral("Eingabewerte der Belastung"), pl);
    Check5 = box(QStringLiteral("Auflagerreaktionen"), pl);
    Check9 = box(QStringLiteral("Stabschnittgrößen (Kurzform)"), pl);
    Check7 = box(QStringLiteral("Extremale Stabschnittgrößen"), pl);
    Check2 = box(QStringLiteral("Bodenpressungen"), pl);
    Check11 = box(QStringLiteral("Angaben zur Berechnung"), pl);
    Check3 = box(QStringLiteral("Grafische Ausgabe"), pl);
    // Shown in this order; the index is the box's place in the control array.
    const std::array<std::pair<int, const char*>, 9> graphics = {{
        {0, "System u. Belastung"},
        {7, "Systemgrafik mit Querschnittsnummern"},
        {8, "Systemgrafik mit Querschnittsdicken"},
        {1, "M - Linie"},
        {2, "Q - Linie"},
        {3, "N - Linie"},
        {4, "v - Linie"},
        {5, "M / Q / N / v - Linie"},
        {6, "Bodenpressungen"},
    }};
    for (const auto& [i, caption] : graphics)
        Check6[std::size_t(i)] = box(QString::fromUtf8(caption), pl, 16);
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(new QLabel(QStringLiteral("Skalierungsfaktor :"), this));
    Text1 = new QLineEdit(this);
    Text1->setAlignment(Qt::AlignCenter);
    platform::limitTypedLength(Text1, 5);
    Text1->installEventFilter(this);
    scaleRow->addWidget(Text1);
    pl->addLayout(scaleRow);

    auto group = [&](QGroupBox*& frame, int first, const char* a, const char* b) {
        frame = new QGroupBox(this);
        auto* fl = new QVBoxLayout(frame);
        Option2[std::size_t(first)] = new QRadioButton(QString::fromUtf8(a), frame);
        Option2[std::size_t(first + 1)] = new QRadioButton(QString::fromUtf8(b), frame);
        fl->addWidget(Option2[std::size_t(first)]);
        fl->addWidget(Option2[std::size_t(first + 1)]);
        Option2[std::size_t(first)]->setChecked(true);
        layout->addWidget(frame);
    };
    group(Frame6, 0, "Grafiken / Werte für alle LF und LFK", "Grafiken / Werte nur für max/min Betrachtung");
    Check8 = new QCheckBox(QStringLiteral(" Grafiken mit Werten                ausdrucken / exportieren"), this);
    Check8->setChecked(true);
    layout->addWidget(Check8);
    group(Frame7, 2, "Größe Grafiken optimiert (2 Grafiken je Seite)", "Größe Grafken maximiert (1 Grafik je Seite)");

    auto* pageRow = new QHBoxLayout;
    Check12 = new QCheckBox(QStringLiteral("Seitenzahl drucken"), this);
    Check12->setFont(captionFont(9));
    pageRow->addWidget(Check12);
    Textbox1 = new platform::ValueBox2(this);
    Textbox1->setLabeltext(QStringLiteral("Startseite :"));
    Textbox1->setMinvalue(1);
    // The start page is kept in 16 bits.
    Textbox1->setMaxvalue(32767);
    Textbox1->setPrec(QStringLiteral("0"));
    Textbox1->setMaxlength(5);
    Textbox1->setValue(1);
    pageRow->addWidget(Textbox1);
    layout->addLayout(pageRow);

    auto* exportFrame = new QGroupBox(this);
    auto* el = new QVBoxLayout(exportFrame);
    Option1 = new QRadioButton(QStringLiteral("Export nach Excel ©"), exportFrame);
    el->addWidget(Option1);
    layout->addWidget(exportFrame);

    ProgressBar1 = new platform::ProgressBar(this);
    layout->addWidget(ProgressBar1);
    auto* buttons = new QHBoxLayout;
    Command3 = new QPushButton(QStringLiteral("Stop"), this);
    Command3->setToolTip(QStringLiteral("Löscht den Druckauftrag"));
    Command3->setEnabled(false);
    Command2 = new QPushButton(QStringLiteral("Abbruch"), this);
    Command2->setToolTip(QStringLiteral("Zurück zum Programm"));
    Command1 = new QPushButton(QStringLiteral("Drucken"), this);
    Command1->setToolTip(QStringLiteral("Startet den Ausdruck / Export"));
    Command3->setIcon(stopIcon());
    Command2->setIcon(common::toolPicture(common::ToolPicture::Cancel));
    Command1->setIcon(common::toolPicture(common::ToolPicture::Print));
    for (QPushButton* b : {Command3, Command2, Command1})
        SetPickPointer(*b);
    buttons->addWidget(Command3);
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);

    connect(Check3, &QCheckBox::clicked, this, &Form6::Check3_Click);
    connect(Check12, &QCheckBox::clicked, this, [this] { Textbox1->setInputenabled(Check12->isChecked()); });
    connect(Option1, &QRadioButton::clicked, this, &Form6::Option1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form6::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form6::Command3_Click);
    platform::setTwipsSize(this, 4935, 11145);
    defaultProcedures();
}

Form6::~Form6() = default;

void Form6::Form_Load()
{
    Model& m = main_.model();
    // The result drawings leave out their title while the printed page carries its own.
    main_.values().PrintoutActive = true;
    main_.values().DrawingToPrinter = true;
    main_.ComScreenshot->setEnabled(false);
    ExportMode = 0;
    for (int v : {2, 3, 4, 5, 7, 8, 9})
        m.ShowValues(v) = 0;
    resetPrintValues(main_.values());
    main_.values().setWholeSystemGroup(m.barCount());
    Text1->setText(QStringLiteral("1"));
    if (Form12* choice = main_.outputChoice())
        choice->setEnabled(false);
    const common::SuiteSettings& s = m.Suite;
    const bool numbers = s.print.PrintPageNumbers == -1;
    Check12->setChecked(numbers);
    Textbox1->setInputenabled(numbers);
    // Only False unchecks: the Boolean, 0 or an empty cell; the -1 a file
    // may hold for True leaves the boxes as they are.
    if (!common::isNotFalse(s.header.PrintSystemPicturesByDefault))
        for (int i : {0, 7, 8})
            Check6[std::size_t(i)]->setChecked(false);
    if (!common::isNotFalse(s.header.PrintForceDiagramsByDefault))
        for (int i = 1; i <= 5; ++i)
            Check6[std::size_t(i)]->setChecked(false);
    if (!common::isNotFalse(s.header.PrintPageNumbersByDefault)) {
        Check12->setChecked(false);
        Textbox1->setInputenabled(false);
    }
    if (m.CalculationMode == 1) {
        Check7->setChecked(false);
        Check7->setEnabled(false);
        ExtremeSetCount = 0;
    } else {
        ExtremeSetCount = 2;
    }
    if (m.BeddedBarCount == 0) {
        Check2->setEnabled(false);
        Check6[6]->setEnabled(false);
    }
    centerOnScreen();
}

void Form6::Form_Unload(bool& cancel)
{
    (void)cancel;
    resetPrintValues(main_.values());
    main_.values().DrawingToPrinter = false;
    main_.setEnabled(true);
    if (Form12* choice = main_.outputChoice())
        choice->setEnabled(true);
    main_.ComScreenshot->setEnabled(false);
    main_.ComDruck->setEnabled(false);
    main_.values().PrintoutActive = false;
}

bool Form6::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::FocusIn) {
        QMetaObject::invokeMethod(Text1, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const QString t = k->text();
        // Keys that edit through the clipboard or by a control character are
        // discarded like any other key that is no digit, sign or point. The
        // Insert and Delete keys type no character and edit as in any box.
        const bool editingKey = k->key() == Qt::Key_Insert || k->key() == Qt::Key_Delete;
        if (!editingKey) {
            for (QKeySequence::StandardKey key : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Copy,
                                                  QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll})
                if (k->matches(key))
                    return true;
            if (t.size() == 1 && t[0].category() == QChar::Other_Control && t[0] != u'\b' && t[0] != u'\r'
                && t[0] != u'\n' && t[0] != u'\t' && t[0] != u'\x1b')
                return true;
        }
        if (t.size() == 1 && t[0].isPrint()) {
            const QChar ch = t[0];
            if (ch == u',') {
                Text1->insert(QStringLiteral("."));
                return true;
            }
            return !(ch.isDigit() && ch.unicode() < 128) && ch != u'-' && ch != u'.';
        }
    }
    return platform::Form::eventFilter(watched, event);
}

void Form6::Check3_Click()
{
    const bool on = Check3->isChecked();
    for (QCheckBox* b : Check6) {
        b->setEnabled(on);
        b->setChecked(false);
    }
    if (on && main_.model().BeddedBarCount == 0)
        Check6[6]->setEnabled(false);
}

void Form6::Option1_Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Check1, Check3, Check4, Check5, Check7, Check9, Check11, Frame6})
        w->setEnabled(false);
    for (int i = 0; i <= 5; ++i)
        Check6[std::size_t(i)]->setEnabled(false);
    ExportMode = 1;
}

PrintoutChoices Form6::choices() const
{
    using S = PrintoutSection;
    PrintoutChoices c;
    auto set = [&](S s, const QCheckBox* b) { c.wanted[std::size_t(s)] = b->isChecked(); };
    set(S::SystemInput, Check1);
    set(S::SectionNumberGraphic, Check6[7]);
    set(S::SectionDimensionGraphic, Check6[8]);
    set(S::Loads, Check4);
    set(S::CalculationNotes, Check11);
    set(S::SupportReactions, Check5);
    set(S::BarEndForces, Check9);
    set(S::ExtremeInternalForces, Check7);
    set(S::SoilPressures, Check2);
    set(S::MomentGraphics, Check6[1]);
    set(S::ShearGraphics, Check6[2]);
    set(S::NormalForceGraphics, Check6[3]);
    set(S::DeformationGraphics, Check6[4]);
    set(S::SoilPressureGraphics, Check6[6]);
    set(S::CombinedGraphics, Check6[5]);
    c.wanted[std::size_t(S::Remarks)] = RemarksToPrint == -1;
    c.hasBeddedBars = main_.model().BeddedBarCount > 0;
    return c;
}

QImage Form6::systemPicture()
{
    platform::PictureBox& box = *main_.Picture1;
    const double W = platform::pixelsToTwips(main_.client()->width());
    const double H = platform::pixelsToTwips(main_.client()->height());
    box.setWidth(std::abs(W - 120 - 135));
    box.setHeight(std::abs(H - 765 - 360));
    box.Cls();
    Int16 lc = Int16(main_.model().LoadCaseCount + 1);
    main_.drawings().Zeichnen1(lc);
    const QImage picture = box.Image();
    box.Cls();
    return picture;
}

QImage Form6::mainPicture(const std::function<void()>& draw)
{
    platform::PictureBox& box = *main_.Picture1;
    // Every picture shows the whole system: the zoom starts again from 0.
    // The box stays where the scroll bars put it.
    main_.model().ZoomFactor = 0;
    main_.values().ZoomScale = 0;
    const double W = platform::pixelsToTwips(main_.client()->width());
    const double H = platform::pixelsToTwips(main_.client()->height());
    box.setWidth(std::abs(W - 120 - 135));
    box.setHeight(std::abs(H - 765 - 360));
    box.Cls();
    draw();
    const QImage picture = box.Image();
    box.Cls();
    return picture;
}

void Form6::exportWorkbook()
{
    Command1->setCursor(Qt::WaitCursor);
    ShellValues& v = main_.values();
    const Int16 values = Check8->isChecked() ? 1 : 0;
    v.PrintValuesM = v.PrintValuesQ = v.PrintValuesN = v.PrintValuesV = values;
    if (std::unique_ptr<platform::Workbook> wb = platform::Workbook::create()) {
        platform::PictureBox& box = *main_.Picture1;
        // The main window's drawings at their present zoom.
        const auto picture = [this, &box](int routine, int index) {
            const double W = platform::pixelsToTwips(main_.client()->width());
            const double H = platform::pixelsToTwips(main_.client()->height());
            box.setWidth(std::abs(W - 120 - 135));
            box.setHeight(std::abs(H - 765 - 360));
            box.Cls();
            Int16 k = Int16(index);
            Drawings& dr = main_.drawings();
            switch (routine) {
            case 1: dr.Zeichnen1(k); break;
            case 2: dr.Zeichnen2(k); break;
            case 3: dr.Zeichnen3(k); break;
            case 4: dr.Zeichnen4(k); break;
            default: dr.Zeichnen5(k); break;
            }
            const QImage image = box.Image();
            box.Cls();
            return image;
        };
        // The export leaves the dialog's bar alone and the main window as
        // its drawings left it.
        ExportAnalysis(*wb, main_.model(), picture);
        wb->release(main_.model().project().PositionNumber.str());
    }
    SetPickPointer(*Command1);
}

void Form6::defaultProcedures()
{
    using S = PrintoutSection;
    auto set = [this](S s, std::function<void(Printout&)> f) { procedures[std::size_t(s)] = std::move(f); };
    const auto sums = [this] { return main_.analysis().loadReactionSums(); };
    const auto options = [this]() {
        return PictureChapterOptions{AllResultSets == -1, TwoGraphicsPerPage == -1, Check8->isChecked()};
    };
    const SlotPicture slotPicture = [this](SlotDiagram d, int slot, bool values) {
        ShellValues& v = main_.values();
        Int16 s = Int16(slot);
        return mainPicture([&] {
            Drawings& dr = main_.drawings();
            const Int16 on = values ? 1 : 0;
            switch (d) {
            case SlotDiagram::Moment:
                v.PrintValuesM = on;
                dr.Zeichnen2(s);
                break;
            case SlotDiagram::Shear:
                v.PrintValuesQ = on;
                dr.Zeichnen3(s);
                break;
            case SlotDiagram::Normal:
                v.PrintValuesN = on;
                dr.Zeichnen4(s);
                break;
            case SlotDiagram::Deformation:
                v.PrintValuesV = on;
                dr.Zeichnen5(s);
                break;
            case SlotDiagram::SoilPressure:
                v.PrintValuesSoilPressure = on;
                dr.Zeichnen11(s);
                break;
            }
        });
    };
    set(S::SystemInput, [this](Printout& p) {
        PrintSystemInput(p, main_.model(), systemPicture(), axesSymbol());
        PrintSectionsAndBars(p, main_.model());
    });
    // The section pictures draw at their own zoom; the main window's next
    // drawing starts unzoomed all the same.
    const auto unzoomMain = [this] {
        main_.model().ZoomFactor = 0;
        main_.values().ZoomScale = 0;
    };
    set(S::SectionNumberGraphic, [this, unzoomMain](Printout& p) {
        unzoomMain();
        PrintSectionGraphic(p, SystemGraphicImage(main_.model(), main_.values().ProfileTables, SystemGraphicKind::SectionNumbers), true);
    });
    set(S::SectionDimensionGraphic, [this, unzoomMain](Printout& p) {
        unzoomMain();
        PrintSectionGraphic(p, SystemGraphicImage(main_.model(), main_.values().ProfileTables, SystemGraphicKind::SectionDimensions), false);
    });
    set(S::Loads, [this, sums](Printout& p) {
        LoadCasePicture picture;
        if (Check6[0]->isChecked())
            picture = [this](int lc) {
                Int16 n = Int16(lc);
                return mainPicture([&] { main_.drawings().Zeichnen1(n); });
            };
        PrintLoads(p, main_.model(), sums(), picture);
    });
    set(S::CalculationNotes, [this](Printout& p) { PrintCalculationNotes(p, main_.model()); });
    set(S::SupportReactions, [this, sums](Printout& p) { PrintSupportReactions(p, main_.model(), sums(), AllResultSets == -1); });
    set(S::BarEndForces, [this](Printout& p) { PrintBarEndForces(p, main_.model(), AllResultSets == -1); });
    set(S::ExtremeInternalForces, [this](Printout& p) { PrintExtremeInternalForces(p, main_.model()); });
    set(S::SoilPressures, [this](Printout& p) { PrintSoilPressures(p, main_.model(), AllResultSets == -1); });
    const std::pair<S, SlotDiagram> diagrams[] = {{S::MomentGraphics, SlotDiagram::Moment},
                                                  {S::ShearGraphics, SlotDiagram::Shear},
                                                  {S::NormalForceGraphics, SlotDiagram::Normal},
                                                  {S::DeformationGraphics, SlotDiagram::Deformation}};
    // The diagram chapters unzoom the main window on entry, also when their
    // range holds no result set.
    for (const auto& [section, diagram] : diagrams)
        set(section, [this, options, slotPicture, diagram, unzoomMain](Printout& p) {
            unzoomMain();
            PrintDiagramPages(p, main_.model(), diagram, options(), slotPicture);
        });
    set(S::SoilPressureGraphics, [this, options, slotPicture, unzoomMain](Printout& p) {
        unzoomMain();
        PrintSoilPressureGraphics(p, main_.model(), options(), slotPicture);
    });
    set(S::CombinedGraphics, [this, options, slotPicture, unzoomMain](Printout& p) {
        unzoomMain();
        PrintCombinedGraphics(p, main_.model(), options(), slotPicture);
    });
    set(S::Remarks, [this](Printout& p) { PrintRemarks(p, main_.model()); });
}

void Form6::Command1_Click()
{
    Model& m = main_.model();
    const double scale = leadingNumber(Text1->text());
    if (scale < -50 || scale > 50) {
        ShowMessage(73);
        return;
    }
    // The printout's and the export's diagrams take it, and it stays.
    main_.values().DiagramScale = float(scale);
    if (ExportMode != 1) {
        platform::PrintSetup setup;
        setup.PD_PrintSetup = true;
        setup.ShowPrinter(nullptr);
        if (setup.Cancelled()) {
            setWindowTitle(QStringLiteral(" Drucken"));
            return;
        }
    }
    setWindowTitle(QStringLiteral("  Ausdruck / Export erfolgt...."));
    common::SuiteSettings& s = m.Suite;
    if (Check12->isChecked()) {
        s.print.PrintPageNumbers = -1;
        s.print.FirstPageNumber = std::int16_t(std::clamp(std::lround(Textbox1->value()), 1L, 32767L));
    } else {
        s.print.PrintPageNumbers = 0;
        s.print.FirstPageNumber = 0;
    }
    RemarksToPrint = m.RemarkLineCount != 0 ? -1 : 0;
    m.ShowNumbers = Check8->isChecked() ? -1 : 0;
    if (ExportMode == 1) {
        exportWorkbook();
        unload();
        return;
    }
    AllResultSets = Option2[0]->isChecked() ? -1 : 0;
    TwoGraphicsPerPage = Option2[2]->isChecked() ? -1 : 0;

    platform::PagedCanvas* out = target;
    if (!out) {
        platform::Printer& printer = platform::Printer::instance();
        if (!printer.available()) {
            platform::MsgBox(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                             platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
            return;
        }
        out = &printer;
    }
    Printout job(*out, s, main_.logoImage());
    job.logoOnlyAtTrue = true;
    job.headerLinesOnlyInTheirTemplates = true;
    job.onFrame = [this] {
        Command3->setEnabled(true);
        if (running_ && running_->SectionCounter <= 1) {
            ProgressBar1->setMin(0);
            ProgressBar1->setMax(4000);
            ProgressBar1->setValue(4000);
        }
    };
    running_ = &job;
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    QString error;
    const PrintoutEnd end = runPrintout(job, choices(), procedures, &error);
    running_ = nullptr;
    // Nothing redraws the main window: it shows the last picture's state.
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    if (end == PrintoutEnd::Failed) {
        QString text = QStringLiteral("Der Ausdruck konnte nicht erstellt werden; das Dokument wurde verworfen.");
        if (!error.isEmpty())
            text += QStringLiteral("\n") + error;
        platform::MsgBox(text, platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
        return;
    }
    closeAnimated();
}

void Form6::Command2_Click()
{
    closeAnimated();
}

// Window events run only once the document has ended, in the closing
// animation: the cancel and the end of the document then find none open.
void Form6::Command3_Click()
{
    platform::PagedCanvas& c = target ? *target : platform::Printer::instance();
    c.KillDoc();
    c.EndDoc();
}

// A click let through here runs its handler: "Drucken" prints again,
// "Abbruch" shrinks the dialog again from the size reached. Either ends by
// unloading, which deletes the form; this run then stops touching it.
void Form6::closeAnimated()
{
    const QPointer<Form6> alive(this);
    const double h0 = platform::twipsHeight(this);
    for (double h = h0; h >= 0; h -= 800) {
        QApplication::processEvents();
        if (!alive || !isLoaded())
            return;
        const double w = platform::twipsWidth(this) - 1000;
        platform::setTwipsSize(this, w < 0 ? 0 : w, h);
    }
    unload();
}

} // namespace planeframe
