#include "tipwindow/fixture_list_button.h"

#include "core/bettype_values.h"
#include "core/recent_tips.h"
#include "evaluation/fixture_archive.h"
#include "evaluation/result_entry.h"
#include "evaluation/tip_fixture_grid.h"
#include "fixtures/fixture_list.h"
#include "platform/file_dialog.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/popup_menu.h"

#include <QAction>

namespace tipwindow {

FixtureListButton::FixtureListButton(evaluation::TipFixtureGrid& grid, QWidget* parent)
    // Not "&Spiel- plan": Alt+S belongs to the sequence filter of this window, and the button fits "Spielplan" on one line.
    : QPushButton(QStringLiteral("Spielplan"), parent), grid_(grid)
{
    setObjectName(QStringLiteral("cmdSpielplanDesTipps"));
    widgets::setTag(this, QStringLiteral("0,Spielplan/Prognose/Ergebnisse laden, einsetzen, übertragen"));
    menu_ = new widgets::PopupMenu(this);
    // No stored captions such as "Toto-KZ eingeben": the items are captioned each time the menu opens.
    for (int i = 1; i <= 11; ++i)
        widgets::connectMenuItem(menu_->addAction(QString()), this, [this, i] { itemChosen(i); });
    connect(menu_, &QMenu::aboutToShow, this, &FixtureListButton::fillMenu);
    setMenu(menu_);
}

void FixtureListButton::fillMenu()
{
    const std::array<QString, 3> stored = {evaluation::storedListId(2), evaluation::storedListId(1), evaluation::storedListId(3)};
    const auto items = evaluation::archiveMenu(g_SPIELPLAN_sVAKennung, stored);
    const QList<QAction*> actions = menu_->actions();
    for (int i = 0; i < 11 && i < actions.size(); ++i) {
        const bool separator = items[std::size_t(i)].caption == QLatin1String("-");
        actions[i]->setSeparator(separator);
        actions[i]->setText(separator ? QString() : items[std::size_t(i)].caption);
        actions[i]->setVisible(items[std::size_t(i)].visible);
    }
}

void FixtureListButton::itemChosen(int iItem)
{
    if (iItem == 3 || iItem == 6 || iItem < 1 || iItem > 11)
        return;
    exchange(iItem, true);
}

void FixtureListButton::exchange(int iModus, bool logFrage)
{
    evaluation::ArchiveWindow a;
    a.sEventId = g_SPIELPLAN_sVAKennung;
    a.showGrid = [this] { grid_.SPIELPLAN_GridSpielplan_Anzeigen(); };
    a.takeOverGrid = [this] { grid_.SPIELPLAN_GridSpielplan_Übernehmen(); };
    a.snapshot = [this] { return grid_.SPIELPLAN_FUNC_sGridSpielplanInhalt(); };
    a.editFirstResult = [this](const widgets::ColumnKey& key) {
        // The first game result entry takes, cancelled games skipped by the bet type's rule;
        // its cell opens for typing, so that a run of entries starts there.
        const int g = evaluation::nextResultGame(evaluation::resultCellsFromFixtureList(), 0);
        if (g < 1)
            return;
        grid_.editCell(g, key);
    };
    // A reload changes the list and the results, never the rows or settings of the tip.
    a.refreshViews = [this] { emit viewsStale(); };
    a.chooseFile = [this] {
        const QString code = g_WETTART_sWettartKZ;
        platform::FileDialogRequest r;
        r.title = QStringLiteral("Öffnen...");
        r.filter = code + QStringLiteral("*.INI|") + code + QStringLiteral("*.ini|");
        r.startFolder = g_WETTART_sSpielplanOrdner;
        return programFormOfPath(platform::askFileName(r, this));
    };
    a.transferPrognosisToPlan = [this] { emit prognosisTransferWanted(); };
    bool cancelled = false;
    evaluation::SPIELPLAN_Tipp_Spielplan_Mit_Archiv_Abgleichen(a, iModus, logFrage, cancelled);
}

} // namespace tipwindow
