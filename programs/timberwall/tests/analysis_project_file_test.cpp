#include "programs/timberwall/model/project_file.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace timberwall;

namespace {

QByteArray fixture()
{
    QFile f(QStringLiteral(BRAMIL_TEST_DATA_DIR "/new_wall.wlt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

QList<QByteArray> lines(const QByteArray& bytes)
{
    QList<QByteArray> l = bytes.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    for (QByteArray& s : l)
        s.chop(s.endsWith('\r') ? 1 : 0);
    return l;
}

QByteArray joined(const QList<QByteArray>& l)
{
    return l.join("\r\n") + "\r\n";
}

} // namespace

TEST(WallProjectFile, NewWallWritesTheEighteenRecordsOfItsStartValues)
{
    const Model m;
    const common::ProjectData p;
    const QByteArray bytes = projectFileBytes(m, p);
    const QList<QByteArray> l = lines(bytes);
    const QList<QByteArray> want = lines(fixture());
    ASSERT_EQ(l.size(), want.size());
    for (int i = 0; i < l.size(); ++i)
        EXPECT_EQ(l[i], want[i]) << "line " << i + 1;
    EXPECT_EQ(bytes, fixture());
    ASSERT_EQ(l.size(), 18);
    EXPECT_EQ(l[7], QByteArray("#FALSE#,#FALSE#"));
    EXPECT_EQ(l[15], QByteArray("3,0,0,0,0,0,1,#FALSE#,0.35,4"));
    EXPECT_EQ(bytes.count("\r\n"), 18);
}

TEST(WallProjectFile, RemarkLinesAddLinesAndTheFileReadsBackWhole)
{
    Model m;
    common::ProjectData p;
    p.ProjectName = common::Cell(QStringLiteral("Halle Süd"));
    p.PositionNumber = common::Cell(QStringLiteral("3"));
    p.PositionText = QStringLiteral("Außenwand");
    m.RemarkLineCount = 2;
    m.RemarkLines(1) = QStringLiteral("erste Zeile");
    m.RemarkLines(2) = QStringLiteral("zweite, mit Komma");
    m.WallLength = 4.2;
    m.RackingLoad = 7.3f;
    m.AnchorName = QStringLiteral("Winkel 90");
    m.SingleSheathing = true;
    const QByteArray bytes = projectFileBytes(m, p);
    ASSERT_EQ(lines(bytes).size(), 20);
    // Windows-1252 on disk.
    EXPECT_TRUE(bytes.contains("\"Halle S\xfc" "d\""));

    Model r;
    common::ProjectData q;
    ASSERT_TRUE(readProjectFile(bytes, r, q));
    EXPECT_EQ(r.RemarkLines(2), QStringLiteral("zweite, mit Komma"));
    EXPECT_EQ(r.WallLength, 4.2);
    EXPECT_EQ(r.RackingLoad, 7.3f);
    EXPECT_TRUE(r.SingleSheathing);
    EXPECT_EQ(q.PositionText, QStringLiteral("Außenwand"));
    EXPECT_EQ(projectFileBytes(r, q), bytes);
}

TEST(WallProjectFile, MissingLastRecordKeepsTheNewWallValuesAndZerosAreRepaired)
{
    QList<QByteArray> l = lines(fixture());
    l.removeLast();
    Model m;
    common::ProjectData p;
    ASSERT_TRUE(readProjectFile(joined(l), m, p));
    EXPECT_EQ(m.AnchorCount, 1);
    EXPECT_EQ(m.Sheathing1BoardIndex, 1);

    l = lines(fixture());
    l[17] = "#TRUE#,#FALSE#,0,0,0";
    l[15] = ".5,0,0,0,0,0,1,#FALSE#,.35,4";
    Model z;
    ASSERT_TRUE(readProjectFile(joined(l), z, p));
    EXPECT_TRUE(z.StaggeredRows1);
    EXPECT_EQ(z.AnchorCount, 1);
    EXPECT_EQ(z.Sheathing1BoardIndex, 1);
    EXPECT_EQ(z.Sheathing2BoardIndex, 1);
    EXPECT_EQ(z.RackingLoad, 0.5f);
    EXPECT_EQ(z.WallSelfWeightLoad, 0.35f);
}

TEST(WallProjectFile, ShortDamagedOrOutOfTableFilesAreRefused)
{
    const struct {
        int line;
        const char* text; // nullptr cuts the file before this line
    } cases[] = {
        {11, nullptr},                                         // ends inside the data records
        {6, "201"},                                            // remark lines
        {6, "-1"},
        {6, "zwei"},
        {8, "2,1,14,#FALSE#"},                                 // sheathing material
        {8, "0,1,1,#FALSE#"},                                  // rib material
        {11, "60,60,2.7,2.7,50,50,600,600,9,1"},               // fastener type
        {14, "14,#FALSE#,16,12,1,100000,\"\",1"},              // anchor
        {17, "#FALSE#,#FALSE#,3,1,1"},                         // anchors per end
        {17, "#FALSE#,#FALSE#,1"},                             // short last record
        {15, "3,0,0,0,0,0,1,#FALSE#,x,4"},                     // not a number
    };
    for (const auto& c : cases) {
        QList<QByteArray> l = lines(fixture());
        if (c.text)
            l[c.line] = c.text;
        else
            l = l.mid(0, c.line);
        Model m;
        m.WallLength = 7.25;
        common::ProjectData p;
        p.PositionText = QStringLiteral("offen");
        const QByteArray before = projectFileBytes(m, p);
        EXPECT_FALSE(readProjectFile(joined(l), m, p)) << c.line << " " << (c.text ? c.text : "cut");
        // The open wall stays as it was.
        EXPECT_EQ(projectFileBytes(m, p), before) << c.line;
    }
}

TEST(WallProjectFile, ExtensionCountsOnlyInLowerCase)
{
    EXPECT_TRUE(hasProjectFileExtension(QStringLiteral("/w/a.wlt")));
    EXPECT_FALSE(hasProjectFileExtension(QStringLiteral("/w/x.WLT")));
    EXPECT_FALSE(hasProjectFileExtension(QStringLiteral("lt")));
    EXPECT_EQ(withProjectFileExtension(QStringLiteral("/w/x.WLT")), QStringLiteral("/w/x.WLT.wlt"));
    EXPECT_EQ(withProjectFileExtension(QStringLiteral("/w/a.wlt")), QStringLiteral("/w/a.wlt"));
}
