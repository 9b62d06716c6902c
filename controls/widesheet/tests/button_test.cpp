#include "controls/about/about_box.h"
#include "controls/widesheet/paint_effects.h"
#include "controls/widesheet/tests/test_host.h"
#include "controls/widesheet/wide_sheet_button.h"
#include "controls/widesheet/ws_error.h"

#include "platform/core/colors.h"

#include <QApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace widesheet;
using namespace widesheet::test;

namespace {

QImage filled(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

TEST(PaintEffects, ColourComponentsAndAverage)
{
    EXPECT_EQ(PaintEffects::GetRedAmount(0x123456), 0x56);
    EXPECT_EQ(PaintEffects::GetGreenAmount(0x123456), 0x34);
    EXPECT_EQ(PaintEffects::GetBlueAmount(0x123456), 0x12);
    EXPECT_EQ(PaintEffects::AverageColors(0xFFFFFF, 0), 0x7F7F7Fu);
    EXPECT_LT(PaintEffects::GetRedAmount(std::int32_t(0x8000000F)), 0); // system codes stay negative
}

TEST(PaintEffects, TransparentCopyKeepsTheDestinationUnderTheMaskColour)
{
    PaintEffects fx;
    QImage src = filled(4, 4, qRgb(0xC0, 0xC0, 0xC0));
    src.setPixel(1, 2, qRgb(255, 0, 0));
    QImage dest = filled(6, 6, qRgb(0, 0, 255));
    fx.PaintTransCornerStdPic(dest, 1, 1, 4, 4, StdPicture::fromImage(src), 0, 0);
    EXPECT_EQ(dest.pixel(2, 3), qRgb(255, 0, 0));
    EXPECT_EQ(dest.pixel(1, 1), qRgb(0, 0, 255));
    int changed = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            changed += dest.pixel(x, y) != qRgb(0, 0, 255);
    EXPECT_EQ(changed, 1);

    // A mask colour found nowhere else gives a plain copy.
    QImage plainSrc = filled(2, 2, qRgb(10, 20, 30));
    QImage d2 = filled(2, 2, qRgb(0, 0, 0));
    fx.PaintTransparentDC(d2, 0, 0, 2, 2, plainSrc, 0, 0, 0x00FF00);
    EXPECT_EQ(d2.pixel(1, 1), qRgb(10, 20, 30));
}

TEST(PaintEffects, DisabledLookShiftsHighlightUnderTheShadow)
{
    PaintEffects fx;
    QImage src = filled(4, 4, qRgb(255, 255, 255));
    src.setPixel(1, 1, qRgb(0, 0, 0));
    src.setPixel(2, 2, qRgb(0, 0, 0)); // its highlight would fall on (3, 3), the neighbour's on (2, 2)
    src.setPixel(3, 0, qRgb(0, 0, 0)); // last column: no highlight pixel
    QImage dest = filled(4, 4, qRgb(0, 0, 255));
    fx.PaintDisabledCornerStdPic(dest, 0, 0, 4, 4, StdPicture::fromImage(src), 0, 0);
    const QRgb hl = toQColor(platform::vb3DHighlight).rgb(), sh = toQColor(platform::vbButtonShadow).rgb();
    EXPECT_EQ(dest.pixel(1, 1), sh);
    EXPECT_EQ(dest.pixel(2, 2), sh); // the shadow wins
    EXPECT_EQ(dest.pixel(3, 3), hl);
    EXPECT_EQ(dest.pixel(3, 0), sh);
    EXPECT_EQ(dest.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(dest.pixel(0, 3), qRgb(0, 0, 255));
}

TEST(PaintEffects, MissingOrMetafilePictureIsRefused)
{
    PaintEffects fx;
    QImage dest = filled(2, 2, 0);
    StdPicture none;
    StdPicture metafile;
    metafile.Type = StdPicture::Metafile;
    for (const StdPicture& p : {none, metafile}) {
        try {
            fx.PaintTransCornerStdPic(dest, 0, 0, 2, 2, p, 0, 0);
            ADD_FAILURE();
        } catch (const WsError& e) {
            EXPECT_EQ(e.number(), 481);
        }
        EXPECT_THROW(fx.PaintDisabledCornerStdPic(dest, 0, 0, 2, 2, p, 0, 0), WsError);
    }
}

class ClickLog : public WideSheetButtonEvents {
public:
    int clicks = 0;
    void Click() override { ++clicks; }
};

void pressAndRelease(WideSheetButton& b, float x = 5, float y = 5)
{
    b.buttonMouseDown(1, 0, 5, 5);
    b.buttonMouseUp(1, 0, x, y);
}

TEST(WideSheetButton, GroupFallsBackToItsDefaults)
{
    QWidget form;
    WideSheetButton a(&form), b(&form), c(&form), other(&form);
    for (WideSheetButton* x : {&a, &b, &c})
        x->setStyle(UpDownButton);
    other.setStyle(UpDownButton);
    for (WideSheetButton* x : {&a, &b, &c})
        x->setButtonGroup(QStringLiteral("Ansicht"));
    other.setButtonGroup(QStringLiteral("ansicht")); // another group: case counts
    a.setButtonGroupDefault(true);
    b.setButtonGroupDefault2(true);
    a.setValue(false);
    other.setValue(true);
    auto downs = [&] { return QString("%1%2%3").arg(a.value() ? "A" : "").arg(b.value() ? "B" : "").arg(c.value() ? "C" : ""); };
    a.setValue(false);
    pressAndRelease(c);
    EXPECT_EQ(downs(), QStringLiteral("C"));
    pressAndRelease(c);
    EXPECT_EQ(downs(), QStringLiteral("A"));
    pressAndRelease(a);
    EXPECT_EQ(downs(), QStringLiteral("B"));
    pressAndRelease(c);
    EXPECT_EQ(downs(), QStringLiteral("C"));
    EXPECT_TRUE(other.value());
}

TEST(WideSheetButton, ClickComesForEveryStyleAlsoWhenReleasedOutside)
{
    for (PopupButtonStyle style : {ToolbarButton, FlatButton, Separator, ToolbarHandle, UpDownButton, StandardButton}) {
        WideSheetButton b;
        ClickLog log;
        b.setEventSink(&log);
        b.setStyle(style);
        pressAndRelease(b, 500, 500);
        EXPECT_EQ(log.clicks, 1) << style;
        b.setEnabledState(false);
        pressAndRelease(b);
        EXPECT_EQ(log.clicks, 1) << style;
    }
}

// Leaving the button is a move outside only for a button that took the
// pointer when it came in: an enabled push style. A separator, a handle or a
// disabled button raises no MouseMove once the pointer has gone.
TEST(WideSheetButton, LeavingRaisesAMoveOnlyWhereThePointerWasHeld)
{
    struct MoveLog : WideSheetButtonEvents {
        QStringList moves;
        void MouseMove(std::int16_t& b, std::int16_t& s, float& x, float& y) override
        {
            moves << QStringLiteral("%1,%2,%3,%4").arg(b).arg(s).arg(x).arg(y);
        }
    };
    struct Case {
        PopupButtonStyle style;
        bool enabled;
        bool moveOnLeave;
    };
    const Case cases[] = {{ToolbarButton, true, true},   {FlatButton, true, true},     {UpDownButton, true, true},
                          {StandardButton, true, true},  {Separator, true, false},     {ToolbarHandle, true, false},
                          {ToolbarButton, false, false}, {StandardButton, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " " << c.enabled);
        WideSheetButton b;
        b.resize(24, 22);
        MoveLog log;
        b.setEventSink(&log);
        b.setStyle(c.style);
        b.setEnabledState(c.enabled);
        b.buttonMouseMove(0, 0, 5, 5);
        log.moves.clear();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&b, &leave);
        EXPECT_EQ(log.moves, c.moveOnLeave ? QStringList{QStringLiteral("0,0,-1,-1")} : QStringList{});
    }
}

TEST(WideSheetButton, EdgePixelsCountAsOutside)
{
    WideSheetButton b;
    b.resize(24, 22);
    b.buttonMouseMove(0, 0, 0, 5);
    const QRgb hl = toQColor(platform::vb3DHighlight).rgb();
    EXPECT_NE(b.surface().pixel(0, 5), hl);
    b.buttonMouseMove(0, 0, 5, 5);
    EXPECT_EQ(b.surface().pixel(0, 5), hl); // thin raised frame while inside
    b.buttonMouseMove(0, 0, 5, 0);
    EXPECT_NE(b.surface().pixel(0, 5), hl);
}

TEST(WideSheetButton, NewButtonIsAPlainFilledRectangle)
{
    DesignSite site;
    WideSheetButton b(nullptr, &site);
    b.resize(20, 20);
    b.InitProperties();
    EXPECT_EQ(b.Style(), ToolbarButton);
    EXPECT_TRUE(b.Enabled());
    EXPECT_EQ(b.BackStyle(), Opaque);
    const QRgb face = toQColor(site.containerBackColor()).rgb();
    for (QPoint p : {QPoint(0, 0), QPoint(10, 10), QPoint(19, 19)})
        EXPECT_EQ(b.surface().pixel(p), face);
    MemoryBag bag;
    b.WriteProperties(bag);
    EXPECT_TRUE(bag.values.isEmpty());
}

TEST(WideSheetButton, DisabledPictureIsEmbossedAndCentred)
{
    WideSheetButton b;
    b.resize(10, 10);
    QImage pic = filled(4, 4, qRgb(0xC0, 0xC0, 0xC0));
    pic.setPixel(1, 1, qRgb(0, 0, 0));
    b.setPicture(StdPicture::fromImage(pic));
    b.setEnabledState(false);
    // Placed at (3, 3): the figure pixel lands on (4, 4), its highlight on (5, 5).
    EXPECT_EQ(b.surface().pixel(4, 4), toQColor(platform::vbButtonShadow).rgb());
    EXPECT_EQ(b.surface().pixel(5, 5), toQColor(platform::vb3DHighlight).rgb());
}

// An icon is a picture like a bitmap: it is saved and read back.
TEST(WideSheetButton, IconPicturesAreSavedAndReadBack)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::red);
    WideSheetButton b;
    b.resize(20, 20);
    b.setPicture(StdPicture::fromIcon(QIcon(pm), QSize(16, 16)));
    b.setDisabledPicture(StdPicture::fromImage(filled(4, 4, qRgb(1, 2, 3))));
    MemoryBag bag;
    b.WriteProperties(bag);
    EXPECT_EQ(bag.order, QStringList({QStringLiteral("Picture"), QStringLiteral("DisabledPicture")}));
    WideSheetButton back;
    back.ReadProperties(bag);
    EXPECT_EQ(back.Picture().Type, StdPicture::Icon);
    EXPECT_TRUE(back.Picture().isSet());
    EXPECT_EQ(back.Picture().pixelSize(), QSize(16, 16));
    EXPECT_EQ(back.DisabledPicture().Type, StdPicture::Bitmap);
}

