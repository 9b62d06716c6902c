#include "programs/rcbeam/app/info_forms.h"

#include "platform/ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace rcbeam {

namespace {

QLabel* text(QWidget* parent, const QString& t, double l, double top, double w, const char* colour = nullptr)
{
    auto* x = new QLabel(t, parent);
    if (colour)
        x->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
    platform::setTwipsGeometry(x, l, top, w, 255);
    return x;
}

QLabel* picture(QWidget* parent, const QPixmap& p, double l, double top, double w, double h)
{
    auto* x = new QLabel(parent);
    x->setPixmap(p);
    platform::setTwipsGeometry(x, l, top, w, h);
    return x;
}

void hatch(QPainter& g, const QRect& r)
{
    g.setPen(Qt::black);
    g.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
    g.drawRect(r);
    g.setBrush(Qt::NoBrush);
}

void dimension(QPainter& g, QPoint a, QPoint b, const QString& t, QPoint at)
{
    g.setPen(Qt::black);
    g.drawLine(a, b);
    g.drawText(at, t);
}

} // namespace

InfoForm::InfoForm(QWidget* opener)
    : platform::Form(nullptr, Qt::Dialog)
    , opener_(opener)
{
    setWindowTitle(QString());
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(QStringLiteral("zurück"));
    connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
    setFixedBorder(true);
    setControlBox(false);
}

QGroupBox* InfoForm::frame(const QString& caption, double height)
{
    auto* f = new QGroupBox(caption, this);
    platform::setTwipsGeometry(f, 120, 60, 5400, height);
    return f;
}

void InfoForm::finish(double height)
{
    platform::setTwipsGeometry(Command1, 120, height + 150, 5400, 400);
    platform::setTwipsGeometry(this, 0, 0, 5640, height + 700);
}

QStringList InfoForm::texts() const
{
    QStringList t;
    for (const QLabel* l : findChildren<QLabel*>())
        if (!l->text().isEmpty())
            t << l->text();
    return t;
}

void InfoForm::Form_Load()
{
    if (opener_)
        opener_->setEnabled(false);
    centerOnScreen();
}

void InfoForm::Form_Unload(bool&)
{
    if (opener_)
        opener_->setEnabled(true);
}

void InfoForm::Form_Resize()
{
    setTopmost(true);
}

Form9::Form9(QWidget* opener)
    : InfoForm(opener)
{
    const char* lines[11] = {"Bei gestaffelter Bewehrung setzt das",    "Programm bei den Schubnachweisen",
                             "für den Bewehrungsgrad das Maximum",     "aus der Bewehrung für Fsd am Auflager",
                             "bzw. 1/4 der erf. Feldbewehrung an.",    "Bei nicht gestaffelter Bewehrung wird",
                             "die max. erf. Bewehrung im Feld für",    "den Bewehrungsgrad angesetzt.",
                             "In jedem Falle ist die angesetzte Be-",  "wehrung am Auflager mit l          oder",
                             "l             zu verankern."};
    QGroupBox* f = frame(QStringLiteral("Hinweise zu gestaffelter Bewehrung"), 3300);
    for (int i = 0; i < 11; ++i)
        text(f, QString::fromUtf8(lines[i]), 120, 300 + 270 * i, 5100);
    // The index labels just after their "l".
    auto* dir = text(f, QStringLiteral("b,dir"), 2330, 300 + 270 * 9 + 90, 700);
    auto* indir = text(f, QStringLiteral("b,indir"), 200, 300 + 270 * 10 + 90, 800);
    QFont small = dir->font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    dir->setFont(small);
    indir->setFont(small);
    finish(3300);
}

