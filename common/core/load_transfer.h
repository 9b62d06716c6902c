#pragma once

#include "common/core/value_cell.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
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

    double at(int action, Component c) const { return foot[action][c]; }
};

enum class LoadTransferRead {
    Complete,
    // The file ends before its twenty values (or inside a line).
    Incomplete,
    // A line holds another value than its record: a number is no number,
    // a line holds two values or none.
    Damaged,
};

// Reads a load-transfer file, one record a line: the header (position
// number, text, snow flag: a whole number, #TRUE#/#FALSE# read as -1/0, and
// only -1 is accidental snow) in line 1 and the
// twenty values of actions 1 to 4 in lines 2 to 21 are required; then the
// optional tail: a value that is not used in line 22 (older versions saved
// a stamp of their data file there) and the four impact loads in lines 23
// to 26. An impact load the file ends before counts 0. Lines after the tail
// are left unread. A file that is refused leaves out untouched and gives the
// line and the reason in problem.
LoadTransferRead readLoadTransferBytes(const QByteArray& bytes, LoadTransfer& out, QString* problem = nullptr);
// False when the file cannot be opened; otherwise as above in *outcome.
bool readLoadTransferFile(const QString& path, LoadTransfer& out, LoadTransferRead* outcome,
                          QString* problem = nullptr);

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
// Replaces the file in one step; false with a German reason on failure.
bool writeLoadTransferFile(const QString& path, const LoadTransfer& t, QString* error = nullptr);

} // namespace common
