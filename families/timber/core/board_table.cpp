#include "families/timber/core/board_table.h"

#include "common/core/settings_read.h"
#include "common/core/text_form.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace timber {

SheathingMaterialRecord& BoardTable::at(int number)
{
    if (!contains(number))
        throw std::out_of_range("board number");
    return boards[std::size_t(number - 1)];
}

const SheathingMaterialRecord& BoardTable::at(int number) const
{
    if (!contains(number))
        throw std::out_of_range("board number");
    return boards[std::size_t(number - 1)];
}

bool deleteBoard(BoardTable& table, int number)
{
    if (table.BoardCount <= 1 || !table.contains(number))
        return false;
    table.boards.erase(table.boards.begin() + (number - 1));
    --table.BoardCount;
    return true;
}

int shiftedBoardIndex(int index, int deleted)
{
    if (index == deleted)
        return 0;
    return index > deleted ? index - 1 : index;
}

namespace {

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.isEmpty() ? folder : folder + QLatin1Char('/');
}

} // namespace

namespace {

using Field = SheathingMaterialRecord::Field;

// What the manager's box for a numeric field takes; fields 23 to 30 are
// carried as they stand.
struct FieldLimits {
    double min, max;
};

std::optional<FieldLimits> limitsOf(int field)
{
    switch (field) {
    case Field::BoardFvk:
    case Field::BoardFck:
    case Field::BoardFtk:
    case Field::BoardFmk:
    case Field::BoardFixedFh1k: return FieldLimits{0.1, 1000};
    case Field::BoardTreqFactor: return FieldLimits{0.5, 500};
    case Field::BoardFhRule: return FieldLimits{1, 5};
    case Field::BoardEmean:
    case Field::BoardGmean: return FieldLimits{0.1, 100000};
    case Field::BoardRhoK: return FieldLimits{0.1, 10000};
    case Field::BoardUnitWeight: return FieldLimits{std::numeric_limits<double>::lowest(), 1000};
    default: break;
    }
    if (field >= Field::BoardKmodNkl1Permanent && field <= Field::BoardKmodNkl2VeryShort)
        return FieldLimits{0.1, 10};
    return std::nullopt;
}

} // namespace

bool readBoardTableBytes(const QByteArray& bytes, BoardTable& table, QString* problem)
{
    if (problem)
        problem->clear();
    common::TextReader r(bytes);
    auto refused = [&]() {
        if (problem)
            *problem = r.failureText();
        return false;
    };
    // One value a line: a value that shares its line, or a line end lost,
    // would put every later value one field off.
    auto ownLine = [&](int before) {
        const int ends = r.lineEndsRead() - before;
        return ends == 1 || r.refuseLastField(QStringLiteral("Die Zeile hält mehr als einen Wert."));
    };
    int n = 0;
    if (!r.readInt32(n, 0, 32767) || !ownLine(0))
        return refused();
    // Every value takes at least a line end: a count the rest of the file
    // cannot hold is refused before any board is made.
    if (qsizetype(n) * BoardFields > r.charsLeft()) {
        r.refuseLastField(QStringLiteral("Die Datei hält weniger Werte als die Anzahl %1 ankündigt.").arg(n));
        return refused();
    }
    std::vector<SheathingMaterialRecord> boards(static_cast<std::size_t>(n));
    for (SheathingMaterialRecord& b : boards)
        for (int f = 1; f <= BoardFields; ++f) {
            const int before = r.lineEndsRead();
            common::Cell c;
            if (!r.readAny(c) || !ownLine(before))
                return refused();
            if (f == Field::BoardName) {
                if (!c.isEmpty() && !c.isText()) {
                    r.refuseLastField(QStringLiteral("Die Bezeichnung ist kein Text."));
                    return refused();
                }
            } else if (const std::optional<FieldLimits> l = limitsOf(f)) {
                // The manager stores every box, so none is empty. The fixed
                // embedment strength counts only for rule 5; the others
                // carry what the disabled box held, 0 included.
                const bool fixedUnused = f == Field::BoardFixedFh1k && b[Field::BoardFhRule].num() != 5;
                if (c.isEmpty()) {
                    r.refuseLastField(QStringLiteral("Der Wert fehlt."));
                    return refused();
                }
                if (!common::numberWithin(r, c, fixedUnused ? 0.0 : l->min, l->max))
                    return refused();
                if (f == Field::BoardFhRule && c.num() != std::round(c.num())) {
                    r.refuseLastField(QStringLiteral("Die Regel für fh,1,k ist keine ganze Zahl von 1 bis 5."));
                    return refused();
                }
            }
            b[f] = c;
        }
    // The reserved fields end each board in empty lines: an empty line
    // behind the last board shows a value split over two lines, which moved
    // the fields behind it up.
    if (!r.atEnd()) {
        common::Cell extra;
        r.readAny(extra);
        r.refuseLastField(QStringLiteral("Nach dem letzten Datensatz folgen weitere Zeilen."));
        return refused();
    }
    table.boards = std::move(boards);
    table.BoardCount = n;
    return true;
}

