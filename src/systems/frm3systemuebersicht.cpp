#include "systems/frm3systemuebersicht.h"
#include "widgets/teardown.h"

#include "core/window_placement.h"
#include "widgets/popup_menu.h"
#include "widgets/twips.h"
#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/display_helpers.h"
#include "core/startup_tables.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/printer_choice.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "core/window_progress.h"
#include "core/window_titles.h"
#include "platform/path_resolver.h"
#include "platform/print_target.h"
#include "platform/user_settings.h"
#include "systems/control_lock.h"
#include "systems/step_spin_box.h"
#include "systems/system_overview.h"
#include "systems/system_packages.h"
#include "systems/system_printout.h"
#include "systems/system_save.h"
#include "systems/system_structure.h"
#include "systems/systems_state.h"
#include "systems/window_link.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipplan/system_file.h"
#include "tipplan/tip_basis.h"
#include "widgets/captions.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/palette.h"
#include "systems/grid_columns.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <QHash>

#include <algorithm>
#include <cstring>

namespace {

const QString kGarantie = QStringLiteral("GARANTIE");
const QString kAuswahl = QStringLiteral("SYSTEMAUSWAHL");
const char* const kOverviewKindKeys[5] = {nullptr, "Vollsysteme", "Standardsysteme", "Profisysteme", "Eigensysteme"};
const char* const kRangeKeys[4] = {"Zweiwege anzeigen von", "Zweiwege anzeigen bis", "Dreiwege anzeigen von",
                                   "Dreiwege anzeigen bis"};
const QString kOverviewSortSection = QStringLiteral("gridSystemdateien");
constexpr int kWaysColumn = 5; // "ZW"

template <class T>
T* overviewNamed(T* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

systems::StepSpinBox* rangeBox(const QString& name, QWidget* parent)
{
    auto* b = overviewNamed(new systems::StepSpinBox(parent), name);
    b->setRange(0, 15);
    return b;
}

} // namespace

// The range fields report their edit when they lose the focus, which deleting them causes.
frm3SystemUebersicht::~frm3SystemUebersicht() { widgets::silenceChildren(this); }

frm3SystemUebersicht::frm3SystemUebersicht(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3SystemUebersicht"));
    setWindowTitle(QStringLiteral("Systemauswahl"));
    // The window has one size: 15360 x 9030 twips, placed below the main window's menu bar;
    // a resize in the normal state ends in that size again.
    setFixedSize(widgets::twipsToPixels(15360), widgets::twipsToPixels(9030));
    ANZEIGE_Form_Positionieren(this);
    auto* main = new QVBoxLayout(this);
    cmdVorschauDateiInhalt = overviewNamed(new QPushButton(this), QStringLiteral("cmdVorschauDateiInhalt"));
    main->addWidget(cmdVorschauDateiInhalt);

    auto* top = new QGridLayout;
    main->addLayout(top);
    top->addWidget(new QLabel(QStringLiteral("Systeme anzeigen:"), this), 0, 0);
    const char* scopes[3] = {nullptr, "Nur passende ", "Alle vorhandenen"};
    for (int i = 1; i <= 2; ++i) {
        auto* o = overviewNamed(new QRadioButton(QString::fromUtf8(scopes[i]), this), QStringLiteral("optAnzeigeUmfang%1").arg(i));
        optAnzeigeUmfang.set(i, o);
        top->addWidget(o, 0, i);
        connect(o, &QRadioButton::clicked, this, [this, i] { optAnzeigeUmfang_Click(i); });
    }
    for (int k = 1; k <= 4; ++k) {
        auto* c = overviewNamed(new QCheckBox(QString::fromLatin1(kOverviewKindKeys[k]), this), QStringLiteral("chkSystemArt%1").arg(k));
        c->setChecked(true);
        chkSystemArt.set(k, c);
        top->addWidget(c, 1, k - 1);
        connect(c, &QCheckBox::clicked, this, [this] { chkSystemArt_Click(); });
    }
    txtZWVon = rangeBox(QStringLiteral("txtZWVon"), this);
    txtZWBis = rangeBox(QStringLiteral("txtZWBis"), this);
    txtDWVon = rangeBox(QStringLiteral("txtDWVon"), this);
    txtDWBis = rangeBox(QStringLiteral("txtDWBis"), this);
    txtZWVonCaption = overviewNamed(new QPushButton(QStringLiteral("ZW:"), this), QStringLiteral("txtZWVonCaption"));
    txtDWVonCaption = overviewNamed(new QPushButton(QStringLiteral("DW:"), this), QStringLiteral("txtDWVonCaption"));
    for (auto* caption : {txtZWVonCaption, txtDWVonCaption}) {
        caption->setFlat(true);
        caption->setFocusPolicy(Qt::NoFocus);
    }
    top->addWidget(txtZWVonCaption, 2, 0);
    top->addWidget(txtZWVon, 2, 1);
    top->addWidget(txtZWBis, 2, 2);
    top->addWidget(txtDWVonCaption, 2, 3);
    top->addWidget(txtDWVon, 2, 4);
    top->addWidget(txtDWBis, 2, 5);
    for (int pair = 0; pair < 2; ++pair) {
        auto* von = static_cast<systems::StepSpinBox*>(rangeFrom(pair));
        auto* bis = static_cast<systems::StepSpinBox*>(rangeTo(pair));
        connect(von, &QSpinBox::editingFinished, this, [this, pair] { rangeEdited(pair, true); });
        connect(bis, &QSpinBox::editingFinished, this, [this, pair] { rangeEdited(pair, false); });
        connect(von, &systems::StepSpinBox::stepped, this, [this, pair](int v, bool up) { rangeStepped(pair, true, v, up); });
        connect(bis, &systems::StepSpinBox::stepped, this, [this, pair](int v, bool up) { rangeStepped(pair, false, v, up); });
        connect(pair == 0 ? txtZWVonCaption : txtDWVonCaption, &QPushButton::clicked, this, [this, pair] { rangeCaptionClicked(pair); });
    }
    txtAktuellerTipp = overviewNamed(new QLineEdit(this), QStringLiteral("txtAktuellerTipp"));
    txtBasisSystem = overviewNamed(new QLineEdit(this), QStringLiteral("txtBasisSystem"));
    lblBasisSystemZWDWTippGarantie = overviewNamed(new QLabel(this), QStringLiteral("lblBasisSystemZWDWTippGarantie"));
    top->addWidget(new QLabel(QStringLiteral("Aktueller Tipp:"), this), 3, 0);
    top->addWidget(txtAktuellerTipp, 3, 1);
    top->addWidget(new QLabel(QStringLiteral("Bisheriges Basis-System:"), this), 3, 2);
    top->addWidget(txtBasisSystem, 3, 3);
    top->addWidget(lblBasisSystemZWDWTippGarantie, 3, 4, 1, 2);
    lblAktuellesSystem = overviewNamed(new QLabel(this), QStringLiteral("lblAktuellesSystem"));
    txtAktuellesSystem = overviewNamed(new QLineEdit(this), QStringLiteral("txtAktuellesSystem"));
    lblSystemZWDWTipps = overviewNamed(new QLabel(this), QStringLiteral("lblSystemZWDWTipps"));
    lblSystempfadUeb = overviewNamed(new QLabel(QStringLiteral("Speicherort:"), this), QStringLiteral("lblSystempfadUeb"));
    lblSystempfad = overviewNamed(new QLabel(this), QStringLiteral("lblSystempfad"));
    top->addWidget(lblAktuellesSystem, 4, 0);
    top->addWidget(txtAktuellesSystem, 4, 1);
    top->addWidget(lblSystemZWDWTipps, 4, 2);
    top->addWidget(lblSystempfadUeb, 4, 3);
    top->addWidget(lblSystempfad, 4, 4, 1, 2);
    for (auto* e : {txtAktuellerTipp, txtBasisSystem, txtAktuellesSystem})
        e->setReadOnly(true);

    auto* grids = new QHBoxLayout;
    main->addLayout(grids, 1);
    auto* left = new QVBoxLayout;
    grids->addLayout(left, 1);
    lblHinweisSystemDateien = overviewNamed(new QLabel(this), QStringLiteral("lblHinweisSystemDateien"));
    lblHinweisSystemDateien->hide();
    left->addWidget(lblHinweisSystemDateien);
    gridSystemDateien = overviewNamed(new widgets::DataGrid(this), QStringLiteral("gridSystemDateien"));
    left->addWidget(gridSystemDateien, 1);
    // The rows and structure tables in one box, so that the file list takes the whole width
    // while they are hidden.
    tablesBox_ = new QWidget(this);
    auto* right = new QVBoxLayout(tablesBox_);
    right->setContentsMargins(0, 0, 0, 0);
    grids->addWidget(tablesBox_, 1);
    gridSystemreihen = overviewNamed(new widgets::DataGrid(this), QStringLiteral("gridSystemreihen"));
    gridStruktur = overviewNamed(new widgets::DataGrid(this), QStringLiteral("gridStruktur"));
    right->addWidget(gridSystemreihen, 2);
    auto* structureOptions = new QHBoxLayout;
    right->addLayout(structureOptions);
    const char* structureKinds[3] = {nullptr, "prozentual", "absolut"};
    for (int i = 1; i <= 2; ++i) {
        auto* o = overviewNamed(new QRadioButton(QString::fromLatin1(structureKinds[i]), this), QStringLiteral("optStrukturProzAbs%1").arg(i));
        optStrukturProzAbs.set(i, o);
        structureOptions->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, i] {
            ANZEIGE_FUNC_iOption_Waehlen(optStrukturProzAbs, i, widgets::kLightCyan);
            showStructure();
        });
    }
    optStrukturProzAbs(1)->setChecked(true);
    txtTRStrukturAuswahl = overviewNamed(new QLineEdit(this), QStringLiteral("txtTRStrukturAuswahl"));
    txtTRStrukturAuswahl->setReadOnly(true);
    structureOptions->addWidget(txtTRStrukturAuswahl);
    structureOptions->addWidget(new QLabel(QStringLiteral("Tipps"), this));
    right->addWidget(gridStruktur, 1);
    lblStrukturFusszeile = overviewNamed(new QLabel(this), QStringLiteral("lblStrukturFusszeile"));
    right->addWidget(lblStrukturFusszeile);

    auto* buttons = new QHBoxLayout;
    main->addLayout(buttons);
    txtMaxGewinnRängeAnzeigen = overviewNamed(new QSpinBox(this), QStringLiteral("txtMaxGewinnRängeAnzeigen"));
    txtMaxGewinnRängeAnzeigen->setRange(0, 99);
    buttons->addWidget(txtMaxGewinnRängeAnzeigen);
    buttons->addWidget(new QLabel(QStringLiteral("Wie viele Gewinnränge"), this));
    connect(txtMaxGewinnRängeAnzeigen, &QSpinBox::valueChanged, this, [this] {
        if (!loading_)
            SYSTEM_Rangspalten_Anzeigen();
    });
    connect(txtMaxGewinnRängeAnzeigen, &QSpinBox::editingFinished, this, [this] {
        INI_SetString(kGarantie, QStringLiteral("Gewinnfälle anzeigen bis Rang"), QString::number(txtMaxGewinnRängeAnzeigen->value()),
                      g_MAIN_sProgrammIni);
    });
    cmdSystemLöschen = overviewNamed(new QPushButton(QStringLiteral("Löschen"), this), QStringLiteral("cmdSystemLöschen"));
    cmdTabelleOnOff = overviewNamed(new QPushButton(QStringLiteral("Tabellen"), this), QStringLiteral("cmdTabelleOnOff"));
    cmdGarantieTabelle = overviewNamed(new QPushButton(widgets::oneLineCaption(QStringLiteral("&Garantie- tabelle")), this), QStringLiteral("cmdGarantieTabelle"));
    cmdSystemLaden = overviewNamed(new QPushButton(QStringLiteral("System &laden"), this), QStringLiteral("cmdSystemLaden"));
    cmdBeenden = overviewNamed(new QPushButton(QStringLiteral("Schli&eßen"), this), QStringLiteral("cmdBeenden"));
    cmdSystemDrucken = overviewNamed(new QPushButton(QStringLiteral("&Drucken && Install"), this), QStringLiteral("cmdSystemDrucken"));
    setUpSystemMenu();
    for (auto* b : {cmdSystemLöschen, cmdTabelleOnOff, cmdGarantieTabelle, cmdSystemDrucken, cmdSystemLaden, cmdBeenden})
        buttons->addWidget(b);
    connect(cmdSystemLöschen, &QPushButton::clicked, this, &frm3SystemUebersicht::cmdSystemLöschen_Click);
    connect(cmdTabelleOnOff, &QPushButton::clicked, this, [this] {
        SYSTEMUEBERSICHT_Tabellen_Umschalten();
        gridSystemDateien->setFocus();
    });
    connect(cmdGarantieTabelle, &QPushButton::clicked, this, &frm3SystemUebersicht::cmdGarantieTabelle_Click);
    connect(cmdSystemLaden, &QPushButton::clicked, this, &frm3SystemUebersicht::cmdSystemLaden_Click);
    connect(cmdBeenden, &QPushButton::clicked, this, &QDialog::reject);
    connect(gridSystemDateien, &widgets::DataGrid::currentCellChanged, this,
            [this](int row, const widgets::ColumnKey&) {
                if (!sorting_)
                    gridSystemDateien_RowChange(row);
            });
    connect(gridSystemDateien, &widgets::DataGrid::headerClicked, this, &frm3SystemUebersicht::gridSystemDateien_HeaderClick);
    connect(gridSystemDateien, &widgets::DataGrid::cellDoubleClicked, this, [this](int, const widgets::ColumnKey&) {
        if (calledFromTip_)
            cmdSystemLaden_Click();
        else
            cmdGarantieTabelle_Click();
    });
    setUpListColumns();
    setHints();
    Form_Load();
}

