/*
 * Edits the share bookings of one syndicate week beneath a grid of that week's tips and keeps the
 * two in step. The bookings come from the table file, narrowed to the member code in code_; the
 * lines left out of the view wait in heldBack_ and join the visible rows again when saving and
 * checking. Edits and bulk operations change the grid, mark it in changed_ and then refresh the
 * footer and runCheck, which carries the booked counts into the tip grid. Work that runs on the
 * file itself, such as the merge, needs the window's changes written first and the tables read
 * again afterwards.
 */
#include "syndicate/frm3tgbuchungen.h"

#include "core/message_box.h"
#include "platform/clock.h"
#include "platform/path_resolver.h"
#include "platform/shell.h"
#include "syndicate/booking_rules.h"
#include "syndicate/leader_accounting.h"
#include "syndicate/part_merge.h"
#include "syndicate/quarter_split.h"
#include "syndicate/share_operations.h"
#include "syndicate/statement_run.h"
#include "syndicate/syndicate_grids.h"
#include "syndicate/syndicate_panels.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/weekly_rollover.h"
#include "widgets/data_grid.h"
#include "syndicate/grid_columns.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace syndicate;

frm3TGBuchungen::frm3TGBuchungen(QWidget* parent)
    : SyndicateTableWindow(Table::Bookings, QStringLiteral("gridTGBuchungen"), QStringLiteral("TG Buchungen"),
                            QStringLiteral("Buchungen"), parent)
{
    setObjectName(QStringLiteral("frm3TGBuchungen"));
    tipGrid_ = new widgets::DataGrid(this);
    tipGrid_->setObjectName(QStringLiteral("gridTGTippdaten"));
    lblTippFooter = new QLabel(this);
    lblTippFooter->setObjectName(QStringLiteral("lblTippFooter"));
    lblBuchungenFooter = new QLabel(this);
    lblBuchungenFooter->setObjectName(QStringLiteral("lblBuchungenFooter"));
    // Inserting at 0 and 1 pushes the base class's bookings grid down to index 2, which is why the
    // stretch below names 2 and the bookings footer goes in at 3. The tips take one part of the
    // spare height and the bookings two. Another widget inserted above the grid would shift these
    // numbers.
    layout_->insertWidget(0, tipGrid_, 1);
    layout_->insertWidget(1, lblTippFooter);
    layout_->setStretch(2, 2); // the bookings grid
    layout_->insertWidget(3, lblBuchungenFooter);
    filter_ = new MemberFilterPanel(false, this);
    operations_ = new BookingOperationsPanel(this);
    addPanel(filter_);
    addPanel(operations_);

    connect(filter_, &MemberFilterPanel::pdfClicked, this, [this] {
        code_ = filter_->code();
        makeStatements(code_, filter_->distribute());
    });
    connect(filter_, &MemberFilterPanel::memberChosen, this, [this](const QString& k) {
        // Another member's view is loaded from the file: changes made so far are offered for
        // saving instead of being dropped unseen.
        if (!changesSettled()) {
            // code_ and the grid still belong to the previous member, so the panel's choice has to
            // return to it; otherwise the panel would name one member while the rows and later
            // operations concern another.
            filter_->takeBack();
            return;
        }
        code_ = k;
        // Only the bookings depend on the member, so the tip grid is not read again. The check
        // still has to follow, because heldBack_ and the visible rows are now divided differently.
        loadBookings();
        runCheck();
    });
    connect(operations_, &BookingOperationsPanel::deleteAllClicked, this, [this] { deleteAll(); });
    connect(operations_, &BookingOperationsPanel::standingOrderClicked, this, [this] { standingOrder(); });
    connect(operations_, &BookingOperationsPanel::jackpotReturnClicked, this, [this] { jackpotReturn(); });
    connect(operations_, &BookingOperationsPanel::leaderTopUpClicked, this, [this] { leaderTopUp(); });
    connect(operations_, &BookingOperationsPanel::quarterSplitClicked, this, [] { TG_Quartal_Splitten(); });
    connect(operations_, &BookingOperationsPanel::mergeClicked, this, [this] { merge(); });
    connect(operations_, &BookingOperationsPanel::accountingClicked, this, [this] { accounting(); });
    connect(grid_, &widgets::DataGrid::focusLost, this, [this] { runCheck(); });

    resize(1008, 570);
    setUpColumns(tipGrid_, Table::TipData);
    start(false);
    filter_->setMembers(memberChoices(readTable(g_TG_sDateiMitspieler, Table::Members), true));
}

