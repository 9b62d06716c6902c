#pragma once

// The design cases and utilisations of one combination, shared by the cold
// and the fire checks.

#include "programs/timbercolumn/model/model.h"

#include <optional>

namespace timbercolumn::detail {

enum class Member { Free, HeldInY, HeldInZ };

// Moment magnitudes at the point of the largest My (1) and of the largest
// Mz (3), and N with its sign (tension positive) [kNm, kN].
struct Forces {
    double my1 = 0, mz1 = 0, my3 = 0, mz3 = 0, n = 0;
};

struct Resistance {
    double area = 0, wy = 0, wz = 0;
    double kcY = 1, kcZ = 1, km = 0.7, kcrit = 1;
    bool kcritOnZ = false;
    double fmd = 0, fc0d = 0, ft0d = 0; // kN/cm²
    // Why kc or kcrit cannot be worked out (a modulus not above 0), or null.
    const char* kcMissing = nullptr;
    const char* kcritMissing = nullptr;
};

struct Outcome {
    int designCase = 1;
    double stress = 0;
    std::optional<double> buckling;
};

// The five governing values of combination c: magnitudes below 0,1 kNm
// count as 0, and the member keeps only the moments it takes.
Forces forcesOf(const common::Array<float, 3>& governing, int c, Member member);
Outcome evaluate(Member member, const Forces& f, const Resistance& r);

// Whether the strengths a design case divides by are there (> 0): bending
// fm,d, tension ft,0,d, compression fc,0,d; a case without forces needs none.
bool strengthsOfCase(int designCase, const Resistance& r);

// Why the kcrit (stressGap) or the kc and kcrit (bucklingGap) a combination
// depends on cannot be worked out, or null when it needs none of them.
const char* stressGap(Member member, const Forces& f, const Resistance& r);
const char* bucklingGap(Member member, const Forces& f, const Outcome& o, const Resistance& r);
// Keeps in stress and buckling the first such reason of the combinations.
void keepGaps(Member member, const Forces& f, const Outcome& o, const Resistance& r, const char*& stress,
              const char*& buckling);

} // namespace timbercolumn::detail
