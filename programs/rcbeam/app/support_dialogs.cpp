#include "programs/rcbeam/app/support_dialogs.h"

#include "families/beam/app/dialog_parts.h"

#include "families/beam/app/table_frame.h"

#include "common/ui/guarded.h"
#include "controls/sheetbox/sheetbox2.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace rcbeam {

namespace {

using beams::button;
using beams::guard;

} // namespace

// ===================================================================== Form2

Form2::Form2(SupportValues values, QWidget* opener)
    : platform::Form(nullptr, Qt::Dialog)
    , v_(values)
    , opener_(opener)
{
    setWindowTitle(QStringLiteral(" Lagerdefinition"));
    platform::setTwipsGeometry(this, 0, 0, 5100, 5000);
    auto* holder = new beams::TableFrame(this);
    platform::setTwipsGeometry(holder, 120, 120, 4800, 3300);
    Tabelle1 = new sheetbox::SheetBox2(holder);
    holder->hold(Tabelle1);
    auto* l1 = new QLabel(QStringLiteral("1 = direkte (unmittelbare) Lagerung"), this);
    platform::setTwipsGeometry(l1, 120, 3500, 4800, 255);
    auto* l2 = new QLabel(QStringLiteral("2 = indirekte (mittelbare) Lagerung"), this);
    platform::setTwipsGeometry(l2, 120, 3780, 4800, 255);
    Command1 = button(this, QStringLiteral("Übernehmen"), QStringLiteral("Zurück zum Hauptfenster"), 120, 4200, 4800);
    connect(Command1, &QPushButton::clicked, this, [this] { guard([&] { Command1_Click(); }); });
    setFixedBorder(true);
    setControlBox(false);
}

void Form2::Form_Load()
{
    using common::Cell;
    if (opener_)
        opener_->setEnabled(false);
    Tabelle1->setCols(2);
    Tabelle1->setRows(1);
    const struct {
        const char* caption;
        float width;
        const char* prec;
        int maxLength;
        double lo, hi;
    } cols[2] = {{"Lagerung", 2000, "0", 1, 1, 2}, {"Auflagerbreite [cm]", 2200, "0.0", 8, 5, 100}};
    for (int c = 1; c <= 2; ++c) {
        const auto& x = cols[c - 1];
        Tabelle1->setElement(Cell(c), 1);
        Tabelle1->setColCaption(Cell(c), QString::fromUtf8(x.caption));
        Tabelle1->setColWidth(Cell(c), x.width);
        Tabelle1->setCellPrec(Cell(c), QString::fromUtf8(x.prec));
        Tabelle1->setCellmaxLength(Cell(c), x.maxLength);
        Tabelle1->setCellValidation(Cell(c), true);
        Tabelle1->setCellminValue(Cell(c), Cell(x.lo));
        Tabelle1->setCellmaxValue(Cell(c), Cell(x.hi));
    }
    const int supports = v_.spanCount + 1;
    Tabelle1->setRows(supports);
    for (int i = 1; i <= supports; ++i) {
        const int kind = v_.kinds->inRange(i) ? (*v_.kinds)(i) : 0;
        const double width = v_.widths->inRange(i) ? (*v_.widths)(i) : 0;
        Tabelle1->setValue(Cell(i), Cell(1), Cell(double(kind == 1 || kind == 2 ? kind : 1)));
        Tabelle1->setValue(Cell(i), Cell(2), Cell(width > 0 ? width : 24.0));
    }
    centerOnScreen();
}

void Form2::Command1_Click()
{
    using common::Cell;
    v_.kinds->redim(common::Bounds{1, 25});
    v_.widths->redim(common::Bounds{1, 25});
    for (int i = 1; i <= std::min(Tabelle1->Rowcount(), 25); ++i) {
        // Whole numbers round half to even, as the stored kinds always did.
        (*v_.kinds)(i) = std::int16_t(std::nearbyint(Tabelle1->Value(Cell(i), Cell(1)).num()));
        (*v_.widths)(i) = Tabelle1->Value(Cell(i), Cell(2)).num();
    }
    unload();
}

void Form2::Form_Unload(bool&)
{
    QCoreApplication::processEvents();
    if (opener_)
        opener_->setEnabled(true);
}

void Form2::Form_Resize()
{
    setTopmost(true);
}

// ==================================================================== Form29

