#include "tipfiles/frm3tippuebersicht.h"

#include "core/bettype_values.h"
#include "core/control_hints.h"
#include "core/display_helpers.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "core/window_titles.h"
#include "core/typed_names.h"
#include "filters/structure_count.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "tipfiles/list_helpers.h"
#include "tipfiles/tip_file.h"
#include "tipfiles/tip_file_set.h"
#include "tipfiles/tip_overview.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/week_rollover.h"
#include "tipfiles/window_run.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_state.h"
#include "widgets/popup_menu.h"
#include "widgets/control_tags.h"
#include "widgets/twips.h"
#include "widgets/palette.h"
#include "tipfiles/grid_columns.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tipfiles {

namespace {

OverviewPrinting& printing()
{
    static OverviewPrinting p;
    return p;
}


} // namespace

void setOverviewPrinting(OverviewPrinting p)
{
    printing() = std::move(p);
}

} // namespace tipfiles

namespace {

using tipfiles::named;

QLineEdit* readOnly(QWidget* parent, const QString& name)
{
    auto* t = named(new QLineEdit(parent), name);
    t->setReadOnly(true);
    return t;
}

} // namespace

frm3TippUebersicht::frm3TippUebersicht(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm3TippUebersicht"));
    resize(widgets::twipsToPixels(15360), widgets::twipsToPixels(9030));
    auto* main = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    main->addLayout(top);
    top->addWidget(new QLabel(QStringLiteral("Tipp-Verzeichnis:"), this));
    txtVerzeichnisWechseln = named(new QLineEdit(this), QStringLiteral("txtVerzeichnisWechseln"),
                                   QStringLiteral("Auswählen der Differenzendatei"));
    txtVerzeichnisWechseln->setReadOnly(true);
    top->addWidget(txtVerzeichnisWechseln, 1);
    cmdVerzeichnisWechseln = named(new QPushButton(QStringLiteral("Verzeichnis wechseln"), this), QStringLiteral("cmdVerzeichnisWechseln"),
                                   QStringLiteral("Wechseln des Tippverzeichnisses"));
    top->addWidget(cmdVerzeichnisWechseln);

    auto* middle = new QHBoxLayout;
    main->addLayout(middle, 1);
    auto* left = new QVBoxLayout;
    middle->addLayout(left, 1);
    lblHinweisTippDateien = named(new QLabel(QStringLiteral("Die Tippdateien werden eingelesen - bitte warten ..."), this),
                                  QStringLiteral("lblHinweisTippDateien"));
    lblHinweisTippDateien->hide();
    left->addWidget(lblHinweisTippDateien);
    gridTippdateien = named(new widgets::DataGrid(this), QStringLiteral("gridTippdateien"), QStringLiteral("Tippdateien Übersicht"));
    gridTippdateien->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gridTippdateien->setSelectionBehavior(QAbstractItemView::SelectRows);
    tipfiles::makeListSortable(gridTippdateien);
    gridTippdateien->viewport()->installEventFilter(this);
    gridTippdateienCaption = named(new QPushButton(QStringLiteral("Übersicht KelvoraIII-Dateien"), this),
                                   QStringLiteral("gridTippdateienCaption"));
    gridTippdateienCaption->setFlat(true);
    left->addWidget(gridTippdateienCaption);
    left->addWidget(gridTippdateien, 1);

    auto* right = new QVBoxLayout;
    middle->addLayout(right);
    lblAngezeigterTippRechts = named(new QLabel(QStringLiteral("Momentan ausgewählter Tipp:"), this), QStringLiteral("lblAngezeigterTippRechts"));
    txtAngezeigterTippRechts = readOnly(this, QStringLiteral("txtAngezeigterTippRechts"));
    right->addWidget(lblAngezeigterTippRechts);
    right->addWidget(txtAngezeigterTippRechts);
    frameStrukturAuswahl = named(new widgets::Frame(QStringLiteral("Tippstruktur"), this), QStringLiteral("frameStrukturAuswahl"));
    auto* views = new QVBoxLayout(frameStrukturAuswahl);
    const QString stem = QStringLiteral("Anzeige der Tippkennzeichen-Verteilung ");
    const std::pair<const char*, const char*> options[] = {
        {"Tipps vor Filterungen", "- Ausgangsbasis vor Filterung)"},
        {"nach TZ", "- Zustand nach den Tippzeichen-Filterungen"},
        {"nach GT", "- Zustand nach den Grundtipp-Filterungen"},
        {"nach SP", "-  nach den Spezial-Filterungen"},
        {"nach RK", "-  Zustand nach der Rangkürzung"},
        {"entfernte Tippreihen", "der entfernten Tippreihen"},
        {"gespielte Tippreihen", "der gespielten Tippreihen"}};
    for (int i = 0; i <= 6; ++i) {
        auto* o = named(new widgets::OptionButton(QString::fromUtf8(options[i].first), frameStrukturAuswahl),
                        QStringLiteral("optStrukturAnzeigen_") + QString::number(i), stem + QString::fromUtf8(options[i].second));
        optStrukturAnzeigen.set(i, o);
        views->addWidget(o);
        connect(o, &QAbstractButton::clicked, this, [this] { TIPPUEBERSICHT_Tipp_Struktur_Anzeigen(gridTippdateien->currentRowNumber()); });
    }
    optStrukturAnzeigen(6)->setChecked(true);
    auto* procAbs = new QWidget(frameStrukturAuswahl);
    auto* procRow = new QHBoxLayout(procAbs);
    optStrukturProzAbs.set(1, named(new widgets::OptionButton(QStringLiteral("prozentual"), procAbs), QStringLiteral("optStrukturProzAbs_1"),
                                    QStringLiteral("Anzeige der Tippkennzeichen-Verteilung in Prozentwerten")));
    optStrukturProzAbs.set(2, named(new widgets::OptionButton(QStringLiteral("absolut"), procAbs), QStringLiteral("optStrukturProzAbs_2"),
                                    QStringLiteral("Anzeige der Tippkennzeichen-Verteilung in absoluten Zahlen")));
    optStrukturProzAbs(1)->setChecked(true);
    procRow->addWidget(optStrukturProzAbs(1));
    procRow->addWidget(optStrukturProzAbs(2));
    views->addWidget(procAbs);
    right->addWidget(frameStrukturAuswahl);
    structure = new filters::StructureGrid(this);
    structure->recount = false; // the listed tips are not in memory
    gridStruktur = named(structure->gridStruktur, QStringLiteral("gridStruktur"),
                         QStringLiteral("Anzeige der Tippstruktur je nach Filterzustand, prozentual und absolut"));
    txtTRStrukturAuswahl = structure->txtTRStrukturAuswahl;
    lblNixDaHinweis = structure->lblNixDaHinweis;
    right->addWidget(structure, 1);
    ANZEIGE_FUNC_iOption_Waehlen(optStrukturProzAbs, 1, widgets::kLightCyan);
    for (int i = 1; i <= 2; ++i)
        connect(optStrukturProzAbs(i), &QAbstractButton::clicked, this, [this, i] {
            ANZEIGE_FUNC_iOption_Waehlen(optStrukturProzAbs, i, widgets::kLightCyan);
            structure->m_STRUKTUR_iProzAbs = i;
            if (gridStruktur->gridRowCount() > 0)
                showStructure(); // the same table, scrolled to the chosen columns
        });

    auto* info = new QGridLayout;
    main->addLayout(info);
    txtAktuellerTippOrdner = readOnly(this, QStringLiteral("txtAktuellerTippOrdner"));
    txtAktuellerTipp = readOnly(this, QStringLiteral("txtAktuellerTipp"));
    txtAngezeigterTippOrdner = readOnly(this, QStringLiteral("txtAngezeigterTippOrdner"));
    txtAngezeigterTipp = readOnly(this, QStringLiteral("txtAngezeigterTipp"));
    info->addWidget(new QLabel(QStringLiteral("Verzeichnis:"), this), 0, 0);
    info->addWidget(txtAktuellerTippOrdner, 0, 1);
    info->addWidget(new QLabel(QStringLiteral("Aktueller Tipp:"), this), 0, 2);
    info->addWidget(txtAktuellerTipp, 0, 3);
    info->addWidget(new QLabel(QStringLiteral("Verzeichnis:"), this), 1, 0);
    info->addWidget(txtAngezeigterTippOrdner, 1, 1);
    info->addWidget(new QLabel(QStringLiteral("Tippdatei:"), this), 1, 2);
    info->addWidget(txtAngezeigterTipp, 1, 3);

    progBar = named(new widgets::ProgressBar(this), QStringLiteral("progBar"));
    progBar->hide();
    lblHinweis = named(new QLabel(QStringLiteral("Tipps einlesen ..."), this), QStringLiteral("lblHinweis"));
    lblHinweis->hide();
    main->addWidget(progBar);
    main->addWidget(lblHinweis);

    auto* buttons = new QHBoxLayout;
    main->addLayout(buttons);
    cmdTippLaden = named(new QPushButton(QStringLiteral("Tipp &laden"), this), QStringLiteral("cmdTippLaden"), QStringLiteral("Tipp laden"));
    auto* loadMenu = new widgets::PopupMenu(cmdTippLaden);
    widgets::connectMenuItem(loadMenu->addAction(QStringLiteral("Tipp laden")), this, [this] { TIPPUEBERSICHT_Tipp_Laden(); });
    widgets::connectMenuItem(loadMenu->addAction(QStringLiteral("Im Stapel ausführen")), this, [this] { TIPPUEBERSICHT_Tipp_Laden(); });
    cmdTippLöschen = named(new QPushButton(QStringLiteral("Tipp &Löschen"), this), QStringLiteral("cmdTippLöschen"),
                           QStringLiteral("Tippdatei löschen - löschen mehrerer Tipps ist möglich"));
    cmdDrucken = named(new QPushButton(QStringLiteral("Tippschein &drucken"), this), QStringLiteral("cmdDrucken"),
                       QStringLiteral("Wechsel zum Tippschein-Druckprogramm oder Druck der Tippliste"));
    auto* printMenu = new widgets::PopupMenu(cmdDrucken);
    QAction* slipItem = printMenu->addAction(QStringLiteral("Tippscheine drucken"));
    widgets::connectMenuItem(slipItem, this, [this] { TIPPUEBERSICHT_Drucken(1); });
    slipItem->setObjectName(QStringLiteral("mnuTippscheineDrucken"));
    // Closing the overview for a window that does not exist would leave the user with nothing.
    const auto enableSlipItem = [slipItem] {
        const auto& p = tipfiles::printing();
        slipItem->setEnabled(p.openSlipPrinting && p.slipPrintingAvailable && p.slipPrintingAvailable());
    };
    enableSlipItem();
    connect(printMenu, &QMenu::aboutToShow, slipItem, enableSlipItem);
    widgets::connectMenuItem(printMenu->addAction(QStringLiteral("Tippliste drucken")), this, [this] { TIPPUEBERSICHT_Drucken(2); });
    widgets::connectMenuItem(printMenu->addAction(QStringLiteral("Tippliste als PDF erstellen")), this, [this] { TIPPUEBERSICHT_Drucken(3); });
    cmdTippLadenÜberWindows = named(new QPushButton(QStringLiteral("&Windows Dateiauswahl"), this), QStringLiteral("cmdTippLadenÜberWindows"),
                                    QStringLiteral("Tipp laden über System-Dateiauswahl"));
    cmdTabelleOnOff = named(new QPushButton(QStringLiteral("Tippstruktur ausblenden"), this), QStringLiteral("cmdTabelleOnOff"),
                            QStringLiteral("Tippstruktur ein- bzw. ausblenden"));
    cmdBeenden = named(new QPushButton(QStringLiteral("Schli&eßen"), this), QStringLiteral("cmdBeenden"),
                       QStringLiteral("Programm beenden - Rückkehr ins Tipperstellungsprogramm oder ins Menü"));
    for (QPushButton* b : {cmdTippLaden, cmdTippLöschen, cmdDrucken, cmdTippLadenÜberWindows, cmdTabelleOnOff, cmdBeenden})
        buttons->addWidget(b);
    // The drop-down items sit in a context menu; a plain click runs the button's own command.
    for (auto [button, menu] : {std::pair{cmdTippLaden, loadMenu}, std::pair{cmdDrucken, printMenu}}) {
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, menu, [b = button, m = menu](const QPoint& p) { m->popup(b->mapToGlobal(p)); });
    }

    connect(cmdVerzeichnisWechseln, &QPushButton::clicked, this, [this] { cmdVerzeichnisWechseln_Click(); });
    connect(cmdTippLaden, &QPushButton::clicked, this, [this] { TIPPUEBERSICHT_Tipp_Laden(); });
    connect(cmdTippLöschen, &QPushButton::clicked, this, [this] { TIPPUEBERSICHT_Tipp_Löschen(); });
    connect(cmdDrucken, &QPushButton::clicked, this, [this] { TIPPUEBERSICHT_Drucken(3); });
    connect(cmdTippLadenÜberWindows, &QPushButton::clicked, this, [this] { TIPPUEBERSICHT_Tipp_Laden_Über_Windows(); });
    connect(gridTippdateienCaption, &QPushButton::clicked, this, [this] { TIPPUEBERSICHT_Tippdateien_Auflisten(); });
    connect(cmdTabelleOnOff, &QPushButton::clicked, this, [this] { cmdTabelleOnOff_Click(); });
    connect(cmdBeenden, &QPushButton::clicked, this, [this] { cmdBeenden_Click(); });
    connect(gridTippdateien, &widgets::DataGrid::currentCellChanged, this, [this](int r, const widgets::ColumnKey&) {
        if (r > 0)
            gridTippdateien_RowChange(r);
    });
    connect(gridTippdateien->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { TIPPUEBERSICHT_Auswahl_Anzeigen(); });

    // Opening.
    m_sAktTippMitPfad = g_TIPP_sAktTippMitPfad;
    m_sTippOrdner = tipfiles::overviewFolder(m_sAktTippMitPfad);
    TIPPUEBERSICHT_Grid_Einrichten();
    cmdTabelleOnOff_Click(); // the structure panel starts hidden
}

