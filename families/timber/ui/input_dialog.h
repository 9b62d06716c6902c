#pragma once

#include "common/ui/tool_pictures.h"
#include "platform/ui/form.h"
#include "platform/ui/twips.h"

#include <QFont>
#include <QPushButton>
#include <QString>

namespace timber {

// Arial bold 8,25, the font of the input dialogs' controls.
inline QFont inputDialogFont()
{
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    return bold;
}

// The frame of the timber programs' input dialogs: its caption, keys seen
// by the form first, no control box, no taskbar entry, a fixed border of
// width × height twips and Arial bold 8,25 for the controls.
inline void setUpInputDialog(platform::Form& dialog, const QString& caption, double width, double height)
{
    dialog.setWindowTitle(caption);
    dialog.setKeyPreview(true);
    dialog.setControlBox(false);
    dialog.setShowInTaskbar(false);
    platform::setTwipsSize(&dialog, width, height);
    dialog.setFixedBorder(true);
    dialog.setFont(inputDialogFont());
}

// A button with a picture beside its caption.
inline void givePicture(QPushButton* b, common::ToolPicture picture)
{
    b->setIcon(common::toolPicture(picture));
    b->setIconSize(QSize(24, 24));
}

// A graphical button: a picture beside the caption, the hand over it.
inline void dressGraphicalButton(QPushButton* b, common::ToolPicture picture)
{
    givePicture(b, picture);
    b->setCursor(Qt::PointingHandCursor);
}

} // namespace timber
