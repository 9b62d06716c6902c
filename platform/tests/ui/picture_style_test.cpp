#include "platform/ui/picture_style.h"

#include "platform/ui/toolbar.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A line drawing as the programs paint their pictures: black on transparent.
QIcon blackSquare()
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.fillRect(2, 2, 16, 16, Qt::black);
    p.end();
    return QIcon(pm);
}

int centreGrey(QWidget& w)
{
    const QImage im = w.grab().toImage();
    return qGray(im.pixel(im.width() / 2, im.height() / 2));
}

} // namespace

// Disabled picture buttons read as off: the black drawing is shown light grey,
// on a bare tool button as on a toolbar button.
TEST(GreyedPictures, DisabledButtonsShowTheirPictureGreyed)
{
    installGreyedPictures();
    const QImage off = blackSquare().pixmap(QSize(20, 20), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_GE(qGray(off.pixel(10, 10)), 120);
    EXPECT_LT(qAlpha(off.pixel(10, 10)), 200);
    EXPECT_EQ(qAlpha(off.pixel(0, 0)), 0); // transparent stays transparent

    QToolButton button;
    button.setIcon(blackSquare());
    button.setIconSize(QSize(20, 20));
    button.resize(28, 28);
    Toolbar bar;
    bar.setIconSize(QSize(20, 20));
    const int index = bar.addButton(QStringLiteral("Drucken"), blackSquare());
    bar.resize(200, 32);
    bar.show();
    QWidget* onBar = bar.widgetForAction(bar.action(index));
    ASSERT_NE(onBar, nullptr);
    for (QWidget* w : {static_cast<QWidget*>(&button), onBar}) {
        w->setEnabled(true);
        const int on = centreGrey(*w);
        w->setEnabled(false);
        EXPECT_LT(on, 40);
        EXPECT_GE(centreGrey(*w), on + 80);
    }
    bar.setButtonEnabled(index, false);
    EXPECT_GE(centreGrey(*onBar), 120);
}
