#include "programs/rcbeam/model/data_file.h"

#include "families/beam/analysis/load_records.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <iterator>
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
    // An empty or blank name gets the extension too: the position is
    // written, to ".cc2" if need be.
    return common::withFileExtensionEvenAlone(path, QStringLiteral("cc2"));
}

namespace {

using beams::at;
using beams::dbl;
using beams::i16;

using common::BoxRange;
using common::kAnyInt16;
using common::kAnyNumber;
using common::kAboveZero;
using common::kNotNegative;
using common::kNotNegativeInt16;
using common::kNotNegativeSingle;
using common::kAnySingle;

// A file may carry any value of a field's kind: the input boxes' and table
// columns' limits bind only what is typed, and a value beyond them is shown
// and computed as it stands. What stays refused would crash a later step or
// give a result the user cannot see is wrong:
// - a span length, web width b0 or height h0 of 0 or less (the analysis
//   divides by the length and by the span's inertia: no numbers, or a beam
//   bending the wrong way);
// - a negative load position, flange of a span (a cantilever's flanges are
//   read as they stand), column size or column height, support width, joint
//   width, yield strength of the joint steel or dry density (a load off its
//   span, negative inertias, stiffnesses, stresses or strengths, so a check
//   passes on the sign);
// - a negative bar or mesh count, number of legs or spacing of the chosen
//   reinforcement (negative chosen steel, counted as a choice that holds),
//   and a bar or link flag other than 0 and 1 (the choice shows it, the
//   chosen steel leaves it out);
// - a fixed strut angle of 0 or less, or of 90 degrees and more (cot theta
//   infinite or negative), and a joint steel angle outside 0 to 90 degrees
//   (its capacity may turn 0 or negative: infinite or negative steel);
// - a joint roughness beyond its list (the joint design looks its surface
//   up in a table of four), a load row on a span before the first, or
//   with a kind or action type beyond its list (its loads, or its Q, enter
//   no load case; one that carries nothing, load values or factor 0, names
//   any span, side, kind and action), a cantilever load with a Q on a side
//   other than the two, a span, side, kind or action of a load row with a
//   fraction where it would drop the row's loads or Q, or the list would
//   show another side or kind than the one computed (see
//   wholeCodesOfNextLoadRow), and a flange shear count
//   below 1 (no sub-section to check);
// - counts beyond their tables, which the file cannot be read by.
// The number every save writes as 1 opens whatever it holds and is set to 1:
// nothing reads it.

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
    w.record({dbl(m.LeftColumnArrangement), i16(m.RightColumnArrangement)}); // 53
    w.record({dbl(m.KeptOneLeft), dbl(m.LeftColumnFarEnds), dbl(m.KeptOneRight), i16(m.RightColumnFarEnds),
              i16(m.PrecastGammaC), dbl(m.LeftRestraintPercent), i16(m.RightRestraintPercent)}); // 54
    return w;
}

using F = common::RecordField;

// Chosen bars, meshes or links: for each span or support, each entry k0..k1
// of the lower, then the upper side, one value a line.
template <class T>
void readChosen(common::TextRecords& rec, Array<T, 3>& a, int count, int k0, int k1, BoxRange range,
                const QString& group)
{
    for (int i = 1; i <= count; ++i)
        for (int k = k0; k <= k1; ++k) {
            beams::readNumberRecord(rec, a, range, group, i, 1, k);
            beams::readNumberRecord(rec, a, range, group, i, 2, k);
        }
}

// The plate choice's entries: 1..9 a bar diameter used (1) or not (0),
// 10..24 how many of each mesh.
void readChosenMeshes(common::TextRecords& rec, Array<std::int16_t, 3>& a, int count, int k0, int k1,
                      const QString& group)
{
    for (int i = 1; i <= count; ++i)
        for (int k = k0; k <= k1; ++k) {
            const BoxRange range = k <= 9 ? BoxRange{0, 1} : kNotNegativeInt16;
            beams::readNumberRecord(rec, a, range, group, i, 1, k);
            beams::readNumberRecord(rec, a, range, group, i, 2, k);
        }
}

void readChosen(common::TextRecords& rec, Array<double, 2>& a, int count, BoxRange range, const QString& group)
{
    for (int i = 1; i <= count; ++i) {
        beams::readNumberRecord(rec, a, range, group, i, 1);
        beams::readNumberRecord(rec, a, range, group, i, 2);
    }
}

