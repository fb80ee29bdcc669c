/*
 * Builds a dialog that lists the .TIPP files of one folder and lets the user load, delete, print
 * or roll them over to another week. The constructor sets up widgets and columns, while the folder
 * is first read when the window is shown. With the structure panel open, moving to a row reads
 * that file into the program-wide tip globals, which the open tip also uses. sectionsReplaced_
 * records this, and readOpenTipBack restores the open tip before printing from memory or an
 * ordinary close. Paths that have already put the wanted tip into the globals close through
 * closeUnchecked.
 */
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
#include "tipfiles/tip_structure_panel.h"
#include "tipfiles/week_rollover.h"
#include "tipfiles/window_run.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_state.h"
#include "widgets/popup_menu.h"
#include "widgets/screen_fit.h"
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
    // Held in a function-local static, so the hooks exist from the first call on and the returned
    // reference reaches the one shared set.
    static OverviewPrinting p;
    return p;
}


} // namespace

// Replaces the whole set of hooks at once. Callers test a hook before running it, so a set with
// empty members leaves the matching print command without effect.
void setOverviewPrinting(OverviewPrinting p)
{
    printing() = std::move(p);
}

} // namespace tipfiles

namespace {

using tipfiles::named;

// Creates a field that the program fills with setText; read-only blocks typing but still lets the
// user select and copy the text.
QLineEdit* readOnly(QWidget* parent, const QString& name)
{
    auto* t = named(new QLineEdit(parent), name);
    t->setReadOnly(true);
    return t;
}

} // namespace

