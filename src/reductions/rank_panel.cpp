/*
 * Shows and edits the settings of the rank reduction, which live in the global g_RK_ variables,
 * and lists its result per guarantee percentage in a grid with a one-row footer.
 * RK_Eingabewerte_Anzeigen carries the globals into the controls; the click and edit handlers
 * carry a change back and then go through settingsChanged, which asks for the tip to be reset and
 * rebuilds an empty grid. The flag filling_ keeps the handlers quiet while code sets the controls,
 * and modeChosen_ remembers whether the mode may still follow the rank.
 * RK_GridRangkürzung_Anzeigen fills the grid from the result arrays once a reduction has removed
 * rows. The help text at the end doubles as the question whether a locked tip is to be released.
 */
#include "reductions/rank_panel.h"
#include "widgets/control_tags.h"

#include "core/bettype_values.h"
#include "core/display_helpers.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "filters/tip_window_state.h"
#include "reductions/panel_support.h"
#include "reductions/rank_reduction.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_state.h"
#include "widgets/palette.h"
#include "reductions/grid_columns.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

namespace reductions {

namespace {

// The columns are widened to their headings and texts in the platform's font, the footer's
// cells staying under the grid's.
void fitRankColumns(widgets::DataGrid* g, widgets::DataGrid* f)
{
    // Both grids are first widened on their own, because the loop then takes the larger of the two
    // widths for each pair. With widths of 60 above and 72 below, both columns end at 72.
    g->widenColumnsToContents();
    f->widenColumnsToContents();
    // The smaller column count bounds the loop, so a grid that has no columns yet is simply passed
    // over.
    for (int c = 0; c < std::min(g->gridColumnCount(), f->gridColumnCount()); ++c) {
        const int w = std::max(g->columnWidth(c), f->columnWidth(c));
        g->setColumnWidth(c, w);
        f->setColumnWidth(c, w);
    }
}


widgets::ColumnKey rankKey(int k) { return widgets::ColumnKey::numbered(u"Rang", k); }

// Links each option of a row to a handler that takes the option's index. Qt emits clicked for the
// user's click but not for setChecked, so marking an option from code does not come through here.
// The index is copied into the lambda, since the loop variable is gone by the time of the click.
void connectArray(widgets::ControlArray<widgets::OptionButton>& array, RankPanel* panel, void (RankPanel::*handler)(int))
{
    for (const auto& [index, option] : array)
        QObject::connect(option.data(), &QRadioButton::clicked, panel, [panel, handler, i = index] { (panel->*handler)(i); });
}

} // namespace

// Builds the controls, then the connections, then the tags. Both grids are created without
// columns; these come with the first call of RK_GridRangkürzung_Leeren, when the number of prize
// ranks is read.
RankPanel::RankPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameRangkürzung"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    addOptionRow(optRKFilterungOnOff, QStringLiteral("optRKFilterungOnOff"), 0,
               {QStringLiteral("keine Rangkürzung"), QStringLiteral("Rangkürzung")}, layout);
    addOptionRow(optRKRang, QStringLiteral("optRKRang"), 1,
               {QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3."), QStringLiteral("4."),
                QStringLiteral("5."), QStringLiteral("6.")}, layout);
    addOptionRow(optRKModusABCDE, QStringLiteral("optRKModusABCDE"), 1,
               {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                QStringLiteral("E"), QString()}, layout);
    // The mode row has six options but only the letters A to E; the sixth has no caption and stays
    // hidden.
    optRKModusABCDE(6)->setVisible(false);

    auto* fields = new QGridLayout;
    // The box is taken as a reference to the member pointer, so the call itself assigns the
    // member. Every box starts with the plain three-digit format; the one for the rows gets
    // thousands separators further down.
    auto makeBox = [&](widgets::TextBox*& box, const char* name, const char* unit, int row, int column) {
        box = new widgets::TextBox(this);
        box->setObjectName(QString::fromUtf8(name));
        box->setNumberFormat(QStringLiteral("##0"));
        box->setUnitText(QString::fromUtf8(unit));
        fields->addWidget(box, row, column);
    };
    lblRKVorgabeProzVon = new QLabel(QStringLiteral("Garantie-Proz."), this);
    lblRKVorgabeProzVon->setObjectName(QStringLiteral("lblRKVorgabeProzVon"));
    // A QLabel has no clicked signal, so mouse presses on this caption are caught in eventFilter.
    lblRKVorgabeProzVon->installEventFilter(this);
    fields->addWidget(lblRKVorgabeProzVon, 0, 0);
    fields->addWidget(new QLabel(QStringLiteral("Tippreihen"), this), 1, 0);
    makeBox(txtRKVorgabeProzVon, "txtRKVorgabeProzVon", "%", 0, 1);
    makeBox(txtRKVorgabeProzBis, "txtRKVorgabeProzBis", "%", 0, 2);
    makeBox(txtRKVorgabeTipps, "txtRKVorgabeTipps", "Tipps", 1, 1);
    txtRKVorgabeProzVon->setLimits(0, 100);
    txtRKVorgabeProzBis->setLimits(0, 100);
    txtRKVorgabeTipps->setNumberFormat(QStringLiteral("#,##0"));
    txtRKVorgabeTipps->setLimits(0, std::nullopt);
    layout->addLayout(fields);
    chkRKSchrittweite = new widgets::CheckBox(QStringLiteral("1%-Schritte anzeigen"), this);
    chkRKSchrittweite->setObjectName(QStringLiteral("chkRKSchrittweite"));
    chkRKOptimalModus = new widgets::CheckBox(QStringLiteral("Optimalen Modus (A-E) ermitteln und einsetzen"), this);
    chkRKOptimalModus->setObjectName(QStringLiteral("chkRKOptimalModus"));
    layout->addWidget(chkRKSchrittweite);
    layout->addWidget(chkRKOptimalModus);
    lblRKHinweis = new QLabel(this);
    lblRKHinweis->setObjectName(QStringLiteral("lblRKHinweis"));
    lblRKHinweis->setWordWrap(true);
    layout->addWidget(lblRKHinweis);
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("lblRKGridCaption"));
    layout->addWidget(caption_);
    gridRangkürzung = new widgets::DataGrid(this);
    gridRangkürzung->setObjectName(QStringLiteral("gridRangkürzung"));
    gridRangkürzungFuss = new widgets::DataGrid(this);
    gridRangkürzungFuss->setObjectName(QStringLiteral("gridRangkürzungFuss"));
    // The footer has no heading of its own and is read under the grid's, which is why
    // fitRankColumns must keep the widths equal.
    gridRangkürzungFuss->horizontalHeader()->setVisible(false);
    gridRangkürzungFuss->setMaximumHeight(30);
    layout->addWidget(gridRangkürzung, 1);
    layout->addWidget(gridRangkürzungFuss);

    // Switching the reduction on takes the user's optimal mode for a tip that has none set.
    connect(optRKFilterungOnOff(1), &QRadioButton::clicked, this, [] {
        // This must be connected before connectArray links the same button: Qt calls slots in the
        // order of connection, and optRKFilterungOnOff_Click overwrites g_RK_iGewünscht. Only
        // while that is still 0 can a real switch from off to on be told from a click on an option
        // already set. Mode 0 together with the optimal flag means that the mode is still to be
        // found.
        if (g_RK_iGewünscht == 0
            && INI_FUNC_iGetCheckBox(QStringLiteral("ALLGEMEIN"), QStringLiteral("Rangkürzung Modus Optimal"), 0, g_MAIN_sProgrammIni) == 1) {
            g_RK_logModusOptimal = true;
            g_RK_iModus = 0;
        }
    });
    connectArray(optRKFilterungOnOff, this, &RankPanel::optRKFilterungOnOff_Click);
    connectArray(optRKRang, this, &RankPanel::optRKRang_Click);
    connectArray(optRKModusABCDE, this, &RankPanel::optRKModusABCDE_Click);
    connect(txtRKVorgabeProzVon, &QLineEdit::editingFinished, this, [this] { txtRKVorgabeProz_Change(); });
    connect(txtRKVorgabeProzBis, &QLineEdit::editingFinished, this, [this] { txtRKVorgabeProz_Change(); });
    connect(txtRKVorgabeTipps, &QLineEdit::editingFinished, this, [this] { txtRKVorgabeTipps_Change(); });
    connect(chkRKSchrittweite, &QCheckBox::clicked, this, [this] { chkRKSchrittweite_Click(); });
    // The handler runs before the signal goes out, so listeners already find g_RK_logModusOptimal
    // and g_RK_iModus in their new state.
    connect(chkRKOptimalModus, &QCheckBox::clicked, this, [this] {
        chkRKOptimalModus_Click();
        emit optimalModeClicked(chkRKOptimalModus->value());
    });
    widgets::setTag(optRKFilterungOnOff(0), QStringLiteral("3,Keine Rangkürzung"));
    widgets::setTag(optRKFilterungOnOff(1), QStringLiteral("3,Rangkürzung durchführen"));
    for (int r = 1; r <= 6; ++r)
        widgets::setTag(optRKRang(r), QStringLiteral("3,Kürzung auf die %1. Rang-Garantie").arg(r));
    // '@' stands directly before 'A' in the character set, so m = 1 gives A and m = 5 gives E.
    for (int m = 1; m <= 5; ++m)
        widgets::setTag(optRKModusABCDE(m), QStringLiteral("3,Rangkürzung im Modus ") + QChar(u'@' + m));
    widgets::setTag(txtRKVorgabeProzVon, QStringLiteral("4,Garantie-Prozent von"));
    widgets::setTag(txtRKVorgabeProzBis, QStringLiteral("4,Garantie-Prozent bis"));
    widgets::setTag(txtRKVorgabeTipps, QStringLiteral("4,Gewünschte Anzahl Tippreihen (statt der Garantie-Prozente)"));
    widgets::setTag(chkRKSchrittweite, QStringLiteral("4,Ergebnistabelle in 1%-Schritten statt in 10%-Schritten anzeigen"));
    widgets::setTag(chkRKOptimalModus,
                    QStringLiteral("4,Es werden alle Rangkürzung-Modi durchlaufen. Der mit dem geringsten Reihenaufwand wird genommen"));
    widgets::setTag(gridRangkürzung, QStringLiteral("3,Rangkürzung - Detailauswertung"));
    auto* info = new QPushButton(QStringLiteral("?"), this);
    info->setObjectName(QStringLiteral("cmdRKFilterINFO"));
    widgets::setTag(info, QStringLiteral("4,Infos zur Rangkürzung"));
    layout->addWidget(info);
    // Mode 0 selects the plain help with a single OK button, so the empty release function is not
    // called from here.
    connect(info, &QPushButton::clicked, this, [] { RK_Info_Anzeigen(0, g_TIPP_logBearbeitungSofortFreigeben, [] {}); });
}

