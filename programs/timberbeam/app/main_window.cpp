#include "programs/timberbeam/app/main_window.h"

#include "common/ui/tool_pictures.h"
#include "programs/timberbeam/graphics/system_drawing.h"
#include "programs/timberbeam/graphics/result_lines.h"

#include "programs/timberbeam/model/data_file.h"

#include "families/beam/app/window_parts.h"

#include "common/core/flag_scope.h"
#include "common/ui/file_commands.h"
#include "common/ui/calculator_dialog.h"
#include "common/ui/guarded.h"
#include "common/ui/page_header_dialog.h"
#include "common/ui/program_frame.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/project_manager.h"
#include "common/ui/remarks_dialogs.h"
#include "common/ui/system_info_dialog.h"
#include "platform/core/context.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"
#include "platform/ui/button_face.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shell.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

namespace timberbeam {

using platform::MsgBox;

namespace {

const QString kTitle = QStringLiteral(" BRAMIL SOFTWARE 2011  ");
const QString kDataFilter = QStringLiteral("Dateien von Timbrava 4.4 (*.tb3)|*.tb3|alle Dateien (*.*)|*.*");
const QString kProgramLine = QStringLiteral("  Timbrava - DIN 1052 (2008)");
constexpr int kRemarkColumns = 64;

using beams::button;
using beams::check;
using beams::frame;
using beams::label;
using beams::option;
using beams::valueBox;

} // namespace

Form1::Form1(Model& model)
    : platform::MainForm(nullptr)
    , beams::BeamMainWindow<Form1>(QStringLiteral("timberbeam"))
    , CmDialog1(this)
    , CmDialog2(this)
    , CmDialog3(this)
    , m_(model)
    , layout_(common::rcbeamFrameCaptions())
{
    buildBeamWindow(false);
}

Form1::~Form1()
{
    releaseWindowHandlers();
    for (const QPointer<QWidget>& d : dialogs_)
        delete d.data();
}

// --- building ----------------------------------------------------------------

void Form1::buildMenu()
{
    common::ProgramFrame f = beamFrame();
    f.menus.push_back(
        common::menuOf(QStringLiteral("&Hilfe"), {common::menuCommand(QStringLiteral("&Programmhilfe"), [] {
                           platform::showHelpContents(QStringLiteral("tb30.hlp"));
                       })}));
    f.panels = {{5000, platform::sbrText, QStringLiteral("BRAMIL SOFTWARE - Holzträger"), true},
                {5000, platform::sbrText, kProgramLine}};
    buildBeamFrame(f);
}

void Form1::buildWindow()
{
    QWidget* area = client();
    Drawing = new beams::BeamDrawingArea(
        area, {m_.CurrentGraphic, m_.ZoomFactor, m_.DrawingScale, ZoomStepCount}, drawingCursor());
    // The graphics scale by the zoom step themselves, so every redraw while
    // zoomed enlarges again until the toolbar starts afresh.
    Drawing->graphicsKeepZoom = true;
    Drawing->zoomClickTurnsRedrawOn = true;
    Drawing->place(120, 60, 14895, 5775);
    Picture2 = Drawing->Picture2;
    Picture1 = Drawing->Picture1;
    HScroll1 = Drawing->HScroll1;
    VScroll1 = Drawing->VScroll1;
    Drawing->setProcedure(1, [this](platform::Canvas& c, double) { timberbeam::Zeichnen1(c, m_); });
    Drawing->setProcedure(4, [this](platform::Canvas& c, double) { timberbeam::Zeichnen4(c, m_); });
    Drawing->setProcedure(5, [this](platform::Canvas& c, double) { timberbeam::Zeichnen5(c, m_); });
    Drawing->setProcedure(8, [this](platform::Canvas& c, double) { timberbeam::Zeichnen8(c, m_); });
    Drawing->setProcedure(9, [this](platform::Canvas& c, double) { timberbeam::Zeichnen9(c, m_); });
    Drawing->setProcedure(7, [this](platform::Canvas& c, double) { timberbeam::Zeichnen7(c, m_); });
    Drawing->setProcedure(10, [this](platform::Canvas& c, double) { timberbeam::Zeichnen10(c, m_); });
    Drawing->redrawAlways = [this] { return m_.RedrawAlways; };
    Drawing->setRedrawAlways = [this](bool on) { m_.RedrawAlways = on; };
    Drawing->clearStatus = [this] {
        if (statusBar()->panelCount() >= 2)
            statusBar()->setPanelText(2, QString());
    };
    SSTab1 = new platform::TabPages(area);
    platform::setTwipsGeometry(SSTab1, 120, 6210, 15000, 4110);
    buildSpansPage(SSTab1->addPage(QStringLiteral("Systemeingabe")));
    buildLoadsPage(SSTab1->addPage(QStringLiteral("Lasteingabe").leftJustified(80, QLatin1Char(' '))));
    buildMaterialPage(SSTab1->addPage(QStringLiteral("Material / Bemessungsparameter")));
    buildRemarksPage(SSTab1->addPage(QStringLiteral("Bemerkungen zur Position / Grafik einfügen")));
}

void Form1::buildSpansPage(QWidget* page)
{
    Frame12 = frame(page, QString(), 120, 60, 14760, 3630);
    // The spans frame leaves the end conditions room for a length box
    // beside each " Kragarm".
    Frame1 = frame(Frame12, QStringLiteral("Feldlängen / Auflager"), 120, 120, 4380, 3240);
    Tabelle1 = new sheetbox::SheetBox2(Frame1);
    Tabelle1->setObjectName(QStringLiteral("Tabelle1"));
    platform::setTwipsGeometry(Tabelle1, 120, 270, 4020, 2040);
    const char* tips[4] = {"Feld am Ende hinzufügen", "Feld entfernen", "alle Felder entfernen", "Feld einfügen"};
    const char* texts[4] = {"+", "-", "alle -", "einfügen"};
    for (int i = 0; i < 4; ++i)
        Com1[i] = button(Frame1, QString::fromUtf8(texts[i]), QString::fromUtf8(tips[i]), 120 + 980 * i, 2370, 940, 360);
    Command1 = button(Frame1, QStringLiteral("Auflagerbreiten / kc90 - Werte definieren"), QString(), 120, 2790, 4020, 360);

    QGroupBox* ends = frame(Frame12, QStringLiteral("Randbedingungen an den Trägerenden"), 4600, 120, 5420, 2700);
    QGroupBox* left = frame(ends, QStringLiteral("links"), 60, 240, 2620, 2340);
    QGroupBox* right = frame(ends, QStringLiteral("rechts"), 2740, 240, 2620, 2340);
    const char* captions[3] = {" gelenkig gelagert", " fest eingespannt", " Kragarm"};
    auto* leftGroup = new QButtonGroup(this);
    auto* rightGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        const double width = i == 2 ? 1080 : 2400;
        Option1[i] = option(left, leftGroup, QString::fromUtf8(captions[i]), 60, 300 + 360 * i, width);
        Option2[i] = option(right, rightGroup, QString::fromUtf8(captions[i]), 60, 300 + 360 * i, width);
    }
    // Each length box on the line of its " Kragarm".
    for (int side = 0; side < 2; ++side) {
        auto* b = valueBox(side == 0 ? left : right, QStringLiteral("Textbox1_%1").arg(side), QStringLiteral("Länge ="),
                           QStringLiteral("m"), 1180, 1020, kCantileverLengthBox.min,
                           kCantileverLengthBox.max, "", 7, 650, 240);
        b->setTextboxwidth(540);
        platform::setTwipsGeometry(b, 1180, 1020, 650 + 540 + 240, 300);
        Textbox1[std::size_t(side)] = b;
    }