// The order matters: runCheck compares the two grids with each other, so both have to be filled
// before it runs.
void frm3TGBuchungen::loadTable()
{
    loadTips();
    loadBookings();
    runCheck();
}

// With an unusable file the user is told and the tip grid keeps the rows it had.
void frm3TGBuchungen::loadTips()
{
    const TableFile f = readTable(g_TG_sDateiTippDaten, Table::TipData);
    if (!usableOrTell(f))
        return;
    fillGrid(tipGrid_, Table::TipData, loadTipData(f, true, g_TG_sAktJahr, g_TG_sAktWoche).rows);
}

// Replaces everything the grid holds, unsaved edits included, so a caller has to settle or write
// changes before coming here. The old rows and held-back lines go before the file is judged: after
// an unusable file none of the earlier view's lines are left to be mixed into a later save.
void frm3TGBuchungen::loadBookings()
{
    const TableFile f = readTable(g_TG_sDateiBuchungen, Table::Bookings);
    heldBack_.clear();
    grid_->clearRows();
    // Counts the lines of the whole file, not those of the chosen member, because saveTable
    // compares it with visible and held-back lines taken together.
    linesOnDisk_ = f.lines.size();
    changed_ = false;
    if (!usableOrTell(f)) {
        setEnabled(true);
        return;
    }
    const TableView v = syndicate::loadBookings(f, g_TG_sAktJahr, g_TG_sAktWoche, code_);
    heldBack_ = v.heldBack;
    fillGrid(grid_, Table::Bookings, v.rows);
    showBookingFooter();
}

// Counts the rows in the grid only, not heldBack_, so with a member chosen the row count, shares
// and stake are those of the view. The first arg call fills %1 to %3 together; each later one
// fills the lowest marker left, so the order of the calls decides which figure lands in %4, %5 and
// %6.
void frm3TGBuchungen::showBookingFooter()
{
    const qint64 total = bookedRows(gridRows(grid_, Table::Bookings));
    lblBuchungenFooter->setText(QStringLiteral("%1 / %2   %3   %4 TGs: %5   Einsatz %6 €")
                                    .arg(g_TG_sAktJahr, g_TG_sAktWoche, code_.trimmed())
                                    .arg(grid_->gridRowCount())
                                    .arg(total)
                                    .arg(centsGerman(stakeCents(total))));
}

// Joins the visible rows with the held-back lines and lets bookingSaveAllowed compare the
// resulting number of lines with the number last known on disk, so that a table that has lost
// lines is not written without question. A refused or failed save returns false with changed_
// untouched, and closing therefore still asks.
bool frm3TGBuchungen::saveTable()
{
    const QStringList lines = bookingLines(gridRows(grid_, Table::Bookings), heldBack_);
    if (!bookingSaveAllowed(lines.size(), linesOnDisk_)) {
        yvMsgBoxText(QStringLiteral("Die Buchungen wurden nicht gespeichert: die Tabelle hätte nur noch %1 statt %2 Zeilen.")
                         .arg(lines.size())
                         .arg(linesOnDisk_),
                     vbOKOnly | vbExclamation, QStringLiteral("TG Buchungen"));
        return false;
    }
    if (!writeTableOrTell(g_TG_sDateiBuchungen, lines, QStringLiteral("Buchungen")))
        return false;
    // The next save is measured against what was just written; with the old count, lines removed
    // on purpose and already saved would be held against it again.
    linesOnDisk_ = lines.size();
    changed_ = false;
    TG_Belegung_Pruefen();
    return true;
}

