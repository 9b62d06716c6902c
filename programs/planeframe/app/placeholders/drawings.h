#pragma once

#include "programs/planeframe/shell/model.h"

#include <QString>

namespace planeframe {

class Form1;

// Stand-in for the drawing members of the main window (system drawing,
// result diagrams, limit lines, soil pressures) and its zoom, screenshot and
// print handlers. It keeps their outward effects on the window: the drawing
// area is cleared, the view's value flag follows the " Werte" switch, and the
// screenshot and print buttons become usable. The diagrams themselves come
// with the drawing work.
class Drawings {
public:
    explicit Drawings(Form1& window) : w_(window) {}

    void Zeichnen1(Int16& lfall);
    void Zeichnen2(Int16& lfall);
    void Zeichnen3(Int16& lfall);
    void Zeichnen4(Int16& lfall);
    void Zeichnen5(Int16& lfall);
    void Zeichnen6(Int16& lfall);
    void Zeichnen7();
    void Zeichnen8();
    void Zeichnen9();
    void Zeichnen10();
    void Zeichnen11(Int16& lfall);

    // The drawing of a view (1..11), as the main window calls it.
    void draw(int view, Int16 resultSet);

    // Zoom-out, screenshot and print of the current graphic.
    void ComZoomAus_Click();
    void ComScreenshot_Click();
    void ComDruck_Click();

    // The last drawing made (its view, 0 for none) and its result set.
    int lastView = 0;
    int lastResultSet = 0;
    int drawCount = 0;

private:
    void begin(int view, int lfall, bool flagFromToggle);
    Form1& w_;
};

} // namespace planeframe
