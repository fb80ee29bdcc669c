#include "fixturewindow/frm3spielplan.h"

#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/utilities.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "fixtures/archive_roles.h"
#include "fixtures/bookmaker_import.h"
#include "fixtures/club_names.h"
#include "fixtures/country_table.h"
#include "fixtures/data_service.h"
#include "fixtures/fixture_list.h"
#include "fixtures/frm3spielplananlegenneu.h"
#include "fixtures/league_files.h"
#include "fixtures/new_fixture_list.h"
#include "fixtures/prediction_state.h"
#include "fixtures/results_history.h"
#include "fixturewindow/batch_conversion.h"
#include "fixturewindow/fixture_window_logic.h"
#include "fixturewindow/archive_commands.h"
#include "fixturewindow/club_exchange.h"
#include "fixturewindow/column_delete.h"
#include "fixturewindow/handicap_grid.h"
#include "fixturewindow/info_text.h"
#include "fixturewindow/kickoff_entry.h"
#include "fixturewindow/archive_tools_panel.h"
#include "fixturewindow/import_menu_panel.h"
#include "fixturewindow/level_files_panel.h"
#include "fixturewindow/list_print_panel.h"
#include "fixturewindow/tip_transfer_frame.h"
#include "fixturewindow/kickoff_schedule.h"
#include "fixturewindow/match_grid_entry.h"
#include "fixturewindow/result_rules.h"
#include "fixturewindow/results_entry.h"
#include "fixturewindow/stakes_frame.h"
#include "evaluation/result_entry.h"
#include "filters/result_row_forecast.h"
#include "fixturewindow/prediction_commands.h"
#include "platform/clipboard.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "predictions/conversions.h"
#include "predictions/evaluation.h"
#include "predictions/evaluation_panel.h"
#include "predictions/prediction_input_grids.h"
#include "predictions/prediction_tables.h"
#include "predictions/prognosis_grid.h"
#include "predictions/ranking.h"
#include "predictions/surprise_limits.h"
#include "fixturewindow/type_protection.h"
#include "fixturewindow/window_settings.h"
#include "core/control_hints.h"
#include "widgets/teardown.h"
#include "widgets/text_box.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/popup_menu.h"
#include "widgets/window_opener.h"
#include "widgets/screen_fit.h"
#include "fixturewindow/grid_columns.h"

#include <QAction>
#include <QApplication>
#include <cmath>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace fixturewindow {
namespace {
std::function<void()>& tipWindowOpener()
{
    static std::function<void()> opener;
    return opener;
}
} // namespace
void setTipWindowOpener(std::function<void()> opener) { tipWindowOpener() = std::move(opener); }
} // namespace fixturewindow

namespace {

const widgets::ColumnKey kMatchKeys[4]
    = {fixturewindow::columns::kLandKZ, fixturewindow::columns::kLiga, fixturewindow::columns::kHeim, fixturewindow::columns::kGast};

fixtures::GameTexts* matchArray(const widgets::ColumnKey& key)
{
    if (key == fixturewindow::columns::kLandKZ) return &g_SPIELPLAN_sLandKZ;
    if (key == fixturewindow::columns::kLiga) return &g_SPIELPLAN_sBemerkungen;
    if (key == fixturewindow::columns::kHeim) return &g_SPIELPLAN_sHeim;
    if (key == fixturewindow::columns::kGast) return &g_SPIELPLAN_sGast;
    if (key == fixturewindow::columns::kSpieldatum) return &g_SPIELPLAN_sSpieldatum;
    if (key == fixturewindow::columns::kSpielzeit) return &g_SPIELPLAN_sSpielzeit;
    return nullptr;
}

// The pool sign of a typed result: "1" home win, the draw symbol, "2" away win; empty when
// the text is no result.
QString signOfResult(const QString& result)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\s*:\\s*(\\d{1,2})\\s*$"));
    const auto m = re.match(result);
    if (!m.hasMatch())
        return QString();
    const int h = m.captured(1).toInt(), a = m.captured(2).toInt();
    return h > a ? QStringLiteral("1") : h < a ? QStringLiteral("2") : predictions::symbol(0);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& hint = QString())
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

// The head buttons over the prognosis grid's class columns, its Bombe column and its rank
// column, kept over their columns; in this window they only show their hints.
class PrognosisHeadRow : public QWidget {
public:
    PrognosisHeadRow(widgets::DataGrid* grid, QWidget* parent) : QWidget(parent), grid_(grid)
    {
        const struct {
            const char* name;
            const char* caption;
            const char* tag;
        } heads[3] = {{"cmdGtRhfProgHead", "A-B-C", "0,Die Grundtippreihenfolge für alle Spiele auf 1-0-2 bzw. 1-X-2 zurücksetzen"},
                      {"cmdBombeProgHead", "B", "0,Alle Bomben löschen"},
                      {"cmdRangFolgeProgHead", "RF", "0,Alle Rangfolgen zurücksetzen (1-x)"}};
        for (int i = 0; i < 3; ++i) {
            buttons_[i] = button(this, QString::fromLatin1(heads[i].name), QString::fromLatin1(heads[i].caption));
            widgets::setTag(buttons_[i], QString::fromUtf8(heads[i].tag));
        }
        setFixedHeight(buttons_[0]->sizeHint().height());
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, &PrognosisHeadRow::place);
        connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, this, &PrognosisHeadRow::place);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        place();
    }

private:
    void place()
    {
        using namespace fixturewindow::columns;
        const std::pair<widgets::ColumnKey, widgets::ColumnKey> spans[3] = {{kA_G, kC_Ü}, {kBombe, kBombe}, {kRF, kRF}};
        const int offset = grid_->x() + grid_->viewport()->x() - x();
        for (int i = 0; i < 3; ++i) {
            const int first = grid_->columnNumber(spans[i].first) - 1, last = grid_->columnNumber(spans[i].second) - 1;
            const int left = grid_->columnViewportPosition(first);
            buttons_[i]->setGeometry(offset + left, 0, grid_->columnViewportPosition(last) + grid_->columnWidth(last) - left, height());
        }
    }

public:
    const std::array<QPushButton*, 3>& buttons() const { return buttons_; }

private:
    widgets::DataGrid* grid_;
    std::array<QPushButton*, 3> buttons_{};
};

QLineEdit* headerBox(QWidget* parent, const QString& name)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setReadOnly(true);
    t->setMaximumWidth(110);
    return t;
}

} // namespace

frm3SpielPlan::frm3SpielPlan(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3SpielPlan"));
    setWindowTitle(QStringLiteral("KelvoraIII - Spielplan und Prognosen"));
    setWindowFlags((windowFlags() & ~Qt::WindowMinimizeButtonHint) | Qt::WindowMaximizeButtonHint);
    Form_Load();
}

