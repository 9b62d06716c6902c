#include "platform/ui/controls.h"
#include "platform/ui/window_layer.h"

#include "platform/core/context.h"
#include "platform/testing/ui_input.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPixmap>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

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

// An editable drop-down: a typed text chooses no entry, also one that names
// an entry, neither on leaving the box nor on Enter; Enter adds no entry.
// Only a choice from the list chooses one and raises Click.
TEST(ComboBox, ATypedTextChoosesNoEntry)
{
    struct Case {
        const char* text;
        bool enter; // else the box is left
    } cases[] = {
        {"2,7x50", false},
        {"2,7x50", true},
        {"3,3x99", false},
        {"3,3x99", true},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* box = new ComboBox(&window);
        auto* other = new QLineEdit(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        box->setEditable(true);
        for (const char* name : {"2,5x55", "2,7x50", "3,1x80"})
            box->AddItem(QString::fromLatin1(name));
        box->setListIndex(0);
        ASSERT_TRUE(test::showActive(&window));
        int clicks = 0;
        QObject::connect(box, &ComboBox::Click, [&] { ++clicks; });
        const QString text = QString::fromLatin1(c.text);

        box->setFocus();
        box->lineEdit()->selectAll();
        test::typeText(QApplication::focusWidget(), text);
        EXPECT_EQ(box->ListIndex(), -1) << c.text;
        EXPECT_EQ(box->Text(), text) << c.text;
        if (c.enter)
            test::pressEnter(QApplication::focusWidget());
        else
            other->setFocus();
        EXPECT_EQ(box->ListIndex(), -1) << c.text << c.enter;
        EXPECT_EQ(box->Text(), text) << c.text << c.enter;
        EXPECT_EQ(box->ListCount(), 3) << c.text << c.enter;
        EXPECT_EQ(clicks, 0) << c.text << c.enter;

        // A choice from the list is one.
        box->showPopup();
        QAbstractItemView* list = box->view();
        list->setCurrentIndex(list->model()->index(1, 0));
        test::pressEnter(list);
        EXPECT_EQ(box->ListIndex(), 1) << c.text << c.enter;
        EXPECT_EQ(box->Text(), QStringLiteral("2,7x50")) << c.text << c.enter;
        EXPECT_EQ(clicks, 1) << c.text << c.enter;
    }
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

TEST(CheckAndOption, EveryClickOnAnOptionRaisesClickOnce)
{
    QWidget group;
    group.resize(200, 80);
    OptionButton a(QStringLiteral("a"), &group);
    OptionButton b(QStringLiteral("b"), &group);
    a.setGeometry(0, 0, 150, 30);
    b.setGeometry(0, 40, 150, 30);
    group.show();
    int aClicks = 0;
    int bClicks = 0;
    QObject::connect(&a, &OptionButton::Click, [&] { ++aClicks; });
    QObject::connect(&b, &OptionButton::Click, [&] { ++bClicks; });
    a.setValue(true);
    EXPECT_EQ(aClicks, 1);
    // The selected one clicked again: still selected, a click all the same.
    test::clickWidget(&a, QPointF(10, 15));
    EXPECT_TRUE(a.Value());
    EXPECT_EQ(aClicks, 2);
    // A click that selects the other raises its Click once, and none for
    // the one going off.
    test::clickWidget(&b, QPointF(10, 15));
    EXPECT_TRUE(b.Value());
    EXPECT_FALSE(a.Value());
    EXPECT_EQ(bClicks, 1);
    EXPECT_EQ(aClicks, 2);
    // Set in code to what it already is: no change, no click.
    b.setValue(true);
    EXPECT_EQ(bClicks, 1);
    // The space bar on the selected one is a click too.
    test::pressKey(&b, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(b.Value());
    EXPECT_EQ(bClicks, 2);
    EXPECT_EQ(aClicks, 2);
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
    // A bar set to a wide range takes what an int holds.
    ScrollBar wide(Qt::Horizontal);
    wide.setWideRange(true);
    EXPECT_TRUE(wide.setMax(44000));
    EXPECT_EQ(wide.Max(), 44000);
    EXPECT_TRUE(wide.setValue(43000));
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

// A shown list of five entries whose Click handler notes the ListIndex it
// finds, with entry 1 chosen.
class ListBoxByUser : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* t : {"Auflager", "Balken", "Dach", "Riegel", "Stütze"})
            list.AddItem(QString::fromUtf8(t));
        list.resize(200, 200);
        list.show();
        list.setListIndex(1);
        QObject::connect(&list, &ListBox::Click, [this] { seen.push_back(list.ListIndex()); });
    }

    ListBox list;
    std::vector<int> seen;
};

TEST_F(ListBoxByUser, EveryMoveByKeysRaisesClickOnce)
{
    struct Step {
        int key;
        QString text;
        int row;
    };
    const Step steps[] = {
        {Qt::Key_Down, {}, 2},     {Qt::Key_Up, {}, 1},       {Qt::Key_End, {}, 4},
        {Qt::Key_Home, {}, 0},     {Qt::Key_PageDown, {}, 4}, {Qt::Key_PageUp, {}, 0},
        {Qt::Key_R, QStringLiteral("r"), 3},
    };
    for (const Step& s : steps) {
        seen.clear();
        test::pressKey(&list, s.key, s.text);
        EXPECT_EQ(list.ListIndex(), s.row) << s.key;
        EXPECT_EQ(seen, std::vector<int>{s.row}) << s.key;
        EXPECT_TRUE(list.Selected(s.row)) << s.key;
    }
    // A key that leaves the choice where it is raises none.
    test::pressKey(&list, Qt::Key_End);
    seen.clear();
    for (int key : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown})
        test::pressKey(&list, key);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ListBoxByUser, AClickRaisesClickOnceChangedOrNot)
{
    test::clickEntry(&list, 3);
    EXPECT_EQ(seen, std::vector<int>{3});
    test::clickEntry(&list, 3);
    EXPECT_EQ(seen, (std::vector<int>{3, 3}));

    // Pressed on one entry and let go on another: chosen, one Click.
    seen.clear();
    const QPointF from = list.visualItemRect(list.item(0)).center();
    const QPointF to = list.visualItemRect(list.item(2)).center();
    QWidget* v = list.viewport();
    QMouseEvent press(QEvent::MouseButtonPress, from, v->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &press);
    QMouseEvent move(QEvent::MouseMove, to, v->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, v->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v, &release);
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(seen, std::vector<int>{2});

    // Filling in code stays silent; setting ListIndex raises it.
    seen.clear();
    list.Clear();
    list.AddItem(QStringLiteral("Pfette"));
    EXPECT_TRUE(seen.empty());
    list.setListIndex(0);
    EXPECT_EQ(seen, std::vector<int>{0});
}

TEST_F(ListBoxByUser, KeyboardFocusOnAListWithoutChoiceChoosesNothing)
{
    QWidget window;
    auto* fresh = new ListBox(&window);
    fresh->setGeometry(0, 20, 100, 100);
    fresh->AddItem(QStringLiteral("1"));
    fresh->AddItem(QStringLiteral("2"));
    int clicks = 0;
    QObject::connect(fresh, &ListBox::Click, [&] { ++clicks; });
    ASSERT_TRUE(test::showActive(&window));
    fresh->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(fresh->hasFocus());
    EXPECT_EQ(fresh->ListIndex(), -1);
    test::pressKey(fresh, Qt::Key_Down);
    EXPECT_EQ(fresh->ListIndex(), 0);
    EXPECT_TRUE(fresh->Selected(0));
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
