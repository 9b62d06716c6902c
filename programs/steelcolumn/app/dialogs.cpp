/*
 * Builds four dialogs over the main window: a read-only view of section values, the entry of a
 * free material, the design forces of frame columns, and an editor for the user's own profiles.
 * Constructors lay out the controls in twips and connect the buttons; Form_Load then fills the
 * controls from the main window's model or profile table. Entries go back only in click handlers,
 * which commit the value boxes before reading them. The material and frame-force dialogs write to
 * the model and have Zuordnen run afterwards. The profile editor changes the table in memory and
 * writes the profile file when its back button is pressed.
 */
#include "programs/steelcolumn/app/dialogs.h"

#include "programs/steelcolumn/app/main_window.h"
#include "programs/steelcolumn/app/state.h"
#include "programs/steelcolumn/model/input_limits.h"
#include "programs/steelcolumn/model/profile_tables.h"

#include "common/ui/guarded.h"
#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace steelcolumn {

using common::Cell;
using platform::MsgBox;

namespace {

const QString kError = QStringLiteral(" Fehler");

// The handlers connected in the constructors run through this wrapper, so they all pass the same
// title to common::guarded. A new handler should be connected the same way.
template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), kError);
}

// The fixed dialog of the program: no control box, not in the task bar,
// above every window; Enter moves on like Tab from the controls whose names
// begin with one of `enterFrom` (none: the dialog leaves Enter to its
// controls, so a focused button is pressed).
void fixedDialog(platform::Form* f, const QString& caption, double w, double h, const QStringList& enterFrom = {})
{
    f->setWindowTitle(caption);
    platform::setTwipsSize(f, w, h);
    f->setFixedBorder(true);
    f->setControlBox(false);
    f->setShowInTaskbar(false);
    if (enterFrom.isEmpty())
        return;
    f->setKeyPreview(true);
    f->setEnterMovesFocusFrom(enterFrom);
}

// Places label, entry box and unit side by side in one control whose total width is the sum of the
// three. With a label width of 1000 and the defaults this gives 1000 + 1200 + 700 = 2900 twips.
// The bounds, the precision and the object name are left to the caller.
platform::ValueBox2* valueBox(QWidget* parent, const QString& label, const QString& unit, double l, double t,
    double labelWidth, double boxWidth = 1200, double unitWidth = 700)
{
    auto* b = new platform::ValueBox2(parent);
    b->setLabeltext(label);
    b->setDimension(unit);
    b->setLabeltextwidth(labelWidth);
    b->setTextboxwidth(boxWidth);
    b->setDimlabelwidth(unitWidth);
    platform::setTwipsGeometry(b, l, t, labelWidth + boxWidth + unitWidth, 285);
    return b;
}

// Sketches of the profile kinds: 1 I-section, 2 square tube, 3 rectangular
// tube, 4 circular tube, 5 a general section.
QPixmap profileSketch(int kind, const QSize& size)
{
    QPixmap p(size);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(160, 160, 160));
    // All sizes below are whole pixels from integer division. The callers pass 90 x 60, which puts
    // the centre at (45, 30).
    const int w = size.width(), h = size.height();
    const QPoint c(w / 2, h / 2);
    switch (kind) {
    // The outer and inner outlines share one path, whose default odd-even fill leaves the inside
    // white and paints only the 5-pixel wall. At 90 x 60 the outer side is 60 * 7 / 10 = 42 and
    // the inner one 32. Drawn as two separate shapes, the tube would appear solid.
    case 2: {
        const int s = std::min(w, h) * 7 / 10;
        QPainterPath path;
        path.addRoundedRect(QRectF(c.x() - s / 2, c.y() - s / 2, s, s), 5, 5);
        path.addRoundedRect(QRectF(c.x() - s / 2 + 5, c.y() - s / 2 + 5, s - 10, s - 10), 3, 3);
        g.drawPath(path);
        break;
    }
    // The height sets the width here: at 60 pixels the tube is 48 high and 48 * 6 / 10 = 28 wide,
    // with an opening of 38 by 18.
    case 3: {
        const int sh = h * 8 / 10, sw = sh * 6 / 10;
        QPainterPath path;
        path.addRoundedRect(QRectF(c.x() - sw / 2, c.y() - sh / 2, sw, sh), 5, 5);
        path.addRoundedRect(QRectF(c.x() - sw / 2 + 5, c.y() - sh / 2 + 5, sw - 10, sh - 10), 3, 3);
        g.drawPath(path);
        break;
    }
    // The same hollow path as for the square tube, with circles of diameter 42 and 32 at 90 x 60.
    case 4: {
        const int d = std::min(w, h) * 7 / 10;
        QPainterPath path;
        path.addEllipse(QRectF(c.x() - d / 2, c.y() - d / 2, d, d));
        path.addEllipse(QRectF(c.x() - d / 2 + 5, c.y() - d / 2 + 5, d - 10, d - 10));
        g.drawPath(path);
        break;
    }
    // The corners are fixed offsets from the centre and do not scale. The shape needs 25 pixels to
    // the left, right and top, so a much smaller pixmap would cut it off.
    case 5: {
        const QPolygon poly({QPoint(c.x() - 20, c.y() + 20), QPoint(c.x() - 25, c.y() - 10),
                             QPoint(c.x(), c.y() - 25), QPoint(c.x() + 25, c.y() - 5), QPoint(c.x() + 15, c.y() + 22)});
        g.drawPolygon(poly);
        break;
    }
    // Kind 1 and any unknown kind end here. Two flanges 5 pixels thick enclose a web 4 pixels
    // wide; at 90 x 60 the web is 48 - 10 = 38 high.
    default: {
        const int sh = h * 8 / 10, sw = sh * 6 / 10, t = 5;
        g.drawRect(c.x() - sw / 2, c.y() - sh / 2, sw, t);
        g.drawRect(c.x() - sw / 2, c.y() + sh / 2 - t, sw, t);
        g.drawRect(c.x() - 2, c.y() - sh / 2 + t, 4, sh - 2 * t);
        break;
    }
    }
    return p;
}

} // namespace

