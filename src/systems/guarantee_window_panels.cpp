#include "systems/guarantee_window_panels.h"

#include "core/display_helpers.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "platform/path_resolver.h"
#include "platform/user_settings.h"
#include "systems/grid_columns.h"
#include "systems/panel_kit.h"
#include "systems/system_list.h"
#include "tipfiles/tip_settings.h"
#include "core/bettype_values.h"
#include "widgets/data_grid.h"
#include "widgets/palette.h"
#include "widgets/popup_menu.h"
#include "widgets/twips.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace systems {

using panel::bare;
using panel::hint;
using panel::named;

namespace {

const QString kListKinds[5] = {QString(), QStringLiteral("Vollsysteme"), QStringLiteral("Standardsysteme"),
                               QStringLiteral("Profisysteme"), QStringLiteral("Eigensysteme")};
// The list's sort in the per-user settings, shared with the system overview.
const QString kListSortSection = QStringLiteral("gridSystemdateien");
const std::vector<widgets::ColumnKey> kListWaysOrder{columns::kZW, columns::kDW, columns::kAnzTipps};

widgets::ColumnKey tableRankKey(int r) { return widgets::ColumnKey::numbered(u"Trf", r); }
widgets::ColumnKey listRank(int r) { return widgets::ColumnKey::numbered(u"Garantie Rang", r); }

// A row of option buttons that exclude only each other: choosing a view must not take the
// dot from "Systeme/Tipps berechnen".
QWidget* optionPanel(const QString& name, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    bare<QHBoxLayout>(panel);
    return panel;
}

// Disables the panel's own controls (and gives back those it disabled), all but `except`.
void lockChildren(QWidget* panel, bool locked, const QWidget* except = nullptr)
{
    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == except)
            continue;
        if (locked && w->isEnabled()) {
            w->setProperty("kvLocked", true);
            w->setEnabled(false);
        } else if (!locked && w->property("kvLocked").toBool()) {
            w->setProperty("kvLocked", QVariant());
            w->setEnabled(true);
        }
    }
}

} // namespace

// ---- list ----

GuaranteeListPanel::GuaranteeListPanel(QWidget* parent) : QWidget(parent)
{
    auto* left = bare<QVBoxLayout>(this);
    cmdVorschauDateiInhalt_ = named(new QPushButton(QStringLiteral("Berechnung der Garantie-Verhältnisse"), this),
                                    QStringLiteral("cmdVorschauDateiInhalt"));
    cmdVorschauDateiInhalt_->setEnabled(false);
    cmdVorschauDateiInhalt_->setFocusPolicy(Qt::NoFocus);
    left->addWidget(cmdVorschauDateiInhalt_);
    auto* mode = new QHBoxLayout;
    auto* modePanel = optionPanel(QStringLiteral("picTippsOderSysteme"), this);
    mode->addWidget(modePanel);
    const char* modeNames[] = {"", "Systeme berechnen", "Tipps berechnen"};
    for (int i = 1; i <= 2; ++i) {
        auto* o = named(new widgets::OptionButton(QString::fromUtf8(modeNames[i]), modePanel), QStringLiteral("optSystemOderTipp_%1").arg(i));
        optSystemOderTipp_.set(i, o);
        modePanel->layout()->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, i] { emit modeClicked(i); });
    }
    txtVerzeichnisWechseln_ = named(new QPushButton(QStringLiteral("Tippverzeichnis ..."), this), QStringLiteral("txtVerzeichnisWechseln"));
    txtVerzeichnisWechseln_->setToolTip(QStringLiteral("Tippverzeichnis auswählen"));
    txtVerzeichnisWechseln_->hide();
    connect(txtVerzeichnisWechseln_, &QPushButton::clicked, this, &GuaranteeListPanel::folderClicked);
    mode->addWidget(txtVerzeichnisWechseln_);
    left->addLayout(mode);
    auto* kinds = new QHBoxLayout;
    for (int k = 1; k <= 4; ++k) {
        auto* c = named(new widgets::CheckBox(kListKinds[k], this), QStringLiteral("chkSystemArt_%1").arg(k));
        chkSystemArt_.set(k, c);
        kinds->addWidget(c);
        connect(c, &QCheckBox::clicked, this, &GuaranteeListPanel::kindsClicked);
    }
    left->addLayout(kinds);
    lblSystemlisteKopf_ = named(new QLabel(this), QStringLiteral("lblSystemlisteKopf"));
    left->addWidget(lblSystemlisteKopf_);
    gridSystemDateien_ = named(new widgets::DataGrid(this), QStringLiteral("gridSystemDateien"));
    left->addWidget(gridSystemDateien_, 1);
    lblHinweisSystemDateien_ = named(new QLabel(this), QStringLiteral("lblHinweisSystemDateien"));
    lblHinweisSystemDateien_->hide();
    left->addWidget(lblHinweisSystemDateien_);
    cmdTabelleOnOff_ = named(new QPushButton(QStringLiteral("Garantietab. ausblenden"), this), QStringLiteral("cmdTabelleOnOff"));
    left->addWidget(cmdTabelleOnOff_);
    connect(cmdTabelleOnOff_, &QPushButton::clicked, this, &GuaranteeListPanel::tablesClicked);
    gridSystemDateien_->viewport()->installEventFilter(this); // the last column follows the list's width
    gridSystemDateien_->setHeaderClickSorting(true);
    gridSystemDateien_->setTypeAheadSearch(true);
    connect(gridSystemDateien_, &widgets::DataGrid::headerClicked, this, &GuaranteeListPanel::headerClicked);
    connect(gridSystemDateien_, &widgets::DataGrid::currentCellChanged, this, [this](int row, const widgets::ColumnKey&) {
        if (!filling_)
            emit rowChanged(row);
    });
    hint(optSystemOderTipp_(1), "Systeme berechnen");
    hint(optSystemOderTipp_(2), "Tipps berechnen");
    hint(txtVerzeichnisWechseln_, "Tippverzeichnis auswählen");
    hint(gridSystemDateien_, "Anzeige der Systeme im ausgewählten Verzeichnis");
    hint(cmdTabelleOnOff_, "Übersichtstabelle vergrößern und verkleinern");
}

