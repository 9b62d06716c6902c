#include "families/timber/core/board_table.h"

#include "common/core/text_form.h"
#include "platform/core/file_read.h"

#include <QFile>

#include <algorithm>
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

void readBoardTableBytes(const QByteArray& bytes, BoardTable& table)
{
    common::TextReader r(bytes);
    int n = 0;
    if (!r.readInt32(n))
        return;
    if (n < 1) {
        table.BoardCount = n < 0 ? table.BoardCount : 0;
        if (n == 0)
            table.boards.clear();
        return;
    }
    // Every value takes at least a line end: a count beyond the file's room
    // would only add empty boards, so the room caps the storage, not the count.
    const qsizetype room = r.charsLeft() / BoardFields + 1;
    const int stored = int(std::min<qsizetype>(n, room));
    table.boards.assign(std::size_t(stored), SheathingMaterialRecord());
    table.BoardCount = stored;
    for (SheathingMaterialRecord& b : table.boards)
        for (int f = 1; f <= BoardFields; ++f) {
            common::Cell c;
            if (r.readAny(c))
                b[f] = c;
        }
}

void LoadBoardTable(BoardTable& table, const QString& folder)
{
    QByteArray bytes;
    if (platform::readRegularFile(withSlash(folder) + BoardFileName, bytes) != platform::FileRead::Ok)
        return;
    readBoardTableBytes(bytes, table);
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

using Field = SheathingMaterialRecord::Field;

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
