#include "platform/ui/list_view.h"
#include "platform/ui/main_form.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/toolbar.h"

#include "platform/testing/ui_input.h"

#include <QAbstractButton>
#include <QAction>
#include <QDate>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace platform;

TEST(Toolbar, IndicesCountSeparatorsAndPlaceholders)
{
    Toolbar bar;
    // buttons 1-4, separator 5 and 6, button 7, placeholder 8, button 9
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(bar.addButton(QStringLiteral("Knopf %1").arg(i)), i);
    EXPECT_EQ(bar.addSeparatorButton(), 5);
    EXPECT_EQ(bar.addButton(QString(), QIcon(), tbrSeparator), 6);
    EXPECT_EQ(bar.addButton(QStringLiteral("Stab neu")), 7);
    EXPECT_EQ(bar.addPlaceholder(600), 8);
    EXPECT_EQ(bar.addButton(QStringLiteral("Hilfe")), 9);
    EXPECT_EQ(bar.buttonCount(), 9);
    EXPECT_EQ(bar.buttonStyle(6), int(tbrSeparator));
    EXPECT_EQ(bar.buttonStyle(8), int(tbrPlaceholder));

    QList<int> clicks;
    QObject::connect(&bar, &Toolbar::ButtonClick, [&](int i) { clicks << i; });
    bar.action(7)->trigger();
    bar.action(1)->trigger();
    bar.action(9)->trigger();
    EXPECT_EQ(clicks, (QList<int>{7, 1, 9}));

    bar.setButtonEnabled(7, false);
    EXPECT_FALSE(bar.buttonEnabled(7));
    EXPECT_TRUE(bar.buttonEnabled(9));
    // out of range: skipped
    bar.setButtonEnabled(0, false);
    bar.setButtonEnabled(10, false);
    EXPECT_EQ(bar.action(10), nullptr);
}

TEST(Toolbar, GroupButtonsKeepOnePressed)
{
    Toolbar bar;
    const int a = bar.addButton(QStringLiteral("Stäbe"), QIcon(), tbrButtonGroup);
    const int b = bar.addButton(QStringLiteral("Knoten"), QIcon(), tbrButtonGroup);
    bar.setButtonValue(a, true);
    bar.setButtonValue(b, true);
    EXPECT_FALSE(bar.buttonValue(a));
    EXPECT_TRUE(bar.buttonValue(b));
    // A separator ends a group: the next pair keeps its own pressed button.
    bar.addSeparatorButton();
    const int c = bar.addButton(QStringLiteral("Werte aus"), QIcon(), tbrButtonGroup);
    const int d = bar.addButton(QStringLiteral("Werte ein"), QIcon(), tbrButtonGroup);
    bar.setButtonValue(d, true);
    bar.setButtonValue(c, true);
    EXPECT_TRUE(bar.buttonValue(b));
    EXPECT_TRUE(bar.buttonValue(c));
    EXPECT_FALSE(bar.buttonValue(d));
}

// A bar given its height in twips (15 a pixel) keeps it, its buttons 2
// pixels inside its edges, a style sheet given later too; its pictures and
// the picture buttons placed on it shrink, whole, until every button fits
// inside (26 - 2 - 2 = 22 pixels of a 390-twip bar), and a bar tall enough
// leaves them as they are.
TEST(Toolbar, HeightInTwipsShrinksThePicturesUntilTheButtonsFit)
{
    const struct {
        double twips;
        int px;
        bool shrinks;
        int buttonPx;
    } cases[] = {{390, 26, true, 22}, {420, 28, true, 24}, {900, 60, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twips);
        MainForm form;
        Toolbar* bar = form.toolbar();
        QPixmap picture(24, 24);
        picture.fill(Qt::red);
        bar->setIconSize(QSize(24, 24));
        for (int i = 0; i < 3; ++i)
            bar->addButton(QStringLiteral("Knopf %1").arg(i), QIcon(picture));
        auto* placed = new QPushButton(QIcon(picture), QString());
        placed->setIconSize(QSize(24, 24));
        bar->addPlaceholder(450, placed);
        bar->setTwipsHeight(c.twips);
        form.show();
        form.setStyleSheet(QStringLiteral("QLabel { color: blue; }"));
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->height(), c.px);
        const QList<QAbstractButton*> buttons = bar->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
        for (QAbstractButton* b : buttons) {
            if (b->isHidden())
                continue;
            EXPECT_TRUE(bar->rect().contains(b->geometry())) << b->toolTip().toStdString();
            EXPECT_LE(b->sizeHint().height(), b->height()) << b->toolTip().toStdString();
            if (c.shrinks && qobject_cast<QToolButton*>(b)) {
                EXPECT_EQ(b->y(), 2) << b->toolTip().toStdString();
                EXPECT_EQ(b->height(), c.buttonPx) << b->toolTip().toStdString();
            }
        }
        EXPECT_GE(bar->iconSize().height(), 8);
        EXPECT_EQ(bar->iconSize().height() < 24, c.shrinks);
        EXPECT_EQ(placed->iconSize().height() < 24, c.shrinks);
    }
}

