/*
 * Builds the window for the masonry wall check, reads its controls into the shared model, runs the
 * check on that model and shows the result lines, the drawing and the printouts. An edit goes
 * through inputChanged to Zuordnen, which fills the model and redraws, and then to Berechnung,
 * which checks the model and shows the lines. That order matters, because Berechnung reads nothing
 * from the controls. While LoadingDataFile is set, control events do not start this chain, so code
 * can fill the controls one after another. DataSaved is 0 once the position has changed and 1
 * after a successful save.
 */
#include "programs/masonrywall/app/main_window.h"

#include "programs/masonrywall/analysis/check_wall.h"
#include "programs/masonrywall/model/data_file.h"
#include "programs/masonrywall/model/input_limits.h"
#include "programs/masonrywall/app/load_compilation.h"
#include "programs/masonrywall/app/option_dialogs.h"
#include "programs/masonrywall/print/result_view.h"
#include "programs/masonrywall/graphics/wall_drawing.h"
#include "programs/masonrywall/print/printout.h"

#include "common/ui/file_commands.h"
#include "common/ui/calculator_dialog.h"
#include "common/ui/guarded.h"
#include "common/ui/page_header_dialog.h"
#include "common/ui/program_frame.h"
#include "common/ui/print_settings_dialog.h"
#include "common/ui/program_info_dialog.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/project_manager.h"
#include "common/ui/remarks_dialogs.h"
#include "common/ui/save_picture.h"
#include "common/ui/save_question.h"
#include "common/ui/suite_toolbar.h"
#include "common/ui/system_info_dialog.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/button_face.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/shell.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"
#include "platform/ui/zoom_frame.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QPainter>
#include <QStyle>

#include <limits>

namespace masonrywall {

using platform::MsgBox;

namespace {

const QString kTitle = QStringLiteral(" BRAMIL SOFTWARE 2011");
const QString kDataFilter = QStringLiteral("Dateien von Brickora 3.1 (*.bk3)|*.bk3|alle Dateien (*.*)|*.*");
const QColor kFrameTitle(0, 0, 255);
// The drawing's places are given from the top of the window; the client area
// starts below the toolbar.
constexpr double kClientTop = 420;

// The click and lost-focus handlers connected in this window run through here, so they share one
// error caption. The callable is forwarded, so a temporary lambda is passed on without a copy.
template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

// Position and size are in twips and count from the parent's corner, not from the window's.
// Controls inside a frame therefore keep their places when the frame itself is moved.
QGroupBox* frame(QWidget* parent, const QString& caption, double l, double t, double w, double h)
{
    auto* f = new QGroupBox(caption, parent);
    f->setStyleSheet(QStringLiteral("QGroupBox::title { color: blue; }"));
    platform::setTwipsGeometry(f, l, t, w, h);
    return f;
}

// length: the most characters the engineer may type, 0 for any number.
platform::ValueBox2* valueBox(QWidget* parent, const QString& name, const QString& label, const QString& unit,
                              double left, double top, double min, double max, const char* prec, int length,
                              double labelWidth = 1500, double dimWidth = 1500)
{
    auto* b = new platform::ValueBox2(parent);
    b->setObjectName(name);
    b->setLabeltext(label);
    b->setDimension(unit);
    b->setLabeltextwidth(labelWidth);
    b->setTextboxwidth(1000);
    b->setDimlabelwidth(dimWidth);
    b->setMinvalue(min);
    b->setMaxvalue(max);
    // A null prec leaves the box with its own number format. Callers pass "0.00" for the
    // thickness, the strength and the unit weight.
    if (prec)
        b->setPrec(QString::fromLatin1(prec));
    b->setMaxlength(length);
    // Label, entry field and unit stand side by side, so the width is the sum of the three. The
    // wall height box, for example, takes 1500 + 1000 + 500 = 3000 twips. A changed field width
    // has to be changed here and in setTextboxwidth together.
    platform::setTwipsGeometry(b, left, top, labelWidth + 1000 + dimWidth, 300);
    return b;
}

// The window's buttons show a pointer of their own over them.
constexpr Qt::CursorShape kButtonCursor = Qt::PointingHandCursor;

// The height of 300 twips is that of a value box, so a button given the same top as a box sits
// level with it in the row.
QPushButton* smallButton(QWidget* parent, const QString& caption, const QString& tip, double l, double t, double w = 375)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(tip);
    b->setCursor(kButtonCursor);
    platform::setTwipsGeometry(b, l, t, w, 300);
    return b;
}

// The colour arrives packed in one number and is split into red, green and blue for the style
// sheet. Without withColour the style sheet is not touched, so the label keeps whatever colour it
// had before.
void setLine(QLabel* label, const ResultLine& line, bool withColour)
{
    label->setText(line.text);
    if (withColour)
        label->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3)")
                                 .arg(platform::redOf(line.color))
                                 .arg(platform::greenOf(line.color))
                                 .arg(platform::blueOf(line.color)));
}

// The printer set-up (kept in dialog); false when there is no printer,
// which what (the drawing or the calculation) is then said not to be
// printed on, and, where cancelStops, when it is cancelled. Otherwise a
// cancelled set-up prints on the printer that was current before.
bool choosePrinter(std::unique_ptr<platform::PrintSetup>& dialog, const QString& what, bool cancelStops)
{
    // Each call replaces the caller's dialog with a new one. The caller owns it, so the chosen
    // set-up is still there after this function has returned.
    dialog = std::make_unique<platform::PrintSetup>();
    dialog->PD_PrintSetup = true;
    dialog->ShowPrinter(nullptr);
    // This test comes before the one for a printer, so a user who cancels a calculation print gets
    // no message about a missing printer as well.
    if (cancelStops && dialog->Cancelled())
        return false;
    if (!platform::Printer::instance().available()) {
        MsgBox(QStringLiteral("Es ist kein Drucker verfügbar. ") + what + QStringLiteral(" wurde nicht gedruckt."),
               platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
        return false;
    }
    return true;
}

} // namespace