void frm3TippUebersicht::TIPPUEBERSICHT_Grid_Einrichten()
{
    if (gridTippdateien->gridColumnCount() > 0)
        return;
    gridTippdateien->setLockUpdate(true);
    struct Col { widgets::ColumnKey key; QString caption; int width; int align; };
    const int n = g_WETTART_iLetzteSpielNr;
    std::vector<Col> cols{{tipfiles::columns::kTippdatei, QStringLiteral("Name der Tippdatei"), 2700, 0},
        {tipfiles::columns::kBK, QStringLiteral("B"), 500, 2}, {tipfiles::columns::kZW, QStringLiteral("Z"), 500, 2},
        {tipfiles::columns::kDW, QStringLiteral("D"), 500, 2}, {tipfiles::columns::kAnzTipps, QStringLiteral("Tipps"), 900, 1},
        {tipfiles::columns::kBasissystem, QStringLiteral("Basissystem"), 1690, 0}, {tipfiles::columns::kZW1, QString(), 70, 2}};
    for (int k = 1; k <= 7; ++k)
        cols.push_back({widgets::ColumnKey::numbered(u"Trf", k), QString::number(n - k + 1), 500, 1});
    cols.push_back({tipfiles::columns::kZW3, QString(), 70, 2});
    cols.push_back({tipfiles::columns::kGewinn, QStringLiteral("Gewinn"), 1170, 1});
    cols.push_back({tipfiles::columns::kEinsatz, QStringLiteral("Einsatz"), 1170, 1});
    cols.push_back({tipfiles::columns::kErgebnis, QStringLiteral("Ergebnis"), 1170, 1});
    cols.push_back({tipfiles::columns::kDatum, QStringLiteral("Zuletzt bearbeitet"), 1800, 0});
    for (const Col& c : cols) {
        const Qt::Alignment a = c.align == 1 ? Qt::AlignRight : c.align == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        gridTippdateien->addColumn(c.key, c.caption, c.width, widgets::ColumnKind::Text, a | Qt::AlignVCenter);
    }
    for (int k = 1; k <= 7; ++k)
        gridTippdateien->setColumnVisible(widgets::ColumnKey::numbered(u"Trf", k), k <= g_WETTART_iAnzRaenge);
    gridTippdateien->setLockUpdate(false);
}

