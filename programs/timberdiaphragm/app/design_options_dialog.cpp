#include "programs/timberdiaphragm/app/design_options_dialog.h"
#include "programs/timberdiaphragm/model/input_limits.h"

#include "families/timber/ui/dialog_keys.h"
#include "families/timber/ui/input_dialog.h"

#include "common/ui/guarded.h"
#include "common/ui/tool_pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace timberdiaphragm {

namespace {

QFont arialBold(double points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

QGroupBox* blueFrame(QWidget* parent, const QString& caption, double points)
{
    auto* f = new QGroupBox(caption, parent);
    f->setFont(arialBold(points));
    f->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    return f;
}

void wrapCaption(QAbstractButton* b)
{
    // Two-line captions: the button's text as a word-wrapped label beside it.
    auto* l = new QLabel(b->text(), b);
    l->setWordWrap(true);
    l->setFont(b->font());
    l->setGeometry(20, 0, b->width() - 20, b->height());
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    b->setText(QString());
}

} // namespace

Form12::Form12(Model& model, std::function<void()> zuweisen) : DesignOptionsForm(model, std::move(zuweisen))
{
    setWindowTitle(QStringLiteral("  Bemessungsparameter"));
    setKeyPreview(true);
    setControlBox(false);
    platform::setTwipsSize(this, 12390, 5685);
    setFixedBorder(true);
    setFont(arialBold(8.25));

    auto* f1 = blueFrame(this, QStringLiteral("Berechnungsverfahren für Verbindungsmittel"), 9);
    platform::setTwipsGeometry(f1, 120, 60, 12150, 1980);
    Option1[0] = new platform::OptionButton(
        QStringLiteral(" vereinfachtes Berechnungsverfahren nach DIN 1052 (2008), 12.2 bis 12.8"), f1);
    Option1[1] = new platform::OptionButton(
        QStringLiteral(" genaues Berechnungsverfahren nach DIN 1052 (2008), Anhang G.2.2"), f1);
    Check1 = new platform::CheckBox(
        QStringLiteral("Erhöhung der Tragfähigkeit der Verbindungsmittel Rd um 20% für allseitig schubsteife "
                       "Verbindung nach DIN 1052(2008) 10.6 (4) ansetzen (wird bei freien Plattenrändern ignoriert)"),
        f1);
    Check2 = new platform::CheckBox(QStringLiteral("Erhöhung Rd mit deltaRd infolge des Einhängeeffektes ansetzen"), f1);
    for (QWidget* w : {static_cast<QWidget*>(Option1[0]), static_cast<QWidget*>(Option1[1]),
                       static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check2)})
        w->setFont(arialBold(8.25));
    platform::setTwipsGeometry(Option1[0], 120, 300, 11800, 300);
    platform::setTwipsGeometry(Option1[1], 120, 600, 11800, 300);
    platform::setTwipsGeometry(Check1, 120, 900, 11800, 480);
    platform::setTwipsGeometry(Check2, 120, 1560, 11800, 300);
    wrapCaption(Check1);

    auto* f2 = blueFrame(this, QStringLiteral("Angaben zu Klammern"), 8.25);
    platform::setTwipsGeometry(f2, 120, 2100, 12150, 900);
    Option2[0] = new platform::OptionButton(
        QStringLiteral(" der Winkel zwischen Klammerrücken und Faserrichtung des Holzes ist größer/gleich 30° "), f2);
    Option2[1] = new platform::OptionButton(
        QStringLiteral(" der Winkel zwischen Klammerrücken und Faserrichtung des Holzes ist kleiner 30° "), f2);
    // Wide enough for the longer caption in bold Arial, the beta box after it.
    platform::setTwipsGeometry(Option2[0], 120, 270, 8700, 300);
    platform::setTwipsGeometry(Option2[1], 120, 570, 8700, 300);
    Textbox2 = new platform::ValueBox2(f2);
    Textbox2->setLabeltext(QStringLiteral(">>> beta ="));
    Textbox2->setDimension(QStringLiteral("°"));
    Textbox2->setPrec(QStringLiteral("0"));
    Textbox2->setMinvalue(kStapleAngleBox.min);
    Textbox2->setMaxvalue(kStapleAngleBox.max);
    Textbox2->setMaxlength(7);
    Textbox2->setLabeltextwidth(1100);
    Textbox2->setTextboxwidth(700);
    Textbox2->setDimlabelwidth(300);
    platform::setTwipsGeometry(Textbox2, 8900, 250, 2200, 330);

