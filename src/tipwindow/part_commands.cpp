/*
 * Turns clicks on the function bar, the create frame and their menus into actions: changing the
 * part, running the filtering, printing or leaving the tip. The constructor makes the connections;
 * after that the handlers work through PartArrangement, the life cycle and the filter pipeline,
 * with the globals for current part, title and function number as shared state. Wherever a
 * finished tip is to be run again, the results are first reset from a chosen part, and the run
 * follows. Values still being typed in the plan grid are committed before they are needed.
 */
#include "tipwindow/part_commands.h"

#include "core/bettype_values.h"
#include "core/main_state.h"
#include "core/recent_tips.h"
#include "core/startup_tables.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "evaluation/tip_fixture_grid.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_ops.h"
#include "filters/block_help.h"
#include "filters/pipeline.h"
#include "filters/run_context.h"
#include "filters/tip_counts_panel.h"
#include "filters/tip_create_panel.h"
#include "filters/tip_window_state.h"
#include "printing/tip_list_printout.h"
#include "systems/window_link.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipplan/tip_state.h"
#include "tipwindow/part_arrangement.h"
#include "tipwindow/tip_life_cycle.h"
#include "widgets/popup_menu.h"

#include <QMenu>

namespace tipwindow {

PartCommands::PartCommands(const Parts& parts, const filters::RunContext& run, QObject* parent) : QObject(parent), p_(parts), run_(run)
{
    buildPrintMenu();
    connect(p_.functions, &filters::ProgramFunctionBar::functionClicked, this, &PartCommands::functionClicked);
    connect(p_.create, &filters::TipCreatePanel::createClicked, this, &PartCommands::createRows);
    connect(p_.create, &filters::TipCreatePanel::editClicked, this, &PartCommands::releaseForEditing);
    // The create button's menu: a run from the part shown or from the start, without the
    // question of the plain click; the hint switch is the auxiliary menu's.
    auto runFrom = [this](const QString& sTeilKZ) {
        // The order matters: the typed value has to be in the plan before the results are reset,
        // and the reset has to precede the run that rebuilds them.
        p_.planGrid->commitEdit();
        FILTERUNG_FUNC_logTippZurücksetzenAb(run_, sTeilKZ);
        TIPP_Gesamt_Filterung_Durchführen(run_);
    };
    // The part code is read when the menu item is chosen, not when the connection is made, so the
    // run starts from the part open at that moment.
    connect(p_.create, &filters::TipCreatePanel::filterFromPartChosen, this, [runFrom] { runFrom(g_MAIN_sFensterKZ); });
    connect(p_.create, &filters::TipCreatePanel::completeRunChosen, this, [runFrom] { runFrom(QStringLiteral("TP")); });
    connect(p_.create, &filters::TipCreatePanel::hintSwitchChosen, this, &PartCommands::hintSwitchWanted);
    // A double click on the create frame runs from the start without the question.
    connect(p_.create, &filters::TipCreatePanel::frameDoubleClicked, this, [this] {
        // Ignored on a locked tip or during a run. The reset comes before createRows() because
        // that method asks its question only when no rows need to be created.
        if (!g_TIPP_logTippGesperrt && !g_TIPP_logFilterungLäuft) {
            FILTERUNG_FUNC_logTippZurücksetzenAb(run_, QStringLiteral("TP"));
            createRows();
        }
    });
    // The invitation appears only on an unlocked tip, but leaving the button clears it in either
    // state, so it cannot stay on if the tip is locked in between.
    connect(p_.create, &filters::TipCreatePanel::editButtonHovered, this, [this](bool entered) {
        if (entered && !g_TIPP_logTippGesperrt)
            p_.create->showEditInvitation(true);
        else if (!entered)
            p_.create->showEditInvitation(false);
    });
}

// The print button's arrow opens the print menu.
void PartCommands::buildPrintMenu()
{
    auto* printMenu = new widgets::PopupMenu(p_.functions);
    printMenu->setObjectName(QStringLiteral("mnuProgrammfunktion_9"));
    const char16_t* const printItems[] = {u"Tippscheine drucken", u"Tippliste drucken", u"Tippliste als PDF erstellen"};
    // k counts from 1 because it is also the item number that printItemChosen expects; only the
    // text array is read with k - 1.
    for (int k = 1; k <= 3; ++k) {
        QAction* item = printMenu->addAction(QString::fromUtf16(printItems[k - 1]));
        item->setObjectName(QStringLiteral("mnuProgrammfunktion_9_%1").arg(k));
        widgets::connectMenuItem(item, this, [this, k] { printItemChosen(k); });
    }
    p_.functions->setPrintMenu(printMenu);
    // Slip printing closes this window for its own: while that window is not part of the
    // program, its button and item stay disabled instead of closing the tip for nothing.
    const auto enableSlipPrinting = [this, printMenu] {
        const bool available = systems::windowAvailable(QStringLiteral("frm3ScheinDruck"));
        // Takes slip printing to be the first item, so the order of printItems must not change
        // without this line.
        printMenu->actions().constFirst()->setEnabled(available);
        p_.functions->setSlipPrintingEnabled(available);
    };
    enableSlipPrinting();
    // Availability is tested again at each opening, so the item follows a change since
    // construction. The print button is marked at the same time.
    connect(printMenu, &QMenu::aboutToShow, this, [this, enableSlipPrinting] {
        p_.functions->BLOCKFILTER_Programmfunktionen_Beschriften(9);
        enableSlipPrinting();
    });
}

void PartCommands::functionClicked(int iIndex)
{
    p_.planGrid->commitEdit(); // a value still being typed is kept
    // Parts that are not block parts leave 99 here, which is no block kind. arrange() sets the new
    // part's own value afterwards; for printing and leaving, the 0 stays.
    if (g_BLOCKFILTER_iFilterArtNr == 99)
        g_BLOCKFILTER_iFilterArtNr = 0;
    if (iIndex == 0) {
        p_.parts->arrange(QStringLiteral("TP"));
    } else if (iIndex >= 1 && iIndex <= 4) {
        // The part is already open, so its block is not checked and displayed again. The
        // comparison works because function and button numbers agree for 1 to 4.
        if (g_BLOCKFILTER_iProgrammfunktion == iIndex)
            return;
        // Block kinds count from 0: button 3 gives k = 2, the kind that arrange() sets for "SQ".
        const int k = iIndex - 1;
        p_.parts->arrange(PartArrangement::partOfButton(iIndex));
        // Follows arrange(), which has set the kind and frame titles for the new part. The block
        // number is read only after the check.
        BLOCKFILTER_Aktuellen_Block_Prüfen(k, k);
        BLOCKFILTER_Filterblock_Anzeigen(run_, g_BLOCKFILTER_iAktBlockNr[k]);
        p_.fixtureGrid->SPIELPLAN_GridSpielplan_Spielauswahl_Färben(0);
    } else if (iIndex >= 5 && iIndex <= 7) {
        p_.parts->arrange(PartArrangement::partOfButton(iIndex));
    } else if (iIndex == 8) {
        // The evaluation opens only when the rows are complete. Otherwise a run is offered, and
        // this branch does not switch to "GW" itself, even after a yes.
        if (!p_.create->rowsMustBeCreated()) {
            p_.parts->arrange(QStringLiteral("GW"));
            return;
        }
        // Entry 0 is empty and the text starts at 1, so the 3 passed below is the index of the
        // last line.
        QStringList z{QString(), QStringLiteral("Die Tippreihen sind noch nicht vollständig erzeugt."),
                            QStringLiteral("Die Gewinnauswertung kann deshalb nicht durchgeführt"),
                            QStringLiteral("werden. Sollen die Tippreihen jetzt erzeugt werden?")};
        const QString title = QStringLiteral("Tipp ") + g_TIPP_sAktTippOhnePfad + QStringLiteral(" unvollständig");
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 3), vbYesNo, title) == vbYes)
            TIPP_Gesamt_Filterung_Durchführen(run_);
    } else if (iIndex == 9) {
        p_.functions->BLOCKFILTER_Programmfunktionen_Beschriften(9);
        printItemChosen(1);
    } else if (iIndex == 10) {
        // askLeave() returning false keeps the tip open; the window is closed only after it has
        // agreed.
        if (p_.lifeCycle->askLeave(QStringLiteral("Soll das Programm vorerst noch nicht verlassen werden,")))
            p_.lifeCycle->closeQuietly();
    }
}