    Frame7 = frame(Frame12, QStringLiteral("Bemessung / Querschnitt"), 10140, 120, 4500, 3450);
    label(Frame7, QStringLiteral("Träger:"), 120, 330, 700);
    Textbox1[2] = valueBox(Frame7, QStringLiteral("Textbox1_2"), QString(), QStringLiteral(" x"), 800, 300,
                           kGirderCountBox.min, kGirderCountBox.max, "0", 7, 0, 300);
    Textbox1[2]->setTextboxwidth(500);
    platform::setTwipsGeometry(Textbox1[2], 800, 300, 800, 300);
    Textbox5[0] = valueBox(Frame7, QStringLiteral("Textbox5_0"), QString(), QStringLiteral("/"), 1650, 300,
                           kSectionWidthBox.min, kSectionWidthBox.max, "0.0", 0, 0, 200);
    platform::setTwipsGeometry(Textbox5[0], 1650, 300, 1100, 300);
    Textbox5[1] = valueBox(Frame7, QStringLiteral("Textbox5_1"), QString(), QStringLiteral("cm"), 2800, 300,
                           kSectionHeightBox.min, kSectionHeightBox.max, "0.0", 0, 0, 400);
    platform::setTwipsGeometry(Textbox5[1], 2800, 300, 1300, 300);
    for (int i = 1; i <= 6; ++i) {
        Label2[std::size_t(i)] = label(Frame7, QString(), 120, 660 + 380 * (i - 1), 4260, 380);
        Label2[std::size_t(i)]->setWordWrap(true);
    }
    ComStartCalc = button(Frame7, QStringLiteral("Bemessung starten"), QString(), 120, 2990, 4260, 400);
}

