#include "programs/timberdiaphragm/app/load_wall_rules.h"

namespace timberdiaphragm {

InputCheck checkWalls(const std::vector<WallRow>& walls, const PlanExtents& plan)
{
    if (walls.empty())
        return {QStringLiteral("Es wurde noch keine Wand eingegeben!"), QStringLiteral("Hinweis"), false};
    const QString error = QStringLiteral("Fehler");
    for (std::size_t i = 0; i < walls.size(); ++i)
        for (std::size_t j = 0; j < walls.size(); ++j) {
            if (i == j)
                continue;
            // Start with start and end with end: a wall entered from its
            // other end is another wall.
            if (walls[i] == walls[j])
                return {QStringLiteral("Mindestens eine Wand ist deckungsgleich mit einer weiteren Wand, bitte "
                                       "korrigieren!"),
                        error, true};
        }
    for (const WallRow& w : walls)
        if (float(w[2] - w[0]) == 0.0f && float(w[3] - w[1]) == 0.0f)
            return {QStringLiteral("Mindestens eine Wand hat keine Länge, bitte korrigieren!"), error, true};
    const QString outside =
        QStringLiteral("Mindestens eine Wand liegt zumindest teilweise außerhalb vom Grundriss, bitte korrigieren!");
    for (const WallRow& w : walls)
        if (w[0] > plan.maxX || w[1] > plan.maxY || w[2] > plan.maxX || w[3] > plan.maxY)
            return {outside, error, true};
    for (const WallRow& w : walls)
        if (w[0] < plan.minX || w[1] < plan.minY || w[2] < plan.minX || w[3] < plan.minY)
            return {outside, error, true};
    return {};
}

InputCheck checkPointLoads(const std::vector<PointLoadRow>& loads, double bx, double by)
{
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const PointLoadRow& l = loads[i];
        // A force without a direction acts nowhere in the calculation while
        // the printout lists it; the project file refuses such a row too.
        if (l.direction != 1 && l.direction != 2 && l.fk != 0)
            return {QStringLiteral("Bei Einzellast Nr.%1 ist keine Richtung gewählt, bitte ergänzen!").arg(i + 1),
                    QStringLiteral("Fehler"), true};
        if ((l.direction == 1 && l.distance > by) || (l.direction == 2 && l.distance > bx))
            return {QStringLiteral("Bei Einzellast Nr.%1 ist der Abstand vom Nullpunkt zu groß, bitte korrigieren!")
                        .arg(i + 1),
                    QStringLiteral("Fehler"), true};
    }
    return {};
}

} // namespace timberdiaphragm
