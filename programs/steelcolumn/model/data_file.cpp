#include "programs/steelcolumn/model/data_file.h"

#include "common/core/data_file_read.h"

#include "families/column/model/column_file.h"
#include "families/column/model/input_limits.h"
#include "common/core/load_transfer.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "platform/core/number_format.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace steelcolumn {

using common::Field;

QByteArray dataFileBytes(const Model& m)
{
    common::TextWriter w;
    w.record({Field::int16(std::int16_t(m.SystemKind)), Field::int16(std::int16_t(m.HeadRestraint))});
    w.record({Field::single(m.ColumnHeight)});
    w.record({Field::boolean(m.IncludeSelfWeight), Field::dbl(m.BucklingFactorY), Field::dbl(m.BucklingFactorZ),
              Field::boolean(m.ShowLoadValues), Field::single(m.PartialFactorSteel)});
    columns::writePosition(w, m.ProjectName, m.PositionNumber, m.ProjectDate, m.PositionText, m.remarks);
    const int nodes = std::clamp(m.NodeLoadCount, 0, kMaxLoadRows);
    const int bars = std::clamp(m.BarLoadCount, 0, kMaxLoadRows);
    columns::writeLoadRows(w, m.NodeLoads, nodes, kNodeLoadValues, m.BarLoads, bars, kBarLoadValues);
    w.record({Field::int16(std::int16_t(m.MaterialKind))});
    w.record({Field::int16(std::int16_t(m.ProfileIndex)), Field::int16(std::int16_t(m.ProfileFamily)),
              Field::boolean(m.IncreaseMplBy10Percent)});
    w.record({Field::dbl(m.FrameDesignNd), Field::dbl(m.FrameDesignMydHead), Field::dbl(m.FrameDesignMzdHead),
              Field::dbl(m.FrameDesignMydFoot), Field::dbl(m.FrameDesignMzdFoot), Field::dbl(m.FrameDesignVydMax),
              Field::dbl(m.FrameDesignVzdMax), Field::boolean(m.AccidentalSnow)});
    for (int c = 1; c <= kRemarkColumns; ++c)
        for (int r = 1; r <= kRemarkRows; ++r)
            w.record({Field::text(m.LoadRowRemarks(c, r))});
    w.record({Field::boolean(m.HeldAtHeadOnly), Field::dbl(m.ElasticModulus), Field::dbl(m.YieldStrength),
              Field::text(m.FreeMaterialName)});
    columns::writeRemarkLines(w, m.remarks);
    w.record({Field::dbl(m.ImpactLoadZ), Field::dbl(m.ImpactLoadY), Field::dbl(m.ImpactHeightZ),
              Field::dbl(m.ImpactHeightY)});
    return w.bytes();
}