// Creates the controls first, then connects them, and at the end works out the folder and sets up
// the columns. The toggle call near the end touches the grid, the structure panel and its button,
// so it has to come after all three exist.
frm3TippUebersicht::frm3TippUebersicht(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm3TippUebersicht"));
    // Wider by a scroll bar: with more files than rows the list's last column stays whole.
    resize(widgets::twipsToPixels(15360) + style()->pixelMetric(QStyle::PM_ScrollBarExtent), widgets::twipsToPixels(9030));
    auto* main = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    main->addLayout(top);
    top->addWidget(new QLabel(QStringLiteral("Tipp-Verzeichnis:"), this));
    txtVerzeichnisWechseln_ = named(new QLineEdit(this), QStringLiteral("txtVerzeichnisWechseln"),
                                   QStringLiteral("Auswählen der Differenzendatei"));
    txtVerzeichnisWechseln_->setReadOnly(true);
    top->addWidget(txtVerzeichnisWechseln_, 1);
    cmdVerzeichnisWechseln_ = named(new QPushButton(QStringLiteral("Verzeichnis wechseln"), this), QStringLiteral("cmdVerzeichnisWechseln"),
                                   QStringLiteral("Wechseln des Tippverzeichnisses"));
    top->addWidget(cmdVerzeichnisWechseln_);

    auto* middle = new QHBoxLayout;
    main->addLayout(middle, 1);
    auto* left = new QVBoxLayout;
    middle->addLayout(left, 1);
    lblHinweisTippDateien_ = named(new QLabel(QStringLiteral("Die Tippdateien werden eingelesen - bitte warten ..."), this),
                                  QStringLiteral("lblHinweisTippDateien"));
    lblHinweisTippDateien_->hide();
    left->addWidget(lblHinweisTippDateien_);
    gridTippdateien_ = named(new widgets::DataGrid(this), QStringLiteral("gridTippdateien"), QStringLiteral("Tippdateien Übersicht"));
    gridTippdateien_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gridTippdateien_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tipfiles::makeListSortable(gridTippdateien_);
    // Mouse events of an item view arrive at its viewport, not at the view itself, so the filter
    // is installed there and eventFilter compares against the same object.
    gridTippdateien_->viewport()->installEventFilter(this);
    gridTippdateienCaption_ = named(new QPushButton(QStringLiteral("Übersicht KelvoraIII-Dateien"), this),
                                   QStringLiteral("gridTippdateienCaption"));
    gridTippdateienCaption_->setFlat(true);
    left->addWidget(gridTippdateienCaption_);
    left->addWidget(gridTippdateien_, 1);

    auto* right = new QVBoxLayout;
    middle->addLayout(right);
    structurePanel_ = new tipfiles::TipStructurePanel(this);
    right->addWidget(structurePanel_, 1);
    // Choosing another view reads the current row's file again before drawing, so the panel shows
    // that row even if the globals have since been filled from another tip.
    connect(structurePanel_, &tipfiles::TipStructurePanel::viewChosen, this,
            [this] { TIPPUEBERSICHT_Tipp_Struktur_Anzeigen(gridTippdateien_->currentRowNumber()); });

    auto* info = new QGridLayout;
    main->addLayout(info);
    txtAktuellerTippOrdner_ = readOnly(this, QStringLiteral("txtAktuellerTippOrdner"));
    txtAktuellerTipp_ = readOnly(this, QStringLiteral("txtAktuellerTipp"));
    txtAngezeigterTippOrdner_ = readOnly(this, QStringLiteral("txtAngezeigterTippOrdner"));
    txtAngezeigterTipp_ = readOnly(this, QStringLiteral("txtAngezeigterTipp"));
    info->addWidget(new QLabel(QStringLiteral("Verzeichnis:"), this), 0, 0);
    info->addWidget(txtAktuellerTippOrdner_, 0, 1);
    info->addWidget(new QLabel(QStringLiteral("Aktueller Tipp:"), this), 0, 2);
    info->addWidget(txtAktuellerTipp_, 0, 3);
    info->addWidget(new QLabel(QStringLiteral("Verzeichnis:"), this), 1, 0);
    info->addWidget(txtAngezeigterTippOrdner_, 1, 1);
    info->addWidget(new QLabel(QStringLiteral("Tippdatei:"), this), 1, 2);
    info->addWidget(txtAngezeigterTipp_, 1, 3);

    progBar_ = named(new widgets::ProgressBar(this), QStringLiteral("progBar"));
    progBar_->hide();
    lblHinweis_ = named(new QLabel(QStringLiteral("Tipps einlesen ..."), this), QStringLiteral("lblHinweis"));
    lblHinweis_->hide();
    main->addWidget(progBar_);
    main->addWidget(lblHinweis_);

    auto* buttons = new QHBoxLayout;
    main->addLayout(buttons);
    cmdTippLaden_ = named(new QPushButton(QStringLiteral("Tipp &laden"), this), QStringLiteral("cmdTippLaden"), QStringLiteral("Tipp laden"));
    auto* loadMenu = new widgets::PopupMenu(cmdTippLaden_);
    widgets::connectMenuItem(loadMenu->addAction(QStringLiteral("Tipp laden")), this, [this] { TIPPUEBERSICHT_Tipp_Laden(); });
    widgets::connectMenuItem(loadMenu->addAction(QStringLiteral("Im Stapel ausführen")), this, [this] { TIPPUEBERSICHT_Tipp_Laden(); });
    cmdTippLöschen_ = named(new QPushButton(QStringLiteral("Tipp &Löschen"), this), QStringLiteral("cmdTippLöschen"),
                           QStringLiteral("Tippdatei löschen - löschen mehrerer Tipps ist möglich"));
    cmdDrucken_ = named(new QPushButton(QStringLiteral("Tippschein &drucken"), this), QStringLiteral("cmdDrucken"),
                       QStringLiteral("Wechsel zum Tippschein-Druckprogramm oder Druck der Tippliste"));
    auto* printMenu = new widgets::PopupMenu(cmdDrucken_);
    QAction* slipItem = printMenu->addAction(QStringLiteral("Tippscheine drucken"));
    widgets::connectMenuItem(slipItem, this, [this] { TIPPUEBERSICHT_Drucken(1); });
    slipItem->setObjectName(QStringLiteral("mnuTippscheineDrucken"));
    // Closing the overview for a window that does not exist would leave the user with nothing.
    const auto enableSlipItem = [slipItem] {
        const auto& p = tipfiles::printing();
        slipItem->setEnabled(p.openSlipPrinting && p.slipPrintingAvailable && p.slipPrintingAvailable());
    };
    // Evaluated once now and again each time the menu is about to open, so hooks set after this
    // window was built, or a change in availability, still count.
    enableSlipItem();
    connect(printMenu, &QMenu::aboutToShow, slipItem, enableSlipItem);
    widgets::connectMenuItem(printMenu->addAction(QStringLiteral("Tippliste drucken")), this, [this] { TIPPUEBERSICHT_Drucken(2); });
    widgets::connectMenuItem(printMenu->addAction(QStringLiteral("Tippliste als PDF erstellen")), this, [this] { TIPPUEBERSICHT_Drucken(3); });
    // "&Windows Dateiauswahl": the button opens this desktop's own file dialog, not a Windows one.
    cmdTippLadenÜberWindows_ = named(new QPushButton(QStringLiteral("&System-Dateiauswahl"), this), QStringLiteral("cmdTippLadenÜberWindows"),
                                    QStringLiteral("Tipp laden über System-Dateiauswahl"));
    cmdTabelleOnOff_ = named(new QPushButton(QStringLiteral("Tippstruktur ausblenden"), this), QStringLiteral("cmdTabelleOnOff"),
                            QStringLiteral("Tippstruktur ein- bzw. ausblenden"));
    cmdBeenden_ = named(new QPushButton(QStringLiteral("Schli&eßen"), this), QStringLiteral("cmdBeenden"),
                       QStringLiteral("Programm beenden - Rückkehr ins Tipperstellungsprogramm oder ins Menü"));
    for (QPushButton* b : {cmdTippLaden_, cmdTippLöschen_, cmdDrucken_, cmdTippLadenÜberWindows_, cmdTabelleOnOff_, cmdBeenden_})
        buttons->addWidget(b);
    // The drop-down items sit in a context menu; a plain click runs the button's own command.
    for (auto [button, menu] : {std::pair{cmdTippLaden_, loadMenu}, std::pair{cmdDrucken_, printMenu}}) {
        // With this policy a right click only emits the signal, and the menu is opened by hand.
        // The position arrives in button coordinates, hence mapToGlobal. The structured bindings
        // are copied into the named captures b and m because C++17 lambdas cannot capture them
        // directly.
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, menu, [b = button, m = menu](const QPoint& p) { m->popup(b->mapToGlobal(p)); });
    }

    connect(cmdVerzeichnisWechseln_, &QPushButton::clicked, this, [this] { cmdVerzeichnisWechseln_Click(); });
    connect(cmdTippLaden_, &QPushButton::clicked, this, [this] { TIPPUEBERSICHT_Tipp_Laden(); });
    connect(cmdTippLöschen_, &QPushButton::clicked, this, [this] { TIPPUEBERSICHT_Tipp_Löschen(); });
    // A plain click runs the same command as the third menu item, the PDF of the current row.
    connect(cmdDrucken_, &QPushButton::clicked, this, [this] { TIPPUEBERSICHT_Drucken(3); });
    connect(cmdTippLadenÜberWindows_, &QPushButton::clicked, this, [this] { TIPPUEBERSICHT_Tipp_Laden_Über_Windows(); });
    connect(gridTippdateienCaption_, &QPushButton::clicked, this, [this] { TIPPUEBERSICHT_Tippdateien_Auflisten(); });
    connect(cmdTabelleOnOff_, &QPushButton::clicked, this, [this] { cmdTabelleOnOff_Click(); });
    connect(cmdBeenden_, &QPushButton::clicked, this, [this] { cmdBeenden_Click(); });
    // Grid rows count from 1 here; 0 or less means that no row is current, and then nothing is
    // shown or read.
    connect(gridTippdateien_, &widgets::DataGrid::currentCellChanged, this, [this](int r, const widgets::ColumnKey&) {
        if (r > 0)
            gridTippdateien_RowChange(r);
    });
    connect(gridTippdateien_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { TIPPUEBERSICHT_Auswahl_Anzeigen(); });

    // Opening.
    m_sAktTippMitPfad_ = g_TIPP_sAktTippMitPfad;
    // The folder comes from the member copy of the open tip's path, not from the global. The copy
    // stays fixed while loading attempts change the global, and this is what lets readOpenTipBack
    // find the open tip again.
    m_sTippOrdner_ = tipfiles::overviewFolder(m_sAktTippMitPfad_);
    TIPPUEBERSICHT_Grid_Einrichten();
    cmdTabelleOnOff_Click(); // the structure panel starts hidden
    // Wide enough for the list's columns beside its scroll bar, within the screen.
    const QMargins m = main->contentsMargins();
    const int columns = gridTippdateien_->widthOfColumns() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + m.left() + m.right();
    resize(widgets::sizeOnScreen(this, QSize(std::max(width(), columns), height())));
}

