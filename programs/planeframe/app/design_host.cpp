#include "programs/planeframe/app/design_host.h"

#include "programs/planeframe/app/bar_list_dialog.h"
#include "programs/planeframe/app/kmod_dialog.h"
#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/app/output_choice.h"
#include "programs/planeframe/app/print_dialog.h"
#include "programs/planeframe/app/result_windows.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/graphics/design_result_lists.h"
#include "programs/planeframe/graphics/design_result_window.h"

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

#include <QObject>
#include <QPointer>

namespace planeframe {

namespace {

class AppDesignHost : public QObject, public DesignDialogHost {
public:
    explicit AppDesignHost(Form1& main) : main_(main) {}

    Model& model() override { return main_.model(); }
    DesignState& design() override { return main_.values().Design; }
    const ProfileTable& profiles() override { return main_.values().ProfileTables; }

    void showBucklingLengths(QWidget* dialog) override { main_.own(makeForm24(main_))->showModeless(dialog); }
    void showPlateOrBeam(QWidget* dialog) override { main_.own(makeForm35(main_))->showModeless(dialog); }
    void showKmodTable(QWidget* dialog) override { main_.own(new Form50(main_.model()))->showModeless(dialog); }

    void showThumbnail() override
    {
        if (!thumbnail_)
            thumbnail_ = &thumbnailWindow(main_);
        thumbnail_->show();
    }
    void Zeichnen99(Int16 bar) override
    {
        if (thumbnail_)
            thumbnail_->Zeichnen99(bar);
    }
    void closeThumbnail() override
    {
        if (thumbnail_)
            thumbnail_->unload();
        thumbnail_ = nullptr;
    }

    void showBusy(const QString& caption) override
    {
        busy_ = main_.own(new Form29(&main_));
        busy_->show();
        busy_->setStage(caption);
    }
    void closeBusy() override
    {
        if (busy_)
            busy_->unload();
        busy_ = nullptr;
    }

    void showResults(QWidget* dialog) override
    {
        Form38::Links links;
        links.mainWindow = &main_;
        links.designDialog = dialog;
        links.showPrintout = [this](Form38& results) {
            Form39::Links l = designPrintoutLinks(results);
            const DesignDiagramPicture draw = l.diagramPicture;
            l.diagramPicture = [this, draw](int kind) {
                // The main window's next drawing starts unzoomed.
                main_.model().ZoomFactor = 0;
                main_.values().ZoomScale = 0;
                return draw(kind);
            };
            l.dialogOpen = [this](bool open) { main_.values().PrintoutActive = open; };
            l.resetPrintValues = [this] {
                ShellValues& v = main_.values();
                v.PrintValuesLoads = 0;
                v.PrintValuesM = v.PrintValuesQ = v.PrintValuesN = v.PrintValuesV = 0;
                v.PrintValuesSoilPressure = 0;
            };
            l.logo = main_.logoImage();
            main_.own(new Form39(main_.model(), main_.values().Design, l))->showModeless(&results);
        };
        links.showLists = [host = QPointer<AppDesignHost>(this)](Form38& results) {
            if (!host)
                return;
            Form36::Links l;
            l.graphicsWindow = &results;
            l.showThumbnail = [host] {
                if (host)
                    host->showThumbnail();
            };
            l.highlightBar = [host](Int16 bar) {
                if (host)
                    host->Zeichnen99(bar);
            };
            l.closeThumbnail = [host] {
                if (host)
                    host->closeThumbnail();
            };
            host->main_.own(new Form36(host->main_.model(), host->main_.values().Design, l))->showModeless(&results);
        };
        main_.own(new Form38(main_.model(), main_.values().Design, links))->showModeless(dialog);
    }

private:
    Form1& main_;
    QPointer<Form26> thumbnail_;
    QPointer<Form29> busy_;
};

} // namespace

Form39::Links designPrintoutLinks(Form38& results)
{
    Form39::Links l;
    l.designWindow = &results;
    const QPointer<Form38> w(&results);
    l.setPrintValuesDesign = [w](Int16 v) {
        if (w)
            w->View.PrintValuesDesign = v;
    };
    l.showValues = [w](bool on) {
        if (w)
            w->Check1->setValue(on ? 1 : 0);
    };
    l.diagramPicture = [w](int kind) -> DesignDiagramImage {
        if (!w)
            return {};
        platform::PictureBox& picture = *w->Picture1;
        picture.Cls();
        picture.setWidth(w->Picture2->Width());
        picture.setHeight(w->Picture2->Height());
        w->Zeichnen55(kind);
        picture.setAutoRedraw(false);
        const QImage image = picture.Image();
        // The window shows nothing until it draws again.
        picture.setPicture(QImage());
        picture.Cls();
        picture.setAutoRedraw(true);
        return {image, w->View.TextDepth};
    };
    return l;
}

Form37* makeForm37(Form1& main)
{
    auto* host = new AppDesignHost(main);
    auto* dialog = main.own(new Form37(*host));
    // The host goes with its dialog.
    host->setParent(dialog);
    return dialog;
}

} // namespace planeframe
