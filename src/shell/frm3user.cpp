#include "shell/frm3user.h"

#include "platform/print_target.h"

#include "core/bettype_values.h"
#include "core/flags.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/program_settings_values.h"
#include "core/startup_tables.h"
#include "core/utilities.h"
#include "core/window_placement.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "filters/sign_filter.h"
#include "predictions/table_chooser.h"
#include "core/control_hints.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "shell/bettype_menu.h"
#include "shell/frm3main.h"
#include "shell/general_settings_keys.h"
#include "shell/program_settings.h"
#include "shell/window_registry.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/popup_menu.h"
#include "widgets/window_opener.h"
#include "widgets/twips.h"
#include "widgets/palette.h"
#include "shell/grid_columns.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QStringList>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <string>

using namespace shell::generalsettings;

namespace {

const QString kFrage = QStringLiteral("Sollen die Eingaben/Änderungen gespeichert werden?");
const QString kFrageTitel = QStringLiteral("Speicherungsabfrage");
const QString kTabellen = QStringLiteral("ABCDEF");
const QString kKeinBundesland = QStringLiteral("<kein Bundesland>");

template <class T>
T* named(T* w, const char* name)
{
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

QHBoxLayout* row(QBoxLayout* l)
{
    auto* r = new QHBoxLayout;
    l->addLayout(r);
    return r;
}

void heading(QBoxLayout* l, const QString& text, QWidget* parent)
{
    auto* h = new QLabel(text, parent);
    QFont f = h->font();
    f.setBold(true);
    h->setFont(f);
    l->addWidget(h);
}

widgets::CheckBox* check(QBoxLayout* l, QWidget* parent, const char* name, const QString& caption)
{
    auto* c = named(new widgets::CheckBox(caption, parent), name);
    l->addWidget(c);
    return c;
}

// A text box with a caption on its left and a unit on its right.
widgets::TextBox* field(QBoxLayout* l, QWidget* parent, const char* name, const QString& caption, const QString& unit,
                        int maxLength)
{
    auto* r = row(l);
    if (!caption.isEmpty())
        r->addWidget(new QLabel(caption, parent));
    auto* t = named(new widgets::TextBox(parent), name);
    t->setMaxLength(maxLength);
    t->setMaximumWidth(qMax(40, maxLength * 11));
    r->addWidget(t);
    if (!unit.isEmpty()) {
        auto* u = new QLabel(unit, parent);
        u->setWordWrap(unit.size() > 40);   // the long questions take two lines
        r->addWidget(u, 1);
    }
    else
        r->addStretch(1);
    return t;
}

void wholeNumber(widgets::TextBox* t, int lo, int hi)
{
    t->setValidator(new QIntValidator(lo, hi, t));
    t->setLimits(lo, hi);
}

void allowedCharacters(QLineEdit* t, int maxLength, bool upper)
{
    t->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\[\\]\\-'_0-9A-Z%1]{0,%2}").arg(upper ? QStringLiteral("a-z") : QString()).arg(maxLength)), t));
    if (upper)
        QObject::connect(t, &QLineEdit::textEdited, t, [t](const QString& s) {
            const int pos = t->cursorPosition();
            t->setText(s.toUpper());
            t->setCursorPosition(pos);
        });
}

// An option group in a container of its own, so that its buttons exclude only each other.
QWidget* options(QBoxLayout* l, QWidget* parent, widgets::ControlArray<widgets::OptionButton>& arr, const char* base,
                 const QString& caption, std::initializer_list<std::pair<int, const char*>> items)
{
    auto* box = named(new QWidget(parent), (std::string(base) + "Rahmen").c_str());
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Button);
    auto* r = new QHBoxLayout(box);
    r->setContentsMargins(0, 0, 0, 0);
    if (!caption.isEmpty())
        r->addWidget(new QLabel(caption, box));
    for (const auto& [index, text] : items) {
        auto* o = new widgets::OptionButton(QString::fromUtf8(text), box);
        o->setObjectName(QString::fromUtf8(base) + QString::number(index));
        arr.set(index, o);
        r->addWidget(o);
    }
    r->addStretch(1);
    l->addWidget(box);
    return box;
}

int selected(const widgets::ControlArray<widgets::OptionButton>& arr, int none)
{
    for (const auto& [index, o] : arr)
        if (o && o->isChecked())
            return index;
    return none;
}

void setHint(QWidget* w, const char* hint)
{
    widgets::setTag(w, QStringLiteral("0,") + QString::fromUtf8(hint));
}

} // namespace

frm3User::frm3User(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3User"));
    buildUi();
    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));
    Image1->setPixmap(core::flagIcon(flagNumber(g_WETTART_sLandKZ)).pixmap(32, 32));
    // The printers Qt knows and the program's PDF entry, which works without any printer.
    const QStringList drucker = platform::installedPrinters() << platform::pdfPrinterName();
    txtDruckerTippscheine->addItems(drucker);
    txtDruckerTipplisten->addItems(drucker);
    // Leads on to the slip parameters only where that window exists: closing the settings
    // for a window that cannot open would leave the user nowhere.
    cmdTippscheinParameter->setEnabled(g_WETTART_logTippscheindruck && windowExists(QStringLiteral("frm3Scheinparameter")));
    // Controls without a hint of their own show the texts beside them; check boxes show
    // theirs under the mouse too.
    widgets::setTag(chkInitialen, widgets::tag(txtInitialen));
    setHint(gridWettarten, "Wettarten, die im Menü \"WETTART WECHSELN\" angezeigt werden: Haken setzen oder entfernen");
    widgets::tagControlsFromCaptions(this);
    widgets::showCheckBoxHintsOnHover(this);
    QSize groesse = findChild<QWidget*>(QStringLiteral("picInhalt"))->sizeHint() + QSize(24, 24);
    if (const QScreen* bildschirm = screen())
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size() - QSize(16, 48));
    resize(groesse);
}

