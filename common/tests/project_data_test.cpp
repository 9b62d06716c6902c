#include "common/core/project_data.h"
#include "platform/testing/scripted_messages.h"

#include <gtest/gtest.h>

using common::Cell;
using common::SuiteSettings;

namespace {
SuiteSettings withProjects()
{
    SuiteSettings s;
    s.projects.reset(2);
    s.projects.ProjectNames(1) = Cell("Halle");
    s.projects.ProjectPaths(1) = QStringLiteral("/p/halle/");
    s.projects.ProjectNames(2) = Cell("Brücke");
    s.projects.ProjectPaths(2) = QStringLiteral("/p/bruecke/");
    s.header.DefaultPath = QStringLiteral("/home/u/Dokumente/");
    return s;
}
} // namespace

TEST(ProjectData, LoadShowsRecordedFolderAndToday)
{
    SuiteSettings s = withProjects();
    s.project.ProjectName = Cell("Brücke");
    s.project.ProjectPath = QStringLiteral("/anders/");
    const auto f = common::loadProjectDialog(s, QStringLiteral("19.12.26"));
    EXPECT_EQ(f.projects, (QStringList{QStringLiteral("Halle"), QStringLiteral("Brücke")}));
    EXPECT_EQ(s.projects.CurrentProjectIndex, 2);
    EXPECT_EQ(f.path, QStringLiteral("/p/bruecke/"));
    EXPECT_EQ(f.date, QStringLiteral("19.12.26"));

    // An unknown name keeps the index; 0 becomes 1.
    SuiteSettings t = withProjects();
    t.project.ProjectName = Cell("neu");
    t.project.ProjectDate = Cell("01.02.2020");
    const auto g = common::loadProjectDialog(t, QStringLiteral("heute"));
    EXPECT_EQ(t.projects.CurrentProjectIndex, 1);
    EXPECT_EQ(g.date, QStringLiteral("01.02.2020"));
}

TEST(ProjectData, CommitGrowsListOnlyWithNewNonEmptyNames)
{
    SuiteSettings s = withProjects();
    auto f = common::loadProjectDialog(s, QString());
    f.project = QStringLiteral("Neubau");
    f.path = QStringLiteral("/p/neubau/");
    common::commitProjectDialog(s, f);
    ASSERT_EQ(s.projects.ProjectCount, 3);
    EXPECT_EQ(s.projects.name(3), QStringLiteral("Neubau"));
    EXPECT_EQ(s.projects.path(3), QStringLiteral("/p/neubau/"));
    common::commitProjectDialog(s, f);
    EXPECT_EQ(s.projects.ProjectCount, 3);

    f.project.clear();
    common::commitProjectDialog(s, f);
    EXPECT_EQ(s.projects.ProjectCount, 3);

    // A known project keeps its folder; the position takes the field's.
    f.project = QStringLiteral("Halle");
    f.path = QStringLiteral("/woanders/");
    common::commitProjectDialog(s, f);
    EXPECT_EQ(s.project.ProjectPath, QStringLiteral("/woanders/"));
    EXPECT_EQ(s.projects.path(1), QStringLiteral("/p/halle/"));

    // An empty folder becomes the default folder; an emptied date stays empty.
    f.path.clear();
    f.date.clear();
    common::commitProjectDialog(s, f);
    EXPECT_EQ(s.project.ProjectPath, QStringLiteral("/home/u/Dokumente/"));
    EXPECT_TRUE(s.project.ProjectDate.str().isEmpty());
}

