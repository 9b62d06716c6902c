// The page frame the printouts share: which stored values switch the header
// styles, the program line and the footer on, a template index outside the
// list, the logo, and the face of a header line that has none.
#include "common/ui/page_frame.h"

#include "common/core/settings_files.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using common::Cell;
using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

bool near(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9; }

int boxes(const RecordingCanvas& c, Kind kind, QPointF a, QPointF b)
{
    int n = 0;
    for (const RecordedPrimitive& p : c.primitives())
        n += p.kind == kind && near(p.p1, a) && near(p.p2, b);
    return n;
}

const RecordedPrimitive* exact(const RecordingCanvas& c, const QString& t)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == t)
            return &p;
    return nullptr;
}

common::SuiteSettings settings(int headerTemplate)
{
    common::SuiteSettings s;
    common::PageHeaderSettings& h = s.header;
    h.HeaderTemplateIndex = std::int16_t(headerTemplate);
    h.HeaderLine1 = Cell(QStringLiteral("Kopf eins"));
    h.HeaderLine2 = Cell(QStringLiteral("Kopf zwei"));
    h.HeaderLine1FontName = Cell(QStringLiteral("Arial"));
    h.HeaderLine2FontName = QStringLiteral("Arial");
    s.project.ProjectName = Cell(QStringLiteral("Halle"));
    return s;
}

common::PageFrameStyle style()
{
    common::PageFrameStyle st;
    st.programLine = QStringLiteral("Programm 1.0");
    st.updateCounter = [](int) {};
    return st;
}

} // namespace

// The style flags and the footer count only at True (-1), whether the file
// held the Boolean or the number; a 1, which a hand-made settings file may
// hold, is off like False and an empty value.
TEST(PageFrame, FlagsCountOnlyAtTrue)
{
    const struct {
        Cell value;
        bool on;
    } cases[] = {{Cell(true), true}, {Cell::int16(-1), true}, {Cell::int16(1), false}, {Cell(false), false},
                 {Cell(), false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.value.num());
        common::SuiteSettings s = settings(1);
        common::PageHeaderSettings& h = s.header;
        h.HeaderLine1Bold = h.HeaderLine1Italic = h.HeaderLine1Underline = k.value;
        h.HeaderLine2Bold = h.HeaderLine2Italic = h.PrintFooter = k.value;
        RecordingCanvas c = RecordingCanvas::printerPage();
        common::SettingsFiles unused(common::SettingsForm::Short);
        common::PrintPageFrame(c, s, QImage(), style());
        common::PrintPageFooter(c, s, unused, style());
        const RecordedPrimitive* one = exact(c, QStringLiteral("Kopf eins"));
        const RecordedPrimitive* two = exact(c, QStringLiteral("Kopf zwei"));
        ASSERT_TRUE(one && two);
        EXPECT_EQ(one->font.underline, k.on);
        for (const RecordedPrimitive* line : {one, two}) {
            EXPECT_EQ(line->font.bold, k.on);
            EXPECT_EQ(line->font.italic, k.on);
        }
        EXPECT_EQ(exact(c, QStringLiteral("Projekt :  Halle")) != nullptr, k.on);
        EXPECT_EQ(boxes(c, Kind::Box, {20, 274}, {195, 280}), k.on ? 1 : 0);
    }
}

// Underlining line 2 and the program line are truth values: the 1 that a
// settings file may hold there reads as True, as -1 does, so the program
// line is printed, the header lines move down and line 2 is underlined;
// the same 1 in line 1's underline, a value kept as it stood, stays off.
// An empty item reads as False: no program line, no underline.
TEST(PageFrame, TheTruthValuesOfTheFileSwitchTheProgramLineAndLineTwosUnderline)
{
    for (const char* flag : {"1", "-1", "#TRUE#", "", "0"}) {
        SCOPED_TRACE(flag);
        const bool on = QByteArray(flag) != "" && QByteArray(flag) != "0";
        const QByteArray bytes = "1,\"Kopf eins\",\"Kopf zwei\"\r\n\"/p/\",\"Arial\",\"Arial\",1," + QByteArray(flag)
            + "\r\n,,,,,,,\r\n,,," + QByteArray(flag) + "\r\n";
        common::SuiteSettings s = settings(1);
        ASSERT_TRUE(common::readHeaderSettingsBytes(bytes, common::SettingsForm::Short, s.header));
        RecordingCanvas c = RecordingCanvas::printerPage();
        common::PrintPageFrame(c, s, QImage(), style());
        EXPECT_EQ(exact(c, QStringLiteral("Programm 1.0")) != nullptr, on);
        const RecordedPrimitive* one = exact(c, QStringLiteral("Kopf eins"));
        const RecordedPrimitive* two = exact(c, QStringLiteral("Kopf zwei"));
        ASSERT_TRUE(one && two);
        EXPECT_EQ(one->p1.y(), on ? 12 : 6);
        EXPECT_EQ(two->p1.y(), on ? 17 : 11);
        EXPECT_FALSE(one->font.underline);
        EXPECT_EQ(two->font.underline, on);
    }
}

