/*
 * Lets the user choose bending reinforcement, either uniform or in eight strips per direction, and
 * the bars of a socket. Edits run through changed(), which stores the controls into the model and
 * then shows the model again, so that the areas on the labels belong to the current choice.
 * FillingControls suppresses this while the program writes the controls itself. Form_Load first
 * fills the lists and then shows the stored choice, in that order, because a list without entries
 * cannot take a selection. The results of analysis and design are only read.
 */
#include "programs/padfooting/app/reinforcement_dialog.h"

#include "programs/padfooting/analysis/rules.h"

#include "programs/padfooting/graphics/command_pictures.h"
#include "programs/padfooting/graphics/pictures.h"
#include "programs/padfooting/design/reinforcement_choice.h"
#include "programs/padfooting/app/punching_bars_dialog.h"
#include "programs/padfooting/app/socket_graphics_dialog.h"
#include "programs/padfooting/app/user_edits.h"
#include "programs/padfooting/model/tables.h"

#include "common/ui/tool_pictures.h"

#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace padfooting {

namespace {

QString fmt2(double v)
{
    return platform::formatNumber(v, "0.00");
}

// Position 0 is bar size 1, so readers add 1 to the list index and writers subtract 1. Entries are
// appended, so a list must be filled just once.
void fillBars(platform::ComboBox* c)
{
    for (int d = 1; d <= 9; ++d)
        c->AddItem(BarSizeName(d));
}

// Position 0 means no mesh and position i stands for table row 9 + i: position 3 shows the name of
// row 12. The model stores the position itself, without the shift by one used for bar sizes.
void fillMeshes(platform::ComboBox* c)
{
    c->AddItem(QStringLiteral("keine"));
    for (int i = 1; i <= 14; ++i)
        c->AddItem(BarSizeName(9 + i));
}

QGroupBox* frame(const QString& caption, QWidget* parent, double l, double t, double w, double h)
{
    auto* f = new QGroupBox(caption, parent);
    f->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    platform::setTwipsGeometry(f, l, t, w, h);
    return f;
}

QLabel* label(const QString& text, QWidget* parent, double l, double t, double w, double h = 255)
{
    auto* x = new QLabel(text, parent);
    platform::setTwipsGeometry(x, l, t, w, h);
    return x;
}

// One row of the socket page. The item is the index into Textbox22, SocketCombo and Label18, while
// the model arrays use item + 1. Number 7 is not used, so the slots with that index have no
// control.
struct SocketItem {
    int item, frame;
    const char* caption;
};
// Frame index 0..5 = Frame8 .. Frame13.
constexpr SocketItem Items[] = {
    {0, 0, "As,v (als zweischnittige Bügel, je Seite):"}, {1, 0, "As,h (als zweischnittige Bügel, je Seite):"},
    {2, 1, "As,v (als zweischnittige Bügel, je Seite):"}, {3, 1, "As,h (als zweischnittige Bügel, je Seite):"},
    {4, 2, "As,v (je Seite):"},  {5, 2, "As,h (als geschlossene Bügel):"}, {6, 3, "As,v (je Seite):"},
    {8, 4, "As,v (je Seite):"},  {9, 4, "As,h,1 (je Seite):"},  {10, 4, "As,h,2 (je Seite):"},
    {11, 5, "As,v (je Seite):"}, {12, 5, "As,h,1 (je Seite):"}, {13, 5, "As,h,2 (je Seite):"}};

} // namespace

