#include "programs/planeframe/app/haunch_info_window.h"

#include "platform/ui/canvas_fonts.h"
#include "platform/ui/qt_color.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace planeframe {

namespace {

const char* const Rules[8] = {
    "- Kreisquerschnitte sind bei Vouten nicht zulässig",
    "- Rohrquerschnitte sind bei Vouten nicht zulässig",
    "- L-Querschnitte sind bei Vouten nicht zulässig",
    "- Stäbe mit Bettung oder Druckstabausfall sind als Voute nicht möglich",
    "- die Querschnittstypen am Stabanfang und Stabende müssen gleich sein",
    "- es sind keine um 90° gedrehten Querschnitte möglich",
    "- Standard-DIN-Stahlprofile als Voute nicht möglich",
    "- Steg- und Flanschdicken müssen gleichbleibend sein, nur die Höhe ist veränderlich",
};

// The frame with the sketch drawn over its background.
class SketchFrame : public QGroupBox {
public:
    explicit SketchFrame(QWidget* parent) : QGroupBox(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QGroupBox::paintEvent(e);
        QPainter p(this);
        p.setPen(QPen(platform::toQColor(platform::ColorValue(Form27::SketchColor)), 1));
        for (const Form27::SketchLine& l : Form27::Sketch)
            p.drawLine(platform::twipsToPixels(l.x1), platform::twipsToPixels(l.y1), platform::twipsToPixels(l.x2),
                       platform::twipsToPixels(l.y2));
    }
};

} // namespace

const std::array<Form27::SketchLine, 6> Form27::Sketch = {{
    {6000, 240, 7920, 240},
    {6000, 600, 7920, 840},
    {6000, 720, 7920, 960},
    {6000, 360, 7920, 360},
    {6000, 240, 6000, 720},
    {7920, 240, 7920, 960},
}};

Form27::Form27()
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form27"));
    setWindowTitle(QStringLiteral("  Infos zu gevouteten Stäben"));
    setDeleteOnUnload(true);
    setControlBox(false);
    setShowInTaskbar(false);
    setTopmost(true);
    platform::setTwipsSize(this, 8415, 3255);

    Frame1 = new SketchFrame(this);
    platform::setTwipsGeometry(Frame1, 120, 0, 8175, 2400);
    platform::FontSpec look;
    look.bold = true;
    const QFont font = platform::screenFont(look);
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(QString::fromUtf8(Rules[i]), Frame1);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setFont(font);
        // The sketch stands right of the first lines; the longer rules lie below it.
        platform::setTwipsGeometry(l, 120, 240 + i * 240, i < 4 ? 5760 : 7935, 240);
        Label1[std::size_t(i)] = l;
    }
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    ComEnde->setObjectName(QStringLiteral("ComEnde"));
    ComEnde->setToolTip(QStringLiteral("Zurück zur Systemeingabe"));
    platform::setTwipsGeometry(ComEnde, 120, 2520, 8175, 495);
    setFixedBorder(true);
    connect(ComEnde, &QPushButton::clicked, this, &Form27::ComEnde_Click);
}

void Form27::ComEnde_Click()
{
    if (platform::shrinkWindow(*this, 1200, 3000))
        unload();
}

} // namespace planeframe