// Sets up the columns once; a grid that already has columns is left alone. The early return stands
// before the update lock, so the lock is never left on.
void frm3TippUebersicht::TIPPUEBERSICHT_Grid_Einrichten()
{
    if (gridTippdateien_->gridColumnCount() > 0)
        return;
    gridTippdateien_->setLockUpdate(true);
    // align is 0 for left, 1 for right and 2 for centred; it is turned into Qt flags when the
    // columns are added.
    struct Col { widgets::ColumnKey key; QString caption; int width; int align; };
    const int n = g_WETTART_iLetzteSpielNr;
    std::vector<Col> cols{{tipfiles::columns::kTippdatei, QStringLiteral("Name der Tippdatei"), 2700, 0},
        {tipfiles::columns::kBK, QStringLiteral("B"), 500, 2}, {tipfiles::columns::kZW, QStringLiteral("Z"), 500, 2},
        {tipfiles::columns::kDW, QStringLiteral("D"), 500, 2}, {tipfiles::columns::kAnzTipps, QStringLiteral("Tipps"), 900, 1},
        {tipfiles::columns::kBasissystem, QStringLiteral("Basissystem"), 1690, 0}, {tipfiles::columns::kZW1, QString(), 70, 2}};
    // Captions count down from the last game number: with n = 11 the seven columns read 11, 10, 9,
    // 8, 7, 6, 5. The keys keep counting up from 1, so key 1 belongs to the highest number.
    for (int k = 1; k <= 7; ++k)
        cols.push_back({widgets::ColumnKey::numbered(u"Trf", k), QString::number(n - k + 1), 500, 1});
    cols.push_back({tipfiles::columns::kZW3, QString(), 70, 2});
    cols.push_back({tipfiles::columns::kGewinn, QStringLiteral("Gewinn"), 1170, 1});
    cols.push_back({tipfiles::columns::kEinsatz, QStringLiteral("Einsatz"), 1170, 1});
    cols.push_back({tipfiles::columns::kErgebnis, QStringLiteral("Ergebnis"), 1170, 1});
    cols.push_back({tipfiles::columns::kDatum, QStringLiteral("Zuletzt bearbeitet"), 1800, 0});
    for (const Col& c : cols) {
        const Qt::Alignment a = c.align == 1 ? Qt::AlignRight : c.align == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        gridTippdateien_->addColumn(c.key, c.caption, c.width, widgets::ColumnKind::Text, a | Qt::AlignVCenter);
    }
    // All seven columns are created whatever the bet type, and those beyond its number of ranks
    // are hidden. With 4 ranks, keys 1 to 4 stay visible and 5 to 7 are hidden.
    for (int k = 1; k <= 7; ++k)
        gridTippdateien_->setColumnVisible(widgets::ColumnKey::numbered(u"Trf", k), k <= g_WETTART_iAnzRaenge);
    // As wide as the longest basis text and any listed time, so that the window opens wide enough.
    QString tip;
    // Each basis kind from 1 to 5 is formatted only to measure its text; the tool tip it delivers
    // in tip is not used here.
    for (int kind = 1; kind <= 5; ++kind)
        gridTippdateien_->widenColumnFor(tipfiles::columns::kBasissystem, tipfiles::basisCell(kind, g_WETTART_iAnzRaenge, QString(), tip));
    tipfiles::widenForListedTimes(gridTippdateien_, tipfiles::columns::kDatum);
    gridTippdateien_->setLockUpdate(false);
}

