#include "programs/masonrywall/print/printout.h"

#include "programs/masonrywall/analysis/check_wall.h"

#include "common/ui/numbered_page_frame.h"
#include "common/ui/page_frame.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <vector>

namespace masonrywall {

using platform::PagedCanvas;

namespace {

constexpr double kBodyEnd = 264; // the last line position above the footer band
constexpr double kHeaderEnd = 25; // the page header takes y 5 to 25 mm

QString fmt(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

void text(PagedCanvas& c, double x, double y, const QString& t, bool endLine = true)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(t, endLine);
}

void arial(PagedCanvas& c, double size, bool bold = false, bool underline = false)
{
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(size);
    c.setFontBold(bold);
    c.setFontUnderline(underline);
    c.setFontItalic(false);
    c.setForeColor(platform::QBColor(0));
}

common::PageFrameStyle frameStyle(const common::SuiteSettings& s)
{
    return common::numberedPageFrame(QStringLiteral("Brickora 3.1"), s, common::SettingsFiles::PageSum::Stepwise);
}

void pageBreak(PagedCanvas& c, const common::SuiteSettings& s, const QImage& logo)
{
    PrintPageFooter(c, s);
    c.NewPage();
    Kopfdruck(c, s, logo);
}

// --- the calculation page ---------------------------------------------------------

enum class Style { Regular, Bold, BoldUnderlined };

struct Row {
    Row(double a, QString t, Style st = Style::Regular, double sz = 10) : advance(a), text(std::move(t)), style(st), size(sz) {}
    // A picture painted at the row's y into the box's x, width and height.
    Row(const QImage* p, QRectF box) : advance(0), picture(p), pictureBox(box) {}

    double advance;
    QString text;
    Style style = Style::Regular;
    double size = 10;
    const QImage* picture = nullptr;
    QRectF pictureBox;
};

using Block = std::vector<Row>;

class CalculationPage {
public:
    CalculationPage(PagedCanvas& c, const common::SuiteSettings& s, const QImage& logo) : c_(c), s_(s), logo_(logo) {}

    double y = 40;

    // A line that would reach into the footer band starts the next page at
    // 30 mm, the lines after it following there; it would otherwise be
    // printed under the footer. Every line above it stays where it is.
    void print(const Block& block)
    {
        const bool footer = common::isTrueFlag(s_.header.PrintFooter);
        for (const Row& r : block) {
            if (footer && bottomOf(r, y + r.advance) > kFooterTop) {
                pageBreak(c_, s_, logo_);
                y = 30 - r.advance;
            }
            y += r.advance;
            if (r.picture) {
                if (!r.picture->isNull())
                    c_.PaintPicture(*r.picture, r.pictureBox.x(), y, r.pictureBox.width(), r.pictureBox.height());
                continue;
            }
            arial(c_, r.size, r.style != Style::Regular, r.style == Style::BoldUnderlined);
            text(c_, 20, y, r.text);
        }
        arial(c_, 10);
    }

private:
    static constexpr double kFooterTop = 274;

    // The lowest edge a row reaches when it stands at `at`: a picture by its
    // box, a text by one line in the font it prints in. An empty text prints
    // nothing and reaches nowhere.
    double bottomOf(const Row& r, double at)
    {
        if (r.picture)
            return r.picture->isNull() ? at : at + r.pictureBox.height();
        if (r.text.isEmpty())
            return at;
        arial(c_, r.size, r.style != Style::Regular, r.style == Style::BoldUnderlined);
        return at + c_.TextHeight(r.text);
    }