void frm3User::buildUi()
{
    // With the desktop's fonts the frames need about twice the window's fixed size, so they
    // are shown on pages, whole frames each (frameTipp's lower half on a page of its own),
    // with the four buttons below. A scroll area keeps the buttons reachable on a screen
    // smaller than 1280 x 800.
    auto* inhalt = new QWidget(this);
    inhalt->setObjectName(QStringLiteral("picInhalt"));
    auto* haupt = new QVBoxLayout(inhalt);
    tabSeiten = named(new QTabWidget(inhalt), "tabSeiten");
    haupt->addWidget(tabSeiten, 1);
    auto seite = [this](const QString& title) {
        auto* w = new QWidget(tabSeiten);
        auto* l = new QVBoxLayout(w);
        tabSeiten->addTab(w, title);
        return l;
    };
    QVBoxLayout* links = seite(QStringLiteral("Land/Wettart, Drucker"));
    QVBoxLayout* spielplan = seite(QStringLiteral("Spielpläne/Prognosen"));
    QVBoxLayout* rechts = seite(QStringLiteral("Tipp-Neuanlage/Filter"));
    QVBoxLayout* weitere = seite(QStringLiteral("Zufallskürzung, Diverses, Grafik"));

    // ---- current bet type
    frameWettart = named(new widgets::Frame(QStringLiteral("Aktuelles Land/Wettart"), this), "frameWettart");
    auto* lw = new QHBoxLayout(frameWettart);
    auto* lwl = new QVBoxLayout;
    lw->addLayout(lwl, 1);
    txtLandName = field(lwl, frameWettart, "txtLandName", QStringLiteral("Land:"), QString(), 30);
    auto* r = row(lwl);
    txtLandKZ = named(new widgets::TextBox(frameWettart), "txtLandKZ");
    txtSpieleProTipp = named(new widgets::TextBox(frameWettart), "txtSpieleProTipp");
    for (auto* t : {txtLandName, txtLandKZ, txtSpieleProTipp})
        t->setReadOnly(true);
    txtLandKZ->setMaxLength(2);
    txtSpieleProTipp->setMaxLength(2);
    txtLandKZ->setMaximumWidth(40);
    txtSpieleProTipp->setMaximumWidth(40);
    r->addWidget(txtLandKZ);
    r->addWidget(new QLabel(QStringLiteral("Landescode"), frameWettart));
    r->addWidget(txtSpieleProTipp);
    r->addWidget(new QLabel(QStringLiteral("Anzahl Spiele"), frameWettart));
    r = row(lwl);
    r->addWidget(new QLabel(QStringLiteral("Bundesland"), frameWettart));
    txtBundesland = named(new QComboBox(frameWettart), "txtBundesland");
    r->addWidget(txtBundesland, 1);
    Image1 = named(new QLabel(frameWettart), "Image1");
    lw->addWidget(Image1);
    cmdWettartÖffnen = named(new QPushButton(QStringLiteral("Wettart wechseln"), frameWettart), "cmdWettartÖffnen");
    cmdWettartÖffnen->setAutoDefault(false);
    lw->addWidget(cmdWettartÖffnen);
    links->addWidget(frameWettart);

    // ---- printers
    frameDrucker = named(new widgets::Frame(QStringLiteral("Drucker-Einstellungen:"), this), "frameDrucker");
    auto* ld = new QHBoxLayout(frameDrucker);
    auto* ldl = new QVBoxLayout;
    ld->addLayout(ldl, 1);
    for (auto [ptr, name, caption] : {std::tuple{&txtDruckerTippscheine, "txtDruckerTippscheine", "Drucker Tippscheine"},
                                      std::tuple{&txtDruckerTipplisten, "txtDruckerTipplisten", "Drucker Tipplisten"}}) {
        auto* rr = row(ldl);
        rr->addWidget(new QLabel(QString::fromUtf8(caption), frameDrucker));
        *ptr = named(new QComboBox(frameDrucker), name);
        (*ptr)->setEditable(true);
        rr->addWidget(*ptr, 1);
    }
    chkHinweisVorProbedruck = check(ldl, frameDrucker, "chkHinweisVorProbedruck", QStringLiteral("Hinweis-Fenster vor dem Probedruck anzeigen"));
    chkHinweisVorTippscheindruck = check(ldl, frameDrucker, "chkHinweisVorTippscheindruck", QStringLiteral("Hinweis-Fenster vor Tippschein-Druck anzeigen"));
    txtScheindruckEndeSekunden = field(ldl, frameDrucker, "txtScheindruckEndeSekunden", QString(),
                                       QStringLiteral("Wie viele Sekunden soll nach dem Ende des Seriendrucks der Hinweis angezeigt werden"), 2);
    wholeNumber(txtScheindruckEndeSekunden, 0, 99);
    auto* ldr = new QVBoxLayout;
    ld->addLayout(ldr);
    ldr->addWidget(new QLabel(QStringLiteral("Druck lfd. Nr. auf Tippscheine:"), frameDrucker));
    // The three numbering options share one container, each followed by its field.
    auto* nummern = named(new QWidget(frameDrucker), "optDruckScheinNummerRahmen");
    auto* ln = new QVBoxLayout(nummern);
    ln->setContentsMargins(0, 0, 0, 0);
    for (auto [i, text] : {std::pair{0, "keine Voreinstellung"}, std::pair{1, "Text vor Lfd.Nr:"}, std::pair{2, "Dateiname"}}) {
        auto* o = new widgets::OptionButton(QString::fromUtf8(text), nummern);
        o->setObjectName(QStringLiteral("optDruckScheinNummer") + QString::number(i));
        optDruckScheinNummer.set(i, o);
        ln->addWidget(o);
        if (i == 1) {
            txtScheinNr = named(new widgets::TextBox(nummern), "txtScheinNr");
            txtScheinNr->setMaxLength(30);
            allowedCharacters(txtScheinNr, 30, false);
            ln->addWidget(txtScheinNr);
        }
    }
    txtMaxStellenDateiname = field(ln, nummern, "txtMaxStellenDateiname", QString(), QStringLiteral("Stellen"), 2);
    wholeNumber(txtMaxStellenDateiname, 0, 40);
    ldr->addWidget(nummern);
    setHint(optDruckScheinNummer(2), "Empfohlene Voreinstellung: Andruck des Dateinamens, gefolgt von der lfd. Scheinnr.");
    links->addWidget(frameDrucker);
    links->addStretch(1);

    // ---- bet types, fixture lists, predictions
    frameSpielplan = named(new widgets::Frame(QStringLiteral("Wettart/Spielplan/Prognosen:"), this), "frameSpielplan");
    auto* ls = new QVBoxLayout(frameSpielplan);
    ls->setSpacing(3);
    auto* oben = row(ls);
    auto* obenLinks = new QVBoxLayout;
    oben->addLayout(obenLinks, 1);
    options(obenLinks, frameSpielplan, optWASortierung, "optWASortierung", QStringLiteral("Sortierung Wettart-Menü:"),
            {{1, "Alpabetisch"}, {2, "Zuletzt verwendet"}});
    options(obenLinks, frameSpielplan, optSPAutomatik, "optSPAutomatik", QStringLiteral("Aktualität der Spielpläne:"),
            {{1, "Manuell"}, {2, "Automatisch/Datum"}});
    auto* listeSpalte = new QVBoxLayout;
    oben->addLayout(listeSpalte);
    lblWettarten = named(new QLabel(frameSpielplan), "lblWettarten");
    listeSpalte->addWidget(lblWettarten);
    // The list keeps its collapsed place in the layout; expanded it lies over the controls
    // beside and below it, growing to the left, so the frame keeps its size.
    listPlace_ = new QWidget(frameSpielplan);
    listPlace_->setFixedSize(widgets::twipsToPixels(2235), widgets::twipsToPixels(1275));
    listPlace_->installEventFilter(this);
    listeSpalte->addWidget(listPlace_);
    listeSpalte->addStretch(1);
    gridWettarten = named(new widgets::DataGrid(frameSpielplan), "gridWettarten");
    gridWettarten->installEventFilter(this);
    chkHinweisSpielplanDownload = check(ls, frameSpielplan, "chkHinweisSpielplanDownload",
                                        QStringLiteral("Hinweis nach dem Klick auf 'Spielpäne downloaden\"  anzeigen"));
    setHint(chkHinweisSpielplanDownload, "Der Download der Spielpläne soll ohne vorherige Abfrage gestartet werden");
    chkFloskelautomatik = check(ls, frameSpielplan, "chkFloskelautomatik", QStringLiteral("Automatische Ergänzungen bei Eingabe (Ligen/Mannschaften)"));
    chkAbschlagBerücksichtigen = check(ls, frameSpielplan, "chkAbschlagBerücksichtigen", QStringLiteral("Quoten autom. um Abzug mindern (z.B. Spanien ab 2013)"));
    r = row(ls);
    chkHinweisSpielplan = check(r, frameSpielplan, "chkHinweisSpielplan", QStringLiteral("Hinweis beim Aufruf eines Spielplanes anzeigen"));
    chkHinweisSpielplanErfassung = check(r, frameSpielplan, "chkHinweisSpielplanErfassung", QStringLiteral("Hinweise für manuelle Spielplan-Erfassung"));
    chkSpielPlanArchivToTippAutomatik = check(ls, frameSpielplan, "chkSpielPlanArchivToTippAutomatik",
        QStringLiteral("Beim Öffnen eines Tipps die Ergebnisse und Quoten aus dem Spielplan im Archiv auto. einsetzen"));
    chkSpielPlanArchivToTipp = check(ls, frameSpielplan, "chkSpielPlanArchivToTipp",
        QStringLiteral("Beim Nachladen des Spielplans aus dem Archiv diesen gleich im Tipp ohne Abfrage speichern"));
    chkSpielPlanTippToArchiv = check(ls, frameSpielplan, "chkSpielPlanTippToArchiv",
        QStringLiteral("Eingaben/Änderungen im Tipp-Spielplan beim Speichern auch in den Archiv-Spielplan übertragen"));
    chkNullAlsGrundtipp = check(ls, frameSpielplan, "chkNullAlsGrundtipp",
        QStringLiteral("Grundtipp-Reihenfolge bei Prognosen: \"Null\" nur als Grundtipp bestimmen, wenn höchster Wert"));
    setHint(chkNullAlsGrundtipp, "ON: Nur wenn der Prognose-Wert für das Unentschieden in einer Prognose der höchste Wert ist, wird die 0 als Grundtipp bestimmt");
    chkPrognoseDatumAnzeigen = check(ls, frameSpielplan, "chkPrognoseDatumAnzeigen",
        QStringLiteral("Anzeige des Prognosedatums in der Rahmenüberschrift (nur bei Proz. und Buchmacherprognose)"));
    heading(ls, QStringLiteral("Regelungen für den Filterdurchlauf"), frameSpielplan);
    chkFilterKontrolle = check(ls, frameSpielplan, "chkFilterKontrolle",
        QStringLiteral("Filterkontrolle während Filterdurchlauf deaktvieren (nur relevant wenn Ergebnisse bekannt sind)"));
    chkAnzeigeBeiBlockEnde = check(ls, frameSpielplan, "chkAnzeigeBeiBlockEnde",
        QStringLiteral("Bei TZ- u. GT den Filtererfolg im INFO-Fenster erst nach Filterung des ganzen Blockes anzeigen"));
    heading(ls, QStringLiteral("Tipp speichern - Regelungen"), frameSpielplan);
    r = row(ls);
    chkSpeichernUnterReihenanzahl = check(r, frameSpielplan, "chkSpeichernUnterReihenanzahl",
        QStringLiteral("Beim \"Speichern unter\" im Dateinamen vor .TIPP Reihenanzahl vorschlagen"));
    auto* rv = new QVBoxLayout;
    r->addLayout(rv);
    txtSpeichernUnterTrenntext = field(rv, frameSpielplan, "txtSpeichernUnterTrenntext", QStringLiteral("Trenntext:"), QString(), 30);
    allowedCharacters(txtSpeichernUnterTrenntext, 30, false);
    heading(ls, QStringLiteral("Einfärbungen:"), frameSpielplan);
    options(ls, frameSpielplan, optSpielErgebnisEinfärben, "optSpielErgebnisEinfärben", QStringLiteral("Spielergebnis einfärben:"),
            {{0, "nein"}, {1, "rote Schrift"}, {2, "roter Hintergrund"}});
    ls->addWidget(new QLabel(QStringLiteral("(aufgrund des Tipp-Plans)"), frameSpielplan));
    r = row(ls);
    r->addWidget(new QLabel(QStringLiteral("Färbung aufgrund bekannter Spielergebnisse:"), frameSpielplan));
    chkTrefferFärben = check(r, frameSpielplan, "chkTrefferFärben", QStringLiteral("Treffer in Tippreihen"));
    chkRangfolgeFärben = check(r, frameSpielplan, "chkRangfolgeFärben", QStringLiteral("Rangfolge in Prognose"));
    chkGrossschrift = check(ls, frameSpielplan, "chkGrossschrift", QStringLiteral("Mannschaftsnamen automatisch in Großbuchstaben umsetzen"));
    spielplan->addWidget(frameSpielplan);
    spielplan->addStretch(1);

    // ---- right column: tips, filters, random reduction, miscellany, menu look
    frameTipp = named(new widgets::Frame(QString(), this), "frameTipp");
    auto* lt = new QVBoxLayout(frameTipp);
    lt->setSpacing(3);
    heading(lt, QStringLiteral("Einstellungen bei der Tipp-Neuanlage"), frameTipp);
    chkHinweisNeuanlage = check(lt, frameTipp, "chkHinweisNeuanlage", QStringLiteral("Hinweis-Fenster bei der Neuanlage eines Tipps anzeigen"));
    r = row(lt);
    chkInitialen = check(r, frameTipp, "chkInitialen", QString());
    auto* ri = new QVBoxLayout;
    r->addLayout(ri, 1);
    txtInitialen = field(ri, frameTipp, "txtInitialen", QStringLiteral("JJJJ-WW-Text"),
                         QStringLiteral("Namensvorschlag bei Tipp-Neuanlage: Veranstaltung + Kurzbez."), 15);
    allowedCharacters(txtInitialen, 15, true);
    setHint(txtInitialen, "Bei der Neuanlage soll ein Tippname aus: Veranstaltungsjahr-, -woche und einem Text (Initialen) vorgeschlagen werden");
    chkTippplanVorschlagNeuanlage = check(lt, frameTipp, "chkTippplanVorschlagNeuanlage", QStringLiteral("Voreinstellungen bei der Neuanlage eines Tipps:"));
    r = row(lt);
    auto* rb = new QVBoxLayout;
    r->addLayout(rb, 1);
    options(rb, frameTipp, optBevorzugtesBasissystem, "optBevorzugtesBasissystem", QStringLiteral("Bevorzugtes Basissystem:"),
            {{1, "Vollsys."}, {2, "Standard"}, {3, "Profi"}, {4, "Eigen"}});
    txtBevorzugterGarantieRang = field(r, frameTipp, "txtBevorzugterGarantieRang", QString(), QStringLiteral("Rang"), 1);
    r = row(lt);
    rb = new QVBoxLayout;
    r->addLayout(rb, 1);
    options(rb, frameTipp, optBevorzugtePrognArt, "optBevorzugtePrognArt", QStringLiteral("Bevorzugte Prognoseart:"),
            {{0, "keine"}, {1, "Amtl.Tdz."}, {2, "Prozent"}, {3, "Quoten"}});
    txtBevorzugtePrognTab = field(r, frameTipp, "txtBevorzugtePrognTab", QString(), QStringLiteral("Tabl."), 1);
    predictions::makeTableLetterField(txtBevorzugtePrognTab);
    options(lt, frameTipp, zk.optBevorzugteZufallskürzung, "optBevorzugteZufallskürzung", QStringLiteral("Bevorzgt. Zufallskürzung:"),
            {{0, "keine"}, {4, "33%-50%"}, {5, "Individual"}, {6, "Nach Filterung"}, {7, "lt. Prognose"}});
    zk.txtWPBevorzugteAnzTipps = field(lt, frameTipp, "txtWPBevorzugteAnzTipps", QString(), QStringLiteral("Tipps"), 7);
    wholeNumber(zk.txtWPBevorzugteAnzTipps, 0, 1594323);
    chkDreiwegsprung = check(lt, frameTipp, "chkDreiwegsprung", QStringLiteral("Tippplan: Nach Dreiweg-Eingabe automatisch ins nächste Feld springen"));
    heading(lt, QStringLiteral("Einstellungen bei der Tipp-Bearbeitung"), frameTipp);
    r = row(lt);
    chkHinweisBearbeitenAnzeigen = check(r, frameTipp, "chkHinweisBearbeitenAnzeigen", QStringLiteral("Hinweis beim Laden eines bestehenden Tipps anzeigen"));
    chkBearbeitungSofortFreigeben = check(r, frameTipp, "chkBearbeitungSofortFreigeben", QStringLiteral("Bearbeitung sofort freigeben"));
    setHint(chkBearbeitungSofortFreigeben, "Die Bearbeitung eines Tipps wird nie gesperrt. Ansonsten nach dem Einlesen oder dem Abspeichern");
    txtTippHistory = field(lt, frameTipp, "txtTippHistory", QString(),
                           QStringLiteral("Wie viele der zuletzt bearbeiteten Tippdateien sollen in der Datei-History angezeigt werden"), 2);
    wholeNumber(txtTippHistory, 4, 20);
    heading(lt, QStringLiteral("Einstellungen bei den Filterungen"), frameTipp);
    r = row(lt);
    chkWechselSeq = check(r, frameTipp, "chkWechselSeq", QStringLiteral("Sequenzenfilter: Wechsel-Sequenzen auswählen incl. MIN=1"));
    chkSQHinweisSeparierung = check(r, frameTipp, "chkSQHinweisSeparierung", QStringLiteral("Hinweis bei 'Sep' einblenden"));
    chkDFSchnellmodus = check(lt, frameTipp, "chkDFSchnellmodus",
                              QStringLiteral("Differenzenfilter: Schnellmodus = Die Anzahl der'betroffenen' Tippreihen werden nicht ermittelt"));
    setHint(chkDFSchnellmodus, "Differenzenfilter - Schnellmodus. Die Anzahl der Fälle für 'betroffen' wird nicht ermittelt");
    txtFilterErfolgSekunden = field(lt, frameTipp, "txtFilterErfolgSekunden", QString(),
                                    QStringLiteral("Wie viele Sekunden soll das jew. Filterergebnis anzeigt werden (0=gar nicht, 99= unbegrenzt)"), 2);
    wholeNumber(txtFilterErfolgSekunden, 0, 99);
    rechts->addWidget(frameTipp);
    rechts->addStretch(1);

    // frameTipp's lower half: random reduction, miscellany, menu look.
    frameTippWeitere = named(new widgets::Frame(QString(), this), "frameTippWeitere");
    lt = new QVBoxLayout(frameTippWeitere);
    lt->setSpacing(3);
    heading(lt, QStringLiteral("Zufallskürzung bei Wunschprozent-Vorgabe"), frameTippWeitere);
    lt->addWidget(new QLabel(QStringLiteral("Abbruch bei Zufallskürzung mit Wunschprozenten, sobald irgendeine dieser Bedingungen eintrifft:"), frameTippWeitere));
    r = row(lt);
    rb = new QVBoxLayout;
    r->addLayout(rb);
    zk.txtWPAnzDL = field(rb, frameTippWeitere, "txtWPAnzDL", QString(), QStringLiteral("Anzahl Durchläufe (0=unbegrenzt)"), 6);
    wholeNumber(zk.txtWPAnzDL, 0, 999999);
    setHint(zk.txtWPAnzDL, "Maximale Anzahl, wie oft versucht wird, die beste Verteilung zu finden (0=unbegrenzt)");
    zk.txtWPMinPrz = field(rb, frameTippWeitere, "txtWPMinPrz", QString(), QStringLiteral("% Abweichung von gew. Verteilung"), 6);
    zk.txtWPMinPrz->setNumberFormat(QStringLiteral("0.00"));
    zk.txtWPMinPrz->setLimits(0, 15);
    setHint(zk.txtWPMinPrz, "Bei Erreichung dieses Abweichung-Prozentsatzes wird abgebrochen");
    rb = new QVBoxLayout;
    r->addLayout(rb);
    const auto zeit = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}:?[0-9]{0,2}")), this);
    zk.txtWPMaxZeitGesamt = field(rb, frameTippWeitere, "txtWPMaxZeitGesamt", QStringLiteral("Maximale Zeit hh:mm"), QStringLiteral("insgesamt ab Start"), 5);
    zk.txtWPMaxZeitFund = field(rb, frameTippWeitere, "txtWPMaxZeitFund", QStringLiteral("Maximale Zeit hh:mm"), QStringLiteral("nach letztem Fund"), 5);
    zk.txtWPMaxZeitGesamt->setValidator(zeit);
    zk.txtWPMaxZeitFund->setValidator(zeit);
    setHint(zk.txtWPMaxZeitGesamt, "Maximale Zeitdauer nach Start der Zufallskürzung (00:00 = unbegrenzt)");
    setHint(zk.txtWPMaxZeitFund, "Maximale Zeitdauer nach Start der Zufallskürzung nach dem letzten Fund (00:00 = unbegrenzt)");
    options(lt, frameTippWeitere, zk.optWPAbdeckungsbreite, "optWPAbdeckungsbreite", QStringLiteral("Zufallskürzung allgemein - Optimierung vornehmen:"),
            {{0, "nein"}, {1, "minimal"}, {2, "mittel"}, {3, "maximal"}});
    heading(lt, QStringLiteral("Diverse Einstellungen"), frameTippWeitere);
    options(lt, frameTippWeitere, optGrundtippSymbole, "optGrundtippSymbole", QStringLiteral("Grundtipp-Symbole:"), {{1, "A-B-C"}, {2, "G-A-Ü"}});
    optGrundtippSymbole1 = optGrundtippSymbole(1);
    optGrundtippSymbole2 = optGrundtippSymbole(2);
    lt->addWidget(new QLabel(QStringLiteral("(A/G=Grundtipp  B/A=Ausweichtipp  C/Ü=Überraschung)"), frameTippWeitere));
    chkKV3MehrfachStart = check(lt, frameTippWeitere, "chkKV3MehrfachStart",
                                QStringLiteral("Mehrfach-Starts von KelvoraIII zulassen   (ACHTUNG: Es können Dateikonflikte entstehen!!!)"));
    chkToolTippsAnzeigen = check(lt, frameTippWeitere, "chkToolTippsAnzeigen",
                                 QStringLiteral("Tooltipps anzeigen (Hilfetexte die angezeigt werden, wenn man mit der Maus über die Felder fährt)"));
    chkWQRundung = check(lt, frameTippWeitere, "chkWQRundung",
                         QStringLiteral("WQ: p-Werte u.Quoten bei Prognosen mit Amtl.Tdz./Prozenten mit max. Dezimalstellen berechnen"));
    setHint(chkWQRundung, "ON: Die WQ- Berechnungen erfolgen ohne interne Begrenzungen auf sonst 2 Dezimalstellen (exaktere Werte)");
    heading(lt, QStringLiteral("Grafische Einstellungen"), frameTippWeitere);
    options(lt, frameTippWeitere, optButtonSize, "optButtonSize", QStringLiteral("Größe der Schalter im Menü:"),
            {{0, "klein"}, {1, "mittel"}, {2, "groß"}, {3, "maximal"}});
    r = row(lt);
    r->addWidget(new QLabel(QStringLiteral("Menü-Beschriftung:"), frameTippWeitere));
    chkFettschrift = check(r, frameTippWeitere, "chkFettschrift", QStringLiteral("Fettschrift"));
    txtFontsize = field(r, frameTippWeitere, "txtFontsize", QString(), QStringLiteral("Schriftgröße"), 2);
    wholeNumber(txtFontsize, 8, 14);
    options(r, frameTippWeitere, optCoolbarColor, "optCoolbarColor", QStringLiteral("Hintergrund:"), {{1, "blau"}, {0, "grün"}});
    weitere->addWidget(frameTippWeitere);
    weitere->addStretch(1);

    // Hidden: stored values that pass through unchanged.
    auto* versteckt = named(new QWidget(this), "picVersteckt");
    versteckt->hide();
    auto* lv = new QVBoxLayout(versteckt);
    zk.txtInterneMinDIFF = field(lv, versteckt, "txtInterneMinDIFF", QStringLiteral("WP Interne Mindestdifferenz"), QString(), 2);
    zk.txtInterneGewichtung = field(lv, versteckt, "txtInterneGewichtung", QStringLiteral("WP Interne Gewichtung"), QString(), 8);
    zk.txtInterneGewichtung->setNumberFormat(QStringLiteral("0.0###"));
    options(lv, versteckt, optZKBrevalonKriterium, "optZKBrevalonKriterium", QStringLiteral("Kriterium:"), {{0, "Abwei."}, {1, "Abdeck"}});
    setHint(optZKBrevalonKriterium(0), "Das Ziel ist die geringste Abweichung von den Wunschprozenten");
    setHint(optZKBrevalonKriterium(1), "Das Ziel ist die höhere Abdeckung bzgl. Rangtreffer");

    // ---- the four buttons
    auto* frameWechsel = named(new widgets::Frame(QString(), this), "frameWechsel");
    auto* lk = new QHBoxLayout(frameWechsel);
    cmdStandard = named(new QPushButton(QStringLiteral("Standardwerte einsetzen"), frameWechsel), "cmdStandard");
    cmdUserIniSpeichern = named(new QPushButton(QStringLiteral("&Einstellungen speichern"), frameWechsel), "cmdUserIniSpeichern");
    cmdTippscheinParameter = named(new QPushButton(QStringLiteral("Einstellungen Tippscheindruck"), frameWechsel), "cmdTippscheinParameter");
    cmdBeenden = named(new QPushButton(QStringLiteral("Schli&eßen"), frameWechsel), "cmdBeenden");
    for (QPushButton* b : {cmdStandard, cmdUserIniSpeichern, cmdTippscheinParameter, cmdBeenden}) {
        b->setAutoDefault(false);
        lk->addWidget(b);
    }
    // The settings file as the user finds it on this system.
    const QString iniFile = QStringLiteral(" (Datei: ") + platform::displayPath(g_MAIN_sProgrammIni) + u')';
    widgets::setTag(cmdUserIniSpeichern, QStringLiteral("0,Speichern der Eingaben/Änderungen") + iniFile);
    widgets::setTag(cmdStandard, QStringLiteral("0,Standardwerte einsetzen") + iniFile);
    setHint(cmdBeenden, "Programm beenden - Rückkehr ins Menü");
    haupt->addWidget(frameWechsel);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollInhalt"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(inhalt);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(scroll);

    connect(cmdStandard, &QPushButton::clicked, this, &frm3User::cmdStandard_Click);
    connect(cmdUserIniSpeichern, &QPushButton::clicked, this, &frm3User::cmdUserIniSpeichern_Click);
    connect(cmdTippscheinParameter, &QPushButton::clicked, this, &frm3User::cmdTippscheinParameter_Click);
    connect(cmdBeenden, &QPushButton::clicked, this, &frm3User::cmdBeenden_Click);
    connect(cmdWettartÖffnen, &QPushButton::clicked, this, &frm3User::cmdWettartÖffnen_Click);
    for (const auto& [i, o] : optDruckScheinNummer)
        connect(o.data(), &QRadioButton::clicked, this, [this, i = i] { optDruckScheinNummer_Click(i); });
    for (const auto& [i, o] : optBevorzugtesBasissystem)
        connect(o.data(), &QRadioButton::clicked, this, [this, i = i] { optBevorzugtesBasissystem_Click(i); });
    for (const auto& [i, o] : optBevorzugtePrognArt)
        connect(o.data(), &QRadioButton::clicked, this, [this, i = i] { optBevorzugtePrognArt_Click(i); });
    for (const auto& [i, o] : optZKBrevalonKriterium)
        connect(o.data(), &QRadioButton::clicked, this, [i = i] { g_ZK_iWPKuerzungsziel = i; });
    connect(txtBevorzugterGarantieRang, &QLineEdit::textChanged, this, [this](const QString& s) { guaranteeRank_ = s.toInt(); });
    connect(chkTippplanVorschlagNeuanlage, &QCheckBox::clicked, this, &frm3User::chkTippplanVorschlagNeuanlage_Click);
    for (const auto& [i, o] : optButtonSize)
        connect(o.data(), &QRadioButton::clicked, this, [this] {
            USER_Menüdarstellung_Anwenden();
            ANZEIGE_Form_Positionieren(this);
        });
    for (const auto& [i, o] : optCoolbarColor)
        connect(o.data(), &QRadioButton::clicked, this, &frm3User::USER_Menüdarstellung_Anwenden);
    connect(chkFettschrift, &QCheckBox::clicked, this, &frm3User::USER_Menüdarstellung_Anwenden);
    connect(txtFontsize, &QLineEdit::textEdited, this, &frm3User::USER_Menüdarstellung_Anwenden);
    connect(gridWettarten, &widgets::DataGrid::cellClicked, this, [this](int, const widgets::ColumnKey& key) {
        if (!isBetTypeListExpanded()) {
            USER_Wettartenliste_Umschalten(true);
            gridWettarten->setFocus();
        } else if (key != shell::columns::kNehmen) {
            USER_Wettartenliste_Umschalten(false);
        }
    });
    connect(gridWettarten->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] {
        const bool logAuf = !isBetTypeListExpanded();
        USER_Wettartenliste_Umschalten(logAuf);
        if (logAuf)
            gridWettarten->setFocus();
    });
}