int GuaranteeListPanel::markMode(int mode, const QColor& colour)
{
    return ANZEIGE_FUNC_iOption_Waehlen(optSystemOderTipp_, mode, colour);
}

bool GuaranteeListPanel::tipsChosen() const
{
    return optSystemOderTipp_(2)->isChecked();
}

void GuaranteeListPanel::showMode(bool systems)
{
    for (int k = 1; k <= 4; ++k)
        chkSystemArt_(k)->setVisible(systems);
    txtVerzeichnisWechseln_->setVisible(!systems);
}

int GuaranteeListPanel::kind(int k) const
{
    return chkSystemArt_(k)->value();
}

void GuaranteeListPanel::setKind(int k, int value)
{
    chkSystemArt_(k)->setValue(value);
}

void GuaranteeListPanel::hideForTable()
{
    for (QWidget* w : std::initializer_list<QWidget*>{gridSystemDateien_, lblHinweisSystemDateien_, cmdTabelleOnOff_})
        w->hide();
    for (const auto& [i, c] : optSystemOderTipp_)
        c->hide();
    for (const auto& [i, c] : chkSystemArt_)
        c->hide();
}

void GuaranteeListPanel::showHeader(const QString& text)
{
    lblSystemlisteKopf_->setText(text);
}

void GuaranteeListPanel::showHint(const QString& text)
{
    if (!text.isEmpty())
        lblHinweisSystemDateien_->setText(text);
    lblHinweisSystemDateien_->setVisible(!text.isEmpty());
}

