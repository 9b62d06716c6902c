#include "families/beam/app/load_dialogs.h"

#include "families/beam/app/dialog_parts.h"

#include "common/ui/guarded.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace beams {

namespace {

} // namespace

// =================================================================== Form444

Form444::Form444(std::function<int()> spanCount, std::function<void(int, int)> copy, QWidget* opener,
                 std::function<void()> refill, bool compact)
    : platform::Form(nullptr, Qt::Dialog)
    , spanCount_(std::move(spanCount))
    , copy_(std::move(copy))
    , opener_(opener)
    , refill_(std::move(refill))
{
    setWindowTitle(QStringLiteral("   Lasten kopieren"));
    const QStringList info = {QStringLiteral("Die Abstände und Lastlängen werden vom Programm"),
                              QStringLiteral("automatisch an die Feldlängen angepasst! Bitte"),
                              QStringLiteral("unbedingt prüfen!")};
    // A span list after its caption: the caption at (x, y), the list at lx.
    const auto spanList = [](QWidget* parent, const QString& caption, double x, double y, double captionWidth,
                             double lx, double listWidth) {
        label(parent, caption, x, y + 60, captionWidth);
        auto* list = new platform::ComboBox(parent);
        platform::setTwipsGeometry(list, lx, y, listWidth, 315);
        return list;
    };
    if (compact) {
        platform::setTwipsGeometry(this, 0, 0, 5430, 1995);
        auto* frame = new QGroupBox(QString(), this);
        platform::setTwipsGeometry(frame, 120, 0, 5190, 600);
        Combo1 = spanList(frame, QStringLiteral("Lasten aus Feld:"), 120, 180, 1500, 1620, 900);
        Combo2 = spanList(frame, QStringLiteral("kopieren in Feld:"), 2700, 180, 1500, 4200, 900);
        QLabel* note = label(this, QStringLiteral("Info: "), 120, 690, 560);
        QFont underlined = note->font();
        underlined.setUnderline(true);
        note->setFont(underlined);
        for (int i = 0; i < 3; ++i)
            label(this, info[i], 680, 690 + 230 * i, 4630);
        Command2 = button(this, QStringLiteral(" Kopieren"), QStringLiteral("Kopieren"), 2640, 1440, 1300, 375);
        Command1 = button(this, QStringLiteral(" Zurück"), QStringLiteral("Zurück"), 4010, 1440, 1300, 375);
        setShowInTaskbar(false);
    } else {
        platform::setTwipsGeometry(this, 0, 0, 5400, 3300);
        Combo1 = spanList(this, QStringLiteral("Lasten aus Feld:"), 120, 120, 2000, 2200, 1000);
        Combo2 = spanList(this, QStringLiteral("kopieren in Feld:"), 120, 540, 2000, 2200, 1000);
        label(this, QStringLiteral("Info: "), 120, 1050, 700);
        for (int i = 0; i < 3; ++i)
            label(this, info[i], 800, 1050 + 250 * i, 4500);
        Command2 = button(this, QStringLiteral(" Kopieren"), QString(), 120, 2000, 5160);
        Command1 = button(this, QStringLiteral(" Zurück"), QString(), 120, 2500, 5160);
    }
    connect(Command2, &QPushButton::clicked, this, [this] { guard([&] { Command2_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guard([&] { unload(); }); });
    setFixedBorder(true);
    setControlBox(false);
}

void Form444::Form_Load()
{
    if (opener_)
        opener_->setEnabled(false);
    for (platform::ComboBox* c : {Combo1, Combo2}) {
        for (int s = 1; s <= spanCount_(); ++s)
            c->AddItem(QString::number(s));
        c->setListIndex(0);
    }
    centerOnScreen();
}

void Form444::Command2_Click()
{
    const int from = Combo1->ListIndex() + 1, to = Combo2->ListIndex() + 1;
    if (from < 1 || to < 1)
        return;
    // A copy that reaches the table's limit drops the rest without a word.
    copy_(from, to);
    if (refill_)
        refill_();
}

void Form444::Form_Unload(bool&)
{
    if (opener_)
        opener_->setEnabled(true);
}

void Form444::Form_Resize()
{
    setTopmost(true);
}

// ==================================================================== Marquee

Marquee::Marquee(const QString& text, QWidget* parent, int stepMs)
    : QWidget(parent)
    , text_(text)
    , timer_(new QTimer(this))
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(11.25);
    f.setBold(true);
    setFont(f);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    p.setColor(QPalette::WindowText, Qt::blue);
    setPalette(p);
    connect(timer_, &QTimer::timeout, this, &Marquee::step);
    timer_->start(stepMs);
}

void Marquee::step()
{
    const int span = width() + fontMetrics().horizontalAdvance(text_);
    offset_ = span > 0 ? (offset_ + 4) % span : 0;
    update();
}

void Marquee::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setPen(palette().color(QPalette::WindowText));
    g.drawText(QPoint(width() - offset_, (height() + fontMetrics().ascent() - fontMetrics().descent()) / 2), text_);
}

