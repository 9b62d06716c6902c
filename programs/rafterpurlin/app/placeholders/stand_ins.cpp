#include "programs/rafterpurlin/app/placeholders/stand_ins.h"

#include "platform/core/colors.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace rafterpurlin {

StandInDialog::StandInDialog(const QString& caption, std::function<void()> onReturn)
    : onReturn_(std::move(onReturn))
{
    setWindowTitle(caption);
    platform::setTwipsSize(this, 6000, 1500);
    // Fixed at the size just set.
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

void drawStandInGraphic(platform::PictureBox& picture, const Model& m, int graphic)
{
    picture.Cls();
    const double total = m.TotalLength > 0 ? m.TotalLength : 1.0;
    // 10 % margins left and right, y upward.
    picture.Scale(-0.1 * total, 1.0, 1.1 * total, -1.0);
    picture.Line(0, 0, total, 0, platform::QBColor(0));
    const Position& p = m.in;
    double x = p.CantileverLeft;
    for (int i = 0; i <= p.SpanCount; ++i) {
        picture.Line(x, 0, x - 0.01 * total, -0.15, platform::QBColor(0));
        picture.Line(x, 0, x + 0.01 * total, -0.15, platform::QBColor(0));
        picture.Line(x - 0.01 * total, -0.15, x + 0.01 * total, -0.15, platform::QBColor(0));
        if (i < p.SpanCount && p.SpanLength.inRange(i + 1))
            x += p.SpanLength(i + 1);
    }
    for (int k = 1; k <= p.HingeCount && p.HingePosition.inRange(k); ++k)
        picture.Circle(p.HingePosition(k), 0, 0.005 * total, platform::QBColor(0));
    if (graphic != 1)
        picture.Line(0, 0.3, total, 0.3, platform::QBColor(8));
}

} // namespace rafterpurlin