// The tip shows the container's text over an enabled button only.
TEST(WideSheetButton, ToolTipOnlyWhileEnabled)
{
    struct TipSite : DesignSite {
        QString ToolTipText() const override { return QStringLiteral("Neue Zeile"); }
    } site;
    WideSheetButton b(nullptr, &site);
    b.resize(20, 20);
    MemoryBag bag;
    b.ReadProperties(bag);
    b.show();
    const QPoint at = b.mapToGlobal(QPoint(5, 5));
    auto askForTip = [&] {
        QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), at);
        QApplication::sendEvent(&b, &e);
    };
    b.setEnabledState(false);
    askForTip();
    EXPECT_FALSE(QToolTip::isVisible());
    b.setEnabledState(true);
    askForTip();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Neue Zeile"));
    QToolTip::hideText();
}

TEST(WideSheetButton, WindowEventsOfNoButtonCallNothing)
{
    QWidget plainWindow;
    QEvent e(QEvent::ToolTip);
    EXPECT_EQ(ButtonFromHwnd(&plainWindow), nullptr);
    EXPECT_FALSE(SubclassWndProc(&plainWindow, &e));
    clsButton column;
    EXPECT_EQ(column.Column(), 0);
    column.setColumn(-32768);
    EXPECT_EQ(column.Column(), -32768);
}

