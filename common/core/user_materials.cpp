#include "common/core/user_materials.h"

#include "common/core/text_form.h"
#include "platform/core/context.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"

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
    for (UserMaterial& m : t.materials)
        for (int f = 1; f <= UserMaterialTable::kFields; ++f)
            if (!read(m.values[std::size_t(f)], f != UserMaterial::Name))
                return refused();
    // An older writer ends here, without the extras: they stay empty.
    if (!r.atEnd() && !r.onlyBlankLinesLeft()) {
        for (UserMaterial& m : t.materials)
            for (int e = 1; e <= UserMaterialTable::kExtras; ++e) {
                Cell& c = m.extras[std::size_t(e)];
                if (!read(c, e <= UserMaterial::KertoQ))
                    return refused();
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
    if (problem)
        problem->clear();
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok) {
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
        platform::MsgBox(QStringLiteral("Die Tabelle der eigenen Materialien ") + path
                             + QStringLiteral(" ist beschädigt und wurde nicht gelesen; die Liste der eigenen "
                                              "Materialien bleibt leer.\n")
                             + problem,
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral(" Hinweis"));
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