    auto* f3 = blueFrame(this, QStringLiteral("effekive Scheibenhöhe h,eff"), 8.25);
    platform::setTwipsGeometry(f3, 120, 3060, 12150, 1620);
    Option2[2] = new platform::OptionButton(
        QStringLiteral("h,eff beim Nachweis sv,0,d / fv,0,d  gemäß DIN 1052-2008, 8.7.3 (3) und (4) begrenzen und "
                       "sv,90,d nicht ansetzen (wenn Einzellasten vor- handen sind, wird diese Option automatisch "
                       "ausgewählt und h,eff mit l/2 oder l/4 angesetzt --> sichere Seite)"),
        f3);
    Option2[3] = new platform::OptionButton(
        QStringLiteral("Nachweis sv,0,d / fv,0,d mit voller Scheibenhöhe führen und sv,90,d berücksichtigen"), f3);
    platform::setTwipsGeometry(Option2[2], 120, 270, 11800, 720);
    platform::setTwipsGeometry(Option2[3], 120, 1140, 11800, 300);
    wrapCaption(Option2[2]);
    // Under the frames' colour style sheet the controls would take Qt's
    // fallback face; they keep the dialog's bold Arial.
    for (QGroupBox* f : {f2, f3})
        for (QWidget* w : f->findChildren<QWidget*>())
            w->setFont(arialBold(8.25));
    // Each frame is its own group; the layout pre-selects the full height.
    Option2[3]->setChecked(true);
    for (auto* o : Option2)
        connect(o, &platform::OptionButton::Click, this,
                [this] { common::guarded([&] { Option2_Click(); }, QStringLiteral(" Fehler")); });

    Command1 = new QPushButton(QStringLiteral("Abbruch"), this);
    Command1->setToolTip(QStringLiteral("Abbruch ohne Übernehmen"));
    Command1->setFont(arialBold(9.75));
    ComEnde = new QPushButton(QStringLiteral("Übernehmen und zurück"), this);
    ComEnde->setToolTip(QStringLiteral("Übernehmen und zurück zum Hauptfenster"));
    ComEnde->setFont(arialBold(9.75));
    timber::dressGraphicalButton(Command1, common::ToolPicture::Cancel);
    timber::dressGraphicalButton(ComEnde, common::ToolPicture::Finish);
    platform::setTwipsGeometry(Command1, 120, 4800, 6015, 735);
    platform::setTwipsGeometry(ComEnde, 6255, 4800, 6015, 735);
    connect(Command1, &QPushButton::clicked, this, [this] { common::guarded([&] { Command1_Click(); }, QStringLiteral(" Fehler")); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([&] { ComEnde_Click(); }, QStringLiteral(" Fehler")); });
}

void Form12::Form_Load()
{
    centerOnScreen();
    showSharedOptions();
    Option2[model_.StapleAngleClass == 1 ? 0 : 1]->setValue(true);
    Option2[model_.EffectiveHeightOption == 1 ? 2 : 3]->setValue(true);
    Textbox2->setValue(model_.StapleAngle);
    Option2_Click();
}

void Form12::Option2_Click()
{
    Textbox2->setInputenabled(Option2[0]->Value());
}

void Form12::ComEnde_Click()
{
    Textbox2->commitEntry();
    takeSharedOptions();
    model_.StapleAngleClass = Option2[0]->Value() ? 1 : 2;
    model_.EffectiveHeightOption = Option2[2]->Value() ? 1 : 2;
    model_.StapleAngle = Textbox2->value();
    handOnAndClose();
}

void Form12::Form_KeyPress(int& keyAscii)
{
    enterMovesOn(*this, keyAscii, {Textbox2});
    model_.DataSaved = 0;
}

// --- boundary conditions -------------------------------------------------------