Form1::Form1(WallState& state)
    : platform::MainForm(nullptr)
    , common::PositionMainWindow<Form1>(QStringLiteral("masonrywall"))
    , CmDialog1(this)
    , CmDialog2(this)
    , state_(state)
{
    // A fixed layout: no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Form_Unload hands this function on when the window is unloaded. Keeping it as a member
    // leaves the way the program ends in one replaceable place.
    endProgram_ = [] { QCoreApplication::quit(); };
    // The form has to see keys before the focused control does, because Form_KeyPress turns Enter
    // inside a field into a step to the next field.
    setKeyPreview(true);
    buildMenu();
    buildWindow();
    // The layout holds the window at its size hint, so the user cannot drag it larger or smaller.
    // This comes last, when the menu, the toolbar and the client area have been built.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The load compilation goes first, because its callback calls takeCompiledLoad on this window. The
// child controls are destroyed only later, by the base class, when the members here are already
// gone. Cutting their connections now keeps a late signal, such as a lost focus, from running a
// handler on a half-destroyed window.
Form1::~Form1()
{
    delete loadCompilation_.data();
    for (QObject* o : findChildren<QObject*>())
        QObject::disconnect(o, nullptr, this, nullptr);
}

// The menu and the toolbar both take their commands from here, so a button and its menu entry
// cannot drift apart. bindFileCommands adds this window's file operations to the general ones.
common::SuiteCommands Form1::suiteCommands()
{
    common::SuiteCommands c = common::suiteCommands(*this, CmDialog2);
    common::bindFileCommands(c, *this);
    return c;
}

void Form1::buildMenu()
{
    const common::SuiteCommands c = suiteCommands();
    const common::CommandGuard guard = common::guardedBy(QStringLiteral(" Fehler"));
    common::ProgramFrame f;
    // The menu shows Ctrl+C; the key itself goes through the close key, which
    // takes it from the value boxes too.
    f.menus = {
        common::suiteFileMenu(c, true),
        common::menuCommand(QStringLiteral("Pro&jektdaten"), c.projectData),
        common::suiteOptionsMenu(c, QStringLiteral("&Optionen"), true),
        common::menuCommand(QStringLiteral("Comp&uterkonfiguration"), c.systemInfo),
        common::menuCommand(QStringLiteral("&Taschenrechner"), c.calculator),
        common::menuOf(QStringLiteral("&Hilfe"),
                       {common::menuCommand(
                            QStringLiteral("&Programmhilfe"),
                            [] { platform::showHelpContents(QStringLiteral("bk10.hlp")); }, QKeySequence(Qt::Key_F2)),
                        common::menuCommand(
                            QStringLiteral("&Info"),
                            [this] { common::showProgramInfoDialog(*this, common::masonrywallProgramInfo()); },
                            QKeySequence(Qt::Key_F3))})};
    f.buttons = common::suiteToolButtons(this);
    f.toolbarClick = [this](int i) { Toolbar1_ButtonClick(i); };
    f.panels = {{4000, platform::sbrText, QStringLiteral("Brickora DIN 1053-100"), true}};
    f.statusClick = c.calendar;
    common::buildProgramFrame(*this, f, guard);
    common::addCloseKey(this, c.close, guard);

    platform::Toolbar* tb = toolbar();
    // These four buttons are created with the toolbar and not in buildWindow. SetZoomCursor uses
    // ComZoomAus on every redraw, so buildMenu must have run before the first drawing.
    ComZoomAus = new QPushButton(common::toolPicture(common::ToolPicture::ZoomReset), QString());
    ComZoomAus->setToolTip(QStringLiteral("Grafische Darstellung in Originalgröße"));
    tb->addPlaceholder(450, ComZoomAus);
    ComDruck = new QPushButton(common::toolPicture(common::ToolPicture::PrintGraphic), QString());
    ComDruck->setToolTip(QStringLiteral("Grafik drucken"));
    tb->addPlaceholder(450, ComDruck);
    ComScreenShot = new QPushButton(common::toolPicture(common::ToolPicture::SaveGraphic), QString());
    ComScreenShot->setToolTip(QStringLiteral("Grafik abspeichern"));
    tb->addPlaceholder(450, ComScreenShot);
    ComBem = new QPushButton(QStringLiteral("Bemerkungen"));
    ComBem->setToolTip(QStringLiteral("Bemerkungen zur Position eingeben"));
    tb->addPlaceholder(1500, ComBem);
    for (QPushButton* b : {ComZoomAus, ComDruck, ComScreenShot, ComBem})
        b->setCursor(kButtonCursor);
    connect(ComZoomAus, &QPushButton::clicked, this, [this] { guarded([this] { ComZoomAus_Click(); }); });
    connect(ComDruck, &QPushButton::clicked, this, [this] { guarded([this] { ComDruck_Click(); }); });
    connect(ComScreenShot, &QPushButton::clicked, this, [this] { guarded([this] { ComScreenShot_Click(); }); });
    connect(ComBem, &QPushButton::clicked, this, [this] { guarded([this] { ComBem_Click(); }); });
    // The toolbar height and kClientTop have to be the same number, because buildWindow subtracts
    // kClientTop from places that were measured from the top of the window.
    tb->setTwipsHeight(kClientTop);
}

void Form1::buildWindow()
{
    QWidget* area = client();
    platform::setTwipsSize(area, 12870, 10000);
    area->setMinimumSize(area->size());

    // Systemwerte
    QGroupBox* sys = frame(area, QStringLiteral("Systemwerte"), 60, 60, 6240, 4260);
    // All option buttons of this frame share one parent, and Qt would then let only one of them be
    // on at a time. A button group for each question lets the support kind, the support position
    // and the pier kind be chosen independently.
    auto* supports = new QButtonGroup(this);
    const char* supportCaptions[3] = {"zweiseitig gehalten", "dreiseitig gehalten", "vierseitig gehalten"};
    for (int i = 0; i < 3; ++i) {
        Option1[std::size_t(i)] = new platform::OptionButton(QString::fromUtf8(supportCaptions[i]), sys);
        platform::setTwipsGeometry(Option1[std::size_t(i)], 120, 280 + 280 * i, 2300, 260);
        supports->addButton(Option1[std::size_t(i)]);
    }
    auto* position = new QButtonGroup(this);
    Option3[0] = new platform::OptionButton(QStringLiteral("Zwischenauflager"), sys);
    Option3[1] = new platform::OptionButton(QStringLiteral("Endauflager"), sys);
    for (int i = 0; i < 2; ++i) {
        platform::setTwipsGeometry(Option3[std::size_t(i)], 2600, 280 + 280 * i, 2000, 260);
        position->addButton(Option3[std::size_t(i)]);
    }
    ComInfo1 = smallButton(sys, QStringLiteral("i"), QStringLiteral("Informationen zum Verfahren"), 5700, 280, 450);
    auto* pier = new QButtonGroup(this);
    Option2[0] = new platform::OptionButton(QStringLiteral(" Wand oder Pfeiler   (Lochanteil bei Pfeilern  < 35 %)"), sys);
    Option2[1] = new platform::OptionButton(QStringLiteral(" anderer Pfeiler"), sys);
    for (int i = 0; i < 2; ++i) {
        platform::setTwipsGeometry(Option2[std::size_t(i)], 120, 1160 + 280 * i, 6000, 260);
        pier->addButton(Option2[std::size_t(i)]);
    }
    // The index in Textbox1 is the meaning of the box: 0 height, 1 width, 2 thickness, 3 span.
    // Zuordnen, setControlsFromModel and setDefaultControls rely on that order. The thickness is
    // entered in cm and the other three in m.
    Textbox1[0] = valueBox(sys, QStringLiteral("Textbox1_0"), QStringLiteral("Höhe hs ="), QStringLiteral("m"), 120, 1840,
                           kWallHeightBox.min, kWallHeightBox.max, nullptr, 7, 1500, 500);
    Textbox1[1] = valueBox(sys, QStringLiteral("Textbox1_1"), QStringLiteral("Wandbreite b ="), QStringLiteral("m"), 120,
                           2200, kWallWidthBox.min, kWallWidthBox.max, nullptr, 7, 1500, 500);
    Textbox1[2] = valueBox(sys, QStringLiteral("Textbox1_2"), QStringLiteral(" Wanddicke d ="), QStringLiteral("cm"), 120,
                           2560, kWallThicknessBox.min, kWallThicknessBox.max, "0.00", 7, 1500, 500);
    Textbox1[3] = valueBox(sys, QStringLiteral("Textbox1_3"), QStringLiteral("Stützweite l ="), QStringLiteral("m"), 120,
                           2920, kSlabSpanBox.min, kSlabSpanBox.max, nullptr, 7, 1500, 500);
    Check1 = new platform::CheckBox(QStringLiteral("Decke ist flächig aufgelagert"), sys);
    platform::setTwipsGeometry(Check1, 120, 3380, 6000, 260);
    Check2 = new platform::CheckBox(QStringLiteral("Decke ist Dachdecke / oberste Decke (phi3 = 0,33)"), sys);
    platform::setTwipsGeometry(Check2, 120, 3680, 6000, 260);
    // The fixed sketch of wall and slab beside the boxes.
    auto* sketch = new QLabel(sys);
    sketch->setStyleSheet(QStringLiteral("color: blue"));
    {
        // The shapes below use fixed pixel coordinates, while the pixmap is sized in twips. At 96
        // dpi a pixel is 15 twips, so 2200 by 1650 twips give about 146 by 110 pixels. The drawing
        // reaches 140 across and 106 down, so a smaller pixmap would cut it off.
        QPixmap pix(platform::twipsToPixels(2200), platform::twipsToPixels(1650));
        pix.fill(Qt::transparent);
        QPainter p(&pix);
        p.setPen(Qt::black);
        p.setBrush(QColor(200, 120, 90));
        p.drawRect(60, 30, 24, 60);
        p.setBrush(Qt::lightGray);
        p.drawRect(10, 20, 130, 10);
        p.setPen(Qt::blue);
        p.drawText(QRect(80, 4, 60, 14), Qt::AlignCenter, QStringLiteral("  l "));
        p.drawText(QRect(90, 50, 30, 14), Qt::AlignLeft, QStringLiteral("hs"));
        p.drawText(QRect(60, 92, 24, 14), Qt::AlignCenter, QStringLiteral("d"));
        // The painter has to let go of the pixmap before the label takes it.
        p.end();
        sketch->setPixmap(pix);
    }
    platform::setTwipsGeometry(sketch, 3900, 1800, 2200, 1650);

    // Materialauswahl
    QGroupBox* mat = frame(area, QStringLiteral("Materialauswahl"), 60, 4380, 6240, 1720);
    auto* matLabel = new QLabel(QStringLiteral("SFK / Mörtelgruppe  bzw. Betonfestigkeit:"), mat);
    platform::setTwipsGeometry(matLabel, 120, 280, 6000, 280);
    MaterialBox = new platform::ComboBox(mat);
    MaterialBox->setObjectName(QStringLiteral("MaterialBox"));
    platform::setTwipsGeometry(MaterialBox, 120, 580, 2700, 330);
    Command3 = smallButton(mat, QStringLiteral("..."), QStringLiteral("Steinart festlegen"), 2900, 595, 450);
    Textbox3 = valueBox(mat, QStringLiteral("Textbox3"), QStringLiteral("Druckfestigkeit fk bzw. fck ="),
                        QStringLiteral("MN/m²"), 120, 1000, kStrengthBox.min, kStrengthBox.max, "0.00", 0, 2800, 800);
    Textbox5 = valueBox(mat, QStringLiteral("Textbox5"), QStringLiteral("Eigengewicht G ="), QStringLiteral("kN/m³"), 120,
                        1340, kUnitWeightBox.min, kUnitWeightBox.max, "0.00", 0, 2800, 800);

    // Belastung
    QGroupBox* load = frame(area, QStringLiteral("Belastung"), 60, 6160, 6240, 3720);
    Textbox2[0] = valueBox(load, QStringLiteral("Textbox2_0"), QStringLiteral("Nd  ="), QStringLiteral("kN bzw. kN/m"),
                           120, 300, kAxialLoadBox.min, kAxialLoadBox.max, nullptr, 12, 1000, 2900);
    Command2 = smallButton(load, QStringLiteral("i"), QStringLiteral("Informationen zur Last"), 5100, 300);
    Command1 = smallButton(load, QStringLiteral("Σ..."), QStringLiteral("Lastzusammenstellung erstellen / bearbeiten"),
                           5550, 300, 600);
    Textbox2[1] = valueBox(load, QStringLiteral("Textbox2_1"), QStringLiteral("MEd  ="),
                           QStringLiteral("kNm (z.B. aus Windscheibe)"), 120, 660, kMomentBox.min,
                           kMomentBox.max, nullptr, 12, 1000, 2900);
    // The index does not follow the order on screen: the minimum axial load is number 3 but stands
    // above the shear force, which is number 2. Code that goes by index must keep to the numbers
    // and not to the rows.
    Textbox2[3] = valueBox(load, QStringLiteral("Textbox2_3"), QStringLiteral("min. Nd  ="),
                           QStringLiteral("kN bzw. kN/m (am Wandkopf)"), 120, 1020, kMinAxialLoadBox.min, kMinAxialLoadBox.max, nullptr, 12, 1000, 2900);
    Command5 = smallButton(load, QStringLiteral("i"), QStringLiteral("Informationen zur Last"), 5100, 1020);
    Textbox2[2] = valueBox(load, QStringLiteral("Textbox2_2"), QStringLiteral("VEd  ="),
                           QStringLiteral("kN (z.B. aus Windscheibe)"), 120, 1380, kShearForceBox.min,
                           kShearForceBox.max, nullptr, 12, 1000, 2900);
    Command4 = smallButton(load, QStringLiteral("..."), QStringLiteral("Einstellung zu Wandbelastung"), 5100, 1380);
    Check3 = new platform::CheckBox(QStringLiteral("außergewöhnliche LFK"), load);
    platform::setTwipsGeometry(Check3, 120, 1760, 4000, 260);
    auto* note = new QLabel(
        QStringLiteral("Die Vertikallast Nd wirkt am Wandkopf, was bedeutet, daß das Eigengewicht der Wand  nicht mit Nd "
                       "erfaßt wird.  Das Programm ermittelt das Eigengewicht automatisch und addiert diese Last zu Nd. "
                       "Das Moment MEd wird für den Beiwert phi1 angesetzt,    sowie für den Nachweis der Randdehnung und "
                       "den Schubnach-  weis. Die Schubkraft VEd wird für den Schubnachweis (Scheiben- schub) angesetzt."),
        load);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128)"));
    platform::setTwipsGeometry(note, 120, 2080, 6060, 1500);

    // Drawing area
    Picture2 = new platform::PictureBox(area);
    Picture2->setBackColor(platform::vbWindowBackground);
    // Measured from the top of the window the drawing starts at 480, so in the client area it
    // starts at 480 - 420 = 60. That puts its upper edge level with the first frame on the left.
    Picture2->Move(6360, 480 - kClientTop, 6135, 6255);
    // Picture1 is a child of Picture2, which acts as a fixed opening in front of it. A drawing
    // larger than the opening is clipped there, and the scroll bars shift the inner box behind it.
    Picture1 = new platform::PictureBox(Picture2);
    Picture1->setAutoRedraw(true);
    Picture1->Move(0, 0, 6135, 6255);
    Picture1->setBackColor(platform::vbWindowBackground);
    VScroll1 = new platform::ScrollBar(Qt::Vertical, area);
    VScroll1->setSingleStep(100);
    VScroll1->setPageStep(100);
    platform::setTwipsGeometry(VScroll1, 12480, 480 - kClientTop, 255, 6255);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, area);
    HScroll1->setSingleStep(100);
    HScroll1->setPageStep(100);
    platform::setTwipsGeometry(HScroll1, 6360, 6720 - kClientTop, 6135, 255);
    // Each bar moves its own edge of the drawing: a zoom puts the drawing
    // back at the corner and leaves the bars where they were.
    for (auto signal : {&platform::ScrollBar::Change, &platform::ScrollBar::Scroll}) {
        // The offset is the negative of the bar's value: at 300 the drawing's top lies at -300 and
        // a lower part comes into the opening. Both signals are connected so that the drawing
        // follows during a drag and also after a click on the bar.
        connect(VScroll1, signal, this, [this] { Picture1->setTop(-VScroll1->Value()); });
        connect(HScroll1, signal, this, [this] { Picture1->setLeft(-HScroll1->Value()); });
    }
    connect(Picture1, &platform::PictureBox::Click, this, [this] { guarded([this] { Picture1_Click(); }); });

    // Nachweise
    QGroupBox* checks = frame(area, QStringLiteral("Nachweise"), 6360, 6720, 6375, 3160);
    // The index of a label is also the index of its line in the model for 0, 3 and 4. Labels 1 and
    // 2 hold fixed hints instead, so their captions are set separately and they stand lower down,
    // at 1380 and 1640. The three result labels follow each other at 300, 600 and 900.
    const char* captions[5] = {"eta B+N", "", "", "eta Schub", "eta Schub"};
    const double tops[5] = {300, 1380, 1640, 600, 900};
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(QString::fromUtf8(captions[i]), checks);
        l->setObjectName(QStringLiteral("Label5_%1").arg(i));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        platform::setTwipsGeometry(l, 120, tops[i], 6150, 260);
        Label5[std::size_t(i)] = l;
    }
    Label5[1]->setText(QStringLiteral("Hinweis: Höhe überschreitet zul. Wert für vereinfachtes Verfahren!"));
    Label5[2]->setText(QStringLiteral("Hinweis: Stützweite l überschreitet zul. Wert für vereinfachtes Verfahren!"));
    for (int i : {1, 2}) {
        // A narrower font than the result lines': in theirs the hints run past the frame.
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(8);
        f.setBold(true);
        Label5[std::size_t(i)]->setFont(f);
        Label5[std::size_t(i)]->setStyleSheet(QStringLiteral("color: red"));
        // The hints stay hidden until Zuordnen finds a height or a span above its limit. Their
        // text never changes, only their visibility.
        Label5[std::size_t(i)]->hide();
    }
    ComErgEins = new QPushButton(QStringLiteral("Ergebnisse"), checks);
    ComErgEins->setToolTip(QStringLiteral("Ergebnisse einsehen"));
    platform::setTwipsGeometry(ComErgEins, 3000, 2450, 1500, 500);
    ComErgDruck = new QPushButton(QStringLiteral("Drucken"), checks);
    ComErgDruck->setToolTip(QStringLiteral("Werte ausdrucken"));
    platform::setTwipsGeometry(ComErgDruck, 4680, 2450, 1500, 500);
    ComErgEins->setCursor(kButtonCursor);
    ComErgDruck->setCursor(kButtonCursor);

    // Handlers
    for (platform::ValueBox2* b : Textbox1)
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([this] { inputChanged(); }); });
    // A typed number is taken over when its box loses the focus and not at each key, so a
    // half-typed value is not calculated. Enter moves the focus on and so has the same effect.
    for (platform::ValueBox2* b : Textbox2)
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([this] { inputChanged(); }); });
    for (platform::ValueBox2* b : {Textbox3, Textbox5})
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([this] { inputChanged(); }); });
    // One handler serves all options and check boxes. It does not need to know which one was
    // clicked, because Zuordnen reads every control again each time.
    auto click = [this] { guarded([this] { inputChanged(); }); };
    for (auto* o : Option1)
        connect(o, &platform::OptionButton::Click, this, click);
    for (auto* o : Option2)
        connect(o, &platform::OptionButton::Click, this, click);
    for (auto* o : Option3)
        connect(o, &platform::OptionButton::Click, this, click);
    for (auto* c : {Check1, Check2, Check3})
        connect(c, &platform::CheckBox::Click, this, click);
    connect(MaterialBox, &platform::ComboBox::Click, this, [this] { guarded([this] { MaterialBox_Click(); }); });
    // The member pointer is copied into the connected slot, since the parameter itself is gone as
    // soon as this helper returns. The inner lambda may take it by reference, because the slot's
    // own copy is still alive while the handler runs.
    auto button = [this](QPushButton* b, void (Form1::*m)()) {
        connect(b, &QPushButton::clicked, this, [this, m] { guarded([&] { (this->*m)(); }); });
    };
    button(Command1, &Form1::Command1_Click);
    button(Command2, &Form1::Command2_Click);
    button(Command3, &Form1::Command3_Click);
    button(Command4, &Form1::Command4_Click);
    button(Command5, &Form1::Command5_Click);
    button(ComInfo1, &Form1::ComInfo1_Click);
    button(ComErgEins, &Form1::ComErgEins_Click);
    button(ComErgDruck, &Form1::ComErgDruck_Click);
}

