#include "programs/planeframe/app/section_info_dialogs.h"

#include "programs/planeframe/app/system_input_dialog.h"

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace planeframe {

namespace {

constexpr Qt::WindowFlags FixedDialog = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
constexpr platform::ColorValue Black = platform::RGB(0, 0, 0);

void fixedDialog(platform::Form& f)
{
    f.setDeleteOnUnload(true);
    f.setFixedBorder(true);
    f.setControlBox(false);
    f.setShowInTaskbar(false);
    f.setTopmost(true);
}

} // namespace

const std::array<ElasticModulusEntry, 14>& ElasticModulusTable()
{
    static const std::array<ElasticModulusEntry, 14> table = {{
        {"C12/15", 2180.2, "2180,20"}, {"C16/20", 2341.7, "2341,70"}, {"C20/25", 2491.4, "2491,40"},
        {"C25/30", 2666.3, "2666,30"}, {"C30/37", 2830.9, "2830,90"}, {"C35/45", 2987.8, "2987,80"},
        {"C40/50", 3138.7, "3138,70"}, {"C45/55", 3284.6, "3284,60"}, {"C50/60", 3426.6, "3426,60"},
        {"B15", 2600, "2600,00"},      {"B25", 3000, "3000,00"},      {"B35", 3400, "3400,00"},
        {"B45", 3700, "3700,00"},      {"B55", 3900, "3900,00"},
    }};
    return table;
}

// ------------------------------------------------------------ E - Module

Form47::Form47(Form2& input)
    : platform::Form(nullptr, FixedDialog)
    , input_(input)
{
    setObjectName(QStringLiteral("Form47"));
    setWindowTitle(QStringLiteral("  E - Module"));
    platform::setTwipsSize(this, 4080, 2190);
    fixedDialog(*this);
    auto* frame = new QGroupBox(this);
    platform::setTwipsGeometry(frame, 120, 60, 3840, 1260);
    auto* l0 = new QLabel(QStringLiteral("Material :"), frame);
    platform::setTwipsGeometry(l0, 120, 240, 1200, 255);
    Combo1 = new platform::ComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    platform::setTwipsGeometry(Combo1, 1440, 200, 2160, 315);
    auto* l1 = new QLabel(QStringLiteral("E - Modul :"), frame);
    platform::setTwipsGeometry(l1, 120, 760, 1200, 255);
    Text1 = new QLineEdit(frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    platform::setTwipsGeometry(Text1, 1440, 720, 1440, 315);
    auto* l2 = new QLabel(QStringLiteral("kN/cm²"), frame);
    platform::setTwipsGeometry(l2, 2960, 760, 800, 255);
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    ComEnde->setObjectName(QStringLiteral("ComEnde"));
    ComEnde->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    platform::setTwipsGeometry(ComEnde, 120, 1400, 3840, 420);
    connect(Combo1, &platform::ComboBox::Click, this, [this] { Combo1_Click(); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { ComEnde_Click(); });
}

void Form47::Form_Load()
{
    centerOnScreen();
    for (const ElasticModulusEntry& e : ElasticModulusTable())
        Combo1->AddItem(QString::fromLatin1(e.name));
    Combo1->setListIndex(1);
}

void Form47::Combo1_Click()
{
    const int i = Combo1->ListIndex();
    if (i < 0 || i >= int(ElasticModulusTable().size()))
        return;
    Text1->setText(QString::fromLatin1(ElasticModulusTable()[std::size_t(i)].shown));
}

void Form47::ComEnde_Click()
{
    const int i = Combo1->ListIndex();
    // The modulus is taken as a number: its text, read by the separator in
    // use, would give 234170 under the point setting.
    if (i >= 0 && i < int(ElasticModulusTable().size()))
        input_.WerteBox[0]->setValue(ElasticModulusTable()[std::size_t(i)].modulus);
    unload();
}

// ------------------------------------------------------------ orientation info

Form41::Form41()
    : platform::Form(nullptr, FixedDialog)
{
    setObjectName(QStringLiteral("Form41"));
    setWindowTitle(QStringLiteral("  Info zur Querschnittsausrichtung"));
    platform::setTwipsSize(this, 8565, 7455);
    fixedDialog(*this);
    Picture1 = new platform::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->Move(120, 120, 8295, 6495);
    Picture1->setBackColor(platform::RGB(255, 255, 255));
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    platform::setTwipsGeometry(Command1, 120, 6720, 8295, 420);
    connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
}

void Form41::Form_Load()
{
    centerOnScreen();
    drawPicture();
}

void Form41::drawPicture()
{
    platform::PictureBox& p = *Picture1;
    p.setAutoRedraw(true);
    p.Cls();
    p.Scale(0, 100, 130, 0);
    p.setFontSize(10);
    p.setFontBold(true);
    p.setForeColor(Black);
    const platform::ColorValue blue = platform::RGB(0, 0, 128);
    // An I section, upright and turned, with its axes: y lies in the plane
    // of the frame, the bar bends about y.
    auto drawI = [&](double cx, double cy, bool turned) {
        p.setDrawWidth(2);
        p.setFillStyle(platform::vbUpwardDiagonal);
        auto box = [&](double x1, double y1, double x2, double y2) {
            if (turned)
                p.Line(cx + y1, cy + x1, cx + y2, cy + x2, blue, platform::LineKind::Box);
            else
                p.Line(cx + x1, cy + y1, cx + x2, cy + y2, blue, platform::LineKind::Box);
        };
        box(-12, 18, 12, 22);
        box(-2, -18, 2, 18);
        box(-12, -22, 12, -18);
        p.setFillStyle(platform::vbFSTransparent);
        p.setDrawWidth(1);
        p.Line(cx - 28, cy, cx + 28, cy, Black);
        p.Line(cx + 28, cy, cx + 25, cy + 2, Black);
        p.Line(cx + 28, cy, cx + 25, cy - 2, Black);
        p.Line(cx, cy - 30, cx, cy + 30, Black);
        p.Line(cx, cy + 30, cx - 2, cy + 27, Black);
        p.Line(cx, cy + 30, cx + 2, cy + 27, Black);
        p.setCurrentX(cx + 27);
        p.setCurrentY(cy - 2);
        p.Print(QStringLiteral("y"));
        p.setCurrentX(cx + 3);
        p.setCurrentY(cy + 33);
        p.Print(QStringLiteral("z"));
    };
    drawI(32, 52, false);
    drawI(98, 52, true);
    p.setCurrentX(12);
    p.setCurrentY(14);
    p.Print(QStringLiteral("Profil nicht gedreht"));
    p.setCurrentX(80);
    p.setCurrentY(14);
    p.Print(QStringLiteral("Profil 90° gedreht"));
    p.setFontBold(false);
    p.setCurrentX(6);
    p.setCurrentY(96);
    p.Print(QStringLiteral("Blick in Stabrichtung; die Stabebene ist die Zeichenebene des Systems."));
    p.setCurrentX(6);
    p.setCurrentY(91);
    p.Print(QStringLiteral("I, Wo, Wu und Aq gelten für Biegung um die y - Achse."));
}

} // namespace planeframe
