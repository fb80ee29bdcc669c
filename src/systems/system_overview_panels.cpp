/*
 * Builds the four parts of the system overview window: the filter head, the list of systems, the
 * tables with rows and structure, and the command bar. The panels hold widgets and display state
 * and report user actions as signals; loading, deleting and filling the list are left to whoever
 * receives them. The list keeps its systems in rows_ in step with the grid, so grid row r is
 * rows_[r - 1] after each sort. The tables read the g_SYSTEM_ globals directly, so prepare() comes
 * first, then the loading of a system, then showRows(). Filter ranges and the number of ranks are
 * kept in the program INI, the last sort in the user settings.
 */
#include "systems/system_overview_panels.h"

#include "core/display_helpers.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/numbers.h"
#include "core/window_placement.h"
#include "platform/path_resolver.h"
#include "platform/user_settings.h"
#include "systems/grid_columns.h"
#include "systems/panel_kit.h"
#include "systems/step_spin_box.h"
#include "systems/system_overview.h"
#include "systems/system_packages.h"
#include "systems/systems_state.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_state.h"
#include "widgets/basic_controls.h"
#include "widgets/captions.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/palette.h"
#include "widgets/popup_menu.h"

#include <QDir>

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace systems {

using panel::bare;
using panel::hint;
using panel::named;

namespace {

const QString kRangeSection = QStringLiteral("GARANTIE");
// Index 0 is unused so that the index equals the SystemKind number; the check boxes are numbered
// the same way.
const char* const kKindCaptions[5] = {nullptr, "Vollsysteme", "Standardsysteme", "Profisysteme", "Eigensysteme"};
// The order is shared with free_, lastValues_ and the box arrays below: index 2 * pair is the
// lower bound and 2 * pair + 1 the upper one, with pair 0 for the two-ways and pair 1 for the
// three-ways.
const char* const kRangeKeys[4] = {"Zweiwege anzeigen von", "Zweiwege anzeigen bis", "Dreiwege anzeigen von",
                                   "Dreiwege anzeigen bis"};
const QString kOverviewSortSection = QStringLiteral("gridSystemdateien");
// The 1 based position of the column in setUpColumns(), hidden columns included. It is compared
// with clicked headers and with the stored SortCol, so a column added before it shifts this number
// and the meaning of stored settings.
constexpr int kWaysColumn = 5; // "ZW"

StepSpinBox* rangeBox(const QString& name, QWidget* parent)
{
    // The limit of 15 is a starting value; setUpRanges() sets the maximum in use.
    auto* b = named(new StepSpinBox(parent), name);
    b->setRange(0, 15);
    return b;
}

void setQuietly(QSpinBox* box, int value)
{
    // Values set by the program must not look like input of the user, so the signals of the box
    // are blocked until the function returns.
    const QSignalBlocker quiet(box);
    box->setValue(value);
}

} // namespace

// ---- head ----

OverviewHeadPanel::OverviewHeadPanel(QWidget* parent) : QWidget(parent)
{
    auto* column = bare<QVBoxLayout>(this);
    cmdVorschauDateiInhalt_ = named(new QPushButton(this), QStringLiteral("cmdVorschauDateiInhalt"));
    column->addWidget(cmdVorschauDateiInhalt_);
    auto* top = new QGridLayout;
    column->addLayout(top);
    top->addWidget(new QLabel(QStringLiteral("Systeme anzeigen:"), this), 0, 0);
    const char* scopes[3] = {nullptr, "Nur passende ", "Alle vorhandenen"};
    // The buttons report through clicked, which setChecked() does not emit. markScope() can
    // therefore mark a scope without starting a new fill of the list; the kind check boxes below
    // rely on the same for setKind().
    for (int i = 1; i <= 2; ++i) {
        auto* o = named(new QRadioButton(QString::fromUtf8(scopes[i]), this), QStringLiteral("optAnzeigeUmfang%1").arg(i));
        optAnzeigeUmfang_.set(i, o);
        top->addWidget(o, 0, i);
        connect(o, &QRadioButton::clicked, this, [this, i] { emit scopeClicked(i); });
    }
    for (int k = 1; k <= 4; ++k) {
        auto* c = named(new QCheckBox(QString::fromLatin1(kKindCaptions[k]), this), QStringLiteral("chkSystemArt%1").arg(k));
        // Set before the connection is made and without a click, so building the panel reports no
        // change of kinds.
        c->setChecked(true);
        chkSystemArt_.set(k, c);
        // Kinds count from 1, grid columns from 0: kind 1 stands in column 0, kind 4 in column 3.
        top->addWidget(c, 1, k - 1);
        connect(c, &QCheckBox::clicked, this, &OverviewHeadPanel::kindsClicked);
    }
    txtZWVon_ = rangeBox(QStringLiteral("txtZWVon"), this);
    txtZWBis_ = rangeBox(QStringLiteral("txtZWBis"), this);
    txtDWVon_ = rangeBox(QStringLiteral("txtDWVon"), this);
    txtDWBis_ = rangeBox(QStringLiteral("txtDWBis"), this);
    txtZWVonCaption_ = named(new QPushButton(QStringLiteral("ZW:"), this), QStringLiteral("txtZWVonCaption"));
    txtDWVonCaption_ = named(new QPushButton(QStringLiteral("DW:"), this), QStringLiteral("txtDWVonCaption"));
    // The captions are buttons because a click on one opens its range fully. Without a focus
    // policy they leave the focus where it is, so the click itself does not end an edit in a range
    // box.
    for (auto* caption : {txtZWVonCaption_, txtDWVonCaption_}) {
        caption->setFlat(true);
        caption->setFocusPolicy(Qt::NoFocus);
    }
    // A box for two digits is no wider than they need: the column it shares is wide.
    for (QWidget* box : {txtZWVon_, txtZWBis_, txtDWVon_, txtDWBis_})
        box->setMaximumWidth(box->sizeHint().width());
    top->addWidget(txtZWVonCaption_, 2, 0);
    top->addWidget(txtZWVon_, 2, 1);
    top->addWidget(txtZWBis_, 2, 2);
    top->addWidget(txtDWVonCaption_, 2, 3);
    top->addWidget(txtDWVon_, 2, 4);
    top->addWidget(txtDWBis_, 2, 5);
    for (int pair = 0; pair < 2; ++pair) {
        // rangeFrom() and rangeTo() return the base class, but rangeBox() creates these boxes as
        // StepSpinBox, so the cast holds and gives access to the stepped signal.
        auto* von = static_cast<StepSpinBox*>(rangeFrom(pair));
        auto* bis = static_cast<StepSpinBox*>(rangeTo(pair));
        // Typed values arrive through editingFinished, single steps through stepped. The two are
        // handled apart because a step knows its direction and a typed value does not. The lambdas
        // copy pair, as the loop variable is gone when they run.
        connect(von, &QSpinBox::editingFinished, this, [this, pair] { rangeEdited(pair, true); });
        connect(bis, &QSpinBox::editingFinished, this, [this, pair] { rangeEdited(pair, false); });
        connect(von, &StepSpinBox::stepped, this, [this, pair](int v, bool up) { rangeStepped(pair, true, v, up); });
        connect(bis, &StepSpinBox::stepped, this, [this, pair](int v, bool up) { rangeStepped(pair, false, v, up); });
        connect(pair == 0 ? txtZWVonCaption_ : txtDWVonCaption_, &QPushButton::clicked, this, [this, pair] { rangeCaptionClicked(pair); });
    }
    txtAktuellerTipp_ = named(new QLineEdit(this), QStringLiteral("txtAktuellerTipp"));
    txtBasisSystem_ = named(new QLineEdit(this), QStringLiteral("txtBasisSystem"));
    // Empty rather than "Anzahl ZW DW Tippreihen und Ranggarantie": loading the window fills or hides it before it is seen.
    lblBasisSystemZWDWTippGarantie_ = named(new QLabel(this), QStringLiteral("lblBasisSystemZWDWTippGarantie"));
    tipCaption_ = new QLabel(QStringLiteral("Aktueller Tipp:"), this);
    basisCaption_ = new QLabel(QStringLiteral("Bisheriges Basis-System:"), this);
    top->addWidget(tipCaption_, 3, 0);
    top->addWidget(txtAktuellerTipp_, 3, 1);
    top->addWidget(basisCaption_, 3, 2);
    top->addWidget(txtBasisSystem_, 3, 3);
    top->addWidget(lblBasisSystemZWDWTippGarantie_, 3, 4, 1, 2);
    lblAktuellesSystem_ = named(new QLabel(this), QStringLiteral("lblAktuellesSystem"));
    txtAktuellesSystem_ = named(new QLineEdit(this), QStringLiteral("txtAktuellesSystem"));
    // Empty rather than "Anzahl Zwei- und Dreiwege": loading the window clears it before it is seen.
    lblSystemZWDWTipps_ = named(new QLabel(this), QStringLiteral("lblSystemZWDWTipps"));
    lblSystempfadUeb_ = named(new QLabel(QStringLiteral("Speicherort:"), this), QStringLiteral("lblSystempfadUeb"));
    lblSystempfad_ = named(new QLabel(this), QStringLiteral("lblSystempfad"));
    top->addWidget(lblAktuellesSystem_, 4, 0);
    top->addWidget(txtAktuellesSystem_, 4, 1);
    top->addWidget(lblSystemZWDWTipps_, 4, 2);
    top->addWidget(lblSystempfadUeb_, 4, 3);
    top->addWidget(lblSystempfad_, 4, 4, 1, 2);
    // These fields show text set by the program; as read-only line edits they still allow
    // selecting and copying.
    for (auto* e : {txtAktuellerTipp_, txtBasisSystem_, txtAktuellesSystem_})
        e->setReadOnly(true);

    hint(optAnzeigeUmfang_(1), "Nur diejenigen Systeme anzeigen, die zum aktuellen Tipp-Plan passen");
    hint(optAnzeigeUmfang_(2), "Alle Systeme auflisten, die aufgrund der nebenstehende Angaben verfügbar sind");
    const char* kinds[5] = {nullptr, "Vollsysteme (für jede Zahl von Zwei- und Dreiwegen) in die Liste aufnehmen",
                            "Standardsysteme in die Liste aufnehmen", "Profisysteme in die Liste aufnehmen",
                            "Eigensysteme in die Liste aufnehmen"};
    for (int k = 1; k <= 4; ++k)
        hint(chkSystemArt_(k), kinds[k]);
    hint(txtZWVon_, "Es sollen nur Systeme mit mindestens so vielen Zweiwegen angezeigt werden");
    hint(txtDWVon_, "Es sollen nur Systeme mit mindestens so vielen Dreiwegen angezeigt werden");
    hint(txtZWBis_, "Es sollen nur Systeme mit maximal so vielen Zweiwegen angezeigt werden");
    hint(txtDWBis_, "Es sollen nur Systeme mit maximal so vielen Dreiwegen angezeigt werden");
    hint(txtZWVonCaption_, "Es sollen nur Systeme mit mindestens so vielen Zweiwegen angezeigt werden");
    hint(txtDWVonCaption_, "Es sollen nur Systeme mit mindestens so vielen Dreiwegen angezeigt werden");
}

void OverviewHeadPanel::setCaption(const QString& caption)
{
    cmdVorschauDateiInhalt_->setText(caption);
}

void OverviewHeadPanel::showTip(const QString& tip, const QString& basis, const QString& basisFacts)
{
    txtAktuellerTipp_->setText(tip);
    txtBasisSystem_->setText(basis);
    lblBasisSystemZWDWTippGarantie_->setText(basisFacts);
}

void OverviewHeadPanel::hideTip()
{
    // Hiding a button leaves its checked state alone, so scope() keeps answering after this.
    for (auto [i, o] : optAnzeigeUmfang_)
        o->hide();
    // The current tip and its basis belong to the choice of a basis: the overview of the
    // main window shows neither, nor their captions.
    for (QWidget* w : std::initializer_list<QWidget*>{tipCaption_, txtAktuellerTipp_, basisCaption_, txtBasisSystem_, lblBasisSystemZWDWTippGarantie_})
        w->hide();
}

void OverviewHeadPanel::markScope(int scope)
{
    // Other numbers leave the marking as it is, which also keeps an unexpected value from reaching
    // a button that does not exist.
    if (scope == 1 || scope == 2)
        optAnzeigeUmfang_(scope)->setChecked(true);
}

int OverviewHeadPanel::scope() const
{
    // 0 means that neither button is marked, as is the case until the first markScope() or click.
    return optAnzeigeUmfang_(1)->isChecked() ? 1 : optAnzeigeUmfang_(2)->isChecked() ? 2 : 0;
}

bool OverviewHeadPanel::kind(int k) const
{
    return chkSystemArt_(k)->isChecked();
}

void OverviewHeadPanel::setKind(int k, bool on)
{
    chkSystemArt_(k)->setChecked(on);
}

void OverviewHeadPanel::setOwnKindCaption(const QString& caption)
{
    chkSystemArt_(4)->setText(caption);
}

void OverviewHeadPanel::setUpRanges(int maximum)
{
    // The maximum is set on all four boxes first, since a spin box cuts values above its maximum
    // and applyScope() later writes into these boxes.
    for (QSpinBox* b : {rangeFrom(0), rangeTo(0), rangeFrom(1), rangeTo(1)})
        b->setMaximum(maximum);
    // The stored ranges go into free_ and not into the boxes; applyScope() shows them. Without an
    // entry the lower bounds (even index) start at 0 and the upper ones (odd index) at the
    // maximum.
    for (int i = 0; i < 4; ++i) {
        const QString stored = INI_FUNC_sGetString(kRangeSection, QString::fromLatin1(kRangeKeys[i]), i % 2 ? QString::number(maximum) : QStringLiteral("0"),
                                                   g_MAIN_sProgrammIni);
        // Hand-edited or older entries are brought into range: with a maximum of 15 a stored "20"
        // becomes 15 and a negative number 0. The maximum must not be negative, as std::clamp
        // needs ordered bounds.
        free_[i] = std::clamp(core::CLngOrZero(core::Fix(core::Val(stored))), 0, maximum);
    }
}

void OverviewHeadPanel::applyScope(int scope)
{
    // Scope 1 uses the plan's counts as lower and upper bound at once, so only systems with
    // exactly these ways pass. A plan with 3 two-ways and 4 three-ways gives 3, 3, 4, 4.
    const int tip[4] = {g_TIPP_iAnzZweiwege, g_TIPP_iAnzZweiwege, g_TIPP_iAnzDreiwege, g_TIPP_iAnzDreiwege};
    const QSpinBox* boxes[4] = {txtZWVon_, txtZWBis_, txtDWVon_, txtDWBis_};
    // Any scope other than 1 brings back the free ranges. Nothing is reported or stored here, and
    // lastValues_ stays as it was; rememberRanges() is the call that takes the new values over.
    for (int i = 0; i < 4; ++i)
        setQuietly(const_cast<QSpinBox*>(boxes[i]), scope == 1 ? tip[i] : free_[i]);
}

void OverviewHeadPanel::keepFreeRanges()
{
    // To be called while the boxes still show the free ranges: once applyScope(1) has put the
    // plan's counts into them, the values of the user would be gone.
    free_[0] = txtZWVon_->value(), free_[1] = txtZWBis_->value();
    free_[2] = txtDWVon_->value(), free_[3] = txtDWBis_->value();
}

void OverviewHeadPanel::rememberRanges()
{
    // Makes the shown values the base that checkRangeChange() compares with. After a change by the
    // program this keeps the next leaving of a box from being taken for a change by the user.
    lastValues_[0] = txtZWVon_->value(), lastValues_[1] = txtZWBis_->value();
    lastValues_[2] = txtDWVon_->value(), lastValues_[3] = txtDWBis_->value();
}

void OverviewHeadPanel::setRangesEnabled(bool on)
{
    // The captions are included because a click on them changes the ranges just as the boxes do.
    for (QWidget* b : std::initializer_list<QWidget*>{txtZWVon_, txtZWBis_, txtDWVon_, txtDWBis_, txtZWVonCaption_, txtDWVonCaption_})
        b->setEnabled(on);
}

void OverviewHeadPanel::fillRanges(ListFilter& f) const
{
    // Only the ranges and bounds of the filter are filled; its kinds stay as the caller set them.
    f.twoWaysFrom = txtZWVon_->value(), f.twoWaysTo = txtZWBis_->value();
    f.threeWaysFrom = txtDWVon_->value(), f.threeWaysTo = txtDWBis_->value();
    // The maxima of the boxes, not their values, bound the generation of full systems; the chosen
    // range is applied on top by ListFilter::accepts().
    f.twoWaysMax = txtZWBis_->maximum(), f.threeWaysMax = txtDWBis_->maximum();
}

void OverviewHeadPanel::showSystem(const QString& caption, const QString& name, const QString& facts)
{
    lblAktuellesSystem_->setText(caption);
    txtAktuellesSystem_->setText(name);
    lblSystemZWDWTipps_->setText(facts);
}

QString OverviewHeadPanel::systemName() const
{
    return txtAktuellesSystem_->text();
}

void OverviewHeadPanel::showFolder(const QString& folder, bool shown)
{
    // The text is set even when the labels stay hidden.
    lblSystempfad_->setText(folder);
    lblSystempfadUeb_->setVisible(shown);
    lblSystempfad_->setVisible(shown);
}

void OverviewHeadPanel::clearFolder()
{
    lblSystempfadUeb_->hide();
    lblSystempfad_->clear();
}

QSpinBox* OverviewHeadPanel::rangeFrom(int pair) const
{
    return pair == 0 ? txtZWVon_ : txtDWVon_;
}

QSpinBox* OverviewHeadPanel::rangeTo(int pair) const
{
    return pair == 0 ? txtZWBis_ : txtDWBis_;
}

void OverviewHeadPanel::rangeEdited(int pair, bool vonChanged)
{
    // While loading_ is set, a box that loses the focus neither changes the other bound nor writes
    // to the INI.
    if (loading_)
        return;
    QSpinBox* von = rangeFrom(pair);
    QSpinBox* bis = rangeTo(pair);
    // The bound just edited wins and the other one follows. Typing 9 as lower bound with an upper
    // bound of 6 gives 9 to 9; typing 2 as upper bound with a lower bound of 5 gives 2 to 2.
    if (von->value() > bis->value())
        setQuietly(vonChanged ? bis : von, vonChanged ? von->value() : bis->value());
    // editingFinished also comes when a box is left without a new value, so the values are
    // compared before a change is reported.
    checkRangeChange();
    storePair(pair);
}

void OverviewHeadPanel::rangeStepped(int pair, bool onVon, int proposed, bool up)
{
    QSpinBox* von = rangeFrom(pair);
    QSpinBox* bis = rangeTo(pair);
    // The step hands over the proposed value and this line puts it into the box, without signals,
    // so that both bounds can be put in order before anyone is told.
    setQuietly(onVon ? von : bis, proposed);
    // Stepping "von" up pushes "bis" along, stepping "bis" down pushes "von" along.
    if (von->value() > bis->value()) {
        // With a range of 4 to 4, a step up of the lower bound gives 5 to 5 and a step down of the
        // upper bound 3 to 3. Nothing is stored in the INI here; that follows in rangeEdited()
        // when the edit of the box ends.
        if (onVon && up)
            setQuietly(bis, von->value());
        else if (!onVon && !up)
            setQuietly(von, bis->value());
    }
    if (!onVon && up)
        emit rangesChanged(); // a wider "bis" refills at once
    else
        checkRangeChange();
}

void OverviewHeadPanel::rangeCaptionClicked(int pair)
{
    QSpinBox* von = rangeFrom(pair);
    QSpinBox* bis = rangeTo(pair);
    // The values before the click become the base of comparison, so checkRangeChange() sees
    // exactly what this click alters. If the range was already fully open, this pair causes no
    // signal.
    lastValues_[2 * pair] = von->value();
    lastValues_[2 * pair + 1] = bis->value();
    setQuietly(von, 0);
    setQuietly(bis, bis->maximum());
    // Stored before the check, so the INI already holds the open range when a receiver of
    // rangesChanged runs.
    storePair(pair);
    checkRangeChange();
}

void OverviewHeadPanel::checkRangeChange()
{
    const int now[4] = {txtZWVon_->value(), txtZWBis_->value(), txtDWVon_->value(), txtDWBis_->value()};
    bool changed = false;
    // The loop runs through all four values even after a difference, because each one must be
    // taken over. They are updated before the signal, so a receiver that leads back here finds no
    // change and does not start a second round.
    for (int i = 0; i < 4; ++i) {
        changed = changed || now[i] != lastValues_[i];
        lastValues_[i] = now[i];
    }
    if (changed)
        emit rangesChanged();
}

void OverviewHeadPanel::storePair(int pair)
{
    // Pair 1 uses the keys 2 and 3, the lower and upper bound of the three-ways.
    INI_SetString(kRangeSection, QString::fromLatin1(kRangeKeys[2 * pair]), QString::number(rangeFrom(pair)->value()), g_MAIN_sProgrammIni);
    INI_SetString(kRangeSection, QString::fromLatin1(kRangeKeys[2 * pair + 1]), QString::number(rangeTo(pair)->value()), g_MAIN_sProgrammIni);
}

// ---- list ----

OverviewListPanel::OverviewListPanel(QWidget* parent) : QWidget(parent)
{
    auto* left = bare<QVBoxLayout>(this);
    lblHinweisSystemDateien_ = named(new QLabel(this), QStringLiteral("lblHinweisSystemDateien"));
    // Hidden until showEmptyHint() or showHint() has something to say; the list then keeps the
    // full height.
    lblHinweisSystemDateien_->hide();
    left->addWidget(lblHinweisSystemDateien_);
    gridSystemDateien_ = named(new widgets::DataGrid(this), QStringLiteral("gridSystemDateien"));
    left->addWidget(gridSystemDateien_, 1);
    hint(gridSystemDateien_, "Anzeige der Systeme im ausgewählten Verzeichnis");
    setUpColumns();
    // While sortList() runs, the grid is already in the new order and rows_ still in the old one.
    // A row number passed on at that time would lead currentRow() to the wrong system.
    connect(gridSystemDateien_, &widgets::DataGrid::currentCellChanged, this, [this](int row, const widgets::ColumnKey&) {
        if (!sorting_)
            emit rowChanged(row);
    });
    connect(gridSystemDateien_, &widgets::DataGrid::headerClicked, this, &OverviewListPanel::headerClicked);
    connect(gridSystemDateien_, &widgets::DataGrid::cellDoubleClicked, this, &OverviewListPanel::rowDoubleClicked);
}

void OverviewListPanel::setUpColumns()
{
    auto* g = gridSystemDateien_;
    const Qt::Alignment l = Qt::AlignLeft | Qt::AlignVCenter, r = Qt::AlignRight | Qt::AlignVCenter, c = Qt::AlignCenter;
    // The order of the columns matters: kWaysColumn and the stored sort column are positions in
    // this sequence.
    g->addColumn(columns::kBasisSystemKZ, QStringLiteral("BasisSystemKZ"), 0, widgets::ColumnKind::Text, l);
    g->addColumn(columns::kBasisSystemGarantieRangKZ, QString(), 0, widgets::ColumnKind::Text, c);
    g->addColumn(columns::kSystempfad, QStringLiteral("Systempfad"), 0, widgets::ColumnKind::Text, l);
    g->addColumn(columns::kSystemname, QStringLiteral("Systemname"), 2930, widgets::ColumnKind::Text, l);
    g->addColumn(columns::kZW, QStringLiteral("Z"), 500, widgets::ColumnKind::Text, c);
    g->addColumn(columns::kDW, QStringLiteral("D"), 500, widgets::ColumnKind::Text, c);
    g->addColumn(columns::kAnzTipps, QStringLiteral("Tipps"), 830, widgets::ColumnKind::Text, r);
    g->addColumn(columns::kMindestgarantie, QStringLiteral("Garantie"), 900, widgets::ColumnKind::Text, r);
    g->addColumn(columns::kTrennstrich1, QString(), 90, widgets::ColumnKind::Text, c);
    // Rank k shows texts[k] of a row; showRankColumns() later hides those above the chosen number.
    for (int k = 1; k <= 7; ++k)
        g->addColumn(widgets::ColumnKey::numbered(u"Garantie Rang", k), QStringLiteral("%1.Rang").arg(k), 800, widgets::ColumnKind::Text, r);
    g->addColumn(columns::kTrennstrich2, QString(), 90, widgets::ColumnKind::Text, c);
    g->addColumn(columns::kSystembezeichnung, QStringLiteral("Systembezeichnung"), 3550, widgets::ColumnKind::Text, l);
    // The hidden columns carry data for the program. sortList() reads the folder back from its
    // cell to find the system behind a row, so that column must stay filled although nobody sees
    // it.
    for (const widgets::ColumnKey& hidden : {columns::kBasisSystemKZ, columns::kBasisSystemGarantieRangKZ, columns::kSystempfad})
        g->setColumnVisible(hidden, false);
    g->setHeaderClickSorting(true);
    g->setTypeAheadSearch(true);
}

void OverviewListPanel::showRows(std::vector<SystemListRow> rows, const QString& caption, bool groupColours)
{
    auto* g = gridSystemDateien_;
    groupColours_ = groupColours;
    // Updates are held back until the rows are filled, sorted and coloured, so the list is not
    // drawn in between states.
    g->setLockUpdate(true);
    g->clearRows();
    rows_ = std::move(rows);
    // The mark is added to the rows themselves before the cells are written, so grid and rows_
    // carry the same description. It is appended to the text given, so callers must pass freshly
    // built rows and not ones shown before.
    for (auto& s : rows_)
        if (isTipSystem(s))
            s.description += QStringLiteral(" - aktuell im Tipp ausgewählt");
    // Filled in the order of rows_, so that grid row r and rows_[r - 1] belong together from the
    // start.
    for (const auto& s : rows_) {
        const int r = g->addRow();
        g->setCellText(r, columns::kBasisSystemKZ, QString::number(s.kind));
        g->setCellText(r, columns::kBasisSystemGarantieRangKZ, QString::number(s.rank));
        g->setCellText(r, columns::kSystempfad, s.folder);
        g->setCellText(r, columns::kSystemname, s.name);
        g->setCellText(r, columns::kZW, QString::number(s.twoWays));
        g->setCellText(r, columns::kDW, QString::number(s.threeWays));
        g->setCellText(r, columns::kAnzTipps, rowsText(s.rows));
        g->setCellText(r, columns::kMindestgarantie, s.texts[0]);
        for (int k = 1; k <= 7; ++k)
            g->setCellText(r, widgets::ColumnKey::numbered(u"Garantie Rang", k), s.texts[std::size_t(k)]);
        g->setCellText(r, columns::kSystembezeichnung, s.description);
    }
    g->setColumnCaption(columns::kSystemname, caption);
    // The user's last sort: by ways with group colours after a click on "Z", else by that column.
    const int column = core::CLngOrZero(core::Fix(core::Val(platform::userSetting(kOverviewSortSection, QStringLiteral("SortCol"), QStringLiteral("1")))));
    // The ways column is not sorted by itself but by two-ways, three-ways and rows, the same as
    // after a click on its header.
    if (column == kWaysColumn) {
        sortByWays();
    } else {
        const int order = core::CLngOrZero(core::Fix(core::Val(platform::userSetting(kOverviewSortSection, QStringLiteral("SortDesc"), QStringLiteral("1")))));
        // The sort runs inside sortList() so that rows_ follows the grid; colourRows() after it
        // reads rows_ by grid row.
        sortList([&] { g->sortRows(column, widgets::DataGrid::sortOrderOfValue(order)); });
        colourRows({});
    }
    g->setLockUpdate(false);
    g->refresh();
    g->widenColumnsToContents();
}

void OverviewListPanel::showEmptyHint(bool noKinds)
{
    lblHinweisSystemDateien_->setText(noKinds ? QStringLiteral("Es ist keine Systemart ausgewählt\r\nKeine Systeme vorhanden")
                                              : QStringLiteral("Keine Systeme vorhanden!"));
    // Goes by rows_, so the new rows must have been passed to showRows() before.
    lblHinweisSystemDateien_->setVisible(rows_.empty());
}

void OverviewListPanel::showHint(const QString& text)
{
    lblHinweisSystemDateien_->setText(text);
    lblHinweisSystemDateien_->setVisible(!text.isEmpty());
}

int OverviewListPanel::selectTipRow()
{
    // Grid rows count from 1, so 0 can stand for "not found"; without the system of the tip the
    // first row is selected.
    int marked = 0;
    for (std::size_t i = 0; i < rows_.size() && !marked; ++i)
        marked = isTipSystem(rows_[i]) ? int(i) + 1 : 0;
    const int row = marked ? marked : 1;
    auto* g = gridSystemDateien_;
    g->setCurrentCell(row, columns::kSystemname);
    // Up to eight rows stay visible above the selected one: row 12 puts row 4 at the top, row 5
    // puts row 1 there. The model counts from 0, hence the - 1 for row and column.
    g->scrollTo(g->model()->index(std::max(1, row - 8) - 1, g->columnNumber(columns::kSystemname) - 1), QAbstractItemView::PositionAtTop);
    return row;
}

const SystemListRow* OverviewListPanel::currentRow() const
{
    const int r = gridSystemDateien_->currentRowNumber();
    // The pointer leads into rows_, which showRows() and each sort replace. It must not be kept
    // across these calls; whoever needs the system longer copies it. Without a valid current row
    // the result is null.
    return r >= 1 && r <= int(rows_.size()) ? &rows_[std::size_t(r - 1)] : nullptr;
}

void OverviewListPanel::showRankColumns(int ranks)
{
    // Numbers above 7 simply show all seven columns, and 0 hides them all.
    for (int k = 1; k <= 7; ++k)
        gridSystemDateien_->setColumnVisible(widgets::ColumnKey::numbered(u"Garantie Rang", k), k <= ranks);
    gridSystemDateien_->widenColumnsToContents(); // a column that gave way has room again
}

int OverviewListPanel::widthBeyondView() const
{
    const widgets::DataGrid* g = gridSystemDateien_;
    // The vertical scroll bar's room is kept, also while the list is short.
    const int scrollBar = g->verticalScrollBar()->isVisible() ? 0 : g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    // Positive is the number of pixels missing, negative the room left over. Columns of 900, a
    // hidden scroll bar of 16 and a viewport of 850 give 66.
    return g->horizontalHeader()->length() + scrollBar - g->viewport()->width();
}

void OverviewListPanel::keepLastColumnInView()
{
    auto* g = gridSystemDateien_;
    // The caption is measured in bold and the names in the normal font; the widest of them is what
    // the name column may not go below.
    QFont bold = g->font();
    bold.setBold(true);
    int need = QFontMetrics(bold).horizontalAdvance(g->columnCaption(columns::kSystemname));
    for (const SystemListRow& s : rows_)
        need = std::max(need, g->fontMetrics().horizontalAdvance(s.name));
    // The name column is the one that gives way. The cell padding is added because the measured
    // widths cover the text alone.
    g->fitColumnIntoView(columns::kSystemname, need + g->cellPadding());
}

void OverviewListPanel::focusList()
{
    gridSystemDateien_->setFocus();
}

bool OverviewListPanel::isTipSystem(const SystemListRow& s) const
{
    // Folders and names are compared without regard to case. Full systems are left out as they
    // have no file whose path could be the origin of the tip, and outside the tip role no row
    // matches.
    return fromTip_ && s.kind != kFull && s.twoWays == g_TIPP_iAnzZweiwege && s.threeWays == g_TIPP_iAnzDreiwege
           && s.path().toLower() == g_TIPP_sUrsprung.toLower();
}

void OverviewListPanel::sortList(const std::function<void()>& sort)
{
    // The grid moves its rows; the systems behind them follow by path, name and ways.
    auto key = [](const QString& folder, const QString& name, const QString& twoWays, const QString& dw) {
        // Name and folder alone are not enough: full systems share both and differ only in their
        // ways. A full system of 2 two-ways and 3 three-ways has the key
        // "Vollsystem|Vollsystem|2|3".
        return folder + QLatin1Char('|') + name + QLatin1Char('|') + twoWays + QLatin1Char('|') + dw;
    };
    // Set around the sort alone, so that current cell changes caused by moving rows are not passed
    // on as a choice of the user.
    sorting_ = true;
    sort();
    sorting_ = false;
    QHash<QString, std::size_t> byKey;
    // The positions refer to the old order, so rows_ must stay unchanged until the new vector is
    // complete.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        byKey.insert(key(rows_[i].folder, rows_[i].name, QString::number(rows_[i].twoWays), QString::number(rows_[i].threeWays)), i);
    auto* g = gridSystemDateien_;
    std::vector<SystemListRow> sorted;
    sorted.reserve(rows_.size());
    for (int r = 1; r <= g->gridRowCount(); ++r) {
        // The key is put together from the cell texts, so showRows() has to write these four cells
        // exactly as the key above spells them: ways as plain numbers without separators.
        const auto i = byKey.value(key(g->cellText(r, columns::kSystempfad), g->cellText(r, columns::kSystemname),
                                       g->cellText(r, columns::kZW), g->cellText(r, columns::kDW)));
        sorted.push_back(rows_[i]);
    }
    rows_ = std::move(sorted);
}

void OverviewListPanel::colourRows(const std::vector<int>& groups)
{
    auto* g = gridSystemDateien_;
    for (int r = 1; r <= g->gridRowCount(); ++r) {
        // Without groups the rows alternate: odd ones white, even ones yellow. With groups the
        // colour follows the group number, odd yellow and even cyan, so systems with the same ways
        // form one block.
        QColor back = r % 2 ? QColor(Qt::white) : widgets::kInfoYellow;
        if (!groups.empty())
            back = groups[std::size_t(r - 1)] % 2 ? widgets::kInfoYellow : widgets::kLightCyan;
        // Row r is looked up in rows_ and groups, so both must already be in the order of the
        // grid. The system of the tip turns orange and overrides the stripe or group colour.
        const bool tip = isTipSystem(rows_[std::size_t(r - 1)]);
        g->setRowBackColor(r, tip ? widgets::kOrange : back);
        g->setRowLabel(r, QString::number(r));
        g->setRowLabelBackColor(r, tip ? widgets::kOrange : QColor());
        // Painted after the row colour, which would otherwise cover the separator columns.
        for (const widgets::ColumnKey& sep : {columns::kTrennstrich1, columns::kTrennstrich2})
            g->setCellBackColor(r, sep, palette().color(QPalette::Button));
    }
}

void OverviewListPanel::sortByWays()
{
    // The columns "ZW,DW,AnzTipps" as typed keys instead of one comma-separated text.
    sortList([this] { gridSystemDateien_->sortRows({columns::kZW, columns::kDW, columns::kAnzTipps}); });
    // wayGroups() compares neighbours, so it may run only after sortList() has brought rows_ into
    // the new order.
    colourRows(groupColours_ ? wayGroups(rows_) : std::vector<int>());
}

void OverviewListPanel::headerClicked(int column)
{
    auto* g = gridSystemDateien_;
    g->setLockUpdate(true);
    // The grid sorted by the two-ways alone; this sort replaces it and also orders by three-ways
    // and rows within them.
    if (column == kWaysColumn) {
        sortByWays();
    } else {
        // The empty sort still does the needed part: it brings rows_ into the order the grid
        // already has.
        sortList([] {}); // the grid has sorted already
        colourRows({});
    }
    g->setLockUpdate(false);
    g->refresh();
    // Sent by hand once rows_ fits the grid again, so the receiver finds the right system through
    // currentRow().
    emit rowChanged(g->currentRowNumber());
    // Without a sorted column (0) the last stored choice is kept. showRows() reads both values
    // back for the next filling.
    if (const int c = g->sortColumn()) {
        platform::setUserSetting(kOverviewSortSection, QStringLiteral("SortCol"), QString::number(c));
        platform::setUserSetting(kOverviewSortSection, QStringLiteral("SortDesc"), QString::number(g->columnSortValue(c)));
    }
}

// ---- rows and structure ----

OverviewTablesPanel::OverviewTablesPanel(QWidget* parent) : QWidget(parent)
{
    auto* right = bare<QVBoxLayout>(this);
    gridSystemreihen_ = named(new widgets::DataGrid(this), QStringLiteral("gridSystemreihen"));
    gridStruktur_ = named(new widgets::DataGrid(this), QStringLiteral("gridStruktur"));
    // The rows get two parts of the height and the structure below one part.
    right->addWidget(gridSystemreihen_, 2);
    auto* structureOptions = new QHBoxLayout;
    right->addLayout(structureOptions);
    const char* structureKinds[3] = {nullptr, "prozentual", "absolut"};
    for (int i = 1; i <= 2; ++i) {
        auto* o = named(new QRadioButton(QString::fromLatin1(structureKinds[i]), this), QStringLiteral("optStrukturProzAbs%1").arg(i));
        optStrukturProzAbs_.set(i, o);
        structureOptions->addWidget(o);
        // Switching the display draws the structure again from the global arrays; the system is
        // not loaded anew.
        connect(o, &QRadioButton::clicked, this, [this, i] {
            ANZEIGE_FUNC_iOption_Waehlen(optStrukturProzAbs_, i, widgets::kLightCyan);
            showStructure();
        });
    }
    // Marked without a click, so showStructure() does not run while the panel is still being
    // built.
    optStrukturProzAbs_(1)->setChecked(true);
    txtTRStrukturAuswahl_ = named(new QLineEdit(this), QStringLiteral("txtTRStrukturAuswahl"));
    txtTRStrukturAuswahl_->setReadOnly(true);
    structureOptions->addWidget(txtTRStrukturAuswahl_);
    structureOptions->addWidget(new QLabel(QStringLiteral("Tipps"), this));
    right->addWidget(gridStruktur_, 1);
    lblStrukturFusszeile_ = named(new QLabel(this), QStringLiteral("lblStrukturFusszeile"));
    right->addWidget(lblStrukturFusszeile_);
    hint(gridSystemreihen_, "Anzeige der Tippreihen je nach Filterzustand");
    hint(gridStruktur_, "Anzeige der Systemstruktur prozentual und absolut");
    hint(optStrukturProzAbs_(1), "Anzeige der Tippkennzeichen-Verteilung in Prozentwerten");
    hint(optStrukturProzAbs_(2), "Anzeige der Tippkennzeichen-Verteilung in absoluten Zahlen");
}

void OverviewTablesPanel::clear()
{
    gridSystemreihen_->clearRows();
    gridStruktur_->clearRows();
    lblStrukturFusszeile_->clear();
    // Shows 0 rows, while prepare() leaves the field blank until the structure is shown.
    txtTRStrukturAuswahl_->setText(QStringLiteral("0"));
}

void OverviewTablesPanel::setUpRowColumns(int ways)
{
    auto* g = gridSystemreihen_;
    g->clearColumns();
    g->addColumn(columns::kReihennr, QStringLiteral("Reihe"), 1000, widgets::ColumnKind::Text, Qt::AlignCenter);
    g->addColumn(columns::kZW0, QString(), 90, widgets::ColumnKind::Text, Qt::AlignCenter);
    // There are 15 game columns for any system, so game n is found at column n + 2, after the row
    // number and the separator. The captions show the last digit to fit the narrow columns, 2 for
    // game 12; unused games stay blank.
    for (int game = 1; game <= 15; ++game)
        g->addColumn(widgets::ColumnKey::numberedFirst(game, u"Tipp"), game <= ways ? QString::number(game % 10) : QString(), 210,
                     widgets::ColumnKind::Text, Qt::AlignCenter);
}

void OverviewTablesPanel::prepare(int ways, const QString& rowsText)
{
    // Kept for showRows() and showStructure(), which take the number of ways and the row text from
    // here.
    ways_ = ways;
    rowsText_ = rowsText;
    gridStruktur_->clearRows();
    lblStrukturFusszeile_->clear();
    txtTRStrukturAuswahl_->clear();
    setUpRowColumns(ways);
    // Takes the old row callback out of the grid. That callback reads the global row numbers,
    // which the loading of the next system empties and refills.
    gridSystemreihen_->setVirtualRows(0, {});
}

void OverviewTablesPanel::showRows()
{
    const int ways = ways_;
    const QColor info = widgets::kInfoYellow;
    widgets::DataGrid* grid = gridSystemreihen_;
    // Rows are made when the grid asks for them, and a large system needs no cell texts in
    // advance. The callback reads the global row numbers at that moment and copies only ways,
    // colour and grid pointer, so the numbers must stay loaded while the rows are shown.
    gridSystemreihen_->setVirtualRows(g_SYSTEM_nAnzReihen, [ways, info, grid](int r, std::vector<widgets::GridCell>& cells) {
        // Index 0 is the placeholder, so valid rows run from 1 to size - 1. The check also covers
        // a request that comes after the vector has become shorter; the cells then stay empty.
        if (r < 1 || r >= int(g_SYSTEM_nReihenPosNr.size()))
            return;
        // A search reads one column of many rows: the row number alone needs no signs.
        const int only = grid->gridModel()->searchColumn();
        if (only == 1 || only == 0)
            cells[1].text = core::Format(r, u"#,##0");
        if (only == 1)
            return;
        const QString signs = rowSigns(g_SYSTEM_nReihenPosNr[std::size_t(r)], ways);
        // The cells use the same 1 based numbers as the columns; the size check keeps a shorter
        // cell vector from being overrun.
        for (int game = 1; game <= 15 && std::size_t(game + 2) < cells.size(); ++game) {
            cells[std::size_t(game + 2)].text = game <= ways ? QString(signs.at(game - 1)) : QString();
            cells[std::size_t(game + 2)].backColor = game <= ways ? info : QColor(Qt::white);
        }
    });
    gridSystemreihen_->widenColumnsToContents();
    // A system without rows gets no current cell.
    if (g_SYSTEM_nAnzReihen > 0)
        gridSystemreihen_->setCurrentCell(1, columns::kReihennr);
    showStructure();
}

void OverviewTablesPanel::showStructure()
{
    auto* g = gridStruktur_;
    // The columns are created at the first call and kept; later calls change only their visibility
    // and the rows.
    if (g->gridColumnCount() == 0) {
        for (const widgets::ColumnKey& key : {columns::kPRZ1, columns::kPRZ0, columns::kPRZ2, columns::kZW, columns::kABS1,
                 columns::kABS0, columns::kABS2})
            g->addColumn(key, key.text().left(3) == QLatin1String("PRZ") ? QStringLiteral("%") : QStringLiteral("Anz."), 800,
                         widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
        // This column holds no text here and stays hidden in both displays.
        g->setColumnVisible(columns::kZW, false);
    }
    g->clearRows();
    // Both percentages and counts are written below; this choice decides which three columns are
    // visible.
    const bool counts = optStrukturProzAbs_(2)->isChecked();
    for (const widgets::ColumnKey& key : {columns::kPRZ1, columns::kPRZ0, columns::kPRZ2})
        g->setColumnVisible(key, !counts);
    for (const widgets::ColumnKey& key : {columns::kABS1, columns::kABS0, columns::kABS2})
        g->setColumnVisible(key, counts);
    // One table row per way. The arrays are read at position j, while position 0 holds the overall
    // values that the footer uses.
    for (int j = 1; j <= ways_; ++j) {
        const int r = g->addRow();
        for (int s : {1, 0, 2}) {
            // A sign that does not occur at a position leaves its cells empty, where a formatted
            // zero would clutter the table.
            if (g_SYSTEM_nStrukturAnzahl[s][j] <= 0)
                continue;
            g->setCellText(r, widgets::ColumnKey::numbered(u"PRZ", s), core::Format(g_SYSTEM_dStrukturProzent[s][j], u"#0.00") + QStringLiteral(" %"));
            g->setCellText(r, widgets::ColumnKey::numbered(u"ABS", s), core::Format(g_SYSTEM_nStrukturAnzahl[s][j], u"#,##0"));
        }
    }
    // Footer: the average over the positions of each sign, in the display chosen.
    QStringList footer{QStringLiteral("ø")};
    for (int s : {1, 0, 2}) {
        // An empty entry keeps the place of a missing sign, so the others do not move up in the
        // footer.
        if (g_SYSTEM_nStrukturAnzahl[s][0] <= 0)
            footer << QString();
        else
            footer << (counts ? core::Format(g_SYSTEM_nStrukturAnzahl[s][0], u"#,##0")
                              : core::Format(g_SYSTEM_dStrukturProzent[s][0], u"#0.00") + QStringLiteral(" %"));
    }
    lblStrukturFusszeile_->setText(footer.join(QStringLiteral("   ")));
    // Without a row text the field keeps what it showed.
    if (!rowsText_.isEmpty())
        txtTRStrukturAuswahl_->setText(rowsText_);
}

void OverviewTablesPanel::setShown(bool shown)
{
    setVisible(shown);
    gridSystemreihen_->setVisible(shown);
    gridStruktur_->setVisible(shown);
    for (auto [i, o] : optStrukturProzAbs_)
        o->setVisible(shown);
    txtTRStrukturAuswahl_->setVisible(shown);
    lblStrukturFusszeile_->setVisible(shown);
}

// ---- commands ----

OverviewCommandBar::OverviewCommandBar(QWidget* parent) : QWidget(parent)
{
    auto* buttons = bare<QHBoxLayout>(this);
    txtMaxGewinnRängeAnzeigen_ = named(new QSpinBox(this), QStringLiteral("txtMaxGewinnRängeAnzeigen"));
    // More than the seven rank columns may be entered; showRankColumns() then shows them all.
    txtMaxGewinnRängeAnzeigen_->setRange(0, 99);
    txtMaxGewinnRängeAnzeigen_->setMaximumWidth(txtMaxGewinnRängeAnzeigen_->sizeHint().width());
    buttons->addWidget(txtMaxGewinnRängeAnzeigen_);
    buttons->addWidget(new QLabel(QStringLiteral("Wie viele Gewinnränge"), this));
    // The display follows each change of the value at once, whereas the INI is written only when
    // the edit is finished, not at every step.
    connect(txtMaxGewinnRängeAnzeigen_, &QSpinBox::valueChanged, this, &OverviewCommandBar::ranksChanged);
    connect(txtMaxGewinnRängeAnzeigen_, &QSpinBox::editingFinished, this, [this] {
        INI_SetString(kRangeSection, QStringLiteral("Gewinnfälle anzeigen bis Rang"), QString::number(txtMaxGewinnRängeAnzeigen_->value()),
                      g_MAIN_sProgrammIni);
    });
    cmdSystemLöschen_ = named(new QPushButton(QStringLiteral("Löschen"), this), QStringLiteral("cmdSystemLöschen"));
    widgets::neverDefault(cmdSystemLöschen_);
    cmdTabelleOnOff_ = named(new QPushButton(QStringLiteral("Tabellen"), this), QStringLiteral("cmdTabelleOnOff"));
    cmdGarantieTabelle_ = named(new QPushButton(widgets::oneLineCaption(QStringLiteral("&Garantie- tabelle")), this), QStringLiteral("cmdGarantieTabelle"));
    cmdSystemLaden_ = named(new QPushButton(QStringLiteral("System &laden"), this), QStringLiteral("cmdSystemLaden"));
    cmdBeenden_ = named(new QPushButton(QStringLiteral("Schli&eßen"), this), QStringLiteral("cmdBeenden"));
    cmdSystemDrucken_ = named(new QPushButton(QStringLiteral("&Drucken && Install"), this), QStringLiteral("cmdSystemDrucken"));
    auto* menu = new widgets::PopupMenu(this);
    // The index is the item number that printItemClicked() reports and menuItem() expects. A null
    // pointer from 1 on makes a separator, which also takes a number, so an entry put in between
    // shifts the numbers of those after it.
    const char* captions[17] = {nullptr,
                                "System drucken",
                                nullptr,
                                "Standardsysteme bis 13 Wege installieren - Garantieberechnungen bis 4. Rang",
                                "Profisysteme bis 13 Wege installieren - Garantieberechnungen bis 4. Rang",
                                nullptr,
                                "Standardsysteme bis 13 Wege installieren - Garantieberechnungen bis 7. Rang",
                                "Profisysteme bis 13 Wege installieren - Garantieberechnungen bis 7. Rang",
                                nullptr,
                                "Standardsysteme 14-15 Wege installieren - Garantieberechnungen bis 7. Rang",
                                "Profisysteme 14-15 Wege installieren - Garantieberechnungen bis 7. Rang",
                                nullptr,
                                // "Eigensysteme 01-07 Wege installieren - Garantieberechnungen bis 7. Rang": the package
                                // holds guarantees up to the 4th rank only, so the caption names that rank.
                                "Eigensysteme 01-07 Wege installieren - Garantieberechnungen bis 4. Rang",
                                nullptr,
                                "Nur Eigensysteme aus dem Ordner \\EigenSysteme anzeigen",
                                "Nur Eigensysteme aus den Unterordnern von \\EigenSysteme anzeigen",
                                "Alle Eigensysteme aus \\EigenSysteme und Unterordnern anzeigen"};
    // The own-systems folder is named as this system writes it: a "\\EigenSysteme" would name a
    // folder at the root of the drive.
    QString ownFolder = platform::displayPath(g_SYSTEM_sEigenOrdner);
    // The trailing separator goes, as the captions continue after the folder name or are followed
    // by a word.
    if (ownFolder.endsWith(QDir::separator()))
        ownFolder.chop(1);
    for (int i = 1; i <= 16; ++i) {
        // For a separator the null pointer gives an empty string, so the replacement is harmless
        // there; captions without the folder name stay as they are.
        const QString caption = QString::fromUtf8(captions[i]).replace(QStringLiteral("\\EigenSysteme"), ownFolder);
        QAction* a = captions[i] ? menu->addAction(caption) : menu->addSeparator();
        a->setData(0);
        // Separators are kept in the map too, so they can be reached and hidden together with
        // their group.
        menuItems_[i] = a;
        if (captions[i])
            widgets::connectMenuItem(a, this, [this, i] { emit printItemClicked(i); });
    }
    // Sent just before the menu opens, the moment to bring its items up to date.
    connect(menu, &QMenu::aboutToShow, this, &OverviewCommandBar::printMenuOpening);
    cmdSystemDrucken_->setMenu(menu);
    for (auto* b : {cmdSystemLöschen_, cmdTabelleOnOff_, cmdGarantieTabelle_, cmdSystemDrucken_, cmdSystemLaden_, cmdBeenden_})
        buttons->addWidget(b);
    // The bar only passes the clicks on; it neither deletes nor loads anything itself.
    connect(cmdSystemLöschen_, &QPushButton::clicked, this, &OverviewCommandBar::deleteClicked);
    connect(cmdTabelleOnOff_, &QPushButton::clicked, this, &OverviewCommandBar::tablesClicked);
    connect(cmdGarantieTabelle_, &QPushButton::clicked, this, &OverviewCommandBar::guaranteeClicked);
    connect(cmdSystemLaden_, &QPushButton::clicked, this, &OverviewCommandBar::loadClicked);
    connect(cmdBeenden_, &QPushButton::clicked, this, &OverviewCommandBar::closeClicked);
    hint(cmdTabelleOnOff_, "Übersichtstabelle vergrößern und verkleinern");
    hint(txtMaxGewinnRängeAnzeigen_, "Wie viele Gewinnränge sollen max. angezeigt werden");
    hint(cmdSystemLaden_, "Das System laden und in den Tipp-Plan einsetzen");
    hint(cmdGarantieTabelle_, "Die Garantietabelle des ausgewählten Systems einblenden");
    hint(cmdBeenden_, "Programm beenden - Rückkehr ins Menü");
    hint(cmdSystemDrucken_, "Das ausgewählte System ausdrucken");
}

void OverviewCommandBar::setTipRole(bool fromTip)
{
    // The tip role loads systems and does not delete them, the main window the reverse. The
    // buttons are only hidden here and not shown again, so the role is set once per bar; a second
    // call with the other role would hide both.
    if (fromTip)
        cmdSystemLöschen_->hide();
    else
        cmdSystemLaden_->hide();
}

int OverviewCommandBar::ranks() const
{
    return txtMaxGewinnRängeAnzeigen_->value();
}

void OverviewCommandBar::setRanks(int ranks)
{
    // A new value emits ranksChanged, so the list follows; the INI is not written, as
    // editingFinished comes from input of the user.
    txtMaxGewinnRängeAnzeigen_->setValue(ranks);
}

void OverviewCommandBar::setRanksQuietly(int ranks)
{
    // For a value that must not trigger the ranksChanged receivers, for instance when the caller
    // adjusts the columns itself.
    const QSignalBlocker quiet(txtMaxGewinnRängeAnzeigen_);
    txtMaxGewinnRängeAnzeigen_->setValue(ranks);
}

void OverviewCommandBar::setGuaranteeEnabled(bool on)
{
    cmdGarantieTabelle_->setEnabled(on);
}

void OverviewCommandBar::setLoadEnabled(bool on)
{
    cmdSystemLaden_->setEnabled(on);
}

QAction* OverviewCommandBar::menuItem(int item) const
{
    // Numbers outside 1 to 16 give null, so callers have to check the result.
    auto it = menuItems_.find(item);
    return it == menuItems_.end() ? nullptr : it->second;
}

} // namespace systems
