#include "platform/ui/window_shrink.h"

#include "platform/ui/form.h"
#include "platform/ui/twips.h"

#include <QPoint>
#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr const char* StepsProperty = "_bramil_shrink_steps";

} // namespace

bool shrinkWindow(Form& form, int heightStep, int widthStep)
{
    if (heightStep <= 0)
        return false;
    QVariantList steps;
    int width = int(std::lround(twipsWidth(&form)));
    const QPointer<Form> alive(&form);
    for (int h = int(std::lround(twipsHeight(&form))); h >= 0; h -= heightStep) {
        doEvents();
        if (!alive)
            return false;
        width = std::max(0, width - widthStep);
        steps << QVariant(QPoint(h, width));
        // A window of no size at all is not drawn; one pixel stands for 0.
        form.setFixedSize(std::max(twipsToPixels(width), 1), std::max(twipsToPixels(h), 1));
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