// ---- settings to controls ----

void RankPanel::RK_Eingabewerte_Anzeigen()
{
    // From here until the controls are filled, the handlers return at once; otherwise a value set
    // here could be taken for user input and reset the tip.
    filling_ = true;
    // The reduction is available only for base system type 1. For another type the setting itself
    // goes to 0, so the branch at the end clears the remaining values too, even if the user has
    // just clicked the reduction on.
    if (g_TIPP_iBasisSystemart != 1)
        g_RK_iGewünscht = 0;
    ANZEIGE_FUNC_iOption_Waehlen(optRKFilterungOnOff, g_RK_iGewünscht == 1 ? 1 : 0, tipplan::buttonFace());
    chkRKOptimalModus->setValue(0);
    if (g_RK_iGewünscht == 1) {
        // A mode found in the settings counts as the user's choice, and a later change of rank
        // leaves it alone.
        modeChosen_ = g_RK_iModus > 0;
        // Defaults apply when no rank is set, or when the mode is 0 without the optimal flag to
        // explain it. Switching on from the cleared state (rank 0, mode 0) thus gives rank 1, the
        // default mode for rank 1, 0 to 100 percent and no number of rows. With the optimal flag
        // set the mode stays 0.
        if (g_RK_iRang == 0 || (g_RK_iModus == 0 && !g_RK_logModusOptimal)) {
            g_RK_iRang = 1;
            g_RK_iModus = g_RK_logModusOptimal ? 0 : defaultMode(1);
            g_RK_iVorgabeProzVon = 0;
            g_RK_iVorgabeProzBis = 100;
            g_RK_nVorgabeTipps = 0;
            modeChosen_ = false;
        }
        ANZEIGE_FUNC_iOption_Waehlen(optRKRang, g_RK_iRang, tipplan::buttonFace());
        if (g_RK_iModus > 0)
            ANZEIGE_FUNC_iOption_Waehlen(optRKModusABCDE, g_RK_iModus, tipplan::buttonFace());
        txtRKVorgabeProzVon->setValue(g_RK_iVorgabeProzVon);
        txtRKVorgabeProzBis->setValue(g_RK_iVorgabeProzBis);
        txtRKVorgabeTipps->setValue(g_RK_nVorgabeTipps);
        chkRKOptimalModus->setValue(g_RK_logModusOptimal ? 1 : 0);
        RK_Eingabefelder_Freigeben(true);
        filling_ = false;
        RK_GridRangkürzung_Anzeigen();
    } else {
        // -999 is no index in these option rows; it is passed wherever none of the options is to
        // be marked.
        ANZEIGE_FUNC_iOption_Waehlen(optRKRang, -999, tipplan::buttonFace());
        ANZEIGE_FUNC_iOption_Waehlen(optRKModusABCDE, -999, tipplan::buttonFace());
        // Clearing the rank matters for the next switch-on: a rank of 0 is what sends that call
        // into the defaults above.
        g_RK_iRang = 0;
        g_RK_iModus = 0;
        for (auto* box : {txtRKVorgabeProzVon, txtRKVorgabeProzBis, txtRKVorgabeTipps})
            box->clear();
        g_RK_iVorgabeProzVon = 0;
        g_RK_iVorgabeProzBis = 0;
        g_RK_nVorgabeTipps = 0;
        chkRKSchrittweite->setValue(0);
        chkRKOptimalModus->setValue(0);
        // The flag has to be cleared before the call below, which reads it to decide on the mode
        // options.
        g_RK_logModusOptimal = false;
        RK_Eingabefelder_Freigeben(false);
        filling_ = false;
        RK_GridRangkürzung_Aufbauen();
    }
}

