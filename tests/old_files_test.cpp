// Older versions saved a line end pasted into a project name as it stood,
// inside the quotes: every program's file of that kind opens with the name
// as it stood, its line end too, and is saved back byte for byte as it was
// read; so do the project list, a remark template and a column's loads.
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
    // The name is taken on one line, a blank for each line end.
    bool nameOnOneLine = false;
};

void setName(common::Cell& c, const QString& n)
{
    c = common::Cell(n);
}
void setName(QString& s, const QString& n)
{
    s = n;
}
QString nameText(const common::Cell& c)
{
    return c.str();
}
QString nameText(const QString& s)
{
    return s;
}

// A program's file: read(bytes, state, problem) opens it, write(state) saves
// it, name(state) is where the state keeps the project name.
template <class State, class Name, class Read, class Write>
OldFile program(const char* what, const char* fixture, Name name, Read read, Write write)
{
    return {what,
            [=](const QString& n) {
                State s;
                QString problem;
                if (fixture && !read(programFile(fixture), s, problem))
                    return QByteArray();
                setName(name(s), n);
                return write(s);
            },
            [=](const QByteArray& bytes, QByteArray& again, QString& problem) {
                State s;
                if (!read(bytes, s, problem))
                    return QString();
                again = write(s);
                return nameText(name(s));
            }};
}

// A program whose project data stand beside its model.
template <class Model>
struct WithProject {
    Model m;
    common::ProjectData project;
};

template <class Model>
common::Cell& projectName(WithProject<Model>& s)
{
    return s.project.ProjectName;
}

template <class Model>
common::Cell& suiteProjectName(Model& m)
{
    return m.suite.project.ProjectName;
}

const QString kName = QStringLiteral("Halle Süd");