void frm3SpielPlan::Form_Load()
{
    logFensterFüllen = true;
    // Everything but the command bar scrolls where the screen is too low for all of it.
    auto* inhalt = new QWidget(this);
    inhalt->setObjectName(QStringLiteral("inhalt"));
    auto* main = new QVBoxLayout(inhalt);
    main->setContentsMargins(0, 0, 0, 0);

    // Matches, kick-offs and results.
    frameSpielPlan = new QGroupBox(this);
    frameSpielPlan->setObjectName(QStringLiteral("frameSpielPlan"));
    widgets::setTag(frameSpielPlan, QStringLiteral("0,Alle Spielpaarungen mit Angaben zur Liga, Spielzeiten und Ergebnissen"));
    frameSpielPlan->installEventFilter(this);
    auto* sp = new QVBoxLayout(frameSpielPlan);
    auto* header = new QHBoxLayout;
    txtWWJJJJ = headerBox(frameSpielPlan, QStringLiteral("txtWWJJJJ"));
    // Begin and end show their weekday in front and their time as the box's unit text.
    const auto dateBox = [this](const QString& name) {
        auto* t = new widgets::TextBox(frameSpielPlan);
        t->setObjectName(name);
        t->setReadOnly(true);
        // Room for the date and its time as unit text ("20:30h bis").
        const QFontMetrics fm(t->font());
        t->setFixedWidth(fm.horizontalAdvance(QStringLiteral("88.88.8888")) + fm.horizontalAdvance(QStringLiteral("88:88h bis")) + 30);
        return t;
    };
    txtTTMMJJJJ = dateBox(QStringLiteral("txtTTMMJJJJ"));
    txtTTMMJJJJBis = dateBox(QStringLiteral("txtTTMMJJJJBis"));
    txtTTMMJJJJBis->installEventFilter(this);
    widgets::setTag(txtWWJJJJ, QStringLiteral("0,Veranstaltungswoche oder lfd. Veranstaltungsnummer und Jahr"));
    widgets::setTag(txtTTMMJJJJ, QStringLiteral("0,Beginndatum dieser Veranstaltung (wann das erste Spiel stattfindet)"));
    widgets::setTag(txtTTMMJJJJBis, QStringLiteral("0,Enddatum dieser Veranstaltung (wann das letzte Spiel stattfindet)"));
    const auto headerLabel = [this](const QString& name) {
        auto* l = new QLabel(frameSpielPlan);
        l->setObjectName(name);
        return l;
    };
    lblTTMMJJJJ = headerLabel(QStringLiteral("lblTTMMJJJJ"));
    lblTTMMJJJJBis = headerLabel(QStringLiteral("lblTTMMJJJJBis"));
    // A click on the caption rebuilds the total club-name file from the league files.
    lblVA = new QLabel(QStringLiteral("Veranstaltung:"), frameSpielPlan);
    lblVA->setObjectName(QStringLiteral("lblVA"));
    lblVA->installEventFilter(this);
    header->addWidget(lblVA);
    header->addWidget(txtWWJJJJ);
    txtNrSaison = headerBox(frameSpielPlan, QStringLiteral("txtNrSaison"));
    widgets::setTag(txtNrSaison, widgets::tag(txtWWJJJJ));
    header->addWidget(txtNrSaison);
    header->addWidget(lblTTMMJJJJ);
    header->addWidget(txtTTMMJJJJ);
    header->addWidget(lblTTMMJJJJBis);
    header->addWidget(txtTTMMJJJJBis);
    header->addStretch();
    // The closing line and the moment of the prognoses, under the event's dates.
    auto* closing = new QHBoxLayout;
    lblAbpfiffoderAnnahmeschluss = headerLabel(QStringLiteral("lblAbpfiffoderAnnahmeschluss"));
    lblAnnahmeschlussWochentag = headerLabel(QStringLiteral("lblAnnahmeschlussWochentag"));
    lblAnnahmeschlussDatum = headerLabel(QStringLiteral("lblAnnahmeschlussDatum"));
    lblAnnahmeschlussUhrzeit = headerLabel(QStringLiteral("lblAnnahmeschlussUhrzeit"));
    lblPrognoseVomWochentag = headerLabel(QStringLiteral("lblPrognoseVomWochentag"));
    lblPrognoseVomDatum = headerLabel(QStringLiteral("lblPrognoseVomDatum"));
    lblPrognoseVomUhrzeit = headerLabel(QStringLiteral("lblPrognoseVomUhrzeit"));
    for (QLabel* l : {lblAbpfiffoderAnnahmeschluss, lblAnnahmeschlussWochentag, lblAnnahmeschlussDatum, lblAnnahmeschlussUhrzeit})
        closing->addWidget(l);
    closing->addSpacing(24);
    closing->addWidget(new QLabel(QStringLiteral("Prognose vom"), frameSpielPlan));
    for (QLabel* l : {lblPrognoseVomWochentag, lblPrognoseVomDatum, lblPrognoseVomUhrzeit})
        closing->addWidget(l);
    closing->addStretch();
    const struct {
        QCheckBox** box;
        const char* name;
        QString caption;
        QString key;
        bool* flag;
        QString hint;
    } schutz[3] = {
        {&chkErgebnisSchutz, "chkErgebnisSchutz", QStringLiteral("Tore && Quoten nicht überschr."), QStringLiteral("Ergebnisschutz"),
         &g_SPIELPLAN_logErgebnisschutz, QString()},
        {&chkSpielplanSchutz, "chkSpielplanSchutz", QStringLiteral("Spielplan nicht überschreiben"), QStringLiteral("Spielplanschutz"),
         &g_SPIELPLAN_logSpielplanschutz,
         QStringLiteral("Bestimmen,ob der Spielplan incl. amtl. Tendenzen überschrieben werden darf, falls der heruntergeladene Spielplan schon besteht")},
        {&chkPrognoseSchutz, "chkPrognoseSchutz", QStringLiteral("Alle Prognosen schützen"), QStringLiteral("Prognoseschutz"),
         &g_SPIELPLAN_logPrognoseschutz,
         QStringLiteral("Bestimmen, ob die Prognosen überschrieben werden sollen, falls der heruntergeladene Spielplan schon besteht")},
    };
    for (const auto& c : schutz) {
        // "&&" is how a caption shows one "&"; a single one would underline the blank after it.
        auto* box = new QCheckBox(c.caption, frameSpielPlan);
        box->setObjectName(QString::fromLatin1(c.name));
        box->setToolTip(c.hint);
        box->setChecked(*c.flag);
        *c.box = box;
        closing->addWidget(box);
        const QString key = c.key;
        bool* flag = c.flag;
        connect(box, &QCheckBox::clicked, this, [this, key, flag](bool on) {
            *flag = on;
            INI_SetCheckBox(QStringLiteral("SPIEL-PLAN"), key, on ? 1 : 0, g_WETTART_sUserIni);
            if (flag == &g_SPIELPLAN_logPrognoseschutz) {
                SPIELPLAN_Prognoseschutz_Einlesen();
                showProtection();
                SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
            }
        });
    }
    sp->addLayout(header);
    sp->addLayout(closing);

    auto* grids = new QHBoxLayout;
    gridSpielplanSP = new widgets::DataGrid(frameSpielPlan);
    gridSpielplanSP->setObjectName(QStringLiteral("gridSpielplanSP"));
    gridSpielplanSP->addColumn(fixturewindow::columns::kNR, QStringLiteral("Nr"), 300, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridSpielplanSP->addColumn(fixturewindow::columns::kLandKZ, QStringLiteral("Land"), 540);
    gridSpielplanSP->addColumn(fixturewindow::columns::kLiga, QStringLiteral("Liga/Bemerkung"), 1600);
    gridSpielplanSP->addColumn(fixturewindow::columns::kHeim, QStringLiteral("Heim-Mannschaft"), 2000);
    gridSpielplanSP->addColumn(fixturewindow::columns::kStrich, QString(), 150, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridSpielplanSP->addColumn(fixturewindow::columns::kGast, QStringLiteral("Gast-Mannschaft"), 2000);
    // Each row's own number: sorting by it puts the rows back into match order.
    gridSpielplanSP->addColumn(fixturewindow::columns::kRF, QStringLiteral("RF"), 300, widgets::ColumnKind::Text, Qt::AlignRight);
    gridSpielplanSP->setColumnVisible(fixturewindow::columns::kRF, false);
    connect(gridSpielplanSP->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section + 1 == gridSpielplanSP->columnNumber(fixturewindow::columns::kLandKZ))
            gridSpielplanSP->sortRows(gridSpielplanSP->columnNumber(fixturewindow::columns::kRF));
    });
    for (const widgets::ColumnKey& k : kMatchKeys)
        gridSpielplanSP->setColumnEditable(k, true);
    widgets::setTag(gridSpielplanSP, QStringLiteral("0,Spielpaarungen: Länderkennzeichen, Liga/Bemerkung, Heim- und Gastmannschaft"));
    gridAnpfiffzeiten = new widgets::DataGrid(frameSpielPlan);
    gridAnpfiffzeiten->setObjectName(QStringLiteral("gridAnpfiffzeiten"));
    gridAnpfiffzeiten->addColumn(fixturewindow::columns::kSpieldatum, QStringLiteral("Datum"), 1100, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridAnpfiffzeiten->addColumn(fixturewindow::columns::kSpieltag, QStringLiteral("Tag"), 400, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridAnpfiffzeiten->addColumn(fixturewindow::columns::kSpielzeit, QStringLiteral("Zeit"), 600, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridAnpfiffzeiten->widenColumnFor(fixturewindow::columns::kSpieldatum, QStringLiteral("88.88.8888"));
    gridAnpfiffzeiten->widenColumnFor(fixturewindow::columns::kSpielzeit, QStringLiteral("88:88"));
    gridAnpfiffzeiten->setColumnEditable(fixturewindow::columns::kSpieldatum, true);
    gridAnpfiffzeiten->setColumnEditable(fixturewindow::columns::kSpielzeit, true);
    gridErgebnisse = new widgets::DataGrid(frameSpielPlan);
    gridErgebnisse->setObjectName(QStringLiteral("gridErgebnisse"));
    gridErgebnisse->addColumn(fixturewindow::columns::kTorErg, QStringLiteral("Erg."), 500, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridErgebnisse->addColumn(fixturewindow::columns::kTotoKZ, QStringLiteral("Tipp"), 480, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridErgebnisse->widenColumnFor(fixturewindow::columns::kTorErg, QStringLiteral("10:10"));
    gridErgebnisse->setColumnEditable(fixturewindow::columns::kTorErg, true);
    gridErgebnisse->setColumnEditable(fixturewindow::columns::kTotoKZ, true);
    widgets::setTag(gridErgebnisse, QStringLiteral("0,Tor-Ergebnisse und Toto-Kennzeichen der Spiele"));
    // Matches, kick-offs and results show every game of the bet type.
    for (widgets::DataGrid* g : {gridSpielplanSP, gridAnpfiffzeiten, gridErgebnisse}) {
        // The match grid's number column names the rows of all four side by side.
        g->verticalHeader()->hide();
        g->showRowsWithoutScrolling(predictions::games());
    }
    pnlHandicap_ = new fixturewindow::HandicapGrid(frameSpielPlan);
    pnlHandicap_->grid()->verticalHeader()->hide();
    pnlHandicap_->grid()->showRowsWithoutScrolling(predictions::games());
    pnlHandicap_->setCancelled([](int g) { return g_SPIELPLAN_sSpieltag[g] == u"XX"; });
    pnlHandicap_->setResultCheck([this](int g, const QString& h) { handicapResultCheck(g, h); });
    connect(pnlHandicap_, &fixturewindow::HandicapGrid::changed, this, [this] { SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen(); });
    connect(pnlHandicap_, &fixturewindow::HandicapGrid::rowMarked, this, [this](int g) { SPIELPLAN_Spielzeile_Hervorheben(g); });
    connect(pnlHandicap_, &fixturewindow::HandicapGrid::backOut, this, [this] {
        // Before the first handicap: the kick-off time of the last game.
        kickOffEntry_->goToCell(predictions::games(), 3);
    });
    // After the last sign: the first cell of the percentage prognosis grid.
    connect(pnlHandicap_, &fixturewindow::HandicapGrid::forwardOut, this, [this] { editFirstPercentage(); });
    frameEinsatz_ = new fixturewindow::StakesFrame(frameSpielPlan);
    frameEinsatz_->setShownPath([this] { return sAktSpielplanPfad; });
    connect(frameEinsatz_, &fixturewindow::StakesFrame::rowUnmarked, this, [this] { SPIELPLAN_Spielzeile_Hervorheben(0); });
    // The match grid takes the room the others leave; they keep the width of their columns.
    kickOffEntry_ = new fixturewindow::KickOffEntry(gridAnpfiffzeiten);
    for (widgets::DataGrid* g : {gridErgebnisse, pnlHandicap_->grid()})
        g->setFixedWidth(g->widthOfColumns());
    // The team columns share what the window leaves, never less than a long club name.
    for (const widgets::ColumnKey& k : {fixturewindow::columns::kHeim, fixturewindow::columns::kGast})
        gridSpielplanSP->widenColumnFor(k, QStringLiteral("Bayer 04 Leverkusen"));
    gridSpielplanSP->setMinimumWidth(gridSpielplanSP->widthOfColumns());
    for (const widgets::ColumnKey& k : {fixturewindow::columns::kHeim, fixturewindow::columns::kGast})
        gridSpielplanSP->horizontalHeader()->setSectionResizeMode(gridSpielplanSP->columnNumber(k) - 1, QHeaderView::Stretch);
    frameEinsatz_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // The column heads above the grids; all open the column-delete menu of cmdLandKZ.
    auto* heads = new QHBoxLayout;
    cmdLandKZ = new widgets::DropDownButton(QStringLiteral("LK"), frameSpielPlan);
    cmdLandKZ->setObjectName(QStringLiteral("cmdLandKZ"));
    widgets::setTag(cmdLandKZ, QStringLiteral("0,Alle Länderkennzeichen löschen"));
    for (int item = 1; item <= fixturewindow::kColumnDeleteItems; ++item)
        cmdLandKZ->addItem(QString::number(item), fixturewindow::columnDeleteCaption(item));
    connect(cmdLandKZ, &QToolButton::clicked, this, [this] { cmdLandKZ->openMenu(); });
    connect(cmdLandKZ, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { cmdLandKZ_MenuClick(i); });
    heads->addWidget(cmdLandKZ);
    unmarkOnFocus_ = {txtWWJJJJ, txtNrSaison, txtTTMMJJJJBis, cmdLandKZ};
    const struct {
        const char* name;
        const char* caption;
        const char* tag;
    } headButtons[] = {{"cmdBemerk", "Liga/Turnier", "0,Alle Liga-Einträge löschen"},
                       {"cmdMannschaften_0", "Heimmannschaft", "0,Alle Heim- und Gast-Mannschaften löschen"},
                       {"cmdMannschaften_1", "Gastmannschaft", "0,Alle Heim- und Gast-Mannschaften löschen"},
                       {"cmdErgebnis", "Tore KZ", "0,Tor-Ergebnisse und Toto-Kennzeichen löschen"}};
    // The kick-off head switches the kick-off grid between its narrow and its expanded form.
    cmdSpielbeginn = button(frameSpielPlan, QStringLiteral("cmdSpielbeginn"), QStringLiteral("Anpfiff"));
    widgets::setTag(cmdSpielbeginn, QStringLiteral("0,Anpfiffzeiten mit oder ohne Datum anzeigen"));
    connect(cmdSpielbeginn, &QPushButton::clicked, this, [this] {
        kickOffEntry_->setExpanded(!kickOffEntry_->expanded());
    });
    for (const auto& h : headButtons) {
        auto* b = button(frameSpielPlan, QString::fromLatin1(h.name), QString::fromUtf8(h.caption));
        widgets::setTag(b, QString::fromUtf8(h.tag));
        connect(b, &QPushButton::clicked, this, [this] { cmdLandKZ->openMenu(); });
        heads->addWidget(b);
        if (b->objectName() != u"cmdErgebnis")
            unmarkOnFocus_.append(b);
    }
    heads->insertWidget(heads->count() - 1, cmdSpielbeginn);
    heads->addStretch();
    sp->addLayout(heads);
    grids->addWidget(gridSpielplanSP, 1);
    grids->addWidget(gridAnpfiffzeiten, 0);
    grids->addWidget(gridErgebnisse, 0);
    grids->addWidget(pnlHandicap_, 0);
    grids->addWidget(frameEinsatz_, 0);
    sp->addLayout(grids);
    main->addWidget(frameSpielPlan, 0);
    connect(gridSpielplanSP, &widgets::DataGrid::cellEdited, this, [this](int r, const widgets::ColumnKey& k) { matchEdited(r, k); });
    matchEntry_ = new fixturewindow::MatchGridEntry(gridSpielplanSP, this);
    connect(gridSpielplanSP, &widgets::DataGrid::cellClicked, this,
        [this](int r, const widgets::ColumnKey&) { raiseGameNumbers(r); });
    archiveHintPending_ = INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan anzeigen"), QStringLiteral("1"),
                                                g_MAIN_sProgrammIni) == u"1";
    matchEntry_->setInputHint(INI_FUNC_iGetCheckBox(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan eingeben"), 1,
                                                    g_MAIN_sProgrammIni) != 0);
    matchEntry_->setCheckTeams(INI_FUNC_iGetCheckBox(QStringLiteral("ALLGEMEIN"), QStringLiteral("Spielplan-Eingaben prüfen ja"), 1,
                                                     g_WETTART_sUserIni) != 0);
    connect(
        matchEntry_, &fixturewindow::MatchGridEntry::cellWritten, this, [this](int r, const widgets::ColumnKey& k) { matchEdited(r, k); });
    connect(matchEntry_, &fixturewindow::MatchGridEntry::rowMarked, this, [this](int g) { SPIELPLAN_Spielzeile_Hervorheben(g); });
    // After the last pairing the kick-offs follow, from the date of game 1.
    connect(matchEntry_, &fixturewindow::MatchGridEntry::lastGameDone, this, [this] { kickOffEntry_->goToCell(1, 1); });
    connect(matchEntry_, &fixturewindow::MatchGridEntry::kickOffsNarrow, this, [this] { kickOffEntry_->setExpanded(false); });
    connect(kickOffEntry_, &fixturewindow::KickOffEntry::formChanged, this, [this] { showKickOffHead(); });
    connect(kickOffEntry_, &fixturewindow::KickOffEntry::cellWritten, this,
        [this](int r, const widgets::ColumnKey& k) { kickOffEdited(r, k); });
    connect(kickOffEntry_, &fixturewindow::KickOffEntry::rowMarked, this, [this](int g) { SPIELPLAN_Spielzeile_Hervorheben(g); });
    // Before the first kick-off: the away team of the last game; after the last: the results.
    connect(kickOffEntry_, &fixturewindow::KickOffEntry::backOut, this, [this] { matchEntry_->startEditing({predictions::games(), 5}); });
    connect(kickOffEntry_, &fixturewindow::KickOffEntry::forwardOut, this, [this] { resultsEntry_->startEditing(1, 1); });
    resultsEntry_ = new fixturewindow::ResultsEntry(gridErgebnisse);
    resultsEntry_->setCancelled([](int g) { return g_SPIELPLAN_sSpieltag[g] == u"XX"; });
    connect(resultsEntry_, &fixturewindow::ResultsEntry::rowMarked, this, [this](int g) { SPIELPLAN_Spielzeile_Hervorheben(g); });
    // Before the first result: the kick-off time of the last game; after the last: the percentages.
    connect(resultsEntry_, &fixturewindow::ResultsEntry::backOut, this, [this] { kickOffEntry_->goToCell(predictions::games(), 3); });
    connect(resultsEntry_, &fixturewindow::ResultsEntry::forwardOut, this, [this] { editFirstPercentage(); });
    connect(gridAnpfiffzeiten, &widgets::DataGrid::cellEdited, this, [this](int r, const widgets::ColumnKey& k) { kickOffEdited(r, k); });
    connect(gridAnpfiffzeiten, &widgets::DataGrid::cellClicked, this, [this](int r, const widgets::ColumnKey& k) {
        if (k == fixturewindow::columns::kSpieltag)
            toggleCancelledGame(r);
    });

    connect(gridErgebnisse, &widgets::DataGrid::cellEdited, this, [this](int r, const widgets::ColumnKey& k) { resultEdited(r, k); });

    // Prediction inputs of the shown type, the prognosis grid and the display options.
    auto* middle = new QHBoxLayout;
    middle->addLayout(typeControls());
    auto* inputs = new QVBoxLayout;
    auto* commands = new QHBoxLayout;
    cmdTendenzToProzent = button(this, QStringLiteral("cmdTendenzToProzent"), QStringLiteral("Tendenzen -> %"),
                                 QStringLiteral("Amtliche Tendenzen in Prozentwerte umrechnen"));
    cmdTendenzToProzent->setVisible(g_WETTART_logDeutsch);
    cmdProzentToQuotex = button(this, QStringLiteral("cmdProzentToQuotex"), QStringLiteral("% ..."),
                                QStringLiteral("Prozentwerte umrechnen oder übertragen"));
    cmdQuotexToProzent = button(this, QStringLiteral("cmdQuotexToProzent"), QStringLiteral("Quoten ..."),
                                QStringLiteral("Quoten umrechnen oder übertragen"));
    cmdPrz0 = button(this, QStringLiteral("cmdPrz_0"), QStringLiteral("Faire Quoten"),
                     QStringLiteral("Faire Quoten für alle Spiele errechnen"));
    cmdProzentHead1 = button(this, QStringLiteral("cmdProzentHead_1"), QStringLiteral("Zurücksetzen ..."),
                             QStringLiteral("Prozentwerte und Quoten auf die Standardwerte zurücksetzen"));
    for (auto* b : {cmdTendenzToProzent, cmdProzentToQuotex, cmdQuotexToProzent, cmdPrz0, cmdProzentHead1})
        commands->addWidget(b);
    widgets::setTag(cmdTendenzToProzent, QStringLiteral("0,Errechnung der Prozentwerte aufgrund den amtlichen Tendenzen"));
    widgets::setTag(cmdProzentToQuotex, QStringLiteral("0,Errechnung der Prozentwerte aufgrund der Buchmacher-Quoten"));
    widgets::setTag(cmdQuotexToProzent, QStringLiteral("0,Errechnung der Prozentwerte aufgrund der Buchmacher-Quoten"));
    widgets::setTag(cmdPrz0, QStringLiteral("0,Für alle Spiele die fairen Quoten errechnen und einsetzen"));
    widgets::setTag(cmdProzentHead1, QStringLiteral("0,Alle Prozentwerte zurücksetzen (Standardwerte:  34%-33%-33%)"));
    commands->addStretch();
    inputs->addLayout(commands);
    connect(cmdTendenzToProzent, &QPushButton::clicked, this, [this] { cmdTendenzToProzent_Click(); });
    connect(cmdProzentToQuotex, &QPushButton::clicked, this, [this] { popupMenu(cmdProzentToQuotex, fixturewindow::percentMenu(g_PROGNOSE_iPrognTab), MenuKind::Percent); });
    connect(cmdQuotexToProzent, &QPushButton::clicked, this, [this] { popupMenu(cmdQuotexToProzent, fixturewindow::oddsMenu(g_PROGNOSE_iPrognTab), MenuKind::Odds); });
    connect(cmdProzentHead1, &QPushButton::clicked, this, [this] { cmdProzentHead_Click(1); });
    connect(cmdPrz0, &QPushButton::clicked, this, [this] { frameProzente->fairOdds(0); });
    frameProzente = new predictions::PredictionInputGrids(this);
    frameProzente->setChanged([this] { SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen(); });
    frameProzente->installEventFilter(this);
    frameProzente->setOptionFocus([this](int o) {
        if (optPrognoseArt(o) && !optPrognoseArt(o)->isChecked())
            optPrognoseArt(o)->setChecked(true);
    });
    frameProzente->setRowHighlight([this](int game) { SPIELPLAN_Spielzeile_Hervorheben(game); });
    frameProzente->setBackOut([this](int game) {
        gridErgebnisse->setFocus(Qt::BacktabFocusReason);
        gridErgebnisse->setCurrentCell(game, fixturewindow::columns::kTotoKZ);
    });
    inputs->addWidget(frameProzente);
    // The column heads of the percentage and odds grids open the reset menu.
    widgets::setTag(frameProzente->gridProzentPrognose->horizontalHeader(),
                    QStringLiteral("0,Alle Prozentwerte zurücksetzen (Standardwerte:  34%-33%-33%)"));
    widgets::setTag(frameProzente->gridQuotenPrognose->horizontalHeader(),
                    QStringLiteral("0,Alle Festquoten zurücksetzen (Standardwerte: 3,00 - 3,00 - 3,00)"));
    connect(frameProzente->gridProzentPrognose->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { cmdProzentHead_Click(column); });
    connect(frameProzente->gridQuotenPrognose->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { cmdQuotexHead_Click(column); });
    inputs->addLayout(limitBoxes());
    middle->addLayout(inputs, 4);
    auto* framePrognose = framePrognose_ = new QGroupBox(QStringLiteral("Prognose"), this);
    framePrognose->setObjectName(QStringLiteral("framePrognose"));
    auto* fp = new QVBoxLayout(framePrognose);
    auto* group = new QButtonGroup(this);
    const QString draw = predictions::symbol(0);
    const QString captions[4] = {QStringLiteral("Keine Prognose (1") + draw + QStringLiteral("2)"),
                                 QStringLiteral("Amtliche Tendenzen"), QStringLiteral("Proz."),
                                 QStringLiteral("Bookie")};
    const QString optionTags[4] = {QStringLiteral("0,Keine Prognose"), QStringLiteral("0,Prognose-Ergebnis aufgrund den amtlichen Tendenzen"),
                                   QStringLiteral("0,Prognose-Ergebnis aufgrund den Prozentwerten"),
                                   QStringLiteral("0,Prognose-Ergebnis aufgrund den Festquoten")};
    const QString explanations[4] = {QStringLiteral("Keine Prognose Tippkennzeichen\r\n A=1er B=") + draw + QStringLiteral("er C=2er"),
                                     QStringLiteral("Prognose aufgrund den amtlichen Tendenzen"),
                                     QStringLiteral("Prognose aufgrund prozentualer Einschätzungen"),
                                     QStringLiteral("Prognose aufgrund von Festquoten bzw. Buchmacherquoten")};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(captions[i], framePrognose);
        o->setObjectName(QStringLiteral("optPrognoseArt_%1").arg(i));
        o->setToolTip(explanations[i]);
        widgets::setTag(o, optionTags[i]);
        group->addButton(o, i);
        optPrognoseArt.set(i, o);
        fp->addWidget(o);
    }
    optPrognoseArt(1)->setVisible(g_WETTART_logDeutsch);
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            optPrognoseArt_Click(id);
    });
    // The p-value and first-rank odds of the known results, above the prognosis grid.
    auto* forecast = new QHBoxLayout;
    for (auto [array, name] : {std::pair{&lblPWert, "lblPWert_2"}, std::pair{&lblQuote, "lblQuote_2"}}) {
        auto* label = new QLabel(framePrognose);
        label->setObjectName(QString::fromLatin1(name));
        array->set(2, label);
        forecast->addWidget(label);
    }
    forecast->addStretch();
    fp->addLayout(forecast);
    gridPrognose = new predictions::PrognosisGrid(predictions::PrognosisGrid::Host::FixtureWindow, framePrognose);
    gridPrognose->showRowsWithoutScrolling(predictions::games());
    auto* headRow = new PrognosisHeadRow(gridPrognose, framePrognose);
    for (QPushButton* b : headRow->buttons())
        unmarkOnFocus_ << b;
    fp->addWidget(headRow);
    fp->addWidget(gridPrognose);
    middle->addWidget(framePrognose, 3);
    // Takes the place of the prognosis while the list is transferred into tips.
    frameÜbertragen_ = new fixturewindow::TipTransferFrame(this);
    frameÜbertragen_->hide();
    middle->addWidget(frameÜbertragen_, 3);
    main->addLayout(middle, 1);

    pnlAuswertung = new predictions::EvaluationPanel(this);
    pnlAuswertung->loadAreas(predictions::games());
    pnlAuswertung->setOptionChooser([this](int o) {
        if (optPrognoseArt(o))
            optPrognoseArt(o)->setChecked(true);
    });
    pnlAuswertung->setAreaChanged([this] { SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen(); });
    pnlAuswertung->setAreaFocused([this] { SPIELPLAN_Spielzeile_Hervorheben(0); });
    main->addWidget(pnlAuswertung);

    // The command bar.
    auto* bar = new QHBoxLayout;
    const QString wechsel[5][2] = {{}, {QStringLiteral("Akt. VA"), QStringLiteral("Aktuellen Spielplan laden und anzeigen")},
                                   {QStringLiteral("Letzte VA"), QStringLiteral("Spielplan der Vorwoche laden und anzeigen")},
                                   {QStringLiteral("Folge VA"), QStringLiteral("Spielplan der Folgewoche laden und anzeigen")},
                                   {QStringLiteral("Öffnen"), QStringLiteral("Spielplan aus Archiv laden und anzeigen")}};
    for (int i = 1; i <= 4; ++i) {
        auto* b = button(this, QStringLiteral("cmdSpielplanWechsel_%1").arg(i), wechsel[i][0], wechsel[i][1]);
        cmdSpielplanWechsel.set(i, b);
        bar->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdSpielplanWechsel_Click(i); });
    }
    cmdSpielplanöffnen_ = button(this, QStringLiteral("cmdSpielplanöffnen"), QStringLiteral("Sp. öffnen"),
                                 QStringLiteral("Laden eines beliebigen Spielplans aus dem Archiv"));
    widgets::setTag(cmdSpielplanöffnen_, QStringLiteral("0,Laden eines beliebigen Spielplans aus dem Archiv"));
    bar->addWidget(cmdSpielplanöffnen_);
    connect(cmdSpielplanöffnen_, &QPushButton::clicked, this, [this] { SPIELPLAN_Spielplan_Öffnen(); });
    cmdSpielplanNeu = button(this, QStringLiteral("cmdSpielplanNeu"), QStringLiteral("Neuanlage"), QStringLiteral("Neuen Spielplan anlegen"));
    cmdSpielplanspeichern = new widgets::DropDownButton(QStringLiteral("speich."), this);
    cmdSpielplanspeichern->setObjectName(QStringLiteral("cmdSpielplanspeichern"));
    cmdSpielplanspeichern->setToolTip(QStringLiteral("Speichern des Spielplans"));
    cmdSpielplanspeichern->addItem(QStringLiteral("1"), QStringLiteral("Spielplan speichern"));
    cmdSpielplanspeichern->addItem(QStringLiteral("2"), QStringLiteral("Spielplan speichern &unter"));
    cmdSpielplanspeichern->addItem(QStringLiteral("3"), QStringLiteral("Spielplan-Hinweistext erstellen"));
    connect(cmdSpielplanspeichern, &widgets::DropDownButton::itemClicked, this,
            [this](int i, const QString&) { cmdSpielplanspeichern_MenuClick(i); });
    cmdSpielplanDatei = button(this, QStringLiteral("cmdSpielplanDatei"), QString());
    cmdSpielplanDatei->setFlat(true);
    connect(cmdSpielplanDatei, &QPushButton::clicked, this, [this] { pnlImporte_->recomputeBookmakerList(); });
    cmdTippfenster = button(this, QStringLiteral("cmdTippfenster"), QStringLiteral("Tippfenster"));
    widgets::setTag(cmdTippfenster, QStringLiteral("0,Wechsel zum aktuellen Tipp"));
    cmdBeenden = button(this, QStringLiteral("cmdBeenden"), QStringLiteral("Schli&eßen"));
    widgets::setTag(cmdBeenden, QStringLiteral("0,Programm beenden - Rückkehr ins Menü"));
    // The head of the tendency grid carries the import menu.
    pnlImporte_ = new fixturewindow::ImportMenuPanel(
        {.inputs = frameProzente,
         .stakes = frameEinsatz_,
         .showList = [this] { showList(); },
         .evaluate = [this] { SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen(); },
         .showType = [this](int type) { cmdPrognAuswRechts_Click(type); },
         .setScore = [this](int g, const QString& score) { return SPIELPLAN_FUNC_logTorergebnis_Setzen(g, score); },
         .eventKey = [this] { return txtWWJJJJ->text(); },
         .endDateEmpty = [this] { return txtTTMMJJJJBis->text().isEmpty(); },
         .convertOdds =
             [this](bool batch) {
                 (batch ? m_logStapeldurchlauf : recomputing_) = true;
                 cmdQuotexToProzent_MenuClick(batch ? 2 : 1);
                 recomputing_ = false;
             }},
        this);
    bar->addWidget(pnlImporte_);
    cmdVAAktuellLaden = new widgets::DropDownButton(QStringLiteral("Download alle (letzt./akt./folg.)"), this);
    cmdVAAktuellLaden->setObjectName(QStringLiteral("cmdVAAktuellLaden"));
    widgets::setTag(cmdVAAktuellLaden, QStringLiteral("0,Herunterladen eines oder aller drei Spielpläne aus dem Internet"));
    cmdVAAktuellLaden->addItem(QStringLiteral("1"), QStringLiteral("Komplettdownload Letzte-Aktuelle-Folgende Veranstaltung"));
    cmdVAAktuellLaden->addItem(QStringLiteral("2"), QStringLiteral("Download"));
    connect(cmdVAAktuellLaden, &QToolButton::clicked, this, [this] { cmdVAAktuellLaden_MenuClick(1); });
    connect(cmdVAAktuellLaden, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { cmdVAAktuellLaden_MenuClick(i); });
    bar->addWidget(cmdVAAktuellLaden);
    const QString archiv = QStringLiteral("Herunterladen des aktuellen Spielplans, des Spielplans der Vorwoche sowie des "
                                          "Spielplans der Folgewoche aus dem Internet");
    const QString blättern[2] = {QStringLiteral("Voriger Spielplan"), QStringLiteral("Nächster Spielplan")};
    for (int i = 0; i <= 1; ++i) {
        auto* b = button(this, QStringLiteral("cmdSPArchivLaden_%1").arg(i), blättern[i], archiv);
        cmdSPArchivLaden_.set(i, b);
        bar->insertWidget(5 + i, b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdSPArchivLaden_Click(i); });
    }
    auto* bar2 = new QHBoxLayout;
    cmdSpielplanLöschen_ = button(this, QStringLiteral("cmdSpielplanLöschen"), QStringLiteral("löschen"),
                                  QStringLiteral("Spielplan-Datei löschen (tatsächliche Lösung!!!)"));
    connect(cmdSpielplanLöschen_, &QPushButton::clicked, this, [this] { cmdSpielplanLöschen_Click(); });
    cmdAktualitätZuordnen_ = new widgets::DropDownButton(QStringLiteral("Aktualität zuordnen"), this);
    cmdAktualitätZuordnen_->setObjectName(QStringLiteral("cmdAktualitätZuordnen"));
    widgets::setTag(cmdAktualitätZuordnen_,
                    QStringLiteral("0,Wochenwechsel manuell durchführen /  Aktualität der Spielpläne neu zuordnen"));
    cmdAktualitätZuordnen_->addItem(QStringLiteral("1"), QStringLiteral("Aktualität aufgrund Datum automatisch setzen"));
    for (int k = 1; k <= 3; ++k)
        cmdAktualitätZuordnen_->addItem(QString::number(k + 1), QString());
    cmdAktualitätZuordnen_->addItem(QStringLiteral("5"), QStringLiteral("Schließen"));
    cmdAktualitätZuordnen_->setEnabled(INI_FUNC_iGetCheckBox(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Aktualität manuell"), 0,
                                                             g_MAIN_sProgrammIni) != 0);
    connect(cmdAktualitätZuordnen_, &QToolButton::clicked, this, [this] { cmdAktualitätZuordnen_->openMenu(); });
    connect(cmdAktualitätZuordnen_, &widgets::DropDownButton::itemClicked, this,
            [this](int i, const QString&) { cmdAktualitätZuordnen_MenuClick(i); });
    cmdÜbertragen_ = button(this, QStringLiteral("cmdÜbertragen"), QStringLiteral("An Tipps übertragen"),
                            QStringLiteral("Übertragen aller Daten an Tipps für diese Veranstaltung"));
    connect(cmdÜbertragen_, &QPushButton::clicked, this, [this] { cmdÜbertragen_Click(); });
    pnlDrucken_ = new fixturewindow::ListPrintPanel({.window = this,
                                                     .inputs = frameProzente,
                                                     .prognosis = gridPrognose,
                                                     .stakes = frameEinsatz_,
                                                     .shownOption = [this] { return iAngezeigtePrognose; },
                                                     .showOption = [this](int o) { selectPrognosis(o); },
                                                     .evaluate = [this](int kind) { return shownPrediction(kind); },
                                                     .eventKey = [this] { return txtWWJJJJ->text(); }},
                                                    this);
    connect(pnlDrucken_, &fixturewindow::ListPrintPanel::focused, this, [this] { SPIELPLAN_Spielzeile_Hervorheben(0); });
    // The archive tools.
    auto* bar3 = new QHBoxLayout;
    pnlArchivwerkzeuge_ = new fixturewindow::ArchiveToolsPanel({.window = this,
                                                                .stakes = frameEinsatz_,
                                                                .changesSaved = [this] { return SPIELPLAN_FUNC_logÄnderungen_Sichern(); },
                                                                .shownOption = [this] { return iAngezeigtePrognose; },
                                                                .eventKey = [this] { return txtWWJJJJ->text(); }},
                                                               this);
    bar3->addWidget(pnlArchivwerkzeuge_);
    // Its caption says under the mouse that it uploads.
    cmdDownloadHeader_ = button(this, QStringLiteral("cmdDownloadHeader"), QStringLiteral("Download aus Internet"),
                                QStringLiteral("Spielpläne speichern und auf den Server hochladen"));
    widgets::setTag(cmdDownloadHeader_, QStringLiteral("0,Spielpläne speichern und auf den Server hochladen"));
    cmdDownloadHeader_->installEventFilter(this);
    cmdDownloadHeader_->setVisible(g_WETTART_sWettartKZ != u"DE15");
    connect(cmdDownloadHeader_, &QPushButton::clicked, this, [this] { cmdDownloadHeader_Click(); });
    connect(frameEinsatz_, &fixturewindow::StakesFrame::uploadRequested, this, [this] { cmdDownloadHeader_Click(); });
    pnlNiveauDateien_ = new fixturewindow::LevelFilesPanel(this);
    pnlArchivwerkzeuge_->runLevelFiles(pnlNiveauDateien_);
    bar3->addWidget(cmdDownloadHeader_);
    bar3->addStretch();
    // The level files of the archive get a row of their own.
    auto* bar4 = new QHBoxLayout;
    bar4->addWidget(pnlNiveauDateien_);
    bar4->addStretch();
    bar2->addWidget(cmdSpielplanNeu);
    bar2->addWidget(cmdSpielplanspeichern);
    for (QWidget* b : std::initializer_list<QWidget*>{cmdSpielplanLöschen_, cmdAktualitätZuordnen_, cmdÜbertragen_, pnlDrucken_,
                                                      cmdSpielplanDatei})
        bar2->addWidget(b);
    bar2->addStretch();
    cmdEinstellungen = new widgets::DropDownButton(QStringLiteral("Einstellungen"), this);
    cmdEinstellungen->setObjectName(QStringLiteral("cmdEinstellungen"));
    widgets::setTag(cmdEinstellungen, QStringLiteral("0,Ein- und Ausschalten für das automatische Ergänzen der Hilfstabellen"));
    cmdEinstellungen->addItem(QStringLiteral("1"), QStringLiteral("Anzeigen einer INFO über die Bedienungsmöglichkeiten bei der Spielplan-Eingabe"));
    cmdEinstellungen->addItem(QStringLiteral("2"), QString());
    cmdEinstellungen->addItem(QStringLiteral("3"), QString());
    cmdEinstellungen->addItem(QStringLiteral("4"), QStringLiteral("Schließen"));
    // The captions of the two switches follow their state each time the menu opens.
    cmdEinstellungen->setOpeningCheck([this] {
        cmdEinstellungen->item(2)->setText(fixturewindow::completionItemCaption(switches_.logFloskelautomatik));
        cmdEinstellungen->item(3)->setText(fixturewindow::tooltipItemCaption(switches_.logToolTipps));
        return true;
    });
    connect(cmdEinstellungen, &QToolButton::clicked, this, [this] { cmdEinstellungen->openMenu(); });
    connect(cmdEinstellungen, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { cmdEinstellungen_MenuClick(i); });
    bar2->addWidget(cmdEinstellungen);
    bar2->addWidget(cmdTippfenster);
    bar2->addWidget(cmdBeenden);
    bar->addStretch();
    auto* bars = widgets::scrollingContent(this, inhalt);
    bars->addLayout(bar);
    bars->addLayout(bar2);
    bars->addLayout(bar3);
    bars->addLayout(bar4);
    connect(cmdSpielplanNeu, &QPushButton::clicked, this, [this] { cmdSpielplanNeu_Click(); });
    connect(cmdSpielplanspeichern, &QToolButton::clicked, this, [this] { cmdSpielplanspeichern_MenuClick(1); });
    connect(cmdTippfenster, &QPushButton::clicked, this, [this] { cmdTippfenster_Click(); });
    connect(cmdBeenden, &QPushButton::clicked, this, [this] { cmdBeenden_Click(); });
    unmarkOnFocus_ << cmdEinstellungen << cmdTippfenster << cmdBeenden << cmdSpielplanöffnen_;
    for (QWidget* c : std::as_const(unmarkOnFocus_))
        c->installEventFilter(this);

    logSaisonNummerierung = fixturewindow::seasonNumbering();
    // Read here, applied only when the user changes them in the settings menu.
    switches_ = fixturewindow::readWindowSwitches();
    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));
    // The window opens as large as the screen lets it show its content and grows with it; what
    // does not fit scrolls.
    setMinimumSize(widgets::sizeOnScreen(this, QSize(1024, 600)));
    resize(widgets::sizeOnScreen(this, inhalt->sizeHint() + QSize(30, 60)));
    SPIELPLAN_Prognoseschutz_Einlesen();
    frameEinsatz_->Form_Load();
    limitStandard_ = predictions::readSurpriseDefaults();
    g_PROGNOSE_iPrognTab = 1;
    showProtection();
    const int preferred = g_USER_iBevorzugtePrognoseart >= 0 && g_USER_iBevorzugtePrognoseart <= 3 ? g_USER_iBevorzugtePrognoseart : 0;
    optPrognoseArt(preferred)->setChecked(true);
    iAngezeigtePrognose = preferred;
    // DE15: a line under game 13 of every grid of games sets the goal rows of the super match apart.
    const std::pair<widgets::DataGrid*, const char*> lines[9] = {
        {gridPrognose, "lineGridPrognoseYV"}, {gridSpielplanSP, "lineGridSpielplanSP"},
        {frameProzente->gridTendenzen, "lineGridTendenzen"}, {frameProzente->gridProzentPrognose, "lineGridProzentPrognose"},
        {frameProzente->gridQuotenPrognose, "lineGridQuotenPrognose"}, {frameProzente->gridFairProzente, "lineGridFairProzente"},
        {gridAnpfiffzeiten, "lineGridAnpfiffzeiten"}, {gridErgebnisse, "lineGridErgebnisse"}, {pnlHandicap_->grid(), "lineGridHandicap"}};
    for (const auto& [grid, name] : lines) {
        grid->rowLine()->setObjectName(QString::fromLatin1(name));
        grid->setLineAfterRow(g_WETTART_sWettartKZ == u"DE15" ? 13 : 0);
    }
}