// Enables or locks the inputs that depend on the reduction being on. The mode options are also
// locked while the optimal mode is wanted, because the search picks the mode then. The method
// reads g_RK_logModusOptimal, so callers set that first.
void RankPanel::RK_Eingabefelder_Freigeben(bool logFreigeben)
{
    for (const auto& [i, o] : optRKRang)
        o->setEnabled(logFreigeben);
    for (QWidget* w : std::initializer_list<QWidget*>{txtRKVorgabeProzVon, txtRKVorgabeProzBis, txtRKVorgabeTipps,
                                                      chkRKSchrittweite, chkRKOptimalModus})
        w->setEnabled(logFreigeben);
    for (const auto& [i, o] : optRKModusABCDE)
        o->setEnabled(logFreigeben && !g_RK_logModusOptimal);
}

// Marks all three option rows again from the globals. Both grid methods end with it, so the
// options agree with the settings after each rebuild.
void RankPanel::RK_Optionen_Markieren()
{
    const QColor face = tipplan::buttonFace();
    ANZEIGE_FUNC_iOption_Waehlen(optRKFilterungOnOff, g_RK_iGewünscht, face);
    ANZEIGE_FUNC_iOption_Waehlen(optRKRang, g_RK_iRang, face);
    ANZEIGE_FUNC_iOption_Waehlen(optRKModusABCDE, g_RK_iModus, face);
}