// Which of the codes of the load row that follows must be whole numbers:
// the load cases match the span or side and the action as the numbers they
// are, so a fraction there drops the row's loads (a span) or only its Q (an
// action, any cantilever side). A G on a cantilever side with a fraction
// goes to the right cantilever; with both cantilevers the side list shows
// every side from 0.5 to 1.5 as the left one. The span kind is taken from
// the table's entry before any case is built. The cantilever kind enters
// unrounded and matches no kind. A row without the values it would drop
// (or whose factor makes them 0) may hold the fraction.
void wholeCodesOfNextLoadRow(const common::TextRecords& rec, bool spans, bool bothCantilevers, bool (&whole)[11])
{
    const beams::NextLoadRow next = beams::peekNextLoadRow(rec);
    if (!next.read) {
        whole[1] = whole[2] = whole[9] = true;
        return;
    }
    const double* v = next.v;
    const bool g = next.permanentLoad(), q = next.variableLoad();
    if (spans) {
        whole[1] = g || q;
    } else {
        whole[1] = q || (g && bothCantilevers && beams::sideShownLeftOfRightRow(v[1]));
        whole[2] = g || q;
    }
    whole[9] = q;
}

// The rows of a load table; 0 is a cell the row's kind leaves empty.
// sides: the span count, or the two cantilevers; a span load names one of
// the file's spans. The values and positions are taken as they stand (the
// input transfer fits a load that runs past its span, and says so); a
// position before the span's start would load it with a negative distance,
// which no load on the span gives.
// count rows, of which the file holds rowsRead (one fewer where the count
// went up in rounding: that row stays all 0). A span row that carries
// nothing (its load values or its factor 0) loads no span wherever it
// stands, so it may name any span and action, 0 as a row left empty is
// written.
// bothCantilevers: the file's system holds both cantilevers, so the side
// list of the cantilever loads offers "links" and "rechts".
void readLoadTable(common::TextRecords& rec, Array<double, 2>& table, int count, int rowsRead, int sides,
                   bool spans, bool bothCantilevers = false)
{
    BoxRange cells[11];
    std::fill(std::begin(cells), std::end(cells), kAnyNumber);
    // A span beyond the beam's is taken back to its last span by the
    // transfer, as a span removed in the window is.
    cells[1] = spans ? BoxRange{1, beams::kAnyCode.max} : BoxRange{0, double(sides)};
    cells[2] = {0, double(beams::loadKindNames().size())};
    cells[7] = cells[8] = kNotNegative;
    cells[9] = {0, ActionTypeCount};
    if (count > 0)
        table.redim(Bounds{1, count}, Bounds{1, 10});
    for (int i = 1; i <= std::min(rowsRead, count); ++i) {
        const beams::NextLoadRow next = beams::peekNextLoadRow(rec);
        const bool empty = !next.carries();
        // G enters the permanent case whatever the action; only a Q needs
        // an action of the list. A cantilever row's G goes to the right on
        // any side but 1, its Q only on side 1 or 2.
        const bool anyAction = next.read && !next.variableLoad();
        bool whole[11] = {};
        wholeCodesOfNextLoadRow(rec, spans, bothCantilevers, whole);
        for (int k = 1; k <= 10; ++k) {
            double& v = table(i, k);
            BoxRange range = cells[k];
            if ((empty && (k == 1 || k == 2 || k == 9)) || (k == 9 && anyAction) || (!spans && k == 1 && anyAction))
                range = beams::kAnyCode;
            // With both cantilevers the side list shows a side of 0 as none,
            // and its Q would enter no case.
            if (!spans && k == 1 && bothCantilevers && next.read && next.variableLoad())
                range = {1, 2};
            F field = F::number(v, range);
            if (whole[k] && !empty)
                field.whole();
            rec.read({field});
        }
    }
}

} // namespace

QByteArray dataFileBytes(const Model& m)
{
    return writerFor(m).bytes();
}

bool saveDataFile(const QString& path, const Model& m, QString* error)
{
    return writerFor(m).saveTo(path, error);
}

ReadOutcome readDataFile(const QString& path, Model& m, common::FilledValues* defaulted, QString* problem)
{
    return common::readReportingDataFile(path, ReadOutcome::Missing, readDataBytes, m, defaulted, problem);
}