void frm3SystemUebersicht::setHints()
{
    const auto tag = [](QWidget* w, const char* hint) { widgets::setTag(w, QStringLiteral("0,") + QString::fromUtf8(hint)); };
    tag(optAnzeigeUmfang(1), "Nur diejenigen Systeme anzeigen, die zum aktuellen Tipp-Plan passen");
    tag(optAnzeigeUmfang(2), "Alle Systeme auflisten, die aufgrund der nebenstehende Angaben verfügbar sind");
    const char* kinds[5] = {nullptr, "Vollsysteme (für jede Zahl von Zwei- und Dreiwegen) in die Liste aufnehmen",
                            "Standardsysteme in die Liste aufnehmen", "Profisysteme in die Liste aufnehmen",
                            "Eigensysteme in die Liste aufnehmen"};
    for (int k = 1; k <= 4; ++k)
        tag(chkSystemArt(k), kinds[k]);
    tag(txtZWVon, "Es sollen nur Systeme mit mindestens so vielen Zweiwegen angezeigt werden");
    tag(txtDWVon, "Es sollen nur Systeme mit mindestens so vielen Dreiwegen angezeigt werden");
    tag(txtZWBis, "Es sollen nur Systeme mit maximal so vielen Zweiwegen angezeigt werden");
    tag(txtDWBis, "Es sollen nur Systeme mit maximal so vielen Dreiwegen angezeigt werden");
    tag(txtZWVonCaption, "Es sollen nur Systeme mit mindestens so vielen Zweiwegen angezeigt werden");
    tag(txtDWVonCaption, "Es sollen nur Systeme mit mindestens so vielen Dreiwegen angezeigt werden");
    tag(cmdTabelleOnOff, "Übersichtstabelle vergrößern und verkleinern");
    tag(gridSystemDateien, "Anzeige der Systeme im ausgewählten Verzeichnis");
    tag(gridSystemreihen, "Anzeige der Tippreihen je nach Filterzustand");
    tag(gridStruktur, "Anzeige der Systemstruktur prozentual und absolut");
    tag(optStrukturProzAbs(1), "Anzeige der Tippkennzeichen-Verteilung in Prozentwerten");
    tag(optStrukturProzAbs(2), "Anzeige der Tippkennzeichen-Verteilung in absoluten Zahlen");
    tag(txtMaxGewinnRängeAnzeigen, "Wie viele Gewinnränge sollen max. angezeigt werden");
    tag(cmdSystemLaden, "Das System laden und in den Tipp-Plan einsetzen");
    tag(cmdGarantieTabelle, "Die Garantietabelle des ausgewählten Systems einblenden");
    tag(cmdBeenden, "Programm beenden - Rückkehr ins Menü");
    tag(cmdSystemDrucken, "Das ausgewählte System ausdrucken");
}