// The Kracher and Bombe limits of the shown type, one box per outcome (home, draw, away).
QGridLayout* frm3SpielPlan::limitBoxes()
{
    auto* g = new QGridLayout;
    const QString names[4] = {QStringLiteral("txtProzentKracher"), QStringLiteral("txtProzentBombe"),
                              QStringLiteral("txtQuotexKracher"), QStringLiteral("txtQuotexBombe")};
    const QString captions[4] = {QStringLiteral("Kracher %"), QStringLiteral("Bombe %"), QStringLiteral("Kracher Quote"),
                                 QStringLiteral("Bombe Quote")};
    for (int r = 0; r < 4; ++r) {
        g->addWidget(new QLabel(captions[r], this), r, 0);
        int column = 1;
        for (int o : {1, 0, 2}) {
            auto* box = new QLineEdit(this);
            box->setObjectName(names[r] + u'_' + QString::number(o));
            box->setMaximumWidth(60);
            box->setAlignment(Qt::AlignRight);
            limitBox_[r][o] = box;
            g->addWidget(box, r, column++);
            connect(box, &QLineEdit::editingFinished, this, [this, r, o] { limitEdited(r, o); });
            box->installEventFilter(this);
        }
    }
    // The fixed limits of the official tendencies, shown only.
    const struct {
        QLineEdit** box;
        const char* name;
        QString text;
        QString tag;
    } tendency[2] = {{&txtTendenzKracher, "txtTendenzKracher", QStringLiteral("2-2-2"), QStringLiteral("0,Der Grenzwert für den Kracher ist 2 (nicht änderbar!)")},
                     {&txtTendenzBombe, "txtTendenzBombe", QStringLiteral("1-1-1"), QStringLiteral("0,Der Grenzwert für die Bombe ist 1 (nicht änderbar!)")}};
    for (int r = 0; r < 2; ++r) {
        auto* box = new QLineEdit(tendency[r].text, this);
        box->setObjectName(QString::fromLatin1(tendency[r].name));
        box->setReadOnly(true);
        box->setMaximumWidth(60);
        box->setToolTip(tendency[r].tag.mid(2));
        widgets::setTag(box, tendency[r].tag);
        *tendency[r].box = box;
        g->addWidget(box, r, 4);
    }
    const QString sevCaptions[2] = {QStringLiteral("Prozenteinteilung bei Überraschungen"), QStringLiteral("Quoteneinteilung bei Überraschungen")};
    for (int r = 0; r < 2; ++r) {
        auto* l = new QLabel(sevCaptions[r], this);
        l->setObjectName(QStringLiteral("lblSevDiv_%1").arg(r * 24));
        l->setWordWrap(true);
        l->setMaximumWidth(140);
        l->installEventFilter(this);
        lblSevDiv.set(r * 24, l);
        g->addWidget(l, 2 + r, 4);
    }
    // The limit menu hangs on the drop-down part of each of the three buttons; button i first
    // shows the display option i.
    const QString captions3[4] = {QString(), QStringLiteral("Grenzw."), QStringLiteral("Grenzwerte"), QStringLiteral("Grenzw. Krach/Bomben")};
    const QString items[7] = {QString(),
                              QStringLiteral("Die Prozent-Grenzwerte für diese Prognoseart zurücksetzen"),
                              QStringLiteral("Die Quoten-Grenzwerte für diese Prognoseart zurücksetzen"),
                              QStringLiteral("Die Prozent- und Quoten-Grenzwerte für diese Prognoseart zurücksetzen"),
                              QStringLiteral("Die Prozent-Grenzwerte für alle Prognosearten zurücksetzen"),
                              QStringLiteral("Die Quoten-Grenzwerte für alle Prognosearten zurücksetzen"),
                              QStringLiteral("Die Prozent- und Quoten-Grenzwerte für alle Prognosearten zurücksetzen")};
    for (int i = 1; i <= 3; ++i) {
        auto* b = new widgets::DropDownButton(captions3[i], this);
        b->setObjectName(QStringLiteral("cmdGrenzwerte_%1").arg(i));
        for (int item = 1; item <= 6; ++item)
            b->addItem(QString::number(item), items[item]);
        b->setOpeningCheck([this, i] {
            optPrognoseArt(i)->setChecked(true);
            return true;
        });
        connect(b, &widgets::DropDownButton::itemClicked, this, [this](int item, const QString&) { cmdGrenzwerte_MenuClick(item); });
        connect(b, &QToolButton::clicked, this, [this] { pnlArchivwerkzeuge_->printLimitTables(); });
        cmdGrenzwerte.set(i, b);
        g->addWidget(b, i - 1, 5);
    }
    cmdPrognosenAuswahl = button(this, QStringLiteral("cmdPrognosenAuswahl"), QStringLiteral("Prognose auswählen"));
    widgets::setTag(cmdPrognosenAuswahl, QStringLiteral("0,Prognoseart wechseln"));
    connect(cmdPrognosenAuswahl, &QPushButton::clicked, this, [this] { cmdPrognosenAuswahl_Click(); });
    g->addWidget(cmdPrognosenAuswahl, 3, 5);
    return g;
}

