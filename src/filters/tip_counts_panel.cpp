/*
 * Fills the read-only boxes of the tip window with row counts and filter successes, and captions
 * and colours the buttons that switch between its parts. BLOCKFILTER_Tippanzahlen_Anzeigen writes
 * one set of counters into the boxes and ends by calling BLOCKFILTER_Filtererfolge_Anzeigen. That
 * takes one of two paths: functions 5 and 6 read the global counters directly, the others show a
 * prepared SuccessPanel. The button bar keeps the number of its highlighted button in the global
 * g_BLOCKFILTER_iMarkierteFunktion, not in a member. Both constructors create the controls up
 * front, so the display methods index the arrays without checks.
 */
#include "filters/tip_counts_panel.h"

#include "widgets/captions.h"

#include "core/message_box.h"
#include "core/program_settings_values.h"
#include "filters/probability_filter.h"
#include "filters/tip_window_state.h"
#include "tipplan/tip_state.h"
#include "widgets/captions.h"
#include "widgets/control_tags.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace filters {

namespace {

// The index becomes part of the object name: txtAnzBlöcke with index 2 is named txtAnzBlöcke_2. A
// negative index, the default, leaves the bare name for a box that stands alone.
widgets::TextBox* box(QWidget* parent, const QString& name, int index = -1)
{
    auto* b = new widgets::TextBox(parent);
    b->setObjectName(index < 0 ? name : name + QLatin1Char('_') + QString::number(index));
    b->setReadOnly(true);
    return b;
}

// Captions and status hints of the part buttons.
const char16_t* const kPartCaptions[] = {u"Tipp-Plan Tipp-&Basis", u"&Tippzeich.- Filter", u"&Grundtipp- Filter",
                                         u"&Sequenz- Filter", u"&Differenz- Filter", u"&Quoten- Filter ",
                                         u"&Rang- kürzung", u"&Zufalls- kürzung", u"&Gewinn- auswertg.",
                                         u"Tippsch. &drucken", u"Schli&eßen"};
// Entry i belongs to the caption at the same index and to button i. Both tables must keep their
// eleven entries, since the button loop reads 0 to 10 from each.
const char16_t* const kPartHints[] = {u"Wechsel zum Programm Tipp-Plan und Tipp-Basis", u"Wechsel zum Tippzeichen-Filter",
                                      u"Wechsel zum Grundtippfilter", u"Wechsel zum Sequenzen- und Differenzen-Filter",
                                      u"Wechsel zum Sequenzen- und Differenzen-Filter",
                                      u"Wechsel zum Wahrscheinlichkeits- und Quoten-Filter", u"Wechsel zur Rangkürzung",
                                      u"Wechsel zur Zufallskürzung", u"Wechsel zur Gewinnauswertung",
                                      u"Wechsel zum Tippschein-Druckprogramm oder Druck der Tippliste",
                                      u"Programmteil verlassen - Rückkehr ins Menü"};

} // namespace

