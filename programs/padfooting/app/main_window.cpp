/*
 * Builds the main window of the pad footing program and wires its controls; the handlers they call
 * are members of the same class. The constructor makes the menu, toolbar and status line first,
 * then the client area with three input pages, the five result lines and the result buttons.
 * Helpers at the top create the controls and place them in twips, and each page builder fills its
 * slots of the control arrays before connecting them. Handler calls from the buttons, boxes and
 * options run through guarded(). The destructor deletes the tracked windows and then cuts the
 * signals of the remaining children.
 */
#include "programs/padfooting/app/main_window.h"

#include "common/ui/tool_pictures.h"
#include "programs/padfooting/app/info_windows.h"
#include "programs/padfooting/app/load_dialogs.h"
#include "programs/padfooting/graphics/pictures.h"
#include "programs/padfooting/app/socket_dialog.h"
#include "programs/padfooting/model/box_limits.h"
#include "programs/padfooting/model/tables.h"

#include "common/ui/guarded.h"
#include "common/ui/program_frame.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/controls.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace padfooting {

namespace {

// The connect calls below wrap their handler in this, so one error text serves the whole window.
// The textEdited slots in buildWindow go without it, since they just set an int.
template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

// The parent given here owns the result under Qt's rules, so the returned pointer is for reaching
// the control and not for deleting it. The same holds for the other helpers that take a parent.
QGroupBox* frame(QWidget* parent, const QString& caption, double l, double t, double w, double h)
{
    auto* f = new QGroupBox(caption, parent);
    platform::setTwipsGeometry(f, l, t, w, h);
    return f;
}

// The default height of 255 fits one line; a caller that turns on word wrap has to pass more, as
// the stirrup note does with 450.
QLabel* label(QWidget* parent, const QString& text, double l, double t, double w, double h = 255)
{
    auto* x = new QLabel(text, parent);
    platform::setTwipsGeometry(x, l, t, w, h);
    return x;
}

platform::CheckBox* check(QWidget* parent, const QString& caption, double l, double t, double w, double h = 285)
{
    auto* c = new platform::CheckBox(caption, parent);
    platform::setTwipsGeometry(c, l, t, w, h);
    return c;
}

// A QButtonGroup is exclusive by default, so the group and not the parent decides which options
// clear each other. The group has to exist before the call.
platform::OptionButton* option(QWidget* parent, const QString& caption, double l, double t, double w,
                               QButtonGroup* group)
{
    auto* o = new platform::OptionButton(caption, parent);
    platform::setTwipsGeometry(o, l, t, w, 285);
    group->addButton(o);
    return o;
}

// A caption beside a check or option button that breaks into lines where the
// button's own text would be cut; a click on it is a click on the button.
class ButtonCaption : public QLabel {
public:
    // Keeps the button's address without owning it. Caption and button have the same parent in
    // withCaption, so they normally go together.
    ButtonCaption(QAbstractButton* button, const QString& text, QWidget* parent)
        : QLabel(text, parent)
        , button_(button)
    {
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

protected:
    // Reacts to the press itself, whichever mouse button it was. click() toggles the button and
    // emits its signals just as a direct click would, so no second connection is needed for the
    // caption.
    void mousePressEvent(QMouseEvent*) override
    {
        if (button_->isEnabled())
            button_->click();
    }

private:
    QAbstractButton* button_;
};

// Turns a finished check or option button into a 285 twips square with a separate wrapping
// caption. The square is centred on the caption height: with t = 5010 and h = 450 it lands at 5010
// + 82.5 = 5092.5, and the caption starts 300 to its right. The geometry the button had before is
// overwritten, and its parent must already be set because the caption is created in it.
template <class B>
B* withCaption(B* b, const QString& text, double l, double t, double w, double h)
{
    b->setText(QString());
    // With the button's own text gone, the accessible name is what still tells a screen reader
    // what the button means.
    b->setAccessibleName(text);
    platform::setTwipsGeometry(b, l, t + (h - 285) / 2, 285, 285);
    auto* c = new ButtonCaption(b, text, b->parentWidget());
    platform::setTwipsGeometry(c, l + 300, t, w - 300, h);
    return b;
}

// A small picture button that shows one hint.
QPushButton* hintButton(QWidget* parent, const QString& toolTip, double l, double t)
{
    // The button does nothing by itself; the page builder that stores it in Command connects the
    // click. The tooltip names the topic only.
    auto* b = new QPushButton(QStringLiteral("?"), parent);
    b->setToolTip(toolTip);
    platform::setTwipsGeometry(b, l, t, 330, 300);
    return b;
}

// Lays out caption, entry field and unit in one control, so the outer width must be the sum of the
// three parts. Textbox7_1 gives 3600 + 900 + 700 = 5200 twips. Changing one width therefore moves
// the parts after it, and neighbours on the page are not adjusted.
platform::ValueBox2* valueBox(QWidget* parent, const QString& name, const QString& caption, const QString& unit,
                              double l, double t, double captionWidth, double unitWidth, double min, double max,
                              const char* prec, int length, double boxWidth = 900)
{
    auto* b = new platform::ValueBox2(parent);
    b->setObjectName(name);
    b->setLabeltext(caption);
    b->setDimension(unit);
    b->setLabeltextwidth(captionWidth);
    b->setTextboxwidth(boxWidth);
    b->setDimlabelwidth(unitWidth);
    b->setMinvalue(min);
    b->setMaxvalue(max);
    b->setPrec(QString::fromLatin1(prec));
    b->setMaxlength(length);
    platform::setTwipsGeometry(b, l, t, captionWidth + boxWidth + unitWidth, 300);
    return b;
}

// An entry field without caption or unit, meant to sit on a picture or beside a label made
// separately. Its size is fixed at 900 by 285, so the coordinates in the page tables need only the
// top left corner.
platform::ValueBox4* bareBox(QWidget* parent, const QString& name, double l, double t, double min, double max,
                             const char* prec, int length, platform::ColorValue back)
{
    auto* b = new platform::ValueBox4(parent);
    b->setObjectName(name);
    b->setMinvalue(min);
    b->setMaxvalue(max);
    b->setPrec(QString::fromLatin1(prec));
    b->setMaxlength(length);
    b->setBackcolor(back);
    platform::setTwipsGeometry(b, l, t, 900, 285);
    b->setBoxWidth(900);
    return b;
}

// Packs three 8-bit colour channels into one number: 192 + 65280 + 12582912 = 12648384, or C0FFC0
// in hex. As the outer two channels are equal, swapping red and blue would give the same colour.
constexpr platform::ColorValue kLightGreen = 192 + 255 * 256 + 192 * 65536;
// Marks an open end of a range and is used with a minus sign for an open lower end. It is a finite
// double, so comparisons with it work as with any other limit.
constexpr double kNoLimit = 1e300;

} // namespace

// The state is held by reference, so the caller has to keep it alive longer than the window.
Form1::Form1(PadState& state)
    : platform::MainForm(nullptr)
    , common::SuiteMainWindow<Form1>(QStringLiteral("padfooting"))
    , CmDialog1(this)
    , CmDialog2(this)
    , state_(state)
{
    // No maximise button: the window keeps its layout.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The default ending leaves Qt's event loop. setProgramEndHandler replaces it, so a test can
    // unload the window without stopping its own process.
    endProgram_ = [] { QCoreApplication::quit(); };
    setKeyPreview(true);
    platform::FontSpec font;
    font.name = QStringLiteral("Arial");
    font.bold = true;
    // Child widgets inherit this font unless they set one themselves, as the large progress button
    // Command12 does.
    setFont(platform::screenFont(font));
    buildMenu();
    buildWindow();
    // Ties the window to the size its layout asks for, so it can't be dragged larger or smaller.
    // layout() is null until a layout is installed, so this has to follow the build steps; the
    // minimum size set on the client area in buildWindow is what the layout then keeps.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Both steps need to happen here, while Form1's members still exist. Qt deletes the child widgets
// later, in the base class destructor, when a handler called by one of their signals would find
// its members gone.
Form1::~Form1()
{
    // A window that was deleted earlier has left a null QPointer behind, and deleting null does
    // nothing, so no window is deleted twice.
    for (const QPointer<QWidget>& w : windows_)
        delete w.data();
    // The controls' last signals (a box losing the focus) must not reach a
    // half-destroyed window.
    for (QObject* o : findChildren<QObject*>())
        QObject::disconnect(o, nullptr, this, nullptr);
}

// Null if no such dialog has been opened or if it has been deleted since, because QPointer clears
// itself. A caller has to test the result; the next two accessors behave the same way.
Form9* Form1::loadsDialog() const
{
    return loads_.data();
}

Form19* Form1::socketDialog() const
{
    return socket_.data();
}

Form14* Form1::factorsDialog() const
{
    return factors_.data();
}

// One set of suite commands feeds the file menu, the other menus and the click on the status line,
// so these entry points share their actions. Toolbar clicks arrive as an index and go to
// Toolbar1_ButtonClick.
void Form1::buildMenu()
{
    const common::SuiteCommands c = suiteCommands();
    common::ProgramFrame f;
    f.menus = {common::suiteFileMenu(c), common::suiteSpacedBarMenus(c)};
    f.buttons = common::suiteToolButtons(this);
    f.toolbarClick = [this](int i) { Toolbar1_ButtonClick(i); };
    f.panels = {{6000, platform::sbrText, QStringLiteral("Padora - DIN 1045-1 (2008) "), true}};
    f.statusClick = c.calendar;
    common::buildProgramFrame(*this, f, common::guardedBy(QStringLiteral(" Fehler")));

    // The frame comes first, so the two extra buttons are added to the toolbar after it has been
    // set up. They are created without a parent and handed over with their widths, 1500 and 1800
    // twips.
    platform::Toolbar* tb = toolbar();
    ComBem = new QPushButton(QStringLiteral("Bemerkungen"));
    ComBem->setToolTip(QStringLiteral("Bemerkungen zur Position eingeben"));
    tb->addPlaceholder(1500, ComBem);
    ComBew = new QPushButton(QStringLiteral("Bewehrungswahl"));
    ComBew->setToolTip(QStringLiteral("Bewehrung vorgeben"));
    tb->addPlaceholder(1800, ComBew);
    // Giving this as the context makes the window the receiver of the connection. The destructor's
    // disconnect matches on that receiver; a lambda connected without a context would not be cut
    // by it.
    connect(ComBem, &QPushButton::clicked, this, [this] { guarded([&] { ComBem_Click(); }); });
    connect(ComBew, &QPushButton::clicked, this, [this] { guarded([&] { ComBew_Click(); }); });
}

void Form1::buildWindow()
{
    QWidget* area = client();
    platform::setTwipsSize(area, 11895, 10050);
    // The fixed-size layout could otherwise shrink the area, since its children are placed by hand
    // and report no size to a layout.
    area->setMinimumSize(area->size());
    SSTab1 = new platform::TabPages(area);
    // Leaves a margin of 120 twips on both sides (120 + 11655 + 120 = 11895) and ends at 8655,
    // just above the first result line at 8700.
    platform::setTwipsGeometry(SSTab1, 120, 120, 11655, 8535);
    buildGeometryPage(SSTab1->addPage(QStringLiteral("Abmessungen ")));
    buildDesignPage(SSTab1->addPage(QStringLiteral("Bemessungsangaben/Bodenkennwerte")));
    buildLoadPage(SSTab1->addPage(QStringLiteral("Belastung")));
    SSTab1->setTab(0);

    // Screen order 0, 3, 4, 1, 2.
    const double tops[5] = {8700, 9495, 9720, 8940, 9195};
    for (int i = 0; i < 5; ++i) {
        // The index is not the row: sorting the tops gives 8700 (0), 8940 (3), 9195 (4), 9495 (1)
        // and 9720 (2). The width of 9800 ends at 10040, short of the result buttons that begin at
        // 10140.
        Label4[i] = label(area, QString(), 240, tops[i], 9800, 240);
        Label4[i]->setAttribute(Qt::WA_TranslucentBackground);
    }
    ComErgEins = new QPushButton(area);
    ComErgEins->setIcon(common::toolPicture(common::ToolPicture::ResultView));
    ComErgEins->setIconSize(QSize(32, 32));
    ComErgEins->setToolTip(QStringLiteral("Eingabewerte und Ergebnisse einsehen"));
    platform::setTwipsGeometry(ComErgEins, 10140, 8760, 780, 780);
    ComErgDruck = new QPushButton(area);
    ComErgDruck->setIcon(common::toolPicture(common::ToolPicture::Print));
    ComErgDruck->setIconSize(QSize(32, 32));
    ComErgDruck->setToolTip(QStringLiteral("Werte ausdrucken"));
    platform::setTwipsGeometry(ComErgDruck, 10980, 8760, 780, 780);
    // Created after the tab pages and in the same parent, so Qt stacks it above them; built
    // earlier, it would be covered by the page it has to overlay.
    Command12 = new QPushButton(QStringLiteral("Berechnung läuft..."), area);
    QFont big(QStringLiteral("Arial Narrow"), 48);
    big.setBold(true);
    big.setItalic(true);
    Command12->setFont(big);
    platform::setTwipsGeometry(Command12, 1500, 3500, 8900, 1500);
    // A child that isn't hidden explicitly becomes visible together with its parent, so without
    // this line the message would show from the start.
    Command12->setVisible(false);
    connect(ComErgEins, &QPushButton::clicked, this, [this] { guarded([&] { ComErgEins_Click(); }); });
    connect(ComErgDruck, &QPushButton::clicked, this, [this] { guarded([&] { ComErgDruck_Click(); }); });

    // A paste from the menu, a drop or a middle click presses no key the
    // window sees, so the edit itself marks the data unsaved; else a file
    // command or the close would drop the value unasked.
    auto mark = [this](platform::ValueBoxBase* b) {
        // Textbox1 has 17 slots but only seven boxes, so the rest are null. textEdited fires for
        // edits by the user and not for setText, which lets the program fill the boxes without
        // marking the data unsaved.
        if (b)
            connect(b->field(), &QLineEdit::textEdited, this, [this] { DataSaved() = 0; });
    };
    // These loops read the arrays, so they have to come after the three page builders. A box
    // created later would not be marked.
    for (auto* b : Textbox1)
        mark(b);
    for (auto* b : Textbox4)
        mark(b);
    for (auto* b : Textbox5)
        mark(b);
    for (auto* b : Textbox6)
        mark(b);
    for (auto* b : Textbox7)
        mark(b);
}

void Form1::buildGeometryPage(QWidget* page)
{
    Picture1 = new QLabel(page);
    Picture1->setFrameShape(QFrame::Box);
    platform::setTwipsGeometry(Picture1, 240, 240, 8000, 5400);
    // The image is drawn for the label's current size, so the geometry must be set first. The same
    // order applies to PictureCovers on the design page.
    Picture1->setPixmap(QPixmap::fromImage(footingPicture(Picture1->size(), false)));
    struct Place {
        int index;
        const char* caption;
        double l, t;
        common::BoxRange box;
    };
    // Each box with its caption above it, at the dimension it stands for.
    const Place places[7] = {{4, "bx =", 1700, 4300, kFootingWidthBox}, {3, "by =", 3950, 2500, kFootingWidthBox},
                             {6, "h =", 7000, 3450, kFootingDepthBox},   {0, "bsx =", 1550, 1650, kColumnWidthBox},
                             {1, "bsy =", 2550, 1650, kColumnWidthBox}, {5, "ax =", 650, 2900, kColumnAxisBox},
                             {2, "ay =", 2400, 900, kColumnAxisBox}};
    for (const Place& p : places) {
        // The positions are relative to the picture, because the boxes are its children. The table
        // links the array index to the dimension: bx is box 4 and by is box 3. Its row order is
        // also the order of creation, which Qt uses as the default tab order, so sorting the rows
        // by index would change how the Tab key moves.
        Textbox4[p.index] = bareBox(Picture1, QStringLiteral("Textbox4_%1").arg(p.index), p.l, p.t, p.box.min,
                                    p.box.max, "0.0", 6, kLightGreen);
        // The caption is 255 high and starts 260 above the box, leaving a gap of 5 twips; for bx
        // it sits at 4300 - 260 = 4040.
        auto* c = label(Picture1, QString::fromLatin1(p.caption), p.l, p.t - 260, 900);
        c->setAttribute(Qt::WA_TranslucentBackground);
    }
    Check[12] = check(page, QStringLiteral("Fundament in x-Richtung gehalten (H-Lasten ohne Ansatz für Kippen, Gleiten, "
                                           "Pressung sondern nur für Köcher, falls vorhanden)"),
                      240, 5850, 11200);
    Check[13] = check(page, QStringLiteral("Fundament in y-Richtung gehalten (H-Lasten ohne Ansatz für Kippen, Gleiten, "
                                           "Pressung sondern nur für Köcher, falls vorhanden)"),
                      240, 6200, 11200);
    // The column at 8500 stands clear of the picture, which ends at 240 + 8000 = 8240. With a
    // height of 750 and steps of 900, the three buttons are 150 twips apart.
    auto bigButton = [page](const QString& caption, const QString& tip, double t) {
        auto* b = new QPushButton(caption, page);
        b->setToolTip(tip);
        platform::setTwipsGeometry(b, 8500, t, 2900, 750);
        return b;
    };
    ComGrafik = bigButton(QStringLiteral("Grafische Kontrolle"), QStringLiteral("Grafische Kontrolle der Geometrie"), 360);
    ComKocher = bigButton(QStringLiteral("Köcher eingeben"), QStringLiteral("Köchergeometrie eingeben"), 1260);
    ComZentrier = bigButton(QStringLiteral("Stütze zentrieren"), QStringLiteral("Stütze auf Fundament zentrieren"), 2160);
    connect(ComGrafik, &QPushButton::clicked, this, [this] { guarded([&] { ComGrafik_Click(); }); });
    connect(ComKocher, &QPushButton::clicked, this, [this] { guarded([&] { ComKocher_Click(); }); });
    connect(ComZentrier, &QPushButton::clicked, this, [this] { guarded([&] { ComZentrier_Click(); }); });
    // Only boxes 0 to 6 exist at this point. Boxes 7 to 10 come with the design page and are
    // connected there, since connect needs a live sender.
    for (int i : {0, 1, 2, 3, 4, 5, 6})
        connect(Textbox4[i], &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { textLostFocus(); }); });
    for (int n : {12, 13})
        connect(Check[n], &platform::CheckBox::Click, this, [this, n] { guarded([&] { checkClick(n); }); });
}

