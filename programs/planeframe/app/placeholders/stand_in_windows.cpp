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

// --- single-bar results

Form9::Form9(Form1& main)
    : StandInWindow(main, QStringLiteral("  Ergebniswerte der Einzelstäbe"))
{
    setObjectName(QStringLiteral("Form9"));
    ComGrenz = addButton(QStringLiteral("Grenzwerte"));
    connect(ComGrenz, &QPushButton::clicked, this, [this] { main_.own(makeForm14(main_, this))->showModeless(this); });
    ComEnde = addButton(QStringLiteral("Zurück"));
    connect(ComEnde, &QPushButton::clicked, this, &Form9::close_);
}

void Form9::Form_Load()
{
    ComGrenz->setEnabled(main_.model().CalculationMode != 1);
    if (Form12* choice = main_.outputChoice()) {
        choice->setEnabled(false);
        choice->hide();
    }
}

void Form9::close_()
{
    main_.setCalculateEnabled(true);
    // The output choice that opened this window is usable again.
    if (Form12* choice = main_.outputChoice()) {
        choice->setEnabled(true);
        choice->show();
    }
    unload();
}

} // namespace planeframe