// Qt sends a show event again whenever the window reappears, for example after being minimised.
// listed_ limits the automatic reading to the first time, so the user's selection survives later
// ones.
void frm3TippUebersicht::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!listed_) {
        listed_ = true;
        TIPPUEBERSICHT_Tippdateien_Auflisten();
    }
}

// Rebuilds the list from m_sTippOrdner_ and makes the open tip's row current, or the first row if
// the open tip is not in this folder. Runs at the first show, after a folder change, on a click on
// the caption button and from rebase.
void frm3TippUebersicht::TIPPUEBERSICHT_Tippdateien_Auflisten()
{
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Tipp-Übersicht / Tipp laden");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel);
    lblHinweisTippDateien_->show();
    txtVerzeichnisWechseln_->setText(platform::displayPath(m_sTippOrdner_));
    // Lets the waiting notice that was just shown be painted before the loop below keeps the event
    // loop busy.
    QApplication::processEvents();
    gridTippdateien_->clearRows();
    gridTippdateien_->setLockUpdate(true);
    // 0 stands for "open tip not found"; real rows start at 1.
    int select = 0;
    const std::vector<widgets::ColumnKey>& keys = tipfiles::overviewColumns();
    for (const QString& file : platform::listEntries(m_sTippOrdner_, QStringLiteral("*.TIPP"))) {
        if (file.startsWith(u'.')) // hidden files, among them a save's pending files
            continue;
        // Starts empty for each file, so no cell carries over from the one before. A file that
        // overviewRow rejects gets no row at all, which is why r comes from addRow and not from a
        // loop counter.
        tipfiles::OverviewRow row;
        if (!tipfiles::overviewRow(m_sTippOrdner_, file, row))
            continue;
        const int r = gridTippdateien_->addRow();
        // Cells and keys run in parallel: cells[c] belongs under keys[c]. Anyone changing the
        // column list has to keep the cells in the same order and at least as many.
        for (std::size_t c = 0; c < keys.size(); ++c) {
            gridTippdateien_->setCellText(r, keys[c], row.cells[qsizetype(c)]);
            gridTippdateien_->setCellBold(r, keys[c], keys[c] != tipfiles::columns::kZW1 && keys[c] != tipfiles::columns::kZW3);
        }
        gridTippdateien_->setCellToolTip(r, tipfiles::columns::kBasissystem, row.basisTip);
        const QString p = m_sTippOrdner_ + file;
        // Orange marks the tip that was open when the window was opened, or the one rebase took
        // over since, not the one last tried.
        if (p == m_sAktTippMitPfad_)
            gridTippdateien_->setRowBackColor(r, widgets::kOrange);
        // Both paths are brought to the same form first, so two notations of one path count as
        // equal. An empty global path selects nothing.
        if (programFormOfPath(p) == programFormOfPath(g_TIPP_sAktTippMitPfad) && !g_TIPP_sAktTippMitPfad.isEmpty())
            select = r;
    }
    tipfiles::numberListRows(gridTippdateien_);
    gridTippdateien_->widenColumnsToContents(); // a longer name scrolls sideways rather than being cut
    gridTippdateien_->setLockUpdate(false);
    gridTippdateien_->refresh();
    const int rows = gridTippdateien_->gridRowCount();
    if (rows > 0 && select == 0)
        select = 1;
    if (select > 0) {
        // setCurrentCell counts rows from 1, selectRow and the model count from 0, hence select -
        // 1 on the next line.
        gridTippdateien_->setCurrentCell(select, tipfiles::columns::kTippdatei);
        gridTippdateien_->selectRow(select - 1);
        // Scrolled once the list has its size: the row eight above the current one on top.
        const int first = std::max(1, select - 8);
        // For select = 20, row 12 goes to the top; for select = 5, the limit keeps it at row 1.
        // The timer fires when control is back in the event loop and is dropped if the dialog is
        // destroyed before that. The row count is checked again because the list may have become
        // shorter in the meantime.
        QTimer::singleShot(0, this, [this, first] {
            if (first <= gridTippdateien_->gridRowCount())
                gridTippdateien_->scrollTo(gridTippdateien_->model()->index(first - 1, 0), QAbstractItemView::PositionAtTop);
        });
    }
    // Called explicitly because an empty folder gives no row to select, and the buttons must still
    // be switched off.
    TIPPUEBERSICHT_Auswahl_Anzeigen();
    lblHinweisTippDateien_->hide();
}

