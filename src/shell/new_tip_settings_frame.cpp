// The settings of new and edited tips and of the filters in the general settings.
#include "shell/new_tip_settings_frame.h"

#include "core/program_settings_values.h"
#include "predictions/table_chooser.h"
#include "shell/settings_controls.h"
#include "widgets/control_tags.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace shell::settingsui;

namespace shell {

namespace {
// The position of a letter plus one is the table number: A is 1, F is 6. showPredictionTable and
// predictionTable both depend on this order.
const QString kPrognoseTabellen = QStringLiteral("ABCDEF");
// The text that stands for initials not yet entered; initialsMissing compares the field with it
// exactly.
const QString kInitialenPlatzhalter = QStringLiteral("INITIALEN");
} // namespace

// Builds the controls first and connects them afterwards, because the loops and connections below
// need the filled arrays and pointers. The check box takes over the tag of the initials field, so
// that field's hint must be set by then.
NewTipSettingsFrame::NewTipSettingsFrame(QWidget* parent, reductions::ZkParameterControls& zk) : widgets::Frame(QString(), parent)
{
    setObjectName(QStringLiteral("frameTipp"));
    auto* lt = new QVBoxLayout(this);
    lt->setSpacing(3);
    buildPresets(lt, zk);
    buildEditingAndFilters(lt);
    // The built-in check box shows the hint of its field.
    widgets::setTag(chkInitialen_, widgets::tag(txtInitialen_));

    // Reacts to clicks of the user; showBaseSystem and showPredictionKind use setChecked, which
    // does not send clicked, and so do not run these handlers.
    for (const auto& [i, o] : optBevorzugtesBasissystem_)
        connect(o.data(), &QRadioButton::clicked, this, [this, i = i] { baseSystemChosen(i); });
    for (const auto& [i, o] : optBevorzugtePrognArt_)
        connect(o.data(), &QRadioButton::clicked, this, [this, i = i] { predictionKindChosen(i); });
    // textChanged also comes when the program sets the text, so guaranteeRank_ follows the field
    // after baseSystemChosen too. Clearing a filled field makes it 0.
    connect(txtBevorzugterGarantieRang_, &QLineEdit::textChanged, this, [this](const QString& s) { guaranteeRank_ = s.toInt(); });
    // The handler ignores the new state of the box: switching the presets on and switching them
    // off both reset them.
    connect(chkTippplanVorschlagNeuanlage_, &QCheckBox::clicked, this, &NewTipSettingsFrame::proposalClicked);
}

void NewTipSettingsFrame::buildPresets(QVBoxLayout* lt, reductions::ZkParameterControls& zk)
{
    heading(lt, QStringLiteral("Einstellungen bei der Tipp-Neuanlage"), this);
    check(lt, this, "chkHinweisNeuanlage", QStringLiteral("Hinweis-Fenster bei der Neuanlage eines Tipps anzeigen"));
    auto* r = row(lt);
    // Has no caption of its own, since the field beside it carries the text.
    chkInitialen_ = check(r, this, "chkInitialen", QString());
    auto* ri = new QVBoxLayout;
    r->addLayout(ri, 1);
    txtInitialen_ = field(ri, this, "txtInitialen", QStringLiteral("JJJJ-WW-Text"),
                          QStringLiteral("Namensvorschlag bei Tipp-Neuanlage: Veranstaltung + Kurzbez."), 15);
    allowedCharacters(txtInitialen_, 15, true);
    hint(txtInitialen_, "Bei der Neuanlage soll ein Tippname aus: Veranstaltungsjahr-, -woche und einem Text (Initialen) vorgeschlagen werden");
    chkTippplanVorschlagNeuanlage_ = check(lt, this, "chkTippplanVorschlagNeuanlage", QStringLiteral("Voreinstellungen bei der Neuanlage eines Tipps:"));
    r = row(lt);
    auto* rb = new QVBoxLayout;
    r->addLayout(rb, 1);
    options(rb, this, optBevorzugtesBasissystem_, "optBevorzugtesBasissystem", QStringLiteral("Bevorzugtes Basissystem:"),
            {{1, "Vollsys."}, {2, "Standard"}, {3, "Profi"}, {4, "Eigen"}});
    txtBevorzugterGarantieRang_ = field(r, this, "txtBevorzugterGarantieRang", QString(), QStringLiteral("Rang"), 1);
    r = row(lt);
    rb = new QVBoxLayout;
    r->addLayout(rb, 1);
    options(rb, this, optBevorzugtePrognArt_, "optBevorzugtePrognArt", QStringLiteral("Bevorzugte Prognoseart:"),
            {{0, "keine"}, {1, "Amtl.Tdz."}, {2, "Prozent"}, {3, "Quoten"}});
    txtBevorzugtePrognTab_ = field(r, this, "txtBevorzugtePrognTab", QString(), QStringLiteral("Tabl."), 1);
    predictions::makeTableLetterField(txtBevorzugtePrognTab_);
    // The indexes are 0 and then 4 to 7, without 1 to 3; code that goes through this array must
    // use these numbers and not count positions.
    options(lt, this, zk.optBevorzugteZufallskürzung, "optBevorzugteZufallskürzung", QStringLiteral("Bevorzgt. Zufallskürzung:"),
            {{0, "keine"}, {4, "33%-50%"}, {5, "Individual"}, {6, "Nach Filterung"}, {7, "lt Prognose"}});
    zk.txtWPBevorzugteAnzTipps = field(lt, this, "txtWPBevorzugteAnzTipps", QString(), QStringLiteral("Tipps"), 7);
    wholeNumber(zk.txtWPBevorzugteAnzTipps, 0, 1594323);
    chkDreiwegsprung_ = check(lt, this, "chkDreiwegsprung", QStringLiteral("Tippplan: Nach Dreiweg-Eingabe automatisch ins nächste Feld springen"));
}

// Creates the editing and filter settings below the presets. It must run after buildPresets,
// because both append to the same layout.
void NewTipSettingsFrame::buildEditingAndFilters(QVBoxLayout* lt)
{
    heading(lt, QStringLiteral("Einstellungen bei der Tipp-Bearbeitung"), this);
    auto* r = row(lt);
    check(r, this, "chkHinweisBearbeitenAnzeigen", QStringLiteral("Hinweis beim Laden eines bestehenden Tipps anzeigen"));
    auto* sofort = check(r, this, "chkBearbeitungSofortFreigeben", QStringLiteral("Bearbeitung sofort freigeben"));
    hint(sofort, "Die Bearbeitung eines Tipps wird nie gesperrt. Ansonsten nach dem Einlesen oder dem Abspeichern");
    txtTippHistory_ = field(lt, this, "txtTippHistory", QString(),
                            QStringLiteral("Wie viele der zuletzt bearbeiteten Tippdateien sollen in der Datei-History angezeigt werden"), 2);
    wholeNumber(txtTippHistory_, 4, 20);
    heading(lt, QStringLiteral("Einstellungen bei den Filterungen"), this);
    r = row(lt);
    check(r, this, "chkWechselSeq", QStringLiteral("Sequenzenfilter: Wechsel-Sequenzen auswählen incl. MIN=1"));
    check(r, this, "chkSQHinweisSeparierung", QStringLiteral("Hinweis bei 'Sep' einblenden"));
    chkDFSchnellmodus_ = check(lt, this, "chkDFSchnellmodus",
                               QStringLiteral("Differenzenfilter: Schnellmodus = Die Anzahl der'betroffenen' Tippreihen werden nicht ermittelt"));
    hint(chkDFSchnellmodus_, "Differenzenfilter - Schnellmodus. Die Anzahl der Fälle für 'betroffen' wird nicht ermittelt");
    auto* sekunden = field(lt, this, "txtFilterErfolgSekunden", QString(),
                           QStringLiteral("Wie viele Sekunden soll das jew. Filterergebnis anzeigt werden (0=gar nicht, 99= unbegrenzt)"), 2);
    wholeNumber(sekunden, 0, 99);
}

// Upper case lets a stored "Initialen" match the placeholder as well.
void NewTipSettingsFrame::showInitials(const QString& s) { txtInitialen_->setText(s.toUpper()); }

QString NewTipSettingsFrame::initials() const { return txtInitialen_->text(); }

bool NewTipSettingsFrame::initialsMissing() const { return txtInitialen_->text() == kInitialenPlatzhalter; }

// Shows a stored base system with its rank. System 1 locks the rank field to the single value 1;
// for systems above 1 a rank below 2 is raised, so system 2 with rank 0 shows 2 and system 3 with
// rank 4 keeps 4.
void NewTipSettingsFrame::showBaseSystem(int iSystem, int iRang)
{
    baseSystem_ = iSystem;
    guaranteeRank_ = iRang;
    if (baseSystem_ > 1 && guaranteeRank_ < 2)
        guaranteeRank_ = 2;
    // Kept in a local because a change of the field's text writes guaranteeRank_ through the
    // connection made in the constructor; the value shown then does not depend on what happens to
    // the field on the way.
    const int iGezeigt = guaranteeRank_;
    // A system without a button leaves the choice as it was.
    if (auto* o = optBevorzugtesBasissystem_(baseSystem_))
        o->setChecked(true);
    txtBevorzugterGarantieRang_->setEnabled(baseSystem_ != 1);
    if (baseSystem_ == 1)
        txtBevorzugterGarantieRang_->setLimits(1, 1);
    else
        txtBevorzugterGarantieRang_->setLimits(2, 4);
    txtBevorzugterGarantieRang_->setText(QString::number(iGezeigt));
}

void NewTipSettingsFrame::showPredictionKind(int iArt)
{
    // Checks the button but does not write g_USER_iBevorzugtePrognoseart. That global has to hold
    // the kind before showPredictionTable is called, because the presetting reads it.
    if (auto* o = optBevorzugtePrognArt_(iArt))
        o->setChecked(true);
}

void NewTipSettingsFrame::showPredictionTable(int iTab)
{
    // A number outside 1 to 6 falls back to table A; 3 takes the letter at position 2, which is C.
    if (iTab < 1 || iTab > 6)
        iTab = 1;
    txtBevorzugtePrognTab_->setText(kPrognoseTabellen.mid(iTab - 1, 1));
    // Runs after the letter is in the field, since the presetting is handed that same field.
    presetPredictionTable();
}

int NewTipSettingsFrame::predictionTable() const
{
    const QString t = txtBevorzugtePrognTab_->text();
    // C stands at position 2 and gives 3, and an empty field counts as table 1. A text not found
    // in the letters, lower case included, gives 0, because indexOf returns -1.
    return t.isEmpty() ? 1 : int(kPrognoseTabellen.indexOf(t)) + 1;
}

// Follows a click on a base system. The limits are set before the text so that the new rank meets
// the range of the new system; guaranteeRank_ is then updated through the field's textChanged.
void NewTipSettingsFrame::baseSystemChosen(int i)
{
    baseSystem_ = i;
    txtBevorzugterGarantieRang_->setEnabled(i != 1);
    if (i == 1) {
        txtBevorzugterGarantieRang_->setLimits(1, 1);
        txtBevorzugterGarantieRang_->setText(QStringLiteral("1"));
    } else if (i == 4) {
        // System 4 has no rank: the field is emptied, which sets guaranteeRank_ to 0 if it held a
        // rank before.
        txtBevorzugterGarantieRang_->setLimits(0, 0);
        txtBevorzugterGarantieRang_->clear();
    } else {
        txtBevorzugterGarantieRang_->setLimits(2, 5);
        // A rank that still fits is kept: coming with 3 leaves 3, while 1 from system 1 or the
        // empty field from system 4 becomes 2.
        if (txtBevorzugterGarantieRang_->text().toInt() <= 1)
            txtBevorzugterGarantieRang_->setText(QStringLiteral("2"));
    }
}

void NewTipSettingsFrame::presetPredictionTable()
{
    // The call needs these two variables; their values are not used afterwards.
    int iBuchstabe = 0, iTabelle = 0;
    PROGNOSE_Prognosetabelle_Vorbelegen(txtBevorzugtePrognTab_, g_USER_iBevorzugtePrognoseart, iBuchstabe, iTabelle);
}

void NewTipSettingsFrame::predictionKindChosen(int i)
{
    // Must be written first, because presetPredictionTable passes this global on.
    g_USER_iBevorzugtePrognoseart = i;
    presetPredictionTable();
}

void NewTipSettingsFrame::proposalClicked()
{
    // setChecked sends no clicked, so the two handlers are called by hand. Afterwards "Vollsys."
    // with rank 1 and prediction kind "keine" are set, and g_USER_iBevorzugtePrognoseart is 0.
    optBevorzugtesBasissystem_(1)->setChecked(true);
    baseSystemChosen(1);
    optBevorzugtePrognArt_(0)->setChecked(true);
    predictionKindChosen(0);
}

} // namespace shell
