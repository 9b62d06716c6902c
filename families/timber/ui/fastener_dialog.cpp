#include "families/timber/ui/input_dialog.h"
#include "families/timber/ui/fastener_dialog.h"

#include "families/timber/core/built_in_lists.h"
#include "families/timber/core/input_limits.h"

#include "families/timber/ui/dialog_keys.h"
#include "families/timber/ui/number_box.h"

#include "common/ui/guarded.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace timber {

namespace {

const QString kTitle = QStringLiteral("Fehler");

QStringList classNames()
{
    QStringList l;
    for (const char* c : {"1A", "1B", "1C", "2A", "2B", "2C", "3A", "3B", "3C"})
        l << QStringLiteral("Tragfähigkeitsklasse ") + QLatin1String(c);
    return l;
}

platform::ValueBox2* numberBox(QWidget* parent, const QString& caption, const QString& unit, double lo, double hi,
                               const QString& format)
{
    return timber::numberBox(parent, caption, unit, lo, hi, format, 2700, 1000, 900);
}

} // namespace

// --- Form5 -------------------------------------------------------------------

Form5::Form5(FastenerDialogSetup setup) : setup_(std::move(setup))
{
    timber::setUpInputDialog(*this, QStringLiteral("  Eingabe der Verbindungsmittel"), 11400, 6450);
    const QFont bold = timber::inputDialogFont();

    // Box indices per layer: d, l, dk, lg, av, fu,k.
    const int boxes[2][6] = {{8, 9, 2, 3, 0, 1}, {10, 11, 6, 7, 4, 5}};
    for (int k = 0; k < 2; ++k) {
        auto* f = new QGroupBox(QStringLiteral("Verbindungsmittel Beplankung %1").arg(k + 1), this);
        f->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
        platform::setTwipsGeometry(f, 120 + k * 5640, 60, 5520, 5400);
        Frame[std::size_t(k)] = f;
        InfoButton[std::size_t(k)] = new QPushButton(QStringLiteral("i"), f);
        InfoButton[std::size_t(k)]->setToolTip(QStringLiteral("Info / Werte zu Verbindungsmitteln"));
        platform::setTwipsGeometry(InfoButton[std::size_t(k)], 120, 300, 330, 330);
        auto* vm = new QLabel(QStringLiteral("VM:"), f);
        platform::setTwipsGeometry(vm, 540, 330, 500, 300);
        TypeBox[std::size_t(k)] = new platform::ComboBox(f);
        platform::setTwipsGeometry(TypeBox[std::size_t(k)], 1080, 300, 4300, 330);
        ClassBox[std::size_t(k)] = new platform::ComboBox(f);
        platform::setTwipsGeometry(ClassBox[std::size_t(k)], 1080, 700, 4300, 330);
        NailLabel[std::size_t(k)] = new QLabel(QStringLiteral("Nagel = "), f);
        platform::setTwipsGeometry(NailLabel[std::size_t(k)], 120, 1130, 1000, 300);
        NailBox[std::size_t(k)] = new platform::ComboBox(f);
        NailBox[std::size_t(k)]->setEditable(true);
        platform::setTwipsGeometry(NailBox[std::size_t(k)], 1080, 1100, 1800, 330);
        const int* b = boxes[k];
        Textbox1[std::size_t(b[0])]
            = numberBox(f, QStringLiteral("d ="), QStringLiteral(" mm"), kFastenerDiameterBox.min,
                        kFastenerDiameterBox.max, QStringLiteral("0.00"));
        Textbox1[std::size_t(b[1])] = numberBox(f, QStringLiteral("l ="), QStringLiteral(" mm"), kFastenerLengthBox.min,
                                                kFastenerLengthBox.max, QStringLiteral("0.0"));
        Textbox1[std::size_t(b[2])] = numberBox(f, QStringLiteral("d - Kopf ="), QStringLiteral(" mm"),
                                                kHeadDiameterBox.min, kHeadDiameterBox.max, QStringLiteral("0.0"));
        Textbox1[std::size_t(b[3])] = numberBox(f, QStringLiteral("Länge Gewinde/Rillen lg ="), QStringLiteral(" mm"),
                                                kThreadLengthBox.min, kThreadLengthBox.max, QStringLiteral("0.0"));
        Textbox1[std::size_t(b[4])] = numberBox(f, QStringLiteral("Abstand av ="), QStringLiteral(" mm"),
                                                kFastenerSpacingBox.min, kFastenerSpacingBox.max, QStringLiteral("0"));
        Textbox1[std::size_t(b[5])]
            = numberBox(f, QStringLiteral("fuk ="), QStringLiteral(" N/mm²"), kTensileStrengthBox.min,
                        kTensileStrengthBox.max, QStringLiteral("0.0"));
        for (int j = 0; j < 6; ++j)
            platform::setTwipsGeometry(Textbox1[std::size_t(b[j])], 120, 1520 + 400 * j, 4700, 330);
        PredrilledBox[std::size_t(k)] = new platform::CheckBox(QStringLiteral(" vorgebohrt"), f);
        CountersunkBox[std::size_t(k)] = new platform::CheckBox(QStringLiteral(" versenkt"), f);
        StaggeredBox[std::size_t(k)] = new platform::CheckBox(QStringLiteral(" zweireihig, versetzt\nangeordnet"), f);
        platform::setTwipsGeometry(PredrilledBox[std::size_t(k)], 120, 4000, 2000, 300);
        platform::setTwipsGeometry(CountersunkBox[std::size_t(k)], 120, 4400, 2000, 300);
        platform::setTwipsGeometry(StaggeredBox[std::size_t(k)], 2400, 4000, 2900, 600);
    }
    QFont big = bold;
    big.setPointSizeF(9.75);
    Command1 = new QPushButton(QStringLiteral("Abbruch"), this);
    Command1->setToolTip(QStringLiteral("Abbruch ohne Übernehmen"));
    Command1->setFont(big);
    ComEnde = new QPushButton(QStringLiteral("Übernehmen und zurück"), this);
    ComEnde->setToolTip(QStringLiteral("Übernehmen und zurück zum Hauptfenster"));
    ComEnde->setFont(big);
    givePicture(Command1, common::ToolPicture::Cancel);
    givePicture(ComEnde, common::ToolPicture::Finish);
    platform::setTwipsGeometry(Command1, 120, 5580, 5520, 700);
    platform::setTwipsGeometry(ComEnde, 5760, 5580, 5520, 700);

    auto guard = [this](std::function<void()> f) {
        return [f = std::move(f)] { common::guarded(f, kTitle); };
    };
    for (int k = 0; k < 2; ++k) {
        for (platform::ComboBox* list : {TypeBox[std::size_t(k)], ClassBox[std::size_t(k)], NailBox[std::size_t(k)]})
            connect(list, &platform::ComboBox::Click, this, guard([this] {
                        if (!IsLoading)
                            UpdateFastenerFields();
                    }));
        connect(InfoButton[std::size_t(k)], &QPushButton::clicked, this, guard([this, k] { InfoButton_Click(k + 1); }));
    }
    connect(Command1, &QPushButton::clicked, this, guard([this] { Command1_Click(); }));
    connect(ComEnde, &QPushButton::clicked, this, guard([this] { ComEnde_Click(); }));
}

