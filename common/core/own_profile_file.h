#pragma once

// The programs' own-profile files (the user's list of own sections beside
// the program): the count, then each profile's values one a line, each
// within the own-profile editor's box it comes from. The programs differ in
// a row's values; reading the file around them is the same.

#include "common/core/profile_table.h"
#include "common/core/text_records.h"
#include "common/core/value_cell.h"

#include <QString>

#include <functional>

namespace common {

// Reads an own-profile file into a series through the record layer: the
// count (0 to maxRows, a number as written, a fraction rounded half to
// even), then the records of each row as
// readRow reads them into the row's columns cells. A count of 0 stands for
// the one row behind it, or for one blank row when nothing follows. A
// missing file, or a folder or a pipe in its place, gives one blank row; a
// refused one (a file without access or too large, a fault in a record) the
// same, false and the line and the reason in problem. laterLinesUnread:
// what follows the last row on later lines is left unread, not refused.
// countLimit (0: maxRows) is the largest count taken; of a count above
// maxRows the first maxRows rows are kept and the rest is left unread, which
// needs laterLinesUnread. shortKept: a file that ends before the rows its
// count announces keeps the values it holds (the other cells empty), its
// last value as it stands, line end or not, and nothing behind the last row
// is read, on its line or later.
bool readOwnProfileFile(ProfileTable& table, int series, const QString& path, int maxRows, int columns,
                        const std::function<void(TextRecords&, Cell* row)>& readRow, QString* problem,
                        bool laterLinesUnread = false, int countLimit = 0, bool shortKept = false);

// The designation: a text of at most maxLength characters (the editor's
// box); emptyField takes a field left empty too.
RecordField ownProfileName(Cell& name, int maxLength, bool emptyField);

// The profile's kind: a number from 1 to kinds, a fraction kept as the
// cell holds it, or 0, the kind of a blank row (that of a new list).
RecordField ownProfileKind(Cell& kind, int kinds);

// A value of one of the editor's boxes: within the box, or 0, which a box
// left at 0 writes whatever its lower limit.
RecordField ownProfileValue(Cell& value, BoxRange box);

} // namespace common
