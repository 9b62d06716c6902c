#include "programs/windbrace/app/load_parameters_dialog.h"

#include "common/ui/guarded.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace windbrace {

namespace {

struct BoxSpec {
    const char* label;
    const char* unit;
    common::BoxRange range;
};

const BoxSpec kBoxes[6] = {
    {"Geschwindigkeitsdruck q =", "kN/m² ", kVelocityPressureBox},
    {"cpe,Druck =", "[ - ]  (für Giebelwand)", kCoefficientBox},
    {"cpe,Sog =", "[ - ]  (für Giebelwand)", kCoefficientBox},
    {"cpe,Druck =", "[ - ]  (für Gauben)", kCoefficientBox},
    {"cpe,Sog =", "[ - ]  (für Gauben)", kCoefficientBox},
    {"Seitenlast qs,d =", "kN/m aus Kipphalterung Sparren etc.", kLateralLoadBox},
};

// A gable roof seen obliquely with the side load on the outer rafters.
QPixmap sideLoadFigure()
{
    QImage img(300, 170, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    const QPointF a(30, 140), b(110, 40), c(190, 140), d(130, 110), e(210, 10), f(290, 110);
    p.drawPolygon(QPolygonF({a, b, c}));
    p.drawLine(b, e);
    p.drawLine(c, f);
    p.drawLine(e, f);
    p.setPen(QPen(Qt::red, 2));
    for (int i = 1; i <= 4; ++i) {
        const QPointF at = a + (b - a) * (i / 5.0);
        p.drawLine(at - QPointF(22, 0), at);
        p.drawLine(at, at - QPointF(6, 4));
        p.drawLine(at, at - QPointF(6, -4));
    }
    p.setPen(Qt::black);
    p.drawText(QPointF(4, 30), QStringLiteral("qs,d"));
    return QPixmap::fromImage(img);
}

} // namespace

Form2::Form2(LoadParameters& loads, std::function<void()> taken) : loads_(loads), taken_(std::move(taken))
{
    setWindowTitle(QStringLiteral("  Belastungsparameter"));
    setKeyPreview(true);
    platform::setTwipsSize(this, 8400, 6100);
    // Fixed at the size just set.
    setFixedBorder(true);
    auto* frame = new QGroupBox(this);
    platform::setTwipsGeometry(frame, 120, 60, 8160, 2700);
    for (int i = 0; i < 6; ++i) {
        auto* b = new platform::ValueBox2(frame);
        b->setObjectName(QStringLiteral("Textbox1_%1").arg(i));
        b->setLabeltext(QString::fromUtf8(kBoxes[i].label));
        b->setDimension(QString::fromUtf8(kBoxes[i].unit));
        b->setLabeltextwidth(2400);
        b->setTextboxwidth(900);
        b->setDimlabelwidth(3900);
        // Negative coefficients and loads would lower the bracing force.
        b->setMinvalue(kBoxes[i].range.min);
        b->setMaxvalue(kBoxes[i].range.max);
        b->setPrec(QStringLiteral("0.00"));
        b->setMaxlength(7);
        platform::setTwipsGeometry(b, 120, 200 + 400 * i, 7900, 320);
        Textbox1[std::size_t(i)] = b;
    }
    auto* picture = new QLabel(this);
    picture->setPixmap(sideLoadFigure());
    picture->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(picture, 120, 2820, 8160, 2640);
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    platform::setTwipsGeometry(Command1, 120, 5520, 8160, 450);
    connect(Command1, &QPushButton::clicked, this, [this] { common::guarded([&] { Command1_Click(); }, QStringLiteral(" Fehler")); });
}

void Form2::Form_Load()
{
    const double values[6] = {loads_.VelocityPressure, loads_.CpePressureGable, loads_.CpeSuctionGable,
                              loads_.CpePressureDormer, loads_.CpeSuctionDormer, double(loads_.LateralLoad)};
    for (int i = 0; i < 6; ++i)
        Textbox1[std::size_t(i)]->setValue(values[i]);
}

void Form2::Form_Resize()
{
    setTopmost(true);
}

void Form2::Form_KeyPress(int& keyAscii)
{
    QWidget* focus = QApplication::focusWidget();
    bool field = false;
    for (platform::ValueBox2* b : Textbox1)
        field = field || (focus && b->isAncestorOf(focus));
    if (field && keyAscii == 13) {
        keyAscii = 0;
        focusNextField();
    }
}

void Form2::Command1_Click()
{
    loads_.VelocityPressure = Textbox1[0]->value();
    loads_.CpePressureGable = Textbox1[1]->value();
    loads_.CpeSuctionGable = Textbox1[2]->value();
    loads_.CpePressureDormer = Textbox1[3]->value();
    loads_.CpeSuctionDormer = Textbox1[4]->value();
    loads_.LateralLoad = float(Textbox1[5]->value());
    if (taken_)
        taken_();
    unload();
}

} // namespace windbrace