bool readBoardTableFile(const QString& path, BoardTable& table, QString* problem)
{
    QByteArray bytes;
    if (common::readSettingsBytes(path, bytes, problem) != common::SettingsRead::Read)
        return false;
    return readBoardTableBytes(bytes, table, problem);
}

void LoadBoardTable(BoardTable& table, const QString& folder)
{
    const QString path = withSlash(folder) + BoardFileName;
    QString problem;
    if (readBoardTableFile(path, table, &problem) || problem.isEmpty())
        return;
    table = BoardTable();
    common::reportRefusedSettingsFile(
        path, QStringLiteral("die Liste der eigenen Materialien für Beplankungen bleibt leer."), problem);
}

namespace {

common::TextWriter writerFor(const BoardTable& table)
{
    common::TextWriter w;
    const int n = std::clamp(table.BoardCount, 0, int(table.boards.size()));
    w.record({common::Field::int32(n)});
    for (int i = 0; i < n; ++i)
        for (int f = 1; f <= BoardFields; ++f)
            w.record({common::Field::any(table.boards[std::size_t(i)][f])});
    return w;
}

} // namespace

QByteArray boardTableBytes(const BoardTable& table)
{
    return writerFor(table).bytes();
}

bool SaveBoardTable(const BoardTable& table, const QString& folder, QString* error)
{
    return writerFor(table).saveTo(withSlash(folder) + BoardFileName, error);
}

std::optional<UserBoardValues> userBoardValues(const BoardTable& table, int index)
{
    if (!table.contains(index))
        return std::nullopt;
    const SheathingMaterialRecord& r = table.at(index);
    UserBoardValues b;
    b.Fvk = r[Field::BoardFvk].num();
    b.Fck = r[Field::BoardFck].num();
    b.Fmk = r[Field::BoardFmk].num();
    b.GMean = r[Field::BoardGmean].num();
    b.Density = r[Field::BoardRhoK].num();
    b.UnitWeight = r[Field::BoardUnitWeight].num();
    const int nkl1[5] = {Field::BoardKmodNkl1Permanent, Field::BoardKmodNkl1Long, Field::BoardKmodNkl1Medium,
                         Field::BoardKmodNkl1Short, Field::BoardKmodNkl1VeryShort};
    const int nkl2[5] = {Field::BoardKmodNkl2Permanent, Field::BoardKmodNkl2Long, Field::BoardKmodNkl2Medium,
                         Field::BoardKmodNkl2Short, Field::BoardKmodNkl2VeryShort};
    for (std::size_t i = 0; i < 5; ++i) {
        b.Kmod[0][i] = float(r[nkl1[i]].num());
        b.Kmod[1][i] = float(r[nkl2[i]].num());
    }
    return b;
}

std::optional<BoardRow> userBoardRow(const BoardTable& table, int index)
{
    if (!table.contains(index))
        return std::nullopt;
    const SheathingMaterialRecord& r = table.at(index);
    return BoardRow{r[Field::BoardTreqFactor].num(), int(r[Field::BoardFhRule].num()), r[Field::BoardFixedFh1k].num()};
}

} // namespace timber
