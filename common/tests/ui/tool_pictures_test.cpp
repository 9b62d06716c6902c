/*
 * Renders toolbar icons to pixels and compares the results, first among the pictures themselves,
 * then between the suite's buttons and the pictures they should carry. Both tests go through the
 * same helper, so two pictures count as equal when their 24 by 24 renderings match.
 */
#include "common/ui/program_frame.h"
#include "common/ui/tool_pictures.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

QImage image(const QIcon& icon)
{
    // QImage's comparison also looks at the format, so one fixed format leaves only the pixels to
    // differ.
    return icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(ToolPictures, EachCommandHasAPictureOfItsOwn)
{
    std::vector<QImage> seen;
    // Walks the enum by value, so a picture is covered only if it lies between New and RowsClear.
    for (int k = int(common::ToolPicture::New); k <= int(common::ToolPicture::RowsClear); ++k) {
        const QImage picture = image(common::toolPicture(common::ToolPicture(k)));
        ASSERT_FALSE(picture.isNull()) << k;
        bool drawn = false;
        // One pixel that is not fully transparent is enough, and ends both loops.
        for (int y = 0; y < picture.height() && !drawn; ++y)
            for (int x = 0; x < picture.width() && !drawn; ++x)
                drawn = qAlpha(picture.pixel(x, y)) != 0;
        EXPECT_TRUE(drawn) << k;
        for (std::size_t j = 0; j < seen.size(); ++j)
            EXPECT_NE(picture, seen[j]) << k << " looks like " << j;
        seen.push_back(picture);
    }
    // The printout is not the floppy of "Speichern".
    EXPECT_NE(image(common::toolPicture(common::ToolPicture::Print)),
              image(common::toolPicture(common::ToolPicture::Save)));
}

TEST(ToolPictures, TheSuiteButtonsCarryTheSuitePictures)
{
    QWidget window;
    const std::vector<common::ToolButton> buttons = common::suiteToolButtons(&window);
    const std::pair<int, common::ToolPicture> expected[] = {
        {1, common::ToolPicture::New},          {2, common::ToolPicture::Open},
        {3, common::ToolPicture::Save},         {4, common::ToolPicture::SaveAs},
        {7, common::ToolPicture::PrinterSetup}, {8, common::ToolPicture::Options},
        {10, common::ToolPicture::Calculator},  {12, common::ToolPicture::Exit},
    };
    // Must stop the test on a mismatch: the loop below indexes expected by the number of buttons.
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i].index, expected[i].first);
        EXPECT_EQ(image(buttons[i].picture), image(common::toolPicture(expected[i].second))) << buttons[i].index;
    }
}