void frm3SpielPlan::showLimits()
{
    const int t = g_PROGNOSE_iPrognTab;
    for (int o = 0; o < 3; ++o) {
        limitBox_[0][o]->setText(QString::number(g_PROGNOSE_vvKracherProzent[t][o]));
        limitBox_[1][o]->setText(QString::number(g_PROGNOSE_vvBombeProzent[t][o]));
        limitBox_[2][o]->setText(core::Format(g_PROGNOSE_vvKracherQuote[t][o], u"#0.00"));
        limitBox_[3][o]->setText(core::Format(g_PROGNOSE_vvBombeQuote[t][o], u"#0.00"));
    }
}

void frm3SpielPlan::limitEdited(int r, int o)
{
    if (logFensterFüllen)
        return;
    const int t = g_PROGNOSE_iPrognTab;
    const auto number = [this](int row, int out) { return core::Val(limitBox_[row][out]->text().replace(u',', u'.')); };
    // Every edit ends twice (Return, then the focus leaving); only a changed value counts.
    const double before[4] = {double(g_PROGNOSE_vvKracherProzent[t][o]), double(g_PROGNOSE_vvBombeProzent[t][o]),
                              g_PROGNOSE_vvKracherQuote[t][o], g_PROGNOSE_vvBombeQuote[t][o]};
    if (r == 0)
        g_PROGNOSE_vvKracherProzent[t][o] = predictions::kracherPercentLimit(int(std::lround(number(0, o))), int(std::lround(number(1, o))));
    else if (r == 1)
        g_PROGNOSE_vvBombeProzent[t][o] = predictions::bombePercentLimit(int(std::lround(number(1, o))), int(std::lround(number(0, o))));
    else if (r == 2)
        g_PROGNOSE_vvKracherQuote[t][o] = number(2, o);
    else
        g_PROGNOSE_vvBombeQuote[t][o] = number(3, o);
    const double after[4] = {double(g_PROGNOSE_vvKracherProzent[t][o]), double(g_PROGNOSE_vvBombeProzent[t][o]),
                             g_PROGNOSE_vvKracherQuote[t][o], g_PROGNOSE_vvBombeQuote[t][o]};
    showLimits();
    if (before[r] != after[r])
        SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

bool frm3SpielPlan::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == frameProzente) {
        pnlImporte_->startOddsBatch();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && (watched == lblSevDiv(0) || watched == lblSevDiv(24))) {
        pnlArchivwerkzeuge_->writeSpecialStatistics();
        return true;
    }
    if (watched == lblVA && event->type() == QEvent::MouseButtonRelease) {
        SPIELPLAN_Clubnamen_Gesamtdatei_Aufbauen();
        return true;
    }
    // Leaving the end date lets the automatic assignment file the lists anew, when it is switched on.
    if (watched == txtTTMMJJJJBis && event->type() == QEvent::FocusOut && g_SPIELPLAN_logAktualitätAutomatisch)
        SPIELPLAN_Aktualität_Automatisch_Zuordnen();
    if (watched == frameSpielPlan && event->type() == QEvent::MouseButtonRelease) {
        stampPrognosisWithBegin();
        return true;
    }
    if (watched == cmdDownloadHeader_ && event->type() == QEvent::Enter)
        cmdDownloadHeader_->setText(QStringLiteral("Upload auf den Server"));
    if (watched == cmdDownloadHeader_ && event->type() == QEvent::Leave)
        cmdDownloadHeader_->setText(QStringLiteral("Download vom Internet"));
    // The frame shows its hint under the mouse; the program's hint filter leaves frames out.
    if (watched == frameSpielPlan && event->type() == QEvent::Enter)
        core::showHint(widgets::tag(frameSpielPlan));
    // These controls show their hint through the hint filter; no match is worked on while they have the focus.
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() && unmarkOnFocus_.contains(static_cast<QWidget*>(watched)))
        SPIELPLAN_Spielzeile_Hervorheben(0);
    // The type menu's button reads "..." under the mouse and its letter again afterwards.
    if (watched == cmdPrognAuswLinks && g_PROGNOSE_iPrognTab >= 1 && g_PROGNOSE_iPrognTab <= 6) {
        const QString letter = u'[' + QChar(u'A' + g_PROGNOSE_iPrognTab - 1) + u']';
        if (event->type() == QEvent::Enter)
            cmdPrognAuswLinks->setText(QStringLiteral("..."));
        else if (event->type() == QEvent::Leave)
            cmdPrognAuswLinks->setText(letter);
        else if (event->type() == QEvent::FocusOut) {
            cmdPrognAuswLinks->setText(letter);
            cmdPrognAuswMitte(0)->setText(fixturewindow::designation(g_PROGNOSE_iPrognTab));
        }
    }
    // A limit box getting the focus shows the display option its limits work on.
    if (event->type() == QEvent::FocusIn)
        for (int r = 0; r < 4; ++r)
            for (int o = 0; o < 3; ++o)
                if (watched == limitBox_[r][o] && !optPrognoseArt(r < 2 ? 2 : 3)->isChecked())
                    optPrognoseArt(r < 2 ? 2 : 3)->setChecked(true);
    return QDialog::eventFilter(watched, event);
}

void frm3SpielPlan::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        Form_Activate();
    }
}

// A hint of this window must not stay in the status bar once another window is active or this one is gone.
void frm3SpielPlan::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        core::showHint(QString());
}

void frm3SpielPlan::done(int result)
{
    QDialog::done(result);
    core::showHint(QString());
}

void frm3SpielPlan::closeLater()
{
    closing_ = true;
    QMetaObject::invokeMethod(this, [this] { done(QDialog::Accepted); }, Qt::QueuedConnection);
}

void frm3SpielPlan::reject()
{
    // Escape and the title-bar close ask like the close button, so that no change is lost unasked.
    if (!closing_ && !txtWWJJJJ->text().trimmed().isEmpty()) {
        logBeenden = true;
        const bool leave = SPIELPLAN_FUNC_logÄnderungen_Sichern();
        logBeenden = false;
        if (!leave)
            return;
    }
    QDialog::reject();
}

void frm3SpielPlan::Form_Activate()
{
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Spielplan und Prognosen");
    g_MAIN_sFensterKZ = QStringLiteral("SX");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel);
    logFensterFüllen = true;
    if (g_SPIELPLAN_iAnsicht < 1 || g_SPIELPLAN_iAnsicht > 4) {
        g_SPIELPLAN_iAnsicht = 4;
        showNewListDialog();
        return;
    }
    activateFromPath();
}

// The new-list dialog records the list it creates under the view; the window then shows
// the list of the view.
void frm3SpielPlan::showNewListDialog()
{
    auto* dlg = new frm3SpielplanAnlegenNeu(this, txtWWJJJJ->text());
    // The dialog still runs its own handler when it finishes: the window goes on afterwards.
    connect(dlg, &QDialog::finished, this, [this, dlg] {
        dlg->deleteLater();
        QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
    });
    if (widgets::openMode() == widgets::OpenMode::Modal)
        dlg->exec();
    else
        dlg->show();
}

void frm3SpielPlan::activateFromPath()
{
    int& view = g_SPIELPLAN_iAnsicht;
    sAktSpielplanPfad = fixturewindow::pathOfView(view);
    sAktSpielplanDatei = platform::fileNameOf(sAktSpielplanPfad);
    if (!fixturewindow::loadList(sAktSpielplanPfad))
        sAktSpielplanPfad.clear(), sAktSpielplanDatei.clear();
    else
        fixturewindow::SPIELPLAN_Anpfiffzeiten_Vervollständigen(sAktSpielplanPfad);
    if (!sAktSpielplanPfad.isEmpty())
        fixturewindow::SPIELPLAN_Prognosedatum_Angleichen(view);
    showList();

    frameSpielPlan->setTitle(fixturewindow::kindText(view).remove(u'\''));
    cmdSpielplanDatei->setText(sAktSpielplanDatei);
    if (!sAktSpielplanDatei.isEmpty() &&
        !fixturewindow::sameEvent(fixturewindow::eventIdFromFileName(sAktSpielplanDatei), txtWWJJJJ->text())) {
        const QString text = QStringLiteral("Die im Spielplan gespeicherte Veranstaltung ") + txtWWJJJJ->text().trimmed() +
                             QStringLiteral(" passt nicht zum Dateinamen des Spielplans.\r\n"
                                            "Kelvora kann diesen Spielplan nicht benützen. Soll er gelöscht werden?");
        if (yvMsgBoxText(text, vbYesNo, QStringLiteral("Ungültiger Spielplan: ") + sAktSpielplanDatei) != vbYes) {
            yvMsgBoxText(QStringLiteral("Berichtigen Sie diesen Spielplan manuell oder entfernen ihn\r\naus dem Spielplanarchiv: \\SPIELPLAN\\") +
                             g_WETTART_sWettartKZ + QStringLiteral("\r\n"),
                         vbOKOnly, QStringLiteral("Abbruch wegen ") + sAktSpielplanDatei);
            closeLater();
            return;
        }
        SPIELPLAN_Aktualitätspfad_Speichern(view, QString());
        platform::removeFile(sAktSpielplanPfad);
        sAktSpielplanPfad.clear();
        sAktSpielplanDatei.clear();
        // The deleted file's content is no list any more: the window closes below.
        fixturewindow::clearList();
        showList();
    }
    if (view == 4 && !sAktSpielplanPfad.isEmpty()) {
        for (int j = 1; j <= 3; ++j)
            if (SPIELPLAN_FUNC_sAktualitätspfad(j) == sAktSpielplanPfad) {
                view = j;
                break;
            }
    }
    for (int j = 1; j <= 3; ++j) {
        cmdSpielplanWechsel(j)->setEnabled(!SPIELPLAN_FUNC_sAktualitätspfad(j).isEmpty());
        QFont f = cmdSpielplanWechsel(j)->font();
        f.setBold(j == view);
        cmdSpielplanWechsel(j)->setFont(f);
    }
    cmdSpielplanWechsel(4)->setEnabled(true);
    for (int k = 1, v = 1; k <= 3; ++k, ++v) {
        if (v == view)
            ++v;
        otherKinds_[k] = v;
        cmdAktualitätZuordnen_->item(k + 1)->setText(QStringLiteral("Spielplan ") + txtWWJJJJ->text() + QStringLiteral(" als ") +
                                                     fixturewindow::kindText(v) + QStringLiteral(" bestimmen"));
    }
    cmdVAAktuellLaden->item(2)->setText(QStringLiteral("Download ") + fixturewindow::kindText(view));
    cmdVAAktuellLaden->item(2)->setVisible(view >= 1 && view <= 3);
    if (QString(txtWWJJJJ->text()).remove(u'/').trimmed().isEmpty()) {
        closeLater();
        return;
    }
    logFensterFüllen = false;
    sEingabeSicherung = fixturewindow::inputSnapshot();
    sPrognoseSicherung = fixturewindow::prognosisSnapshot();
    shownChoice_ = iAngezeigtePrognose;
    cmdPrognAuswRechts_Click(g_PROGNOSE_iPrognTab);
    fixturewindow::SPIELPLAN_Archivinformation_Anzeigen(archiveHintPending_);
    showStoredMessage();
}

