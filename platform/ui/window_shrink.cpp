#include "platform/ui/window_shrink.h"

#include "platform/ui/form.h"
#include "platform/ui/twips.h"

#include <QPoint>
#include <QSize>
#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr const char* StepsProperty = "_bramil_shrink_steps";
// The width in twips the window was last given by a shrink step: a step
// takes its width off it, so a shrink that a click let through meanwhile
// leaves the width it reached to the one still running.
constexpr const char* WidthProperty = "_bramil_shrink_width";

} // namespace

bool shrinkWindow(Form& form, int heightStep, int widthStep, ShrinkSize counted)
{
    if (heightStep <= 0)
        return false;
    // Title bar and border, in pixels, where the outer size is counted.
    const auto frame
        = [&] { return counted == ShrinkSize::Outer ? form.frameGeometry().size() - form.size() : QSize(0, 0); };
    QVariantList steps;
    QSize extra = frame();
    form.setProperty(WidthProperty, int(std::lround(pixelsToTwips(form.width() + extra.width()))));
    const QPointer<Form> alive(&form);
    for (int h = int(std::lround(pixelsToTwips(form.height() + extra.height()))); h >= 0; h -= heightStep) {
        doEvents();
        if (!alive)
            return false;
        const int width = std::max(0, form.property(WidthProperty).toInt() - widthStep);
        form.setProperty(WidthProperty, width);
        steps << QVariant(QPoint(h, width));
        // A window of no size at all is not drawn; one pixel stands for 0.
        extra = frame();
        form.setFixedSize(std::max(twipsToPixels(width) - extra.width(), 1),
                          std::max(twipsToPixels(h) - extra.height(), 1));
    }
    form.setProperty(StepsProperty, steps);
    return true;
}

std::vector<std::pair<int, int>> lastShrinkSteps(const Form& form)
{
    std::vector<std::pair<int, int>> out;
    for (const QVariant& v : form.property(StepsProperty).toList()) {
        const QPoint p = v.toPoint();
        out.emplace_back(p.x(), p.y());
    }
    return out;
}

} // namespace platform
