#include "programs/timberwall/print/result_view.h"

#include "programs/timberwall/analysis/anchor_rules.h"
#include "programs/timberwall/graphics/pictures.h"
#include "programs/timberwall/print/result_view_text.h"

#include "common/core/utilisation.h"
#include "platform/ui/rich_text.h"

#include <functional>

namespace timberwall {

namespace {

using namespace view;

constexpr int kOtherAnchor = 13;
// The anchor drawing at the size the anchoring dialog shows it.
constexpr QSize kAnchorPictureSize(400, 440);

void maxLine(W& w, float eta)
{
    w.bold(true);
    put(w, [&] { return U("max. Ausnutzung = ") + eta3(common::singleUtilisation(eta)) + markB(eta); });
    w.bold(false);
    w.br(2);
}

void writeShear(W& w, const Model& m)
{
    section(w, "5.1 Nachweis der Scheibenbeanspruchung");
    const auto eta = [&w](const char* label, double u) { line(w, [&] { return U(label) + eta2(u) + markA(u); }); };
    eta("Ausnutzung Scheibenschub parallel zu Rändern: eta = sv,0,d / fv,0,d = ", m.ShearUtilisation0);
    eta("Ausnutzung Scheibenschub senkrecht zu Rändern: eta = sv,90,d / fv,90,d = ", m.ShearUtilisation90);
    eta("Ausnutzung Scheibenschub kombiniert: eta = max(sv,0,d / 0.7*fv,0,d bzw. sv,90,d / 0.7*fv,90,d) = ",
        m.ShearUtilisationCombined);
    if (m.ShearFlow0 != 0 && m.ShearFlow90 != 0) {
        w.br();
        w << "(DIN 1052(2008),8.7.7: bei Kombination Abminderung Festigkeit mit Faktor 0,7 wenn sv,0,d <> 0 und "
             "sv,90,d <> 0)";
    }
    w.br(2);
}

// A per-rib check: one line per rib, then the bold maximum.
void ribCheck(W& w, const Model& m, const std::function<QString(int)>& text, float maximum)
{
    const int n = ribCount(m);
    for (int i = 1; i <= n; ++i)
        line(w, [&] { return ribLabel(i, n) + text(i); });
    maxLine(w, maximum);
}

void writeRibChecks(W& w, const Model& m)
{
    section(w, "5.2 Nachweis der Schwellenpressung");
    line(w, [&] { return U("kc,90 = ") + F(m.SillKc90, "0.00") + U(" [-]"); });
    ribCheck(
        w, m,
        [&m](int i) {
            const double eta = m.RibSillUtilisation(i);
            return U("Sigma,c,90,d = ") + F(m.RibSillStress(i), "0.000") + U(" N/mm² --> eta = ") + eta3(eta) +
                   markB(eta);
        },
        m.MaxSillUtilisation);

    section(w, "5.3 Nachweis der Stabilität");
    ribCheck(
        w, m,
        [&m](int i) {
            const double eta = m.RibStabilityUtilisation(i);
            return U("eta = ") + eta3(eta) + markB(eta);
        },
        m.MaxStabilityUtilisation);

    section(w, "5.4 Nachweis der Rippen auf Zug");
    ribCheck(
        w, m,
        [&m](int i) {
            const double eta = m.RibTensionUtilisation(i);
            return U("Sigma,t,0,d = ") + F(m.RibTensionStress(i), "0.000") + U(" N/mm² --> eta = ") + eta3(eta) +
                   markB(eta);
        },
        m.MaxTensionUtilisation);
}

void writeSheathingAndFasteners(W& w, const Model& m)
{
    section(w, "5.5 Nachweis der Beplankung 1 auf Biegung");
    if (m.WindAcrossPresent) {
        const double eta = m.SheathingBendingUtilisation;
        // A value that cannot be written leaves its piece out; the unit and
        // the closing parenthesis stand in any case.
        put(w, [&] { return U("max. Ausnutzung = ") + eta3(eta) + (eta > 1 ? U(" > 1,00!!!  (") : U(" <= 1,00  (")); });
        put(w, [&] { return U("max. Sigma = ") + F(m.SheathingWindStress, "0.000"); });
        line(w, [] { return U(" N/mm²)"); });
    } else {
        line(w, [] { return U("Kein Wind auf Beplankung vorhanden --> Nachweis entfällt!"); });
    }
    w.br();

    section(w, "5.6 Nachweis der VM auf Herausziehen");
    if (m.WindAcrossLoad < 0 && m.WindAcrossPresent) {
        const float eta = m.MaxWithdrawalUtilisation;
        line(w, [&] { return U("max. Ausnutzung eta = ") + eta3(common::singleUtilisation(eta)) + markB(eta); });
        line(w, [&] { return U("max.Fax,d = ") + F(m.MaxFastenerPullOutForce, "0.000") + U(" N"); });
        line(w, [&] { return U("Rx,d = ") + F(m.WithdrawalRd1, "0.000") + U(" N"); });
    } else {
        line(w, [] { return U("Keine Zugkräfte in VM vorhanden --> Nachweis entfällt!"); });
    }
    w.br();
}

QString deflectionLine(double u, double limit, const char* state)
{
    const bool holds = u <= limit;
    return U("u,ges = ") + F(u, "0.000") + (holds ? U(" mm <= u,zul = ") : U(" mm > u,zul = ")) +
           F(limit, "0.000") + (holds ? U(" mm (") : U(" mm !!! (")) + U(state) + U(")");
}

void writeDeflection(W& w, const Model& m)
{
    section(w, "5.7 Nachweis der horizontalen Verformung");
    line(w, [&] {
        return deflectionLine(m.DeflectionService, m.DeflectionLimitService, "Grenzzustand Gebrauchstauglichkeit");
    });
    put(w, [&] {
        return deflectionLine(m.DeflectionUltimate, m.DeflectionLimitUltimate, "Grenzzustand Tragfähigkeit");
    });
}

QString anchorNailText(int size)
{
    switch (size) {
    case 1: return U("CNA - Kammnägel 4.0x40");
    case 2: return U("CNA - Kammnägel 4.0x50");
    case 3: return U("CNA - Kammnägel 4.0x60");
    case 4: return U("CNA - Kammnägel 4.0x75");
    default: return QString();
    }
}

void writeAnchoring(W& w, const Model& m)
{
    w.br(2);
    section(w, "5.8 Nachweis der Lagesicherheit / Verankerung");
    if (!m.AnchoringCheckOn) {
        w << "Nachweis nicht erforderlich bzw. gemäß Vorgabe nicht geführt!";
        return;
    }
    const int type = m.AnchorType;
    // A type outside the table has no name and no drawing; its other lines
    // are those of a product anchor.
    const bool product = type != kOtherAnchor;
    w << (m.TieDownForceMethod == 1 ? "Vereinfachter Nachweis der Lagesicherheit, d.h. stabilis. Kräfte nur "
                                      "Druckkräfte direkt über der Randrippe für Ermittlung der Zuglasten!"
                                    : "Genauer Nachweis der Lagesicherheit, d.h. Ermittlung der Zuglasten mit Summe "
                                      "der Momente um die Auflager!");
    w.br();
    w << "Gamma,F für destabilierende Einwirkungen = 1,50 [-]";
    w.br();
    w << "Gamma,F für stabilierende Einwirkungen = 0,90 [-]";
    w.br(2);
    line(w, [&] { return U("Ft,dst = ") + F(m.TieDownForce, "0.000") + U(" kN (zu verankernde Zugkraft)"); }, 2);
    line(w, [&] {
        if (type < 1 || type > AnchorTypes)
            throw std::out_of_range("no anchor of that type");
        QString name = tableEntry(AnchorNames(), type);
        if (type == kOtherAnchor)
            name += m.AnchorName;
        return U("gewählter Zuganker = ") + F(m.AnchorCount, "0") + U("x") + name;
    });
    if (type >= 1 && type < kOtherAnchor)
        step([&] { picture(w, anchorPicture(int(anchorGroup(type)), kAnchorPictureSize)); });
    if (product) {
        w.br();
        w << anchorNailText(m.AnchorNailSize);
        w.br();
        if (type == 11 || type == 12)
            w << (m.AnchorNailingMode == 1 ? "Zuganker voll ausgenagelt" : "Zuganker nur teilweise ausgenagelt");
        else
            put(w, [&] { return U("Anzahl Nägel = ") + F(m.AnchorNailCount, "0") + U(" Stück"); });
    }
    w.br();
    line(
        w,
        [&] {
            return U("Federsteifigkeit eines Zugankers Summe k,ser = ") + F(m.AnchorStiffness, "0.000") +
                   U(" kN/mm (100000 = starr)");
        },
        2);
    line(w, [&] { return U("Aufnehmbare Zugkraft Rd = ") + F(m.AnchorCapacity, "0.000") + U(" kN (je Anker)"); }, 2);
    // The stored values decide; equality suffices.
    const double total = anchorResistanceTotal(m.AnchorCount, m.AnchorCapacity);
    put(w, [&] {
        const bool enough = total >= m.TieDownForce;
        return U("Rd,ges = ") + F(total, "0.000") + (enough ? U(" kN >= Ft,dst = ") : U(" kN < Ft,dst = ")) +
               F(m.TieDownForce, "0.000") + (enough ? U(" kN --> ausreichend") : U(" kN --> nicht ausreichend!!!"));
    });
    if (product) {
        w.br(2);
        put(w, [&] {
            return U("Durch Betonanker aufzunehmende Kraft Fb,d = ") + F(m.AnchorBoltForce, "0.000") +
                   U(" kN (der Ankerbolzen ist hierfür separat nachzuweisen!)");
        });
    }
}

void writeClose(W& w, const Model& m)
{
    w.br(2);
    w.bold(true);
    w << (m.AllChecksPassed ? "--> Alle Nachweise werden erfüllt!"
                            : "--> Achtung, es werden nicht alle Nachweise erfüllt!");
    w.bold(false);
    w.br(2);
    for (int i = 1; i <= m.RemarkLineCount && m.RemarkLines.inRange(i); ++i) {
        w << m.RemarkLines(i);
        w.br();
    }
    w.br(4);
}

} // namespace

void BuildResultViewChecks(platform::RichTextBox& box, const WallState& s)
{
    W w(box);
    const Model& m = s.model;
    w.br();
    chapter(w, "5. Nachweise");
    w.br(2);
    step([&] { writeShear(w, m); });
    step([&] { writeRibChecks(w, m); });
    step([&] { writeSheathingAndFasteners(w, m); });
    step([&] { writeDeflection(w, m); });
    step([&] { writeAnchoring(w, m); });
    step([&] { writeClose(w, m); });
    box.setSelStart(0);
}

} // namespace timberwall
