/*
 * Builds and runs the Qt panel on which the limits, negation and game selection of the filter
 * blocks are shown and edited. The global g_BLOCKFILTER_ arrays, indexed by kind, block and row,
 * are the model: typing writes to them, resets the tip results from that block on and checks the
 * row again, while the show methods copy the model back into the widgets. A change of block goes
 * through BLOCKFILTER_Filterblock_Anzeigen, which records the block that currentBlock later
 * returns. The markings of the limit fields are kept beside the widgets as FieldLook values, so
 * other methods can ask for them. The click handlers dereference context_, so it has to be set
 * before the user can reach them.
 */
#include "filters/block_filter_panel.h"

#include "core/bettype_values.h"
#include "core/display_helpers.h"
#include "core/program_settings_values.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_ops.h"
#include "filters/block_help.h"
#include "filters/block_navigation.h"
#include "filters/result_checks.h"
#include "filters/sign_result_check.h"
#include "tipplan/plan_grid_support.h"
#include "tipplan/plan_model.h"
#include "widgets/control_tags.h"
#include "widgets/popup_menu.h"
#include "widgets/twips.h"
#include "widgets/palette.h"
#include "widgets/teardown.h"
#include "filters/grid_columns.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace filters {

namespace {

using widgets::kYellow;
using widgets::kBlack;
using widgets::kWhite;

// The click handlers turn a key back into its block number by cutting off the first two
// characters, so the prefix must stay FB or those places must change with it.
widgets::ColumnKey blockKey(int b) { return widgets::ColumnKey::numbered(u"FB", b); }
bool blockKind(int k) { return k >= kKindTZ && k <= kKindDF; }
// Chooses the colours of the limit check and holds back FILTERKONTROLLE_Farben_Freigeben while the
// tip is locked, a lock is displayed or a filter run is going on.
bool muted() { return g_TIPP_logTippGesperrt || g_TIPP_logSperreAngezeigt || g_TIPP_logFilterungLäuft; }

// Criterion rows of the six frames.
const int kFrameRows[7][2] = {{0, -1}, {1, 4}, {5, 8}, {9, 9}, {10, 12}, {13, 13}, {14, 14}};
// Captions of the clear buttons of rows 1..12 (the sign buttons get their part's signs).
const char* const kClearCaptions[13] = {"", "A", "B", "C", "V", "A", "B", "C", "V", "W", "K", "B", "V"};

// A null box is accepted because looks are also stored for rows 15 and 16, for which the
// constructor below creates no fields. The palette is set only when a colour really differs, so a
// check repeated on each keystroke does not restyle unchanged fields.
void applyLook(widgets::TextBox* box, const FieldLook& look)
{
    if (!box)
        return;
    QPalette p = box->palette();
    if (p.color(QPalette::Base) != look.back || p.color(QPalette::Text) != look.fore) {
        p.setColor(QPalette::Base, look.back);
        p.setColor(QPalette::Text, look.fore);
        box->setPalette(p);
    }
    // The title leads the tooltip: the text box has no balloon title of its own.
    const QString tip = look.title.isEmpty() ? look.tip : look.title + QLatin1Char('\n') + look.tip;
    box->setToolTip(tip);
}

} // namespace

// Rows 15 and 16 get a length limit alone. The rows below take 0 to 15, with or without a leading
// zero: 7, 07 and 15 pass, 16 does not; the maximum of row 13 is a single digit from 0 to 7. Both
// patterns also accept the empty text, since a line edit holds back editingFinished while its
// validator is not satisfied, and the check on leaving the field hangs on that signal. The
// validator belongs to the box and is deleted with it.
void setLimitFieldRules(widgets::TextBox* box, int iZeile, bool logMax)
{
    if (!box)
        return;
    if (iZeile >= 15) {
        box->setMaxLength(iZeile == 15 ? 6 : 9);
        return;
    }
    const bool sequenceMax = logMax && iZeile == 13;
    box->setMaxLength(sequenceMax ? 1 : 2);
    const QString pattern = sequenceMax ? QStringLiteral("[0-7]?") : QStringLiteral("[0-9]?|0[0-9]|1[0-5]");
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
}

QString limitColumnsHeading()
{
    return QStringLiteral(" min.        max.     Bereich       betroffen      entfernt");
}