// ---- the grid ----

void RankPanel::RK_GridRangkürzung_Formatieren()
{
    // Adds the columns to both grids, so it may run only while they have none; a second run would
    // append them again. RK_GridRangkürzung_Leeren checks this. Grid and footer get the same
    // columns in the same order, on which the pairwise fitting of the widths relies.
    auto* g = gridRangkürzung;
    auto* f = gridRangkürzungFuss;
    const int ranks = std::clamp(g_WETTART_iAnzRaenge, 0, 7);
    const QString caps[7] = {QStringLiteral("1.R"), QStringLiteral("2.R"), QStringLiteral("3.R"), QStringLiteral("4.Rg"),
                             QStringLiteral("5.Rg"), QStringLiteral("6.Rang"), QStringLiteral("7.Rang")};
    const int widths[7] = {390, 415, 440, 515, 615, 730, 730};
    for (auto* grid : {g, f}) {
        const auto right = Qt::AlignRight | Qt::AlignVCenter;
        // The spacers are a few pixels wide, so the seventh rank stands whole beside them.
        grid->horizontalHeader()->setMinimumSectionSize(1);
        grid->verticalHeader()->hide(); // the guarantee percentage heads each row
        grid->addColumn(columns::kGAR, QStringLiteral("GAR"), 600, widgets::ColumnKind::Text, right);
        grid->addColumn(columns::kRang, QStringLiteral("Rang"), 725, widgets::ColumnKind::Text, right);
        grid->addColumn(columns::kReihen, QStringLiteral("Reihen"), 995, widgets::ColumnKind::Text, right);
        grid->addColumn(columns::kAufwand, QStringLiteral("Aufw"), 620, widgets::ColumnKind::Text, right);
        grid->addColumn(columns::kZW1, QString(), 25);
        // All seven rank columns are created, whatever the bet type uses. The second separator
        // follows the last rank in use: with 3 ranks the order is 1, 2, 3, separator, 4 to 7. With
        // 0 ranks the loop never meets that case, and the separator is added after the seventh.
        for (int k = 1; k <= 7; ++k) {
            grid->addColumn(rankKey(k), caps[k - 1], widths[k - 1], widgets::ColumnKind::Text, right);
            if (k == ranks)
                grid->addColumn(columns::kZW2, QString(), 25);
        }
        if (ranks == 0)
            grid->addColumn(columns::kZW2, QString(), 25);
        QFont bold = grid->font();
        bold.setBold(true);
        grid->setFont(bold);
        grid->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #D8E4F8; }"));
    }
    fitRankColumns(g, f);
    // The footer's single row is made once here and stays; emptying the footer only blanks its
    // cells.
    f->setRowCount(1);
    f->setRowBackColor(1, winColour(0xC0FFC0));
}

void RankPanel::RK_GridRangkürzung_Leeren()
{
    // On the first call there is nothing to clear, so the columns are created instead. Either way
    // the caller gets a formatted grid without rows and an empty footer.
    if (gridRangkürzung->gridColumnCount() == 0) {
        RK_GridRangkürzung_Formatieren();
        return;
    }
    gridRangkürzung->clearRows();
    // Column numbers count from 1 for columnKey, unlike the widths in fitRankColumns, which count
    // from 0. The text colour is reset to an invalid QColor as well, since the guarantee cell is
    // given its own colour when results are shown.
    for (int c = 1; c <= gridRangkürzungFuss->gridColumnCount(); ++c) {
        const widgets::ColumnKey key = gridRangkürzungFuss->columnKey(c);
        gridRangkürzungFuss->setCellText(1, key, QString());
        gridRangkürzungFuss->setCellForeColor(1, key, QColor());
    }
}

