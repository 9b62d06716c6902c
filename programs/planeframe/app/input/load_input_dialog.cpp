/*
 * Builds and runs the dialog that edits the bar loads, the node loads and the load cases directly
 * in the shared model. Each tab pairs a list rebuilt from the model with fields holding one load
 * being typed; the Insert, Apply and Delete functions check and store that load, and a refusal
 * leads back to the field at fault. Factor, name and category of a load case wait in their boxes
 * until storeLoadCaseFields writes them, so it has to run before the current load case changes.
 * Form_Load takes a backup before its first change to the model; cancelling restores it, and
 * closing compares against it to decide whether results are dropped. Button and list handlers run
 * inside edge, and most refreshes inside step, so one failing refresh does not stop the next.
 */
#include "programs/planeframe/app/input/load_input_dialog.h"

#include "programs/planeframe/app/input/load_copy_dialog.h"
#include "programs/planeframe/app/input/load_types_window.h"
#include "programs/planeframe/app/input/pointer_lines.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/messages.h"
#include "programs/planeframe/model/project_file.h"
#include "programs/planeframe/model/box_limits.h"

#include "common/ui/guarded.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/colors.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/list_view.h"
#include "platform/ui/qt_color.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <cmath>
#include <exception>

namespace planeframe {

namespace {

// Twips, not pixels. The constructor fixes the form to this size and Form_Resize converts the same
// pair to pixels for its comparison, so both have to keep using these constants.
constexpr int FormWidth = 12135;
constexpr int FormHeight = 11580;
// Red, green and blue are equal in each of these three colours, so the byte order of a ColorValue
// makes no difference here.
const platform::ColorValue StripeColour = 0xE0E0E0;
const platform::ColorValue ListBackColour = 0xFFFFFF;
const platform::ColorValue ButtonGrey = 0xC0C0C0;

// Option buttons by category code 1..4 and back.
constexpr int OptionOfCategory[5] = {-1, 0, 2, 3, 1};
// The inverse of the table above, to be changed together with it: category 4 sits on option 1, and
// CategoryOfOption[1] gives 4 back. Slot 0 of the first table is a filler, because category codes
// start at 1.
constexpr int CategoryOfOption[4] = {1, 4, 2, 3};

QFont arialBold(double points)
{
    QFont f(QStringLiteral("Arial"));
    // The sizes in use include fractions such as 8.25 and 9.75, which setPointSize, taking whole
    // points, could not hold.
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

// Returns the widget it was given with its own type, so that creating, positioning and assigning
// fit in one expression.
template <class W>
W* place(W* w, double left, double top, double width, double height)
{
    platform::setTwipsGeometry(w, left, top, width, height);
    return w;
}

void greyFace(QAbstractButton* b)
{
    // Works on a copy of the button's own palette and changes one role, so text and border colours
    // stay as they were.
    QPalette p = b->palette();
    p.setColor(QPalette::Button, platform::toQColor(ButtonGrey));
    b->setPalette(p);
}

// The parent widget owns the button and deletes it; the pointer returned is for use, not for
// deletion.
QPushButton* button(QWidget* parent, const QString& caption, const QString& tip, double l, double t, double w, double h,
                    double points = 8.25)
{
    auto* b = place(new QPushButton(caption, parent), l, t, w, h);
    b->setToolTip(tip);
    b->setFont(arialBold(points));
    return b;
}

// The load-case buttons and the two bottom ones have grey faces.
QPushButton* greyButton(QWidget* parent, const QString& caption, const QString& tip, double l, double t, double w,
                        double h, double points = 8.25)
{
    QPushButton* b = button(parent, caption, tip, l, t, w, h, points);
    greyFace(b);
    return b;
}

// The pictures of the copy and paste buttons: two sheets, a clipboard.
QIcon copyPasteIcon(bool paste)
{
    // A new pixmap has undefined contents, so it is cleared to transparent before anything is
    // drawn.
    QPixmap pm(22, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    if (paste) {
        p.setBrush(QColor(0xC0, 0x90, 0x50));
        p.drawRect(4, 2, 13, 15);
        p.setBrush(Qt::white);
        p.drawRect(7, 6, 8, 9);
        p.setBrush(Qt::gray);
        p.drawRect(8, 1, 5, 3);
    } else {
        p.setBrush(Qt::white);
        p.drawRect(3, 1, 10, 12);
        // With a one-pixel pen a rectangle covers one pixel more than its width and height: this
        // sheet spans x 8 to 18 and y 5 to 17, and row 17 is the last of the 18 rows.
        p.drawRect(8, 5, 10, 12);
        for (int y = 8; y <= 14; y += 3)
            p.drawLine(10, y, 16, y);
    }
    return QIcon(pm);
}

QToolButton* pictureButton(QWidget* parent, bool paste, const QString& tip, double l, double t)
{
    auto* b = place(new QToolButton(parent), l, t, 615, 375);
    b->setIcon(copyPasteIcon(paste));
    b->setToolTip(tip);
    return b;
}

QLabel* label(QWidget* parent, const QString& caption, double l, double t, double w, double h, double points = 9.75)
{
    auto* lab = place(new QLabel(caption, parent), l, t, w, h);
    lab->setFont(arialBold(points));
    return lab;
}

// The red sign sketch left of the node-load labels: Fx an arrow to the
// right, Fz one downward, M a circle without its lower right quarter and
// with an arrow head on its right end (clockwise). Drawn in twips of the
// tab page, from the sketch's corner at 120, 4800.
class SignSketch : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::red, 1));
        // The coordinates below are those of the tab page; taking off the widget's corner makes
        // them local, so (180, 4930) becomes (60, 130) twips. The corner is the one
        // buildNodeLoadTab places the sketch at, and moving one means changing the other.
        auto pt = [](double x, double y) {
            return QPointF(platform::twipsToPixels(x - 120), platform::twipsToPixels(y - 4800));
        };
        p.drawLine(pt(180, 4930), pt(660, 4930));
        p.drawLine(pt(560, 4870), pt(660, 4930));
        p.drawLine(pt(560, 4990), pt(660, 4930));
        p.drawLine(pt(420, 5160), pt(420, 5420));
        p.drawLine(pt(360, 5320), pt(420, 5420));
        p.drawLine(pt(480, 5320), pt(420, 5420));
        const QRectF circle(pt(220, 5580), pt(620, 5980));
        // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock. 270
        // * 16 therefore runs over twelve and nine o'clock to six and leaves the lower right
        // quarter open.
        p.drawArc(circle, 0, 270 * 16); // from its right end over the top round to the bottom
        // The two strokes meet at (620, 5790), just below the circle's right end at y 5780, so the
        // head points down into the open quarter.
        p.drawLine(pt(560, 5700), pt(620, 5790));
        p.drawLine(pt(680, 5700), pt(620, 5790));
    }
};

// Between "Grafische Eingabe" and "neuer Lastfall": a grey line at y 6230
// and a white one, two pixels wide, at y 6240, from x 120 to 2160 of the
// frame. Drawn in twips of the frame, from the widget's corner at 120, 6200.
class ButtonSeparator : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int right = platform::twipsToPixels(2160 - 120);
        auto y = [](double twips) { return platform::twipsToPixels(twips - 6200); };
        const int grey = y(6230);
        p.fillRect(0, grey, right, 1, platform::toQColor(0x808080));
        // Ten twips are less than one pixel at 96 dpi, where a pixel is 15 twips, so both lines
        // could fall on the same row. The max puts the white line at least one row below the grey
        // one.
        p.fillRect(0, std::max(grey + 1, y(6240)), right, 2, Qt::white);
    }
};

// Runs one step of a handler; a step that fails is skipped and the rest of the handler runs.
template <class F>
void step(F&& f)
{
    // Catches what derives from std::exception; anything else passes on to the edge around the
    // handler. Changes made before the throw stay, so a refresh that fails halfway can leave its
    // list partly filled.
    try {
        f();
    } catch (const std::exception&) {
    }
}

// An event handler's edge: what escapes it is shown, and the program goes on.
template <class F>
void edge(F&& f)
{
    // Qt does not support exceptions leaving a slot or an event handler through its event loop, so
    // the connections and the field events in this class go through here.
    common::guarded(std::forward<F>(f), applicationTitle());
}

} // namespace

// Without a host a plain LoadInputHost is created, so host_ is never null after construction and
// the handlers call it without a test.
Form4::Form4(Model& model, std::unique_ptr<LoadInputHost> host)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_(model)
    , host_(host ? std::move(host) : std::make_unique<LoadInputHost>())
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("  Lasteingabe"));
    setDeleteOnUnload(true);
    // Needed by eventFilter: the fields install no filter of their own, and without the preview
    // their key checks and focus handlers would not run.
    setKeyPreview(true);
    setFont(arialBold(8.25));

    SSTab1 = place(new platform::TabPages(this), 120, 120, 9375, 6855);
    SSTab1->setFont(arialBold(8.25));
    buildBarLoadTab(SSTab1->addPage(QStringLiteral("Stablasten")));
    buildNodeLoadTab(SSTab1->addPage(QStringLiteral("Knotenlasten")));
    buildLoadCaseControls();

    platform::setTwipsSize(this, FormWidth, FormHeight);
    // Freezes the size just set, so it has to come after setTwipsSize.
    setFixedSize(size());
}

