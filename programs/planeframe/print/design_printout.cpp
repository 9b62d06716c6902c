#include "programs/planeframe/print/design_printout.h"

#include "programs/planeframe/print/chapter_support.h"
#include "programs/planeframe/print/page_footer.h"
#include "programs/planeframe/print/design_check_tables.h"
#include "programs/planeframe/print/ruled_table.h"
#include "programs/planeframe/design/steel_checks.h"
#include "programs/planeframe/model/material_classes.h"

#include "platform/core/number_format.h"

#include <QPainter>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace planeframe {

namespace {

// Footer, new page, frame; the body goes on at 30 mm.
void breakBefore(Printout& p, double threshold)
{
    if (p.PageCursorY < threshold)
        return;
    p.pageBreak();
    p.PageCursorY = 30;
    p.SectionY = 30;
}

// The heading of a block at the carried y; leaves 10 pt regular.
void openSection(Printout& p, const QString& heading)
{
    p.SectionY = p.PageCursorY;
    chapterHeading(p.printer(), p.SectionY, heading);
}

// A table's end: the next block 10 mm below the text of its last row, or
// below the heads when the page holds no row of the table.
void endTable(Printout& p)
{
    if (p.TableRowIndex == 0)
        p.PageCursorY = float(p.TableTopY);
    p.PageCursorY += 10;
    p.SectionY = p.PageCursorY;
}

QString cellText(const Cell& c)
{
    return c.str();
}

std::optional<double> sectionValue(const DesignState& d, int section, int column)
{
    return stored(d.SectionCharacteristicValues, section, column);
}

// A number in the pattern with the suite's decimal separator; nothing for a
// value that is not there.
QString patterned(std::optional<double> v, std::string_view pattern)
{
    return v ? platform::formatNumber(*v, pattern) : QString();
}

QString sectionNumber(const DesignState& d, int section, int column, std::string_view pattern)
{
    return patterned(sectionValue(d, section, column), pattern);
}

QString crossSectionName(const Model& m, int section, int length)
{
    if (!m.CrossSectionTable.inRange(section, CsName))
        return {};
    return cellText(m.CrossSectionTable(section, CsName)).left(length);
}

double barMaterial(const Model& m, int bar)
{
    return materialCodeOf(m, startSectionOf(m, bar));
}

class ParameterPages {
public:
    ParameterPages(Printout& p, const Model& m, const DesignState& d, const QImage& tick)
        : p_(p)
        , c_(p.printer())
        , m_(m)
        , d_(d)
        , tick_(tick)
    {
    }

    void tick()
    {
        if (!tick_.isNull())
            c_.PaintPicture(tick_, 20, p_.SectionY + 0.5, 3, 3);
    }

    void line(double step, const QString& text)
    {
        p_.SectionY += step;
        tick();
        printAt(c_, 28, p_.SectionY, text);
    }

    // The gamma of the Symbol face stands 2 mm higher, as gamma with index M.
    void gammaLine(const QString& rest)
    {
        p_.SectionY += 8;
        tick();
        c_.setFontName(QStringLiteral("Symbol"));
        c_.setFontSize(12);
        printAt(c_, 28, p_.SectionY - 2, QStringLiteral("g"));
        c_.setFontName(QStringLiteral("Arial"));
        c_.setFontSize(10);
        printAt(c_, 30, p_.SectionY, QStringLiteral("M = ") + rest);
    }

    // One row per bar that has cells; a full page ends after any row but
    // that of the structure's last bar, whether or not a listed bar follows.
    void barRows(RuledTable& t, const std::function<std::optional<TableCells>(int bar)>& cells)
    {
        const int bars = m_.barCount();
        for (int b = 1; b <= bars; ++b)
            if (const std::optional<TableCells> row = cells(b))
                t.row(*row, b != bars);
    }

    void caption(double step, const QString& text)
    {
        p_.SectionY += step;
        c_.setFontBold(true);
        printAt(c_, 20, p_.SectionY, text);
        c_.setFontBold(false);
    }

