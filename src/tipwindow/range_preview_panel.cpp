/*
 * Shows, for one criterion row of a block filter, how many plan rows each min-max range would
 * remove, and carries a picked range back into the filter fields. The row sits in m_iFilterZeile,
 * shared by the arrows, the mode choice, the count and the take-over, while kind and block are
 * read afresh from the filter globals each time. Preparing a row writes only the header lines;
 * counting rewrites them and appends the ranges. The take-over then reads its numbers from the
 * text of the current list line, so the line format ties counting and take-over together.
 */
#include "tipwindow/range_preview_panel.h"

#include "core/program_settings_values.h"
#include "core/startup_tables.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_panel.h"
#include "filters/pipeline.h"
#include "filters/run_context.h"
#include "tipplan/row_matrix.h"
#include "tipwindow/range_preview.h"
#include "widgets/basic_controls.h"
#include "widgets/palette.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tipwindow {

namespace {

using widgets::kYellow;
using widgets::kBlack;

} // namespace

RangePreviewPanel::RangePreviewPanel(const filters::RunContext& window, filters::BlockFilterPanel& blocks, QWidget* parent)
    : QGroupBox(QStringLiteral("Vorschau"), parent), window_(window), blocks_(blocks)
{
    setObjectName(QStringLiteral("frameVorschau"));
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QString::fromUtf8(name));
        return w;
    };
    // It takes the place of the plan beside the criterion frames: as narrow as the plan.
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    auto* head = new QHBoxLayout;
    cmdVorschauUp = named(new QPushButton(QStringLiteral("▲"), this), "cmdVorschauUp");
    cmdHeadBez = named(new QPushButton(this), "cmdHeadBez");
    cmdVorschauDown = named(new QPushButton(QStringLiteral("▼"), this), "cmdVorschauDown");
    head->addWidget(cmdVorschauUp);
    head->addWidget(cmdHeadBez, 1);
    head->addWidget(cmdVorschauDown);
    box->addLayout(head);
    lblVorschauTxt = named(new QLabel(this), "lblVorschauTxt");
    lblVorschauTxt->setWordWrap(true);
    box->addWidget(lblVorschauTxt);
    auto* modes = new QHBoxLayout;
    const char* captions[] = {"betroffen", "entfernbar"};
    // The buttons are numbered from 1, the captions from 0. Number 2, "entfernbar", is the one the
    // count asks for.
    for (int i = 1; i <= 2; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(captions[i - 1]), this);
        o->setObjectName(QStringLiteral("optBetrEntf_%1").arg(i));
        optBetrEntf.set(i, o);
        modes->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this] { cmdVorschau_Click(); });
    }
    // QRadioButton::clicked does not fire on setChecked, so this preset prepares no row although
    // the handler is already connected.
    optBetrEntf(2)->setChecked(true);
    box->addLayout(modes);
    listVorschau = named(new QListWidget(this), "listVorschau");
    // A range line is 7 characters of range plus 9 of count, so the counts line up in a column
    // only with a fixed-width font.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setFamily(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    listVorschau->setFont(fixed);
    box->addWidget(listVorschau, 1);
    auto* commands = new QGridLayout;
    cmdBerechnen = named(new QPushButton(QStringLiteral("Berechnen"), this), "cmdBerechnen");
    cmdÜbernehmen = named(new QPushButton(QStringLiteral("Übernehmen"), this), "cmdÜbernehmen");
    cmdZumTippplan = named(new QPushButton(QStringLiteral("Zum Tippplan"), this), "cmdZumTippplan");
    commands->addWidget(cmdBerechnen, 0, 0);
    commands->addWidget(cmdÜbernehmen, 0, 1);
    commands->addWidget(cmdZumTippplan, 1, 0, 1, 2);
    box->addLayout(commands);
    for (QPushButton* b : {cmdVorschauUp, cmdVorschauDown, cmdBerechnen, cmdÜbernehmen, cmdZumTippplan})
        widgets::fitButtonToText(b);

    connect(cmdVorschauUp, &QPushButton::clicked, this, [this] { cmdVorschauUp_Click(); });
    connect(cmdVorschauDown, &QPushButton::clicked, this, [this] { cmdVorschauDown_Click(); });
    connect(cmdBerechnen, &QPushButton::clicked, this, [this] { Filtervorschau_Berechnen(m_iFilterZeile); });
    connect(cmdÜbernehmen, &QPushButton::clicked, this, [this] { Filtervorschau_Bereich_Übernehmen(); });
    connect(cmdZumTippplan, &QPushButton::clicked, this, [this] { cmdZumTippplan_Click(); });
    // currentRowChanged also follows the arrow keys and setCurrentRow, so the take-over button is
    // judged without a mouse click too.
    connect(listVorschau, &QListWidget::currentRowChanged, this, [this] { listVorschau_Click(); });
    connect(listVorschau, &QListWidget::itemDoubleClicked, this, [this] { listVorschau_DblClick(); });
    cmdBerechnen->setEnabled(false);
    cmdÜbernehmen->setEnabled(false);
    setVisible(false);
}

