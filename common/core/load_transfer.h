#pragma once

#include "common/core/value_cell.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

namespace common {

// The forces at the foot of a column, as a column program hands them to a
// footing program in its "*.abc" file.
struct LoadTransfer {
    enum Component { N = 0, Hy, Hz, My, Mz };
    // Actions 1 G, 2 W, 3 S, 4 Q, 5 and 6 impact; entry 0 unused.
    using Forces = std::array<double, 5>;

    Cell PositionNumber;
    QString PositionText;
    bool AccidentalSnow = false;
    // timbercolumn writes the snow flag as -1/0, steelcolumn as #TRUE#/#FALSE#.
    bool snowFlagAsInteger = false;
    std::array<Forces, 7> foot{};
    // The stamp of the column data file saved with this file; none in files
    // written before the pair carried one.
    std::optional<long long> pairStamp;

    double at(int action, Component c) const { return foot[action][c]; }
};

enum class LoadTransferRead {
    Complete,
    // The file ends before its twenty values (or inside a line).
    Incomplete,
    // A line holds another value than its record: a number is no number,
    // a line holds two values or none.
    Damaged,
    // Complete, but not of the column's data file beside it: a save of the
    // pair was interrupted between the two files, or the file came from
    // another position; its values do not belong to the column as saved.
    FromEarlierSave,
};

// The stamp of a column data file: a digest of its bytes, a whole number of
// 15 digits, which the load-transfer file saved with it carries. A pair
// belongs together when the stamp matches the data file, however the two
// were copied.
long long columnPairStamp(const QByteArray& dataFileBytes);

// Reads a load-transfer file, one record a line: the header (position
// number, text, snow flag: a whole number, #TRUE#/#FALSE# read as -1/0, and
// only -1 is accidental snow) in line 1 and the
// twenty values of actions 1 to 4 in lines 2 to 21 are required; then the
// optional tail: the pair's stamp (or a value that is not used) in line 22
// and the four impact loads in lines 23 to 26. An impact load the file ends
// before counts 0. Lines after the tail are left unread. A file that is refused
// leaves out untouched and gives the line and the reason in problem.
LoadTransferRead readLoadTransferBytes(const QByteArray& bytes, LoadTransfer& out, QString* problem = nullptr);
// False when the file cannot be opened; otherwise as above in *outcome. A
// file that does not belong to the data file of the same name beside it
// (".cst", ".ps3") is read as FromEarlierSave and leaves out untouched.
bool readLoadTransferFile(const QString& path, LoadTransfer& out, LoadTransferRead* outcome,
                          QString* problem = nullptr);
// The data file of the same name beside the load-transfer file at path that
// the file does not belong to (empty when there is none, or when the file
// belongs to one of them): its stamp is another data file's. A file without
// a stamp belongs to any.
QString mismatchedColumnDataFile(const QString& path);

// The results of the last calculation, held aside while a file is read into
// the model: they are large, the reader never touches them, and copying them
// with the model for every file would cost far more than the reading.
template <typename Model>
class ResultsAside {
public:
    explicit ResultsAside(Model& m) : m_(m), analysis_(std::move(m.analysis)), design_(std::move(m.design)) {}
    ~ResultsAside()
    {
        m_.analysis = std::move(analysis_);
        m_.design = std::move(design_);
    }
    ResultsAside(const ResultsAside&) = delete;
    ResultsAside& operator=(const ResultsAside&) = delete;

private:
    Model& m_;
    decltype(Model::analysis) analysis_;
    decltype(Model::design) design_;
};

// The file as a column program writes it: the header, then the five foot
// values of actions 1 to 4, one a line (21 lines); no impact tail.
QByteArray loadTransferBytes(const LoadTransfer& t);
// The same, saved with the data file of these bytes: its stamp follows as
// line 22, where a footing skips a value.
QByteArray loadTransferBytes(const LoadTransfer& t, const QByteArray& dataFileBytes);
// Replaces the file in one step; false with a German reason on failure.
bool writeLoadTransferFile(const QString& path, const LoadTransfer& t, QString* error = nullptr);

} // namespace common