    void timber()
    {
        openSection(p_, QStringLiteral("Parameter Holzbemessung DIN 1052(2008):"));
        gammaLine(platform::formatNumber(m_.TimberGammaM, "0.000")
                  + QStringLiteral(" [-] (bzw. 1,00 bei außergew. LFK)"));
        line(6, QStringLiteral("Nutzungsklasse NKL = ") + QString::number(m_.ServiceClass));
        line(4,
             m_.SiteAltitude > 1000 ? QStringLiteral("Höhe über NN größer 1000m (für kmod-Werte)")
                                    : QStringLiteral("Höhe über NN kleiner/gleich 1000m (für kmod-Werte)"));
        if (m_.GlulamBendingIncrease)
            line(4, QStringLiteral("fm,d wird für BSH mit h<=600 mm erhöht!"));
        if (m_.KertoBendingReduction)
            line(4, QStringLiteral("fm,d wird für KERTO-S bei h>300 mm abgemindert!"));
        line(4,
             m_.ShearStrengthIncrease
                 ? QStringLiteral(
                     "fv,d wird in Bereichen, welche min. 1,50m vom Hirnholzende entfernt sind, um 30% erhöht")
                 : QStringLiteral(
                     "fv,d wird in Bereichen, welche min. 1,50m vom Hirnholzende entfernt sind, nicht erhöht"));
        line(4,
             m_.BucklingCreep
                 ? QStringLiteral("Beim Knicknachweis wird der Kriecheinfluss bei ständigem Lastanteil >70% "
                                  "in NKL2 und NKL3 angesetzt!")
                 : QStringLiteral("Beim Knicknachweis wird der Kriecheinfluss bei ständigem Lastanteil >70% "
                                  "in NKL2 und NKL3 nicht angesetzt!"));
        caption(6, QStringLiteral("kmod-Werte:"));
        p_.SectionY += 5;
        RuledTableLayout l;
        l.lines = {20, 40, 60, 80, 100};
        l.heads = {{21, QStringLiteral("LED")},
                   {41, QStringLiteral("NKL 1")},
                   {61, QStringLiteral("NKL 2")},
                   {81, QStringLiteral("NKL 3")}};
        RuledTable t(p_, l);
        t.head(p_.SectionY);
        static const char* const durations[] = {"ständig", "lang", "mittel", "kurz"};
        for (int i = 1; i <= LoadDurations; ++i) {
            TableCells cells{{21, QString::fromUtf8(durations[i - 1])}};
            for (int k = 1; k <= ServiceClasses; ++k)
                cells.push_back({21.0 + 20 * k, patterned(stored(m_.KmodTable, k, i), "0.00")});
            // The four rows stay together at the top of the first page.
            t.row(cells, false);
        }
        endTable(p_);
    }

    void steel()
    {
        openSection(p_, QStringLiteral("Parameter Stahlbemessung DIN 18800:"));
        gammaLine(platform::formatNumber(m_.SteelGammaM, "0.000")
                  + QStringLiteral(" [-] (bzw. 1,00 bei außergew. LFK)"));
        line(6,
             m_.SteelAngleStressIncrease
                 ? QStringLiteral("Bei Winkelquerschnitten werden die Längsspannungen um 30% erhöht!")
                 : QStringLiteral("Bei Winkelquerschnitten werden die Längsspannungen nicht um 30% erhöht!"));
        line(4,
             m_.SteelLocalPlasticity
                 ? QStringLiteral("Die zulässige Vergleichsspannung im Verfahren e-e wird um 10% erhöht!")
                 : QStringLiteral("Die zulässige Vergleichsspannung im Verfahren e-e wird nicht um 10% erhöht!"));
        line(4, QStringLiteral("Der Nachweis b/t erfolgt nur für nicht gevoutete Doppel-T Querschnitte"));
        // Free sections counted as steel get no row, so the heads may stand alone.
        caption(5, QStringLiteral("Bemessungsverfahren (stabweise):"));
        p_.SectionY += 5;
        RuledTableLayout l;
        l.lines = {20, 40, 100};
        l.heads = {{21, QStringLiteral("Stab")}, {41, QStringLiteral("Bemessungsverfahren")}};
        l.continuation = QStringLiteral("Fortsetzung Bemessungsverfahren:");
        l.continuationBold = false;
        RuledTable t(p_, l);
        t.head(p_.SectionY);
        barRows(t, [this](int b) -> std::optional<TableCells> {
            if (!isSteelCode(barMaterial(m_, b)))
                return std::nullopt;
            const bool elastic = m_.SteelDesignMethod.inRange(b) && m_.SteelDesignMethod(b) == 1;
            return TableCells{
                {21, QString::number(b)},
                {41, elastic ? QStringLiteral("elastisch - elastisch") : QStringLiteral("elastisch - plastisch")}};
        });
        endTable(p_);
    }

