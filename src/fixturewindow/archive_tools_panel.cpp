#include "fixturewindow/archive_tools_panel.h"

#include "core/control_hints.h"
#include "fixtures/results_history.h"
#include "fixturewindow/level_files_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

namespace fixturewindow {

namespace {

QPushButton* toolButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setToolTip(hint);
    return b;
}

} // namespace

ArchiveToolsPanel::ArchiveToolsPanel(ArchiveToolRoles roles, QWidget* parent) : QWidget(parent), tools_(std::move(roles))
{
    setObjectName(QStringLiteral("pnlArchivwerkzeuge"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    cmdErrechneQuotenNiveau_ = toolButton(this, QStringLiteral("cmdErrechneQuotenNiveau"), QStringLiteral("Errechnung Quotenniveau"),
                                          QStringLiteral("Quotenniveau-Tabellen aus dem Archiv errechnen"));
    connect(cmdErrechneQuotenNiveau_, &QPushButton::clicked, this, [this] { tools_.recomputeOddsLevel(); });
    cmdInfoQuoten_ = toolButton(this, QStringLiteral("cmdInfoQuoten"), QStringLiteral("Info Quoten"),
                                QStringLiteral("Quoteninformation und Umrechnung DE13 nach GE13"));
    connect(cmdInfoQuoten_, &QPushButton::clicked, this, [this] { tools_.showOddsInfo(); });
    row->addWidget(cmdErrechneQuotenNiveau_);
    row->addWidget(cmdInfoQuoten_);
    const QString werkzeuge[4][2] = {{}, {QStringLiteral("DE13 als GE13"), QStringLiteral("Archiv DE13 als GE13 kopieren")},
                                     {QStringLiteral("Gewinnzahlen"), QStringLiteral("Gewinnzahlen aus Gewinndaten erstellen")},
                                     {QStringLiteral("Bankenstatistik"), QStringLiteral("Bankenstatistik drucken")}};
    for (int i = 1; i <= 3; ++i) {
        Command_[i] = toolButton(this, QStringLiteral("Command%1").arg(i), werkzeuge[i][0], werkzeuge[i][1]);
        row->addWidget(Command_[i]);
        connect(Command_[i], &QPushButton::clicked, this, [this, i] { tools_.runTool(i); });
    }
    // The result history files are written when the button gets the focus, as a click does.
    cmdPrognosenHeader_ = toolButton(this, QStringLiteral("cmdPrognosenHeader"), QStringLiteral("Prognosen-Auswertung"),
                                     QStringLiteral("Gewinnzahlen-Dateien aus dem Archiv schreiben"));
    cmdPrognosenHeader_->installEventFilter(this);
    row->addWidget(cmdPrognosenHeader_);
    setSizePolicy(cmdPrognosenHeader_->sizePolicy());
}

void ArchiveToolsPanel::writeSpecialStatistics()
{
    // The run's progress goes into the status bar: the button keeps its own caption.
    tools_.writeSpecialStatistics([](const QString& caption) { core::setStatusPanelText(2, QStringLiteral("Spezialstatistik: ") + caption); });
}

void ArchiveToolsPanel::printLimitTables() { tools_.printLimitTables(); }

void ArchiveToolsPanel::runLevelFiles(const LevelFilesPanel* levelFiles)
{
    connect(levelFiles, &LevelFilesPanel::writeHitClasses, this,
            [this](int r, int von, int bis, int fav) { tools_.writeHitClasses(r, von, bis, fav); });
    connect(levelFiles, &LevelFilesPanel::writeFavouriteSeries, this, [this](int r) { tools_.writeFavouriteSeries(r); });
    connect(levelFiles, &LevelFilesPanel::writeWeekDetails, this, [this](int r, int von, int bis) { tools_.writeWeekDetails(r, von, bis); });
    connect(levelFiles, &LevelFilesPanel::printFilterStatistics, this, [this](int r, int fav) { tools_.printFilterStatistics(r, fav); });
}

bool ArchiveToolsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmdPrognosenHeader_ && event->type() == QEvent::FocusIn)
        SPIELPLAN_Gewinnzahlen_Dateien_Schreiben();
    return QWidget::eventFilter(watched, event);
}

} // namespace fixturewindow