// Begins a row with preset cells, after asking once if the week has finished tips. The bookings
// are read again without a member only while nothing is held back and nothing is changed, because
// loadBookings would drop unsaved edits. While lines are held back, code_ stays and is preset in
// the new row.
void frm3TGBuchungen::addRow()
{
    if (heldBack_.isEmpty() && !changed_) {
        code_.clear();
        loadBookings();
    }
    // A booking of a finished tip changes it: said once, as the row begins, not at each of its
    // cells, where the box would take the keys typed on.
    QStringList finished;
    // Only the open flag and the name of each tip are used here, not the booked counts, so an
    // empty list stands in for the grid's rows.
    for (const TipCheck& c : checkBookings(gridRows(tipGrid_, Table::TipData), g_TG_sAktJahr, g_TG_sAktWoche, heldBack_, {}).tips)
        if (!c.open)
            finished << c.name;
    // The box appears only if the list has entries, and Cancel leaves before beginNewRow, so no
    // started row has to be removed again.
    if (!finished.isEmpty()
        && yvMsgBoxText(QStringLiteral("Bereits fertig in der Woche %1/%2: TG %3.\r\nEine neue Buchung für eine dieser TG ändert ihre Belegung.")
                            .arg(g_TG_sAktWoche, g_TG_sAktJahr, finished.join(QStringLiteral(", "))),
                        vbOKCancel, QStringLiteral("Bereits fertige TG"))
               == vbCancel)
        return;
    // Read once for both cells: two readings around midnight could pair the old date with the new
    // day's time.
    const QDateTime now = platform::now();
    const int row = beginNewRow();
    // Tells runCheck which row has had its warning. If finished tips exist and the new row is 12,
    // deviations stay quiet while newRow_ is 12; the value 0 matches no row, so without a warning
    // here they are told as usual.
    toldNewRow_ = finished.isEmpty() ? 0 : row;
    setGridRow(grid_, Table::Bookings, row,
               {g_TG_sAktJahr, g_TG_sAktWoche, code_, QString(), QStringLiteral("13DW"), QStringLiteral("12"), QString(),
                QStringLiteral("E-MAIL"), now.date().toString(QStringLiteral("dd.MM.yyyy")),
                now.time().toString(QStringLiteral("hh:mm:ss")), QStringLiteral("2029"), QStringLiteral("52"), QString()});
    grid_->setCurrentCell(row, syndicate::columns::kKennung);
    changed_ = true;
}

// Takes a finished row through the booking rules: the kind rule first, then the split of a
// compound booking, which therefore sees the corrected cells. Footer and check come last, so they
// count the parts and not the compound row.
void frm3TGBuchungen::rowStored(int row)
{
    changed_ = true;
    QStringList cells = gridRow(grid_, Table::Bookings, row);
    applyKindRule(cells);
    setGridRow(grid_, Table::Bookings, row, cells);
    // Only the week's open tips take shares of a compound booking.
    const TableFile f = readTable(g_TG_sDateiTippDaten, Table::TipData);
    // If the tip file cannot be read there are no tips to split over, and the row stays as it was
    // entered.
    if (f.ok) {
        const auto tips = loadTipData(f, true, g_TG_sAktJahr, g_TG_sAktWoche).rows;
        const auto split = splitCompoundBooking(cells, tips);
        // An empty result means there is nothing to split. Otherwise the parts take the place of
        // the row, which has to go, or its shares would be counted twice.
        if (!split.empty()) {
            // Holds back the grid's signals until the block ends. A focusLost between removal and
            // refill would start a check while the booking is in neither form in the grid.
            QSignalBlocker block(grid_);
            grid_->removeRow(row);
            fillGrid(grid_, Table::Bookings, split, true);
        }
    }
    showBookingFooter();
    runCheck();
}

// Offers the choices for a cell by its column; a column without a list gets an empty one. The
// names and the kTGAnzDW values are read from the tip file at each call, so they follow its
// present content and not the tip grid.
std::vector<SyndicateTableWindow::Choice> frm3TGBuchungen::selectionList(const widgets::ColumnKey& key) const
{
    std::vector<Choice> out;
    const auto add = [&out](const QString& t) { out.push_back({t, t}); };
    if (key == syndicate::columns::kKennung)
        return memberChooser();
    if (key == syndicate::columns::kBuchungsart) {
        for (const char* t : {"E-Mail", "Tel.", "Fax", "DA"})
            add(QLatin1String(t));
        return out;
    }
    if (key != syndicate::columns::kTG_Name && key != syndicate::columns::kTGAnzDW)
        return out;
    const TableFile f = readTable(g_TG_sDateiTippDaten, Table::TipData);
    if (key == syndicate::columns::kTG_Name)
        for (const char* t : {"MEGA", "Q25V", "Q36V", "Q57V", "Q67V"})
            add(QLatin1String(t));
    // The kTGAnzDW choices depend on the tip name already in the current row, so the name has to
    // be set before they can match a line.
    const QString name = grid_->cellText(grid_->currentRowNumber(), syndicate::columns::kTG_Name).trimmed();
    QStringList seen; // a tip of the week is offered once, also when it is one of the compound names
    for (const Choice& c : out)
        seen << c.value;
    for (const QString& l : f.lines) {
        const QStringList t = splitLine(l);
        const QString v = key == syndicate::columns::kTG_Name ? t[2].trimmed() : t[3].trimmed();
        // For the name column a line counts when its sixth field is a star; for kTGAnzDW it counts
        // when its third field is the row's tip name. If two lines with that name hold 13 and one
        // holds 14 in the fourth field, the list offers 13 and 14 once each.
        const bool wanted = key == syndicate::columns::kTG_Name ? t[5].trimmed() == QLatin1String("*") : t[2].trimmed() == name;
        if (wanted && !seen.contains(v)) {
            seen << v;
            add(v);
        }
    }
    return out;
}