TEST(ProgressBar, RefusedSettingsAreSkippedSoftly)
{
    ProgressBar bar;
    EXPECT_FALSE(bar.setMax(0)); // not above the minimum 0
    EXPECT_DOUBLE_EQ(bar.Max(), 100.0);
    EXPECT_TRUE(bar.setMax(40));
    EXPECT_TRUE(bar.setValue(10));
    EXPECT_EQ(bar.value(), 250); // a quarter of the bar
    EXPECT_FALSE(bar.setValue(41));
    EXPECT_FALSE(bar.setValue(-1));
    EXPECT_DOUBLE_EQ(bar.Value(), 10.0);
    EXPECT_FALSE(bar.setMin(40));
    EXPECT_TRUE(bar.setMin(5));
    EXPECT_DOUBLE_EQ(bar.Min(), 5.0);
}

TEST(StatusBar, PanelsByNumberAndPanelClick)
{
    StatusBar bar;
    EXPECT_EQ(bar.addPanel(3000, sbrText, QStringLiteral("Rahmen 4.0")), 1);
    EXPECT_EQ(bar.addPanel(0, sbrText, QString(), true), 2);
    EXPECT_EQ(bar.addPanel(1200, sbrDate), 3);
    EXPECT_EQ(bar.addPanel(900, sbrTime), 4);
    bar.setPanelText(2, QStringLiteral("Bereit"));
    EXPECT_EQ(bar.panelText(2), QStringLiteral("Bereit"));
    EXPECT_EQ(bar.panelText(3), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_DOUBLE_EQ(bar.panelWidth(1), 3000.0);
    bar.setPanelText(7, QStringLiteral("x")); // skipped

    bar.resize(600, 24);
    bar.show();
    QList<int> clicks;
    QObject::connect(&bar, &StatusBar::PanelClick, [&](int i) { clicks << i; });
    QLabel* p3 = bar.panel(3);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), p3->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p3, &release);
    EXPECT_EQ(clicks, QList<int>{3});
    EXPECT_GT(bar.panelLeft(2), bar.panelLeft(1));
    // A window greyed under an open dialog opens nothing from its panels.
    bar.setEnabled(false);
    QApplication::sendEvent(p3, &release);
    EXPECT_EQ(clicks, QList<int>{3});
}

TEST(TabPages, TabSetInCodeRaisesClickWithThePageLeft)
{
    TabPages tabs;
    tabs.addPage(QStringLiteral("System"));
    tabs.addPage(QStringLiteral("Lasten"));
    tabs.addPage(QStringLiteral("Ergebnisse"));
    QList<int> left;
    QObject::connect(&tabs, &TabPages::Click, [&](int prev) { left << prev; });
    tabs.setTab(2);
    tabs.setTab(1);
    tabs.setTab(1); // no change, no click
    tabs.setTab(5); // no such page: skipped
    EXPECT_EQ(left, (QList<int>{0, 2}));
    EXPECT_EQ(tabs.Tab(), 1);

    tabs.setTabEnabled(2, false);
    EXPECT_FALSE(tabs.TabEnabled(2));
    EXPECT_TRUE(tabs.TabEnabled(0));
}