// A message stored in the list is shown at every activation until the user deletes it.
void frm3SpielPlan::showStoredMessage()
{
    if (g_SPIELPLAN_sInfoTitel.isEmpty())
        return;
    const QString text = fixturewindow::infoTextForDisplay(g_SPIELPLAN_sInfoText) +
                         QStringLiteral("\r\n\r\nSoll die Nachricht gelöscht werden?");
    if (yvMsgBoxText(text, vbYesNo | vbQuestion, g_SPIELPLAN_sInfoTitel) != vbYes)
        return;
    if (!sAktSpielplanPfad.isEmpty()) {
        IniWriteBatch batch;
        iniDeleteKey(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Titel"), sAktSpielplanPfad);
        iniDeleteKey(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Text"), sAktSpielplanPfad);
    }
    g_SPIELPLAN_sInfoTitel.clear();
    g_SPIELPLAN_sInfoText.clear();
}

void frm3SpielPlan::showList()
{
    txtWWJJJJ->setText(g_SPIELPLAN_sVAKennung);
    txtNrSaison->setText(g_SPIELPLAN_sVAKennung.isEmpty()
                             ? QString()
                             : fixturewindow::seasonBoxText(g_SPIELPLAN_sVAKennung, logSaisonNummerierung, txtNrSaison->text()));
    SPIELPLAN_Veranstaltungsdaten_Anzeigen();
    fillGames();
    pnlHandicap_->showList(predictions::games());
    for (int g = 1; g <= predictions::games(); ++g)
        SPIELPLAN_Spielausfall_Färben(g);
    frameEinsatz_->showList();
    frameProzente->showType();
}

// The list and the window's own record of the shown prediction inputs.
bool frm3SpielPlan::savePlan(const QString& path, QString& prognosisShot)
{
    if (!fixturewindow::saveList(path, g_SPIELPLAN_iAnsicht, prognosisShot))
        return false;
    std::vector<fixturewindow::PrognosisInputRow> inputs;
    const auto column = [&inputs](widgets::DataGrid* grid, const widgets::ColumnKey& key, const QString& iniKey) {
        fixturewindow::PrognosisInputRow r{iniKey, {}};
        for (int i = 1; i <= 15; ++i)
            r.rows[i] = grid->cellText(i, key);
        inputs.push_back(r);
    };
    fixturewindow::PrognosisInputRow tendencies{QStringLiteral("Amtliche Tendenzen"), {}};
    widgets::DataGrid* t = frameProzente->gridTendenzen;
    for (int i = 1; i <= 15; ++i)
        tendencies.rows[i] = t->cellText(i, fixturewindow::columns::kTDZ1) + u'-' + t->cellText(i, fixturewindow::columns::kTDZ0) + u'-' +
                             t->cellText(i, fixturewindow::columns::kTDZ2);
    inputs.push_back(tendencies);
    for (int o : {1, 0, 2})
        column(frameProzente->gridProzentPrognose, widgets::ColumnKey::numbered(u"PRZ", o),
            QStringLiteral("Prozentwerte ") + QString::number(o));
    for (int o : {1, 0, 2})
        column(
            frameProzente->gridQuotenPrognose, widgets::ColumnKey::numbered(u"QUO", o), QStringLiteral("Festquoten ") + QString::number(o));
    fixturewindow::SPIELPLAN_Prognoseeingaben_Schreiben(path, inputs, txtTendenzKracher->text(), txtTendenzBombe->text());
    return true;
}

void frm3SpielPlan::SPIELPLAN_Veranstaltungsdaten_Anzeigen()
{
    const fixturewindow::EventHeaderTexts h = fixturewindow::eventHeaderTexts(g_SPIELPLAN_iAnsicht);
    txtTTMMJJJJ->setText(g_SPIELPLAN_sVABeginnDatum);
    lblTTMMJJJJ->setText(g_SPIELPLAN_sVABeginnWochentag);
    txtTTMMJJJJ->setUnitText(h.beginUnit);
    txtTTMMJJJJBis->setText(g_SPIELPLAN_sVAEndeDatum);
    lblTTMMJJJJBis->setText(g_SPIELPLAN_sVAEndeWochentag);
    txtTTMMJJJJBis->setUnitText(h.endUnit);
    lblAbpfiffoderAnnahmeschluss->setText(h.closingCaption);
    lblAnnahmeschlussWochentag->setText(h.closingWeekday);
    lblAnnahmeschlussDatum->setText(h.closingDate);
    lblAnnahmeschlussUhrzeit->setText(h.closingTime);
    lblPrognoseVomWochentag->setText(h.prognosisWeekday);
    lblPrognoseVomDatum->setText(h.prognosisDate);
    lblPrognoseVomUhrzeit->setText(h.prognosisTime);
}

void frm3SpielPlan::editFirstPercentage()
{
    widgets::DataGrid* g = frameProzente->gridProzentPrognose;
    g->setFocus(Qt::TabFocusReason);
    g->setCurrentCell(1, g->columnKey(1));
    SPIELPLAN_Spielzeile_Hervorheben(1);
    g->edit(g->currentIndex());
}

// Austrian lists number their games up to 18; a click on game 6 or later moves its number on.
void frm3SpielPlan::raiseGameNumbers(int a)
{
    if (g_WETTART_sLandKZ != u"AT" || a < 6 || a > predictions::games())
        return;
    std::array<int, 17> p{};
    for (int i = 1; i <= predictions::games() && i <= 16; ++i)
        p[std::size_t(i)] = core::FixOrZero(core::Val(gridSpielplanSP->cellText(i, fixturewindow::columns::kNR)));
    fixturewindow::renumberAustrianGames(p, a);
    for (int i = 1; i <= predictions::games(); ++i)
        g_SPIELPLAN_sSpielnummer[i] = QString::number(p[std::size_t(i)]);
    SPIELPLAN_Spielnummern_Anzeigen();
}

void frm3SpielPlan::SPIELPLAN_Spielnummern_Anzeigen()
{
    if (g_WETTART_sLandKZ != u"AT")
        return;
    const bool filling = logFensterFüllen;
    logFensterFüllen = true;
    for (int i = 1; i <= predictions::games(); ++i)
        gridSpielplanSP->setCellText(i, fixturewindow::columns::kNR, g_SPIELPLAN_sSpielnummer[i]);
    frameProzente->showType();
    logFensterFüllen = filling;
}

void frm3SpielPlan::showKickOffHead()
{
    const bool wide = kickOffEntry_->expanded();
    cmdSpielbeginn->setText(wide ? QStringLiteral(" Datum    TG  Zeit") : QStringLiteral("Anpfiff"));
    if (auto* results = findChild<QPushButton*>(QStringLiteral("cmdErgebnis")))
        results->setVisible(!wide);
}

bool frm3SpielPlan::isGoalRowLabel(int row, const widgets::ColumnKey& key) const
{
    return g_WETTART_sWettartKZ == u"DE15"
        && ((row == 14 && key == fixturewindow::columns::kGast) || (row == 15 && key == fixturewindow::columns::kHeim));
}

void frm3SpielPlan::fillGames()
{
    const bool filling = logFensterFüllen;
    logFensterFüllen = true;
    const int n = predictions::games();
    for (auto* g : {gridSpielplanSP, gridAnpfiffzeiten, gridErgebnisse}) {
        g->setLockUpdate(true);
        g->setRowCount(n);
    }
    matchEntry_->setGames(n);
    kickOffEntry_->setGames(n);
    resultsEntry_->setGames(n);
    for (int i = 1; i <= n; ++i) {
        gridSpielplanSP->setCellText(i, fixturewindow::columns::kNR, g_SPIELPLAN_sSpielnummer[i]);
        for (const widgets::ColumnKey& k : kMatchKeys)
            gridSpielplanSP->setCellText(i, k, (*matchArray(k))[i]);
        gridSpielplanSP->setCellText(i, fixturewindow::columns::kStrich, QStringLiteral("-"));
        gridSpielplanSP->setCellText(i, fixturewindow::columns::kRF, QString::number(i));
        gridAnpfiffzeiten->setCellText(i, fixturewindow::columns::kSpieldatum, g_SPIELPLAN_sSpieldatum[i]);
        gridAnpfiffzeiten->setCellText(i, fixturewindow::columns::kSpieltag, g_SPIELPLAN_sSpieltag[i]);
        gridAnpfiffzeiten->setCellToolTip(i, fixturewindow::columns::kSpieltag,
                                          QStringLiteral("Kennzeichnung für Spielausfall\naktivieren bzw. aufheben:\nKlick auf Wochentag bzw. 'XX'"));
        gridAnpfiffzeiten->setCellText(i, fixturewindow::columns::kSpielzeit, g_SPIELPLAN_sSpielzeit[i]);
        gridErgebnisse->setCellText(i, fixturewindow::columns::kTorErg, g_SPIELPLAN_sTorErgebnis[i]);
        gridErgebnisse->setCellText(i, fixturewindow::columns::kTotoKZ, g_SPIELPLAN_sTotoKZ[i]);
    }
    // DE15: rows 14 and 15 carry the goals of the super match, labelled in the other team's cell.
    if (g_WETTART_sWettartKZ == u"DE15" && n >= 15) {
        const QColor face = QApplication::palette().color(QPalette::Button);
        gridSpielplanSP->setCellText(14, fixturewindow::columns::kGast, QStringLiteral("<- Anzahl Heimtore"));
        gridSpielplanSP->setCellBackColor(14, fixturewindow::columns::kGast, face);
        gridSpielplanSP->setCellText(15, fixturewindow::columns::kHeim, QStringLiteral("Anzahl Gasttore ->"));
        gridSpielplanSP->setCellBackColor(15, fixturewindow::columns::kHeim, face);
    }
    for (auto* g : {gridSpielplanSP, gridAnpfiffzeiten, gridErgebnisse}) {
        g->setLockUpdate(false);
        g->refresh();
    }
    kickOffEntry_->setExpanded(false); // a list is shown with the narrow kick-offs
    logFensterFüllen = filling;
}

void frm3SpielPlan::matchEdited(int row, const widgets::ColumnKey& key)
{
    fixtures::GameTexts* a = matchArray(key);
    if (logFensterFüllen || !a || row < 1 || row > predictions::games())
        return;
    (*a)[row] = gridSpielplanSP->cellText(row, key).trimmed();
    if (key == fixturewindow::columns::kHeim || key == fixturewindow::columns::kGast) {
        // Short names of the exchange table and search words become the club's full name.
        const QString team = fixturewindow::completeTeamName((*a)[row]);
        (*a)[row] = team;
        logFensterFüllen = true;
        gridSpielplanSP->setCellText(row, key, team);
        logFensterFüllen = false;
    }
    if (key == fixturewindow::columns::kLandKZ) {
        (*a)[row] = (*a)[row].toUpper();
        // The FIFA code follows the country code at once, so that a reopened list reads as it was saved.
        g_SPIELPLAN_sFifaKZ[row] = SPIELPLAN_FUNC_sFifaKZ((*a)[row]);
    }
}

void frm3SpielPlan::kickOffEdited(int row, const widgets::ColumnKey& key)
{
    fixtures::GameTexts* a = matchArray(key);
    if (logFensterFüllen || !a || row < 1 || row > predictions::games())
        return;
    (*a)[row] = gridAnpfiffzeiten->cellText(row, key).trimmed();
    if (key == fixturewindow::columns::kSpieldatum) {
        const QString wt = fixtures::weekdayCodeOf(g_SPIELPLAN_sSpieldatum[row]);
        // A cancelled game keeps its mark; a date that is no date leaves the weekday as it was.
        if (g_SPIELPLAN_sSpieltag[row] != u"XX" && (!wt.isEmpty() || g_SPIELPLAN_sSpieldatum[row].isEmpty()))
            g_SPIELPLAN_sSpieltag[row] = wt;
        // Without a date the game has no time either.
        if (g_SPIELPLAN_sSpieldatum[row].isEmpty()) {
            g_SPIELPLAN_sSpielzeit[row].clear();
            logFensterFüllen = true;
            gridAnpfiffzeiten->setCellText(row, fixturewindow::columns::kSpielzeit, QString());
            logFensterFüllen = false;
        }
    }
    // A cancelled game has no result under rule 2, also when its date is typed afresh.
    const bool clear = key == fixturewindow::columns::kSpieldatum && !g_SPIELPLAN_sSpieldatum[row].isEmpty()
        && g_SPIELPLAN_sSpieltag[row] == u"XX" && g_WETTART_logSpielausfall2;
    logFensterFüllen = true;
    gridAnpfiffzeiten->setCellText(row, key, (*a)[row]);
    gridAnpfiffzeiten->setCellText(row, fixturewindow::columns::kSpieltag, g_SPIELPLAN_sSpieltag[row]);
    if (clear)
        clearResults(row);
    logFensterFüllen = false;
    if (clear) {
        pnlHandicap_->showList(predictions::games());
        SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
    }
    if (key == fixturewindow::columns::kSpieldatum)
        SPIELPLAN_Spielausfall_Färben(row);
    pnlHandicap_->SPIELPLAN_Handicapzeile_Färben(row);
}

void frm3SpielPlan::resultEdited(int row, const widgets::ColumnKey& key)
{
    if (logFensterFüllen || row < 1 || row > predictions::games())
        return;
    QString typed = gridErgebnisse->cellText(row, key).trimmed().toUpper();
    const QString title = QStringLiteral("Ergebnis von Spiel ") + QString::number(row);
    // The two goal rows of DE15 hold the number of goals as a digit, never the draw symbol.
    const bool goalRow = g_WETTART_sWettartKZ == u"DE15" && row > g_WETTART_iAnzHauptspiele;
    const auto restore = [this, row] {
        logFensterFüllen = true;
        gridErgebnisse->setCellText(row, fixturewindow::columns::kTorErg, g_SPIELPLAN_sTorErgebnis[row]);
        gridErgebnisse->setCellText(row, fixturewindow::columns::kTotoKZ, g_SPIELPLAN_sTotoKZ[row]);
        logFensterFüllen = false;
    };
    evaluation::ResultColumn column = evaluation::ResultColumn::TorErg;
    if (key == fixturewindow::columns::kTorErg) {
        typed.remove(u' ');
        if (typed == u":")
            typed.clear();
        if (!typed.isEmpty() && signOfResult(typed).isEmpty()) {
            yvMsgBoxText(QStringLiteral("Das Ergebnis \"") + typed + QStringLiteral("\" ist ungültig.\r\nBitte als Heimtore:Gasttore eingeben, z.B. 2:1."),
                         vbOKOnly | vbExclamation, title);
            restore();
            return;
        }
    } else {
        column = evaluation::ResultColumn::TotoKZ;
        if (typed == u"0" || typed == u"X" || typed == u"N") {
            typed = goalRow ? QStringLiteral("0") : predictions::symbol(0);
        } else if (!typed.isEmpty() && typed != u"1" && typed != u"2") {
            yvMsgBoxText(QStringLiteral("Als Tippzeichen sind nur 1, ") + predictions::symbol(0) + QStringLiteral(" und 2 möglich."),
                         vbOKOnly | vbExclamation, title);
            restore();
            return;
        }
    }
    // The rules of the results (goal rows, handicap check) store the row, or both goal rows.
    evaluation::ResultCells cells = evaluation::resultCellsFromFixtureList();
    evaluation::evaluateResultEdit(cells, row, column, typed, g_SPIELPLAN_sTotoKZ[row]);
    logFensterFüllen = true;
    for (int g : {row, 14, 15}) {
        if (g > predictions::games() || (g != row && !goalRow))
            continue;
        gridErgebnisse->setCellText(g, fixturewindow::columns::kTorErg, g_SPIELPLAN_sTorErgebnis[g]);
        gridErgebnisse->setCellText(g, fixturewindow::columns::kTotoKZ, g_SPIELPLAN_sTotoKZ[g]);
    }
    logFensterFüllen = false;
    SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

// The download protection of each prognosis type: all while the global protection is on.
void frm3SpielPlan::SPIELPLAN_Prognoseschutz_Einlesen()
{
    m_logPrognoseschutzArt[0] = false;
    for (int t = 1; t <= 6; ++t) {
        m_logPrognoseschutzArt[t] =
            g_SPIELPLAN_logPrognoseschutz ||
            INI_FUNC_iGetCheckBox(QStringLiteral("Prognoseart ") + QChar(u'A' + t - 1), QStringLiteral("Prognoseschutz"), 0,
                                  g_WETTART_sUserIni) != 0;
        m_logPrognoseschutzArt[0] = m_logPrognoseschutzArt[0] || m_logPrognoseschutzArt[t];
    }
}

void frm3SpielPlan::colourTypeButtons()
{
    const auto hasData = predictions::tablesWithData();
    lblPrognoseArt->setText(fixturewindow::protectionFrameCaption(m_logPrognoseschutzArt[g_PROGNOSE_iPrognTab]));
    cmdPrognoseschutz->setStyleSheet(cmdPrognoseschutz->text().contains(QStringLiteral("aufheben")) ? QStringLiteral("color: rgb(255, 0, 0);")
                                                                                                   : QString());
    for (int a = 1; a <= 6; ++a) {
        QPushButton* b = cmdPrognAuswRechts(a);
        const auto c = predictions::typeButtonColour(a, g_PROGNOSE_iPrognTab, hasData, m_logPrognoseschutzArt[a]);
        QString style;
        if (c == predictions::TypeButtonColour::LightGreen)
            style = QStringLiteral("background-color: rgb(192, 255, 192);");
        else if (c == predictions::TypeButtonColour::LightOrange)
            style = QStringLiteral("background-color: rgb(255, 224, 192);");
        if (a == g_PROGNOSE_iPrognTab)
            style += QStringLiteral("font-weight: bold;");
        b->setStyleSheet(style);
    }
}

frm3SpielPlan::~frm3SpielPlan()
{
    // Hiding the dialog while it is destroyed moves the focus out of a text box; its handler
    // must not run on the half-destroyed window.
    widgets::silenceChildren(this);
}

void frm3SpielPlan::popupMenu(QPushButton* b, const std::vector<fixturewindow::MenuItem>& items, MenuKind kind)
{
    auto* menu = new widgets::PopupMenu(this);
    for (int i = 1; i < int(items.size()); ++i) {
        if (items[i].caption.isEmpty())
            continue;
        widgets::connectMenuItem(menu->addAction(items[i].caption), this, [this, i, kind] {
            if (kind == MenuKind::Percent)
                cmdProzentToQuotex_MenuClick(i);
            else if (kind == MenuKind::Odds)
                cmdQuotexToProzent_MenuClick(i);
            else
                cmdProzentHead_MenuClick(i);
        });
    }
    menu->popupOnce(b->mapToGlobal(QPoint(0, b->height())));
}

void frm3SpielPlan::afterCommand(fixturewindow::After after)
{
    if (after == fixturewindow::After::ShowOdds) {
        frameProzente->showType();
        optPrognoseArt(3)->setChecked(true);
        SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
    } else if (after == fixturewindow::After::ShowAndEvaluate) {
        frameProzente->showType();
        SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
    }
}

void frm3SpielPlan::cmdTendenzToProzent_Click()
{
    if (const int t = fixturewindow::tendenciesToPercentages())
        cmdPrognAuswRechts_Click(t);
}

void frm3SpielPlan::cmdProzentToQuotex_MenuClick(int item)
{
    afterCommand(fixturewindow::percentMenuClick(g_PROGNOSE_iPrognTab, item));
}

void frm3SpielPlan::cmdProzentHead_MenuClick(int item)
{
    afterCommand(fixturewindow::resetMenuClick(g_PROGNOSE_iPrognTab, item));
}

void frm3SpielPlan::cmdQuotexToProzent_MenuClick(int item)
{
    if (!m_logStapeldurchlauf && !recomputing_) {
        const auto menu = fixturewindow::oddsMenu(g_PROGNOSE_iPrognTab);
        const fixturewindow::After after = fixturewindow::oddsMenuClick(g_PROGNOSE_iPrognTab, item);
        if (after == fixturewindow::After::ShowTarget)
            cmdPrognAuswRechts_Click(menu[item].target);
        else
            afterCommand(after);
        return;
    }
    // Unattended: the draw-aware mode without a question.
    const int t = g_PROGNOSE_iPrognTab;
    if (!m_logStapeldurchlauf) {
        convertOddsToPercentages(t, predictions::OddsMode::DrawNotLowest);
        afterCommand(fixturewindow::After::ShowAndEvaluate);
        return;
    }
    // The batch: the shown list, then every older list of the archive in one loop. Only the
    // lists whose percentages changed are written; the notes of all of them come in one box.
    fixturewindow::BatchResult result;
    const QString name = sAktSpielplanDatei;
    for (const QString& n : predictions::percentagesOfType(t, predictions::OddsMode::DrawNotLowest))
        result.notes << name + QStringLiteral(": ") + n;
    afterCommand(fixturewindow::After::ShowAndEvaluate);
    if (!sAktSpielplanPfad.isEmpty() && fixturewindow::inputSnapshot() != sEingabeSicherung) {
        if (savePlan(sAktSpielplanPfad, sPrognoseSicherung))
            ++result.converted;
        else
            result.failed << name;
    } else {
        ++result.unchanged;
    }
    const fixturewindow::BatchResult older = fixturewindow::convertOlderLists(sAktSpielplanPfad, t);
    result.converted += older.converted;
    result.unchanged += older.unchanged;
    result.notes << older.notes;
    result.failed << older.failed;
    result.damaged << older.damaged;
    m_logStapeldurchlauf = false;
    fixturewindow::tellBatchResult(result);
    // The batch leaves the last list it read in memory: the window shows its own list again.
    Form_Activate();
}

void frm3SpielPlan::optPrognoseArt_Click(int index)
{
    iAngezeigtePrognose = index;
    SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

void frm3SpielPlan::SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen()
{
    if (logFensterFüllen)
        return;
    const predictions::Evaluation e = predictions::evaluate(iAngezeigtePrognose, pnlAuswertung->areas());
    optionFigures_ = e.option;
    if (iAngezeigtePrognose >= 0 && iAngezeigtePrognose <= 3) {
        const predictions::HitSequence seq = predictions::hitSequence(e.option[std::size_t(iAngezeigtePrognose)].gameClass,
                                                                      predictions::mainGames());
        m_sGrundtippFolge[iAngezeigtePrognose] += seq.letters;
        for (int k = 1; k <= 4; ++k)
            m_iMaxFolge[iAngezeigtePrognose][k] = seq.longest[std::size_t(k)];
    }
    pnlAuswertung->showEvaluation(e, iAngezeigtePrognose);
    g_PROGNOSE_iOptionNrAnzeige = iAngezeigtePrognose;
    g_PROGNOSE_iTabellenNrAnzeige = iAngezeigtePrognose >= 2 ? g_PROGNOSE_iPrognTab : 0;
    g_PROGNOSE_iTabElementNrAnzeige = e.shownTable;
    gridPrognose->showTable(e.shownTable, g_SPIELPLAN_sTotoKZ, !e.hasData[e.shownTable]);
    colourTypeButtons();
    frameEinsatz_->SPIELPLAN_Quotenniveau_Ermitteln();
    if (!e.complete)
        return;
    // The forecast, and later the printout, read the fair odds of all tables: from the
    // inputs of this list, not those of the list shown before.
    PROGNOSE_Alle_FairQuoten_Ermitteln();
    filters::WQ_Quotenvorhersage_Anzeigen({lblPWert(2), lblQuote(2)}, iAngezeigtePrognose,
                                          g_PROGNOSE_iPrognTab >= 1 && g_PROGNOSE_iPrognTab <= 6 ? g_PROGNOSE_iPrognTab : 1);
}

void frm3SpielPlan::toggleCancelledGame(int n)
{
    if (logFensterFüllen || n < 1 || n > predictions::games())
        return;
    const QString h = g_SPIELPLAN_sHeim[n].isEmpty() ? QStringLiteral(" ")
                                                     : QStringLiteral(" ") + g_SPIELPLAN_sHeim[n] + QStringLiteral(" - ") + g_SPIELPLAN_sGast[n];
    const QString nr = QString::number(n);
    const bool cancelled = g_SPIELPLAN_sSpieltag[n] == u"XX";
    QStringList z{QString()};
    if (!cancelled)
        z << QStringLiteral("Soll das Spiel Nr. ") + nr + h << QStringLiteral("als ausgefallen gekennzeichnet werden?");
    else
        z << QStringLiteral("Das Spiel Nr. ") + nr + h << QStringLiteral("ist als ausgefallen gekennzeichnet.\r\n")
          << QStringLiteral("Soll diese Kennzeichnung wieder aufgehoben werden?");
    const QString title = cancelled ? QStringLiteral("Spielausfall im Spiel Nr. ") + nr + QStringLiteral(" rückgängig machen")
                                    : QStringLiteral("Spiel Nr. ") + nr + QStringLiteral(" als ausgefallen kennzeichnen");
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbQuestion, title) != vbYes)
        return;
    logFensterFüllen = true;
    if (!cancelled) {
        g_SPIELPLAN_sSpieltag[n] = QStringLiteral("XX");
        // Under rule 2 a cancelled game counts right for every sign: it has no result.
        if (g_WETTART_logSpielausfall2)
            clearResults(n);
    } else {
        g_SPIELPLAN_sSpieltag[n] = g_SPIELPLAN_sSpieldatum[n].isEmpty() ? QString() : fixtures::weekdayCodeOf(g_SPIELPLAN_sSpieldatum[n]);
    }
    gridAnpfiffzeiten->setCellText(n, fixturewindow::columns::kSpieltag, g_SPIELPLAN_sSpieltag[n]);
    logFensterFüllen = false;
    pnlHandicap_->showList(predictions::games());
    SPIELPLAN_Spielausfall_Färben(n);
    SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

// Both result grids and their variables lose the results of game n (the caller holds the
// fill lock).
void frm3SpielPlan::clearResults(int n)
{
    g_SPIELPLAN_sTorErgebnis[n].clear();
    g_SPIELPLAN_sTotoKZ[n].clear();
    g_SPIELPLAN_sTorErgebnisHCP[n].clear();
    g_SPIELPLAN_sTotoKZHCP[n].clear();
    gridErgebnisse->setCellText(n, fixturewindow::columns::kTorErg, QString());
    gridErgebnisse->setCellText(n, fixturewindow::columns::kTotoKZ, QString());
}

void frm3SpielPlan::SPIELPLAN_Spielausfall_Färben(int n)
{
    if (!g_WETTART_logSpielausfall2 || n < 1 || n > predictions::games())
        return;
    const bool cancelled = g_SPIELPLAN_sSpieltag[n] == u"XX";
    const QColor border = QApplication::palette().color(QPalette::Active, QPalette::Mid);
    gridErgebnisse->setCellBackColor(n, fixturewindow::columns::kTorErg, cancelled ? border : QColor(192, 255, 192));
    gridErgebnisse->setCellBackColor(n, fixturewindow::columns::kTotoKZ, cancelled ? border : QColor(0, 255, 0));
}

void frm3SpielPlan::handicapResultCheck(int game, const QString& handicap)
{
    const QString result = gridErgebnisse->cellText(game, fixturewindow::columns::kTorErg).trimmed();
    const QString kept = evaluation::SPIELPLAN_FUNC_sHandicapPrüfen(handicap, result, game);
    if (kept == result)
        return;
    g_SPIELPLAN_sTorErgebnis[game] = kept;
    if (kept.contains(u':'))
        g_SPIELPLAN_sTotoKZ[game] = evaluation::totoCodeOf(kept);
    logFensterFüllen = true;
    gridErgebnisse->setCellText(game, fixturewindow::columns::kTorErg, kept);
    gridErgebnisse->setCellText(game, fixturewindow::columns::kTotoKZ, g_SPIELPLAN_sTotoKZ[game]);
    logFensterFüllen = false;
}

namespace {
// Asks whether a result of an import may replace a contradicting one.
bool replaceResult(int game, const QString& conflict, const QString& against)
{
    QStringList z{QString(), conflict, against, QStringLiteral("Soll das neue Ergebnis eingesetzt werden?")};
    return yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbQuestion, QStringLiteral("Spiel ") + QString::number(game)) == vbYes;
}
} // namespace

bool frm3SpielPlan::SPIELPLAN_FUNC_logTotoKZ_Setzen(int iSpiel, const QString& sTotoKZ)
{
    if (iSpiel < 1 || iSpiel > predictions::games())
        return false;
    const QString draw = predictions::symbol(0);
    const QString goals = gridErgebnisse->cellText(iSpiel, fixturewindow::columns::kTorErg);
    const QString sign = gridErgebnisse->cellText(iSpiel, fixturewindow::columns::kTotoKZ);
    QString ofGoals;
    fixturewindow::SPIELPLAN_TotoKZ_Aus_Torergebnis(goals, ofGoals, draw);
    QString conflict;
    if (goals.contains(u':') && ofGoals != sTotoKZ)
        conflict = QStringLiteral("Das Torergebnis: ") + goals;
    else if (!sign.isEmpty() && sign != sTotoKZ)
        conflict = (goals.contains(u':') ? QStringLiteral("Das bisherige Toto-KZ: ") : QStringLiteral("Die bisherige Toto-KZ: ")) + sign;
    if (!conflict.isEmpty() && !replaceResult(iSpiel, conflict, QStringLiteral("passt nicht zur Toto-KZ:") + sTotoKZ))
        return false;
    logFensterFüllen = true;
    gridErgebnisse->setCellText(iSpiel, fixturewindow::columns::kTotoKZ, sTotoKZ);
    gridErgebnisse->setCellBold(iSpiel, fixturewindow::columns::kTotoKZ, true);
    logFensterFüllen = false;
    g_SPIELPLAN_sTotoKZ[iSpiel] = sTotoKZ;
    return true;
}

bool frm3SpielPlan::SPIELPLAN_FUNC_logTorergebnis_Setzen(int iSpiel, const QString& sTorergebnis)
{
    if (iSpiel < 1 || iSpiel > predictions::games())
        return false;
    const QString draw = predictions::symbol(0);
    const QString goals = gridErgebnisse->cellText(iSpiel, fixturewindow::columns::kTorErg);
    const QString sign = gridErgebnisse->cellText(iSpiel, fixturewindow::columns::kTotoKZ);
    QString d;
    fixturewindow::SPIELPLAN_TotoKZ_Aus_Torergebnis(sTorergebnis, d, draw);
    QString conflict;
    if (!goals.isEmpty() && goals != sTorergebnis)
        conflict = QStringLiteral("Das bisherige Torergebnis: ") + goals;
    else if (!goals.isEmpty() && !sign.isEmpty() && sign != d)
        conflict = QStringLiteral("Die bisherige Toto-KZ: ") + sign;
    else if (goals.isEmpty() && !sign.isEmpty() && sign != d)
        conflict = QStringLiteral("Das bisherige Toto-KZ: ") + sign;
    if (!conflict.isEmpty() && !replaceResult(iSpiel, conflict, QStringLiteral("passt nicht zum Tor-Ergebnis:") + sTorergebnis))
        return false;
    QString normal = sTorergebnis;
    const QString newSign = fixturewindow::SPIELPLAN_FUNC_sTorergebnis_Normieren(normal, draw);
    logFensterFüllen = true;
    gridErgebnisse->setCellText(iSpiel, fixturewindow::columns::kTorErg, sTorergebnis);
    gridErgebnisse->setCellText(iSpiel, fixturewindow::columns::kTotoKZ, newSign);
    logFensterFüllen = false;
    // The list in memory follows the grid at once, so that a save keeps what the import set.
    g_SPIELPLAN_sTorErgebnis[iSpiel] = sTorergebnis;
    g_SPIELPLAN_sTotoKZ[iSpiel] = newSign;
    return true;
}

void frm3SpielPlan::SPIELPLAN_Hinweistext_Erstellen()
{
    std::array<fixturewindow::InfoGame, 16> games;
    const int n = predictions::games();
    widgets::DataGrid* percent = frameProzente->gridProzentPrognose;
    for (int g = 1; g <= n; ++g) {
        games[std::size_t(g)] = {pnlHandicap_->handicap(g), gridSpielplanSP->cellText(g, fixturewindow::columns::kHeim),
                                 gridSpielplanSP->cellText(g, fixturewindow::columns::kGast),
                                 frameProzente->gridQuotenPrognose->cellText(g, fixturewindow::columns::kQUO1)};
        // Odds of 3,00 show as the even split 34/33/33: only other percentages are a prognosis.
        std::vector<double> shares;
        for (int o : {1, 0, 2})
            if (const QString t = percent->cellText(g, widgets::ColumnKey::numbered(u"PRZ", o)).trimmed(); !t.isEmpty())
                shares.push_back(core::Val(t));
        games[std::size_t(g)].percentages =
            shares.size() == 3 && *std::max_element(shares.begin(), shares.end()) - *std::min_element(shares.begin(), shares.end()) > 1;
    }
    const fixturewindow::InfoMessage m = fixturewindow::composeInfoText(games, n);
    if (m.empty())
        return;
    const QString shown = fixturewindow::infoTextForDisplay(m.text) + QStringLiteral("\r\n\r\nSoll die Nachricht so gespeichert werden?");
    // "Nein" keeps the list's message as it was: the next save must not store the refused one.
    if (yvMsgBoxText(shown, vbYesNo | vbQuestion, m.title) != vbYes)
        return;
    g_SPIELPLAN_sInfoText = m.text;
    g_SPIELPLAN_sInfoTitel = m.title;
    if (sAktSpielplanPfad.isEmpty())
        return;
    IniWriteBatch batch;
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Titel"), m.title, sAktSpielplanPfad);
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Text"), m.text, sAktSpielplanPfad);
}

void frm3SpielPlan::SPIELPLAN_Spielplan_Speichern_Unter()
{
    platform::FileDialogRequest r;
    r.save = true;
    r.title = QStringLiteral("Speichern...");
    r.filter = g_WETTART_sWettartKZ + QStringLiteral("*.INI|") + g_WETTART_sWettartKZ + QStringLiteral("*.ini|");
    r.startFolder = g_WETTART_sSpielplanOrdner;
    r.fileName = cmdSpielplanDatei->text();
    const QString path = platform::askFileName(r, this).toUpper();
    if (path.isEmpty())
        return;
    const auto box = [](QStringList lines, const QString& title) {
        lines.prepend(QString());
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 0), vbOKOnly, title);
    };
    const QString rule = QStringLiteral("[Wettart(Landkz)][Anzahl Spiele][-SPIELPLAN-][JAHR][-][WOCHE bzw. Veranstaltungsnummer]");
    const QString tail = QStringLiteral("Danach können z.B. die Initialen oder 'Mein-Name' angehängt werden.");
    const QString ok = QStringLiteral("Speicherung erfolgreich");
    const QString refused = QStringLiteral("Speicherung abgelehnt");
    if (path == sAktSpielplanPfad.toUpper()) {
        if (savePlan(sAktSpielplanPfad, sPrognoseSicherung))
            box({QStringLiteral("Der Spielplan wurde unter seinen ursprünglichen Namen gespeichert")}, ok);
        Form_Activate();
        return;
    }
    const int p = path.indexOf(g_WETTART_sWettartKZ.toUpper() + QStringLiteral("-SPIELPLAN"));
    if (p < 0) {
        box({QStringLiteral("Der Name des Spielplans ist ungültig. Der Name hat folgenden vorgeschriebenen Aufbau:"), rule, tail}, refused);
        Form_Activate();
        return;
    }
    QString id;
    if (g_WETTART_logSpielplanNummer)
        id = QString::number(QFileInfo(path).completeBaseName().mid(15, 4).toInt());
    else
        id = path.mid(p + 20, 2) + u'/' + path.mid(p + 15, 4);
    if (!fixturewindow::sameEvent(id, txtWWJJJJ->text())) {
        box({QStringLiteral("Der Spielplan kann unter diesem Namen nicht gespeichert, weil die Angaben für"),
             QStringLiteral("die Veranstaltungs-Nr (Woche) und Jahr nicht übereinstimmen."),
             QStringLiteral("Die Namen für die Spielpläne haben einen folgenden fest vorgeschriebenen Aufbau:"), rule, tail},
            refused);
        Form_Activate();
        return;
    }
    if (platform::fileExists(path)) {
        QStringList z{QString(), QStringLiteral("Es soll folgender bereits bestehende Spielplan überschrieben werden:"),
                      platform::displayPath(path), QStringLiteral("Soll der Spielplan wirklich überschrieben werden?")};
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbQuestion, QStringLiteral("Sicherheitsabfrage")) != vbYes) {
            Form_Activate();
            return;
        }
    }
    // The copy gets the list as shown; the shown file and its snapshots stay as they were.
    QString shot = sPrognoseSicherung;
    const QString name = platform::fileNameOf(path);
    if (savePlan(path, shot))
        box({QStringLiteral("Der Spielplan ") + txtWWJJJJ->text() + QStringLiteral(" wurde zusätzlich im Archiv unter dem Namen "),
             name + QStringLiteral(" gespeichert.")},
            ok);
    else
        box({QStringLiteral("Die zusätzliche Speicherung unter dem Namen:"), name + QStringLiteral(" wurde nicht durchgeführt.")},
            QStringLiteral("Fehler beim Speichern"));
    Form_Activate();
}

