#include "programs/contrafter/graphics/system_pictures.h"

#include "programs/contrafter/graphics/additional_load_drawing.h"
#include "programs/contrafter/graphics/base_load_drawing.h"

#include "platform/ui/picture_box.h"

namespace contrafter {

QImage systemPictureImage(const Model& m, int graphic, int showValues, double fontZoom,
    platform::ColorValue background)
{
    platform::PictureBox box;
    box.setBackColor(background);
    box.Move(0, 0, 15015, 10335);
    box.setFontName(QStringLiteral("MS Sans Serif"));
    box.setFontSize(8.25);
    box.setFontBold(true);
    if (graphic == 2)
        Form14Zeichnen111(box, m, showValues, fontZoom);
    else
        Form16Zeichnen111(box, m, showValues);
    return box.Image();
}

} // namespace contrafter