TEST(WideSheetButton, InstanceCountFollowsInstalledButtons)
{
    const int before = WideSheetButton::ButtonInstanceCount();
    {
        MemoryBag bag;
        WideSheetButton b;
        b.ReadProperties(bag);
        EXPECT_EQ(WideSheetButton::ButtonInstanceCount(), before + 1);
        EXPECT_EQ(ButtonFromHwnd(&b), &b);
    }
    EXPECT_EQ(WideSheetButton::ButtonInstanceCount(), before);
}

} // namespace

// The library's about box is shown modally by the grid and by the button:
// the call returns only when OK has closed it, and the box is gone then.
TEST(AboutBox, ShownModallyAndUnloadedAfterOk)
{
    QWidget host;
    host.resize(400, 300);
    auto* sheet = new WideSheet(&host);
    auto* button = new WideSheetButton(&host);
    host.show();
    for (int caller = 0; caller < 2; ++caller) {
        SCOPED_TRACE(caller);
        bool wasModal = false;
        QString caption;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<tablecontrols::frmAbout*>(w);
                if (!box || !box->isVisible())
                    continue;
                wasModal = QApplication::activeModalWidget() == box;
                caption = box->windowTitle();
                box->cmdOK()->click();
            }
        });
        if (caller == 0)
            sheet->ShowAbout();
        else
            button->ShowAboutBox();
        EXPECT_TRUE(wasModal);
        EXPECT_EQ(caption, QStringLiteral("Info"));
        int left = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            left += qobject_cast<tablecontrols::frmAbout*>(w) != nullptr;
        EXPECT_EQ(left, 0);
        // What the timer did not find must not stay open for the next case.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<tablecontrols::frmAbout*>(w))
                box->close();
    }
}