std::vector<int> frm3TippUebersicht::selectedRows() const
{
    return tipfiles::selectedGridRows(gridTippdateien_);
}

// Brings the text fields and buttons in line with the selection. Loading needs exactly one
// selected row, deleting at least one. With nothing selected, the name shown last stays in the
// field.
void frm3TippUebersicht::TIPPUEBERSICHT_Auswahl_Anzeigen()
{
    const std::vector<int> sel = selectedRows();
    const int n = int(sel.size());
    if (n > 0) {
        txtAngezeigterTipp_->setText(tipfiles::selectionText(gridTippdateien_->cellText(sel.front(), tipfiles::columns::kTippdatei), n));
        // The panel follows the current row, while the text field names the first selected one;
        // with several rows marked these can differ.
        const int r = gridTippdateien_->currentRowNumber();
        if (r > 0)
            structurePanel_->showTipName(gridTippdateien_->cellText(r, tipfiles::columns::kTippdatei));
    }
    cmdTippLaden_->setEnabled(n == 1);
    cmdTippLöschen_->setEnabled(n > 0);
    cmdTippLöschen_->setText(tipfiles::deleteCaption(n));
    // Looks on disk each time, so an open tip that was deleted or moved while the window is up is
    // reported as gone.
    if (platform::fileExists(m_sAktTippMitPfad_)) {
        txtAktuellerTippOrdner_->setVisible(true);
        txtAktuellerTippOrdner_->setText(platform::displayPath(m_sTippOrdner_));
        txtAktuellerTipp_->setText(YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad));
    } else {
        txtAktuellerTippOrdner_->setVisible(false);
        txtAktuellerTippOrdner_->clear();
        txtAktuellerTipp_->setText(QStringLiteral("*** nicht mehr vorhanden ***"));
    }
}

// The selection display runs last because it may replace the single name written here with the
// text for several selected rows.
void frm3TippUebersicht::gridTippdateien_RowChange(int r)
{
    txtAngezeigterTippOrdner_->setText(platform::displayPath(m_sTippOrdner_));
    txtAngezeigterTipp_->setText(gridTippdateien_->cellText(r, tipfiles::columns::kTippdatei));
    TIPPUEBERSICHT_Tipp_Struktur_Anzeigen(r);
    TIPPUEBERSICHT_Auswahl_Anzeigen();
}

