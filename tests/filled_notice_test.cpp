// The notice after an older file, over the programs' own readers: a 0 that
// a file holds, read and replaced by a working value, is named as such and
// never as a value that could not be read; what a shorter file lacks keeps
// its wording.
#include "programs/crackwidth/model/position_file.h"
#include "programs/padfooting/model/data_file.h"
#include "programs/rcbeam/model/data_file.h"
#include "programs/steelcolumn/model/data_file.h"
#include "programs/timberbeam/model/data_file.h"
#include "programs/timberdiaphragm/model/project_file.h"
#include "programs/timberwall/model/project_file.h"
#include "programs/weldseam/model/data_file.h"

#include "common/core/data_file_read.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace {

QByteArray programFile(const char* relative)
{
    QFile f(QStringLiteral(BRAMIL_PROGRAMS_DIR "/") + QString::fromUtf8(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of bytes (CR LF), the first count of them, or with line n
// (from 1) replaced by text.
QByteArray firstLines(const QByteArray& bytes, int count)
{
    qsizetype at = 0;
    for (int i = 0; i < count && at >= 0; ++i)
        at = bytes.indexOf('\n', at) + 1;
    return bytes.left(at);
}
QByteArray withLine(const QByteArray& bytes, int n, const QByteArray& text)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines[n - 1] = text + '\r';
    return lines.join('\n');
}

struct OlderFile {
    const char* what;
    // Reads the file through the program's reader; problem takes a refusal.
    std::function<common::FilledValues(QString& problem)> read;
    // The notice after "Die Datei <path> ".
    QString notice;
};

const QString kPath = QStringLiteral("/daten/alt.pos");

QString replaced(const char* values)
{
    return QStringLiteral("hält an diesen Stellen eine 0, wie ältere Versionen sie schrieben; die 0 wurde ersetzt:\n")
        + QString::fromUtf8(values);
}

const OlderFile kFiles[] = {
    {"weldseam, plate thickness 0",
     [](QString& problem) {
         common::FilledValues f;
         weldseam::WeldPosition p;
         const QByteArray file = programFile("weldseam/tests/data/new_position.wds");
         if (weldseam::readWeldBytes(file, p, &problem) != weldseam::ReadOutcome::Read)
             return f;
         p.PlateThickness = 0;
         weldseam::readWeldBytes(weldseam::weldFileBytes(p), p, &problem, &f);
         return f;
     },
     replaced("Zeile 24: Blechdicke t = 10")},
    {"padfooting, socket kind 0",
     [](QString& problem) {
         common::FilledValues f;
         padfooting::Model m;
         m.SocketKind = 0;
         padfooting::Model read;
         padfooting::readDataBytes(padfooting::dataFileBytes(m), read, &f, &problem);
         return f;
     },
     replaced("Zeile 531: Köcherart = 1")},
    {"timberwall, board of sheathing 1 is 0",
     [](QString& problem) {
         common::FilledValues f;
         timberwall::Model m;
         common::ProjectData p;
         if (!timberwall::readProjectFile(programFile("timberwall/tests/data/new_wall.wlt"), m, p, &problem))
             return f;
         m.Sheathing1BoardIndex = 0;
         timberwall::Model read;
         common::ProjectData project;
         timberwall::readProjectFile(timberwall::projectFileBytes(m, p), read, project, &problem, &f);
         return f;
     },
     replaced("Zeile 18: Platte der Beplankung 1 = 1")},
    {"timberdiaphragm, board of sheathing 2 is 0",
     [](QString& problem) {
         const QByteArray file = programFile("timberdiaphragm/tests/data/new_position.pkd");
         timberdiaphragm::Model m;
         common::ProjectData p;
         timberdiaphragm::ProjectFileReport report;
         timberdiaphragm::readProjectFile(withLine(file, 36, "0,0,#FALSE#,3,0"), m, p, &report);
         problem = report.reason;
         return report.defaulted;
     },
     replaced("Zeile 36: Platte der Beplankung 2 = 1")},
    {"crackwidth, restraint 0",
     [](QString& problem) {
         common::FilledValues f;
         crackwidth::PositionData p;
         p.PositionNumber = QStringLiteral("1");
         p.inputs.RestraintKind = 0;
         crackwidth::PositionData read;
         crackwidth::readPositionBytes(crackwidth::positionFileBytes(p), read, &f, &problem);
         return f;
     },
     replaced("Zeile 5: Zwangsart = 1")},
    {"rcbeam, joint width 0",
     [](QString& problem) {
         common::FilledValues f;
         rcbeam::Model m;
         m.JointWidth = 0;
         rcbeam::Model read;
         rcbeam::readDataBytes(rcbeam::dataFileBytes(m), read, &f, &problem);
         return f;
     },
     replaced("Fugenbreite = 10")},
    {"timberbeam, user material 0",
     [](QString& problem) {
         const QByteArray file = programFile("timberbeam/tests/data/three_spans.tb3");
         timberbeam::Model m;
         const timberbeam::ReadResult r
             = timberbeam::readDataBytes(withLine(file, 370, "0,#FALSE#,#TRUE#,0.8,0,0,0,0,0"), m);
         problem = r.problem;
         return r.defaulted;
     },
     replaced("eigener Baustoff Nr. = 1")},
    {"steelcolumn, profile 0",
     [](QString& problem) {
         common::FilledValues f;
         steelcolumn::Model m;
         m.ProfileIndex = 0;
         steelcolumn::Model read;
         steelcolumn::readDataFileBytes(steelcolumn::dataFileBytes(m), read, &f, &problem, nullptr);
         return f;
     },
     replaced("Profil Nr. = 1")},
    // A shorter file alone: the wording of a value not read stays.
    {"timberdiaphragm, ending after the point loads",
     [](QString& problem) {
         const QByteArray file = programFile("timberdiaphragm/tests/data/new_position.pkd");
         timberdiaphragm::Model m;
         common::ProjectData p;
         timberdiaphragm::ProjectFileReport report;
         timberdiaphragm::readProjectFile(firstLines(file, 33), m, p, &report);
         problem = report.reason;
         return report.defaulted;
     },
     QStringLiteral("ist unvollständig. Diese Werte konnten nicht gelesen werden und stehen auf den Vorgabewerten:\n"
                    "Plattenformat und Verlegerichtung; Biegemomente in Randgurten und Verteilern; "
                    "Flächenlasten und Plattenwahl")},
    // Both in one file: a restraint 0 and the loads' line missing.
    {"crackwidth, restraint 0 and no loads' line",
     [](QString& problem) {
         common::FilledValues f;
         crackwidth::PositionData p;
         p.PositionNumber = QStringLiteral("1");
         p.inputs.RestraintKind = 0;
         crackwidth::PositionData read;
         crackwidth::readPositionBytes(firstLines(crackwidth::positionFileBytes(p), 12), read, &f, &problem);
         return f;
     },
     QStringLiteral("ist unvollständig. Diese Werte konnten nicht gelesen werden und stehen auf den Vorgabewerten:\n"
                    "Md; Nd; fct,eff im frühen Betonalter; freier Stabdurchmesser; Bemessung nach DBV-07\n"
                    "Außerdem hält sie an diesen Stellen eine 0, wie ältere Versionen sie schrieben; "
                    "die 0 wurde ersetzt:\nZeile 5: Zwangsart = 1")},
};

} // namespace

TEST(FilledNotice, AZeroReadAndReplacedIsNamedApartFromWhatWasNotRead)
{
    for (const OlderFile& c : kFiles) {
        SCOPED_TRACE(c.what);
        QString problem;
        const common::FilledValues filled = c.read(problem);
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(common::filledValuesNotice(kPath, filled).toStdString(),
                  (QStringLiteral("Die Datei ") + kPath + QLatin1Char(' ') + c.notice).toStdString());
    }
}
