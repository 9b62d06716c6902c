#include "programs/planeframe/app/placeholders/drawings.h"

#include "programs/planeframe/app/main_window.h"

#include "platform/ui/picture_box.h"

#include <QToolButton>

namespace planeframe {

void Drawings::begin(int view, int lfall, bool flagFromToggle)
{
    Model& m = w_.model();
    if (flagFromToggle && m.ShowValues.inRange(view))
        m.ShowValues(view) = m.ValuesToggle == 2 ? 1 : 0;
    w_.Picture1->Cls();
    w_.ComScreenshot->setEnabled(true);
    w_.ComDruck->setEnabled(true);
    lastView = view;
    lastResultSet = lfall;
    ++drawCount;
}

void Drawings::Zeichnen7() { begin(7, 0, true); }
void Drawings::Zeichnen8() { begin(8, 0, true); }
void Drawings::Zeichnen9() { begin(9, 0, true); }
void Drawings::Zeichnen10() { begin(10, 0, true); }
void Drawings::Zeichnen11(Int16& lfall) { begin(11, lfall, true); }

void Drawings::draw(int view, Int16 resultSet)
{
    switch (view) {
    case 1: Zeichnen1(resultSet); break;
    case 2: Zeichnen2(resultSet); break;
    case 3: Zeichnen3(resultSet); break;
    case 4: Zeichnen4(resultSet); break;
    case 5: Zeichnen5(resultSet); break;
    case 6: Zeichnen6(resultSet); break;
    case 7: Zeichnen7(); break;
    case 8: Zeichnen8(); break;
    case 9: Zeichnen9(); break;
    case 10: Zeichnen10(); break;
    case 11: Zeichnen11(resultSet); break;
    default: break;
    }
}

} // namespace planeframe