// Splitting at the blanks and dropping the empty parts gives five captions: min., max., Bereich,
// betroffen, entfernt. They stand over grid columns 1 to 5 of a frame, so a caption must not
// contain a blank and their order must match the order in which the constructor adds the fields.
QStringList limitColumnCaptions()
{
    return limitColumnsHeading().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void setCountLabelHints(QLabel* betroffen, QLabel* gefiltert)
{
    // A label takes no focus and shows no status hint: its hint is its tooltip.
    betroffen->setToolTip(QStringLiteral("wie viele Tippreihen entsprechen nicht den Bedingungen"));
    gefiltert->setToolTip(QStringLiteral("wie viele Tippreihen wurden durch die Filter-Bedingung tatsächlich entfernt"));
}

// ---- the panel's own run window ----

// ---- set-up ----

QWidget* BlockFilterPanel::blockView() const
{
    return gridFilterblöcke_;
}

// The position grows with each call, so widgets placed one after the other keep the order of the
// calls.
void BlockFilterPanel::placeBesideFrames(QWidget* w)
{
    sideColumn_->insertWidget(placedBeside_++, w);
}

// Inserted at position 0, so the widget placed last ends up on top.
void BlockFilterPanel::placeAboveFrames(QWidget* w)
{
    framesColumn_->insertWidget(0, w);
}

BlockFilterPanel::~BlockFilterPanel()
{
    // The limit fields check themselves when they lose the focus, which deleting them causes.
    widgets::silenceChildren(this);
}

// Creates the widgets, names them and connects their signals; the values come later through the
// show methods. The handlers capture this and read context_ at the moment of the click, so it may
// be set after construction.
BlockFilterPanel::BlockFilterPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picTZundGTFilter"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    lblNixDaHinweis_ = new QLabel(this);
    lblNixDaHinweis_->setObjectName(QStringLiteral("lblNixDaHinweis"));
    layout->addWidget(lblNixDaHinweis_);

    // Two rows of ten block buttons, so that every number fits in the panel's width.
    auto* buttons = new QGridLayout;
    buttons->setSpacing(2);
    auto* previous = new QPushButton(QStringLiteral("<"), this);
    previous->setObjectName(QStringLiteral("cmdFilterBlockWechsel_0"));
    cmdFilterBlockWechsel_.set(0, previous);
    buttons->addWidget(previous, 0, 0);
    for (int n = 1; n <= kBlocks; ++n) {
        auto* b = new QPushButton(QString::number(n), this);
        b->setObjectName(QStringLiteral("cmdBlockNr_") + QString::number(n));
        cmdBlockNr_.set(n, b);
        // Column 0 is left to the paging buttons and column 11 to the delete and hint buttons.
        // Block 1 goes to row 0, column 1, block 10 to row 0, column 10, block 11 to row 1, column
        // 1 and block 20 to row 1, column 10.
        buttons->addWidget(b, (n - 1) / 10, 1 + (n - 1) % 10);
        connect(b, &QPushButton::clicked, this, [this, n] { BLOCKFILTER_Filterblock_Anzeigen(*context_, n); });
    }
    auto* next = new QPushButton(QStringLiteral(">"), this);
    next->setObjectName(QStringLiteral("cmdFilterBlockWechsel_1"));
    cmdFilterBlockWechsel_.set(1, next);
    buttons->addWidget(next, 1, 0);
    connect(previous, &QPushButton::clicked, this, [this] { BLOCKFILTER_Block_Blättern(false); });
    connect(next, &QPushButton::clicked, this, [this] { BLOCKFILTER_Block_Blättern(true); });
    cmdDelBlock_ = new QPushButton(QStringLiteral("Löschen"), this);
    cmdDelBlock_->setObjectName(QStringLiteral("cmdDelBlock"));
    mnuDelBlock_ = new widgets::PopupMenu(cmdDelBlock_);
    // One entry per block plus entry 21, which BLOCKFILTER_Filterblock_Löschen takes as all
    // blocks. The entries are created without text; BLOCKFILTER_Löschmenü_Aufbauen fills them each
    // time the menu is about to open, because captions and visibility depend on the current kind.
    for (int k = 1; k <= 21; ++k) {
        QAction* a = mnuDelBlock_->addAction(QString());
        widgets::connectMenuItem(a, this, [this, k] { BLOCKFILTER_Filterblock_Löschen(*context_, k); });
    }
    connect(mnuDelBlock_, &QMenu::aboutToShow, this, &BlockFilterPanel::BLOCKFILTER_Löschmenü_Aufbauen);
    cmdDelBlock_->setMenu(mnuDelBlock_);
    cmdDelBlock_->setMinimumWidth(cmdDelBlock_->sizeHint().width()); // the caption and the menu arrow
    buttons->addWidget(cmdDelBlock_, 0, 11);
    // Topic 0 sits beside the block buttons, topics 1 to 6 in the frames of the same number. The
    // preview is asked to close before the help is called, and releaseWanted follows only if that
    // call returns true.
    auto info = [this](int topic, QWidget* parent) {
        auto* b = new QPushButton(QStringLiteral("?"), parent);
        b->setObjectName(QStringLiteral("cmdFilterHinweis_") + QString::number(topic));
        cmdFilterHinweis_.set(topic, b);
        connect(b, &QPushButton::clicked, this, [this, topic] {
            emit previewCloseWanted();
            if (BLOCKFILTER_Info_Anzeigen(topic))
                emit releaseWanted();
        });
        return b;
    };
    buttons->addWidget(info(0, this), 1, 11);
    for (int i = 0; i < buttons->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(buttons->itemAt(i)->widget())) {
            // The delete button is left out of the width fit, since its minimum width was measured
            // above with the menu arrow included; its height is shrunk like that of the others.
            if (b != cmdDelBlock_)
                widgets::fitButtonToText(b);
            widgets::shrinkToTextHeight(b);
        }
    layout->addLayout(buttons);

    auto* middle = new QHBoxLayout;
    sideColumn_ = new QVBoxLayout;
    sideColumn_->setSpacing(2);
    // Two lines: on one line the check box alone would take the room the criterion frames need.
    chkAnzeigeRangfolge_ = new widgets::CheckBox(QStringLiteral("Anzeige Rangfolge\nanstelle Spielnr."), this);
    chkAnzeigeRangfolge_->setObjectName(QStringLiteral("chkAnzeigeRangfolge"));
    connect(chkAnzeigeRangfolge_, &QCheckBox::clicked, this, [this] { BLOCKFILTER_GridFilterblöcke_Kopf_Setzen(); });
    sideColumn_->addWidget(chkAnzeigeRangfolge_);
    gridFilterblöcke_ = new widgets::DataGrid(this);
    gridFilterblöcke_->setObjectName(QStringLiteral("gridFilterblöcke"));
    gridFilterblöcke_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Mouse presses on the cells of an item view arrive at its viewport, so a filter on the grid
    // itself would not see them.
    gridFilterblöcke_->viewport()->installEventFilter(this);
    connect(gridFilterblöcke_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Qt counts header sections from 0, the grid its columns from 1. A click on the number
        // column switches between game number and rank; a click on a block column selects that
        // block only while ranks are shown.
        const widgets::ColumnKey key = gridFilterblöcke_->columnKey(section + 1);
        if (key == filters::columns::kNr) {
            // setValue does not raise the clicked signal of the check box, so the heading has to
            // be redrawn here explicitly.
            chkAnzeigeRangfolge_->setValue(chkAnzeigeRangfolge_->value() ? 0 : 1);
            BLOCKFILTER_GridFilterblöcke_Kopf_Setzen();
        } else if (chkAnzeigeRangfolge_->value() && key.text().startsWith(QLatin1String("FB"))) {
            BLOCKFILTER_GridFilterblöcke_Spalte_Klick(key.text().mid(2).toInt(), 1);
        }
    });
    connect(gridFilterblöcke_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int section) {
        const QString key = gridFilterblöcke_->columnKey(section + 1).text();
        if (key.startsWith(QLatin1String("FB")))
            emit headerDoubleClicked(key.mid(2).toInt());
    });
    sideColumn_->addWidget(gridFilterblöcke_);
    sideColumn_->addStretch(1);
    middle->addLayout(sideColumn_);

    framesColumn_ = new QVBoxLayout;
    framesColumn_->setSpacing(2);
    auto* frames = framesColumn_;
    // The options one under the other beside the frames: the frames keep the height for their rows.
    auto* negation = new QVBoxLayout;
    const char* captions[2] = {"Normal-Filterung", "Filter-Negierung"};
    for (int i = 0; i < 2; ++i) {
        auto* o = new widgets::OptionButton(QString::fromUtf8(captions[i]), this);
        o->setObjectName(QStringLiteral("optNegierung_") + QString::number(i));
        optNegierung_.set(i, o);
        negation->addWidget(o);
        // clicked reports user clicks and not setChecked, so showing a block in showInputValues
        // does not run negationClicked and cannot write the flag of that block.
        connect(o, &QRadioButton::clicked, this, [this, i] { negationClicked(i); });
    }
    sideColumn_->insertLayout(sideColumn_->indexOf(chkAnzeigeRangfolge_) + 1, negation);
    // Frame f takes the criterion rows from kFrameRows[f]; the arrays of headings count from 0 and
    // therefore use f - 1.
    for (int f = 1; f <= 6; ++f) {
        auto* frame = new widgets::Frame(QString(), this);
        frame->setObjectName(QStringLiteral("frameFilterart_") + QString::number(f));
        frameFilterart_.set(f, frame);
        auto* grid = new QGridLayout(frame);
        // Sixteen rows and the plan beside them share the part's height.
        grid->setContentsMargins(4, 2, 4, 2);
        grid->setVerticalSpacing(1);
        // The hint button heads the row buttons' column: a column of its own would take the
        // room the headings need.
        QPushButton* hint = info(f, frame);
        widgets::fitButtonToText(hint);
        grid->addWidget(hint, 0, 0);
        // One heading over each column: a single padded line would drift from the fields in
        // any font but the one it was padded for.
        const QStringList captions = limitColumnCaptions();
        for (int c = 0; c < captions.size(); ++c) {
            auto* heading = new QLabel(captions[c], frame);
            const QString name = QStringLiteral("lblFilterArtBez_") + QString::number(f - 1);
            // The first heading keeps the plain name and the others get a suffix: in frame 1 they
            // are lblFilterArtBez_0, then lblFilterArtBez_0_1 up to lblFilterArtBez_0_4.
            heading->setObjectName(c == 0 ? name : name + u'_' + QString::number(c));
            heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            if (c == 0)
                lblFilterArtBez_.set(f - 1, heading);
            columnHeadings_[f - 1][c] = heading;
            grid->addWidget(heading, 0, 1 + c);
        }
        for (int r = kFrameRows[f][0]; r <= kFrameRows[f][1]; ++r) {
            const int line = r - kFrameRows[f][0] + 1;
            const QString nr = QString::number(r);
            // Rows 13 and 14 have no clear button, which is why code that touches cmdDelBereich_
            // must stop at row 12, as enableInputs does.
            if (r <= 12) {
                auto* del = new QPushButton(QString::fromLatin1(kClearCaptions[r]), frame);
                del->setObjectName(QStringLiteral("cmdDelBereich_") + nr);
                widgets::setTag(del, QStringLiteral("1,klicken: löschen der Eingaben für diesen Filter"));
                cmdDelBereich_.set(r, del);
                // Measured with a W instead of the present caption, because showSignCaptions
                // replaces the text of rows 1 to 3 and 5 to 7 later on.
                widgets::fitButtonToText(del, QStringLiteral("W"));
                grid->addWidget(del, line, 0);
                connect(del, &QPushButton::clicked, this, [this, r] { emit rowClearClicked(r); });
            }
            auto* mn = new widgets::TextBox(frame);
            mn->setObjectName(QStringLiteral("txtMin_") + nr);
            auto* mx = new widgets::TextBox(frame);
            mx->setObjectName(QStringLiteral("txtMax_") + nr);
            txtMin_.set(r, mn);
            txtMax_.set(r, mx);
            setLimitFieldRules(mn, r, false);
            setLimitFieldRules(mx, r, true);
            // Two digits: the room beyond that goes to the buttons and counts.
            for (widgets::TextBox* box : {mn, mx})
                box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
            auto* range = new QPushButton(frame);
            range->setObjectName(QStringLiteral("cmdRange_") + nr);
            cmdRange_.set(r, range);
            // The button has no text yet; showSelection writes captions such as 0...12 into it, so
            // the width is taken from a sample of that length.
            widgets::fitButtonToText(range, QStringLiteral("0...00"));
            auto* hit = new QLabel(frame);
            hit->setObjectName(QStringLiteral("lblBetroffen_") + nr);
            auto* gone = new QLabel(frame);
            gone->setObjectName(QStringLiteral("lblGefiltert_") + nr);
            lblBetroffen_.set(r, hit);
            lblGefiltert_.set(r, gone);
            setCountLabelHints(hit, gone);
            grid->addWidget(mn, line, 1);
            grid->addWidget(mx, line, 2);
            grid->addWidget(range, line, 3);
            grid->addWidget(hit, line, 4);
            grid->addWidget(gone, line, 5);
            // Typed limits go into the model at once; leaving a field checks it again.
            connect(mn, &QLineEdit::textEdited, this, [this, r](const QString& text) {
                // The model is written before the signal goes out, so a receiver of boundEdited
                // already finds the new limit there.
                limitEdited(false, r);
                emit boundEdited(r, false, text);
            });
            connect(mx, &QLineEdit::textEdited, this, [this, r](const QString& text) {
                limitEdited(true, r);
                emit boundEdited(r, true, text);
            });
            connect(mn, &QLineEdit::editingFinished, this, [this, r] { FILTERKONTROLLE_Durchführen(r); });
            connect(mx, &QLineEdit::editingFinished, this, [this, r] { FILTERKONTROLLE_Durchführen(r); });
            connect(range, &QPushButton::clicked, this, [this, r] { emit rangeClicked(r); });
            // eventFilter turns the focus on these two fields into limitFieldFocused, and a double
            // click on the frame, watched below, into frameDoubleClicked.
            mn->installEventFilter(this);
            mx->installEventFilter(this);
        }
        frame->installEventFilter(this);
        for (QWidget* c : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (qobject_cast<QPushButton*>(c) || qobject_cast<QLineEdit*>(c))
                widgets::shrinkToTextHeight(c);
        frames->addWidget(frame);
    }
    frames->addStretch(1); // a single frame stays at the top, under the options
    middle->addLayout(frames, 1); // the column beside them keeps what its contents ask for
    layout->addLayout(middle);
    for (int n = 1; n <= 20; ++n)
        widgets::setTag(cmdBlockNr_(n), QStringLiteral("1,Filterblock mit Mausklick auswählen"));
    widgets::setTag(cmdFilterBlockWechsel_(1), QStringLiteral("1,zum nachfolgenden Filterblock wechseln"));
    widgets::setTag(cmdFilterBlockWechsel_(0), QStringLiteral("1,zum vorigen Filterblock wechseln"));
    widgets::setTag(cmdDelBlock_, QStringLiteral("1,Alle Filterangaben von allen Blöcken löschen"));
    widgets::setTag(optNegierung(0), QStringLiteral("1,Tippreihen, die außerhalb den jew. Begrenzungen liegen, werden entfernt"));
    widgets::setTag(optNegierung(1), QStringLiteral("1,Tippreihen, die innerhalb der jew. Bereichsangaben liegen, werden entfernt."));
    widgets::setTag(cmdRange(14), QStringLiteral("1,keine Vorschau möglich"));
}

