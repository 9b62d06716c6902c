#pragma once

namespace rafterpurlin {

struct Model;

// The halving joint of the governing hinge.
struct HingeJointResults {
    double HingeVzd = 0, HingeVyd = 0;
    double NotchShearResistance = 0;
    double NotchKv = 0;
    double EtaNotchShear = 0;
    // By joint type: see the check.
    double HingeEta1 = 0, HingeEta2 = 0, HingeEta3 = 0, HingeEta4 = 0, HingeEta5 = 0, HingeEta6 = 0;
    double HingeBendingStress = 0, HingeBendingStressOblique = 0, HingeShearStress = 0;
    double NailShearResistance = 0, BoltTensionResistance = 0, BoltShearResistance = 0;
    double WasherPressure = 0;
    // Characteristic nail capacity (N), for the dialog.
    double NailRk = 0;
    bool NailsTooShort = false;
    bool NailsTooLong = false;
    // The check could be made (a section, a strength, fasteners).
    bool Possible = true;
};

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
