#include "programs/timbercolumn/print/result_view.h"

#include "programs/timbercolumn/design/column_design.h"

#include "common/ui/rich_text_writer.h"
#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/rich_text.h"

#include <QPushButton>

#include <cmath>

namespace timbercolumn {
namespace {

QString num(double v, const char* pattern) { return platform::formatNumber(v, pattern); }

QString arrayText(const common::Array<QString, 1>& a, int i) { return a.inRange(i) ? a(i) : QString(); }

QString systemLine(int systemKind)
{
    if (systemKind == 1)
        return QStringLiteral("--> Pendelstütze mit beta,y = ");
    if (systemKind == 2)
        return QStringLiteral("--> Kragstütze mit beta,y = ");
    return QStringLiteral("--> Stütze, Eulerfall 3 mit beta,y = ");
}

QString restraintLine(int headRestraint, bool heldAtHeadOnly)
{
    if (headRestraint == 1)
        return QStringLiteral("--> Stütze in y - und z - Richtung frei");
    if (headRestraint == 2)
        return heldAtHeadOnly ? QStringLiteral("--> Stütze in y - Richtung am Kopf gelenkig gehalten")
                              : QStringLiteral("--> Stütze in y - Richtung gegen Ausknicken gehalten");
    return heldAtHeadOnly ? QStringLiteral("--> Stütze in z - Richtung am Kopf gelenkig gehalten")
                          : QStringLiteral("--> Stütze in z - Richtung gegen Ausknicken gehalten");
}

void lambda(common::RichTextWriter& w)
{
    w.font(QStringLiteral("Symbol"));
    w << "l";
    w.font(QStringLiteral("Courier New"));
}

// One row: label, then the two columns each behind its tabs.
void row(common::RichTextWriter& w, const QString& label, int tabsY, const QString& y, int tabsZ, const QString& z)
{
    w << label;
    w.tab(tabsY);
    w << y;
    w.tab(tabsZ);
    w << z;
    w.br();
}

} // namespace

void BuildResultViewBuckling(platform::RichTextBox& box, const Model& m)
{
    common::RichTextWriter w(box);
    const DesignResults& d = m.design;
    const bool both = m.HeadRestraint == 1 || ((m.HeadRestraint == 2 || m.HeadRestraint == 3) && m.HeldAtHeadOnly);
    const bool zOnly = m.HeadRestraint == 2 && !m.HeldAtHeadOnly;
    const bool yOnly = m.HeadRestraint == 3 && !m.HeldAtHeadOnly;
    if (!both && !zOnly && !yOnly)
        return;
    const QString dash = QStringLiteral("----");
    auto col = [&](bool shownInY, const QString& v) { return shownInY ? v : dash; };
    const bool showY = !zOnly, showZ = !yOnly; // the "y - Richtung" and "z - Richtung" columns
    const auto m_ = [](double v) { return num(v, "0.000") + QStringLiteral(" m"); };
    const auto cm = [](double v) { return num(v, "0.00") + QStringLiteral(" cm"); };
    const auto kn = [](double v) { return num(v, "0.00") + QStringLiteral(" kN"); };
    const auto knm = [](double v) { return num(v, "0.00") + QStringLiteral(" kNm"); };

    w.bold(true);
    row(w, QStringLiteral("Knicken in"), 4, QStringLiteral("y - Richtung"), 1, QStringLiteral("z - Richtung"));
    w.bold(false);
    row(w, QStringLiteral("Knicklänge"), 4, col(showY, m_(d.BucklingLengthZ)), zOnly ? 3 : 2,
        col(showZ, m_(d.BucklingLengthY)));
    row(w, QStringLiteral("Trägheitsradius iz / iy"), 2, col(showY, cm(d.RadiusOfGyrationZ)), zOnly ? 3 : 2,
        col(showZ, cm(d.RadiusOfGyrationY)));
    w << "Schlankheit ";
    lambda(w);
    row(w, QString(), 3, col(showY, num(d.SlendernessZ, "0.0")), 3, col(showZ, num(d.SlendernessY, "0.0")));
    row(w, QStringLiteral("Beiwert k"), 4, col(showY, num(d.BucklingKZ, "0.00")), 3,
        col(showZ, num(d.BucklingKY, zOnly ? "0.0" : "0.00")));
    lambda(w);
    row(w, QStringLiteral("rel,c"), 5, col(showY, num(d.RelSlendernessZ, "0.00")), 3,
        col(showZ, num(d.RelSlendernessY, "0.00")));
    row(w, QStringLiteral("Beiwert kc"), 4, col(showY, num(d.KcZ, "0.00")), 3, col(showZ, num(d.KcY, "0.00")));
    row(w, QStringLiteral("Normalkraft Nd"), 3, col(showY, kn(d.GoverningNormalForce)), zOnly ? 3 : 2,
        col(showZ, kn(d.GoverningNormalForce)));
    if (both) {
        row(w, QStringLiteral("zugeh.Mz,d /max.My,d"), 2, knm(d.GoverningMomentZAtMaxY), 2, knm(d.GoverningMomentY));
        row(w, QStringLiteral("max.Mz,d / zugeh.My,d"), 2, knm(d.GoverningMomentZ), 2, knm(d.GoverningMomentYAtMaxZ));
    } else if (zOnly) {
        row(w, QStringLiteral("max.My,d"), 4, dash, 3, knm(d.GoverningMomentY));
    } else {
        row(w, QStringLiteral("max.Mz,d"), 4, knm(d.GoverningMomentZ), 2, dash);
    }
    w << QString(yOnly ? 82 : 83, QLatin1Char('-'));
    w.br();

    const QString accidental = m.AccidentalGoverns ? QStringLiteral(" (außergew. LFK)") : QString();
    const auto caseText = [&] {
        const int i = d.GoverningDesignCase;
        return i >= 0 && i < int(m.DesignCaseTexts.size()) ? m.DesignCaseTexts[std::size_t(i)] : QString();
    };
    w << "Ausnutzung Spannung:";
    w.bold(d.EtaStress > 1);
    w << " max.eta = " << shownEtaText(d.EtaStress)
      << (d.EtaStress > 1 ? " > 1,00 !!!  --> " : d.EtaStress == 1 ? " = 1,00  --> " : " < 1,00  --> ") << caseText()
      << accidental;
    w.bold(false);
    w.br();
    w << "Ausnutzung Knicken:";
    if (!d.BucklingCheckNeeded) {
        w << " --> Kein Knicknachweis erforderlich (keine Druckkraft vorhanden)!";
    } else {
        w.bold(d.EtaBuckling > 1);
        w << " max.eta = " << shownEtaText(d.EtaBuckling)
          << (d.EtaBuckling > 1 ? " > 1,00 !!!" : d.EtaBuckling == 1 ? " = 1,00" : " < 1,00") << accidental;
    }
    w.bold(false);
    w.br(2);
    if (both) {
        w << "Kippschlankheit ";
        lambda(w);
        w << "rel,m = " << num(d.RelSlendernessM, "0.00");
        w.br();
        w << "Kippbeiwert km = " << num(d.Km, "0.00");
        w.br();
        w << "Interaktionswert kred = " << num(d.Kcrit, "0.00");
        w.br();
    }
    w << "kmod = " << num(d.GoverningKmod, "0.00");
    w.br();
    const auto& names = m.analysis.CombinationNames;
    const int g = d.GoverningCombination;
    w << "massg. LFK = "
      << (g >= 0 && g < int(names.size()) ? QString::fromStdString(names[std::size_t(g)]) : QString());
    w.br();
}

namespace {

// The verdict follows the unrounded value; a shown "1,00" that fails reads
// "1,01" (rounded up to the digits shown).
void deflectionVerdict(common::RichTextWriter& w, double eta)
{
    if (eta > 1) {
        // A failing value never shows as 1,00.
        w.bold(true);
        w << "max.Ausnutzung = " << shownEtaText(eta) << " > 1,00 !!!";
        w.bold(false);
    } else if (eta == 1) {
        w << "max.Ausnutzung = " << num(eta, "0.00") << " = 1,00";
    } else {
        w << "max.Ausnutzung = " << num(eta, "0.00") << " < 1,00";
    }
}

} // namespace

void BuildResultView(platform::RichTextBox& box, const Model& m, const ReportProject& project)
{
    common::RichTextWriter w(box);
    box.setLocked(true);
    // 1. Opening.
    w.color(platform::RGB(0, 0, 128));
    w.br();
    w.bold(true);
    w.ul(false);
    w.size(14);
    w.br(2);
    w << "Eingabedaten und Ergebnisse :";
    w.br();
    w.color(platform::RGB(0, 0, 0));
    w.size(10);
    w << "Postura nach DIN 1052 (2008)";
    w.br(2);
    // 2. Project block.
    w << "Projekt :";
    w.tab();
    w << project.name;
    w.br();
    w << "Position :";
    w.tab();
    w << project.position;
    w.tab();
    w << project.positionText;
    w.br();
    w << "Datum :";
    w.tab();
    w << project.date;
    w.br(4);
    // 3. System values.
    w << "Systemwerte :";
    w.br();
    w << "-------------";
    w.br();
    w.bold(false);
    for (int i = 1; i <= 3; ++i) {
        const QString line = arrayText(m.remarks.PreliminaryRemarkLines, i);
        if (!line.isEmpty()) {
            w << line;
            w.br();
        }
    }
    w.br();
    w << "--> Stützenhöhe H = " << num(m.ColumnHeight, "0.000") << " m";
    w.br();
    w << systemLine(m.SystemKind) << num(m.BucklingFactorY, "0.00") << "  /  beta,z = "
      << num(m.BucklingFactorZ, "0.00");
    w.br();
    w << restraintLine(m.HeadRestraint, m.HeldAtHeadOnly);
    w.br(2);
    // 6. Section and material.
    w.ul(true);
    w.size(10);
    w.bold(true);
    w.br();
    w << "Bemessung nach DIN 1052 (2008): ";
    w.ul(false);
    w.br(2);
    w << "gew.:  by / bz  =  " << num(m.SectionWidthY, "0.0") << " / " << num(m.SectionWidthZ, "0.0") << " cm";
    w.bold(false);
    w.br(2);
    w << "A = " << num(m.SectionArea, "0.0") << " cm²";
    w.br();
    w << "Wy = " << num(m.SectionWy, "0.0") << " cm³";
    w.br();
    w << "Wz = " << num(m.SectionWz, "0.0") << " cm³";
    w.br();
    w << "Iy = " << num(m.SectionIy, "0.0") << " cm4";
    w.br();
    w << "Iz = " << num(m.SectionIz, "0.0") << " cm4";
    w.br(2);
    // 8. Checks.
    w.size(10);
    w.bold(true);
    w.br();
    w << "Nachweise DIN 1052 (2008):";
    w.br();
    w.bold(false);
    BuildResultViewBuckling(box, m);
    // 9. Deflections.
    w.size(10);
    w.bold(true);
    w.br();
    w.ul(true);
    w << "Verformungen:";
    w.br();
    w.ul(false);
    w.bold(false);
    deflectionVerdict(w, m.results.EtaDeflection);
    w.br(2);
    w << "|max.wy| = " << num(m.results.MaxDeflectionY, "0.00") << " cm   /   |max.wz| = "
      << num(m.results.MaxDeflectionZ, "0.00") << " cm   /   kdef = " << num(m.results.Kdef, "0.000");
    w.br(2);
    // 10. Remarks and end.
    for (int i = 1; i <= m.remarks.RemarkLineCount; ++i) {
        w << arrayText(m.remarks.RemarkLines, i);
        w.br();
    }
    w.br(6);
    box.setSelStart(0);
}

PastedViews pastedViews(int headRestraint, bool heldAtHeadOnly)
{
    // Held against buckling in one direction: only the other view matters.
    if (headRestraint == 2 && !heldAtHeadOnly)
        return {{2}, 2};
    if (headRestraint == 3 && !heldAtHeadOnly)
        return {{1}, 1};
    return {{1, 2}, 1};
}

Form23::Form23(const Model& m, ReportProject project, std::function<QImage(int)> drawView)
    : common::ResultViewWindow(
          [&m, project](platform::RichTextBox& box) { timbercolumn::BuildResultView(box, m, project); }, {}, 14790,
          11145)
    , m_(m)
    , drawView_(std::move(drawView))
{
    platform::FontSpec font;
    font.name = QStringLiteral("Courier New");
    font.size = 9.75;
    font.bold = true;
    Rbox1->setDesignFont(font);
    // Up to two pictures: the common single-picture insertion gives way.
    QObject::disconnect(Command1, &QPushButton::clicked, nullptr, nullptr);
    connect(Command1, &QPushButton::clicked, this, [this] { insertViews(); });
    QObject::disconnect(ComEnde, &QPushButton::clicked, nullptr, nullptr);
    connect(ComEnde, &QPushButton::clicked, this, [this] { ComEnde_Click(); });
}

void Form23::ComEnde_Click()
{
    // The text goes with the window; the next opening writes it afresh.
    Rbox1->setText(QString());
    common::ResultViewWindow::ComEnde_Click();
}

void Form23::insertViews()
{
    Rbox1->setLocked(false);
    if (!drawView_)
        return;
    const PastedViews p = pastedViews(m_.HeadRestraint, m_.HeldAtHeadOnly);
    for (int v : p.views) {
        const QImage picture = drawView_(v);
        if (!picture.isNull())
            Rbox1->insertPicture(picture);
    }
    drawView_(p.left);
}

} // namespace timbercolumn