Form4::~Form4() = default;

// The index of a field is its meaning throughout the class: 0 bar number, 1 load type, 2
// direction, 3 start value, 4 end value, 5 distance. Text2 and Label2 share it, as do the hints in
// Text2_GotFocus and the pointer heights; reordering the captions here means changing all of them.
void Form4::buildBarLoadTab(QWidget* page)
{
    // The column widths add up to 7250 of the list's 7335 twips. ComBearb_Click reads columns 1 to
    // 3 back as bar number, type and direction, so the order of these heads matters beyond the
    // display.
    ListView1
        = loadList(page, QStringLiteral("ListView1"), 2220,
                   {"Nr.", "Stab Nr.", "Lastart", "Richtung", "Last am Anfang", "Last am Ende", "Abstand x´ von a"},
                   {500, 800, 700, 1150, 1350, 1300, 1450}, &Form4::ListView1_Click, &Form4::ListView1_DblClick);
    loadButtons(page, {"", "Datensatz bearbeiten", "Änderung übernehmen", "Datensatz löschen"},
                {&ComEinf, &ComBearb, &ComUebern, &ComDel}, {&ComCopy, &ComPaste},
                {&Form4::ComEinf_Click, &Form4::ComBearb_Click, &Form4::ComUebern_Click, &Form4::ComDel_Click,
                 &Form4::ComCopy_Click, &Form4::ComPaste_Click});

    const double tops[] = {2640, 3120, 3480, 3840, 4200, 4560};
    const double widths2[] = {615, 615, 615, 1215, 1215, 1215};
    // Each field takes as many typed characters as BarLoadFieldLengths says.
    const char* captions[] = {"Last auf Stab Nummer :", "Lastart :                                    ",
                              "Richtung : ", "Lastgröße Anfang :                     ", "Lastgröße Ende :",
                              "Abstand x' [m] :"};
    for (int i = 0; i < BarLoadFieldCount; ++i) {
        Label2[std::size_t(i)] = label(page, QString::fromUtf8(captions[i]), 240, tops[i], i == 1 ? 3135 : 3015, 255);
        auto* t = place(new QLineEdit(page), 3600, tops[i], widths2[i], i == 1 ? 270 : 285);
        // Form_KeyPress looks for names starting with "Text" to let Enter move to the next field,
        // so a renamed field would lose that.
        t->setObjectName(QStringLiteral("Text2"));
        t->setFont(arialBold(9));
        // A field of the load being entered, a number; only the list keeps it.
        t->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        // A paste stops at the field's length as typing does.
        platform::limitTypedLength(t, BarLoadFieldLengths[std::size_t(i)]);
        // Its keys and focus changes reach eventFilter through the form's
        // key preview, which sees every event of the application; a filter
        // of its own would run each handler twice.
        connect(t, &QLineEdit::textChanged, this, [this, i] { edge([this, i] { Text2_Change(i); }); });
        Text2[std::size_t(i)] = t;
    }
    // The red line under the fields; Text2_GotFocus fills it with the hint for the field being
    // entered.
    Label1 = label(page, QString(), 120, 6000, 6495, 255, 8.25);
    Label1->setStyleSheet(QStringLiteral("color: red"));
    pointer = new PointerLines(page);
}

// The list of a load tab with its column heads.
platform::ListView* Form4::loadList(QWidget* page, const QString& name, double height,
                                    std::initializer_list<const char*> heads, std::initializer_list<double> widths,
                                    Handler click, Handler dblClick)
{
    auto* list = place(new platform::ListView(page), 120, 240, 7335, height);
    list->setObjectName(name);
    // Advanced once per head without an end test, so widths needs at least as many entries as
    // heads.
    auto width = widths.begin();
    for (const char* head : heads)
        list->addColumnHeader(QString::fromUtf8(head), *width++);
    // The member pointer is captured by value, since the parameter is gone when the list is
    // clicked. Passing this as context ends the connection together with the form.
    connect(list, &platform::ListView::Click, this, [this, click] { edge([this, click] { (this->*click)(); }); });
    connect(list, &platform::ListView::DblClick, this,
            [this, dblClick] { edge([this, dblClick] { (this->*dblClick)(); }); });
    return list;
}

// The buttons right of a load tab's list: "Einfügen", "Bearbeiten",
// "Übernehmen", "Löschen" with the tab's tool tips (the bar-load tab's
// "Einfügen" has none), copy and paste; the handlers in that order.
void Form4::loadButtons(QWidget* page, std::array<const char*, 4> tips, std::array<QPushButton**, 4> buttons,
                        std::array<QToolButton**, 2> pictures, std::array<Handler, 6> handlers)
{
    *buttons[0] = button(page, QStringLiteral("Einfügen"), QString::fromUtf8(tips[0]), 7560, 240, 1455, 735);
    *buttons[1] = button(page, QStringLiteral("Bearbeiten"), QString::fromUtf8(tips[1]), 7560, 1080, 1455, 735);
    *buttons[2] = button(page, QStringLiteral("Übernehmen"), QString::fromUtf8(tips[2]), 7560, 1920, 1455, 735);
    *buttons[3] = button(page, QStringLiteral("Löschen"), QString::fromUtf8(tips[3]), 7560, 2760, 1455, 735);
    *pictures[0] = pictureButton(page, false, QStringLiteral("Kopiert die Werte in den Textboxen"), 7560, 3600);
    *pictures[1]
        = pictureButton(page, true, QStringLiteral("Fügt die kopierten Werte in die Textboxen ein"), 8400, 3600);
    // Built after the assignments above because it copies the pointers' values; taken earlier it
    // would hold pointers from before the buttons existed.
    const std::array<QAbstractButton*, 6> all{*buttons[0], *buttons[1],  *buttons[2],
                                              *buttons[3], *pictures[0], *pictures[1]};
    // Buttons and handlers are matched by position alone: insert, edit, apply, delete, copy,
    // paste. An exchange in one array would wire a button to the wrong action without a compile
    // error.
    for (std::size_t k = 0; k < all.size(); ++k) {
        const Handler h = handlers[k];
        connect(all[k], &QAbstractButton::clicked, this, [this, h] { edge([this, h] { (this->*h)(); }); });
    }
}

// Field indices on this tab are 0 node number, 1 Fx, 2 Fz and 3 M, in the same order as the list's
// columns 1 to 4.
void Form4::buildNodeLoadTab(QWidget* page)
{
    ListView2 = loadList(page, QStringLiteral("ListView2"), 3735, {"Nr.", "KnotenNr.", "Fx [kN]", "Fz [kN]", "M [kNm]"},
                         {600, 1200, 1800, 1800, 1800}, &Form4::ListView2_Click, &Form4::ListView2_DblClick);
    loadButtons(page, {"Last einfügen", "Last bearbeiten", "Last übernehmen", "Last löschen"},
                {&ComEinf2, &ComBearb2, &ComUebern2, &ComDel2}, {&ComCopy2, &ComPaste2},
                {&Form4::ComEinf2_Click, &Form4::ComBearb2_Click, &Form4::ComUebern2_Click, &Form4::ComDel2_Click,
                 &Form4::ComCopy2_Click, &Form4::ComPaste2_Click});
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{ComEinf2, ComBearb2, ComUebern2, ComDel2,
                                                                      ComCopy2, ComPaste2})
        greyFace(b);

    const double tops[] = {4320, 4800, 5160, 5520};
    const char* captions[] = {"Knoten Nummer :", "Fx in [kN]            :", "Fz in [kN]            :",
                              "M in [kNm]          :"};
    for (int i = 0; i < NodeLoadFieldCount; ++i) {
        // No pointer to the caption is kept: on this tab the handlers enable and disable the
        // fields alone, while the bar-load tab greys its captions too.
        label(page, QString::fromUtf8(captions[i]), 720, tops[i], 2055, 255)->setObjectName(QStringLiteral("Label3"));
        auto* t = place(new QLineEdit(page), 2880, tops[i], i == 0 ? 615 : 1215, 285);
        t->setObjectName(QStringLiteral("Text1"));
        t->setFont(arialBold(9));
        t->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        platform::limitTypedLength(t, NodeLoadFieldLengths[std::size_t(i)]);
        // Seen by eventFilter through the key preview, as the bar-load fields.
        connect(t, &QLineEdit::textChanged, this, [this, i] { edge([this, i] { Text1_Change(i); }); });
        Text1[std::size_t(i)] = t;
    }
    // This corner is subtracted from each point in SignSketch::paintEvent, so the two have to
    // agree.
    auto* sketch = place(new SignSketch(page), 120, 4800, 615, 1215);
    sketch->setObjectName(QStringLiteral("SignSketch"));
}