void frm3SpielPlan::cmdSpielplanspeichern_MenuClick(int item)
{
    if (item == 1) {
        // Saved, or nothing to save: the user learns that the list on disk is the one shown.
        if (SPIELPLAN_FUNC_logÄnderungen_Sichern() && !sAktSpielplanPfad.isEmpty() && fixturewindow::inputSnapshot() == sEingabeSicherung)
            yvMsgBoxText(QStringLiteral("Der Spielplan ist gespeichert:\r\n") + platform::displayPath(sAktSpielplanPfad),
                         vbOKOnly | vbInformation, QStringLiteral("Spielplan speichern"), QString(), 0, 0, QString(), -2, 3);
    }
    else if (item == 2)
        SPIELPLAN_Spielplan_Speichern_Unter();
    else if (item == 3)
        SPIELPLAN_Hinweistext_Erstellen();
}

void frm3SpielPlan::cmdLandKZ_MenuClick(int item)
{
    const QString question = fixturewindow::columnDeleteQuestion(item);
    if (question.isEmpty() || yvMsgBoxText(question, vbYesNo, QStringLiteral("Löschabfrage")) != vbYes)
        return;
    const fixturewindow::ColumnDeletion d = fixturewindow::columnDeletionOf(item);
    const struct {
        bool on;
        widgets::DataGrid* grid;
        widgets::ColumnKey key;
        fixtures::GameTexts* values;
    } columns[] = {
        {d.countries, gridSpielplanSP, fixturewindow::columns::kLandKZ, &g_SPIELPLAN_sLandKZ},
        {d.countries, nullptr, widgets::ColumnKey(), &g_SPIELPLAN_sFifaKZ},
        {d.leagues, gridSpielplanSP, fixturewindow::columns::kLiga, &g_SPIELPLAN_sBemerkungen},
        {d.home, gridSpielplanSP, fixturewindow::columns::kHeim, &g_SPIELPLAN_sHeim},
        {d.away, gridSpielplanSP, fixturewindow::columns::kGast, &g_SPIELPLAN_sGast},
        {d.days, gridAnpfiffzeiten, fixturewindow::columns::kSpieldatum, &g_SPIELPLAN_sSpieldatum},
        {d.days, gridAnpfiffzeiten, fixturewindow::columns::kSpieltag, &g_SPIELPLAN_sSpieltag},
        {d.times, gridAnpfiffzeiten, fixturewindow::columns::kSpielzeit, &g_SPIELPLAN_sSpielzeit},
        {d.goals, gridErgebnisse, fixturewindow::columns::kTorErg, &g_SPIELPLAN_sTorErgebnis},
        {d.signs, gridErgebnisse, fixturewindow::columns::kTotoKZ, &g_SPIELPLAN_sTotoKZ},
    };
    // The list in memory follows the grids at once, so that nothing deleted comes back.
    logFensterFüllen = true;
    for (const auto& c : columns) {
        if (!c.on)
            continue;
        for (int i = 1; i <= 15; ++i) {
            (*c.values)[i].clear();
            const widgets::ColumnKey& key = c.key;
            if (c.grid && i <= predictions::games() && !(c.grid == gridSpielplanSP && isGoalRowLabel(i, key)))
                c.grid->setCellText(i, key, QString());
        }
    }
    if (d.tendencies) {
        SPIELPLAN_Tendenzen_Zurücksetzen();
        SPIELPLAN_Handicap_Löschen();
        frameProzente->showType();
        pnlHandicap_->showList(predictions::games());
    }
    for (int g = 1; g <= predictions::games(); ++g)
        SPIELPLAN_Spielausfall_Färben(g);
    logFensterFüllen = false;
    if (d.signs || d.tendencies)
        SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

void frm3SpielPlan::cmdEinstellungen_MenuClick(int item)
{
    if (item == 1)
        fixturewindow::SPIELPLAN_Hinweis_Spielplaneingabe_Anzeigen();
    else if (item == 2)
        fixturewindow::askCompletionSwitch(switches_.logFloskelautomatik);
    else if (item == 3 && fixturewindow::askTooltipSwitch(switches_.logToolTipps))
        YV_ToolTips_Aus_Tags_Setzen(this, switches_.logToolTipps);
}

bool frm3SpielPlan::SPIELPLAN_FUNC_logÄnderungen_Sichern()
{
    if (sAktSpielplanPfad.isEmpty())
        return true;
    const bool planOk =
        fixturewindow::SPIELPLAN_FUNC_logVeranstaltungsdaten_Prüfen(sAktSpielplanPfad, cmdSpielplanDatei->text(), g_SPIELPLAN_iAnsicht);
    // The check may have corrected the header.
    SPIELPLAN_Veranstaltungsdaten_Anzeigen();
    if (!planOk)
        return false;
    // A new odds level is stored whatever the answer to the question below, except "Abbrechen":
    // that leaves the file as it is.
    frameEinsatz_->SPIELPLAN_Quotenniveau_Ermitteln();
    const auto storeLevel = [this] {
        const QString plan = QStringLiteral("SPIEL-PLAN");
        if (INI_FUNC_iGetInteger(plan, QStringLiteral("Quotenniveau"), 0, sAktSpielplanPfad) == g_SPIELPLAN_iQuotenniveau[0])
            return;
        IniWriteBatch batch;
        INI_SetInteger(plan, QStringLiteral("Quotenniveau"), g_SPIELPLAN_iQuotenniveau[0], sAktSpielplanPfad);
        for (int r = 1; r <= 7; ++r)
            INI_SetInteger(plan, QStringLiteral("Quotenniveau Rang ") + QString::number(r), g_SPIELPLAN_iQuotenniveau[std::size_t(r)],
                           sAktSpielplanPfad);
    };
    // Closing the window also loses a changed prognosis choice: that asks as well.
    if (fixturewindow::inputSnapshot() == sEingabeSicherung && !(logBeenden && iAngezeigtePrognose != shownChoice_)) {
        storeLevel();
        return true;
    }
    const int answer = yvMsgBoxText(QStringLiteral("Der Spielplan bzw. die Prognose wurde geändert.\r\nSollen die Änderungen gespeichert werden?"),
                                    vbYesNoCancel | vbQuestion, QStringLiteral("Spielplan: ") + cmdSpielplanDatei->text());
    if (answer == vbCancel)
        return false;
    storeLevel();
    if (answer != vbYes)
        return true;
    // Decided on the list as it stands before the save.
    const bool offerUpload = publishable();
    if (offerUpload)
        prepareInfoTextForPublishing();
    // A failed write keeps the window open with the changes (the file layer told why).
    const bool saved = savePlan(sAktSpielplanPfad, sPrognoseSicherung);
    // A changed prognosis got a new moment, shown at once.
    SPIELPLAN_Veranstaltungsdaten_Anzeigen();
    if (!saved)
        return false;
    // Only a list that is stored is offered for upload.
    if (offerUpload && yvMsgBoxText(QStringLiteral("Soll dieser Spielplan auf die Server hochgeladen werden?"), vbYesNo | vbQuestion,
                                    QStringLiteral("Spielplan-Upload")) == vbYes)
        SPIELPLAN_Spielpläne_Veröffentlichen();
    sEingabeSicherung = fixturewindow::inputSnapshot();
    return true;
}

bool frm3SpielPlan::publishable() const
{
    if (g_SPIELPLAN_iAnsicht < 1 || g_SPIELPLAN_iAnsicht > 3
        || !INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Datenservice wird angeboten"), false, g_WETTART_sWettartIni))
        return false;
    for (int i = 1; i <= predictions::games(); ++i)
        if (!g_SPIELPLAN_sTotoKZ[i].isEmpty())
            return false;
    return true;
}

// The handicaps of the main games become the list's stored message, so that every user who
// downloads the list is told of them.
void frm3SpielPlan::prepareInfoTextForPublishing()
{
    std::array<fixturewindow::InfoGame, 16> games;
    for (int k = 1; k <= std::min(15, g_WETTART_iAnzHauptspiele); ++k)
        games[std::size_t(k)] = {pnlHandicap_->grid()->cellText(k, fixturewindow::columns::kTorErg).trimmed(),
                                 gridSpielplanSP->cellText(k, fixturewindow::columns::kHeim),
                                 gridSpielplanSP->cellText(k, fixturewindow::columns::kGast),
                                 frameProzente->gridQuotenPrognose->cellText(k, fixturewindow::columns::kQUO1)};
    const fixturewindow::InfoMessage m = fixturewindow::handicapInfoText(games, g_WETTART_iAnzHauptspiele);
    if (m.empty())
        return;
    g_SPIELPLAN_sInfoText = m.text;
    g_SPIELPLAN_sInfoTitel = m.title;
}

void frm3SpielPlan::stampPrognosisWithBegin()
{
    if (sAktSpielplanPfad.isEmpty() || logFensterFüllen)
        return;
    g_SPIELPLAN_sPrognoseDatum = g_SPIELPLAN_sVABeginnDatum;
    g_SPIELPLAN_sPrognoseUhrzeit = g_SPIELPLAN_sVABeginnUhrzeit;
    g_SPIELPLAN_sPrognoseWochentag = g_SPIELPLAN_sVABeginnWochentag;
    const bool saved = savePlan(sAktSpielplanPfad, sPrognoseSicherung);
    SPIELPLAN_Veranstaltungsdaten_Anzeigen();
    // The file holds what the window shows: no question for it afterwards.
    if (saved)
        sEingabeSicherung = fixturewindow::inputSnapshot();
}

void frm3SpielPlan::cmdSpielplanWechsel_Click(int i)
{
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    if (i == 4) {
        // One question is enough: the open below does not ask again.
        const int shown = g_SPIELPLAN_iAnsicht;
        g_SPIELPLAN_iAnsicht = 4;
        // A cancelled dialog leaves the list shown as it was.
        if (!openChosenList())
            g_SPIELPLAN_iAnsicht = shown;
        return;
    }
    g_SPIELPLAN_iAnsicht = i;
    Form_Activate();
}

void frm3SpielPlan::SPIELPLAN_Spielplan_Öffnen()
{
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    openChosenList();
}

bool frm3SpielPlan::openChosenList()
{
    platform::FileDialogRequest r;
    r.title = QStringLiteral("Öffnen...");
    r.filter = g_WETTART_sWettartKZ + QStringLiteral("*.INI|") + g_WETTART_sWettartKZ + QStringLiteral("*.ini|");
    r.startFolder = g_WETTART_sSpielplanOrdner;
    const QString path = platform::askFileName(r, this).toUpper();
    if (path.isEmpty())
        return false;
    int view = g_SPIELPLAN_iAnsicht;
    if (g_SPIELPLAN_logAktualitätAutomatisch) {
        // The assignment by date stays as it is: the list is shown as what it is.
        g_SPIELPLAN_iAnsicht = SPIELPLAN_FUNC_iAktualität(path);
        if (g_SPIELPLAN_iAnsicht == 4)
            SPIELPLAN_Aktualitätspfad_Speichern(4, path);
        Form_Activate();
        return true;
    }
    if (view >= 1 && view <= 3) {
        int assigned = 0;
        for (int j = 1; j <= 3 && assigned == 0; ++j) {
            QString p, name;
            SPIELPLAN_Aktualitätspfad_Ermitteln(j, p, name);
            if (!p.isEmpty() && p.compare(path, Qt::CaseInsensitive) == 0)
                assigned = j;
        }
        const QString w = INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Woche/Jahr"), QString(), path);
        if (assigned != 0 && assigned != view) {
            QStringList z{QString(),
                          QStringLiteral("Der Spielplan ") + w + QStringLiteral(" ist bereits als ") + fixturewindow::kindText(assigned) +
                              QStringLiteral(" zugeordnet"),
                          QStringLiteral("und wird nun als solcher eingelesen. Wenn Sie diesen Spielplan als neuen"),
                          fixturewindow::kindText(view) + QStringLiteral(" zuordnen wollen, können Sie das anschließend"),
                          QStringLiteral("über Schalter [Aktualität zuordnen] manuell durchführen.")};
            yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly | vbExclamation,
                         QStringLiteral("ACHTUNG: Dieser Spielplan ist bereits zugeordnet!"));
            view = assigned;
        } else if (assigned == 0) {
            QStringList z{QString(),
                          QStringLiteral("Soll der Spielplan ") + w + QStringLiteral(" als neuer ") + fixturewindow::kindText(view) +
                              QStringLiteral(" bestimmt werden?"),
                          QStringLiteral("(Bei [Nein] wird der Spielplan zwar geladen, allerdings als 'Spielplan im Archiv')")};
            const int answer = yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNoCancel | vbQuestion,
                                            QStringLiteral("Soll diese Zuordnung durchgeführt werden?"));
            if (answer == vbCancel)
                return false;
            if (answer != vbYes)
                view = 4;
        }
    }
    g_SPIELPLAN_iAnsicht = view;
    SPIELPLAN_Aktualität_Nach_Datei_Zuordnen(view, path);
    SPIELPLAN_Aktualitätspfad_Speichern(view, path);
    Form_Activate();
    return true;
}

