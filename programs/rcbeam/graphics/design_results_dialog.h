#pragma once

#include "programs/rcbeam/design/design_results.h"

#include "platform/ui/form.h"

#include <QPointer>

class QLabel;
class QPushButton;

namespace platform {
class ListView;
}

namespace rcbeam {

class Form19;

// "  Stahlbeton - Bemessung nach DIN 1045-1": bending steel per support and
// span and the shear values per support. The window below it (the
// limit-values dialog) is hidden and disabled while it is open.
class Form20 : public platform::Form {
public:
    Form20(const Model& model, const DesignResults& results, QWidget* below = nullptr);
    ~Form20() override;

    platform::ListView* ListView1; // supports
    platform::ListView* ListView2; // spans
    platform::ListView* ListView3; // shear per support
    QPushButton* ComRiss;
    QPushButton* ComEnde;
    // Under the lists where a minimum steel they show has no meaning.
    QLabel* MinimumNote;
    QLabel* ShearNote;

    void ComRiss_Click();
    void ComEnde_Click();
    Form19* crackDialog() const { return crack_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;

private:
    void fillSupports();
    void fillSpans();
    void fillShear();
    bool minimumMarked_ = false;
    bool shearMarked_ = false;

    const Model& m_;
    const DesignResults& d_;
    QPointer<QWidget> below_;
    QPointer<Form19> crack_;
};

// "   Nachweis der Rissweitenbegrenzung": the crack-width limitation per
// support and span.
class Form19 : public platform::Form {
public:
    Form19(const Model& model, const DesignResults& results, QWidget* below = nullptr);

    platform::ListView* ListView1; // supports
    platform::ListView* ListView2; // spans
    QPushButton* ComEnde;

    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;

private:
    const Model& m_;
    const DesignResults& d_;
    QPointer<QWidget> below_;
};

} // namespace rcbeam