// Keeps references to the model and both result sets, which must outlive the window. The controls
// get their contents later, in Form_Load; here they are built, named and connected.
Form21::Form21(Model& m, const AnalysisResults& analysis, const DesignResults& design)
    : m_(m)
    , analysis_(analysis)
    , design_(design)
{
    setWindowTitle(QStringLiteral("  Bewehrung entsprechend Bemessung festlegen"));
    setShowInTaskbar(false);
    setDeleteOnUnload(true);
    setKeyPreview(true);
    // Enter moves on from the lists and the count boxes (named below).
    setEnterMovesFocusFrom({QStringLiteral("Combo"), QStringLiteral("Text"), QStringLiteral("SocketCombo")});
    const double W = 12600;
    platform::setTwipsSize(this, W, 8400);
    setFixedBorder(true); // after the size: it keeps the size it finds
    auto* top = frame(QString(), this, 120, 0, W - 240, 500);
    Check1 = new platform::CheckBox(QStringLiteral("Bewehrung auswählen"), top);
    platform::setTwipsGeometry(Check1, 120, 150, 3000, 285);
    Command6 = new QPushButton(QStringLiteral("zusätzliche Längsbewehrung für Durchstanznachweis wählen"), top);
    Command6->setToolTip(QStringLiteral("Längsbewehrung DeltaAs für Durchstanzen wählen"));
    platform::setTwipsGeometry(Command6, 4200, 100, 6000, 345);
    SSTab1 = new platform::TabPages(this);
    platform::setTwipsGeometry(SSTab1, 120, 600, W - 240, 7000);
    QWidget* uniform = SSTab1->addPage(QStringLiteral("Biegebewehrung bei gleichmäßiger Verteilung"));
    QWidget* strips = SSTab1->addPage(QStringLiteral("Biegebewehrung bei Verteilung nach Heft 240"));
    QWidget* socket = SSTab1->addPage(QStringLiteral("Köcherbewehrung wählen"));

    // A count is taken over when its field loses the focus, not with each keystroke, so a
    // half-typed number does not reach the model.
    auto countBox = [this](QWidget* parent, double l, double t, double max, const QString& unit) {
        auto* b = new platform::ValueBox2(parent);
        b->setDimension(unit);
        b->setMaxvalue(max);
        b->setPrec(QStringLiteral("0"));
        b->setWholenumber(true);
        b->setMaxlength(3);
        platform::setTwipsGeometry(b, l, t, 1035, 285);
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { changed(false); });
        return b;
    };
    auto list = [this](QWidget* parent, double l, double t, bool guardedByFilling) {
        auto* c = new platform::ComboBox(parent);
        platform::setTwipsGeometry(c, l, t, 900, 330);
        connect(c, &platform::ComboBox::Click, this, [this] { changed(true); });
        (void)guardedByFilling;
        return c;
    };
    const QString oldMeshes = QStringLiteral("Q377A und Q513A sind alte Mattentypen!");

    // Uniform page
    label(QStringLiteral("Grundmatte:"), uniform, 120, 480, 1200);
    Combo1 = list(uniform, 1400, 450, true);
    label(oldMeshes, uniform, 2500, 480, 4000)->setStyleSheet(QStringLiteral("color: red;"));
    // Builds the controls of one direction and returns them through references to the members. The
    // two calls below number their labels in opposite order: x has the requirement in Label3[0]
    // and the minimum in Label3[1], y has the requirement in Label3[3] and the minimum in
    // Label3[2].
    auto direction = [&](const QString& caption, double t, QLabel*& req, QLabel*& min, platform::ValueBox2*& n,
                         platform::ComboBox*& d, QLabel*& area) {
        auto* f = frame(caption, uniform, 120, t, W - 600, 1500);
        req = label(QString(), f, 120, 300, W - 900);
        min = label(QString(), f, 120, 600, W - 900);
        label(QStringLiteral("gewählte Bewehrung:"), f, 120, 960, 2000);
        n = countBox(f, 2200, 960, 100, QStringLiteral("x"));
        d = list(f, 3300, 945, true);
        area = label(QString(), f, 4300, 960, 3500);
    };
    direction(QStringLiteral("x - Richtung (untere Bewehrungslage)"), 900, Label3[0], Label3[1], Textbox1, Combo3,
              Label5);
    direction(QStringLiteral("y - Richtung (untere Bewehrungslage)"), 2500, Label3[3], Label3[2], Textbox2, Combo4,
              Label6);
    Command3 = new QPushButton(QStringLiteral("gewählte Biegebewehrung löschen"), uniform);
    Command3->setToolTip(QStringLiteral("ausgewählte Bewehrung für alle Felder löschen"));
    platform::setTwipsGeometry(Command3, 120, 4200, 4000, 375);

    // Heft 240 page
    label(QStringLiteral("Grundmatte:"), strips, 120, 480, 1200);
    Combo2 = list(strips, 1400, 450, true);
    label(oldMeshes, strips, 2500, 480, 4000)->setStyleSheet(QStringLiteral("color: red;"));
    Label14 = label(QString(), strips, 120, 800, W - 600);
    Label16 = label(QString(), strips, 120, 1050, W - 600);
    for (int dir = 0; dir < 2; ++dir) {
        auto* f = frame(dir == 0 ? QStringLiteral("x - Richtung (untere Bewehrung)")
                                 : QStringLiteral("y - Richtung (untere Bewehrung)"),
                        strips, 120, 1350 + dir * 1900, W - 600, 1800);
        label(QStringLiteral("Bereich"), f, 120, 250, 1500);
        label(QStringLiteral("erf.As [cm²]:"), f, 120, 550, 1500);
        label(QStringLiteral("Anzahl:"), f, 120, 850, 1500);
        label(QStringLiteral("Durchmesser:"), f, 120, 1150, 1500);
        label(QStringLiteral("vorh. As [cm²]: *)"), f, 120, 1450, 1500);
        for (int l = 0; l < 8; ++l) {
            // Both directions share the arrays: x takes 0 to 7 and y takes 8 to 15. Strip 3 in y
            // is l = 2 and dir = 1, hence index 10, the same slot that StoreChosenReinforcement
            // reaches as l + 7 with its l = 3.
            const int i = l + 8 * dir;
            // Columns are 1250 twips apart and 1100 wide; the eighth starts at 10450 and ends at
            // 11550, inside the frame's 12000.
            const double x = 1700 + l * 1250;
            label(QString::number(l + 1), f, x, 250, 1100);
            Label10[std::size_t(i)] = label(QString(), f, x, 550, 1100);
            auto* b = new platform::ValueBox4(f);
            b->setMaxvalue(100);
            b->setPrec(QStringLiteral("0"));
            b->setWholenumber(true);
            b->setMaxlength(3);
            platform::setTwipsGeometry(b, x, 850, 1100, 285);
            connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { changed(false); });
            Textbox3[std::size_t(i)] = b;
            Combo5[std::size_t(i)] = list(f, x, 1140, true);
            Label11[std::size_t(i)] = label(QString(), f, x, 1450, 1100);
        }
    }
    label(QStringLiteral("*) Werte inklusive Grundmatte"), strips, 120, 5200, 4000);
    Command4 = new QPushButton(QStringLiteral("Durchmesser einheitlich"), strips);
    Command4->setToolTip(QStringLiteral("alle Durchmesser einheitlich wählen"));
    platform::setTwipsGeometry(Command4, 120, 5550, 2800, 375);
    label(QStringLiteral("(Vorgabe ist erster gewählter Durchmesser)"), strips, 3000, 5610, 4000);
    Command5 = new QPushButton(QStringLiteral("Anzahl einheitlich"), strips);
    Command5->setToolTip(QStringLiteral("alle Anzahlen einheitlich wählen"));
    platform::setTwipsGeometry(Command5, 120, 6000, 2800, 375);
    Command2 = new QPushButton(QStringLiteral("gewählte Biegebewehrung löschen"), strips);
    Command2->setToolTip(QStringLiteral("ausgewählte Bewehrung für alle Felder löschen"));
    platform::setTwipsGeometry(Command2, 3000, 6000, 4000, 375);
    label(QStringLiteral("Definition Bereiche: bi = bx/8 bzw. by/8"), strips, 7300, 5610, 3100);
    QLabel* stripPicture = label(QString(), strips, 10500, 5150, 1600, 1350);
    // The sketch is drawn for the label's size, so the label needs its geometry first; label() has
    // set it.
    stripPicture->setPixmap(QPixmap::fromImage(stripSketch(stripPicture->size())));

    // Socket page
    for (int k = 0; k < 6; ++k)
        SocketFrames[std::size_t(k)] =
            frame(k % 2 == 0 ? QStringLiteral("x - Richtung") : QStringLiteral("y - Richtung"), socket,
                  120 + (k % 2) * 6000, 400 + (k / 2) * 2000, 5800, 1900);
    // Counts the rows already placed in each frame, so items stack in the order of the table. The
    // three items of frame 4 land at tops 300, 800 and 1300.
    std::array<int, 6> rowsUsed{};
    for (const SocketItem& it : Items) {
        QGroupBox* f = SocketFrames[std::size_t(it.frame)];
        const double t = 300 + 500 * rowsUsed[std::size_t(it.frame)]++;
        label(QString::fromUtf8(it.caption), f, 120, t, 3400);
        auto* b = new platform::ValueBox2(f);
        b->setDimension(QStringLiteral("x Ø"));
        // Unlike the bending counts, a socket count has a lower limit of 1.
        b->setMinvalue(1);
        b->setMaxvalue(50);
        b->setPrec(QStringLiteral("0"));
        b->setWholenumber(true);
        b->setMaxlength(2);
        platform::setTwipsGeometry(b, 3500, t, 1000, 285);
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { changed(true); });
        Textbox22[std::size_t(it.item)] = b;
        SocketCombo[std::size_t(it.item)] = list(f, 4550, t - 15, true);
        Label18[std::size_t(it.item)] = label(QString(), f, 120, t + 250, 5500);
    }
    Command7 = new QPushButton(socket);
    Command7->setIcon(socketReinforcementGraphicsPicture());
    Command7->setToolTip(QStringLiteral("Grafiken für Köcherbewehrung anzeigen"));
    platform::setTwipsGeometry(Command7, 11955, 480, 330, 5820);
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });

    Command1 = new QPushButton(this);
    Command1->setIcon(common::toolPicture(common::ToolPicture::Finish));
    Command1->setToolTip(QStringLiteral("Eingaben beenden"));
    platform::setTwipsGeometry(Command1, 120, 7700, W - 240, 450);
    // The names have to start with one of the words given to setEnterMovesFocusFrom above,
    // otherwise Enter does not match them. The socket lists have a word of their own because
    // "SocketCombo" does not begin with "Combo".
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Textbox1->setObjectName(QStringLiteral("Textbox1"));
    Textbox2->setObjectName(QStringLiteral("Textbox2"));
    for (std::size_t i = 0; i < Textbox3.size(); ++i) {
        Textbox3[i]->setObjectName(QStringLiteral("Textbox3_%1").arg(i));
        Combo5[i]->setObjectName(QStringLiteral("Combo5_%1").arg(i));
    }
    for (std::size_t i = 0; i < Textbox22.size(); ++i) {
        // Skips array slots without a control, such as 7, which the item table leaves out.
        if (Textbox22[i])
            Textbox22[i]->setObjectName(QStringLiteral("Textbox22_%1").arg(i));
        if (SocketCombo[i])
            SocketCombo[i]->setObjectName(QStringLiteral("SocketCombo_%1").arg(i));
    }

    connect(Check1, &platform::CheckBox::Click, this, [this] { Check1_Click(); });
    // Changing the page also stores and redisplays the choice, so an entry on the page being left
    // is not lost.
    connect(SSTab1, &platform::TabPages::Click, this, [this](int) { changed(false); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { ClearBending_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { ClearBending_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] {
        // Events still waiting are handled first, then the current entries are stored, so that
        // Form11 opens on an up-to-date model.
        QApplication::processEvents();
        StoreChosenReinforcement();
        ShowChosenReinforcement();
        // No pointer is kept: Form11 deletes itself when it unloads.
        auto* d = new Form11(m_, design_.punching);
        d->showModeless(this);
    });
    // The chosen bars go into the data file, yet no step of the window marks
    // the position changed; a later "Neu" would drop them unasked. Only the
    // user's own edits mark (textEdited, activated and clicked never fire
    // for the program's writes).
    markUnsavedOnUserEdits(*this, m_);
    // Check1 decides a stored flag, and the other two buttons write counts and sizes by program,
    // so their clicks mark the model as unsaved here. The clear buttons do so in
    // ClearBending_Click, and there only after a Yes.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(Check1), static_cast<QAbstractButton*>(Command4),
                               static_cast<QAbstractButton*>(Command5)})
        connect(b, &QAbstractButton::clicked, this, [this] { m_.DataSaved = 0; });
}

