// Older versions saved a line end pasted into a project name as it stood,
// inside the quotes: every program's file of that kind opens, shows the name
// on one line and is saved with a blank in its place, byte for byte as a
// file saved today; so do the settings files.
#include "programs/contrafter/model/data_file.h"
#include "programs/crackwidth/model/position_file.h"
#include "programs/masonrywall/model/data_file.h"
#include "programs/padfooting/model/data_file.h"
#include "programs/planeframe/model/project_file.h"
#include "programs/rafterpurlin/model/data_file.h"
#include "programs/rcbeam/model/data_file.h"
#include "programs/steelbeam/model/data_file.h"
#include "programs/steelcolumn/model/data_file.h"
#include "programs/timberbeam/model/data_file.h"
#include "programs/timbercolumn/model/data_file.h"
#include "programs/timberdiaphragm/model/project_file.h"
#include "programs/timberwall/model/project_file.h"
#include "programs/weldseam/model/data_file.h"
#include "programs/windbrace/model/data_file.h"

#include "common/core/load_transfer.h"
#include "common/core/remarks.h"
#include "common/core/settings_files.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace {

QByteArray programFile(const char* relative)
{
    QFile f(QStringLiteral(BRAMIL_PROGRAMS_DIR "/") + QString::fromUtf8(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct OldFile {
    const char* what;
    // The file as the program saves it today, its project name set to name:
    // a shipped position's where the program has one, else a new one's.
    std::function<QByteArray(const QString& name)> saved;
    // Opens bytes and saves them again into again: the project name as the
    // program shows it; problem takes a refusal.
    std::function<QString(const QByteArray& bytes, QByteArray& again, QString& problem)> reopened;
};

// A program whose model holds the project name itself.
template <class Model, class Read, class Write>
OldFile program(const char* what, const char* fixture, common::Cell Model::*name, Read read, Write write)
{
    return {what,
            [=](const QString& n) {
                Model m;
                QString problem;
                if (fixture && !read(programFile(fixture), m, problem))
                    return QByteArray();
                m.*name = common::Cell(n);
                return write(m);
            },
            [=](const QByteArray& bytes, QByteArray& again, QString& problem) {
                Model m;
                if (!read(bytes, m, problem))
                    return QString();
                again = write(m);
                return (m.*name).str();
            }};
}

const QString kName = QStringLiteral("Halle Süd");

const OldFile kFiles[] = {
    program<contrafter::Model>(
        "contrafter", "contrafter/tests/data/hand_written.ct3", &contrafter::Model::ProjectName,
        [](const QByteArray& b, contrafter::Model& m, QString& p) { return contrafter::readDataBytes(b, m, &p); },
        [](const contrafter::Model& m) { return contrafter::dataFileBytes(m); }),
    program<crackwidth::PositionData>(
        "crackwidth", nullptr, &crackwidth::PositionData::ProjectName,
        [](const QByteArray& b, crackwidth::PositionData& d, QString& p) {
            return crackwidth::readPositionBytes(b, d, nullptr, &p) == crackwidth::ReadOutcome::Complete;
        },
        [](const crackwidth::PositionData& d) { return crackwidth::positionFileBytes(d); }),
    {"masonrywall",
     [](const QString& n) {
         masonrywall::Model m;
         common::ProjectData project;
         if (!masonrywall::readDataBytes(programFile("masonrywall/tests/data/neubau.bk3"), m, project))
             return QByteArray();
         project.ProjectName = common::Cell(n);
         return masonrywall::dataFileBytes(m, project);
     },
     [](const QByteArray& bytes, QByteArray& again, QString& problem) {
         masonrywall::Model m;
         common::ProjectData project;
         if (!masonrywall::readDataBytes(bytes, m, project, &problem))
             return QString();
         again = masonrywall::dataFileBytes(m, project);
         return project.ProjectName.str();
     }},
    program<padfooting::Model>(
        "padfooting", "padfooting/tests/data/loads.pd2", &padfooting::Model::ProjectName,
        [](const QByteArray& b, padfooting::Model& m, QString& p) {
            return padfooting::readDataBytes(b, m, nullptr, &p) == padfooting::ReadOutcome::Loaded;
        },
        [](const padfooting::Model& m) { return padfooting::dataFileBytes(m); }),
    {"planeframe",
     [](const QString& n) {
         planeframe::Model m;
         if (!planeframe::readProjectRecords(programFile("planeframe/model/tests/data/frame_small.fr4"), m))
             return QByteArray();
         m.project().ProjectName = common::Cell(n);
         return planeframe::projectFileBytes(m);
     },
     [](const QByteArray& bytes, QByteArray& again, QString& problem) {
         planeframe::Model m;
         if (!planeframe::readProjectRecords(bytes, m, nullptr, &problem))
             return QString();
         again = planeframe::projectFileBytes(m);
         return m.project().ProjectName.str();
     }},
    program<rafterpurlin::Model>(
        "rafterpurlin", "rafterpurlin/tests/data/new_position.rt3", &rafterpurlin::Model::ProjectName,
        [](const QByteArray& b, rafterpurlin::Model& m, QString& p) { return rafterpurlin::readDataBytes(b, m, &p); },
        [](const rafterpurlin::Model& m) { return rafterpurlin::dataFileBytes(m); }),
    {"rcbeam",
     [](const QString& n) {
         rcbeam::Model m;
         if (rcbeam::readDataBytes(programFile("rcbeam/tests/data/two_spans.cc2"), m) != rcbeam::ReadOutcome::Loaded)
             return QByteArray();
         m.suite.project.ProjectName = common::Cell(n);
         return rcbeam::dataFileBytes(m);
     },
     [](const QByteArray& bytes, QByteArray& again, QString& problem) {
         rcbeam::Model m;
         if (rcbeam::readDataBytes(bytes, m, nullptr, &problem) != rcbeam::ReadOutcome::Loaded)
             return QString();
         again = rcbeam::dataFileBytes(m);
         return m.suite.project.ProjectName.str();
     }},
    {"steelbeam",
     [](const QString& n) {
         steelbeam::Model m;
         if (steelbeam::readDataBytes(programFile("steelbeam/tests/data/two_spans.svt"), m)
             != steelbeam::ReadOutcome::Loaded)
             return QByteArray();
         m.suite.project.ProjectName = common::Cell(n);
         return steelbeam::dataFileBytes(m);
     },
     [](const QByteArray& bytes, QByteArray& again, QString& problem) {
         steelbeam::Model m;
         if (steelbeam::readDataBytes(bytes, m, nullptr, &problem) != steelbeam::ReadOutcome::Loaded)
             return QString();
         again = steelbeam::dataFileBytes(m);
         return m.suite.project.ProjectName.str();
     }},
    {"steelcolumn",
     [](const QString& n) {
         steelcolumn::Model m;
         if (steelcolumn::readDataFileBytes(programFile("steelcolumn/tests/data/hand_made.cst"), m)
             != steelcolumn::DataFileRead::Read)
             return QByteArray();
         m.ProjectName = n;
         return steelcolumn::dataFileBytes(m);
     },
     [](const QByteArray& bytes, QByteArray& again, QString& problem) {
         steelcolumn::Model m;
         if (steelcolumn::readDataFileBytes(bytes, m, nullptr, &problem, nullptr) != steelcolumn::DataFileRead::Read)
             return QString();
         again = steelcolumn::dataFileBytes(m);
         return m.ProjectName;
     }},
    {"timberbeam",
     [](const QString& n) {
         timberbeam::Model m;
         if (timberbeam::readDataBytes(programFile("timberbeam/tests/data/three_spans.tb3"), m).outcome
             != timberbeam::ReadOutcome::Loaded)
             return QByteArray();
         m.suite.project.ProjectName = common::Cell(n);
         return timberbeam::dataFileBytes(m);
     },
     [](const QByteArray& bytes, QByteArray& again, QString& problem) {
         timberbeam::Model m;
         const timberbeam::ReadResult r = timberbeam::readDataBytes(bytes, m);
         problem = r.problem;
         if (r.outcome != timberbeam::ReadOutcome::Loaded)
             return QString();
         again = timberbeam::dataFileBytes(m);
         return m.suite.project.ProjectName.str();
     }},
    {"timbercolumn",
     [](const QString& n) {
         timbercolumn::Model m;
         if (timbercolumn::readDataFileBytes(programFile("timbercolumn/tests/data/twelve_bar_loads.ps3"), m)
             != timbercolumn::DataFileRead::Read)
             return QByteArray();
         m.ProjectName = n;
         return timbercolumn::dataFileBytes(m);
     },
     [](const QByteArray& bytes, QByteArray& again, QString& problem) {
         timbercolumn::Model m;
         if (timbercolumn::readDataFileBytes(bytes, m, nullptr, &problem) != timbercolumn::DataFileRead::Read)
             return QString();
         again = timbercolumn::dataFileBytes(m);
         return m.ProjectName;
     }},
    {"timberdiaphragm",
     [](const QString& n) {
         timberdiaphragm::Model m;
         common::ProjectData project;
         if (timberdiaphragm::readProjectFile(programFile("timberdiaphragm/tests/data/new_position.pkd"), m, project)
             != timberdiaphragm::ProjectFileRead::Loaded)
             return QByteArray();
         project.ProjectName = common::Cell(n);
         return timberdiaphragm::projectFileBytes(m, project);
     },
     [](const QByteArray& bytes, QByteArray& again, QString& problem) {
         timberdiaphragm::Model m;
         common::ProjectData project;
         timberdiaphragm::ProjectFileReport report;
         const bool read = timberdiaphragm::readProjectFile(bytes, m, project, &report)
             == timberdiaphragm::ProjectFileRead::Loaded;
         problem = report.reason;
         if (!read)
             return QString();
         again = timberdiaphragm::projectFileBytes(m, project);
         return project.ProjectName.str();
     }},
    {"timberwall",
     [](const QString& n) {
         timberwall::Model m;
         common::ProjectData project;
         if (!timberwall::readProjectFile(programFile("timberwall/tests/data/new_wall.wlt"), m, project))
             return QByteArray();
         project.ProjectName = common::Cell(n);
         return timberwall::projectFileBytes(m, project);
     },
     [](const QByteArray& bytes, QByteArray& again, QString& problem) {
         timberwall::Model m;
         common::ProjectData project;
         if (!timberwall::readProjectFile(bytes, m, project, &problem))
             return QString();
         again = timberwall::projectFileBytes(m, project);
         return project.ProjectName.str();
     }},
    program<weldseam::WeldPosition>(
        "weldseam", "weldseam/tests/data/full_position.wds", &weldseam::WeldPosition::ProjectName,
        [](const QByteArray& b, weldseam::WeldPosition& w, QString& p) {
            return weldseam::readWeldBytes(b, w, &p) == weldseam::ReadOutcome::Read;
        },
        [](const weldseam::WeldPosition& w) { return weldseam::weldFileBytes(w); }),
    program<windbrace::Model>(
        "windbrace", nullptr, &windbrace::Model::ProjectName,
        [](const QByteArray& b, windbrace::Model& m, QString& p) { return windbrace::readDataBytes(b, m, &p); },
        [](const windbrace::Model& m) { return windbrace::dataFileBytes(m); }),
    // The files the programs share: the project list, the remark templates
    // (whose texts keep their lines) and a column's loads handed over.
    {"the project list Bdat.dat",
     [](const QString& n) {
         common::ProjectData project;
         project.ProjectName = common::Cell(n);
         common::ProjectList list;
         list.append(common::Cell(QStringLiteral("Nord")), QStringLiteral("/daten/"));
         return common::SettingsFiles::projectListBytes(project, list);
     },
     [](const QByteArray& bytes, QByteArray& again, QString& problem) {
         common::ProjectData project;
         common::ProjectList list;
         if (!common::readProjectListBytes(bytes, project, list, &problem))
             return QString();
         again = common::SettingsFiles::projectListBytes(project, list);
         return project.ProjectName.str();
     }},
    {"a remark template",
     [](const QString& n) {
         common::RemarkTemplateList list;
         list.count = 1;
         list.templates = {common::RemarkTemplate{n, QStringLiteral("Zeile 1\nZeile 2")}};
         return common::templateBytes(list);
     },
     [](const QByteArray& bytes, QByteArray& again, QString& problem) {
         common::RemarkTemplateList list;
         if (!common::readTemplateBytes(bytes, list, &problem) || list.templates.size() != 1)
             return QString();
         if (list.templates[0].text != QStringLiteral("Zeile 1\nZeile 2"))
             return QStringLiteral("text of its lines lost: ") + list.templates[0].text;
         again = common::templateBytes(list);
         return list.templates[0].name;
     }},
    {"a column's loads handed over",
     [](const QString& n) {
         common::LoadTransfer t;
         t.PositionText = n;
         return common::loadTransferBytes(t);
     },
     [](const QByteArray& bytes, QByteArray& again, QString& problem) {
         common::LoadTransfer t;
         if (common::readLoadTransferBytes(bytes, t, &problem) != common::LoadTransferRead::Complete)
             return QString();
         again = common::loadTransferBytes(t);
         return t.PositionText;
     }},
};

} // namespace

TEST(OldFiles, ALineEndSavedInsideTheProjectNameIsReadAsABlankAndSavedSo)
{
    const QByteArray quoted = "\"Halle S\xfc" "d\"";
    for (const OldFile& c : kFiles) {
        SCOPED_TRACE(c.what);
        const QByteArray today = c.saved(kName);
        ASSERT_EQ(today.count(quoted), 1);
        QByteArray old = today;
        old.replace(quoted, "\"Halle\r\nS\xfc" "d\"");
        QByteArray again;
        QString problem;
        EXPECT_EQ(c.reopened(old, again, problem).toStdString(), kName.toStdString());
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(again, today);
    }
}