void frm3SystemUebersicht::setUpSystemMenu()
{
    mnuSystemDrucken = new widgets::PopupMenu(this);
    const char* captions[17] = {nullptr,
                                "System drucken",
                                nullptr,
                                "Standardsysteme bis 13 Wege installieren - Garantieberechnungen bis 4. Rang",
                                "Profisysteme bis 13 Wege installieren - Garantieberechnungen bis 4. Rang",
                                nullptr,
                                "Standardsysteme bis 13 Wege installieren - Garantieberechnungen bis 7. Rang",
                                "Profisysteme bis 13 Wege installieren - Garantieberechnungen bis 7. Rang",
                                nullptr,
                                "Standardsysteme 14-15 Wege installieren - Garantieberechnungen bis 7. Rang",
                                "Profisysteme 14-15 Wege installieren - Garantieberechnungen bis 7. Rang",
                                nullptr,
                                "Eigensysteme 01-07 Wege installieren - Garantieberechnungen bis 4. Rang",
                                nullptr,
                                "Nur Eigensysteme aus dem Ordner \\EigenSysteme anzeigen",
                                "Nur Eigensysteme aus den Unterordnern von \\EigenSysteme anzeigen",
                                "Alle Eigensysteme aus \\EigenSysteme und Unterordnern anzeigen"};
    for (int i = 1; i <= 16; ++i) {
        QAction* a = captions[i] ? mnuSystemDrucken->addAction(QString::fromUtf8(captions[i])) : mnuSystemDrucken->addSeparator();
        a->setData(0);
        menuItems_[i] = a;
        if (captions[i])
            widgets::connectMenuItem(a, this, [this, i] { cmdSystemDrucken_ItemClick(i); });
    }
    connect(mnuSystemDrucken, &QMenu::aboutToShow, this, &frm3SystemUebersicht::cmdSystemDrucken_DropDown);
    cmdSystemDrucken->setMenu(mnuSystemDrucken);
}

QAction* frm3SystemUebersicht::systemMenuItem(int item) const
{
    auto it = menuItems_.find(item);
    return it == menuItems_.end() ? nullptr : it->second;
}

void frm3SystemUebersicht::cmdSystemDrucken_DropDown()
{
    for (int item : {3, 4, 6, 7, 9, 10, 12})
        menuItems_[item]->setData(systems::packageAvailable(item) ? 0 : 6428);
    SYSTEMUEBERSICHT_Eigensystem_Anzeigemodus_Markieren();
}

void frm3SystemUebersicht::cmdSystemDrucken_ItemClick(int item)
{
    if (item == 1) {
        SYSTEMUEBERSICHT_System_Drucken();
        return;
    }
    if (const systems::PackageItem* p = systems::packageItem(item)) {
        if (menuItems_[item]->data().toInt() == 6428) {
            yvMsgBoxText(systems::missingPackageText(item), vbOKOnly, QStringLiteral("Installation ist nicht möglich"));
            return;
        }
        SYSTEM_Steuerelemente_Sperren(this, true);
        lblHinweisSystemDateien->setText(QStringLiteral("Die Systeme werden installiert - bitte warten ..."));
        lblHinweisSystemDateien->show();
        const auto files = systems::SYSTEM_ZIP_Archiv_Entpacken(QString::fromLatin1(p->kind), QString::fromLatin1(p->range), p->ranks);
        lblHinweisSystemDateien->hide();
        SYSTEM_Steuerelemente_Sperren(this, false);
        if (files && *files > 0)
            Form_Activate();
        return;
    }
    if (item >= 14 && item <= 16) {
        systems::setOwnSystemMode(item - 14);
        SYSTEMUEBERSICHT_Eigensystem_Anzeigemodus_Markieren();
        Form_Activate();
    }
}

