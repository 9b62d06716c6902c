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

#include <algorithm>
#include <cmath>
#include <functional>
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

TEST(BarForceTable, BackShrinksAndASecondClickClosesAgain)
{
    using Steps = std::vector<std::pair<int, int>>;
    // The window's outer size, title bar and border included.
    const auto twips = [](const QWidget& w) {
        const QSize outer = w.frameGeometry().size();
        return std::pair{int(std::lround(platform::pixelsToTwips(outer.height()))),
                         int(std::lround(platform::pixelsToTwips(outer.width())))};
    };
    // Heights down by 600 while not below 0, widths down by 1000 from the
    // size the window has when "Zurück" is pressed.
    const auto stepsFrom = [](std::pair<int, int> size) {
        Steps steps;
        for (int h = size.first, w = size.second; h >= 0; h -= 600) {
            w = std::max(0, w - 1000);
            steps.push_back({h, w});
        }
        return steps;
    };
    for (const bool secondClick : {false, true}) {
        SCOPED_TRACE(secondClick ? "second click" : "one click");
        TableModel t;
        platform::Form opener;
        opener.show();
        QPointer<Form28> f = new Form28(t.m);
        f->DetailBar = 1;
        f->showModeless(&opener);
        int unloads = 0;
        QObject::connect(f.data(), &platform::Form::unloadedForm, &opener, [&] { ++unloads; });
        // An outer size of 2500 x 15200 twips, title bar and border included.
        const QSize frame = f->frameGeometry().size() - f->size();
        f->setFixedBorder(false);
        f->resize(QSize(platform::twipsToPixels(15200), platform::twipsToPixels(2500)) - frame);
        f->setFixedBorder(true);
        ASSERT_GT(frame.height(), 0);
        // Sizes hold whole pixels: 2500 x 15200 twips come within 15 twips.
        const std::pair<int, int> size = twips(*f);
        ASSERT_NEAR(size.first, 2500, 15);
        ASSERT_NEAR(size.second, 15200, 15);
        // The opener takes input again from the first step on. The second
        // click comes once the window has taken two steps.
        bool openerEnabledWhileShrinking = false;
        std::pair<int, int> secondStart;
        Steps secondSteps;
        std::function<void()> during = [&] {
            if (!f)
                return;
            if (twips(*f).first == size.first) {
                QTimer::singleShot(0, &opener, during);
                return;
            }
            openerEnabledWhileShrinking = opener.isEnabled();
            if (!secondClick)
                return;
            secondStart = twips(*f);
            f->ComEnde->click();
            if (f)
                secondSteps = platform::lastShrinkSteps(*f);
        };
        QTimer::singleShot(0, &opener, during);
        f->ComEnde_Click();
        if (secondClick) {
            // The second click shrinks it again from where the first had got.
            EXPECT_EQ(secondStart.first, size.first - 600);
            EXPECT_NEAR(secondStart.second, size.second - 2000, 8);
            EXPECT_EQ(secondSteps, stepsFrom(secondStart));
        } else {
            ASSERT_FALSE(f.isNull()); // deleted only once the events run
            // 2500 x 15200: heights 2500 to 100, widths 14200 to 10200.
            EXPECT_EQ(platform::lastShrinkSteps(*f), stepsFrom(size));
        }
        EXPECT_TRUE(!f || !f->isVisible());
        EXPECT_EQ(unloads, 1);
        EXPECT_TRUE(openerEnabledWhileShrinking);
        EXPECT_TRUE(opener.isEnabled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull());
    }
}

} // namespace
} // namespace planeframe::test
