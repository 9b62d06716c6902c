#include "common/core/user_materials.h"

#include "common/core/settings_read.h"
#include "common/core/text_form.h"
#include "platform/core/context.h"
#include "platform/core/number_format.h"

#include <QFile>

#include <algorithm>

namespace common {

namespace {

using F = RecordField;

// A number the calculation takes reads as it stands, a truth word as the
// number it is (-1, 0) and kept as written; any other value is kept as it
// stands, a word without quotes as a text.
RecordField cellField(Cell& c, bool number)
{
    return number ? F::number(c, kAnyNumber) : F::valueOrWord(c);
}

// The name and the nine values, one a line; numbers where how names them,
// the rest kept as read.
void readValues(TextRecords& rec, UserMaterial& m, const UserMaterialReading& how)
{
    rec.read({F::valueOrWord(m.values[UserMaterial::Name])});
    for (std::size_t f = UserMaterial::Fmk; f <= UserMaterial::RhoK; ++f)
        rec.read({cellField(m.values[f], how.numberValues[f])});
}

// beta,n, the Kerto-Q flag (only 1 marks Kerto-Q) and three values carried
// as read; numbers where how names them.
void readExtras(TextRecords& rec, UserMaterial& m, const UserMaterialReading& how)
{
    for (std::size_t e = UserMaterial::BetaN; e <= std::size_t(UserMaterialTable::kExtras); ++e)
        rec.read({cellField(m.extras[e], how.numberExtras[e])});
}

// The user keeps this table by hand too, and an editor may leave the last
// line without its line end: the end of the bytes ends the last value as
// its line end would.
QByteArray withTheLastLineEnded(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r'))
        return bytes;
    return bytes + "\r\n";
}

} // namespace

bool readUserMaterialBytes(const QByteArray& bytes, UserMaterialTable& out, QString* problem,
                           const UserMaterialReading& how)
{
    if (problem)
        problem->clear();
    // A file shorter than its count (an older writer's ends before the
    // extras) is read as far as it goes; the values it does not hold stay
    // empty.
    TextRecords rec(withTheLastLineEnded(bytes), {.endsAfterAnyField = true});
    int n = 0;
    // The count is a whole number: a fraction converts half to even, and
    // #FALSE# and #TRUE# read as 0 and -1.
    rec.read({F::number(n, {0, UserMaterialTable::kMaxCount}).plainQuotedOrNot().rounded().truthWordsToo()});
    UserMaterialTable t;
    // A count of 0 stands for the one material behind it.
    t.materials.assign(std::size_t(std::max(n, 1)), UserMaterial());
    for (UserMaterial& m : t.materials)
        readValues(rec, m, how);
    // All values first, then all extras.
    for (UserMaterial& m : t.materials)
        readExtras(rec, m, how);
    // What follows the last record is not read.
    if (rec.failed() || (rec.onlyBlankLinesLeft() && !rec.finish())) {
        if (problem)
            *problem = rec.problem();
        return false;
    }
    out = std::move(t);
    return true;
}

bool readUserMaterialFile(const QString& path, UserMaterialTable& out, QString* problem,
                          const UserMaterialReading& how)
{
    QByteArray bytes;
    if (readSettingsBytes(path, bytes, problem) != SettingsRead::Read) {
        out = UserMaterialTable();
        return false;
    }
    return readUserMaterialBytes(bytes, out, problem, how);
}

void loadUserMaterialTable(UserMaterialTable& out, const UserMaterialReading& how)
{
    const QString path = platform::Context::instance().programFile(kUserMaterialFileName);
    QString problem;
    QByteArray bytes;
    const SettingsRead r = readSettingsBytes(path, bytes, &problem);
    if (r == SettingsRead::Read && readUserMaterialBytes(bytes, out, &problem, how))
        return;
    out = UserMaterialTable();
    // A file that is there but was refused stays for the user to mend.
    out.standsForARefusedFile = !problem.isEmpty();
    // One that cannot be read is taken as no file at all.
    if (r == SettingsRead::Refused)
        return;
    if (!problem.isEmpty())
        reportRefusedSettingsFile(path, QStringLiteral("die Liste der eigenen Materialien bleibt leer."), problem);
}

namespace {

TextWriter writerFor(const UserMaterialTable& table)
{
    TextWriter w;
    w.record({Field::int32(table.count())});
    for (const UserMaterial& m : table.materials)
        for (int f = 1; f <= UserMaterialTable::kFields; ++f)
            w.record({Field::any(m.values[std::size_t(f)])});
    for (const UserMaterial& m : table.materials)
        for (int e = 1; e <= UserMaterialTable::kExtras; ++e)
            w.record({Field::any(m.extras[std::size_t(e)])});
    return w;
}

} // namespace

QByteArray userMaterialBytes(const UserMaterialTable& table)
{
    return writerFor(table).bytes();
}

bool saveUserMaterialFile(const QString& path, const UserMaterialTable& table, QString* error)
{
    return writerFor(table).saveTo(path, error);
}

} // namespace common