void frm3SystemUebersicht::SYSTEMUEBERSICHT_System_Drucken()
{
    const auto* s = currentRow();
    if (!s || DRUCKEN_FUNC_iDruckerWählen(0) != 1)
        return;
    if (DRUCKEN_FUNC_sDruckerAuswählen(this, 1, QString()) == QLatin1String("ABBRUCH"))
        return;
    if (!systems::loadSystemRows(*s))
        return;
    if (g_SYSTEM_nAnzReihen == 0) {
        yvMsgBoxText(QStringLiteral("Das Drucken der Tippliste ist nicht möglich,\r\nda keine Tippreihen vorhanden sind."), vbOKOnly,
                     QStringLiteral("Aktion unzulässig!"));
        return;
    }
    if (yvMsgBoxText(QStringLiteral("Soll das System gedruckt werden?\r\nDer Ausdruck erfolgt auf Normalpapier im DIN A4-Format.\r\n"
                                    "(Bitte Drucker einschalten und Papier einlegen)"),
                     vbYesNo, QStringLiteral("System drucken"))
        != vbYes)
        return;
    const auto pages = systems::systemPrintPages(txtAktuellesSystem->text(), s->twoWays, s->threeWays, g_SYSTEM_nReihenPosNr.data() + 1, g_SYSTEM_nAnzReihen);
    auto target = platform::openPrinter(QStringLiteral("KelvoraIII-System ") + txtAktuellesSystem->text(), this);
    if (!target)
        return;
    target->setOrientation(platform::PrintOrientation::Portrait);
    target->setOrigin(900, 600);
    target->setFont({QStringLiteral("Courier New"), 12, true});
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            target->newPage();
        for (const systems::PrintLine& line : pages[p]) {
            if (line.underlineFrom >= 0) {
                target->print(line.text.left(line.underlineFrom));
                target->setUnderline(true);
                target->print(line.text.mid(line.underlineFrom));
                target->setUnderline(false);
                target->newLine();
            } else {
                target->printLine(line.text);
            }
        }
    }
    if (!target->endDoc())
        yvMsgBoxText(QStringLiteral("Das System konnte nicht gedruckt werden."), vbOKOnly, QStringLiteral("System drucken"));
}

void frm3SystemUebersicht::SYSTEMUEBERSICHT_Eigensystem_Anzeigemodus_Markieren()
{
    const int mode = systems::ownSystemMode();
    if (mode < 0 || mode > 2)
        return;
    for (int item = 14; item <= 16; ++item)
        menuItems_[item]->setData(item - 14 == mode ? 6429 : 0);
    chkSystemArt(4)->setText(systems::ownSystemCaption(mode));
}

void frm3SystemUebersicht::setUpListColumns()
{
    auto* g = gridSystemDateien;
    const Qt::Alignment l = Qt::AlignLeft | Qt::AlignVCenter, r = Qt::AlignRight | Qt::AlignVCenter, c = Qt::AlignCenter;
    g->addColumn(systems::columns::kBasisSystemKZ, QStringLiteral("BasisSystemKZ"), 0, widgets::ColumnKind::Text, l);
    g->addColumn(systems::columns::kBasisSystemGarantieRangKZ, QString(), 0, widgets::ColumnKind::Text, c);
    g->addColumn(systems::columns::kSystempfad, QStringLiteral("Systempfad"), 0, widgets::ColumnKind::Text, l);
    g->addColumn(systems::columns::kSystemname, QStringLiteral("Systemname"), 2930, widgets::ColumnKind::Text, l);
    g->addColumn(systems::columns::kZW, QStringLiteral("Z"), 500, widgets::ColumnKind::Text, c);
    g->addColumn(systems::columns::kDW, QStringLiteral("D"), 500, widgets::ColumnKind::Text, c);
    g->addColumn(systems::columns::kAnzTipps, QStringLiteral("Tipps"), 830, widgets::ColumnKind::Text, r);
    g->addColumn(systems::columns::kMindestgarantie, QStringLiteral("Garantie"), 900, widgets::ColumnKind::Text, r);
    g->addColumn(systems::columns::kTrennstrich1, QString(), 90, widgets::ColumnKind::Text, c);
    for (int k = 1; k <= 7; ++k)
        g->addColumn(widgets::ColumnKey::numbered(u"Garantie Rang", k), QStringLiteral("%1.Rang").arg(k), 800, widgets::ColumnKind::Text, r);
    g->addColumn(systems::columns::kTrennstrich2, QString(), 90, widgets::ColumnKind::Text, c);
    g->addColumn(systems::columns::kSystembezeichnung, QStringLiteral("Systembezeichnung"), 3550, widgets::ColumnKind::Text, l);
    for (const widgets::ColumnKey& hidden :
        {systems::columns::kBasisSystemKZ, systems::columns::kBasisSystemGarantieRangKZ, systems::columns::kSystempfad})
        g->setColumnVisible(hidden, false);
    g->setHeaderClickSorting(true);
    g->setTypeAheadSearch(true);
}

