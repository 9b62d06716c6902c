#pragma once

#include "programs/weldseam/model/model.h"

#include "common/core/filled_values.h"
#include "common/core/value_cell.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace weldseam {

// Everything the data file "*.wds" holds of one position, in file order.
struct WeldPosition {
    double DesignMy = 20, DesignMz = 0, DesignVy = 0, DesignVz = 20, DesignNd = 50;
    common::Cell ProjectName;
    common::Cell PositionNumber;
    common::Cell ProjectDate;
    std::int16_t SteelGrade = 1;
    QString MaterialName;
    double YieldStrength = 240;
    common::Cell MaterialReserved;
    float WeldFactorAlpha = 0;
    std::array<QString, 3> PreliminaryRemarkLines;
    QString PositionText;
    std::int16_t SelectedProfile = 1;
    std::int16_t ProfileFamily = 1;
    bool ProfileFlagReserved = false;
    std::int16_t OwnSectionShape = 2;
    QString OwnSectionName;
    float PartialFactorWeld = 1.1f;
    std::array<std::array<float, 2>, kSeamCount> Seams{}; // (a, La) of seams 1..4
    std::array<float, 5> OwnSectionDims{};
    // The count as the file holds it; below 1 no remark line follows.
    std::int16_t RemarkLineCount = 0;
    QStringList RemarkLines; // RemarkLineCount entries when above 0
    float DesignMt = 0;
    std::int16_t WeldVariant = 1;
    double PlateThickness = 10;
    float RoundBarDiameter = 16;
    std::int16_t ButtSeamType = 1;
};

inline const QString kWeldFileExtension = QStringLiteral("wds");

// The reader takes only names ending in "wds" (case-sensitive); the writer
// appends ".wds" to any other name.
bool hasWeldFileExtension(const QString& path);
QString withWeldFileExtension(const QString& path);

// The position as the model holds it, and back.
WeldPosition positionOf(const Model& m);
void applyPosition(Model& m, const WeldPosition& p);

// The 24 + n lines of the file.
QByteArray weldFileBytes(const WeldPosition& p);
// Through a temporary file beside the target: a failed save keeps the old file.
bool saveWeldFile(const QString& path, const WeldPosition& p, QString* error = nullptr);

enum class ReadOutcome { Read, Missing, Damaged };

// Reads a whole position into p. A file that is short, holds a field that
// does not convert, a value outside the range of its input box or list, a
// line with more values than its record or lines after the last record is
// Damaged and leaves p as it was; so does a missing file. problem then takes
// the line and the reason ("Zeile 8: ..."). filled names, for the notice, the values of the last
// line that an older file leaves at 0 and that took their working values
// (replaced).
ReadOutcome readWeldBytes(const QByteArray& bytes, WeldPosition& p, QString* problem = nullptr,
                          common::FilledValues* filled = nullptr);
ReadOutcome readWeldFile(const QString& path, WeldPosition& p, QString* problem = nullptr,
                         common::FilledValues* filled = nullptr);

} // namespace weldseam
