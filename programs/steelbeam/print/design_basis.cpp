// The design basis: profile, material, section values, method notes and the
// buckling settings with their conclusion, printed and in the result view;
// both drive the design chapters after them.
#include "programs/steelbeam/print/design_report.h"

#include "common/core/utilisation.h"
#include "common/ui/rich_text_writer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rich_text.h"

namespace steelbeam {

using common::F;
using common::printAt;
using common::setFont;
using common::step;
using Writer = common::RichTextWriter;

namespace {

// Letters set in this font appear as Greek: "g", "a", "s" and "z" stand for γ, α, σ and ζ.
const QString Symbol = QStringLiteral("Symbol");
// The view returns to this font after each Greek letter; the printout uses it for the "I" of the
// profile kind.
const QString Courier = QStringLiteral("Courier New");

// A series that passes here also gets the plastic and torsion values and, unless it is rotated or
// continuously held, the buckling table.
bool iSeries(int series) { return (series >= 1 && series <= 11) || series == TaperedISeries; }

// Series with M,pl and V,pl values (a) and with Iw, It and izg (b).
bool hasPlasticValues(int series)
{
    // 17 to 22 are the square, rectangular and round hollow sections; they have plastic values but
    // no Iw, It and izg.
    return iSeries(series) || series == OwnProfileSeries || (series >= 17 && series <= 22);
}
bool hasTorsionValues(int series) { return iSeries(series) || series == OwnProfileSeries; }

// The profile kind after "Profilart ="; empty for the I kinds, which write
// their "I" in Courier.
bool iKind(const Model& m)
{
    return iSeries(m.ProfileSeries) || (m.ProfileSeries == OwnProfileSeries && m.ProfileKind == 1);
}

QString kindText(const Model& m)
{
    const int s = m.ProfileSeries;
    if (iKind(m))
        return QStringLiteral("I - Profil");
    if (s == OwnProfileSeries) {
        const char* kinds[] = {"L - Profil", "U - Profil", "Quadratrohr", "Rechteckrohr", "Rohr", "T - Profil",
                               "Z - Profil"};
        // The list starts at kind 2, hence the offset: kind 4 takes entry 2, "Quadratrohr". Kinds
        // above 8 are free shapes, and below 1 the text stays empty.
        if (m.ProfileKind >= 2 && m.ProfileKind <= 8)
            return QString::fromUtf8(kinds[m.ProfileKind - 2]);
        if (m.ProfileKind > 8)
            return QStringLiteral("frei definiertes Profil");
        return QString();
    }
    if (s == 12)
        return QStringLiteral("L - Profil (gleichwinklig)");
    if (s == 13)
        return QStringLiteral("L - Profil (ungleichwinklig)");
    if (s >= 14 && s <= 16)
        return QStringLiteral("U - Profil");
    if (s == 17 || s == 18)
        return QStringLiteral("Quadratrohr");
    if (s == 19 || s == 20)
        return QStringLiteral("Rechteckrohr");
    if (s == 21 || s == 22)
        return QStringLiteral("Rohr");
    if (s == 23)
        return QStringLiteral("T - Profil");
    if (s >= 24 && s <= 27)
        return QStringLiteral("T - Profil (1/2 I-Profil)");
    if (s == 28)
        return QStringLiteral("Z - Profil");
    return QString();
}

// A single girder gets no count; with two the text begins "Profil: 2 x ".
QString profileText(const Model& m)
{
    QString t = QStringLiteral("Profil: ");
    if (m.GirderCount != 1)
        t += F(double(m.GirderCount), "0") + QStringLiteral(" x ");
    t += m.ProfileName;
    if (m.ProfileRotated)
        t += QStringLiteral(" (90° gedreht)");
    return t;
}

QString heading(const Model& m)
{
    // The heading mentions the factor 2,3 only if the setting is on and there are snow loads; the
    // setting alone leaves the plain heading.
    return m.SnowExceptional23 && m.HasSnowLoads
        ? QStringLiteral("Bemessung (Schnee zusätzlich 2,3-fach in außergewöhnlicher LFK):")
        : QStringLiteral("Bemessung: ");
}

// Finished texts with their units, so neither output formats them again.
struct Material {
    QString name, modulus, strength;
};

Material material(const Model& m)
{
    // Grades 1 and 2 show fixed texts and do not read ElasticModulus or YieldStrength; the model's
    // own name and numbers appear only for other grades. If the values behind S235 or S355 change,
    // these texts have to change as well.
    if (m.SteelGrade == 1)
        return {QStringLiteral("S235"), QStringLiteral("21000,00 kN/cm²"), QStringLiteral("240,00 N/mm²")};
    if (m.SteelGrade == 2)
        return {QStringLiteral("S355"), QStringLiteral("21000,00 kN/cm²"), QStringLiteral("360,00 N/mm²")};
    return {m.OtherMaterialName, F(m.ElasticModulus, "0.00") + QStringLiteral(" kN/cm²"),
            F(m.YieldStrength, "0.00") + QStringLiteral(" N/mm²")};
}

// label and unit are bare pointers, so they must point to string literals or other text that
// outlives the vector. They are UTF-8 and converted only when shown.
struct Value {
    const char* label;
    double value;
    const char* unit;
};

// The section values in the order the view lists them; the printout places
// the same values in its three columns.
std::vector<Value> sectionValues(const Model& m)
{
    // printDataBlock places these values by index, so their order is binding: first the eight that
    // each profile has, then four plastic ones, then three torsion ones, 15 at most. A new value
    // needs a place there too.
    const SectionValues& s = m.Section;
    std::vector<Value> v{{"Iy = ", s.SectionIy, " cm^4"},      {"Iz = ", s.SectionIz, " cm^4"},
                         {"Wyo = ", s.SectionWyo, " cm³"},     {"Wyu = ", s.SectionWyu, " cm³"},
                         {"Wzo = ", s.SectionWzo, " cm³"},     {"Wzu = ", s.SectionWzu, " cm³"},
                         {"A-Vz = ", s.ShearAreaVz, " cm²"},   {"A-Vy = ", s.ShearAreaVy, " cm²"}};
    if (hasPlasticValues(m.ProfileSeries)) {
        v.push_back({"M,pl,y,Rd = ", s.PlasticMomentY, " kNcm"});
        v.push_back({"M,pl,z,Rd = ", s.PlasticMomentZ, " kNcm"});
        v.push_back({"V,pl,z,Rd = ", s.PlasticShearZ, " kN"});
        v.push_back({"V,pl,y,Rd = ", s.PlasticShearY, " kN"});
    }
    if (hasTorsionValues(m.ProfileSeries)) {
        v.push_back({"Iw = ", s.WarpingConstant, " cm^6"});
        v.push_back({"It = ", s.TorsionConstant, " cm^4"});
        v.push_back({"izg = ", s.GyrationRadiusIzg, " cm"});
    }
    return v;
}

QString valueText(const Value& v) { return F(v.value, "0.00") + QString::fromUtf8(v.unit); }

// nullptr tells restraintLine that the text depends on the spacing and has to be composed there.
const char* restraintText(const Model& m)
{
    switch (m.CompressionFlangeRestraint) {
    case 1: return "Druckgurt ist kontinuierlich gehalten";
    case 2: return "Druckgurt ist an den Lagern gehalten";
    default: return nullptr;
    }
}

QString restraintLine(const Model& m)
{
    if (const char* t = restraintText(m))
        return QString::fromUtf8(t);
    return QStringLiteral("Druckgurt ist im Abstand von max. ") + F(m.RestraintSpacing, "0.00")
        + QStringLiteral(" m gehalten");
}

// Any value other than 1 and 2 reads as the bottom edge.
QString loadPositionLine(const Model& m)
{
    return m.LoadPosition == 1 ? QStringLiteral("Lastangriff an Trägeroberkante")
        : m.LoadPosition == 2  ? QStringLiteral("Lastangriff im Trägerschwerpunkt")
                               : QStringLiteral("Lastangriff an Trägerunterkante");
}

QString mcrLine(const Model& m)
{
    return m.SimplifiedCriticalMoment
        ? QStringLiteral("MKi,y,d wird bei Trägerhöhen h <= 600 mm vereinfacht ermittelt (sichere Seite)")
        : QStringLiteral("MKi,y,d wird immer nach genauer Formel ermittelt (auch bei h <= 600 mm)");
}

QString zetaText(const Model& m)
{
    // Choices 1 to 3 name a fixed ζ; any other value leaves it to the program. This is wording
    // only: the figure in the buckling table comes from the design results.
    switch (m.ZetaChoice) {
    case 1: return QStringLiteral("wird mit 1,00 vorgegeben");
    case 2: return QStringLiteral("wird mit 1,12 vorgegeben");
    case 3: return QStringLiteral("wird mit 1,35 vorgegeben");
    default: return QStringLiteral("wird vom Programm ermittelt");
    }
}

// A spacing of 0 leaves no free length between restraints, so setting 3 with 0 counts the same as
// setting 1.
bool continuouslyHeld(const Model& m)
{
    return m.CompressionFlangeRestraint == 1 || (m.CompressionFlangeRestraint == 3 && m.RestraintSpacing == 0);
}

QString localPlasticityText(const Model& m)
{
    return m.SteelLocalPlasticity ? QStringLiteral("V,Rd wird wg. örtlicher Plastifizierung um 10% erhöht")
                                  : QStringLiteral("V,Rd wird nicht um 10% erhöht (örtl. Plastifizierung nicht angesetzt)");
}

const char* AngleNote = "bei Winkel-Profilen werden die Längsspannungen um 30% erhöht (in Werten bereits berücksichtigt)";

} // namespace

// Any series below 12 passes, then the tapered one and the square and rectangular hollow sections
// (17 to 20). Round tubes (21, 22) do not. Printout and view both ask here, so the b/t chapter
// appears in both or in neither.
bool hasWidthThicknessCheck(int series)
{
    return series < 12 || series == TaperedISeries || (series >= 17 && series <= 20);
}

bool bucklingTableShown(const Model& m)
{
    if (continuouslyHeld(m) || m.ProfileRotated)
        return false;
    return iSeries(m.ProfileSeries) || (m.ProfileSeries == OwnProfileSeries && m.ProfileKind == 1);
}

// Counterpart of bucklingTableShown: where the table is shown this list is empty, and for the
// other known profiles it holds the one or two lines that explain its absence. The continuous
// restraint is tested first, so a profile both held and rotated names the restraint as the reason.
QStringList bucklingConclusion(const Model& m)
{
    const QString none = QStringLiteral("Für das gewählte Profil wird kein Nachweis für Biegedrillknicken geführt!");
    const QString separate = QStringLiteral("Evtl. muss noch ein separater Nachweis geführt werden!");
    const QString hollow
        = QStringLiteral("Für das gewählte Profil muss kein Nachweis für Biegedrillknicken geführt werden (Hohlprofil)!");
    const QString rotated
        = QStringLiteral("Nachweis für Biegedrillknicken kann entfallen (Profil um 90° gedreht - Biegung um z-Achse)!");
    if (continuouslyHeld(m))
        return {QStringLiteral("Druckgurt ist kontinuierlich gehalten, d.h. Nachweis für Biegedrillknicken kann entfallen!")};
    const int s = m.ProfileSeries;
    if (iSeries(s))
        return m.ProfileRotated ? QStringList{rotated} : QStringList{};
    // Angles, channels, T and Z shapes: no check is made, and the second line says that a separate
    // one may still be needed.
    if ((s >= 12 && s <= 16) || (s >= 23 && s <= 28))
        return {none, separate};
    if (s >= 17 && s <= 22)
        return {hollow};
    if (s == OwnProfileSeries) {
        const int k = m.ProfileKind;
        if (k > 6 || k == 2 || k == 3)
            return {none, separate};
        if (k >= 4 && k <= 6)
            return {hollow};
        if (k == 1)
            return m.ProfileRotated ? QStringList{rotated} : QStringList{};
    }
    return {};
}

// Mark and bold depend on eta itself, not on the value that shownUtilisation returns for display.
// With eta 1.2, the mark " !!" and accidental set, the figure is followed by " !! a)" in bold;
// accidental alone adds " a)" without bold.
MarkedValue markedUtilisation(double eta, const char* mark, bool accidental)
{
    MarkedValue v;
    v.text = F(common::shownUtilisation(eta), "0.00");
    if (eta > 1) {
        v.text += QString::fromUtf8(mark);
        v.bold = true;
    }
    if (accidental)
        v.text += QStringLiteral(" a)");
    return v;
}

// --- printed ---------------------------------------------------------------

namespace {

// The canvas stays in the Symbol font, so callers set the text font straight afterwards.
void greek(platform::Canvas& c, double x, double y, const char* letter, double size)
{
    setFont(c, size, false, Symbol);
    printAt(c, x, y, QString::fromLatin1(letter));
}

// The box is 3 wide from x 20, which leaves a gap of 3 before the note text at 26.
void tickedNote(SteelPrintout& p, const QImage& tick, double y)
{
    step([&] { p.c.PaintPicture(tick, 20, y + 0.5, 3, 3); });
}

// Fills three columns on rows 4 units apart, all counted from the ChapterY found on entry.
// ChapterY itself moves only at the end, so columns 2 and 3 can start again at row 0 beside the
// profile kind.
void printDataBlock(SteelPrintout& p)
{
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    const double top = p.ChapterY;
    const auto row = [top](int r) { return top + 4 * r; };
    setFont(c, 8);
    printAt(c, 20, row(0), QStringLiteral("Profilart ="));
    step([&] {
        if (iKind(m)) {
            setFont(c, 8, false, Courier);
            c.setCurrentX(40);
            c.setCurrentY(row(0));
            // The false keeps the print position on this line, so " - Profil" follows the "I"
            // without coordinates of its own. Courier gives the letter its serifs.
            c.Print(QStringLiteral("I"), false);
            setFont(c, 8);
            c.Print(QStringLiteral(" - Profil"));
        } else {
            printAt(c, 40, row(0), kindText(m));
        }
    });
    setFont(c, 8);
    const Material mat = material(m);
    const std::pair<const char*, QString> materialRows[] = {
        {"Material =", mat.name}, {"E-Modul =", mat.modulus}, {"fyk =", mat.strength}};
    for (int r = 1; r <= 3; ++r) {
        printAt(c, 20, row(r), QString::fromUtf8(materialRows[r - 1].first));
        printAt(c, 40, row(r), materialRows[r - 1].second);
    }
    greek(c, 20, row(4) - 1, "g", 10);
    setFont(c, 8);
    printAt(c, 22, row(4), QStringLiteral("M ="));
    printAt(c, 40, row(4), F(m.PartialFactorSteel, "0.00") + QStringLiteral(" [-]"));

    // Iy, Iz in column 1; the moduli, shear areas and M,pl,y in column 2;
    // the rest in column 3.
    const std::vector<Value> values = sectionValues(m);
    // label and value are x positions; row is passed to the row lambda and counts from the top of
    // the block.
    struct Place {
        double label, value;
        int row;
    };
    // Follows the order of sectionValues: Iy and Iz below the material in column 1, the next seven
    // in column 2, the last six in column 3. Index 8, M,pl,y,Rd, lands at x 75 in row 6.
    const Place places[] = {{20, 40, 5},  {20, 40, 6},  {75, 95, 0},   {75, 95, 1},   {75, 95, 2},
                            {75, 95, 3},  {75, 95, 4},  {75, 95, 5},   {75, 95, 6},   {130, 150, 0},
                            {130, 150, 1}, {130, 150, 2}, {130, 150, 3}, {130, 150, 4}, {130, 150, 5}};
    const bool plastic = hasPlasticValues(m.ProfileSeries);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Without the plastic values the torsion values take column 3 from row 3.
        const std::size_t slot = !plastic && i >= 8 ? i + 4 : i;
        const Place& pl = places[slot];
        printAt(c, pl.label, row(pl.row), QString::fromUtf8(values[i].label));
        printAt(c, pl.value, row(pl.row), valueText(values[i]));
    }
    // With top at 100 the next block starts at 130 if there are plastic values and at 126 if not.
    p.ChapterY = (plastic ? row(6) : row(5)) + 6;
    p.PrintY = p.ChapterY;
}

void printMethodNotes(SteelPrintout& p, const QImage& tick)
{
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    p.pageCheck(240, 10, false, false);
    // Read after pageCheck, so a position changed there is the one used.
    double y = p.ChapterY;
    // The bodies capture y by reference, so y may advance only after the body has run; otherwise
    // tick and text would stand on different lines. Setting the font at the end keeps a body from
    // passing its own font to the next note.
    const auto note = [&](const std::function<void()>& body) {
        tickedNote(p, tick, y);
        step(body);
        setFont(c, 10);
        y += 5;
    };
    note([&] { printAt(c, 26, y, m.WeldedProfile ? QStringLiteral("geschweisstes Profil") : QStringLiteral("Walzprofil")); });
    note([&] {
        printAt(c, 26, y,
                m.StressMethod == 1 ? QStringLiteral("Nachweis elastisch - elastisch (DIN 18800)")
                                    : QStringLiteral("Nachweis elastisch - plastisch (DIN 18800)"));
    });
    // The notes on the shape factor, the angle increase and local plasticity belong to the
    // elastic-elastic method only.
    if (m.StressMethod == 1) {
        note([&] {
            greek(c, 26, y - 1, "a", 12);
            setFont(c, 10);
            if (m.ApplyAlphaPlStar) {
                printAt(c, 29, y,
                        QStringLiteral("*pl,y = ") + F(m.Design.PlasticShapeFactorY, "0.00") + QStringLiteral(" [-],"));
                // The second α has a fixed x, so the first factor with its unit has to fit between
                // 29 and 54.
                greek(c, 54, y - 1, "a", 12);
                setFont(c, 10);
                printAt(c, 57, y,
                        QStringLiteral("*pl,z = ") + F(m.Design.PlasticShapeFactorZ, "0.00")
                            + QStringLiteral(" [-] (bei Werten für Spannungen bereits berücksichtigt)"));
            } else {
                printAt(c, 29, y, QStringLiteral("*pl wird nicht angesetzt"));
            }
        });
        if (m.SteelAngleStressIncrease)
            note([&] { printAt(c, 26, y, QString::fromUtf8(AngleNote)); });
        note([&] {
            // The σ completes the text of localPlasticityText, which begins with "V,Rd" for that
            // reason.
            greek(c, 26, y - 1, "s", 12);
            setFont(c, 10);
            printAt(c, 29, y, localPlasticityText(m));
        });
    }
    // y already stands 5 below the last note; this puts the next block 8 below it. Two notes
    // starting at 100 stand at 100 and 105, y is then 110 and ChapterY becomes 113.
    p.ChapterY = y - 5 + 8;
    p.PrintY = p.ChapterY;
}

// With the heading at 100 the three notes stand at 106, 111 and 116 and ζ at 121, and the table or
// the conclusion starts at 128.
void printBucklingSettings(SteelPrintout& p, const QImage& tick)
{
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    p.pageCheck(220, 10, true, false);
    printAt(c, 20, p.ChapterY, QStringLiteral("Nachweis Biegedrillknicken: (DIN 18800) - je Träger"));
    c.setFontUnderline(false);
    double y = p.ChapterY + 6;
    for (const QString& line : {loadPositionLine(m), restraintLine(m), mcrLine(m)}) {
        tickedNote(p, tick, y);
        printAt(c, 26, y, line);
        y += 5;
    }
    tickedNote(p, tick, y);
    greek(c, 26, y - 1, "z", 12);
    setFont(c, 10);
    printAt(c, 29, y, zetaText(m));
    p.ChapterY = y + 7;

    // The table moves both cursors itself, so nothing is added after it.
    if (bucklingTableShown(m)) {
        PrintLateralBucklingTable(p);
        return;
    }
    const QStringList lines = bucklingConclusion(m);
    setFont(c, 10);
    c.setFontBold(true);
    double ly = p.ChapterY;
    for (const QString& l : lines) {
        printAt(c, 20, ly, QStringLiteral("-> ") + l);
        ly += 4;
    }
    c.setFontBold(false);
    // The loop moved only ly, so ChapterY still stands on the first line. Starting at 128, two
    // lines stand at 128 and 132 and ChapterY ends at 132; the single restraint line leaves it at
    // 128. The caller adds 5 more.
    if (!lines.isEmpty() && !continuouslyHeld(m))
        p.ChapterY += 4;
}

} // namespace