int BlockFilterPanel::currentKind() const { return g_BLOCKFILTER_iFilterArtNr; }

// Returns 0 when the current kind is not a block filter. Callers that index the model with the
// result must therefore test it against 1 and kBlocks, as limitEdited and negationClicked do.
int BlockFilterPanel::currentBlock() const
{
    const int k = currentKind();
    return blockKind(k) ? g_BLOCKFILTER_iAktBlockNr[k] : 0;
}

// ---- the block grid ----

void BlockFilterPanel::showFramesOfKind(int kind)
{
    for (int f = 1; f <= 6; ++f)
        frameFilterart_(f)->setVisible(f <= 4 ? kind <= 1 : f == 5 ? kind == 2 : kind == 3);
}

// The signs go to two frames at once: i = 1 sets rows 1 and 5, i = 3 sets rows 3 and 7. Rows 4 and
// 8 keep the caption given to them by the constructor.
void BlockFilterPanel::showSignCaptions(const QString& first, const QString& second, const QString& third)
{
    const QString* signs[3] = {&first, &second, &third};
    for (int i = 1; i <= 3; ++i) {
        cmdDelBereich_(i)->setText(*signs[i - 1]);
        cmdDelBereich_(i + 4)->setText(*signs[i - 1]);
    }
}

// An empty style sheet takes the mark away again and returns the button to its ordinary look.
void BlockFilterPanel::markRange(int iZeile, bool marked)
{
    if (QPushButton* b = cmdRange(iZeile))
        b->setStyleSheet(marked ? QStringLiteral("QPushButton { background: %1; }").arg(widgets::kAqua.name()) : QString());
}

