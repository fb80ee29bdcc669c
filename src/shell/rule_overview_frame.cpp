// "Übersicht Regelungen": the validity of every prize rule of the bet type.
#include "shell/rule_overview_frame.h"

#include "bettypes/rule_overview.h"
#include "core/bettype_values.h"
#include "shell/grid_columns.h"
#include "shell/settings_controls.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace shell::settingsui;

namespace shell {

namespace {

// The key is held by reference, so the column key objects must live as long as this table.
struct RuleColumn {
    const widgets::ColumnKey& key;
    const char* caption;
    int width;
};
// The order is binding: index 0 is the rule number, and 1 to 6 are the iSpalte values of
// showValidity. The value array in fill follows the same order, so a change here has to be made
// there too.
const RuleColumn kSpalten[7] = {
    {columns::kNr, "Nr", 300},
    {columns::kBeginnjahr, "VonJahr", 750},
    {columns::kBeginnwoche, "WW", 500},
    {columns::kVondatum, "Beginndatum", 1100},
    {columns::kEndejahr, "BisJahr", 750},
    {columns::kEndewoche, "WW", 500},
    {columns::kBisdatum, "Endedatum", 1100},
};

} // namespace

// The buttons only emit signals and change no rule themselves. Which of them can be pressed is set
// later by showBrowsing, showRuleChoices and showEditing.
RuleOverviewFrame::RuleOverviewFrame(QWidget* parent) : QGroupBox(QStringLiteral("Übersicht Regelungen"), parent)
{
    setObjectName(QStringLiteral("frameWettartRegelungen"));
    auto* lr = new QVBoxLayout(this);
    lr->addWidget(new QLabel(QStringLiteral("Bei einer Änderung in der Ausschüttung oder beim Einsatz muss eine neue Regel angelegt werden"), this));
    auto* gridTitel = named(new QLabel(QStringLiteral("Gültigkeitszeitraum für die Regel"), this), QStringLiteral("lblGridWettartRegelungen"));
    QFont fett = gridTitel->font();
    fett.setBold(true);
    gridTitel->setFont(fett);
    lr->addWidget(gridTitel);
    grid_ = named(new widgets::DataGrid(this), QStringLiteral("gridWettartRegelungen"));
    widgets::setTag(grid_, QStringLiteral("0,Übersicht über alle bisherigen Regelungen dieser Wettart"));
    for (const auto& s : kSpalten)
        grid_->addColumn(s.key, QString::fromUtf8(s.caption), s.width);
    lr->addWidget(grid_, 1);
    auto* knoepfe = new QHBoxLayout;
    cmdNeuanlage_ = button(this, QStringLiteral("cmdRegelungNeuanlage"), QStringLiteral("Regelung neuanlegen"));
    cmdBearbeiten_ = button(this, QStringLiteral("cmdRegelungBearbeiten"), QStringLiteral("Regelung bearbeiten"));
    cmdLöschen_ = button(this, QStringLiteral("cmdRegelungLöschen"), QStringLiteral("Regelung &löschen"));
    cmdSpeichern_ = button(this, QStringLiteral("cmdRegelungSpeichern"), QStringLiteral("Regelung speichern"));
    cmdAbbrechen_ = button(this, QStringLiteral("cmdRegelungAbbrechen"), QStringLiteral("Bearbeitung beenden"));
    for (auto* b : {cmdNeuanlage_, cmdBearbeiten_, cmdLöschen_, cmdSpeichern_, cmdAbbrechen_})
        knoepfe->addWidget(b);
    lr->addLayout(knoepfe);

    // Rows count from 1, so r > 0 drops reports without a data row. The flag filling_ holds back
    // reports caused by fill and selectQuietly, which the window would otherwise take for a choice
    // of the user.
    connect(grid_, &widgets::DataGrid::currentCellChanged, this, [this](int r, const widgets::ColumnKey&) {
        if (!filling_ && r > 0)
            emit ruleChosen(r);
    });
    connect(cmdNeuanlage_, &QPushButton::clicked, this, &RuleOverviewFrame::addWanted);
    // The row number can be sent as the rule number because fill puts rule n into row n.
    connect(cmdBearbeiten_, &QPushButton::clicked, this, [this] { emit editWanted(grid_->currentRowNumber()); });
    connect(cmdSpeichern_, &QPushButton::clicked, this, &RuleOverviewFrame::saveWanted);
    connect(cmdAbbrechen_, &QPushButton::clicked, this, &RuleOverviewFrame::cancelWanted);
    connect(cmdLöschen_, &QPushButton::clicked, this, [this] { emit deleteWanted(grid_->currentRowNumber()); });
}

// The grid is a child widget and is deleted by the QWidget base destructor, after this class's own
// part has ended. A report arriving then would run the handler on a frame already half destroyed.
RuleOverviewFrame::~RuleOverviewFrame() { disconnect(grid_, nullptr, this, nullptr); }

// Adds a row for each number from 1 to kMaxRules, even where no rule exists, which keeps row and
// rule numbers equal. holdsRule tells the used rows from the empty ones.
void RuleOverviewFrame::fill()
{
    filling_ = true;
    grid_->setLockUpdate(true);
    grid_->clearRows();
    const bettypes::RuleOverview o = bettypes::readOverview(g_WETTART_sWettartIni);
    for (int n = 1; n <= bettypes::kMaxRules; ++n) {
        const int r = grid_->addRow();
        const QString werte[7] = {QString::number(n), o[n].beginYear, o[n].beginWeek, o[n].beginDate,
                                  o[n].endYear,       o[n].endWeek,   o[n].endDate};
        for (int c = 0; c < 7; ++c)
            grid_->setCellText(r, kSpalten[c].key, werte[c]);
        grid_->setCellBold(r, columns::kNr, true);
    }
    // The lock has to be released before the refresh that shows the finished rows.
    grid_->setLockUpdate(false);
    grid_->refresh();
    grid_->widenColumnsToContents(); // the headings in the platform's font
    // Cleared last, so that reports during the whole rebuild are dropped. The window therefore
    // hears nothing of the row that is current afterwards and has to ask currentRule or set one
    // itself.
    filling_ = false;
}

// The flag ends as false instead of returning to its former value, so a call in the middle of fill
// would end the silence there too early.
void RuleOverviewFrame::selectQuietly(int n)
{
    filling_ = true;
    grid_->setCurrentCell(n, columns::kNr);
    filling_ = false;
}

int RuleOverviewFrame::currentRule() const { return grid_->currentRowNumber(); }

// With logAktiv true the edit and delete buttons keep their state. After showEditing has disabled
// them, showRuleChoices is needed to bring them back.
void RuleOverviewFrame::showBrowsing(bool logAktiv, bool logNeuErlaubt)
{
    cmdSpeichern_->setEnabled(false);
    cmdAbbrechen_->setEnabled(false);
    grid_->setEnabled(logAktiv);
    if (!logAktiv)
        for (auto* b : {cmdNeuanlage_, cmdBearbeiten_, cmdLöschen_})
            b->setEnabled(false);
    else
        cmdNeuanlage_->setEnabled(logNeuErlaubt);
}

void RuleOverviewFrame::showRuleChoices(bool logLöschen, bool logBearbeiten)
{
    cmdLöschen_->setEnabled(logLöschen);
    cmdBearbeiten_->setEnabled(logBearbeiten);
}

// Locks the list as well, so the user cannot move to another rule while one is being edited. Only
// saving and cancelling stay open, and showBrowsing ends this state.
void RuleOverviewFrame::showEditing()
{
    for (QWidget* w : std::initializer_list<QWidget*>{grid_, cmdNeuanlage_, cmdBearbeiten_, cmdLöschen_})
        w->setEnabled(false);
    cmdSpeichern_->setEnabled(true);
    cmdAbbrechen_->setEnabled(true);
}

// Changes the grid only, not the file. iSpalte indexes the column table directly: 4 is "BisJahr",
// while 0 would overwrite the rule number.
void RuleOverviewFrame::showValidity(int n, int iSpalte, const QString& s) { grid_->setCellText(n, kSpalten[iSpalte].key, s); }

// The begin year alone decides, and it is read from the grid. A year put there by showValidity
// counts even before it is saved.
bool RuleOverviewFrame::holdsRule(int r) const { return !grid_->cellText(r, columns::kBeginnjahr).isEmpty(); }

} // namespace shell