// Row colours: separators pale blue, the prize ranks in use on the tooltip colour.
void RankPanel::addPercentRows(int step)
{
    auto* g = gridRangkürzung;
    const int ranks = std::clamp(g_WETTART_iAnzRaenge, 0, 7);
    // Rows run downwards from 100 percent: step 10 gives the ten rows 100, 90, ... 10, step 1
    // gives a hundred. There is no row for 0, as entry 0 of the result arrays belongs to the
    // footer. RK_GridRangkürzung_Anzeigen works out the percentage from the row number, so order
    // and step must match there.
    for (int p = 100; p >= 1; --p) {
        if (p % step != 0)
            continue;
        const int r = g->addRow();
        g->setCellText(r, columns::kGAR, QString::number(p) + QLatin1Char('%'));
        g->setCellBold(r, columns::kGAR, true);
        g->setCellBackColor(r, columns::kZW1, widgets::kPanelBlue);
        g->setCellBackColor(r, columns::kZW2, widgets::kPanelBlue);
        for (int k = 1; k <= 7; ++k) {
            // With 4 prize ranks, columns 1 to 4 get the tooltip colour and 5 to 7 stay white.
            g->setCellBackColor(r, rankKey(k), k <= ranks ? tipplan::infoBackground() : QColor(Qt::white));
            g->setCellBold(r, rankKey(k), true);
        }
    }
}

// Builds the table with its percentages but without figures, for the time when no result fits the
// settings. The drawing lock is held while the rows are replaced and must be released before the
// refresh.
void RankPanel::RK_GridRangkürzung_Aufbauen()
{
    const int step = chkRKSchrittweite->value() == 1 ? 1 : 10;
    auto* g = gridRangkürzung;
    g->setLockUpdate(true);
    RK_GridRangkürzung_Leeren();
    setGridCaption(QStringLiteral("Rangkürzung - Kürzung auf den ") + QString::number(g_RK_iRang) +
                   QStringLiteral(". Rang - Modus ") + modeLetter(g_RK_iModus));
    addPercentRows(step);
    g->setLockUpdate(false);
    g->refresh();
    fitRankColumns(g, gridRangkürzungFuss);
    RK_FUNC_logRangkürzung_Möglich(*this);
    RK_Optionen_Markieren();
}

void RankPanel::RK_GridRangkürzung_Anzeigen()
{
    // No rows removed by the reduction means there is no result to show, so the empty table is
    // built. This happens even while the panel is hidden, whereas filling in results below is
    // skipped then.
    if (g_TIPP_nAnzEntfRK == 0) {
        RK_GridRangkürzung_Aufbauen();
        return;
    }
    if (!isVisible())
        return;
    auto* g = gridRangkürzung;
    auto* f = gridRangkürzungFuss;
    g->setLockUpdate(true);
    RK_GridRangkürzung_Leeren();
    if (g_RK_iGewünscht != 1)
        setGridCaption(QStringLiteral("Keine Rangkürzung"));
    const int step = chkRKSchrittweite->value() == 1 ? 1 : 10;
    // A mode of 0 occurs while the optimal mode is still to be found; the rows then carry only
    // their percentages.
    if (g_RK_iRang < 1 || g_RK_iModus < 1) {
        addPercentRows(step);
    } else {
        setGridCaption(QStringLiteral("Rangkürzung - Kürzung auf den ") + QString::number(g_RK_iRang) +
                       QStringLiteral(". Rang - Modus ") + modeLetter(g_RK_iModus));
        addPercentRows(step);
        // resultSigns is an optional callback. Without it the list is empty and allResults is
        // false, so the tooltips say that the winning row is missing.
        const QStringList signs = resultSigns ? resultSigns() : QStringList();
        const bool allResults = resultSigns && TIPP_FUNC_logAlleErgebnisseVorhanden(signs);
        const QString rangText = QString::number(g_RK_iRang) + QStringLiteral(". Rang");
        for (int r = 1; r <= g->gridRowCount(); ++r) {
            // Reverses the order of addPercentRows: row 4 is 70 percent at step 10 and 97 percent
            // at step 1. The value indexes the result arrays directly, so it must stay within 1 to
            // 100.
            const int p = 100 - (r - 1) * step;
            g->setCellText(r, columns::kRang, rangText);
            g->setCellText(r, columns::kReihen, core::Format(g_RK_nTippsJeProz[std::size_t(p)], u"#,##0"));
            g->setCellBackColor(r, columns::kReihen, winColour(0xC0E0FF));
            g->setCellText(r, columns::kAufwand, QString::number(g_RK_iProzAufwand[std::size_t(p)]) + QLatin1Char('%'));
            g->setCellBold(r, columns::kAufwand, true);
            // Figures are filled in for ranks 1 to 6; the seventh column keeps only its
            // background.
            for (int k = 1; k <= 6; ++k) {
                g->setCellText(r, rankKey(k), core::Format(g_RK_nTrefferRang[std::size_t(p)][std::size_t(k)], u"#,##0"));
                // The tooltip depends on the rank and not on the percentage, so it is the same all
                // the way down a column. A first-hit number of 0 means that the rank was not hit.
                QString tip;
                if (!allResults)
                    tip = QStringLiteral("Gewinnreihe fehlt/unvollständig - Ersttreffer-Auswertung war nicht möglich");
                else if (g_RK_nErsttrefferTippreihe[std::size_t(k)] != 0)
                    tip = QStringLiteral("Der ") + QString::number(k) + QStringLiteral(". Rang wurde das erste Mal getroffen, nachdem die ") +
                          QString::number(g_RK_nErsttrefferTippreihe[std::size_t(k)]) + QStringLiteral(". Tippreihe erstellt wurde.");
                else
                    tip = QStringLiteral("Der ") + QString::number(k) + QStringLiteral(". Rang wurde nicht getroffen");
                g->setCellToolTip(r, rankKey(k), tip);
            }
        }
        // The footer shows the guarantee actually reached; its row count, effort and hits come
        // from entry 0 of the same arrays.
        f->setCellText(1, columns::kGAR, QString::number(g_RK_iErreichteGarantie) + QLatin1Char('%'));
        f->setCellForeColor(1, columns::kGAR, winColour(0xFF0000));
        f->setCellText(1, columns::kRang, QString::number(g_RK_iRang) + QStringLiteral(".Rang"));
        f->setCellText(1, columns::kReihen, core::Format(g_RK_nTippsJeProz[0], u"#,##0"));
        f->setCellText(1, columns::kAufwand, core::Format(g_RK_iProzAufwand[0], u"##0") + QLatin1Char('%'));
        for (int k = 1; k <= 6; ++k)
            f->setCellText(1, rankKey(k), core::Format(g_RK_nTrefferRang[0][std::size_t(k)], u"#,##0"));
    }
    g->setLockUpdate(false);
    g->refresh();
    f->refresh();
    fitRankColumns(g, f);
    RK_FUNC_logRangkürzung_Möglich(*this);
    RK_Optionen_Markieren();
}

