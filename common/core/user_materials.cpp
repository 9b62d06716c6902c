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

// Below 0 a strength, a modulus or a density lets a check pass or gives no
// value (a negative fm,k drops every bending combination in timberbeam), and
// a charring rate gives a residual fire section larger than the section. Any
// other number is taken as it stands.
RecordField notNegative(Cell& c)
{
    return F::number(c, kNotNegative);
}

// The name and the nine values, one a line.
void readValues(TextRecords& rec, UserMaterial& m)
{
    rec.read({F::value(m.values[UserMaterial::Name])});
    for (int f = UserMaterial::Fmk; f <= UserMaterial::RhoK; ++f)
        rec.read({notNegative(m.values[std::size_t(f)])});
}

// beta,n, the Kerto-Q flag (any number; only 1 marks Kerto-Q) and three
// values carried as read. The first material's beta,n is where an older
// writer's file ends.
void readExtras(TextRecords& rec, UserMaterial& m, bool first)
{
    rec.read({notNegative(m.extras[UserMaterial::BetaN])}, first ? QStringLiteral("Zusatzwerte") : QString());
    rec.read({F::number(m.extras[UserMaterial::KertoQ], kAnyNumber)});
    for (int e = UserMaterial::KertoQ + 1; e <= UserMaterialTable::kExtras; ++e)
        rec.read({F::value(m.extras[std::size_t(e)])});
}

} // namespace

bool readUserMaterialBytes(const QByteArray& bytes, UserMaterialTable& out, QString* problem)
{
    if (problem)
        problem->clear();
    TextRecords rec(bytes);
    int n = 0;
    // Every material takes at least its ten line ends.
    rec.read({F::count(n, {0, UserMaterialTable::kMaxCount}, UserMaterialTable::kFields).plain()});
    UserMaterialTable t;
    if (!rec.failed()) {
        // A count of 0 stands for the one material behind it.
        t.materials.assign(std::size_t(std::max(n, 1)), UserMaterial());
        for (UserMaterial& m : t.materials)
            readValues(rec, m);
        // All values first, then all extras.
        for (std::size_t i = 0; i < t.materials.size(); ++i)
            readExtras(rec, t.materials[i], i == 0);
    }
    // What follows the last record is not read; a file that ends right
    // behind it is checked for a last value cut at its comma.
    if (rec.failed() || (rec.onlyBlankLinesLeft() && !rec.finish())) {
        if (problem)
            *problem = rec.problem();
        return false;
    }
    out = std::move(t);
    return true;
}

bool readUserMaterialFile(const QString& path, UserMaterialTable& out, QString* problem)
{
    QByteArray bytes;
    if (readSettingsBytes(path, bytes, problem) != SettingsRead::Read) {
        out = UserMaterialTable();
        return false;
    }
    return readUserMaterialBytes(bytes, out, problem);
}

void loadUserMaterialTable(UserMaterialTable& out)
{
    const QString path = platform::Context::instance().programFile(kUserMaterialFileName);
    QString problem;
    if (readUserMaterialFile(path, out, &problem))
        return;
    out = UserMaterialTable();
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
