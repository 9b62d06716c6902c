/*
 * Service classes 1 and 2 take the higher factors, and the lower snow factors apply only above
 * 1000 m, not at it.
 */
#include "families/roof/core/action_kmod.h"

namespace roof {

ActionKmod actionKmod(int serviceClass, double siteAltitude)
{
    const bool dry = serviceClass == 1 || serviceClass == 2;
    ActionKmod k;
    k.permanent = dry ? 0.6 : 0.5;
    k.snow = siteAltitude > 1000 ? (dry ? 0.8 : 0.65) : (dry ? 0.9 : 0.7);
    k.wind = dry ? 0.9 : 0.7;
    k.shortTerm = dry ? 0.9 : 0.7;
    return k;
}

} // namespace roof
