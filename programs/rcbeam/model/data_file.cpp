#include "programs/rcbeam/model/data_file.h"

#include "families/beam/analysis/data_fields.h"
#include "families/beam/analysis/load_records.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"

#include <QFile>

#include <cmath>
#include <limits>
#include <type_traits>

namespace rcbeam {

using common::Field;
using common::zeroTo;

bool hasDataFileExtension(const QString& path)
{
    return beams::hasExtension(path, QLatin1String("cc2"));
}

QString withDataFileExtension(const QString& path)
{
    return common::withFileExtension(path, QStringLiteral("cc2"));
}

namespace {

using beams::at;
using beams::dbl;
using beams::i16;

// The upper side of a value the program computes and no box limits.
constexpr double Unlimited = std::numeric_limits<double>::max();
// The limits of the boxes and table columns the values are entered in.
constexpr double SpanLengthMin = 0.001, SpanLengthMax = 300; // [m]
constexpr double SectionMin = 5, SectionMax = 500;            // [cm]
constexpr double CantileverLengthMax = 100;                   // [m]
constexpr double BeamLoadLimit = 10000;                       // beam-wide and strip loads [kN/m]
constexpr double ColumnSizeMax = 1000;                        // column width and depth [cm]
constexpr double ColumnHeightMax = 100;                       // [m]
constexpr int MeshCountMax = 5;                               // the mesh lists' last entry

void writeChosen3(common::TextWriter& w, const Array<std::int16_t, 3>& a, int count, int k0, int k1)
{
    for (int i = 1; i <= count; ++i)
        for (int k = k0; k <= k1; ++k) {
            w.record({i16(at(a, i, 1, k))});
            w.record({i16(at(a, i, 2, k))});
        }
}

void writeChosen3(common::TextWriter& w, const Array<double, 3>& a, int count)
{
    for (int i = 1; i <= count; ++i)
        for (int k = 1; k <= 9; ++k) {
            w.record({dbl(at(a, i, 1, k))});
            w.record({dbl(at(a, i, 2, k))});
        }
}

void writeChosen2(common::TextWriter& w, const Array<double, 2>& a, int count)
{
    for (int i = 1; i <= count; ++i) {
        w.record({dbl(at(a, i, 1))});
        w.record({dbl(at(a, i, 2))});
    }
}

common::TextWriter writerFor(const Model& m)
{
    common::TextWriter w;
    const int n = m.SpanCount;
    const int s = n + 1;
    const common::ProjectData& pd = m.suite.project;
    w.record({i16(m.SpanCount)});                                     // 1
    w.record({i16(m.RightEndCondition), i16(m.LeftEndCondition)});   // 2
    for (int i = 1; i <= n; ++i) {                                    // 3
        w.record({dbl(at(m.SpanData, i, 0)), dbl(at(m.SpanData, i, 1)), dbl(at(m.SpanData, i, 2))});
        w.record({dbl(at(m.SpanSections, i, 1)), dbl(at(m.SpanSections, i, 2))});
    }
    beams::writeCantileverRecords(w, m); // 4-7
    w.record({dbl(m.BeamLoadG)});                                     // 8
    w.record({dbl(m.BeamLoadQ), i16(m.BeamLoadQActionType)});         // 9
    beams::writeLoadRecords(w, m); // 10-12
    w.record({i16(m.SectionType), i16(m.AlwaysOneWhole), dbl(m.AlwaysOneNumber), i16(m.ConcreteClass),
              i16(m.MomentRounding), i16(m.FaceMoments), i16(m.AlwaysZeroA), dbl(m.AxisDistanceD1),
              dbl(m.AxisDistanceD2), dbl(m.DesignWorkHeight), dbl(m.DesignWorkWidth),
              i16(m.StaggerSpanReinforcement)});                      // 13
    w.record({dbl(at(m.CantileverSections, 1)), dbl(at(m.CantileverSections, 2)), dbl(at(m.CantileverSections, 3)),
              dbl(at(m.CantileverSections, 4))});                     // 14
    for (int i = 1; i <= s; ++i)                                      // 15
        w.record({i16(at(m.SupportKinds, i))});
    w.record({Field::boolean(m.MinimumReinforcement), Field::boolean(m.FixedStrutAngle)}); // 16
    w.record({dbl(m.StrutAngle), i16(m.AlwaysZeroB), i16(m.SelfWeightOn)});                // 17
    for (int i = 1; i <= s; ++i)                                      // 18
        w.record({dbl(at(m.SupportWidths, i))});
    for (int i = 1; i <= 8; ++i)                                      // 19
        w.record({Field::text(at(m.InputRemarkLines, i))});
    w.record({i16(m.ChooseReinforcement)});                           // 20
    writeChosen3(w, m.ChosenSpanBarCounts, n, 1, 9);                  // 21
    writeChosen3(w, m.ChosenSupportBarCounts, s, 1, 9);               // 22
    writeChosen3(w, m.ChosenSpanMeshFlags, n, 1, 19);                 // 23
    writeChosen3(w, m.ChosenSupportMeshFlags, s, 1, 19);              // 24
    writeChosen3(w, m.ChosenLinkFlags, s, 1, 9);                      // 25
    writeChosen3(w, m.ChosenLinkLegs, s, 1, 9);                       // 26
    writeChosen3(w, m.ChosenLinkSpacings, s);                         // 27
    writeChosen3(w, m.ChosenSpanMeshSpacings, n);                     // 28
    writeChosen3(w, m.ChosenSupportMeshSpacings, s);                  // 29
    w.record({Field::text(m.PrintPicturePath), Field::any(m.PrintPictureHeight), dbl(m.PrintPictureWidth)}); // 30
    w.record({i16(m.CrackClass)});                                    // 31
    writeChosen2(w, m.ChosenSpanSteel, n);                            // 32
    writeChosen2(w, m.ChosenSupportSteel, s);                         // 33
    writeChosen2(w, m.ChosenLinkSteel, s);                            // 34
    writeChosen2(w, m.ChosenSpanPlateSteel, n);                       // 35
    writeChosen2(w, m.ChosenSupportPlateSteel, s);                    // 36
    w.record({i16(m.NoPsi0)});                                        // 37
    for (int i = 1; i <= n; ++i)                                      // 38
        w.record({dbl(at(m.SpanSections, i, 3)), dbl(at(m.SpanSections, i, 4))});
    w.record({dbl(at(m.CantileverSections, 5)), dbl(at(m.CantileverSections, 6)), dbl(at(m.CantileverSections, 7)),
              dbl(at(m.CantileverSections, 8))});                     // 39
    w.record({i16(m.SelfWeightWebOnly)});                             // 40
    w.record({Field::text(pd.PositionText), i16(m.SnowWindPerSpan), i16(m.SnowExceptional23)}); // 41
    beams::writeLoadRemarks(w, m.LoadRemarks);                                      // 42
    writeChosen3(w, m.ChosenSpanMeshFlags, n, 20, 24);                // 43
    writeChosen3(w, m.ChosenSupportMeshFlags, s, 20, 24);             // 44
    w.record({i16(m.MeshDuctility)});                                 // 45
    const int a = m.remarks.RemarkLineCount;
    w.record({i16(m.remarks.RemarkLineCount)});                       // 46
    for (int i = 1; i <= a; ++i)                                      // 47
        w.record({Field::text(at(m.remarks.RemarkLines, i))});
    w.record({dbl(m.DryDensity), dbl(m.StripLoadG), dbl(m.StripLoadQ), dbl(m.ConcreteCoverTop),
              dbl(m.ConcreteCoverBottom)});                           // 48
    w.record({i16(m.CheckJoint), dbl(m.JointWidth), dbl(m.JointReinforcementAngle), i16(m.JointRoughness),
              dbl(m.JointSteelYieldStrength)});                       // 49
    w.record({i16(m.CheckFlangeShear), i16(m.FlangeShearSectionCount)}); // 50
    w.record({i16(m.SnowExceptionalOnly)});                           // 51
    w.record({dbl(m.LeftUpperColumnWidth), dbl(m.LeftLowerColumnWidth), dbl(m.RightUpperColumnWidth),
              dbl(m.RightLowerColumnWidth), dbl(m.LeftUpperColumnDepth), dbl(m.LeftLowerColumnDepth),
              dbl(m.RightUpperColumnDepth), dbl(m.RightLowerColumnDepth), dbl(m.LeftUpperColumnHeight),
              dbl(m.LeftLowerColumnHeight), dbl(m.RightUpperColumnHeight),
              Field::single(m.RightLowerColumnHeight)});              // 52
    w.record({i16(m.LeftColumnArrangement), i16(m.RightColumnArrangement)}); // 53
    w.record({i16(m.KeptOneLeft), i16(m.LeftColumnFarEnds), i16(m.KeptOneRight), i16(m.RightColumnFarEnds),
              i16(m.PrecastGammaC), dbl(m.LeftRestraintPercent), i16(m.RightRestraintPercent)}); // 54
    return w;
}

// The data file's fields, with the chosen bars and meshes.
class Fields : public beams::DataFields {
public:
    using DataFields::DataFields;
    using DataFields::operator();
    using DataFields::in;