// ---- handlers ----

void RankPanel::settingsChanged()
{
    // The reset is requested before the grid is rebuilt, and the rebuild leaves the figures out,
    // because those of the previous settings no longer apply. The program function's caption comes
    // last.
    emit tipResetWanted();
    RK_GridRangkürzung_Aufbauen();
    RK_Programmfunktion_Beschriften(*this);
}

void RankPanel::optRKFilterungOnOff_Click(int index)
{
    if (filling_)
        return;
    // The index is the setting itself, 0 for off and 1 for on. The call below may take it back to
    // 0 for another base system. It may also still show the old result, which the reset and the
    // empty grid after it replace.
    g_RK_iGewünscht = index;
    RK_Eingabewerte_Anzeigen();
    emit tipResetWanted();
    RK_GridRangkürzung_Aufbauen();
    RK_Programmfunktion_Beschriften(*this);
}

void RankPanel::optRKRang_Click(int index)
{
    if (filling_)
        return;
    g_RK_iRang = index;
    // A new rank affects the mode in three ways. If the optimal mode is wanted, the mode goes back
    // to 0 to be found anew. If the user has not picked a mode, the default for the new rank is
    // set. A mode the user picked is kept.
    if (g_RK_logModusOptimal) {
        ANZEIGE_FUNC_iOption_Waehlen(optRKModusABCDE, -999, tipplan::buttonFace());
        g_RK_iModus = 0;
    } else if (!modeChosen_) {
        g_RK_iModus = defaultMode(index);
        ANZEIGE_FUNC_iOption_Waehlen(optRKModusABCDE, g_RK_iModus, tipplan::buttonFace());
    }
    settingsChanged();
}

void RankPanel::optRKModusABCDE_Click(int index)
{
    if (filling_)
        return;
    g_RK_iModus = index;
    // From now on a change of rank no longer replaces the mode by its default.
    modeChosen_ = true;
    settingsChanged();
}

// A box left without a change changes nothing: the focus also leaves it when a run hides the
// panel, and a reset then would take back the reduction just made.
void RankPanel::txtRKVorgabeProz_Change()
{
    if (filling_)
        return;
    const int von = int(txtRKVorgabeProzVon->value()), bis = int(txtRKVorgabeProzBis->value());
    if (von == g_RK_iVorgabeProzVon && bis == g_RK_iVorgabeProzBis)
        return;
    g_RK_iVorgabeProzVon = von;
    g_RK_iVorgabeProzBis = bis;
    // Percentages and a number of rows exclude each other, so entering one clears the other in
    // both box and setting. Clearing a box from code does not emit editingFinished, so the two
    // handlers do not call each other in turn.
    txtRKVorgabeTipps->clear();
    g_RK_nVorgabeTipps = 0;
    settingsChanged();
}

