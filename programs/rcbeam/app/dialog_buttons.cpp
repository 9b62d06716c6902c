// The main window's buttons that open the beam dialogs.
#include "programs/rcbeam/app/main_window.h"

#include "programs/rcbeam/app/beam_dialog_stores.h"
#include "programs/rcbeam/app/design_settings_dialogs.h"
#include "programs/rcbeam/app/info_forms.h"
#include "programs/rcbeam/app/strip_loads_dialog.h"
#include "programs/rcbeam/app/support_dialogs.h"

#include "families/beam/app/load_dialogs.h"
#include "families/beam/app/print_picture_dialogs.h"

#include "common/ui/guarded.h"
#include "platform/core/message_box.h"
#include "platform/ui/tab_pages.h"

#include <QPushButton>

#include <functional>
#include <tuple>
#include <utility>

namespace rcbeam {

namespace {

template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

void open(platform::Form* f)
{
    f->setDeleteOnUnload(true);
    f->show();
    f->raise();
}

} // namespace

void Form1::connectDialogButtons()
{
    connect(SSTab1, &platform::TabPages::DblClick, this, [this] { guarded([&] { SSTab1_DblClick(); }); });
    ComLager->setEnabled(true);
    connect(ComLager, &QPushButton::clicked, this, [this] { guarded([&] { ComLager_Click(); }); });
    const std::pair<QPushButton*, std::function<platform::Form*()>> infos[] = {
        {Command1, [this] { return new Form9(this); }},
        {Command2, [this] { return new Form23(this); }},
        {Command4, [this] { return new Form24(this); }},
        {ComInfo, [this] { return new Form16(this); }},
    };
    for (const auto& [b, make] : infos) {
        b->setEnabled(true);
        connect(b, &QPushButton::clicked, this, [make] { guarded([&] { open(make()); }); });
    }
    // The information boxes of the load options.
    const std::tuple<QPushButton*, QString, int, QString> boxes[] = {
        {Command3,
         QStringLiteral("Die veränderlichen Lasten werden für den Nachweis der Tragfähigkeit nicht mit Psi0 abgemindert "
                        "(Empfehlung)!\nDadurch ergeben sich evtl. etwas größere Stützmomente und Querkräfte an "
                        "Innenstützen bei unterschiedlichen\nEinwirkungsarten in verschiedenen Feldern (sichere "
                        "Seite).\nDies gilt nicht bei außergewöhnlichen Bemessungssituationen, hier werden die Psi1 "
                        "und Psi2 - Werte angesetzt!"),
         platform::vbQuestion, QStringLiteral("  Hinweis zu Psi - Werten")},
        {Command14,
         QStringLiteral("Die Schneelasten werden zusätzlich in einer außergewöhnlichen LFK 2,3-fach angesetzt. Lasten "
                        "immer 1,00-fach eingeben!"),
         platform::vbInformation, QStringLiteral(" Hinweis zu außergew. Schneelasten")},
        {Command10, QStringLiteral("Die Schneelasten werden ausschließlich in den außergewöhnlichen LFK 1,0-fach angesetzt."),
         platform::vbInformation, QStringLiteral(" Hinweis zu außergew. Schneelasten")},
    };
    for (const auto& [b, text, icon, title] : boxes) {
        b->setEnabled(true);
        connect(b, &QPushButton::clicked, this, [text, icon, title] {
            platform::MsgBox(text, platform::vbOKOnly | icon, title);
        });
    }
    for (QPushButton* b : {Command6, ComLastart})
        b->setEnabled(true);
    connect(Command6, &QPushButton::clicked, this, [this] {
        guarded([&] {
            TransferInput();
            open(new Form26(m_, this, this));
            afterDialogOpened();
        });
    });
    connect(ComLastart, &QPushButton::clicked, this, [this] {
        guarded([&] {
            TransferInput();
            open(new beams::Form7(this));
        });
    });
    ComGrafik->setEnabled(true);
    connect(ComGrafik, &QPushButton::clicked, this, [this] {
        guarded([&] {
            auto* f = new beams::Form12(printPictureStoreOf(m_), this);
            // The dialog's keys and clicks never reach this window: a picture
            // chosen, cleared or resized there is marked here when it closes.
            connect(f, &platform::Form::unloadedForm, this, [this, f] {
                if (f->pictureChanged())
                    markChanged();
            });
            open(f);
        });
    });
    for (QPushButton* b : {Command7, Command8, Command9, ComRiss})
        b->setEnabled(true);
    connect(Command7, &QPushButton::clicked, this, [this] {
        guarded([&] {
            TransferInput();
            open(new Form27(m_, this));
            afterDialogOpened();
        });
    });
    connect(Command8, &QPushButton::clicked, this, [this] {
        guarded([&] {
            TransferInput();
            open(new Form555(m_, this));
            afterDialogOpened();
        });
    });
    connect(Command9, &QPushButton::clicked, this, [this] {
        guarded([&] {
            open(new Form25(m_, this));
            if (m_.RedrawAlways)
                Zeichnen1();
            markOutOfDate();
            markChanged();
        });
    });
    connect(ComRiss, &QPushButton::clicked, this, [this] {
        guarded([&] {
            auto* f = new Form17(m_, this);
            // A class chosen by mouse presses no key here: marked when it closes.
            connect(f, &platform::Form::unloadedForm, this, [this, f] {
                if (f->classChanged())
                    markChanged();
            });
            open(f);
        });
    });
    for (int i = 0; i < 2; ++i)
        connect(Command11[std::size_t(i)], &QPushButton::clicked, this, [this, i] { guarded([&] { Command11_Click(i); }); });
}

void Form1::afterDialogOpened()
{
    markOutOfDate();
    Zeichnen1();
    markChanged();
}

void Form1::ComLager_Click()
{
    open(new Form2(SupportValues{m_.SpanCount, &m_.SupportKinds, &m_.SupportWidths}, this));
    afterDialogOpened();
}

void Form1::Command11_Click(int index)
{
    ColumnDialogSide = index == 0 ? 1 : 2;
    ColumnValues v;
    const int side = ColumnDialogSide;
    if (side == 1) {
        v.arrangement = [this] { return m_.LeftColumnArrangement; };
        v.setArrangement = [this](int a) { m_.LeftColumnArrangement = a; };
        v.farEnds = [this] { return m_.LeftColumnFarEnds; };
        v.setFarEnds = [this](int f) { m_.LeftColumnFarEnds = f; };
    } else {
        v.arrangement = [this] { return double(m_.RightColumnArrangement); };
        v.setArrangement = [this](int a) { m_.RightColumnArrangement = std::int16_t(a); };
        v.farEnds = [this] { return double(m_.RightColumnFarEnds); };
        v.setFarEnds = [this](int f) { m_.RightColumnFarEnds = std::int16_t(f); };
    }
    const int support = side == 1 ? 1 : m_.SpanCount + 1;
    if (!m_.SupportWidths.inRange(support))
        m_.SupportWidths.redimPreserve(Bounds{1, std::max(25, support)});
    v.supportWidth = &m_.SupportWidths(support);
    Model& m = m_;
    if (side == 1) {
        double* f[6] = {&m.LeftLowerColumnHeight, &m.LeftLowerColumnWidth, &m.LeftLowerColumnDepth,
                        &m.LeftUpperColumnHeight, &m.LeftUpperColumnWidth, &m.LeftUpperColumnDepth};
        for (int i = 0; i < 6; ++i) {
            double* p = f[i];
            v.get[std::size_t(i)] = [p] { return *p; };
            v.set[std::size_t(i)] = [p](double x) { *p = x; };
        }
    } else {
        v.get[0] = [&m] { return double(m.RightLowerColumnHeight); };
        v.set[0] = [&m](double x) { m.RightLowerColumnHeight = float(x); };
        double* f[5] = {&m.RightLowerColumnWidth, &m.RightLowerColumnDepth, &m.RightUpperColumnHeight,
                        &m.RightUpperColumnWidth, &m.RightUpperColumnDepth};
        for (int i = 0; i < 5; ++i) {
            double* p = f[i];
            v.get[std::size_t(i + 1)] = [p] { return *p; };
            v.set[std::size_t(i + 1)] = [p](double x) { *p = x; };
        }
    }
    open(new Form29(side, std::move(v), this, [this] { Zeichnen1(); }));
    afterDialogOpened();
}

} // namespace rcbeam
