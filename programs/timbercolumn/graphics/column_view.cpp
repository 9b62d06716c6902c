/*
 * Prepares the input of the family's elevation drawing: one function takes the column's values
 * from the model, the other turns view, zoom and load scaling into the options of the timber
 * variant.
 */
#include "programs/timbercolumn/graphics/column_view.h"

namespace timbercolumn {

columns::ColumnDrawingData columnDrawingData(const Model& m)
{
    columns::ColumnDrawingData d;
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

columns::ColumnDrawingOptions columnDrawingOptions(int view, double zoom, bool equalScale)
{
    columns::ColumnDrawingOptions o;
    // A number other than 2 shows the Y view.
    o.view = view == 2 ? columns::ColumnView::Z : columns::ColumnView::Y;
    o.zoom = zoom;
    o.equalLoadScaling = equalScale;
    o.variant = columns::ColumnDrawingVariant::Timber;
    return o;
}

} // namespace timbercolumn