void frm3TippUebersicht::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!listed_) {
        listed_ = true;
        TIPPUEBERSICHT_Tippdateien_Auflisten();
    }
}

void frm3TippUebersicht::TIPPUEBERSICHT_Tippdateien_Auflisten()
{
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Tipp-Übersicht / Tipp laden");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel);
    lblHinweisTippDateien->show();
    txtVerzeichnisWechseln->setText(platform::displayPath(m_sTippOrdner));
    QApplication::processEvents();
    gridTippdateien->clearRows();
    gridTippdateien->setLockUpdate(true);
    int select = 0;
    const std::vector<widgets::ColumnKey>& keys = tipfiles::overviewColumns();
    for (const QString& file : platform::listEntries(m_sTippOrdner, QStringLiteral("*.TIPP"))) {
        if (file.startsWith(u'.')) // hidden files, among them a save's pending files
            continue;
        tipfiles::OverviewRow row;
        if (!tipfiles::overviewRow(m_sTippOrdner, file, row))
            continue;
        const int r = gridTippdateien->addRow();
        for (std::size_t c = 0; c < keys.size(); ++c) {
            gridTippdateien->setCellText(r, keys[c], row.cells[qsizetype(c)]);
            gridTippdateien->setCellBold(r, keys[c], keys[c] != tipfiles::columns::kZW1 && keys[c] != tipfiles::columns::kZW3);
        }
        gridTippdateien->setCellToolTip(r, tipfiles::columns::kBasissystem, row.basisTip);
        const QString p = m_sTippOrdner + file;
        if (p == m_sAktTippMitPfad)
            gridTippdateien->setRowBackColor(r, widgets::kOrange);
        if (programFormOfPath(p) == programFormOfPath(g_TIPP_sAktTippMitPfad) && !g_TIPP_sAktTippMitPfad.isEmpty())
            select = r;
    }
    tipfiles::numberListRows(gridTippdateien);
    gridTippdateien->setLockUpdate(false);
    gridTippdateien->refresh();
    const int rows = gridTippdateien->gridRowCount();
    if (rows > 0 && select == 0)
        select = 1;
    if (select > 0) {
        gridTippdateien->setCurrentCell(select, tipfiles::columns::kTippdatei);
        gridTippdateien->selectRow(select - 1);
        // Scrolled once the list has its size: the row eight above the current one on top.
        const int first = std::max(1, select - 8);
        QTimer::singleShot(0, this, [this, first] {
            if (first <= gridTippdateien->gridRowCount())
                gridTippdateien->scrollTo(gridTippdateien->model()->index(first - 1, 0), QAbstractItemView::PositionAtTop);
        });
    }
    TIPPUEBERSICHT_Auswahl_Anzeigen();
    lblHinweisTippDateien->hide();
}

