#include "programs/crackwidth/model/position_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"

#include <QFile>
#include <QList>

#include <cctype>
#include <initializer_list>
#include <type_traits>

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

ReadOutcome readPositionFile(const QString& path, PositionData& p, QStringList* replaced)
{
    return common::readDataFileWith(path, ReadOutcome::Missing, readPositionBytes, p, replaced);
}

ReadOutcome readPositionBytes(const QByteArray& bytes, PositionData& p, QStringList* replaced)
{
    // A field that fails takes the value of a new position; the project name
    // of a new position is the one already open.
    PositionData d;
    d.ProjectName = p.ProjectName;
    PositionData defaults = d;
    defaults.PositionNumber = QStringLiteral("1");
    CrackInputs& in = d.inputs;
    const CrackInputs& def = defaults.inputs;
    QStringList bad;
    auto replace = [&bad](const char* name) {
        if (!bad.contains(QString::fromUtf8(name)))
            bad << QString::fromUtf8(name);
    };

    // Each line stands alone, so a damaged line never shifts the ones after it.
    // The format has 13 lines: more are never split off.
    QList<QByteArray> lines = common::firstLines(bytes, 14);
    auto lineReader = [&lines](int number) {
        QByteArray line = number <= lines.size() ? lines[number - 1] : QByteArray();
        if (line.endsWith('\r'))
            line.chop(1);
        // A text whose closing quote is missing stays in its line.
        if (line.count('"') % 2 == 1)
            line += '"';
        // A line that the file ends is whole; a last line without its end
        // was cut, and its reader says so.
        return common::TextReader(number < lines.size() ? line + "\r\n" : line);
    };
    auto number = [&bad](auto& target, auto fallback, common::TextReader& r, double lo, double hi, const char* name) {
        double v = 0;
        if (r.readDouble(v) && v >= lo && v <= hi) {
            target = static_cast<std::remove_reference_t<decltype(target)>>(v);
        } else {
            target = fallback;
            bad << QString::fromUtf8(name);
        }
    };
    auto whole = [&bad](std::int16_t& target, std::int16_t fallback, common::TextReader& r, int lo, int hi,
                        const char* name) {
        std::int16_t v = 0;
        if (r.readInt16(v) && v >= lo && v <= hi) {
            target = v;
        } else {
            target = fallback;
            bad << QString::fromUtf8(name);
        }
    };
    auto text = [&bad](QString& target, const QString& fallback, common::TextReader& r, const char* name) {
        if (!r.readText(target)) {
            target = fallback;
            bad << QString::fromUtf8(name);
        }
    };
    auto flag = [&bad](bool& target, bool fallback, common::TextReader& r, const char* name) {
        if (!r.readBool(target)) {
            target = fallback;
            bad << QString::fromUtf8(name);
        }
    };
    // A line that holds a field more than it should (a comma too many): its
    // values may stand one place off, so all of them take the new
    // position's values.
    auto ended = [&](const common::TextReader& r, std::initializer_list<const char*> names, auto reset) {
        if (r.failed() || r.lastFieldEndedItsLine())
            return;
        reset();
        for (const char* n : names)
            replace(n);
    };

    common::TextReader r1 = lineReader(1);
    number(in.SectionHeight, def.SectionHeight, r1, 5, 500, "Höhe h");
    ended(r1, {"Höhe h"}, [&] { in.SectionHeight = def.SectionHeight; });
    common::TextReader r2 = lineReader(2);
    number(in.SectionWidth, def.SectionWidth, r2, 5, 1000, "Breite b");
    ended(r2, {"Breite b"}, [&] { in.SectionWidth = def.SectionWidth; });
    common::TextReader r3 = lineReader(3);
    number(in.AxisDistance, def.AxisDistance, r3, 1, 15, "Achsabstand d1");
    ended(r3, {"Achsabstand d1"}, [&] { in.AxisDistance = def.AxisDistance; });
    common::TextReader r4 = lineReader(4);
    whole(in.ConcreteClassIndex, def.ConcreteClassIndex, r4, 1, 9, "Betonfestigkeitsklasse");
    ended(r4, {"Betonfestigkeitsklasse"}, [&] { in.ConcreteClassIndex = def.ConcreteClassIndex; });
    common::TextReader r5 = lineReader(5);
    whole(in.RestraintKind, def.RestraintKind, r5, 0, 3, "Zwangsart");
    ended(r5, {"Zwangsart"}, [&] { in.RestraintKind = def.RestraintKind; });
    common::TextReader r6 = lineReader(6);
    number(in.BarDiameter, def.BarDiameter, r6, 0, 50, "Stabdurchmesser");
    number(in.CrackWidthClass, def.CrackWidthClass, r6, 1, 6, "zul. Rissweite wk");
    ended(r6, {"Stabdurchmesser", "zul. Rissweite wk"}, [&] {
        in.BarDiameter = def.BarDiameter;
        in.CrackWidthClass = def.CrackWidthClass;
    });
    common::TextReader r7 = lineReader(7);
    if (!r7.readAny(d.ProjectName)) {
        d.ProjectName = defaults.ProjectName;
        bad << QStringLiteral("Projekt");
    }
    text(d.PositionNumber, defaults.PositionNumber, r7, "Position");
    text(d.ProjectDate, defaults.ProjectDate, r7, "Datum");
    ended(r7, {"Projekt", "Position", "Datum"}, [&] {
        d.ProjectName = defaults.ProjectName;
        d.PositionNumber = defaults.PositionNumber;
        d.ProjectDate = defaults.ProjectDate;
    });
    for (int i = 0; i < 3; ++i) {
        common::TextReader r = lineReader(8 + i);
        const QByteArray name = "Bemerkungen Zeile " + QByteArray::number(i + 1);
        text(d.RemarkLines[std::size_t(i)], QString(), r, name.constData());
        ended(r, {name.constData()}, [&] { d.RemarkLines[std::size_t(i)].clear(); });
    }
    common::TextReader r11 = lineReader(11);
    whole(in.ConcreteAge, def.ConcreteAge, r11, 0, 2, "Betonalter");
    ended(r11, {"Betonalter"}, [&] { in.ConcreteAge = def.ConcreteAge; });
    common::TextReader r12 = lineReader(12);
    text(d.PositionText, defaults.PositionText, r12, "Bemerkung der Projektdaten");
    ended(r12, {"Bemerkung der Projektdaten"}, [&] { d.PositionText = defaults.PositionText; });
    common::TextReader r13 = lineReader(13);
    number(in.DesignMoment, def.DesignMoment, r13, -1e300, 5000, "Md");
    number(in.DesignNormalForce, def.DesignNormalForce, r13, -5000, 5000, "Nd");
    flag(in.EarlyAgeMinFcteff, def.EarlyAgeMinFcteff, r13, "fct,eff im frühen Betonalter");
    flag(in.FreeBarDiameter, def.FreeBarDiameter, r13, "freier Stabdurchmesser");
    flag(in.ThickMemberDbv, def.ThickMemberDbv, r13, "Bemessung nach DBV-07");
    ended(r13,
          {"Md", "Nd", "fct,eff im frühen Betonalter", "freier Stabdurchmesser", "Bemessung nach DBV-07"}, [&] {
              in.DesignMoment = def.DesignMoment;
              in.DesignNormalForce = def.DesignNormalForce;
              in.EarlyAgeMinFcteff = def.EarlyAgeMinFcteff;
              in.FreeBarDiameter = def.FreeBarDiameter;
              in.ThickMemberDbv = def.ThickMemberDbv;
          });
    // Lines after the 13th: no writer puts them there, a line end too many
    // above may have shifted the values read.
    {
        qsizetype end = -1;
        for (int i = 0; i < 13 && end < bytes.size(); ++i) {
            end = bytes.indexOf('\n', end + 1);
            if (end < 0)
                end = bytes.size();
        }
        for (qsizetype at = end + 1; at < bytes.size(); ++at)
            if (!std::isspace(static_cast<unsigned char>(bytes[at]))) {
                replace("Zeilen nach Zeile 13");
                break;
            }
    }

    // Whole numbers only: a class between two entries names none of them.
    auto fractional = [](double v) { return v != double(static_cast<long long>(v)); };
    if (fractional(in.CrackWidthClass)) {
        in.CrackWidthClass = def.CrackWidthClass;
        replace("zul. Rissweite wk");
    }
    // 0 stood for the first option.
    if (in.RestraintKind == 0)
        in.RestraintKind = 1;
    if (in.ConcreteAge == 0)
        in.ConcreteAge = 1;
    if (in.BarDiameter == 0)
        in.BarDiameter = 6;
    if (in.BarDiameter < 2) {
        in.BarDiameter = def.BarDiameter;
        replace("Stabdurchmesser");
    }
    // The axis distance must stay below half the height: the new position's
    // d1 where it fits under this height, else the new position's pair.
    if (!(in.AxisDistance < in.SectionHeight / 2)) {
        in.AxisDistance = def.AxisDistance;
        if (!(in.AxisDistance < in.SectionHeight / 2)) {
            in.SectionHeight = def.SectionHeight;
            replace("Höhe h");
        }
        replace("Achsabstand d1");
    }
    p = d;
    if (replaced)
        *replaced = bad;
    return bad.isEmpty() ? ReadOutcome::Complete : ReadOutcome::Damaged;
}

} // namespace crackwidth