void Form5::Form_Load()
{
    IsLoading = true;
    centerOnScreen();
    const std::optional<QString> names[2] = {setup_.materialName1, setup_.materialName2};
    for (int k = 0; k < 2; ++k) {
        if (names[k])
            Frame[std::size_t(k)]->setTitle(QStringLiteral("Verbindungsmittel Beplankung %1 (").arg(k + 1) +
                                            *names[k] + QStringLiteral(")"));
        const FastenerLayerEntry& e = setup_.entry.layer[std::size_t(k)];
        const int layer = k + 1;
        dBox(layer)->setValue(e.d);
        lBox(layer)->setValue(e.l);
        dkBox(layer)->setValue(e.dk);
        lgBox(layer)->setValue(e.lg);
        avBox(layer)->setValue(e.spacing);
        fukBox(layer)->setValue(e.fuk);
        PredrilledBox[std::size_t(k)]->setValue(e.predrilled ? 1 : 0);
        CountersunkBox[std::size_t(k)]->setValue(e.countersunk ? 1 : 0);
        StaggeredBox[std::size_t(k)]->setValue(e.staggered ? 1 : 0);
    }
    Frame[1]->setVisible(!setup_.context.single);
    // Gypsum boards are fastened through predrilled holes as a rule.
    if (setup_.context.material1 >= 3 && setup_.context.material1 <= 7)
        PredrilledBox[0]->setValue(1);
    if (setup_.context.material2 >= 3 && setup_.context.material2 <= 7)
        PredrilledBox[1]->setValue(1);
    const QStringList classes = classNames();
    for (int k = 0; k < 2; ++k) {
        const FastenerLayerEntry& e = setup_.entry.layer[std::size_t(k)];
        for (const QString& n : FastenerTypeNames())
            TypeBox[std::size_t(k)]->AddItem(n);
        TypeBox[std::size_t(k)]->setListIndex(e.type - 1);
        for (const QString& n : classes)
            ClassBox[std::size_t(k)]->AddItem(n);
        ClassBox[std::size_t(k)]->setListIndex(e.variant - 1);
        for (const NailSize& n : StandardNailSizes())
            NailBox[std::size_t(k)]->AddItem(n.name);
        NailBox[std::size_t(k)]->setListIndex(e.nailSize - 1);
    }
    UpdateFastenerFields();
    IsLoading = false;
}

