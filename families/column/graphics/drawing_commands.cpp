#include "families/column/graphics/drawing_commands.h"

#include "families/column/graphics/drawing_print.h"

#include "common/core/settings_files.h"
#include "common/ui/save_picture.h"
#include "platform/core/message_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/zoom_frame.h"

namespace columns {

std::unique_ptr<platform::ZoomFrame> makeZoomFrame(platform::PictureBox& frame, platform::PictureBox& canvas,
                                                   platform::ScrollBar& horizontal, platform::ScrollBar& vertical,
                                                   std::function<void()> limitMessage)
{
    platform::ZoomRule rule;
    rule.growth = 1.15;
    rule.factorAfter = [](int) { return 1.15; };
    rule.maxSteps = 7;
    rule.limitMessage = std::move(limitMessage);
    return std::make_unique<platform::ZoomFrame>(frame, canvas, horizontal, vertical, rule);
}

void saveScreenshot(platform::CommonDialog& dialog, const platform::PictureBox& picture, common::PictureName name)
{
    common::SavePictureRequest r;
    r.title = QStringLiteral("Screenshot sichern");
    r.filter = QStringLiteral("Screenshots (*.bmp)|*.bmp");
    r.defaultExt = QStringLiteral("bmp");
    r.name = name;
    common::SavePictureWithDialog(dialog, picture, r);
}

bool printDrawing(const common::SuiteSettings& s, const QImage& logo, const std::function<QImage()>& drawing,
                  ColumnDrawingVariant variant)
{
    platform::PrintSetup setup;
    setup.PD_PrintSetup = true;
    setup.ShowPrinter(nullptr);
    // steelcolumn's cancelled set-up prints nothing; timbercolumn prints the
    // page however the set-up was closed.
    if (variant == ColumnDrawingVariant::Steel && setup.Cancelled())
        return false;
    platform::Printer& p = platform::Printer::instance();
    if (!p.available()) {
        platform::MsgBox(QStringLiteral("Es ist kein Drucker verfügbar. Die Grafik wurde nicht gedruckt."),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
        return false;
    }
    PrintDrawingPage(p, s, logo, drawing(), variant);
    if (!p.documentOpen()) {
        platform::MsgBox(QStringLiteral("Die Grafik konnte nicht gedruckt werden."),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
        return true;
    }
    p.EndDoc();
    return true;
}

} // namespace columns
