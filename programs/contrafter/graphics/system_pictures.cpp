#include "programs/contrafter/graphics/system_pictures.h"

#include "programs/contrafter/graphics/additional_load_drawing.h"
#include "programs/contrafter/graphics/base_load_drawing.h"

#include "platform/ui/picture_box.h"

namespace contrafter {

void drawSystemPicture(platform::Canvas& box, const Model& m, int graphic, int showValues, double fontZoom,
    platform::ColorValue background)
{
    box.setFontName(QStringLiteral("MS Sans Serif"));
    box.setFontSize(8.25);
    box.setFontBold(true);
    const auto draw = [&] {
        if (graphic == 2)
            Form14Zeichnen111(box, m, showValues, fontZoom);
        else
            Form16Zeichnen111(box, m, showValues);
    };
    // The window's load draws the picture once; the printed one is the
    // second drawing, whose support numbers keep the face the first left.
    draw();
    box.setBackColor(background);
    draw();
}

QImage systemPictureImage(const Model& m, int graphic, int showValues, double fontZoom,
    platform::ColorValue background)
{
    platform::PictureBox box;
    box.Move(0, 0, 15015, 10335);
    drawSystemPicture(box, m, graphic, showValues, fontZoom, background);
    return box.Image();
}

} // namespace contrafter