void GuaranteeListPanel::fill(const std::vector<ListEntry>& entries, bool tips, int shownRanks, bool tableShown)
{
    widgets::DataGrid* g = gridSystemDateien_;
    filling_ = true;
    g->setLockUpdate(true);
    g->clearColumns();
    g->addColumn(columns::kBasisSystemKZ, QStringLiteral("BasisSystemKZ"));
    g->addColumn(columns::kSystempfad, QStringLiteral("Systempfad"));
    g->addColumn(columns::kSystemdatei, tips ? QStringLiteral("Tippdatei") : QStringLiteral("System"), tips ? 2520 : 3020);
    for (const widgets::ColumnKey& k : {columns::kBK, columns::kZW, columns::kDW})
        g->addColumn(k, k.text().left(1), 500, widgets::ColumnKind::Text, Qt::AlignCenter);
    g->addColumn(columns::kAnzTipps, QStringLiteral("Tipps"), 890, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    g->addColumn(columns::kGarantie_Zusammenfassung, QStringLiteral("Garantie"), 900);
    g->addColumn(columns::kTrennstrich1, QString(), 75);
    for (int r = 1; r <= 7; ++r)
        g->addColumn(listRank(r), QString::number(r) + QStringLiteral(".Rang"), 880, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    g->addColumn(columns::kTrennstrich2, QString(), 75);
    g->addColumn(columns::kSystembezeichnung, tableShown ? QStringLiteral("Systemart") : QStringLiteral("Systembezeichnung"), 3050);
    g->setColumnVisible(columns::kBasisSystemKZ, false);
    g->setColumnVisible(columns::kSystempfad, false);
    g->setColumnVisible(columns::kBK, tips);
    for (int r = 1; r <= 7; ++r)
        g->setColumnVisible(listRank(r), r <= shownRanks);
    g->setRowCount(int(entries.size()));
    for (int i = 1; i <= int(entries.size()); ++i) {
        const ListEntry& e = entries[std::size_t(i - 1)];
        g->setCellText(i, columns::kBasisSystemKZ, QString::number(e.kind));
        g->setCellText(i, columns::kSystempfad, e.folder);
        g->setCellText(i, columns::kSystemdatei, e.name);
        g->setCellText(i, columns::kBK, e.banks);
        g->setCellText(i, columns::kZW, QString::number(e.twoWays));
        g->setCellText(i, columns::kDW, QString::number(e.threeWays));
        g->setCellText(i, columns::kAnzTipps, core::Format(double(e.rows), u"#,###"));
        g->setCellText(i, columns::kGarantie_Zusammenfassung, e.texts[0]);
        for (int r = 1; r <= 7; ++r)
            g->setCellText(i, listRank(r), e.texts[std::size_t(r)]);
        g->setCellText(i, columns::kSystembezeichnung, e.designation);
    }
    sortAsStored();
    colourRows(tips ? Colouring::None : Colouring::WayGroups);
    g->setLockUpdate(false);
    g->refresh();
    g->widenColumnsToContents();
    designationMinimum_ = 1800;
    widenDesignationColumn();
    filling_ = false;
}

int GuaranteeListPanel::count() const
{
    return gridSystemDateien_->gridRowCount();
}

int GuaranteeListPanel::currentRow() const
{
    return gridSystemDateien_->currentRowNumber();
}

int GuaranteeListPanel::scrollToPath(const QString& resolvedPath)
{
    widgets::DataGrid* g = gridSystemDateien_;
    int current = g->gridRowCount();
    for (int i = 1; i <= g->gridRowCount() && !resolvedPath.isEmpty(); ++i)
        if (g->cellText(i, columns::kBasisSystemKZ) != QLatin1String("1") && platform::resolvePath(row(i).path) == resolvedPath) {
            current = i;
            break;
        }
    g->scrollTo(g->model()->index(std::max(current - 9, 0), 0), QAbstractItemView::PositionAtTop);
    return current;
}

void GuaranteeListPanel::select(int row)
{
    filling_ = true;
    gridSystemDateien_->setCurrentCell(row, columns::kSystemdatei);
    filling_ = false;
}

GuaranteeListRow GuaranteeListPanel::row(int row) const
{
    const widgets::DataGrid* g = gridSystemDateien_;
    GuaranteeListRow r;
    r.kind = g->cellText(row, columns::kBasisSystemKZ).toInt();
    r.twoWays = g->cellText(row, columns::kZW).toInt();
    r.threeWays = g->cellText(row, columns::kDW).toInt();
    r.banks = g->cellText(row, columns::kBK).toInt();
    r.rows = g->cellText(row, columns::kAnzTipps).remove(u'.').remove(u',').toInt();
    if (r.kind != 1)
        r.path = g->cellText(row, columns::kSystempfad) + g->cellText(row, columns::kSystemdatei) + kindExtension(r.kind);
    return r;
}

QString GuaranteeListPanel::designation(int row) const
{
    return gridSystemDateien_->cellText(row, columns::kSystembezeichnung);
}

void GuaranteeListPanel::showGuarantee(int row, const std::array<QString, 8>& texts)
{
    gridSystemDateien_->setCellText(row, columns::kGarantie_Zusammenfassung, texts[0]);
    for (int r = 1; r <= 7; ++r)
        gridSystemDateien_->setCellText(row, listRank(r), texts[std::size_t(r)]);
}

void GuaranteeListPanel::showRankColumns(int ranks)
{
    for (int r = 1; r <= 7 && gridSystemDateien_->columnNumber(listRank(r)) > 0; ++r)
        gridSystemDateien_->setColumnVisible(listRank(r), r <= ranks);
}

void GuaranteeListPanel::setTableShown(bool shown)
{
    cmdTabelleOnOff_->setText(shown ? QStringLiteral("Garantietab. ausblenden") : QStringLiteral("Garantietab. einblenden"));
    if (gridSystemDateien_->columnNumber(columns::kSystembezeichnung) > 0)
        gridSystemDateien_->setColumnCaption(columns::kSystembezeichnung, shown ? QStringLiteral("Systemart") : QStringLiteral("Systembezeichnung"));
}

void GuaranteeListPanel::setListEnabled(bool on)
{
    gridSystemDateien_->setEnabled(on);
}

void GuaranteeListPanel::focusList()
{
    gridSystemDateien_->setFocus();
}

void GuaranteeListPanel::setLocked(bool locked)
{
    lockChildren(this, locked);
}

bool GuaranteeListPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == gridSystemDateien_->viewport())
        widenDesignationColumn();
    return QWidget::eventFilter(watched, event);
}

void GuaranteeListPanel::colourRows(Colouring colouring)
{
    // Way groups: rows of the same two-ways and three-ways (their texts joined) form a group;
    // groups alternate between the tooltip colour and light cyan. Alternating: odd rows white,
    // even rows the tooltip colour.
    widgets::DataGrid* g = gridSystemDateien_;
    QString previous;
    int group = 0;
    for (int i = 1; i <= g->gridRowCount() && colouring != Colouring::None; ++i) {
        const QString joined = g->cellText(i, columns::kZW) + g->cellText(i, columns::kDW);
        if (i == 1 || joined != previous)
            ++group;
        previous = joined;
        if (colouring == Colouring::WayGroups) {
            g->setRowBackColor(i, group % 2 ? widgets::kInfoYellow : widgets::kLightCyan);
            for (const widgets::ColumnKey& sep : {columns::kTrennstrich1, columns::kTrennstrich2})
                g->setCellBackColor(i, sep, palette().color(QPalette::Button));
        } else {
            g->setRowBackColor(i, i % 2 ? QColor(Qt::white) : widgets::kInfoYellow);
        }
    }
}