void Form4::buildLoadCaseControls()
{
    auto* frame3 = place(new QFrame(this), 120, 7080, 9375, 2480);
    frame3->setFrameShape(QFrame::Box);
    auto* caseLabel = label(frame3, QStringLiteral("Lastfall :"), 480, 240, 1095, 255, 9);
    caseLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    List1 = place(new platform::ListBox(frame3), 1680, 240, 855, 1110);
    List1->setObjectName(QStringLiteral("List1"));
    connect(List1, &platform::ListBox::Click, this, [this] { edge([this] { List1_Click(); }); });

    const char* options[] = {" ständige Lasten", " Nutzlasten", " Schneelasten", " Windlasten"};
    const double tops[] = {240, 1080, 600, 840}; // in the order of the action codes from the top
    // Creation order is not screen order. By their tops the options read 0, 2, 3, 1 downwards,
    // which CategoryOfOption turns into the codes 1, 2, 3, 4.
    for (int i = 0; i < 4; ++i) {
        Option1[std::size_t(i)] = place(new platform::OptionButton(QString::fromUtf8(options[i]), frame3), 2760, tops[i], 1935, 255);
        Option1[std::size_t(i)]->setFont(arialBold(8.25));
    }
    Option1[0]->setValue(true);
    Command1 = greyButton(frame3, QStringLiteral("Eigengewichte"), QStringLiteral("Eigengewichte für Stäbe eingeben"), 4560, 220, 1575, 300);
    Command1->setCursor(Qt::PointingHandCursor);
    Command1->setIcon(common::toolPicture(common::ToolPicture::SystemLoads));
    connect(Command1, &QPushButton::clicked, this, [this] { edge([this] { Command1_Click(); }); });

    FaktorBox = place(new platform::ValueBox2(frame3), 480, 1560, 2160, 285);
    FaktorBox->setObjectName(QStringLiteral("FaktorBox"));
    FaktorBox->setLabeltext(QStringLiteral("LF - Faktor :"));
    // The upper limit comes from the model's box limits instead of being repeated here as a
    // number.
    FaktorBox->setMaxvalue(kLoadCaseFactorBox.max);
    FaktorBox->setPrec(QStringLiteral("0.00"));
    FaktorBox->setMaxlength(5);
    FaktorBox->setTextboxwidth(840);
    FaktorBox->setLabeltextwidth(1200);
    FaktorBox->setDimlabelwidth(0);
    FaktorBox->setToolTip(QStringLiteral("Faktor, mit dem der Lastfall multipliziert wird"));
    FaktorBox->setValue(1.0);
    label(frame3, QStringLiteral("LF - Bezeichnung :"), 120, 2040, 2055, 255, 8.25);
    TextLFName = place(new QLineEdit(frame3), 1680, 1980, 3135, 315);
    TextLFName->setObjectName(QStringLiteral("TextLFName"));
    platform::limitTypedLength(TextLFName, 40);

    auto* frame4 = place(new QFrame(this), 120, 9600, 9375, 735);
    frame4->setFrameShape(QFrame::Box);
    auto* catLabel = label(frame4, QStringLiteral("Kategorie Nutzlasten:"), 120, 300, 1815, 255, 8.25);
    catLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Form_Load fills this with four names; list index 0 stands for category 1, and commit adds
    // the 1 again when it stores the choice.
    Combo1 = place(new platform::ComboBox(frame4), 2040, 240, 7215, 330);

    auto* frame5 = place(new QFrame(this), 9600, 360, 2295, 9970);
    frame5->setFrameShape(QFrame::Box);
    using common::ToolPicture;
    // One row of the button column. target is the address of the member pointer, so the loop below
    // can both create the button and store it in the form.
    struct ButtonRow {
        QPushButton** target;
        const char* caption;
        const char* tip;
        double top;
        ToolPicture picture;
        void (Form4::*handler)();
    };
    const ButtonRow rows[] = {
        {&ComLArten, "Lastarten", "Zeigt eine Grafik zu den verfügbaren Lastarten", 240,
         ToolPicture::InsertSystemPicture, &Form4::ComLArten_Click},
        {&ComLastBild, "Lastgrafik", "Grafische Darstellung der Belastung", 1440, ToolPicture::LoadGraphic,
         &Form4::ComLastBild_Click},
        {&ComKopie, "Lasten kopieren", "Lasten aus aktuellem Lastfall kopieren in anderen Lastfall", 2640,
         ToolPicture::CopyText, &Form4::ComKopie_Click},
        {&ComLastDel, "Lasten löschen", "alle Lasten in aktuellem Lastfall löschen", 3840, ToolPicture::ValuesOff,
         &Form4::ComLastDel_Click},
        {&ComLastInputGraf, "Grafische Eingabe", "Grafische Eingabe der Belastungen", 5040,
         ToolPicture::SystemExtraLoads, &Form4::ComLastInputGraf_Click},
        {&ComLFNew, "neuer Lastfall", "neuen Lastfall erzeugen", 6360, ToolPicture::RowAdd, &Form4::ComLFNew_Click},
        {&ComDelLFaktiv, "Lastfall löschen", "aktuellen Lastfall löschen", 7560, ToolPicture::RowDelete,
         &Form4::ComDelLFaktiv_Click},
        {&ComDelAll, "alle Lastfälle löschen", "Alle vorhandenen Lastfälle löschen", 8760, ToolPicture::RowsClear,
         &Form4::ComDelAll_Click},
    };
    for (const ButtonRow& s : rows) {
        *s.target = greyButton(frame5, QString::fromUtf8(s.caption), QString::fromUtf8(s.tip), 120, s.top, 2055, 1065, 9);
        (*s.target)->setIcon(common::toolPicture(s.picture));
        // Copied out of the row because the lambda outlives the rows array, which ends with this
        // function.
        auto handler = s.handler;
        connect(*s.target, &QPushButton::clicked, this, [this, handler] { edge([this, handler] { (this->*handler)(); }); });
    }
    // Lies in the one wider gap of the column: the button above ends at 5040 + 1065 = 6105, the
    // next begins at 6360, and the separator covers 6200 to 6290.
    auto* separator = place(new ButtonSeparator(frame5), 120, 6200, 2040, 90);
    separator->setObjectName(QStringLiteral("ButtonSeparator"));

    ComAbbruch = greyButton(this, QStringLiteral("Abbruch"), QStringLiteral("Eingabe abbrechen ohne Übernahme der Änderungen"), 120, 10440, 5775, 615, 9);
    ComEnde = greyButton(this, QStringLiteral("Übernehmen und zurück"), QStringLiteral("Eingaben übernehmen und zurück zum Hauptfenster"), 6120, 10440, 5775, 615);
    ComAbbruch->setIcon(common::toolPicture(common::ToolPicture::Cancel));
    ComEnde->setIcon(common::toolPicture(common::ToolPicture::Finish));
    for (QPushButton* b : {ComAbbruch, ComEnde})
        b->setCursor(Qt::PointingHandCursor);
    connect(ComAbbruch, &QPushButton::clicked, this, [this] { edge([this] { ComAbbruch_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { edge([this] { ComEnde_Click(); }); });
}

// --- helpers

BarLoadFields Form4::barFields() const
{
    // Hands over the texts as typed, even if they are no numbers; the check, insert and apply
    // functions receive them in this form and judge them.
    BarLoadFields f;
    for (int i = 0; i < BarLoadFieldCount; ++i)
        f[std::size_t(i)] = Text2[std::size_t(i)]->text();
    return f;
}

NodeLoadFields Form4::nodeFields() const
{
    NodeLoadFields f;
    for (int i = 0; i < NodeLoadFieldCount; ++i)
        f[std::size_t(i)] = Text1[std::size_t(i)]->text();
    return f;
}

// Leaves an equal text alone, because QLineEdit::setText would clear the selection and the undo
// history and move the cursor to the end. The test also ends the mirroring in Text2_Change: a 5
// typed as start value sets the end value to 5, whose own change finds the start value already at
// 5 and writes nothing.
void Form4::setText(QLineEdit* field, const QString& text)
{
    if (field->text() != text)
        field->setText(text);
}

// Switches field and caption together. Where a handler calls setEnabled on Text2 directly instead,
// the caption is meant to keep its state.
void Form4::setBarFieldEnabled(int i, bool on)
{
    Text2[std::size_t(i)]->setEnabled(on);
    Label2[std::size_t(i)]->setEnabled(on);
}

void Form4::redraw()
{
    Int16 lc = m_.CurrentLoadCase;
    host_->Zeichnen1(lc);
}

int Form4::chosenCategory() const
{
    for (int i = 0; i < 4; ++i)
        if (Option1[std::size_t(i)]->Value())
            return CategoryOfOption[i];
    // No option is on. storeLoadCaseFields takes the 0 as "leave the stored category as it is".
    return 0;
}

// The range test keeps the index inside OptionOfCategory and off its -1 slot. Category 4, for
// example, turns on Option1[1]; a code outside 1 to 4 changes nothing.
void Form4::showCategory(int category)
{
    if (category >= 1 && category <= 4)
        Option1[std::size_t(OptionOfCategory[category])]->setValue(true);
}

// Writes the boxes to whatever load case is current at the moment of the call. Called after
// CurrentLoadCase has changed, it would put the old case's factor and name into the new one. The
// range tests skip an array that has no entry for the case.
void Form4::storeLoadCaseFields()
{
    const int lc = m_.CurrentLoadCase;
    if (m_.LoadCaseName.inRange(lc))
        m_.LoadCaseName(lc) = TextLFName->text();
    if (m_.LoadCaseFactor.inRange(lc))
        m_.LoadCaseFactor(lc) = float(FaktorBox->value());
    if (const int c = chosenCategory(); c != 0 && m_.LoadCaseCategory.inRange(lc))
        m_.LoadCaseCategory(lc) = Int16(c);
}

// The refresh puts the stored factor, action and name back into their
// boxes; what was typed there and not yet stored would be lost without a
// word, so the boxes keep it until the commit or a change of load case
// stores it.
void Form4::refreshBarLoadsKeepingLoadCaseFields()
{
    const double factor = FaktorBox->value();
    const QString name = TextLFName->text();
    const int category = chosenCategory();
    // Run inside step, so that the three boxes are put back even when the refresh throws.
    step([this] { Zuweisen(); });
    FaktorBox->setValue(factor);
    TextLFName->setText(name);
    showCategory(category);
}

// Load case 1 is tied to option 0, category 1: that option is turned on, the other three are
// locked, and the self-weight button is open for this case alone. It acts on the controls; the
// model receives the category with the next storeLoadCaseFields.
void Form4::loadCaseOneRule()
{
    const bool first = m_.CurrentLoadCase == 1;
    Command1->setEnabled(first);
    if (first)
        Option1[0]->setValue(true);
    for (int i = 1; i < 4; ++i)
        Option1[std::size_t(i)]->setEnabled(!first);
    Option1[0]->setEnabled(true);
}

void Form4::fillLoadCaseList()
{
    // Clearing and filling could otherwise raise the list's click, and List1_Click would store the
    // boxes and switch the load case in the middle of the refill.
    List1->blockSignals(true);
    List1->Clear();
    for (int k = 1; k <= m_.LoadCaseCount; ++k)
        List1->AddItem(QString::number(k));
    // After a refill no row is marked, even though a load case is current; the window title tells
    // which one.
    List1->setCurrentRow(-1);
    List1->clearSelection();
    List1->blockSignals(false);
}

void Form4::setCaptionFor(int lc)
{
    setWindowTitle(QStringLiteral("  Lasteingabe für Lastfall Nummer ") + QString::number(lc));
}

template <std::size_t N>
void Form4::showRefusal(const FieldRefusal& r, const std::array<QLineEdit*, N>& fields)
{
    // A refusal carries either a finished text or a message number; the number is used when the
    // text is empty.
    if (!r.text.isEmpty())
        platform::MsgBox(r.text, platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Eingabe"));
    else
        ShowMessage(r.message, 0);
    // Comes after the message, since a box still open would hold the focus. A negative field means
    // the refusal concerns no single field, and the focus stays where it is.
    if (r.field >= 0)
        fields[std::size_t(r.field)]->setFocus(Qt::OtherFocusReason);
}

// A load's row: its number, then its texts.
void Form4::addLoadRow(platform::ListView* list, int n, const QStringList& texts)
{
    // Column 0 takes the load's number, so text c belongs in column c + 1.
    const int row = list->addItem(QString::number(n));
    for (int c = 0; c < texts.size(); ++c)
        list->setSubItem(row, c + 1, texts[c]);
}

void Form4::StripeListViewRows(platform::ListView* list)
{
    // An empty list is shown without stripes; filled, it gets them back on the next call.
    if (list->itemCount() > 0)
        list->setStripes(ListBackColour, StripeColour);
    else
        list->setAlternatingRowColors(false);
    list->viewport()->update();
}

// --- opening and closing

void Form4::Form_Load()
{
    Model& m = m_;
    centerOnScreen();
    // With the main window disabled the dialog behaves as if it were modal. Form_Unload enables it
    // again, so the two have to stay paired.
    if (QWidget* main = host_->mainWindow())
        main->setEnabled(false);
    host_->showThumbnail();
    host_->setCalculateEnabled(false);
    setCaptionFor(1);
    pointer->setLinesVisible(false);
    // Taken before anything below touches the model, so cancelling also undoes the first load case
    // created further down and the change of the current case.
    backup_.take(m);
    host_->Zeichnen99(1);
    // These act on a selected row, typed values or a copied load, none of which exists yet; the
    // handlers open them as soon as there is something to act on.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{ComBearb, ComUebern, ComDel, ComCopy, ComPaste, ComBearb2,
                                                                      ComUebern2, ComDel2, ComCopy2, ComPaste2})
        b->setEnabled(false);
    Combo1->Clear();
    for (int i = 1; i <= 4; ++i)
        Combo1->AddItem(m.ImposedLoadCategoryNames.inRange(i) ? m.ImposedLoadCategoryNames(i) : QString());
    // A stored category outside 1 to 4 is not applied to the list.
    if (m.ImposedLoadCategory >= 1 && m.ImposedLoadCategory <= 4)
        Combo1->setListIndex(m.ImposedLoadCategory - 1);
    NextBarNumber = 1;
    NextNodeNumber = 1;
    m.CurrentLoadCase = 1;
    if (m.LoadCaseCount != 0) {
        ResetLoadArraySizes(m);
        fillLoadCaseList();
        FaktorBox->setValue(m.LoadCaseFactor(1));
        showCategory(m.LoadCaseCategory(1));
        TextLFName->setText(m.LoadCaseName(1));
    } else {
        // A model without load cases gets its first one here, so the tabs have a case to work on.
        // The count is set before the arrays are allocated and sized.
        m.LoadCaseCount = 1;
        AllocateLoadArrays(m);
        ResetLoadArraySizes(m);
        fillLoadCaseList();
        FaktorBox->setValue(1.0);
        Option1[0]->setValue(true);
        TextLFName->clear();
    }
    // Zero means there is no case to return to, and a number above the count is ignored. On a
    // return the dialog opens on that case and skips ComputeBarGeometry below; otherwise it opens
    // on case 1 with the geometry computed first.
    const Int16 returnCase = host_->returnLoadCase();
    if (returnCase != 0 && returnCase <= m.LoadCaseCount) {
        m.CurrentLoadCase = returnCase;
        step([this] { Zuweisen(); });
        step([this] { Zuweisen2(); });
        loadCaseOneRule();
        return;
    }
    ComputeBarGeometry(m);
    step([this] { Zuweisen(); });
    step([this] { Zuweisen2(); });
    // Last, because Zuweisen shows the category stored for the case; in load case 1 the rule then
    // turns option 0 on whatever was stored.
    loadCaseOneRule();
}

void Form4::Form_Resize()
{
    const QSize fixed(platform::twipsToPixels(FormWidth), platform::twipsToPixels(FormHeight));
    // The comparison stops the recursion: a resize raises this handler again, and the second time
    // the size already fits.
    if (size() != fixed)
        resize(fixed);
    if (!topmost())
        setTopmost(true);
}

void Form4::Form_KeyPress(int& keyAscii)
{
    // 13 is the Enter key; other keys go on unchanged.
    if (keyAscii != 13)
        return;
    QWidget* focus = QApplication::focusWidget();
    // Climbs from the focused widget towards the form, because the focus may sit on an inner
    // widget while the name belongs to the box around it. "Text" covers the load fields and
    // TextLFName, "Fakt" covers FaktorBox. Setting the key to 0 uses it up.
    for (QWidget* w = focus; w && w != this; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("Text")) || name.startsWith(QLatin1String("Fakt"))) {
            keyAscii = 0;
            focusNextField();
            return;
        }
    }
}

