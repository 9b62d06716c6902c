#pragma once

#include "programs/rafterpurlin/model/hinge_joint_results.h"

namespace rafterpurlin {

struct Model;

// Notch factor kv of a halving joint: type 2 straight, 4 hooked (others 1);
// h and L in cm.
double halvingJointKv(int type, double kn, double h, double L);
// Characteristic shear capacity of one nail (N): d in mm, ρk in kg/m³.
double nailRk(double d, double rhoK, bool predrilled);

void CheckHingeJoints(Model& m);
// The same for the hinge design dialog, whose washers under hung joints
// count with an enlarged area.
void DesignHingeJoint(Model& m);

} // namespace rafterpurlin