void Form5::UpdateFastenerFields()
{
    for (int layer = 1; layer <= 2; ++layer) {
        dkBox(layer)->setInputenabled(true);
        lgBox(layer)->setInputenabled(true);
        PredrilledBox[std::size_t(layer - 1)]->setEnabled(true);
        CountersunkBox[std::size_t(layer - 1)]->setEnabled(true);
    }
    applyFieldRules(1);
    if (!setup_.context.single)
        applyFieldRules(2);
}

void Form5::applyFieldRules(int layer)
{
    const std::size_t k = std::size_t(layer - 1);
    const int type = TypeBox[k]->ListIndex() + 1;
    // With no type chosen no type's rules apply: the fields stay as they are.
    if (type < 1 || type > int(FastenerTypeNames().size()))
        return;
    const FastenerFieldState s = fastenerFieldState(type, layer);
    NailBox[k]->setEnabled(s.nailEnabled);
    NailLabel[k]->setEnabled(s.nailEnabled);
    ClassBox[k]->setEnabled(s.classEnabled);
    if (s.fukPreset)
        fukBox(layer)->setValue(*s.fukPreset);
    fukBox(layer)->setLocked(s.fukReadOnly);
    dkBox(layer)->setInputenabled(s.dkEnabled);
    dkBox(layer)->setLocked(s.dkReadOnly);
    lgBox(layer)->setInputenabled(s.lgEnabled);
    dBox(layer)->setLocked(s.dlReadOnly);
    lBox(layer)->setLocked(s.dlReadOnly);
    if (!s.predrilledEnabled) {
        PredrilledBox[k]->setValue(0);
        PredrilledBox[k]->setEnabled(false);
    }
    if (type == 1) {
        // The nail row is read from the list; the stored nail size changes
        // only on commit.
        const int row = NailBox[k]->ListIndex() + 1;
        const std::vector<NailSize>& sizes = StandardNailSizes();
        if (row >= 1 && row <= int(sizes.size())) {
            const NailSize& n = sizes[std::size_t(row - 1)];
            dBox(layer)->setValue(n.d);
            lBox(layer)->setValue(n.l);
            dkBox(layer)->setValue(n.dk);
        }
    }
}

FastenerEntry Form5::entered() const
{
    FastenerEntry e;
    for (int layer = 1; layer <= 2; ++layer) {
        const std::size_t k = std::size_t(layer - 1);
        for (platform::ValueBox2* b : {dBox(layer), lBox(layer), dkBox(layer), lgBox(layer), avBox(layer), fukBox(layer)})
            b->commitEntry();
        FastenerLayerEntry& f = e.layer[k];
        f.type = TypeBox[k]->ListIndex() + 1;
        f.variant = ClassBox[k]->ListIndex() + 1;
        f.nailSize = NailBox[k]->ListIndex() + 1;
        f.d = dBox(layer)->value();
        f.l = lBox(layer)->value();
        f.dk = dkBox(layer)->value();
        f.lg = lgBox(layer)->value();
        f.spacing = avBox(layer)->value();
        f.fuk = fukBox(layer)->value();
        f.predrilled = PredrilledBox[k]->Value() == 1;
        f.countersunk = CountersunkBox[k]->Value() == 1;
        f.staggered = StaggeredBox[k]->Value() == 1;
    }
    return e;
}

void Form5::InfoButton_Click(int layer)
{
    const int type = TypeBox[std::size_t(layer - 1)]->ListIndex() + 1;
    auto* c = new Form16(*this, type, layer);
    c->setDeleteOnUnload(true);
    chooser_ = c;
    c->showModeless(this);
}

void Form5::Command1_Click()
{
    unload();
}