    void concrete()
    {
        breakBefore(p_, design_page::ConcreteSectionBreak);
        openSection(p_, QStringLiteral("Parameter Stahlbetonbemessung DIN 1045-1 (2008):"));
        gammaLine(QStringLiteral("1,50 [-] (bzw. 1,30 bei außergew. LFK)"));
        line(6, QStringLiteral("Betonstahl Bst500"));
        line(4, QStringLiteral("Bemessung erfolgt nur für Stäbe mit Rechteckquerschnitt"));
        line(4, QStringLiteral("Grenze x/d <= 0,45 bei Biegung wird eingehalten"));
        line(4,
             m_.ConsiderMinimumReinforcement ? QStringLiteral("Mindestbewehrung nach DIN 1045-1 wird angesetzt")
                                             : QStringLiteral("Mindestbewehrung nach DIN 1045-1 wird nicht angesetzt"));
        line(4,
             QStringLiteral("Betondeckung der Längsbewehrung oben = ")
                 + platform::formatNumber(m_.ConcreteCoverTop.num(), "0.0") + QStringLiteral(" cm"));
        line(4,
             QStringLiteral("Betondeckung der Längsbewehrung unten = ")
                 + platform::formatNumber(m_.ConcreteCoverBottom, "0.0") + QStringLiteral(" cm"));
        // The shear design fixes theta when the strut angle is set.
        line(4,
             m_.ShearDesignActive ? QStringLiteral("Druckstrebenwinkel Theta wird fest mit ")
                     + platform::formatNumber(m_.ConcreteStrutAngle.num(), "0.0") + QStringLiteral("° angesetzt")
                                  : QStringLiteral("Druckstrebenwinkel Theta wird vom Programm minimiert angesetzt"));
        line(4,
             m_.ReinforcementStaggered
                 ? QStringLiteral("Längsbewehrung wird zur Ermittlung von VRd,ct als gestaffelt angesetzt")
                 : QStringLiteral("Längsbewehrung wird zur Ermittlung von VRd,ct als nicht gestaffelt angesetzt"));
        p_.SectionY += 10;
        p_.PageCursorY = float(p_.SectionY);
    }