void frm3SpielPlan::cmdSPArchivLaden_Click(int iIndex)
{
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    const QString pattern = fixturewindow::archivePattern(g_WETTART_sLandKZ, g_WETTART_sWettartKZ);
    const QStringList names = pattern.isEmpty() ? QStringList() : platform::listEntries(g_WETTART_sSpielplanOrdner, pattern);
    if (names.isEmpty())
        return;
    g_SPIELPLAN_iAnsicht = 4;
    const QString next = fixturewindow::archiveNeighbour(names, cmdSpielplanDatei->text(), iIndex == 1);
    if (next.isEmpty()) {
        yvMsgBoxText(iIndex == 0 ? QStringLiteral("Keine älteren Spielpläne vorhanden") : QStringLiteral("Keine jüngeren Spielpläne vorhanden"),
                     vbOKOnly | vbInformation, QStringLiteral("Spielplan-Archiv"));
        m_logStapeldurchlauf = false;
        return;
    }
    const QString path = (g_WETTART_sSpielplanOrdner + next).toUpper();
    SPIELPLAN_Aktualitätspfad_Speichern(4, path);
    g_SPIELPLAN_iAnsicht = SPIELPLAN_FUNC_iAktualität(path);
    Form_Activate();
}

void frm3SpielPlan::cmdSpielplanLöschen_Click()
{
    QStringList z{QString()};
    const int view = g_SPIELPLAN_iAnsicht;
    if (view >= 1 && view <= 3 && !g_SPIELPLAN_logAktualitätAutomatisch) {
        z << QStringLiteral("Dieser Spielplan wird gelöscht. Wenn nur die Zuordnung als")
          << fixturewindow::kindText(view) + QStringLiteral(" gelöscht werden soll, ")
          << QStringLiteral("das kann bei [Aktualität zuordnen] durchgeführt werden.\r\n");
    }
    z << QStringLiteral("Soll dieser Spielplan tatsächlich gelöscht werden?");
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbQuestion, QStringLiteral("Löschung: ") + sAktSpielplanDatei) != vbYes)
        return;
    if (sAktSpielplanPfad.isEmpty() || !platform::fileExists(sAktSpielplanPfad))
        return;
    const QStringList names = platform::listEntries(g_WETTART_sSpielplanOrdner, g_WETTART_sWettartKZ + QStringLiteral("*.INI"));
    const QString successor = fixturewindow::successorAfterDelete(names, sAktSpielplanDatei);
    platform::removeFile(sAktSpielplanPfad);
    SPIELPLAN_Aktualität_Automatisch_Zuordnen();
    if (successor.isEmpty()) {
        sAktSpielplanPfad.clear();
        closeLater();
        return;
    }
    const QString path = (g_WETTART_sSpielplanOrdner + successor).toUpper();
    int v = 4;
    for (int j = 1; j <= 3; ++j)
        if (SPIELPLAN_FUNC_sAktualitätspfad(j).compare(path, Qt::CaseInsensitive) == 0)
            v = j;
    SPIELPLAN_Aktualitätspfad_Speichern(v, path);
    g_SPIELPLAN_iAnsicht = v;
    // The deleted list has no file to be saved into: no save question for it.
    sEingabeSicherung = fixturewindow::inputSnapshot();
    Form_Activate();
}

