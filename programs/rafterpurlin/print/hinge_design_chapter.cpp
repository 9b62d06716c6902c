#include "programs/rafterpurlin/print/chapters.h"

#include "programs/rafterpurlin/analysis/calculation.h"
#include "programs/rafterpurlin/graphics/hinge_joint_picture.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rich_text.h"

namespace rafterpurlin {

namespace {

bool held(const Position& in) { return in.HeldInY != 0; }

const QString kJointCheckNotPossible = QStringLiteral("Nachweis nicht möglich");

bool nailed(int type) { return type == 2 || type == 4; }

// One line of the chapter: its text, bold or not, and how far the printout
// advances after it.
struct HingeLine {
    QString text;
    bool bold = false;
    double advance = 4;
};

QString forceLine(const Model& m)
{
    const HingeJointResults& r = m.hinges;
    const QString head = QStringLiteral("max.Fz,d = ") + F(r.HingeVzd, "0.000");
    // The fixed "0.000" keeps its point whatever the locale.
    return held(m.in) ? head + QStringLiteral(" kN / max.Fy,d = 0.000 (Pfette gehalten)")
                      : head + QStringLiteral(" kN / max.Fy,d = ") + F(r.HingeVyd, "0.000") + QStringLiteral(" kN");
}

bool crackBolt(const Position& in) { return nailed(in.HingeJointType) && in.CrackBoltOn != 0; }

QString crackBoltLine(const Position& in)
{
    const int size = in.HingeJointType == 2 ? in.CrackBoltSizeStraight : in.CrackBoltSizeHooked;
    return QStringLiteral("Zusätzliche, konstruktive Sicherung durch Bolzen") + boltSizeName(size) +
           QStringLiteral("vorsehen!");
}

QString lengthLine(const Position& in)
{
    return QStringLiteral("Länge L der Verblattung = ") + F(in.HalvingJointLength, "0.0") + QStringLiteral(" cm");
}

std::array<float, 2> nails(const Position& in)
{
    return nailSize(in.HingeJointType == 2 ? in.NailSizeStraight : in.NailSizeHooked);
}

QString nailLine(const Position& in)
{
    const bool straight = in.HingeJointType == 2;
    const double count = straight ? in.NailCountStraight : double(in.NailCountHooked);
    const bool predrilled = straight ? in.NailsPredrilledStraight : in.NailsPredrilledHooked != 0;
    const auto n = nails(in);
    return QStringLiteral("gew.Nägel =  ") + F(count, "0") + QStringLiteral(" Stck. - ") + F(n[0], "0") +
           QStringLiteral(" / ") + F(n[1], "0") +
           (predrilled ? QStringLiteral("   (vorgebohrt)") : QStringLiteral("   (nicht vorgebohrt)"));
}

QString penetrationLine(const Position& in)
{
    return QStringLiteral("erf. Einschlagtiefe = ") + F(nails(in)[0] / 10.0 * 9, "0") + QStringLiteral(" mm");
}

int hangerBolts(const Position& in) { return in.HingeJointType == 3 ? in.BoltCountStraight : in.BoltCountHooked; }

QString boltLine(const Position& in)
{
    const int size = in.HingeJointType == 3 ? in.BoltSizeStraight : in.BoltSizeHooked;
    return QStringLiteral("Hochhängung durch ") + F(hangerBolts(in), "0") + QStringLiteral(" Bolzen") +
           boltSizeName(size);
}

QString washerLine(const Position& in)
{
    const double d = in.HingeJointType == 3 ? in.WasherDiameterStraight : double(in.WasherDiameterHooked);
    return QStringLiteral("Durchmesser der Unterlegscheiben = ") + F(d, "0") + QStringLiteral(" mm");
}

// The named value and its unit, behind the utilisation's ending.
QString valuePart(const char* name, double value, const char* unit)
{
    return QString::fromUtf8(name) + QStringLiteral(" = ") + F(value, "0.000") + QString::fromUtf8(unit);
}

HingeLine checkLine(const char* label, double u, const char* name, double value, const char* unit)
{
    const QString ending = u > 1.0                 ? QStringLiteral(" > 1,00 !!! (")
                           : shownEta(u) == 1.0 ? QStringLiteral(" = 1,00 (")
                                                 : QStringLiteral(" < 1,00 (");
    return {QString::fromUtf8(label) + F(shownEta(u), "0.00") + ending + valuePart(name, value, unit), u > 1.0};
}

// "Querzug / Schub" and "Zugkraft Bolzen": the allowed against the present force.
HingeLine forceCheck(const QString& head, double allowed, double present, double u, bool kv, double kvValue)
{
    const QString tail = kv ? QStringLiteral(" (kv = ") + F(kvValue, "0.000") + QStringLiteral(")") : QString();
    const QString a = F(allowed, "0.000"), f = F(present, "0.000");
    if (u > 1.0)
        return {head + QStringLiteral(": zul.Vd = ") + a + QStringLiteral(" kN < vorh.Vd = ") + f +
                    QStringLiteral(" kN !!!") + tail,
                true};
    const QString sign = shownEta(u) == 1.0 ? QStringLiteral(" kN = vorh.Vd = ") : QStringLiteral(" kN > vorh.Vd = ");
    const QString gap = kv ? QStringLiteral(":   zul.Vd = ") : QStringLiteral(": zul.Vd = ");
    return {head + gap + a + sign + f + QStringLiteral(" kN") + tail, false};
}

// The data lines after the drawing, up to "Nachweise:".
std::vector<HingeLine> dataLines(const Position& in)
{
    std::vector<HingeLine> lines;
    const int type = in.HingeJointType;
    if (crackBolt(in))
        lines.push_back({crackBoltLine(in), false, 6});
    lines.push_back({lengthLine(in), false, 4});
    if (nailed(type)) {
        lines.push_back({nailLine(in), false, 4});
        lines.push_back({penetrationLine(in), false, 6});
    } else {
        lines.push_back({boltLine(in), false, 4});
        lines.push_back({washerLine(in), false, 6});
    }
    return lines;
}

// A check its values did not allow: never a utilisation that reads as
// passed, but the stress or capacity that was computed stays on the line.
// The two force checks show no forces: "zul.Vd = 0,000 kN > vorh.Vd" would
// read as passed.
HingeLine notMade(const char* head, const QString& value = QString())
{
    return {QString::fromUtf8(head) + QStringLiteral(":   ") + kJointCheckNotPossible +
                (value.isEmpty() ? QString() : QStringLiteral(" (") + value),
            false};
}

// The check lines, then the nail or bolt-shear block apart: its lines stand
// one text line below each other.
void checkLines(const Model& m, std::vector<HingeLine>& checks, std::vector<HingeLine>& block)
{
    const Position& in = m.in;
    const HingeJointResults& r = m.hinges;
    const int type = in.HingeJointType;
    checks.push_back(r.Made[0] ? forceCheck(QStringLiteral("Querzug / Schub"), r.NotchShearResistance, r.HingeVzd,
                                            r.EtaNotchShear, true, r.NotchKv)
                               : notMade("Querzug / Schub"));
    const double eta[7] = {0, r.HingeEta1, r.HingeEta2, r.HingeEta3, r.HingeEta4, r.HingeEta5, r.HingeEta6};
    auto etaCheck = [&](int k, const char* head, const char* label, const char* name, double value,
                        const char* unit) {
        if (r.Made[k])
            return checkLine(label, eta[k], name, value, unit);
        return notMade(head, r.Formed[k] ? valuePart(name, value, unit) : QString());
    };
    const bool straight = type == 2 || type == 3;
    int k = 1;
    if (straight) {
        checks.push_back(etaCheck(k++, "Biegung", "Biegung:   Ausnutzung = ", "vorh.Sigma,d", r.HingeBendingStress,
                                  " N/mm²)"));
    } else {
        checks.push_back(etaCheck(k++, "Biegung am schrägen Rand", "Biegung am schrägen Rand:   Ausnutzung = ",
                                  "vorh.Sigma,d", r.HingeBendingStressOblique, " N/mm²)"));
        checks.push_back(etaCheck(k++, "Biegung am geraden Rand", "Biegung am geraden Rand:   Ausnutzung = ",
                                  "vorh.Sigma,d", r.HingeBendingStress, " N/mm²)"));
    }
    checks.push_back(etaCheck(k++, "Schub Restquerschnitt", "Schub Restquerschnitt:   Ausnutzung = ", "vorh.Tau,d",
                              r.HingeShearStress, " N/mm²)"));
    if (nailed(type)) {
        if (r.NailsTooShort)
            block.push_back({QStringLiteral("Abscheren Nägel:   Nägel sind zu kurz!"), true});
        if (r.NailsTooLong)
            block.push_back({QStringLiteral("Abscheren Nägel:   Nägel sind zu lang!"), true});
        if (held(in))
            block.push_back({QStringLiteral("Abscheren Nägel:   Pfette gehalten --> kein Abscheren!"), false});
        else
            block.push_back(etaCheck(k, "Abscheren Nägel", "Abscheren Nägel:   Ausnutzung = ", "zul.F,d je Nagel",
                                     r.NailShearResistance, " kN)"));
        return;
    }
    const int n = hangerBolts(in);
    checks.push_back(r.Made[k] ? forceCheck(QStringLiteral("Zugkraft Bolzen"), r.BoltTensionResistance,
                                            n > 0 ? r.HingeVzd / n : 0.0, eta[k], false, 0)
                               : notMade("Zugkraft Bolzen"));
    ++k;
    checks.push_back(etaCheck(k++, "Pressung unter Scheibe", "Pressung unter Scheibe:   Ausnutzung = ",
                              "vorh.Sigma,90,d", r.WasherPressure, " N/mm²)"));
    if (held(in))
        block.push_back({QStringLiteral("Abscheren Bolzen:   Pfette gehalten --> kein Abscheren!"), false});
    else
        block.push_back(etaCheck(k, "Abscheren Bolzen", "Abscheren Bolzen:   Ausnutzung = ", "zul.F,d je Bolzen",
                                 r.BoltShearResistance, " kN)"));
}

void printHingeDesign(PurlinPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const Position& in = m.in;
    const int type = in.HingeJointType;
    p.beginChapter(150, QStringLiteral("Nachweis der Gelenke nach DIN 1052-(2008):"));
    setFont(c, 10);
    p.BlockY += 6;
    p.PrintY = p.BlockY;
    step([&] { printAt(c, 20, p.BlockY, forceLine(m)); });
    p.BlockY += 6;
    step([&] {
        const QImage picture = hingeJointPicture(type, crackBolt(in));
        if (!picture.isNull())
            c.PaintPicture(picture, 20, p.BlockY, 57, 60);
    });
    p.BlockY += 60;
    double last = p.BlockY;
    auto print = [&](const HingeLine& l) {
        last = p.BlockY;
        step([&] {
            c.setFontBold(l.bold);
            printAt(c, 20, p.BlockY, l.text);
            c.setFontBold(false);
        });
        p.BlockY += l.advance;
    };
    for (const HingeLine& l : dataLines(in))
        print(l);
    print({QStringLiteral("Nachweise:"), true, type == 3 ? 4.0 : 5.0});
    std::vector<HingeLine> checks, block;
    checkLines(m, checks, block);
    for (const HingeLine& l : checks)
        print(l);
    double pitch = 4;
    step([&] { pitch = c.TextHeight(QStringLiteral("lala")); });
    for (std::size_t i = 0; i < block.size(); ++i) {
        last = p.BlockY + pitch * double(i);
        const HingeLine& l = block[i];
        step([&] {
            c.setFontBold(l.bold);
            printAt(c, 20, last, l.text);
            c.setFontBold(false);
        });
    }
    p.BlockY = last + 8;
    p.PrintY = p.BlockY;
}

void reportHingeDesign(ChapterOut& o)
{
    common::RichTextWriter& w = *o.w;
    const Model& m = o.m;
    const Position& in = m.in;
    const int type = in.HingeJointType;
    w.size(12);
    w.ul(true);
    w.font(QStringLiteral("Courier New"));
    w.bold(true);
    w.br();
    w << "Nachweis der Gelenke nach DIN 1052-(2008):";
    w.ul(false);
    w.bold(false);
    w.size(10);
    w.br(2);
    w << forceLine(m);
    w.br(2);
    // Pasted at its own size; the box stays editable afterwards.
    step([&] {
        w.box().setLocked(false);
        w.box().insertPicture(hingeJointPicture(type, crackBolt(in)));
    });
    if (nailed(type)) {
        w.br();
        if (crackBolt(in)) {
            w << crackBoltLine(in);
            w.br();
        }
    }
    w.br();
    w << lengthLine(in);
    w.br();
    if (nailed(type)) {
        w << nailLine(in);
        w.br();
        w << penetrationLine(in);
    } else {
        w << boltLine(in);
        w.br();
        w << washerLine(in);
    }
    w.br(2);
    w.bold(true);
    w << "Nachweise:";
    w.bold(false);
    w.br();
    std::vector<HingeLine> checks, block;
    checkLines(m, checks, block);
    for (const HingeLine& l : checks) {
        w.bold(l.bold);
        w << l.text;
        w.bold(false);
        w.br();
    }
    if (block.empty())
        w.br();
    for (std::size_t i = 0; i < block.size(); ++i) {
        w.bold(block[i].bold);
        w << block[i].text;
        w.bold(false);
        w.br(i + 1 == block.size() ? 2 : 1);
    }
}

} // namespace

void HingeDesignChapter(ChapterOut& o)
{
    const Position& in = o.m.in;
    if (in.HingeJointType < 2 || in.HingeJointType > 5)
        return;
    if (o.p && o.p->opt.PrintHingeDesign)
        step([&] { printHingeDesign(*o.p); });
    else if (o.w && in.HingeCount >= 1)
        step([&] { reportHingeDesign(o); });
}

} // namespace rafterpurlin