// The frame is created at the first use, because it needs the two picture boxes and the scroll
// bars that buildWindow makes. The factor is 1.15 after any number of steps, and seven such steps
// come to about 2.66 times. At the limit the user gets message 5.
platform::ZoomFrame& Form1::zoomFrame()
{
    if (!zoom_) {
        platform::ZoomRule rule;
        rule.growth = 1.15;
        rule.factorAfter = [](int) { return 1.15; };
        rule.maxSteps = 7;
        rule.limitMessage = [this] { Message(5); };
        zoom_ = std::make_unique<platform::ZoomFrame>(*Picture2, *Picture1, *HScroll1, *VScroll1, rule);
    }
    return *zoom_;
}

// --- start-up ---------------------------------------------------------------

void Form1::Form_Load()
{
    setWindowTitle(kTitle);
    // The fixed size first, so that the window is centred as it will be shown.
    adjustSize();
    centerOnScreen();
    platform::giveLoadedFormsButtonFace(*this);
    Model& m = model();
    m.remarks.reset();
    platform::doEvents();
    common::Einstellungenladen(*this);
    m.ZoomFactor = 1;
    ZoomStepCount = 0;
    LoadingDataFile = false;
    m.DataSaved = 0;
    state_.suite.print.PrintPageNumbers = -1;
    state_.suite.CloseConfirmed = false;
    PendingFileCommand.clear();
    common::setUpDataFileDialog(CmDialog1, kDataFilter, QStringLiteral("bk3"), state_.suite.project.ProjectPath);
    // The drawing fills its opening from the corner, which is the unzoomed state that belongs to a
    // factor of 1 and a step count of 0.
    Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
    setDefaultControls();
    m.setNewPositionInputs();
    fillMaterialBox();
    // Material rows count from 1 and list entries from 0, hence the subtraction. Row and strength
    // are set again below, so they are right whether or not the selection has run
    // MaterialBox_Click.
    MaterialBox->setListIndex(kDefaultMaterialRow - 1);
    m.MaterialIndex = kDefaultMaterialRow;
    Textbox3->setValue(materialRow(kDefaultMaterialRow).strength);
    Zuordnen();
    Berechnung();
    state_.suite.project.PositionNumber = common::Cell(QStringLiteral("1"));
    state_.suite.project.ProjectDate = common::Cell(QString());
    state_.suite.project.PositionText.clear();
    common::showProjectDataDialog(*this);
    // This has to stay last, because handlers that run while the controls are being filled set the
    // mark to 0. A freshly started program with its default position thus counts as saved.
    m.DataSaved = 1;
}