void frm3SpielPlan::cmdAktualitätZuordnen_MenuClick(int item)
{
    if (item == 1) {
        SPIELPLAN_Aktualität_Automatisch_Zuordnen();
        Form_Activate();
        return;
    }
    if (item < 2 || item > 4 || !SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    const int v = otherKinds_[item - 1];
    const QString w = INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Woche/Jahr"), QString(), sAktSpielplanPfad);
    if (yvMsgBoxText(QStringLiteral("Soll der Spielplan ") + w + QStringLiteral(" als ") + fixturewindow::kindText(v) +
                         QStringLiteral(" bestimmt werden?"),
                     vbYesNo | vbQuestion, QStringLiteral("Manuelle Zuordnung bzgl. der Aktualität von Spielplänen")) != vbYes)
        return;
    g_SPIELPLAN_iAnsicht = v;
    SPIELPLAN_Aktualität_Nach_Datei_Zuordnen(v, sAktSpielplanPfad);
    Form_Activate();
}

void frm3SpielPlan::cmdÜbertragen_Click()
{
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    const QString w = txtWWJJJJ->text();
    const QStringList tips = fixturewindow::tipsOfEvent(g_WETTART_sTippOrdner, w);
    // The tips found take the place of the prognosis while the command runs.
    frameÜbertragen_->showTips(g_WETTART_sTippOrdner, tips, w);
    framePrognose_->hide();
    frameÜbertragen_->show();
    const std::unique_ptr<void, std::function<void(void*)>> back(this, [this](void*) {
        frameÜbertragen_->hide();
        framePrognose_->show();
    });
    if (tips.isEmpty()) {
        QStringList z{QString(),
                      QStringLiteral("Für den Spielplan ") + w + QStringLiteral(" sind in dieser Wettart noch keine"),
                      QStringLiteral("keine Tipps erstellt worden. Somit kann keine Aktualisierung"),
                      QStringLiteral("vorgenommen werden.\r\n"),
                      QStringLiteral("Hinweis: Soll dieser Spielplan auf einen bestehenden Tipp"),
                      QStringLiteral("übertragen werden, der einen anderen Spielplan enthält,"),
                      QStringLiteral("so kann dies nur vom Tipp aus durchführt werden. Dazu (z.B.)"),
                      QStringLiteral("im Tippfenster auf den Button bei den Spielpaarungen klicken.")};
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("Keine Aktualisierung möglich"));
        return;
    }
    QStringList z{QString(), QStringLiteral("Soll der Spielplan ") + w + QStringLiteral(" incl. Prognose"),
                  QStringLiteral("auf alle für diesen Spieltag angelegten"),
                  QStringLiteral("Tippdateien (siehe Liste) übertragen werden?\r\n"), tips.join(QStringLiteral(", "))};
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbQuestion, QStringLiteral("Übertragung an relevante Tipps")) != vbYes)
        return;
    QStringList done, failed;
    for (const QString& tip : tips)
        (fixturewindow::transferListIntoTip(g_WETTART_sTippOrdner + tip.left(tip.size() - 5) + QStringLiteral(".INI")) ? done : failed) << tip;
    // The user is told what was transferred, and where it failed.
    QStringList told;
    if (!done.isEmpty())
        told << QStringLiteral("Der Spielplan ") + w + QStringLiteral(" wurde incl. Prognose in diese Tippdateien übertragen:") +
                    QStringLiteral("\r\n") + done.join(QStringLiteral(", "));
    if (!failed.isEmpty())
        told << QStringLiteral("Der Spielplan konnte nicht übertragen werden in:\r\n") + failed.join(QStringLiteral("\r\n"));
    yvMsgBoxText(told.join(QStringLiteral("\r\n\r\n")), vbOKOnly | (failed.isEmpty() ? vbInformation : vbExclamation),
                 QStringLiteral("Übertragung an relevante Tipps"));
}

void frm3SpielPlan::cmdSpielplanNeu_Click()
{
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    showNewListDialog();
}

void frm3SpielPlan::cmdTippfenster_Click()
{
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    closeLater();
    if (auto& opener = fixturewindow::tipWindowOpener())
        QTimer::singleShot(0, qApp, opener);
}

void frm3SpielPlan::cmdBeenden_Click()
{
    logBeenden = true;
    if (SPIELPLAN_FUNC_logÄnderungen_Sichern())
        closeLater();
    logBeenden = false;
}

// The type controls left of the input grids: the type menu, the designation (next type), the
// letter buttons, the protection switch and the two information buttons.
QLayout* frm3SpielPlan::typeControls()
{
    auto* types = new QVBoxLayout;
    lblPrognoseArt = new QLabel(fixturewindow::protectionFrameCaption(false), this);
    lblPrognoseArt->setObjectName(QStringLiteral("lblPrognoseArt"));
    lblPrognoseArt->setWordWrap(true);
    types->addWidget(lblPrognoseArt);
    cmdPrognAuswLinks = new widgets::DropDownButton(QStringLiteral("[A]"), this);
    cmdPrognAuswLinks->setObjectName(QStringLiteral("cmdPrognAuswLinks"));
    widgets::setTag(cmdPrognAuswLinks, QStringLiteral("0,Auswahl einer anderen Prognose-Art"));
    for (int k = 1; k <= 6; ++k)
        cmdPrognAuswLinks->addItem(QString::number(k), QStringLiteral("Prognose-Art ") + g_PROGNOSE_sArtName[k] + QStringLiteral(" anzeigen/bearbeiten"));
    cmdPrognAuswLinks->addItem(QStringLiteral("7"), QStringLiteral("Schließen"));
    cmdPrognAuswLinks->setOpeningCheck([this] {
        cmdPrognAuswMitte(0)->setText(QStringLiteral("Prognose-Art auswählen"));
        return true;
    });
    connect(cmdPrognAuswLinks, &QToolButton::clicked, this, [this] { cmdPrognAuswLinks->openMenu(); });
    connect(cmdPrognAuswLinks, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { cmdPrognAuswLinks_MenuClick(i); });
    cmdPrognAuswLinks->installEventFilter(this);
    types->addWidget(cmdPrognAuswLinks);
    auto* mitte = button(this, QStringLiteral("cmdPrognAuswMitte_0"), QStringLiteral("Prognose-Art"));
    widgets::setTag(mitte, QStringLiteral("0,Clicken: Wechseln zur nächsten Prognosetabelle"));
    cmdPrognAuswMitte.set(0, mitte);
    types->addWidget(mitte);
    connect(mitte, &QPushButton::clicked, this, [this] { cmdPrognAuswMitte_Click(); });

    const QString tips[7] = {QString(),
                             QStringLiteral("Prognose aufgrund den besten Buchmacherquoten"),
                             QStringLiteral("Prognose aufgrund den durchschnittlichen Buchmacherquoten"),
                             QStringLiteral("Prognose aufgrund den amtlichen Tendenzen falls ausgelost wird"),
                             QStringLiteral("Eigene Einschätzungen"),
                             QStringLiteral("Eigene Einschätzungen ES: Analysis Quinielista"),
                             QStringLiteral("Eigene Einschätzungen, ES: gespielte Tippreihen (geschätzt)")};
    const QString hints[7] = {QString(),
                              QStringLiteral("0,Prognose aufgrund den besten Quoten vieler Buchmacher"),
                              QStringLiteral("0,Progrnose aufgrund den durchschnittlichen Quoten vieler Buchmacher"),
                              QStringLiteral("0,DE: Amtliche Tendenzen - ES: Prognosticos lt. LAE"),
                              QStringLiteral("0,Eigene Einschätzungen"),
                              QStringLiteral("0,DE: eigene Einschätzungen #2 - ES: Einschätzungen einer Analyse"),
                              QStringLiteral("0,DE: eigene Einschätzungen #3 - ES: tatsächlich gespielt - Jourgados!")};
    auto* letters = new QGridLayout;
    for (int t = 1; t <= 6; ++t) {
        auto* b = button(this, QStringLiteral("cmdPrognAuswRechts_%1").arg(t), QString(QChar(u'A' + t - 1)), tips[t]);
        widgets::setTag(b, hints[t]);
        b->setMaximumWidth(40);
        cmdPrognAuswRechts.set(t, b);
        letters->addWidget(b, (t - 1) / 3, (t - 1) % 3);
        connect(b, &QPushButton::clicked, this, [this, t] { cmdPrognAuswRechts_Click(t); });
    }
    types->addLayout(letters);
    cmdPrognoseschutz = button(this, QStringLiteral("cmdPrognoseschutz"), fixturewindow::protectionButtonCaption(1, false));
    connect(cmdPrognoseschutz, &QPushButton::clicked, this, [this] { cmdPrognoseschutz_Click(); });
    types->addWidget(cmdPrognoseschutz);
    lblHinweisKeinDownload = new QLabel(QStringLiteral("Alle Prognosen geschützt:\r\nkein Überschreiben bei Download"), this);
    lblHinweisKeinDownload->setObjectName(QStringLiteral("lblHinweisKeinDownload"));
    lblHinweisKeinDownload->setWordWrap(true);
    types->addWidget(lblHinweisKeinDownload);
    auto* info = new QHBoxLayout;
    cmdInfoProzent = button(this, QStringLiteral("cmdInfoProzent"), QStringLiteral("Info %"), QStringLiteral("Hinweise zu den Prozentwerten"));
    cmdInfoFaireQuoten = button(this, QStringLiteral("cmdInfoFaireQuoten"), QStringLiteral("Info Quoten"),
                                QStringLiteral("Hinweise zu den Buchmacherquoten"));
    for (auto [b, key] : {std::pair{cmdInfoProzent, "SP-INF: INFO PROZENT"}, std::pair{cmdInfoFaireQuoten, "SP-INF: BUCHMACHER-QUOTEN"}}) {
        info->addWidget(b);
        const QString k = QString::fromUtf8(key);
        connect(b, &QPushButton::clicked, this, [k] { yvMsgBox(k, vbOKOnly); });
    }
    types->addLayout(info);
    types->addStretch();
    return types;
}

// The protection switch is offered while not every type is protected anyway.
void frm3SpielPlan::showProtection()
{
    cmdPrognoseschutz->setVisible(!g_SPIELPLAN_logPrognoseschutz);
    lblHinweisKeinDownload->setVisible(g_SPIELPLAN_logPrognoseschutz);
    const int t = g_PROGNOSE_iPrognTab >= 1 && g_PROGNOSE_iPrognTab <= 6 ? g_PROGNOSE_iPrognTab : 1;
    lblPrognoseArt->setText(fixturewindow::protectionFrameCaption(m_logPrognoseschutzArt[t]));
    cmdPrognoseschutz->setText(fixturewindow::protectionButtonCaption(t, m_logPrognoseschutzArt[t]));
}

void frm3SpielPlan::cmdPrognAuswRechts_Click(int k)
{
    if (k < 1 || k > 6)
        return;
    g_PROGNOSE_iPrognTab = k;
    const QString l = u'[' + QChar(u'A' + k - 1) + QStringLiteral("] ");
    INI_SetInteger(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Prognoseart "), k, g_WETTART_sUserIni);
    cmdPrognAuswLinks->setText(l.left(3));
    cmdPrognAuswMitte(0)->setText(fixturewindow::designation(k));
    const QString kurz = g_PROGNOSE_sArtKurzname[k].isEmpty() ? l.left(3) : g_PROGNOSE_sArtKurzname[k];
    optPrognoseArt(2)->setText(kurz + QStringLiteral(" Prz"));
    optPrognoseArt(3)->setText(kurz + QStringLiteral(" Quo"));
    const std::pair<const char*, QString> labels[] = {{"lblTrfBld_2", l + QStringLiteral("Prz")}, {"lblStatistik_2", l + QStringLiteral("Prz")},
                                                      {"lblTrfBld_3", l + QStringLiteral("Quo")}, {"lblStatistik_3", l + QStringLiteral(" Quo")}};
    for (const auto& [name, text] : labels)
        if (auto* label = pnlAuswertung->findChild<QLabel*>(QString::fromLatin1(name)))
            label->setText(text);
    showProtection();
    frameProzente->showType();
    showLimits();
    SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

void frm3SpielPlan::cmdPrognAuswLinks_MenuClick(int item)
{
    if (item >= 1 && item <= 6)
        cmdPrognAuswRechts_Click(item);
    cmdPrognAuswMitte(0)->setText(fixturewindow::designation(g_PROGNOSE_iPrognTab));
}

void frm3SpielPlan::cmdPrognAuswMitte_Click()
{
    cmdPrognAuswRechts_Click(g_PROGNOSE_iPrognTab >= 6 ? 1 : g_PROGNOSE_iPrognTab + 1);
}

void frm3SpielPlan::cmdPrognoseschutz_Click()
{
    const int t = g_PROGNOSE_iPrognTab;
    cmdPrognAuswRechts_Click(t);
    const bool now = fixturewindow::switchTypeProtection(t, m_logPrognoseschutzArt[t]);
    if (now == m_logPrognoseschutzArt[t])
        return;
    m_logPrognoseschutzArt[t] = now;
    m_logPrognoseschutzArt[0] = false;
    for (int a = 1; a <= 6; ++a)
        m_logPrognoseschutzArt[0] = m_logPrognoseschutzArt[0] || m_logPrognoseschutzArt[a];
    showProtection();
    SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

void frm3SpielPlan::cmdProzentHead_Click(int)
{
    optPrognoseArt(2)->setChecked(true);
    popupMenu(cmdProzentHead1, fixturewindow::resetMenu(), MenuKind::Reset);
}

void frm3SpielPlan::cmdQuotexHead_Click(int)
{
    optPrognoseArt(3)->setChecked(true);
    popupMenu(cmdProzentHead1, fixturewindow::resetMenu(), MenuKind::Reset);
}

void frm3SpielPlan::cmdGrenzwerte_MenuClick(int item)
{
    if (item < 1 || item > 6)
        return;
    if (runLimitsMenuItem(item, g_PROGNOSE_iPrognTab, limitStandard_))
        showLimits();
    SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

void frm3SpielPlan::cmdPrognosenAuswahl_Click()
{
    int checked = -1;
    for (int i = 0; i <= 3; ++i)
        if (optPrognoseArt(i)->isChecked())
            checked = i;
    const int next = predictions::nextDisplayOption(checked);
    if (next >= 0)
        optPrognoseArt(next)->setChecked(true);
}

// Marks the row of a game in the match grid (light yellow) and gives the row marked before its
// colour back; 0 only removes the mark.
void frm3SpielPlan::SPIELPLAN_Spielzeile_Hervorheben(int iSpiel)
{
    if (iSpiel == highlightedRow_)
        return;
    // The match cells of a row; the goal-row labels of DE15 keep their own colour.
    const auto colourRow = [this](int row, const QColor& colour) {
        if (row < 1 || row > gridSpielplanSP->gridRowCount())
            return;
        for (const widgets::ColumnKey& k : kMatchKeys)
            if (!isGoalRowLabel(row, k))
                gridSpielplanSP->setCellBackColor(row, k, colour);
    };
    colourRow(highlightedRow_, QColor());
    highlightedRow_ = iSpiel >= 1 && iSpiel <= gridSpielplanSP->gridRowCount() ? iSpiel : 0;
    colourRow(highlightedRow_, fixturewindow::kHighlightedMatch);
}

void frm3SpielPlan::cmdVAAktuellLaden_MenuClick(int item)
{
    if (item != 1 && item != 2)
        return;
    if (!g_WETTART_logDeutsch) {
        yvMsgBoxText(QStringLiteral("Ein Datenservice wird für diese Wettart nicht angeboten"), vbOKOnly,
                     QStringLiteral("Kein Download möglich"));
        return;
    }
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    if (item == 1) {
        SPIELPLAN_Spielpläne_Herunterladen(1, 3);
        g_SPIELPLAN_iAnsicht = 1;
    } else {
        // Download numbering: 1 previous, 2 current, 3 next event; the archive view has none.
        static const int number[5] = {0, 2, 1, 3, 0};
        const int n = g_SPIELPLAN_iAnsicht >= 1 && g_SPIELPLAN_iAnsicht <= 4 ? number[g_SPIELPLAN_iAnsicht] : 0;
        if (n == 0)
            return;
        SPIELPLAN_Spielpläne_Herunterladen(n, n);
    }
    SPIELPLAN_Aktualität_Automatisch_Zuordnen();
    Form_Activate();
}
