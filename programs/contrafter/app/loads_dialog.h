#pragma once

#include "programs/contrafter/model/model.h"

#include "platform/ui/form.h"
#include "platform/ui/twips.h"

#include <QString>

#include <functional>
#include <utility>

namespace contrafter {

// The frame of the base- and additional-load dialogs: a fixed, topmost
// window without control box that previews the keys, and what it asks of
// the main window: reset the results, take the inputs over, mark the
// position changed.
class LoadsDialog : public platform::Form {
protected:
    LoadsDialog(Model& m, std::function<void()> ruecksetzen, std::function<void()> zuweisen,
                std::function<void()> markChanged, const QString& title, double width, double height)
        : m_(m)
        , ruecksetzen_(std::move(ruecksetzen))
        , zuweisen_(std::move(zuweisen))
        , markChanged_(std::move(markChanged))
    {
        setWindowTitle(title);
        platform::setTwipsSize(this, width, height);
        setFixedBorder(true);
        setControlBox(false);
        setTopmost(true);
        setKeyPreview(true);
    }

    Model& m_;
    std::function<void()> ruecksetzen_, zuweisen_, markChanged_;
};

} // namespace contrafter
