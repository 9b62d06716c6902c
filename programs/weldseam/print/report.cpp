#include "programs/weldseam/print/report.h"

#include "programs/weldseam/analysis/stresses.h"
#include "programs/weldseam/print/texts.h"

#include "platform/core/number_format.h"
#include "platform/ui/rich_text.h"

namespace weldseam {

namespace {

const QString kTab = QStringLiteral("\t");
const QString kCourier = QStringLiteral("Courier New");

// Appends pieces at the caret; an attribute holds for every later piece.
class Writer {
public:
    explicit Writer(platform::RichTextBox& b) : box(b) {}

    Writer& operator<<(const QString& t)
    {
        if (!t.isEmpty())
            box.setSelText(t);
        return *this;
    }
    Writer& br(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            box.setSelText(QStringLiteral("\n"));
        return *this;
    }
    Writer& bold(bool on)
    {
        box.setSelBold(on);
        return *this;
    }
    Writer& underline(bool on)
    {
        box.setSelUnderline(on);
        return *this;
    }
    Writer& size(double points)
    {
        box.setSelFontSize(points);
        return *this;
    }
    // The letter in Symbol 12 pt, then back to Courier New 10 pt.
    Writer& greek(const QString& letter)
    {
        box.setSelFontName(QStringLiteral("Symbol"));
        box.setSelFontSize(12);
        box.setSelText(letter);
        box.setSelFontSize(10);
        box.setSelFontName(kCourier);
        return *this;
    }

    platform::RichTextBox& box;
};

void heading(Writer& w, const Model& m, const QImage& sketch)
{
    const common::ProjectData& pd = m.suite.project;
    const common::PositionRemarks& r = m.remarks;
    w.box.setSelFontName(kCourier);
    w.box.setSelColor(platform::RGB(0, 0, 128));
    w.br();
    w.bold(true).underline(false).size(14).br();
    w << QStringLiteral("Eingabedaten und Ergebnisse :");
    w.br();
    w.box.setSelColor(platform::RGB(0, 0, 0));
    w.size(10) << QStringLiteral("Schweißnähte nach DIN 18800");
    w.br(2);
    w << QStringLiteral("Projekt :") << kTab << pd.ProjectName.str();
    w.br() << QStringLiteral("Position :") << kTab << pd.PositionNumber.str() << kTab << pd.PositionText;
    w.br() << QStringLiteral("Datum :") << kTab << pd.ProjectDate.str();
    w.br(2);
    for (int i = 1; i <= 3; ++i)
        if (r.PreliminaryRemarkLines.inRange(i) && !r.PreliminaryRemarkLines(i).isEmpty()) {
            w << r.PreliminaryRemarkLines(i);
            w.br();
        }
    w.br();
    w.underline(true).br() << QStringLiteral("Systemwerte :");
    w.underline(false).br().bold(false).br();

    w.bold(true).size(12) << profileHeading(m);
    w.size(10).br();
    // The sketch goes straight into the report; the clipboard is the user's.
    // From here on the user may edit the report, picture or not.
    w.box.setLocked(false);
    if (!sketch.isNull())
        w.box.insertPicture(sketch);
    w.bold(false).br();

    if (m.ProfileFamily < kPlatePlateFamily) {
        w << QStringLiteral("Profilart = ") << profileKind(m);
        for (const DimensionLine& d : ownSectionDimensions(m))
            w.br() << d.label << platform::formatNumber(d.value, "0.0") << QStringLiteral(" mm");
    } else {
        bool first = true;
        for (const QString& line : plateConnectionLines(m)) {
            if (!first)
                w.br();
            first = false;
            w << line;
        }
    }
    w.br(2);
}

void material(Writer& w, const Model& m)
{
    w.size(10).bold(false);
    w << QStringLiteral("Material = ") << materialName(m);
    w.br() << QStringLiteral("fyk = ") << yieldStrengthText(m);
    if (appliesWeldFactor(m)) {
        w.br().greek(QStringLiteral("a"));
        w << QStringLiteral("W = ") << weldFactorText(m);
    }
    w.br().greek(QStringLiteral("g"));
    w << QStringLiteral("M = ") << platform::formatNumber(m.PartialFactorWeld, "0.00") << QStringLiteral(" [-]");
    w.br();
}

void results(Writer& w, const Model& m)
{
    w.br();
    w.bold(true) << QStringLiteral("Schweißnähte:");
    w.bold(false).br();
    for (const QString& line : seamLines(m)) {
        w << line;
        w.br();
    }
    w.br();

    w.underline(true).bold(true) << QStringLiteral("Belastung :");
    w.underline(false).br().bold(false);
    for (const QString& line : loadLines(m)) {
        w << line;
        w.br();
    }

    w.underline(true).size(10).bold(true).br() << QStringLiteral("Nachweise nach DIN 18800:");
    w.underline(false).bold(false).br();
    const std::vector<QString> group = weldGroupLines(m);
    for (const QString& line : group) {
        w << line;
        w.br();
    }
    w.br();
    for (int i = 1; i <= kSeamCount; ++i) {
        if (!hasStressBlock(m, i))
            continue;
        const StressLines s = stressLines(m, i);
        w << QStringLiteral("Naht %1:").arg(i);
        w.br() << s.sigma;
        w.br() << s.tau;
        w.br() << s.comparison;
        w.br(2);
    }
    w.bold(true) << utilisationLine(m);
    w.br(2);

    if (m.DefectCount > 0) {
        w.br().bold(true) << QStringLiteral("Konstruktive Mängel:");
        w.bold(false).br();
        const int count = std::min<int>(m.DefectCount, kDefectCapacity);
        for (int i = 1; i <= count; ++i) {
            w << m.DefectList[std::size_t(i)];
            w.br();
        }
        w.br(2);
    }
    const common::PositionRemarks& r = m.remarks;
    for (int i = 1; i <= r.RemarkLineCount; ++i) {
        if (r.RemarkLines.inRange(i))
            w << r.RemarkLines(i);
        w.br();
    }
    w.br(5);
}

} // namespace

void BuildResultReport(platform::RichTextBox& box, const Model& m, const QImage& sketch)
{
    Writer w(box);
    heading(w, m, sketch);
    material(w, m);
    results(w, m);
    box.setSelStart(0);
}

} // namespace weldseam