TEST(ListView, ReportRowsWithSubItems)
{
    ListView lv;
    EXPECT_EQ(lv.addColumnHeader(QStringLiteral("Stab"), 900), 1);
    lv.addColumnHeader(QStringLiteral("N [kN]"), 1200);
    lv.addColumnHeader(QStringLiteral("M [kNm]"), 1200);
    EXPECT_EQ(lv.columnWidth(1), 80);
    EXPECT_EQ(lv.headerItem()->textAlignment(1), int(Qt::AlignCenter));

    EXPECT_EQ(lv.addItem(QStringLiteral("1")), 1);
    EXPECT_EQ(lv.addItem(QStringLiteral("2")), 2);
    lv.setSubItem(2, 1, QStringLiteral("-12,50"));
    lv.setSubItem(2, 2, QStringLiteral("3,75"));
    lv.setSubItem(2, 3, QStringLiteral("zu weit")); // no such column
    lv.setSubItemColor(2, 1, platform::RGB(0, 0, 128));
    EXPECT_EQ(lv.subItem(2, 1), QStringLiteral("-12,50"));
    EXPECT_EQ(lv.itemText(2), QStringLiteral("2"));
    // Writing a sub-item keeps the cell's alignment: centred from addItem,
    // or the one the caller set.
    lv.topLevelItem(1)->setTextAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    lv.setSubItem(2, 2, QStringLiteral("4,00"));
    EXPECT_EQ(lv.topLevelItem(1)->textAlignment(1), int(Qt::AlignCenter));
    EXPECT_EQ(lv.topLevelItem(1)->textAlignment(2), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(lv.subItem(3, 1), QString());

    EXPECT_EQ(lv.firstSelected(), 0);
    lv.setSelected(2, true);
    EXPECT_EQ(lv.firstSelected(), 2);
    lv.clearItems();
    EXPECT_EQ(lv.itemCount(), 0);
}

// Striped rows are a picture two rows high tiled over the whole list: the
// bands run on right of the columns and below the last row. They stay over
// a list emptied later; a striping of an empty list shows none.
TEST(ListView, StripesRunOverTheWholeList)
{
    ListView lv;
    lv.addColumnHeader(QStringLiteral("Nummer"), 900);
    lv.resize(200, 160);
    lv.show();
    const std::string white = "#ffffff", grey = "#e0e0e0";
    auto stripe = [&lv] { lv.setStripes(platform::RGB(255, 255, 255), platform::RGB(224, 224, 224)); };
    int h = 0;
    // The colour in the middle of band i (from 0) at the left and the right.
    auto bands = [&lv, &h](int count) {
        const QImage image = lv.viewport()->grab().toImage();
        std::vector<std::pair<std::string, std::string>> colours;
        for (int i = 0; i < count && (i + 1) * h <= image.height(); ++i)
            colours.push_back({image.pixelColor(2, i * h + h / 2).name().toStdString(),
                               image.pixelColor(image.width() - 3, i * h + h / 2).name().toStdString()});
        return colours;
    };
    auto expectBands = [&](const char* state, bool striped) {
        const auto colours = bands(6);
        ASSERT_EQ(colours.size(), 6u) << state;
        for (int i = 0; i < 6; ++i) {
            const std::string& want = striped && i % 2 == 1 ? grey : white;
            EXPECT_EQ(colours[std::size_t(i)].first, want) << state << ", band " << i;
            EXPECT_EQ(colours[std::size_t(i)].second, want) << state << ", band " << i;
        }
    };
    for (int rows : {1, 2, 3}) {
        SCOPED_TRACE(rows);
        lv.clearItems();
        for (int r = 1; r <= rows; ++r)
            lv.addItem(QString::number(r));
        stripe();
        h = lv.visualItemRect(lv.topLevelItem(0)).height();
        ASSERT_GT(h, 0);
        expectBands("rows", true);
    }
    lv.clearItems();
    expectBands("emptied", true);
    stripe();
    expectBands("striped empty", false);
}

TEST(MainForm, MenuCommandWithAcceleratorAndShortcutRunsItsHandler)
{
    MainForm f;
    QMenu* file = addMenu(f.menuBar(), QStringLiteral("&Datei"));
    int runs = 0;
    QAction* neu = addMenuCommand(file, QStringLiteral("&Neu"), QKeySequence(QStringLiteral("Ctrl+N")), [&] { ++runs; });
    EXPECT_EQ(neu->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    neu->trigger();
    EXPECT_EQ(runs, 1);
    f.toolbar()->addButton(QStringLiteral("Neu"));
    f.statusBar()->addPanel(2000, sbrText, QStringLiteral("Bereit"));
    EXPECT_EQ(f.statusBar()->panelText(1), QStringLiteral("Bereit"));
}

// A bar left alone runs across the window; a placed one stands its left
// place in (120 twips = 8 px) and keeps its width (14895 twips = 993 px),
// cut at the edge of a narrower window (900 - 8 = 892 px), or ends where the
// window's rule puts it (1000 px less 375 twips = 975 px). The client area
// under the bar keeps the whole width either way.
TEST(MainForm, ToolbarPlaceAndWidth)
{
    const struct {
        const char* name;
        bool placed;
        double left, width, shortOfRight;
        int windowPx, xPx, widthPx;
    } cases[] = {
        {"across", false, 0, 0, 0, 1000, 0, 1000},
        {"placed", true, 120, 14895, 0, 1100, 8, 993},
        {"placed, narrower window", true, 120, 14895, 0, 900, 8, 892},
        {"placed, window rule", true, 120, 15015, 375, 1000, 8, 975},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainForm form;
        form.menuBar()->addMenu(QStringLiteral("&Datei"));
        Toolbar* bar = form.toolbar();
        bar->addButton(QStringLiteral("Neu"));
        bar->setTwipsHeight(390);
        form.statusBar()->addPanel(2000, sbrText, QStringLiteral("Bereit"));
        if (c.placed)
            form.placeToolbar(c.left, c.width);
        form.resize(c.windowPx, 500);
        form.show();
        QCoreApplication::processEvents();
        if (c.shortOfRight > 0) {
            form.endToolbarShortOfRightEdge(c.shortOfRight);
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(form.width(), c.windowPx);
        EXPECT_EQ(bar->mapTo(&form, QPoint(0, 0)), QPoint(c.xPx, form.menuBar()->height()));
        EXPECT_EQ(bar->width(), c.widthPx);
        EXPECT_EQ(bar->height(), 26);
        EXPECT_EQ(form.client()->mapTo(&form, QPoint(0, 0)), QPoint(0, form.menuBar()->height() + 26));
        EXPECT_EQ(form.client()->width(), c.windowPx);
    }
}

// A handler that runs while the page changes (the focus leaving a control on
// the page that goes) and switches pages on or off does not change the page
// reported as left.
TEST(TabPages, SwitchingPagesDuringAChangeKeepsThePageLeft)
{
    TabPages tabs;
    for (const char* c : {"Material", "Knoten", "Stäbe", "Auflager"})
        tabs.addPage(QString::fromUtf8(c));
    tabs.setTab(1);
    auto* stack = tabs.findChild<QStackedWidget*>();
    ASSERT_NE(stack, nullptr);
    QObject::connect(stack, &QStackedWidget::currentChanged, [&](int) { tabs.setTabEnabled(3, true); });
    QList<int> left;
    QObject::connect(&tabs, &TabPages::Click, [&](int prev) { left << prev; });
    tabs.setTab(2);
    tabs.setTab(0);
    EXPECT_EQ(left, (QList<int>{1, 2}));
}

TEST(TabPages, DisablingTheCurrentPageKeepsItAndRaisesNoClick)
{
    TabPages tabs;
    tabs.addPage(QStringLiteral("System"));
    tabs.addPage(QStringLiteral("Lasten"));
    tabs.setTab(1);
    int clicks = 0;
    QObject::connect(&tabs, &TabPages::Click, [&](int) { ++clicks; });
    tabs.setTabEnabled(1, false);
    EXPECT_EQ(tabs.Tab(), 1);
    EXPECT_EQ(clicks, 0);
}