    // A value of an array, lo..hi; a slot the array does not reach is read
    // and dropped.
    template <class T, std::size_t N, class... I>
    void in(Array<T, N>& a, double lo, double hi, I... idx)
    {
        T v = a.inRange(idx...) ? a(idx...) : T{};
        if constexpr (std::is_same_v<T, std::int16_t>)
            in(v, int(lo), int(hi));
        else
            in(v, lo, hi);
        if (a.inRange(idx...))
            a(idx...) = v;
    }

    template <class T>
    void chosen(Array<T, 3>& a, int count, int k0, int k1, double lo, double hi)
    {
        for (int i = 1; i <= count; ++i)
            for (int k = k0; k <= k1; ++k) {
                in(a, lo, hi, i, 1, k);
                in(a, lo, hi, i, 2, k);
            }
    }
    // The plate choice's entries: 1..9 a bar diameter used (1) or not (0),
    // 10..24 how many of each mesh.
    void chosenMeshes(Array<std::int16_t, 3>& a, int count, int k0, int k1)
    {
        for (int i = 1; i <= count; ++i)
            for (int k = k0; k <= k1; ++k) {
                const int hi = k <= 9 ? 1 : MeshCountMax;
                in(a, 0, hi, i, 1, k);
                in(a, 0, hi, i, 2, k);
            }
    }
    void chosen(Array<double, 2>& a, int count, double lo, double hi)
    {
        for (int i = 1; i <= count; ++i) {
            in(a, lo, hi, i, 1);
            in(a, lo, hi, i, 2);
        }
    }