// Stores nothing itself; unloading leads to Form_QueryUnload, which commits the boxes.
void Form4::ComEnde_Click() { unload(); }

// The model is put back first, and cancelling_ has to be set before unload(): Form_QueryUnload
// reads it, and without it commit would write the boxes over the restored load case.
void Form4::ComAbbruch_Click()
{
    backup_.restore(m_);
    platform::doEvents();
    // The area showed loads that are no longer there; it stays empty.
    host_->clearDrawing();
    cancelling_ = true;
    unload();
}

// The unload mode is not looked at, so closing by the title bar stores the boxes just as ComEnde
// does; cancelling_ alone prevents it. cancel is left untouched, so nothing here holds the dialog
// open.
void Form4::Form_QueryUnload(bool& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    if (committed_)
        return;
    // Set before the commit, so a second query during or after it does nothing.
    committed_ = true;
    commit(!cancelling_);
}

void Form4::commit(bool storeFields)
{
    if (storeFields) {
        // List index 0 is category 1.
        m_.ImposedLoadCategory = Int16(Combo1->ListIndex() + 1);
        storeLoadCaseFields();
    }
    // Gives back the calculate command that Form_Load switched off, provided there is a load case
    // left to calculate.
    host_->setCalculateEnabled(m_.LoadCaseCount >= 1);
    // After the boxes are stored, so a changed factor or category is already in the model when it
    // is compared with the backup.
    DropResultsIfLoadsChanged();
}