    void buckling()
    {
        breakBefore(p_, design_page::BucklingSectionBreak);
        openSection(p_, QStringLiteral("Parameter für Knicknachweis von Stäben mit Holz- bzw. Stahlquerschnitt:"));
        const double y0 = p_.SectionY;
        c_.setFontSize(8);
        printAt(c_, 20, y0 + 6,
                QStringLiteral("Index y = Ausknicken rechtwinklig zur y-Achse (in z-Richtung), Index z = Ausknicken "
                               "rechtwinklig zur z-Achse (in y-Richtung)"));
        printAt(c_, 20, y0 + 10, QStringLiteral("beta,y = 0 und beta,z = 0 ---> Knicknachweis wird nicht geführt"));
        p_.SectionY = y0 + 15;
        RuledTableLayout l;
        l.lines = {20, 40, 70, 100, 130, 160, 190};
        l.heads = {{21, QStringLiteral("Stab")},
                   {41, QStringLiteral("Beiwert beta,y")},
                   {71, QStringLiteral("Beiwert beta,z")},
                   {101, QStringLiteral("KSL y-y (nur Stahl)")},
                   {131, QStringLiteral("KSL z-z (nur Stahl)")},
                   {161, QStringLiteral("Bemerkung")}};
        l.continuation = QStringLiteral("Fortsetzung Knicklängenbeiwerte beta:");
        l.continuationBold = false;
        RuledTable t(p_, l);
        t.head(p_.SectionY);
        // A row for every bar whose code lies below the concrete ones, whatever
        // its factors: steel, aluminium, timber up to code 32 and a section
        // without a material. Codes below 5 are steel rows, a section without
        // a material among them, with the curves the prepared table holds;
        // aluminium has no remark of its own.
        barRows(t, [this](int b) -> std::optional<TableCells> {
            const int s = startSectionOf(m_, b);
            const double code = materialCodeOf(m_, s);
            if (code >= 33)
                return std::nullopt;
            const bool steel = hasSteelDesignCode(m_, s);
            const auto curve = [&](int column) {
                if (!steel)
                    return QStringLiteral("---");
                return d_.SectionCharacteristicValues.inRange(s, column)
                    ? cellText(d_.SectionCharacteristicValues(s, column))
                    : QString();
            };
            QString remark = QStringLiteral("---");
            if (steel)
                remark = QStringLiteral("Stahlquerschnitt");
            else if (isTimberCode(code))
                remark = QStringLiteral("Holzquerschnitt");
            return TableCells{{21, QString::number(b)},
                              {45, patterned(stored(m_.BarBucklingBetaY, b), "0.000")},
                              {75, patterned(stored(m_.BarBucklingBetaZ, b), "0.000")},
                              {105, curve(16)},
                              {135, curve(17)},
                              {161, remark}};
        });
        endTable(p_);
    }

private:
    Printout& p_;
    platform::Canvas& c_;
    const Model& m_;
    const DesignState& d_;
    const QImage& tick_;
};

// One table of section values: 6 pt, a 245 mm test before its heading. The
// heading and heads stand even when no section has a row. With
// rowlessFromHeading, a table that prints no row at all hands on its
// heading's y + 10, as only a printed row moves the carried y.
void sectionTable(Printout& p, const QString& heading, RuledTableLayout l, const std::vector<int>& sections,
                  int lastSection, const std::function<TableCells(int)>& cells, bool rowlessFromHeading = false)
{
    breakBefore(p, design_page::TableBreak);
    openSection(p, heading);
    const float headingY = p.PageCursorY;
    p.SectionY += 6;
    l.fontSize = 6;
    l.continuationBold = false;
    RuledTable t(p, std::move(l));
    t.head(p.SectionY);
    // Every row but that of the last cross-section can end the page, with
    // no look at the sections still to come.
    for (int section : sections)
        t.row(cells(section), section != lastSection);
    if (rowlessFromHeading && sections.empty()) {
        p.PageCursorY = headingY + 10;
        p.SectionY = p.PageCursorY;
        return;
    }
    endTable(p);
}

} // namespace

