#pragma once

// The kmod of the actions on a timber roof member by service class and the
// site's altitude, as both roof programs take them.

namespace roof {

struct ActionKmod {
    double permanent, snow, wind, shortTerm;
};
ActionKmod actionKmod(int serviceClass, double siteAltitude);

} // namespace roof
