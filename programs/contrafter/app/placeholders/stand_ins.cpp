#include "programs/contrafter/app/placeholders/stand_ins.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace contrafter {

StandInDialog::StandInDialog(const QString& caption, std::function<void()> onReturn)
    : onReturn_(std::move(onReturn))
{
    setWindowTitle(caption);
    platform::setTwipsSize(this, 6000, 1500);
    setFixedBorder(true);
    auto* note = new QLabel(QStringLiteral("Dieses Fenster folgt in einer späteren Version."), this);
    note->setWordWrap(true);
    platform::setTwipsGeometry(note, 120, 120, 5760, 600);
    auto* back = new QPushButton(QStringLiteral("Zurück"), this);
    platform::setTwipsGeometry(back, 120, 840, 5760, 480);
    connect(back, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void StandInDialog::Command1_Click()
{
    if (onReturn_)
        onReturn_();
    unload();
}

void drawStandInSystem(platform::PictureBox& picture, const Model& m, int graphic, bool values)
{
    picture.Cls();
    const RafterModel& r = m.rafter;
    if (r.NodeCount < 2)
        return;
    const double width = r.NodeX(r.NodeCount);
    const double height = std::max(double(r.NodeZ(r.NodeCount)), 0.3 * width);
    const double span = std::max(width, 1e-3);
    // Margins of 10 % around the rafter, y upward.
    picture.Scale(-0.1 * span, 1.15 * height, 1.1 * span, -0.15 * height);
    const auto black = platform::QBColor(0);
    for (int i = 1; i <= r.MemberCount; ++i)
        picture.Line(r.NodeX(i), r.NodeZ(i), r.NodeX(i + 1), r.NodeZ(i + 1), black);
    const double s = 0.015 * span;
    for (int k = 1; k <= r.NodeCount; ++k) {
        if (r.SupportFixity(k, 2) != 0)
            continue;
        const double x = r.NodeX(k);
        const double z = r.NodeZ(k);
        picture.Line(x, z, x - s, z - 2 * s, black);
        picture.Line(x, z, x + s, z - 2 * s, black);
        picture.Line(x - s, z - 2 * s, x + s, z - 2 * s, black);
        if (r.SupportFixity(k, 1) == 0)
            picture.Line(x - 1.5 * s, z - 2.6 * s, x + 1.5 * s, z - 2.6 * s, black);
    }
    if (values) {
        for (int i = 1; i <= r.MemberCount; ++i) {
            picture.setCurrentX((r.NodeX(i) + r.NodeX(i + 1)) / 2);
            picture.setCurrentY(-0.04 * height);
            picture.Print(platform::formatNumber(r.NodeX(i + 1) - r.NodeX(i), "0.00"));
        }
    }
    if (graphic == 2)
        picture.Line(0, 1.05 * height, width, 1.05 * height, platform::QBColor(8));
}

} // namespace contrafter
