#pragma once

#include "programs/rcbeam/model/model.h"

#include "families/beam/app/cantilever_loads_dialog.h"
#include "families/beam/app/print_picture_dialogs.h"

namespace rcbeam {

// What the beam dialogs edit, in the concrete beam's model: the cantilever
// loads with its 13 action types, and the print picture.
beams::CantileverLoadStore cantileverLoadStoreOf(Model& m);
beams::PrintPictureStore printPictureStoreOf(Model& m);

} // namespace rcbeam