void GuaranteeListPanel::sortAsStored()
{
    // Column 5 (two-ways) always stands for ways and rows, ascending.
    const int column = platform::userSetting(kListSortSection, QStringLiteral("SortCol"), QStringLiteral("1")).toInt();
    const int code = platform::userSetting(kListSortSection, QStringLiteral("SortDesc"), QStringLiteral("1")).toInt();
    if (column == 5)
        gridSystemDateien_->sortRows(kListWaysOrder);
    else if (column >= 1 && column <= gridSystemDateien_->gridColumnCount())
        gridSystemDateien_->sortRows(column, widgets::DataGrid::sortOrderOfValue(code));
}

void GuaranteeListPanel::headerClicked(int column)
{
    widgets::DataGrid* g = gridSystemDateien_;
    filling_ = true;
    g->setLockUpdate(true);
    if (column == 5) {
        g->sortRows(kListWaysOrder);
        colourRows(Colouring::WayGroups);
    } else {
        colourRows(Colouring::Alternating);
    }
    g->setLockUpdate(false);
    g->refresh();
    if (column == 5) {
        designationMinimum_ = 3200;
        widenDesignationColumn();
    }
    filling_ = false;
    emit sorted(g->currentRowNumber(), column == 5);
    for (int c = 1; c <= g->gridColumnCount(); ++c)
        if (g->columnSortValue(c) != 0) {
            platform::setUserSetting(kListSortSection, QStringLiteral("SortCol"), QString::number(c));
            platform::setUserSetting(kListSortSection, QStringLiteral("SortDesc"), QString::number(g->columnSortValue(c)));
            break;
        }
}

void GuaranteeListPanel::widenDesignationColumn()
{
    widgets::DataGrid* g = gridSystemDateien_;
    const int column = g->columnNumber(columns::kSystembezeichnung) - 1;
    if (column < 0)
        return;
    int others = 0;
    for (int c = 0; c < g->gridColumnCount(); ++c)
        if (c != column && !g->isColumnHidden(c))
            others += g->columnWidth(c);
    g->setColumnWidth(column, std::max(widgets::twipsToPixels(designationMinimum_), g->viewport()->width() - others));
}

// ---- table ----