void Form1::buildLoadsPage(QWidget* page)
{
    Frame5 = frame(page, QStringLiteral("Taste F6 = feldweise sortieren"), 120, 60, 14760, 3630);
    // The narrow form font, so the captions fit: in the wider default one the snow and
    // altitude captions run under their neighbours.
    QFont loadFont = Frame5->font();
    loadFont.setFamily(QStringLiteral("Arial"));
    Frame5->setFont(loadFont);
    Tabelle2 = new sheetbox::SheetBox4(Frame5);
    Tabelle2->setObjectName(QStringLiteral("Tabelle2"));
    platform::setTwipsGeometry(Tabelle2, 120, 270, 13200, 1500);
    const char* tips[4] = {"Zeile anfügen", "Zeile löschen", "Alle Zeilen  löschen", "Lasten kopieren"};
    const char* texts[4] = {"+", "-", "alle -", "kopieren"};
    // The row buttons beside the table.
    for (int i = 0; i < 4; ++i)
        Com2[i] = button(Frame5, QString::fromUtf8(texts[i]), QString::fromUtf8(tips[i]), 13440, 270 + 375 * i, 1200, 330);
    // The z loads in one row, the y loads of the same kind under them.
    const char* names[11] = {"gz =", "qz aus q =", "gz =", "gy =", "qy aus q =", "qz aus s =", "qz aus w =",
                             "qz aus qs =", "qy aus s =", "qy aus w =", "qy aus qs ="};
    const int zBoxes[5] = {0, 1, 5, 6, 7};
    const int yBoxes[5] = {3, 4, 8, 9, 10};
    for (int k = 0; k < 5; ++k) {
        for (int side = 0; side < 2; ++side) {
            const int i = side == 0 ? zBoxes[k] : yBoxes[k];
            auto* b = valueBox(Frame5, QStringLiteral("Textbox3_%1").arg(i), QString::fromUtf8(names[i]),
                               QStringLiteral("kN/m"), 120 + 2920 * k, 1860 + 330 * side, kBeamLineLoadBox.min, kBeamLineLoadBox.max, "", 12,
                               1100, 550);
            b->setToolTip(QStringLiteral("Taste F5 drücken, um zu den Lasten Bemerkungen einzugeben / zu ändern"));
            Textbox3[std::size_t(i)] = b;
        }
    }
    // Self weight at the foot of the page, level with the foot of the spans frame.
    Frame13 = frame(Frame5, QString(), 120, 2480, 4200, 1000);
    Check8 = check(Frame13, QStringLiteral("Eigengewicht ansetzen"), 120, 240, 2295);
    Textbox3[2] = valueBox(Frame13, QStringLiteral("Textbox3_2"), QStringLiteral("gz ="), QStringLiteral("kN/m³"), 120,
                           600, kUnitWeightBox.min, kUnitWeightBox.max, "0.00", 12, 600);
    Label3 = label(Frame5, QStringLiteral("z = vertikal,   y = horizontal"), 6100, 2520, 2700);
    Check9 = check(Frame5, QStringLiteral(" Schnee- u. Windlasten feldweise ansetzen"), 8900, 2500, 4700);
    Check12 = check(Frame5, QStringLiteral(" Schnee zusätzl. 2,3-fach außergewöhnlich ansetzen"), 8900, 2770, 4650);
    Command14 = button(Frame5, QStringLiteral("i"), QString(), 13580, 2785, 255, 255);
    Check5 = check(Frame5, QStringLiteral(" Schnee ausschl. einfach außergewöhnlich ansetzen"), 8900, 3040, 4700);
    auto* altitude = new QButtonGroup(this);
    Option4[0] = option(Frame5, altitude, QStringLiteral("Höhe über NN <= 1000m"), 8900, 3310, 2400);
    Option4[1] = option(Frame5, altitude, QStringLiteral("Höhe über NN > 1000m"), 11350, 3310, 2400);
    // The two labels of the load category and duration stand above "KLED...".
    ComKLED = button(Frame5, QStringLiteral("KLED..."), QStringLiteral("KLED usw. einstellen"), 4500, 3075, 1300, 320);
    Label6[0] = label(Frame5, QString(), 4500, 3075 - 555, 1500);
    Label6[1] = label(Frame5, QString(), 4500, 3075 - 315, 1500);
    ComLastart = button(Frame5, QStringLiteral("Lastarten"), QString(), 5880, 3075, 1300, 320);
    ComKragLasten = button(Frame5, QStringLiteral("Kragarmlasten"), QStringLiteral("Kragarmbelastung eingeben"), 7260, 3075,
                           1440, 320);

    Frame9 = frame(Frame5, QStringLiteral("Einwirkungsarten (veränderliche Einwirkungen)"), 720, 720, 5000, 1400);
    const char* legend[4] = {" 1 = Nutzlasten", " 2 = Schnee", " 3 = Wind", " 4 = sonstige veränderliche Einwirkungen"};
    for (int i = 0; i < 4; ++i)
        label(Frame9, QString::fromUtf8(legend[i]), 120, 270 + 240 * i, 4700, 240);
    Frame9->setStyleSheet(QStringLiteral("QGroupBox { background-color: rgb(255, 255, 192); } QGroupBox::title { color: blue; }"));
    Frame9->setAutoFillBackground(true);
    Frame9->hide();
}

