#pragma once

// The user sheathing materials of "Plattenwerte.dat": 30 fields per board,
// one value a line, the count first.

#include "families/timber/core/fastener_capacity.h"
#include "families/timber/core/material_values.h"
#include "common/core/text_records.h"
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

// The limits of the board manager's boxes; they bind what is typed only.
inline constexpr common::BoxRange kBoardStrengthBox{0.1, 1000};
inline constexpr common::BoxRange kBoardTreqFactorBox{0.5, 500};
inline constexpr common::BoxRange kBoardModulusBox{0.1, 100000};
inline constexpr common::BoxRange kBoardDensityBox{0.1, 10000};
// Open downwards.
inline constexpr common::BoxRange kBoardUnitWeightBox{common::kAnyNumber.min, 1000};
inline constexpr common::BoxRange kBoardKmodBox{0.1, 10};
// The box of a numeric field (fv,k to the last k,mod, but the rule); none
// for the name and the reserved fields, which are carried as they stand.
std::optional<common::BoxRange> boardFieldBox(int field);

struct BoardTable {
    std::vector<SheathingMaterialRecord> boards;
    int BoardCount = 0;
    // The file was refused at the start and the table not changed since:
    // the manager leaves the file on disk as it was, for its repair.
    bool RefusedFileKept = false;

    bool contains(int number) const { return number >= 1 && number <= BoardCount && number <= int(boards.size()); }
    // 1-based; throws std::out_of_range outside the table.
    SheathingMaterialRecord& at(int number);
    const SheathingMaterialRecord& at(int number) const;
};

// Removes board number, moving the later ones up (the last one's slot stays
// stored behind the table, zeroed when it was the one removed); false (and
// no change) for the only board or a number outside the table.
bool deleteBoard(BoardTable& table, int number);
// A stored board position after board deleted was removed: 0 when it named
// that board, one less when it lay behind it.
int shiftedBoardIndex(int index, int deleted);

// Whether the program calculates with a board's unit weight: timberwall
// weighs its walls with it, and a word without quotes there is refused;
// timberdiaphragm only copies it into the material values, and there it is
// read as ft,k is.
enum class BoardUnitWeightUse { Calculated, CarriedOnly };

// Replaces the table by the file's content: the count (16 bits; one below
// 1 reads no board), then 30 lines per board. A file that ends after a
// whole line before the count's boards are complete gives the fields behind
// no value; a last value without its line end is read as it stands. A
// file that is no such table (a value on a line with another, a word
// without quotes where the calculation reads a number, lines after the last
// board, blank ones too) leaves the table as it was: false, with the line
// and the reason in problem. A number beyond the manager's box, or a quoted
// text, is read as it stands; a word in a field only shown or carried is
// a text (the unit weight too where it is only carried).
bool readBoardTableBytes(const QByteArray& bytes, BoardTable& table, QString* problem = nullptr,
                         BoardUnitWeightUse unitWeight = BoardUnitWeightUse::Calculated);
// The same for the file at path; a missing file is false with problem
// empty, a folder, a pipe or a file too large false with the reason.
bool readBoardTableFile(const QString& path, BoardTable& table, QString* problem = nullptr,
                        BoardUnitWeightUse unitWeight = BoardUnitWeightUse::Calculated);
// The programs' start: "Plattenwerte.dat" of folder. A missing file leaves
// the table as it was; a refused one empties it and marks it
// (RefusedFileKept), with a note that names the file, the line and the
// reason.
void LoadBoardTable(BoardTable& table, const QString& folder,
                    BoardUnitWeightUse unitWeight = BoardUnitWeightUse::Calculated);

// The count and every board in the file's form (a count of 0 writes "1"
// and no board, one below 0 as it stands).
QByteArray boardTableBytes(const BoardTable& table);
// Through a temporary file and rename: a failed save keeps the old file.
// A count of 0 becomes 1, saved or not; an empty table gets no slot for
// that board.
bool SaveBoardTable(BoardTable& table, const QString& folder, QString* error = nullptr);

// What the design values and the fastener capacities read of user board
// number index; empty when the table holds no such board.
std::optional<UserBoardValues> userBoardValues(const BoardTable& table, int index);
std::optional<BoardRow> userBoardRow(const BoardTable& table, int index);
// The embedment rule a board's field holds, as the calculation and the
// manager take it: exactly 1 to 4 that rule, any other value 5 (the fixed
// value).
int boardFhRule(const common::Cell& rule);

} // namespace timber
