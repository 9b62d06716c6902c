#include "programs/planeframe/print/graphic_page.h"
#include "programs/planeframe/print/page_footer.h"

#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace planeframe::test {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

bool near(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9; }

int countBoxes(const RecordingCanvas& c, Kind kind, QPointF a, QPointF b)
{
    int n = 0;
    for (const RecordedPrimitive& p : c.primitives())
        n += p.kind == kind && near(p.p1, a) && near(p.p2, b);
    return n;
}

const RecordedPrimitive* text(const RecordingCanvas& c, const QString& t)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == t)
            return &p;
    return nullptr;
}

common::SuiteSettings settings(int headerTemplate, bool footer)
{
    common::SuiteSettings s;
    s.header.HeaderTemplateIndex = std::int16_t(headerTemplate);
    s.header.HeaderLine1 = common::Cell(QStringLiteral("Ingenieurbüro Muster"));
    s.header.HeaderLine2 = common::Cell(QStringLiteral("Hauptstraße 1"));
    s.header.PrintFooter = common::Cell(footer);
    s.project.ProjectName = common::Cell(QStringLiteral("Halle Nord"));
    s.project.PositionNumber = common::Cell(QStringLiteral("12"));
    return s;
}

TEST(GraphicPrint, HeaderByTemplate)
{
    struct Case {
        int t;
        bool frame, shadow, inner, title;
        bool ownLines;
    };
    const Case cases[] = {
        {0, true, true, false, true, false}, {1, true, true, false, true, true}, {2, true, false, false, true, true},
        {3, true, true, true, true, true},   {4, true, false, true, true, true}, {5, false, false, false, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.t);
        RecordingCanvas c = RecordingCanvas::printerPage();
        const common::SuiteSettings s = settings(k.t, false);
        PrintGraphicHeader(c, s);
        EXPECT_EQ(countBoxes(c, Kind::Box, {20, 5}, {195, 23}), k.frame ? 1 : 0);
        EXPECT_EQ(countBoxes(c, Kind::FilledBox, {22, 23.3}, {197, 25}), k.shadow ? 1 : 0);
        EXPECT_EQ(countBoxes(c, Kind::FilledBox, {195.3, 8}, {197, 23.3}), k.shadow ? 1 : 0);
        EXPECT_EQ(countBoxes(c, Kind::Box, {22, 7.5}, {194, 20.5}), k.inner ? 1 : 0);
        const RecordedPrimitive* title = text(c, QStringLiteral("Framora 4.1"));
        ASSERT_EQ(title != nullptr, k.title);
        if (title) {
            EXPECT_TRUE(near(title->p1, {24, 6}));
            EXPECT_TRUE(title->font.bold);
        }
        const QString l1 = k.ownLines ? QStringLiteral("Ingenieurbüro Muster") : common::predefinedHeaderLine1();
        const QString l2 = k.ownLines ? QStringLiteral("Hauptstraße 1") : common::predefinedHeaderLine2();
        const RecordedPrimitive* a = text(c, l1);
        const RecordedPrimitive* b = text(c, l2);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(near(a->p1, {24, 12}));
        EXPECT_TRUE(near(b->p1, {24, 17}));
        EXPECT_FALSE(a->font.bold);
    }
}

TEST(GraphicPrint, PageHoldsThePictureAndTheFooter)
{
    for (bool footer : {true, false}) {
        SCOPED_TRACE(footer);
        RecordingCanvas c = RecordingCanvas::printerPage();
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(Qt::white);
        PrintGraphicPage(c, settings(2, footer), picture);
        int pictures = 0;
        for (const RecordedPrimitive& p : c.primitives())
            pictures += p.kind == Kind::Picture && near(p.p1, {5, 60}) && near(p.p2, {250, 208});
        EXPECT_EQ(pictures, 1);
        EXPECT_EQ(countBoxes(c, Kind::Box, {20, 274}, {195, 280}), footer ? 1 : 0);
        const RecordedPrimitive* project = text(c, QStringLiteral("Projekt :  Halle Nord"));
        const RecordedPrimitive* position = text(c, QStringLiteral("Position :  12"));
        ASSERT_EQ(project != nullptr, footer);
        ASSERT_EQ(position != nullptr, footer);
        if (footer) {
            EXPECT_TRUE(near(project->p1, {25, 275}));
            EXPECT_TRUE(near(position->p1, {155, 275}));
            EXPECT_EQ(project->font.size, 8);
            EXPECT_TRUE(project->font.bold);
            EXPECT_FALSE(c.FontBold());
            EXPECT_EQ(c.DrawWidth(), 1);
        }
    }
}

} // namespace
} // namespace planeframe::test