    PagedCanvas& c_;
    const common::SuiteSettings& s_;
    const QImage& logo_;
};

QString choose(int value, std::initializer_list<const char*> texts)
{
    int i = 1;
    for (const char* t : texts) {
        if (value == i++)
            return QString::fromUtf8(t);
    }
    return QString();
}

QString axialLine(const Model& m)
{
    const WallResults& r = m.results;
    const bool perMetre = m.WallWidth >= 1;
    const QString unit = perMetre ? QStringLiteral(" kN/m") : QStringLiteral(" kN");
    const QString ned = QStringLiteral("NEd = ") + fmt(r.DesignAxialForce, "0.000") + unit;
    const QString nrd = QStringLiteral("NRd = ") + fmt(r.AxialResistance, "0.000") + unit;
    if (r.DesignAxialForce <= r.AxialResistance)
        return ned + QStringLiteral("  <=  ") + nrd;
    return ned + QStringLiteral("  >  ") + nrd + QStringLiteral(" !!!");
}

QString edgeStrainLine(const Model& m)
{
    const WallResults& r = m.results;
    const QString head = QStringLiteral("Randdehnung epsilon,Rk = ");
    if (r.Eccentricity > double(float(m.WallWidth / 6.0f))) {
        const QString strain = head + fmt(r.EdgeStrain, "0.000000");
        return r.EdgeStrain > 0.0001 ? strain + QStringLiteral("  >  0,00010 !!!") : strain + QStringLiteral("  <=  0,00010");
    }
    return head + QStringLiteral("keine klaffende Fuge, Nachweis entfällt!");
}

} // namespace

void Kopfdruck(PagedCanvas& page, const common::SuiteSettings& s, const QImage& logo, bool withPageNumber)
{
    common::SuiteSettings shown = s;
    if (!withPageNumber)
        shown.print.PrintPageNumbers = 0;
    common::PrintPageFrame(page, shown, logo, frameStyle(shown));
}

void PrintPageFooter(PagedCanvas& page, const common::SuiteSettings& s)
{
    // The counter hook is a no-op, so the files are never touched.
    static common::SettingsFiles unused(common::SettingsForm::Short);
    common::PrintPageFooter(page, s, unused, frameStyle(s));
}

void PrintDrawingPage(PagedCanvas& page, const common::SuiteSettings& s, const PrintPictures& pictures)
{
    Kopfdruck(page, s, pictures.logo, false);
    if (!pictures.wall.isNull())
        page.PaintPicture(pictures.wall, 30, 50, 130, 134);
    PrintPageFooter(page, s);
}

double PrintCalculationPage(PagedCanvas& c, const Model& m, const common::SuiteSettings& s, const PrintPictures& pictures)
{
    const WallResults& r = m.results;
    Kopfdruck(c, s, pictures.logo);
    c.setDrawWidth(1);
    arial(c, 12);
    text(c, 20, 28,
         QStringLiteral("Position: ") + s.project.PositionNumber.str() + QStringLiteral("  ") + s.project.PositionText);
    text(c, 20, 33, QStringLiteral("Mauerwerk nach DIN 1053-100"));
    c.setFillStyle(platform::vbFSTransparent);
    arial(c, 10);

    CalculationPage p(c, s, pictures.logo);
    p.y = 40;
    const common::PositionRemarks& rem = m.remarks;
    bool anyRemark = false;
    for (int i = 1; i <= 3; ++i)
        anyRemark = anyRemark || (rem.PreliminaryRemarkLines.inRange(i) && !rem.PreliminaryRemarkLines(i).isEmpty());
    if (anyRemark) {
        c.setFontName(QStringLiteral("Courier New"));
        for (int i = 1; i <= 3; ++i) {
            if (!rem.PreliminaryRemarkLines.inRange(i) || rem.PreliminaryRemarkLines(i).isEmpty())
                continue;
            text(c, 20, p.y, rem.PreliminaryRemarkLines(i));
            p.y += 4;
        }
        p.y += 6;
        c.setFontName(QStringLiteral("Arial"));
    }

    const bool concrete = m.MaterialIndex > kLastMasonryRow;
    Block system{
        Row(&pictures.wall, QRectF(135, 0, 65, 66)),
        {0, QStringLiteral("Systemwerte : "), Style::BoldUnderlined},
        {6, QStringLiteral("Höhe hs = ") + fmt(m.WallHeight, "0.000") + QStringLiteral(" m")},
        {4, QStringLiteral("Wanddicke d = ") + fmt(m.WallThickness, "0.00") + QStringLiteral(" cm")},
        {4, QStringLiteral("Wandbreite b = ") + fmt(m.WallWidth, "0.000") + QStringLiteral(" m")},
        {4, QStringLiteral("Deckenstützweite l = ") + fmt(m.SlabSpan, "0.000")
                + (m.SlabSpan > 6 ? QStringLiteral(" m --> Zentrierleisten vorsehen!") : QStringLiteral(" m"))},
        {5, choose(m.SupportKind, {"- zweiseitig gehaltene Wand", "- dreiseitig gehaltene Wand", "- vierseitig gehaltene Wand"})},
        {4, choose(m.SupportPosition, {"- Zwischenauflager", "- Endauflager"})},
        {4, choose(m.WallOrPier, {concrete ? "- Wand oder Pfeiler " : "- Wand oder Pfeiler (Steine mit Lochanteil < 35 %)",
                                  "- Pfeiler"})},
        {4, m.SlabBearsFully ? QStringLiteral("- flächig aufgelagerte Decke") : QStringLiteral("- zentriert aufgelagerte Decke")},
    };
    if (m.RoofSlab)
        system.push_back({4, QStringLiteral("-  Decke ist oberste Decke / Dachdecke")});
    p.print(system);

    const QString material = m.MaterialIndex >= 1 && m.MaterialIndex <= kMaterialCount ? materialName(m.MaterialIndex) : QString();
    p.print({
        {6, material.isEmpty() ? QString() : QStringLiteral("Material =  ") + material, Style::Bold},
        {5, (concrete ? QStringLiteral("- Druckfestigkeit fck = ") : QStringLiteral("- Druckfestigkeit fk = "))
                + fmt(m.CompressiveStrength, "0.000") + QStringLiteral(" MN/m²")},
        {4, choose(m.BrickType, {"- Hohlblocksteine", "- Hochlochsteine und Steine mit Grifflöchern oder mit Grifföffnungen",
                                 "- Vollsteine ohne Grifflöcher und ohne Grifföffnungen"})},
        {4, m.HeadJointsMortared ? QStringLiteral("- Stoßfugen vermörtelt") : QStringLiteral("- Stoßfugen unvermörtelt")},
    });

    Block loading{
        {8, QStringLiteral("Belastung :   (Längskraft Nd bei b > 1m bezogen auf 1m !) "), Style::BoldUnderlined},
        {6, QStringLiteral("Vertikallast Nd am Wandkopf = ") + fmt(m.AxialLoad, "0.000")
                + (m.PrintLoadCompilation ? QStringLiteral(" kN bzw. kN/m") : QStringLiteral(" kN bzw. kN/m "))},
    };
    // Only beside the printed compilation: an Nd typed by hand is named so
    // that the note does not credit it to the compilation, and the
    // accidental combination compiles the load with 1.0 on both parts.
    if (m.PrintLoadCompilation) {
        if (axialLoadEnteredByHand(m))
            loading.push_back({4, QString::fromUtf8(kAxialLoadByHandNote), Style::Regular, 8});
        else
            loading.push_back({4,
                               m.AccidentalCombination
                                   ? QStringLiteral("(s. nachfolgende Lastzusammenstellung --> Nd = 1,00 x gk + 1,00 x qk)")
                                   : QStringLiteral("(s. nachfolgende Lastzusammenstellung --> Nd = 1,35 x gk + 1,50 x qk)"),
                               Style::Regular, 8});
    }
    loading.push_back(Row(&pictures.loading, QRectF(150, 0, 40, 75)));
    loading.push_back({5, QStringLiteral("Eigengewicht der Wand = ") + fmt(m.UnitWeight, "0.000") + QStringLiteral(" kN/m³")});
    loading.push_back({4, QStringLiteral("Gesamtlast NEd am Wandfuß = ") + fmt(r.DesignAxialForce, "0.000")
                              + QStringLiteral(" kN bzw. kN/m  ")});
    loading.push_back({4, QStringLiteral("Moment MEd (z.B. aus Windscheibe) = ") + fmt(m.DesignMoment, "0.000")
                              + QStringLiteral(" kNm")});
    loading.push_back({4, QStringLiteral("min.Nd am Wandkopf = ") + fmt(m.MinAxialLoad, "0.000") + QStringLiteral(" kN bzw. kN/m")});
    loading.push_back({4, QStringLiteral("(am Wandfuss min.Nd,u = ") + fmt(r.MinAxialForce, "0.000")
                              + QStringLiteral(" kN zur Ermittlung von e)")});
    if (m.ShearForce != 0) {
        loading.push_back({5, QStringLiteral("Längsschubkraft VEd = ") + fmt(m.ShearForce, "0.000") + QStringLiteral(" kN")});
        loading.push_back({4, choose(m.DesignSituation, {"(für Nachweis Scheibenschub in häufiger Bemessungssituation)",
                                                         "(für Nachweis Scheibenschub in seltener Bemessungssituation)"})});
        loading.push_back({4, choose(m.ShearWallKind, {"Wand mit Wind- oder Erddruckbelastung quer zur Wandebene",
                                                       "Wand ohne Wind- oder Erddruckbelastung quer zur Wandebene"})});
    }
    p.print(loading);

    Block compression{
        {8, QStringLiteral("Nachweise :"), Style::BoldUnderlined},
        {5, QStringLiteral("Nachweis für Längsdruckkraft:"), Style::Bold},
    };
    const bool fellBack = r.EffectiveSupportKind == 1;
    double hkAdvance = 4;
    if ((m.SupportKind == 2 || m.SupportKind == 3) && fellBack) {
        compression.push_back({4, m.SupportKind == 2
                                      ? QStringLiteral("Die Wand wurde wegen b > 15d (oder h > 3,50 m) als zweiseitig gehalten gerechnet!")
                                      : QStringLiteral("Die Wand wurde wegen b > 30d (oder h > 3,50 m) als zweiseitig gehalten gerechnet!")});
        hkAdvance = 5;
    }
    compression.push_back({hkAdvance, QStringLiteral("hk  = ") + fmt(r.BucklingLength, "0.000") + QStringLiteral(" m  (Beta = ")
                                          + fmt(r.BucklingLengthFactor, "0.00") + QStringLiteral(" )")});
    compression.push_back({4, QStringLiteral("phi1  = ") + fmt(r.ReductionFactorPhi1, "0.00")});
    compression.push_back({4, QStringLiteral("phi2  =  ") + fmt(r.ReductionFactorPhi2, "0.00")});
    compression.push_back({4, QStringLiteral("phi3  =  ") + fmt(r.ReductionFactorPhi3, "0.00")});
    compression.push_back({4, QStringLiteral("phi  =  ") + fmt(r.ReductionFactorPhi, "0.00"), Style::Bold});
    compression.push_back({5, axialLine(m), Style::Bold});
    p.print(compression);

    if (m.DesignMoment != 0) {
        p.print({
            {5, QStringLiteral("Exzentrizität e  =  ") + fmt(r.Eccentricity, "0.000") + QStringLiteral(" m")},
            {4, QStringLiteral("Länge der gedrückten Fläche  =  ") + fmt(r.CompressedLength, "0.000") + QStringLiteral(" m")},
            {4, edgeStrainLine(m)},
        });
    }
    if (m.HasShearForce) {
        const QString ved = QStringLiteral("VEd = ") + fmt(m.ShearForce, "0.000");
        const QString vrd = QStringLiteral("VRd = ") + fmt(r.ShearResistance, "0.000") + QStringLiteral(" kN");
        Block shear = {
            {6, QStringLiteral("Schubnachweis für Scheibenschub:"), Style::Bold},
            {5, QStringLiteral("alpha,s  =  ") + fmt(r.ShearAlphaS, "0.000")},
            {4, QStringLiteral("Beiwert c  =  ") + fmt(r.ShearFactorC, "0.000")},
            {4, QStringLiteral("fvk0  =  ") + fmt(r.ShearStrengthFvk0, "0.000") + QStringLiteral(" N/mm²")},
        };
        if (r.ShearNotPossible) {
            shear.push_back({5, QString::fromUtf8(kShearNotPossibleNote), Style::Bold});
        } else {
            shear.push_back({4, QStringLiteral("fvk  =  ") + fmt(r.ShearStrengthFvk, "0.000") + QStringLiteral(" N/mm²")});
            shear.push_back({4, QStringLiteral("fvd  =  ") + fmt(r.ShearStrengthFvd, "0.000") + QStringLiteral(" N/mm²")});
            shear.push_back(
                {4, QStringLiteral("max.fvk  =  ") + fmt(r.ShearStrengthMaxFvk, "0.000") + QStringLiteral(" N/mm²")});
            shear.push_back({5,
                             m.ShearForce <= r.ShearResistance
                                 ? ved + QStringLiteral(" kN  <=  ") + vrd
                                 : ved + QStringLiteral(" kN  >  ") + vrd + QStringLiteral(" !!!"),
                             Style::Bold});
        }
        p.print(shear);
    }
    if (m.PermanentLoadSum.num() != 0 || m.VariableLoadSum != 0) {
        p.print({
            {6, QStringLiteral("Lasten am Wandfuss für Weiterleitung (charakt. Werte):"), Style::Bold},
            {5, QStringLiteral("N aus g  =  ") + fmt(r.PermanentAxialLoad, "0.000") + QStringLiteral(" kN bzw. kN/m")},
            {4, QStringLiteral("N aus q  =  ") + fmt(r.VariableAxialLoad, "0.000") + QStringLiteral(" kN bzw. kN/m")},
        });
    }
    return p.y;
}

namespace {

int rnd(double v)
{
    return int(platform::roundHalfEven(v));
}

QString cellText(const common::Array<common::Cell, 2>& t, int col, int row)
{
    return t.inRange(col, row) ? t(col, row).str() : QString();
}

// Head bottom T and row height h of a table whose head rule is at y + 5.
struct TableHead {
    double T;
    double h;
};

TableHead tableHead(PagedCanvas& c, double y)
{
    const double TH = c.TextHeight(QStringLiteral("lala"));
    return {TH + (y + 5 + 2) + 1, double(rnd(TH + 2))};
}

// A count below 0 (from a file) lifts the sum row above the head by h a row.
// Where the row would stand in the page header or off the sheet, the table
// prints as an empty one instead (printTable).
bool printsEmpty(PagedCanvas& c, double y, double count)
{
    if (count >= 0)
        return false;
    arial(c, 8);
    const TableHead head = tableHead(c, y);
    return head.T + head.h * count < kHeaderEnd;
}

// One ruled table from y: head, rows 1 up to the count, bold sum row at the
// count as it stands (a fraction from a file included). Returns T + h (count
// - 1) + 1 rounded, the text line of the last data row.
int printTable(PagedCanvas& c, double y, const common::Array<common::Cell, 2>& rows, double count, double sum)
{
    const platform::ColorValue black = platform::QBColor(0);
    auto rules = [&](double top, double bottom) {
        for (double x : {20.0, 90.0, 170.0, 200.0})
            c.Line(x, top, x, bottom, black);
    };
    c.setFontSize(8);
    c.setDrawWidth(5);
    const auto [T, h] = tableHead(c, y);
    y += 5;
    c.Line(20, y, 200, y, black);
    text(c, 21, y + 2, QStringLiteral("Bemerkung"));
    text(c, 91, y + 2, QStringLiteral("Formel"));
    text(c, 171, y + 2, QStringLiteral("Auflast [kN/m bzw. kN]"));
    rules(y, T);
    c.Line(20, T, 200, T, black);
    c.setDrawWidth(1);
    if (count < 0 && T + h * count < kHeaderEnd)
        count = 0;
    for (int k = 0; k + 1 <= count; ++k) {
        const int row = k + 1;
        rules(T + h * k, T + h * (k + 1));
        const double line = T + h * k + 1;
        text(c, 21, line, cellText(rows, 1, row).left(45));
        text(c, 91, line, cellText(rows, 3, row).left(45));
        const double value = rows.inRange(2, row) ? rows(2, row).num() : 0.0;
        text(c, 171, line, fmt(value, "0.000"));
        c.Line(20, T + h * (k + 1), 200, T + h * (k + 1), black);
    }
    rules(T + h * count, T + h * (count + 1));
    c.setFontBold(true);
    text(c, 150, T + h * count + 1, QStringLiteral("Summe ="));
    text(c, 171, T + h * count + 1, fmt(sum, "0.000"));
    c.Line(20, T + h * (count + 1), 200, T + h * (count + 1), black);
    c.setFontBold(false);
    return rnd(T + h * (count - 1) + 1);
}

} // namespace

void PrintLoadPages(PagedCanvas& c, const Model& m, const common::SuiteSettings& s, const PrintPictures& pictures,
                    double y)
{
    int pos = rnd(y + 10);
    auto breakPage = [&] {
        pageBreak(c, s, pictures.logo);
        arial(c, 10);
    };
    if (m.PrintLoadCompilation) {
        // Every row a file brought is printed, and each table is budgeted by
        // its own count. One that prints empty needs the room of an empty
        // table for its head and sum row above the footer.
        const double permanent = m.PermanentLoadCount.num();
        const double variable = m.VariableLoadCount;
        auto budgeted = [&](double count, double at) { return printsEmpty(c, at, count) ? 0.0 : count; };
        if (pos >= 270 - (18 + 5 * budgeted(permanent, pos + 6))) {
            breakPage();
            pos = 0;
        }
        if (pos != 0) {
            y = pos;
        } else {
            y = 30;
            pos = 30;
        }
        arial(c, 10, true, true);
        c.setDrawWidth(1);
        c.setFillStyle(platform::vbFSTransparent);
        text(c, 20, y, QStringLiteral("Lastzusammenstellung : "));
        arial(c, 10);
        y += 6;
        text(c, 20, y, QStringLiteral("a) ständige Lasten (charakt. Werte): "));
        pos = printTable(c, y, m.PermanentLoads, permanent, m.PermanentLoadSum.num()) + 10;

        if (pos >= 270 - (15 + 5 * budgeted(variable, pos))) {
            breakPage();
            pos = 0;
        }
        if (pos != 0) {
            y = pos;
        } else {
            y = 30;
            pos = 30;
        }
        arial(c, 10);
        c.setDrawWidth(1);
        c.setFillStyle(platform::vbFSTransparent);
        text(c, 20, y, QStringLiteral("b) veränderliche Lasten (charakt. Werte): "));
        pos = printTable(c, y, m.VariableLoads, variable, m.VariableLoadSum) + 12;
    }

    const common::PositionRemarks& rem = m.remarks;
    // A count below 0 (from a file) prints no line, but above 264 the page
    // still breaks before it.
    const int count = rem.RemarkLineCount;
    if (count != 0) {
        if (pos > kBodyEnd) {
            breakPage();
            pos = 30;
        }
        arial(c, 10);
        c.setDrawWidth(1);
        if (pos != 0) {
            y = pos;
        } else {
            y = 30;
            pos = 30;
        }
        double R = y;
        const double pitch = c.TextHeight(QStringLiteral("lala")) + 1;
        int k = 0;
        for (int i = 1; i <= count; ++i) {
            c.setFontName(QStringLiteral("Courier New"));
            const QString line = rem.RemarkLines.inRange(i) ? rem.RemarkLines(i) : QString();
            text(c, 20, R + pitch * k + 1, line);
            c.setFontName(QStringLiteral("Arial"));
            pos = rnd(R + pitch * k + 1);
            ++k;
            if (i != count && pos >= kBodyEnd) {
                breakPage();
                R = 30;
                k = 0;
            }
        }
    }
    PrintPageFooter(c, s);
    c.EndDoc();
}

void PrintCalculation(PagedCanvas& page, const Model& m, const common::SuiteSettings& s, const PrintPictures& pictures)
{
    const double y = PrintCalculationPage(page, m, s, pictures);
    PrintLoadPages(page, m, s, pictures, y);
}

} // namespace masonrywall
