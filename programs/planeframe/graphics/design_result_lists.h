#pragma once

#include "programs/planeframe/design/design_state.h"
#include "programs/planeframe/model/model.h"

#include "platform/ui/form.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class QPushButton;

namespace platform {
class ListView;
class TabPages;
} // namespace platform

namespace planeframe {

// The utilization text of the lists: "0.00", with " !!!" above 1.
QString MarkedUtilization(double eta);

// The design result lists "  Bemessungsergebnisse ": four tabs (steel,
// timber, concrete, free sections) with eight lists, bar by bar.
class Form36 : public platform::Form {
public:
    struct Links {
        QPointer<QWidget> graphicsWindow;            // disabled while open
        std::function<void()> showThumbnail;         // the system thumbnail beside the lists
        std::function<void(Int16 bar)> highlightBar; // a row click
        std::function<void()> closeThumbnail;
    };

    Form36(const Model& model, const DesignState& design, Links links);

    platform::TabPages* SSTab1 = nullptr;
    // ListView[1] .. ListView[8]; index 0 is unused.
    std::array<platform::ListView*, 9> ListView{};
    QPushButton* ComAbbruch = nullptr;
    Int16 ClickedBar = 0;

    void ShowDesignResultLists();
    void ComAbbruch_Click();
    void ListView_ItemClick(int list);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    const Model& model_;
    const DesignState& design_;
    Links links_;
};

} // namespace planeframe