std::vector<int> frm3TippUebersicht::selectedRows() const
{
    return tipfiles::selectedGridRows(gridTippdateien);
}

void frm3TippUebersicht::TIPPUEBERSICHT_Auswahl_Anzeigen()
{
    const std::vector<int> sel = selectedRows();
    const int n = int(sel.size());
    if (n > 0) {
        txtAngezeigterTipp->setText(tipfiles::selectionText(gridTippdateien->cellText(sel.front(), tipfiles::columns::kTippdatei), n));
        const int r = gridTippdateien->currentRowNumber();
        if (r > 0)
            txtAngezeigterTippRechts->setText(gridTippdateien->cellText(r, tipfiles::columns::kTippdatei));
    }
    cmdTippLaden->setEnabled(n == 1);
    cmdTippLöschen->setEnabled(n > 0);
    cmdTippLöschen->setText(tipfiles::deleteCaption(n));
    if (platform::fileExists(m_sAktTippMitPfad)) {
        txtAktuellerTippOrdner->setVisible(true);
        txtAktuellerTippOrdner->setText(platform::displayPath(m_sTippOrdner));
        txtAktuellerTipp->setText(YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad));
    } else {
        txtAktuellerTippOrdner->setVisible(false);
        txtAktuellerTippOrdner->clear();
        txtAktuellerTipp->setText(QStringLiteral("*** nicht mehr vorhanden ***"));
    }
}

