#include "programs/windbrace/print/report.h"

#include "programs/windbrace/graphics/sketches.h"
#include "programs/windbrace/print/texts.h"

#include "platform/ui/rich_text.h"

namespace windbrace {

namespace {

class Writer {
public:
    explicit Writer(platform::RichTextBox& b) : box(b) {}

    Writer& operator<<(const QString& t)
    {
        if (!t.isEmpty())
            box.setSelText(t);
        return *this;
    }
    Writer& operator<<(const std::optional<QString>& t)
    {
        // A value that does not exist leaves out its piece only.
        return t ? *this << *t : *this;
    }
    Writer& br(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            box.setSelText(QStringLiteral("\n"));
        return *this;
    }
    Writer& lines(const QStringList& t)
    {
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (i > 0)
                br();
            *this << t[i];
        }
        return *this;
    }
    void regular(double size)
    {
        box.setSelBold(false);
        box.setSelUnderline(false);
        box.setSelFontSize(size);
    }
    // Each heading follows an empty line, bold and underlined; the text
    // after it is regular.
    void heading(const QString& t)
    {
        box.setSelUnderline(true);
        box.setSelBold(true);
        br() << t;
        box.setSelUnderline(false);
        br();
        box.setSelBold(false);
    }
    // A paste needs the box writable; it stays so, and the user can edit the
    // finished report.
    void picture(const QImage& p)
    {
        box.setLocked(false);
        if (!p.isNull())
            box.insertPicture(p);
    }

    platform::RichTextBox& box;
};

const QString kTab = QStringLiteral("\t");

} // namespace

ReportPictures reportPictures(const Model& m)
{
    return {footForceSketch(), footPointSketch(m.foot.FootPointVariant == 1 ? 1 : 2)};
}

void BuildResultReport(platform::RichTextBox& box, const Model& m, const common::ProjectData& project,
                       const ReportPictures& pictures)
{
    const Inputs& in = m.in;
    const common::PositionRemarks& rem = m.remarks;
    Writer w(box);

    // A: the head.
    box.setSelColor(platform::QBColor(1));
    w.br();
    box.setSelBold(true);
    box.setSelUnderline(false);
    box.setSelFontSize(14);
    w.br() << QStringLiteral("Eingabedaten und Ergebnisse :");
    w.br();
    box.setSelColor(platform::QBColor(0));
    box.setSelFontSize(10);
    w << QStringLiteral("Windrispenbänder nach DIN 1052 (2008)");
    w.br(2) << QStringLiteral("Projekt :") << kTab << project.ProjectName.str();
    w.br() << QStringLiteral("Position :") << kTab << project.PositionNumber.str() << kTab << project.PositionText;
    w.br() << QStringLiteral("Datum :") << kTab << project.ProjectDate.str();
    w.br(2);
    for (int i = 1; i <= 3; ++i)
        if (rem.PreliminaryRemarkLines.inRange(i) && !rem.PreliminaryRemarkLines(i).isEmpty()) {
            w << rem.PreliminaryRemarkLines(i);
            w.br();
        }
    w.br();

    // B: system values.
    w.heading(QStringLiteral("Systemwerte :"));
    w.regular(10);
    w << roofTypeText(m);
    w.br() << QStringLiteral("Hauslänge L = ") + F3(in.HouseLength) + QStringLiteral(" m");
    w.br() << QStringLiteral("Hausbreite B = ") + F3(in.HouseWidth) + QStringLiteral(" m");
    if (m.isGable())
        w.br() << QStringLiteral("Breite B,li linke Dachseite = ") + F3(in.LeftRoofWidth) + QStringLiteral(" m");
    w.br() << QStringLiteral("Firsthöhe H = ") + F3(in.RidgeHeight) + QStringLiteral(" m (ab Ok Traufe)");
    w.br() << QStringLiteral("Drempelhöhe H,D = ") + F3(in.KneeWallHeight) + QStringLiteral(" m");
    w.br().lines(dormerLines(m));
    w.br(2) << materialName(m);
    w.br() << QStringLiteral("rho,k = ") + F2(m.geo.RhoK) + QStringLiteral(" kg/m³");
    w.br() << QStringLiteral("kmod = ") + F2(in.Kmod) + QStringLiteral(" [-]");
    w.br(2);

    // C: strap and fixing.
    w.heading(QStringLiteral("Windrispenband / Befestigung:"));
    w.regular(10);
    w << bracingText(m);
    w.br(2);
    box.setSelFontSize(12);
    w << strapLine(m);
    box.setSelFontSize(10);
    w.br(2);
    if (const std::optional<QString> nail = listEntry(NailNames, in.NailProduct))
        w << QStringLiteral("Befestigung mit ") + *nail;
    w.br() << QStringLiteral("Je ") + F0(in.NailsPerRafter)
            + QStringLiteral(" Nägel zur konstruktiven Befestigung an jedem Sparren vorsehen.");
    w.br(2);

    // D: load parameters.
    w.heading(QStringLiteral("Belastungsparameter:"));
    w.regular(10);
    w.lines(loadParameterLines(m));
    w.br(2);

    // E: the checks, their main lines bold.
    w.heading(QStringLiteral("Nachweise nach DIN 1052 (2008):"));
    box.setSelBold(true);
    const CheckLines checks = checkLines(m);
    for (std::size_t i = 0; i < checks.main.size(); ++i) {
        if (i > 0)
            w.br();
        w << checks.main[i].text;
    }
    // The small lines' style takes in the blank line above them.
    w.regular(8);
    w.br(2);
    w.lines(checks.small);

    // F: notes.
    w.br(2);
    w.regular(10);
    w.lines(noteLines(m));
    w.br(2);

    // G: foot forces.
    w.heading(QStringLiteral("Kräfte am Fusspunkt:"));
    w.picture(pictures.footForce);
    w.br();
    w.regular(10);
    w.lines(footForceLines(m));

    // H: the foot-point detail.
    w.br(2);
    w.heading(QStringLiteral("Ausbildung des Fusspunktes:"));
    w.picture(pictures.footPoint);
    w.br();
    w.regular(10);
    w.lines(footPointLines(m));
    w.br(2);

    // I: remarks and end.
    for (int i = 1; i <= rem.RemarkLineCount; ++i) {
        if (rem.RemarkLines.inRange(i))
            w << rem.RemarkLines(i);
        w.br();
    }
    w.br(4);
    box.setSelStart(0);
}

} // namespace windbrace