void Form1::buildMaterialPage(QWidget* page)
{
    Frame6 = frame(page, QString(), 120, 60, 14760, 3630);
    QGroupBox* material = frame(Frame6, QStringLiteral("Material"), 120, 120, 7300, 3450);
    MaterialBox = new platform::ComboBox(material);
    MaterialBox->setObjectName(QStringLiteral("MaterialBox"));
    platform::setTwipsGeometry(MaterialBox, 120, 270, 4200, 330);
    ComboMat = new platform::ComboBox(material);
    ComboMat->setObjectName(QStringLiteral("ComboMat"));
    platform::setTwipsGeometry(ComboMat, 120, 630, 3500, 330);
    ComProfile = button(material, QStringLiteral("..."), QStringLiteral("eigene Materialien definieren / verwalten"),
                        3700, 630, 500, 330);
    struct Box {
        int index;
        const char* label;
        const char* unit;
        double max;
        const char* prec;
        int length;
    };
    constexpr double kFirstMaterialBox = 1050;
    const Box boxes[7] = {{1, "fm,k =", "N/mm² (Biegung)", kStrengthBox.max, "", 7},
                          {2, "fv,k =", "N/mm² (Schub)", kStrengthBox.max, "", 7},
                          {3, "fc,0,k =", "N/mm² (Druck parallel)", kStrengthBox.max, "", 7},
                          {0, "fc,90,k =", "N/mm² (Druck rechtwinklig)", kStrengthBox.max, "", 7},
                          {5, "E0,mean =", "N/mm²", kModulusBox.max, "0.0", 9},
                          {7, "G,mean =", "N/mm²", kModulusBox.max, "0.0", 9},
                          {4, "=", "[-]", kStrengthBox.max, "", 7}};
    for (int r = 0; r < 7; ++r) {
        const Box& b = boxes[r];
        TextBox2[std::size_t(b.index)] =
            valueBox(material, QStringLiteral("TextBox2_%1").arg(b.index), QString::fromUtf8(b.label),
                     QString::fromUtf8(b.unit), 120, kFirstMaterialBox + 330 * r, kStrengthBox.min, b.max, b.prec, b.length, 1000, 2900);
    }
    // gamma M: the letter and its index before the box's "=".
    TextBox2[4]->setLabeltextwidth(500);
    // Where the re-layout puts them: the box 795 right of the boxes above,
    // the letter 435 before it and its index below and right of the letter.
    platform::setTwipsGeometry(TextBox2[4], 915, kFirstMaterialBox + 330 * 6, 500 + 900 + 2900, 300);
    Label4 = label(material, QStringLiteral("γ"), 480, kFirstMaterialBox + 330 * 6 - 120, 200, 480);
    Label5 = label(material, QStringLiteral(" M"), 600, kFirstMaterialBox + 330 * 6 + 120, 300, 200);
    ComInfo3 = button(material, QStringLiteral("i"), QString(), 120 + 4200 - 255, kFirstMaterialBox, 255, 255);
    ComInfo4 = button(material, QStringLiteral("i"), QString(), 915 + 1800, kFirstMaterialBox + 330 * 6, 255, 255);

    ComBemOpt = button(Frame6, QStringLiteral("Bemessungsparameter"), QStringLiteral("Bemessungsparameter bestimmen"), 7560,
                       180, 3300, 900);
    // The picture of the toolbar's "Optionen" button, the eighth of the image list.
    ComBemOpt->setIcon(common::toolPicture(common::ToolPicture::Options));
    Frame8 = frame(Frame6, QStringLiteral("Brandschutz"), 7560, 1140, 7000, 1340);
    Check1 = check(Frame8, QStringLiteral("Bemessung im Brandfall führen (DIN 4102-22)"), 120, 270, 6000);
    auto* fire = new QButtonGroup(this);
    const char* classes[3] = {"F30", "F60", "F90"};
    for (int i = 0; i < 3; ++i)
        Option3[i] = option(Frame8, fire, QString::fromLatin1(classes[i]), 120 + 1000 * i, 620, 900);
    Check2 = check(Frame8, QStringLiteral("dreiseitige Brandbeanspruchung (sonst vierseitig)"), 120, 970, 6000);
    Frame11 = frame(Frame6, QStringLiteral("Schwingungsnachweis"), 7560, 2560, 7000, 750);
    Check4 = check(Frame11, QStringLiteral("Schwingungsnachweis führen"), 120, 300, 4000);
    ComInfo5 = button(Frame11, QStringLiteral("i"), QString(), 4300, 300, 255, 255);
}

