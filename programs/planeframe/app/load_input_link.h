#pragma once

#include "programs/planeframe/app/load_graphic_window.h"
#include "programs/planeframe/app/placeholders/stand_in_windows.h"

namespace planeframe {

class Form1;
class Form4;

// Opens the load input on the main window (disabled while it is open).
Form4* openLoadInput(Form1& main);

// Graphic load input "  Grafische Lasteingabe für Lastfall Nummer n"; its
// end shows the load input again on the same load case.
class Form244 : public StandInWindow {
public:
    explicit Form244(Form1& main);
    QPushButton* ComAbbruch;
    QPushButton* ComBeenden;
    void finish();

protected:
    void Form_Load() override;
};

} // namespace planeframe