void Form4::DropResultsIfLoadsChanged()
{
    // Results are kept when the comparison finds the loads as they were on opening, so looking
    // without changing costs no new calculation.
    if (!backup_.differs(m_))
        return;
    DropResults(m_);
}

void Form4::Form_Unload(bool& cancel)
{
    (void)cancel;
    // The host hands out a reference, so this clears its stored number; unless it is set again,
    // the next opening starts at load case 1.
    host_->returnLoadCase() = 0;
    host_->closeThumbnail();
    if (QWidget* main = host_->mainWindow())
        main->setEnabled(true);
    host_->setDrawingContainerEnabled(false);
}

// --- refreshes

void Form4::Zuweisen()
{
    // Rebuilds the whole bar-load side from the model: rows, empty fields, the load case's boxes
    // and the buttons in their insert state. The boxes are overwritten with stored values, so a
    // caller with unstored input there uses refreshBarLoadsKeepingLoadCaseFields instead.
    const int lc = m_.CurrentLoadCase;
    ListView1->clearItems();
    setCaptionFor(lc);
    Command1->setEnabled(lc == 1);
    // A load case outside the array counts as having no loads, so the list stays empty and nothing
    // is read out of range.
    const int count = m_.BarLoadCount.inRange(lc) ? m_.BarLoadCount(lc) : 0;
    if (count > 0) {
        ComDelAll->setEnabled(true);
        for (int k = 1; k <= count; ++k)
            addLoadRow(ListView1, k, BarLoadRowTexts(m_, lc, k));
    }
    StripeListViewRows(ListView1);
    for (QLineEdit* t : Text2)
        setText(t, QString());
    if (m_.LoadCaseFactor.inRange(lc))
        FaktorBox->setValue(m_.LoadCaseFactor(lc));
    if (m_.LoadCaseName.inRange(lc))
        TextLFName->setText(m_.LoadCaseName(lc));
    if (m_.LoadCaseCategory.inRange(lc))
        showCategory(m_.LoadCaseCategory(lc));
    // Skipped while the form is still hidden, as during Form_Load, and when the bar number is
    // locked.
    if (Text2[0]->isEnabled() && isVisible())
        Text2[0]->setFocus(Qt::OtherFocusReason);
    ComEinf->setEnabled(true);
    ComBearb->setEnabled(false);
    ComUebern->setEnabled(false);
    ComDel->setEnabled(false);
    redraw();
}

void Form4::Zuweisen2()
{
    // The node-load counterpart of Zuweisen, but it leaves factor, name and category alone; that
    // is why the node handlers call it directly without saving the boxes first.
    const int lc = m_.CurrentLoadCase;
    ListView2->clearItems();
    Command1->setEnabled(lc == 1);
    const int count = m_.NodeLoadCount.inRange(lc) ? m_.NodeLoadCount(lc).toInt() : 0;
    if (count > 0) {
        ComDelAll->setEnabled(true);
        for (int k = 1; k <= count; ++k)
            addLoadRow(ListView2, k, NodeLoadRowTexts(m_, lc, k));
    }
    StripeListViewRows(ListView2);
    for (QLineEdit* t : Text1)
        setText(t, QString());
    // Also while the bar-load page is shown: the node field takes the focus.
    if (Text1[0]->isEnabled() && isVisible())
        Text1[0]->setFocus(Qt::OtherFocusReason);
    ComEinf2->setEnabled(true);
    ComBearb2->setEnabled(false);
    ComUebern2->setEnabled(false);
    ComDel2->setEnabled(false);
    redraw();
}

void Form4::switchToLoadCase(int lc)
{
    // Load case 3 is row 2. A number without a row is ignored, and the click raised here makes
    // List1_Click store the old case and load the new one.
    if (lc >= 1 && lc <= List1->ListCount())
        List1->setListIndex(lc - 1); // raises the list's click
}

// --- field events

bool Form4::eventFilter(QObject* watched, QEvent* event)
{
    // Finds which field the event belongs to; -1 in both results means some other object, whose
    // event goes straight to the base class.
    const int bar = [&] {
        for (int i = 0; i < BarLoadFieldCount; ++i)
            if (watched == Text2[std::size_t(i)])
                return i;
        return -1;
    }();
    const int node = [&] {
        for (int i = 0; i < NodeLoadFieldCount; ++i)
            if (watched == Text1[std::size_t(i)])
                return i;
        return -1;
    }();
    if (bar >= 0 || node >= 0) {
        const QEvent::Type type = event->type();
        if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
            // Switching windows or a message box is no move between the fields:
            // the field keeps the focus it had and its handlers do not run.
            const bool in = type == QEvent::FocusIn;
            if (fieldFocus_.of(static_cast<QWidget*>(watched), event) != platform::FocusMoves::None) {
                edge([&] {
                    if (bar >= 0)
                        in ? Text2_GotFocus(bar) : Text2_LostFocus(bar);
                    else
                        in ? Text1_GotFocus(node) : Text1_LostFocus(node);
                });
            }
        } else if (type == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            auto filter = [&](int& ascii) { bar >= 0 ? Text2_KeyPress(bar, ascii) : Text1_KeyPress(node, ascii); };
            // Ctrl with a letter types a control character (Ctrl+V 22), which
            // the filter drops as every key it does not name; so the field
            // is neither pasted into nor cut by such a key.
            const Qt::KeyboardModifiers mods = key->modifiers();
            // Ctrl together with Alt is left out because AltGr arrives that way on Windows, and
            // characters typed with it belong to the branch below.
            if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key->key() >= Qt::Key_A
                && key->key() <= Qt::Key_Z) {
                // Ctrl+A becomes 1 and Ctrl+V 22. Ctrl+H becomes 8, the backspace code, which is
                // the one value of this range the filter lets through.
                int ascii = key->key() - Qt::Key_A + 1;
                filter(ascii);
                if (ascii == 0)
                    return true;
            } else if (key->key() != Qt::Key_Backspace && !text.isEmpty() && text.at(0).isPrint()) {
                int ascii = text.at(0).unicode();
                filter(ascii);
                auto* field = static_cast<QLineEdit*>(watched);
                // A full field takes no further character; a text written by
                // the program keeps its length.
                const int most = bar >= 0 ? BarLoadFieldLengths[std::size_t(bar)] : NodeLoadFieldLengths[std::size_t(node)];
                // Selected characters do not count, since the new one replaces them: with a limit
                // of 5, a field of five characters with two selected counts as 3 and still accepts
                // a key.
                if (field->text().size() - field->selectedText().size() >= most)
                    return true;
                if (ascii == 0)
                    return true;
                // The filter has turned a comma into a point, but the event still carries the
                // comma. The point is inserted by hand, replacing any selection, and the event is
                // used up so that the comma does not follow.
                if (ascii != text.at(0).unicode()) {
                    field->insert(QString(QChar(ascii)));
                    return true;
                }
            }
        }
    }
    return platform::Form::eventFilter(watched, event);
}

// Answers through keyAscii: 0 drops the key, another value replaces it. It sees one character at a
// time, so a text such as 1-2.3.4 passes here and has to be caught when the load is checked.
void Form4::Text2_KeyPress(int i, int& keyAscii)
{
    // Digits, minus and point pass, a comma as a point; nothing else.
    (void)i;
    // 8 is backspace.
    if (keyAscii == 8)
        return;
    if (keyAscii == ',')
        keyAscii = '.';
    else if (!((keyAscii >= '0' && keyAscii <= '9') || keyAscii == '-' || keyAscii == '.'))
        keyAscii = 0;
}

void Form4::Text1_KeyPress(int i, int& keyAscii) { Text2_KeyPress(i, keyAscii); }

