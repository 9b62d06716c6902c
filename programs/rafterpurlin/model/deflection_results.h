#pragma once

#include "common/core/array.h"

namespace rafterpurlin {

// The serviceability check: instantaneous, net final and final deflection
// as resultants of both axes, against the chosen limits.
struct DeflectionResults {
    double Psi0Snow = 0, Psi2Snow = 0, Psi0Wind = 0.6, Psi2Wind = 0;
    float Kdef = 0;
    // (member, point 0..100, combination 1..20).
    common::Array<double, 3> DeflQInstZ, DeflQInstY, DeflQInstRes, DeflNetFinZ, DeflNetFinY, DeflNetFinRes;
    common::Array<double, 3> DeflFinZ, DeflFinY, DeflFinRes;
    // Per member: span number, 100 left, 200 right cantilever.
    common::Array<int, 1> MemberFieldCode;
    common::Array<double, 1> MemberExtremeDeflQInst, MemberExtremeDeflNetFin, MemberExtremeDeflFin;
    // Per field slot (cm).
    common::Array<double, 1> AllowedDeflQInst, AllowedDeflNetFin, AllowedDeflFin;
    double EtaDeflQInstField = 0, EtaDeflNetFinField = 0, EtaDeflFinField = 0;
    double EtaDeflQInstCantilever = 0, EtaDeflNetFinCantilever = 0, EtaDeflFinCantilever = 0;
    float FieldDeflQInst = 0, FieldDeflNetFin = 0, FieldDeflFin = 0;
    float CantileverDeflQInst = 0, CantileverDeflNetFin = 0, CantileverDeflFin = 0;
    // (point 0..100, member, 1..2): component 1 the line, 2 stays 0.
    common::Array<double, 3> FinDeflLineZ, FinDeflLineY;
    common::Array<double, 1> FinDeflExtremeZ, FinDeflExtremeY;
    common::Array<float, 1> FinDeflExtremeZAt, FinDeflExtremeYAt;
    double FinDeflMaxAbsZ = 0, FinDeflMaxAbsY = 0;
};

} // namespace rafterpurlin
