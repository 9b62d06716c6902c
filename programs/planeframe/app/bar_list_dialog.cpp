#include "programs/planeframe/app/bar_list_dialog.h"

#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/app/drawings.h"
#include "programs/planeframe/app/print_dialog.h"
#include "programs/planeframe/app/result_windows.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/messages.h"
#include "programs/planeframe/model/box_limits.h"

#include "common/ui/guarded.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"
#include "platform/ui/window_shrink.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QPushButton>

namespace planeframe {

namespace {

constexpr Qt::WindowFlags dialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
constexpr double Gap = 120;
constexpr double ListTop = 240, ListHeight = 6585;
constexpr double ButtonHeight = 375, BoxHeight = 330, OptionHeight = 300;

template <class F>
void step(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}

QPushButton* button(QWidget* parent, const QString& caption, const QString& tip, double l, double t, double w, double h)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(tip);
    platform::setTwipsGeometry(b, l, t, w, h);
    return b;
}

platform::ValueBox2* valueBox(QWidget* frame, const char* name, const QString& caption, const QString& unit, double top,
                              double width)
{
    auto* b = new platform::ValueBox2(frame);
    b->setObjectName(QLatin1String(name));
    b->setLabeltext(caption);
    b->setDimension(unit);
    b->setLabeltextwidth(2700);
    b->setTextboxwidth(1500);
    b->setDimlabelwidth(900);
    platform::setTwipsGeometry(b, Gap, top, width, BoxHeight);
    return b;
}

platform::OptionButton* option(QWidget* frame, const QString& caption, int index, double top, double width)
{
    auto* o = new platform::OptionButton(caption, frame);
    o->setObjectName(QStringLiteral("Option1_%1").arg(index));
    platform::setTwipsGeometry(o, Gap, top, width, OptionHeight);
    return o;
}

double innerWidth(const BarListMember::Look& look) { return look.listWidth; }

// List lines with tab stops every 32 pixels, as a list box sets them, so
// that the bar and its value stand close together.
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w).adjusted(2, 0, -2, 0);
        QTextOption to(Qt::AlignLeft | Qt::AlignVCenter);
        to.setTabStopDistance(32);
        to.setWrapMode(QTextOption::NoWrap);
        painter->save();
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(r, text, to);
        painter->restore();
    }
};

// --- the members

class BeddingMember : public BarListMember {
public:
    Look look() const override
    {
        return {"Form5", QStringLiteral("  Stabbettungen eingeben"), 6390, 9870, 5895, false, true, true, false, true};
    }
    QString text(const Model& m, int bar) const override { return BeddingText(m, bar); }
    double buildInputs(BarListDialog&, QWidget* frame, double top) override
    {
        const double w = innerWidth(look());
        Textbox1 = valueBox(frame, "Textbox1", QStringLiteral("Bettungsziffer c = "), QStringLiteral("kN/m³"), top, w);
        Textbox1->setMaxvalue(kBeddingModulusBox.max);
        Textbox1->setPrec(QStringLiteral("0.00"));
        Textbox2 = valueBox(frame, "Textbox2", QStringLiteral("effektive Breite b' = "), QStringLiteral("m"), top + 420, w);
        Textbox2->setMinvalue(kBeddingWidthBox.min);
        Textbox2->setMaxvalue(kBeddingWidthBox.max);
        return top + 840;
    }
    void setDefaults() override
    {
        Textbox1->setValue(10000);
        Textbox2->setValue(1.0);
    }
    BarRefusals apply(Model& m, const std::vector<int>& bars) override
    {
        return ApplyBedding(m, bars, float(Textbox1->value()), float(Textbox2->value()));
    }

    platform::ValueBox2* Textbox1 = nullptr;
    platform::ValueBox2* Textbox2 = nullptr;
};

class CompressionFailureMember : public BarListMember {
public:
    Look look() const override
    {
        return {"Form15", QStringLiteral("  Druckstabausfall definieren"), 5295, 8910, 4815, false, false, false, false, true};
    }
    QString text(const Model& m, int bar) const override { return CompressionFailureText(m, bar); }
    double buildInputs(BarListDialog&, QWidget* frame, double top) override
    {
        Check1 = new platform::CheckBox(QStringLiteral(" Stab mit Druckkraftausfall"), frame);
        Check1->setObjectName(QStringLiteral("Check1"));
        platform::setTwipsGeometry(Check1, Gap, top, innerWidth(look()), OptionHeight);
        return top + 420;
    }
    void setDefaults() override { Check1->setValue(0); }
    BarRefusals apply(Model& m, const std::vector<int>& bars) override
    {
        return ApplyCompressionFailure(m, bars, Check1->Value() == 1);
    }
    bool mayClose(Model& m) override
    {
        ComputeBarGeometry(m);
        if (m.CompressionFailureBarCount == m.barCount()) {
            ShowMessage(91);
            return false;
        }
        return true;
    }

