#pragma once

// The toolbar check of the beam programs' main windows.

#include "platform/ui/toolbar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QImage>

#include <initializer_list>
#include <utility>
#include <vector>

namespace beams::test {

// Every command button named has a tool tip and shows a picture of its own
// (more than 30 drawn pixels at 24 px); no two look alike.
inline void expectOwnButtonPictures(platform::Toolbar& tb, std::initializer_list<int> buttons)
{
    std::vector<std::pair<int, QImage>> seen;
    for (int index : buttons) {
        SCOPED_TRACE(index);
        ASSERT_NE(tb.action(index), nullptr);
        EXPECT_FALSE(tb.action(index)->toolTip().isEmpty());
        const QImage picture = tb.action(index)->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull());
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                inked += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
        EXPECT_GT(inked, 30);
        for (const auto& [other, image] : seen)
            EXPECT_NE(picture, image) << "looks like button " << other;
        seen.emplace_back(index, picture);
    }
}

} // namespace beams::test