bool frm3User::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == listPlace_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeBetTypeList();
    if (watched == gridWettarten) {
        // A click decides by itself (a header click on the collapsed list would otherwise
        // expand it on the focus and collapse it again at once).
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            USER_Wettartenliste_Umschalten(true);
        else if (event->type() == QEvent::FocusOut)
            USER_Wettartenliste_Umschalten(false);
    }
    return QDialog::eventFilter(watched, event);
}

void frm3User::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frm3User::Form_Activate()
{
    g_MAIN_sFormName = QStringLiteral("frm3User");
    g_MAIN_sFensterKZ = QStringLiteral("KV");
    g_MAIN_sFensterTitel = QStringLiteral("Generelle Einstellungen - KelvoraIII.INI");
    // The short caption: the settings hold for every bet type, and the long one is wider than the window.
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel, true);
    txtLandKZ->setText(g_WETTART_sLandKZ);
    txtSpieleProTipp->setText(QString::number(g_WETTART_iAnzSpiele));
    txtLandName->setText(g_WETTART_sLandname);
    txtBundesland->clear();
    if (g_WETTART_logDeutsch) {
        txtBundesland->setEnabled(true);
        for (int i = 1; i <= 16; ++i)
            txtBundesland->addItem(g_DRUCKEN_sBundesland[i]);
    } else {
        txtBundesland->setEnabled(false);
        txtBundesland->addItem(kKeinBundesland);
    }
    USER_Einstellungen_Einlesen();
    USER_Wettartenliste_Aufbauen();
    savedInputState_ = currentInputState();
    showPage(txtInitialen);
    txtInitialen->setFocus();
}