void Form1::buildRemarksPage(QWidget* page)
{
    Frame10 = frame(page, QStringLiteral("max. 8 Zeilen (wird automatisch geprüft)"), 120, 60, 14760, 3630);
    Text1 = common::makeRemarkBox(Frame10, kRemarkColumns);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(QFont(QStringLiteral("Courier New"), 9.75));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::setTwipsGeometry(Text1, 120, 300, 9600, 2600);
    ComTextWeg = button(Frame10, QStringLiteral("X"), QStringLiteral("gesamten Text löschen"), 120, 3000, 600, 400);
    Command2 = button(Frame10, QStringLiteral("+"), QStringLiteral("weitere Bemerkungen einfügen"), 800, 3000, 600, 400);
    ComGrafik = button(Frame10, QStringLiteral("Grafik"), QStringLiteral("Grafik für Ausdruck laden"), 1480, 3000, 1200, 400);
}

// --- start-up and shutdown -------------------------------------------------

void Form1::Form_Load()
{
    m_.suite.print.PrintPageNumbers = -1;
    ExitConfirmed = false;
    m_.suite.CloseConfirmed = false;
    setWindowTitle(kTitle);
    platform::setTwipsSize(this, 15360, 11520);
    centerOnScreen();
    platform::giveLoadedFormsButtonFace(*this);
    layout_.setForm(this);
    RemarkTarget = Cell(0);
    RemarkLoadRow = Cell(0);
    CantileverRemarkRow = 0;
    m_.LoadRemarks.redim(Bounds{1, 3}, Bounds{1, MaxLoadRows});
    m_.suite.project.PositionText.clear();
    platform::doEvents();
    Einstellungenladen();
    m_.ZoomFactor = 1;
    ZoomStepCount = 0;
    m_.DataSaved = 0;
    m_.CurrentGraphic = 0;
    m_.PendingFileCommand.clear();
    common::setUpDataFileDialog(CmDialog1, kDataFilter, QStringLiteral("tb3"), m_.suite.project.ProjectPath);
    ClearGraphic(1);

    FillingControls = true;
    SelectedSpanRow = SelectedLoadRow = 0;
    m_.GraphicValuesOn = 1;
    FieldSnapshot = {};
    m_.RemarkLines.redim(Bounds{1, RemarkBoxLineCount + 1});
    m_.AdditionalRemarkLines.redim(Bounds{1, MaxRemarkLines});
    m_.AdditionalRemarkLineCount = 0;
    m_.PrintPicturePath.clear();
    m_.PrintPictureHeight = Cell(0);
    m_.PrintPictureWidth = 0;
    LoadUserMaterials();
    MaterialBox->Clear();
    for (int k = 1; k <= MaterialCount; ++k)
        MaterialBox->AddItem(materialName(k));
    setUpSpansTable(4300);
    setUpLoadTable();
    LoadTableSnapshot = {};
    resetInput(m_);
    setInputDefaults(true);
    Check3->setValue(1);
    m_.RedrawAlways = true;
    finishBeamStartUp(FillingControls);
}