namespace {

// The groups of records that older versions did not write, each named for
// the notice of values the file lacked.
struct Groups {
    QString sections = QStringLiteral("Querschnitt, Beton, Achsabstände");
    QString cantilevers = QStringLiteral("Querschnitte der Kragarme, Auflagerarten");
    QString minimum = QStringLiteral("Mindestbewehrung, Druckstrebenwinkel, Eigengewicht, Auflagerbreiten");
    QString inputRemarks = QStringLiteral("Bemerkungen zur Eingabe");
    QString chosen = QStringLiteral("gewählte Bewehrung");
    QString picture = QStringLiteral("Bild im Ausdruck, Rissbreite, Stahlsorten");
    QString psi = QStringLiteral("Kombinationsbeiwerte, Querschnitte der Felder, Positionstext, Schnee und Wind");
    QString loadRemarks = QStringLiteral("Bemerkungen der Lastzeilen, Matten");
    QString remarks = QStringLiteral("Bemerkungszeilen");
    QString covers = QStringLiteral("Trockenrohdichte, Streifenlasten, Betondeckung");
    QString joint = QStringLiteral("Fuge, Gurtanschluss");
    QString columns = QStringLiteral("Schnee als außergewöhnliche Einwirkung, Stützen, Einspanngrade");
};

// Records 1 to 12: spans, cantilevers, the beam's line loads, the load rows
// and the project, which every file holds.
void readBeam(common::TextRecords& rec, Model& m)
{
    // Ten spans at most: the spans table holds ten rows, and its edits are
    // told apart from a ten-row copy, so an edit of an eleventh span would
    // leave the results of the old one current.
    double stood = 0;
    if (!rec.read({beams::rowCount(rec, m.SpanCount, stood, {0, MaxSpans}, 2)}))
        return;
    const int n = m.SpanCount;
    // 0 hinged, 1 clamped, 2 cantilever, 3 restrained by columns, 4 by a
    // percentage. Another code keeps the option shown before, which every
    // step takes through the transfer.
    rec.read({F::number(m.RightEndCondition, kAnyInt16).rounded(),
              F::number(m.LeftEndCondition, kAnyInt16).rounded()});
    if (n > 0) {
        m.SpanData.redim(Bounds{1, n + 5}, Bounds{0, 2});
        m.SpanSections.redim(Bounds{1, n}, Bounds{1, 4});
    }
    // The span's number and its stiffness ratio are set by the transfer.
    for (int i = 1; i <= n; ++i) {
        rec.read({F::number(m.SpanData(i, 0), kAnyNumber), F::number(m.SpanData(i, 1), kAboveZero),
                  F::number(m.SpanData(i, 2), kAnyNumber)});
        rec.read({F::number(m.SpanSections(i, 1), kAboveZero), F::number(m.SpanSections(i, 2), kAboveZero)});
    }
    // 0: no cantilever on that side; the boxes show 1 m for a length of 0
    // or less, which the transfer takes.
    rec.read({F::number(m.LeftCantileverLength, kAnyNumber)});
    rec.read({F::number(m.RightCantileverLength, kAnyNumber)});
    rec.read({beams::rowCount(rec, m.LoadCount, stood, {0, MaxLoadRows}, 10, true)});
    const int loadRows = beams::rowsStanding(m.LoadCount, stood);
    rec.read({F::count(m.CantileverLoadCount, {0, MaxLoadRows}, 10).rounded()});
    rec.read({F::number(m.BeamLoadG, kAnyNumber)});
    rec.read({F::number(m.BeamLoadQ, kAnyNumber), F::number(m.BeamLoadQActionType, kAnyInt16).rounded()});
    if (rec.failed())
        return;
    readLoadTable(rec, m.LoadTable, m.LoadCount, loadRows, n, true);
    // The transfer takes a cantilever where its end is one, a length of 0
    // as the 1 m its box then shows.
    const bool both = m.LeftEndCondition == 2 && m.LeftCantileverLength >= 0 && m.RightEndCondition == 2
                      && m.RightCantileverLength >= 0;
    readLoadTable(rec, m.CantileverLoadTable, m.CantileverLoadCount, m.CantileverLoadCount, 2, false, both);
    beams::readProjectRecord(rec, m.suite.project);
}

// Records 13 to 29: section, concrete, supports and the chosen
// reinforcement.
void readSectionAndChoice(common::TextRecords& rec, Model& m, const Groups& g)
{
    const int n = m.SpanCount, s = n + 1;
    // 1 beam, 2 plate, and the classes of the concrete list: another code
    // keeps the choice shown before, which the transfer takes. The third is
    // used nowhere and set to 1 after reading. A depth d = h - d1 below
    // 1 cm stops the design with its message. The design's section is
    // written by the program.
    rec.read({F::number(m.SectionType, kAnyInt16).rounded(), F::number(m.AlwaysOneWhole, kAnyInt16).rounded(),
              F::number(m.AlwaysOneNumber, kAnyNumber), F::number(m.ConcreteClass, kAnyInt16).rounded(),
              F::number(m.MomentRounding, kAnyInt16).rounded(), F::number(m.FaceMoments, kAnyInt16).rounded(),
              F::number(m.AlwaysZeroA, kAnyInt16).rounded(), F::number(m.AxisDistanceD1, kAnyNumber),
              F::number(m.AxisDistanceD2, kAnyNumber), F::number(m.DesignWorkHeight, kAnyNumber),
              F::number(m.DesignWorkWidth, kAnyNumber), F::number(m.StaggerSpanReinforcement, kAnyInt16).rounded()},
             g.sections);
    // 0 or less: a cantilever never entered (its boxes then show the
    // defaults, which the transfer takes).
    rec.read({F::number(m.CantileverSections(1), kAnyNumber), F::number(m.CantileverSections(2), kAnyNumber),
              F::number(m.CantileverSections(3), kAnyNumber), F::number(m.CantileverSections(4), kAnyNumber)},
             g.cantilevers);
    // 1 direct, 2 indirect; the support dialog shows any other kind as 1.
    for (int i = 1; i <= s; ++i)
        beams::readNumberRecord(rec, m.SupportKinds, kAnyInt16, g.cantilevers, i);
    rec.read({F::truth(m.MinimumReinforcement), F::truth(m.FixedStrutAngle)}, g.minimum);
    // The design takes the angle only when it is fixed; otherwise the box
    // shows 45 and the stored angle is saved back as it stood.
    const BoxRange strut =
        m.FixedStrutAngle ? BoxRange{kAboveZero.min, std::nextafter(90.0, 0.0)} : kAnyNumber;
    rec.read(
        {F::number(m.StrutAngle, strut), F::number(m.AlwaysZeroB, kAnyInt16).rounded(), F::number(m.SelfWeightOn, kAnyInt16).rounded()},
        g.minimum);
    // 0 shows as 24 cm; an end on columns takes the column's depth.
    for (int i = 1; i <= s; ++i)
        beams::readNumberRecord(rec, m.SupportWidths, kNotNegative, g.minimum, i);
    m.InputRemarkLines.redim(Bounds{1, 8});
    for (int i = 1; i <= 8; ++i)
        beams::readTextRecord(rec, m.InputRemarkLines, g.inputRemarks, i);
    rec.read({F::number(m.ChooseReinforcement, kAnyInt16).rounded()}, g.chosen);
    // Bars of each diameter; links used (1) or not (0), their legs (0 a
    // row never filled in); spacings in cm, 0 a row without one.
    readChosen(rec, m.ChosenSpanBarCounts, n, 1, 9, kNotNegativeInt16, g.chosen);
    readChosen(rec, m.ChosenSupportBarCounts, s, 1, 9, kNotNegativeInt16, g.chosen);
    readChosenMeshes(rec, m.ChosenSpanMeshFlags, n, 1, 19, g.chosen);
    readChosenMeshes(rec, m.ChosenSupportMeshFlags, s, 1, 19, g.chosen);
    readChosen(rec, m.ChosenLinkFlags, s, 1, 9, {0, 1}, g.chosen);
    readChosen(rec, m.ChosenLinkLegs, s, 1, 9, kNotNegativeInt16, g.chosen);
    readChosen(rec, m.ChosenLinkSpacings, s, 1, 9, kNotNegative, g.chosen);
    readChosen(rec, m.ChosenSpanMeshSpacings, n, 1, 9, kNotNegative, g.chosen);
    readChosen(rec, m.ChosenSupportMeshSpacings, s, 1, 9, kNotNegative, g.chosen);
}

// Records 30 to 47: picture, crack class, steel areas, flanges, position
// text, remarks and meshes.
void readPictureAndRemarks(common::TextRecords& rec, Model& m, const Groups& g)
{
    const int n = m.SpanCount, s = n + 1;
    // The print picture's size in mm; 0 none.
    rec.read({F::text(m.PrintPicturePath), F::number(m.PrintPictureHeight, kAnyNumber),
              F::number(m.PrintPictureWidth, kAnyNumber)},
             g.picture);
    // 1 class E; the design and its dialog take any other as class F.
    rec.read({F::number(m.CrackClass, kAnyInt16).rounded()}, g.picture);
    // The steel areas of the choice are sums the program computes again
    // from the counts.
    readChosen(rec, m.ChosenSpanSteel, n, kAnyNumber, g.picture);
    readChosen(rec, m.ChosenSupportSteel, s, kAnyNumber, g.picture);
    readChosen(rec, m.ChosenLinkSteel, s, kAnyNumber, g.picture);
    readChosen(rec, m.ChosenSpanPlateSteel, n, kAnyNumber, g.picture);
    readChosen(rec, m.ChosenSupportPlateSteel, s, kAnyNumber, g.picture);
    rec.read({F::number(m.NoPsi0, kAnyInt16).rounded()}, g.psi);
    // The flanges; 0 one never entered, shown as the web.
    for (int i = 1; i <= n; ++i) {
        double b = at(m.SpanSections, i, 3), h = at(m.SpanSections, i, 4);
        if (rec.read({F::number(b, kNotNegative), F::number(h, kNotNegative)}, g.psi) && m.SpanSections.inRange(i, 4)) {
            m.SpanSections(i, 3) = b;
            m.SpanSections(i, 4) = h;
        }
    }
    rec.read({F::number(m.CantileverSections(5), kAnyNumber), F::number(m.CantileverSections(6), kAnyNumber),
              F::number(m.CantileverSections(7), kAnyNumber), F::number(m.CantileverSections(8), kAnyNumber)},
             g.psi);
    rec.read({F::number(m.SelfWeightWebOnly, kAnyInt16).rounded()}, g.psi);
    rec.read({F::text(m.suite.project.PositionText), F::number(m.SnowWindPerSpan, kAnyInt16).rounded(),
              F::number(m.SnowExceptional23, kAnyInt16).rounded()},
             g.psi);
    beams::readLoadRemarks(rec, m.LoadRemarks, g.loadRemarks);
    readChosenMeshes(rec, m.ChosenSpanMeshFlags, n, 20, 24, g.loadRemarks);
    readChosenMeshes(rec, m.ChosenSupportMeshFlags, s, 20, 24, g.loadRemarks);
    // Any ductility but 1 names the meshes B.
    rec.read({F::number(m.MeshDuctility, kAnyInt16).rounded()}, g.loadRemarks);
    beams::readRemarkLines(rec, m.remarks.RemarkLineCount, m.remarks.RemarkLines, 200, g.remarks);
}

// Records 48 to 54. Here and below, 0 is an older file's value not set:
// the working value replaces it after reading. held: whether the file
// holds the whole group of the covers, of the joint and of the columns.
void readCoversAndColumns(common::TextRecords& rec, Model& m, const Groups& g, bool held[3])
{
    held[0] = rec.read({F::number(m.DryDensity, kNotNegative), F::number(m.StripLoadG, kAnyNumber),
                        F::number(m.StripLoadQ, kAnyNumber), F::number(m.ConcreteCoverTop, kAnyNumber),
                        F::number(m.ConcreteCoverBottom, kAnyNumber)},
                       g.covers);
    held[1] = rec.read({F::number(m.CheckJoint, kAnyInt16).rounded(), F::number(m.JointWidth, kNotNegative),
                        F::number(m.JointReinforcementAngle, {0, 90}), F::number(m.JointRoughness, {0, 4}).rounded(),
                        F::number(m.JointSteelYieldStrength, kNotNegative)},
                       g.joint);
    // The design divides each span into as many parts, the printout lists
    // as many.
    held[1] = rec.read({F::number(m.CheckFlangeShear, kAnyInt16).rounded(),
                        F::number(m.FlangeShearSectionCount, {1, kAnyInt16.max}).rounded()},
                       g.joint)
        && held[1];
    rec.read({F::number(m.SnowExceptionalOnly, kAnyInt16).rounded()}, g.columns);
    // Arrangement 1 below, 2 above, any other both (the column dialog shows
    // it as below); far ends 1 pinned, any other fixed. The left end's codes
    // and the two values beside the far-end codes are numbers as they stand,
    // a fraction too.
    rec.read({F::number(m.LeftUpperColumnWidth, kNotNegative), F::number(m.LeftLowerColumnWidth, kNotNegative),
              F::number(m.RightUpperColumnWidth, kNotNegative), F::number(m.RightLowerColumnWidth, kNotNegative),
              F::number(m.LeftUpperColumnDepth, kNotNegative), F::number(m.LeftLowerColumnDepth, kNotNegative),
              F::number(m.RightUpperColumnDepth, kNotNegative), F::number(m.RightLowerColumnDepth, kNotNegative),
              F::number(m.LeftUpperColumnHeight, kNotNegative), F::number(m.LeftLowerColumnHeight, kNotNegative),
              F::number(m.RightUpperColumnHeight, kNotNegative),
              F::number(m.RightLowerColumnHeight, kNotNegativeSingle)},
             g.columns);
    rec.read({F::number(m.LeftColumnArrangement, kAnyNumber), F::number(m.RightColumnArrangement, kAnyInt16).rounded()},
             g.columns);
    // A restraint of 0 % or less is a hinge, of 100 % or more a clamp.
    held[2] = rec.read({F::number(m.KeptOneLeft, kAnyNumber), F::number(m.LeftColumnFarEnds, kAnyNumber),
                        F::number(m.KeptOneRight, kAnyNumber), F::number(m.RightColumnFarEnds, kAnyInt16).rounded(),
                        F::number(m.PrecastGammaC, kAnyInt16).rounded(), F::number(m.LeftRestraintPercent, kAnyNumber),
                        F::number(m.RightRestraintPercent, kAnyInt16).rounded()},
                       g.columns);
}

} // namespace

