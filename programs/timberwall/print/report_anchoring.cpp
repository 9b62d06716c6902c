#include "programs/timberwall/print/report.h"

#include "programs/timberwall/analysis/anchor_rules.h"
#include "programs/timberwall/graphics/pictures.h"

#include "platform/ui/canvas.h"

namespace timberwall {

namespace {

constexpr int kOtherAnchor = 13;

QString anchorNailText(int size)
{
    switch (size) {
    case 1: return QStringLiteral("CNA - Kammnägel 4.0x40");
    case 2: return QStringLiteral("CNA - Kammnägel 4.0x50");
    case 3: return QStringLiteral("CNA - Kammnägel 4.0x60");
    case 4: return QStringLiteral("CNA - Kammnägel 4.0x75");
    default: return QString();
    }
}

void boldLine(WallReport& r, double stepMm, const QString& text)
{
    r.c.setFontBold(true);
    r.line(stepMm, text);
    r.c.setFontBold(false);
}

void PrintAnchoring(WallReport& r)
{
    const Model& m = r.m;
    const int type = m.AnchorType;
    const bool other = type == kOtherAnchor;
    const bool product = type >= 1 && type < kOtherAnchor;

    r.CheckPageBreak(170);
    r.sectionHeading(QStringLiteral("5.8 Nachweis der Lagesicherheit / Verankerung"));
    r.SectionStartY = r.PrintLineY;
    r.line(6, m.TieDownForceMethod == 1
                  ? QStringLiteral("Vereinfachter Nachweis der Lagesicherheit, d.h. stabilis. Kräfte nur Druckkräfte "
                                   "direkt über der Randrippe angesetzt!")
                  : QStringLiteral("Genauer Nachweis der Lagesicherheit, d.h. Ermittlung der Zuglasten mit Summe der "
                                   "Momente um die Auflager!"));
    r.line(5, QStringLiteral("Gamma,F für destabilierende Einwirkungen = 1,50 [-]"));
    r.line(4, QStringLiteral("Gamma,F für stabilierende Einwirkungen = 0,90 [-]"));
    r.line(5, QStringLiteral("Ft,dst = ") + F(m.TieDownForce, "0.000") + QStringLiteral(" kN (zu verankernde Zugkraft)"));

    // A type outside the table has no name: the line is left out, its
    // advance kept, so the lines below stay in place.
    r.PrintLineY += 5;
    // The drawing goes down before the anchor line: the long product names
    // reach under its white ground, which would hide their end.
    if (product) {
        const int group = int(anchorGroup(type)); // A..D are the drawings 1..4
        step([&] { r.c.PaintPicture(anchorPicture(group, QSize(660, 900)), 132, r.PrintLineY - 14, 66, 90); });
    }
    if (product || other) {
        QString name = tableEntry(AnchorNames(), type);
        if (other)
            name += m.AnchorName;
        r.at(20, r.PrintLineY, QStringLiteral("gewählter Zuganker = ") + F(m.AnchorCount, "0") + QStringLiteral("x") + name);
    }

    if (!other) {
        r.PrintLineY += 5;
        const QString nail = anchorNailText(m.AnchorNailSize);
        if (!nail.isEmpty())
            r.at(20, r.PrintLineY, nail);
        if (type == 11 || type == 12)
            r.line(5, m.AnchorNailingMode == 1 ? QStringLiteral("Zuganker voll ausgenagelt")
                                               : QStringLiteral("Zuganker nur teilweise ausgenagelt"));
        else
            r.line(5, QStringLiteral("Anzahl Nägel = ") + F(m.AnchorNailCount, "0") + QStringLiteral(" Stück"));
    }
    r.line(5, QStringLiteral("Federsteifigkeit eines Zugankers Summe k,ser = ") + F(m.AnchorStiffness, "0.000") +
                  QStringLiteral(" kN/mm"));
    r.line(4, QStringLiteral("(Summe k,ser = 100000 bedeutet starr)"));
    r.line(5, QStringLiteral("Aufnehmbare Zugkraft Rd = ") + F(m.AnchorCapacity, "0.000") + QStringLiteral(" kN je Anker"));

    // Equality suffices: the stored values are compared, not the text.
    const double total = anchorResistanceTotal(m.AnchorCount, m.AnchorCapacity);
    const QString force = F(m.TieDownForce, "0.000");
    if (total >= m.TieDownForce)
        boldLine(r, 5, QStringLiteral("Rd,ges = ") + F(total, "0.000") + QStringLiteral(" kN >= Ft,dst = ") + force +
                           QStringLiteral(" kN --> ausreichend"));
    else
        boldLine(r, 5, QStringLiteral("Rd,ges = ") + F(total, "0.000") + QStringLiteral(" kN < Ft,dst = ") + force +
                           QStringLiteral(" kN --> nicht ausreichend!!!"));

    if (!other) {
        r.line(5, QStringLiteral("Durch Betonanker aufzunehmende Kraft Fb,d = ") + F(m.AnchorBoltForce, "0.000") +
                      QStringLiteral(" kN"));
        r.line(4, QStringLiteral("(der Ankerbolzen ist hierfür separat nachzuweisen!)"));
    }
    // The section keeps its height whatever it printed.
    r.PrintLineY = r.SectionStartY + 95;
}

void PrintAnchoringNotMade(WallReport& r)
{
    r.CheckPageBreak(255);
    r.sectionHeading(QStringLiteral("5.8 Nachweis der Lagesicherheit / Verankerung"));
    r.line(6, QStringLiteral("Nachweis nicht erforderlich bzw. gemäß Vorgabe nicht geführt!"));
    r.PrintLineY += 7;
}

void PrintSummary(WallReport& r)
{
    r.CheckPageBreak(250);
    r.chapterHeading(QStringLiteral("6. Zusammenfassung"));
    boldLine(r, 6, r.m.AllChecksPassed ? QStringLiteral("--> Alle Nachweise werden erfüllt!")
                                       : QStringLiteral("--> Achtung, es werden nicht alle Nachweise erfüllt!"));
    r.PrintLineY += 12;
}

} // namespace

void PrintAnchoringAndSummary(WallReport& r)
{
    r.defaultStyle();
    // The wall's own switch decides, not the print dialog's option.
    step([&] {
        if (r.m.AnchoringCheckOn)
            PrintAnchoring(r);
        else
            PrintAnchoringNotMade(r);
    });
    step([&] { PrintSummary(r); });
}

} // namespace timberwall
