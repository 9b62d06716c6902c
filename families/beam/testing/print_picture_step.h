#pragma once

// The printout picture dialog of the beam programs as a step of their
// dialog round trips (common/testing/dialog_round_trip.h).

#include "common/testing/dialog_round_trip.h"
#include "families/beam/app/print_picture_dialogs.h"

namespace beams::test {

// "Grafik für Ausdruck", left by "Zurück", which stores the size it shows.
template <class Form>
common::test::DialogStep<Form> printPictureStep()
{
    return {"Grafik für Ausdruck",
            [](Form& f) { common::test::commit<Form12>(f.ComGrafik, &Form12::Command1); },
            {"a size not yet set shown as 100 mm, which \"Zurück\" stores: the picture's printed width and height",
             [](Form& f) {
                 f.model().PrintPictureWidth += 1;
                 f.model().PrintPictureHeight = common::Cell(f.model().PrintPictureHeight.num() + 1);
             }}};
}

} // namespace beams::test