void frm3TippUebersicht::gridTippdateien_RowChange(int r)
{
    txtAngezeigterTippOrdner->setText(platform::displayPath(m_sTippOrdner));
    txtAngezeigterTipp->setText(gridTippdateien->cellText(r, tipfiles::columns::kTippdatei));
    TIPPUEBERSICHT_Tipp_Struktur_Anzeigen(r);
    TIPPUEBERSICHT_Auswahl_Anzeigen();
}

void frm3TippUebersicht::TIPPUEBERSICHT_Tipp_Struktur_Anzeigen(int r)
{
    if (r <= 0 || !structureShown_)
        return;
    const QString p = m_sTippOrdner + gridTippdateien->cellText(r, tipfiles::columns::kTippdatei) + QStringLiteral(".TIPP");
    TIPPINI_Allgemein_Einlesen(p);
    TIPPINI_Eckdaten_Einlesen(p);
    TIPPINI_TippPlan_Einlesen(p);
    STRUKTUR_Daten_Einlesen(p);
    for (int i = 0; i <= 6; ++i)
        if (optStrukturAnzeigen(i)->isChecked())
            structure->m_STRUKTUR_iAnzeigeBereich = i;
    showStructure();
}

void frm3TippUebersicht::showStructure()
{
    structure->STRUKTUR_GridStruktur_Anzeigen();
    txtTRStrukturAuswahl->setText(txtTRStrukturAuswahl->text() + QStringLiteral(" Tipps"));
}

