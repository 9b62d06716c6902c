#pragma once

#include "common/core/settings_files.h"
#include "common/ui/rich_text_writer.h"

#include <QString>

namespace beams {

// A table's heading in the result view: in 10 pt bold underlined on a line
// of its own, then an empty line.
inline void reportTableHeading(common::RichTextWriter& w, const QString& heading)
{
    w.ul(true);
    w.size(10);
    w.bold(true);
    w.br();
    w << heading;
    w.ul(false);
    w.br(2);
    w.bold(false);
}

// The heading, then the column header in 8 pt underlined; the rows follow
// in 8 pt.
inline void reportTableHead(common::RichTextWriter& w, const QString& heading, const QString& header)
{
    reportTableHeading(w, heading);
    w.size(8);
    w.ul(true);
    w << header;
    w.br();
    w.ul(false);
}

// The report's head after its title: project, position and date, then the
// filled remark lines 1 to count and an empty line.
template <class Lines>
void reportProject(common::RichTextWriter& w, const common::ProjectData& p, const Lines& remarks, int count)
{
    w << QStringLiteral("Projekt :\t") + p.ProjectName.str();
    w.br();
    w << QStringLiteral("Position :\t") + p.PositionNumber.str() + QStringLiteral("\t") + p.PositionText;
    w.br();
    w << QStringLiteral("Datum :\t") + p.ProjectDate.str();
    w.br(2);
    for (int k = 1; k <= count; ++k)
        if (remarks.inRange(k) && !remarks(k).isEmpty()) {
            w << remarks(k);
            w.br();
        }
    w.br();
}

// The end of the result view's report: the position's remark lines 1 to
// count after two empty lines, five more, and the view back at its start.
template <class Lines>
void finishReport(common::RichTextWriter& w, const Lines& lines, int count)
{
    w.br(2);
    for (int k = 1; k <= count; ++k) {
        if (lines.inRange(k))
            w << lines(k);
        w.br();
    }
    w.br(5);
    w.box().setSelStart(0);
}

} // namespace beams
