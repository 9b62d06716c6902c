#include "common/core/user_materials.h"

#include "common/core/settings_read.h"
#include "common/core/text_form.h"
#include "platform/core/context.h"

#include <QFile>

#include <algorithm>

namespace common {

bool readUserMaterialBytes(const QByteArray& bytes, UserMaterialTable& out, QString* problem)
{
    if (problem)
        problem->clear();
    TextReader r(bytes);
    auto refused = [&]() {
        if (problem)
            *problem = r.failureText();
        return false;
    };
    // The writer puts each value on a line of its own: a value that shares
    // its line or leaves it unended shows merged or split lines, whose
    // values would stand one place off.
    auto ownLine = [&](int before) {
        const int ends = r.lineEndsRead() - before;
        if (ends == 1 || (ends == 0 && r.atEnd()))
            return true;
        return r.refuseLastField(QStringLiteral("Die Zeile hält mehr als einen Wert."));
    };
    int n = 0;
    if (!r.readInt32(n, 0, UserMaterialTable::kMaxCount) || !ownLine(0))
        return refused();
    // Every value takes at least a line end: a count beyond what the rest
    // of the file could hold is refused before any row is made.
    const qsizetype room = r.charsLeft() / UserMaterialTable::kFields;
    if (n > room) {
        r.refuseLastField(QStringLiteral("Die Datei hält weniger Werte als die Anzahl %1 ankündigt.").arg(n));
        return refused();
    }
    // A count of 0 stands for the one material behind it.
    n = std::max(n, 1);

    UserMaterialTable t;
    t.materials.assign(std::size_t(n), UserMaterial());
    // The values of a material are numbers (or empty), its name excepted.
    auto read = [&](Cell& c, bool number) {
        const int before = r.lineEndsRead();
        if (!r.readAny(c))
            return false;
        if (number && c.isText())
            return r.refuseLastField(QStringLiteral("Der Wert ist keine Zahl."));
        return ownLine(before);
    };
    for (UserMaterial& m : t.materials) {
        // A material holds all its values within the manager's boxes, or
        // none: the empty entry that a start without the file offers and
        // that "Zurück" writes as it is.
        bool placeholder = false;
        for (int f = 1; f <= UserMaterialTable::kFields; ++f) {
            Cell& c = m.values[std::size_t(f)];
            if (!read(c, f != UserMaterial::Name))
                return refused();
            if (f == UserMaterial::Name)
                continue;
            if (f == UserMaterial::Fmk)
                placeholder = c.isEmpty();
            if (c.isEmpty() != placeholder) {
                r.refuseLastField(QStringLiteral("Die Werte des Materials sind nur zum Teil ausgefüllt."));
                return refused();
            }
            const double max = f == UserMaterial::E0mean || f == UserMaterial::Gmean ? 100000
                               : f == UserMaterial::RhoK                             ? 10000
                                                                                     : 1000;
            // 0 is a value never set, which the programs replace by their
            // defaults; the boxes themselves start at 0.1.
            if (!numberWithin(r, c, 0, max))
                return refused();
        }
    }
    // An older writer ends here, without the extras: they stay empty.
    if (!r.atEnd() && !r.onlyBlankLinesLeft()) {
        for (UserMaterial& m : t.materials)
            for (int e = 1; e <= UserMaterialTable::kExtras; ++e) {
                Cell& c = m.extras[std::size_t(e)];
                if (!read(c, e <= UserMaterial::KertoQ))
                    return refused();
                if (e == UserMaterial::BetaN && !numberWithin(r, c, 0, 1000))
                    return refused();
                // Both stay empty for a material that a file without extras
                // brought; the manager stores both.
                if (e == UserMaterial::KertoQ && c.isEmpty() != m.extras[UserMaterial::BetaN].isEmpty()) {
                    r.refuseLastField(QStringLiteral("Die Werte des Materials sind nur zum Teil ausgefüllt."));
                    return refused();
                }
                // The box writes its flag as 0 or 1; any other number shows
                // values that stand off their place.
                if (e == UserMaterial::KertoQ && !c.isEmpty() && c.num() != 0.0 && c.num() != 1.0) {
                    r.refuseLastField(QStringLiteral("Der Schalter Kerto-Q ist weder 0 noch 1."));
                    return refused();
                }
            }
        if (!r.atEnd() && !r.onlyBlankLinesLeft()) {
            Cell extra;
            r.readAny(extra);
            r.refuseLastField(QStringLiteral("Nach dem letzten Datensatz folgen weitere Zeilen."));
            return refused();
        }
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
