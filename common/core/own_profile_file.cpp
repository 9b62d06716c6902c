#include "common/core/own_profile_file.h"

#include <algorithm>
#include <vector>

namespace common {

bool readOwnProfileFile(ProfileTable& t, int series, const QString& path, int maxRows, int columns,
                        const std::function<void(TextRecords&, Cell* row)>& readRow, QString* problem,
                        bool laterLinesUnread, int countLimit, bool shortKept)
{
    if (problem)
        problem->clear();
    // The list always offers at least one (perhaps blank) profile.
    const auto blank = [&] {
        t.setCount(series, 0);
        t.setCount(series, 1);
    };
    // A folder or a pipe in its place holds no profiles: read as a missing
    // file. A file the program may not read, or one too large, is named: the
    // editor's "Zurück" would replace it with the one empty profile.
    QByteArray bytes;
    switch (readProfileFileBytes(path, bytes, problem)) {
    case platform::FileRead::Ok: break;
    case platform::FileRead::Missing:
    case platform::FileRead::NotAFile:
        if (problem)
            problem->clear();
        blank();
        return true;
    case platform::FileRead::Unreadable:
    case platform::FileRead::TooLarge: blank(); return false;
    }
    // A short file may end after any whole value: the cells behind it stay
    // empty, and its count is not held against the length of the file.
    TextRecords rec(bytes, TextRecords::Options{.endsAfterAnyField = shortKept, .lastValueAsItStands = shortKept});
    int count = 0;
    // The count is a whole number: a fraction is taken rounded half to even.
    rec.read({RecordField::count(count, {0, double(countLimit > 0 ? countLimit : maxRows)}, shortKept ? 0 : columns)
                  .plain()
                  .rounded()});
    const bool none = count == 0 && rec.onlyBlankLinesLeft();
    const int rows = none ? 0 : std::min(std::max(count, 1), maxRows);
    std::vector<Cell> cells(std::size_t(rows) * std::size_t(columns));
    for (int r = 0; r < rows && !rec.failed(); ++r)
        readRow(rec, &cells[std::size_t(r) * std::size_t(columns)]);
    // The list is kept by hand: a short file's last value is taken as it
    // stands, line end or not, and behind a whole list nothing is read, not
    // even more values on the line of its last one.
    const bool whole = shortKept ? !rec.failed()
                       : laterLinesUnread && !rec.onlyBlankLinesLeft() ? rec.finishLeavingLaterLinesUnread()
                                                                         : rec.finish();
    if (!whole) {
        if (problem)
            *problem = rec.problem();
        blank();
        return false;
    }
    if (rows == 0) {
        blank();
        return true;
    }
    t.setCount(series, 0);
    t.setCount(series, std::int16_t(rows));
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            t.setValue(series, c, r, cells[std::size_t(r - 1) * std::size_t(columns) + std::size_t(c - 1)]);
    return true;
}

RecordField ownProfileName(Cell& name, int maxLength, bool emptyField)
{
    return RecordField::value(name).refuseIf([&name, maxLength, emptyField] {
        if (name.isText() && name.textValue().size() > maxLength)
            return QStringLiteral("Die Bezeichnung ist länger als %1 Zeichen.").arg(maxLength);
        return name.isText() || (emptyField && name.isEmpty()) ? QString()
                                                               : QStringLiteral("Die Bezeichnung ist kein Text.");
    });
}

RecordField ownProfileKind(Cell& kind, int kinds)
{
    return RecordField::number(kind, {1, double(kinds)}).orZero();
}

RecordField ownProfileValue(Cell& v, BoxRange box)
{
    return RecordField::number(v, box).orZero();
}

} // namespace common
