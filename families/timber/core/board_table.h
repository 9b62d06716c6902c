#pragma once

// The user sheathing materials of "Plattenwerte.dat": 30 fields per board,
// one value a line, the count first.

#include "families/timber/core/fastener_capacity.h"
#include "families/timber/core/material_values.h"
#include "common/core/value_cell.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace timber {

inline constexpr int BoardFields = 30;
// The manager adds boards only below this count; a file may hold more.
inline constexpr int MaxAddedBoards = 100;
inline const QString BoardFileName = QStringLiteral("Plattenwerte.dat");

struct SheathingMaterialRecord {
    enum Field {
        BoardName = 1, BoardFvk, BoardFck, BoardFtk, BoardFmk, BoardTreqFactor, BoardFhRule, BoardEmean,
        BoardGmean, BoardRhoK, BoardUnitWeight, BoardKmodNkl1Permanent, BoardKmodNkl1Long, BoardKmodNkl1Medium,
        BoardKmodNkl1Short, BoardKmodNkl2Permanent, BoardKmodNkl2Long, BoardKmodNkl2Medium, BoardKmodNkl2Short,
        BoardFixedFh1k, BoardKmodNkl1VeryShort, BoardKmodNkl2VeryShort, BoardReserved
    };
    // Fields 1..30; index 0 unused.
    std::array<common::Cell, BoardFields + 1> fields;

    common::Cell& operator[](int f) { return fields.at(std::size_t(f)); }
    const common::Cell& operator[](int f) const { return fields.at(std::size_t(f)); }
    QString name() const { return fields[BoardName].str(); }
};

struct BoardTable {
    std::vector<SheathingMaterialRecord> boards;
    int BoardCount = 0;

    bool contains(int number) const { return number >= 1 && number <= BoardCount && number <= int(boards.size()); }
    // 1-based; throws std::out_of_range outside the table.
    SheathingMaterialRecord& at(int number);
    const SheathingMaterialRecord& at(int number) const;
};

// Removes board number, moving the later ones up; false (and no change)
// for the only board or a number outside the table.
bool deleteBoard(BoardTable& table, int number);
// A stored board position after board deleted was removed: 0 when it named
// that board, one less when it lay behind it.
int shiftedBoardIndex(int index, int deleted);

// Replaces the table by the file's content. A missing file or a first line
// that is no whole number leaves the table as it was; a count below 1 reads
// no board; missing lines leave their fields empty.
void readBoardTableBytes(const QByteArray& bytes, BoardTable& table);
void LoadBoardTable(BoardTable& table, const QString& folder);

// The count and every board in the file's form (a count of 0 writes "0").
QByteArray boardTableBytes(const BoardTable& table);
// Through a temporary file and rename: a failed save keeps the old file.
bool SaveBoardTable(const BoardTable& table, const QString& folder, QString* error = nullptr);

// What the design values and the fastener capacities read of user board
// number index; empty when the table holds no such board.
std::optional<UserBoardValues> userBoardValues(const BoardTable& table, int index);
std::optional<BoardRow> userBoardRow(const BoardTable& table, int index);

} // namespace timber
