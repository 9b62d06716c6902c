#pragma once

// Standard systems built from a few dimensions, and the system that a CAD
// exchange file supplies. Both write the model only when they succeed.

#include <QString>

#include "programs/planeframe/model/model.h"

namespace planeframe {

// System types of the standard-systems dialog.
enum StandardSystemType : int {
    ParallelChordTruss = 1,
    FrameSystem = 2,
    GableTruss = 3,
    ContinuousBeam = 4,
    ContinuousColumn = 5,
    ContinuousRafter = 6,
    CollarBeamRoof = 7,
    RafterRoof = 8,
    SemicircularArch = 9,
    CadImport = 10,
};

// The six parameter boxes as the dialog holds them.
struct StandardSystemParameters {
    double FieldCount = 4;
    double StoreyCount = 1;
    double SystemLength = 10;
    double SystemHeight = 4;
    float ArchRadius = 5;
    Int16 ArchPartCount = 10;
};

// Result of a generator run: success, or the message (a message code or a
// text of its own, title "Hinweis") and the parameter box (0..5) that takes
// the focus.
struct StandardSystemOutcome {
    int code = 0;
    int box = -1;
    QString text;
    bool ok() const { return code == 0 && text.isEmpty(); }
};

// Empties the node and bar loads and sets LoadCaseCount to 0; load-case
// factors, categories and combinations stay.
void ClearLoadInput(Model& m);

// Empties the load input, then builds the chosen type into the model; the
// support springs and rotations and the bar properties keep what they held.
// A refused value leaves the system as it was. Type 10 keeps the model (the
// imported one) and sets only the truss flag. Every successful run ends with
// the node-connection pass.
StandardSystemOutcome GenerateStandardSystem(Model& m, int type, const StandardSystemParameters& p);

// At every node the lowest-numbered bar touching it is made rigid in bending
// there.
void ConnectBarsAtNodes(Model& m);

// Reads a CAD exchange file's text into the model (nodes, bars, 8 timber
// sections, hinged supports); springs, support rotations and bar properties
// keep what they held, the loads stay until the take-over. Returns an
// empty string on success; otherwise the reason, and the model is untouched.
QString ImportCadExchangeText(Model& m, const QByteArray& text);

// The same for a file; a file that cannot be read is refused.
QString ImportCadExchangeFile(Model& m, const QString& fileName);

// The message that refuses a damaged file.
QString CadImportRefusalText(const QString& reason);

} // namespace planeframe