    platform::CheckBox* Check1 = nullptr;
};

class SelfWeightMember : public BarListMember {
public:
    explicit SelfWeightMember(Form1& main) : main_(main) {}
    Look look() const override
    {
        return {"Form13", QStringLiteral("  Eigengewichte der Stäbe"), 5295, 10140, 4815, false, true, true, true, false};
    }
    QString text(const Model& m, int bar) const override { return SelfWeightText(m, bar); }
    double buildInputs(BarListDialog& d, QWidget* frame, double top) override
    {
        const double w = innerWidth(look());
        Textbox1 = valueBox(frame, "Textbox1", QStringLiteral("Eigengewicht = "), QStringLiteral("kN/m³"), top, w);
        Textbox1->setLabeltextwidth(1700);
        Textbox1->setMaxvalue(kSelfWeightBox.max);
        Textbox1->setPrec(QStringLiteral("0.00"));
        Command2 = button(frame, QStringLiteral("alle Stäbe automatisch nach Materialart belegen"), QString(), Gap,
                          top + 420 + ButtonHeight + Gap, w, ButtonHeight);
        Command2->setObjectName(QStringLiteral("Command2"));
        QObject::connect(Command2, &QPushButton::clicked, &d, [this, &d] { d.guard([this, &d] { Command2_Click(d); }); });
        return top + 420;
    }
    void setDefaults() override { Textbox1->setValue(5.0); }
    BarRefusals apply(Model& m, const std::vector<int>& bars) override
    {
        ApplySelfWeight(m, bars, float(Textbox1->value()));
        return {};
    }
    void afterChange() override
    {
        Int16 lc = 1;
        step([&] { main_.drawings().Zeichnen1(lc); });
    }
    void Command2_Click(BarListDialog& d)
    {
        const float weight = float(Textbox1->value());
        step([&] { AssignSelfWeightsByMaterial(d.model(), weight); });
        d.fillList();
        afterChange();
    }

    platform::ValueBox2* Textbox1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    Form1& main_;
};

class BucklingMember : public BarListMember {
public:
    Look look() const override
    {
        return {"Form24", QStringLiteral("  Knicklängen definieren"), 6405, 10005, 5895, true, true, true, false, true};
    }
    bool lists(const Model& m, int bar) const override { return BucklingListsBar(m, bar); }
    QString text(const Model& m, int bar) const override { return BucklingText(m, bar); }
    double buildInputs(BarListDialog& d, QWidget* frame, double top) override
    {
        const double w = innerWidth(look()) - 540;
        Textbox1 = valueBox(frame, "Textbox1", QStringLiteral("Knicklängenbeiwert beta,y ="), QStringLiteral("[-]"), top, w);
        Textbox2 = valueBox(frame, "Textbox2", QStringLiteral("Knicklängenbeiwert beta,z ="), QStringLiteral("[-]"), top + 420, w);
        for (platform::ValueBox2* b : {Textbox1, Textbox2}) {
            b->setMaxvalue(kBucklingFactorBox.max);
            b->setMinvalue(kBucklingFactorBox.min); // 0 switches the check off; below it has no meaning
        }
        ComInfo1 = button(frame, QStringLiteral("i"), QStringLiteral("Info zur Bemessung"), Gap + w + 60, top, 420, 420);
        ComInfo1->setObjectName(QStringLiteral("ComInfo1"));
        QObject::connect(ComInfo1, &QPushButton::clicked, &d, [&d] {
            d.guard([] {
                platform::MsgBox(QStringLiteral("beta,y --> Ausknicken rechtwinklig zur y-Achse, d.h. in z-Richtung") + QChar(10) +
                                     QStringLiteral("beta,z --> Ausknicken rechtwinklig zur z-Achse/Systemebene, d.h. in y-Richtung"),
                                 platform::vbOKOnly | platform::vbInformation, QStringLiteral(" Info"));
            });
        });
        auto* note = new QLabel(QStringLiteral("(beta = 0 --> kein Knicknachweis für die entsprechende Richtung)"), frame);
        note->setObjectName(QStringLiteral("Label1"));
        note->setStyleSheet(QStringLiteral("color: blue"));
        platform::setTwipsGeometry(note, Gap, top + 840, innerWidth(look()), 255);
        return top + 1200;
    }
    void setDefaults() override
    {
        Textbox1->setValue(1.0);
        Textbox2->setValue(1.0);
    }
    BarRefusals apply(Model& m, const std::vector<int>& bars) override
    {
        return ApplyBuckling(m, bars, Textbox1->value(), float(Textbox2->value()));
    }

