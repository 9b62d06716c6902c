#pragma once

#include "common/ui/rich_text_writer.h"

#include <QString>

namespace beams {

// A table's heading in the result view: the heading in 10 pt bold
// underlined on a line of its own, then the column header in 8 pt
// underlined; the rows follow in 8 pt.
inline void reportTableHead(common::RichTextWriter& w, const QString& heading, const QString& header)
{
    w.ul(true);
    w.size(10);
    w.bold(true);
    w.br();
    w << heading;
    w.ul(false);
    w.br(2);
    w.bold(false);
    w.size(8);
    w.ul(true);
    w << header;
    w.br();
    w.ul(false);
}

} // namespace beams