// --- section-value view ----------------------------------------------------------

Form9::Form9(Form1& main) : main_(main)
{
    // No name prefixes are passed, so Enter is not turned into Tab and presses the focused back
    // button. The fields are read-only, so there is nothing to step through.
    fixedDialog(this, QStringLiteral("   Querschnittswerte"), 4800, 8200);
    auto* kindLabel = new QLabel(QStringLiteral("Profilart:"), this);
    platform::setTwipsGeometry(kindLabel, 120, 420, 1000, 240);
    Picture1 = new QLabel(this);
    Picture1->setPixmap(profileSketch(1, QSize(90, 60)));
    platform::setTwipsGeometry(Picture1, 1500, 60, 1400, 920);
    auto* nameLabel = new QLabel(QStringLiteral("Profil-Bezeichnung:"), this);
    platform::setTwipsGeometry(nameLabel, 120, 1080, 1700, 240);
    ProfileNameField = new QLineEdit(this);
    ProfileNameField->setReadOnly(true);
    ProfileNameField->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(ProfileNameField, 1860, 1040, 2700, 285);
    struct Line {
        const char* label;
        const char* unit;
    };
    // The position in this table is the field number. Form_Load fills fields 0 to 16 from an array
    // in the same order and the two buckling curves as 17 and 18, so a row inserted here must be
    // inserted there too.
    const Line lines[kFieldCount] = {
        {"A:", "cm2"},         {"Iy:", "cm^4"},       {"Iz:", "cm^4"},       {"Wyo:", "cm³"},
        {"Wyu:", "cm³"},       {"Wzo:", "cm³"},       {"Wzu:", "cm³"},       {"A-Vz:", "cm²"},
        {"A-Vy:", "cm²"},      {"M,pl,y,Rd:", "kNcm"}, {"M,pl,z,Rd:", "kNcm"}, {"V,pl,z,Rd:", "kN"},
        {"V,pl,y,Rd:", "kN"},  {"N,pl,Rd:", "kN"},     {"Iw:", "cm^6"},       {"It:", "cm^4"},
        {"izg:", "cm"},        {"KSL _|_ y-y:", "[-]"}, {"KSL _|_ z-z:", "[-]"}};
    // The block starts under the first 14 rows, at 1380 + 14 * 285 + 60 = 5430, and is 1155 high,
    // so it ends at 6585. The buckling caption follows at 6645 and its rows at 6925.
    TorsionBlock = new QGroupBox(QStringLiteral("Werte für Biegedrillknicken:"), this);
    platform::setTwipsGeometry(TorsionBlock, 60, 1380 + 14 * 285 + 60, 4680, 3 * 285 + 300);
    auto* buckling = new QLabel(QStringLiteral("Werte für Knicken:"), this);
    const double bucklingTop = 1380 + 17 * 285 + 700;
    platform::setTwipsGeometry(buckling, 120, bucklingTop - 280, 2500, 240);
    for (int i = 0; i < kFieldCount; ++i) {
        QWidget* parent = this;
        double top = 1380 + 285 * i;
        // Rows 14 to 16 are children of the group box: their tops count from its own edge, and
        // they disappear with it when Form_Load hides it. Row 16 lands at 240 + 2 * 285 = 810
        // inside the box.
        if (i >= 14 && i <= 16) {
            parent = TorsionBlock;
            top = 240 + 285 * (i - 14);
        } else if (i >= 17) {
            top = bucklingTop + 285 * (i - 17);
        }
        auto* l = new QLabel(QString::fromUtf8(lines[i].label), parent);
        platform::setTwipsGeometry(l, 60, top + 20, 1400, 240);
        auto* f = new QLineEdit(parent);
        f->setReadOnly(true);
        f->setAlignment(Qt::AlignCenter);
        f->setObjectName(QStringLiteral("Field_%1").arg(i));
        platform::setTwipsGeometry(f, 1500, top, 1900, 270);
        auto* u = new QLabel(QString::fromUtf8(lines[i].unit), parent);
        platform::setTwipsGeometry(u, 3480, top + 20, 800, 240);
        Field[std::size_t(i)] = f;
    }
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(QStringLiteral("Zurück "));
    platform::setTwipsGeometry(Command1, 60, bucklingTop + 640, 4680, 420);
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
}