// ===================================================================== Form7

QPixmap Form7::loadKindsPicture()
{
    QPixmap p(760, 420);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    g.setFont(f);
    const QColor teal(0, 128, 128);
    // One simply supported span of the sketch: beam and supports.
    const auto span = [&g](int x, int y, int w) {
        g.setPen(QPen(Qt::black, 2));
        g.drawLine(x, y, x + w, y);
        g.setPen(QPen(Qt::black, 1));
        for (int sx : {x, x + w})
            g.drawPolygon(QPolygon({QPoint(sx, y), QPoint(sx - 6, y + 10), QPoint(sx + 6, y + 10)}));
    };
    const auto arrow = [&g](int x, int y0, int y1, const QColor& c) {
        g.setPen(QPen(c, 1.5));
        g.drawLine(x, y0, x, y1);
        g.drawLine(x, y1, x - 4, y1 - 7);
        g.drawLine(x, y1, x + 4, y1 - 7);
    };
    const auto title = [&g](int x, int y, const QString& t) {
        g.setPen(Qt::black);
        g.drawText(x, y, t);
    };
    // 1 point load
    title(20, 20, QStringLiteral("1 = Einzellast"));
    span(20, 90, 200);
    arrow(90, 40, 88, Qt::black);
    arrow(100, 40, 88, teal);
    g.setPen(Qt::black);
    g.drawText(60, 36, QStringLiteral("G / Q links"));
    g.drawLine(20, 110, 90, 110);
    g.drawText(45, 124, QStringLiteral("x"));
    // 3 point moment
    title(270, 20, QStringLiteral("3 = Einzelmoment"));
    span(270, 90, 200);
    g.setPen(QPen(Qt::black, 1.5));
    g.drawArc(QRect(335, 70, 30, 30), 30 * 16, 300 * 16);
    g.setPen(QPen(teal, 1.5));
    g.drawArc(QRect(330, 65, 40, 40), 30 * 16, -300 * 16);
    g.setPen(Qt::black);
    g.drawText(300, 36, QStringLiteral("G / Q links (- / +)"));
    g.drawLine(270, 110, 350, 110);
    g.drawText(305, 124, QStringLiteral("x"));
    // 2 uniform load
    title(520, 20, QStringLiteral("2 = Gleichlast"));
    span(520, 90, 200);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 128, 128, 90));
    g.drawRect(520, 50, 200, 20);
    g.setBrush(QColor(0, 0, 0, 60));
    g.drawRect(520, 70, 200, 18);
    g.setBrush(Qt::NoBrush);
    g.setPen(Qt::black);
    g.drawText(560, 46, QStringLiteral("Q / G links"));
    // 4 trapezoid over the span
    title(20, 170, QStringLiteral("4 = Trapezlast"));
    span(20, 250, 200);
    g.setBrush(QColor(0, 0, 0, 60));
    g.drawPolygon(QPolygon({QPoint(20, 248), QPoint(20, 215), QPoint(220, 190), QPoint(220, 248)}));
    g.setBrush(Qt::NoBrush);
    g.drawText(20, 210, QStringLiteral("links"));
    g.drawText(180, 186, QStringLiteral("rechts"));
    span(270, 250, 200);
    g.setBrush(QColor(0, 128, 128, 90));
    g.drawPolygon(QPolygon({QPoint(270, 248), QPoint(270, 200), QPoint(470, 248)}));
    g.setBrush(Qt::NoBrush);
    g.drawText(400, 236, QStringLiteral("rechts = 0,0"));
    // 5 partial trapezoid
    title(520, 170, QStringLiteral("5 = Teiltrapezlast"));
    span(520, 250, 200);
    g.setBrush(QColor(0, 0, 0, 60));
    g.drawPolygon(QPolygon({QPoint(570, 248), QPoint(570, 220), QPoint(670, 200), QPoint(670, 248)}));
    g.setBrush(Qt::NoBrush);
    g.drawLine(520, 270, 570, 270);
    g.drawText(540, 284, QStringLiteral("x"));
    g.drawLine(570, 290, 670, 290);
    g.drawText(600, 304, QStringLiteral("Lastlänge"));
    span(270, 380, 200);
    g.setBrush(QColor(0, 128, 128, 90));
    g.drawPolygon(QPolygon({QPoint(300, 378), QPoint(420, 335), QPoint(420, 378)}));
    g.drawRect(530, 350, 120, 28);
    g.setBrush(Qt::NoBrush);
    span(520, 380, 200);
    g.drawText(290, 330, QStringLiteral("links = 0,0"));
    g.drawText(20, 350, QStringLiteral("schwarz: ständige Lasten G"));
    g.setPen(teal);
    g.drawText(20, 370, QStringLiteral("türkis: veränderliche Lasten Q"));
    g.setPen(Qt::black);
    g.drawText(20, 403, QStringLiteral("Für Kragarmlasten gelten dieselben Konventionen; die Abstände x von Einzellasten, "
                                       "Einzelmomenten und Teiltrapezlasten"));
    g.drawText(20, 417, QStringLiteral("werden dort stets vom linken Kragarmende aus gemessen."));
    return p;
}