const QStringList& BoundaryConditionTexts()
{
    static const QStringList texts = {
        QStringLiteral("Freie Ränder der Beplankung sind nur rechtwinklig zu den Innenrippen zulässig. Außerdem sind die Platten der Beplankung auch auf den Rippen, auf denen die Platten nicht gestoßen sind, mit Verbindungsmitteln im Abstand av zu befestigen. Die Platten sind weiterhin mit mindestens einem Rippenabstand ar versetzt anzuordnen. Die weiteren Bedingungen werden vom Programm geprüft. Sind diese Bedingungen nicht eingehalten, wird ein entsprechender Hinweis gegeben."),
        QStringLiteral("Einzelne Öffnungen in der Beplankung dürfen bei der Berechnung der Beanspruchungen vernachlässigt werden, wenn sie kleiner als 200 x 200 mm sind. Ein kreisrundes Loch darf im Durchmesser nicht größer sein als 280 mm . Die Summe der Länge bzw. Höhe von mehreren Öffnungen muss kleiner sein, als 10% der Tafellänge bzw. -höhe. Sind größere Öffnungen vorhanden, so muss deren Auswirkung nachgewiesen werden."),
        QStringLiteral("Wenn Tafeln aus mehreren einzelnen Elementen zusammengesetzt werden, dann müssen die Elemente so verbunden werden, dass der Schubfluss sv,0,d der angrenzenden Plattenränder von Element zu Element übertragen werden kann. "),
        QStringLiteral("Das Programm prüft, ob die Randrippen / Gurte gemäß DIN 1052 (2008) in der Tafelebene gegen Kippen und Knicken gesichert sind und gibt einen entsprechenden Hinweis, falls dies nicht der Fall ist."),
        QStringLiteral("Die Längskraft in den Randrippen (Verteiler) aus der Querkraft der Scheibe wird nur in Ansatz gebracht, wenn die Randrippen am Plattenrand liegen oder die Rippen parallel zur Belastungsrichtung liegen."),
        QStringLiteral("Die Randrippen / Verteiler werden für die Kombination aus Längsdruckkraft und Biegung nachgewiesen (Biegung nur, wenn vom Nutzer ein entsprechendes Moment eingegeben wurde). Streng genommen kann die Längskraft auch eine Zugkraft sein, dann ist die Ausnutzung in der Kombi- nation mit Biegung kleiner als bei Druck und Biegung, der Nachweis liegt jedoch auf der sicheren Seite."),
        QStringLiteral("Die Gurte werden jeweils für Längsdruckkraft und Biegung sowie für Längszugkraft und Biegung nachgewiesen (Biegung nur, wenn vom Nutzer ein Biegemoment eingegeben wurde)."),
        QStringLiteral("Die obere Beplankung wird bei Eingabe von entsprechenden Flächenlasten zusätzlich auf Biegung nachgewiesen. Dabei wird in Abhängigkeit von der Plattenbreite / Plattenhöhe und dem Abstand der Rippen ein entsprechendes statisches System angesetzt."),
        QStringLiteral("Wenn zusätzliche Einzellasten vorhanden sind, dann ermittelt das Programm für den Nachweis des Scheibenschubes automatisch die effektive Scheibenhöhe h,eff. Dies erfolgt auch dann, wenn der Nutzer bei den Bemessungsoptionen die Option für den Nachweis aus Kombination von sv,0,d und sv,90,d ausgewählt hat. Der Nachweis liegt dann auf der sicheren Seite."),
        QStringLiteral("Das Programm ermittelt automatisch die Versatzmomente aus dem exzentrischen Lastangriff mit der Exzentrizität, welche sich aus der Differenz des Massenschwerpunkts der Wände und dem Lastschwerpunkt ergibt. Die Versatzmomente werden ausgegeben. Es wird dabei davon ausgegangen, dass diese Momente durch die jeweils senkrecht zur Belastungsrichtung stehenden Wände aufgenommen werden können. "),
        QStringLiteral("Das Programm ermittelt die effekive Scheibenhöhe h,eff automatisch in Abhängigkeit von der Verlegerichtung der Platten und Rippen."),
        QStringLiteral("Die Erhöhung der Tragfähigkeit der Verbindungsmittel Rd um 20% für allseitig schubsteife Verbindung nach DIN 1052(2008) 10.6 (4) wird bei freien Plattenrändern nicht vorgenommen, auch wenn diese Erhöhung vom Nutzer definiert wurde."),
        QStringLiteral("Das Programm überführt die Deckenscheibe jeweils in x - und y-Richtung in ein Stabwerkssystem wobei die Wände als elastische Auflager mit den Federn angesetzt werden, welche sich aus der jeweiligen Wandlänge ergibt. Die Deckenscheibe selbst wird dabei als Stab mit quasi unendlicher Steifigkeit angesetzt. Das Verfahren liefert dann in etwa die gleichen Werte wie das Verfahren nach STEINMETZ. Allerdings werden mit dem im Programm verwendeten Verfahren bei großen Auskragungen der Deckenscheibe genauere Werte ermittelt."),
    };
    return texts;
}

Form10::Form10()
{
    setWindowTitle(QStringLiteral("  Randbedingungen / Berechnungsgrundlagen"));
    setControlBox(false);
    setShowInTaskbar(false);
    platform::setTwipsSize(this, 13335, 10605);
    setFixedBorder(true);
    auto* frame = new QGroupBox(this);
    platform::setTwipsGeometry(frame, 120, 60, 13095, 9615);
    const int tops[13] = {240, 1320, 2160, 2760, 3360, 3960, 4800, 5400, 6000, 6840, 7680, 8040, 8640};
    const int heights[13] = {930, 735, 495, 495, 495, 735, 495, 735, 735, 735, 375, 495, 975};
    const QStringList& texts = BoundaryConditionTexts();
    for (int i = 0; i < 13; ++i) {
        auto* l = new QLabel(texts.at(i), frame);
        l->setObjectName(QStringLiteral("Label2_%1").arg(i));
        l->setWordWrap(true);
        l->setFont(arialBold(8.25));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        platform::setTwipsGeometry(l, 120, tops[i], i == 0 ? 12765 : 12855, heights[i]);
    }
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    ComEnde->setFont(arialBold(9.75));
    ComEnde->setToolTip(QStringLiteral("Übernehmen und zurück zum Hauptfenster"));
    timber::dressGraphicalButton(ComEnde, common::ToolPicture::Back);
    platform::setTwipsGeometry(ComEnde, 120, 9780, 13095, 735);
    connect(ComEnde, &QPushButton::clicked, this, [this] { unload(); });
}

void Form10::Form_Load()
{
    centerOnScreen();
}

void Form10::Form_Resize()
{
    setTopmost(true);
}

} // namespace timberdiaphragm