// The row's shares were part of the totals while it was being typed, so both footers and the tip
// counts have to be worked out again without it.
void frm3TGBuchungen::newRowTakenBack()
{
    showBookingFooter();
    runCheck();
}

void frm3TGBuchungen::rowsDeleted()
{
    changed_ = true;
    showBookingFooter();
    runCheck();
}

void frm3TGBuchungen::runCheck()
{
    // The box of a finished tip takes the focus from the grid, whose focus loss runs the check:
    // the check never runs inside itself.
    if (checking_)
        return;
    // Clears the flag on every way out, including the early return for a week without tips; a flag
    // left set would switch off all later checks.
    const QScopedValueRollback<bool> running(checking_, true);
    const auto tips = gridRows(tipGrid_, Table::TipData);
    // The held-back lines go in beside the visible rows, so a tip's count covers the other
    // members' shares too, even while the grid shows one member.
    const CheckResult r = checkBookings(tips, g_TG_sAktJahr, g_TG_sAktWoche, heldBack_, gridRows(grid_, Table::Bookings));
    if (!r.anyTip) {
        // Told under the grid, not in a box: the check runs after every edit and focus change,
        // and a box each time would stop all typing in a week without syndicate tips.
        lblTippFooter->setText(QStringLiteral("Keine TGs in der Tippdatei für ") + g_TG_sAktJahr + g_TG_sAktWoche + QStringLiteral(" Vorhanden"));
        return;
    }
    tipGrid_->setLockUpdate(true);
    qint64 sum = 0;
    int counted = 0;
    for (const TipCheck& c : r.tips) {
        // Tip rows are counted from 0 in the result and from 1 in the grid: tipRow 0 is grid row
        // 1.
        const int row = c.tipRow + 1;
        // An open tip has its count overwritten with the booked one. A finished tip keeps what it
        // shows and is only compared: shown with 12 and booked with 14, it gives the key
        // name|12|14 and one box. A share that cannot be parsed compares as 0.
        if (c.open) {
            tipGrid_->setCellText(row, syndicate::columns::kAnzTipps, QString::number(c.booked));
        } else if (wholeRows(parseShare(c.shown).value_or(0)) != c.booked) {
            const QString deviation = c.name + QLatin1Char('|') + c.shown + QLatin1Char('|') + QString::number(c.booked);
            // The new row being typed was told of at its beginning.
            const bool quiet = newRow_ > 0 && newRow_ == toldNewRow_;
            // The key is remembered even when the box is kept quiet, so a deviation passed over
            // for the new row does not come up later. A further change of the count makes a new
            // key and is told again.
            if (!toldDeviations_.contains(deviation)) {
                toldDeviations_.insert(deviation);
                // Cancel leaves the loop by break and not by return, because the grid's update
                // lock still has to be released below.
                if (!quiet && yvMsgBoxText(QStringLiteral("TG") + c.name + QStringLiteral(" Abweichung: bisher ") + c.shown +
                                     QStringLiteral(" - jetzt ") + QString::number(c.booked),
                                 vbOKCancel, QStringLiteral("Bereits fertige TG")) == vbCancel)
                    break;
            }
        }
        ++counted;
        // Reads the cell back after the update above, so open tips add their fresh count and
        // finished ones the count they show.
        sum += wholeRows(parseShare(tipGrid_->cellText(row, syndicate::columns::kAnzTipps)).value_or(0));
    }
    tipGrid_->setLockUpdate(false);
    tipGrid_->refresh();
    QString text = QStringLiteral("%1 / %2   %3 TGs:   %4 Tipps").arg(g_TG_sAktJahr, g_TG_sAktWoche).arg(counted).arg(sum);
    if (!r.unknownBookings.isEmpty())
        text += QStringLiteral("   Gebucht, aber nicht in den Tippdaten: ") + r.unknownBookings.join(QStringLiteral(", "));
    lblTippFooter->setText(text);
}

// Empties the view only: lines in heldBack_ stay, so with a member chosen the others' bookings
// survive. The file does not change until a save, which still has to pass the line count check.
void frm3TGBuchungen::deleteAll()
{
    if (!storePendingEdit())
        return;
    if (yvMsgBoxText(QStringLiteral("Sollen alle Anteile gelöscht werden"), vbYesNo | vbDefaultButton2, QStringLiteral("Löschung")) != vbYes)
        return;
    grid_->clearRows();
    changed_ = true;
    showBookingFooter();
    runCheck();
}

