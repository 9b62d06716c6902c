#include "families/timber/core/project_head.h"

#include <limits>

namespace timber {

void readProjectHead(common::TextRecords& rec, common::ProjectData& p, common::Array<QString, 1>& preliminaryLines,
                     std::int16_t& remarkLineCount, common::Array<QString, 1>& remarkLines, int maxRemarkLines,
                     int countLimit)
{
    if (countLimit < 0)
        countLimit = maxRemarkLines;
    using F = common::RecordField;
    rec.read({F::value(p.ProjectName), F::value(p.PositionNumber), F::value(p.ProjectDate)});
    preliminaryLines.redim(common::Bounds{1, 3});
    for (int i = 1; i <= 3; ++i)
        rec.read({F::text(preliminaryLines(i))});
    rec.read({F::text(p.PositionText)});
    // A count below 1 stands for no line and is kept as it stood.
    if (!rec.read({F::count(remarkLineCount, {double(std::numeric_limits<std::int16_t>::min()), double(countLimit)})
                       .rounded()}))
        return;
    remarkLines.redim(common::Bounds{1, remarkLineCount > 0 ? int(remarkLineCount) : maxRemarkLines});
    for (int i = 1; i <= remarkLineCount; ++i)
        rec.read({F::text(remarkLines(i))});
}

} // namespace timber