// The signal goes out before the visibility changes, so a directly connected receiver still finds
// the old state. It is sent on every call, even when nothing changes; showHead calls this for each
// row shown.
void RangePreviewPanel::setVisible(bool visible)
{
    emit openChanged(visible);
    QGroupBox::setVisible(visible);
}

void RangePreviewPanel::closePreview()
{
    // isVisibleTo disregards whether the window itself is shown, so an open preview in a hidden
    // window is closed too. A preview already closed sends no second openChanged.
    if (isVisibleTo(window()))
        setVisible(false);
}

int RangePreviewPanel::currentKind() const { return g_BLOCKFILTER_iFilterArtNr; }

// Gives 0 for a kind outside the table instead of indexing with it; callers take a block below 1
// as none.
int RangePreviewPanel::currentBlock() const
{
    const int k = currentKind();
    return k >= filters::kKindTZ && k <= filters::kKindDF ? g_BLOCKFILTER_iAktBlockNr[k] : 0;
}

void RangePreviewPanel::markRow(int iZeile, bool logMarkiert)
{
    if (iZeile < 1 || iZeile > 12)
        return;
    // Minimum first, then maximum. The current look is read and only its colours are replaced;
    // marking keeps the text colour, unmarking sets it to black.
    for (bool max : {false, true}) {
        filters::FieldLook look = max ? blocks_.maxLook(iZeile) : blocks_.minLook(iZeile);
        look.back = logMarkiert ? widgets::kAqua : kYellow;
        if (!logMarkiert)
            look.fore = kBlack;
        blocks_.markField(max, iZeile, look);
    }
    blocks_.markRange(iZeile, logMarkiert);
}

void RangePreviewPanel::showHead(int iZeile, bool logZählung)
{
    setVisible(true);
    const bool negatedOption = blocks_.negated();
    setTitle(negatedOption ? QStringLiteral("Filter-Negierung") : QStringLiteral("Normal-Filterung"));
    if (logZählung)
        lblVorschauTxt->setText(negatedOption ? QStringLiteral("Wie viele Tippreihen liegen innerhalb der Bereichsangaben:")
                                              : QStringLiteral("Wie viele Tippreihen liegen außerhalb der Bereichsangaben:"));
    else
        lblVorschauTxt->setText(negatedOption ? QStringLiteral("Wie viele Tippreihen liegen innerhalb der Bereichs-Angaben?")
                                              : QStringLiteral("Wie viele Tippreihen liegen außerhalb der Bereichs-Angaben?"));
    // The clamp only protects the name lookup; markRow gets the row as it came and ignores one
    // outside 1..12.
    const int r = std::clamp(iZeile, 1, 12);
    cmdHeadBez->setText(g_BLOCKFILTER_iProgrammfunktion == 1 ? g_TZ_sFilterBezeichnung[r] : g_GT_sFilterBezeichnung[r]);
    markRow(iZeile, true);
    const int kind = currentKind();
    const int block = currentBlock();
    // Guards the indexing below: without a valid kind and block the header is that of a normal
    // filter with 0 games.
    const bool known = kind >= filters::kKindTZ && kind <= filters::kKindDF && block >= 1 && block <= filters::kBlocks;
    listVorschau->clear();
    listVorschau->addItems(previewHeader(known && g_BLOCKFILTER_iNegierung[kind][block] == 1,
                                         known ? g_BLOCKFILTER_iSpielauswahl[kind][block][0] : 0));
}

// Clears old counts from the list, since they belong to another row or mode, and leaves counting
// to the button.
void RangePreviewPanel::Filtervorschau_Vorbereiten(int iZeile)
{
    if (iZeile == 0)
        return;
    cmdBerechnen->setEnabled(false);
    cmdÜbernehmen->setEnabled(false);
    m_iFilterZeile = iZeile;
    showHead(iZeile, false);
    listVorschau->setFocus();
    cmdBerechnen->setEnabled(true);
    window_.progress().processEvents();
}