void frm3SystemUebersicht::Form_Load()
{
    loading_ = true;
    calledFromTip_ = g_SYSTEM_logAufrufAusTipp = systems::calledFromTip(g_MAIN_sFormName);
    txtAktuellesSystem->clear();
    lblAktuellesSystem->clear();
    lblSystemZWDWTipps->clear();
    if (calledFromTip_) {
        cmdVorschauDateiInhalt->setText(QStringLiteral("Auswahl eines neuen Basis-Systems für den aktuellen Tipp"));
        cmdSystemLöschen->hide();
        lblSystempfadUeb->hide();
        lblSystempfad->hide();
        txtAktuellerTipp->setText(YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad));
        if (g_TIPP_iAnzZweiwege == 0 && g_TIPP_iAnzDreiwege == 0) {
            txtBasisSystem->setText(QStringLiteral("noch nicht ausgewählt"));
            lblBasisSystemZWDWTippGarantie->clear();
        } else {
            txtBasisSystem->setText(g_TIPP_iBasisSystemart == 1 ? QStringLiteral("VOLLSYSTEM")
                                                                 : YV_FUNC_sDateiname(g_TIPP_sUrsprung).remove(QStringLiteral(".SYSTEM")));
            lblBasisSystemZWDWTippGarantie->setText(ANZEIGE_FUNC_sSystemText(g_TIPP_iAnzZweiwege, g_TIPP_iAnzDreiwege,
                                                                             g_TIPP_nAnzKombiTippPlan, g_TIPP_iBasisGarantie, false));
        }
        m_iAnzeigeUmfang = g_SYSTEM_iAuswahlWege == 0 ? 2 : g_SYSTEM_iAnzeigeUmfang;
        if (m_iAnzeigeUmfang == 1 || m_iAnzeigeUmfang == 2)
            optAnzeigeUmfang(m_iAnzeigeUmfang)->setChecked(true);
        const bool show[5] = {false, g_SYSTEM_logZeigeVoll, g_SYSTEM_logZeigeStandard, g_SYSTEM_logZeigeProfi, g_SYSTEM_logZeigeEigen};
        for (int k = 1; k <= 4; ++k)
            chkSystemArt(k)->setChecked(show[k]);
    } else {
        cmdVorschauDateiInhalt->setText(QStringLiteral("Übersicht über alle verfügbaren Systeme"));
        for (auto [i, o] : optAnzeigeUmfang)
            o->hide();
        txtAktuellerTipp->hide();
        txtBasisSystem->hide();
        lblBasisSystemZWDWTippGarantie->hide();
        cmdSystemLaden->hide();
        for (int k = 1; k <= 4; ++k)
            chkSystemArt(k)->setChecked(INI_FUNC_iGetCheckBox(kAuswahl, QString::fromLatin1(kOverviewKindKeys[k]), k == 4 ? 0 : 1, g_WETTART_sUserIni) == 1);
    }
    const int maximum = std::clamp(g_WETTART_iAnzHauptspiele > 0 ? g_WETTART_iAnzHauptspiele : 15, 1, 15);
    QSpinBox* boxes[4] = {txtZWVon, txtZWBis, txtDWVon, txtDWBis};
    for (auto* b : boxes)
        b->setMaximum(maximum);
    m_iZWVonFrei = m_iDWVonFrei = 0;
    m_iZWBisFrei = m_iDWBisFrei = maximum;
    for (int i = 0; i < 4; ++i) {
        const QString stored = INI_FUNC_sGetString(kGarantie, QString::fromLatin1(kRangeKeys[i]), i % 2 ? QString::number(maximum) : QStringLiteral("0"),
                                                   g_MAIN_sProgrammIni);
        int* free[4] = {&m_iZWVonFrei, &m_iZWBisFrei, &m_iDWVonFrei, &m_iDWBisFrei};
        *free[i] = std::clamp(core::CLngOrZero(core::Fix(core::Val(stored))), 0, maximum);
    }
    applyScope();
    for (int i = 0; i < 4; ++i)
        lastBoxValues_[i] = boxes[i]->value();
    txtMaxGewinnRängeAnzeigen->setValue(core::CLngOrZero(core::Fix(core::Val(INI_FUNC_sGetString(kGarantie, QStringLiteral("Gewinnfälle anzeigen bis Rang"), QStringLiteral("4"), g_MAIN_sProgrammIni)))));
    SYSTEMUEBERSICHT_Tabellen_Umschalten(); // the tables start hidden, the list wide
    SYSTEMUEBERSICHT_Eigensystem_Anzeigemodus_Markieren();
    loading_ = false;
}

void frm3SystemUebersicht::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frm3SystemUebersicht::Form_Activate()
{
    m_logVonGarantieZurueck = g_MAIN_sFormName == QLatin1String("frm3Garantie");
    g_MAIN_sFormName = QStringLiteral("frm3SystemUebersicht");
    g_MAIN_sFensterTitel = QStringLiteral("Systemübersicht");
    g_MAIN_sFensterKZ = QStringLiteral("SÜ");
    ANZEIGE_Fenstertitel_Setzen(this, QStringLiteral("Systemübersicht"), false);
    if (!m_logVonGarantieZurueck) {
        SYSTEM_Systemliste_Füllen();
        const bool free = !calledFromTip_ || !optAnzeigeUmfang(1)->isChecked();
        for (QWidget* b : std::initializer_list<QWidget*>{txtZWVon, txtZWBis, txtDWVon, txtDWBis, txtZWVonCaption, txtDWVonCaption})
            b->setEnabled(free);
        cmdSystemLaden->setEnabled(!rows_.empty());
        if (rows_.empty()) {
            gridSystemreihen->clearRows();
            gridStruktur->clearRows();
            lblStrukturFusszeile->clear();
            txtAktuellesSystem->clear();
            lblAktuellesSystem->clear();
            lblSystempfadUeb->hide();
            lblSystempfad->clear();
            lblSystemZWDWTipps->clear();
            txtTRStrukturAuswahl->setText(QStringLiteral("0"));
            cmdGarantieTabelle->setEnabled(false);
        }
        gridSystemDateien->setFocus();
    }
    SYSTEM_Rangspalten_Anzeigen();
}

void frm3SystemUebersicht::SYSTEM_Systemliste_Füllen()
{
    auto* g = gridSystemDateien;
    const bool kinds[5] = {false, chkSystemArt(1)->isChecked(), chkSystemArt(2)->isChecked(), chkSystemArt(3)->isChecked(),
                           chkSystemArt(4)->isChecked()};
    // The hint gets its turn before the list is cleared, so a click taken in that turn
    // cannot leave rows of a second filling behind.
    core::WindowProgress wait(this, nullptr, lblHinweisSystemDateien->objectName());
    wait.setHint(QStringLiteral("Die Systeme werden eingelesen - bitte warten ..."));
    wait.setHintVisible(true);
    wait.processEvents();
    g->setLockUpdate(true);
    g->clearRows();
    systems::ListFilter f;
    for (int k = 1; k <= 4; ++k)
        f.kinds[std::size_t(k)] = kinds[k];
    f.twoWaysFrom = txtZWVon->value(), f.twoWaysTo = txtZWBis->value();
    f.threeWaysFrom = txtDWVon->value(), f.threeWaysTo = txtDWBis->value();
    f.twoWaysMax = txtZWBis->maximum(), f.threeWaysMax = txtDWBis->maximum();
    rows_ = systems::systemListRows(f);
    for (auto& s : rows_)
        if (isTipSystem(s))
            s.description += QStringLiteral(" - aktuell im Tipp ausgewählt");
    for (const auto& s : rows_) {
        const int r = g->addRow();
        g->setCellText(r, systems::columns::kBasisSystemKZ, QString::number(s.kind));
        g->setCellText(r, systems::columns::kBasisSystemGarantieRangKZ, QString::number(s.rank));
        g->setCellText(r, systems::columns::kSystempfad, s.folder);
        g->setCellText(r, systems::columns::kSystemname, s.name);
        g->setCellText(r, systems::columns::kZW, QString::number(s.twoWays));
        g->setCellText(r, systems::columns::kDW, QString::number(s.threeWays));
        g->setCellText(r, systems::columns::kAnzTipps, systems::rowsText(s.rows));
        g->setCellText(r, systems::columns::kMindestgarantie, s.texts[0]);
        for (int k = 1; k <= 7; ++k)
            g->setCellText(r, widgets::ColumnKey::numbered(u"Garantie Rang", k), s.texts[std::size_t(k)]);
        g->setCellText(r, systems::columns::kSystembezeichnung, s.description);
    }
    g->setColumnCaption(systems::columns::kSystemname, systems::overviewTitle(kinds[1], kinds[2], kinds[3], kinds[4]));
    // The user's last sort: by ways with group colours after a click on "Z", else by that column.
    const int column = core::CLngOrZero(core::Fix(core::Val(platform::userSetting(kOverviewSortSection, QStringLiteral("SortCol"), QStringLiteral("1")))));
    if (column == kWaysColumn) {
        SYSTEM_Grid_Sortieren_Und_Markieren(groupColours());
    } else {
        const int order = core::CLngOrZero(core::Fix(core::Val(platform::userSetting(kOverviewSortSection, QStringLiteral("SortDesc"), QStringLiteral("1")))));
        sortList([&] { g->sortRows(column, widgets::DataGrid::sortOrderOfValue(order)); });
        SYSTEM_Grid_Zeilen_Färben();
    }
    g->setLockUpdate(false);
    g->refresh();
    g->widenColumnsToContents();
    wait.setHintVisible(false);
    const bool none = !(kinds[1] || kinds[2] || kinds[3] || kinds[4]);
    lblHinweisSystemDateien->setText(none ? QStringLiteral("Es ist keine Systemart ausgewählt\r\nKeine Systeme vorhanden")
                                          : QStringLiteral("Keine Systeme vorhanden!"));
    lblHinweisSystemDateien->setVisible(rows_.empty());
    if (!rows_.empty()) {
        int marked = 0;
        for (std::size_t i = 0; i < rows_.size() && !marked; ++i)
            marked = isTipSystem(rows_[i]) ? int(i) + 1 : 0;
        const int row = marked ? marked : 1;
        g->setCurrentCell(row, systems::columns::kSystemname);
        g->scrollTo(g->model()->index(std::max(1, row - 8) - 1, g->columnNumber(systems::columns::kSystemname) - 1),
                    QAbstractItemView::PositionAtTop);
        gridSystemDateien_RowChange(row);
    }
}