    platform::ValueBox2* Textbox1 = nullptr;
    platform::ValueBox2* Textbox2 = nullptr;
    QPushButton* ComInfo1 = nullptr;
};

// Option inputs: one value per option, the first chosen at opening.
class OptionMember : public BarListMember {
public:
    double buildInputs(BarListDialog&, QWidget* frame, double top) override
    {
        const QStringList captions = optionCaptions();
        for (int i = 0; i < captions.size(); ++i)
            Option1.push_back(option(frame, captions[i], i, top + i * 330, innerWidth(look())));
        return top + captions.size() * 330 + 90;
    }
    void setDefaults() override { Option1.front()->setChecked(true); }
    int chosen() const
    {
        for (std::size_t i = 0; i < Option1.size(); ++i)
            if (Option1[i]->isChecked())
                return int(i);
        return int(Option1.size()) - 1;
    }

    std::vector<platform::OptionButton*> Option1;

protected:
    virtual QStringList optionCaptions() const = 0;
};

class HaunchArrangementMember : public OptionMember {
public:
    Look look() const override
    {
        return {"Form34", QStringLiteral("  Anordnung der Vouten definieren"), 6390, 10095, 5895, true, true, false, true, true};
    }
    bool lists(const Model& m, int bar) const override { return BarIsHaunched(m, bar); }
    QString text(const Model& m, int bar) const override { return HaunchArrangementText(m, bar); }
    BarRefusals apply(Model& m, const std::vector<int>& bars) override
    {
        ApplyHaunchArrangement(m, bars, chosen());
        return {};
    }

protected:
    QStringList optionCaptions() const override
    {
        return {QStringLiteral("Lage symmetrisch zur Stabachse"), QStringLiteral("Lage oberer Rand parallel zur Stabachse"),
                QStringLiteral("Lage unterer Rand parallel zur Stabachse")};
    }
};

class PlateOrBeamMember : public OptionMember {
public:
    Look look() const override
    {
        return {"Form35", QStringLiteral("  Definition Platte / Balken"), 6390, 9765, 5895, true, true, false, true, true};
    }
    bool lists(const Model& m, int bar) const override { return PlateOrBeamListsBar(m, bar); }
    QString text(const Model& m, int bar) const override { return PlateOrBeamText(m, bar); }
    BarRefusals apply(Model& m, const std::vector<int>& bars) override
    {
        ApplyDesignAsPlate(m, bars, chosen() != 0);
        return {};
    }

protected:
    QStringList optionCaptions() const override
    {
        return {QStringLiteral("Bemessung als Balken"), QStringLiteral("Bemessung als Platte")};
    }
};

} // namespace

// ------------------------------------------------------------ the dialog