// Returns true only if one of the two stored limits held text, so the caller can tell a real
// change from a clear of an empty row; clearBounds runs in both cases. The indices are used
// unchecked, so kind, block and row must be valid.
bool BlockFilterPanel::clearStoredBounds(int iArt, int iBlockNr, int iZeile)
{
    clearBounds(iZeile);
    QString& min = g_BLOCKFILTER_sMinimum[iArt][iBlockNr][iZeile];
    QString& max = g_BLOCKFILTER_sMaximum[iArt][iBlockNr][iZeile];
    if (min.isEmpty() && max.isEmpty())
        return false;
    min.clear();
    max.clear();
    return true;
}

// Turns the range button into a plain display. A disabled button is drawn with the Disabled
// colours of its palette, so the text colour has to be set in that group: black when a range
// exists, grey when it is empty.
void BlockFilterPanel::showRangeOnly(int iZeile, const QString& caption, bool any)
{
    QPushButton* range = cmdRange(iZeile);
    range->setText(caption);
    QPalette p = range->palette();
    p.setColor(QPalette::Disabled, QPalette::ButtonText, any ? kBlack : widgets::kOliveGrey);
    range->setPalette(p);
    range->setEnabled(false);
}

void BlockFilterPanel::chooseNegation(bool negated)
{
    ANZEIGE_FUNC_iOption_Waehlen(optNegierung_, negated ? 1 : 0, widgets::kLightCyan);
}

QString BlockFilterPanel::blockHint(int b) const { return widgets::tag(cmdBlockNr_(b)); }

// Changes the caption alone. Under the group caption the option no longer stands for the negation
// flag, and negationClicked leaves that flag untouched for the sequence filter.
void BlockFilterPanel::showNegationAsGroupCondition(bool group)
{
    optNegierung(1)->setText(group ? QStringLiteral("Gruppen-Beding.") : QStringLiteral("Filter-Negierung"));
}

// The grid is prepared even if it is hidden, but filling it and asking for the counts is then
// skipped. Preparation has to come first, because the heading and the cells can only be written
// once columns and rows exist.
void BlockFilterPanel::BLOCKFILTER_Filterblockübersicht_Anzeigen()
{
    lblNixDaHinweis_->setVisible(false);
    const int kind = currentKind();
    if (!blockKind(kind))
        return;
    BLOCKFILTER_GridFilterblöcke_Vorbereiten();
    if (gridFilterblöcke_->isHidden())
        return;
    static const char* names[4] = {"Tippzeichen-", "Grundtipp-", "Sequenzen-", "Differenzen-"};
    gridFilterblöcke_->setWindowTitle(QString::fromLatin1(names[kind]) + QStringLiteral("Filter"));
    BLOCKFILTER_GridFilterblöcke_Kopf_Setzen();
    BLOCKFILTER_GridFilterblöcke_Füllen(g_BLOCKFILTER_iAktBlockNr[kind]);
    emit countsRequested(g_BLOCKFILTER_iAktBlockNr[kind]);
}

// Builds the grid on the first call and returns at once when columns and rows are there, so
// callers may use it freely before filling. Columns are created before the rows, as the cell texts
// that follow address both.
void BlockFilterPanel::BLOCKFILTER_GridFilterblöcke_Vorbereiten()
{
    auto* g = gridFilterblöcke_;
    if (g->gridColumnCount() > 0 && g->gridRowCount() > 0)
        return;
    g->setLockUpdate(true);
    if (g->gridColumnCount() == 0)
        BLOCKFILTER_GridFilterblöcke_Spalten_Anlegen();
    g->setRowCount(tipplan::gridGameRows());
    g->showRowsWithoutScrolling(g->gridRowCount());
    // Every row labelled with its game; rows after the main games: bold label, no cells.
    YV_Spielnummern_Vorbelegen();
    for (int r = 1; r <= tipplan::gridGameRows(); ++r)
        g->setCellText(r, filters::columns::kNr, g_SPIELPLAN_sSpielnummer[r]);
    // Blocks cannot select games in these rows, so their block cells are painted in the button
    // colour to set them apart from the main games.
    for (int r = tipplan::gridMainGames() + 1; r <= tipplan::gridGameRows(); ++r) {
        g->setCellBold(r, filters::columns::kNr, true);
        for (int b = 1; b <= kBlocks; ++b)
            g->setCellBackColor(r, blockKey(b), tipplan::buttonFace());
    }
    g->setLockUpdate(false);
    g->refresh();
}

