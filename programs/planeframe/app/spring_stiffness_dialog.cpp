#include "programs/planeframe/app/spring_stiffness_dialog.h"

#include "programs/planeframe/app/system_input_dialog.h"
#include "programs/planeframe/app/input/bar_properties.h"
#include "programs/planeframe/model/messages.h"

#include "common/ui/guarded.h"
#include "platform/core/number_format.h"
#include "platform/core/colors.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"
#include "platform/ui/window_shrink.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>

namespace planeframe {

namespace {

struct BoxSetting {
    const char* caption;
    const char* unit;
    double min, max;
    const char* prec;
    double initial;
};

// One frame's boxes: length, b, h, E and the result.
const BoxSetting FrameBoxes[3][5] = {
    {{"Stablänge L =", "m", 0.01, 1000, "", 5.0},
     {"b =", "cm", 1, 10000, "0.0", 20.0},
     {"h =", "cm", 1, 10000, "0.0", 40.0},
     {"E-Modul =", "kN/cm²", 10, 1000000, "", 2880.0},
     {"c,x =", "kN/m", 0, 100000000000.0, "0.0", 0}},
    {{"Stabhöhe H =", "m", 0.01, 1000, "", 5.0},
     {"b =", "cm", 1, 10000, "0.0", 20.0},
     {"h =", "cm", 1, 10000, "0.0", 40.0},
     {"E-Modul =", "kN/cm²", 10, 1000000, "", 2880.0},
     {"c,z =", "kN/m", 0, 100000000000.0, "0.0", 0}},
    {{"Stablänge L =", "m", 0.01, 1000, "", 5.0},
     {"b =", "cm", 1, 10000, "0.0", 20.0},
     {"h =", "cm", 1, 10000, "0.0", 40.0},
     {"E-Modul =", "kN/cm²", 10, 1000000, "", 2880.0},
     {"c,Phi =", "kNm/rad", 0, 100000000000.0, "0.0", 0}},
};

const char* const FrameCaptions[3] = {"Feder c,x", "Feder c,z", "Feder c,Phi"};

constexpr double FrameWidth = 4320, FrameHeight = 4560;

// The member of each case: a bar ending at the support, with the spring's direction.
class SpringSketch : public QWidget {
public:
    SpringSketch(int kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(8, 8, -8, -8);
        p.setPen(QPen(QColor(0, 0, 192), 3));
        const QPointF node = kind_ == 1 ? QPointF(r.center().x(), r.top()) : QPointF(r.left(), r.center().y());
        const QPointF far = kind_ == 1 ? QPointF(r.center().x(), r.bottom()) : QPointF(r.right(), r.center().y());
        p.drawLine(node, far);
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(node, 4, 4);
        if (kind_ == 2) {
            // Hinged or fixed far end, and the turning at the node.
            p.drawLine(far + QPointF(0, -12), far + QPointF(0, 12));
            p.drawArc(QRectF(node - QPointF(14, 14), QSizeF(28, 28)), 30 * 16, 120 * 16);
        } else {
            p.setBrush(Qt::black);
            const QPointF tip = far;
            const QPointF dir = kind_ == 1 ? QPointF(0, -8) : QPointF(-8, 0);
            const QPointF side = kind_ == 1 ? QPointF(5, 0) : QPointF(0, 5);
            p.drawPolygon(QPolygonF({tip, tip + dir + side, tip + dir - side}));
        }
    }

private:
    int kind_;
};

} // namespace

Form23::Form23(Form2& systemInput, Model& model)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , systemInput_(systemInput)
    , model_(model)
{
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(QStringLiteral("  Federsteifigkeiten ermitteln"));
    setDeleteOnUnload(true);
    setControlBox(false);
    setShowInTaskbar(false);
    setKeyPreview(true);
    setTopmost(true);
    for (int f = 0; f < 3; ++f) {
        auto* frame = new QGroupBox(QString::fromUtf8(FrameCaptions[f]), this);
        platform::setTwipsGeometry(frame, 120 + f * (FrameWidth + 120), 120, FrameWidth, FrameHeight);
        Frame[std::size_t(f)] = frame;
        auto* sketch = new SpringSketch(f, frame);
        platform::setTwipsGeometry(sketch, 120, 300, FrameWidth - 240, 1080);
        for (int i = 0; i < 5; ++i) {
            const BoxSetting& s = FrameBoxes[f][i];
            auto* b = new platform::ValueBox2(frame);
            const int k = f * 5 + i;
            b->setObjectName(QStringLiteral("Textbox1_%1").arg(k));
            b->setLabeltext(QString::fromUtf8(s.caption));
            b->setDimension(QString::fromUtf8(s.unit));
            b->setLabeltextwidth(1260);
            b->setTextboxwidth(1740);
            b->setDimlabelwidth(900);
            if (i < 4)
                b->setMinvalue(s.min);
            b->setMaxvalue(s.max);
            b->setPrec(QString::fromUtf8(s.prec));
            platform::setTwipsGeometry(b, 120, 1500 + i * 390, FrameWidth - 240, 330);
            if (i == 4) {
                b->setLocked(true);
                b->setBackcolor(platform::RGB(255, 255, 192));
            } else {
                connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { common::guarded([this] { Compute(); }, applicationTitle()); });
            }
            Textbox1[std::size_t(k)] = b;
        }
        auto* hand = new QPushButton(QStringLiteral("errechnete Federsteifigkeit in Systemeingabe übernehmen"), frame);
        hand->setObjectName(QStringLiteral("ComFeder_%1").arg(f));
        hand->setToolTip(QStringLiteral("Federsteifigkeiten übernehmen"));
        platform::setTwipsGeometry(hand, 120, FrameHeight - 495, FrameWidth - 240, 375);
        connect(hand, &QPushButton::clicked, this, [this, f] { common::guarded([this, f] { ComFeder_Click(f); }, applicationTitle()); });
        ComFeder[std::size_t(f)] = hand;
    }
    Option1[0] = new platform::OptionButton(QStringLiteral("abliegendes Ende gelenkig"), Frame[2]);
    Option1[1] = new platform::OptionButton(QStringLiteral("abliegendes Ende eingespannt"), Frame[2]);
    for (int i = 0; i < 2; ++i) {
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        platform::setTwipsGeometry(Option1[std::size_t(i)], 120, 3480 + i * 270, FrameWidth - 240, 255);
        connect(Option1[std::size_t(i)], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                common::guarded([this] { Compute(); }, applicationTitle());
        });
    }
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Zurück zur Systemeingabe"));
    platform::setTwipsGeometry(Command1, 120, FrameHeight + 240, 3 * FrameWidth + 240, 495);
    connect(Command1, &QPushButton::clicked, this, [this] { common::guarded([this] { Command1_Click(); }, applicationTitle()); });
    platform::setTwipsSize(this, 3 * FrameWidth + 480, FrameHeight + 855);
    setFixedBorder(true);
}

