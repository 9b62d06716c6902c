#include "programs/planeframe/app/load_input_link.h"

#include "programs/planeframe/app/bar_list_dialog.h"
#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/app/print_dialog.h"
#include "programs/planeframe/app/result_windows.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/app/input/load_input_dialog.h"

#include "platform/ui/picture_box.h"

#include <QPointer>
#include <QPushButton>

namespace planeframe {

namespace {

// The main window and its windows as the load input sees them.
class MainWindowLoadInputHost : public LoadInputHost {
public:
    explicit MainWindowLoadInputHost(Form1& main) : main_(main) {}

    QWidget* mainWindow() override { return &main_; }
    void Zeichnen1(Int16& loadCase) override { main_.drawings().Zeichnen1(loadCase); }
    void setCalculateEnabled(bool on) override { main_.setCalculateEnabled(on); }
    void clearDrawing() override { main_.clearDrawing(); }
    void setDrawingContainerEnabled(bool on) override { main_.Picture2->setEnabled(on); }

    void showThumbnail() override
    {
        thumbnail_ = &thumbnailWindow(main_);
        thumbnail_->show();
    }
    void Zeichnen99(Int16 bar) override
    {
        if (thumbnail_)
            thumbnail_->Zeichnen99(bar);
    }
    void Zeichnen999(Int16 node) override
    {
        if (thumbnail_)
            thumbnail_->Zeichnen999(node);
    }
    void closeThumbnail() override
    {
        if (!thumbnail_)
            return;
        thumbnail_->setEnabled(true);
        thumbnail_->unload();
    }

    void showSelfWeights(QWidget* dialog) override
    {
        // The self weights mark bars in the thumbnail that the load input keeps.
        QPointer<Form26> thumbnail = thumbnail_;
        main_.own(makeForm13(main_, [thumbnail](Int16 bar) {
            if (thumbnail)
                thumbnail->Zeichnen99(bar);
        }))->showModeless(dialog);
    }
    void showLoadGraphic(QWidget* dialog) override { main_.own(new Form11(main_.model()))->showModeless(dialog); }
    void showGraphicInput() override { main_.own(new Form244(main_))->showModeless(&main_); }
    Int16& returnLoadCase() override { return main_.values().ReturnLoadCase; }

private:
    Form1& main_;
    QPointer<Form26> thumbnail_;
};

} // namespace

Form4* openLoadInput(Form1& main)
{
    auto* dialog = main.own(new Form4(main.model(), std::make_unique<MainWindowLoadInputHost>(main)));
    dialog->showModeless(&main);
    return dialog;
}

} // namespace planeframe