void Form9::Form_Load()
{
    const Model& m = main_.model();
    const SectionValues& s = m.section;
    const int f = m.ProfileFamily;
    // Kind 1 remains for every family that the tests below do not name. For an own profile the
    // stored kind decides, held to 1 to 5: a kind of 0 shows the I-section, a kind of 7 the
    // general section.
    int kind = 1;
    if (f == 12 || f == 13)
        kind = 2;
    else if (f == 14 || f == 15)
        kind = 3;
    else if (f == 16 || f == 17)
        kind = 4;
    else if (f == kOwnProfileFamily)
        kind = s.ProfileKind >= 5 ? 5 : std::max(1, s.ProfileKind);
    Picture1->setPixmap(profileSketch(kind, QSize(90, 60)));
    ProfileNameField->setText(m.ProfileName);
    // In the order of the line table in the constructor. The buckling curves are text and
    // therefore not part of this array.
    const double values[17] = {s.SectionArea,     s.SectionIy,        s.SectionIz,       s.SectionWyo,
                               s.SectionWyu,      s.SectionWzo,       s.SectionWzu,      s.ShearAreaVz,
                               s.ShearAreaVy,     s.PlasticMomentY,   s.PlasticMomentZ,  s.PlasticShearZ,
                               s.PlasticShearY,   s.PlasticNormalForce, s.WarpingConstant, s.TorsionConstant,
                               s.GyrationRadiusIzg};
    // The area with all its digits, the rest to two decimals.
    Field[0]->setText(platform::plainNumber(values[0]));
    for (int i = 1; i < 17; ++i)
        Field[std::size_t(i)]->setText(platform::formatNumber(values[i], "0.00"));
    Field[17]->setText(s.BucklingCurveY);
    Field[18]->setText(s.BucklingCurveZ);
    // Only I-shaped sections show the torsion values. An own profile counts as one when its table
    // row has kind 1 in column 2; this is read from the profile table, not from the section values
    // used for the sketch. Fields 14 to 16 are filled in either case and are merely hidden with
    // the block.
    const bool iShape = (f >= 1 && f <= 11) || f == 19
                        || (f == kOwnProfileFamily
                            && main_.state().profiles.number(kOwnProfileFamily, 2, m.ProfileIndex) == 1);
    TorsionBlock->setVisible(iShape);
}

void Form9::Form_Resize()
{
    setTopmost(true);
}

void Form9::Command1_Click()
{
    unload();
}

// --- material values ---------------------------------------------------------------

Form15::Form15(Form1& main) : main_(main)
{
    // The prefix is compared with object names, which is why Text1, Textbox5 and Textbox6 are
    // named explicitly below. An entry box added without such a name would not pass the focus on
    // with Enter.
    fixedDialog(this, QStringLiteral("  Materialwerte eingeben"), 4700, 2500, {QStringLiteral("Text")});
    auto* l0 = new QLabel(QStringLiteral("Material:"), this);
    platform::setTwipsGeometry(l0, 120, 180, 1000, 240);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    platform::limitTypedLength(Text1, 15);
    Text1->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Text1, 1200, 140, 1800, 285);
    auto* l1 = new QLabel(QStringLiteral("(max. 15 Zeichen)"), this);
    // The narrow form font, so the note fits: in the default one it runs past the dialog's edge.
    QFont noteFont = l1->font();
    noteFont.setFamily(QStringLiteral("Arial"));
    l1->setFont(noteFont);
    platform::setTwipsGeometry(l1, 3060, 180, 1500, 240);
    Textbox5 = valueBox(this, QStringLiteral("fyk ="), QStringLiteral("N/mm²"), 120, 600, 1000);
    Textbox5->setObjectName(QStringLiteral("Textbox5"));
    Textbox5->setMinvalue(kYieldStrengthBox.min);
    Textbox5->setMaxvalue(kYieldStrengthBox.max);
    Textbox5->setMaxlength(9);
    Textbox6 = valueBox(this, QStringLiteral("E ="), QStringLiteral("kN/cm²"), 120, 960, 1000);
    Textbox6->setObjectName(QStringLiteral("Textbox6"));
    Textbox6->setMinvalue(kElasticModulusBox.min);
    Textbox6->setMaxvalue(kElasticModulusBox.max);
    Textbox6->setPrec(QStringLiteral("0.0"));
    Textbox6->setMaxlength(9);
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(QStringLiteral("Zurück "));
    platform::setTwipsGeometry(Command1, 120, 1500, 4460, 450);
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
}

void Form15::Form_Load()
{
    const Model& m = main_.model();
    Text1->setText(m.FreeMaterialName);
    Textbox5->setValue(m.YieldStrength);
    Textbox6->setValue(m.ElasticModulus);
}

void Form15::Form_Resize()
{
    setTopmost(true);
}