// Each block starts at the ChapterY its predecessor left, so the order of the calls is the order
// on paper.
void PrintDesignBasis(SteelPrintout& p)
{
    // A designBasis function set in the printout replaces everything below, including the stress,
    // buckling, deflection and fire chapters.
    if (p.designBasis) {
        p.designBasis(p);
        return;
    }
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    const QImage tick = common::tickBox();

    p.pageCheck(170, 12, true);
    printAt(c, 20, p.ChapterY, heading(m));
    c.setFontUnderline(false);
    step([&] {
        const QString text = profileText(m);
        double w = 0;
        // Measured in the font the text is printed in, so no font change may come between here and
        // the print. With ChapterY at 30 the box runs from 37 to 44, the text stands at 38 and the
        // data block starts at 45.
        step([&] { w = c.TextWidth(text) + 5; });
        c.Line(20, p.ChapterY + 7, 20 + w, p.ChapterY + 14, 0x000000, platform::LineKind::Box);
        p.ChapterY += 8;
        printAt(c, 21, p.ChapterY, text);
        p.ChapterY += 7;
    });
    printDataBlock(p);
    printMethodNotes(p, tick);

    PrintStressChecks(p);
    if (hasWidthThicknessCheck(m.ProfileSeries))
        PrintWidthThicknessCheck(p);

    printBucklingSettings(p, tick);
    p.ChapterY += 5;
    p.PrintY = p.ChapterY;
    PrintDeflections(p);
    PrintFireAndCorrosionProtection(p);

    // If at least one of the four stress diagrams is selected and the chapters end at 240 or more,
    // the page is finished here; otherwise it stays open.
    const bool stressDiagram = p.diagram(SigmaBox) || p.diagram(TauBox) || p.diagram(SigmaVBox) || p.diagram(EtaBox);
    if (stressDiagram && p.PrintY >= 240)
        p.finishPage();
}