QImage tickBoxPicture()
{
    QImage img(11, 11, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setPen(QPen(Qt::black, 1));
    g.drawRect(0, 0, 10, 10);
    g.drawLine(2, 5, 4, 8);
    g.drawLine(4, 8, 8, 2);
    return img;
}

void PrintDesignParameters(Printout& p, const Model& m, const DesignState& d, const QImage& tickBox)
{
    p.PrintPageFrame();
    resetPrinter(p.printer(), 30, 12, true);
    p.SectionY = 30;
    p.PageCursorY = 30;
    ParameterPages pages(p, m, d, tickBox);
    if (m.TimberBarCount > 0)
        pages.timber();
    if (m.SteelBarCount > 0)
        pages.steel();
    if (m.ConcreteBarCount > 0)
        pages.concrete();
    if (d.BucklingBarCount >= 1)
        pages.buckling();
}

void PrintTimberParameters(Printout& p, const Model& m, const QImage& tickBox)
{
    ParameterPages(p, m, DesignState(), tickBox).timber();
}

void PrintSteelParameters(Printout& p, const Model& m, const QImage& tickBox)
{
    ParameterPages(p, m, DesignState(), tickBox).steel();
}

void PrintConcreteParameters(Printout& p, const Model& m, const QImage& tickBox)
{
    ParameterPages(p, m, DesignState(), tickBox).concrete();
}

void PrintBucklingFactors(Printout& p, const Model& m, const DesignState& d)
{
    ParameterPages(p, m, d, QImage()).buckling();
}

void PrintSectionDesignValues(Printout& p, const Model& m, const DesignState& d)
{
    const int count = m.CrossSectionCount;
    const auto select = [&](auto&& wanted) {
        std::vector<int> v;
        for (int i = 1; i <= count; ++i)
            if (wanted(i))
                v.push_back(i);
        return v;
    };
    if (m.TimberBarCount > 0) {
        RuledTableLayout l;
        l.lines = {20, 30, 65, 80, 95, 110, 125, 140, 155, 170, 185, 200};
        l.heads = {{21, QStringLiteral("Quer.Nr")},         {31, QStringLiteral("Material")},
                   {66, QStringLiteral("A [cm²]")},         {81, QStringLiteral("Wo [cm³]")},
                   {96, QStringLiteral("Wu [cm³]")},        {111, QStringLiteral("iy [cm]")},
                   {126, QStringLiteral("iz [cm]")},        {140.5, QStringLiteral("fc,0,k [N/mm²]")},
                   {156, QStringLiteral("ft,0,k [N/mm²]")}, {171, QStringLiteral("fm,k [N/mm²]")},
                   {186, QStringLiteral("fv,k [N/mm²]")}};
        l.continuationHeads = l.heads;
        l.continuationHeads[6].first = 131;
        l.continuationHeads[7].first = 139.5;
        l.continuation = QStringLiteral("Fortsetzung Kennwerte Holzquerschnitte:");
        const auto rows = select([&](int i) {
            const double code = materialCodeOf(m, i);
            return code >= 6 && code <= 32;
        });
        sectionTable(p, QStringLiteral("Bemessungskennwerte für Holzquerschnitte:"), l, rows, count, [&](int i) {
            return TableCells{{23, QString::number(i)},
                              {31, crossSectionName(m, i, 36)},
                              {66, sectionNumber(d, i, 20, "0.00")},
                              {81, sectionNumber(d, i, 18, "0.00")},
                              {96, sectionNumber(d, i, 19, "0.00")},
                              {111, sectionNumber(d, i, 22, "0.00")},
                              {126, sectionNumber(d, i, 23, "0.00")},
                              {141, sectionNumber(d, i, 7, "0.00")},
                              {156, sectionNumber(d, i, 8, "0.00")},
                              {171, sectionNumber(d, i, 9, "0.00")},
                              {186, sectionNumber(d, i, 10, "0.00")}};
        }, true);
    }
    if (m.SteelBarCount > 0) {
        RuledTableLayout l;
        l.lines = {20, 30, 60, 75, 90, 105, 120, 130, 140, 155, 170, 185, 200};
        l.heads = {{21, QStringLiteral("Quer.Nr")},      {31, QStringLiteral("Material/Profil")},
                   {61, QStringLiteral("A [cm²]")},      {76, QStringLiteral("Wo [cm³]")},
                   {91, QStringLiteral("Wu [cm³]")},     {106, QStringLiteral("Aq [cm²]")},
                   {121, QStringLiteral("iy [cm]")},     {131, QStringLiteral("iz [cm]")},
                   {141, QStringLiteral("fyk [N/mm²]")}, {156, QStringLiteral("N,pl [kN]")},
                   {171, QStringLiteral("M,pl [kNm]")},  {186, QStringLiteral("V,pl [kN]")}};
        l.continuation = QStringLiteral("Fortsetzung Kennwerte Stahlquerschnitte:");
        // Every code up to 4: the steel codes and a section without a material.
        const auto rows = select([&](int i) { return materialCodeOf(m, i) <= 4; });
        // N,pl, M,pl and V,pl of the gamma,M stated in the design parameters,
        // the ones that the checks of the ordinary combinations use (the
        // stored values where gamma,M is not above 0).
        const double factor = steelResistanceFactor(m, false);
        const auto resistance = [&](int i, int column) {
            const std::optional<double> v = sectionValue(d, i, column);
            return patterned(v ? std::optional<double>(*v * factor) : std::nullopt, "0.00");
        };
        sectionTable(p, QStringLiteral("Bemessungskennwerte für Stahlquerschnitte:"), l, rows, count, [&](int i) {
            return TableCells{{23, QString::number(i)},
                              {31, crossSectionName(m, i, 27)},
                              {61, sectionNumber(d, i, 20, "0.00")},
                              {76, sectionNumber(d, i, 18, "0.00")},
                              {91, sectionNumber(d, i, 19, "0.00")},
                              {106, sectionNumber(d, i, 21, "0.00")},
                              {121, sectionNumber(d, i, 22, "0.00")},
                              {131, sectionNumber(d, i, 23, "0.00")},
                              {141, sectionNumber(d, i, 5, "0.00")},
                              {156, resistance(i, 2)},
                              {171, resistance(i, 4)},
                              {186, resistance(i, 3)}};
        });
    }
    if (m.ConcreteBarCount > 0) {
        RuledTableLayout l;
        l.lines = {20, 35, 65, 80, 95, 110, 125, 145, 165};
        l.heads = {{21, QStringLiteral("Querschnitt")},  {36, QStringLiteral("Betongüte")},
                   {66, QStringLiteral("b [cm]")},       {81, QStringLiteral("h [cm]")},
                   {96, QStringLiteral("d1 [cm]")},      {111, QStringLiteral("d2 [cm]")},
                   {126, QStringLiteral("fck [N/mm²]")}, {145.5, QStringLiteral("fctm [N/mm²]")}};
        l.continuation = QStringLiteral("Fortsetzung Kennwerte Betonquerschnitte:");
        const auto rows = select([&](int i) {
            return isConcreteCode(materialCodeOf(m, i)) && m.CrossSectionTable.inRange(i, CsSeries)
                && m.CrossSectionTable(i, CsSeries).num() == 1;
        });
        sectionTable(p, QStringLiteral("Bemessungskennwerte für Betonquerschnitte:"), l, rows, count, [&](int i) {
            return TableCells{{23, QString::number(i)},
                              {36, crossSectionName(m, i, 30)},
                              {66, patterned(stored(m.CrossSectionTable, i, 13), "0.0")},
                              {81, patterned(stored(m.CrossSectionTable, i, 14), "0.0")},
                              {96, sectionNumber(d, i, 13, "0.0")},
                              {111, sectionNumber(d, i, 14, "0.0")},
                              {126, sectionNumber(d, i, 6, "0.0")},
                              {146, sectionNumber(d, i, 15, "0.0")}};
        });
    }
}

bool diagramStartsNewPage(double y, double texts, bool footer)
{
    // Above 170 mm, and where the diagram's values would reach the footer
    // box, whose texts would garble them; lines may run under it.
    return y > design_page::DiagramPageBreak || (footer && y + texts >= FooterTop);
}

void PrintDesignDiagramPage(Printout& p, const DesignDiagramImage& diagram)
{
    platform::Canvas& c = p.printer();
    const QImage& picture = diagram.picture;
    const double aspect
        = picture.isNull() || picture.width() <= 0 ? DesignDiagramAspect : double(picture.height()) / picture.width();
    const double height = DesignDiagramWidth * aspect;
    if (diagramStartsNewPage(p.PageCursorY, diagram.textDepth * height, printsFooter(p.settings()))) {
        p.pageBreak();
        p.PageCursorY = 30;
    }
    resetPrinter(c, p.PageCursorY, 10, false);
    p.SectionY = p.PageCursorY;
    if (!picture.isNull())
        c.PaintPicture(picture, 15, p.SectionY, DesignDiagramWidth, height);
    p.PageCursorY = float(p.PageCursorY + height);
}

PrintoutEnd runDesignPrintout(Printout& p, const Model& m, const DesignState& d, const DesignPrintChoices& choices,
                              const DesignDiagramPicture& picture, QString* error)
{
    return finishPrintout(p, error, [&] {
        if (choices.parameters) {
            PrintDesignParameters(p, m, d, tickBoxPicture());
        } else {
            // Without the parameters the first page gets its frame here.
            p.PrintPageFrame();
            p.PageCursorY = 30;
            p.SectionY = 30;
        }
        if (choices.sectionValues)
            PrintSectionDesignValues(p, m, d);
        if (choices.timber)
            PrintTimberChecks(p, m, d);
        if (choices.steel)
            PrintSteelChecks(p, m, d);
        if (choices.concrete)
            PrintConcreteChecks(p, m, d);
        for (int kind : DesignDiagramPrintOrder)
            if (choices.diagrams[std::size_t(kind)])
                PrintDesignDiagramPage(p, picture ? picture(kind) : DesignDiagramImage());
    });
}

} // namespace planeframe
