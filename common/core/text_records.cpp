#include "common/core/text_records.h"

#include "platform/core/number_format.h"

#include <algorithm>

namespace common {

TextRecords::TextRecords(const QByteArray& bytes, Options options)
    : r_(bytes), endsAfterAnyField_(options.endsAfterAnyField), fieldsOnAnyLine_(options.fieldsOnAnyLine)
{
    r_.allowTextsOfSeveralLines(options.textsOfSeveralLines);
}

bool TextRecords::fail(int line, const QString& why)
{
    if (!failed_) {
        failed_ = true;
        problemLine_ = line;
        problem_ = QStringLiteral("Zeile %1: ").arg(line) + why;
    }
    return false;
}

bool TextRecords::failFromReader(const QString& name)
{
    if (!failed_) {
        failed_ = true;
        problemLine_ = r_.failureLine();
        problem_ = r_.failureText();
        // A named field's name goes after its line; a cut file names no line.
        if (!name.isEmpty() && problem_.startsWith(QStringLiteral("Zeile %1: ").arg(problemLine_)))
            problem_ = QStringLiteral("Zeile %1 (%2): ").arg(problemLine_).arg(name) + r_.failureReason();
    }
    return false;
}

void TextRecords::refuse(const QString& why)
{
    if (failed_)
        return;
    r_.refuseLastField(why);
    failFromReader();
}

bool TextRecords::readField(const RecordField& f)
{
    const BoxRange& k = f.range_;
    const qsizetype left = r_.charsLeft();
    bool ok = false;
    switch (f.kind_) {
    case RecordField::Kind::Double: ok = r_.readDouble(*static_cast<double*>(f.target_), k.min, k.max); break;
    case RecordField::Kind::Single: ok = r_.readSingle(*static_cast<float*>(f.target_), k.min, k.max); break;
    case RecordField::Kind::Int16: {
        // Read as a whole number so that a value beyond 16 bits is named
        // with the box's limits, not the type's.
        int v = 0;
        ok = r_.readInt32(v, int(std::max(k.min, -32768.0)), int(std::min(k.max, 32767.0)));
        if (ok)
            *static_cast<std::int16_t*>(f.target_) = std::int16_t(v);
        break;
    }
    case RecordField::Kind::Int32:
        ok = r_.readInt32(*static_cast<int*>(f.target_), int(std::max(k.min, -2147483648.0)),
                          int(std::min(k.max, 2147483647.0)));
        break;
    case RecordField::Kind::NumberCell: ok = r_.readAnyNumber(*static_cast<Cell*>(f.target_), k.min, k.max); break;
    case RecordField::Kind::CheckBox: ok = r_.readBool(*static_cast<bool*>(f.target_), f.asNumber_); break;
    case RecordField::Kind::CheckBoxCell: ok = r_.readBool(*static_cast<Cell*>(f.target_)); break;
    case RecordField::Kind::Text: ok = r_.readText(*static_cast<QString*>(f.target_)); break;
    case RecordField::Kind::Value: ok = r_.readAny(*static_cast<Cell*>(f.target_)); break;
    }
    if (!ok)
        return failFromReader(f.label_);
    if (f.plain_ && !r_.lastFieldIsDigits()) {
        r_.refuseLastFieldAsNo("keine Zahl");
        return failFromReader(f.label_);
    }
    // Empty is a field of no digits that took no more than its delimiter
    // (a comma, LF or CR LF): a quoted field or a check box's word takes more.
    if (f.notEmpty_ && !r_.lastFieldIsDigits() && left - r_.charsLeft() <= 2) {
        refuse(f.label_.isEmpty() ? QStringLiteral("hier fehlt die Zahl.")
                                  : QStringLiteral("hier fehlt die Zahl (%1).").arg(f.label_));
        return false;
    }
    if (f.linesPerRow_ > 0) {
        const double n = f.kind_ == RecordField::Kind::Int16 ? *static_cast<std::int16_t*>(f.target_)
                                                             : *static_cast<int*>(f.target_);
        // Every row takes at least its line ends: a count the rest cannot
        // hold is refused before a reader makes room for its rows.
        if (n * f.linesPerRow_ > double(r_.charsLeft())) {
            refuse(QStringLiteral("Die Datei hält weniger Zeilen, als diese Anzahl ankündigt."));
            return false;
        }
    }
    if (f.check_) {
        const QString why = f.check_();
        if (!why.isEmpty()) {
            refuse(why);
            return false;
        }
    }
    return true;
}

void TextRecords::fill(const RecordField& f, int line)
{
    if (!f.fills_)
        return;
    bool zero = false;
    QString shown = platform::plainNumber(f.replacement_);
    switch (f.kind_) {
    case RecordField::Kind::Double: {
        double& v = *static_cast<double*>(f.target_);
        if ((zero = v == 0))
            v = f.replacement_;
        break;
    }
    case RecordField::Kind::Single: {
        float& v = *static_cast<float*>(f.target_);
        if ((zero = v == 0)) {
            v = float(f.replacement_);
            shown = platform::plainNumber(v); // with its own digits (0.8, not 0.800000011920929)
        }
        break;
    }
    case RecordField::Kind::Int16: {
        std::int16_t& v = *static_cast<std::int16_t*>(f.target_);
        if ((zero = v == 0))
            v = std::int16_t(f.replacement_);
        break;
    }
    case RecordField::Kind::Int32: {
        int& v = *static_cast<int*>(f.target_);
        if ((zero = v == 0))
            v = int(f.replacement_);
        break;
    }
    case RecordField::Kind::NumberCell: {
        Cell& v = *static_cast<Cell*>(f.target_);
        if ((zero = v.num() == 0))
            v = Cell(f.replacement_);
        break;
    }
    case RecordField::Kind::CheckBox:
    case RecordField::Kind::CheckBoxCell:
    case RecordField::Kind::Text:
    case RecordField::Kind::Value: break;
    }
    if (zero)
        valuesFilled_ << QStringLiteral("Zeile %1: %2 = %3").arg(line).arg(f.name_, shown);
}

bool TextRecords::endBefore(std::initializer_list<RecordField> fields, std::size_t from, int line)
{
    ended_ = true;
    std::size_t i = 0;
    for (const RecordField& f : fields) {
        if (i++ < from)
            fill(f, line);
        else if (!f.label_.isEmpty() && !groupsLeft_.contains(f.label_))
            groupsLeft_ << f.label_;
    }
    return false;
}

bool TextRecords::read(std::initializer_list<RecordField> fields, const QString& group)
{
    if (failed_)
        return false;
    // Blank lines after the last record are an editor's: a record of a
    // newer version that stands there is not in the file.
    if (ended_ || (!group.isEmpty() && (r_.atEnd() || r_.onlyBlankLinesLeft()))) {
        ended_ = true;
        if (!group.isEmpty() && !groupsLeft_.contains(group))
            groupsLeft_ << group;
        return endsAfterAnyField_ ? endBefore(fields, 0, 0) : false;
    }
    const int line = r_.currentLine();
    std::size_t i = 0;
    for (const RecordField& f : fields) {
        if (endsAfterAnyField_ && r_.onlyBlankLinesLeft())
            return endBefore(fields, i, line);
        ++i;
        if (!readField(f))
            return false;
        if (fieldsOnAnyLine_)
            continue;
        // A field that ends the line before the last lost its followers to
        // the next line; the last that does not end it has more behind it.
        const bool endsLine = r_.lastFieldEndedItsLine();
        if (i < fields.size() && endsLine && !(endsAfterAnyField_ && r_.onlyBlankLinesLeft()))
            return fail(line, QStringLiteral("Die Zeile hält weniger Werte als an dieser Stelle erwartet."));
        if (i == fields.size() && !endsLine)
            return fail(line, QStringLiteral("Die Zeile hält mehr Werte als an dieser Stelle erwartet."));
    }
    for (const RecordField& f : fields)
        fill(f, line);
    return true;
}

bool TextRecords::finish()
{
    if (!failed_) {
        // Read field after field, the last record may still stop at a comma.
        if (!ended_ && fieldsOnAnyLine_ && r_.charsLeft() > 0 && !r_.lastFieldEndedItsLine())
            return fail(r_.lastFieldLine(), QStringLiteral("Die Zeile hält mehr Werte als an dieser Stelle erwartet."));
        // A file that ended early is followed by blank lines only; they end
        // as its lines do there too.
        r_.refuseLinesAfterTheLast();
        if (r_.failed())
            failFromReader();
    }
    return !failed_;
}

} // namespace common
