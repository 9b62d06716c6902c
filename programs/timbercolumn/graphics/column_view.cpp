#include "programs/timbercolumn/graphics/column_view.h"

namespace timbercolumn {

steelcolumn::ColumnDrawingData columnDrawingData(const Model& m)
{
    steelcolumn::ColumnDrawingData d;
    d.SystemKind = m.SystemKind;
    d.HeadRestraint = m.HeadRestraint;
    d.HeldAtHeadOnly = m.HeldAtHeadOnly;
    d.ColumnHeight = m.ColumnHeight;
    d.ShowLoadValues = m.ShowLoadValues;
    d.NodeLoads = m.NodeLoads;
    d.NodeLoadCount = m.NodeLoadCount;
    d.BarLoads = m.BarLoads;
    d.BarLoadCount = m.BarLoadCount;
    return d;
}

steelcolumn::ColumnDrawingOptions columnDrawingOptions(int view, double zoom, bool equalScale)
{
    steelcolumn::ColumnDrawingOptions o;
    o.view = view == 2 ? steelcolumn::ColumnView::Z : steelcolumn::ColumnView::Y;
    o.zoom = zoom;
    o.equalLoadScaling = equalScale;
    o.variant = steelcolumn::ColumnDrawingVariant::Timber;
    return o;
}

} // namespace timbercolumn
