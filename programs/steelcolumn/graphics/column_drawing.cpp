#include "programs/steelcolumn/graphics/column_drawing.h"

namespace steelcolumn {

ColumnDrawingData columnDrawingData(const Model& m)
{
    ColumnDrawingData d;
    d.SystemKind = m.SystemKind;
    d.HeadRestraint = m.HeadRestraint;
    d.HeldAtHeadOnly = m.HeldAtHeadOnly;
    d.ColumnHeight = m.ColumnHeight;
    d.ShowLoadValues = m.ShowLoadValues;
    d.NodeLoads = m.NodeLoads;
    d.NodeLoadCount = m.NodeLoadCount;
    d.BarLoads = m.BarLoads;
    d.BarLoadCount = m.BarLoadCount;
    d.ImpactLoadY = m.ImpactLoadY;
    d.ImpactLoadZ = m.ImpactLoadZ;
    d.ImpactHeightY = m.ImpactHeightY;
    d.ImpactHeightZ = m.ImpactHeightZ;
    d.FrameDesignNd = m.FrameDesignNd;
    d.FrameDesignMydHead = m.FrameDesignMydHead;
    d.FrameDesignMzdHead = m.FrameDesignMzdHead;
    d.FrameDesignMydFoot = m.FrameDesignMydFoot;
    d.FrameDesignMzdFoot = m.FrameDesignMzdFoot;
    d.FrameDesignVydMax = m.FrameDesignVydMax;
    d.FrameDesignVzdMax = m.FrameDesignVzdMax;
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