// In the counts grid the column equals the array index, so column 0 stays empty and the before,
// removed and after boxes of one stage stand under each other.
TipCountsPanel::TipCountsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameTippanzahlen"));
    auto* layout = new QVBoxLayout(this);
    auto* counts = new QGridLayout;
    for (int i = 1; i <= 3; ++i) {
        txtAnzBlöcke_.set(i, box(this, QStringLiteral("txtAnzBlöcke"), i));
        counts->addWidget(txtAnzBlöcke_(i), 0, i);
    }
    for (int i = 1; i <= 5; ++i) {
        txtAnzTippsVorher_.set(i, box(this, QStringLiteral("txtAnzTippsVorher"), i));
        txtAnzEntfernt_.set(i, box(this, QStringLiteral("txtAnzEntfernt"), i));
        txtAnzTippsNachher_.set(i, box(this, QStringLiteral("txtAnzTippsNachher"), i));
        counts->addWidget(txtAnzTippsVorher_(i), 1, i);
        counts->addWidget(txtAnzEntfernt_(i), 2, i);
        counts->addWidget(txtAnzTippsNachher_(i), 3, i);
    }
    txtAnzTippsGespielt_ = box(this, QStringLiteral("txtAnzTippsGespielt"));
    // The played rows stand alone in their row: the box takes the room of three columns for
    // seven digits and more beside its unit.
    counts->addWidget(txtAnzTippsGespielt_, 4, 3, 1, 3);
    for (auto* array : {&txtAnzBlöcke_, &txtAnzTippsVorher_, &txtAnzEntfernt_, &txtAnzTippsNachher_})
        for (const auto& [i, b] : *array)
            b->setNumberFormat(QStringLiteral("#,##0"));
    // This box is in none of the arrays, so the loop above does not reach it.
    txtAnzTippsGespielt_->setNumberFormat(QStringLiteral("#,##0"));
    layout->addLayout(counts);

    frameFilterErfolgINFO_ = new widgets::Frame(QString(), this);
    frameFilterErfolgINFO_->setObjectName(QStringLiteral("frameFilterErfolgINFO"));
    auto* success = new QGridLayout(frameFilterErfolgINFO_);
    for (int i = 0; i <= 1; ++i) {
        auto* l = new QLabel(frameFilterErfolgINFO_);
        l->setObjectName(QStringLiteral("lblFilterBlock_") + QString::number(i));
        lblFilterBlock_.set(i, l);
        success->addWidget(l, 0, i + 1);
    }
    // Index 0 has no txtFilterart box; ANZEIGE_FilterErfolg_Anzeigen uses that line for the sum.
    // Grid row 0 holds the block captions, so index i lands in row i + 1 and index 4 in row 5.
    for (int i = 0; i <= 4; ++i) {
        if (i >= 1) {
            txtFilterart_.set(i, box(frameFilterErfolgINFO_, QStringLiteral("txtFilterart"), i));
            success->addWidget(txtFilterart_(i), i + 1, 0);
        }
        txtEntfBlock_.set(i, box(frameFilterErfolgINFO_, QStringLiteral("txtEntfBlock"), i));
        txtEntfGesamt_.set(i, box(frameFilterErfolgINFO_, QStringLiteral("txtEntfGesamt"), i));
        success->addWidget(txtEntfBlock_(i), i + 1, 1);
        success->addWidget(txtEntfGesamt_(i), i + 1, 2);
    }
    layout->addWidget(frameFilterErfolgINFO_);
}

// The boxes are filled from a single result of tipCounts(), so the before, removed and after
// numbers belong to the same state.
void TipCountsPanel::BLOCKFILTER_Tippanzahlen_Anzeigen(int iBlockNr, int iProgrammfunktion)
{
    const TipCounts c = tipCounts();
    for (int i = 1; i <= 3; ++i)
        txtAnzBlöcke_(i)->setValue(c.blocks[i]);
    // The five columns of counts have no room to spare: a point smaller than the panel's
    // font, the rows of the largest tip (3^15 = 14.348.907) show whole.
    QFont smaller = font();
    // pointSizeF() is -1 for a font set in pixels, and then the pixel size is reduced instead. The
    // starting point is the panel's own font, which is not changed here, so repeated calls do not
    // shrink the boxes further: a 9 point panel gives 8 point boxes each time.
    if (smaller.pointSizeF() > 0)
        smaller.setPointSizeF(smaller.pointSizeF() - 1);
    else
        smaller.setPixelSize(smaller.pixelSize() - 1);
    for (auto* array : {&txtAnzTippsVorher_, &txtAnzEntfernt_, &txtAnzTippsNachher_})
        for (const auto& [i, b] : *array)
            b->setFont(smaller);
    for (int i = 1; i <= 5; ++i)
        txtAnzTippsVorher_(i)->setValue(c.before[i]);
    for (int i = 1; i <= 5; ++i)
        txtAnzEntfernt_(i)->setValue(c.removedCount[i]);
    for (int i = 1; i <= 5; ++i)
        txtAnzTippsNachher_(i)->setValue(c.after[i]);
    txtAnzTippsGespielt_->setValue(c.played);
    txtAnzTippsGespielt_->setUnitText(c.unit);
    // Measured with the largest count instead of c.played, so the box keeps its width while the
    // number changes. It still depends on the unit, which is why it is set anew on each call.
    txtAnzTippsGespielt_->setMinimumWidth(txtAnzTippsGespielt_->widthFor(QStringLiteral("14.348.907"), c.unit));
    txtAnzTippsGespielt_->setProperty("unitWidthTwips", c.unitWidth);
    BLOCKFILTER_Filtererfolge_Anzeigen(iBlockNr, iProgrammfunktion);
}