QPixmap Form16::sketch()
{
    QPixmap p(320, 300);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    g.setFont(f);
    g.drawText(10, 14, QStringLiteral("Bewehrungsabstände / Geometrie :"));
    hatch(g, QRect(60, 30, 120, 160));
    g.setBrush(Qt::black);
    for (int x : {75, 165})
        g.drawEllipse(QPoint(x, 45), 5, 5);
    for (int x : {75, 105, 135, 165})
        g.drawEllipse(QPoint(x, 175), 5, 5);
    g.setBrush(Qt::NoBrush);
    dimension(g, QPoint(195, 30), QPoint(195, 45), QStringLiteral("d2"), QPoint(200, 42));
    dimension(g, QPoint(195, 175), QPoint(195, 190), QStringLiteral("d1"), QPoint(200, 188));
    dimension(g, QPoint(60, 205), QPoint(180, 205), QStringLiteral("   b"), QPoint(105, 220));
    dimension(g, QPoint(40, 30), QPoint(40, 190), QStringLiteral("h"), QPoint(28, 115));
    g.drawLine(0, 232, 320, 232);
    g.drawText(10, 250, QStringLiteral("Auflagerbreite :"));
    hatch(g, QRect(120, 258, 80, 25));
    dimension(g, QPoint(120, 292), QPoint(200, 292), QStringLiteral("b"), QPoint(156, 300));
    return p;
}

Form16::Form16(QWidget* opener)
    : InfoForm(opener)
{
    QGroupBox* f = frame(QString(), 4700);
    picture(f, sketch(), 120, 150, 5100, 4500);
    finish(4700);
}

Form23::Form23(QWidget* opener)
    : InfoForm(opener)
{
    QGroupBox* f = frame(QStringLiteral("Hinweise zur Auswahl Platte / Balken"), 3300);
    text(f, QStringLiteral("Das Programm prüft nicht die Bedingung b>5*h !"), 120, 300, 5100, "red");
    text(f, QStringLiteral("Begründung:"), 120, 650, 5100);
    const char* lines[7] = {" Bei Platten wird oft ein Streifen von einem Meter",
                            " Breite gerechnet. Dies würde dann schon bei einer",
                            " Bauteildicke von 20 cm das Kriterium für eine Platte",
                            " verletzen. Da aber die gesamte Plattenbreite zu be-",
                            " trachten ist (meist mehr als nur der gewählte 1m -",
                            " Streifen), ist die Bedingung meist eingehalten. ",
                            " Der Anwender hat die Bedingung evtl. selbst zu prüfen."};
    for (int i = 0; i < 7; ++i)
        text(f, QString::fromUtf8(lines[i]), 120, 920 + 270 * i, 5100);
    text(f, QStringLiteral("Bei Platten wird die Bewehrung immer in cm²/m ausgegeben!"), 120, 2950, 5100, "red");
    finish(3300);
}

QPixmap Form24::sketch()
{
    QPixmap p(320, 330);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    g.setFont(f);
    g.drawText(10, 14, QStringLiteral("Plattenbalken"));
    g.setPen(Qt::black);
    g.setBrush(QColor(190, 190, 190));
    g.drawPolygon(QPolygon({QPoint(40, 40), QPoint(240, 40), QPoint(240, 70), QPoint(160, 70), QPoint(160, 150),
                            QPoint(120, 150), QPoint(120, 70), QPoint(40, 70)}));
    g.setBrush(Qt::NoBrush);
    dimension(g, QPoint(40, 30), QPoint(240, 30), QStringLiteral("bpo"), QPoint(130, 26));
    dimension(g, QPoint(120, 160), QPoint(160, 160), QStringLiteral("b0"), QPoint(132, 174));
    dimension(g, QPoint(250, 40), QPoint(250, 70), QStringLiteral("hpo"), QPoint(256, 60));
    dimension(g, QPoint(280, 40), QPoint(280, 150), QStringLiteral("h0"), QPoint(286, 100));
    g.setPen(Qt::red);
    g.drawText(10, 195, QStringLiteral("--> beff wird vom Programm automatisch ermittelt!"));
    g.setPen(Qt::black);
    g.drawLine(0, 205, 320, 205);
    g.drawText(10, 222, QStringLiteral("Rechteckquerschnitt"));
    g.setBrush(QColor(190, 190, 190));
    g.drawRect(110, 235, 60, 80);
    g.setBrush(Qt::NoBrush);
    g.drawText(180, 280, QStringLiteral("h0 = hpo"));
    g.drawText(110, 328, QStringLiteral("b0 = bpo"));
    return p;
}

Form24::Form24(QWidget* opener)
    : InfoForm(opener)
{
    QGroupBox* f = frame(QStringLiteral("Hinweise zur Querschnittseingabe"), 5300);
    picture(f, sketch(), 120, 270, 5100, 4950);
    finish(5300);
}

} // namespace rcbeam
