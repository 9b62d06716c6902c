#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace timber {

// The built-in lists; a position from 1 is the code the model stores.
const QStringList& FastenerTypeNames();
const QStringList& RibMaterialNames();
const QStringList& SheathingMaterialNames();
struct NailSize {
    QString name;
    double d;
    double l;
    double dk;
};
const std::vector<NailSize>& StandardNailSizes();

} // namespace timber
