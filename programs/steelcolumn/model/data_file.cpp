#include "programs/steelcolumn/model/data_file.h"

#include "common/core/data_file_read.h"

#include "families/column/model/column_file.h"
#include "families/column/model/input_limits.h"
#include "programs/steelcolumn/model/input_limits.h"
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
    columns::writeRemarkLines(w, m.remarks, kMaxRemarkLines);
    w.record({Field::dbl(m.ImpactLoadZ), Field::dbl(m.ImpactLoadY), Field::dbl(m.ImpactHeightZ),
              Field::dbl(m.ImpactHeightY)});
    return w.bytes();
}

namespace {

using F = common::RecordField;

// fy and E of the free material: 0 stands for not set (the main window
// puts S235's values in), any other value lies in its box.
F materialValue(double& v, const common::BoxRange& box)
{
    return F::number(v, box).orZero();
}

// Lines 1 to 7: system, height, factors, position and preliminary remarks.
void readSystem(common::TextRecords& rec, Model& m)
{
    rec.read({F::number(m.SystemKind, {1, 4}), F::number(m.HeadRestraint, {1, 3})});
    // Checked as written, so that the 0.01 m the box takes (0.00999... as a
    // float) reads back.
    double height = m.ColumnHeight;
    if (rec.read({F::number(height, kHeightBox)}))
        m.ColumnHeight = float(height);
    rec.read({F::checkBox(m.IncludeSelfWeight), F::number(m.BucklingFactorY, kBucklingFactorBox),
              F::number(m.BucklingFactorZ, kBucklingFactorBox), F::checkBox(m.ShowLoadValues),
              F::number(m.PartialFactorSteel, kPartialFactorBox)});
    columns::readPosition(rec, m.ProjectName, m.PositionNumber, m.ProjectDate, m.PositionText, m.remarks);
}

// The load counts and rows, the material and the profile: every file of the
// program holds them. A profile index 0 (older files) stands for the first
// profile; replaced takes the notice that names it.
void readLoadsAndProfile(common::TextRecords& rec, Model& m, const common::ProfileTable* profiles,
                         QStringList& replaced)
{
    int nodes = 0, bars = 0;
    if (rec.read({F::count(nodes, {0, kMaxLoadRows}), F::count(bars, {0, kMaxLoadRows})})) {
        clearLoadTables(m);
        columns::readLoadRows(rec, m.NodeLoads, nodes,
                              columns::LoadRowColumns<3>{columns::kNodeLoadListSizes, columns::kNodeLoadValueBoxes},
                              m.NodeLoadCount);
        columns::readLoadRows(rec, m.BarLoads, bars,
                              columns::LoadRowColumns<4>{columns::kBarLoadListSizes, columns::kBarLoadValueBoxes},
                              m.BarLoadCount);
    }
    rec.read({F::number(m.MaterialKind, {1, 3})});
    if (rec.read({F::number(m.ProfileIndex, {0, common::kProfileRowCapacity}),
                  F::number(m.ProfileFamily, {1, kProfileFamilyCount}).refuseIf([&m, profiles] {
                      const int rows = profiles ? profiles->count(m.ProfileFamily) : m.ProfileIndex;
                      return m.ProfileIndex <= rows
                                 ? QString()
                                 : QStringLiteral("Das Profil Nr. %1 steht nicht in der Profilreihe (sie hält %2 Profile).")
                                       .arg(m.ProfileIndex)
                                       .arg(rows);
                  }),
                  F::checkBox(m.IncreaseMplBy10Percent)}))
        common::zeroTo(m.ProfileIndex, 1, &replaced, QStringLiteral("Profil Nr."));
}

// The records later versions added: a file that ends before one of them
// opens, and the notice names what took its new-position values.
void readLaterRecords(common::TextRecords& rec, Model& m)
{
    const QString frame = QStringLiteral("Bemessungslasten der Rahmenstütze, außergewöhnliche Schneelast");
    rec.read({F::number(m.FrameDesignNd, kDesignForceBox), F::number(m.FrameDesignMydHead, kDesignForceBox),
              F::number(m.FrameDesignMzdHead, kDesignForceBox), F::number(m.FrameDesignMydFoot, kDesignForceBox),
              F::number(m.FrameDesignMzdFoot, kDesignForceBox), F::number(m.FrameDesignVydMax, kDesignShearBox),
              F::number(m.FrameDesignVzdMax, kDesignShearBox), F::checkBox(m.AccidentalSnow)},
             frame);
    columns::readLoadRowRemarks(rec, m.LoadRowRemarks, kRemarkColumns, kRemarkRows,
                                QStringLiteral("Bemerkungen der Lastzeilen"));
    rec.read({F::checkBox(m.HeldAtHeadOnly), materialValue(m.ElasticModulus, kElasticModulusBox),
              materialValue(m.YieldStrength, kYieldStrengthBox), F::text(m.FreeMaterialName)},
             QStringLiteral("Kopfhalterung, freies Material"));
    columns::readRemarkLines(rec, m.remarks, kMaxRemarkLines, QStringLiteral("Bemerkungszeilen"));
    // Load z, load y, height z, height y.
    rec.read({F::number(m.ImpactLoadZ, columns::kImpactLoadBox), F::number(m.ImpactLoadY, columns::kImpactLoadBox),
              F::number(m.ImpactHeightZ, columns::kImpactHeightBox),
              F::number(m.ImpactHeightY, columns::kImpactHeightBox)},
             QStringLiteral("Anpralllasten"));
}

} // namespace

DataFileRead readDataFileBytes(const QByteArray& bytes, Model& out, common::FilledValues* defaulted, QString* problem,
                               const common::ProfileTable* profiles)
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
    readLoadsAndProfile(rec, m, profiles, replaced);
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
