/*
 * Builds the three parts of the guarantee-table window and reports what the user does in them.
 * SettingsPanel holds the sort view, the summary and the number of shown ranks, TablePanel the
 * header, the table and its one-row footer, and CommandPanel the buttons. The panels decide
 * nothing themselves: they emit signals, and their owner calls back to mark options or fill rows.
 * In TablePanel, showHeader() clears the former content and showRows() or showNotComputed()
 * follows; shown() reads the displayed texts back out of the grids.
 */
#include "systems/guarantee_sheet_panels.h"

#include "core/display_helpers.h"
#include "core/numbers.h"
#include "systems/guarantee_sheet.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/palette.h"
#include "systems/grid_columns.h"

#include <QApplication>
#include <QHeaderView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace systems::sheet {

namespace {


// One place makes the key of a rank column, so the table, the footer and the reading back in
// shown() address the same column.
widgets::ColumnKey sheetRankKey(int r) { return widgets::ColumnKey::numbered(u"Trf", r); }

void paintBack(QWidget* w, const QColor& colour)
{
    // A plain child widget lets its parent show through; without this flag the palette colour
    // would not be painted.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

QLineEdit* sheetBox(const QString& name, bool readOnly, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(readOnly);
    return e;
}

} // namespace

// ---- settings ----

SettingsPanel::SettingsPanel(QWidget* parent) : QWidget(parent)
{
    // The children belong to this panel through their parent and are freed with it, which is why
    // nothing here is deleted by hand.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* views = new QWidget(this);
    views->setObjectName(QStringLiteral("PictureY_1"));
    paintBack(views, widgets::kPanelBlue);
    auto* viewRow = new QHBoxLayout(views);
    viewRow->addWidget(new QLabel(QStringLiteral("Sortierung/Anzeige:"), views));
    // The empty first entries let the view number 1 to 5 index both lists directly.
    const char* viewNames[] = {"", "Normal", "GT-Fehler", "TippKZ [1]", "TippKZ [0]", "TippKZ [2]"};
    const char* viewHints[] = {"", "Normale Darstellung ", "Darstellung absteigend nach Grundtippfehler",
                               "Darstellung absteigend nach Tippkennzeichen 1",
                               "Darstellung absteigend nach Tippkennzeichen 0",
                               "Darstellung absteigend nach Tippkennzeichen 2"};
    for (int v = 1; v <= 5; ++v) {
        auto* o = new widgets::OptionButton(QString::fromUtf8(viewNames[v]), views);
        o->setObjectName(QStringLiteral("optSortierungNach_%1").arg(v));
        widgets::setTag(o, QStringLiteral("0,") + QString::fromUtf8(viewHints[v]));
        optSortierungNach_.set(v, o);
        viewRow->addWidget(o);
        // The view number is captured by value, since the loop variable is gone when the click
        // comes. clicked is not raised by setChecked(), unlike toggled, so checking a button from
        // code does not ask for the view again.
        connect(o, &QRadioButton::clicked, this, [this, v] { emit viewClicked(v); });
    }
    viewRow->addStretch(1);
    root->addWidget(views);

    summaryRow_ = new QWidget(this);
    summaryRow_->setObjectName(QStringLiteral("PictureY_2"));
    paintBack(summaryRow_, widgets::kPanelBlue);
    auto* summary = new QHBoxLayout(summaryRow_);
    summary->addWidget(new QLabel(QStringLiteral("Zusammenfassung:"), summaryRow_));
    auto* single = new QVBoxLayout;
    single->setSpacing(0);
    lblEinzelfälle_ = new QLabel(QStringLiteral("Einzel-"), summaryRow_);
    lblEinzelfälle_->setObjectName(QStringLiteral("lblEinzelfälle"));
    // Needed for the colour that markSummary() puts on this label; without it the label would stay
    // see-through.
    lblEinzelfälle_->setAutoFillBackground(true);
    single->addWidget(lblEinzelfälle_);
    lblZusammenFassungAb_ = new QLabel(QStringLiteral("ab"), summaryRow_);
    lblZusammenFassungAb_->setObjectName(QStringLiteral("lblZusammenFassungAb"));
    // Option 0 switches the summary off, 1 to 7 summarise from that rank on, and 8 leaves one case
    // per rank. These numbers go out with summaryClicked() and come back in markSummary(), so
    // captions, hints and order must keep to them.
    for (int s = 0; s <= 8; ++s) {
        const QString caption = s == 0 ? QStringLiteral("fälle")
            : s == 8                   ? QStringLiteral("pro Rang")
                                       : QString::number(s) + QStringLiteral(".Rg");
        auto* o = new widgets::OptionButton(caption, summaryRow_);
        o->setObjectName(QStringLiteral("optZusammenfassenAbRang_%1").arg(s));
        widgets::setTag(o, QStringLiteral("0,")
                               + (s == 0   ? QStringLiteral("keine Zusammenfassung der verschiedenen Gewinnfälle")
                                  : s == 8 ? QStringLiteral("Zusammenfassung des Frontranges - ein Fall pro Rang")
                                           : QStringLiteral("Zusammenfassung ab dem %1. Rang").arg(s)));
        optZusammenfassenAbRang_.set(s, o);
        // Option 0 stands under the label "Einzel-", and the two read together as one caption. The
        // box with both must enter the row here, before "ab" and the rank options, because the
        // layout shows its items in the order they are added.
        if (s == 0) {
            single->addWidget(o);
            summary->addLayout(single);
            summary->addWidget(lblZusammenFassungAb_);
        } else {
            summary->addWidget(o);
        }
        connect(o, &QRadioButton::clicked, this, [this, s] { emit summaryClicked(s); });
    }
    summary->addStretch(1);
    root->addWidget(summaryRow_);

    auto* ranks = new QHBoxLayout;
    txtMaxGewinnRängeAnzeigen_ = new QSpinBox(this);
    txtMaxGewinnRängeAnzeigen_->setObjectName(QStringLiteral("txtMaxGewinnRängeAnzeigen"));
    // The range is wider than the 1 to 7 that are kept, so that the box takes a digit such as 9
    // and corrects it instead of refusing it.
    txtMaxGewinnRängeAnzeigen_->setRange(0, 9); // out-of-range digits are brought back by the window
    txtMaxGewinnRängeAnzeigen_->setValue(7);
    const QString rankHint = QStringLiteral("Wie viele Gewinnränge sollen max. angezeigt werden?");
    widgets::setTag(txtMaxGewinnRängeAnzeigen_, QStringLiteral("0,") + rankHint);
    ranks->addWidget(txtMaxGewinnRängeAnzeigen_);
    ranks->addWidget(new QLabel(rankHint, this));
    ranks->addStretch(1);
    root->addLayout(ranks);
    // Connected after the start value is set, so building the panel reports no change.
    connect(txtMaxGewinnRängeAnzeigen_, &QSpinBox::valueChanged, this, [this](int value) {
        const int kept = std::clamp(value, 1, 7);
        // An entry of 9 sets the box to 7 and leaves; that change calls this slot again with 7,
        // which then emits. Listeners thus get one signal with the kept value and never see the 9.
        // Without the return a second signal would follow.
        if (kept != value) {
            txtMaxGewinnRängeAnzeigen_->setValue(kept); // raises the change again with the kept value
            return;
        }
        emit shownRanksChanged(kept);
    });
}

int SettingsPanel::markView(int view) { return ANZEIGE_FUNC_iOption_Waehlen(optSortierungNach_, view, widgets::kPanelBlue); }

int SettingsPanel::markSummary(int summary)
{
    // The label above option 0 is coloured by the choice the call returns rather than by the
    // number asked for, so that label and button light up together.
    const int chosen = ANZEIGE_FUNC_iOption_Waehlen(optZusammenfassenAbRang_, summary, widgets::kPanelBlue);
    QPalette p = lblEinzelfälle_->palette();
    p.setColor(QPalette::Window, chosen == 0 ? widgets::kLightCyan : widgets::kPanelBlue);
    lblEinzelfälle_->setPalette(p);
    return chosen;
}

void SettingsPanel::setViewsEnabled(const std::array<bool, 6>& enabled)
{
    // The array is indexed by view number; its entry 0 is not used.
    for (int v = 1; v <= 5; ++v)
        optSortierungNach_(v)->setEnabled(enabled[std::size_t(v)]);
}

// count is the number of rank options that apply, as summaryRankOptions() gives it. Options beyond
// it are hidden and disabled; options 0 and 8 are shown or hidden with the whole row.
void SettingsPanel::setUpSummary(int count, int shownRanks, int view, bool visible)
{
    summaryRow_->setVisible(visible);
    lblEinzelfälle_->setVisible(visible);
    lblZusammenFassungAb_->setVisible(count > 0);
    for (int r = 1; r <= 7; ++r) {
        widgets::OptionButton* o = optZusammenfassenAbRang_(r);
        o->setVisible(r <= count);
        o->setEnabled(r <= count);
        // Summarising from the rank after the last shown one changes nothing visible, so that
        // option reads "nein". With 5 ways and 3 shown ranks count is 4, and the options read
        // 1.Rg, 2.Rg, 3.Rg, nein. With 7 shown ranks no option gets that caption. The text is set
        // on each call because an earlier one may have put "nein" elsewhere.
        o->setText(r == shownRanks + 1 ? QStringLiteral("nein") : QString::number(r) + QStringLiteral(".Rg"));
    }
    // One case per rank is offered in the normal view only.
    optZusammenfassenAbRang_(8)->setEnabled(view == 1);
}

int SettingsPanel::shownRanks() const { return txtMaxGewinnRängeAnzeigen_->value(); }

void SettingsPanel::setShownRanks(int ranks)
{
    // The blocker keeps a value set from code from emitting shownRanksChanged(). It silences the
    // correcting slot as well, so the value has to be clamped here.
    const QSignalBlocker quiet(txtMaxGewinnRängeAnzeigen_);
    txtMaxGewinnRängeAnzeigen_->setValue(std::clamp(ranks, 1, 7));
}

// ---- table ----

TablePanel::TablePanel(QWidget* parent) : QWidget(parent)
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* header = new QGridLayout;
    nameCaption_ = new QLabel(QStringLiteral("Systemname:"), this);
    txtAktuellesSystem_ = sheetBox(QStringLiteral("txtAktuellesSystem"), true, this);
    folderCaption_ = new QLabel(QStringLiteral("Verzeichnis:"), this);
    txtSystemPfad_ = sheetBox(QStringLiteral("txtSystemPfad"), true, this);
    header->addWidget(nameCaption_, 0, 0);
    header->addWidget(txtAktuellesSystem_, 0, 1);
    header->addWidget(folderCaption_, 1, 0);
    header->addWidget(txtSystemPfad_, 1, 1);
    header->setColumnStretch(1, 1);
    root->addLayout(header);
    lblSystemZWDWTipps_ = new QLabel(this);
    lblSystemZWDWTipps_->setObjectName(QStringLiteral("lblSystemZWDWTipps"));
    root->addWidget(lblSystemZWDWTipps_);