// An index outside the six templates draws like template 2: the outer frame
// alone, no shadow, no inner frame, and the two header lines.
TEST(PageFrame, TemplateOutsideTheListDrawsLikeTemplateTwo)
{
    for (int t : {-1, 6, 7, 2}) {
        SCOPED_TRACE(t);
        RecordingCanvas c = RecordingCanvas::printerPage();
        common::PrintPageFrame(c, settings(t), QImage(), style());
        EXPECT_EQ(boxes(c, Kind::Box, {20, 5}, {195, 23}), 1);
        EXPECT_EQ(boxes(c, Kind::FilledBox, {22, 23.3}, {197, 25}), 0);
        EXPECT_EQ(boxes(c, Kind::Box, {22, 7.5}, {194, 20.5}), 0);
        EXPECT_TRUE(exact(c, QStringLiteral("Kopf eins")) && exact(c, QStringLiteral("Kopf zwei")));
    }
}

// A style that keeps to the listed templates draws nothing of a template for
// an index outside them: no frame, no shadow, no header lines; the program
// line and the page mark stand. The listed templates draw as before.
TEST(PageFrame, OnlyListedTemplatesLeaveAnIndexOutsideBare)
{
    common::PageFrameStyle st = style();
    st.onlyListedTemplates = true;
    const struct {
        int t;
        int outer, shadow, inner;
        bool lines;
    } cases[] = {{-1, 0, 0, 0, false}, {6, 0, 0, 0, false}, {7, 0, 0, 0, false}, {1, 1, 1, 0, true},
                 {2, 1, 0, 0, true},   {3, 1, 1, 1, true},   {4, 1, 0, 1, true},  {5, 0, 0, 0, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.t);
        common::SuiteSettings s = settings(k.t);
        s.header.PrintProgramName = true;
        s.print.PrintPageNumbers = -1;
        s.print.FirstPageNumber = 3;
        RecordingCanvas c = RecordingCanvas::printerPage();
        common::PrintPageFrame(c, s, QImage(), st);
        EXPECT_EQ(boxes(c, Kind::Box, {20, 5}, {195, 23}), k.outer);
        EXPECT_EQ(boxes(c, Kind::FilledBox, {22, 23.3}, {197, 25}), k.shadow);
        EXPECT_EQ(boxes(c, Kind::Box, {22, 7.5}, {194, 20.5}), k.inner);
        EXPECT_EQ(exact(c, QStringLiteral("Kopf eins")) != nullptr, k.lines);
        EXPECT_EQ(exact(c, QStringLiteral("Kopf zwei")) != nullptr, k.lines);
        EXPECT_EQ(exact(c, QStringLiteral("Programm 1.0")) != nullptr, k.t != 5);
        EXPECT_NE(exact(c, QStringLiteral("Seite 3")), nullptr);
    }
}