void Form21::Form_Load()
{
    centerOnScreen();
    Command6->setEnabled(false);
    // Exactly one of the two bending pages is enabled, according to the distribution chosen in the
    // model.
    const bool heft240 = m_.RebarDistribution == 1;
    SSTab1->setTabEnabled(0, !heft240);
    SSTab1->setTabEnabled(1, heft240);
    // A page change would run changed(), and FillingControls is not set yet. The lists are still
    // empty at this point, so their index -1 would be stored as size 0 over the bars saved in the
    // model.
    SSTab1->blockSignals(true);
    SSTab1->setTab(heft240 ? 1 : 0);
    SSTab1->blockSignals(false);
    FillingControls = true;
    // The extra bars for punching are offered only if the check was made and it raised the
    // longitudinal reinforcement. Check1_Click repeats this condition, so the two have to change
    // together.
    const bool raised = design_.punching.checked && design_.punching.check.longitudinalRaised;
    Check1->blockSignals(true);
    Check1->setValue(m_.ReinforcementChosen ? 1 : 0);
    Check1->blockSignals(false);
    SSTab1->setEnabled(m_.ReinforcementChosen);
    Command6->setEnabled(m_.ReinforcementChosen && raised);
    // The socket page opens only from socket kind 2 upwards.
    SSTab1->setTabEnabled(2, m_.SocketKind >= 2);
    fillMeshes(Combo1);
    fillMeshes(Combo2);
    for (platform::ComboBox* c : {Combo3, Combo4})
        fillBars(c);
    for (platform::ComboBox* c : Combo5)
        fillBars(c);
    for (platform::ComboBox* c : SocketCombo)
        if (c)
            fillBars(c);
    // First frame of the pair that fits the socket. Kind 2 gives frames 0 and 1; a higher kind
    // gives 2 and 3 with profiled walls, otherwise 4 and 5. For kinds below 2 the result does not
    // matter, as the whole page is disabled.
    const int on = m_.SocketKind == 2 ? 0 : (m_.ProfiledSocketWalls ? 2 : 4);
    for (int k = 0; k < 6; ++k)
        SocketFrames[std::size_t(k)]->setEnabled(k == on || k == on + 1);
    // Needs the filled lists from above. FillingControls stays set during the call, because the
    // function puts back the value it found.
    ShowChosenReinforcement();
    FillingControls = false;
}

