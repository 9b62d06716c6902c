#pragma once

// The bar-load and node-load tables of the load input without their window:
// field checks, storing a load from its field texts, the list texts, the
// edit texts and the deletion. The load input dialog shows what these return.

#include "programs/planeframe/model/model.h"

#include <QString>
#include <QStringList>

#include <array>

namespace planeframe {

inline constexpr int BarLoadFieldCount = 6;  // bar, type, direction, start value, end value, distance
inline constexpr int NodeLoadFieldCount = 4; // node, Fx, Fz, M
inline constexpr int NodeLoadTableLimit = 200;

using BarLoadFields = std::array<QString, BarLoadFieldCount>;
using NodeLoadFields = std::array<QString, NodeLoadFieldCount>;

// The most characters each field takes.
inline constexpr std::array<int, BarLoadFieldCount> BarLoadFieldLengths = {3, 1, 1, 10, 10, 10};
inline constexpr std::array<int, NodeLoadFieldCount> NodeLoadFieldLengths = {3, 10, 10, 10};

// The number at the start of a field text of the graphic inputs, point or
// comma as decimal separator; 0 for an empty text or one that starts with no number.
double fieldValue(const QString& text);
// The number at the start of a load-table field: only the point separates
// the decimals, so a pasted "2,5" reads as 2; 0 as above.
double loadFieldValue(const QString& text);

// The outcome of a check: message 0 when the fields pass, otherwise the
// message code and the field that gets the focus (-1 for none). text, a
// reason shown in place of a message, stays empty from the checks here.
struct FieldRefusal {
    int message = 0;
    int field = -1;
    QString text;
    bool refused() const { return message != 0 || !text.isEmpty(); }
};

// The complete check of the six bar-load fields in its fixed order.
FieldRefusal CheckBarLoadFields(const Model& m, const BarLoadFields& f);
// The warning on leaving the direction field: 35, 67 or 0.
int DirectionWarning(const Model& m, const BarLoadFields& f);
// The warning on leaving the end-value field: 36 or 0.
int EndValueWarning(const BarLoadFields& f);
// The check of the four node-load fields.
FieldRefusal CheckNodeLoadFields(const Model& m, const NodeLoadFields& f);

// Brings the per-load-case arrays to 100 slots and the load arrays to 100
// load cases by 300 loads, keeping their contents.
void ResetLoadArraySizes(Model& m);

// Insert: check, geometry, capacity (message 32), then load n = count + 1 of
// load case lc is stored. newLoad gets n on success.
FieldRefusal InsertBarLoad(Model& m, int lc, const BarLoadFields& f, int& newLoad);
// Apply: check, then load k of lc is rewritten; k outside the loads of lc
// stores nothing (and is no refusal).
FieldRefusal ApplyBarLoad(Model& m, int lc, int k, const BarLoadFields& f);
// Removes load k of lc; the later loads move up by one.
void DeleteBarLoad(Model& m, int lc, int k);

FieldRefusal InsertNodeLoad(Model& m, int lc, const NodeLoadFields& f, int& newLoad);
FieldRefusal ApplyNodeLoad(Model& m, int lc, int k, const NodeLoadFields& f);
void DeleteNodeLoad(Model& m, int lc, int k);

// The word of a stored direction 1..4 ("" for any other).
QString DirectionWord(int direction);

// The six column texts after "Nr." of bar load n of lc, as the refresh
// builds them ("####,##0.000" for every value cell).
QStringList BarLoadRowTexts(const Model& m, int lc, int n);
// The same as the insertion writes them: cells without a value are "0".
QStringList InsertedBarLoadRowTexts(const Model& m, int lc, int n);
// The texts of the refill after a load case was deleted: the direction as
// its number, and 0 in the cells without a value.
QStringList RefillBarLoadRowTexts(const Model& m, int lc, int n);
// "KnotenNr.", "Fx [kN]", "Fz [kN]", "M [kNm]" of node load n of lc.
QStringList NodeLoadRowTexts(const Model& m, int lc, int n);

// What "Bearbeiten" puts into the three value fields of bar load p, with a
// point as the decimal separator, as typed values carry it; a blank is one
// space. disableDirection and disableDistance tell which fields the load type
// closes.
struct BarLoadEditTexts {
    std::array<QString, 3> values; // start value, end value, distance
    bool disableDirection = false;
    bool disableDistance = false;
};
BarLoadEditTexts EditTextsOfBarLoad(const Model& m, int lc, int p);
// The edit text of a stored number: its plain text with a decimal point.
QString EditText(double value);
QString EditText(float value);

} // namespace planeframe
