#include "programs/planeframe/app/placeholders/stand_in_windows.h"

#include "programs/planeframe/app/bar_list_dialog.h"
#include "programs/planeframe/app/kmod_dialog.h"
#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/app/system_input_dialog.h"
#include "programs/planeframe/app/output_choice.h"

#include "platform/ui/twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace planeframe {

StandInWindow::StandInWindow(Form1& main, const QString& caption)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , main_(main)
{
    setWindowTitle(caption);
    setDeleteOnUnload(true);
    auto* layout = new QVBoxLayout(this);
    note_ = new QLabel(QStringLiteral("Dieser Teil des Programms ist noch in Arbeit."), this);
    layout->addWidget(note_);
    layout->addLayout(new QHBoxLayout);
    platform::setTwipsSize(this, 5400, 1500);
}

QPushButton* StandInWindow::addButton(const QString& caption)
{
    auto* b = new QPushButton(caption, this);
    static_cast<QHBoxLayout*>(layout()->itemAt(1)->layout())->addWidget(b);
    return b;
}

} // namespace planeframe