namespace {

using F = common::RecordField;
using common::BoxRange;
using common::kAnyNumber;
using common::kAnySingle;

// A file may carry any value of a field's kind; the input boxes' limits bind
// only what is typed. A negative height, negative buckling factors, a
// negative E of the free material, a negative impact height and a load row
// the calculation cannot take the results they enter name as not formed. An
// E of 0 stands for not set, and the main window puts S235's value in, as it
// does for fy.

// Lines 1 to 7: system, height, factors, position and preliminary remarks.
void readSystem(common::TextRecords& rec, Model& m)
{
    // A system or restraint code outside the options is kept as written: the
    // main window sets no option for it, and nothing indexes a table by it.
    // The codes and counts of the file are whole numbers: a fraction is
    // taken rounded half to even, as a whole-number variable takes it.
    rec.read({F::number(m.SystemKind, common::kAnyInt16).rounded(),
              F::number(m.HeadRestraint, common::kAnyInt16).rounded()});
    rec.read({F::number(m.ColumnHeight, kAnySingle)});
    rec.read({F::truth(m.IncludeSelfWeight), F::number(m.BucklingFactorY, kAnyNumber),
              F::number(m.BucklingFactorZ, kAnyNumber), F::truth(m.ShowLoadValues),
              F::number(m.PartialFactorSteel, kAnySingle)});
    columns::readPosition(rec, m.ProjectName, m.PositionNumber, m.ProjectDate, m.PositionText, m.remarks);
}

// The load counts and rows, the material and the profile: every file of the
// program holds them. A profile index 0 (older files) or below stands for
// the first profile; replaced takes the notice that names it. A material
// code outside the options, a profile beyond its family's rows and a family
// code outside the list are kept as written (the profile list then takes the
// family's last row; a family outside the list lists no profile, and the
// table answers no row for it).
void readLoadsAndProfile(common::TextRecords& rec, Model& m, QStringList& replaced)
{
    int nodes = 0, bars = 0;
    if (rec.read({F::count(nodes, {0, kMaxLoadRows}).rounded(), F::count(bars, {0, kMaxLoadRows}).rounded()})) {
        clearLoadTables(m);
        columns::readLoadRows(rec, m.NodeLoads, nodes,
                              columns::LoadRowColumns<3>{columns::kNodeLoadListSizes, columns::kNodeLoadFileValues, true},
                              m.NodeLoadCount);
        columns::readLoadRows(rec, m.BarLoads, bars,
                              columns::LoadRowColumns<4>{columns::kBarLoadListSizes, columns::kBarLoadFileValues, true},
                              m.BarLoadCount);
    }
    rec.read({F::number(m.MaterialKind, common::kAnyInt16).rounded()});
    if (rec.read({F::number(m.ProfileIndex, common::kAnyInt16).rounded(),
                  F::number(m.ProfileFamily, common::kAnyInt16).rounded(),
                  F::truth(m.IncreaseMplBy10Percent)})) {
        if (m.ProfileIndex < 0)
            m.ProfileIndex = 0;
        common::zeroTo(m.ProfileIndex, 1, &replaced, QStringLiteral("Profil Nr."));
    }
}

// The records later versions added: a file that ends before one of them
// opens, and the notice names what took its new-position values.
void readLaterRecords(common::TextRecords& rec, Model& m)
{
    const QString frame = QStringLiteral("Bemessungslasten der Rahmenstütze, außergewöhnliche Schneelast");
    rec.read({F::number(m.FrameDesignNd, kAnyNumber), F::number(m.FrameDesignMydHead, kAnyNumber),
              F::number(m.FrameDesignMzdHead, kAnyNumber), F::number(m.FrameDesignMydFoot, kAnyNumber),
              F::number(m.FrameDesignMzdFoot, kAnyNumber), F::number(m.FrameDesignVydMax, kAnyNumber),
              F::number(m.FrameDesignVzdMax, kAnyNumber), F::truth(m.AccidentalSnow)},
             frame);
    columns::readLoadRowRemarks(rec, m.LoadRowRemarks, kRemarkColumns, kRemarkRows,
                                QStringLiteral("Bemerkungen der Lastzeilen"));
    rec.read({F::truth(m.HeldAtHeadOnly), F::number(m.ElasticModulus, kAnyNumber),
              F::number(m.YieldStrength, kAnyNumber), F::text(m.FreeMaterialName)},
             QStringLiteral("Kopfhalterung, freies Material"));
    columns::readRemarkLines(rec, m.remarks, QStringLiteral("Bemerkungszeilen"));
    // Load z, load y, height z, height y.
    rec.read({F::number(m.ImpactLoadZ, kAnyNumber), F::number(m.ImpactLoadY, kAnyNumber),
              F::number(m.ImpactHeightZ, kAnyNumber), F::number(m.ImpactHeightY, kAnyNumber)},
             QStringLiteral("Anpralllasten"));
}

} // namespace

DataFileRead readDataFileBytes(const QByteArray& bytes, Model& out, common::FilledValues* defaulted, QString* problem,
                               [[maybe_unused]] const common::ProfileTable* profiles)
{
    if (problem)
        problem->clear();
    if (defaulted)
        defaulted->clear();
    // Whatever happens, out gets its own results back when this returns.
    const common::ResultsAside<Model> aside(out);
    Model m = out;
    setNewFileDefaults(m);
    common::TextRecords rec(bytes);
    QStringList replaced;
    readSystem(rec, m);
    readLoadsAndProfile(rec, m, replaced);
    readLaterRecords(rec, m);
    return columns::finishRead<DataFileRead>(rec, m, out, replaced, defaulted, problem);
}

DataFileRead readDataFileBytes(const QByteArray& bytes, Model& out, common::FilledValues* defaulted)
{
    return readDataFileBytes(bytes, out, defaulted, nullptr, nullptr);
}

bool readDataFile(const QString& path, Model& out, DataFileRead* outcome, common::FilledValues* defaulted,
                  QString* problem, const common::ProfileTable* profiles)
{
    return columns::readFileAt(path, out, outcome, [&](const QByteArray& bytes, Model& m) {
        return readDataFileBytes(bytes, m, defaulted, problem, profiles);
    });
}

bool readDataFile(const QString& path, Model& out, DataFileRead* outcome, common::FilledValues* defaulted)
{
    return readDataFile(path, out, outcome, defaulted, nullptr, nullptr);
}

common::LoadTransfer loadTransferOf(const Model& m)
{
    common::LoadTransfer t;
    t.PositionNumber = common::Cell(m.PositionNumber);
    t.PositionText = m.PositionText;
    t.AccidentalSnow = m.AccidentalSnow;
    for (int a = 1; a <= 4; ++a)
        t.foot[std::size_t(a)] = m.FootValues[std::size_t(a)];
    return t;
}

QString loadTransferFileName(const QString& dataFile)
{
    return columns::loadTransferFileName(dataFile);
}

bool hasDataFileExtension(const QString& path)
{
    return path.endsWith(QLatin1String("cst"), Qt::CaseSensitive);
}

} // namespace steelcolumn