void frm3User::showPage(QWidget* control)
{
    for (int i = 0; i < tabSeiten->count(); ++i)
        if (tabSeiten->widget(i)->isAncestorOf(control))
            tabSeiten->setCurrentIndex(i);
}

// Keyed by control, not by position: showing a page or raising the bet-type list reorders
// the window's widgets, and that is no change of the inputs.
InputState frm3User::currentInputState()
{
    InputState stand = captureInputState(this);
    stand.insert(QStringLiteral("gridWettarten/ausgeblendet"), {USER_FUNC_sAusgeblendeteWettarten()});
    return stand;
}

void frm3User::readFrom(const QString& P)
{
    // Every option group starts empty, so that a group whose keys are all off shows none.
    for (auto* o : findChildren<QRadioButton*>()) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    const QString sBundesland = g_WETTART_logDeutsch ? MAIN_FUNC_sAktuellesBundesland() : kKeinBundesland;
    txtBundesland->setCurrentText(sBundesland);
    for (const Key& k : keys()) {
        const QString sKey = QString::fromUtf8(k.key), sSek = QString::fromUtf8(k.section);
        if (k.kind != Kind::Special) {
            readKey(this, k, P);
            continue;
        }
        const QString c = QString::fromUtf8(k.control);
        if (c.startsWith(QLatin1String("txtDrucker"))) {
            // A stored name beginning with "Hier" counts as unset.
            QString s = INI_FUNC_sGetString(sSek, sKey, platform::defaultPrinterName(), P);
            if (s.left(4) == QLatin1String("Hier"))
                s = platform::defaultPrinterName();
            findChild<QComboBox*>(c)->setCurrentText(s);
        } else if (c == QLatin1String("txtInitialen")) {
            txtInitialen->setText(INI_FUNC_sGetString(sSek, sKey, QStringLiteral("INITIALEN"), P).toUpper());
        } else if (c == QLatin1String("optBevorzugtesBasissystem")) {
            baseSystem_ = INI_FUNC_iGetInteger(sSek, sKey, 1, P);
            guaranteeRank_ = INI_FUNC_iGetInteger(sSek, QStringLiteral("Bevorzugter Garantierang"), 1, P);
            if (baseSystem_ > 1 && guaranteeRank_ < 2)
                guaranteeRank_ = 2;
            const int iRang = guaranteeRank_;
            if (auto* o = optBevorzugtesBasissystem(baseSystem_))
                o->setChecked(true);
            txtBevorzugterGarantieRang->setEnabled(baseSystem_ != 1);
            if (baseSystem_ == 1)
                txtBevorzugterGarantieRang->setLimits(1, 1);
            else
                txtBevorzugterGarantieRang->setLimits(2, 4);
            txtBevorzugterGarantieRang->setText(QString::number(iRang));
        } else if (c == QLatin1String("optBevorzugtePrognArt")) {
            g_USER_iBevorzugtePrognoseart = INI_FUNC_iGetInteger(sSek, sKey, 0, P);
            if (auto* o = optBevorzugtePrognArt(g_USER_iBevorzugtePrognoseart))
                o->setChecked(true);
        } else if (c == QLatin1String("txtBevorzugtePrognTab")) {
            int iTab = INI_FUNC_iGetInteger(sSek, sKey, 1, P);
            if (iTab < 1 || iTab > 6)
                iTab = 1;
            txtBevorzugtePrognTab->setText(kTabellen.mid(iTab - 1, 1));
            presetPredictionTable();
        } else if (c == QLatin1String("optZKBrevalonKriterium")) {
            g_ZK_iWPKuerzungsziel = INI_FUNC_iGetInteger(sSek, sKey, 0, P);
            if (auto* o = optZKBrevalonKriterium(g_ZK_iWPKuerzungsziel))
                o->setChecked(true);
        } else if (c == QLatin1String("zkParameter")) {
            ZK_WP_Parameter_Einlesen(zk);
        } else if (c == QLatin1String("txtFontsize")) {
            const int v = INI_FUNC_iGetInteger(sSek, sKey, 12, P);
            txtFontsize->setText(QString::number(v < 8 || v > 14 ? 8 : v));
        }
    }
    // The reader takes G-A-Ü whenever "A-B-C" is off, so that is what a file without "G-A-Ü" shows.
    if (!optGrundtippSymbole1->isChecked() && !optGrundtippSymbole2->isChecked())
        optGrundtippSymbole2->setChecked(true);
    const int iNr = selected(optDruckScheinNummer, -1);
    txtScheinNr->setEnabled(iNr == 1);
    txtMaxStellenDateiname->setEnabled(iNr == 2);
    for (widgets::TextBox* t : {txtScheinNr, txtMaxStellenDateiname})
        if (!t->isEnabled())
            t->clear();
}

