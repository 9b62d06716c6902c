#pragma once

namespace contrafter {

struct Model;

// The 20 load-case combinations at every point of every member and the
// governing design values at the member ends (support) and inside (field).
void CombineLoadCases(Model& m);

} // namespace contrafter