// --- result view -----------------------------------------------------------

namespace {

// Returns to Courier at the size given by after, so text written next needs no font call; bold and
// underline are left as they were.
void symbol(Writer& w, const char* letter, double size, double after)
{
    w.font(Symbol);
    w.size(size);
    w << letter;
    w.font(Courier);
    w.size(after);
}

} // namespace

// Writes the content of the printout as one running list. The wording comes from the shared text
// functions, so a change there reaches both outputs, while the literals written here have to be
// kept in step by hand.
void ShowDesignBasis(platform::RichTextBox& box, const Model& m)
{
    Writer w(box);
    w.br();
    w.ul(true);
    w.size(12);
    w.bold(true);
    w.br();
    w << heading(m);
    w.ul(false);
    w.br(2);

    w.bold(true);
    w.size(12);
    w << profileText(m);
    w.size(10);
    w.br();
    w.bold(false);
    w.br();

    const Material mat = material(m);
    w.size(10);
    w << QStringLiteral("Profilart = ") + kindText(m);
    w.br();
    w << QStringLiteral("Material = ") + mat.name;
    w.br();
    w << QStringLiteral("E-Modul = ") + mat.modulus;
    w.br();
    w << QStringLiteral("fyk = ") + mat.strength;
    w.br();
    symbol(w, "g", 12, 10);
    w << QStringLiteral("M = ") + F(m.PartialFactorSteel, "0.00") + QStringLiteral(" [-]");
    w.br();
    // One value per line in the order of sectionValues; no places are needed here.
    for (const Value& v : sectionValues(m)) {
        w << QString::fromUtf8(v.label) + valueText(v);
        w.br();
    }
    w.br();

    w << (m.WeldedProfile ? "--> geschweisstes Profil" : "--> Walzprofil");
    w.br();
    w << (m.StressMethod == 1 ? "--> Nachweis elastisch - elastisch (DIN 18800)"
                              : "--> Nachweis elastisch - plastisch (DIN 18800)");
    w.br();
    if (m.StressMethod == 1) {
        w << "--> ";
        symbol(w, "a", 12, 10);
        if (m.ApplyAlphaPlStar) {
            w << QStringLiteral("*pl,y = ") + F(m.Design.PlasticShapeFactorY, "0.00") + QStringLiteral(" [-],   ");
            symbol(w, "a", 12, 10);
            w << QStringLiteral("*pl,z = ") + F(m.Design.PlasticShapeFactorZ, "0.00")
                    + QStringLiteral(" [-] (bei Werten für Spannungen bereits berücksichtigt)");
        } else {
            w << "*pl wird nicht angesetzt";
        }
        w.br();
        if (m.SteelAngleStressIncrease) {
            w << QStringLiteral("--> ") + QString::fromUtf8(AngleNote);
            w.br();
        }
        w << "--> ";
        symbol(w, "s", 12, 10);
        w << localPlasticityText(m);
        w.br();
    }
    w.br();

    w.br();
    ShowStressChecks(box, m);
    if (hasWidthThicknessCheck(m.ProfileSeries))
        ShowWidthThicknessCheck(box, m);

    // ShowWidthThicknessCheck writes to the same box through a writer of its own and ends at size
    // 8, so size and bold are set again instead of assumed.
    w.size(10);
    w.bold(true);
    w.br();
    w.ul(true);
    w << "Nachweis Biegedrillknicken: (DIN 18800) - je Träger";
    w.br();
    w.bold(false);
    w.size(8);
    w.ul(false);
    for (const QString& line : {loadPositionLine(m), restraintLine(m), mcrLine(m)}) {
        w << QStringLiteral("--> ") + line;
        w.br();
    }
    w << "--> ";
    // The blank after the letter separates ζ from its text; size 8 afterwards matches the lines
    // above.
    symbol(w, "z ", 10, 8);
    w << zetaText(m);
    w.br(2);
    // The same test as in the printout, so both show either the table or the sentences.
    if (bucklingTableShown(m)) {
        ShowLateralBucklingTable(box, m);
    } else {
        w.bold(true);
        for (const QString& l : bucklingConclusion(m)) {
            w << QStringLiteral("--> ") + l;
            w.br();
        }
        w.br();
        w.bold(false);
    }
    ShowDeflections(box, m);
    ShowFireAndCorrosionProtection(box, m);
}

} // namespace steelbeam
