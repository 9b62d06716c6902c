#pragma once

namespace rafterpurlin {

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
    // Which checks could be made: 0 the notch ("Querzug / Schub"), k the
    // utilisation HingeEtak. A check left unmade says so in its own line.
    bool Made[7] = {};
    // The same slots: the stress or capacity a check's line names in
    // brackets was computed, also where the check itself could not be made
    // (the two force checks, 0 and the bolt tension, name none).
    bool Formed[7] = {};
};

} // namespace rafterpurlin