// The header colour kPanelBlue set here is more than decoration:
// BLOCKFILTER_GridFilterblöcke_Füllen reads it as the sign that a block is not the current one.
void BlockFilterPanel::BLOCKFILTER_GridFilterblöcke_Spalten_Anlegen()
{
    auto* g = gridFilterblöcke_;
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    g->addColumn(filters::columns::kNr, QStringLiteral("Nr"), 400, widgets::ColumnKind::Text, Qt::AlignCenter);
    g->setColumnHeaderLook(filters::columns::kNr, widgets::kPanelBlue, QColor(), false);
    for (int n = 1; n <= kBlocks; ++n) {
        g->addColumn(blockKey(n), QString::number(n), 340, widgets::ColumnKind::Text, Qt::AlignCenter);
        g->setColumnHeaderLook(blockKey(n), widgets::kPanelBlue, kBlack, false);
    }
}

// Switches the number column between ranks and game numbers, heading and cells together. The game
// numbers are prepared before they are read, and the loop stops at the rows the grid has, so a
// call before the grid is built writes no cells.
void BlockFilterPanel::BLOCKFILTER_GridFilterblöcke_Kopf_Setzen()
{
    const bool ranks = chkAnzeigeRangfolge_->value() == 1;
    gridFilterblöcke_->horizontalHeader()->setSectionsClickable(true);
    gridFilterblöcke_->setColumnCaption(filters::columns::kNr, ranks ? QStringLiteral("RF") : QStringLiteral("Nr"));
    YV_Spielnummern_Vorbelegen();
    for (int g = 1; g <= std::min(tipplan::gridGames(), gridFilterblöcke_->gridRowCount()); ++g)
        gridFilterblöcke_->setCellText(g, filters::columns::kNr, ranks ? g_TIPPPLAN_sRangfolge[g] : g_SPIELPLAN_sSpielnummer[g]);
    gridFilterblöcke_->refresh();
}

// Marks the selected games of the twenty blocks with an X and highlights the column of iBlockNr.
// Cells and headers are compared with the wanted state first and written only where they differ,
// which keeps repeated calls cheap. Updates are locked meanwhile, so both lock calls have to stay
// paired.
void BlockFilterPanel::BLOCKFILTER_GridFilterblöcke_Füllen(int iBlockNr)
{
    const int kind = currentKind();
    if (!blockKind(kind))
        return;
    auto* g = gridFilterblöcke_;
    const QColor info = tipplan::infoBackground();
    g->setLockUpdate(true);
    for (int b = 1; b <= kBlocks; ++b) {
        const widgets::ColumnKey key = blockKey(b);
        const bool current = b == iBlockNr;
        // The header colour itself records which column was current. Going from block 3 to block 5
        // therefore restyles just these two headers: 3 is no longer panel blue and gets it back, 5
        // still is and turns blue with yellow text.
        if (current && g->columnHeaderBackColor(key) == widgets::kPanelBlue)
            g->setColumnHeaderLook(key, widgets::kBlue, kYellow, true);
        else if (!current && g->columnHeaderBackColor(key) != widgets::kPanelBlue)
            g->setColumnHeaderLook(key, widgets::kPanelBlue, kBlack, false);
        // In the current block only the selected cells get light cyan; its empty cells keep the
        // same background as those of the other blocks.
        const QColor c = current ? widgets::kLightCyan : info;
        for (int r = 1; r <= std::min(tipplan::gridGames(), g->gridRowCount()); ++r) {
            if (g_BLOCKFILTER_iSpielauswahl[kind][b][r] != 0) {
                if (g->cellText(r, key) != QLatin1String("X")) {
                    g->setCellText(r, key, QStringLiteral("X"));
                    g->setCellBold(r, key, true);
                }
                if (g->cellBackColor(r, key) != c)
                    g->setCellBackColor(r, key, c);
            } else {
                if (!g->cellText(r, key).isEmpty())
                    g->setCellText(r, key, QString());
                if (g->cellBackColor(r, key) != info)
                    g->setCellBackColor(r, key, info);
            }
        }
    }
    g->setLockUpdate(false);
    g->refresh();
}

// Blocks 1 to 10 are reached with the grid scrolled to its start, blocks 11 to 20 with a fixed
// offset: 10 gives 0, 11 gives 3770 twips. The scroll bar takes the converted pixels because the
// constructor sets the grid to scroll per pixel.
void BlockFilterPanel::BLOCKFILTER_GridFilterblöcke_Scrollen(int iBlockNr)
{
    if (gridFilterblöcke_->isHidden())
        emit filterViewWanted();
    scrollTwips_ = iBlockNr >= 11 ? 3770 : 0;
    gridFilterblöcke_->horizontalScrollBar()->setValue(widgets::twipsToPixels(scrollTwips_));
}

// Only listens: the events are passed on to QWidget::eventFilter, so the fields, frames and grid
// still handle them as usual.
bool BlockFilterPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the grid may be in its destructor when its viewport's last events come.
    if (event->type() == QEvent::MouseButtonPress && watched == gridFilterblöcke_->viewport()) {
        auto* e = static_cast<QMouseEvent*>(event);
        // The position of the event is relative to the viewport, as columnAt and rowAt expect.
        // Both return -1 outside the cells; a miss on the column is dropped, while a miss on the
        // row becomes row 0, which gridPressed does not take for a game but still uses to select
        // the block of that column.
        const int column = gridFilterblöcke_->columnAt(int(e->position().x()));
        const int row = gridFilterblöcke_->rowAt(int(e->position().y()));
        if (column >= 0)
            gridPressed(row + 1, column + 1, e->button());
    } else if (event->type() == QEvent::FocusIn) {
        for (int r = 1; r <= 14; ++r)
            if (watched == txtMin(r) || watched == txtMax(r))
                emit limitFieldFocused(r);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        for (int f = 1; f <= 6; ++f)
            if (watched == frameFilterart_(f))
                emit frameDoubleClicked(f);
    }
    return QWidget::eventFilter(watched, event);
}