GuaranteeTablePanel::GuaranteeTablePanel(QWidget* parent) : QWidget(parent)
{
    auto* right = bare<QVBoxLayout>(this);
    auto* name = new QHBoxLayout;
    txtAktuellesSystem_ = named(new QLineEdit(this), QStringLiteral("txtAktuellesSystem"));
    txtAktuellesSystem_->setReadOnly(true);
    txtSystempfad_ = named(new QLineEdit(this), QStringLiteral("txtSystempfad"));
    txtSystempfad_->setReadOnly(true);
    lblSystemZWDWTipps_ = named(new QLabel(this), QStringLiteral("lblSystemZWDWTipps"));
    name->addWidget(txtAktuellesSystem_);
    name->addWidget(txtSystempfad_);
    // The same table in the stand-alone table window, with its own print and export.
    cmdTabellenfenster_ = named(new QPushButton(QStringLiteral("Eigenes Fenster ..."), this), QStringLiteral("cmdTabellenfenster"));
    hint(cmdTabellenfenster_, "Die Garantietabelle des Systems im eigenen Fenster zeigen");
    name->addWidget(cmdTabellenfenster_);
    connect(cmdTabellenfenster_, &QPushButton::clicked, this, &GuaranteeTablePanel::ownWindowClicked);
    right->addLayout(name);
    right->addWidget(lblSystemZWDWTipps_);

    auto* views = new QHBoxLayout;
    auto* viewPanel = optionPanel(QStringLiteral("picSortierungNach"), this);
    views->addWidget(viewPanel);
    const char* viewNames[] = {"", "Normal", "GTF", "Kz 1", "Kz 0", "Kz 2"};
    const char* viewHints[] = {"", "Normale Darstellung ", "Darstellung absteigend nach Grundtippfehler",
                               "Darstellung absteigend nach Tippkennzeichen 1", "Darstellung absteigend nach Tippkennzeichen 0",
                               "Darstellung absteigend nach Tippkennzeichen 2"};
    for (int v = 1; v <= 5; ++v) {
        auto* o = named(new widgets::OptionButton(QString::fromUtf8(viewNames[v]), viewPanel), QStringLiteral("optSortierungNach_%1").arg(v));
        optSortierungNach_.set(v, o);
        viewPanel->layout()->addWidget(o);
        hint(o, viewHints[v]);
        connect(o, &QRadioButton::clicked, this, [this, v] { emit viewClicked(v); });
    }
    chkBereich_ = named(new widgets::CheckBox(QStringLiteral("100% je Bereich"), this), QStringLiteral("chkBereich"));
    views->addWidget(chkBereich_);
    connect(chkBereich_, &QCheckBox::clicked, this, &GuaranteeTablePanel::perRangeClicked);
    right->addLayout(views);
    auto* summary = new QHBoxLayout;
    summary->addWidget(new QLabel(QStringLiteral("Zusammenfassung:"), this));
    auto* summaryPanel = optionPanel(QStringLiteral("picZusammenfassenAbRang"), this);
    summary->addWidget(summaryPanel);
    for (int s = 0; s <= 8; ++s) {
        const QString caption = s == 0 ? QStringLiteral("fälle") : s == 8 ? QStringLiteral("pro Rang") : QString::number(s) + QStringLiteral(".Rg");
        auto* o = named(new widgets::OptionButton(caption, summaryPanel), QStringLiteral("optZusammenfassenAbRang_%1").arg(s));
        optZusammenfassenAbRang_.set(s, o);
        if (s == 0) { // "Einzel-" above "fälle"
            auto* single = new QVBoxLayout;
            single->setSpacing(0);
            single->addWidget(named(new QLabel(QStringLiteral("Einzel-"), summaryPanel), QStringLiteral("lblEinzelfälle")));
            single->addWidget(o);
            static_cast<QHBoxLayout*>(summaryPanel->layout())->addLayout(single);
        } else {
            summaryPanel->layout()->addWidget(o);
        }
        connect(o, &QRadioButton::clicked, this, [this, s] { emit summaryClicked(s); });
    }
    hint(optZusammenfassenAbRang_(0), "keine Zusammenfassung der verschiedenen Gewinnfälle");
    for (int s = 1; s <= 7; ++s)
        hint(optZusammenfassenAbRang_(s), QStringLiteral("Zusammenfassung ab dem %1. Rang").arg(s));
    hint(optZusammenfassenAbRang_(8), "Zusammenfassung des Frontranges - ein Fall pro Rang");
    txtMaxGewinnRängeAnzeigen_ = named(new QLineEdit(this), QStringLiteral("txtMaxGewinnRängeAnzeigen"));
    txtMaxGewinnRängeAnzeigen_->setMaxLength(1);
    summary->addWidget(txtMaxGewinnRängeAnzeigen_);
    connect(txtMaxGewinnRängeAnzeigen_, &QLineEdit::editingFinished, this, [this] {
        const int ranks = std::clamp(txtMaxGewinnRängeAnzeigen_->text().toInt(), 1, 7);
        txtMaxGewinnRängeAnzeigen_->setText(QString::number(ranks));
        emit ranksEdited(ranks);
    });
    right->addLayout(summary);

    lblTabellenkopf_ = named(new QLabel(this), QStringLiteral("lblTabellenkopf"));
    // The caption names the system, whose name may be long: it wraps instead of widening the window.
    lblTabellenkopf_->setWordWrap(true);
    right->addWidget(lblTabellenkopf_);
    gridGarantieTabelle_ = named(new widgets::DataGrid(this), QStringLiteral("gridGarantieTabelle"));
    gridGarantieFuss_ = named(new widgets::DataGrid(this), QStringLiteral("gridGarantieFuss"));
    gridGarantieFuss_->setMaximumHeight(60);
    for (widgets::DataGrid* g : {gridGarantieTabelle_, gridGarantieFuss_}) {
        g->addColumn(columns::kKopf, QStringLiteral("POS"), 600);
        for (int r = 1; r <= 7; ++r)
            g->addColumn(tableRankKey(r), r == 1 ? QStringLiteral("1.R.") : QString::number(r) + QStringLiteral(". Rang"),
                         r == 1 ? 600 : std::min(700 + 70 * (r - 1), 980), widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
        g->addColumn(columns::kTrennstrich1, QString(), 45);
        g->addColumn(columns::kFälle, QStringLiteral("Fälle"), 950, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
        g->addColumn(columns::kProzent, QStringLiteral("in %"), 790, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
        g->addColumn(columns::kintern, QString(), 0);
        g->setColumnVisible(columns::kintern, false);
        g->keepColumnsInView(); // the system list beside the table gives way
    }
    right->addWidget(gridGarantieTabelle_, 1);
    right->addWidget(gridGarantieFuss_);
    lblHinweisGarantieTabelle_ = named(new QLabel(this), QStringLiteral("lblHinweisGarantieTabelle"));
    right->addWidget(lblHinweisGarantieTabelle_);
    hint(chkBereich_, "Jeder Bereich wird eigenständig bewertet");
    hint(txtMaxGewinnRängeAnzeigen_, "Wie viele Gewinnränge sollen max. angezeigt werden?");
    hint(gridGarantieTabelle_, "Anzeige der Garantiefälle");
}

int GuaranteeTablePanel::markView(int view)
{
    return ANZEIGE_FUNC_iOption_Waehlen(optSortierungNach_, view, widgets::kPanelBlue);
}

int GuaranteeTablePanel::markSummary(int summary)
{
    return ANZEIGE_FUNC_iOption_Waehlen(optZusammenfassenAbRang_, summary, widgets::kPanelBlue);
}

void GuaranteeTablePanel::setViewEnabled(int view, bool on)
{
    optSortierungNach_(view)->setEnabled(on);
}

void GuaranteeTablePanel::setViewsEnabled(bool on)
{
    for (int v = 1; v <= 5; ++v)
        setViewEnabled(v, on);
}

bool GuaranteeTablePanel::perRange() const
{
    return chkBereich_->value() == 1;
}

void GuaranteeTablePanel::setPerRange(int value)
{
    chkBereich_->setValue(value);
}

void GuaranteeTablePanel::setPerRangeEnabled(bool on)
{
    chkBereich_->setEnabled(on);
}

QString GuaranteeTablePanel::ranksText() const
{
    return txtMaxGewinnRängeAnzeigen_->text();
}

void GuaranteeTablePanel::setRanksText(const QString& text)
{
    txtMaxGewinnRängeAnzeigen_->setText(text);
}

void GuaranteeTablePanel::setNoSummaryEnabled(bool on)
{
    optZusammenfassenAbRang_(0)->setEnabled(on);
}

void GuaranteeTablePanel::setFrontSummaryEnabled(bool on)
{
    optZusammenfassenAbRang_(8)->setEnabled(on);
}

int GuaranteeTablePanel::showSummaryOptions(int count, int shownRanks, int summary, int view)
{
    for (int i = 1; i <= 7; ++i) {
        optZusammenfassenAbRang_(i)->setVisible(i <= count);
        optZusammenfassenAbRang_(i)->setEnabled(i <= count);
        optZusammenfassenAbRang_(i)->setText(i == shownRanks + 1 ? QStringLiteral("nein") : QString::number(i) + QStringLiteral(".Rg"));
    }
    if (summary >= 1 && summary <= 7 && count > 0 && count < 7 && summary > count)
        summary = markSummary(count);
    setFrontSummaryEnabled(view == 1);
    return summary;
}

void GuaranteeTablePanel::clear(const QString& rowHeader)
{
    gridGarantieTabelle_->clearRows();
    gridGarantieFuss_->clearRows();
    lblTabellenkopf_->clear();
    gridGarantieTabelle_->setColumnCaption(columns::kKopf, rowHeader);
}

void GuaranteeTablePanel::showNotComputed(bool withText)
{
    if (withText)
        lblHinweisGarantieTabelle_->setText(QStringLiteral("Die Garantietabelle ist \r\nnoch nicht berechnet"));
    lblHinweisGarantieTabelle_->show();
    gridGarantieFuss_->setRowCount(1);
    gridGarantieFuss_->setCellText(1, columns::kKopf, QStringLiteral("GAR:"));
}

void GuaranteeTablePanel::showCaption(const QString& caption, const QString& name, const QString& folder)
{
    lblTabellenkopf_->setText(caption);
    txtAktuellesSystem_->setText(name);
    txtSystempfad_->setText(folder);
}

void GuaranteeTablePanel::showRows(const std::vector<TableRow>& rows, int shownRanks, const std::array<QString, 8>& footer, const QString& cases)
{
    lblHinweisGarantieTabelle_->hide();
    widgets::DataGrid* g = gridGarantieTabelle_;
    g->setLockUpdate(true);
    g->setRowCount(int(rows.size()));
    for (int i = 1; i <= int(rows.size()); ++i) {
        const TableRow& row = rows[std::size_t(i - 1)];
        const bool sum = row.intern == QLatin1String("SUM:");
        g->setCellText(i, columns::kKopf, row.header);
        for (int r = 1; r <= 7; ++r) {
            const widgets::ColumnKey key = tableRankKey(r);
            const QColor back = sum ? widgets::kLightCyan : row.pairB ? widgets::kLightCyan : widgets::kInfoYellow;
            g->setCellText(i, key, row.ranks[std::size_t(r)]);
            g->setCellBackColor(i, key, back);
            g->setCellForeColor(i, key, r <= shownRanks ? QColor(Qt::black) : back); // ranks beyond M unseen
        }
        g->setCellText(i, columns::kFälle, row.count);
        g->setCellText(i, columns::kProzent, row.percent);
        g->setCellText(i, columns::kintern, row.intern);
        for (const widgets::ColumnKey& k : {columns::kKopf, columns::kFälle, columns::kProzent})
            g->setCellBackColor(i, k, sum || row.pairB ? widgets::kPaleSky : widgets::kPaleYellow);
    }
    g->setLockUpdate(false);
    g->refresh();
    gridGarantieFuss_->setRowCount(1);
    gridGarantieFuss_->setCellText(1, columns::kKopf, QStringLiteral("GAR:"));
    for (int r = 1; r <= 7; ++r)
        gridGarantieFuss_->setCellText(1, tableRankKey(r), footer[std::size_t(r)]);
    gridGarantieFuss_->setCellText(1, columns::kFälle, cases);
    gridGarantieFuss_->setCellText(1, columns::kProzent, QStringLiteral("100,00%"));
    // The footer's cells stand under the table's.
    widgets::widenAlignedColumnsToContents({gridGarantieTabelle_, gridGarantieFuss_});
    for (widgets::DataGrid* g : {gridGarantieTabelle_, gridGarantieFuss_})
        g->keepColumnsInView();
}

PrintedView GuaranteeTablePanel::shown(const std::vector<TableRow>& rows) const
{
    PrintedView shown;
    shown.rows = rows;
    for (int r = 1; r <= 7; ++r)
        shown.footer[std::size_t(r)] = gridGarantieFuss_->cellText(1, tableRankKey(r));
    shown.footerCases = gridGarantieFuss_->cellText(1, columns::kFälle);
    shown.footerPercent = gridGarantieFuss_->cellText(1, columns::kProzent);
    return shown;
}

void GuaranteeTablePanel::showHint(const QString& text)
{
    lblHinweisGarantieTabelle_->setText(text);
    lblHinweisGarantieTabelle_->show();
}

void GuaranteeTablePanel::hideHint()
{
    lblHinweisGarantieTabelle_->hide();
}

void GuaranteeTablePanel::setTableShown(bool shown, bool computed)
{
    for (QWidget* w : std::initializer_list<QWidget*>{gridGarantieTabelle_, gridGarantieFuss_, lblTabellenkopf_, cmdTabellenfenster_})
        w->setVisible(shown);
    for (const auto& [i, o] : optSortierungNach_)
        o->setVisible(shown);
    for (const auto& [i, o] : optZusammenfassenAbRang_)
        o->setVisible(shown);
    lblHinweisGarantieTabelle_->setVisible(shown && !computed);
}

QString GuaranteeTablePanel::caption() const
{
    return lblTabellenkopf_->text();
}

QString GuaranteeTablePanel::name() const
{
    return txtAktuellesSystem_->text();
}

QString GuaranteeTablePanel::folder() const
{
    return txtSystempfad_->text();
}

void GuaranteeTablePanel::setLocked(bool locked)
{
    lockChildren(this, locked);
}

// ---- commands ----

GuaranteeCommandBar::GuaranteeCommandBar(QWidget* parent) : QWidget(parent)
{
    // A run's progress shows above the commands: beside them it would widen the window
    // beyond the screen.
    auto* rows = bare<QVBoxLayout>(this);
    auto* running = new QHBoxLayout;
    auto* bottom = new QHBoxLayout;
    rows->addLayout(running);
    rows->addLayout(bottom);
    cmdGarantieBerechnen_ = named(new QPushButton(QStringLiteral("Garantie berechnen"), this), QStringLiteral("cmdGarantieBerechnen"));
    menuBerechnen_ = new widgets::PopupMenu(this);
    for (int item = 1; item <= 2; ++item)
        widgets::connectMenuItem(menuBerechnen_->addAction(QString()), this, [this, item] { emit computeChosen(item); });
    connect(menuBerechnen_, &QMenu::aboutToShow, this, [this] {
        menuBerechnen_->actions()[0]->setText(QStringLiteral("Berechnung ") + viewMenuText_);
        menuBerechnen_->actions()[1]->setText(QStringLiteral("Berechnung 'Normal/GTF/1/0/2' im Stapel"));
    });
    cmdGarantieBerechnen_->setMenu(menuBerechnen_);
    chkBerechnungBegrenzen_ = named(new widgets::CheckBox(QStringLiteral("Berechnung auf %1 Gewinnränge begrenzen").arg(g_WETTART_iAnzRaenge), this),
                                    QStringLiteral("chkBerechnungBegrenzen"));
    chkSystemeStapelberechnung_ = named(new widgets::CheckBox(QStringLiteral("Alle Systeme per Stapellauf berechnen"), this),
                                        QStringLiteral("chkSystemeStapelberechnung"));
    cmdSystemDrucken_ = named(new QPushButton(QStringLiteral("Drucken- Export"), this), QStringLiteral("cmdSystemDrucken"));
    menuDrucken_ = new widgets::PopupMenu(this);
    const char* printItems[] = {
        "Garantietabelle für die ausgewählte Sortierung drucken - Einzeldruck",
        "Garantietabelle für die ausgewählte Sortierung drucken -  incl. Mindestgarantie-Tabelle",
        "Garantietabelle für die ausgewählte Sortierung drucken -  incl. Zusammenfassung",
        "Garantietabelle für die ausgewählte Sortierung drucken -  incl. Mindestgarantie und Zusammenfassung",
        "Garantietabellen für alle berechneten Sortierungen drucken - Komplettdruck aller Garantietabellen",
        "Garantietabelle ins Text-Format exportieren (mit Semikolon)",
        "Garantietabelle im Text-Format exportieren (mit Tabulator-Trennung)",
        "Garantietabelle im EXCEL-Format exportieren"};
    for (int item = 1; item <= 8; ++item)
        widgets::connectMenuItem(menuDrucken_->addAction(QString::fromUtf8(printItems[item - 1])), this, [this, item] { emit printChosen(item); });
    cmdSystemDrucken_->setMenu(menuDrucken_);
    progBar_ = named(new widgets::ProgressBar(this), QStringLiteral("progBar"));
    progBar_->hide();
    lblHinweis_ = named(new QLabel(QStringLiteral("Berechnung läuft ..."), this), QStringLiteral("lblHinweis"));
    lblHinweis_->hide();
    cmdAbbrechen_ = named(new QPushButton(QStringLiteral("Abbrechen"), this), QStringLiteral("cmdAbbrechen"));
    cmdAbbrechen_->hide();
    connect(cmdAbbrechen_, &QPushButton::clicked, this, &GuaranteeCommandBar::cancelClicked);
    cmdBeenden_ = named(new QPushButton(QStringLiteral("Schließen"), this), QStringLiteral("cmdBeenden"));
    connect(cmdBeenden_, &QPushButton::clicked, this, &GuaranteeCommandBar::closeClicked);
    // The two options one above the other, so that the row fits a laptop screen.
    auto* options = new QVBoxLayout;
    options->setSpacing(0);
    options->addWidget(chkBerechnungBegrenzen_);
    options->addWidget(chkSystemeStapelberechnung_);
    bottom->addWidget(cmdGarantieBerechnen_);
    bottom->addLayout(options);
    running->addWidget(progBar_, 1);
    running->addWidget(lblHinweis_);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSystemDrucken_, cmdAbbrechen_, cmdBeenden_})
        bottom->addWidget(w);
    connect(chkBerechnungBegrenzen_, &QCheckBox::clicked, this, [this] {
        const QString p = QString::number(g_WETTART_iAnzRaenge);
        if (chkBerechnungBegrenzen_->value() == 1)
            yvMsgBoxText(QStringLiteral("Wenn Garantieberechnungen ausgeführt werden, werden die Garantien nur\r\n"
                                        "für die tatsächlichen Gewinnränge (=")
                             + p + QStringLiteral(". Rang) durchgeführt. Dadurch \r\nlaufen die Berechnungen schneller ab."),
                         vbOKOnly, QStringLiteral("Berechnungs-Begrenzung ist aktiv"));
        else
            yvMsgBoxText(QStringLiteral("Wenn Garantieberechnungen ausgeführt werden, wird maximal bis zum 7. Rang\r\n"
                                        "berechnet. Das kann u.U. sehr viel länger dauern als wenn die Berechnungen\r\n"
                                        "nur für die tatsächlichen Gewinnränge (=")
                             + p + QStringLiteral(". Rang) stattfinden."),
                         vbOKOnly, QStringLiteral("Keine Begrenzung bei der Garantieberechnung"));
    });
    hint(cmdBeenden_, "Programm beenden - Rückkehr ins Menü");
    hint(cmdSystemDrucken_, "Den Tipp drucken oder die Garantietabelle exportieren");
}

void GuaranteeCommandBar::setViewMenuText(const QString& text)
{
    viewMenuText_ = text;
}

bool GuaranteeCommandBar::limited() const
{
    return chkBerechnungBegrenzen_->value() == 1;
}

void GuaranteeCommandBar::setLimited(int value)
{
    chkBerechnungBegrenzen_->setValue(value);
}

bool GuaranteeCommandBar::batch() const
{
    return chkSystemeStapelberechnung_->value() == 1;
}

void GuaranteeCommandBar::setBatchCaption(bool systems)
{
    chkSystemeStapelberechnung_->setText(systems ? QStringLiteral("Alle Systeme im Stapel berechnen") : QStringLiteral("Alle Tipps im Stapel berechnen"));
}

void GuaranteeCommandBar::setComputeEnabled(bool on)
{
    cmdGarantieBerechnen_->setEnabled(on);
}

void GuaranteeCommandBar::setPrintEnabled(bool on)
{
    cmdSystemDrucken_->setEnabled(on);
}

void GuaranteeCommandBar::setBusy(bool on)
{
    cmdBeenden_->setVisible(!on);
    cmdBeenden_->setEnabled(!on);
    cmdAbbrechen_->setVisible(on);
    cmdAbbrechen_->setEnabled(on);
}

void GuaranteeCommandBar::hideForTable()
{
    for (QWidget* w : std::initializer_list<QWidget*>{chkSystemeStapelberechnung_, chkBerechnungBegrenzen_, cmdGarantieBerechnen_, lblHinweis_, progBar_})
        w->hide();
}

void GuaranteeCommandBar::setTableShown(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{chkSystemeStapelberechnung_, chkBerechnungBegrenzen_, cmdGarantieBerechnen_, cmdSystemDrucken_})
        w->setVisible(shown);
}

void GuaranteeCommandBar::setLocked(bool locked)
{
    lockChildren(this, locked, cmdAbbrechen_);
}

} // namespace systems