void frm3User::USER_Einstellungen_Einlesen() { readFrom(g_MAIN_sProgrammIni); }

void frm3User::USER_Einstellungen_Schreiben()
{
    const QString& P = g_MAIN_sProgrammIni;
    if (!g_WETTART_logDeutsch) {
        g_DRUCKEN_iAktBundesland = 0;
    } else {
        g_DRUCKEN_iAktBundesland = YV_FUNC_iBundeslandNr(txtBundesland->currentText());
        txtBundesland->setCurrentText(g_DRUCKEN_sBundesland[g_DRUCKEN_iAktBundesland]);
    }
    if (!g_WETTART_sUserIni.isEmpty())
        INI_SetInteger(QStringLiteral("TIPPSCHEIN-DRUCK"), QStringLiteral("Aktuelles Bundesland NR"), g_DRUCKEN_iAktBundesland, g_WETTART_sUserIni);
    {
        IniWriteBatch batch;
        for (const Key& k : keys()) {
            const QString sKey = QString::fromUtf8(k.key), sSek = QString::fromUtf8(k.section);
            if (k.kind != Kind::Special) {
                writeKey(this, k, P);
                continue;
            }
            const QString c = QString::fromUtf8(k.control);
            if (c.startsWith(QLatin1String("txtDrucker"))) {
                INI_SetString(sSek, sKey, findChild<QComboBox*>(c)->currentText(), P);
            } else if (c == QLatin1String("gridWettarten")) {
                const QString sListe = USER_FUNC_sAusgeblendeteWettarten();
                if (sListe.isEmpty())
                    iniDeleteKey(sSek, sKey, P);
                else
                    INI_SetString(sSek, sKey, sListe, P);
            } else if (c == QLatin1String("txtInitialen")) {
                INI_SetString(sSek, sKey, txtInitialen->text(), P);
            } else if (c == QLatin1String("optBevorzugtesBasissystem")) {
                INI_SetInteger(sSek, sKey, baseSystem_, P);
            } else if (c == QLatin1String("txtBevorzugterGarantieRang")) {
                INI_SetInteger(sSek, sKey, guaranteeRank_, P);
            } else if (c == QLatin1String("optBevorzugtePrognArt")) {
                INI_SetInteger(sSek, sKey, g_USER_iBevorzugtePrognoseart, P);
            } else if (c == QLatin1String("txtBevorzugtePrognTab")) {
                const QString t = txtBevorzugtePrognTab->text();
                INI_SetInteger(sSek, sKey, t.isEmpty() ? 1 : int(kTabellen.indexOf(t)) + 1, P);
            } else if (c == QLatin1String("optZKBrevalonKriterium")) {
                INI_SetString(sSek, sKey, QString::number(g_ZK_iWPKuerzungsziel), P);
            } else if (c == QLatin1String("zkParameter")) {
                ZK_WP_Parameter_Schreiben(zk);
            } else if (c == QLatin1String("txtFontsize")) {
                INI_SetInteger(sSek, sKey, txtFontsize->text().trimmed().toInt(), P);
            }
        }
    }
    savedInputState_ = currentInputState();
    g_FILTERKONTROLLE_logDeaktiviert = chkFilterKontrolle->isChecked();
    g_FILTERUNG_logErfolgBeiBlockende = chkAnzeigeBeiBlockEnde->isChecked();
    USER_Bevorzugte_Einstellungen_Einlesen();
}