// Tries the most specific meaning first: a left press on a game number calls rowClick_, one on a
// block cell calls cellClick_. If cellClick_ is not set, or the row is no game, a press in a block
// column falls through to the column click. There the right button counts as 2 and any other
// button as 1.
void BlockFilterPanel::gridPressed(int row, int column, Qt::MouseButton button)
{
    const widgets::ColumnKey key = gridFilterblöcke_->columnKey(column);
    const bool game = row >= 1 && row <= tipplan::gridGames();
    if (button == Qt::LeftButton && game && key == filters::columns::kNr && rowClick_) {
        rowClick_(row);
        return;
    }
    if (button == Qt::LeftButton && game && key.text().startsWith(QLatin1String("FB")) && cellClick_) {
        cellClick_(row, key.text().mid(2).toInt());
        return;
    }
    if (key.text().startsWith(QLatin1String("FB")))
        BLOCKFILTER_GridFilterblöcke_Spalte_Klick(key.text().mid(2).toInt(), button == Qt::RightButton ? 2 : 1);
}

// Code 2 goes to switchAllGames together with the lock state; any other code just makes the block
// current. Numbers outside 1 to kBlocks are ignored, which also covers a key whose number could
// not be read and became 0.
void BlockFilterPanel::BLOCKFILTER_GridFilterblöcke_Spalte_Klick(int iBlockNr, int iTaste)
{
    if (iBlockNr < 1 || iBlockNr > kBlocks)
        return;
    if (iTaste != 2) {
        BLOCKFILTER_Filterblock_Anzeigen(*context_, iBlockNr);
        return;
    }
    switchAllGames(*context_, iBlockNr, g_TIPP_logTippGesperrt || g_TIPP_logSperreAngezeigt);
}

// ---- block buttons, frames, menu, paging ----

void BlockFilterPanel::BLOCKFILTER_Blockschalter_Färben(int iBlockNr)
{
    const int kind = currentKind();
    if (!blockKind(kind))
        return;
    for (int n = 1; n <= kBlocks; ++n) {
        BlockButtonLook look;
        if (n == iBlockNr)
            look = {widgets::kLightViolet, widgets::kBlue, kYellow, true};
        else if (g_BLOCKFILTER_iSpielauswahl[kind][n][0] != 0)
            look = {widgets::kLightSalmon, widgets::kSalmon, kBlack, true};
        else
            look = {widgets::kPanelBlue, QColor(), kBlack, false};
        buttonLooks_[n] = look;
        QPushButton* b = cmdBlockNr_(n);
        // A look without a valid second colour, as in the plain case, is painted flat; the others
        // get a gradient from top to bottom.
        const QString back = look.to.isValid()
            ? QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)").arg(look.from.name(), look.to.name())
            : look.from.name();
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; font-weight: %3; }")
                             .arg(back, look.text.name(), look.bold ? QStringLiteral("bold") : QStringLiteral("normal")));
    }
}

// Takes the negation from the option button and not from the model, so the option has to be set
// before the call; showBlock therefore runs showInputValues first.
void BlockFilterPanel::BLOCKFILTER_Rahmentitel_Setzen(int iBlockNr)
{
    if (!blockKind(currentKind()))
        return;
    const bool negated = optNegierung(1)->isChecked();
    const QColor face = tipplan::buttonFace();
    auto paint = [](QWidget* w, const QColor& c) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        // A child widget does not paint its Window colour by itself, so without the automatic fill
        // the new palette colour would not be seen.
        w->setAutoFillBackground(true);
        w->setPalette(p);
    };
    paint(optNegierung(0), negated ? face : widgets::kLightCyan);
    paint(optNegierung(1), negated ? widgets::kLightCyan : face);
    for (int f = 1; f <= 6; ++f) {
        QString title = g_BLOCKFILTER_sRahmenTitel[f] + QStringLiteral(" Block-Nr. ") + QString::number(iBlockNr);
        // Frame 5 belongs to the sequence filter, where the second option means a group condition,
        // so it gets no [NEG] in its title.
        if (negated && f != 5)
            title += QStringLiteral(" [NEG]");
        frameFilterart_(f)->setTitle(title);
    }
}

// Runs whenever the menu is about to open, so that it fits the kind of that moment. The menu
// arrays count from 1 and the action list from 0: caption[1] goes to items[0], caption[21] to
// items[20].
void BlockFilterPanel::BLOCKFILTER_Löschmenü_Aufbauen()
{
    const DeleteMenu menu = deleteMenuOf(currentKind());
    const QList<QAction*> items = mnuDelBlock_->actions();
    for (int k = 1; k <= 21 && k <= items.size(); ++k) {
        items[k - 1]->setText(menu.caption[k]);
        items[k - 1]->setVisible(menu.visible[k]);
    }
}

// Takes the same way as a click on a block button, so the block reached by paging is recorded as
// current too.
void BlockFilterPanel::BLOCKFILTER_Block_Blättern(bool logVorwärts)
{
    if (!blockKind(currentKind()))
        return;
    BLOCKFILTER_Filterblock_Anzeigen(*context_, pagedBlock(currentBlock(), logVorwärts));
}

// ---- inputs ----

void BlockFilterPanel::showInputValues(int iArt, int iBlockNr, int iVonZeile, int iBisZeile)
{
    if (!blockKind(iArt) || iBlockNr < 1 || iBlockNr > kBlocks)
        return;
    for (int r = std::max(iVonZeile, 1); r <= std::min(iBisZeile, kRows); ++r) {
        // setText does not count as an edit: showing a block never writes the model.
        txtMin(r)->setText(g_BLOCKFILTER_sMinimum[iArt][iBlockNr][r]);
        txtMax(r)->setText(g_BLOCKFILTER_sMaximum[iArt][iBlockNr][r]);
    }
    optNegierung(g_BLOCKFILTER_iNegierung[iArt][iBlockNr] == 1 ? 1 : 0)->setChecked(true);
}

// During a filter run the state of the inputs is left as it is; a later call is needed to set it
// again. The loop ends at row 12 because the rows after it have no clear button.
void BlockFilterPanel::enableInputs()
{
    if (g_TIPP_logFilterungLäuft)
        return;
    const bool e = !g_TIPP_logTippGesperrt && !g_TIPP_logSperreAngezeigt;
    for (int r = 1; r <= 12; ++r)
        for (QWidget* w : {static_cast<QWidget*>(cmdDelBereich_(r)), static_cast<QWidget*>(txtMin(r)),
                           static_cast<QWidget*>(txtMax(r)), static_cast<QWidget*>(cmdRange(r))})
            w->setEnabled(e);
    optNegierung(0)->setEnabled(e);
    optNegierung(1)->setEnabled(e);
}