// Shows totals only: the block captions are hidden and the block boxes emptied. With
// g_BLOCKFILTER_iFilterArtNr at 3 or less it returns at once and the frame keeps what it showed
// before.
void TipCountsPanel::ANZEIGE_FilterErfolg_Anzeigen()
{
    if (g_BLOCKFILTER_iFilterArtNr <= 3)
        return;
    frameFilterErfolgINFO_->setTitle(QStringLiteral("SP-Filter-Erfolge"));
    lblFilterBlock_(0)->hide();
    lblFilterBlock_(1)->hide();
    // The empty first entry is a filler, so that the index matches the boxes 1 to 4.
    const char* const units[] = {"", "Sequenzen-Filter", "Differenzen-Filter", "Wahrscheinlichkeit", "Quoten-Filter"};
    for (int i = 1; i <= 4; ++i)
        txtFilterart_(i)->setUnitText(QString::fromLatin1(units[i]));
    for (int i = 0; i <= 4; ++i)
        txtEntfBlock_(i)->clear();
    txtEntfBlock_(3)->setUnitText(QString());
    txtEntfBlock_(4)->setUnitText(QString());
    // Entry 0 is the sum: 100, 40 and 25 removed rows give 165. Entries 3 and 4 come from
    // g_WQ_nGefiltert and not from g_TIPP_nAnzEntfWQ, so the lines add up to entry 0 only while
    // those two together equal that counter.
    const int removed[] = {g_TIPP_nAnzEntfSQ + g_TIPP_nAnzEntfDF + g_TIPP_nAnzEntfWQ, g_TIPP_nAnzEntfSQ, g_TIPP_nAnzEntfDF,
                           g_WQ_nGefiltert[1], g_WQ_nGefiltert[2]};
    for (int i = 0; i <= 4; ++i)
        txtEntfGesamt_(i)->setText(removedText(removed[i]));
    // Lets the new totals appear at once, even when the caller goes on working without returning
    // to the event loop. Other pending events, clicks among them, are handled inside this call
    // too, so the caller must expect that state may have changed afterwards.
    QApplication::processEvents();
}

// For functions 5 and 6 the block number plays no part. The signal goes out even when
// ANZEIGE_FilterErfolg_Anzeigen has returned without showing anything.
void TipCountsPanel::BLOCKFILTER_Filtererfolge_Anzeigen(int iBlockNr, int iProgrammfunktion)
{
    if (iProgrammfunktion == 5 || iProgrammfunktion == 6) {
        ANZEIGE_FilterErfolg_Anzeigen();
        emit probabilitySuccessWanted();
        return;
    }
    // deviations is a flat list of pairs: entries 0 and 1 make the first message, 2 and 3 the
    // second. The test on i + 1 skips a last entry without a partner.
    const SuccessPanel s = successPanel(iProgrammfunktion, iBlockNr);
    // During a run a stage shows its block counts before it sums its total: no deviation then.
    for (int i = 0; !g_TIPP_logFilterungLäuft && i + 1 < s.deviations.size(); i += 2)
        yvMsgBoxText(s.deviations[i + 1], vbOKOnly, s.deviations[i]);
    // Comes after the messages, so deviations are reported even when there is nothing to fill in.
    // The frame then keeps its previous contents.
    if (!s.filled)
        return;
    frameFilterErfolgINFO_->setTitle(s.frameCaption);
    lblFilterBlock_(0)->setText(s.blockCaption);
    // ANZEIGE_FilterErfolg_Anzeigen hides both labels, so they have to be shown again here.
    lblFilterBlock_(0)->setVisible(true);
    lblFilterBlock_(1)->setVisible(true);
    // An empty unit leaves the text that the box already has.
    for (int i = 1; i <= 4; ++i)
        if (!s.unit[i].isEmpty())
            txtFilterart_(i)->setUnitText(s.unit[i]);
    for (int i = 0; i <= 4; ++i) {
        txtEntfBlock_(i)->setText(s.block[i]);
        txtEntfBlock_(i)->setUnitText(s.blockUnit[i]);
        txtEntfBlock_(i)->setVisible(s.blockVisible[i]);
        txtEntfGesamt_(i)->setText(s.total[i]);
    }
}

// ---- program-function buttons ----

