#include "families/beam/analysis/load_records.h"

#include <gtest/gtest.h>

// The position remarks' count sizes the lines: a count of 1 or more reads
// that many, any count below 1 (a file's negative one too) gives 200 empty
// lines, reads none and is kept as it stands.
TEST(RemarkLinesRecord, CountBelowOneGivesTheEmptyLinesAndReadsNone)
{
    struct Case {
        const char* bytes;
        std::int16_t count;
        int lines;
    };
    for (const Case& c : {Case{"2\r\n\"a\"\r\n\"b\"\r\n\"rest\"\r\n", 2, 2}, Case{"0\r\n\"rest\"\r\n", 0, 200},
                          Case{"-3\r\n\"rest\"\r\n", -3, 200}, Case{"-32768\r\n\"rest\"\r\n", -32768, 200}}) {
        SCOPED_TRACE(c.bytes);
        common::TextRecords rec(QByteArray(c.bytes));
        std::int16_t count = 5;
        common::Array<QString, 1> lines(common::Bounds{1, 5});
        lines(1) = QStringLiteral("alt");
        beams::readRemarkLines(rec, count, lines, 200, QStringLiteral("Bemerkungszeilen"));
        EXPECT_EQ(count, c.count);
        ASSERT_TRUE(lines.inRange(c.lines));
        EXPECT_FALSE(lines.inRange(c.lines + 1));
        if (c.count > 0) {
            EXPECT_EQ(lines(1), QStringLiteral("a"));
            EXPECT_EQ(lines(2), QStringLiteral("b"));
        } else {
            for (int i = 1; i <= c.lines; ++i)
                EXPECT_TRUE(lines(i).isEmpty()) << i;
        }
        // The next record is the one after the lines.
        QString next;
        ASSERT_TRUE(rec.read({common::RecordField::text(next)}));
        EXPECT_EQ(next, QStringLiteral("rest"));
    }
}
