/*
 * Edits the members' payments held in one table file, for all members or for the one in code_.
 * Loading splits the file into visible rows, sorted by date, and lines kept in heldBack_; saving
 * puts both together again, so payments outside the view are not lost. changed_ records unsaved
 * edits, and since a load discards them, choosing another member settles them first.
 */
#include "syndicate/frm3tgeinzahlungen.h"

#include "core/message_box.h"
#include "platform/clock.h"
#include "syndicate/syndicate_grids.h"
#include "syndicate/syndicate_panels.h"
#include "syndicate/syndicate_state.h"
#include "widgets/data_grid.h"
#include "syndicate/grid_columns.h"

#include <algorithm>

using namespace syndicate;

frm3TGEinzahlungen::frm3TGEinzahlungen(QWidget* parent)
    : SyndicateTableWindow(Table::Payments, QStringLiteral("gridTGEinzahlungen"), QStringLiteral("TG-Einzahlungen"),
                            QStringLiteral("Einzahlungen"), parent)
{
    setObjectName(QStringLiteral("frm3TGEinzahlungen"));
    filter_ = new MemberFilterPanel(true, this);
    addPanel(filter_);
    connect(filter_, &MemberFilterPanel::pdfClicked, this, [this] {
        code_ = filter_->code();
        makeStatements(code_, filter_->distribute());
    });
    connect(filter_, &MemberFilterPanel::memberChosen, this, [this](const QString& k) {
        // The chosen member's payments are loaded from the file: unsaved ones are offered for
        // saving first.
        if (!changesSettled()) {
            // The rows on display still belong to the old code_, so the panel's choice goes back
            // to match them.
            filter_->takeBack();
            return;
        }
        code_ = k;
        loadTable();
    });
    connect(filter_, &MemberFilterPanel::saveClicked, this, [this] {
        // A cell still being edited has to reach the grid first, or its value would be missing
        // from the saved lines.
        if (!storePendingEdit())
        return;
        // Only Yes writes; No and Cancel both leave the edits in the window. After a successful
        // write the reload brings the rows back into date order.
        if (yvMsgBoxText(QStringLiteral("Änderungen speichern"), vbYesNoCancel, QStringLiteral("Änderungen speichern")) == vbYes &&
            writeTable())
            loadTable();
    });
    start();
    filter_->setMembers(memberChoices(readTable(g_TG_sDateiMitspieler, Table::Members), false));
}

// Held-back lines and rows are cleared before the file is judged, so an unusable file leaves an
// empty view and nothing of the previous member's split.
void frm3TGEinzahlungen::loadTable()
{
    const TableFile f = readTable(g_TG_sDateiEinzahlungen, Table::Payments);
    heldBack_.clear();
    grid_->clearRows();
    if (!usableOrTell(f))
        return;
    TableView v = loadPayments(f, code_);
    // Sorted by date, the latest payment last and current.
    const auto key = [](const QStringList& r) { return r[0].mid(6, 4) + r[0].mid(3, 2) + r[0].left(2); };
    // The key turns 05.03.2024 into 20240305, so comparing text gives the order of time; compared
    // as written, 05.03. would come before 28.02. The stable sort keeps payments of the same day
    // in file order.
    std::stable_sort(v.rows.begin(), v.rows.end(), [&](const QStringList& a, const QStringList& b) { return key(a) < key(b); });
    heldBack_ = v.heldBack;
    fillGrid(grid_, Table::Payments, v.rows);
    // Grid rows count from 1, so the row count is also the number of the last row; an empty grid
    // has no cell to select.
    if (grid_->gridRowCount() > 0)
        grid_->setCurrentCell(grid_->gridRowCount(), syndicate::columns::kDatum);
    changed_ = false;
}

bool frm3TGEinzahlungen::saveTable()
{
    QString error;
    // No result means that a row could not be turned into a line; the reason is in error, and the
    // file is left untouched.
    const auto lines = paymentLines(gridRows(grid_, Table::Payments), heldBack_, &error);
    if (!lines) {
        yvMsgBoxText(error, vbOKOnly | vbExclamation, QStringLiteral("TG-Einzahlungen"));
        return false;
    }
    if (lines->isEmpty())
        return true;
    if (!writeTableOrTell(g_TG_sDateiEinzahlungen, *lines, QStringLiteral("Einzahlungen")))
        return false;
    changed_ = false;
    return true;
}

void frm3TGEinzahlungen::addRow()
{
    // Reading again would drop unsaved edits, so it happens only while there are none and no lines
    // are held back.
    if (heldBack_.isEmpty() && !changed_)
        loadTable();
    const int row = beginNewRow();
    // The cells follow the column order of the payments table. code_ presets the member and is
    // empty while all are shown, so the cursor goes to that column next.
    setGridRow(grid_, Table::Payments, row,
               {platform::today().toString(QStringLiteral("dd.MM.yyyy")), code_, QStringLiteral("Überweisung KRB"),
                QStringLiteral("100,00"), QStringLiteral("0,00")});
    grid_->setCurrentCell(row, syndicate::columns::kKennung);
    changed_ = true;
}

void frm3TGEinzahlungen::rowStored(int) { changed_ = true; }

std::vector<SyndicateTableWindow::Choice> frm3TGEinzahlungen::selectionList(const widgets::ColumnKey& key) const
{
    if (key == syndicate::columns::kKennung)
        return memberChooser();
    if (key != syndicate::columns::kZahlungstext)
        return {};
    std::vector<Choice> out;
    for (const QString& t : {QStringLiteral("Überweisung KRB"), QStringLiteral("PayPal"), QStringLiteral("Kontoausgleich"),
                             QStringLiteral("Privattipp")})
        out.push_back({t, t});
    return out;
}
