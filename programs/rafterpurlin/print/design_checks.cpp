#include "programs/rafterpurlin/print/chapters.h"

#include "programs/rafterpurlin/analysis/calculation.h"

#include "platform/ui/canvas.h"

namespace rafterpurlin {

namespace {

bool held(const Position& in) { return in.HeldInY != 0; }

template <class A>
QString cell(const A& a, int i, int j, const char* pattern)
{
    return a.inRange(i, j) ? F(double(a(i, j)), pattern) : QString();
}

// The four utilisation lines both media share; a check that could not be
// made says so instead of showing η = 0, and keeps the stresses it has.
std::vector<EtaLine> etaLines(const Model& m)
{
    const Results& r = m.res;
    auto line = [](const QString& head, double eta, bool possible, const QString& name, const QString& over,
                   const QString& tail = QString()) {
        if (!possible)
            return EtaLine{name + QStringLiteral(":  Nachweis nicht möglich") + tail, false};
        return EtaLine{head + F(shownEta(eta), "0.00") + etaEnding(eta, over) + tail, eta > 1.0};
    };
    const QString over = QStringLiteral(" > 1,00 !!!");
    return {
        line(QStringLiteral("Biegung:  eta = "), r.EtaBending, r.BendingPossible, QStringLiteral("Biegung"), over,
             QStringLiteral("    |max.Sigma,d| = ") + F(r.MaxBendingStress, "0.00") + QStringLiteral(" N/mm²")),
        line(QStringLiteral("Querkraft:  eta = "), r.EtaShear, r.ShearPossible, QStringLiteral("Querkraft"), over,
             QStringLiteral("    |max.Tau,z,d| = ") + F(r.MaxShearStressZ, "0.00") + QStringLiteral(" N/mm²") +
                 QStringLiteral("    |max.Tau,y,d| = ") + F(r.MaxShearStress, "0.00") + QStringLiteral(" N/mm²")),
        line(QStringLiteral("Durchbiegung :  max.eta = "), r.EtaDeflection, r.DeflectionPossible,
             QStringLiteral("Durchbiegung"), QStringLiteral(" > 1,00 !!!!!!")),
        line(QStringLiteral("Auflagerpressung:  max.eta = "), r.EtaBearing, r.BearingPossible,
             QStringLiteral("Auflagerpressung"), over),
    };
}

QString kmodLine(double kmod, const char* what)
{
    return QStringLiteral("k,mod = ") + F(kmod, "0.00") + QStringLiteral(" [-] (") + QString::fromUtf8(what) +
           QStringLiteral(")");
}

QString kredLine(const Model& m) { return QStringLiteral("k,red = ") + F(m.design.KmFactor, "0.000") + QStringLiteral(" [-]"); }

QString momentLine(const Results& r)
{
    return QStringLiteral("|max.Myd| / |max.Mzd| = ") + F(r.MaxDesignMomentY, "0.00") + QStringLiteral(" kNm / ") +
           F(r.MaxDesignMomentZ, "0.00") +
           (r.AccidentalGoverns ? QStringLiteral(" kNm (außergew.LFK)") : QStringLiteral(" kNm (Grundkombination)"));
}

QString shearLine(const Results& r)
{
    return QStringLiteral("|max.Vzd| / |max.Vyd| = ") + F(r.MaxDesignShearZ, "0.00") + QStringLiteral(" kN / ") +
           F(r.MaxDesignShearY, "0.00") +
           (r.ShearAccidentalGoverns != 0 ? QStringLiteral(" kN (außergew.LFK)")
                                          : QStringLiteral(" kN (Grundkombination)"));
}

// w,fin, wQ,inst and w,fin - wG,inst of the spans, or of the cantilevers.
std::vector<QString> deflectionLines(const DeflectionResults& d, bool cantilever)
{
    const QString where = cantilever ? QStringLiteral("Kragarm") : QStringLiteral("Feld");
    return {QStringLiteral("ext.w,fin ") + where + QStringLiteral(" = ") +
                F(cantilever ? d.CantileverDeflFin : d.FieldDeflFin, "0.00") + QStringLiteral(" cm (quasi-ständig)"),
            QStringLiteral("ext.wQ,inst ") + where + QStringLiteral(" = ") +
                F(cantilever ? d.CantileverDeflQInst : d.FieldDeflQInst, "0.00") + QStringLiteral(" cm"),
            QStringLiteral("ext.(w,fin - wG,inst) ") + where + QStringLiteral(" = ") +
                F(cantilever ? d.CantileverDeflNetFin : d.FieldDeflNetFin, "0.00") + QStringLiteral(" cm")};
}

bool hasCantilever(const Position& in) { return in.CantileverLeft != 0 || in.CantileverRight != 0; }

void printChecks(PurlinPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const Position& in = m.in;
    p.beginBlock(185, QStringLiteral("Nachweise:"));
    --p.ChapterCount; // inner blocks of the design chapter are not counted
    auto line = [&](double advance, const QString& text, bool bold = false) {
        p.BlockY += advance;
        step([&] {
            c.setFontBold(bold);
            printAt(c, 20, p.BlockY, text);
            c.setFontBold(false);
        });
    };
    for (const EtaLine& l : etaLines(m))
        line(4, l.text, l.over);
    line(5, kmodLine(m.comb.GoverningKmod, "Biegung"));
    line(4, kmodLine(m.comb.GoverningShearKmod, "Querkraft"));
    if (!held(in))
        line(4, kredLine(m));
    line(4, momentLine(m.res));
    line(4, shearLine(m.res));
    double advance = 5;
    for (const QString& t : deflectionLines(m.deflection, false)) {
        line(advance, t);
        advance = 4;
    }
    if (hasCantilever(in))
        for (const QString& t : deflectionLines(m.deflection, true))
            line(4, t);
    p.BlockY += 7;
    p.PrintY = p.BlockY;
}

void printBearingTable(PurlinPrintout& p)
{
    const Model& m = p.m;
    const bool y = !held(m.in);
    p.beginBlock(240, QStringLiteral("Auflagerpressungen / max. Lasten:"));
    --p.ChapterCount;
    p.BlockY += 5;
    setFont(p.c, 8);
    PrintedTable t{p, {y ? std::vector<double>{20, 40, 70, 100, 130, 160} : std::vector<double>{20, 40, 70, 100}}};
    t.captionOffset = 1;
    std::vector<std::pair<double, QString>> captions = {
        {22, QStringLiteral("Lager")}, {43, QStringLiteral("Fd,z [kN]")}, {71, QStringLiteral("Sigma,c,90_z [N/mm²]")}};
    if (y) {
        captions.push_back({103, QStringLiteral("Fd,y [kN]")});
        captions.push_back({131, QStringLiteral("Sigma,c,90_y [N/mm²]")});
    }
    step([&] { t.header(captions); });
    const int supports = m.in.SpanCount + 1;
    const auto& forces = m.supports.DesignSupportForces;
    const auto& stresses = m.design.BearingStress;
    for (int i = 1; i <= supports; ++i) {
        step([&] {
            std::vector<std::pair<double, QString>> cells = {
                {23, F(i, "0")}, {43, cell(forces, i, 1, "0.000")}, {73, cell(stresses, i, 1, "0.000")}};
            if (y) {
                cells.push_back({103, cell(forces, i, 2, "0.000")});
                cells.push_back({133, cell(stresses, i, 2, "0.000")});
            }
            t.row(cells);
        });
        t.breakAfter(i == supports, QStringLiteral("Auflagerpressungen"), 10, 260);
    }
}

void reportChecks(ChapterOut& o)
{
    common::RichTextWriter& w = *o.w;
    const Model& m = o.m;
    const Position& in = m.in;
    auto line = [&](const QString& t) {
        w << t;
        w.br();
    };
    w.bold(true);
    w << "Nachweise:";
    w.br();
    w.bold(false);
    w.br();
    for (const EtaLine& l : etaLines(m)) {
        w.bold(l.over);
        w << l.text;
        w.bold(false);
        w.br();
    }
    w.br();
    // The bearing pressures always, as a tab table in 8 pt.
    w.size(8);
    w.ul(true);
    if (held(in))
        w << "Lager\tFd,z [kN]\tSigma,c,90 [N/mm²]";
    else
        w << "Lager\tFd,z [kN]\tSigma,c,90_z [N/mm²]\t\tFd,y [kN]\tSigma,c,90_y [N/mm²]";
    w.br();
    w.ul(false);
    const auto& forces = m.supports.DesignSupportForces;
    const auto& stresses = m.design.BearingStress;
    for (int i = 1; i <= in.SpanCount + 1; ++i) {
        QString row = F(i, "0") + QStringLiteral("\t") + cell(forces, i, 1, "0.000") + QStringLiteral("\t\t") +
                      cell(stresses, i, 1, "0.000");
        if (!held(in))
            row += QStringLiteral("\t\t\t\t") + cell(forces, i, 2, "0.000") + QStringLiteral("\t\t") +
                   cell(stresses, i, 2, "0.000");
        line(row);
    }
    w.br();
    w.size(10);
    line(kmodLine(m.comb.GoverningKmod, "Biegung"));
    line(kmodLine(m.comb.GoverningShearKmod, "Querkraft"));
    if (!held(in))
        line(kredLine(m));
    w.br();
    line(momentLine(m.res));
    line(shearLine(m.res));
    w.br();
    for (const QString& t : deflectionLines(m.deflection, false))
        line(t);
    if (hasCantilever(in))
        for (const QString& t : deflectionLines(m.deflection, true))
            line(t);
}

} // namespace

void DesignChecks(ChapterOut& o)
{
    if (o.p)
        step([&] { printChecks(*o.p); });
    else if (o.w)
        step([&] { reportChecks(o); });
}

void BearingPressureTable(PurlinPrintout& p)
{
    if (p.opt.PrintBearingPressureTable)
        step([&] { printBearingTable(p); });
    p.PrintY += 10;
    p.BlockY = p.PrintY;
}

} // namespace rafterpurlin