// Loads the row's general data, key figures, plan and structure into the globals and then lets the
// panel draw. While the panel is hidden nothing is read, so browsing the list leaves the open
// tip's data in memory untouched.
void frm3TippUebersicht::TIPPUEBERSICHT_Tipp_Struktur_Anzeigen(int r)
{
    if (r <= 0 || !structureShown_)
        return;
    const QString p = m_sTippOrdner_ + gridTippdateien_->cellText(r, tipfiles::columns::kTippdatei) + QStringLiteral(".TIPP");
    // Set before the first read, since from that point on the globals no longer describe the open
    // tip. Any further code that reads a listed file into them needs the same mark.
    sectionsReplaced_ = true;
    TIPPINI_Allgemein_Einlesen(p);
    TIPPINI_Eckdaten_Einlesen(p);
    TIPPINI_TippPlan_Einlesen(p);
    STRUKTUR_Daten_Einlesen(p);
    // Gets neither row nor path, so the four reads above have to be finished first.
    structurePanel_->showChosenView();
}

// Flips the panel and adjusts caption, arrow and the list's minimum width to the new state.
void frm3TippUebersicht::cmdTabelleOnOff_Click()
{
    structureShown_ = !structureShown_;
    cmdTabelleOnOff_->setText(structureShown_ ? QStringLiteral("Tippstruktur ausblenden") : QStringLiteral("Tippstruktur einblenden"));
    cmdTabelleOnOff_->setIcon(style()->standardIcon(structureShown_ ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft));
    structurePanel_->setShown(structureShown_);
    gridTippdateien_->setMinimumWidth(widgets::twipsToPixels(structureShown_ ? 11055 : 14950) / 2);
    // Runs the row change again because the file of the current row was not read while the panel
    // was hidden.
    if (const int r = gridTippdateien_->currentRowNumber(); r > 0)
        gridTippdateien_RowChange(r);
}

void frm3TippUebersicht::cmdVerzeichnisWechseln_Click()
{
    platform::FileDialogRequest req;
    req.folder = true;
    req.title = QStringLiteral("Wählen Sie ein Verzeichnis aus, in dem sich KelvoraIII-Tippdateien befinden");
    req.startFolder = m_sTippOrdner_;
    const QString chosen = platform::askFileName(req, this);
    if (chosen.isEmpty())
        return;
    // The folder must end in a separator because file names are appended to it directly. Either
    // kind is accepted; "D:\Tipps" becomes "D:\Tipps\". The open tip is not affected by the change
    // of folder.
    m_sTippOrdner_ = chosen.endsWith(u'\\') || chosen.endsWith(u'/') ? chosen : chosen + u'\\';
    TIPPUEBERSICHT_Tippdateien_Auflisten();
}

// Makes the current row the program's current tip by setting the globals; the plan itself is not
// read here. The check takes no arguments, so counts and path have to be in place before it runs.
// If it fails, the window stays open and a later ordinary close puts the former tip back.
void frm3TippUebersicht::TIPPUEBERSICHT_Tipp_Laden()
{
    const int r = gridTippdateien_->currentRowNumber();
    if (r <= 0)
        return;
    g_TIPP_iAnzBänke = gridTippdateien_->cellText(r, tipfiles::columns::kBK).toInt();
    g_TIPP_iAnzZweiwege = gridTippdateien_->cellText(r, tipfiles::columns::kZW).toInt();
    g_TIPP_iAnzDreiwege = gridTippdateien_->cellText(r, tipfiles::columns::kDW).toInt();
    g_TIPP_sAktTippOhnePfad = core::storedName(gridTippdateien_->cellText(r, tipfiles::columns::kTippdatei) + QStringLiteral(".TIPP"));
    g_TIPP_sAktTippMitPfad = core::storedName(m_sTippOrdner_ + g_TIPP_sAktTippOhnePfad);
    // An ordinary close would read the former tip back over the one just chosen, so the window
    // closes unchecked.
    if (TIPPUEBERSICHT_FUNC_logSpielanzahl_Prüfen()) {
        g_MAIN_logTippFensterOeffnen = true;
        closeUnchecked();
    }
}

