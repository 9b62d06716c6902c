#pragma once

// Whether the entered sk and q are the values of the site: both checks store
// the entered value rounded to two decimals and mark it freely chosen when
// it differs from the site's.

#include "programs/contrafter/model/model.h"

#include <QString>

#include <vector>

namespace contrafter {

void CheckSnowLoadInput(Model& m);
void CheckVelocityPressureInput(Model& m);

// q of the site: the simplified table up to 25 m (10 m in zone 8), which
// the altitude does not raise, else the height profile over qref.
double expectedVelocityPressure(const Position& p, double qref);

struct BaseLoadNote {
    QString title;
    QString text;
};

// The notes that committing the base loads shows, in their order, after
// both checks have run.
std::vector<BaseLoadNote> baseLoadNotes(const Model& m);

} // namespace contrafter
