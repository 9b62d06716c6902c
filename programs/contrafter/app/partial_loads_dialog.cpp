#include "programs/contrafter/app/partial_loads_dialog.h"

#include "programs/contrafter/app/dialog_support.h"
#include "programs/contrafter/graphics/load_sketches.h"

#include "common/ui/guarded.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"
#include "platform/ui/window_shrink.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace contrafter {

namespace {

const QString kError = QStringLiteral(" Fehler");

} // namespace

Form5::Form5(Model& m)
    : m_(m)
{
    setWindowTitle(QStringLiteral("  Teiltrapezlasten"));
    platform::setTwipsSize(this, 13470, 5175);
    setFixedBorder(true);
    setControlBox(false);
    setShowInTaskbar(false);
    setTopmost(true);
    setKeyPreview(true);
    auto* frame1 = new QGroupBox(this);
    frame1->setFont(captionFont());
    platform::setTwipsGeometry(frame1, 120, 0, 13215, 4575);
    Picture1 = new PartialLoadPicture(frame1);
    platform::setTwipsGeometry(Picture1, 120, 240, 4815, 4095);

    Textbox1[0] = makeBox(frame1, {QStringLiteral("Abstand A ="), QStringLiteral("m"), kPartialLoadStartBox.min, kPartialLoadStartBox.max, QString(), 2000, 900, 200});
    Textbox1[1] = makeBox(frame1, {QStringLiteral("Länge L ="), QStringLiteral("m"), kPartialLoadLengthBox.min, kPartialLoadLengthBox.max, QString(), 2000, 900, 200});
    platform::setTwipsGeometry(Textbox1[0], 5160, 480, 3405, 285);
    platform::setTwipsGeometry(Textbox1[1], 5160, 840, 3405, 285);
    const char* const groups[4] = {"(ständig)", "(Schnee)", "(Wind)", "(Nutzlast)"};
    const char* const leftLabels[4] = {"g,li =", "q,li =", "q,li =", "q,li ="};
    const char* const rightLabels[4] = {"g,re =", "q,re =", "q,re =", "q,re ="};
    for (int row = 0; row < 4; ++row) {
        const double top = 1320 + 360 * row;
        auto* left = makeBox(frame1, {QString::fromUtf8(leftLabels[row]), QStringLiteral("kN/m   /"), kLoadValueBox.min, kLoadValueBox.max,
                                      QString(), 2000, 900, 700});
        auto* right = makeBox(frame1, {QString::fromUtf8(rightLabels[row]),
                                       QStringLiteral("kN/m   ") + QString::fromUtf8(groups[row]), kLoadValueBox.min, kLoadValueBox.max, QString(),
                                       700, 900, 1700});
        platform::setTwipsGeometry(left, 5160, top, 3900, 285);
        platform::setTwipsGeometry(right, 8640, top, 3900, 285);
        Textbox1[std::size_t(2 + 2 * row)] = left;
        Textbox1[std::size_t(3 + 2 * row)] = right;
    }
    for (int i = 0; i < 10; ++i) {
        Textbox1[std::size_t(i)]->setObjectName(QStringLiteral("Textbox1_%1").arg(i));
        connect(Textbox1[std::size_t(i)], &platform::ValueBox2::lostFocus, this,
                [this, i] { common::guarded([this, i] { Textbox1_LostFocus(i); }, kError); });
    }
    Command1 = new QPushButton(QStringLiteral("alle Lasten auf Null setzen"), frame1);
    setHandPointer(Command1);
    platform::setTwipsGeometry(Command1, 7360, 2880, 3375, 255);
    connect(Command1, &QPushButton::clicked, this, [this] { common::guarded([this] { Command1_Click(); }, kError); });
    Label1 = new QLabel(
        QStringLiteral("Die ständigen Lasten werden vom Programm automatisch auf die Grundlänge bezogen angenommen, "
                       "d.h. der eingegebene Wert wird nicht mehr durch cos(alpha) geteilt. Schnee- und Nutzlasten "
                       "werden wie angegeben angesetzt. Die Lasten aus Wind werden nur vertikal angesetzt! Die "
                       "Windlasten werden zudem nur für den normalen Sparren angesetzt, nicht für den Sognachweis oder "
                       "die Anströmung unter 90° bzw. 180°. Die Lasten gelten je Sparren."),
        frame1);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255)"));
    platform::setTwipsGeometry(Label1, 5160, 3240, 7815, 1095);
    ComEnde = new QPushButton(this);
    QFont endFont(QStringLiteral("Arial"));
    endFont.setPointSizeF(14.25);
    endFont.setBold(true);
    ComEnde->setFont(endFont);
    dressButton(ComEnde, ButtonPicture::Door, QStringLiteral("Eingaben beenden"));
    platform::setTwipsGeometry(ComEnde, 120, 4680, 13215, 375);
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([this] { ComEnde_Click(); }, kError); });
}

Form5::~Form5()
{
    for (auto* b : Textbox1)
        b->disconnect(this);
}

void Form5::Form_KeyPress(int& keyAscii)
{
    enterMovesFromBox(*this, keyAscii);
}

