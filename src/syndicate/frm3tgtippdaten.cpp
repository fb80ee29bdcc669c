#include "syndicate/frm3tgtippdaten.h"

#include "core/fixture_slots.h"
#include "core/message_box.h"
#include "core/printer_choice.h"
#include "core/utilities.h"
#include "fixtures/fixture_file.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "syndicate/booking_rules.h"
#include "syndicate/packing_slip.h"
#include "syndicate/round_mails.h"
#include "syndicate/syndicate_grids.h"
#include "syndicate/syndicate_panels.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/tip_list.h"
#include "widgets/data_grid.h"
#include "syndicate/grid_columns.h"

using namespace syndicate;

frm3TGTippdaten::frm3TGTippdaten(QWidget* parent)
    : SyndicateTableWindow(Table::TipData, QStringLiteral("gridTGTippdaten"), QStringLiteral("TG-Treffer und Textbau"),
                            QStringLiteral("Tippdaten"), parent)
{
    setObjectName(QStringLiteral("frm3TGTippdaten"));
    auto* week = new TipWeekPanel(this);
    addPanel(week);
    connect(week, &TipWeekPanel::releaseClicked, this, [this] {
        if (yvMsgBoxText(QStringLiteral("VA ") + g_TG_sAktJahr + QLatin1Char('/') + g_TG_sAktWoche + QStringLiteral(" freigeben?"),
                         vbYesNo, QStringLiteral("Buchungen erlauben")) == vbYes)
            markWeek(true);
    });
    connect(week, &TipWeekPanel::finishClicked, this, [this] {
        if (yvMsgBoxText(QStringLiteral("Ist die VA ") + g_TG_sAktJahr + QLatin1Char('/') + g_TG_sAktWoche + QStringLiteral(" fertig?"),
                         vbYesNo, QStringLiteral("Abfrage Buchungen abgeschlossen")) == vbYes)
            markWeek(false);
    });
    // The texts read the grid as it stands, unsaved edits included.
    connect(week, &TipWeekPanel::tipsTextClicked, this, [this] {
        int withPredictions = 0;
        TIPPINI_Spielplan_Einlesen(QStringLiteral("_AKTUELLER-SPIELPLAN_"), SPIELPLAN_FUNC_sAktualitätspfad(1), withPredictions);
        const auto banks = bankTexts();
        if (yvMsgBoxText(roundMailQuestion(false), vbYesNo, QStringLiteral("Text mit Treffer erstellen")) == vbYes)
            platform::setClipboardText(tipsText(gridRows(grid_, Table::TipData), g_TG_sAktWoche, banks));
    });
    connect(week, &TipWeekPanel::hitsTextClicked, this, [this] {
        if (yvMsgBoxText(roundMailQuestion(true), vbYesNo, QStringLiteral("Text mit Treffer erstellen")) == vbYes)
            platform::setClipboardText(hitsText(gridRows(grid_, Table::TipData), g_TG_sVorWoche));
    });
    connect(week, &TipWeekPanel::packingSlipClicked, this, [this] {
        preselectListPrinter();
        if (DRUCKEN_FUNC_sDruckerAuswählen(this, 1, QString()).section(QLatin1Char(','), 0, 0) != QLatin1String("ABBRUCH"))
            printPackingSlip(gridRows(grid_, Table::TipData));
    });
    start();
}

void frm3TGTippdaten::loadTable()
{
    const TableFile f = readTable(g_TG_sDateiTippDaten, Table::TipData);
    if (!usableOrTell(f))
        return;
    fillGrid(grid_, Table::TipData, loadTipData(f, false, g_TG_sAktJahr, g_TG_sAktWoche).rows);
}

bool frm3TGTippdaten::saveTable()
{
    const auto rows = gridRows(grid_, Table::TipData);
    // Saved unchanged, the file keeps its bytes (the occupancy check writes its counts right-aligned).
    const TableFile f = readTable(g_TG_sDateiTippDaten, Table::TipData);
    const bool unchanged = f.exists && f.ok && loadTipData(f, false, g_TG_sAktJahr, g_TG_sAktWoche).rows == rows;
    if (!unchanged && !writeTableOrTell(g_TG_sDateiTippDaten, tipDataLines(rows, {}), QStringLiteral("Tippdaten")))
        return false;
    // every tip entered here gets its place in the quarter's list of the statements
    completeTipList(g_TG_sDateiListe, g_TG_sDateiTippDaten);
    return true;
}

void frm3TGTippdaten::addRow()
{
    const QString j = YV_FUNC_sJahrWoche(platform::today());
    QStringList cells{j.left(4), j.right(2), QStringLiteral("Q"), QStringLiteral("13DW"), QStringLiteral("0"), QStringLiteral("*")};
    for (int i = 0; i < 4; ++i)
        cells << QStringLiteral("0");
    for (int i = 0; i < 5; ++i)
        cells << QStringLiteral("0,00");
    const int row = beginNewRow();
    setGridRow(grid_, Table::TipData, row, cells);
    grid_->setCurrentCell(row, syndicate::columns::kTG_Name);
}

// A tip's name fixes its kind as it does for the bookings: the occupancy check matches the
// bookings by name and kind, so a tip typed with another kind would never find its shares.
void frm3TGTippdaten::rowStored(int row)
{
    const QString kind = kindForName(grid_->cellText(row, syndicate::columns::kTG_Name).trimmed());
    if (!kind.isEmpty() && grid_->cellText(row, syndicate::columns::kTGAnzDW).trimmed() != kind)
        grid_->setCellText(row, syndicate::columns::kTGAnzDW, kind);
}

void frm3TGTippdaten::markWeek(bool open)
{
    for (int r = 1; r <= grid_->gridRowCount(); ++r) {
        if (grid_->cellText(r, syndicate::columns::kVA_Jahr) != g_TG_sAktJahr || grid_->cellText(r, syndicate::columns::kVA_Woche) != g_TG_sAktWoche)
            continue;
        const QString mark = grid_->cellText(r, syndicate::columns::kKZ_Fertig).trimmed();
        if (open && mark.isEmpty())
            grid_->setCellText(r, syndicate::columns::kKZ_Fertig, QStringLiteral("*"));
        else if (!open && mark == QLatin1String("*"))
            grid_->setCellText(r, syndicate::columns::kKZ_Fertig, QString());
    }
}