void RankPanel::txtRKVorgabeTipps_Change()
{
    if (filling_ || int(txtRKVorgabeTipps->value()) == g_RK_nVorgabeTipps)
        return;
    g_RK_nVorgabeTipps = int(txtRKVorgabeTipps->value());
    // The counterpart of the handler above: a wanted number of rows, say 500, sets both percentage
    // bounds to 0.
    txtRKVorgabeProzVon->clear();
    txtRKVorgabeProzBis->clear();
    g_RK_iVorgabeProzVon = 0;
    g_RK_iVorgabeProzBis = 0;
    settingsChanged();
}

bool RankPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The press is only observed; the base class result is returned, so the label still receives
    // the event.
    if (watched == lblRKVorgabeProzVon && event->type() == QEvent::MouseButtonPress)
        lblRKVorgabeProzVon_Click();
    return QWidget::eventFilter(watched, event);
}

// A click on the caption shortens it to "Gar%" while the upper bound is 0 and lengthens it again.
void RankPanel::lblRKVorgabeProzVon_Click()
{
    if (lblRKVorgabeProzVon->text() == QLatin1String("Gar%"))
        lblRKVorgabeProzVon->setText(QStringLiteral("Garantie-Proz."));
    else if (txtRKVorgabeProzBis->value() == 0)
        lblRKVorgabeProzVon->setText(QStringLiteral("Gar%"));
}

void RankPanel::chkRKSchrittweite_Click()
{
    // The step changes only the view. The result arrays are indexed by single percentage points,
    // so the table is redrawn from them without resetting the tip.
    if (!filling_)
        RK_GridRangkürzung_Anzeigen();
}

void RankPanel::chkRKOptimalModus_Click()
{
    if (filling_)
        return;
    g_RK_logModusOptimal = chkRKOptimalModus->value() == 1;
    if (g_RK_logModusOptimal) {
        ANZEIGE_FUNC_iOption_Waehlen(optRKModusABCDE, -999, tipplan::buttonFace());
        // While the optimal mode is wanted, 0 marks the mode as open. On switching off, a mode
        // that has been filled in meanwhile stays; only a mode still at 0 gets the default for the
        // rank, and that does not count as the user's choice.
        g_RK_iModus = 0;
    } else if (g_RK_iModus == 0) {
        g_RK_iModus = defaultMode(g_RK_iRang);
        modeChosen_ = false;
        ANZEIGE_FUNC_iOption_Waehlen(optRKModusABCDE, g_RK_iModus, tipplan::buttonFace());
    }
    // Called after the flag has changed, because it decides whether the mode options are enabled.
    RK_Eingabefelder_Freigeben(true);
    settingsChanged();
}

// ---- RankView ----

bool RankPanel::rankOneSelected() const { return optRKRang(1)->isChecked(); }
// Of the two percentages it is the upper bound that is handed out.
QString RankPanel::percentText() const { return txtRKVorgabeProzBis->text(); }
QString RankPanel::rowsText() const { return txtRKVorgabeTipps->text(); }
bool RankPanel::optimalChecked() const { return chkRKOptimalModus->value() == 1; }

// Games count from 1: g = 13 reads entry 12 of the list. A number outside the list, or a missing
// callback, gives an empty string.
QString RankPanel::resultText(int g) const
{
    const QStringList signs = resultSigns ? resultSigns() : QStringList();
    return g >= 1 && g <= signs.size() ? signs.at(g - 1) : QString();
}

void RankPanel::setGridCaption(const QString& sCaption) { caption_->setText(sCaption); }
void RankPanel::setHint(const QString& sHinweis) { lblRKHinweis->setText(sHinweis); }

// The panel sets no button text itself but passes the caption on as a signal.
void RankPanel::setButtonCaption(const QString& sCaption)
{
    emit buttonCaptionChanged(sCaption);
}

// Changes only the marking, not g_RK_iModus; a value below 1 marks none. The former state of
// filling_ is restored rather than set to false, so a call made during a fill does not end the
// protection early.
void RankPanel::selectMode(int iModus)
{
    const bool was = filling_;
    filling_ = true;
    ANZEIGE_FUNC_iOption_Waehlen(optRKModusABCDE, iModus >= 1 ? iModus : -999, tipplan::buttonFace());
    filling_ = was;
}

// Sets the box alone; g_RK_logModusOptimal is left as it is.
void RankPanel::setOptimalChecked(bool on) { chkRKOptimalModus->setValue(on ? 1 : 0); }

// ---- help ----