void Form21::Command7_Click()
{
    // Modeless over this dialog: it stays disabled until the graphic unloads.
    auto* d = new Form20(m_);
    d->showModeless(this);
}

void Form21::Form_Resize()
{
    setTopmost(true);
}

// Common path for edits: store, then show. The order matters, because showing first would
// overwrite the user's new entry with the old model value. While FillingControls is set nothing
// happens, since the controls then hold a mix of old and new values.
void Form21::changed(bool guardedByFilling)
{
    if (guardedByFilling && FillingControls)
        return;
    if (FillingControls)
        return;
    StoreChosenReinforcement();
    ShowChosenReinforcement();
}

// Copies the controls into the model. Of the bending bars only the active distribution is written,
// so the bars of the other one keep their values, whereas BaseMesh[1] is shared by both.
void Form21::StoreChosenReinforcement()
{
    QApplication::processEvents();
    // A mesh list without a selection (a file's mesh below -0,5 or past the
    // list) stores its position -1; its area comes from meshArea, 0 there,
    // not row 8, which is a bar's area and no mesh's cm²/m.
    if (m_.RebarDistribution == 1) {
        m_.BaseMesh[1] = float(Combo2->ListIndex());
        // The model counts strips from 1 and the controls from 0: strip 1 reads controls 0 for x
        // and 8 for y, strip 8 reads 7 and 15.
        for (int l = 1; l <= 8; ++l) {
            m_.BendingBarsX[l][1] = float(Textbox3[std::size_t(l - 1)]->value());
            // No selection is -1 and becomes size 0, which ShowChosenReinforcement turns back into
            // -1.
            m_.BendingBarsX[l][2] = float(Combo5[std::size_t(l - 1)]->ListIndex() + 1);
            m_.BendingBarsY[l][1] = float(Textbox3[std::size_t(l + 7)]->value());
            m_.BendingBarsY[l][2] = float(Combo5[std::size_t(l + 7)]->ListIndex() + 1);
        }
    } else {
        m_.BaseMesh[1] = float(Combo1->ListIndex());
        m_.UniformBarsX[1] = Textbox1->value();
        m_.UniformBarsX[2] = Combo3->ListIndex() + 1;
        m_.UniformBarsY[1] = Textbox2->value();
        m_.UniformBarsY[2] = Combo4->ListIndex() + 1;
    }
    // Works from the model alone, so it has to follow the assignments above; called earlier it
    // would see the previous counts and sizes.
    storeChosenBending(m_);
    // Stores every listed item, including those in disabled frames. Item 13 goes to index 14 of
    // the model arrays.
    for (const SocketItem& it : Items) {
        m_.SocketRebarSizes[it.item + 1] = SocketCombo[std::size_t(it.item)]->ListIndex() + 1;
        m_.SocketRebarCounts[it.item + 1] = Textbox22[std::size_t(it.item)]->value();
    }
}