void frm3TippUebersicht::cmdTabelleOnOff_Click()
{
    structureShown_ = !structureShown_;
    cmdTabelleOnOff->setText(structureShown_ ? QStringLiteral("Tippstruktur ausblenden") : QStringLiteral("Tippstruktur einblenden"));
    cmdTabelleOnOff->setIcon(style()->standardIcon(structureShown_ ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft));
    for (QWidget* w : std::initializer_list<QWidget*>{gridStruktur, frameStrukturAuswahl, lblAngezeigterTippRechts, txtAngezeigterTippRechts})
        w->setVisible(structureShown_);
    structure->setVisible(structureShown_);
    gridTippdateien->setMinimumWidth(widgets::twipsToPixels(structureShown_ ? 11055 : 14950) / 2);
    if (const int r = gridTippdateien->currentRowNumber(); r > 0)
        gridTippdateien_RowChange(r);
}

void frm3TippUebersicht::cmdVerzeichnisWechseln_Click()
{
    platform::FileDialogRequest req;
    req.folder = true;
    req.title = QStringLiteral("Wählen Sie ein Verzeichnis aus, in dem sich KelvoraIII-Tippdateien befinden");
    req.startFolder = m_sTippOrdner;
    const QString chosen = platform::askFileName(req, this);
    if (chosen.isEmpty())
        return;
    m_sTippOrdner = chosen.endsWith(u'\\') || chosen.endsWith(u'/') ? chosen : chosen + u'\\';
    TIPPUEBERSICHT_Tippdateien_Auflisten();
}