    lblTabellenkopf_ = new QLabel(QStringLiteral("Garantietabelle"), this);
    lblTabellenkopf_->setObjectName(QStringLiteral("lblTabellenkopf"));
    lblTabellenkopf_->setWordWrap(true);
    root->addWidget(lblTabellenkopf_);
    gridGarantieTabelle_ = new widgets::DataGrid(this);
    gridGarantieTabelle_->setObjectName(QStringLiteral("gridGarantieTabelle"));
    widgets::setTag(gridGarantieTabelle_, QStringLiteral("0,Anzeige der Garantiefälle"));
    gridGarantieFuss_ = new widgets::DataGrid(this);
    gridGarantieFuss_->setObjectName(QStringLiteral("gridGarantieFuss"));
    const QColor headerBack(216, 228, 248);
    // Both grids get the same columns in the same order; the footer can stand under the table only
    // while the two match, so a new column has to go into both.
    for (widgets::DataGrid* g : {gridGarantieTabelle_, gridGarantieFuss_}) {
        g->addColumn(systems::columns::kKopf, QStringLiteral("POS"), 600);
        // Rank 1 is the narrowest at 600; from there the width grows by 70 a rank, from 770 for
        // rank 2 to 1120 for rank 7.
        for (int r = 1; r <= 7; ++r)
            g->addColumn(sheetRankKey(r), r == 1 ? QStringLiteral("1.R.") : QString::number(r) + QStringLiteral(". Rang"),
                         r == 1 ? 600 : 700 + 70 * (r - 1), widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
        // This narrow column has no caption and no cell text; in the button colour it parts the
        // ranks from the counts.
        g->addColumn(systems::columns::kZW0, QString(), 45);
        g->setColumnBackColor(systems::columns::kZW0, QApplication::palette().color(QPalette::Button));
        g->addColumn(systems::columns::kFälle, QStringLiteral("Fälle"), 950, widgets::ColumnKind::Text,
                     Qt::AlignRight | Qt::AlignVCenter);
        g->addColumn(systems::columns::kProzent, QStringLiteral("in %"), 720, widgets::ColumnKind::Text,
                     Qt::AlignRight | Qt::AlignVCenter);
        // Grid columns count from 1, so the last index is included.
        for (int c = 1; c <= g->gridColumnCount(); ++c)
            g->setColumnHeaderLook(g->columnKey(c), headerBack, QColor(), true);
    }
    // Sorting applies to the table alone; the footer has a single row and hides its header.
    // Because the order can change this way, shown() reads the rows from the grid.
    gridGarantieTabelle_->setHeaderClickSorting(true);
    gridGarantieFuss_->horizontalHeader()->hide();
    for (widgets::DataGrid* g : {gridGarantieTabelle_, gridGarantieFuss_})
        g->verticalHeader()->hide();
    // The height is one row plus the frame above and below: a row of 24 with a frame of 1 gives
    // 26. With the horizontal scroll bar switched off as well, nothing can cover that row.
    gridGarantieFuss_->setFixedHeight(gridGarantieFuss_->verticalHeader()->defaultSectionSize() + 2 * gridGarantieFuss_->frameWidth());
    gridGarantieFuss_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitColumns();
    // The stretch of 1 gives the table the spare height of the window, while the footer keeps its
    // fixed one.
    root->addWidget(gridGarantieTabelle_, 1);
    root->addWidget(gridGarantieFuss_);
    lblHinweisGarantieTabelle_ = new QLabel(this);
    lblHinweisGarantieTabelle_->setObjectName(QStringLiteral("lblHinweisGarantieTabelle"));
    lblHinweisGarantieTabelle_->setAlignment(Qt::AlignCenter);
    lblHinweisGarantieTabelle_->setFrameShape(QFrame::Box);
    lblHinweisGarantieTabelle_->hide();
    root->addWidget(lblHinweisGarantieTabelle_);

    auto* counts = new QHBoxLayout;
    txtAnzahlEinzelPositionen_ = sheetBox(QStringLiteral("txtAnzahlEinzelPositionen"), true, this);
    txtAnzahlAngezeigtePositionen_ = sheetBox(QStringLiteral("txtAnzahlAngezeigtePositionen"), true, this);
    counts->addWidget(new QLabel(QStringLiteral("Anzahl Positionen:"), this));
    counts->addWidget(txtAnzahlEinzelPositionen_);
    counts->addWidget(new QLabel(QStringLiteral("davon angezeigt:"), this));
    counts->addWidget(txtAnzahlAngezeigtePositionen_);
    counts->addStretch(1);
    root->addLayout(counts);
}

void TablePanel::showHeader(const SheetHeader& h, int cases)
{
    // This has to come first: it empties both count fields and both grids, and the lines below
    // fill the fields again. The shown count stays at 0 until showRows() sets it.
    clearTable(h.classView);
    lblTabellenkopf_->setText(h.caption);
    QFont f = lblTabellenkopf_->font();
    // Captions of 80 characters or more lose the bold type, which leaves more room on a line; the
    // label wraps what still does not fit.
    f.setBold(h.caption.size() < 80);
    lblTabellenkopf_->setFont(f);
    nameCaption_->setText(h.nameCaption);
    txtAktuellesSystem_->setText(h.name);
    // A request without a folder hides the field together with its caption, so no empty box is
    // left.
    txtSystemPfad_->setVisible(!h.folder.isEmpty());
    folderCaption_->setVisible(!h.folder.isEmpty());
    txtSystemPfad_->setText(h.folder);
    // The tooltip repeats the folder only when it is longer than 45 characters; an empty text
    // removes the tooltip of the former system.
    txtSystemPfad_->setToolTip(h.folder.size() > 45 ? h.folder : QString());
    lblSystemZWDWTipps_->setText(h.systemText);
    txtAnzahlEinzelPositionen_->setText(core::Format(cases, u"#,##0"));
    txtAnzahlAngezeigtePositionen_->setText(QStringLiteral("0"));
}

void TablePanel::clearTable(int view)
{
    txtAnzahlEinzelPositionen_->clear();
    txtAnzahlAngezeigtePositionen_->clear();
    gridGarantieTabelle_->clearRows();
    gridGarantieFuss_->clearRows();
    // The first column is named after the view shown, so its caption changes even while the table
    // is empty.
    gridGarantieTabelle_->setColumnCaption(systems::columns::kKopf, sheetClassCaption(view));
}

void TablePanel::fitColumns()
{
    // The footer's cells stand under the table's.
    widgets::widenAlignedColumnsToContents({gridGarantieTabelle_, gridGarantieFuss_});
}

// Writes one footer cell and the hint and leaves the table rows alone, so showHeader() or
// clearTable() has to run before it to remove the former cases.
void TablePanel::showNotComputed()
{
    lblHinweisGarantieTabelle_->setText(QStringLiteral("Die Garantietabelle ist \r\nnoch nicht berechnet"));
    lblHinweisGarantieTabelle_->show();
    gridGarantieFuss_->setRowCount(1);
    gridGarantieFuss_->setCellText(1, systems::columns::kKopf, QStringLiteral("GAR"));
}

// Rows come in ready as texts. shownRanks only decides which rank texts can be seen; cases is the
// number before any summary, while the size of rows is the number shown.
void TablePanel::showRows(const std::vector<TableRow>& rows, int shownRanks, int cases,
                          const std::array<QString, kMaxRanks + 1>& footer, const QString& footerCases)
{
    widgets::DataGrid* g = gridGarantieTabelle_;
    // Updates are held while the cells are filled and released below, followed by one refresh. An
    // early return between the two would leave the grid locked.
    g->setLockUpdate(true);
    g->setRowCount(int(rows.size()));
    for (int i = 1; i <= int(rows.size()); ++i) {
        // Grid rows count from 1, the vector from 0.
        const TableRow& row = rows[std::size_t(i - 1)];
        // Each row uses one of two colour pairs, blue or yellow, chosen by its pairB: the first
        // tone lies behind the ranks, the second behind header, count and percent.
        const QColor rank = row.pairB ? widgets::kLightCyan : widgets::kInfoYellow;
        const QColor count = row.pairB ? widgets::kPaleSky : widgets::kPaleYellow;
        g->setCellText(i, systems::columns::kKopf, row.header);
        for (int r = 1; r <= 7; ++r) {
            g->setCellText(i, sheetRankKey(r), row.ranks[std::size_t(r)]);
            g->setCellBackColor(i, sheetRankKey(r), rank);
            // The text of a hidden rank is still written, only in the colour of its background.
            // With 4 shown ranks, 5 to 7 look empty, yet cellText() returns them, so shown()
            // passes them on too.
            g->setCellForeColor(i, sheetRankKey(r), r <= shownRanks ? QColor(Qt::black) : rank); // beyond M unseen
        }
        g->setCellText(i, systems::columns::kFälle, row.count);
        g->setCellText(i, systems::columns::kProzent, row.percent);
        for (const widgets::ColumnKey& k : {systems::columns::kKopf, systems::columns::kFälle, systems::columns::kProzent})
            g->setCellBackColor(i, k, count);
    }
    g->setLockUpdate(false);
    g->refresh();
    gridGarantieFuss_->setRowCount(1);
    gridGarantieFuss_->setCellText(1, systems::columns::kKopf, QStringLiteral("GAR:"));
    for (int r = 1; r <= 7; ++r)
        gridGarantieFuss_->setCellText(1, sheetRankKey(r), footer[std::size_t(r)]);
    gridGarantieFuss_->setCellText(1, systems::columns::kFälle, footerCases);
    gridGarantieFuss_->setCellText(1, systems::columns::kProzent, QStringLiteral("100,00%"));
    // Fitting comes after both grids are filled, since the widths depend on the longest text in
    // either of them.
    fitColumns();
    txtAnzahlEinzelPositionen_->setText(core::Format(cases, u"#,##0"));
    txtAnzahlAngezeigtePositionen_->setText(core::Format(double(rows.size()), u"#,##0"));
    lblHinweisGarantieTabelle_->hide();
}

// Copies the displayed texts for printing and export instead of computing them again. The colour
// choice of a row is not read back, so pairB keeps its default.
PrintedView TablePanel::shown() const
{
    PrintedView v;
    // The rows in the grid's order: a click on a column header may have sorted them.
    const widgets::DataGrid* g = gridGarantieTabelle_;
    for (int i = 1; i <= g->gridRowCount(); ++i) {
        TableRow row;
        row.header = g->cellText(i, systems::columns::kKopf);
        for (int r = 1; r <= 7; ++r)
            row.ranks[std::size_t(r)] = g->cellText(i, sheetRankKey(r));
        row.count = g->cellText(i, systems::columns::kFälle);
        row.percent = g->cellText(i, systems::columns::kProzent);
        v.rows.push_back(row);
    }
    // After clearTable() the footer has no row; its texts then stay empty instead of being asked
    // from a row that does not exist.
    if (gridGarantieFuss_->gridRowCount() < 1)
        return v;
    for (int r = 1; r <= 7; ++r)
        v.footer[std::size_t(r)] = gridGarantieFuss_->cellText(1, sheetRankKey(r));
    v.footerCases = gridGarantieFuss_->cellText(1, systems::columns::kFälle);
    v.footerPercent = gridGarantieFuss_->cellText(1, systems::columns::kProzent);
    return v;
}

void TablePanel::setHint(const QString& text)
{
    lblHinweisGarantieTabelle_->setText(text);
    lblHinweisGarantieTabelle_->setVisible(!text.isEmpty());
    // repaint() draws at once, where update() would wait for the event loop; a hint set just
    // before long work would otherwise appear too late.
    lblHinweisGarantieTabelle_->repaint();
}

QString TablePanel::caption() const { return lblTabellenkopf_->text(); }
QString TablePanel::name() const { return txtAktuellesSystem_->text(); }
QString TablePanel::folder() const { return txtSystemPfad_->text(); }

// ---- commands ----

CommandPanel::CommandPanel(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    cmdSystemWählen_ = new QPushButton(QStringLiteral("System wählen ..."), this);
    cmdSystemWählen_->setObjectName(QStringLiteral("cmdSystemWählen"));
    widgets::setTag(cmdSystemWählen_, QStringLiteral("0,Ein anderes System für die Garantietabelle wählen"));
    cmdSystemDrucken_ = new widgets::DropDownButton(QStringLiteral("Drucken- Export"), this);
    cmdSystemDrucken_->setObjectName(QStringLiteral("cmdSystemDrucken"));
    widgets::setTag(cmdSystemDrucken_, QStringLiteral("0,Garantietabelle drucken oder exportieren"));
    const char* items[] = {"Garantietabelle für die ausgewählte Sortierung drucken - Einzeldruck",
                           "Garantietabellen für alle berechneten Sortierungen drucken - Komplettdruck",
                           "Garantietabelle ins Text-Format exportieren (mit Semikolon)",
                           "Garantietabelle im Text-Format exportieren (mit Tabulator-Trennung)",
                           "Garantietabelle im EXCEL-Format exportieren"};
    // The items get the keys 1 to 5 in the order of the list, and the handler below goes by these
    // numbers. Moving a text means changing the branches with it.
    for (int i = 1; i <= 5; ++i)
        cmdSystemDrucken_->addItem(QString::number(i), QString::fromUtf8(items[i - 1]));
    cmdBeenden_ = new QPushButton(QStringLiteral("Schli&eßen"), this);
    cmdBeenden_->setObjectName(QStringLiteral("cmdBeenden"));
    widgets::setTag(cmdBeenden_, QStringLiteral("0,Programm beenden - Rückkehr ins Menü"));
    row->addWidget(cmdSystemWählen_);
    row->addStretch(1);
    row->addWidget(cmdSystemDrucken_);
    row->addWidget(cmdBeenden_);
    connect(cmdSystemWählen_, &QPushButton::clicked, this, &CommandPanel::chooseSystemClicked);
    // A click on the button itself does the same as item 1 and prints the selected view only.
    connect(cmdSystemDrucken_, &QToolButton::clicked, this, [this] { emit printClicked(false); });
    connect(cmdSystemDrucken_, &widgets::DropDownButton::itemClicked, this, [this](int item, const QString&) {
        // Item 1 emits false for the single print and item 2 true for all views. Items 3 and 4
        // export the same text format and differ in the separator, semicolon or tab; the last
        // branch takes item 5, whose Excel export is given no separator.
        if (item <= 2)
            emit printClicked(item == 2);
        else if (item == 3)
            emit exportClicked(QStringLiteral("Text"), QStringLiteral(";"));
        else if (item == 4)
            emit exportClicked(QStringLiteral("Text"), QStringLiteral("\t"));
        else
            emit exportClicked(QStringLiteral("Excel"), QString());
    });
    connect(cmdBeenden_, &QPushButton::clicked, this, &CommandPanel::closeClicked);
}

// Switches the whole drop-down button, so printing and the exports are available or blocked
// together.
void CommandPanel::setCanPrint(bool on) { cmdSystemDrucken_->setEnabled(on); }

} // namespace systems::sheet
