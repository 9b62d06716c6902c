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
    // The storage keeps its slots: the one freed behind the table holds what
    // it held (zeros when the last board went) until a new board takes it.
    const int count = std::min(table.BoardCount, int(table.boards.size()));
    if (number == count) {
        for (int f = 1; f <= BoardFields; ++f)
            table.at(number)[f] = common::Cell(0);
    } else {
        for (int i = number; i < count; ++i)
            table.boards[std::size_t(i - 1)] = table.boards[std::size_t(i)];
    }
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
using F = common::RecordField;

bool isKmod(int field)
{
    return field >= Field::BoardKmodNkl1Permanent && field <= Field::BoardKmodNkl2VeryShort
        && field != Field::BoardFixedFh1k;
}

// One field of a board, on a line of its own. A file may carry any number
// of a field's kind; the boxes' limits bind only what is typed. An empty
// line is a value not given, which the steps take as 0, as they take a 0
// written there; a density or G,mean of 0 or below makes the wall's
// deflection not possible, a k,mod below 0 fails the checks of the
// board, one beyond a single is no k,mod (userBoardValues). The rule is
// any number (boardFhRule).
void readBoardField(common::TextRecords& rec, SheathingMaterialRecord& b, int f, BoardUnitWeightUse unitWeight)
{
    common::Cell& c = b[f];
    // The name, ft,k, E,mean and the reserved fields are shown or carried
    // only, as is the unit weight in a program that does not weigh with it:
    // a text there, quoted or a word without quotes, is a text; a number or
    // a truth word stands as it is (the lists show a name's digits or
    // "Wahr"/"Falsch").
    const bool carried = f == Field::BoardFtk || f == Field::BoardEmean
        || (f == Field::BoardUnitWeight && unitWeight == BoardUnitWeightUse::CarriedOnly)
        || (f != Field::BoardFhRule && !boardFieldBox(f));
    if (carried) {
        rec.read({F::valueOrWord(c)});
        return;
    }
    // A quoted text is kept as it stands: the calculation converts it as it
    // converts a typed text ("7" or #TRUE# is that number) and takes one
    // that converts to no number as 0, so only that board's value goes. A
    // word without quotes is refused: beside digits a blank or a tab is what
    // a damaged byte leaves ("15" as "1 ").
    rec.read({F::value(c)});
}

} // namespace

std::optional<common::BoxRange> boardFieldBox(int field)
{
    switch (field) {
    case Field::BoardFvk:
    case Field::BoardFck:
    case Field::BoardFtk:
    case Field::BoardFmk:
    case Field::BoardFixedFh1k: return kBoardStrengthBox;
    case Field::BoardTreqFactor: return kBoardTreqFactorBox;
    case Field::BoardEmean:
    case Field::BoardGmean: return kBoardModulusBox;
    case Field::BoardRhoK: return kBoardDensityBox;
    case Field::BoardUnitWeight: return kBoardUnitWeightBox;
    default: break;
    }
    if (isKmod(field))
        return kBoardKmodBox;
    return std::nullopt;
}

namespace {

// The user keeps this table by hand too, and an editor may leave the last
// line without its line end: the end of the bytes ends the last value as
// its line end would.
QByteArray withTheLastLineEnded(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r'))
        return bytes;
    return bytes + "\r\n";
}

} // namespace

