/*
 * Sets a timber beam position to its starting input and supplies the material values it works
 * with. Constructing a Model runs resetInput, which gives the tables their bounds and fills the
 * strengths from a built-in class. Built-in classes take their strengths from the common library
 * and their shear modulus from a table kept here, both by the same class number. For a user
 * material, userMaterialRow turns the stored number into a table row, and userMaterialValues lays
 * that row over the values already shown.
 */
#include "programs/timberbeam/model/model.h"

#include "common/core/timber_strengths.h"
#include "platform/core/number_format.h"

#include <limits>

namespace timberbeam {

namespace {

// G,mean of the built-in classes 1..28 [N/mm²]; D50 has 850.
constexpr std::array<double, 28> kShearModulus = {440, 500, 560, 590, 630, 690, 720, 750, 810, 880,
                                                  940, 1000, 600, 650, 700, 850, 1060, 1200, 720, 590,
                                                  780, 720, 850, 780, 910, 850, 500, 500};

} // namespace

Model::Model()
{
    resetInput(*this);
}

// Gives 0 for a span outside the table's rows. The table has 20 rows whatever SpanCount says, so a
// number above SpanCount but within the table returns what that row holds.
double Model::spanLength(int span) const
{
    return SpanData.inRange(span, 1) ? SpanData(span, 1) : 0.0;
}

// Halves go to the even row: 2.5 gives row 2, 3.5 gives row 4.
int Model::userMaterialRow() const
{
    // A number beyond an int names no row of the table (row 0 is none).
    const double row = platform::roundHalfEven(UserMaterialIndex);
    // The range is tested on the double because converting a value beyond int is undefined. NaN
    // fails both comparisons and so gives 0.
    return row >= std::numeric_limits<int>::min() && row <= std::numeric_limits<int>::max() ? int(row) : 0;
}

void resetInput(Model& m)
{
    m.SpanCount = 1;
    m.SpanData.redim(Bounds{1, 2 * MaxSpans}, Bounds{0, 2});
    m.SpanData(1, 0) = 1;
    m.SpanData(1, 1) = 5;
    m.SpanData(1, 2) = 1;
    m.LeftEndCondition = m.RightEndCondition = 0;
    m.LeftCantileverLength = m.RightCantileverLength = 0;
    m.GirderCount = 1;
    m.SectionWidth = 10;
    m.SectionHeight = 20;
    // Repeats span 1 and its 5 m from SpanData above; the three must agree.
    m.LongestSpan = 1;
    m.LongestSpanLength = 5;

    m.MaterialIndex = 6;
    m.UserMaterialIndex = 1;
    // The number must be the one in MaterialIndex, or the strengths would belong to another class
    // than the one selected.
    const MaterialValues c24 = builtInMaterial(6);
    m.CompressionStrengthPerpendicular = c24.fc90k;
    m.BendingStrength = c24.fmk;
    m.ShearStrength = c24.fvk;
    m.CompressionStrengthParallel = c24.fc0k;
    m.ElasticModulusMean = c24.e0mean;
    m.ShearModulusMean = c24.gmean;
    m.MaterialFactor = 1.3;

    m.FireDesign = false;
    m.FireDuration = 1;
    m.FireExposureSides = 1;
    m.VibrationCheck = false;

    m.LoadCount = m.CantileverLoadCount = 0;
    // One row is kept even with no loads; the count, not the table's size, says how many rows are
    // in use.
    m.LoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
    m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
    m.BeamLoadGz = m.BeamLoadQz = m.BeamLoadGy = m.BeamLoadQy = 0;
    m.BeamLoadSz = m.BeamLoadWz = m.BeamLoadQsz = m.BeamLoadSy = m.BeamLoadWy = m.BeamLoadQsy = 0;
    m.UniformLoadActionKind = 1;
    m.SelfWeightOn = true;
    m.TimberUnitWeight = 6;
    m.SnowWindPerSpan = m.AccidentalSnow = m.SnowExceptionalOnly = false;
    m.SiteAltitude = 300;
    m.LoadRemarks.redim(Bounds{1, 3}, Bounds{1, MaxLoadRows});
    m.PointLoadNearSupport.redim(Bounds{1, MemberSlots}, Bounds{1, 2});

    m.SupportWidths.redim(Bounds{1, SupportSlots});
    m.SupportKc90.redim(Bounds{1, SupportSlots});
    // All 50 slots are filled, not just the two supports of a single span, so supports of spans
    // added later start with usable values.
    for (int i = 1; i <= SupportSlots; ++i) {
        m.SupportWidths(i) = NewSupportWidth;
        m.SupportKc90(i) = NewSupportKc90;
    }
    m.CommonKc90 = 1;

    m.ServiceClass = 1;
    m.LoadDurationClass = 2;
    m.ImposedLoadCategory = 1;
    // A divisor in hundreds: 3 means l/300, about 1.67 cm for the 5 m span, and 2 means l/200, 2.5
    // cm.
    m.DeflLimitQInst = 3;
    m.DeflLimitNetFin = 2;
    m.DeflLimitFin = 2;
    m.CantileverPositiveOnly = m.CantileverDoubleLimit = true;
    m.KdefWetIncrease = false;
    m.GlulamFmIncrease = m.KertoFmReduction = true;
    m.LateralBucklingCheckOn = false;
    m.LateralBucklingLength = 1;
    m.ShearAtDistanceH = true;
    m.ShearIncrease = m.ReservedFlag = m.OsbFactors = false;
    m.ReduceNearSupportLoads = m.BearingOverhang = true;

    m.RemarkLines.redim(Bounds{1, RemarkBoxLineCount + 1});
    m.RemarkLineCount = 0;
    m.AdditionalRemarkLines.redim(Bounds{1, MaxRemarkLines});
    m.AdditionalRemarkLineCount = 0;
    m.PrintPicturePath.clear();
    m.PrintPictureHeight = Cell(0);
    m.PrintPictureWidth = 0;
    m.CombinationTexts.redim(Bounds{1, 10});
}

QString materialName(int index)
{
    return common::timberClassName(index);
}

MaterialValues builtInMaterial(int index)
{
    // Keeps the table index below within 0 to 27; number 29, the free material, and numbers out of
    // range get all zeros.
    if (index < 1 || index >= OtherMaterial)
        return {};
    const common::TimberStrengths s = common::timberClassStrengths(index);
    return {s.fc90k, s.fmk, s.fvk, s.fc0k, s.e0mean, kShearModulus[std::size_t(index - 1)]};
}

MaterialValues userMaterialValues(const common::UserMaterialTable& t, int number, const MaterialValues& shown)
{
    MaterialValues v = shown;
    if (t.contains(number)) {
        const common::UserMaterial& u = t.at(number);
        using F = common::UserMaterial::Field;
        // A text that is no number leaves its box as it stands.
        auto take = [&](double& x, F f) {
            // Set only when toNumber succeeds, so it must not be read otherwise.
            double d;
            if (u.values[std::size_t(f)].toNumber(d))
                x = d;
        };
        take(v.fc90k, F::Fc90k);
        take(v.fmk, F::Fmk);
        take(v.fvk, F::Fvk);
        take(v.fc0k, F::Fc0k);
        take(v.e0mean, F::E0mean);
        take(v.gmean, F::Gmean);
    }
    // Runs last, so it also fills zeros that came from the shown values. With 11000 shown for
    // E0,mean, a text in the row leaves 11000, while a 0 in the row ends as 10000. Negative values
    // pass unchanged.
    auto orDefault = [](double& x, double d) {
        if (x == 0)
            x = d;
    };
    orDefault(v.fc90k, 3.0);
    orDefault(v.fmk, 24);
    orDefault(v.fvk, 3.0);
    orDefault(v.fc0k, 15);
    orDefault(v.e0mean, 10000);
    orDefault(v.gmean, 700);
    return v;
}

} // namespace timberbeam