// The flag is put back to what it was and not simply cleared. Called from Form_Load it goes from
// false to true and back to false; called from NewDataFile it stays true, so the caller can go on
// filling controls. The material and its strength are not set here, because the list may still be
// empty.
void Form1::setDefaultControls()
{
    const bool loading = LoadingDataFile;
    LoadingDataFile = true;
    Option1[0]->setValue(true);
    Option2[0]->setValue(true);
    Option3[0]->setValue(true);
    Check1->setValue(1);
    Check2->setValue(0);
    Check3->setValue(0);
    Textbox1[0]->setValue(2.65);
    Textbox1[1]->setValue(2.5);
    Textbox1[2]->setValue(24);
    Textbox1[3]->setValue(5);
    Textbox5->setValue(10);
    Textbox2[0]->setValue(50);
    Textbox2[1]->setValue(0);
    Textbox2[2]->setValue(0);
    Textbox2[3]->setValue(5);
    LoadingDataFile = loading;
}

void Form1::fillMaterialBox()
{
    const bool loading = LoadingDataFile;
    LoadingDataFile = true;
    MaterialBox->Clear();
    // Rows are added in order from 1, so row n stands at list index n - 1. MaterialBox_Click and
    // setControlsFromModel convert by that rule, and sorting the list would break them.
    for (int row = 1; row <= kMaterialCount; ++row)
        MaterialBox->AddItem(materialName(row));
    LoadingDataFile = loading;
}