QPixmap Form29::sketch(int index)
{
    // Beam end with its columns, the heights Hu and Ho from the beam axis to
    // the far end of each column, and the column depths along the beam. The
    // right end sketches mirror the left ones; their texts read as usual.
    constexpr int W = 240;
    QPixmap p(W, 200);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const bool right = index >= 3;
    const int arrangement = index % 3 + 1;
    const bool below = arrangement != 2, above = arrangement != 1;
    const auto X = [right](double x) { return right ? W - x : x; };
    const auto line = [&](double x1, double y1, double x2, double y2) { g.drawLine(QPointF(X(x1), y1), QPointF(X(x2), y2)); };
    const auto tick = [&](double x, double y) { line(x - 3, y + 3, x + 3, y - 3); };
    const QColor concrete(200, 200, 200);
    g.setPen(Qt::black);
    g.setBrush(concrete);
    const auto box = [&](double x, double y, double w, double h) {
        g.drawRect(QRectF(right ? W - x - w : x, y, w, h));
    };
    box(40, 85, 200, 30); // beam
    if (below)
        box(40, 115, 30, 65);
    if (above)
        box(40, 20, 30, 65);
    if (arrangement == 2) {
        // The beam end rests on a support.
        g.setBrush(Qt::NoBrush);
        g.drawPolygon(QPolygonF({QPointF(X(55), 115), QPointF(X(45), 130), QPointF(X(65), 130)}));
    }
    g.setBrush(Qt::NoBrush);
    // The beam axis, from which the heights are measured.
    g.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    line(14, 100, 236, 100);
    g.setPen(QPen(Qt::black, 1));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    g.setFont(f);
    const auto text = [&](double x, double y, const QString& t) {
        const double w = g.fontMetrics().horizontalAdvance(t);
        g.drawText(QPointF(right ? W - x - w : x, y), t);
    };
    // Height of a column: from the axis to its far end at yEnd.
    const auto height = [&](double yEnd, const QString& name) {
        line(18, yEnd, 40, yEnd);
        line(24, 100, 24, yEnd);
        tick(24, 100);
        tick(24, yEnd);
        text(4, (100 + yEnd) / 2 + 4, name);
    };
    // Depth of a column along the beam, at y beyond its far end.
    const auto depth = [&](double yEnd, double y, const QString& name) {
        line(40, yEnd, 40, y + (y > yEnd ? 4 : -4));
        line(70, yEnd, 70, y + (y > yEnd ? 4 : -4));
        line(40, y, 70, y);
        tick(40, y);
        tick(70, y);
        text(78, y + 4, name);
    };
    if (below) {
        height(180, QStringLiteral("Hu"));
        depth(180, 190, QStringLiteral("bu / hu"));
    }
    if (above) {
        height(20, QStringLiteral("Ho"));
        depth(20, 10, QStringLiteral("bo / ho"));
    }
    return p;
}

