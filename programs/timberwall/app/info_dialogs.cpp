#include "programs/timberwall/app/info_dialogs.h"

#include "programs/timberwall/graphics/pictures.h"
#include "programs/timberwall/app/dialog_parts.h"

#include "platform/ui/tab_pages.h"
#include "platform/ui/timer.h"
#include "platform/ui/twips.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace timberwall {

// --- Form11 ------------------------------------------------------------------

Form11::Form11()
{
    setWindowTitle(QStringLiteral("  Info zu Überständen"));
    setControlBox(false);
    setShowInTaskbar(false);
    platform::setTwipsSize(this, 9000, 7200);
    setFixedBorder(true);
    setFont(dialogFont());
    Picture1 = new QLabel(this);
    platform::setTwipsGeometry(Picture1, 120, 120, 8760, 6000);
    Picture1->setPixmap(QPixmap::fromImage(overhangInfoPicture(Picture1->size())));
    ComEnde = dialogButton(this, QStringLiteral("Zurück"));
    platform::setTwipsGeometry(ComEnde, 120, 6240, 8760, 735);
    connect(ComEnde, &QPushButton::clicked, this, [this] { guardedCall([&] { ComEnde_Click(); }); });
}

void Form11::Form_Load()
{
    centerOnScreen();
}

void Form11::ComEnde_Click()
{
    unload();
}

void Form11::Form_Resize()
{
    setTopmost(true);
}

// --- Form10 ------------------------------------------------------------------

namespace {

const char* const RuleTexts[7] = {
    "Die Randrippen dürfen nicht gestoßen sein, außer, die Stöße werden verformungsarm ausgeführt. Stöße gelten als "
    "verformungsarm, wenn die Tragfähigkeit des Stoßes größer als der 1,5-fache Wert der Beanspruchung ist.",
    "Einzelne Öffnungen in der Beplankung dürfen bei der Berechnung der Beanspruchungen vernachlässigt werden, wenn sie "
    "kleiner als 200 x 200 mm sind. Ein kreisrundes Loch darf im Durchmesser nicht größer sein, als 280 mm . Die Summe "
    "der Länge bzw. Höhe von mehreren Öffnungen muss kleiner sein, als 10% der Tafellänge bzw. -höhe. Sind größere "
    "Öffnungen vorhanden, so muss deren Auswirkung nachgewiesen werden.",
    "Wenn Tafeln aus mehreren einzelnen Elementen zusammengesetzt werden, dann müssen die Elemente so verbunden werden, "
    "dass der Schubfluss sv,0,d der angrenzenden Plattenränder von Element zu Element übertragen werden kann. ",
    "Die Fußrippe muss horizontal und vertikal gelagert sein!",
    "Die ein- oder zweiseitige Beplankung muss aus über die volle Tafelhöhe durchgehenden Platten bestehen. Diese dürfen "
    "auf vertikalen Rippen gestoßen werden. Die Mindestbreite der Platten lp beträgt h/4, also ein Viertel der "
    "Tafelhöhe.",
    "Die Tragfähigkeiten von Wandbereichen mit Tür - oder Fensteröffnungen dürfen unter horizontaler "
    "Scheibenbeanspruchung vernachlässigt werden. Die ungestörten Bereiche sind als einzelne Tafeln zu betrachten und "
    "jede Tafel ist für sich zu verankern. Ist bei einer Gruppe von Wandtafelelementen eine durchgehende Kopf und "
    "Fußrippe vorhanden, so kann der Nachweis vereinfacht mit der Ersatzlänge l, die sich aus der Summe der "
    "Einzellängen der Tafelelemente ergibt, geführt werden. ",
    "Bohrungen, Schlitze und Aussparungen in den Pfosten, Fuß- und Kopfrippen sind rechnerisch nachzuweisen."};

} // namespace