BarListDialog::BarListDialog(Form1& main, std::unique_ptr<BarListMember> member, std::function<void(Int16)> highlight)
    : platform::Form(nullptr, dialogFlags)
    , main_(main)
    , model_(main.model())
    , member_(std::move(member))
    , highlightInOpener_(std::move(highlight))
{
    const BarListMember::Look look = member_->look();
    setObjectName(QLatin1String(look.name));
    setWindowTitle(look.caption);
    setDeleteOnUnload(true);
    setControlBox(false);
    setShowInTaskbar(false);
    setKeyPreview(true);
    if (look.topmost)
        setTopmost(true);

    Frame1 = new QGroupBox(this);
    List1 = new platform::ListBox(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setItemDelegate(new TabStopDelegate(List1));
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platform::setTwipsGeometry(List1, Gap, ListTop, look.listWidth, ListHeight);
    double top = ListTop + ListHeight + 60;
    if (look.markAll) {
        Command1 = button(Frame1, QStringLiteral("alle Stäbe markieren"), QString(), Gap, top, look.listWidth, ButtonHeight);
        Command1->setObjectName(QStringLiteral("Command1"));
        connect(Command1, &QPushButton::clicked, this, [this] { guard([this] { Command1_Click(); }); });
        top += ButtonHeight;
    }
    top = member_->buildInputs(*this, Frame1, top + Gap);
    ComUebern = button(Frame1, QStringLiteral("Übernehmen"), QStringLiteral("Änderung übernehmen"), Gap, top, look.listWidth,
                       ButtonHeight);
    ComUebern->setObjectName(QStringLiteral("ComUebern"));
    // Self weights have a further button below "Übernehmen".
    double frameBottom = top + ButtonHeight + Gap;
    for (QWidget* w : Frame1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        frameBottom = std::max(frameBottom, platform::twipsTop(w) + platform::twipsHeight(w) + Gap);
    const double frameWidth = look.listWidth + 2 * Gap;
    platform::setTwipsGeometry(Frame1, Gap, 0, frameWidth, frameBottom);
    ComEnde = button(this, QStringLiteral("Zurück"),
                     look.ownsThumbnail ? QString() : QStringLiteral("Zurück zur Lasteingabe"),
                     Gap, frameBottom + Gap, frameWidth, 495);
    ComEnde->setObjectName(QStringLiteral("ComEnde"));
    platform::setTwipsSize(this, look.width, look.height);
    setFixedBorder(true);

    connect(List1, &platform::ListBox::Click, this, [this] { guard([this] { List1_Click(List1->ListIndex()); }); });
    connect(ComUebern, &QPushButton::clicked, this, [this] { guard([this] { ComUebern_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guard([this] { ComEnde_Click(); }); });
}

BarListDialog::~BarListDialog() = default;

void BarListDialog::guard(const std::function<void()>& handler) { common::guarded(handler, applicationTitle()); }

void BarListDialog::Form_Load()
{
    centerOnScreen();
    const BarListMember::Look look = member_->look();
    List1->Clear();
    listed_.clear();
    for (int b = 1; b <= model_.barCount(); ++b) {
        bool listed = true;
        if (look.filtered)
            step([&] { listed = member_->lists(model_, b); });
        if (listed)
            listed_.push_back(b);
    }
    fillList();
    member_->setDefaults();
    if (look.ownsThumbnail) {
        thumbnail_ = &thumbnailWindow(main_);
        thumbnail_->show();
    }
    highlight(1);
}

void BarListDialog::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (thumbnail_) {
        thumbnail_->unload();
        thumbnail_ = nullptr;
    }
}

void BarListDialog::Form_KeyPress(int& keyAscii)
{
    if (keyAscii != 13 || !member_->look().enterMovesOn)
        return;
    QString name;
    for (QWidget* w = QApplication::focusWidget(); w && w != this && name.isEmpty(); w = w->parentWidget())
        name = w->objectName();
    if (name.startsWith(QLatin1String("Text")) || name.startsWith(QLatin1String("List"))) {
        keyAscii = 0;
        focusNextField();
    }
}

void BarListDialog::highlight(Int16 bar)
{
    highlighted_ = bar;
    if (thumbnail_)
        step([&] { thumbnail_->Zeichnen99(bar); });
    else if (highlightInOpener_)
        step([&] { highlightInOpener_(bar); });
}

void BarListDialog::fillList()
{
    List1->Clear();
    for (int b : listed_) {
        QString text;
        step([&] { text = BarListLine(b, member_->text(model_, b)); });
        auto* item = new QListWidgetItem(text, List1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void BarListDialog::List1_Click(int line)
{
    if (line >= 0 && line < int(listed_.size()))
        highlight(Int16(listed_[std::size_t(line)]));
}

void BarListDialog::Command1_Click()
{
    for (int i = 0; i < List1->count(); ++i)
        List1->item(i)->setCheckState(Qt::Checked);
}

void BarListDialog::ComUebern_Click()
{
    std::vector<int> checked;
    for (int i = 0; i < List1->count() && i < int(listed_.size()); ++i)
        if (List1->item(i)->checkState() == Qt::Checked)
            checked.push_back(listed_[std::size_t(i)]);
    BarRefusals refusals;
    step([&] { refusals = member_->apply(model_, checked); });
    fillList();
    for (const BarRefusal& r : refusals)
        platform::MsgBox(BarRefusalText(r.bars, r.reason), platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Hinweis"));
    member_->afterChange();
}

void BarListDialog::ComEnde_Click()
{
    bool mayClose = true;
    step([&] { mayClose = member_->mayClose(model_); });
    if (!mayClose)
        return;
    if (!platform::shrinkWindow(*this, 1200, 3000))
        return;
    unload();
}

// ------------------------------------------------------------ the members

BarListDialog* makeForm5(Form1& main) { return new BarListDialog(main, std::make_unique<BeddingMember>()); }
BarListDialog* makeForm15(Form1& main) { return new BarListDialog(main, std::make_unique<CompressionFailureMember>()); }
BarListDialog* makeForm13(Form1& main, std::function<void(Int16)> highlight)
{
    return new BarListDialog(main, std::make_unique<SelfWeightMember>(main), std::move(highlight));
}
BarListDialog* makeForm24(Form1& main) { return new BarListDialog(main, std::make_unique<BucklingMember>()); }
BarListDialog* makeForm34(Form1& main) { return new BarListDialog(main, std::make_unique<HaunchArrangementMember>()); }
BarListDialog* makeForm35(Form1& main) { return new BarListDialog(main, std::make_unique<PlateOrBeamMember>()); }

} // namespace planeframe