void Form4::Text2_GotFocus(int i)
{
    pointer->setLinesVisible(true);
    Text2[std::size_t(i)]->selectAll();
    // Six empty fields mean that no load is being edited, so the buttons return to the insert
    // state. Code that moves the focus to an empty field therefore also ends an edit.
    bool allEmpty = true;
    for (QLineEdit* t : Text2)
        allEmpty = allEmpty && t->text().isEmpty();
    if (allEmpty) {
        ComEinf->setEnabled(true);
        ComBearb->setEnabled(false);
        ComUebern->setEnabled(false);
        ComDel->setEnabled(false);
    }
    // Indexed by field; entry 3 stays empty because the unit of the start value depends on the
    // load type and is worked out below.
    static const char* hints[] = {"Nummer des Stabes, auf den die Last wirkt",
                                  "1=Gleichlast/Trapezlast  2=Einzellast  3=Einzelmoment  4=Temperatur",
                                  "1=horizontal  2=vertikal  3=quer zum Stab  4=längs zur Stabachse", "",
                                  "Lastgröße am Ende [kN/m]", "Abstand der Last vom Stabanfang"};
    if (i == 3) {
        static const char* units[] = {"kN/m", "kN", "kNm", "K"};
        // Type 2 gives "Lastgröße am Anfang [kN]". A type that is not exactly 1, 2, 3 or 4 matches
        // no unit, and the line keeps the text it had.
        const double type = loadFieldValue(Text2[1]->text());
        for (int t = 1; t <= 4; ++t)
            if (type == t)
                Label1->setText(QStringLiteral("Lastgröße am Anfang [%1]").arg(QString::fromUtf8(units[t - 1])));
    } else {
        Label1->setText(QString::fromUtf8(hints[i]));
    }
    pointer->pointAt(PointerHeights[std::size_t(i)]);
}

void Form4::Text2_Change(int i)
{
    const BarLoadFields f = barFields();
    if (i == 0) {
        // The fraction is cut off before the range test, so 3.7 shows bar 3, and 0.5 becomes 0 and
        // draws nothing. The upper bound keeps a half-typed or too large number from being drawn.
        const double v = std::floor(loadFieldValue(f[0]));
        if (v > 0 && v <= m_.barCount())
            host_->Zeichnen99(Int16(v));
    } else if (i == 3 || i == 4) {
        // For type 1 in direction 3, start and end value follow each other while typing, whichever
        // of the two is changed; setText ends the exchange once both are equal.
        if (loadFieldValue(f[1]) == 1 && loadFieldValue(f[2]) == 3)
            setText(Text2[i == 3 ? 4 : 3], f[std::size_t(i)]);
    }
}

// Leaving a field is the moment its value counts as complete. Leaving the type field decides which
// others apply: type 1 uses direction and end value, type 2 direction and distance, type 3
// distance with a fixed direction, type 4 neither end value nor distance and the same fixed
// direction.
void Form4::Text2_LostFocus(int i)
{
    pointer->setLinesVisible(false);
    const BarLoadFields f = barFields();
    switch (i) {
    case 0:
        if (!f[0].isEmpty())
            ComCopy->setEnabled(true);
        break;
    case 1: {
        const double type = loadFieldValue(f[1]);
        // An empty, fractional or unknown type leaves the fields enabled as they were.
        if (type < 1 || type > 4 || type != std::floor(type))
            break;
        for (int k : {0, 1, 3})
            setBarFieldEnabled(k, true);
        if (type == 1) {
            setBarFieldEnabled(2, true);
            setBarFieldEnabled(4, true);
            // A field that does not apply is emptied as well as locked, so an old value cannot go
            // along with the new load unseen.
            setText(Text2[5], QString());
            setBarFieldEnabled(5, false);
        } else if (type == 2) {
            setBarFieldEnabled(2, true);
            setBarFieldEnabled(5, true);
            setText(Text2[4], QString());
            setBarFieldEnabled(4, false);
        } else {
            setText(Text2[4], QString());
            setBarFieldEnabled(4, false);
            if (type == 3) {
                setBarFieldEnabled(5, true);
            } else {
                setText(Text2[5], QString());
                setBarFieldEnabled(5, false);
            }
            // Types 3 and 4 leave no choice of direction, so code 1 is entered for the user and
            // locked.
            setText(Text2[2], QStringLiteral("1"));
            setBarFieldEnabled(2, false);
        }
        break;
    }
    case 2:
        // The first warning that applies, each time the field is left.
        if (const int code = DirectionWarning(m_, f); code != 0)
            ShowMessage(code, 0);
        break;
    case 3:
        // An end value that reads as 0 is filled from the start value, so a uniform load needs one
        // number: leaving the start field with 5 puts 5 in both.
        if (loadFieldValue(f[4]) == 0)
            setText(Text2[4], f[3]);
        break;
    case 4:
        if (const int code = EndValueWarning(f); code != 0)
            ShowMessage(code, 0);
        break;
    default:
        break;
    }
}

void Form4::CheckBarLoadInput()
{
    // Cleared before the check, so the flag speaks of this check alone; it is 1 only after a
    // refusal has been shown.
    InputRejected = 0;
    const FieldRefusal r = CheckBarLoadFields(m_, barFields());
    if (!r.refused())
        return;
    showRefusal(r, Text2);
    InputRejected = 1;
}

void Form4::Text1_GotFocus(int i)
{
    Text1[std::size_t(i)]->selectAll();
    // As on the bar-load tab, all fields empty means nothing is being edited, and inserting is the
    // one action offered.
    bool allEmpty = true;
    for (QLineEdit* t : Text1)
        allEmpty = allEmpty && t->text().isEmpty();
    if (allEmpty) {
        ComEinf2->setEnabled(true);
        ComBearb2->setEnabled(false);
        ComUebern2->setEnabled(false);
        ComDel2->setEnabled(false);
    }
}

void Form4::Text1_Change(int i)
{
    if (i != 0)
        return;
    // Whole part and range are tested as for the bar number, here against the node count.
    const double v = std::floor(loadFieldValue(Text1[0]->text()));
    if (v > 0 && v <= m_.nodeCount())
        host_->Zeichnen999(Int16(v));
}

void Form4::Text1_LostFocus(int i)
{
    if (i == 0 && !Text1[0]->text().isEmpty())
        ComCopy2->setEnabled(true);
}

void Form4::CheckNodeLoadInput()
{
    // Works as CheckBarLoadInput does, with a flag of its own so that the two tabs do not
    // overwrite each other's result.
    NodeInputRejected = 0;
    const FieldRefusal r = CheckNodeLoadFields(m_, nodeFields());
    if (!r.refused())
        return;
    showRefusal(r, Text1);
    NodeInputRejected = 1;
}

// --- bar-load table

void Form4::ComEinf_Click()
{
    const int lc = m_.CurrentLoadCase;
    InputRejected = 0;
    // InsertBarLoad returns the new load's number here. If it stays 0 without a refusal, nothing
    // was stored and the fields keep their texts.
    int n = 0;
    const FieldRefusal r = InsertBarLoad(m_, lc, barFields(), n);
    if (r.refused()) {
        showRefusal(r, Text2);
        // A refusal that names no field is shown but not marked as rejected input.
        if (r.field >= 0)
            InputRejected = 1;
        return;
    }
    if (n == 0)
        return;
    // The new row is appended instead of refreshing the tab, which leaves the unstored load case
    // boxes untouched.
    addLoadRow(ListView1, n, InsertedBarLoadRowTexts(m_, lc, n));
    StripeListViewRows(ListView1);
    // Read back from the stored load and taken as the starting point for the proposal at the end.
    NextBarNumber = int(m_.BarLoadBar(lc, n).num());
    for (QLineEdit* t : Text2)
        setText(t, QString());
    ComCopy->setEnabled(false);
    setBarFieldEnabled(0, true);
    Text2[0]->setFocus(Qt::OtherFocusReason);
    ComDelAll->setEnabled(true);
    // The distance field's caption keeps its state.
    setBarFieldEnabled(2, true);
    Text2[5]->setEnabled(true);
    // After the fields are cleared and focused, since it writes the proposed number into the empty
    // bar field.
    ProposeNextBarNumber();
}

void Form4::ProposeNextBarNumber()
{
    // Counts up and stops at the last bar: with 5 bars, a load on bar 3 proposes 4, and one on bar
    // 5 proposes 5 again.
    ++NextBarNumber;
    if (NextBarNumber > m_.barCount())
        NextBarNumber = m_.barCount();
    // Writing the number raises Text2_Change, which has the host draw that bar; the redraw of the
    // load case follows.
    Text2[0]->setText(QString::number(NextBarNumber));
    redraw();
}

// Selecting a row empties the fields but does not load it into them; that takes ComBearb_Click.
// Inserting is closed until the selection has been dealt with.
void Form4::ListView1_Click()
{
    for (QLineEdit* t : Text2)
        setText(t, QString());
    const int lc = m_.CurrentLoadCase;
    if (!m_.BarLoadCount.inRange(lc) || m_.BarLoadCount(lc) < 1)
        return;
    ComEinf->setEnabled(false);
    ComBearb->setEnabled(true);
    ComDel->setEnabled(true);
}