Form10::Form10()
{
    setWindowTitle(QStringLiteral("  Randbedingungen"));
    setControlBox(false);
    setShowInTaskbar(false);
    platform::setTwipsSize(this, 13575, 11085);
    setFixedBorder(true);
    setFont(dialogFont());
    SSTab1 = new platform::TabPages(this);
    platform::setTwipsGeometry(SSTab1, 120, 120, 13335, 10005);
    const char* tabs[3] = {"Gruppen von Wandtafeln", "Öffnungen / Aussparungen", "Stöße in Wandtafeln"};
    for (int i = 0; i < 3; ++i) {
        QWidget* page = SSTab1->addPage(QString::fromUtf8(tabs[i]));
        auto* pic = new QLabel(page);
        platform::setTwipsGeometry(pic, 120, 120, 13095, 9495);
        pic->setPixmap(QPixmap::fromImage(boundaryPicture(i + 1, pic->size())));
        Picture[std::size_t(i)] = pic;
    }
    QWidget* page4 = SSTab1->addPage(QStringLiteral("Randbedingungen für Berechnung"));
    Frame1 = new QFrame(page4);
    platform::setTwipsGeometry(Frame1, 120, 120, 13095, 9495);
    Frame1->setMouseTracking(true);
    Frame1->installEventFilter(this);
    Image1 = new QLabel(Frame1);
    platform::setTwipsSize(Image1, 5115, 3885);
    Image1->setPixmap(QPixmap::fromImage(cartoonPicture(Image1->size())));
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label1 = new QLabel(QStringLiteral("Um die vereinfachten Nachweisverfahrenfür Wandtafeln nach DIN 1052(2008), welche die "
                                       "Grundlage dieses Programms darstellen,  anwenden zu können, müssen folgende "
                                       "konstruktive Randbedingungen eingehalten werden:"),
                        Frame1);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("color: blue; background: transparent;"));
    platform::setTwipsGeometry(Label1, 240, 240, 12615, 615);
    // The rules stand from the introduction down to about 5655 twips.
    const double tops[7] = {900, 1500, 2400, 3000, 3360, 4200, 5355};
    const double heights[7] = {555, 855, 555, 300, 795, 1095, 300};
    for (int i = 0; i < 7; ++i) {
        auto* l = new QLabel(QString::fromUtf8(RuleTexts[i]), Frame1);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("background: transparent;"));
        platform::setTwipsGeometry(l, 480, tops[i], 12375, heights[i]);
        // Over the texts the mouse does not start the picture.
        l->setMouseTracking(true);
        l->installEventFilter(this);
        Label2[std::size_t(i)] = l;
    }
    Label1->setMouseTracking(true);
    Label1->installEventFilter(this);
    Timer1 = new platform::FormTimer(this);
    Timer1->setInterval(80);
    Timer1->setEnabled(false);
    connect(Timer1, &platform::FormTimer::Timer, this, [this] { guardedCall([&] { Timer1_Timer(); }); });
    ComEnde = dialogButton(this, QStringLiteral("Zurück"));
    platform::setTwipsGeometry(ComEnde, 120, 10200, 13335, 735);
    connect(ComEnde, &QPushButton::clicked, this, [this] { guardedCall([&] { ComEnde_Click(); }); });
    placeImage();
}

void Form10::Form_Load()
{
    centerOnScreen();
    Timer1->setEnabled(false);
    imageTop_ = 10000;
    placeImage();
    SSTab1->setTab(0);
}

void Form10::placeImage()
{
    platform::setTwipsPosition(Image1, 3720, imageTop_);
    Image1->lower();
}

bool Form10::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == Frame1) {
            const auto* me = static_cast<QMouseEvent*>(event);
            const QPointF p = me->position();
            guardedCall([&] {
                Frame1_MouseMove(int(me->buttons()), 0, platform::pixelsToTwips(int(p.x())),
                                 platform::pixelsToTwips(int(p.y())));
            });
            return true;
        }
        if (watched != Frame1 && qobject_cast<QLabel*>(watched))
            return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void Form10::Frame1_MouseMove(int, int, double, double y)
{
    if (y > 6000)
        Timer1->setEnabled(true);
}

void Form10::Timer1_Timer()
{
    imageTop_ -= 40;
    if (imageTop_ < -5000)
        imageTop_ = 10000;
    placeImage();
}

void Form10::ComEnde_Click()
{
    unload();
}

void Form10::Form_Resize()
{
    setTopmost(true);
}

} // namespace timberwall