void Form5::ComEnde_Click()
{
    const FastenerEntry e = entered();
    // Every field is stored first; a refusal leaves the dialog open with the
    // entry stored, and the calculations' rule checks refuse it again.
    if (setup_.store)
        setup_.store(e);
    bool refused = false;
    const QString message = checkFasteners(e, setup_.context, &refused);
    if (refused) {
        // A check with no message to give (a board code beyond the name
        // list) still ends the commit.
        if (!message.isEmpty())
            platform::MsgBox(message, platform::vbOKOnly | platform::vbCritical, kTitle);
        return;
    }
    if (setup_.zuweisen)
        setup_.zuweisen();
    unload();
}

void Form5::Form_KeyPress(int& keyAscii)
{
    QList<QWidget*> fields;
    for (auto* b : Textbox1)
        fields << b;
    for (int k = 0; k < 2; ++k)
        fields << TypeBox[std::size_t(k)] << ClassBox[std::size_t(k)] << NailBox[std::size_t(k)];
    enterMovesOn(*this, keyAscii, fields);
    if (setup_.markChanged)
        setup_.markChanged();
}

void Form5::Form_Unload(bool&)
{
    platform::doEvents();
}

// --- Form16 ------------------------------------------------------------------

namespace {

struct SizeGroup {
    int type;
    double d;
    double dk;
    std::vector<double> lengths;
};

std::array<CommonFastenerSize, 71> makeTable()
{
    const std::vector<double> screwLengths = {45, 50, 60, 70, 80, 90, 100};
    const SizeGroup groups[] = {
        {2, 4.0, 8.0, {40, 50, 60}},       {2, 6.0, 12.0, {50, 60, 70}},
        {3, 1.53, 1.53, {38, 44, 50, 56, 63}}, {3, 1.83, 1.83, {38, 44, 50, 56, 63}},
        {4, 4.0, 8.0, screwLengths},       {4, 4.5, 9.0, screwLengths},
        {4, 5.0, 10.0, screwLengths},      {5, 4.0, 8.0, screwLengths},
        {5, 4.5, 9.0, screwLengths},       {5, 5.0, 10.0, screwLengths},
        {6, 4.0, 7.0, {45, 55}},           {6, 4.3, 8.0, {45, 55}},
        {6, 5.1, 9.0, {45, 55}},           {6, 5.5, 10.0, {45, 55}},
        {8, 1.2, 1.2, {32, 38}},           {7, 2.2, 5.0, {50}},
        {7, 2.5, 6.0, {50}},               {7, 2.8, 7.0, {50}},
    };
    // The table holds singles. The diameters that a capacity rule compares
    // exactly stay exact decimals: as singles 2,2, 2,8, 4,3 and 5,1 would miss
    // the length limits of their size.
    const auto single = [](double v) { return double(float(v)); };
    const auto ruled = [](double d) { return d == 2.2 || d == 2.8 || d == 4.3 || d == 5.1; };
    std::array<CommonFastenerSize, 71> t{};
    std::size_t n = 0;
    for (const SizeGroup& g : groups)
        for (double l : g.lengths) {
            const bool tenths = std::lround(g.d * 100) % 10 == 0;
            QString d = QString::number(g.d, 'f', tenths ? 1 : 2).replace(QLatin1Char('.'), QLatin1Char(','));
            t[n] = {d + QStringLiteral("x") + QString::number(std::lround(l)), g.type, ruled(g.d) ? g.d : single(g.d),
                    single(l), single(g.dk)};
            ++n;
        }
    // The approved screw 4,0x60 has the smaller head.
    t[39].dk = single(6.0);
    return t;
}

// Ruled table of the chooser: outline and the rules between rows and columns.
class ChooserTable : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QGroupBox::paintEvent(e);
        QPainter p(this);
        auto px = [](int twips) { return int(platform::twipsToPixels(twips)); };
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(QRect(QPoint(px(240), px(360)), QPoint(px(14400), px(9000))));
        p.setPen(QPen(Qt::black, 1));
        for (int x : {3240, 9960})
            p.drawLine(px(x), px(360), px(x), px(9000));
        for (int y : {840, 1800, 3240, 5160, 7080, 7800, 8520})
            p.drawLine(px(240), px(y), px(14400), px(y));
    }
};

} // namespace

const std::array<CommonFastenerSize, 71>& CommonFastenerTable()
{
    static const std::array<CommonFastenerSize, 71> table = makeTable();
    return table;
}