Form7::Form7(QWidget* opener)
    : platform::Form(nullptr, Qt::Dialog)
    , opener_(opener)
{
    setWindowTitle(QStringLiteral("  Lastarten"));
    platform::setTwipsGeometry(this, 0, 0, 11800, 7800);
    auto* picture = new QLabel(this);
    picture->setPixmap(loadKindsPicture());
    platform::setTwipsGeometry(picture, 120, 120, 11560, 6400);
    Picture1 = picture;
    Ticker1 = new Marquee(QStringLiteral("Für die Kragarmbelastungen gelten die selben Konventionen, der Abstand von "
                                         "Einzellasten (Einzelmomenten) bezieht sich stets auf das linke Kragarmende !"),
                          this);
    platform::setTwipsGeometry(Ticker1, 120, 6600, 11560, 400);
    Command1 = button(this, QStringLiteral("Zurück"), QString(), 120, 7100, 11560);
    connect(Command1, &QPushButton::clicked, this, [this] { guard([&] { unload(); }); });
    setFixedBorder(true);
    setControlBox(false);
    setMovable(false);
}

void Form7::Form_Load()
{
    if (opener_)
        opener_->setEnabled(false);
    centerOnScreen();
}

void Form7::Form_Unload(bool&)
{
    if (opener_)
        opener_->setEnabled(true);
}

void Form7::Form_Resize()
{
    setTopmost(true);
}

} // namespace beams