void Form4::ListView1_DblClick()
{
    const int lc = m_.CurrentLoadCase;
    if (m_.BarLoadCount.inRange(lc) && m_.BarLoadCount(lc) >= 1)
        ComBearb_Click();
}

void Form4::ComBearb_Click()
{
    const int c = m_.CurrentLoadCase;
    // "Übernehmen" first: the clicked button, disabled, hands its focus on
    // to the next control that takes it, which must not be an empty field
    // (its focus handling would switch back to "Einfügen").
    ComUebern->setEnabled(true);
    ComEinf->setEnabled(false);
    ComBearb->setEnabled(false);
    ComDel->setEnabled(false);
    ComCopy->setEnabled(true);
    // Rows count from 1, and 0 means none is selected. The row number is also the load's number in
    // the model.
    const int p = ListView1->firstSelected();
    if (p == 0) {
        // Without a row taken, "Übernehmen" must not overwrite an earlier one.
        EditedBarLoad = 0;
        return;
    }
    const BarLoadEditTexts e = EditTextsOfBarLoad(m_, c, p);
    // Direction and distance are locked when the load's stored type does not use them, as
    // Text2_LostFocus would do it for a typed one.
    if (e.disableDirection)
        setBarFieldEnabled(2, false);
    if (e.disableDistance)
        Text2[5]->setEnabled(false);
    EditedBarLoad = p;
    setText(Text2[0], ListView1->subItem(p, 1));
    setText(Text2[1], ListView1->subItem(p, 2));
    // Position gives the code: "vertikal" is the second word and becomes 2. The spelling has to
    // match what the list's rows show, and a word not found here leaves the direction empty.
    static const char* words[] = {"horizontal", "vertikal", "rechtwinklig", "parallel"};
    const QString word = ListView1->subItem(p, 3);
    for (int d = 0; d < 4; ++d)
        if (word == QString::fromUtf8(words[d]))
            setText(Text2[2], QString::number(d + 1));
    for (int k = 0; k < 3; ++k)
        setText(Text2[std::size_t(3 + k)], e.values[std::size_t(k)]);
    // Called by hand because the program, not the user, filled the field: it shows the direction
    // warning, if one applies, and hides the pointer lines.
    Text2_LostFocus(2);
    // The bar of an existing load is fixed while it is edited; ComUebern_Click opens the field
    // again.
    Text2[0]->setEnabled(false);
    Text2[1]->setFocus(Qt::OtherFocusReason);
}

void Form4::ComUebern_Click()
{
    const int lc = m_.CurrentLoadCase;
    // The load remembered by ComBearb_Click, not the row selected now, so a selection moved in the
    // meantime does not redirect the change.
    const int k = EditedBarLoad;
    InputRejected = 0;
    const FieldRefusal r = ApplyBarLoad(m_, lc, k, barFields());
    if (r.refused()) {
        showRefusal(r, Text2);
        // On a refusal the edit stays open: fields, locks and EditedBarLoad are left as they are,
        // and the user can correct and apply again.
        InputRejected = 1;
        return;
    }
    refreshBarLoadsKeepingLoadCaseFields();
    ComCopy->setEnabled(false);
    // Of the captions only the direction's; the others keep their state.
    Text2[0]->setEnabled(true);
    setBarFieldEnabled(2, true);
    Text2[5]->setEnabled(true);
}

void Form4::ComDel_Click()
{
    const int lc = m_.CurrentLoadCase;
    if (!m_.BarLoadCount.inRange(lc) || m_.BarLoadCount(lc) == 0) {
        ShowMessage(33, 0);
        ComDel->setEnabled(false);
        setBarFieldEnabled(0, true);
        return;
    }
    // The selection is read at the moment of deletion, replacing any load remembered from an
    // earlier edit.
    EditedBarLoad = ListView1->firstSelected();
    if (EditedBarLoad == 0) {
        ShowMessage(34, 0);
        ComDel->setEnabled(false);
        setBarFieldEnabled(0, true);
        return;
    }
    DeleteBarLoad(m_, lc, EditedBarLoad);
    // The rows are rebuilt, so they are numbered from 1 without a gap again and match the load
    // numbers in the model.
    refreshBarLoadsKeepingLoadCaseFields();
    setBarFieldEnabled(0, true);
}

void Form4::ComCopy_Click()
{
    ComPaste->setEnabled(true);
    // Copies fields 1 to 5 into buffer slots 0 to 4. The bar number is left out, so the values can
    // be pasted for another bar.
    for (int i = 0; i < 5; ++i)
        BarLoadCopyBuffer[std::size_t(i)] = Text2[std::size_t(i + 1)]->text();
}

void Form4::ComPaste_Click()
{
    for (int i = 0; i < 5; ++i)
        setText(Text2[std::size_t(i + 1)], BarLoadCopyBuffer[std::size_t(i)]);
}

// --- node-load table

void Form4::ComEinf2_Click()
{
    const int lc = m_.CurrentLoadCase;
    // The factor and category boxes keep what was chosen there; the commit
    // or a change of load case stores it.
    NodeInputRejected = 0;
    int n = 0;
    const FieldRefusal r = InsertNodeLoad(m_, lc, nodeFields(), n);
    if (r.refused()) {
        showRefusal(r, Text1);
        if (r.field >= 0)
            NodeInputRejected = 1;
        return;
    }
    if (n == 0)
        return;
    addLoadRow(ListView2, n, NodeLoadRowTexts(m_, lc, n));
    StripeListViewRows(ListView2);
    // The stored cell holds a general number; it is rounded and brought to the 16-bit range. If
    // that fails, counting starts from 1, and the proposal becomes 2 where there are that many
    // nodes.
    const auto node = platform::toInt16(platform::roundHalfEven(m_.NodeLoadNode(lc, n).num()));
    NextNodeNumber = node ? Int16(*node) : Int16(1);
    for (QLineEdit* t : Text1)
        setText(t, QString());
    Text1[0]->setEnabled(true);
    Text1[0]->setFocus(Qt::OtherFocusReason);
    ComDelAll->setEnabled(true);
    ComCopy2->setEnabled(false);
    ProposeNextNodeNumber();
}

void Form4::ProposeNextNodeNumber()
{
    ++NextNodeNumber;
    // Stops at the last node, as the bar proposal stops at the last bar.
    if (NextNodeNumber > m_.nodeCount())
        NextNodeNumber = Int16(m_.nodeCount());
    Text1[0]->setText(QString::number(NextNodeNumber));
    redraw();
}

void Form4::ListView2_Click()
{
    for (QLineEdit* t : Text1)
        setText(t, QString());
    const int lc = m_.CurrentLoadCase;
    if (!m_.NodeLoadCount.inRange(lc) || m_.NodeLoadCount(lc).toInt() < 1)
        return;
    ComEinf2->setEnabled(false);
    ComBearb2->setEnabled(true);
    ComDel2->setEnabled(true);
}

void Form4::ListView2_DblClick()
{
    const int lc = m_.CurrentLoadCase;
    if (m_.NodeLoadCount.inRange(lc) && m_.NodeLoadCount(lc).toInt() >= 1)
        ComBearb2_Click();
}

void Form4::ComBearb2_Click()
{
    const int lc = m_.CurrentLoadCase;
    // "Übernehmen" first, as on the bar-load tab.
    ComUebern2->setEnabled(true);
    ComEinf2->setEnabled(false);
    ComBearb2->setEnabled(false);
    ComDel2->setEnabled(false);
    ComCopy2->setEnabled(true);
    const int k = ListView2->firstSelected();
    if (k == 0) {
        EditedNodeLoad = 0; // "Übernehmen" then stores nothing
        return;
    }
    // The forces come from the model and not from the list's texts; an index outside an array
    // gives an empty field instead of an access out of range.
    auto edit = [&](const Array<Cell, 2>& a) { return a.inRange(lc, k) ? EditText(a(lc, k).num()) : QString(); };
    const QString fx = edit(m_.NodeLoadFx), fz = edit(m_.NodeLoadFz), mm = edit(m_.NodeLoadM);
    EditedNodeLoad = k;
    setText(Text1[0], ListView2->subItem(k, 1));
    setText(Text1[1], fx);
    setText(Text1[2], fz);
    setText(Text1[3], mm);
    // The node is fixed while its load is edited, and the focus goes to Fx, the first value open
    // to change.
    Text1[0]->setEnabled(false);
    Text1[1]->setFocus(Qt::OtherFocusReason);
}

void Form4::ComUebern2_Click()
{
    const int lc = m_.CurrentLoadCase;
    NodeInputRejected = 0;
    const FieldRefusal r = ApplyNodeLoad(m_, lc, EditedNodeLoad, nodeFields());
    if (r.refused()) {
        showRefusal(r, Text1);
        NodeInputRejected = 1;
        return;
    }
    // Zuweisen2 does not touch the load case boxes, so here they need no saving around the
    // refresh.
    step([this] { Zuweisen2(); });
    Text1[0]->setEnabled(true);
    ComCopy2->setEnabled(false);
}