// Any key press that reaches the form marks the data as not saved, whether or not it changes a
// value. The key itself is passed on unchanged.
void Form15::Form_KeyPress(int&)
{
    main_.DataSaved() = 0;
}

// The dialog has no control box and no cancel button, so its one button both takes the values and
// closes. Zuordnen runs after the model holds all three values, so that the main window works with
// the complete new material.
void Form15::Command1_Click()
{
    platform::doEvents();
    // The typed text has to be committed before value() is read; otherwise an entry still being
    // typed could be missed.
    Textbox5->commitEntry();
    Textbox6->commitEntry();
    Model& m = main_.model();
    m.FreeMaterialName = Text1->text();
    m.YieldStrength = Textbox5->value();
    m.ElasticModulus = Textbox6->value();
    main_.Zuordnen();
    unload();
}

// --- frame-column design loads ----------------------------------------------------

Form18::Form18(Form1& main) : main_(main)
{
    // The seven boxes are named Textbox1_0 to Textbox1_6 below, so the first prefix covers them
    // all.
    fixedDialog(this, QStringLiteral("   Bemessungslasten für Rahmenstützen"), 5400, 3900,
                {QStringLiteral("Text"), QStringLiteral("Comb")});
    struct Box {
        int index;
        const char* label;
        const char* unit;
        bool lower;
    };
    // Listed in the order on screen, while the index says which element of Textbox1 the box
    // becomes. Even indices 0, 2 and 4 hold the y moments and Vz, odd indices 1, 3 and 5 the z
    // moments and Vy, and 6 the normal force. Form_Load and Command1_Click address the boxes by
    // these indices, so the rows can be reordered freely but not renumbered.
    const Box boxes[7] = {{6, "Nd = ", "kN", true},        {0, "Myd,Kopf = ", "kNm", true},
                          {2, "Myd,Fuss = ", "kNm", true}, {4, "Vzd,max = ", "kN", false},
                          {1, "Mzd,Kopf = ", "kNm", true}, {3, "Mzd,Fuss = ", "kNm", true},
                          {5, "Vyd,max = ", "kN", false}};
    // Rows stand 330 apart from 180 on. The last begins at 180 + 6 * 330 = 2160 and ends at 2445,
    // just above the first note at 2540; an eighth row would need the notes and buttons moved.
    for (int r = 0; r < 7; ++r) {
        const Box& b = boxes[r];
        auto* v = valueBox(this, QString::fromUtf8(b.label), QString::fromUtf8(b.unit), 240, 180 + 330 * r, 1400);
        v->setObjectName(QStringLiteral("Textbox1_%1").arg(b.index));
        // The shear boxes have only an upper bound: the box's own lower one applies.
        if (b.lower)
            v->setMinvalue(kDesignForceBox.min);
        v->setMaxvalue((b.lower ? kDesignForceBox : kDesignShearBox).max);
        v->setPrec(QStringLiteral("0.00"));
        Textbox1[std::size_t(b.index)] = v;
    }
    auto* l2 = new QLabel(QStringLiteral("-> Druckkraft positiv!"), this);
    l2->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255)"));
    platform::setTwipsGeometry(l2, 240, 2540, 4900, 240);
    auto* l1 = new QLabel(QStringLiteral("-> positive Momente = Uhrzeigersinn!"), this);
    l1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255)"));
    platform::setTwipsGeometry(l1, 240, 2800, 4900, 240);
    Command2 = new QPushButton(QStringLiteral("Abbruch"), this);
    Command2->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    platform::setTwipsGeometry(Command2, 120, 3200, 2520, 450);
    Command1 = new QPushButton(QStringLiteral("Übernehmen"), this);
    Command1->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    platform::setTwipsGeometry(Command1, 2760, 3200, 2520, 450);
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guarded([&] { Command2_Click(); }); });
}

void Form18::Form_Load()
{
    const Model& m = main_.model();
    Textbox1[6]->setValue(m.FrameDesignNd);
    Textbox1[0]->setValue(m.FrameDesignMydHead);
    Textbox1[2]->setValue(m.FrameDesignMydFoot);
    Textbox1[4]->setValue(m.FrameDesignVzdMax);
    Textbox1[1]->setValue(m.FrameDesignMzdHead);
    Textbox1[3]->setValue(m.FrameDesignMzdFoot);
    Textbox1[5]->setValue(m.FrameDesignVydMax);
}

void Form18::Form_Resize()
{
    setTopmost(true);
}

// Writes all seven values to the model and closes. The transfer to the main window is not called
// here because Form_Unload does it.
void Form18::Command1_Click()
{
    // All boxes are committed before the first is read, so the model receives one consistent set
    // of forces.
    for (platform::ValueBox2* b : Textbox1)
        b->commitEntry();
    Model& m = main_.model();
    m.FrameDesignNd = Textbox1[6]->value();
    m.FrameDesignMydHead = Textbox1[0]->value();
    m.FrameDesignMydFoot = Textbox1[2]->value();
    m.FrameDesignVzdMax = Textbox1[4]->value();
    m.FrameDesignMzdHead = Textbox1[1]->value();
    m.FrameDesignMzdFoot = Textbox1[3]->value();
    m.FrameDesignVydMax = Textbox1[5]->value();
    unload();
}

