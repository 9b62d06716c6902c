#pragma once

// Small helpers the checks share.

#include "programs/timberbeam/model/model.h"

#include "platform/core/number_format.h"

namespace timberbeam {

inline constexpr double kPi = 3.14159265358979;

// Solid softwood C14 to C50.
inline bool isSoftwood(const Model& m)
{
    return m.MaterialIndex >= 1 && m.MaterialIndex <= 12;
}

inline bool isGlulam(const Model& m)
{
    return m.MaterialIndex >= 19 && m.MaterialIndex <= 26;
}

inline const common::UserMaterial* userMaterial(const Model& m)
{
    if (m.MaterialIndex != OtherMaterial || !m.UserMaterials.contains(m.userMaterialRow()))
        return nullptr;
    return &m.UserMaterials.at(m.userMaterialRow());
}

// KERTO-S, or a user material marked as KERTO-Q.
inline bool isKerto(const Model& m)
{
    if (m.MaterialIndex == 27 || m.MaterialIndex == 28)
        return true;
    const common::UserMaterial* u = userMaterial(m);
    return u && u->isKertoQ();
}

inline QString shownText(double v)
{
    return platform::formatNumber(v, "0.00");
}

} // namespace timberbeam
