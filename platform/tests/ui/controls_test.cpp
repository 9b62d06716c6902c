#include "platform/ui/controls.h"
#include "platform/ui/window_layer.h"

#include "platform/core/context.h"

#include <QFontMetrics>
#include <QPixmap>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;

TEST(ComboBox, ListIndexInCodeRaisesClickAndAddingChoosesNothing)
{
    ComboBox box;
    int clicks = 0;
    QObject::connect(&box, &ComboBox::Click, [&] { ++clicks; });
    box.AddItem(QStringLiteral("Holz"));
    box.AddItem(QStringLiteral("Stahl"));
    EXPECT_EQ(box.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);
    box.setListIndex(1);
    box.setListIndex(1); // unchanged, still a click
    EXPECT_EQ(clicks, 2);
    box.setListIndex(2); // refused
    EXPECT_EQ(box.ListIndex(), 1);
    EXPECT_EQ(clicks, 2);
    box.AddItem(QStringLiteral("Beton"));
    EXPECT_EQ(box.ListIndex(), 1);
    EXPECT_EQ(box.List(2), QStringLiteral("Beton"));
    box.Clear();
    EXPECT_EQ(box.ListCount(), 0);
    EXPECT_EQ(box.ListIndex(), -1);
}

TEST(CheckAndOption, ValuesSetInCodeRaiseClick)
{
    CheckBox check;
    int checkClicks = 0;
    QObject::connect(&check, &CheckBox::Click, [&] { ++checkClicks; });
    check.setValue(1);
    EXPECT_EQ(check.Value(), 1);
    check.setValue(1);
    check.setValue(0);
    EXPECT_EQ(checkClicks, 2);

    QWidget group;
    OptionButton a(QStringLiteral("a"), &group);
    OptionButton b(QStringLiteral("b"), &group);
    int aClicks = 0;
    int bClicks = 0;
    QObject::connect(&a, &OptionButton::Click, [&] { ++aClicks; });
    QObject::connect(&b, &OptionButton::Click, [&] { ++bClicks; });
    a.setValue(true);
    b.setValue(true);
    EXPECT_FALSE(a.Value());
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(bClicks, 1);
}

TEST(ScrollBar, SixteenBitRangeAndChangeOnWrite)
{
    ScrollBar bar(Qt::Horizontal);
    int changes = 0;
    QObject::connect(&bar, &ScrollBar::Change, [&] { ++changes; });
    EXPECT_FALSE(bar.setMax(40000));
    EXPECT_EQ(bar.Max(), 32767);
    EXPECT_TRUE(bar.setMax(500));
    EXPECT_TRUE(bar.setValue(120));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(bar.setValue(501));
    EXPECT_EQ(bar.Value(), 120);
}

TEST(ScrollBar, MinAboveMaxIsKeptAndRunsTheOtherWay)
{
    ScrollBar bar(Qt::Horizontal);
    ASSERT_TRUE(bar.setMin(0));
    ASSERT_TRUE(bar.setMax(-490));
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Max(), -490);
    EXPECT_TRUE(bar.setValue(-490));
    EXPECT_EQ(bar.Value(), -490);
    EXPECT_FALSE(bar.setValue(1));
    EXPECT_FALSE(bar.setValue(-491));
    EXPECT_TRUE(bar.invertedAppearance());
    // Back to a rising range: the value moves into it.
    ASSERT_TRUE(bar.setMax(1510));
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_FALSE(bar.invertedAppearance());
}

TEST(DisplayedLines, OwnBreaksAndWordWrap)
{
    QFont f(QStringLiteral("Arial"), 10);
    const QFontMetrics fm(f);
    const int width = fm.horizontalAdvance(QStringLiteral("Stütze Stütze")) + 2;
    const QStringList lines = displayedLines(QStringLiteral("Stütze Stütze Stütze\r\n\r\nEnde"), f, width);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Stütze Stütze"));
    EXPECT_EQ(lines[1].trimmed(), QStringLiteral("Stütze"));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[3], QStringLiteral("Ende"));
}

TEST(ControlText, CaptionsAndTexts)
{
    QLabel label(QStringLiteral("Stablänge"));
    CheckBox check(QStringLiteral("Eigengewicht"));
    ComboBox combo;
    combo.AddItem(QStringLiteral("C20/25"));
    combo.setListIndex(0);
    EXPECT_EQ(controlText(&label), QStringLiteral("Stablänge"));
    EXPECT_EQ(controlText(&check), QStringLiteral("Eigengewicht"));
    EXPECT_EQ(controlText(&combo), QStringLiteral("C20/25"));
}

// The decimal setting is read through the suite's text form, by the
// suite's own window layer (common/ui/suite_window_layer.h).
TEST(WindowLayer, InstallsTheMessageBox)
{
    installWindowLayer();
    EXPECT_NE(platform::Context::instance().messagePresenter(), nullptr);
    platform::Context::instance().setMessagePresenter(nullptr);
}

TEST(ListBox, ItemDataNewIndexAndClickFromCode)
{
    ListBox list;
    int clicks = 0;
    QObject::connect(&list, &ListBox::Click, [&] { ++clicks; });
    list.AddItem(QStringLiteral("HEA 100"));
    list.setItemData(list.NewIndex(), 17);
    list.AddItem(QStringLiteral("HEA 120"));
    list.setItemData(list.NewIndex(), 18);
    EXPECT_EQ(list.NewIndex(), 1);
    EXPECT_EQ(list.ItemData(0), 17);
    EXPECT_EQ(list.ListIndex(), -1);
    list.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(list.Selected(1));
    EXPECT_EQ(list.List(1), QStringLiteral("HEA 120"));
    list.setListIndex(9); // refused
    EXPECT_EQ(list.ListIndex(), 1);
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.NewIndex(), -1);
    EXPECT_EQ(clicks, 1);
}

TEST(MousePointer, NumbersMapToPointersAndCustomNeedsAnIcon)
{
    QWidget w;
    setMousePointer(&w, 11);
    EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
    setMousePointer(&w, 99); // no icon: skipped
    EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    setMousePointer(&w, 99, icon);
    EXPECT_EQ(w.cursor().shape(), Qt::BitmapCursor);
    setMousePointer(&w, 0);
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
}