void Form23::Form_Load()
{
    centerOnScreen();
    for (int f = 0; f < 3; ++f)
        for (int i = 0; i < 4; ++i)
            Textbox1[std::size_t(f * 5 + i)]->setValue(FrameBoxes[f][i].initial);
    {
        const QSignalBlocker block(Option1[0]);
        Option1[0]->setChecked(true);
    }
    const int n = systemInput_.SpringDialogNode;
    for (int d = 1; d <= 3; ++d) {
        const bool held = model_.NodeFreedom.inRange(d, n) && model_.NodeFreedom(d, n).toInt() == 0;
        Frame[std::size_t(d - 1)]->setEnabled(held);
    }
    Compute();
}

void Form23::Compute()
{
    auto v = [this](int k) { return Textbox1[std::size_t(k)]->value(); };
    // The box holds the full value; only its display is rounded.
    auto show = [this](int k, double c) { Textbox1[std::size_t(k)]->setValue(c); };
    double c = 0;
    if (AxialSpring(v(3), v(1), v(2), v(0), c))
        show(4, c);
    if (AxialSpring(v(8), v(6), v(7), v(5), c))
        show(9, c);
    if (RotationalSpring(v(13), v(11), v(12), v(10), !Option1[0]->isChecked(), c))
        show(14, c);
}

void Form23::ComFeder_Click(int index)
{
    if (index < 0 || index > 2)
        return;
    systemInput_.Textbox1[std::size_t(index)]->setValue(Textbox1[std::size_t(index * 5 + 4)]->value());
    const int n = systemInput_.SpringDialogNode;
    for (int d = 1; d <= 3; ++d)
        if (model_.NodeSpring.inRange(d, n))
            model_.NodeSpring(d, n) = float(systemInput_.Textbox1[std::size_t(d - 1)]->value());
}

void Form23::Command1_Click()
{
    if (platform::shrinkWindow(*this, 2000, 2000))
        unload();
}

void Form23::Form_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    QString name;
    for (QWidget* w = QApplication::focusWidget(); w && w != this && name.isEmpty(); w = w->parentWidget())
        name = w->objectName();
    if (name.startsWith(QLatin1String("Text")) || name.startsWith(QLatin1String("Comb"))) {
        keyAscii = 0;
        focusNextField();
    }
}

} // namespace planeframe