void RK_Info_Anzeigen(int iModus, bool logBearbeitungSofortFreigeben, const std::function<void()>& release)
{
    // The text appears only while the rank reduction window is the current one.
    if (g_MAIN_sFensterKZ != QStringLiteral("RK"))
        return;
    // The lines count from 1, so entry 0 is a filler and size - 1 is the number of the last line.
    // Some words are hyphenated across two entries, so the entries must stay separate lines in
    // this order.
    QStringList z{QString(),
                  QStringLiteral("Die Rangkürzung ist eine Funktion, mit der die Treffergarantie auf einen unteren Gewinnrang gesenkt wer-"),
                  QStringLiteral("den kann. Das geht jedoch nur, wenn das Basissystem des Tipps das Vollsystem ist. Durch die Senkung der"),
                  QStringLiteral("Garantie werden abhängig von den Einstellungen teilweise enorm viele Tippreihen eingespart.\r\n"),
                  QStringLiteral("Es ist dann möglich, die Garantie auf einen belieb-"),
                  QStringLiteral("igen Rang zu kürzen und dabei entweder einen Garantie-Prozentsatz oder eine Anzahl von Tippreihen vor-."),
                  QStringLiteral("zugeben. Beides zusammen geht nicht, das eine schließt das andere aus. Die Rangkürzung erfolgt nachdem"),
                  QStringLiteral("alle Filterungen (TZ/GT/SP) durchgeführt worden sind. Dadurch ist gewährleistet, dass die gewünschte Rang-"),
                  QStringLiteral("garantie alle vorhandenen Filtermaßnahmen berücksichtigt. Stimmen also die Filter und wurde beispielsweise"),
                  QStringLiteral("auf einen nachfolgenden Rang mit 100%-Garantie gekürzt, dann wird dieser Rang auch mindestens einmal"),
                  QStringLiteral("getroffen. Mehrere Treffer in diesem Rang oder Treffer in höheren Rängen sind deshalb aber nicht ausge-"),
                  QStringLiteral("schlossen und können natürlich eintreffen!\r\n"),
                  QStringLiteral("Es gibt verschiedene Kürzungsmethoden, die mit Modus A-E bezeichnet werden. Je nach Modus können unter-"),
                  QStringLiteral("schiedlich viele Tippreihen für den selben Garantiewunsch benötigt werden.\r\n"),
                  QStringLiteral("Kelvora zeigt bei der Rangkürzung die Tippreihenanzahl an, die für jeden Garantieprozentpunkt benötigt"),
                  QStringLiteral("werden. In der Spalte 'Aufwand' wird dargelegt, mit welchem Aufwand gemessen an der 100%-Garantie eine"),
                  QStringLiteral("niedrigere Garantie erreicht werden kann. Beispielsweise müssen für eine 90%-Garantie oft nur 60-70%"),
                  QStringLiteral("der Tippreihen aufgewendet werden, die man bei einer vollen Ranggarantie benötigen würden. Gerade die"),
                  QStringLiteral("letzten paar Prozente einer Ranggarantie haben einen sehr hohen Tippreihenverbrauch.\r\n"),
                  QStringLiteral("Nach der Rangkürzung kann man noch mit der Zufallskürzung den Tipp auf die Anzahl Tippreihen verkürzen,"),
                  QStringLiteral("die man tatsächlich spielen will. Dann kann man die 100%-Ranggarantie eingestellt lassen."),
                  QStringLiteral("Die Zufallskürzung mit Wunschprozenten arbeitet intern so, dass weitmaschig abgedeckt wird und allzu"),
                  QStringLiteral("ähnliche Tippreihen vermieden werden.")};
    const QString title = QStringLiteral("Infos zur Rangkürzung");
    // Without a mode, or when tips are released for editing at once, there is no lock to ask about
    // and the plain help is enough.
    if (iModus <= 0 || logBearbeitungSofortFreigeben) {
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, int(z.size()) - 1), vbOKOnly, title);
        return;
    }
    // The line break goes onto the last help line before anything is appended, which sets the part
    // about the lock off as its own paragraph.
    z.last() += QStringLiteral("\r\n");
    z << QStringLiteral("Um ungewollte Veränderungen zu verhindern, ist der Tipp momentan für die Bearbeitung gesperrt.")
      << QStringLiteral("Ausnahme: Spielergebnisse können jederzeit eingegeben werden. Nicht gesperrt ist das Betrachten aller")
      << QStringLiteral("Informationen rund um den Tipp: Prognosen, Strukturen, Filter-Einstellungen, Filter-Erfolge und Treffer.\r\n")
      << QStringLiteral("Nach den Klick auf den roten Schalter [Bearbeitung ist gesperrt] kann der Tipp verändert werden.")
      << QStringLiteral("Sperre sofort aufheben: Wollen Sie den Tipp jetzt gleich für die Bearbeitung freigeben?");
    const int answer = yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, int(z.size()) - 1), vbYesNo, title, QString(), 0, 1,
                                    QStringLiteral("Hinweis künftig nicht mehr anzeigen"));
    // Only Yes releases the tip, and an empty callback is skipped.
    if (answer == vbYes && release)
        release();
    // The tick is evaluated whichever button was pressed: 1 stores 0 for the hint, which turns it
    // off for the future.
    if (g_YV_iCheckboxWert == 1)
        INI_SetCheckBox(QStringLiteral("ALLGEMEIN"), QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen"), 0, g_MAIN_sProgrammIni);
}

} // namespace reductions
