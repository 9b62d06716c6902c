#include "programs/planeframe/print/page_footer.h"

namespace planeframe {

void Projektdaten(platform::Canvas& c, const common::SuiteSettings& s)
{
    // Only a true switch (-1) prints the footer.
    const common::Cell& on = s.header.PrintFooter;
    if (on.isEmpty() || on.num() != -1)
        return;
    c.setDrawWidth(5);
    c.Line(20, 274, 195, 280, platform::QBColor(0), platform::LineKind::Box);
    c.setFontSize(8);
    c.setFontBold(true);
    c.setCurrentX(25);
    c.setCurrentY(275);
    c.Print(QStringLiteral("Projekt :  ") + s.project.ProjectName.str());
    c.setCurrentX(155);
    c.setCurrentY(275);
    c.Print(QStringLiteral("Position :  ") + s.project.PositionNumber.str());
    c.setFontBold(false);
    c.setDrawWidth(1);
}

} // namespace planeframe