// The first project after a first start is appended behind the unset
// entry, so "Bdat.dat" then holds two projects, the first one blank.
TEST(ProjectData, FirstProjectIsAppendedBehindTheUnsetEntry)
{
    SuiteSettings s; // as after a first start: one unset entry
    auto f = common::loadProjectDialog(s, QString());
    f.project = QStringLiteral("Neubau");
    f.path = QStringLiteral("/p/neubau/");
    common::commitProjectDialog(s, f);
    ASSERT_EQ(s.projects.ProjectCount, 2);
    EXPECT_TRUE(s.projects.name(1).isEmpty());
    EXPECT_EQ(s.projects.name(2), QStringLiteral("Neubau"));
    EXPECT_EQ(s.projects.path(2), QStringLiteral("/p/neubau/"));
    EXPECT_EQ(common::SettingsFiles::projectListBytes(s.project, s.projects),
        QByteArray("\"Neubau\",2\r\n\r\n\"Neubau\"\r\n\"\"\r\n\"/p/neubau/\"\r\n"));

    // The next one is appended behind it; one already listed adds nothing.
    f.project = QStringLiteral("Halle");
    f.path = QStringLiteral("/p/halle/");
    common::commitProjectDialog(s, f);
    f.project = QStringLiteral("Neubau");
    common::commitProjectDialog(s, f);
    ASSERT_EQ(s.projects.ProjectCount, 3);
    EXPECT_EQ(s.projects.name(3), QStringLiteral("Halle"));
    EXPECT_EQ(s.projects.path(2), QStringLiteral("/p/neubau/"));
    EXPECT_EQ(common::loadProjectDialog(s, QString()).projects,
        (QStringList{QString(), QStringLiteral("Neubau"), QStringLiteral("Halle")}));
}

TEST(ProjectData, ProposedFileNames)
{
    struct Case {
        const char* position;
        const char* remark;
        const char* name;
    };
    const Case cases[] = {
        {"12", "Dach", "12-Dach"},
        {"12", "", "12"},
        {"", "", ""},
        {"", "Dach", "-Dach"},
        // A "/" stays too: the save dialog shows the folder it names.
        {"3/4", "a/b", "3/4-a/b"},
        // A line end or control character stays as it was typed: Linux
        // takes it in a file name.
        {"1", "Halle\r\nSüd", "1-Halle\r\nSüd"},
        {"1\n", "Halle\u2028Süd\u2029", "1\n-Halle\u2028Süd\u2029"},
        {"1", "Halle\tS\x7f\u0085d", "1-Halle\tS\x7f\u0085d"},
    };
    for (const Case& c : cases) {
        common::ProjectData p;
        p.PositionNumber = Cell(c.position);
        p.PositionText = QString::fromUtf8(c.remark);
        EXPECT_EQ(common::proposedFileName(p), QString::fromUtf8(c.name));
    }
}

TEST(ProjectData, AFullProjectListRefusesTheNewProjectWithAMessage)
{
    SuiteSettings s;
    s.projects.reset(common::kMaxListEntries);
    s.projects.ProjectNames(common::kMaxListEntries) = Cell(QStringLiteral("letztes"));
    auto f = common::loadProjectDialog(s, QString());
    f.project = QStringLiteral("Neubau");
    f.path = QStringLiteral("/p/neubau/");
    platform::test::ScriptedMessages messages;
    messages.expect(QStringLiteral("Die Projektliste ist voll"));
    common::commitProjectDialog(s, f);
    EXPECT_EQ(s.projects.ProjectCount, common::kMaxListEntries);
    EXPECT_EQ(s.projects.name(common::kMaxListEntries), QStringLiteral("letztes"));
    // The position itself takes the entered project.
    EXPECT_EQ(s.project.ProjectName.str(), QStringLiteral("Neubau"));
}

TEST(ProjectData, EveryProgramsExtensionIsAddedToANameAndNeverMakesOne)
{
    // The data-file extensions of the programs.
    for (const char* e : {"ck3", "cc2", "svt", "tb3", "bcl", "pd2", "bk3", "ct3", "rt3", "wds", "cst", "ps3", "wlt", "pkd"}) {
        const QString ext = QLatin1String(e);
        EXPECT_EQ(common::withFileExtension(QStringLiteral("/p/Pos 1"), ext), QStringLiteral("/p/Pos 1.") + ext) << e;
        EXPECT_EQ(common::withFileExtension(QStringLiteral("/p/Pos1.") + ext, ext), QStringLiteral("/p/Pos1.") + ext);
        // Case counts, as in the readers' extension rule.
        EXPECT_EQ(common::withFileExtension(QStringLiteral("A.") + ext.toUpper(), ext),
                  QStringLiteral("A.") + ext.toUpper() + QLatin1Char('.') + ext);
        for (const QString& nameless : {QString(), QStringLiteral("  "), QStringLiteral("/p/"), QStringLiteral("/p/ ")})
            EXPECT_TRUE(common::withFileExtension(nameless, ext).isEmpty()) << e << " '" << nameless.toStdString() << "'";
    }
}