// --- assignment and checks ------------------------------------------------------

void Form1::inputChanged()
{
    // During a load the controls are partly new and partly old. Reading them then would write a
    // mixture into the model, so only the mark for unsaved input is changed.
    if (!LoadingDataFile) {
        Zuordnen();
        Berechnung();
    }
    model().DataSaved = 0;
}

// Copies in one direction only, from the controls to the model, so anything changed in the model
// alone is overwritten here if a control stands for it. It also decides on the two hints, locks or
// opens the shear force box and redraws, but it does not calculate.
void Form1::Zuordnen()
{
    Model& m = model();
    // The kind is stored from 1 to 3, so the second option gives 2. If no option is on, the model
    // keeps the kind it had.
    for (int i = 0; i < 3; ++i)
        if (Option1[std::size_t(i)]->Value())
            m.SupportKind = Int16(i + 1);
    m.WallOrPier = Option2[0]->Value() ? 1 : 2;
    if (Option3[0]->Value())
        m.SupportPosition = 1;
    else if (Option3[1]->Value())
        m.SupportPosition = 2;
    m.SlabBearsFully = Check1->Value() == 1;
    m.RoofSlab = Check2->Value() == 1;
    m.AccidentalCombination = Check3->Value() == 1;
    // Most numbers are narrowed to single precision here, while the strength, the moment and the
    // minimum axial load stay double. setControlsFromModel has to undo the narrowing for display,
    // so a field whose type changes needs a change there too.
    m.WallHeight = float(Textbox1[0]->value());
    m.WallWidth = float(Textbox1[1]->value());
    m.WallThickness = float(Textbox1[2]->value());
    m.SlabSpan = float(Textbox1[3]->value());
    m.CompressiveStrength = Textbox3->value();
    m.UnitWeight = float(Textbox5->value());
    m.AxialLoad = float(Textbox2[0]->value());
    m.DesignMoment = Textbox2[1]->value();
    m.ShearForce = float(Textbox2[2]->value());
    m.MinAxialLoad = Textbox2[3]->value();
    m.HasShearForce = m.ShearForce != 0;
    Label5[1]->hide();
    Label5[2]->hide();
    // The texts of an earlier run are removed from the model and from the window, so that an old
    // shear or edge-strain result cannot stay beside new input.
    m.lines[3].text.clear();
    m.lines[4].text.clear();
    Label5[3]->clear();
    Label5[4]->clear();
    // The limit itself is still allowed: 2.75 m shows no hint and 2.76 m does. The same holds for
    // the span at 6 m. The hints only inform and do not stop the calculation here.
    if (m.WallHeight > 2.75f)
        Label5[1]->show();
    if (m.SlabSpan > 6.0f)
        Label5[2]->show();
    if (isMasonryRow(m.MaterialIndex)) {
        Textbox2[2]->setInputenabled(true);
    } else {
        // For the other materials the shear force is set to zero and its box locked. The model has
        // already taken the old number from the box further up, so both shear fields must be
        // cleared again here. Going back to masonry opens the box with 0 and not with the earlier
        // force.
        Textbox2[2]->setValue(0);
        Textbox2[2]->setInputenabled(false);
        m.ShearForce = 0;
        m.HasShearForce = false;
    }
    // The drawing is made from the model, so it comes after the last assignment.
    Zeichnen();
}