ProgramFunctionBar::ProgramFunctionBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picWechsel"));
    // Two rows of buttons, so that every caption fits at the tip window's size.
    auto* rows = new QGridLayout(this);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(3);
    // Button i stands in row i / 6 and column i % 6: button 4 in row 0, column 4, button 8 in row
    // 1, column 2. Button 9 would fall on row 1, column 3; it is left out here and put there
    // below, together with its arrow.
    for (int i = 0; i <= 10; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("cmdProgrammfunktion_") + QString::number(i));
        b->setText(widgets::oneLineCaption(QString::fromUtf16(kPartCaptions[i])));
        widgets::setTag(b, QStringLiteral("0,") + QString::fromUtf16(kPartHints[i]));
        buttons_.set(i, b);
        if (i != 9)
            rows->addWidget(b, i / 6, i % 6);
        // paint() fetches the button from buttons_, so it has to come after set().
        paint(i, QColor(252, 252, 251), QColor(240, 240, 235));
        connect(b, &QPushButton::clicked, this, [this, i] { emit functionClicked(i); });
    }
    // The print button has its menu behind a small arrow of its own.
    printArrow_ = new QToolButton(this);
    printArrow_->setObjectName(QStringLiteral("cmdProgrammfunktion_9_Menü"));
    printArrow_->setArrowType(Qt::DownArrow);
    // One click on the arrow opens the menu, while the print button beside it still sends
    // functionClicked(9).
    printArrow_->setPopupMode(QToolButton::InstantPopup);
    auto* printPair = new QHBoxLayout;
    printPair->setSpacing(0);
    printPair->addWidget(buttons_(9), 1);
    printPair->addWidget(printArrow_);
    rows->addLayout(printPair, 1, 3);
    for (int c = 0; c < 6; ++c)
        rows->setColumnStretch(c, 1);
}

// QToolButton does not take ownership of the menu, so the caller has to keep it alive while the
// arrow uses it.
void ProgramFunctionBar::setPrintMenu(QMenu* menu)
{
    printArrow_->setMenu(menu);
}

// Only the button is switched; the arrow and its menu stay as they are.
void ProgramFunctionBar::setSlipPrintingEnabled(bool enabled) { buttons_(9)->setEnabled(enabled); }

// The colours are also stored as properties, because colourFrom and colourTo read them from there
// and not from the style sheet. name() gives #rrggbb without alpha: 252, 252, 251 becomes #fcfcfb.
void ProgramFunctionBar::paint(int i, const QColor& from, const QColor& to)
{
    QPushButton* b = buttons_(i);
    b->setProperty("BackColorFrom", from);
    b->setProperty("BackColorTo", to);
    b->setStyleSheet(QStringLiteral("QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }")
                         .arg(from.name(), to.name()));
}

// An index without a button gives an invalid QColor, which callers can test with isValid().
QColor ProgramFunctionBar::colourFrom(int i) const
{
    return buttons_(i) ? buttons_(i)->property("BackColorFrom").value<QColor>() : QColor();
}

QColor ProgramFunctionBar::colourTo(int i) const
{
    return buttons_(i) ? buttons_(i)->property("BackColorTo").value<QColor>() : QColor();
}

void ProgramFunctionBar::showProbabilityCaption()
{
    buttons_(5)->setText(widgets::oneLineCaption(probabilityFunctionCaption()));
}

void ProgramFunctionBar::showRankCaption(const QString& caption)
{
    buttons_(6)->setText(widgets::oneLineCaption(caption));
}

void ProgramFunctionBar::showRandomCaption(const QString& caption)
{
    buttons_(7)->setText(widgets::oneLineCaption(caption));
}

void ProgramFunctionBar::BLOCKFILTER_Programmfunktionen_Beschriften(int iMarkiert)
{
    for (int i = 1; i <= 4; ++i)
        buttons_(i)->setText(widgets::oneLineCaption(programFunctionCaption(i)));
    emit otherCaptionsWanted();
    if (iMarkiert == g_BLOCKFILTER_iMarkierteFunktion)
        return;
    // A stored number outside 0 to 10 has no button whose normal colours could be restored.
    if (g_BLOCKFILTER_iMarkierteFunktion >= 0 && g_BLOCKFILTER_iMarkierteFunktion <= 10)
        paint(g_BLOCKFILTER_iMarkierteFunktion, QColor(252, 252, 251), QColor(240, 240, 235));
    // Both 12 and -1 end up as 0. The comparison above uses the number as passed, so a repeated 12
    // gets past it and button 0 is painted normal and then highlighted again.
    g_BLOCKFILTER_iMarkierteFunktion = iMarkiert >= 0 && iMarkiert <= 10 ? iMarkiert : 0;
    paint(g_BLOCKFILTER_iMarkierteFunktion, QColor(128, 255, 255), QColor(128, 255, 255));
}

void ProgramFunctionBar::focusFirstFunction() { buttons_(0)->setFocus(); }

} // namespace filters
