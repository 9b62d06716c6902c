#include "families/timber/core/panel_entry_rules.h"

#include "families/timber/core/built_in_lists.h"
#include "platform/core/number_format.h"

#include <iterator>
#include <optional>

namespace timber {

namespace {

bool oneOf(int v, std::initializer_list<int> set)
{
    for (int s : set)
        if (v == s)
            return true;
    return false;
}

QString nameAt(const QStringList& list, int code)
{
    return code >= 1 && code <= list.size() ? list.at(code - 1) : QString();
}

// The list entry a code held with a fraction names: rounded half to even,
// as a whole-number conversion takes it.
int listEntry(double code)
{
    const double r = platform::roundHalfEven(code);
    return r > -2147483648.0 && r < 2147483647.0 ? int(r) : 0;
}

} // namespace

// --- sheathing -------------------------------------------------------------

bool sheathingRefusedInServiceClass(int material, int serviceClass)
{
    // GKB, GKF and the particle boards P4 and P5, and P6, which is a board
    // for dry conditions only.
    return serviceClass == 2 && oneOf(material, {3, 5, 8, 9, 10});
}

bool sheathingPairRefused(int material1, int material2)
{
    return (oneOf(material1, {3, 4, 5, 6}) && material2 == 7) || (material1 == 7 && oneOf(material2, {3, 4, 5, 6}));
}

QString checkSheathing(const SheathingEntry& e)
{
    const SheathingLayerEntry& a = e.layer[0];
    const SheathingLayerEntry& b = e.layer[1];
    if (sheathingRefusedInServiceClass(a.material, a.serviceClass))
        return QStringLiteral("Das gewählte Plattenmaterial für Beplankung 1 ist bei NKL 2 unzulässig! Bitte ändern!");
    // Layer 2 keeps its values while it is hidden, and the rules read them
    // with one layer too.
    if (sheathingRefusedInServiceClass(b.material, b.serviceClass))
        return QStringLiteral("Das gewählte Plattenmaterial für Beplankung 2 ist bei NKL 2 unzulässig! Bitte ändern!");
    const QString thin = QStringLiteral("Das gewählte Plattenmaterial für Beplankung 2 ist bei der Art der Beplankung 1 "
                                        "und der Dicke t1<12mm unzulässig! Bitte ändern!");
    const QString kind =
        QStringLiteral("Das gewählte Plattenmaterial für Beplankung 2 ist bei der Art der Beplankung 1 unzulässig! Bitte ändern!");
    if (oneOf(a.material, {1, 2}) && a.thickness < 12 && b.material == 7)
        return thin;
    if (sheathingPairRefused(a.material, b.material))
        return kind;
    if (oneOf(a.material, {8, 9, 10, 11}) && a.thickness < 12 && b.material == 7)
        return thin;
    return {};
}

// --- fasteners ---------------------------------------------------------------

// Each board group refuses a range of types; a type of no range (a list
// without a choice) is refused on none.
bool fastenerAdmissible(int type, double material)
{
    if (material == 1 || material == 2 || material >= 8)
        return !(type >= 6 && type <= 8);
    if (material >= 3 && material <= 6)
        return !(type >= 1 && type <= 5);
    if (material == 7)
        return !(type >= 4 && type <= 8);
    return true;
}

namespace {

QString geometryCheck(const FastenerLayerEntry& f, int layer, double h, double t, const QString& lengthText)
{
    const QString p = QStringLiteral("Beplankung %1: ").arg(layer);
    // Threads and grooves exist only where the lg box is open.
    if (oneOf(f.type, {2, 4, 5}) && f.l <= f.lg)
        return p + QStringLiteral("Die Gewinde-/Rillenlänge lg muss kleiner sein als die Länge l! Bitte ändern!");
    // Staples have no head wider than their wire.
    if (!oneOf(f.type, {3, 8}) && f.dk <= f.d)
        return p + QStringLiteral("Der Kopfdurchmesser dk muss größer sein als der Durchmesser d! Bitte ändern!");
    if (f.l > h + t)
        return lengthText;
    return {};
}

// None when the layer passes; a refusal beyond the material names comes
// with an empty message.
std::optional<QString> kindCheck(const FastenerLayerEntry& f, int layer, double material)
{
    const QString p = QStringLiteral("Beplankung %1: ").arg(layer);
    if (!fastenerAdmissible(f.type, material)) {
        // The name list has room for 20 materials, the last seven empty; a
        // code beyond it has no name to give, so the refusal says nothing.
        if (platform::roundHalfEven(material) > SheathingMaterialListSize)
            return QString();
        return p + nameAt(FastenerTypeNames(), f.type) + QStringLiteral(" sind für ") +
               nameAt(SheathingMaterialNames(), listEntry(material)) + QStringLiteral(" nicht zulässig! Bitte ändern!");
    }
    if (f.type == 6 && f.d < 4)
        return p + QStringLiteral("Durchmesser der Schnellbauschrauben muss >= 4 mm sein! Bitte ändern!");
    if (f.type == 5 && f.d > 8)
        return p + QStringLiteral("Durchmesser der Schrauben darf max. 8 mm betragen! Bitte ändern!");
    return std::nullopt;
}

} // namespace

QString checkFasteners(const FastenerEntry& e, const FastenerContext& c, bool* refused)
{
    QString msg = geometryCheck(e.layer[0], 1, c.ribHeight, c.thickness1, c.lengthCheckText1);
    if (msg.isEmpty() && !c.single)
        msg = geometryCheck(e.layer[1], 2, c.ribHeight, c.thickness2, c.lengthCheckText2);
    bool failed = !msg.isEmpty();
    for (int layer = 1; !failed && layer <= (c.single ? 1 : 2); ++layer)
        if (const auto kind
            = kindCheck(e.layer[std::size_t(layer - 1)], layer, layer == 1 ? c.material1 : c.material2)) {
            msg = *kind;
            failed = true;
        }
    if (refused)
        *refused = failed;
    return msg;
}

FastenerFieldState fastenerFieldState(int type, int layer)
{
    // When the fu,k preset cannot be changed.
    enum Fixed { Never, Always, OnLayer1 };
    struct Row {
        bool nail, cls;
        double fuk; // 0: no preset
        Fixed fixed;
        bool dk, dkReadOnly, lg, dlReadOnly, predrilled;
    };
    // Fastener types 1 to 8.
    static constexpr Row rows[] = {
        // nail  class  fu,k  fixed     dk     dk ro  lg     dl ro  predrilled
        {true, false, 600, Always, true, true, false, true, true},
        {false, true, 600, Always, true, false, true, false, true},
        {false, false, 800, OnLayer1, false, false, false, false, false},
        {false, false, 600, OnLayer1, true, false, true, false, true},
        {false, true, 0, Never, true, false, true, false, true},
        {false, false, 400, Always, false, false, false, false, false},
        {false, false, 600, Always, true, false, true, false, false},
        {false, false, 950, Never, false, false, false, false, false},
    };
    FastenerFieldState s;
    if (type < 1 || type > int(std::size(rows)))
        return s;
    const Row& r = rows[type - 1];
    s.nailEnabled = r.nail;
    s.classEnabled = r.cls;
    if (r.fuk > 0)
        s.fukPreset = r.fuk;
    s.fukReadOnly = r.fixed == Always || (r.fixed == OnLayer1 && layer == 1);
    s.dkEnabled = r.dk;
    s.dkReadOnly = r.dkReadOnly;
    s.lgEnabled = r.lg;
    s.dlReadOnly = r.dlReadOnly;
    s.predrilledEnabled = r.predrilled;
    return s;
}

} // namespace timber