void Form21::ShowChosenReinforcement()
{
    // The flag is put back rather than cleared, because Form_Load calls this while it is still
    // filling the controls.
    const bool wasFilling = FillingControls;
    FillingControls = true;
    // The one stored mesh is shown in the lists of both bending pages.
    const int mesh = wholeEntry(m_.BaseMesh[1]);
    Combo1->setListIndex(mesh);
    Combo2->setListIndex(mesh);
    // Stored size 5 selects position 4; size 0 gives -1, which leaves the list without a
    // selection.
    Combo3->setListIndex(wholeEntry(m_.UniformBarsX[2]) - 1);
    Combo4->setListIndex(wholeEntry(m_.UniformBarsY[2]) - 1);
    Textbox1->setValue(m_.UniformBarsX[1]);
    Textbox2->setValue(m_.UniformBarsY[1]);
    Label5->setText(uniformAreaLabel(m_.UniformBarsX[3]));
    Label6->setText(uniformAreaLabel(m_.UniformBarsY[3]));
    // A direction the tables could not design shows the note, never a 0,00 requirement.
    const BendingFailure& f = analysis_.BendingDesign;
    // Text for direction 1 (x) or 2 (y): the failure note if the design failed, otherwise the area
    // with two decimals.
    auto required = [&](int direction, double as) {
        return f.failed(direction) ? bendingFailureText(f, direction)
                                   : QStringLiteral("erforderliche Bewehrung = ") + fmt2(as) + QStringLiteral(" cm² ");
    };
    Label3[0]->setText(required(1, analysis_.RequiredAsXBottom));
    Label3[3]->setText(required(2, analysis_.RequiredAsYBottom));
    if (m_.MinimumReinforcement) {
        Label14->setText(QStringLiteral("(erf. Bewehrung unter Berücksichtigung der Mindestbewehrung nach DIN 1045-1)"));
        // Three cases. With a failed design and no positive minimum area the text stays empty; a
        // NaN also ends here, since the test is written as !(as > 0). If the minimum governs, the
        // text says it is already included. Otherwise the minimum area is shown, even for a failed
        // direction whose minimum is, say, 4.20 cm².
        auto minText = [&](int direction, bool governs, double as) {
            if (f.failed(direction) && !(as > 0))
                return QString(); // the minimum section itself could not be designed
            return governs ? QStringLiteral("(erforderliche Mindestbewehrung nach DIN 1045-1 ist maßgebend und wurde "
                                            "berücksichtigt)")
                           : QStringLiteral("(erforderliche Mindestbewehrung DIN 1045-1 = ") + fmt2(as) +
                                 QStringLiteral(" cm²)");
        };
        Label3[1]->setText(minText(1, analysis_.MinAsXGoverns, analysis_.MinAsX));
        Label3[2]->setText(minText(2, analysis_.MinAsYGoverns, analysis_.MinAsY));
    } else {
        // With the minimum switched off both directions say so, and the minimum areas in the
        // analysis results are not consulted.
        Label14->setText(QStringLiteral("(erf. Bewehrung ohne Berücksichtigung der Mindestbewehrung nach DIN 1045-1)"));
        const QString none = QStringLiteral("(erforderliche Mindestbewehrung DIN 1045-1 wurde nicht berücksichtigt)");
        Label3[1]->setText(none);
        Label3[2]->setText(none);
    }
    // The strip cells are too narrow for the note: it stands above the tables.
    Label16->setText(f.failed(1) ? bendingFailureText(f, 1) : f.failed(2) ? bendingFailureText(f, 2) : QString());
    // Required areas come from the analysis results, while count, size and chosen area come from
    // columns 1, 2 and 3 of the model. A direction whose design failed leaves its eight
    // requirement cells empty but still shows the chosen bars.
    for (int l = 1; l <= 8; ++l) {
        const std::size_t x = std::size_t(l - 1), y = std::size_t(l + 7);
        Label10[x]->setText(f.failed(1) ? QString() : fmt2(analysis_.StripReinforcementX[l][2]));
        Label10[y]->setText(f.failed(2) ? QString() : fmt2(analysis_.StripReinforcementY[l][2]));
        Textbox3[x]->setValue(m_.BendingBarsX[l][1]);
        Textbox3[y]->setValue(m_.BendingBarsY[l][1]);
        Combo5[x]->setListIndex(wholeEntry(m_.BendingBarsX[l][2]) - 1);
        Combo5[y]->setListIndex(wholeEntry(m_.BendingBarsY[l][2]) - 1);
        Label11[x]->setText(fmt2(m_.BendingBarsX[l][3]));
        Label11[y]->setText(fmt2(m_.BendingBarsY[l][3]));
    }
    for (const SocketItem& it : Items) {
        const std::size_t i = std::size_t(it.item);
        SocketCombo[i]->setListIndex(wholeEntry(m_.SocketRebarSizes[it.item + 1]) - 1);
        Textbox22[i]->setValue(m_.SocketRebarCounts[it.item + 1]);
        // The note on a section that could not be designed is longer than the
        // label, which cuts it at its edge. A bar without a diameter, or one
        // past the tables' rows, has no area in the table: the label keeps
        // what it showed.
        const int row = wholeEntry(m_.SocketRebarSizes[it.item + 1]);
        if (row >= 1 && row <= ReinforcementRows)
            Label18[i]->setText(socketItemLabel(m_, design_.socket, it.item));
    }
    FillingControls = wasFilling;
}

