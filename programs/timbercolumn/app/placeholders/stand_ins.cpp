/*
 * Provides a small dialog that only announces a later window, and a schematic drawing of the
 * column's supports for one view. The dialog takes a callback, which its single button runs once
 * the dialog has been unloaded; the drawing reads the model and writes only to the picture box.
 */
#include "programs/timbercolumn/app/placeholders/stand_ins.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace timbercolumn {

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
    back->setObjectName(QStringLiteral("Command1"));
    platform::setTwipsGeometry(back, 120, 840, 5760, 480);
    connect(back, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// The callback goes into a local before unload(), so running it does not depend on the dialog's
// member afterwards. An empty one is skipped, since calling an empty std::function throws.
void StandInDialog::Command1_Click()
{
    auto after = onReturn_;
    unload();
    if (after)
        after();
}

void drawStandInColumn(platform::PictureBox& picture, const Model& m, int view)
{
    picture.Cls();
    // The column is drawn in unit height, foot at y = 0 and head at 1, whatever ColumnHeight is;
    // 0.2 above and below leaves room for the support marks.
    picture.Scale(-1.0, 1.2, 1.0, -0.2);
    const auto black = platform::QBColor(0);
    picture.Line(0, 0, 0, 1, black);
    // Foot: a hinge for the pendulum column, a clamp otherwise.
    if (m.SystemKind == 1) {
        picture.Line(0, 0, -0.08, -0.1, black);
        picture.Line(0, 0, 0.08, -0.1, black);
        picture.Line(-0.08, -0.1, 0.08, -0.1, black);
    } else {
        picture.Line(-0.15, 0, 0.15, 0, black);
    }
    // Head: held for the pendulum column and Euler case 3, and in the held direction.
    const bool held = m.SystemKind == 1 || m.SystemKind == 4 || (view == 1 && m.HeadRestraint == 2)
                      || (view == 2 && m.HeadRestraint == 3);
    if (held)
        picture.Line(-0.08, 1.0, 0.08, 1.0, black);
    picture.setCurrentX(0.15);
    picture.setCurrentY(0.55);
    picture.Print(QStringLiteral("H = ") + platform::formatNumber(m.ColumnHeight, "0.00") + QStringLiteral(" m"));
}

} // namespace timbercolumn