ReadOutcome readDataBytes(const QByteArray& bytes, Model& target, common::FilledValues* defaulted, QString* problem)
{
    common::clearReadReports(defaulted, problem);
    // The position is read into a copy that starts as a new file, so neither
    // a short file nor a refused one mixes with the open position.
    Model m = target;
    resetInput(m, false);
    common::resetPositionFields(m.suite.project);
    clearChosenReinforcement(m);
    for (auto* a : {&m.ChosenLinkSpacings, &m.ChosenSpanMeshSpacings, &m.ChosenSupportMeshSpacings})
        a->redim(Bounds{1, ChosenSlots}, Bounds{1, 2}, Bounds{1, 9});
    m.CantileverSections.redim(Bounds{1, 8});
    m.SupportWidths.redim(Bounds{1, 25});

    // A field that does not convert or lies outside its list, a line of
    // another shape, lines after the last record, or a file that ends before
    // the records every version holds, refuses the file.
    common::TextRecords rec(bytes);
    const Groups g;
    bool held[3] = {false, false, false};
    readBeam(rec, m);
    readSectionAndChoice(rec, m, g);
    readPictureAndRemarks(rec, m, g);
    readCoversAndColumns(rec, m, g, held);
    if (!rec.finish()) {
        if (problem)
            *problem = rec.problem();
        return ReadOutcome::Damaged;
    }

    // Zeros that a file holds become the values the program needs; where
    // the file holds them (their group was read), the notice names each.
    common::FilledValues filled = rec.filledValues();
    QStringList* covers = held[0] ? &filled.replaced : nullptr;
    QStringList* joint = held[1] ? &filled.replaced : nullptr;
    QStringList* columns = held[2] ? &filled.replaced : nullptr;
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
    zeroTo(m.LeftColumnArrangement, 1.0, columns, QStringLiteral("Anordnung der Stützen links"));
    zeroTo(m.RightColumnArrangement, std::int16_t(1), columns, QStringLiteral("Anordnung der Stützen rechts"));
    zeroTo(m.LeftColumnFarEnds, 1.0, columns, QStringLiteral("Lagerung der Stützenenden links"));
    zeroTo(m.RightColumnFarEnds, std::int16_t(1), columns, QStringLiteral("Lagerung der Stützenenden rechts"));
    // No input shows these two; they stand at 1 beside the far-end codes,
    // and a 0 set to 1 is named like the others.
    zeroTo(m.KeptOneLeft, 1.0, columns, QStringLiteral("Kennwert vor der Lagerung der Stützenenden links"));
    zeroTo(m.KeptOneRight, 1.0, columns, QStringLiteral("Kennwert vor der Lagerung der Stützenenden rechts"));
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
        *defaulted = filled;
    return ReadOutcome::Loaded;
}

} // namespace rcbeam