bool frm3SystemUebersicht::isTipSystem(const systems::SystemListRow& s) const
{
    return calledFromTip_ && s.kind != systems::kFull && s.twoWays == g_TIPP_iAnzZweiwege && s.threeWays == g_TIPP_iAnzDreiwege
           && s.path().toLower() == g_TIPP_sUrsprung.toLower();
}

bool frm3SystemUebersicht::groupColours() const
{
    return !calledFromTip_ || optAnzeigeUmfang(2)->isChecked();
}

void frm3SystemUebersicht::sortList(const std::function<void()>& sort)
{
    // The grid moves its rows; the systems behind them follow by path, name and ways.
    auto key = [](const QString& folder, const QString& name, const QString& twoWays, const QString& dw) {
        return folder + QLatin1Char('|') + name + QLatin1Char('|') + twoWays + QLatin1Char('|') + dw;
    };
    sorting_ = true;
    sort();
    sorting_ = false;
    QHash<QString, std::size_t> byKey;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        byKey.insert(key(rows_[i].folder, rows_[i].name, QString::number(rows_[i].twoWays), QString::number(rows_[i].threeWays)), i);
    auto* g = gridSystemDateien;
    std::vector<systems::SystemListRow> sorted;
    sorted.reserve(rows_.size());
    for (int r = 1; r <= g->gridRowCount(); ++r) {
        const auto i = byKey.value(key(g->cellText(r, systems::columns::kSystempfad), g->cellText(r, systems::columns::kSystemname),
                                       g->cellText(r, systems::columns::kZW), g->cellText(r, systems::columns::kDW)));
        sorted.push_back(rows_[i]);
    }
    rows_ = std::move(sorted);
}

void frm3SystemUebersicht::colourRows(const std::vector<int>& groups)
{
    auto* g = gridSystemDateien;
    for (int r = 1; r <= g->gridRowCount(); ++r) {
        QColor back = r % 2 ? QColor(Qt::white) : widgets::kInfoYellow;
        if (!groups.empty())
            back = groups[std::size_t(r - 1)] % 2 ? widgets::kInfoYellow : widgets::kLightCyan;
        const bool tip = isTipSystem(rows_[std::size_t(r - 1)]);
        g->setRowBackColor(r, tip ? widgets::kOrange : back);
        g->setRowLabel(r, QString::number(r));
        g->setRowLabelBackColor(r, tip ? widgets::kOrange : QColor());
        for (const widgets::ColumnKey& sep : {systems::columns::kTrennstrich1, systems::columns::kTrennstrich2})
            g->setCellBackColor(r, sep, palette().color(QPalette::Button));
    }
}

void frm3SystemUebersicht::SYSTEM_Grid_Zeilen_Färben()
{
    colourRows({});
}

void frm3SystemUebersicht::SYSTEM_Grid_Sortieren_Und_Markieren(bool logGruppenFärben)
{
    sortList([this] { gridSystemDateien->sortRows({systems::columns::kZW, systems::columns::kDW, systems::columns::kAnzTipps}); });
    colourRows(logGruppenFärben ? systems::wayGroups(rows_) : std::vector<int>());
}

void frm3SystemUebersicht::gridSystemDateien_HeaderClick(int column)
{
    auto* g = gridSystemDateien;
    g->setLockUpdate(true);
    if (column == kWaysColumn) {
        SYSTEM_Grid_Sortieren_Und_Markieren(groupColours());
    } else {
        sortList([] {}); // the grid has sorted already
        SYSTEM_Grid_Zeilen_Färben();
    }
    g->setLockUpdate(false);
    g->refresh();
    gridSystemDateien_RowChange(g->currentRowNumber());
    if (const int c = g->sortColumn()) {
        platform::setUserSetting(kOverviewSortSection, QStringLiteral("SortCol"), QString::number(c));
        platform::setUserSetting(kOverviewSortSection, QStringLiteral("SortDesc"), QString::number(g->columnSortValue(c)));
    }
}

void frm3SystemUebersicht::SYSTEM_Rangspalten_Anzeigen()
{
    const int n = std::clamp(txtMaxGewinnRängeAnzeigen->value(), 1, 7);
    if (n != txtMaxGewinnRängeAnzeigen->value()) {
        const QSignalBlocker quiet(txtMaxGewinnRängeAnzeigen);
        txtMaxGewinnRängeAnzeigen->setValue(n);
    }
    for (int k = 1; k <= 7; ++k)
        gridSystemDateien->setColumnVisible(widgets::ColumnKey::numbered(u"Garantie Rang", k), k <= n);
}

const systems::SystemListRow* frm3SystemUebersicht::currentRow() const
{
    const int r = gridSystemDateien->currentRowNumber();
    return r >= 1 && r <= int(rows_.size()) ? &rows_[std::size_t(r - 1)] : nullptr;
}

