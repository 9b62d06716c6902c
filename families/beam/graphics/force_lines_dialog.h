#pragma once

#include "platform/ui/form.h"

#include <QPointer>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;

namespace platform {
class Canvas;
class ComboBox;
class PictureBox;
} // namespace platform

namespace beams {

// What the force lines per load case read of a beam program; the other
// beam programs supply theirs. Cantilever side 1 left, 2 right; points
// 0..500; cantilever points from the free end.
class ForceLinesSource {
public:
    virtual ~ForceLinesSource() = default;
    virtual int spanCount() const = 0;
    virtual double spanLength(int span) const = 0;
    virtual double cantileverLength(int side) const = 0; // 0 = none
    virtual int caseCount() const = 0;
    virtual QString caseName(int k) const = 0;
    virtual double spanMoment(int point, int span, int k) const = 0;
    virtual double spanShear(int point, int span, int k) const = 0;
    virtual double pointX(int point, int span) const = 0;
    virtual double cantileverMoment(int point, int side, int k) const = 0;
    virtual double cantileverShear(int point, int side, int k) const = 0;
    virtual double cantileverPointX(int point, int side) const = 0;
    virtual double supportMoment(int support, int k) const = 0;
    // The main drawing's zoom and drawing scale; 0 counts as 1.
    virtual double zoomFactor() const = 0;
    virtual double drawingScale() const = 0;
    // Load cases per span and per cantilever in the numbering (the concrete beam: 13).
    virtual int casesPerGroup() const { return 13; }
};

// "   Schnittkraftlinien für Einzellastfälle": moment and shear line of one
// load case over the whole beam.
class Form10 : public platform::Form {
public:
    Form10(std::unique_ptr<ForceLinesSource> source, QWidget* opener = nullptr);

    platform::PictureBox* Picture1;
    QLabel* Label1;
    platform::ComboBox* Combo1;
    QPushButton* ComEnde;
    int ShownLoadCase = 1;

    // The load case of list entry p (1 = first) with count cases, group
    // cases per span and cantilever.
    static int caseForEntry(int p, int count, bool left, bool right, int group = 13);
    void Combo1_Click();
    void DrawLoadCaseForceLines(int k);
    // The drawing of load case k on any surface.
    void drawForceLines(platform::Canvas& c, int k) const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;

private:
    std::unique_ptr<ForceLinesSource> src_;
    QPointer<QWidget> opener_;
};

} // namespace beams
