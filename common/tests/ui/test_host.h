#pragma once

#include "common/ui/suite_host.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

namespace common::test {

// Lets deleteLater of closed dialogs run.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Stands in for a program's main window: records what the dialogs ask of it.
class TestHost : public SuiteHost {
public:
    explicit TestHost(SuiteVariant v = {}) : SuiteHost(std::move(v)), window_(std::make_unique<QWidget>())
    {
        window_->resize(800, 600);
        window_->show();
    }

    QWidget* mainWindow() override { return window_.get(); }
    SuiteSettings& suite() override { return settings; }

    void setFileDialogInitDir(const QString& f) override { initDirs << f; }
    void setFileDialogFileName(const QString& p) override { dialogFileNames << p; }
    void openDataFile(const QString& p) override { opened << p; }
    void saveFile() override
    {
        saved << settings.project.CurrentFileName.str();
        // A save leaves the position saved, as the programs' saveFile does.
        positionUnsaved = false;
    }
    void markPositionChanged() override { positionUnsaved = true; }
    std::optional<QString> askSaveFileName(const SaveRequest& r) override
    {
        saveRequests.push_back(r);
        return saveAnswer;
    }
    FontChoice chooseFont(const FontChoice& preset) override
    {
        fontPresets.push_back(preset);
        return fontAnswer ? *fontAnswer : preset;
    }
    void startPrintJob(int code) override { printJobs << code; }
    void Ergebnisdruck() override { ++resultPrints; }
    int permanentLoadCount() const override { return permanentLoads; }
    void setPrintLoadCompilation(bool on) override { printLoadCompilation = on; }
    SystemFacts systemFacts() override { return facts; }

    SuiteSettings settings;
    QStringList initDirs, dialogFileNames, opened, saved;
    // Set by a dialog that took over a changed value of the position.
    bool positionUnsaved = false;
    std::vector<SaveRequest> saveRequests;
    std::optional<QString> saveAnswer;
    std::vector<FontChoice> fontPresets;
    std::optional<FontChoice> fontAnswer;
    QList<int> printJobs;
    int resultPrints = 0;
    int permanentLoads = 0;
    std::optional<bool> printLoadCompilation;
    SystemFacts facts;

private:
    std::unique_ptr<QWidget> window_;
};

} // namespace common::test