bool readBoardTableBytes(const QByteArray& bytes, BoardTable& table, QString* problem, BoardUnitWeightUse unitWeight)
{
    if (problem)
        problem->clear();
    common::TextRecords rec(withTheLastLineEnded(bytes));
    int n = 0;
    // A count below 1 reads no board; the lists and the manager go by the
    // boards the table holds. A count quoted by hand holds its number, and
    // a fraction is taken as its whole number, half to even (2.5 is 2).
    rec.read({F::number(n, common::kAnyInt16).plainQuotedOrNot().rounded()});
    std::vector<SheathingMaterialRecord> boards(rec.failed() ? 0 : std::size_t(std::max(n, 0)));
    // A file that ends after a whole line before its count's boards are
    // complete leaves the fields behind without value.
    for (std::size_t i = 0; i < boards.size() && !rec.failed() && !rec.atEnd(); ++i)
        for (int f = 1; f <= BoardFields && !rec.failed() && !rec.atEnd(); ++f)
            readBoardField(rec, boards[i], f, unitWeight);
    // The reserved fields end each board in empty lines: an empty line
    // behind the last board shows a value split over two lines, which moved
    // the fields behind it up.
    if (!rec.failed() && !rec.atEnd()) {
        common::Cell extra;
        if (rec.read({F::value(extra)}))
            rec.refuse(QStringLiteral("Nach dem letzten Datensatz folgen weitere Zeilen."));
    }
    if (!rec.finish()) {
        if (problem)
            *problem = rec.problem();
        return false;
    }
    table.boards = std::move(boards);
    table.BoardCount = n;
    return true;
}

bool readBoardTableFile(const QString& path, BoardTable& table, QString* problem, BoardUnitWeightUse unitWeight)
{
    QByteArray bytes;
    if (common::readSettingsBytes(path, bytes, problem) != common::SettingsRead::Read)
        return false;
    return readBoardTableBytes(bytes, table, problem, unitWeight);
}

void LoadBoardTable(BoardTable& table, const QString& folder, BoardUnitWeightUse unitWeight)
{
    const QString path = withSlash(folder) + BoardFileName;
    QString problem;
    if (readBoardTableFile(path, table, &problem, unitWeight) || problem.isEmpty())
        return;
    table = BoardTable();
    table.RefusedFileKept = true;
    common::reportRefusedSettingsFile(
        path, QStringLiteral("die Liste der eigenen Materialien für Beplankungen bleibt leer."), problem);
}

namespace {

common::TextWriter writerFor(const BoardTable& table)
{
    common::TextWriter w;
    const int n = std::clamp(table.BoardCount, 0, int(table.boards.size()));
    // A count below 0 is written as it stands and reads back as no board; an
    // empty table is written as the count 1 alone (a board without a slot
    // has no lines), which reads back as one board without values.
    w.record({common::Field::int32(table.BoardCount < 0 ? table.BoardCount : std::max(n, 1))});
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

bool SaveBoardTable(BoardTable& table, const QString& folder, QString* error)
{
    const common::TextWriter w = writerFor(table);
    // The count itself becomes 1; an empty table gets no slot for the
    // board, which comes, without values, when the file is read again.
    if (table.BoardCount == 0)
        table.BoardCount = 1;
    return w.saveTo(withSlash(folder) + BoardFileName, error);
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
    // A k,mod beyond the range of a single is none the board holds: 0,
    // as for a board without the value.
    const auto single = [](double v) {
        return std::abs(v) <= double(std::numeric_limits<float>::max()) ? float(v) : 0.0f;
    };
    for (std::size_t i = 0; i < 5; ++i) {
        b.Kmod[0][i] = single(r[nkl1[i]].num());
        b.Kmod[1][i] = single(r[nkl2[i]].num());
    }
    return b;
}

int boardFhRule(const common::Cell& rule)
{
    // Compared as a number, never cut to a whole one: 2.5 or 65538 is no
    // rule of its own.
    const double v = rule.num();
    for (int r = 1; r <= 4; ++r)
        if (v == r)
            return r;
    return 5;
}

std::optional<BoardRow> userBoardRow(const BoardTable& table, int index)
{
    if (!table.contains(index))
        return std::nullopt;
    const SheathingMaterialRecord& r = table.at(index);
    return BoardRow{r[Field::BoardTreqFactor].num(), boardFhRule(r[Field::BoardFhRule]), r[Field::BoardFixedFh1k].num()};
}

} // namespace timber
