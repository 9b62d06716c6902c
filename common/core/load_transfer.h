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
    Incomplete,
    // Complete, but older than the column's data file beside it: a save of
    // the pair was interrupted between the two files, and its values belong
    // to an earlier state of the column.
    FromEarlierSave,
};

// Reads a load-transfer file: the header (position number, text, snow flag
// as #TRUE#/#FALSE# or -1/0) and the twenty values of actions 1 to 4 are
// required; the impact tail is optional and counts 0 where it is missing.
// An incomplete file leaves out untouched.
LoadTransferRead readLoadTransferBytes(const QByteArray& bytes, LoadTransfer& out);
// False when the file cannot be opened; otherwise as above in *outcome. A
// file older than a data file of the same name (".cst", ".ps3") is read as
// FromEarlierSave and leaves out untouched.
bool readLoadTransferFile(const QString& path, LoadTransfer& out, LoadTransferRead* outcome);
// The data file of the same name beside the load-transfer file at path that
// was saved after it (empty when there is none): the pair is from two saves.
QString newerColumnDataFile(const QString& path);

// The notes after a column data file has opened: a load-transfer file from
// an earlier, interrupted save, and the values a file that ended early left
// at their defaults.
void noteOpenedColumnFile(const QString& loadTransferFile, const QStringList& defaulted,
                          const QString& dataFile = QString());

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