// A style that keeps the frame for an index outside the templates prints
// the outer frame and the program line there, but no header lines.
TEST(PageFrame, AnIndexOutsideKeepsTheFrameWithoutTheHeaderLines)
{
    common::PageFrameStyle st = style();
    st.unlistedWithoutHeaderLines = true;
    for (int t : {-1, 6, 7, 2}) {
        SCOPED_TRACE(t);
        common::SuiteSettings s = settings(t);
        s.header.PrintProgramName = true;
        RecordingCanvas c = RecordingCanvas::printerPage();
        common::PrintPageFrame(c, s, QImage(), st);
        EXPECT_EQ(boxes(c, Kind::Box, {20, 5}, {195, 23}), 1);
        EXPECT_EQ(exact(c, QStringLiteral("Kopf eins")) != nullptr, t == 2);
        EXPECT_EQ(exact(c, QStringLiteral("Kopf zwei")) != nullptr, t == 2);
        EXPECT_NE(exact(c, QStringLiteral("Programm 1.0")), nullptr);
    }
}

// The shared frame prints the logo at any value but False; the timber
// reports' frame by its program's rule. Header line 2 without a face of its
// own prints in the face of line 1 in both.
TEST(PageFrame, LogoRulesAndTheFaceOfLineTwo)
{
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    using Rule = common::ReportPageFrame::LogoRule;
    const struct {
        Cell value;
        bool shared, onlyTrue, anyNonZero;
    } cases[] = {{Cell(true), true, true, true},
                 {Cell::int16(-1), true, true, true},
                 {Cell::int16(1), true, false, true},
                 {Cell(false), false, false, false},
                 {Cell(), false, false, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.value.num());
        common::SuiteSettings s = settings(1);
        s.header.PrintLogo = k.value;
        s.header.HeaderLine1FontName = Cell(QStringLiteral("Times New Roman"));
        s.header.HeaderLine2FontName.clear();
        RecordingCanvas shared = RecordingCanvas::printerPage();
        common::PrintPageFrame(shared, s, logo, style());
        EXPECT_EQ(boxes(shared, Kind::Picture, {23, 6}, {38, 21}), k.shared ? 1 : 0);
        EXPECT_EQ(exact(shared, QStringLiteral("Kopf zwei"))->font.name, QStringLiteral("Times New Roman"));
        for (const auto& [rule, shown] : {std::pair{Rule::OnlyTrue, k.onlyTrue}, std::pair{Rule::AnyNonZero, k.anyNonZero}}) {
            RecordingCanvas page = RecordingCanvas::printerPage();
            common::ReportPageFrame frame(page, s, logo, QStringLiteral("Programm 1.0"), rule);
            frame.header();
            EXPECT_EQ(boxes(page, Kind::Picture, {23, 6}, {38, 21}), shown ? 1 : 0);
            EXPECT_EQ(exact(page, QStringLiteral("Kopf eins"))->p1.x(), shown ? 40 : 24);
            EXPECT_EQ(exact(page, QStringLiteral("Kopf zwei"))->font.name, QStringLiteral("Times New Roman"));
        }
    }
}

// The printer refuses an empty face and keeps the one in force: Arial for
// header line 1, the face of line 1 for line 2.
TEST(PageFrame, AHeaderLineWithoutAFaceKeepsTheFaceInForce)
{
    const struct {
        const char *face1, *face2, *printed1, *printed2;
    } cases[] = {
        {"Times New Roman", "", "Times New Roman", "Times New Roman"},
        {"Times New Roman", "  ", "Times New Roman", "Times New Roman"},
        {"", "", "Arial", "Arial"},
        {"", "Courier New", "Arial", "Courier New"},
        {"Times New Roman", "Courier New", "Times New Roman", "Courier New"},
    };
    for (const bool withProgram : {true, false}) {
        for (const auto& k : cases) {
            SCOPED_TRACE(QStringLiteral("%1 | %2 | %3").arg(k.face1, k.face2).arg(withProgram).toStdString());
            common::SuiteSettings s = settings(1);
            s.header.PrintProgramName = withProgram;
            s.header.HeaderLine1FontName = Cell(QString::fromLatin1(k.face1));
            s.header.HeaderLine2FontName = QString::fromLatin1(k.face2);
            RecordingCanvas c = RecordingCanvas::printerPage();
            common::PrintPageFrame(c, s, QImage(), style());
            EXPECT_EQ(exact(c, QStringLiteral("Kopf eins"))->font.name, QString::fromLatin1(k.printed1));
            EXPECT_EQ(exact(c, QStringLiteral("Kopf zwei"))->font.name, QString::fromLatin1(k.printed2));
        }
    }
}