Form16::Form16(Form5& target, int infoType, int infoLayer)
    : target_(target), FastenerInfoType(infoType), FastenerInfoLayer(infoLayer)
{
    setWindowTitle(QStringLiteral(" Infos zu Verbindungsmitteln"));
    setControlBox(false);
    setShowInTaskbar(false);
    platform::setTwipsSize(this, 14895, 10290);
    setFixedBorder(true);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);
    auto* frame = new ChooserTable(
        QStringLiteral("Übliche Verbindungsmittel (Klick auf die entsprechende >>> Werte werden übernommen)"), this);
    QFont big = bold;
    big.setPointSizeF(9.75);
    frame->setFont(big);
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    platform::setTwipsGeometry(frame, 120, 60, 14655, 9255);

    const struct {
        int type;
        int top;
        const char* label;
        const char* note;
    } rows[] = {{1, 480, "Nägel :", "nicht für GKB, GKBI, GKF, GKFF"},
                {2, 960, "Sondernägel :", "nicht für GKB, GKBI, GKF, GKFF"},
                {3, 1920, "Klammern :", "nicht für GKB, GKBI, GKF, GKFF"},
                {4, 3360, "Schrauben DIN 7997 :", "nicht für GKB, GKBI, GKF, GKFF"},
                {5, 5280, "Schrauben nach BAZ :", "nicht für GKB, GKBI, GKF, GKFF"},
                {6, 7200, "Schnellbauschrauben DIN 18182-2 :", "nur für GKB, GKBI, GKF, GKFF"},
                {8, 7920, "Klammern DIN 18182-2 :", "nur für GKB, GKBI, GKF, GKFF"},
                {7, 8640, "Nägel DIN 18182-2 :", "nur für GKB, GKBI, GKF, GKFF"}};
    auto text = [&](const QString& s, int x, int y, int w, Qt::Alignment a = Qt::AlignLeft) {
        auto* l = new QLabel(s, frame);
        l->setFont(bold);
        l->setAlignment(a | Qt::AlignTop);
        platform::setTwipsGeometry(l, x, y, w, 255);
    };
    for (const auto& r : rows) {
        text(QString::fromUtf8(r.label), 240, r.top, 2895, Qt::AlignRight);
        text(QString::fromUtf8(r.note), 10080, r.top, 4200);
    }
    text(QStringLiteral("Standardtypen gemäß Auswahlliste von  2,0x45 bis  8,0x280"), 3360, 480, 6500);
    text(QStringLiteral("(auch in anderen Abmessungen erhältlich)"), 5400, 960, 4400);
    text(QStringLiteral("(auch in anderen Abmessungen möglich)"), 6240, 5280, 3700);

    const auto& table = CommonFastenerTable();
    int column = -1, place = 0, lastType = 0;
    double lastD = -1;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const CommonFastenerSize& s = table[i];
        if (s.type != lastType) {
            column = -1;
            lastType = s.type;
            lastD = -1;
        }
        if (s.d != lastD) {
            ++column;
            place = 0;
            lastD = s.d;
        }
        int top = 0;
        for (const auto& r : rows)
            if (r.type == s.type)
                top = r.top;
        auto* b = new QPushButton(s.caption, frame);
        b->setFont(bold);
        b->setToolTip(QStringLiteral("auswählen"));
        b->setCursor(Qt::PointingHandCursor);
        platform::setTwipsGeometry(b, 3360 + 960 * column, top + 240 * place, 855, 255);
        ++place;
        Command1[i] = b;
        connect(b, &QPushButton::clicked, this,
                [this, i] { common::guarded([&] { Command1_Click(int(i)); }, kTitle); });
    }
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    ComEnde->setFont(big);
    ComEnde->setToolTip(QStringLiteral("Zurück"));
    dressGraphicalButton(ComEnde, common::ToolPicture::Back);
    platform::setTwipsGeometry(ComEnde, 120, 9420, 14655, 700);
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([&] { ComEnde_Click(); }, kTitle); });
}

void Form16::Form_Load()
{
    centerOnScreen();
    const auto& table = CommonFastenerTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        Command1[i]->setEnabled(FastenerInfoType != 1 && table[i].type == FastenerInfoType);
}

void Form16::Command1_Click(int index)
{
    const CommonFastenerSize& s = CommonFastenerTable().at(std::size_t(index));
    const int layer = FastenerInfoLayer == 1 ? 1 : 2;
    target_.dBox(layer)->setValue(s.d);
    target_.lBox(layer)->setValue(s.l);
    target_.dkBox(layer)->setValue(s.dk);
    unload();
}

void Form16::ComEnde_Click()
{
    unload();
}

} // namespace timber