// Called on each typed change. The text is stored first, because the check reads the limits from
// the model and not from the field, then the tip is reset from this block on, and last the edited
// row is marked anew. The text is kept as typed, so an empty field is stored as an empty limit.
void BlockFilterPanel::limitEdited(bool max, int row)
{
    const int kind = currentKind();
    const int block = currentBlock();
    if (!blockKind(kind) || block < 1 || block > kBlocks)
        return;
    auto& store = max ? g_BLOCKFILTER_sMaximum : g_BLOCKFILTER_sMinimum;
    store[kind][block][row] = (max ? txtMax(row) : txtMin(row))->text();
    Blockfilter_Tippergebnisse_Zurücksetzen(*context_, block);
    FILTERKONTROLLE_Durchführen(row);
}

void BlockFilterPanel::negationClicked(int option)
{
    const int kind = currentKind();
    const int block = currentBlock();
    // In the sequence filter the pair means "Normal-Filterung" / "Gruppen-Beding.": no flag.
    if (!blockKind(kind) || kind == kKindSQ || block < 1 || block > kBlocks)
        return;
    // Clicking the option that is already chosen must not throw away tip results, so the reset
    // depends on a real change. Title and markings are refreshed in either case.
    if (g_BLOCKFILTER_iNegierung[kind][block] != option) {
        g_BLOCKFILTER_iNegierung[kind][block] = option;
        Blockfilter_Tippergebnisse_Zurücksetzen(*context_, block);
    }
    BLOCKFILTER_Rahmentitel_Setzen(block);
    FILTERKONTROLLE_Durchführen(0);
}

// ---- markings ----

FieldLook BlockFilterPanel::look(bool max, int row) const
{
    if (row < 1 || row > 16)
        return {};
    return max ? maxLooks_[row] : minLooks_[row];
}

// A black background is the mark that FILTERKONTROLLE_Durchführen gives to an inadmissible limit.
// The answer is only as current as the last check, and it is lost when a negated block is painted
// neutral; invalidLimit asks the model instead.
bool BlockFilterPanel::boundsMarkedFaulty(int iZeile) const
{
    return look(false, iZeile).back == kBlack || look(true, iZeile).back == kBlack;
}

// Stores the look and paints it in one step. Changing a field's colours without this method would
// leave look and boundsMarkedFaulty with an old answer.
void BlockFilterPanel::setLook(bool max, int row, const FieldLook& look)
{
    if (row < 1 || row > 16)
        return;
    (max ? maxLooks_ : minLooks_)[row] = look;
    applyLook(max ? txtMax(row) : txtMin(row), look);
}

// Checks the rows of the current kind and marks their fields. With iZeile 0 all rows of the kind
// are done, otherwise just that one; a row of another kind is ignored, for example 13 while TZ is
// shown.
void BlockFilterPanel::FILTERKONTROLLE_Durchführen(int iZeile)
{
    // The part is the kind shown, so no "TZ: Aber=" or "GT: Aber=" box for a part that differs from its kind.
    const int kind = currentKind();
    if (!blockKind(kind))
        return;
    // Without a valid current block the check falls back to block 1, so the model is never indexed
    // outside its blocks here.
    int block = currentBlock();
    if (block < 1 || block > kBlocks)
        block = 1;
    // The rows of the kind shown: TZ/GT 1..12, SQ 13, DF 14.
    int from = kind == kKindSQ ? 13 : kind == kKindDF ? 14 : 1;
    int to = kind <= kKindGT ? 12 : from;
    if (iZeile > 0) {
        if (iZeile < from || iZeile > to)
            return;
        from = to = iZeile;
    }
    const CheckColours colours = checkColours(muted());
    // A negated block, or a run with the check switched off, gets neutral colours instead of right
    // and wrong. Below this applies to TZ and GT alone; SQ and DF rows are still checked.
    const bool neutral = g_BLOCKFILTER_iNegierung[kind][block] == 1
        || (g_TIPP_logFilterungLäuft && g_FILTERKONTROLLE_logDeaktiviert);
    // Results are collected once and shared by the rows of the loop. The two callbacks are
    // optional: without them the cells hold empty texts.
    ResultCells cells;
    for (int g = 1; g <= tipplan::gridGames(); ++g) {
        cells.sign[g] = resultSign_ ? resultSign_(g) : QString();
        cells.matchDay[g] = matchDay_ ? matchDay_(g) : QString();
    }
    for (int r = from; r <= to; ++r) {
        if (neutral && kind <= kKindGT) {
            for (bool max : {false, true}) {
                // Starts from the remembered look so that title and tooltip survive; only the text
                // and background colours are replaced.
                FieldLook l = look(max, r);
                l.fore = colours.text;
                l.back = l.backDisabled = colours.yellow;
                setLook(max, r, l);
            }
            continue;
        }
        // TZ and GT get validation and result comparison from one call. SQ and DF start with the
        // validation alone, and their marks are added just below, but only if the limits are to be
        // evaluated and do not block a run.
        RowCheck check = kind <= kKindGT ? checkSignRow(kind, block, r, cells) : RowCheck{checkModelLimits(kind, block, r), false, {}, {}};
        if (kind >= kKindSQ && check.limits.evaluate && !check.limits.blocksRun()) {
            const BoundMarks marks =
                kind == kKindSQ ? SQ_FILTERKONTROLLE_Durchführen(block, cells) : DF_FILTERKONTROLLE_Durchführen(block, cells);
            check.min = marks.min;
            check.max = marks.max;
        }
        // The validation's marking first: plain or inadmissible.
        const bool bothEmpty = g_BLOCKFILTER_sMinimum[kind][block][r].isEmpty() && g_BLOCKFILTER_sMaximum[kind][block][r].isEmpty();
        // Gives the marking that follows from the limits alone. The disabled background shows
        // which limits are in use: with a minimum of 3 and an empty maximum, the minimum gets the
        // yellow of the colour set and the maximum light yellow; with both empty, both get light
        // yellow.
        auto validated = [&](const FieldVerdict& v, bool max) {
            if (v.inadmissible)
                return FieldLook{kWhite, kBlack, kBlack, v.title, v.text};
            return FieldLook{kBlack, colours.yellow, max || bothEmpty ? widgets::kLightYellow : colours.yellow, QString(), QString()};
        };
        FieldLook looks[2] = {validated(check.limits.min, false), validated(check.limits.max, true)};
        const FieldCheck* checks[2] = {&check.min, &check.max};
        for (int i = 0; i < 2; ++i) {
            FieldLook& l = looks[i];
            const FieldCheck& c = *checks[i];
            // Lays the result of the comparison over the validation. Keep leaves the validated
            // look, Open changes the text colour and hint but not the backgrounds, and the
            // remaining marks replace the whole look, so their order after the validation matters.
            switch (c.mark) {
            case CheckMark::Keep: break;
            case CheckMark::Inadmissible: l = {kWhite, kBlack, kBlack, c.title, c.tip}; break;
            case CheckMark::Open: l.fore = colours.text; l.title = c.title; l.tip = c.tip; break;
            case CheckMark::Right: l = {colours.text, colours.green, colours.green, c.title, c.tip}; break;
            case CheckMark::Wrong: l = {colours.text, colours.red, colours.red, c.title, c.tip}; break;
            }
            setLook(i == 1, r, l);
        }
    }
}

