#include "programs/planeframe/graphics/bar_force_table.h"

#include "platform/ui/list_view.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace planeframe::test {
namespace {

struct TableModel {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    Model& m = *model;
    TableModel()
    {
        m.BarShortFormValues.redim(Bounds{1, 8}, Bounds{1, 3}, Bounds{1, 4});
        m.ResultSetNames.redim(Bounds{1, 4});
        m.ResultSetNames(2) = QStringLiteral("LF 2");
    }
};

TEST(BarForceTable, RowOfOneBar)
{
    struct Case {
        const char* name;
        int bar, slot;
        std::array<float, 8> values;
        const char* caption;
        std::vector<const char*> cells;
    };
    const Case cases[] = {
        {"beam", 1, 2, {0, -12.5f, 20, -16, 0.0004f, -3.25f, 32, 2},
         " Schnittgrößen für Stab 1  (LF 2)",
         {"1", "0,000", "-12,500", "20,000", "-16,000", "0,000", "-3,250", "32,000", "2,000"}},
        // No moment: no place of it.
        {"tie", 2, 2, {0, 0, 0, 0, 50, 50, 0, 1.5f},
         " Schnittgrößen für Stab 2  (LF 2)",
         {"2", "0,000", "0,000", "0,000", "0,000", "50,000", "50,000", "0,000", "---"}},
        // Outside the table: the bar's row without values.
        {"bar_outside", 7, 2, {}, " Schnittgrößen für Stab 7  (LF 2)", {"7", "", "", "", "", "", "", "", ""}},
        // A set outside the names too: the design caption.
        {"set_outside", 1, 5, {}, "  Schnittgrößen für Stab", {"1", "", "", "", "", "", "", "", ""}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TableModel t;
        if (t.m.BarShortFormValues.inRange(8, k.bar, k.slot))
            for (int i = 1; i <= 8; ++i)
                t.m.BarShortFormValues(i, k.bar, k.slot) = k.values[std::size_t(i - 1)];
        t.m.CurrentLoadCase = Int16(k.slot);
        platform::Form opener;
        opener.show();
        QPointer<Form28> f = new Form28(t.m);
        f->DetailBar = Int16(k.bar);
        f->showModeless(&opener);
        EXPECT_FALSE(opener.isEnabled());
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(k.caption));
        const char* headers[9] = {"Stab", "Ma [kNm]", "Me [kNm]", "Qa [kN]", "Qe [kN]", "Na [kN]", "Ne [kN]",
                                  "max.M [kNm]", "x-max.M [m]"};
        ASSERT_EQ(f->ListView1->columnCount(), 9);
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(f->ListView1->headerItem()->text(c), QString::fromUtf8(headers[c]));
        ASSERT_EQ(f->ListView1->itemCount(), 1);
        for (std::size_t c = 0; c < k.cells.size(); ++c)
            EXPECT_EQ(f->ListView1->subItem(1, int(c)), QString::fromUtf8(k.cells[c])) << c;
        // "Stab", "max.M [kNm]" and "x-max.M [m]" stand left, head and value;
        // the end values centred.
        const QTreeWidgetItem* item = f->ListView1->topLevelItem(0);
        for (int c = 1; c < 9; ++c) {
            const bool left = c >= 7;
            const int expected = left ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
            EXPECT_EQ(item->textAlignment(c), expected) << c;
            EXPECT_EQ(f->ListView1->headerItem()->textAlignment(c), expected) << c;
        }
        EXPECT_EQ(f->ListView1->headerItem()->textAlignment(0), int(Qt::AlignLeft | Qt::AlignVCenter));
        f->unload();
        EXPECT_TRUE(opener.isEnabled());
    }
}

TEST(BarForceTable, BackShrinksAndADoubleClickIsHarmless)
{
    TableModel t;
    platform::Form opener;
    opener.show();
    QPointer<Form28> f = new Form28(t.m);
    f->DetailBar = 1;
    f->showModeless(&opener);
    // The outer size with title bar and border, as the shrink meets it.
    f->setFixedBorder(false);
    platform::setTwipsSize(f.data(), 15200, 2500);
    f->setFixedBorder(true);
    // Sizes hold whole pixels: 2500 x 15200 twips come within 15 twips.
    const int H = int(std::lround(platform::pixelsToTwips(f->height())));
    const int W = int(std::lround(platform::pixelsToTwips(f->width())));
    ASSERT_NEAR(H, 2500, 15);
    ASSERT_NEAR(W, 15200, 15);
    // The second click arrives while the window shrinks; the opener takes
    // input again from the first step on.
    bool openerEnabledWhileShrinking = false;
    QTimer::singleShot(0, f.data(), [&] {
        openerEnabledWhileShrinking = opener.isEnabled();
        if (f)
            f->ComEnde->click();
    });
    f->ComEnde_Click();
    ASSERT_FALSE(f.isNull()); // deleted only once the events run
    // Heights down by 600 while not below 0, widths down by 1000.
    std::vector<std::pair<int, int>> steps;
    for (int i = 0; i < 5; ++i)
        steps.push_back({H - 600 * i, W - 1000 * (i + 1)});
    EXPECT_EQ(platform::lastShrinkSteps(*f), steps);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(openerEnabledWhileShrinking);
    EXPECT_TRUE(opener.isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
}

} // namespace
} // namespace planeframe::test
