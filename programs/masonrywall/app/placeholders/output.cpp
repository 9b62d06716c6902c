#include "programs/masonrywall/app/placeholders/output.h"

#include "platform/ui/canvas.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace masonrywall {

void drawWallSketch(platform::Canvas& canvas, const Model& m)
{
    canvas.Cls();
    const double zoom = m.ZoomFactor == 0 ? 1 : m.ZoomFactor;
    canvas.Scale(0, 6121, 6000 * zoom, 6121 - 6121 * zoom);
    // The wall fills about two thirds of the frame, in its own proportions.
    const double h = std::max(0.1, double(m.WallHeight));
    const double b = std::max(0.1, double(m.WallWidth));
    const double scale = std::min(4000 / b, 4000 / h);
    const double w = b * scale;
    const double hh = h * scale;
    const double x0 = (6000 - w) / 2;
    const double y0 = 1000;
    canvas.Line(x0, y0, x0 + w, y0 + hh, platform::RGB(200, 120, 90), platform::LineKind::FilledBox);
    canvas.Line(x0, y0, x0 + w, y0 + hh, platform::RGB(0, 0, 0), platform::LineKind::Box);
    // Slab on top, footing below.
    canvas.Line(x0 - 300, y0 + hh, x0 + w + 300, y0 + hh + 200, platform::RGB(128, 128, 128),
                platform::LineKind::FilledBox);
    canvas.Line(x0 - 300, y0 - 200, x0 + w + 300, y0, platform::RGB(128, 128, 128), platform::LineKind::FilledBox);
}

Form23::Form23(const Model& m) : platform::Form(nullptr, Qt::Window)
{
    setWindowTitle(QStringLiteral("  Ergebnis - Einsicht"));
    platform::setTwipsSize(this, 9000, 3000);
    Text1 = new QLabel(this);
    Text1->setWordWrap(true);
    Text1->setText(m.lines[0].text + QStringLiteral("\n") + m.lines[3].text + QStringLiteral("\n") + m.lines[4].text);
    platform::setTwipsGeometry(Text1, 120, 120, 8760, 2000);
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    platform::setTwipsGeometry(ComEnde, 120, 2400, 8760, 400);
    connect(ComEnde, &QPushButton::clicked, this, [this] { unload(); });
}

void Form23::Form_Load()
{
    centerOnScreen();
}

void Form23::Form_Resize()
{
    setTopmost(true);
}

} // namespace masonrywall