Form29::Form29(int side, ColumnValues values, QWidget* opener, std::function<void()> redraw)
    : platform::Form(nullptr, Qt::Dialog)
    , side_(side)
    , v_(std::move(values))
    , opener_(opener)
    , redraw_(std::move(redraw))
{
    setWindowTitle(QStringLiteral("  Eingabe Stützengeometrie"));
    platform::setTwipsGeometry(this, 0, 0, 9000, 5700);
    auto* frame = new QGroupBox(QString(), this);
    platform::setTwipsGeometry(frame, 120, 60, 8760, 4900);
    const char* arrangements[3] = {"Stütze unten", "Stütze oben", "Stütze unten und oben"};
    auto* g1 = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        Option1[std::size_t(i)] = new platform::OptionButton(QString::fromUtf8(arrangements[i]), frame);
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        platform::setTwipsGeometry(Option1[std::size_t(i)], 120, 200 + 300 * i, 3000, 285);
        g1->addButton(Option1[std::size_t(i)]);
        connect(Option1[std::size_t(i)], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                guard([&] { Option1_Click(); });
        });
    }
    const char* captions[6] = {"Höhe Hu Stütze unten =", "Stützenbreite bu =", "Stützendicke hu =",
                               "Höhe Ho Stütze oben =",  "Stützenbreite bo =", "Stützendicke ho ="};
    for (int i = 0; i < 6; ++i) {
        auto* b = new platform::ValueBox2(frame);
        b->setObjectName(QStringLiteral("Textbox1_%1").arg(i));
        b->setLabeltext(QString::fromUtf8(captions[i]));
        b->setDimension(i % 3 == 0 ? QStringLiteral("m") : QStringLiteral("cm"));
        b->setLabeltextwidth(2100);
        b->setTextboxwidth(800);
        b->setDimlabelwidth(400);
        b->setMinvalue(i % 3 == 0 ? kColumnHeightBox.min : kColumnSizeBox.min);
        b->setMaxvalue(i % 3 == 0 ? kColumnHeightBox.max : kColumnSizeBox.max);
        if (i % 3 != 0)
            b->setPrec(QStringLiteral("0.0"));
        b->setMaxlength(7);
        platform::setTwipsGeometry(b, 120, 1200 + 330 * i, 3300, 300);
        Textbox1[std::size_t(i)] = b;
    }
    auto* ends = new QGroupBox(QString(), frame);
    ends->setFlat(true);
    ends->setStyleSheet(QStringLiteral("QGroupBox { border: 0; }"));
    platform::setTwipsGeometry(ends, 120, 3950, 8500, 800);
    auto* g2 = new QButtonGroup(this);
    const char* farEnds[2] = {"abliegende Stützenenden gelenkig", "abliegende Stützenenden eingespannt"};
    for (int i = 0; i < 2; ++i) {
        Option2[std::size_t(i)] = new platform::OptionButton(QString::fromUtf8(farEnds[i]), ends);
        Option2[std::size_t(i)]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        platform::setTwipsGeometry(Option2[std::size_t(i)], 0, 60 + 330 * i, 4500, 285);
        g2->addButton(Option2[std::size_t(i)]);
    }
    Sketch = new QLabel(frame);
    platform::setTwipsGeometry(Sketch, 4800, 200, 3600, 3000);
    Option1[0]->setChecked(true);
    Option2[0]->setChecked(true);
    Command1 = button(this, QStringLiteral("Abbruch"), QStringLiteral("Abbruch ohne Übernehmen"), 120, 5040, 4300);
    ComEnde = button(this, QStringLiteral("Übernehmen und zurück"), QString(), 4580, 5040, 4300);
    connect(Command1, &QPushButton::clicked, this, [this] { guard([&] { Command1_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guard([&] { ComEnde_Click(); }); });
    setFixedBorder(true);
    setControlBox(false);
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text"), QStringLiteral("Opti")});
}

void Form29::Form_Load()
{
    if (opener_)
        opener_->setEnabled(false);
    setWindowTitle(side_ == 1 ? QStringLiteral(" Eingabe der Stützengeometrie linkes Trägerende")
                              : QStringLiteral(" Eingabe der Stützengeometrie rechtes Trägerende"));
    const double a = v_.arrangement();
    {
        const QSignalBlocker q0(Option1[0]), q1(Option1[1]), q2(Option1[2]);
        Option1[a == 2 ? 1 : a == 3 ? 2 : 0]->setChecked(true);
    }
    for (int i = 0; i < 6; ++i)
        Textbox1[std::size_t(i)]->setValue(v_.get[std::size_t(i)]());
    Option2[v_.farEnds() == 1 ? 0 : 1]->setChecked(true);
    Option1_Click();
    centerOnScreen();
}

void Form29::Option1_Click()
{
    const int a = Option1[1]->isChecked() ? 2 : Option1[2]->isChecked() ? 3 : 1;
    shownSketch = (side_ == 1 ? 0 : 3) + a - 1;
    Sketch->setPixmap(sketch(shownSketch));
    for (int i = 0; i < 6; ++i)
        Textbox1[std::size_t(i)]->setEnabled(a == 3 || (a == 1) == (i < 3));
}

void Form29::Command1_Click()
{
    unload();
}

void Form29::ComEnde_Click()
{
    const int a = Option1[1]->isChecked() ? 2 : Option1[2]->isChecked() ? 3 : 1;
    v_.setArrangement(a);
    for (int i = 0; i < 6; ++i)
        v_.set[std::size_t(i)](Textbox1[std::size_t(i)]->value());
    v_.setFarEnds(Option2[0]->isChecked() ? 1 : 2);
    *v_.supportWidth = Textbox1[a == 2 ? 5 : 2]->value();
    if (redraw_)
        redraw_();
    unload();
}

void Form29::Form_Unload(bool&)
{
    if (opener_)
        opener_->setEnabled(true);
}

void Form29::Form_Resize()
{
    setTopmost(true);
}

} // namespace rcbeam