const OldFile kFiles[] = {
    program<contrafter::Model>(
        "contrafter", "contrafter/tests/data/hand_written.ct3",
        [](contrafter::Model& m) -> auto& { return m.ProjectName; },
        [](const QByteArray& b, contrafter::Model& m, QString& p) { return contrafter::readDataBytes(b, m, &p); },
        [](const contrafter::Model& m) { return contrafter::dataFileBytes(m); }),
    program<crackwidth::PositionData>(
        "crackwidth", nullptr, [](crackwidth::PositionData& d) -> auto& { return d.ProjectName; },
        [](const QByteArray& b, crackwidth::PositionData& d, QString& p) {
            return crackwidth::readPositionBytes(b, d, nullptr, &p) == crackwidth::ReadOutcome::Complete;
        },
        [](const crackwidth::PositionData& d) { return crackwidth::positionFileBytes(d); }),
    program<WithProject<masonrywall::Model>>(
        "masonrywall", "masonrywall/tests/data/neubau.bk3", projectName<masonrywall::Model>,
        [](const QByteArray& b, WithProject<masonrywall::Model>& s, QString& p) {
            return masonrywall::readDataBytes(b, s.m, s.project, &p);
        },
        [](const WithProject<masonrywall::Model>& s) { return masonrywall::dataFileBytes(s.m, s.project); }),
    program<padfooting::Model>(
        "padfooting", "padfooting/tests/data/loads.pd2", [](padfooting::Model& m) -> auto& { return m.ProjectName; },
        [](const QByteArray& b, padfooting::Model& m, QString& p) {
            return padfooting::readDataBytes(b, m, nullptr, &p) == padfooting::ReadOutcome::Loaded;
        },
        [](const padfooting::Model& m) { return padfooting::dataFileBytes(m); }),
    program<planeframe::Model>(
        "planeframe", "planeframe/model/tests/data/frame_small.fr4",
        [](planeframe::Model& m) -> auto& { return m.project().ProjectName; },
        [](const QByteArray& b, planeframe::Model& m, QString& p) {
            return planeframe::readProjectRecords(b, m, nullptr, &p);
        },
        [](const planeframe::Model& m) { return planeframe::projectFileBytes(m); }),
    program<rafterpurlin::Model>(
        "rafterpurlin", "rafterpurlin/tests/data/new_position.rt3",
        [](rafterpurlin::Model& m) -> auto& { return m.ProjectName; },
        [](const QByteArray& b, rafterpurlin::Model& m, QString& p) { return rafterpurlin::readDataBytes(b, m, &p); },
        [](const rafterpurlin::Model& m) { return rafterpurlin::dataFileBytes(m); }),
    program<rcbeam::Model>(
        "rcbeam", "rcbeam/tests/data/two_spans.cc2", suiteProjectName<rcbeam::Model>,
        [](const QByteArray& b, rcbeam::Model& m, QString& p) {
            return rcbeam::readDataBytes(b, m, nullptr, &p) == rcbeam::ReadOutcome::Loaded;
        },
        [](const rcbeam::Model& m) { return rcbeam::dataFileBytes(m); }),
    program<steelbeam::Model>(
        "steelbeam", "steelbeam/tests/data/two_spans.svt", suiteProjectName<steelbeam::Model>,
        [](const QByteArray& b, steelbeam::Model& m, QString& p) {
            return steelbeam::readDataBytes(b, m, nullptr, &p) == steelbeam::ReadOutcome::Loaded;
        },
        [](const steelbeam::Model& m) { return steelbeam::dataFileBytes(m); }),
    program<steelcolumn::Model>(
        "steelcolumn", "steelcolumn/tests/data/hand_made.cst",
        [](steelcolumn::Model& m) -> auto& { return m.ProjectName; },
        [](const QByteArray& b, steelcolumn::Model& m, QString& p) {
            return steelcolumn::readDataFileBytes(b, m, nullptr, &p, nullptr) == steelcolumn::DataFileRead::Read;
        },
        [](const steelcolumn::Model& m) { return steelcolumn::dataFileBytes(m); }),
    program<timberbeam::Model>(
        "timberbeam", "timberbeam/tests/data/three_spans.tb3", suiteProjectName<timberbeam::Model>,
        [](const QByteArray& b, timberbeam::Model& m, QString& p) {
            const timberbeam::ReadResult r = timberbeam::readDataBytes(b, m);
            p = r.problem;
            return r.outcome == timberbeam::ReadOutcome::Loaded;
        },
        [](const timberbeam::Model& m) { return timberbeam::dataFileBytes(m); }),
    program<timbercolumn::Model>(
        "timbercolumn", "timbercolumn/tests/data/twelve_bar_loads.ps3",
        [](timbercolumn::Model& m) -> auto& { return m.ProjectName; },
        [](const QByteArray& b, timbercolumn::Model& m, QString& p) {
            return timbercolumn::readDataFileBytes(b, m, nullptr, &p) == timbercolumn::DataFileRead::Read;
        },
        [](const timbercolumn::Model& m) { return timbercolumn::dataFileBytes(m); }),
    program<WithProject<timberdiaphragm::Model>>(
        "timberdiaphragm", "timberdiaphragm/tests/data/new_position.pkd", projectName<timberdiaphragm::Model>,
        [](const QByteArray& b, WithProject<timberdiaphragm::Model>& s, QString& p) {
            timberdiaphragm::ProjectFileReport report;
            const bool read = timberdiaphragm::readProjectFile(b, s.m, s.project, &report)
                == timberdiaphragm::ProjectFileRead::Loaded;
            p = report.reason;
            return read;
        },
        [](const WithProject<timberdiaphragm::Model>& s) { return timberdiaphragm::projectFileBytes(s.m, s.project); }),
    program<WithProject<timberwall::Model>>(
        "timberwall", "timberwall/tests/data/new_wall.wlt", projectName<timberwall::Model>,
        [](const QByteArray& b, WithProject<timberwall::Model>& s, QString& p) {
            return timberwall::readProjectFile(b, s.m, s.project, &p);
        },
        [](const WithProject<timberwall::Model>& s) { return timberwall::projectFileBytes(s.m, s.project); }),
    program<weldseam::WeldPosition>(
        "weldseam", "weldseam/tests/data/full_position.wds",
        [](weldseam::WeldPosition& w) -> auto& { return w.ProjectName; },
        [](const QByteArray& b, weldseam::WeldPosition& w, QString& p) {
            return weldseam::readWeldBytes(b, w, &p) == weldseam::ReadOutcome::Read;
        },
        [](const weldseam::WeldPosition& w) { return weldseam::weldFileBytes(w); }),
    program<windbrace::Model>(
        "windbrace", nullptr, [](windbrace::Model& m) -> auto& { return m.ProjectName; },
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
         list.templates = {common::RemarkTemplate{n, QStringLiteral("Zeile 1\r\nZeile 2")}};
         return common::templateBytes(list);
     },
     [](const QByteArray& bytes, QByteArray& again, QString& problem) {
         common::RemarkTemplateList list;
         if (!common::readTemplateBytes(bytes, list, &problem) || list.templates.size() != 1)
             return QString();
         if (list.templates[0].text != QStringLiteral("Zeile 1\r\nZeile 2"))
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

TEST(OldFiles, ALineEndSavedInsideTheProjectNameIsReadAndSavedAsItStands)
{
    const QByteArray quoted = "\"Halle S\xfc"
                              "d\"";
    for (const OldFile& c : kFiles) {
        SCOPED_TRACE(c.what);
        const QByteArray today = c.saved(kName);
        ASSERT_EQ(today.count(quoted), 1);
        QByteArray old = today;
        old.replace(quoted,
                    "\"Halle\r\nS\xfc"
                    "d\"");
        QByteArray again;
        QString problem;
        EXPECT_EQ(c.reopened(old, again, problem).toStdString(),
                  c.nameOnOneLine ? kName.toStdString() : std::string("Halle\r\nSüd"));
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(again, c.nameOnOneLine ? today : old);
    }
}