void Form4::ComDel2_Click()
{
    const int lc = m_.CurrentLoadCase;
    if (!m_.NodeLoadCount.inRange(lc) || m_.NodeLoadCount(lc).toInt() == 0) {
        ShowMessage(33, 0);
        ComDel2->setEnabled(false);
        Text1[0]->setEnabled(true);
        return;
    }
    // The same order as in ComDel_Click: an empty load case is reported first, then a missing
    // selection, and only then is a load removed.
    EditedNodeLoad = ListView2->firstSelected();
    if (EditedNodeLoad == 0) {
        ShowMessage(34, 0);
        ComDel2->setEnabled(false);
        Text1[0]->setEnabled(true);
        return;
    }
    DeleteNodeLoad(m_, lc, EditedNodeLoad);
    step([this] { Zuweisen2(); });
    Text1[0]->setEnabled(true);
}

void Form4::ComCopy2_Click()
{
    ComPaste2->setEnabled(true);
    // Fx, Fz and M go into the buffer without the node number, so they can be pasted for another
    // node.
    for (int i = 0; i < 3; ++i)
        NodeLoadCopyBuffer[std::size_t(i)] = Text1[std::size_t(i + 1)]->text();
}

void Form4::ComPaste2_Click()
{
    for (int i = 0; i < 3; ++i)
        setText(Text1[std::size_t(i + 1)], NodeLoadCopyBuffer[std::size_t(i)]);
}

// --- load cases

void Form4::List1_Click()
{
    // Has to come first: CurrentLoadCase still names the case being left, and the boxes still hold
    // its values.
    storeLoadCaseFields();
    const int row = List1->ListIndex();
    if (row < 0)
        return;
    // Row 0 is load case 1. From here on the boxes and both lists are loaded for the new case.
    m_.CurrentLoadCase = Int16(row + 1);
    const int lc = m_.CurrentLoadCase;
    if (m_.LoadCaseFactor.inRange(lc))
        FaktorBox->setValue(m_.LoadCaseFactor(lc));
    // A code outside 1..4 chooses no option: the one chosen before stays.
    if (m_.LoadCaseCategory.inRange(lc))
        showCategory(m_.LoadCaseCategory(lc));
    if (m_.LoadCaseName.inRange(lc))
        TextLFName->setText(m_.LoadCaseName(lc));
    loadCaseOneRule();
    step([this] { Zuweisen(); });
    step([this] { Zuweisen2(); });
}

void Form4::Command1_Click() { host_->showSelfWeights(this); }

void Form4::ComLArten_Click() { (new Form7)->showModeless(this); }

void Form4::ComLastBild_Click()
{
    // Puts the typed factor, name and category into the model before the graphic opens.
    storeLoadCaseFields();
    host_->showLoadGraphic(this);
}

void Form4::ComKopie_Click()
{
    storeLoadCaseFields();
    const int lc = m_.CurrentLoadCase;
    // Load case 1 may be copied even when it holds no loads; any other empty case is turned down
    // with a message.
    if (lc != 1 && LoadCaseEmpty(m_, lc)) {
        ShowMessage(83, 0);
        return;
    }
    (new Form40(*this))->showModeless(this);
}

void Form4::ComLastDel_Click()
{
    const int lc = m_.CurrentLoadCase;
    const int answer = platform::MsgBox(QStringLiteral("Sollen die Lasten in Lastfall ") + QString::number(lc)
                                            + QStringLiteral(" wirklich alle gelöscht werden ?"),
                                        platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton1,
                                        QStringLiteral("Achtung"));
    if (answer != platform::vbYes)
        return;
    // The counts decide which loads exist for the refreshes, which read from 1 to the count; at 0
    // both lists come out empty although the load values are not cleared here.
    if (m_.BarLoadCount.inRange(lc))
        m_.BarLoadCount(lc) = 0;
    if (m_.NodeLoadCount.inRange(lc))
        m_.NodeLoadCount(lc) = Cell(0);
    // The fields are not stored first: the refresh shows the load case's
    // stored factor, action and name again.
    step([this] { Zuweisen(); });
    step([this] { Zuweisen2(); });
}

void Form4::ComLastInputGraf_Click()
{
    storeLoadCaseFields();
    // Opened once the dialog has given the main window back.
    if (unload())
        host_->showGraphicInput();
}

void Form4::ComLFNew_Click()
{
    // Saves the boxes to the case being left before they are reset for the new one below. This
    // happens even if the new case is then refused.
    storeLoadCaseFields();
    if (const int code = NewLoadCaseRefusal(m_); code != 0) {
        ShowMessage(code, 0);
        return;
    }
    AppendLoadCase(m_);
    FaktorBox->setValue(1.0);
    Option1[0]->setValue(true);
    TextLFName->clear();
    fillLoadCaseList();
    // The new case is appended at the end, so its number equals the count.
    setCaptionFor(m_.LoadCaseCount);
    // Emptied, the lists keep their stripes for the rows put in later.
    ListView1->clearItems();
    ListView2->clearItems();
    loadCaseOneRule();
}

void Form4::ComDelLFaktiv_Click()
{
    const int lc = m_.CurrentLoadCase;
    // The refusal is a finished text here, and an empty one means the case may go. It is tested
    // before the question, so the user is not asked about something that cannot be done.
    if (const QString refusal = DeleteLoadCaseRefusal(m_, lc); !refusal.isEmpty()) {
        platform::MsgBox(refusal, platform::vbInformation, QStringLiteral(" Hinweis"));
        return;
    }
    if (platform::MsgBox(QStringLiteral("Soll der Lastfall wirklich gelöscht werden ?"),
                         platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton1, QStringLiteral("Achtung"))
        != platform::vbYes)
        return;
    FaktorBox->setValue(1.0);
    Option1[0]->setValue(true);
    TextLFName->clear();
    RemoveLoadCase(m_, lc);
    // From here load case 1 is shown, whichever case was deleted. It is read without range tests,
    // so it has to exist after the removal.
    FaktorBox->setValue(m_.LoadCaseFactor(1));
    showCategory(m_.LoadCaseCategory(1));
    TextLFName->setText(m_.LoadCaseName(1));
    refillAfterDeletion();
    fillLoadCaseList();
    setCaptionFor(1);
    // The fields open again; their captions keep the state the load type gave them.
    for (QLineEdit* t : Text2) {
        setText(t, QString());
        t->setEnabled(true);
    }
    for (QLineEdit* t : Text1) {
        setText(t, QString());
        t->setEnabled(true);
    }
    loadCaseOneRule();
}

// Fills just the rows for load case 1; fields, buttons, caption and load case boxes are left to
// the caller, unlike in Zuweisen.
void Form4::refillAfterDeletion()
{
    ListView1->clearItems();
    ListView2->clearItems();
    for (int j = 1; j <= m_.BarLoadCount(1); ++j)
        addLoadRow(ListView1, j, RefillBarLoadRowTexts(m_, 1, j));
    for (int j = 1; j <= m_.NodeLoadCount(1).toInt(); ++j)
        addLoadRow(ListView2, j, NodeLoadRowTexts(m_, 1, j));
}

void Form4::ComDelAll_Click()
{
    if (platform::MsgBox(QStringLiteral("Sollen wirklich alle Lasten gelöscht werden ?"),
                         platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton1, QStringLiteral("Achtung"))
        != platform::vbYes)
        return;
    // In calculation mode 3 with LFK defined nothing is deleted, and the message sends the user to
    // edit those first. This test comes after the question, so a Yes can still end here.
    if (m_.CalculationMode == 3 && m_.LfkCount > 0) {
        platform::MsgBox(QStringLiteral("Die Lastfälle können nicht gelöscht werden, da LFK definiert sind! Bitte erst die LFK bearbeiten!"),
                         platform::vbInformation, QStringLiteral(" Hinweis"));
        return;
    }
    RemoveAllLoadCases(m_);
    ListView1->clearItems();
    // The fields open again; their captions keep the state the load type gave them.
    for (QLineEdit* t : Text2) {
        setText(t, QString());
        t->setEnabled(true);
    }
    ListView2->clearItems();
    for (QLineEdit* t : Text1) {
        setText(t, QString());
        t->setEnabled(true);
    }
    // After the removal, because the list is built from the model's load case count.
    fillLoadCaseList();
    if (isVisible())
        Text2[0]->setFocus(Qt::OtherFocusReason);
    ComEinf->setEnabled(true);
    ComEinf2->setEnabled(true);
    ComDelAll->setEnabled(true);
    setCaptionFor(1);
    FaktorBox->setValue(1.0);
    Option1[0]->setValue(true);
    TextLFName->clear();
    // Last, so that option 0 and the locks on the other three match the load case that is current
    // after the removal.
    loadCaseOneRule();
}

} // namespace planeframe
