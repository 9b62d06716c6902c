// A designed frame of a timber, a steel and a concrete bar seen through the
// design result window and the lists.
#include "programs/planeframe/graphics/design_result_lists.h"
#include "programs/planeframe/graphics/design_result_window.h"

#include "programs/planeframe/design/design_run.h"
#include "programs/planeframe/design/tests/designed_frame.h"

#include "platform/core/context.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/list_view.h"
#include "platform/ui/picture_box.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace planeframe::test {
namespace {

// Three 4 m, 4 m and 6 m beams in a row under one permanent load case and
// the combination 1.0 G, with constant moments injected:
//  1 timber C24 10/20, M 10 kNm: sigma,m 1000 / 666.67 = 1.5 kN/cm²,
//    fm,d 0.6 * 2.4 / 1.3 = 1.10769 (kmod 0.6 permanent): eta 1.35417;
//  2 steel S235 rectangle 10/20, M 10 kNm: sigma 1.5, eta 1.5 / 21.8 = 0.0688;
//  3 C20/25 30/60, d1 5 cm, M 150 kNm: As,1 about 6.65 cm².
TEST(DesignResultsEndToEnd, EveryEnabledKindDrawsAndTheListsShowTheHandValues)
{
    DesignedFrame x;
    ASSERT_TRUE(RunDesign(x.m, x.profiles, x.d));
    EXPECT_NEAR(x.d.MaxUtilizationStress(1), 1.35417, 5e-4);
    EXPECT_NEAR(x.d.MaxUtilizationStress(2), 0.0688, 5e-4);
    EXPECT_NEAR(x.d.MaxReinforcementBottom(3), 6.65, 0.0665);

    QWidget designDialog;
    Form38::Links links;
    links.designDialog = &designDialog;
    Form36* lists = nullptr;
    links.showLists = [&](Form38& w) {
        Form36::Links l;
        l.graphicsWindow = &w;
        lists = new Form36(x.m, x.d, l);
        lists->showModeless(&w);
    };
    auto* f = new Form38(x.m, x.d, links);
    f->show();
    int drawn = 0;
    for (int i = 0; i < DesignDiagramKinds; ++i) {
        if (!f->ComGrafik[std::size_t(i)]->isEnabled())
            continue;
        f->ComGrafik[std::size_t(i)]->click();
        EXPECT_EQ(f->DiagramKind, DiagramKindOfButton(i));
        // Something other than white in the title band.
        const QImage img = f->Picture1->Image();
        bool title = false;
        for (int y = 2; y < 30 && !title; ++y)
            for (int px = 120; px < 500 && !title; ++px)
                title = img.pixel(px, y) != qRgb(255, 255, 255);
        EXPECT_TRUE(title) << "button " << i;
        ++drawn;
    }
    // Timber, e-e steel and concrete: all but the e-p kinds (8, 9, 10, 14)
    // and buckling (13, no buckling factor).
    EXPECT_EQ(drawn, 12);

    f->ComWerte->click();
    ASSERT_NE(lists, nullptr);
    EXPECT_FALSE(f->isEnabled());
    // eta 1,35417 fails, is marked and shows rounded to two decimals.
    EXPECT_EQ(lists->ListView[4]->subItem(1, 4), QStringLiteral("1,35 !!!"));
    EXPECT_EQ(lists->ListView[1]->itemText(1), QStringLiteral("2"));
    EXPECT_EQ(lists->ListView[1]->subItem(1, 5), QStringLiteral("0,07"));
    ASSERT_EQ(lists->ListView[6]->itemCount(), 1);
    EXPECT_NEAR(lists->ListView[6]->subItem(1, 5).replace(QChar(','), QChar('.')).toDouble(), 6.65, 0.0665);
    lists->ComAbbruch->click();
    EXPECT_TRUE(f->isEnabled());
    f->ComAbbruch->click();
    EXPECT_TRUE(designDialog.isEnabled());
}

} // namespace
} // namespace planeframe::test
