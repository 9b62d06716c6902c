#include "programs/rcbeam/print/chapters.h"

#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

namespace rcbeam {

namespace {

using Cells = std::vector<std::pair<double, QString>>;

QString itemName(const Model& m, int k) { return m.ReinforcementNames.inRange(k) ? m.ReinforcementNames(k) : QString(); }

// Items joined with " +"; nothing chosen reads " ---".
QString joined(const QStringList& items)
{
    if (items.isEmpty())
        return QStringLiteral(" ---");
    return items.join(QStringLiteral(" +"));
}

bool anyNonZero(const Array<double, 2>& a)
{
    for (int i = 1; i <= ChosenSlots; ++i)
        for (int s = 1; s <= 2; ++s)
            if (a.inRange(i, s) && a(i, s) != 0)
                return true;
    return false;
}

void choicePageCheck(BeamPrintout& p, double limit)
{
    if (p.PrintLineY >= limit)
        p.finishPage();
    if (p.PrintLineY == 0) {
        p.PrintPageFrame();
        p.PrintLineY = BeamPrintout::BodyTop;
    }
    p.DiagramTopY = p.PrintLineY;
    setFont(p.c, 10);
}

void subHeading(BeamPrintout& p, const QString& text)
{
    setFont(p.c, 12);
    printAt(p.c, 20, p.DiagramTopY, text);
}

// Two rows per member, side 1 first; members parted by a thick line.
void choiceTable(BeamPrintout& p, double middleEdge, const QString& first, const QString& middle, const QString& last,
                 double lastX, double valueX, int members, const QString& row1, const QString& row2,
                 const std::function<QString(int, int)>& text, const Array<double, 2>& provided)
{
    TableLayout layout;
    layout.edges = {20, 40, middleEdge, 195};
    layout.fontSize = 8;
    layout.rowLimit = 264;
    layout.continuation = QStringLiteral("Fortsetzung Bewehrungswahl:");
    layout.continuationSize = 12;
    layout.continuationFontSize = 8;
    RuledTable t(p, layout);
    t.header(p.DiagramTopY, {{22, first}, {42, middle}, {lastX, last}});
    for (int n = 1; n <= 2 * members; ++n) {
        const int member = (n + 1) / 2;
        const int side = n % 2 == 1 ? 1 : 2;
        Cells cells{{22, F(member, "0") + (side == 1 ? row1 : row2)}};
        step([&] { cells.push_back({42, text(member, side)}); });
        cells.push_back({valueX, F(valueOr0(provided, member, side), "0.00")});
        const bool memberEnd = side == 2 && member != members;
        t.row(cells, n == 2 * members, memberEnd ? 5 : 1);
    }
}

} // namespace

QString chosenBarsText(const Model& m, int member, int side, bool support)
{
    const auto& counts = support ? m.ChosenSupportBarCounts : m.ChosenSpanBarCounts;
    QStringList items;
    for (int k = 1; k <= 9; ++k) {
        const double c = valueOr0(counts, member, side, k);
        if (c != 0)
            items << QStringLiteral(" ") + F(c, "0") + itemName(m, k);
    }
    return joined(items);
}

QString chosenLinksText(const Model& m, int support, int side, const QString& legs)
{
    QStringList items;
    for (int k = 1; k <= 9; ++k)
        if (valueOr0(m.ChosenLinkFlags, support, side, k) != 0)
            items << QStringLiteral(" ") + itemName(m, k) + QStringLiteral("/") +
                         platform::plainNumber(valueOr0(m.ChosenLinkSpacings, support, side, k)) + legs +
                         F(valueOr0(m.ChosenLinkLegs, support, side, k), "0");
    return joined(items);
}

QString chosenPlateText(const Model& m, int member, int side, bool support)
{
    const auto& flags = support ? m.ChosenSupportMeshFlags : m.ChosenSpanMeshFlags;
    const auto& spacings = support ? m.ChosenSupportMeshSpacings : m.ChosenSpanMeshSpacings;
    QStringList items;
    for (int k = 1; k <= 9; ++k)
        if (valueOr0(flags, member, side, k) != 0)
            items << QStringLiteral(" ") + itemName(m, k) + QStringLiteral("/") +
                         platform::plainNumber(valueOr0(spacings, member, side, k));
    for (int k = 10; k <= CatalogueEntries; ++k) {
        const double c = valueOr0(flags, member, side, k);
        if (c != 0)
            items << QStringLiteral(" ") + F(c, "0") + QStringLiteral("x") + itemName(m, k);
    }
    return joined(items);
}

ChosenKinds chosenKinds(const Model& m)
{
    ChosenKinds k;
    if (m.SectionType == 1) {
        k.span = anyNonZero(m.ChosenSpanSteel);
        k.support = anyNonZero(m.ChosenSupportSteel);
        k.links = anyNonZero(m.ChosenLinkSteel);
    } else {
        k.span = anyNonZero(m.ChosenSpanPlateSteel);
        k.support = anyNonZero(m.ChosenSupportPlateSteel);
    }
    return k;
}

void PrintReinforcementChoice(BeamPrintout& p)
{
    const Model& m = p.m;
    ++p.PrintBlockCount;
    const ChosenKinds kinds = chosenKinds(m);
    const int n = m.SpanCount;
    if (kinds.span || kinds.support || kinds.links) {
        choicePageCheck(p, 220);
        heading(p.c, p.DiagramTopY, QStringLiteral("Bewehrungswahl: "));
        const bool beam = m.SectionType == 1;
        const QString feld = QStringLiteral("Feld"), stuetze = QStringLiteral("Stütze");
        const QString unten = QStringLiteral(" unten"), oben = QStringLiteral(" oben");
        if (kinds.span) {
            p.PrintLineY += 10;
            p.DiagramTopY = p.PrintLineY;
            subHeading(p, QStringLiteral("Felder: "));
            p.DiagramTopY += 6;
            p.PrintLineY = p.DiagramTopY;
            choicePageCheck(p, 240);
            if (beam)
                choiceTable(p, 175, feld, QStringLiteral("gewählte Bewehrung"), QStringLiteral("vorh.As [cm²]"), 176,
                            179, n, unten, oben, [&](int i, int s) { return chosenBarsText(m, i, s, false); },
                            m.ChosenSpanSteel);
            else
                choiceTable(p, 170, feld, QStringLiteral("gewählte Bewehrung, e in [cm]"),
                            QStringLiteral("vorh.As [cm²/m]"), 172, 175, n, unten, oben,
                            [&](int i, int s) { return chosenPlateText(m, i, s, false); }, m.ChosenSpanPlateSteel);
        }
        if (kinds.support) {
            p.PrintLineY += 10;
            p.DiagramTopY = p.PrintLineY;
            // The beam checks the page before its heading, the plate after it.
            if (beam)
                choicePageCheck(p, 230);
            subHeading(p, QStringLiteral("Stützen: "));
            p.DiagramTopY += 6;
            p.PrintLineY = p.DiagramTopY;
            if (!beam)
                choicePageCheck(p, 240);
            if (beam)
                choiceTable(p, 175, stuetze, QStringLiteral("gewählte Bewehrung"), QStringLiteral("vorh.As [cm²]"),
                            176, 179, n + 1, oben, unten, [&](int i, int s) { return chosenBarsText(m, i, s, true); },
                            m.ChosenSupportSteel);
            else
                choiceTable(p, 170, stuetze, QStringLiteral("gewählte Bewehrung, e in [cm]"),
                            QStringLiteral("vorh.As [cm²/m]"), 172, 175, n + 1, oben, unten,
                            [&](int i, int s) { return chosenPlateText(m, i, s, true); }, m.ChosenSupportPlateSteel);
        }
        if (beam && kinds.links) {
            p.PrintLineY += 10;
            p.DiagramTopY = p.PrintLineY;
            choicePageCheck(p, 240);
            subHeading(p, QStringLiteral("Querkraftbewehrung: "));
            p.DiagramTopY += 6;
            choiceTable(p, 170, stuetze, QStringLiteral("gewählte Bewehrung, e in [cm], n = Schnittigkeit"),
                        QStringLiteral("vorh.as [cm²/m]"), 172, 175, n + 1, QStringLiteral(" links"),
                        QStringLiteral(" rechts"),
                        [&](int i, int s) { return chosenLinksText(m, i, s, QStringLiteral("-n=")); },
                        m.ChosenLinkSteel);
        }
        p.PrintLineY += 10;
        p.DiagramTopY = p.PrintLineY;
    }
    if ((p.opt.RequiredSteelLine || p.opt.ShearSteelLine) && p.PrintLineY >= 240)
        p.finishPage();
}

} // namespace rcbeam
