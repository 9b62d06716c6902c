#include "programs/timberwall/model/project_file.h"

#include "common/core/data_file_read.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "families/timber/core/project_head.h"

#include <cstdint>
#include <limits>

namespace timberwall {

using common::Cell;
using common::Field;

bool hasProjectFileExtension(const QString& path)
{
    return path.size() >= 3 && path.right(3) == ProjectFileExtension;
}

QString withProjectFileExtension(const QString& path)
{
    return common::withFileExtension(path, ProjectFileExtension);
}

namespace {

Field text(const Cell& c)
{
    return Field::text(c.isText() ? c.textValue() : c.str());
}

} // namespace

QByteArray projectFileBytes(const Model& m, const common::ProjectData& p)
{
    common::TextWriter w;
    w.record({text(p.ProjectName), text(p.PositionNumber), text(p.ProjectDate)});
    for (int i = 1; i <= 3; ++i)
        w.record({Field::text(m.PreliminaryRemarkLines.inRange(i) ? m.PreliminaryRemarkLines(i) : QString())});
    w.record({Field::text(p.PositionText)});
    w.record({Field::int16(m.RemarkLineCount)});
    for (int i = 1; i <= m.RemarkLineCount; ++i)
        w.record({Field::text(m.RemarkLines.inRange(i) ? m.RemarkLines(i) : QString())});
    w.record({Field::dbl(m.WallLength), Field::dbl(m.WallHeight), Field::dbl(m.WallRibSpacing),
              Field::dbl(m.EdgeRibWidth), Field::dbl(m.InnerRibWidth), Field::dbl(m.HeadBottomRibHeight),
              Field::dbl(m.EdgeRibHeight), Field::dbl(m.InnerRibHeight)});
    w.record({Field::boolean(m.BottomRibOverhangLeft), Field::boolean(m.BottomRibOverhangRight)});
    w.record({Field::int16(m.RibMaterial), Field::any(m.Sheathing1Material), Field::int16(m.Sheathing2Material),
              Field::boolean(m.SingleSheathing)});
    w.record({Field::any(m.Sheathing1HorizontalJoint), Field::boolean(m.Sheathing2HorizontalJoint),
              Field::dbl(m.Sheathing1Thickness), Field::single(m.Sheathing2Thickness),
              Field::dbl(m.Sheathing1PanelWidth), Field::dbl(m.Sheathing2PanelWidth)});
    w.record({Field::any(m.RibServiceClass), Field::any(m.Sheathing1ServiceClass),
              Field::int16(m.Sheathing2ServiceClass)});
    w.record({Field::dbl(m.FastenerSpacing1), Field::dbl(m.FastenerSpacing2), Field::dbl(m.FastenerDiameter1),
              Field::dbl(m.FastenerDiameter2), Field::dbl(m.FastenerLength1), Field::dbl(m.FastenerLength2),
              Field::dbl(m.FastenerTensileStrength1), Field::dbl(m.FastenerTensileStrength2),
              Field::int16(m.FastenerType1), Field::int16(m.FastenerType2)});
    w.record({Field::int16(m.FastenerVariant1), Field::int16(m.FastenerVariant2), Field::dbl(m.HeadDiameter1),
              Field::dbl(m.HeadDiameter2), Field::dbl(m.ThreadLength1), Field::dbl(m.ThreadLength2)});
    w.record({Field::boolean(m.Predrilled1), Field::boolean(m.Predrilled2), Field::boolean(m.Countersunk1),
              Field::boolean(m.Countersunk2), Field::int16(m.NailSize1), Field::int16(m.NailSize2)});
    w.record({Field::int16(m.AnchorType), Field::boolean(m.AnchoringCheckOn), Field::int16(m.AnchorNailCount),
              Field::dbl(m.AnchorCapacity), Field::int16(m.AnchorNailSize), Field::single(m.AnchorStiffness),
              Field::text(m.AnchorName), Field::int16(m.AnchorNailingMode)});
    w.record({Field::single(m.RackingLoad), Field::dbl(m.LineLoadG), Field::single(m.LineLoadQ),
              Field::single(m.WindAcrossLoad), Field::dbl(m.PointLoadG), Field::single(m.PointLoadQ),
              Field::int16(m.PanelLoadingKind), Field::boolean(m.WindAcrossPresent),
              Field::single(m.WallSelfWeightLoad), Field::int16(m.LoadDurationClass)});
    w.record({Field::int16(m.FastenerMethod), Field::boolean(m.RdIncrease20), Field::boolean(m.RopeEffect),
              Field::dbl(m.StapleAngle), Field::int16(m.StapleAngleClass), Field::int16(m.VerticalLoadDistribution),
              Field::int16(m.TieDownForceMethod)});
    w.record({Field::boolean(m.StaggeredRows1), Field::boolean(m.StaggeredRows2), Field::int16(m.AnchorCount),
              Field::any(m.Sheathing1BoardIndex), Field::int16(m.Sheathing2BoardIndex)});
    return w.bytes();
}

namespace {

using common::BoxRange;
using common::kAnyInt16;
using common::kAnyNumber;
using common::kAnySingle;
using F = common::RecordField;

// A file may carry any value of a field's kind; the input boxes' limits bind
// only what is typed. An opened file goes into a fresh wall, so a code beyond
// its table meets no strength, kmod or Rd of an earlier run: it gives 0 and
// the checks fail.
// An integer field takes a number with a fraction as a whole-number
// conversion does, rounded half to even; its limits judge the rounded value.

void readWallAndSheathing(common::TextRecords& rec, Model& m)
{
    rec.read({F::number(m.WallLength, kAnyNumber), F::number(m.WallHeight, kAnyNumber),
              F::number(m.WallRibSpacing, kAnyNumber), F::number(m.EdgeRibWidth, kAnyNumber),
              F::number(m.InnerRibWidth, kAnyNumber), F::number(m.HeadBottomRibHeight, kAnyNumber),
              F::number(m.EdgeRibHeight, kAnyNumber), F::number(m.InnerRibHeight, kAnyNumber)});
    rec.read({F::truth(m.BottomRibOverhangLeft), F::truth(m.BottomRibOverhangRight)});
    // The first board code is a variant and takes a text or a word too; a
    // text that is no number names no board, as a code beyond the table.
    rec.read({F::number(m.RibMaterial, kAnyInt16).rounded(), F::valueOrWord(m.Sheathing1Material),
              F::number(m.Sheathing2Material, kAnyInt16).rounded(), F::truth(m.SingleSheathing)});
    // The first joint flag is a variant and takes a text or a word too (a
    // quoted number tests as that number). A text that is no number counts
    // as not jointed in the calculation: the width rule, the panel edges and
    // the 5/6 reduction then agree on one panel, and the edge counts never
    // keep those of the wall calculated before.
    rec.read({F::valueOrWord(m.Sheathing1HorizontalJoint), F::truth(m.Sheathing2HorizontalJoint),
              F::number(m.Sheathing1Thickness, kAnyNumber), F::number(m.Sheathing2Thickness, kAnySingle),
              F::number(m.Sheathing1PanelWidth, kAnyNumber), F::number(m.Sheathing2PanelWidth, kAnyNumber)});
    // Any layer class but 1 works as class 2; a text that is no number is
    // no class and gives the layer no kmod. The ribs' class is only printed
    // and shown; both take a text or a word.
    rec.read({F::valueOrWord(m.RibServiceClass), F::valueOrWord(m.Sheathing1ServiceClass),
              F::number(m.Sheathing2ServiceClass, kAnyInt16).rounded()});
}

void readFasteners(common::TextRecords& rec, Model& m)
{
    // A class or nail size without a row leaves the list without a row.
    rec.read({F::number(m.FastenerSpacing1, kAnyNumber), F::number(m.FastenerSpacing2, kAnyNumber),
              F::number(m.FastenerDiameter1, kAnyNumber), F::number(m.FastenerDiameter2, kAnyNumber),
              F::number(m.FastenerLength1, kAnyNumber), F::number(m.FastenerLength2, kAnyNumber),
              F::number(m.FastenerTensileStrength1, kAnyNumber), F::number(m.FastenerTensileStrength2, kAnyNumber),
              F::number(m.FastenerType1, kAnyInt16).rounded(), F::number(m.FastenerType2, kAnyInt16).rounded()});
    rec.read({F::number(m.FastenerVariant1, kAnyInt16).rounded(), F::number(m.FastenerVariant2, kAnyInt16).rounded(),
              F::number(m.HeadDiameter1, kAnyNumber), F::number(m.HeadDiameter2, kAnyNumber),
              F::number(m.ThreadLength1, kAnyNumber), F::number(m.ThreadLength2, kAnyNumber)});
    rec.read({F::truth(m.Predrilled1), F::truth(m.Predrilled2), F::truth(m.Countersunk1),
              F::truth(m.Countersunk2), F::number(m.NailSize1, kAnyInt16).rounded(), F::number(m.NailSize2, kAnyInt16).rounded()});
}

void readAnchorsAndLoads(common::TextRecords& rec, Model& m)
{
    // An anchor type beyond the products takes the Rd of the file.
    rec.read({F::number(m.AnchorType, kAnyInt16).rounded(), F::truth(m.AnchoringCheckOn),
              F::number(m.AnchorNailCount, kAnyInt16).rounded(), F::number(m.AnchorCapacity, kAnyNumber),
              F::number(m.AnchorNailSize, kAnyInt16).rounded(), F::number(m.AnchorStiffness, kAnySingle),
              F::text(m.AnchorName), F::number(m.AnchorNailingMode, kAnyInt16).rounded()});
    rec.read({F::number(m.RackingLoad, kAnySingle), F::number(m.LineLoadG, kAnyNumber),
              F::number(m.LineLoadQ, kAnySingle), F::number(m.WindAcrossLoad, kAnySingle),
              F::number(m.PointLoadG, kAnyNumber), F::number(m.PointLoadQ, kAnySingle),
              F::number(m.PanelLoadingKind, kAnyInt16).rounded(), F::truth(m.WindAcrossPresent),
              F::number(m.WallSelfWeightLoad, kAnySingle), F::number(m.LoadDurationClass, kAnyInt16).rounded()});
    // Any method or angle class but 1 works as the second.
    rec.read({F::number(m.FastenerMethod, kAnyInt16).rounded(), F::truth(m.RdIncrease20), F::truth(m.RopeEffect),
              F::number(m.StapleAngle, kAnyNumber), F::number(m.StapleAngleClass, kAnyInt16).rounded(),
              F::number(m.VerticalLoadDistribution, kAnyInt16).rounded(), F::number(m.TieDownForceMethod, kAnyInt16).rounded()});
    // Older files end before this record; a 0 in a file of a type without
    // them takes the working value. The board list is the user's own and has
    // no set length: a number it holds no row for, below 0 too, names no
    // board, and so does a text held in the first layer's variant; the
    // sheathing's checks then fail.
    rec.read({F::truth(m.StaggeredRows1), F::truth(m.StaggeredRows2),
              F::number(m.AnchorCount, kAnyInt16).rounded().zeroFilled(1, QStringLiteral("Anzahl Anker")),
              F::valueOrWord(m.Sheathing1BoardIndex).zeroFilled(1, QStringLiteral("Platte der Beplankung 1")),
              F::number(m.Sheathing2BoardIndex, kAnyInt16).rounded().zeroFilled(1, QStringLiteral("Platte der Beplankung 2"))},
             QStringLiteral("versetzte Nagelreihen, Anzahl Anker, Platten der Beplankung"));
}

bool readInto(const QByteArray& bytes, Model& m, common::ProjectData& p, QString& problem, common::FilledValues& filled)
{
    common::TextRecords rec(bytes);
    // The remarks dialog stores as many lines as the text has, up to what
    // the 16-bit count holds.
    timber::readProjectHead(rec, p, m.PreliminaryRemarkLines, m.RemarkLineCount, m.RemarkLines, MaxRemarkLines,
                            std::numeric_limits<std::int16_t>::max());
    readWallAndSheathing(rec, m);
    readFasteners(rec, m);
    readAnchorsAndLoads(rec, m);
    // Nothing after the last record is read, but every line of a saved file
    // ends with its line end: bytes that end without one were cut.
    if (!rec.checkTheLastLineEnds()) {
        problem = rec.problem();
        return false;
    }
    filled = rec.filledValues();
    return true;
}

} // namespace

bool readProjectFile(const QByteArray& bytes, Model& m, common::ProjectData& p, QString* problem,
                     common::FilledValues* filled)
{
    if (problem)
        problem->clear();
    if (filled)
        filled->clear();
    common::FilledValues named;
    // Read into copies: a refused file leaves both as they were.
    Model model = m;
    common::ProjectData project = p;
    QString why;
    if (!readInto(bytes, model, project, why, named)) {
        if (problem)
            *problem = why;
        return false;
    }
    m = std::move(model);
    p = std::move(project);
    if (filled)
        *filled = named;
    return true;
}

} // namespace timberwall
