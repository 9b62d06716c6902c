#pragma once

#include "platform/ui/form.h"

#include <array>

class QLabel;
class QPushButton;

namespace platform {
class ListView;
}

namespace roof {
struct UpliftList;
}

namespace rafterpurlin {

struct Model;

// The suction results of the purlin's supports, in node order.
roof::UpliftList purlinUpliftList(const Model& m);

// " Ergebnisse einsehen": the characteristic support forces per support and
// base load case, and the way to the suction results.
class ResultsListWindow : public platform::Form {
public:
    explicit ResultsListWindow(const Model& m);

    std::array<QLabel*, 4> Label1{}; // 0 and 3
    platform::ListView* ListView1 = nullptr;
    platform::ListView* ListView3 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* ComSog = nullptr;
    QPushButton* Comm2 = nullptr;

    void FillResultsList();
    void ComSog_Click();
    void Comm2_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    const Model& model_;
};

} // namespace rafterpurlin