void frm3TippUebersicht::TIPPUEBERSICHT_Tipp_Laden()
{
    const int r = gridTippdateien->currentRowNumber();
    if (r <= 0)
        return;
    g_TIPP_iAnzBänke = gridTippdateien->cellText(r, tipfiles::columns::kBK).toInt();
    g_TIPP_iAnzZweiwege = gridTippdateien->cellText(r, tipfiles::columns::kZW).toInt();
    g_TIPP_iAnzDreiwege = gridTippdateien->cellText(r, tipfiles::columns::kDW).toInt();
    g_TIPP_sAktTippOhnePfad = core::storedName(gridTippdateien->cellText(r, tipfiles::columns::kTippdatei) + QStringLiteral(".TIPP"));
    g_TIPP_sAktTippMitPfad = core::storedName(m_sTippOrdner + g_TIPP_sAktTippOhnePfad);
    if (TIPPUEBERSICHT_FUNC_logSpielanzahl_Prüfen()) {
        g_MAIN_logTippFensterOeffnen = true;
        closeUnchecked();
    }
}

void frm3TippUebersicht::TIPPUEBERSICHT_Tipp_Löschen()
{
    ANZEIGE_Hinweis_In_Statuszeile(widgets::tag(cmdTippLöschen));
    std::vector<int> sel = selectedRows();
    if (sel.empty())
        return;
    if (tipfiles::confirmDeletingListed(gridTippdateien, tipfiles::columns::kTippdatei,
                                        {platform::displayPath(m_sTippOrdner), QStringLiteral("wirklich gelöscht werden?")}, sel)) {
        for (int r : sel)
            TIPPDATEI_Tippdateien_Löschen(m_sTippOrdner + gridTippdateien->cellText(r, tipfiles::columns::kTippdatei) + QStringLiteral(".TIPP"));
        std::sort(sel.begin(), sel.end(), std::greater<int>());
        for (int r : sel)
            gridTippdateien->removeRow(r);
        tipfiles::numberListRows(gridTippdateien);
    }
    if (!platform::fileExists(m_sAktTippMitPfad)) {
        txtAktuellerTippOrdner->clear();
        txtAktuellerTipp->setText(QStringLiteral("*** nicht mehr vorhanden ***"));
    }
    gridTippdateien->setFocus();
}

void frm3TippUebersicht::TIPPUEBERSICHT_Drucken(int iItem)
{
    auto& p = tipfiles::printing();
    if (iItem == 1) {
        if (g_WETTART_logTippscheindruck && p.openSlipPrinting && p.slipPrintingAvailable && p.slipPrintingAvailable()) {
            closeUnchecked();
            p.openSlipPrinting();
        }
        return;
    }
    if (iItem == 2) {
        if (p.printTipList)
            p.printTipList(this);
        return;
    }
    const int r = gridTippdateien->currentRowNumber();
    if (r <= 0)
        return;
    const QString path = m_sTippOrdner + gridTippdateien->cellText(r, tipfiles::columns::kTippdatei) + QStringLiteral(".TIPP");
    if (path == g_TIPP_sAktTippMitPfad) {
        if (p.saveTipListPdf)
            p.saveTipListPdf(this);
        return;
    }
    g_TIPP_sAktTippMitPfad = path;
    g_TIPP_sAktTippOhnePfad = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(path));
    tipfiles::WindowRun run(this);
    TIPPDATEI_Tipp_Einlesen(run, tipfiles::frameLockOf(run), path, g_WETTART_iAnzSpiele);
    if (p.saveTipListPdf)
        p.saveTipListPdf(this);
    g_MAIN_logTippFensterOeffnen = true;
    rebase();
}

void frm3TippUebersicht::rebase()
{
    gridTippdateien->clearRows();
    m_sAktTippMitPfad = g_TIPP_sAktTippMitPfad;
    m_sTippOrdner = tipfiles::overviewFolder(m_sAktTippMitPfad);
    TIPPUEBERSICHT_Tippdateien_Auflisten();
}