// Switches the controls on or off and leaves the model's flag alone; Command1_Click stores it.
// Ticking the box also redisplays the model's bars, while unticking keeps them as they are.
void Form21::Check1_Click()
{
    if (FillingControls)
        return;
    const bool on = Check1->Value() == 1;
    const bool raised = design_.punching.checked && design_.punching.check.longitudinalRaised;
    SSTab1->setEnabled(on);
    Command6->setEnabled(on && raised);
    if (on)
        ShowChosenReinforcement();
}

// Serves the clear buttons of both bending pages. Any answer but Yes changes nothing.
void Form21::ClearBending_Click()
{
    if (platform::MsgBox(QStringLiteral("Biegebewehrung löschen ?"), platform::vbYesNo | platform::vbExclamation,
                         QStringLiteral("Achtung")) != platform::vbYes)
        return;
    // The model is cleared first and the controls follow from it. Storing the controls before
    // showing would write the old bars back.
    clearChosenBending(m_);
    m_.DataSaved = 0;
    ShowChosenReinforcement();
}

// Copies the size of strip 1 in x to the other 15 lists, those of the y direction included. If
// that first list has no selection, the others lose theirs too and size 0 is stored for them.
void Form21::Command4_Click()
{
    const int d = Combo5[0]->ListIndex();
    for (std::size_t i = 1; i < Combo5.size(); ++i)
        Combo5[i]->setListIndex(d);
    StoreChosenReinforcement();
    ShowChosenReinforcement();
}

// Does the same for the counts: with 5 in the first field, all 16 fields get 5, and the stored
// areas are then worked out anew before they are shown.
void Form21::Command5_Click()
{
    const double n = Textbox3[0]->value();
    for (std::size_t i = 1; i < Textbox3.size(); ++i)
        Textbox3[i]->setValue(n);
    StoreChosenReinforcement();
    ShowChosenReinforcement();
}

void Form21::Command1_Click()
{
    // The flag is taken from the tick box here, on leaving the window. The bars are stored even
    // when it is unticked, so they are there again if the choice is switched on later. Form6 reads
    // this flag to decide whether the chosen reinforcement can be printed.
    m_.ReinforcementChosen = Check1->Value() == 1;
    // Covers a last entry whose field has not lost the focus, and must come before unload(), after
    // which the controls may be gone.
    StoreChosenReinforcement();
    ShowChosenReinforcement();
    unload();
}

} // namespace padfooting