bool frm3User::USER_FUNC_logSchliessenErlaubt()
{
    if (txtInitialen->text() == QLatin1String("INITIALEN")) {
        QStringList z{QString(), QStringLiteral("Geben Sie Ihre Initialen oder ein Kurzwort ein. Das ist eine"),
                      QStringLiteral("Individualisierungs-Maßnahme u.a. beim Vorschlag neuer Tippnamen.")};
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("Initialen eingeben!"));
        showPage(txtInitialen);
        txtInitialen->setFocus();
        return false;
    }
    if (currentInputState() == savedInputState_)
        return true;
    const int iAntwort = yvMsgBoxText(kFrage, vbYesNoCancel, kFrageTitel);
    if (iAntwort == vbCancel)
        return false;
    if (iAntwort == vbYes)
        USER_Einstellungen_Schreiben();
    return true;
}

// ---------------------------------------------------------------- bet-type list

void frm3User::USER_Wettartenliste_Aufbauen()
{
    const QString P = g_MAIN_sProgrammIni;
    const QString sAus = INI_FUNC_sGetString(QStringLiteral("WETTART"), QStringLiteral("Im Menü nicht anzeigen"), QString(), P);
    widgets::DataGrid* g = gridWettarten;
    g->setLockUpdate(true);
    g->clearColumns();
    g->addColumn(shell::columns::kNehmen, QString(), 300, widgets::ColumnKind::CheckBox, Qt::AlignCenter);
    g->addColumn(shell::columns::kWettartKZ, QStringLiteral("KZ"), 600, widgets::ColumnKind::Text, Qt::AlignCenter);
    g->addColumn(shell::columns::kWettartname, QStringLiteral("Wettart"), 1300);
    g->addColumn(shell::columns::kWettartbez, QStringLiteral("Bezeichnung"), 1500);
    g->setColumnEditable(shell::columns::kNehmen, true);
    g->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background: %1; font-weight: bold; }").arg(widgets::kHeaderBlue.name()));
    const QString sOrdner = platform::resolvePath(platform::programFolder() + QStringLiteral("\\INI\\"));
    const QColor hinten = QToolTip::palette().color(QPalette::ToolTipBase);
    for (const QString& sDatei : QDir(sOrdner).entryList({QStringLiteral("WETTART-*.INI")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        const QString sKZ = sDatei.mid(8, 4);
        const QString sPfad = platform::programFolder() + QStringLiteral("\\INI\\") + sDatei;
        const int z = g->addRow();
        g->setCellChecked(z, shell::columns::kNehmen, !sAus.contains(sKZ, Qt::CaseInsensitive));
        g->setCellText(z, shell::columns::kWettartKZ, sKZ);
        g->setCellText(z, shell::columns::kWettartname, INI_FUNC_sGetString(QStringLiteral("Wettart"), QStringLiteral("Landname"), QString(), sPfad));
        g->setCellText(z, shell::columns::kWettartbez, INI_FUNC_sGetString(QStringLiteral("Wettart"), QStringLiteral("Bezeichnung"), QString(), sPfad));
        for (const widgets::ColumnKey& key : {shell::columns::kWettartKZ, shell::columns::kWettartname, shell::columns::kWettartbez})
            g->setCellBackColor(z, key, hinten);
    }
    g->setLockUpdate(false);
    g->refresh();
    USER_Wettartenliste_Umschalten(false);
}

bool frm3User::isBetTypeListExpanded() const
{
    return gridWettarten->property("aufgeklappt").toBool();
}

void frm3User::USER_Wettartenliste_Umschalten(bool logAuf)
{
    gridWettarten->setProperty("aufgeklappt", logAuf);
    lblWettarten->setText(logAuf ? QStringLiteral("Wettart im Menü anzeigen") : QStringLiteral("Wettarten Menü ..."));
    gridWettarten->setColumnVisible(shell::columns::kWettartbez, logAuf);
    gridWettarten->setFixedSize(widgets::twipsToPixels(logAuf ? 3850 : 2235), widgets::twipsToPixels(logAuf ? 5460 : 1275));
    placeBetTypeList();
    gridWettarten->update();
}

void frm3User::placeBetTypeList()
{
    const QRect platz = listPlace_->geometry();
    gridWettarten->move(platz.right() + 1 - gridWettarten->width(), platz.top());
    gridWettarten->raise();
}

QString frm3User::USER_FUNC_sAusgeblendeteWettarten() const
{
    QString s;
    if (!gridWettarten)
        return s;
    for (int z = 1; z <= gridWettarten->gridRowCount(); ++z)
        if (!gridWettarten->cellChecked(z, shell::columns::kNehmen))
            s += gridWettarten->cellText(z, shell::columns::kWettartKZ) + QLatin1Char(';');
    return s;
}

// ---------------------------------------------------------------- dependent controls

void frm3User::optDruckScheinNummer_Click(int i)
{
    txtScheinNr->setEnabled(i == 1);
    txtMaxStellenDateiname->setEnabled(i == 2);
    if (i != 1)
        txtScheinNr->clear();
    else if (txtScheinNr->text().isEmpty())
        txtScheinNr->setText(txtInitialen->text());
    if (i != 2)
        txtMaxStellenDateiname->clear();
    else if (txtMaxStellenDateiname->text().isEmpty())
        txtMaxStellenDateiname->setText(QStringLiteral("30"));
}

void frm3User::optBevorzugtesBasissystem_Click(int i)
{
    baseSystem_ = i;
    txtBevorzugterGarantieRang->setEnabled(i != 1);
    if (i == 1) {
        txtBevorzugterGarantieRang->setLimits(1, 1);
        txtBevorzugterGarantieRang->setText(QStringLiteral("1"));
    } else if (i == 4) {
        txtBevorzugterGarantieRang->setLimits(0, 0);
        txtBevorzugterGarantieRang->clear();
    } else {
        txtBevorzugterGarantieRang->setLimits(2, 5);
        if (txtBevorzugterGarantieRang->text().toInt() <= 1)
            txtBevorzugterGarantieRang->setText(QStringLiteral("2"));
    }
}

void frm3User::presetPredictionTable()
{
    int iBuchstabe = 0, iTabelle = 0;
    PROGNOSE_Prognosetabelle_Vorbelegen(txtBevorzugtePrognTab, g_USER_iBevorzugtePrognoseart, iBuchstabe, iTabelle);
}

void frm3User::optBevorzugtePrognArt_Click(int i)
{
    g_USER_iBevorzugtePrognoseart = i;
    presetPredictionTable();
}

void frm3User::chkTippplanVorschlagNeuanlage_Click()
{
    optBevorzugtesBasissystem(1)->setChecked(true);
    optBevorzugtesBasissystem_Click(1);
    optBevorzugtePrognArt(0)->setChecked(true);
    optBevorzugtePrognArt_Click(0);
}

void frm3User::USER_Menüdarstellung_Anwenden()
{
    frm3Main* frm = theMainWindow();
    if (!frm)
        return;
    frm->Coolbar1->setEnabled(true);
    const int iFarbe = 1 + selected(optCoolbarColor, 1);
    const int iGroesse = 1 + selected(optButtonSize, -1);
    const int iSchrift = qRound(txtFontsize->text().trimmed().toDouble());
    frm->MAIN_ToogleCoolbar(iFarbe, iSchrift, chkFettschrift->isChecked(), iGroesse, true);
}

// ---------------------------------------------------------------- buttons

void frm3User::cmdStandard_Click()
{
    if (yvMsgBoxText(QStringLiteral("Sollen die Standard-Einstellungen eingesetzt werden?"), vbYesNo,
                     QStringLiteral("Zurücksetzen auf die Standardwerte")) != vbYes)
        return;
    // The defaults are what the reader gives for a file that does not exist; nothing is written.
    // The INI layer gives every file the extension ".INI", so the empty file is
    // "KelvoraIII.TMP.INI", a name no other part of the program uses.
    const QString sIni = g_MAIN_sProgrammIni;
    QString sLeer = sIni;
    sLeer.replace(QStringLiteral(".INI"), QStringLiteral(".TMP"));
    sLeer += QStringLiteral(".INI");
    g_MAIN_sProgrammIni = sLeer;
    readFrom(sLeer);
    API_FUNC_logDateien_Loeschen(sLeer);
    g_MAIN_sProgrammIni = sIni;
}

// The click is the user's answer already: asking whether to save would only ask again.
void frm3User::cmdUserIniSpeichern_Click()
{
    USER_Einstellungen_Schreiben();
    // Told in the status bar: an explicit save asks and shows nothing in the user's way.
    core::setStatusPanelText(2, QStringLiteral("Gespeichert: "));
    core::setStatusPanelText(3, QStringLiteral("Einstellungen gespeichert in ") + platform::displayPath(g_MAIN_sProgrammIni));
}

void frm3User::cmdBeenden_Click()
{
    if (!USER_FUNC_logSchliessenErlaubt())
        return;
    closing_ = true;
    close();
}

// The other bet types, as the main window's menu lists them; the chosen one is switched to
// once this window has closed (asking first about unsaved inputs).
void frm3User::cmdWettartÖffnen_Click()
{
    auto* menu = new widgets::PopupMenu(this);
    menu->setObjectName(QStringLiteral("mnuWettartÖffnen"));
    for (const shell::BetTypeEntry& e : shell::betTypeMenuEntries()) {
        const QString sPfad = e.sPfad;
        QAction* a = menu->addItem(e.caption, this, [this, sPfad] {
            if (!USER_FUNC_logSchliessenErlaubt())
                return;
            closing_ = true;
            close();
            if (auto* main = qobject_cast<frm3Main*>(widgets::mainWindow()))
                main->MAIN_Wettart_Wechseln(sPfad);
        });
        a->setIcon(core::flagIcon(flagNumber(e.sLandKZ)));
    }
    if (menu->isEmpty())
        menu->addAction(QStringLiteral("Keine weitere Wettart vorhanden"))->setEnabled(false);
    menu->popupOnce(cmdWettartÖffnen->mapToGlobal(QPoint(0, cmdWettartÖffnen->height())));
}

void frm3User::cmdTippscheinParameter_Click()
{
    if (!USER_FUNC_logSchliessenErlaubt())
        return;
    closing_ = true;
    close();
    openRegisteredWindow(QStringLiteral("frm3Scheinparameter"));
}

void frm3User::closeEvent(QCloseEvent* event)
{
    if (!closing_ && !USER_FUNC_logSchliessenErlaubt()) {
        event->ignore();
        return;
    }
    closing_ = true;
    event->accept();
    QDialog::closeEvent(event);
}
