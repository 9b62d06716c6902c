#include "programs/crackwidth/model/position_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"
#include "platform/core/number_format.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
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

ReadOutcome readPositionFile(const QString& path, PositionData& p, QStringList* replaced, QString* problem)
{
    if (problem)
        problem->clear();
    return common::readDataFileWith(path, ReadOutcome::Missing, readPositionBytes, p, replaced, problem);
}

ReadOutcome readPositionBytes(const QByteArray& bytes, PositionData& p, QStringList* replaced, QString* problem)
{
    if (problem)
        problem->clear();
    // A file that ends early leaves the rest at the values of a new
    // position; the project name of a new position is the one already open.
    PositionData d;
    d.ProjectName = p.ProjectName;
    d.PositionNumber = QStringLiteral("1");
    CrackInputs& in = d.inputs;

    common::TextReader r(bytes);
    // Reads each field once more, as a value cell, to tell an empty field
    // (which the number reads take as 0) from a written 0.
    common::TextReader probe(bytes);
    bool ended = false;
    QString refusal;
    QStringList unread;
    auto refuse = [&refusal](const QString& why) {
        if (refusal.isEmpty())
            refusal = why;
    };
    auto refuseLast = [&](const QString& why) {
        r.refuseLastField(why);
        refuse(r.failureText());
    };
    // The reader's reason, with the value's name after its line number.
    auto refuseNamed = [&](const char* name) {
        QString why = r.failureText();
        const qsizetype colon = why.indexOf(QLatin1Char(':'));
        if (why.startsWith(QStringLiteral("Zeile ")) && colon > 0)
            why.insert(colon, QStringLiteral(" (%1)").arg(QString::fromUtf8(name)));
        refuse(why);
    };
    // Whether the next value, of the given line, is to be read: not once
    // the file is refused, nor after its end. Each line holds exactly its
    // values, so a value missing or too many never shifts the ones after it.
    auto ready = [&](int line, const char* name) {
        if (!refusal.isEmpty())
            return false;
        if (!ended && r.onlyBlankLinesLeft())
            ended = true;
        if (ended) {
            unread << QString::fromUtf8(name);
            return false;
        }
        const int done = r.lineEndsRead();
        if (done < line - 1)
            refuseLast(QStringLiteral("in der Zeile stehen mehr Werte, als die Datei dort hält."));
        else if (done > line - 1)
            refuseLast(QStringLiteral("in der Zeile fehlen Werte."));
        return refusal.isEmpty();
    };
    auto emptyField = [&probe] {
        common::Cell c;
        return probe.readAny(c) && c.isEmpty();
    };
    auto refuseEmpty = [&](const char* name) {
        refuseLast(QStringLiteral("hier fehlt die Zahl (%1).").arg(QString::fromUtf8(name)));
    };
    auto number = [&](auto& target, int line, double lo, double hi, const char* name) {
        double v = 0;
        if (!ready(line, name))
            return false;
        const bool empty = emptyField();
        if (!r.readDouble(v, lo, hi)) {
            refuseNamed(name);
            return false;
        }
        if (empty) {
            refuseEmpty(name);
            return false;
        }
        target = static_cast<std::remove_reference_t<decltype(target)>>(v);
        return true;
    };
    auto whole = [&](std::int16_t& target, int line, int lo, int hi, const char* name) {
        if (!ready(line, name))
            return;
        const bool empty = emptyField();
        std::int16_t v = 0;
        if (!r.readInt16(v, lo, hi))
            refuseNamed(name);
        else if (empty)
            refuseEmpty(name);
        else
            target = v;
    };
    auto text = [&](QString& target, int line, const char* name) {
        if (!ready(line, name))
            return;
        emptyField();
        if (!r.readText(target))
            refuseNamed(name);
    };
    // An empty flag is false, as the format writes an empty value.
    auto flag = [&](bool& target, int line, const char* name) {
        if (!ready(line, name))
            return;
        emptyField();
        if (!r.readBool(target))
            refuseNamed(name);
    };

    if (r.onlyBlankLinesLeft())
        refuse(QStringLiteral("Die Datei ist leer."));
    // The limits of the window's boxes and lists.
    number(in.SectionHeight, 1, 5, 500, "Höhe h");
    number(in.SectionWidth, 2, 5, 1000, "Breite b");
    const bool axisRead = number(in.AxisDistance, 3, 1, 10, "Achsabstand d1");
    whole(in.ConcreteClassIndex, 4, 1, 9, "Betonfestigkeitsklasse");
    // 0 stands for the first option, as the window reads it.
    whole(in.RestraintKind, 5, 0, 3, "Zwangsart");
    number(in.BarDiameter, 6, 2, 50, "Stabdurchmesser");
    if (number(in.CrackWidthClass, 6, 1, 6, "zul. Rissweite wk") && in.CrackWidthClass != std::floor(in.CrackWidthClass))
        refuseLast(QStringLiteral("die zul. Rissweite wk ist keine der Liste (1 bis 6)."));
    if (ready(7, "Projekt")) {
        emptyField();
        if (!r.readAny(d.ProjectName))
            refuseNamed("Projekt");
    }
    text(d.PositionNumber, 7, "Position");
    text(d.ProjectDate, 7, "Datum");
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "Bemerkungen Zeile " + QByteArray::number(i + 1);
        text(d.RemarkLines[std::size_t(i)], 8 + i, name.constData());
    }
    whole(in.ConcreteAge, 11, 0, 2, "Betonalter");
    text(d.PositionText, 12, "Bemerkung der Projektdaten");
    number(in.DesignMoment, 13, -std::numeric_limits<double>::max(), 5000, "Md");
    number(in.DesignNormalForce, 13, -5000, 5000, "Nd");
    flag(in.EarlyAgeMinFcteff, 13, "fct,eff im frühen Betonalter");
    flag(in.FreeBarDiameter, 13, "freier Stabdurchmesser");
    flag(in.ThickMemberDbv, 13, "Bemessung nach DBV-07");
    // A comma behind the last value: the line holds one value more.
    if (refusal.isEmpty() && !ended && !r.lastFieldEndedItsLine())
        refuseLast(QStringLiteral("in der Zeile stehen mehr Werte, als die Datei dort hält."));
    // Nothing follows the last line.
    if (refusal.isEmpty() && !ended && !r.onlyBlankLinesLeft()) {
        QString more;
        if (r.lineEndsRead() < 13)
            refuseLast(QStringLiteral("in der Zeile stehen mehr Werte, als die Datei dort hält."));
        else if (r.readText(more))
            refuseLast(QStringLiteral("nach der letzten Zeile der Position folgen weitere Zeilen."));
        else
            refuse(r.failureText());
    }

    // Values that no control of the window can show together.
    if (refusal.isEmpty() && !in.FreeBarDiameter
        && std::find(std::begin(kListedDiameters), std::end(kListedDiameters), in.BarDiameter)
               == std::end(kListedDiameters))
        refuse(QStringLiteral("Zeile 6 (Stabdurchmesser): der Durchmesser %1 mm ist keiner der Liste "
                              "(6 bis 28 mm) und in Zeile 13 nicht als frei gewählt gespeichert.")
                   .arg(platform::plainNumber(in.BarDiameter)));
    if (refusal.isEmpty() && !(in.AxisDistance < in.SectionHeight / 2)) {
        const QString values = QStringLiteral("d1 = %1 cm ist nicht kleiner als die halbe Höhe h/2 = %2 cm.")
                                   .arg(platform::plainNumber(in.AxisDistance), platform::plainNumber(in.SectionHeight / 2));
        if (axisRead)
            refuse(QStringLiteral("Zeile 3 (Achsabstand d1): der Achsabstand ") + values);
        else
            refuse(QStringLiteral("Die Datei endet vor dem Achsabstand d1, und sein Vorgabewert ") + values);
    }
    if (!refusal.isEmpty()) {
        if (problem)
            *problem = refusal;
        return ReadOutcome::Refused;
    }
    // 0 stands for the first option, as the window reads it; the file then
    // opens with a notice that names it.
    common::zeroTo(in.RestraintKind, std::int16_t(1), &unread, QStringLiteral("Zwangsart"));
    common::zeroTo(in.ConcreteAge, std::int16_t(1), &unread, QStringLiteral("Betonalter"));
    p = d;
    if (replaced)
        *replaced = unread;
    return unread.isEmpty() ? ReadOutcome::Complete : ReadOutcome::Damaged;
}

} // namespace crackwidth