// Works on the model alone. After a change in the controls Zuordnen must therefore run first,
// while a dialog that has written to the model can call this directly.
void Form1::Berechnung()
{
    CheckWall(model());
    showLines();
}

void Form1::showLines()
{
    const Model& m = model();
    setLine(Label5[0], m.lines[0], true);
    setLine(Label5[3], m.lines[3], true);
    // The edge-strain line keeps the colour of the window.
    setLine(Label5[4], m.lines[4], false);
}

void Form1::Zeichnen()
{
    DrawWallSection(*Picture1, model());
    // Handlers that show a waiting pointer while they work rely on this to put the normal pointers
    // back after the redraw.
    SetZoomCursor();
}

void Form1::ResetZoom()
{
    zoomFrame().reset(ZoomStepCount, model().ZoomFactor);
}

void Form1::SetZoomCursor()
{
    Picture1->setMousePointer(platform::vbCrosshair);
    ComZoomAus->setCursor(kButtonCursor);
}

QImage Form1::drawingPicture()
{
    // Drawn off the screen, so the window's canvas keeps its background.
    return WallSectionPicture(model(), Picture1->Width(), Picture1->Height());
}

void Form1::MaterialBox_Click()
{
    Model& m = model();
    const int index = MaterialBox->ListIndex();
    // An index of -1 means that nothing is selected. The row, its strength and the mark for
    // unsaved input then stay as they are.
    if (index < 0 || index >= kMaterialCount)
        return;
    m.MaterialIndex = Int16(index + 1);
    // The table's strength replaces whatever was typed, also during a load. Choosing the third
    // entry, index 2, takes the strength of row 3. Code that wants to keep another strength has to
    // set the box after the list and not before it.
    Textbox3->setValue(materialRow(m.MaterialIndex).strength);
    if (!LoadingDataFile) {
        Zuordnen();
        Berechnung();
    }
    // A new material is a change of the position like any other.
    m.DataSaved = 0;
}