void PartCommands::printItemChosen(int iItem)
{
    if (iItem == 1) {
        // Tested here as well because button 9 calls this method directly, without the menu
        // opening first.
        if (!systems::windowAvailable(QStringLiteral("frm3ScheinDruck")))
            return;
        if (!g_WETTART_logTippscheindruck) {
            yvMsgBoxText(QStringLiteral("Für diese Wettart ist lt. Wettart-Stammdaten kein Tippscheindruck möglich"), vbOKOnly,
                         QStringLiteral("Nicht möglich"));
            return;
        }
        // Asked only after both checks have passed, so nobody is asked to leave the tip for a
        // printout that can't be made. Then the source is set to "Tipp", this window closes, and
        // the print window opens last.
        if (!p_.lifeCycle->askLeave(QStringLiteral("Soll zum Tippscheindruck noch nicht gewechselt werden,")))
            return;
        g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
        p_.lifeCycle->closeQuietly();
        systems::openWindow(QStringLiteral("frm3ScheinDruck"));
    } else if (iItem == 2) {
        DRUCKEN_Tippliste_Drucken(p_.window);
    } else if (iItem == 3) {
        DRUCKEN_Tippliste_Als_PDF_Speichern(p_.window);
    }
}

// Runs the creation at once when rows are missing; when they are complete, it asks first and
// resets the results from the part agreed on.
void PartCommands::createRows()
{
    p_.planGrid->commitEdit();
    // Unlike PartArrangement::arrange, which leaves an empty plan empty, a run fills it with
    // banks. Both fillings come before the completeness test, so the test sees the plan that will
    // be used.
    filters::fillEmptyPlanWithBanks(run_);
    TIPPPLAN_Leere_Spiele_Mit_Bank_Füllen();
    if (!p_.create->rowsMustBeCreated()) {
        const QString title = QStringLiteral("Tipp-Erstellung durchführen");
        // From the plan part there is only one starting point, so yes or no is enough. Refusing
        // returns before anything is reset.
        if (g_MAIN_sFensterKZ == QLatin1String("TP")) {
            QStringList z{QString(), QStringLiteral("Die Tippreihen sind bereits vollständig erstellt worden. Dennoch kann"),
                                QStringLiteral("die Tipp-Erstellungsprozedur erneut komplett durchgeführt werden.\r\n"),
                                QStringLiteral("Soll die Tipp-Erstellung durchgeführt werden?")};
            if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 3), vbYesNo, title) != vbYes)
                return;
            FILTERUNG_FUNC_logTippZurücksetzenAb(run_, QStringLiteral("TP"));
        } else {
            QStringList z{QString(), QStringLiteral("Die Tippreihen sind bereits vollständig erstellt worden. Dennoch kann"),
                                QStringLiteral("die Tipp-Erstellungsprozedur erneut durchgeführt werden. Sie können "),
                                QStringLiteral("dabei wählen, ab welchem Zustand die Tipp-Erstellung gestartet werden"),
                                QStringLiteral("soll, bei [JA] von Anfang an, bei [NEIN] ab ") + g_MAIN_sFensterTitel + QStringLiteral("\r\n"),
                                QStringLiteral("Soll die Tipp-Erstellung komplett durchgeführt werden?")};
            // Three outcomes: yes resets from "TP", no resets from the current part, and cancel
            // leaves the results alone. In the sequence part, for example, no passes "SQ".
            const int answer = yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 5), vbYesNoCancel, title);
            if (answer == vbCancel)
                return;
            FILTERUNG_FUNC_logTippZurücksetzenAb(run_, answer == vbYes ? QStringLiteral("TP") : g_MAIN_sFensterKZ);
        }
    }
    // Reached directly when rows were missing, or after the reset when the user agreed to a
    // repeat.
    TIPP_Gesamt_Filterung_Durchführen(run_);
}

void PartCommands::releaseForEditing()
{
    // Stays "TZ" when the window title matches none of the eight names. The search goes by title,
    // not by code, so the titles set in arrange() must match g_FILTERUNG_sTeilName exactly.
    QString sTeil = QStringLiteral("TZ");
    for (int j = 0; j <= 7; ++j)
        if (g_FILTERUNG_sTeilName[j] == g_MAIN_sFensterTitel)
            sTeil = g_FILTERUNG_sTeilKZ[j];
    // The stored tip is released only if the hint returns true; otherwise it stays as it is.
    if (TIPP_Hinweis_Tippänderung_Anzeigen(sTeil))
        p_.create->releaseStoredTip();
}

} // namespace tipwindow
