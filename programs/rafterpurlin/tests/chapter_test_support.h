#pragma once

#include "ui_test_support.h"

#include "programs/rafterpurlin/print/chapters.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"

#include <functional>

namespace rafterpurlin::test {

// The main window's position printed chapter by chapter, with a decimal
// comma: one chapter from y on a page with its frame, the report, and where
// the chapter ended.
class ChapterTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        platform::Context::instance().setDecimalSeparator(QChar(','));
    }
    Model& m() { return form->model(); }
    // `options` sets the print options before the page frame.
    platform::RecordingCanvas printChapter(void (*chapter)(ChapterOut&), double y,
                                           const std::function<void(PrintOptions&)>& options)
    {
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        PurlinPrintout p(page, state, form->settingsFiles());
        options(p.opt);
        p.PrintPageFrame();
        p.PrintY = y;
        ChapterOut o{&p, nullptr, state, m(), {}};
        chapter(o);
        endY = p.PrintY;
        return page;
    }
    QString report()
    {
        platform::RichTextBox box;
        BuildResultView(box, state);
        return box.Text();
    }
    // The first text that is t.
    static const platform::RecordedPrimitive* text(const platform::RecordingCanvas& page, const QString& t)
    {
        for (const platform::RecordedPrimitive& p : page.primitives())
            if (p.kind == platform::RecordedPrimitive::Kind::Text && p.text == t)
                return &p;
        return nullptr;
    }
    double endY = 0;
};

} // namespace rafterpurlin::test
