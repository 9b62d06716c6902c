#include "programs/steelcolumn/graphics/column_drawing.h"

namespace steelcolumn {

ColumnDrawingData columnDrawingData(const Model& m)
{
    ColumnDrawingData d;
    copySystemAndFrameForces(d, m);
    d.ShowLoadValues = m.ShowLoadValues;
    d.NodeLoads = m.NodeLoads;
    d.NodeLoadCount = m.NodeLoadCount;
    d.BarLoads = m.BarLoads;
    d.BarLoadCount = m.BarLoadCount;
    return d;
}

ColumnScales columnScales(const Model& m, const ColumnDrawingOptions& o)
{
    return columnScales(columnDrawingData(m), o);
}

void drawColumn(platform::Canvas& c, const Model& m, const ColumnDrawingOptions& o)
{
    drawColumn(c, columnDrawingData(m), o);
}

QImage columnPicture(const Model& m, const ColumnDrawingOptions& o, double widthTwips, double heightTwips)
{
    return columnPicture(columnDrawingData(m), o, widthTwips, heightTwips);
}

} // namespace steelcolumn
