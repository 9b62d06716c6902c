#include "programs/crackwidth/model/position_file.h"

#include "programs/crackwidth/model/box_limits.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "common/core/data_file_read.h"

#include <QFile>
#include <QList>

#include <cmath>

namespace crackwidth {

using common::Field;

QString withDataFileExtension(const QString& path)
{
    return common::withFileExtension(path, QStringLiteral("ck3"));
}

bool hasDataFileExtension(const QString& path)
{
    return path.size() >= 3 && path.endsWith(kDataFileExtension, Qt::CaseSensitive);
}

namespace {

common::TextWriter writerFor(const PositionData& p)
{
    const CrackInputs& in = p.inputs;
    common::TextWriter w;
    w.record({Field::dbl(in.SectionHeight)});
    w.record({Field::single(in.SectionWidth)});
    w.record({Field::dbl(in.AxisDistance)});
    w.record({Field::int16(in.ConcreteClassIndex)});
    w.record({Field::int16(in.RestraintKind)});
    w.record({Field::single(in.BarDiameter), Field::single(in.CrackWidthClass)});
    w.record({Field::any(p.ProjectName), Field::text(p.PositionNumber), Field::text(p.ProjectDate)});
    for (const QString& line : p.RemarkLines)
        w.record({Field::text(line)});
    w.record({Field::int16(in.ConcreteAge)});
    w.record({Field::text(p.PositionText)});
    w.record({Field::dbl(in.DesignMoment), Field::dbl(in.DesignNormalForce), Field::boolean(in.EarlyAgeMinFcteff),
              Field::boolean(in.FreeBarDiameter), Field::boolean(in.ThickMemberDbv)});
    return w;
}

} // namespace

QByteArray positionFileBytes(const PositionData& p)
{
    return writerFor(p).bytes();
}

bool savePositionFile(const QString& path, const PositionData& p, QString* error)
{
    return writerFor(p).saveTo(path, error);
}

ReadOutcome readPositionFile(const QString& path, PositionData& p, common::FilledValues* filled, QString* problem)
{
    if (problem)
        problem->clear();
    return common::readDataFileWith(path, ReadOutcome::Missing, readPositionBytes, p, filled, problem);
}

namespace {

using F = common::RecordField;

// A value of a list, an option or a box: an empty field reads as 0, as the
// format writes an empty value.
template <class T>
F boxValue(T& v, common::BoxRange r, const char* name)
{
    return F::number(v, r).named(QString::fromUtf8(name));
}

// A value of a numeric box: the box shows what the file holds, also beyond
// the limits of a typed entry, and the calculation gives no result for a
// section it cannot compute.
F boxNumber(double& v, const char* name)
{
    return boxValue(v, common::kAnyNumber, name);
}
F boxNumber(float& v, const char* name)
{
    return boxValue(v, common::kAnySingle, name);
}

// Lines 1 to 6: the section, the concrete class, the restraint, the bar
// diameter and the crack width. A d1 from h/2 on opens as well: the window
// holds it below h/2 when it takes the inputs. The class, the restraint and
// (line 11) the age are whole numbers: a fraction is taken rounded half to
// even, as a whole-number variable takes it.
void readSection(common::TextRecords& rec, CrackInputs& in)
{
    rec.read({boxNumber(in.SectionHeight, "Höhe h")});
    rec.read({boxNumber(in.SectionWidth, "Breite b")});
    rec.read({boxNumber(in.AxisDistance, "Achsabstand d1")});
    // A class beyond the list chooses no entry, so the window keeps the one
    // it shows; 0 leaves the list without a choice, and the calculation then
    // takes the last class.
    rec.read({boxValue(in.ConcreteClassIndex, common::kAnyInt16, "Betonfestigkeitsklasse").rounded()});
    // 0 stands for the first option, as the window reads it; the notice
    // names it. Another kind chooses no option, so the window keeps the one
    // it shows.
    rec.read({boxValue(in.RestraintKind, common::kAnyInt16, "Zwangsart")
                  .rounded()
                  .zeroFilled(1, QStringLiteral("Zwangsart"))});
    // Likewise for the crack width, whose class the list rounds; a class the
    // list takes as no choice leaves the position without one, and the
    // calculation without a result.
    rec.read({boxNumber(in.BarDiameter, "Stabdurchmesser"),
              boxValue(in.CrackWidthClass, common::kAnySingle, "zul. Rissweite wk")});
}

// Lines 7 to 13: the project data, the concrete age, the loads and the
// switches.
void readProjectAndLoads(common::TextRecords& rec, PositionData& d)
{
    CrackInputs& in = d.inputs;
    rec.read({F::value(d.ProjectName).named(QStringLiteral("Projekt")),
              F::text(d.PositionNumber).named(QStringLiteral("Position")),
              F::text(d.ProjectDate).named(QStringLiteral("Datum"))});
    for (std::size_t i = 0; i < d.RemarkLines.size(); ++i)
        rec.read({F::text(d.RemarkLines[i]).named(QStringLiteral("Bemerkungen Zeile %1").arg(i + 1))});
    // Any age but the first is the hardened concrete.
    rec.read({boxValue(in.ConcreteAge, common::kAnyInt16, "Betonalter")
                  .rounded()
                  .zeroFilled(1, QStringLiteral("Betonalter"))});
    rec.read({F::text(d.PositionText).named(QStringLiteral("Bemerkung der Projektdaten"))});
    // The switches are Boolean: any number but 0 is on, an empty switch is
    // off, as the format writes an empty value.
    rec.read({boxNumber(in.DesignMoment, "Md"), boxNumber(in.DesignNormalForce, "Nd"),
              F::truth(in.EarlyAgeMinFcteff).named(QStringLiteral("fct,eff im frühen Betonalter")),
              F::truth(in.FreeBarDiameter).named(QStringLiteral("freier Stabdurchmesser")),
              F::truth(in.ThickMemberDbv).named(QStringLiteral("Bemessung nach DBV-07"))});
}

} // namespace

int crackWidthEntry(float crackWidthClass)
{
    const double entry = std::nearbyint(double(crackWidthClass) - 1);
    return entry >= -1 && entry < kCrackWidthClasses ? int(entry) : kCrackWidthClasses;
}

ReadOutcome readPositionBytes(const QByteArray& bytes, PositionData& p, common::FilledValues* filled, QString* problem)
{
    if (problem)
        problem->clear();
    // A file that ends early leaves the inputs it lacks as the window shows
    // them, from the position open before. Its project data and remarks,
    // which the window does not show but the page prints and the next save
    // writes, start as those of a new position instead, so no text of another
    // position ends up in this one; the project name stays the one already open.
    PositionData d;
    d.inputs = p.inputs;
    d.ProjectName = p.ProjectName;
    d.PositionNumber = QStringLiteral("1");
    // An older, shorter file ends after any whole value; a comma before a
    // line end is followed by an empty value.
    common::TextRecords rec(bytes, {.endsAfterAnyField = true, .emptyFieldBeforeTheLineEnd = true});
    QString refusal;
    if (rec.onlyBlankLinesLeft()) {
        refusal = QStringLiteral("Die Datei ist leer.");
    } else {
        readSection(rec, d.inputs);
        readProjectAndLoads(rec, d);
        if (!rec.finish())
            refusal = rec.problem();
    }
    if (!refusal.isEmpty()) {
        if (problem)
            *problem = refusal;
        return ReadOutcome::Refused;
    }
    p = d;
    const common::FilledValues named = rec.filledValues();
    if (filled)
        *filled = named;
    return named.isEmpty() ? ReadOutcome::Complete : ReadOutcome::Damaged;
}

} // namespace crackwidth
