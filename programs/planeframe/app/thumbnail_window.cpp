#include "programs/planeframe/app/thumbnail_window.h"

#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/graphics/thumbnail_picture.h"

#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

#include <QApplication>

namespace planeframe {

Form26::Form26(Form1& main)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , main_(main)
{
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral(" Miniaturansicht"));
    setDeleteOnUnload(true);
    setControlBox(false);
    setFixedBorder(true);
    setTopmost(true);
    platform::setTwipsGeometry(this, 480, 2295, 3030, 3030);
    Picture6 = new platform::PictureBox(this);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->setBackColor(platform::QBColor(15));
    Picture6->setAutoRedraw(true);
    Picture6->Move(0, 0, 3015, 3015);
}

// The main window takes no input while the thumbnail is loaded; the window
// that opened it, or the command that did, enables it again.
void Form26::Form_Load() { main_.setEnabled(false); }

void Form26::Zeichnen99(double bar)
{
    highlightedBar = bar;
    load();
    DrawThumbnail(*Picture6, main_.model(), ThumbnailMark::Bar, bar);
}

void Form26::Zeichnen999(double node)
{
    highlightedNode = node;
    load();
    DrawThumbnail(*Picture6, main_.model(), ThumbnailMark::Node, node);
}

Form26& thumbnailWindow(Form1& main)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = dynamic_cast<Form26*>(w); t && t->isLoaded())
            return *t;
    return *main.own(new Form26(main));
}

} // namespace planeframe