// Codes other than 1 and 5 show nothing, so a new code needs its own branch here.
void Form1::Message(int code)
{
    if (code == 1)
        MsgBox(QStringLiteral("Division durch Null ! "), platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Hinweis"));
    else if (code == 5)
        MsgBox(QStringLiteral("Maximale Vergrößerung erreicht ! "), platform::vbOKOnly | platform::vbExclamation,
               QStringLiteral("Hinweis"));
}

void Form1::Form_KeyPress(int& keyAscii)
{
    // No widget may have the focus, so the pointer is tested before it is used. A value box
    // consists of several widgets and the focus sits on an inner one, which is why the test asks
    // for the ancestor and not for the box itself.
    QWidget* focus = QApplication::focusWidget();
    bool inField = focus && (MaterialBox == focus || MaterialBox->isAncestorOf(focus));
    for (platform::ValueBox2* b : {Textbox1[0], Textbox1[1], Textbox1[2], Textbox1[3], Textbox2[0], Textbox2[1],
                                   Textbox2[2], Textbox2[3], Textbox3, Textbox5})
        inField = inField || (focus && b->isAncestorOf(focus));
    if (inField && keyAscii == 13) {
        // Setting the code to 0 uses up the key, so the field does not handle Enter as well. The
        // lost focus that follows is what brings the new value into the calculation.
        keyAscii = 0;
        focusNextField();
    }
    model().DataSaved = 0;
}

// --- zoom, screenshot, print of the drawing ------------------------------------------

void Form1::Picture1_Click()
{
    Picture1->setMousePointer(platform::vbHourglass);
    // The redraw is needed only if the step has really enlarged the drawing. At the limit nothing
    // is redrawn, so the pointer has to be restored separately below or the hourglass would stay.
    if (zoomFrame().step(ZoomStepCount, model().ZoomFactor, true) == platform::ZoomFrame::Step::Zoomed)
        Zeichnen();
    SetZoomCursor();
}

void Form1::ComZoomAus_Click()
{
    // The waiting pointer needs no reset of its own here, because Zeichnen ends with
    // SetZoomCursor.
    ComZoomAus->setCursor(Qt::WaitCursor);
    ResetZoom();
    Zeichnen();
}

void Form1::ComScreenShot_Click()
{
    common::SavePictureRequest r;
    r.title = QStringLiteral("Screenshot sichern");
    r.filter = QStringLiteral("Screenshots (*.bmp)|*.bmp");
    r.defaultExt = QStringLiteral("bmp");
    // Only an existing file can be named; it is replaced after the question.
    r.name = common::PictureName::Existing;
    common::SavePictureWithDialog(CmDialog2, *Picture1, r);
}

void Form1::ComDruck_Click()
{
    PrintSystemDrawing();
}

void Form1::PrintSystemDrawing()
{
    // Without a printer, or when the page fails, the user is told: a print
    // that did not happen would pass for done. The window's drawing is
    // redrawn either way.
    if (!choosePrinter(prtDlg, QStringLiteral("Die Grafik"), false)) {
        Zeichnen();
        return;
    }
    platform::Printer& p = platform::Printer::instance();
    PrintPictures pictures;
    pictures.wall = drawingPicture();
    pictures.logo = logoImage();
    PrintDrawingPage(p, state_.suite, pictures);
    // A document that is still open after the page is taken as the sign of success, and EndDoc
    // then finishes it. If it is no longer open the page has failed and the user is told.
    if (p.documentOpen())
        p.EndDoc();
    else
        MsgBox(QStringLiteral("Die Grafik konnte nicht gedruckt werden."), platform::vbOKOnly | platform::vbExclamation,
               QStringLiteral("Drucken"));
    Zeichnen();
}

// --- data file -------------------------------------------------------------------

bool Form1::saveFile(bool)
{
    common::ProjectData& pd = state_.suite.project;
    // A value in a box that still has the focus has not gone through inputChanged yet. Reading the
    // controls again first puts it into the model that is written.
    Zuordnen();
    const QString path = withDataFileExtension(pd.CurrentFileName.str());
    // A name shorter than three characters (empty after a refused open or
    // a cancelled Save As): nothing is written, and the user is told so.
    if (path.isEmpty()) {
        QApplication::beep();
        model().DataSaved = 0;
        MsgBox(QStringLiteral("Die Datei ") + pd.CurrentFileName.str()
                   + QStringLiteral(" konnte nicht gespeichert werden !\nDer Dateiname ist kürzer als drei Zeichen."),
               platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        return false;
    }
    QString error;
    // The file name, the window title and the saved mark change only after this has succeeded.
    // After a failure the position keeps its name and still counts as unsaved.
    if (!saveDataFile(path, model(), pd, &error)) {
        QApplication::beep();
        model().DataSaved = 0;
        MsgBox(QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht gespeichert werden !"),
               platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        return false;
    }
    pd.CurrentFileName = common::Cell(path);
    model().DataSaved = 1;
    setWindowTitle(path);
    // This comes after the mark has been set to 1, so a command that asks about unsaved input
    // finds none. Both failure paths return before it, so a failed save carries nothing out.
    CarryOutFileCommand();
    return true;
}

bool Form1::LoadDataFile()
{
    common::ProjectData& pd = state_.suite.project;
    const QString path = pd.CurrentFileName.str();
    // The ending is tested before the file is read. A name with another ending gets its own
    // message, and the position's data stay as they are.
    if (!hasDataFileExtension(path)) {
        MsgBox(QStringLiteral("Datei passt nicht zum Programm!"), platform::vbOKOnly | platform::vbCritical,
               QStringLiteral(" Fehler"));
        pd.CurrentFileName = common::Cell(QString());
        return false;
    }
    // Read into a copy: a refused file changes nothing.
    Model m = model();
    common::ProjectData p = pd;
    QString problem;
    if (!readDataFile(path, m, p, &problem)) {
        QApplication::beep();
        // The reader's own explanation is added on a new line only if the file as such could be
        // read and its contents were refused. If reading the file is the problem, the general
        // reason alone is shown.
        MsgBox(QStringLiteral("Die Datei ") + path
                   + QStringLiteral(" konnte nicht geöffnet werden ! Die bisherige Position bleibt erhalten.\n")
                   + platform::whyFileRefused(path)
                   + (platform::fileReadProblem(path).isEmpty() && !problem.isEmpty() ? QLatin1Char('\n') + problem
                                                                                       : QString()),
               platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        // The refused name stays nowhere (an open from the dialog puts the
        // position's own name back).
        pd.CurrentFileName = common::Cell(QString());
        CmDialog1.FileName.clear();
        return false;
    }
    // Each control that is set can start its handler. Without the flag the first one would run
    // Zuordnen and copy the remaining old controls over the model just loaded.
    LoadingDataFile = true;
    // Position and project data are taken over together, and only now that the whole file has been
    // accepted.
    model() = m;
    pd = p;
    Picture1->Cls();
    model().DataSaved = 0;
    setWindowTitle(path);
    setControlsFromModel();
    LoadingDataFile = false;
    Zeichnen();
    // This run works out what the file does not put into the controls: the two hints and whether
    // the shear force box is open for the loaded material.
    Zuordnen();
    Berechnung();
    return true;
}

void Form1::setControlsFromModel()
{
    // Works on a copy, because setting the material can run MaterialBox_Click, which writes to the
    // model. The values for the later controls must not change on the way.
    const Model m = model();
    // A kind of 0 counts as 1: the larger of 0 and 1, less 1, gives the first option, and a kind
    // of 3 gives index 2. A kind outside 0 to 3 leaves the options alone, which also keeps the
    // index inside the array.
    if (m.SupportKind >= 0 && m.SupportKind <= 3)
        Option1[std::size_t(std::max<int>(m.SupportKind, 1) - 1)]->setValue(true);
    if (m.WallOrPier == 1 || m.WallOrPier == 2)
        Option2[std::size_t(m.WallOrPier - 1)]->setValue(true);
    if (m.SupportPosition == 1 || m.SupportPosition == 2)
        Option3[std::size_t(m.SupportPosition - 1)]->setValue(true);
    Check1->setValue(m.SlabBearsFully ? 1 : 0);
    Check2->setValue(m.RoofSlab ? 1 : 0);
    Check3->setValue(m.AccidentalCombination ? 1 : 0);
    // A Single's own digits: 2.65f widened as it is would show 2,65000009536743.
    auto single = [](float v) { return platform::val(platform::strNumber(v)); };
    Textbox1[0]->setValue(single(m.WallHeight));
    Textbox1[1]->setValue(single(m.WallWidth));
    Textbox1[2]->setValue(single(m.WallThickness));
    Textbox1[3]->setValue(single(m.SlabSpan));
    MaterialBox->setListIndex(m.MaterialIndex - 1);
    // The stored strength replaces the table's, so a typed one survives.
    Textbox3->setValue(m.CompressiveStrength);
    Textbox5->setValue(single(m.UnitWeight));
    Textbox2[0]->setValue(single(m.AxialLoad));
    Textbox2[1]->setValue(m.DesignMoment);
    Textbox2[2]->setValue(single(m.ShearForce));
    Textbox2[3]->setValue(m.MinAxialLoad);
}

void Form1::NewDataFile()
{
    Model& m = model();
    common::ProjectData& pd = state_.suite.project;
    pd.PositionText.clear();
    CmDialog1.FileName.clear();
    Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
    // The flag stays up until the material has been selected, so the defaults go in without a
    // calculation for each control. One full run follows below, when everything is in place.
    LoadingDataFile = true;
    setDefaultControls();
    m.setNewPositionInputs();
    fillMaterialBox();
    MaterialBox->setListIndex(kDefaultMaterialRow - 1);
    LoadingDataFile = false;
    m.MaterialIndex = kDefaultMaterialRow;
    Textbox3->setValue(materialRow(kDefaultMaterialRow).strength);
    Zuordnen();
    Zeichnen();
    Berechnung();
    // New draws the wall again once the question is through.
    Picture1->Cls();
    pd.PositionNumber = common::Cell(QStringLiteral("1"));
    pd.ProjectDate = common::Cell(QString());
    common::showProjectDataDialog(*this);
    // Set after the project data dialog: a new position counts as unsaved, unlike the default
    // position at program start.
    m.DataSaved = 0;
    // With the name emptied, a later save cannot write over the file of the position that was open
    // before.
    pd.CurrentFileName = common::Cell(QString());
}

// --- file commands ------------------------------------------------------------------

void Form1::ChooseFileToOpen()
{
    CmDialog1.Flags = platform::cdlOFNFileMustExist;
    const QString previousDialogName = CmDialog1.FileName;
    // A cancelled dialog returns before the project data or the model are touched.
    if (CmDialog1.ShowOpen() == platform::DialogResult::Cancelled)
        return;
    common::ProjectData& pd = state_.suite.project;
    const common::Cell previous = pd.CurrentFileName;
    pd.CurrentFileName = common::Cell(CmDialog1.FileName);
    if (!LoadDataFile() && hasDataFileExtension(CmDialog1.FileName)) {
        // The open position stays, under its own name.
        pd.CurrentFileName = previous;
        CmDialog1.FileName = previousDialogName;
    }
}

void Form1::Form_QueryUnload(bool& cancel, int unloadMode)
{
    // Unsaved input is offered for saving before the program ends.
    if (!mayClose(unloadMode))
        cancel = true;
}

void Form1::Form_Unload(bool& cancel)
{
    if (!common::unloadMainWindow(*this, this, endProgram_))
        cancel = true;
}

void Form1::Toolbar1_ButtonClick(int index)
{
    // The commands are put together again for each click and are the same ones that the menu uses.
    common::suiteToolbarClick(index, suiteCommands());
}

// --- dialogs of the position -------------------------------------------------------------

void Form1::takeCompiledLoad(float ned)
{
    // The single as a double, with the digits its binary value holds.
    Textbox2[0]->setValue(double(ned));
    // Setting a box from code does not take the focus away from it, so no handler can be relied on
    // to pick up the new load. The model and the results are therefore brought up to date here.
    Zuordnen();
    Berechnung();
    model().DataSaved = 0;
}

void Form1::Command1_Click()
{
    // The dialog is modeless, so the window can still be used while it is open. It returns the
    // load through the callback, and the pointer is kept so that the destructor can remove the
    // dialog before this window is gone.
    auto* d = new Form24(model(), [this](float ned) { takeCompiledLoad(ned); });
    d->setDeleteOnUnload(true);
    loadCompilation_ = d;
    d->showModeless(this);
}

void Form1::Command2_Click()
{
    auto* d = new Form7();
    d->setDeleteOnUnload(true);
    d->showModeless(this);
}

void Form1::Command3_Click()
{
    // The dialog gets the model itself, so the callback calculates at once. Zuordnen is left out
    // on purpose of order: it would write the controls' values back over the fields they stand
    // for.
    auto* d = new Form4(model(), [this] {
        Berechnung();
        model().DataSaved = 0;
    });
    d->setDeleteOnUnload(true);
    d->showModeless(this);
}

void Form1::Command4_Click()
{
    // As with the stone dialog, only Berechnung runs afterwards. The controls are not read again.
    auto* d = new Form6(model(), [this] {
        Berechnung();
        model().DataSaved = 0;
    });
    d->setDeleteOnUnload(true);
    d->showModeless(this);
}

void Form1::Command5_Click()
{
    // By the rule in this text, a wall 2.5 m wide with a minimum load of 5 kN/m enters the
    // eccentricity with 2.5 x 5 = 12.5 kN. Below 1 m width the entry is the whole load in kN.
    MsgBox(QStringLiteral("Bei Wandbreite b >= 1,00m wird die Belastung in kN/m (je Meter Wandbreite) angesetzt und für "
                          "die Ermittlung von e mit der Wandlänge multipliziert"),
           platform::vbOKOnly | platform::vbInformation, QStringLiteral(" Hinweis"));
}

void Form1::ComInfo1_Click()
{
    auto* d = new Form17();
    d->setDeleteOnUnload(true);
    d->showModeless(this);
}

void Form1::ComBem_Click()
{
    common::showPositionRemarksDialog(*this, common::storeOf(model().remarks));
}

// Viewing and printing both ask here first, so neither shows figures from a refused run. The
// message is shown here, and a caller that gets true has only to return. An invalid eccentricity
// takes precedence over another reason for refusal.
bool Form1::resultsRefused()
{
    const WallResults& r = model().results;
    if (!r.EccentricityInvalid && r.Refusal.isEmpty())
        return false;
    // A refused run leaves the figures of the run before it in the results.
    MsgBox(r.EccentricityInvalid ? QStringLiteral("Unzulässige Exzentrizität für MEd/minNEd!!!") : r.Refusal,
           platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
    return true;
}

void Form1::ComErgEins_Click()
{
    if (resultsRefused())
        return;
    auto* view = new Form23(state_);
    view->setDeleteOnUnload(true);
    view->showModeless(this);
}

void Form1::ComErgDruck_Click()
{
    if (resultsRefused())
        return;
    // Only the settings are asked for here. The printing itself is done by Ergebnisdruck.
    common::showPrintSettingsDialog(*this, common::PrintSettingsDialog::ResultPrintWithLoadCompilation);
}

void Form1::Ergebnisdruck()
{
    // Unlike the print of the drawing, a cancelled printer set-up stops this one, so nothing is
    // sent to the printer.
    if (!choosePrinter(prtDlg, QStringLiteral("Die Berechnung"), true))
        return;
    platform::Printer& p = platform::Printer::instance();
    PrintPictures pictures;
    // The wall is drawn afresh from the model for the page, so the print does not depend on what
    // the window's canvas shows at that moment.
    pictures.wall = drawingPicture();
    pictures.loading = LoadingPicture();
    pictures.logo = logoImage();
    PrintCalculation(p, model(), state_.suite, pictures);
}

} // namespace masonrywall
