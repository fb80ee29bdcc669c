#include "syndicate/frm3tgvadaten.h"

#include "core/message_box.h"
#include "syndicate/syndicate_calendar.h"
#include "syndicate/syndicate_grids.h"
#include "syndicate/syndicate_state.h"
#include "widgets/data_grid.h"
#include "syndicate/grid_columns.h"

#include <QDate>

using namespace syndicate;

frm3TGVADaten::frm3TGVADaten(QWidget* parent)
    : SyndicateTableWindow(Table::DrawData, QStringLiteral("gridTGVADatenMitQuoten"), QStringLiteral("VA-Datum und Quoten"),
                            QStringLiteral("VADaten"), parent)
{
    setObjectName(QStringLiteral("frm3TGVADaten"));
    start();
}

void frm3TGVADaten::loadTable()
{
    const TableFile f = readTable(g_TG_sDateiVADaten, Table::DrawData);
    if (!usableOrTell(f))
        return;
    fillGrid(grid_, Table::DrawData, loadDrawData(f).rows, true);
}

bool frm3TGVADaten::saveTable()
{
    const auto rows = gridRows(grid_, Table::DrawData);
    // Saved unchanged, the file keeps its bytes.
    if (const TableFile f = readTable(g_TG_sDateiVADaten, Table::DrawData); f.exists && f.ok && loadDrawData(f).rows == rows)
        return true;
    return writeTableOrTell(g_TG_sDateiVADaten, drawDataLines(rows), QStringLiteral("VA-Daten"));
}

void frm3TGVADaten::addRow()
{
    const int last = grid_->gridRowCount();
    // An empty table begins with the current syndicate week.
    const QString after = last > 0 ? grid_->cellText(last, syndicate::columns::kAbgabedatum)
                                   : fridayOfWeek(g_TG_sAktJahr.toInt(), g_TG_sAktWoche.toInt()).addDays(-7).toString(QStringLiteral("dd.MM.yyyy"));
    const auto cells = drawRowAfter(after);
    if (!cells) {
        yvMsgBoxText(QStringLiteral("Eine neue Zeile braucht in der letzten Zeile ein gültiges Abgabedatum (TT.MM.JJJJ)."),
                     vbOKOnly | vbExclamation, QStringLiteral("VA-Daten"));
        return;
    }
    const QDate d = QDate::fromString(cells->at(2), QStringLiteral("dd.MM.yyyy"));
    QStringList row = *cells;
    row << d.toString(QStringLiteral("dd.MM.yyyy")) << d.addDays(3).toString(QStringLiteral("dd.MM.yyyy")) << QString()
        << QStringLiteral("0,00") << QStringLiteral("0,00") << QStringLiteral("0,00") << QStringLiteral("0,00");
    const int r = beginNewRow();
    setGridRow(grid_, Table::DrawData, r, row);
    grid_->setCurrentCell(r, syndicate::columns::kVA_Jahr);
}