void frm3SystemUebersicht::gridSystemDateien_RowChange(int row)
{
    if (row < 1 || row > int(rows_.size()))
        return;
    const auto& s = rows_[std::size_t(row - 1)];
    m_iSystemZW = s.twoWays;
    m_iSystemDW = s.threeWays;
    m_iSystemWege = s.twoWays + s.threeWays;
    if (s.kind == systems::kFull) {
        cmdGarantieTabelle->setEnabled(true);
        lblAktuellesSystem->setText(QStringLiteral("Systemart:"));
        txtAktuellesSystem->setText(QStringLiteral("VOLLSYSTEM"));
        m_sSystemDatei = systems::fullSystemBaseFile(m_iSystemWege);
        lblSystempfadUeb->hide();
        lblSystempfad->hide();
    } else {
        m_sSystemDatei = s.path();
        lblAktuellesSystem->setText(g_SYSTEM_sTippArt[std::size_t(s.kind)] + QLatin1Char(':'));
        txtAktuellesSystem->setText(s.name);
        cmdGarantieTabelle->setEnabled(platform::fileExists(systems::siblingPath(m_sSystemDatei, QStringLiteral(".GAR"))));
        lblSystempfad->setText(s.folder);
        lblSystempfadUeb->setVisible(!calledFromTip_);
        lblSystempfad->setVisible(!calledFromTip_);
    }
    lblSystemZWDWTipps->setText(systems::systemText(s));
    if (tablesShown_)
        SYSTEMUEBERSICHT_Systemreihen_Laden();
}

void frm3SystemUebersicht::setUpRowColumns()
{
    auto* g = gridSystemreihen;
    g->clearColumns();
    g->addColumn(systems::columns::kReihennr, QStringLiteral("Reihe"), 1000, widgets::ColumnKind::Text, Qt::AlignCenter);
    g->addColumn(systems::columns::kZW0, QString(), 90, widgets::ColumnKind::Text, Qt::AlignCenter);
    for (int game = 1; game <= 15; ++game)
        g->addColumn(widgets::ColumnKey::numberedFirst(game, u"Tipp"), game <= m_iSystemWege ? QString::number(game % 10) : QString(), 210,
                     widgets::ColumnKind::Text, Qt::AlignCenter);
}

void frm3SystemUebersicht::SYSTEMUEBERSICHT_Systemreihen_Laden()
{
    const auto* s = currentRow();
    gridStruktur->clearRows();
    lblStrukturFusszeile->clear();
    txtTRStrukturAuswahl->clear();
    setUpRowColumns();
    gridSystemreihen->setVirtualRows(0, {});
    std::memset(g_SYSTEM_nStrukturAnzahl, 0, sizeof g_SYSTEM_nStrukturAnzahl);
    std::memset(g_SYSTEM_dStrukturProzent, 0, sizeof g_SYSTEM_dStrukturProzent);
    if (!s || !systems::loadSystemRows(*s))
        return;
    const int W = m_iSystemWege;
    const QColor info = widgets::kInfoYellow;
    gridSystemreihen->setVirtualRows(g_SYSTEM_nAnzReihen, [W, info](int r, std::vector<widgets::GridCell>& cells) {
        if (r < 1 || r >= int(g_SYSTEM_nReihenPosNr.size()))
            return;
        const QString signs = systems::rowSigns(g_SYSTEM_nReihenPosNr[std::size_t(r)], W);
        cells[1].text = core::Format(r, u"#,##0");
        for (int game = 1; game <= 15 && std::size_t(game + 2) < cells.size(); ++game) {
            cells[std::size_t(game + 2)].text = game <= W ? QString(signs.at(game - 1)) : QString();
            cells[std::size_t(game + 2)].backColor = game <= W ? info : QColor(Qt::white);
        }
    });
    gridSystemreihen->widenColumnsToContents();
    if (g_SYSTEM_nAnzReihen > 0)
        gridSystemreihen->setCurrentCell(1, systems::columns::kReihennr);
    showStructure();
}