void frm3TippUebersicht::TIPPUEBERSICHT_Tipp_Löschen()
{
    ANZEIGE_Hinweis_In_Statuszeile(widgets::tag(cmdTippLöschen_));
    std::vector<int> sel = selectedRows();
    if (sel.empty())
        return;
    if (tipfiles::confirmDeletingListed(gridTippdateien_, tipfiles::columns::kTippdatei,
                                        {platform::displayPath(m_sTippOrdner_), QStringLiteral("wirklich gelöscht werden?")}, sel)) {
        // Deletes files first and leaves the rows in place, because the check that follows finds
        // each name through its row number. Removing rows any earlier would make those numbers
        // point to other files.
        for (int r : sel)
            TIPPDATEI_Tippdateien_Löschen(m_sTippOrdner_ + gridTippdateien_->cellText(r, tipfiles::columns::kTippdatei) + QStringLiteral(".TIPP"));
        // A tip that could not go to the trash stays, and so does its row.
        sel.erase(std::remove_if(sel.begin(), sel.end(),
                                 [this](int r) {
                                     return platform::fileExists(m_sTippOrdner_ + gridTippdateien_->cellText(r, tipfiles::columns::kTippdatei)
                                                                 + QStringLiteral(".TIPP"));
                                 }),
                  sel.end());
        // Rows go from the bottom up so that the remaining numbers stay valid. With rows 2 and 5
        // chosen, removing 2 first would turn the old row 6 into row 5 and take out the wrong one.
        std::sort(sel.begin(), sel.end(), std::greater<int>());
        for (int r : sel)
            gridTippdateien_->removeRow(r);
        tipfiles::numberListRows(gridTippdateien_);
    }
    // The open tip may have been among the deleted ones. Its path is kept, and closing then finds
    // the file missing and asks the user.
    if (!platform::fileExists(m_sAktTippMitPfad_)) {
        txtAktuellerTippOrdner_->clear();
        txtAktuellerTipp_->setText(QStringLiteral("*** nicht mehr vorhanden ***"));
    }
    gridTippdateien_->setFocus();
}

// iItem 1 opens slip printing, 2 prints the tip list and 3 writes the PDF for the current row. The
// first two work on the open tip, so they need no current row.
void frm3TippUebersicht::TIPPUEBERSICHT_Drucken(int iItem)
{
    auto& p = tipfiles::printing();
    const int r = gridTippdateien_->currentRowNumber();
    const QString path = r > 0 ? m_sTippOrdner_ + gridTippdateien_->cellText(r, tipfiles::columns::kTippdatei) + QStringLiteral(".TIPP")
                               : QString();
    // The open tip is printed from memory, whose counts and plan a structure shown has replaced.
    if (sectionsReplaced_ && (iItem != 3 || path == g_TIPP_sAktTippMitPfad))
        readOpenTipBack();
    if (iItem == 1) {
        // Everything is tested before the window closes. p refers to the static hook set and not
        // to this dialog, so it can still be used after the close.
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
    if (r <= 0)
        return;
    // The open tip is already in memory and needs no reading.
    if (path == g_TIPP_sAktTippMitPfad) {
        if (p.saveTipListPdf)
            p.saveTipListPdf(this);
        return;
    }
    // Another file becomes the current tip: its path goes into the globals, it is read in full and
    // exported, and rebase then takes it over as the open tip. Without rebase, closing would bring
    // back the previous one.
    g_TIPP_sAktTippMitPfad = path;
    g_TIPP_sAktTippOhnePfad = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(path));
    // Has to live until the reading is done, since the frame lock passed along is taken from it.
    tipfiles::WindowRun run(this);
    TIPPDATEI_Tipp_Einlesen(run, tipfiles::frameLockOf(run), path, g_WETTART_iAnzSpiele);
    if (p.saveTipListPdf)
        p.saveTipListPdf(this);
    g_MAIN_logTippFensterOeffnen = true;
    rebase();
}

// Treats the tip now in the globals as the open one. The path comes first, because the folder is
// derived from it and the listing uses both, for the orange mark and for the file names.
void frm3TippUebersicht::rebase()
{
    gridTippdateien_->clearRows();
    m_sAktTippMitPfad_ = g_TIPP_sAktTippMitPfad;
    m_sTippOrdner_ = tipfiles::overviewFolder(m_sAktTippMitPfad_);
    TIPPUEBERSICHT_Tippdateien_Auflisten();
}

void frm3TippUebersicht::TIPPUEBERSICHT_Tipp_Laden_Über_Windows()
{
    platform::FileDialogRequest req;
    req.title = QStringLiteral("Öffnen...");
    req.filter = QStringLiteral("*.TIPP|*.TIPP|");
    req.startFolder = g_WETTART_sTippOrdner;
    QString r = core::storedName(platform::askFileName(req, this));
    // An empty name means that the dialog was cancelled.
    if (r.isEmpty())
        return;
    // A chosen .INI file stands for the tip of the same name: "X.INI" becomes "X.TIPP". If that
    // file does not exist, the user gets a message and the current tip stays as it was.
    if (r.contains(QStringLiteral(".INI"))) {
        r.replace(QStringLiteral(".INI"), QStringLiteral(".TIPP"));
        if (!platform::fileExists(r)) {
            yvMsgBoxText(QStringLiteral("Eine KelvoraIII-Tippdatei muss die Datei-Endung: .TIPP haben."), vbFehlerHinweis,
                         QStringLiteral("Unzulässige Tippdatei"));
            return;
        }
    }
    g_TIPP_sAktTippMitPfad = programFormOfPath(r);
    // There is no grid row to take the counts from, so they are read from the file, and this has
    // to happen before the check below.
    TIPPINI_Allgemein_Einlesen(g_TIPP_sAktTippMitPfad);
    TIPPINI_Eckdaten_Einlesen(g_TIPP_sAktTippMitPfad);
    g_TIPP_sAktTippOhnePfad = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad));
    if (TIPPUEBERSICHT_FUNC_logSpielanzahl_Prüfen())
        closeUnchecked();
}