void Form1::buildDesignPage(QWidget* page)
{
    QGroupBox* left = frame(page, QStringLiteral("Beton / Betonstahl / Bemessungsparameter"), 120, 120, 7000, 7900);
    ComboBeton = new platform::ComboBox(left);
    platform::setTwipsGeometry(ComboBeton, 120, 300, 1300, 330);
    // The left frame holds six option buttons for three separate questions. Each question gets its
    // own group, so that choosing a steel grade can't clear the choice of distribution or design
    // section.
    auto* steel = new QButtonGroup(this);
    Option3[0] = option(left, QStringLiteral("Bst500 (A, B)"), 1600, 320, 1900, steel);
    Option3[1] = option(left, QStringLiteral("Bst450 (A, B)"), 3600, 320, 1900, steel);
    // Preset before the Click signals are connected further down, so no handler runs while the
    // page is half built. The second grade is shown but can't be chosen as the page is built.
    Option3[0]->setValue(true);
    Option3[1]->setEnabled(false);
    Check[6] = check(left, QStringLiteral("Mindestbewehrung erf."), 120, 720, 2600);
    Check[7] = check(left, QStringLiteral("Grenze x/d <= 0.45 "), 2900, 720, 2600);
    // Set and locked, so the x/d limit stays switched on for the user. That is why number 7 is
    // left out of the click connections below.
    Check[7]->setValue(1);
    Check[7]->setEnabled(false);
    auto* covers = label(left, QStringLiteral("Randabstände Bewehrung [cm]:"), 120, 1080, 3500);
    covers->setStyleSheet(QStringLiteral("color: blue"));
    PictureCovers = new QLabel(left);
    platform::setTwipsGeometry(PictureCovers, 120, 1350, 2600, 1250);
    PictureCovers->setPixmap(QPixmap::fromImage(coverPicture(PictureCovers->size())));
    const struct {
        int index;
        const char* caption;
        double top;
    } coverBoxes[4] = {{9, "d2", 1380}, {10, "d4", 1680}, {8, "d3", 1980}, {7, "d1", 2280}};
    for (const auto& c : coverBoxes) {
        label(left, QString::fromLatin1(c.caption) + QStringLiteral(" ="), 2850, c.top + 15, 450);
        // The index doesn't follow the name of the distance: d1 is box 7, d3 is box 8, d2 is box 9
        // and d4 is box 10. The range 3 to 15 is in centimetres, as the heading says.
        Textbox4[c.index] = bareBox(left, QStringLiteral("Textbox4_%1").arg(c.index), 3350, c.top, 3, 15, "0.0", 4,
                                    kLightGreen);
    }
    Check[4] = check(left, QStringLiteral("Anschlussbewehrung für Stütze angeben"), 120, 2700, 5800);
    Command[10] = hintButton(left, QStringLiteral("Info zur Anschlussbewehrung"), 6580, 2700);
    auto* distribution = new QButtonGroup(this);
    Option1[0] = option(left, QStringLiteral("Verteilung Bewehrung nach Heft 240 DAfStb"), 120, 3030, 5800, distribution);
    Option1[1] = option(left, QStringLiteral("Verteilung Bewehrung gleichmäßig"), 120, 3330, 5800, distribution);
    Command[1] = hintButton(left, QStringLiteral("Info zur Bewehrungsverteilung"), 6580, 3030);
    auto* section = new QButtonGroup(this);
    // The option is created with an empty text and a provisional place, since withCaption sets
    // both anew. The height of 450 leaves room for two lines and ends at 4110, where the next
    // option starts.
    Option1[2] = withCaption(option(left, QString(), 120, 3660, 6400, section),
                             QStringLiteral("Bemessung am Stützenanschnitt (aufgesetzte, profilierte Köcher am Köcherrand)"),
                             120, 3660, 6400, 450);
    Option1[3] = option(left, QStringLiteral("Bemessung in Stützenmitte"), 120, 4110, 6400, section);
    Check[2] = check(left, QStringLiteral("Durchstanznachweis nur für gedrungene Fundamente nach Heft 525 DAfStb"), 120,
                     4440, 6400);
    Check[5] = check(left, QStringLiteral("Durchstanznachweis immer nach Heft 525 DAfStb (NABau Regelung)"), 120, 4740, 6400);
    Check[3] = withCaption(check(left, QString(), 120, 5010, 6400),
                           QStringLiteral("Längsbewehrungsgehalt  automatisch erhöhen, um Durchstanzbewehrung zu vermeiden "
                                          "oder v,Rd,max zu erhöhen"),
                           120, 5010, 6400, 450);
    Check[10] = check(left, QStringLiteral("Beiwert beta für verschiebliche Systeme nach NÖLTING ermitteln "), 120, 5490, 6300);
    Command[11] = hintButton(left, QStringLiteral("Info zum Wert beta nach NÖLTING"), 6580, 5490);
    Textbox7[0] = valueBox(left, QStringLiteral("Textbox7_0"), QStringLiteral("Lasterhöhungsfaktor für Durchstanzen:"),
                           QString(), 120, 5850, 3600, 300, 0.01, 10, "0.00", 0);
    Command[3] = hintButton(left, QStringLiteral("Info zum Lastfaktor"), 6580, 5850);
    // The spacing is a multiple of dm and not a length, so it has a lower limit of 0.05 and an
    // open upper end.
    Textbox7[1] = valueBox(left, QStringLiteral("Textbox7_1"), QStringLiteral("Abstand der Bügelreihen untereinander:"),
                           QStringLiteral("x dm"), 120, 6200, 3600, 700, 0.05, kNoLimit, "0.00", 0);
    auto* stirrup = label(left, QStringLiteral("Abstand der ersten Bügelreihe (Durchstanzen) = 0.5xdm (0.3xdm bei "
                                               "gedrungenen Fundamenten)"),
                          120, 6550, 6400, 450);
    stirrup->setWordWrap(true);
    Check[11] = withCaption(check(left, QString(), 120, 7050, 6400),
                            QStringLiteral("Querkraftbemessung bei abgeschnittenen Fundamenten im Abstand d vom Anschnitt "
                                           "führen (sonst am Anschnitt)"),
                            120, 7050, 6400, 450);

    // The frame's caption breaks into two lines; the frame itself carries none.
    QGroupBox* right = frame(page, QString(), 7240, 120, 4300, 7900);
    auto* rightCaption =
        label(right, QStringLiteral("Bodenkennwerte / Angaben für Nachweis äußere Standsicherheit"), 120, 30, 3800, 500);
    rightCaption->setWordWrap(true);
    struct Soil {
        int index;
        const char* caption;
        const char* unit;
        double top, min, max;
        const char* prec;
        int length;
        const char* tip;
    };
    // A row with -kNoLimit has an upper limit only. The groundwater level is a height and may be
    // negative, hence -1000 to 1000. Captions, units and tips hold characters such as ² and °, so
    // they are read as UTF-8 and not as Latin-1 like the plain captions elsewhere.
    const Soil soil[6] = {
        {5, "zul. Sigma  =", "kN/m²", 330, kSoilBox.min, kSoilBox.max, "0.00", 6, "zulässige Bodenpressung Sigma"},
        {7, "Sohlreibungswinkel Delta,s,k =", "°", 680, kSoilBox.min, kSoilBox.max, "0.00", 6, "Reibungswinkel in der Sohlfuge"},
        {0, "Kote Wasser hGW =", "m", 1030, -1000, 1000, "0.00", 8, "Kote für das Grundwasser für Auftrieb"},
        {2, "Wichte Boden unter Auftrieb =", "kN/m³", 1380, -kNoLimit, 5000, "0.00", 6, "Wichte des Bodens unter Auftrieb"},
        {1, "Kohäsion cu,k (undräniert) =", "kN/m²", 1730, -kNoLimit, 1000, "0.00", 6, "undränierte Kohäsion"},
        {16, "Ep,k=", "kN", 2530, -kNoLimit, 1000, "0.0", 10, "stützender Erddruck vor Fundament"}};
    for (const Soil& s : soil) {
        // The tops are shifted down by 300 to clear the two-line heading, so the first box stands
        // at 630. Box 16 gets a caption width of 600 instead of 2800: it then ends at 40 + 600 +
        // 750 + 450 = 1840, leaving room for the note at 1950 on the same row.
        Textbox1[s.index] = valueBox(right, QStringLiteral("Textbox1_%1").arg(s.index), QString::fromUtf8(s.caption),
                                     QString::fromUtf8(s.unit), 40, s.top + 300, s.index == 16 ? 600 : 2800, 450, s.min,
                                     s.max, s.prec, s.length, 750);
        Textbox1[s.index]->setToolTip(QString::fromUtf8(s.tip));
    }
    label(right, QStringLiteral("(charakt. Wert)"), 1950, 2860, 1500);
    Command[8] = hintButton(right, QStringLiteral("Info zur Berechnung"), 3930, 1330);
    Check[1] = check(right, QStringLiteral("Ep,k für Gleitnachweis ansetzen ->"), 60, 2450, 3500);
    Command[6] = hintButton(right, QStringLiteral("Info zu Ep,k"), 3930, 2450);
    auto* soilKind = new QButtonGroup(this);
    Option5[0] = withCaption(option(right, QString(), 60, 3250, 3900, soilKind),
                             QStringLiteral("nichtbindiger oder konsolidierter bindiger Boden"), 60, 3250, 3900, 450);
    Option5[1] = option(right, QStringLiteral("bindiger, wassergesättigter Boden"), 60, 3750, 3900, soilKind);
    auto* edition = new QButtonGroup(this);
    Option4[0] = option(right, QStringLiteral("Nachweis nach DIN 1054 (11.76)"), 60, 4200, 3500, edition);
    Option4[1] = option(right, QStringLiteral("Nachweis nach DIN 1054 (01.2005)"), 60, 4500, 3500, edition);
    Command[7] = hintButton(right, QStringLiteral("Info zur Berechnung"), 3930, 4200);
    // Shares the Command array with the hint buttons but opens its own handler, so it is connected
    // apart from them below.
    Command[4] = new QPushButton(QStringLiteral("Sicherheitsbeiwerte"), right);
    platform::setTwipsGeometry(Command[4], 60, 4880, 2600, 420);
    Check[8] = check(right, QStringLiteral("Auftrieb bei Bodenpressung abziehen"), 60, 5450, 3900);
    Check[9] = withCaption(check(right, QString(), 60, 5800, 3500), QStringLiteral("Kippnachweis gemäß DIN 1055-100 führen"),
                           60, 5800, 3500, 450);
    // Centred on the two-line caption beside it: 5800 + (450 - 300) / 2 = 5875.
    Command[9] = hintButton(right, QStringLiteral("Info zum Kippnachweis"), 3930, 5875);

    // The number is captured by value, so each connection keeps its own. Box 7 is locked, and
    // boxes 12 and 13 are connected on the geometry page.
    for (int n : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11})
        connect(Check[n], &platform::CheckBox::Click, this, [this, n] { guarded([&] { checkClick(n); }); });
    // Zero is no check box number, so the combo box and the options below can share checkClick
    // without being taken for a particular box.
    connect(ComboBeton, &platform::ComboBox::Click, this, [this] { guarded([&] { checkClick(0); }); });
    for (auto* o : {Option1[0], Option1[1], Option1[2], Option1[3], Option3[0], Option3[1], Option5[0], Option5[1]})
        connect(o, &platform::OptionButton::Click, this, [this] { guarded([&] { checkClick(0); }); });
    // The handler gets no index and has to read from the controls which edition is chosen.
    for (auto* o : Option4)
        connect(o, &platform::OptionButton::Click, this, [this] { guarded([&] { Option4_Click(); }); });
    for (int i : {7, 8, 9, 10})
        connect(Textbox4[i], &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { textLostFocus(); }); });
    // The indices are written out because a loop over the whole array would meet null slots. Box 3
    // belongs to the load page and doesn't exist yet.
    for (int i : {0, 1, 2, 5, 7, 16})
        connect(Textbox1[i], &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { textLostFocus(); }); });
    for (int i : {0, 1})
        connect(Textbox7[i], &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { textLostFocus(); }); });
    // Together with 2 and 5 on the load page these are the buttons that go to hintClick. Numbers
    // 4, 7 and 8 have handlers of their own.
    for (int n : {1, 3, 6, 9, 10, 11})
        connect(Command[n], &QPushButton::clicked, this, [this, n] { guarded([&] { hintClick(n); }); });
    connect(Command[4], &QPushButton::clicked, this, [this] { guarded([&] { Command4_Click(); }); });
    connect(Command[7], &QPushButton::clicked, this, [this] { guarded([&] { Command7_Click(); }); });
    connect(Command[8], &QPushButton::clicked, this, [this] { guarded([&] { Command8_Click(); }); });
}

