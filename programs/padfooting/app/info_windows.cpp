#include "programs/padfooting/app/info_windows.h"

#include "common/ui/tool_pictures.h"
#include "programs/padfooting/app/main_window.h"
#include "programs/padfooting/graphics/pictures.h"

#include "common/ui/guarded.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace padfooting {

namespace {

template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

QPushButton* pictureButton(QWidget* parent, const QString& toolTip)
{
    auto* b = new QPushButton(parent);
    b->setIcon(common::toolPicture(common::ToolPicture::Back));
    b->setToolTip(toolTip);
    return b;
}

} // namespace

Form14::Form14(Form1& main)
    : main_(main)
{
    setWindowTitle(QStringLiteral("  Sicherheitsbeiwerte nach DIN 1054 (11.2005)"));
    setShowInTaskbar(false);
    setDeleteOnUnload(true);
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text")});
    platform::setTwipsSize(this, 6900, 4200);
    setFixedBorder(true); // fixes the size it has, so after sizing
    struct Row {
        const char* index;
        const char* remark;
    };
    const Row rows[5] = {{" Gl", "(Gleitwiderstand)"},
                         {" Ep", "(stützender Erddruck -> Erdwiderstand)"},
                         {" G,stb", "(günstige ständige Einwirkungen)"},
                         {" G,dst", "(ungünstige ständige Einwirkungen)"},
                         {" Q,dst", "(ungünstige veränderl. Einwirkungen)"}};
    auto* sliding = new QGroupBox(QStringLiteral("Gleitnachweis"), this);
    sliding->setStyleSheet(QStringLiteral("QGroupBox::title { color: blue; }"));
    platform::setTwipsGeometry(sliding, 60, 60, 6780, 1080);
    auto* buoyancy = new QGroupBox(QStringLiteral("Nachweis Auftrieb"), this);
    platform::setTwipsGeometry(buoyancy, 60, 1200, 6780, 1980);
    for (int i = 0; i < 5; ++i) {
        QGroupBox* frame = i < 2 ? sliding : buoyancy;
        const double top = (i < 2 ? 360 + 350 * i : 1500 + 350 * (i - 2)) - (i < 2 ? 60 : 1200);
        auto* gamma = new QLabel(QStringLiteral("γ") + QString::fromUtf8(rows[i].index), frame);
        platform::setTwipsGeometry(gamma, 180, top + 20, 800, 255);
        auto* b = new platform::ValueBox2(frame);
        b->setObjectName(QStringLiteral("TextBox1_%1").arg(i));
        b->setLabeltext(QStringLiteral("="));
        b->setDimension(QStringLiteral("[-]"));
        b->setLabeltextwidth(250);
        b->setTextboxwidth(800);
        b->setDimlabelwidth(400);
        b->setMinvalue(0.1);
        b->setMaxvalue(1000);
        b->setMaxlength(7);
        platform::setTwipsGeometry(b, 990, top, 1450, 300);
        TextBox1[std::size_t(i)] = b;
        auto* remark = new QLabel(QString::fromUtf8(rows[i].remark), frame);
        platform::setTwipsGeometry(remark, 2540, top + 20, 4200, 255);
    }
    ComEnde = pictureButton(this, QStringLiteral("Zurück zum Hauptfenster"));
    platform::setTwipsGeometry(ComEnde, 60, 3300, 6780, 600);
    connect(ComEnde, &QPushButton::clicked, this, [this] { guarded([&] { ComEnde_Click(); }); });
    // The closing stores the factors but marks nothing, so the edit does;
    // else a later "Neu" would drop them unasked.
    for (auto* b : TextBox1)
        connect(b->field(), &QLineEdit::textEdited, this, [this] { main_.DataSaved() = 0; });
    centerOnScreen();
}

void Form14::Form_Load()
{
    const Model& m = main_.model();
    const double values[5] = {m.GammaGl, m.GammaEp, m.GammaGStb, m.GammaGDst, m.GammaQDst};
    for (int i = 0; i < 5; ++i)
        TextBox1[std::size_t(i)]->setValue(values[i]);
}

void Form14::Form_Resize()
{
    setTopmost(true);
}

void Form14::ComEnde_Click()
{
    for (auto* b : TextBox1)
        b->commitEntry();
    Model& m = main_.model();
    m.GammaGl = TextBox1[0]->value();
    m.GammaEp = TextBox1[1]->value();
    m.GammaGStb = TextBox1[2]->value();
    m.GammaGDst = TextBox1[3]->value();
    m.GammaQDst = float(TextBox1[4]->value());
    main_.Zuordnen();
    unload();
}

PictureWindow::PictureWindow(Kind kind)
{
    const bool basis = kind == CalculationBasis;
    setWindowTitle(basis ? QStringLiteral("   Info zur Grundlage der Berechnung")
                         : QStringLiteral(" Info zum Grundwasser / Auftrieb"));
    setShowInTaskbar(false);
    setDeleteOnUnload(true);
    const double w = basis ? 12615 : 4935, h = basis ? 9510 : 3990;
    platform::setTwipsSize(this, w, h);
    setFixedBorder(true); // fixes the size it has, so after sizing
    Picture1 = new QLabel(this);
    platform::setTwipsGeometry(Picture1, 0, 0, w, h - 600);
    Picture1->setPixmap(QPixmap::fromImage(basis ? calculationBasisPicture(Picture1->size())
                                                 : groundwaterPicture(Picture1->size())));
    ComEnde = pictureButton(this, QStringLiteral("Zurück"));
    platform::setTwipsGeometry(ComEnde, 60, h - 560, w - 120, 500);
    connect(ComEnde, &QPushButton::clicked, this, [this] { guarded([&] { ComEnde_Click(); }); });
    centerOnScreen();
}

void PictureWindow::ComEnde_Click()
{
    unload();
}

void PictureWindow::Form_Resize()
{
    setTopmost(true);
}

PictureWindow* showPictureWindow(QWidget* opener, PictureWindow::Kind kind)
{
    auto* w = new PictureWindow(kind);
    w->showModeless(opener);
    return w;
}

} // namespace padfooting
