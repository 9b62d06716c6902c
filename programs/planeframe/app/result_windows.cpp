#include "programs/planeframe/app/result_windows.h"

#include "programs/planeframe/analysis/analysis_context.h"
#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/app/output_choice.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/graphics/bar_force_table.h"

#include "common/ui/print_settings_dialog.h"

#include <memory>

namespace planeframe {

namespace {

ResultWindowLinks linksFor(Form1& main, QWidget* opener)
{
    ResultWindowLinks l;
    l.opener = opener;
    // Each window shows its own thumbnail and closes it again.
    auto thumb = std::make_shared<QPointer<Form26>>();
    l.showThumbnail = [&main, thumb] {
        if (!*thumb)
            *thumb = &thumbnailWindow(main);
        (*thumb)->show();
    };
    l.markNode = [thumb](double node) {
        if (*thumb)
            (*thumb)->Zeichnen999(node);
    };
    l.markBar = [&main, thumb](double bar) {
        Form26* t = thumb->data();
        if (!t)
            t = dynamic_cast<Form26*>(main.openWindow("Form26"));
        if (t)
            t->Zeichnen99(bar);
    };
    l.closeThumbnail = [thumb] {
        if (*thumb)
            (*thumb)->unload();
    };
    l.showPrintSettings = [&main] { common::showPrintSettingsDialog(main); };
    l.sums = [&main] { return main.analysis().loadReactionSums(); };
    l.logo = [&main] { return main.logoImage(); };
    return l;
}

} // namespace

Form16* makeForm16(Form1& main) { return new Form16(main.model(), main.model().Suite, linksFor(main, main.outputChoice())); }

Form20* makeForm20(Form1& main) { return new Form20(main.model(), main.model().Suite, linksFor(main, main.outputChoice())); }

Form14* makeForm14(Form1& main, QWidget* singleBarWindow)
{
    ResultWindowLinks l = linksFor(main, singleBarWindow);
    l.showThumbnail = {};
    l.closeThumbnail = {};
    return new Form14(main.model(), main.model().Suite, std::move(l));
}

Form32* makeForm32(Form1& main, QWidget* singleBarWindow)
{
    ResultWindowLinks l = linksFor(main, singleBarWindow);
    l.showThumbnail = {};
    l.closeThumbnail = {};
    return new Form32(main.model(), main.model().Suite, std::move(l), main.values().LineDiagramBar,
                      main.values().LineDiagramSlot);
}

Form9* makeForm9(Form1& main)
{
    SingleBarLinks single;
    single.enableCalculate = [&main] { main.setCalculateEnabled(true); };
    auto self = std::make_shared<QPointer<Form9>>();
    single.showLineDiagrams = [&main, self](Int16 bar, Int16 slot) {
        main.values().LineDiagramBar = bar;
        main.values().LineDiagramSlot = slot;
        main.own(makeForm32(main, self->data()))->showModeless(self->data());
    };
    single.showShortOverview = [&main, self](Int16 bar, Int16 slot) {
        main.model().CurrentLoadCase = slot;
        auto* f = main.own(new Form28(main.model()));
        f->DetailBar = bar;
        f->showModeless(self->data());
    };
    single.showLimitValues = [&main, self] { main.own(makeForm14(main, self->data()))->showModeless(self->data()); };
    auto* f = new Form9(main.model(), main.model().Suite, linksFor(main, main.outputChoice()), std::move(single));
    *self = f;
    return f;
}

namespace {

// The printout of an open result window: one bar (the bar to print) or all
// bars of the windows that show one bar at a time.
template <class Window>
void printBars(QWidget* open, bool oneBar, Int16 bar)
{
    auto* f = dynamic_cast<Window*>(open);
    if (!f)
        return;
    if (oneBar)
        f->Druck(bar);
    else
        f->druck2();
}

template <class Window>
void printWindow(QWidget* open)
{
    if (auto* f = dynamic_cast<Window*>(open))
        f->Druck();
}

} // namespace

void Form1::startPrintJob(int code)
{
    const Int16 bar = model_.Suite.print.PrintBarNumber;
    switch (code) {
    case 2:
    case 3: printBars<Form14>(openWindow("Form14"), code == 2, bar); break;
    case 6: printWindow<Form20>(openWindow("Form20")); break;
    case 10:
    case 11: printBars<Form9>(openWindow("Form9"), code == 10, bar); break;
    case 14: printWindow<Form32>(openWindow("Form32")); break;
    default: break;
    }
}

} // namespace planeframe