void frm3SystemUebersicht::showStructure()
{
    auto* g = gridStruktur;
    if (g->gridColumnCount() == 0) {
        for (const widgets::ColumnKey& key : {systems::columns::kPRZ1, systems::columns::kPRZ0, systems::columns::kPRZ2,
                 systems::columns::kZW, systems::columns::kABS1, systems::columns::kABS0, systems::columns::kABS2})
            g->addColumn(key, key.text().left(3) == QLatin1String("PRZ") ? QStringLiteral("%") : QStringLiteral("Anz."),
                         800, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
        g->setColumnVisible(systems::columns::kZW, false);
    }
    g->clearRows();
    const bool counts = optStrukturProzAbs(2)->isChecked();
    for (const widgets::ColumnKey& key : {systems::columns::kPRZ1, systems::columns::kPRZ0, systems::columns::kPRZ2})
        g->setColumnVisible(key, !counts);
    for (const widgets::ColumnKey& key : {systems::columns::kABS1, systems::columns::kABS0, systems::columns::kABS2})
        g->setColumnVisible(key, counts);
    for (int j = 1; j <= m_iSystemWege; ++j) {
        const int r = g->addRow();
        for (int s : {1, 0, 2}) {
            if (g_SYSTEM_nStrukturAnzahl[s][j] <= 0)
                continue;
            g->setCellText(r, widgets::ColumnKey::numbered(u"PRZ", s), core::Format(g_SYSTEM_dStrukturProzent[s][j], u"#0.00") + QStringLiteral(" %"));
            g->setCellText(r, widgets::ColumnKey::numbered(u"ABS", s), core::Format(g_SYSTEM_nStrukturAnzahl[s][j], u"#,##0"));
        }
    }
    // Footer: the average over the positions of each sign, in the display chosen.
    QStringList footer{QStringLiteral("ø")};
    for (int s : {1, 0, 2}) {
        if (g_SYSTEM_nStrukturAnzahl[s][0] <= 0)
            footer << QString();
        else
            footer << (counts ? core::Format(g_SYSTEM_nStrukturAnzahl[s][0], u"#,##0")
                              : core::Format(g_SYSTEM_dStrukturProzent[s][0], u"#0.00") + QStringLiteral(" %"));
    }
    lblStrukturFusszeile->setText(footer.join(QStringLiteral("   ")));
    if (const auto* s = currentRow())
        txtTRStrukturAuswahl->setText(systems::rowsText(s->rows));
}

void frm3SystemUebersicht::SYSTEMUEBERSICHT_Tabellen_Umschalten()
{
    tablesShown_ = !tablesShown_;
    tablesBox_->setVisible(tablesShown_);
    gridSystemreihen->setVisible(tablesShown_);
    gridStruktur->setVisible(tablesShown_);
    for (auto [i, o] : optStrukturProzAbs)
        o->setVisible(tablesShown_);
    txtTRStrukturAuswahl->setVisible(tablesShown_);
    lblStrukturFusszeile->setVisible(tablesShown_);
    if (tablesShown_ && !rows_.empty())
        SYSTEMUEBERSICHT_Systemreihen_Laden();
}

void frm3SystemUebersicht::applyScope()
{
    const QSignalBlocker a(txtZWVon), b(txtZWBis), c(txtDWVon), d(txtDWBis);
    if (m_iAnzeigeUmfang == 1) {
        txtZWVon->setValue(g_TIPP_iAnzZweiwege);
        txtZWBis->setValue(g_TIPP_iAnzZweiwege);
        txtDWVon->setValue(g_TIPP_iAnzDreiwege);
        txtDWBis->setValue(g_TIPP_iAnzDreiwege);
    } else {
        txtZWVon->setValue(m_iZWVonFrei);
        txtZWBis->setValue(m_iZWBisFrei);
        txtDWVon->setValue(m_iDWVonFrei);
        txtDWBis->setValue(m_iDWBisFrei);
    }
}

void frm3SystemUebersicht::optAnzeigeUmfang_Click(int index)
{
    if (index == 1 && m_iAnzeigeUmfang != 1) {
        m_iZWVonFrei = txtZWVon->value(), m_iZWBisFrei = txtZWBis->value();
        m_iDWVonFrei = txtDWVon->value(), m_iDWBisFrei = txtDWBis->value();
    }
    m_iAnzeigeUmfang = index;
    applyScope();
    Form_Activate();
}

void frm3SystemUebersicht::chkSystemArt_Click()
{
    for (int k = 1; k <= 4; ++k)
        INI_SetCheckBox(kAuswahl, QString::fromLatin1(kOverviewKindKeys[k]), chkSystemArt(k)->isChecked() ? 1 : 0, g_WETTART_sUserIni);
    Form_Activate();
}

QSpinBox* frm3SystemUebersicht::rangeFrom(int pair) const
{
    return pair == 0 ? txtZWVon : txtDWVon;
}

QSpinBox* frm3SystemUebersicht::rangeTo(int pair) const
{
    return pair == 0 ? txtZWBis : txtDWBis;
}

namespace {

void setQuietly(QSpinBox* box, int value)
{
    const QSignalBlocker quiet(box);
    box->setValue(value);
}

} // namespace

void frm3SystemUebersicht::rangeEdited(int pair, bool vonChanged)
{
    if (loading_)
        return;
    QSpinBox* von = rangeFrom(pair);
    QSpinBox* bis = rangeTo(pair);
    if (von->value() > bis->value())
        setQuietly(vonChanged ? bis : von, vonChanged ? von->value() : bis->value());
    checkRangeChange();
    storePair(pair);
}

void frm3SystemUebersicht::rangeStepped(int pair, bool onVon, int proposed, bool up)
{
    QSpinBox* von = rangeFrom(pair);
    QSpinBox* bis = rangeTo(pair);
    setQuietly(onVon ? von : bis, proposed);
    // Stepping "von" up pushes "bis" along, stepping "bis" down pushes "von" along.
    if (von->value() > bis->value()) {
        if (onVon && up)
            setQuietly(bis, von->value());
        else if (!onVon && !up)
            setQuietly(von, bis->value());
    }
    if (!onVon && up)
        SYSTEM_Systemliste_Füllen(); // a wider "bis" refills at once
    else
        checkRangeChange();
}

void frm3SystemUebersicht::rangeCaptionClicked(int pair)
{
    QSpinBox* von = rangeFrom(pair);
    QSpinBox* bis = rangeTo(pair);
    lastBoxValues_[2 * pair] = von->value();
    lastBoxValues_[2 * pair + 1] = bis->value();
    setQuietly(von, 0);
    setQuietly(bis, bis->maximum());
    storePair(pair);
    checkRangeChange();
}

void frm3SystemUebersicht::checkRangeChange()
{
    const int now[4] = {txtZWVon->value(), txtZWBis->value(), txtDWVon->value(), txtDWBis->value()};
    bool changed = false;
    for (int i = 0; i < 4; ++i) {
        changed = changed || now[i] != lastBoxValues_[i];
        lastBoxValues_[i] = now[i];
    }
    if (changed)
        SYSTEM_Systemliste_Füllen();
}

void frm3SystemUebersicht::storePair(int pair)
{
    INI_SetString(kGarantie, QString::fromLatin1(kRangeKeys[2 * pair]), QString::number(rangeFrom(pair)->value()), g_MAIN_sProgrammIni);
    INI_SetString(kGarantie, QString::fromLatin1(kRangeKeys[2 * pair + 1]), QString::number(rangeTo(pair)->value()), g_MAIN_sProgrammIni);
}

void frm3SystemUebersicht::cmdSystemLaden_Click()
{
    const auto* s = currentRow();
    if (!s)
        return;
    if (systems::differsFromPlan(*s)) {
        const QStringList lines{QStringLiteral("Das ausgewählte System entspricht nicht dem bisherigen Tipp-Plan."),
                                QStringLiteral("Wenn das System übernommen wird, wird der bestehende Tipp-Plan"),
                                QStringLiteral("gelöscht und ein Tipp-Plan mit dem ausgewählten System eingesetzt"),
                                QStringLiteral("und gleich an die ausgewählte Prognose angepasst. Evtl. passen"),
                                QStringLiteral("bestehende Filtereinstellungen jetzt nicht mehr - bitte überprüfen!"), QString(),
                                QStringLiteral("Soll dieses System in den Tipp eingesetzt werden?")};
        if (yvMsgBoxText(lines.join(QStringLiteral("\r\n")), vbYesNo, QStringLiteral("Abweichendes System in bestehenden Tipp einsetzen")) != vbYes)
            return;
    }
    systems::writeSelectionAnswer(*s);
    accept();
}

void frm3SystemUebersicht::cmdGarantieTabelle_Click()
{
    const auto* s = currentRow();
    if (!s)
        return;
    m_logVonGarantieZurueck = true;
    systems::fillGuaranteeRequest(*s);
    // The guarantee window borrows the row matrix itself; the rows view here decodes its
    // rows from the row numbers and needs nothing of it.
    g_GARANTIE_logAufrufVonAussen = true;
    systems::openWindow(QStringLiteral("frm3Garantie"));
    g_GARANTIE_logAufrufVonAussen = false;
}

void frm3SystemUebersicht::cmdSystemLöschen_Click()
{
    const auto* s = currentRow();
    if (!s)
        return;
    QStringList lines{QString(), QStringLiteral("Wenn ein System gelöscht wird, werden auch alle damit verbundenen Dateien"),
                      QStringLiteral("gelöscht. Es handelt sich um die .SYSTEM, .INI, .GAR, .TXT und .PDF-Datei."),
                      QStringLiteral("Soll das ausgewählte System incl. den verbundenen Dateien gelöscht werden?")};
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 3), vbYesNo, QStringLiteral("Sicherheitsabfrage vor Löschung")) != vbYes)
        return;
    systems::deleteSystemFiles(*s);
    Form_Activate();
}