void frm3TGBuchungen::standingOrder()
{
    if (!storePendingEdit())
        return;
    // toInt yields 0 for an empty or non-numeric entry, so the test for n <= 0 catches those as
    // well as zero and negative counts.
    const int n = operations_->count().toInt();
    if (code_.isEmpty() || n <= 0) {
        yvMsgBoxText(QStringLiteral("Bitte zuerst unter 'Mitspieler' einen Mitspieler wählen und die Anzahl der Tipps eingeben."),
                     vbOKOnly | vbExclamation, QStringLiteral("TG Buchungen"));
        return;
    }
    fillGrid(grid_, Table::Bookings, standingOrderRows(code_, n, g_TG_sAktJahr, g_TG_sAktWoche, platform::now()), true);
    changed_ = true;
    showBookingFooter();
    runCheck();
}

void frm3TGBuchungen::jackpotReturn()
{
    if (!storePendingEdit())
        return;
    // A chosen member would leave the other bookings in heldBack_, where returnJackpotShares does
    // not reach them, so the return is made only on the full view.
    if (!code_.isEmpty()) {
        yvMsgBoxText(QStringLiteral("Geht nur wenn alle Spieler ausgewählt sind"),
                     vbOKOnly, QStringLiteral("TG Buchungen"));
        return;
    }
    if (yvMsgBoxText(QStringLiteral("Ist der JP gefallen? Wenn ja, werden die gekennzeichneten Anteile zurückgebucht"), vbYesNo,
                     QStringLiteral("JP-Rückbuchung")) == vbYes) {
        auto rows = gridRows(grid_, Table::Bookings);
        returnJackpotShares(rows);
        fillGrid(grid_, Table::Bookings, rows);
        showBookingFooter();
        runCheck();
    }
    changed_ = true;
    closeWithQuestion();
}

// Works on a copy of the visible rows, which topUpLeader changes in place and which then refills
// the grid. The tip rows passed along carry the counts of the last runCheck, so what the top-up is
// given depends on that check.
void frm3TGBuchungen::leaderTopUp()
{
    if (!storePendingEdit())
        return;
    if (!filter_->chosenText().startsWith(QLatin1String("_Marvento"))) {
        yvMsgBoxText(QStringLiteral("Geht nur bei Marvento"), vbOKOnly, QStringLiteral("TG Buchungen"));
        return;
    }
    auto rows = gridRows(grid_, Table::Bookings);
    topUpLeader(rows, gridRows(tipGrid_, Table::TipData), code_, g_TG_sAktJahr, g_TG_sAktWoche, platform::now());
    fillGrid(grid_, Table::Bookings, rows);
    changed_ = true;
    showBookingFooter();
    runCheck();
    closeWithQuestion();
}

void frm3TGBuchungen::merge()
{
    if (!storePendingEdit())
        return;
    // The merge works on the table file: the window's changes go there first.
    if (changed_ && !writeTable())
        return;
    // The tables are read again only after a merge that reports success, and after the occupancy
    // check, so that the window shows the state both have left. Without a merge the window keeps
    // its rows.
    if (TG_Teilbuchungen_Zusammenbauen()) {
        TG_Belegung_Pruefen(); // the merged shares change the tips' occupancy
        loadTable();
    }
}

void frm3TGBuchungen::accounting()
{
    // Works on the stored tables: the statements first rewrite the member balance file that
    // the accounting reads.
    QString statements;
    TG_Mitspielerabrechnungen_Erstellen(this, QString(), 0, statements);
    const QString path = TG_FUNC_sLeiterabrechnung_Erstellen(this);
    // An empty path means there is no document to open, so the box only reports the end of the
    // run.
    if (path.isEmpty()) {
        yvMsgBoxText(QStringLiteral("Fertig"), vbOKOnly, QStringLiteral("TG Buchungen"));
        return;
    }
    // A desktop without a PDF viewer opens nothing: the user still learns where the document is.
    if (!platform::openDocument(path))
        yvMsgBoxText(QStringLiteral("Fertig: die TG-Abrechnung wurde erstellt:\r\n") + platform::displayPath(path) +
                         QStringLiteral("\r\nSie konnte nicht geöffnet werden: es ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet."),
                     vbOKOnly | vbInformation, QStringLiteral("TG-Abrechnung"));
}