void RangePreviewPanel::Filtervorschau_Berechnen(int iZeile)
{
    if (iZeile < 1 || iZeile > 12)
        return;
    const int kind = currentKind();
    const int block = currentBlock();
    if (kind < filters::kKindTZ || kind > filters::kKindGT || block < 1 || block > filters::kBlocks)
        return;
    // Events are processed during the count, so the button stays off to keep a second click from
    // starting a nested count. Filtervorschau_Vorbereiten turns it on again.
    cmdBerechnen->setEnabled(false);
    emit countingChanged(true);
    m_iFilterZeile = iZeile;
    showHead(iZeile, true);
    // In this mode the list shows a difference: with 500 rows counted and 120 removed by this row
    // in the last run it shows 380. It can be negative.
    const bool removable = optBetrEntf(2)->isChecked();
    const int n = std::max(0, g_TIPP_nAnzKombiTippPlan);
    window_.progress().setRange(n);
    window_.progress().setValue(0);
    window_.progress().setBarVisible(true);
    window_.progress().setHint(QStringLiteral("Vorschau errechnen ..."));
    window_.progress().setHintVisible(true);
    // Called about 16 times: for 1000 rows the step is 62 (62.5 rounded to even), giving positions
    // 62, 124 up to 992, then 1000.
    const RangePreview p = countRangePreview(kind, block, iZeile, removable, [this](int position) {
        window_.progress().setValue(position);
        window_.progress().processEvents();
    });
    window_.progress().setBarVisible(false);
    const QStringList body = previewBody(p, removable);
    listVorschau->addItems(body);
    const bool ranges = body.first() != QLatin1String("Es ist keine");
    // The eight header lines fill rows 0 to 7, so 8 is the first range, "0-0:". Changing the
    // header's length means changing this number.
    listVorschau->setCurrentRow(ranges ? 8 : 7);
    cmdÜbernehmen->setEnabled(ranges);
    listVorschau->setFocus();
    emit countingChanged(false);
    window_.progress().processEvents();
}

void RangePreviewPanel::Filtervorschau_Bereich_Übernehmen()
{
    setVisible(false);
    const int row = m_iFilterZeile;
    if (row < 1 || row > 12)
        return;
    // Focus moves and the range mark goes even if no range can be taken; the checks that may end
    // the method follow.
    blocks_.focusMinimum(row);
    blocks_.markRange(row, false);
    const QListWidgetItem* item = listVorschau->currentItem();
    QString min, max;
    if (!item || !parsePreviewRange(item->text(), min, max))
        return;
    const int kind = currentKind();
    const int block = currentBlock();
    if (kind < filters::kKindTZ || kind > filters::kKindGT || block < 1 || block > filters::kBlocks)
        return;
    // An unchanged range must not reset the tip. The comparison is by text, against the plain
    // numbers the parser returns.
    if (g_BLOCKFILTER_sMinimum[kind][block][row] == min && g_BLOCKFILTER_sMaximum[kind][block][row] == max)
        return;
    FILTERUNG_FUNC_logTippZurücksetzenAb(window_, g_BLOCKFILTER_sFilterArtKZ[kind]);
    g_BLOCKFILTER_sMinimum[kind][block][row] = min;
    g_BLOCKFILTER_sMaximum[kind][block][row] = max;
    blocks_.showMinimum(row, min);
    blocks_.showMaximum(row, max);
    markRow(row, false);
}

void RangePreviewPanel::cmdVorschau_Click()
{
    if (m_iFilterZeile < 1 || m_iFilterZeile > 12)
        m_iFilterZeile = 1;
    Filtervorschau_Vorbereiten(m_iFilterZeile);
}

void RangePreviewPanel::cmdVorschauUp_Click()
{
    // Wraps around: 5 goes to 4, 1 to 12. An unset row 0 also becomes 12, which matters because
    // Filtervorschau_Vorbereiten ignores 0.
    m_iFilterZeile = m_iFilterZeile <= 1 || m_iFilterZeile > 12 ? 12 : m_iFilterZeile - 1;
    Filtervorschau_Vorbereiten(m_iFilterZeile);
}

void RangePreviewPanel::cmdVorschauDown_Click()
{
    m_iFilterZeile = m_iFilterZeile >= 12 || m_iFilterZeile < 1 ? 1 : m_iFilterZeile + 1;
    Filtervorschau_Vorbereiten(m_iFilterZeile);
}

void RangePreviewPanel::cmdZumTippplan_Click()
{
    setVisible(false);
}

void RangePreviewPanel::listVorschau_Click()
{
    const QListWidgetItem* item = listVorschau->currentItem();
    // Only range lines contain a colon; header, hints and dashes do not.
    cmdÜbernehmen->setEnabled(item && item->text().contains(QLatin1Char(':')));
}

void RangePreviewPanel::listVorschau_DblClick()
{
    // The first press has already made the line current, so the button's state tells whether it is
    // a range.
    if (cmdÜbernehmen->isEnabled())
        Filtervorschau_Bereich_Übernehmen();
}

} // namespace tipwindow