void Form5::Form_Load()
{
    const Position& p = m_.in;
    // A start that holds a text is not shown: the box keeps what it shows.
    if (double a = 0; p.PartialLoadStart.toNumber(a))
        Textbox1[0]->setValue(a);
    Textbox1[1]->setValue(p.PartialLoadLength);
    for (int row = 1; row <= 4; ++row)
        for (int side = 1; side <= 2; ++side)
            Textbox1[std::size_t(2 * row + side - 1)]->setValue(p.PartialLoadValues(row, side));
}

void Form5::Textbox1_LostFocus(int)
{
    Position& p = m_.in;
    double a = Textbox1[0]->value();
    p.PartialLoadLength = float(Textbox1[1]->value());
    double total = p.CantileverLeft + p.CantileverRight;
    for (int k = 1; k <= std::clamp<int>(p.SpanCount, 0, kMaxSpans); ++k)
        if (p.SpanLength.inRange(k))
            total += p.SpanLength(k);
    if (a > total) {
        a = 0;
        Textbox1[0]->setValue(0);
    }
    if (p.PartialLoadLength > total) {
        a = 0;
        p.PartialLoadLength = float(total);
        Textbox1[0]->setValue(0);
        Textbox1[1]->setValue(total);
    }
    if (a + p.PartialLoadLength > total) {
        p.PartialLoadLength = float(total - a);
        Textbox1[1]->setValue(p.PartialLoadLength);
    }
    p.PartialLoadStart = common::Cell(a);
}

void Form5::Command1_Click()
{
    for (int i = 2; i < 10; ++i)
        Textbox1[std::size_t(i)]->setValue(0);
}

void Form5::ComEnde_Click()
{
    for (auto* b : Textbox1)
        b->commitEntry();
    Position& p = m_.in;
    p.PartialLoadStart = common::Cell(Textbox1[0]->value());
    p.PartialLoadLength = float(Textbox1[1]->value());
    for (int row = 1; row <= 4; ++row)
        for (int side = 1; side <= 2; ++side)
            p.PartialLoadValues(row, side) = float(Textbox1[std::size_t(2 * row + side - 1)]->value());
    if (!platform::shrinkWindow(*this, 800, 1000))
        return;
    unload();
}

Form47::Form47(QWidget* additionalLoads)
    : additionalLoads_(additionalLoads)
{
    setWindowTitle(QStringLiteral("   Info zur Lasteingabe"));
    platform::setTwipsSize(this, 6240, 5700);
    setFixedBorder(true);
    setControlBox(false);
    setShowInTaskbar(false);
    setTopmost(true);
    auto* frame1 = new QGroupBox(this);
    platform::setTwipsGeometry(frame1, 120, 0, 6015, 5055);
    const struct {
        int top, index;
        const char* text;
    } lines[14] = {
        {240, 0, "- die Lastgrößen bei vertikaler oder horizontaler Lastrichtung"},
        {480, 1, "  werden vom Programm mit dem Faktor 1/cos(alpha) bzw."},
        {720, 2, "  1/sin(alpha) multipliziert (nur bei Gleich-/Trapezlasten)"},
        {960, 13, "  (nicht bei Lastrichtung vertikal o. horizontal projeziert !!)"},
        {1440, 3, "- bei der Richtung rechtwinklig zum Sparren muss bei der Lastart"},
        {1680, 4, "  die Lastgröße links gleich der Lastgröße rechts sein"},
        {2160, 5, "- wird bei Lastart 2 oder Lastart 3 ein Abstand von links eingegeben,"},
        {2400, 6, "  der größer ist als die Feld- oder Kragarmlänge, dann passt das"},
        {2640, 7, "  Programm diesen Wert automatisch an "},
        {3120, 8, "- werden in der Systemeingabe die Abmessungen geändert, dann"},
        {3360, 9, "  werden die Lasten entsprechend angepasst."},
        {3840, 10, "- bei Einzelmomenten kann die Eingabe der Richtung entfallen"},
        {4320, 11, "- die Werte für den Lastabstand vom linken Feld- / Kragarmende"},
        {4560, 12, "  sind immer auf die Grundlänge zu beziehen !!"},
    };
    const QFont f = captionFont();
    for (const auto& line : lines) {
        auto* l = new QLabel(QString::fromUtf8(line.text), frame1);
        l->setFont(f);
        platform::setTwipsGeometry(l, 120, line.top, 5775, 255);
        Label1[std::size_t(line.index)] = l;
    }
    ComEnde = new QPushButton(this);
    QFont end(QStringLiteral("Arial"));
    end.setPointSizeF(9.75);
    end.setBold(true);
    ComEnde->setFont(end);
    dressButton(ComEnde, ButtonPicture::Door, QStringLiteral("Zurück"));
    platform::setTwipsGeometry(ComEnde, 120, 5160, 6015, 375);
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([this] { ComEnde_Click(); }, kError); });
}

void Form47::Form_Load()
{
    if (additionalLoads_)
        additionalLoads_->hide();
}

void Form47::ComEnde_Click()
{
    unload();
}

void Form47::Form_Unload(bool&)
{
    if (additionalLoads_)
        additionalLoads_->show();
}

} // namespace contrafter
