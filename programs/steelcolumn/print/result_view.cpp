#include "programs/steelcolumn/print/result_view.h"

#include "platform/ui/rich_text.h"

#include <QPushButton>

namespace steelcolumn {

PastedViews pastedViews(int headRestraint, bool heldAtHeadOnly)
{
    // Held against buckling in one direction: only the other view matters.
    if (headRestraint == 2 && !heldAtHeadOnly)
        return {{ColumnView::Z}, ColumnView::Z};
    if (headRestraint == 3 && !heldAtHeadOnly)
        return {{ColumnView::Y}, ColumnView::Y};
    return {{ColumnView::Y, ColumnView::Z}, ColumnView::Y};
}

Form23::Form23(const Model& m, ReportProject project, std::function<QImage(ColumnView)> drawView)
    : common::ResultViewWindow(
          [&m, project](platform::RichTextBox& box) { steelcolumn::BuildResultView(box, m, project); }, {}, 14790, 11145)
    , m_(m)
    , drawView_(std::move(drawView))
{
    platform::FontSpec font;
    font.name = QStringLiteral("Courier New");
    font.size = 9.75;
    font.bold = true;
    Rbox1->setDesignFont(font);
    // Up to two pictures: the common single-picture insertion gives way.
    QObject::disconnect(Command1, &QPushButton::clicked, nullptr, nullptr);
    connect(Command1, &QPushButton::clicked, this, [this] { insertViews(); });
}

void Form23::insertViews()
{
    Rbox1->setLocked(false);
    if (!drawView_)
        return;
    const PastedViews p = pastedViews(m_.HeadRestraint, m_.HeldAtHeadOnly);
    for (ColumnView v : p.views) {
        const QImage picture = drawView_(v);
        if (!picture.isNull())
            Rbox1->insertPicture(picture);
    }
    drawView_(p.left);
}

} // namespace steelcolumn