// Leaves the model as it was, since the boxes are copied only by Command1_Click. Closing still
// runs Form_Unload and with it the transfer, now with the old forces.
void Form18::Command2_Click()
{
    unload();
}

// Both buttons end here through unload(), so enabling the main window again and passing on the
// input need no code of their own in either handler.
void Form18::Form_Unload(bool&)
{
    platform::doEvents();
    main_.setEnabled(true);
    main_.redraw();
    main_.Zuordnen();
}

// --- own-profile editor ----------------------------------------------------------

Form7::Form7(Form1& main) : main_(main)
{
    // The three prefixes cover the value boxes and the designation, the lists, and the
    // profile-kind options, all through the object names set below. The buttons get no name and
    // keep Enter for themselves.
    fixedDialog(this, QStringLiteral("   Profildatei bearbeiten"), 9800, 8400,
                {QStringLiteral("Text"), QStringLiteral("Comb"), QStringLiteral("Opti")});
    auto* pl = new QLabel(QStringLiteral("Profil:"), this);
    platform::setTwipsGeometry(pl, 120, 180, 700, 240);
    Combo1 = new platform::ComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    platform::setTwipsGeometry(Combo1, 900, 140, 3000, 315);
    // The position is the index passed to Command2_Click: 0 edits, 1 deletes, 2 starts a new
    // profile. The third button is also the one disabled when the list is full.
    const char* commands[3] = {"Profil bearbeiten", "Profil löschen", "Neues Profil"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(commands[i]), this);
        platform::setTwipsGeometry(b, 4080 + 1880 * i, 120, 1800, 375);
        Command2[std::size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { guarded([&] { Command2_Click(i); }); });
    }
    auto* dl = new QLabel(QStringLiteral("Bezeichnung:"), this);
    platform::setTwipsGeometry(dl, 120, 660, 1200, 240);
    Textbox1 = new QLineEdit(this);
    Textbox1->setObjectName(QStringLiteral("Textbox1"));
    platform::limitTypedLength(Textbox1, kOwnProfileNameLength);
    platform::setTwipsGeometry(Textbox1, 1400, 620, 3000, 285);
    auto* kl = new QLabel(QStringLiteral("Profilart:"), this);
    platform::setTwipsGeometry(kl, 120, 1080, 1200, 240);
    auto* kinds = new QWidget(this);
    platform::setTwipsGeometry(kinds, 1400, 1040, 6400, 300);
    // The narrow form font, so the captions fit: in the default one they run
    // under the next button.
    QFont kindFont = kinds->font();
    kindFont.setFamily(QStringLiteral("Arial"));
    kinds->setFont(kindFont);
    const char* kindCaptions[5] = {"I - Profil", "Quadratrohr", "Rechteckrohr", "Rohr", "eigenes Profil"};
    // The buttons fill the holder exactly: the last starts at 4800 and is 1600 wide, which gives
    // the holder's 6400. A longer caption needs a wider holder as well.
    const double kindLeft[5] = {0, 1150, 2500, 3950, 4800}, kindWidth[5] = {1100, 1300, 1400, 800, 1600};
    for (int i = 0; i < 5; ++i) {
        auto* o = new platform::OptionButton(QString::fromUtf8(kindCaptions[i]), kinds);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        platform::setTwipsGeometry(o, kindLeft[i], 0, kindWidth[i], 240);
        Option1[std::size_t(i)] = o;
        connect(o, &platform::OptionButton::Click, this, [this, i] { guarded([&] { Option1_Click(i); }); });
    }
    Sketch = new QLabel(this);
    platform::setTwipsGeometry(Sketch, 8200, 620, 1400, 920);
    Sketch->setPixmap(profileSketch(1, QSize(90, 60)));

    struct Box {
        int index;
        const char* label;
        const char* unit;
    };
    auto boxFrame = [this](const QString& caption, double l, double t, double w, double h) {
        auto* f = new QGroupBox(caption, this);
        platform::setTwipsGeometry(f, l, t, w, h);
        return f;
    };
    QGroupBox* geo = boxFrame(QStringLiteral("geometrische Querschnittswerte:"), 120, 1560, 4700, 3200);
    // The index is the place in Textbox2, and through ownProfileColumn also the table column that
    // Werte reads and Command3_Click writes. A wrong index would therefore store a value under
    // another quantity.
    const Box geometric[9] = {{0, "A =", "cm²"},   {1, "Iy =", "cm^4"}, {2, "Iz =", "cm^4"},
                              {3, "Wyo =", "cm³"}, {4, "Wyu =", "cm³"}, {5, "Wzo =", "cm³"},
                              {6, "Wzu =", "cm³"}, {7, "AVz =", "cm²"}, {8, "AVy =", "cm²"}};
    for (int r = 0; r < 9; ++r) {
        auto* b = valueBox(geo, QString::fromUtf8(geometric[r].label), QString::fromUtf8(geometric[r].unit), 120,
            260 + 320 * r, 1500, 1600, 700);
        b->setMinvalue(ownProfileBox(geometric[r].index).min);
        b->setMaxvalue(ownProfileBox(geometric[r].index).max);
        Textbox2[std::size_t(geometric[r].index)] = b;
    }
    QGroupBox* plastic = boxFrame(QStringLiteral("Plastische Querschnittswerte:"), 4940, 1560, 4740, 3200);
    // The indices jump from 12 to 19 because 13 to 18 belong to the torsion group.
    const Box plastics[5] = {{9, "M,pl,y,Rd =", "kNcm"}, {10, "M,pl,z,Rd =", "kNcm"}, {11, "V,pl,z,Rd =", "kN"},
                             {12, "V,pl,y,Rd =", "kN"},  {19, "N,pl,Rd =", "kN"}};
    for (int r = 0; r < 5; ++r) {
        auto* b = valueBox(plastic, QString::fromUtf8(plastics[r].label), QString::fromUtf8(plastics[r].unit), 120,
            260 + 320 * r, 1500, 1600, 700);
        b->setMinvalue(ownProfileBox(plastics[r].index).min);
        b->setMaxvalue(ownProfileBox(plastics[r].index).max);
        Textbox2[std::size_t(plastics[r].index)] = b;
    }
    // The editor stores the plastic values as typed and does not derive them from the steel grade,
    // so this note is the user's only prompt here to adjust them.
    auto* note = new QLabel(QStringLiteral("Die plastischen Querschnittswerte sind von der Streckgrenze fyd ab- "
                                           "hängig! Wenn die Stahlsorte ge- ändert wird, müssen auch die plast- "
                                           "ischen Kennwerte angepasst wer- den!"),
        plastic);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255)"));
    platform::setTwipsGeometry(note, 120, 1900, 4500, 1200);
    QGroupBox* torsion = boxFrame(QStringLiteral("Werte für Biegedrillknicken :"), 120, 4820, 4700, 2080);
    const Box torsions[6] = {{13, "Iw =", "cm^6"},      {14, "It =", "cm^4"},      {15, "izg =", "cm"},
                             {16, "h-Profil =", "mm"},  {17, "b-Profil =", "mm"},  {18, "t-Flansch =", "mm"}};
    for (int r = 0; r < 6; ++r) {
        auto* b = valueBox(torsion, QString::fromUtf8(torsions[r].label), QString::fromUtf8(torsions[r].unit), 120,
            260 + 300 * r, 1500, 1600, 700);
        b->setMinvalue(ownProfileBox(torsions[r].index).min);
        b->setMaxvalue(ownProfileBox(torsions[r].index).max);
        Textbox2[std::size_t(torsions[r].index)] = b;
    }
    // Must follow the three groups, which together set every pointer: 0 to 8 geometric, 9 to 12
    // and 19 plastic, 13 to 18 torsion. An index left out of those tables would be used here
    // without a box behind it.
    for (int i = 0; i < 20; ++i) {
        Textbox2[std::size_t(i)]->setObjectName(QStringLiteral("Textbox2_%1").arg(i));
        Textbox2[std::size_t(i)]->setPrec(QStringLiteral("0.00"));
    }
    QGroupBox* curves = boxFrame(QStringLiteral("Werte für Knicken"), 4940, 4820, 4740, 1100);
    const char* curveLabels[2] = {"KSL y-y =", "KSL z-z ="};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(QString::fromUtf8(curveLabels[i]), curves);
        platform::setTwipsGeometry(l, 120, 300 + 380 * i, 1400, 240);
        auto* c = new platform::ComboBox(curves);
        c->setObjectName(QStringLiteral("Combo2_%1").arg(i));
        platform::setTwipsGeometry(c, 1620, 260 + 380 * i, 900, 315);
        Combo2[std::size_t(i)] = c;
    }
    Command3 = new QPushButton(QStringLiteral("Übernehmen"), this);
    platform::setTwipsGeometry(Command3, 120, 7000, 9560, 450);
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(QStringLiteral("Zurück "));
    platform::setTwipsGeometry(Command1, 120, 7520, 9560, 450);
    connect(Command3, &QPushButton::clicked, this, [this] { guarded([&] { Command3_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    connect(Combo1, &platform::ComboBox::Click, this, [this] { guarded([&] { Combo1_Click(); }); });
}

// Table rows count from 1 and list entries from 0, so entry 0 is row 1. Every refill ends with the
// first profile selected, also after a change to another one.
void Form7::fillList()
{
    const common::ProfileTable& t = main_.state().profiles;
    Combo1->Clear();
    for (int row = 1; row <= t.count(kOwnProfileFamily); ++row)
        Combo1->AddItem(t.value(kOwnProfileFamily, 1, row).str());
    Combo1->setListIndex(0);
}

void Form7::Form_Load()
{
    fillList();
    currentRow_ = 1;
    // The first profile, shown by the list's selection, stays in view.
    lockFields(false);
    mode_ = Mode::Browsing;
    // A full list allows no further profile; deleting one enables the button again.
    if (main_.state().profiles.count(kOwnProfileFamily) >= kMaxOwnProfiles)
        Command2[2]->setEnabled(false);
    // The entries have to stand in the order a, b, c, d, because Werte uses the position of a
    // letter in that sequence as the list index.
    for (platform::ComboBox* c : Combo2) {
        c->Clear();
        for (const char* letter : kBucklingCurves)
            c->AddItem(QString::fromLatin1(letter));
    }
    Combo2[0]->setListIndex(0);
    Combo2[1]->setListIndex(1);
    for (platform::ComboBox* c : Combo2)
        c->setEnabled(false);
}

void Form7::Form_Resize()
{
    setTopmost(true);
}

// With the take-over button disabled, nothing can reach the table while the fields are locked.
// With clear set, the designation is emptied and the numbers become 0; the profile kind and the
// buckling curves keep their selection either way.
void Form7::lockFields(bool clear)
{
    Command3->setEnabled(false);
    Textbox1->setEnabled(false);
    if (clear)
        Textbox1->clear();
    for (platform::OptionButton* o : Option1)
        o->setEnabled(false);
    for (platform::ValueBox2* b : Textbox2) {
        if (clear)
            b->setValue(0);
        b->setInputenabled(false);
    }
    for (platform::ComboBox* c : Combo2)
        c->setEnabled(false);
}

// Both callers in Command2_Click set mode_ as well, so that Command3_Click knows whether to
// overwrite a row or append one. Only the designation can be cleared here; for a new profile the
// caller sets the numbers to 0 itself.
void Form7::unlockFields(bool clearDesignation)
{
    Command3->setEnabled(true);
    Textbox1->setEnabled(true);
    if (clearDesignation)
        Textbox1->clear();
    for (platform::OptionButton* o : Option1)
        o->setEnabled(true);
    for (platform::ValueBox2* b : Textbox2)
        b->setInputenabled(true);
    for (platform::ComboBox* c : Combo2)
        c->setEnabled(true);
}

// Copies table row currentRow_ into the controls, so that row must be set first. It leaves the
// enabled state alone and therefore serves both browsing and editing.
void Form7::Werte()
{
    const common::ProfileTable& t = main_.state().profiles;
    const int row = currentRow_;
    Textbox1->setText(t.value(kOwnProfileFamily, 1, row).str());
    // The option at the kind less one, rounded half to even as an index
    // takes it; an empty row has no kind: the options stay as they are.
    const double option = platform::roundHalfEven(t.number(kOwnProfileFamily, 2, row) - 1);
    // A stored kind of 3 selects option 2, the rectangular tube; a kind of 0 gives -1 and is
    // passed over.
    if (option >= 0 && option < kOwnProfileKinds)
        Option1[std::size_t(option)]->setValue(true);
    for (int i = 0; i < kOwnProfileBoxCount; ++i)
        Textbox2[std::size_t(i)]->setValue(t.number(kOwnProfileFamily, ownProfileColumn(i), row));
    // Column 22 holds the curve for y-y and column 23 the one for z-z.
    for (int k = 0; k < 2; ++k) {
        const QString letter = t.value(kOwnProfileFamily, 22 + k, row).str();
        const int entry = QStringLiteral("abcd").indexOf(letter);
        // The length test is needed because indexOf finds an empty text at 0 and "bc" at 1. Only a
        // single letter from a to d moves the list, so "c" selects entry 2; anything else leaves
        // the selection as it is.
        if (letter.size() == 1 && entry >= 0)
            Combo2[std::size_t(k)]->setListIndex(entry);
    }
}

// Choosing another profile ends an edit in progress: the fields are locked and then overwritten
// with the stored row, so entries not yet taken over are lost.
void Form7::Combo1_Click()
{
    lockFields();
    currentRow_ = Combo1->ListIndex() + 1;
    Werte();
}

void Form7::Command2_Click(int index)
{
    common::ProfileTable& t = main_.state().profiles;
    switch (index) {
    case 0:
        // Werte reloads the stored row, so pressing this button during an edit or a new entry
        // discards what was typed.
        unlockFields(false);
        Werte();
        mode_ = Mode::Editing;
        break;
    case 1: {
        // Locked before the questions, so a refused or cancelled deletion also ends any edit that
        // was open.
        lockFields();
        const int count = t.count(kOwnProfileFamily);
        // The editor selects the first row after every refill and so needs at least one.
        if (count == 1) {
            MsgBox(QStringLiteral("Mindestens ein Profil muss in der Liste erhalten bleiben!"),
                platform::vbOKOnly | platform::vbCritical, QStringLiteral("Hinweis"));
            return;
        }
        if (MsgBox(QStringLiteral("Soll das Profil wirklich gelöscht werden ?"),
                platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung")) != platform::vbYes)
            return;
        // The last row is overwritten with zeros; any other is closed up by moving the later rows
        // down one number. With 4 profiles and row 2 deleted, row 3 goes to 2 and row 4 to 3, and
        // the new count of 3 leaves the old row 4 out of the list. The rows must be copied in
        // ascending order, or a row would be overwritten before it has been moved.
        if (currentRow_ == count) {
            for (int c = 1; c <= common::kProfileColumnCapacity; ++c)
                t.setValue(kOwnProfileFamily, c, currentRow_, Cell(0));
        } else {
            for (int row = currentRow_; row < count; ++row)
                for (int c = 1; c <= common::kProfileColumnCapacity; ++c)
                    t.setValue(kOwnProfileFamily, c, row, t.value(kOwnProfileFamily, c, row + 1));
        }
        // The count is lowered only after the rows have moved, and before fillList, which reads it
        // to build the list.
        t.setCount(kOwnProfileFamily, std::int16_t(count - 1));
        // The list in memory now holds the user's profiles: a later
        // "Zurück", in this editor or the next, writes them.
        main_.state().OwnProfilesUnread = false;
        if (count - 1 <= kMaxOwnProfiles - 1)
            Command2[2]->setEnabled(true);
        fillList();
        break;
    }
    // Only prepares the fields. The table gets no new row until Command3_Click, so leaving now
    // adds nothing.
    case 2:
        unlockFields(true);
        for (platform::ValueBox2* b : Textbox2)
            b->setValue(0);
        Option1[0]->setValue(true);
        mode_ = Mode::NewProfile;
        break;
    default: break;
    }
}

// Takes the fields into the table in memory, either over the current row or as a new last row. The
// file is not written until Command1_Click.
void Form7::Command3_Click()
{
    platform::doEvents();
    common::ProfileTable& t = main_.state().profiles;
    for (platform::ValueBox2* b : Textbox2)
        b->commitEntry();
    int target = currentRow_;
    // The count is raised first and then names the new row: with 4 profiles it becomes 5, and row
    // 5 is filled. currentRow_ is not used in this case.
    if (mode_ == Mode::NewProfile) {
        t.setCount(kOwnProfileFamily, std::int16_t(t.count(kOwnProfileFamily) + 1));
        target = t.count(kOwnProfileFamily);
    }
    // The reverse of Werte: option 2 is stored as kind 3. If no option is selected, the profile
    // counts as an I-section.
    int kind = 1;
    for (int i = 0; i < 5; ++i)
        if (Option1[std::size_t(i)]->Value())
            kind = i + 1;
    // From here on the table holds user input, so Command1_Click has to write it even if the file
    // was refused before.
    main_.state().OwnProfilesUnread = false;
    t.setValue(kOwnProfileFamily, 1, target, Cell(Textbox1->text()));
    t.setValue(kOwnProfileFamily, 2, target, Cell(kind));
    // Uses the same mapping from box to column as Werte, so a stored profile comes back into the
    // same boxes.
    for (int i = 0; i < kOwnProfileBoxCount; ++i)
        t.setValue(kOwnProfileFamily, ownProfileColumn(i), target, Cell(Textbox2[std::size_t(i)]->value()));
    t.setValue(kOwnProfileFamily, 22, target, Cell(Combo2[0]->Text()));
    t.setValue(kOwnProfileFamily, 23, target, Cell(Combo2[1]->Text()));
    // Overwriting a row leaves the count unchanged, so only an added profile can reach the limit.
    if (mode_ == Mode::NewProfile && t.count(kOwnProfileFamily) >= kMaxOwnProfiles)
        Command2[2]->setEnabled(false);
    // The refill selects the first profile, not the one just stored. Locking afterwards means a
    // further change starts again with one of the command buttons.
    fillList();
    lockFields();
}

// Options count from 0 and sketch kinds from 1, so option 3, the round tube, draws kind 4.
void Form7::Option1_Click(int index)
{
    Sketch->setPixmap(profileSketch(index + 1, QSize(90, 60)));
}

// Writes the profile table to its file and closes, even if nothing was changed. Fields that were
// typed but not taken over with Command3_Click are not in the table and so are not saved.
void Form7::Command1_Click()
{
    platform::doEvents();
    // A refused file holds rows the list could not show: its one blank row
    // is not written over them unless the list has been changed.
    if (main_.state().OwnProfilesUnread) {
        unload();
        return;
    }
    const QString path = platform::Context::instance().programFile(kOwnProfileFile);
    QString error;
    // A failed write keeps the old file; the table in memory keeps the changes.
    if (!saveOwnProfileFile(path, main_.state().profiles, &error))
        MsgBox(QStringLiteral("Die Datei konnte nicht gespeichert werden:") + QChar(10) + path,
            platform::vbOKOnly | platform::vbCritical, kError);
    // Also reached after a failed write: the user has seen the message, and the changed profiles
    // remain usable in the running program.
    unload();
}

void Form7::Form_Unload(bool&)
{
    // Enabling the main window here covers every path on which Command1_Click closes the dialog.
    // ProfilTabelle must run before the selection is tested below, because the test concerns the
    // list as it stands after the editing.
    main_.setEnabled(true);
    main_.ProfilTabelle();
    // The chosen profile deleted, the list selects nothing and so runs no
    // input transfer: without one the column would still show the design of
    // the deleted profile.
    if (main_.ComboProfile2->ListIndex() < 0)
        main_.Zuordnen();
}

} // namespace steelcolumn
