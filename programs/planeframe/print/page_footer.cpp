#include "programs/planeframe/print/page_footer.h"

namespace planeframe {

bool printsFooter(const common::SuiteSettings& s)
{
    const common::Cell& on = s.header.PrintFooter;
    return !on.isEmpty() && on.num() == -1;
}

void Projektdaten(platform::Canvas& c, const common::SuiteSettings& s)
{
    if (!printsFooter(s))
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

void PrintHeaderBoxes(platform::Canvas& c, int t, double left, double innerLeft, double innerRight)
{
    using platform::LineKind;
    using platform::QBColor;
    if (t != common::kNoHeaderTemplate)
        c.Line(left, 5, 195, 23, QBColor(0), LineKind::Box);
    if (t == 0 || t == 1 || t == 3) {
        c.Line(innerLeft, 23.3, 197, 25, QBColor(8), LineKind::FilledBox);
        c.Line(195.3, 8, 197, 23.3, QBColor(8), LineKind::FilledBox);
    }
    if (t == 3 || t == 4)
        c.Line(innerLeft, 7.5, innerRight, 20.5, QBColor(0), LineKind::Box);
}

} // namespace planeframe