// Passes the remembered backgrounds through releasedColour once no lock or run mutes them; text
// colour, title and tooltip stay. Nothing is checked anew. Kind 4 is not a block kind but is
// accepted here with rows 15 and 16, while TZ and GT use 1 to 12, SQ 13 and DF 14.
void BlockFilterPanel::FILTERKONTROLLE_Farben_Freigeben()
{
    if (muted())
        return;
    const int kind = currentKind();
    const int from = kind <= kKindGT ? 1 : kind == kKindSQ ? 13 : kind == kKindDF ? 14 : 15;
    const int to = kind <= kKindGT ? 12 : kind == 4 ? 16 : from;
    if (kind < 0 || kind > 4)
        return;
    for (int r = from; r <= to; ++r)
        for (bool max : {false, true}) {
            FieldLook l = look(max, r);
            l.back = releasedColour(l.back);
            l.backDisabled = releasedColour(l.backDisabled);
            setLook(max, r, l);
        }
}

// Returns true with title and tooltip of the first inadmissible limit; when it returns false, both
// strings are left as they were.
bool BlockFilterPanel::invalidLimit(int iZeile, QString& sTitel, QString& sTooltip)
{
    // Decided from the model, not from the fields: a neutral marking (negated block, check
    // switched off during a run) must not let an inadmissible limit run and empty the tip.
    const int kind = currentKind();
    const int block = currentBlock();
    if (!blockKind(kind) || block < 1 || block > kBlocks || iZeile < 1 || iZeile > kRows)
        return false;
    // Empty result cells are passed because the question is whether the limits are admissible, not
    // whether they fit the results.
    const RowCheck c = kind <= kKindGT && iZeile <= 12 ? checkSignRow(kind, block, iZeile, ResultCells())
                                                       : RowCheck{checkModelLimits(kind, block, iZeile), false, {}, {}};
    // The order decides which message is reported: first the validation of minimum and maximum,
    // then the inadmissible marks of the row check, the minimum before the maximum each time.
    const FieldVerdict verdicts[4] = {
        c.limits.min, c.limits.max,
        {c.min.mark == CheckMark::Inadmissible, c.min.title, c.min.tip},
        {c.max.mark == CheckMark::Inadmissible, c.max.title, c.max.tip},
    };
    for (const FieldVerdict& v : verdicts)
        if (v.inadmissible) {
            sTitel = v.title;
            sTooltip = v.text;
            return true;
        }
    return false;
}

// ---- BlockFilterView ----

void BlockFilterPanel::showBlock(int iArt, int iBlockNr, bool logNullWerteAnzeigen)
{
    if (!blockKind(iArt))
        return;
    BLOCKFILTER_GridFilterblöcke_Scrollen(iBlockNr);
    BLOCKFILTER_Blockschalter_Färben(iBlockNr);
    showInputValues(iArt, iBlockNr, 1, kRows);
    BLOCKFILTER_Rahmentitel_Setzen(iBlockNr);
    emit countsRequested(iBlockNr);
    showResults(iArt, iBlockNr, 1, kRows, logNullWerteAnzeigen);
}

// Expects g_BLOCKFILTER_iBereichMax and g_FILTERUNG_iAnzAuswahlSpiele to belong to this selection
// already, since it only displays them. The grid is prepared before it is filled, and the check of
// all rows comes last.
void BlockFilterPanel::showSelection(int iArt, int iBlockNr)
{
    if (!blockKind(iArt))
        return;
    BLOCKFILTER_GridFilterblöcke_Vorbereiten();
    BLOCKFILTER_GridFilterblöcke_Füllen(iBlockNr);
    // The possible ranges of the selection just counted.
    emit previewCloseWanted();
    const int n = g_FILTERUNG_iAnzAuswahlSpiele;
    for (int r = 1; r <= kRows; ++r) {
        // The caption also serves as the test for an empty range: a maximum of 5 gives 0...5, a
        // maximum of 0 gives 0...0, which counts as no range.
        const QString caption = QStringLiteral("0...") + QString::number(g_BLOCKFILTER_iBereichMax[r]);
        if (r >= 13) {
            showRangeOnly(r, caption, caption != QLatin1String("0...0"));
            continue;
        }
        cmdRange(r)->setText(caption);
        cmdRange(r)->setEnabled(caption != QLatin1String("0...0") && n > 0);
    }
    emit selectionShown(iArt, iBlockNr);
    enableInputs();
    FILTERKONTROLLE_Durchführen(0);
}

// Both labels depend on the affected count: with 40 affected and none removed, the second label
// shows 0, while with none affected both stay empty unless logNullWerteAnzeigen is set. A row for
// which blockCondition is false stays empty in any case, so old texts are wiped as well.
void BlockFilterPanel::showResults(int iArt, int iBlockNr, int iVonZeile, int iBisZeile, bool logNullWerteAnzeigen)
{
    if (!blockKind(iArt) || iBlockNr < 1 || iBlockNr > kBlocks)
        return;
    for (int r = std::max(iVonZeile, 1); r <= std::min(iBisZeile, kRows); ++r) {
        const int hit = g_BLOCKFILTER_nBetroffen[iArt][iBlockNr][r];
        const bool show = blockCondition(iArt, iBlockNr, r) && (hit != 0 || logNullWerteAnzeigen);
        lblBetroffen(r)->setText(show ? QStringLiteral(" ") + core::Format(hit, u"#,##0") : QString());
        lblGefiltert(r)->setText(show ? QStringLiteral(" ") + core::Format(g_BLOCKFILTER_nGefiltert[iArt][iBlockNr][r], u"#,##0")
                                      : QString());
    }
}

// Empties the labels and leaves the counts in the model, so showResults can bring them back. The
// row range is cut to the existing rows as in showResults.
void BlockFilterPanel::clearResultLabels(int iVonZeile, int iBisZeile)
{
    for (int r = std::max(iVonZeile, 1); r <= std::min(iBisZeile, kRows); ++r) {
        lblBetroffen(r)->clear();
        lblGefiltert(r)->clear();
    }
}

} // namespace filters