void frm3TippUebersicht::TIPPUEBERSICHT_Tipp_Laden_Über_Windows()
{
    platform::FileDialogRequest req;
    req.title = QStringLiteral("Öffnen...");
    req.filter = QStringLiteral("*.TIPP|*.TIPP|");
    req.startFolder = g_WETTART_sTippOrdner;
    QString r = core::storedName(platform::askFileName(req, this));
    if (r.isEmpty())
        return;
    if (r.contains(QStringLiteral(".INI"))) {
        r.replace(QStringLiteral(".INI"), QStringLiteral(".TIPP"));
        if (!platform::fileExists(r)) {
            yvMsgBoxText(QStringLiteral("Eine KelvoraIII-Tippdatei muss die Datei-Endung: .TIPP haben."), vbFehlerHinweis,
                         QStringLiteral("Unzulässige Tippdatei"));
            return;
        }
    }
    g_TIPP_sAktTippMitPfad = programFormOfPath(r);
    TIPPINI_Allgemein_Einlesen(g_TIPP_sAktTippMitPfad);
    TIPPINI_Eckdaten_Einlesen(g_TIPP_sAktTippMitPfad);
    g_TIPP_sAktTippOhnePfad = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad));
    if (TIPPUEBERSICHT_FUNC_logSpielanzahl_Prüfen())
        closeUnchecked();
}

void frm3TippUebersicht::TIPPUEBERSICHT_Woche_Weiterschalten(int r)
{
    if (r <= 0 || r > gridTippdateien->gridRowCount())
        return;
    const QString name = core::storedName(gridTippdateien->cellText(r, tipfiles::columns::kTippdatei) + QStringLiteral(".TIPP"));
    const tipfiles::Rollover plan = tipfiles::rolloverOf(name, g_WETTART_sWettartKZ);
    const QString done = tipfiles::rollTip(m_sTippOrdner, name, g_WETTART_sWettartKZ);
    if (!done.isEmpty() && !plan.copy)
        gridTippdateien->setCellText(r, tipfiles::columns::kTippdatei, YV_FUNC_sOhneEndung(done));
}

bool frm3TippUebersicht::TIPPUEBERSICHT_FUNC_logBeenden_Prüfen()
{
    if (platform::fileExists(m_sAktTippMitPfad)) {
        g_TIPP_sAktTippMitPfad = m_sAktTippMitPfad;
        TIPPINI_Allgemein_Einlesen(m_sAktTippMitPfad);
        TIPPINI_Eckdaten_Einlesen(m_sAktTippMitPfad);
        TIPPINI_TippPlan_Einlesen(m_sAktTippMitPfad);
        STRUKTUR_Daten_Einlesen(m_sAktTippMitPfad);
        g_TIPP_sAktTippOhnePfad = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(m_sAktTippMitPfad));
        return true;
    }
    g_TIPP_sAktTippMitPfad.clear();
    QStringList z{QString(), QStringLiteral("Der aktuelle Tipp ") + YV_FUNC_sDateiname(m_sAktTippMitPfad),
                  QStringLiteral("existiert nicht mehr. Wenn Sie dennoch beenden wollen, erfolgt die Rückkehr"),
                  QStringLiteral("ins Hauptmenü. Sie können natürlich auch einen anderen Tipp laden.\r\n"),
                  QStringLiteral("Soll die Tipp-Übersicht beendet werden - Rückkehr ins Hauptmenü?")};
    return yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo, QStringLiteral("Tipp kann nicht geladen werden")) == vbYes;
}

void frm3TippUebersicht::cmdBeenden_Click()
{
    close();
}

void frm3TippUebersicht::closeUnchecked()
{
    closeChecked_ = true;
    close();
}

void frm3TippUebersicht::closeEvent(QCloseEvent* event)
{
    if (!closeChecked_ && !TIPPUEBERSICHT_FUNC_logBeenden_Prüfen()) {
        event->ignore();
        return;
    }
    closeChecked_ = true;
    QDialog::closeEvent(event);
}

bool frm3TippUebersicht::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gridTippdateien->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        auto* e = static_cast<QMouseEvent*>(event);
        const QModelIndex i = gridTippdateien->indexAt(e->position().toPoint());
        if (i.isValid()) {
            if (e->button() == Qt::RightButton)
                TIPPUEBERSICHT_Woche_Weiterschalten(i.row() + 1);
            else
                TIPPUEBERSICHT_Tipp_Laden();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