    // The rows of a load table, each cell as the table column allows it; 0
    // is a cell the row's kind leaves empty. sides: the span count, or the
    // two cantilevers; a span load names one of the file's spans.
    void loadTable(Array<double, 2>& table, int count, int sides, bool spans)
    {
        struct Limits {
            double lo, hi;
            bool whole;
        };
        constexpr double P = beams::LoadValueLimit, X = beams::LoadPositionLimit;
        const Limits cells[11] = {{},
                                  {spans ? 1.0 : 0.0, double(sides), true},
                                  {0, double(beams::loadKindNames().size()), true},
                                  {-P, P, false},
                                  {-P, P, false},
                                  {-P, P, false},
                                  {-P, P, false},
                                  {0, X, false},
                                  {0, X, false},
                                  {0, ActionTypeCount, true},
                                  {-P, P, false}};
        if (count > 0)
            table.redim(Bounds{1, count}, Bounds{1, 10});
        for (int i = 1; i <= count; ++i)
            for (int k = 1; k <= 10; ++k) {
                double v = 0;
                in(v, cells[k].lo, cells[k].hi);
                if (cells[k].whole && v != std::floor(v))
                    refuse(QStringLiteral("Der Wert ist keine ganze Zahl."));
                table(i, k) = v;
            }
    }
};

} // namespace

QByteArray dataFileBytes(const Model& m)
{
    return writerFor(m).bytes();
}

bool saveDataFile(const QString& path, const Model& m, QString* error)
{
    return writerFor(m).saveTo(path, error);
}

ReadOutcome readDataFile(const QString& path, Model& m, QStringList* defaulted, QString* problem)
{
    return common::readReportingDataFile(path, ReadOutcome::Missing, readDataBytes, m, defaulted, problem);
}

ReadOutcome readDataBytes(const QByteArray& bytes, Model& target, QStringList* defaulted, QString* problem)
{
    common::clearReadReports(defaulted, problem);
    // The position is read into a copy that starts as a new file, so neither
    // a short file nor a refused one mixes with the open position.
    Model m = target;
    resetInput(m, false);
    common::ProjectData& pd = m.suite.project;
    common::resetPositionFields(pd);
    clearChosenReinforcement(m);
    for (auto* a : {&m.ChosenLinkSpacings, &m.ChosenSpanMeshSpacings, &m.ChosenSupportMeshSpacings})
        a->redim(Bounds{1, ChosenSlots}, Bounds{1, 2}, Bounds{1, 9});
    m.CantileverSections.redim(Bounds{1, 8});
    m.SupportWidths.redim(Bounds{1, 25});

    Fields f(bytes);
    using C = Fields::Count;
    auto body = [&]() -> bool {
        C c = f.count(m.SpanCount, MaxSpans); // 1
        if (c != C::Read)
            return false;
        const int n = m.SpanCount;
        const int s = n + 1;
        // 0 hinged, 1 clamped, 2 cantilever, 3 restrained by columns, 4 by a percentage.
        f.in(m.RightEndCondition, 0, 4);
        f.in(m.LeftEndCondition, 0, 4);
        if (n > 0) {
            m.SpanData.redim(Bounds{1, n + 5}, Bounds{0, 2});
            m.SpanSections.redim(Bounds{1, n}, Bounds{1, 4});
        }
        for (int i = 1; i <= n; ++i) {
            // The span's number; the stiffness ratio is computed from the
            // sections, positive and limited by no box.
            f.in(m.SpanData, 0, MaxSpans, i, 0);
            f.in(m.SpanData, SpanLengthMin, SpanLengthMax, i, 1);
            f.in(m.SpanData, 0, Unlimited, i, 2);
            f.in(m.SpanSections, SectionMin, SectionMax, i, 1);
            f.in(m.SpanSections, SectionMin, SectionMax, i, 2);
        }
        // 0: no cantilever on that side.
        f.in(m.LeftCantileverLength, 0, CantileverLengthMax);
        f.in(m.RightCantileverLength, 0, CantileverLengthMax);
        if (!f.loadCounts(m.LoadCount, m.CantileverLoadCount, MaxLoadRows))
            return false;
        f.in(m.BeamLoadG, -BeamLoadLimit, BeamLoadLimit);
        f.in(m.BeamLoadQ, -BeamLoadLimit, BeamLoadLimit);
        f.in(m.BeamLoadQActionType, 1, ActionTypeCount);
        f.loadTable(m.LoadTable, m.LoadCount, n, true);
        f.loadTable(m.CantileverLoadTable, m.CantileverLoadCount, 2, false);
        f.projectLines(pd);
        // Every file of the program holds the records up to here; one that
        // ends before them is cut short.
        if (f.ended())
            return false;
        f.mark("Querschnitt, Beton, Achsabstände");
        // 1 beam, 2 plate; the classes of the concrete list.
        f.in(m.SectionType, 1, 2);
        f(m.AlwaysOneWhole);
        // Written as 1 by every save: any other number is damage.
        f.in(m.AlwaysOneNumber, 1, 1);
        f.in(m.ConcreteClass, 1, ConcreteClassCount);
        f(m.MomentRounding);
        f(m.FaceMoments);
        f(m.AlwaysZeroA);
        f.in(m.AxisDistanceD1, 1, 20);
        f.in(m.AxisDistanceD2, 1, 20);
        // The section the last design ran with, written by the program.
        f.in(m.DesignWorkHeight, 0, Unlimited);
        f.in(m.DesignWorkWidth, 0, Unlimited);
        f(m.StaggerSpanReinforcement);
        f.mark("Querschnitte der Kragarme, Auflagerarten");
        // 0: a cantilever never entered (its boxes then show the defaults).
        for (int i = 1; i <= 4; ++i)
            f.in(m.CantileverSections, 0, SectionMax, i);
        // 1 direct, 2 indirect; 0 an older file's support not set, shown as 1.
        for (int i = 1; i <= s; ++i)
            f.in(m.SupportKinds, 0, 2, i);
        f.mark("Mindestbewehrung, Druckstrebenwinkel, Eigengewicht, Auflagerbreiten");
        f(m.MinimumReinforcement);
        f(m.FixedStrutAngle);
        f.in(m.StrutAngle, 18.4, 60);
        f(m.AlwaysZeroB);
        f(m.SelfWeightOn);
        // 0 shows as 24 cm; an end on columns takes the column's depth.
        for (int i = 1; i <= s; ++i)
            f.in(m.SupportWidths, 0, ColumnSizeMax, i);
        f.mark("Bemerkungen zur Eingabe");
        m.InputRemarkLines.redim(Bounds{1, 8});
        for (int i = 1; i <= 8; ++i)
            f(m.InputRemarkLines, i);
        f.mark("gewählte Bewehrung");
        f(m.ChooseReinforcement);
        // Bars 0..100 a diameter; links used (1) or not (0), 1..10 legs (0
        // a row never filled in); spacings 5..50 cm, 0 a row without one.
        f.chosen(m.ChosenSpanBarCounts, n, 1, 9, 0, 100);
        f.chosen(m.ChosenSupportBarCounts, s, 1, 9, 0, 100);
        f.chosenMeshes(m.ChosenSpanMeshFlags, n, 1, 19);
        f.chosenMeshes(m.ChosenSupportMeshFlags, s, 1, 19);
        f.chosen(m.ChosenLinkFlags, s, 1, 9, 0, 1);
        f.chosen(m.ChosenLinkLegs, s, 1, 9, 0, 10);
        f.chosen(m.ChosenLinkSpacings, s, 1, 9, 0, 50);
        f.chosen(m.ChosenSpanMeshSpacings, n, 1, 9, 0, 50);
        f.chosen(m.ChosenSupportMeshSpacings, s, 1, 9, 0, 50);
        f.mark("Bild im Ausdruck, Rissbreite, Stahlsorten");
        f(m.PrintPicturePath);
        // The print picture's size in mm as its dialog fits it to the page; 0 none.
        f.in(m.PrintPictureHeight, 0, 240);
        f.in(m.PrintPictureWidth, 0, 170);
        f.in(m.CrackClass, 1, 2);
        // The steel areas of the choice are sums the program computes.
        f.chosen(m.ChosenSpanSteel, n, 0, Unlimited);
        f.chosen(m.ChosenSupportSteel, s, 0, Unlimited);
        f.chosen(m.ChosenLinkSteel, s, 0, Unlimited);
        f.chosen(m.ChosenSpanPlateSteel, n, 0, Unlimited);
        f.chosen(m.ChosenSupportPlateSteel, s, 0, Unlimited);
        f.mark("Kombinationsbeiwerte, Querschnitte der Felder, Positionstext, Schnee und Wind");
        f(m.NoPsi0);
        // The flanges; 0 one never entered, shown as the web.
        for (int i = 1; i <= n; ++i) {
            f.in(m.SpanSections, 0, SectionMax, i, 3);
            f.in(m.SpanSections, 0, SectionMax, i, 4);
        }
        for (int i = 5; i <= 8; ++i)
            f.in(m.CantileverSections, 0, SectionMax, i);
        f(m.SelfWeightWebOnly);
        f(pd.PositionText);
        f(m.SnowWindPerSpan);
        f(m.SnowExceptional23);
        f.mark("Bemerkungen der Lastzeilen, Matten");
        beams::readLoadRemarks(f, m.LoadRemarks);
        f.chosenMeshes(m.ChosenSpanMeshFlags, n, 20, 24);
        f.chosenMeshes(m.ChosenSupportMeshFlags, s, 20, 24);
        f.in(m.MeshDuctility, 1, 2);
        f.mark("Bemerkungszeilen");
        std::int16_t a = 0;
        if ((c = f.count(a, 32767)) == C::Bad)
            return false;
        m.remarks.RemarkLineCount = a;
        m.remarks.RemarkLines.redim(Bounds{1, a >= 1 ? int(a) : 200});
        for (int i = 1; i <= a; ++i)
            f(m.remarks.RemarkLines, i);
        f.mark("Trockenrohdichte, Streifenlasten, Betondeckung");
        // Here and below, 0 is an older file's value not set: the working
        // value replaces it after reading.
        f.in(m.DryDensity, 0, 10000);
        f.in(m.StripLoadG, -BeamLoadLimit, BeamLoadLimit);
        f.in(m.StripLoadQ, -BeamLoadLimit, BeamLoadLimit);
        f.in(m.ConcreteCoverTop, 0, 15);
        f.in(m.ConcreteCoverBottom, 0, 15);
        f.mark("Fuge, Gurtanschluss");
        f(m.CheckJoint);
        f.in(m.JointWidth, 0, 500);
        f.in(m.JointReinforcementAngle, 0, 90);
        f.in(m.JointRoughness, 0, 4);
        f.in(m.JointSteelYieldStrength, 0, 999);
        f(m.CheckFlangeShear);
        f.in(m.FlangeShearSectionCount, 2, 20);
        f.mark("Schnee als außergewöhnliche Einwirkung, Stützen, Einspanngrade");
        f(m.SnowExceptionalOnly);
        for (double* v : {&m.LeftUpperColumnWidth, &m.LeftLowerColumnWidth, &m.RightUpperColumnWidth,
                          &m.RightLowerColumnWidth, &m.LeftUpperColumnDepth, &m.LeftLowerColumnDepth,
                          &m.RightUpperColumnDepth, &m.RightLowerColumnDepth})
            f.in(*v, 0, ColumnSizeMax);
        for (double* v : {&m.LeftUpperColumnHeight, &m.LeftLowerColumnHeight, &m.RightUpperColumnHeight})
            f.in(*v, 0, ColumnHeightMax);
        f.in(m.RightLowerColumnHeight, 0, ColumnHeightMax);
        // 1 below, 2 above, 3 both; far ends 1 pinned, 2 fixed.
        f.in(m.LeftColumnArrangement, 0, 3);
        f.in(m.RightColumnArrangement, 0, 3);
        f(m.KeptOneLeft);
        f.in(m.LeftColumnFarEnds, 0, 2);
        f(m.KeptOneRight);
        f.in(m.RightColumnFarEnds, 0, 2);
        f(m.PrecastGammaC);
        f.in(m.LeftRestraintPercent, 0, 100);
        f.in(m.RightRestraintPercent, 0, 100);
        f.lastFieldEndsItsLine();
        f.finish();
        return true;
    };
    // A field that does not convert or lies outside its list, lines after
    // the last record, or a file that ends before the fields every version
    // holds, refuses the file.
    if (!body() || f.damaged()) {
        if (problem)
            *problem = f.problem();
        return ReadOutcome::Damaged;
    }

    // Zeros that a file holds become the values the program needs; where
    // the file holds them (their group was read), the notice names each.
    QStringList unread = f.unread();
    const auto held = [&](const char* group) {
        return unread.contains(QString::fromUtf8(group)) ? nullptr : &unread;
    };
    QStringList* covers = held("Trockenrohdichte, Streifenlasten, Betondeckung");
    QStringList* joint = held("Fuge, Gurtanschluss");
    QStringList* columns = held("Schnee als außergewöhnliche Einwirkung, Stützen, Einspanngrade");
    const struct {
        double* v;
        const char* name;
    } sizes[] = {{&m.LeftUpperColumnWidth, "Breite der Stütze links oben"},
                 {&m.LeftLowerColumnWidth, "Breite der Stütze links unten"},
                 {&m.RightUpperColumnWidth, "Breite der Stütze rechts oben"},
                 {&m.RightLowerColumnWidth, "Breite der Stütze rechts unten"},
                 {&m.LeftUpperColumnDepth, "Dicke der Stütze links oben"},
                 {&m.LeftLowerColumnDepth, "Dicke der Stütze links unten"},
                 {&m.RightUpperColumnDepth, "Dicke der Stütze rechts oben"},
                 {&m.RightLowerColumnDepth, "Dicke der Stütze rechts unten"}};
    for (const auto& c : sizes)
        zeroTo(*c.v, 30.0, columns, QString::fromUtf8(c.name));
    zeroTo(m.LeftUpperColumnHeight, 3.0, columns, QStringLiteral("Höhe der Stütze links oben"));
    zeroTo(m.LeftLowerColumnHeight, 3.0, columns, QStringLiteral("Höhe der Stütze links unten"));
    zeroTo(m.RightUpperColumnHeight, 3.0, columns, QStringLiteral("Höhe der Stütze rechts oben"));
    zeroTo(m.RightLowerColumnHeight, 3.0f, columns, QStringLiteral("Höhe der Stütze rechts unten"));
    zeroTo(m.LeftColumnArrangement, std::int16_t(1), columns, QStringLiteral("Anordnung der Stützen links"));
    zeroTo(m.RightColumnArrangement, std::int16_t(1), columns, QStringLiteral("Anordnung der Stützen rechts"));
    zeroTo(m.LeftColumnFarEnds, std::int16_t(1), columns, QStringLiteral("Lagerung der Stützenenden links"));
    zeroTo(m.RightColumnFarEnds, std::int16_t(1), columns, QStringLiteral("Lagerung der Stützenenden rechts"));
    // No input shows these two; they stand at 1 beside the far-end codes,
    // and a 0 set to 1 is named like the others.
    zeroTo(m.KeptOneLeft, std::int16_t(1), columns, QStringLiteral("Kennwert vor der Lagerung der Stützenenden links"));
    zeroTo(m.KeptOneRight, std::int16_t(1), columns, QStringLiteral("Kennwert vor der Lagerung der Stützenenden rechts"));
    zeroTo(m.ConcreteCoverTop, 3.5, covers, QStringLiteral("Betondeckung oben"));
    zeroTo(m.ConcreteCoverBottom, 3.5, covers, QStringLiteral("Betondeckung unten"));
    zeroTo(m.JointWidth, 10.0, joint, QStringLiteral("Fugenbreite"));
    zeroTo(m.JointReinforcementAngle, 90.0, joint, QStringLiteral("Neigung der Fugenbewehrung"));
    zeroTo(m.JointRoughness, std::int16_t(3), joint, QStringLiteral("Rauigkeit der Fuge"));
    zeroTo(m.JointSteelYieldStrength, 500.0, joint, QStringLiteral("Streckgrenze der Fugenbewehrung"));
    zeroTo(m.DryDensity, 2200.0, covers, QStringLiteral("Trockenrohdichte"));
    nameReinforcement(m);
    m.AlwaysOneNumber = 1;
    target = std::move(m);
    if (defaulted)
        *defaulted = unread;
    return ReadOutcome::Loaded;
}

} // namespace rcbeam
