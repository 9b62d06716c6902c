#include "programs/rcbeam/model/data_file.h"

#include "families/beam/analysis/data_fields.h"
#include "families/beam/analysis/load_records.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"

#include <QFile>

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

    template <class T>
    void chosen(Array<T, 3>& a, int count, int k0, int k1)
    {
        for (int i = 1; i <= count; ++i)
            for (int k = k0; k <= k1; ++k) {
                (*this)(a, i, 1, k);
                (*this)(a, i, 2, k);
            }
    }
    void chosen(Array<double, 2>& a, int count)
    {
        for (int i = 1; i <= count; ++i) {
            (*this)(a, i, 1);
            (*this)(a, i, 2);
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
        // 0 hinged, 1 clamped, 2 cantilever.
        f.in(m.RightEndCondition, 0, 2);
        f.in(m.LeftEndCondition, 0, 2);
        if (n > 0) {
            m.SpanData.redim(Bounds{1, n + 5}, Bounds{0, 2});
            m.SpanSections.redim(Bounds{1, n}, Bounds{1, 4});
        }
        for (int i = 1; i <= n; ++i) {
            f(m.SpanData, i, 0);
            f(m.SpanData, i, 1);
            f(m.SpanData, i, 2);
            f(m.SpanSections, i, 1);
            f(m.SpanSections, i, 2);
        }
        if (!beams::readCantileverRecords(f, m, MaxLoadRows))
            return false;
        f(m.BeamLoadG);
        f(m.BeamLoadQ);
        f.in(m.BeamLoadQActionType, 1, ActionTypeCount);
        beams::readLoadRecords(f, m);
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
        f(m.AxisDistanceD1);
        f(m.AxisDistanceD2);
        f(m.DesignWorkHeight);
        f(m.DesignWorkWidth);
        f(m.StaggerSpanReinforcement);
        f.mark("Querschnitte der Kragarme, Auflagerarten");
        for (int i = 1; i <= 4; ++i)
            f(m.CantileverSections, i);
        for (int i = 1; i <= s; ++i)
            f(m.SupportKinds, i);
        f.mark("Mindestbewehrung, Druckstrebenwinkel, Eigengewicht, Auflagerbreiten");
        f(m.MinimumReinforcement);
        f(m.FixedStrutAngle);
        f(m.StrutAngle);
        f(m.AlwaysZeroB);
        f(m.SelfWeightOn);
        for (int i = 1; i <= s; ++i)
            f(m.SupportWidths, i);
        f.mark("Bemerkungen zur Eingabe");
        m.InputRemarkLines.redim(Bounds{1, 8});
        for (int i = 1; i <= 8; ++i)
            f(m.InputRemarkLines, i);
        f.mark("gewählte Bewehrung");
        f(m.ChooseReinforcement);
        f.chosen(m.ChosenSpanBarCounts, n, 1, 9);
        f.chosen(m.ChosenSupportBarCounts, s, 1, 9);
        f.chosen(m.ChosenSpanMeshFlags, n, 1, 19);
        f.chosen(m.ChosenSupportMeshFlags, s, 1, 19);
        f.chosen(m.ChosenLinkFlags, s, 1, 9);
        f.chosen(m.ChosenLinkLegs, s, 1, 9);
        f.chosen(m.ChosenLinkSpacings, s, 1, 9);
        f.chosen(m.ChosenSpanMeshSpacings, n, 1, 9);
        f.chosen(m.ChosenSupportMeshSpacings, s, 1, 9);
        f.mark("Bild im Ausdruck, Rissbreite, Stahlsorten");
        f(m.PrintPicturePath);
        f.any(m.PrintPictureHeight);
        f(m.PrintPictureWidth);
        f.in(m.CrackClass, 1, 2);
        f.chosen(m.ChosenSpanSteel, n);
        f.chosen(m.ChosenSupportSteel, s);
        f.chosen(m.ChosenLinkSteel, s);
        f.chosen(m.ChosenSpanPlateSteel, n);
        f.chosen(m.ChosenSupportPlateSteel, s);
        f.mark("Kombinationsbeiwerte, Querschnitte der Felder, Positionstext, Schnee und Wind");
        f(m.NoPsi0);
        for (int i = 1; i <= n; ++i) {
            f(m.SpanSections, i, 3);
            f(m.SpanSections, i, 4);
        }
        for (int i = 5; i <= 8; ++i)
            f(m.CantileverSections, i);
        f(m.SelfWeightWebOnly);
        f(pd.PositionText);
        f(m.SnowWindPerSpan);
        f(m.SnowExceptional23);
        f.mark("Bemerkungen der Lastzeilen, Matten");
        beams::readLoadRemarks(f, m.LoadRemarks);
        f.chosen(m.ChosenSpanMeshFlags, n, 20, 24);
        f.chosen(m.ChosenSupportMeshFlags, s, 20, 24);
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
        f(m.DryDensity);
        f(m.StripLoadG);
        f(m.StripLoadQ);
        f(m.ConcreteCoverTop);
        f(m.ConcreteCoverBottom);
        f.mark("Fuge, Gurtanschluss");
        f(m.CheckJoint);
        f(m.JointWidth);
        f(m.JointReinforcementAngle);
        f(m.JointRoughness);
        f(m.JointSteelYieldStrength);
        f(m.CheckFlangeShear);
        f(m.FlangeShearSectionCount);
        f.mark("Schnee als außergewöhnliche Einwirkung, Stützen, Einspanngrade");
        f(m.SnowExceptionalOnly);
        for (double* v : {&m.LeftUpperColumnWidth, &m.LeftLowerColumnWidth, &m.RightUpperColumnWidth,
                          &m.RightLowerColumnWidth, &m.LeftUpperColumnDepth, &m.LeftLowerColumnDepth,
                          &m.RightUpperColumnDepth, &m.RightLowerColumnDepth, &m.LeftUpperColumnHeight,
                          &m.LeftLowerColumnHeight, &m.RightUpperColumnHeight})
            f(*v);
        f(m.RightLowerColumnHeight);
        f(m.LeftColumnArrangement);
        f(m.RightColumnArrangement);
        f(m.KeptOneLeft);
        f(m.LeftColumnFarEnds);
        f(m.KeptOneRight);
        f(m.RightColumnFarEnds);
        f(m.PrecastGammaC);
        f(m.LeftRestraintPercent);
        f(m.RightRestraintPercent);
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

    // Zeros that a file holds become the values the program needs.
    for (double* v : {&m.LeftUpperColumnWidth, &m.LeftLowerColumnWidth, &m.RightUpperColumnWidth,
                      &m.RightLowerColumnWidth, &m.LeftUpperColumnDepth, &m.LeftLowerColumnDepth,
                      &m.RightUpperColumnDepth, &m.RightLowerColumnDepth})
        zeroTo(*v, 30.0);
    for (double* v : {&m.LeftUpperColumnHeight, &m.LeftLowerColumnHeight, &m.RightUpperColumnHeight})
        zeroTo(*v, 3.0);
    zeroTo(m.RightLowerColumnHeight, 3.0f);
    for (std::int16_t* v : {&m.LeftColumnArrangement, &m.RightColumnArrangement, &m.LeftColumnFarEnds,
                            &m.RightColumnFarEnds, &m.KeptOneLeft, &m.KeptOneRight})
        zeroTo(*v, std::int16_t(1));
    zeroTo(m.ConcreteCoverTop, 3.5);
    zeroTo(m.ConcreteCoverBottom, 3.5);
    zeroTo(m.JointWidth, 10.0);
    zeroTo(m.JointReinforcementAngle, 90.0);
    zeroTo(m.JointRoughness, std::int16_t(3));
    zeroTo(m.JointSteelYieldStrength, 500.0);
    zeroTo(m.DryDensity, 2200.0);
    nameReinforcement(m);
    m.AlwaysOneNumber = 1;
    target = std::move(m);
    if (defaulted)
        *defaulted = f.unread();
    return ReadOutcome::Loaded;
}

} // namespace rcbeam