// Rolls the tip in row r over to another week. An empty result leaves the row unchanged. If the
// plan was to copy, the old file still exists and the row keeps its name; otherwise the row takes
// the new name.
void frm3TippUebersicht::TIPPUEBERSICHT_Woche_Weiterschalten(int r)
{
    if (r <= 0 || r > gridTippdateien_->gridRowCount())
        return;
    const QString name = core::storedName(gridTippdateien_->cellText(r, tipfiles::columns::kTippdatei) + QStringLiteral(".TIPP"));
    const tipfiles::Rollover plan = tipfiles::rolloverOf(name, g_WETTART_sWettartKZ);
    const QString done = tipfiles::rollTip(m_sTippOrdner_, name, g_WETTART_sWettartKZ);
    if (!done.isEmpty() && !plan.copy)
        gridTippdateien_->setCellText(r, tipfiles::columns::kTippdatei, YV_FUNC_sOhneEndung(done));
}

// Puts the open tip's path, counts, plan and structure back into the globals. It starts from the
// member copy, because after a rejected load the global path names the rejected tip. If the file
// is gone it returns false and changes nothing.
bool frm3TippUebersicht::readOpenTipBack()
{
    if (!platform::fileExists(m_sAktTippMitPfad_))
        return false;
    sectionsReplaced_ = false;
    g_TIPP_sAktTippMitPfad = m_sAktTippMitPfad_;
    TIPPINI_Allgemein_Einlesen(m_sAktTippMitPfad_);
    TIPPINI_Eckdaten_Einlesen(m_sAktTippMitPfad_);
    TIPPINI_TippPlan_Einlesen(m_sAktTippMitPfad_);
    STRUKTUR_Daten_Einlesen(m_sAktTippMitPfad_);
    g_TIPP_sAktTippOhnePfad = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(m_sAktTippMitPfad_));
    return true;
}

// Decides whether an ordinary close may go ahead. Normally the open tip is read back and no
// question appears. If its file has vanished, the global path is cleared and the user chooses
// between returning to the main menu and staying to load another tip.
bool frm3TippUebersicht::TIPPUEBERSICHT_FUNC_logBeenden_Prüfen()
{
    if (readOpenTipBack())
        return true;
    g_TIPP_sAktTippMitPfad.clear();
    QStringList z{QString(), QStringLiteral("Der aktuelle Tipp ") + YV_FUNC_sDateiname(m_sAktTippMitPfad_),
                  QStringLiteral("existiert nicht mehr. Wenn Sie dennoch beenden wollen, erfolgt die Rückkehr"),
                  QStringLiteral("ins Hauptmenü. Sie können natürlich auch einen anderen Tipp laden.\r\n"),
                  QStringLiteral("Soll die Tipp-Übersicht beendet werden - Rückkehr ins Hauptmenü?")};
    return yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo, QStringLiteral("Tipp kann nicht geladen werden")) == vbYes;
}

void frm3TippUebersicht::cmdBeenden_Click()
{
    // The check is left to closeEvent, so the button and the window's own close control behave
    // alike.
    close();
}

// Closes without reading the open tip back, for callers that have already arranged what the
// globals should hold. The flag must be set before close(), which calls closeEvent at once.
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
    // Keeps a further close event from reading the tip or asking the user a second time.
    closeChecked_ = true;
    QDialog::closeEvent(event);
}

// Double clicks on a list row are handled here: the right button rolls the tip over, any other
// button loads it. Loading uses the current row, which the first press of the double click has
// already set.
bool frm3TippUebersicht::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gridTippdateien_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        auto* e = static_cast<QMouseEvent*>(event);
        const QModelIndex i = gridTippdateien_->indexAt(e->position().toPoint());
        // Empty space below the last row has no valid index, and such clicks go on to the default
        // handling. Model rows count from 0, hence the + 1. Returning true keeps the grid from
        // processing the same double click as well.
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
