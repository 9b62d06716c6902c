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

const QString kPartlyFilled = QStringLiteral("Die Werte des Materials sind nur zum Teil ausgefüllt.");

// A value of the manager's box: 0 is a value never set, any other lies in
// the box. A material holds all of its values or none (empty): the entry
// that a start without the file offers and that "Zurück" writes as it is.
// fm,k, read first, tells which (placeholder is null for it).
RecordField boxValue(Cell& c, BoxRange box, const bool* placeholder)
{
    return F::number(c, box).orZero().refuseIf(
        [&c, placeholder] { return placeholder && c.isEmpty() != *placeholder ? kPartlyFilled : QString(); });
}

// The name and the nine values, one a line.
void readValues(TextRecords& rec, UserMaterial& m)
{
    rec.read({F::value(m.values[UserMaterial::Name])});
    Cell& fmk = m.values[UserMaterial::Fmk];
    rec.read({boxValue(fmk, userMaterialBox(UserMaterial::Fmk), nullptr)});
    const bool placeholder = fmk.isEmpty();
    for (int f = UserMaterial::Fmk + 1; f <= UserMaterial::RhoK; ++f)
        rec.read({boxValue(m.values[std::size_t(f)], userMaterialBox(f), &placeholder)});
}

// beta,n, the Kerto-Q flag (both empty for a material that a file without
// extras brought; the manager stores both) and three values carried as
// read. The first material's beta,n is where an older writer's file ends.
void readExtras(TextRecords& rec, UserMaterial& m, bool first)
{
    Cell& betaN = m.extras[UserMaterial::BetaN];
    rec.read({F::number(betaN, kUserMaterialBetaNBox)}, first ? QStringLiteral("Zusatzwerte") : QString());
    Cell& kerto = m.extras[UserMaterial::KertoQ];
    rec.read({F::number(kerto, {0, 1}).refuseIf([&] {
        if (kerto.isEmpty() != betaN.isEmpty())
            return kPartlyFilled;
        // The box writes its flag as 0 or 1.
        if (!kerto.isEmpty() && kerto.num() != 0.0 && kerto.num() != 1.0)
            return QStringLiteral("Der Schalter Kerto-Q ist weder 0 noch 1.");
        return QString();
    })});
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
    if (!rec.finish()) {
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
