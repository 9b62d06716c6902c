#pragma once

// Checks of a window's picture buttons: every button shows a picture, none
// is one of the toolkit's standard icons, buttons of one command look alike
// and buttons of different commands differ.

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QStyle>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace common::test {

// What a button shows, taken when the entry is made: a test may close the
// button's window before it checks the whole table.
struct PictureButton {
    PictureButton(QString c, const QAbstractButton* b)
        : command(std::move(c)), present(b != nullptr), icon(b ? b->icon() : QIcon()),
          named(b && !(b->toolTip().isEmpty() && b->text().isEmpty()))
    {
    }
    QString command; // buttons of one command share a picture
    bool present;
    QIcon icon;
    bool named; // a tool tip or a caption says what it does
};

inline QImage buttonImage(const QIcon& icon)
{
    return icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
}

inline bool isStandardIcon(const QImage& picture, const QStyle* style)
{
    for (int k = 0; k <= int(QStyle::SP_LineEditClearButton); ++k) {
        const QIcon standard = style->standardIcon(QStyle::StandardPixmap(k));
        if (!standard.isNull() && buttonImage(standard) == picture)
            return true;
    }
    return false;
}

inline void expectOwnPictures(const std::vector<PictureButton>& buttons)
{
    const QStyle* style = QApplication::style();
    std::vector<QImage> pictures;
    for (const PictureButton& b : buttons) {
        ASSERT_TRUE(b.present) << b.command.toStdString();
        pictures.push_back(buttonImage(b.icon));
        const QImage& picture = pictures.back();
        EXPECT_FALSE(b.icon.isNull()) << b.command.toStdString();
        bool drawn = false;
        for (int y = 0; y < picture.height() && !drawn; ++y)
            for (int x = 0; x < picture.width() && !drawn; ++x)
                drawn = qAlpha(picture.pixel(x, y)) != 0;
        EXPECT_TRUE(drawn) << b.command.toStdString();
        EXPECT_FALSE(isStandardIcon(picture, style)) << b.command.toStdString();
        EXPECT_TRUE(b.named) << b.command.toStdString();
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            if (buttons[i].command == buttons[j].command)
                EXPECT_EQ(pictures[i], pictures[j]) << buttons[i].command.toStdString();
            else
                EXPECT_NE(pictures[i], pictures[j])
                    << buttons[i].command.toStdString() << " looks like " << buttons[j].command.toStdString();
        }
}

} // namespace common::test