void Form1::buildLoadPage(QWidget* page)
{
    Picture2 = new QLabel(page);
    Picture2->setFrameShape(QFrame::Box);
    platform::setTwipsGeometry(Picture2, 240, 240, 4800, 3600);
    Picture3 = new QLabel(page);
    Picture3->setFrameShape(QFrame::Box);
    platform::setTwipsGeometry(Picture3, 5280, 240, 4800, 3600);
    const struct {
        int index;
        double l, t;
    } forces[5] = {{2, 2650, 120}, {1, 150, 1250}, {0, 3750, 1700}, {3, 3000, 620}, {4, 3000, 950}};
    // The table gives each box by its index field, so the first row places box 2 and the third row
    // box 0. The boxes lie on Picture2 and their coordinates count from its corner.
    for (const auto& f : forces)
        Textbox5[f.index] = bareBox(Picture2, QStringLiteral("Textbox5_%1").arg(f.index), f.l, f.t, kLoadBox.min, kLoadBox.max,
                                    "0.00", 0, kLightGreen);
    // Here the table is read by row number and not by its index field. That works because rows 3
    // and 4 happen to hold boxes 3 and 4; moving them would put the captions beside the wrong
    // boxes. Mx lands at 620 + 20 = 640 and My at 950 + 20 = 970.
    for (const auto& [index, caption] : {std::pair{3, "Mx"}, std::pair{4, "My"}}) {
        auto* c = label(Picture2, QString::fromLatin1(caption), 3950, forces[index].t + 20, 500);
        c->setAttribute(Qt::WA_TranslucentBackground);
        // These labels have no member of their own, so the list is the way to reach them after
        // this function.
        loadCaptions_.push_back(c);
    }
    Command[2] = hintButton(Picture2, QStringLiteral("Info zu Momenten Mx und My"), 4380, 3240);
    // The labels below start at 2750 and are 1050 wide, so they end at 3800, exactly where these
    // boxes begin. Both numbers have to change together.
    Textbox6[0] = bareBox(Picture3, QStringLiteral("Textbox6_0"), 3800, 500, 0, 1000, "0.00", 0, kLightGreen);
    Textbox6[1] = bareBox(Picture3, QStringLiteral("Textbox6_1"), 3800, 1300, 0, 100, "0.00", 0, kLightGreen);
    Textbox6[2] = bareBox(Picture3, QStringLiteral("Textbox6_2"), 3800, 1700, 0, 1000, "0", 0, kLightGreen);
    label(Picture3, QStringLiteral("q [kN/m²] ="), 2750, 520, 1050);
    label(Picture3, QStringLiteral("γ [kN/m³] ="), 2750, 1320, 1050);
    label(Picture3, QStringLiteral("h [cm] ="), 2750, 1720, 1050);

    // Controls of the two input modes share the same places: this box and Textbox1[3] both start
    // at 240, 4020, and Textbox7[3] and Label8 at 240, 4370. One set has to be hidden while the
    // other is in use.
    Textbox7[2] = valueBox(page, QStringLiteral("Textbox7_2"), QStringLiteral("Faktor für Standsicherheit :"), QString(),
                           240, 4020, 3200, 200, -kNoLimit, 10, "0.00", 6);
    Command[5] = hintButton(page, QStringLiteral("Info zu Faktor"), 4600, 4020);
    Textbox7[3] = valueBox(page, QStringLiteral("Textbox7_3"), QStringLiteral("Faktor für Anteil ständige Lasten :"),
                           QString(), 240, 4370, 3200, 200, -kNoLimit, kNoLimit, "0.00", 6);
    Textbox1[3] = valueBox(page, QStringLiteral("Textbox1_3"), QStringLiteral("Faktor zur Erhöhung der Stützenmomente ="),
                           QStringLiteral(" [-]   >>> nur für innere Standsicherheit und Köcher"), 240, 4020, 3700, 4500,
                           1, 50, "0.00", 10);
    Label8 = label(page, QStringLiteral("(z.B. aus Theorie II.Ordnung)"), 240, 4370, 4000);
    Label1 = label(page, QStringLiteral("Lastkollektiv Nummer 1"), 240, 4850, 3000);
    ComLF[0] = new QPushButton(QStringLiteral("<<"), page);
    ComLF[0]->setToolTip(QStringLiteral("vorheriges Lastkollektiv "));
    platform::setTwipsGeometry(ComLF[0], 240, 5200, 700, 420);
    ComLF[1] = new QPushButton(QStringLiteral(">>"), page);
    ComLF[1]->setToolTip(QStringLiteral("nächstes Lastkollektiv "));
    platform::setTwipsGeometry(ComLF[1], 1000, 5200, 700, 420);
    ComDel[0] = new QPushButton(QStringLiteral("aktives Lastkollektiv auf Null setzen"), page);
    ComDel[0]->setToolTip(QStringLiteral("Lastwerte des aktuellen Lastkollektives löschen"));
    platform::setTwipsGeometry(ComDel[0], 1850, 5200, 3500, 420);
    ComDel[1] = new QPushButton(QStringLiteral("alle Lastkollektive auf Null setzen"), page);
    ComDel[1]->setToolTip(QStringLiteral("Lastwerte aller Lastkollektive löschen"));
    platform::setTwipsGeometry(ComDel[1], 5450, 5200, 3300, 420);
    ComKopier = new QPushButton(QStringLiteral("Lastkollektiv kopieren"), page);
    ComKopier->setToolTip(QStringLiteral("Lastkollektiv kopieren"));
    platform::setTwipsGeometry(ComKopier, 8850, 5200, 2500, 420);
    // Lies over the collective heading and over part of the row of buttons: it spans 4850 to 5550,
    // and that row begins at 5200. It therefore can't be shown together with them.
    ComLasten = new QPushButton(QStringLiteral("Lasten eingeben oder aus Stütze einlesen"), page);
    ComLasten->setToolTip(QStringLiteral("charakt. Lasten eingeben"));
    platform::setTwipsGeometry(ComLasten, 240, 4850, 5200, 700);
    auto* mode = new QButtonGroup(this);
    Option2[0] = option(page, QStringLiteral("Lastkollektive mit Designlasten eingeben"), 240, 6100, 9000, mode);
    Option2[1] = option(page, QStringLiteral("charakt. Lasten eingeben/einlesen für automatische Generierung der LFK"), 240,
                        6420, 9000, mode);

    // The force boxes have a handler of their own, unlike the remaining boxes of this page, which
    // use textLostFocus. It is not told which box lost the focus.
    for (auto* b : Textbox5)
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { loadBoxLostFocus(); }); });
    for (auto* b : Textbox6)
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { textLostFocus(); }); });
    for (int i : {2, 3})
        connect(Textbox7[i], &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { textLostFocus(); }); });
    connect(Textbox1[3], &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { textLostFocus(); }); });
    for (int n : {2, 5})
        connect(Command[n], &QPushButton::clicked, this, [this, n] { guarded([&] { hintClick(n); }); });
    // The index carries the meaning: ComLF goes back with 0 and forward with 1, ComDel clears the
    // active collective with 0 and all of them with 1, and Option2 stands for design loads with 0
    // and characteristic loads with 1.
    for (int i : {0, 1}) {
        connect(ComLF[i], &QPushButton::clicked, this, [this, i] { guarded([&] { ComLF_Click(i); }); });
        connect(ComDel[i], &QPushButton::clicked, this, [this, i] { guarded([&] { ComDel_Click(i); }); });
        connect(Option2[i], &platform::OptionButton::Click, this, [this, i] { guarded([&] { Option2_Click(i); }); });
    }
    connect(ComKopier, &QPushButton::clicked, this, [this] { guarded([&] { ComKopier_Click(); }); });
    connect(ComLasten, &QPushButton::clicked, this, [this] { guarded([&] { ComLasten_Click(); }); });
}

} // namespace padfooting