void Form1::Form_QueryUnload(bool& cancel, int unloadMode)
{
    // In the middle of "Neu" its save would write the new beam under the
    // position number and texts of the one before.
    if (closeRequestWaitsForFill(cancel, unloadMode))
        return;
    // The close box asks about unsaved data first, as "Schließen" does.
    queryUnloadUnlessConfirmed(cancel, unloadMode);
}

void Form1::Form_Unload(bool& cancel)
{
    unloadConfirmingExit(cancel);
}

// --- data file -----------------------------------------------------------

void Form1::LoadDataFile()
{
    const QString path = clearedDataFileToRead(hasDataFileExtension, beams::RefusedName::Kept);
    if (path.isEmpty())
        return;
    common::ProjectData& pd = m_.suite.project;
    const ReadResult read = readDataFile(path, m_);
    if (read.outcome != ReadOutcome::Loaded) {
        dataFileUnread(path, read.outcome == ReadOutcome::Missing, read.problem);
        return;
    }
    pd.CurrentFileName = Cell(path);
    FillingControls = true;
    markOutOfDate();
    fillControls();
    m_.DataSaved = 0;
    showFileNameInCaption();
    FillingControls = false;
    TransferInput();
    Zeichnen1();
    m_.DataSaved = 0;
    if (read.actionsTakenAsOther > 0)
        MsgBox(QStringLiteral("Einwirkungsarten über 4 gibt es in diesem Programm nicht: %1 Lastzeilen wurden als "
                              "\"4 = sonstige veränderliche Einwirkungen\" übernommen.")
                   .arg(read.actionsTakenAsOther),
               platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Hinweis"));
    beams::showChoicesTakenAsNew(path, read.takenAsNew);
}

void Form1::NewDataFile()
{
    const common::FlagScope renewing(RenewingPosition);
    m_.suite.project.PositionText.clear();
    FillingControls = true;
    m_.DataSaved = 0;
    SelectedSpanRow = SelectedLoadRow = 0;
    markOutOfDate();
    RemarkTarget = Cell(0);
    RemarkLoadRow = Cell(0);
    CantileverRemarkRow = 0;
    resetInput(m_);
    setInputDefaults(false);
    FillingControls = false;
    ClearGraphic(1);
    TransferInput();
    Zeichnen1();
    setWindowTitle(QStringLiteral("Neue Datei"));
    m_.suite.project.CurrentFileName = Cell(QString());
    m_.suite.project.PositionNumber = Cell(QStringLiteral("1"));
    m_.suite.project.ProjectDate = Cell(QString());
    CmDialog1.FileName.clear();
    m_.DataSaved = 0;
    mnuProjekt_Click();
}

} // namespace timberbeam
