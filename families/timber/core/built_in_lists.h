#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace timber {

// The built-in lists; a position from 1 is the code the model stores.
const QStringList& FastenerTypeNames();
const QStringList& RibMaterialNames();
const QStringList& SheathingMaterialNames();
// The programs hold the material names in a list with room for 20; the
// entries after the built-in ones are empty.
inline constexpr int SheathingMaterialListSize = 20;
struct NailSize {
    QString name;
    double d;
    double l;
    double dk;
};
const std::vector<NailSize>& StandardNailSizes();

} // namespace timber
