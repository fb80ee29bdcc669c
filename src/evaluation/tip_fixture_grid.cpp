#include "evaluation/tip_fixture_grid.h"
#include "tipplan/plan_grid_support.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/startup_tables.h"
#include "core/utilities.h"
#include "evaluation/hit_table.h"
#include "evaluation/view_colours.h"
#include "filters/block_filter_model.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "widgets/control_tags.h"
#include "widgets/twips.h"
#include "widgets/teardown.h"
#include "evaluation/grid_columns.h"

#include <algorithm>
#include <array>
#include <utility>

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace evaluation {

namespace {

struct ColumnDef {
    const widgets::ColumnKey& key;
    const char16_t* caption;
    int width;
    Qt::Alignment alignment;
    bool bold;
};
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter, kCentre = Qt::AlignCenter;
const ColumnDef kColumns[] = {
    {evaluation::columns::kLandKZ, u"LandKZ", 400, kLeft, true},       {evaluation::columns::kLiga, u"Ligen/Bemerk", 900, kLeft, true},
    {evaluation::columns::kHeim, u"Heimmannschaft", 1490, kLeft, true}, {evaluation::columns::kStrich, u"-", 170, kCentre, true},
    {evaluation::columns::kGast, u"Gastmannschaft", 1490, kLeft, false}, {evaluation::columns::kSpieldatum, u"Datum", 900, kCentre, false},
    {evaluation::columns::kSpieltag, u"Tag", 330, kCentre, false},      {evaluation::columns::kSpielzeit, u"Zeit", 500, kCentre, false},
    {evaluation::columns::kTorErg, u"Tor", 400, kCentre, false},        {evaluation::columns::kTotoKZ, u"T", 220, kCentre, true},
    {evaluation::columns::kTendenz, u"Tdz", 600, kCentre, false},       {evaluation::columns::kTorHCP, u"Hc", 400, kCentre, false},
    {evaluation::columns::kFifaKZ, u"FIFA", 450, kLeft, true},
};

template <class T>
T* named(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// At most the width the layout gives it, yet never narrower than its longest value in the
// platform's font: a date must not lose its first digit.
widgets::TextBox* eventField(QWidget* parent, const char* name, int widthTwips, const QString& longest = QString())
{
    auto* t = named(new widgets::TextBox(parent), name);
    t->setReadOnly(true);
    const int frame = 2 * t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t) + 8;
    const int need = longest.isEmpty() ? 0 : t->fontMetrics().horizontalAdvance(longest) + frame;
    t->setMaximumWidth(std::max(widgets::twipsToPixels(widthTwips), need));
    t->setMinimumWidth(need);
    return t;
}

// The fixture fields behind the keyed columns, indexed by game ("Strich" feeds nothing).
struct KeyedField {
    const widgets::ColumnKey& key;
    QString* texts;
};
std::array<KeyedField, 12> keyedFields()
{
    return {{{evaluation::columns::kLandKZ, g_SPIELPLAN_sLandKZ.data()},
             {evaluation::columns::kFifaKZ, g_SPIELPLAN_sFifaKZ.data()},
             {evaluation::columns::kLiga, g_SPIELPLAN_sBemerkungen.data()},
             {evaluation::columns::kHeim, g_SPIELPLAN_sHeim.data()},
             {evaluation::columns::kGast, g_SPIELPLAN_sGast.data()},
             {evaluation::columns::kSpieldatum, g_SPIELPLAN_sSpieldatum.data()},
             {evaluation::columns::kSpieltag, g_SPIELPLAN_sSpieltag.data()},
             {evaluation::columns::kSpielzeit, g_SPIELPLAN_sSpielzeit.data()},
             {evaluation::columns::kTorErg, g_SPIELPLAN_sTorErgebnis.data()},
             {evaluation::columns::kTotoKZ, g_SPIELPLAN_sTotoKZ.data()},
             {evaluation::columns::kTorHCP, g_SPIELPLAN_sTorErgebnisHCP.data()},
             {evaluation::columns::kTendenz, g_PROGNOSE_sTendenz}}};
}

} // namespace

TipFixtureGrid::~TipFixtureGrid()
{
    // A result being typed is committed when its editor goes, which deleting the grid causes.
    widgets::silenceChildren(this);
}

TipFixtureGrid::TipFixtureGrid(QWidget* parent) : QWidget(parent), gridSpielplan(new widgets::DataGrid(this))
{
    gridSpielplan->setObjectName(QStringLiteral("gridSpielplan"));
    gridSpielplan->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The dash between the teams is narrower than the header's usual least width.
    gridSpielplan->horizontalHeader()->setMinimumSectionSize(widgets::twipsToPixels(120));
    for (const ColumnDef& c : kColumns)
        gridSpielplan->addColumn(c.key, QString::fromUtf16(c.caption), c.width, widgets::ColumnKind::Text, c.alignment);
    gridSpielplan->setColumnEditable(evaluation::columns::kTorErg, true);
    gridSpielplan->setColumnEditable(evaluation::columns::kTotoKZ, true);
    // One digit on each side of the colon; a place left blank counts as 0.
    // Input mask "#:#" (one digit, colon, one digit), in Qt's notation.
    gridSpielplan->setColumnInput(evaluation::columns::kTorErg, QStringLiteral("0:0; "), 3);
    gridSpielplan->setColumnInput(evaluation::columns::kTotoKZ, QString(), 1);
    gridSpielplan->setColumnVisible(evaluation::columns::kSpieldatum, false);
    gridSpielplan->setColumnVisible(evaluation::columns::kFifaKZ, false);
    // No rows yet: the columns widen to their headings only, where the platform's font needs it.
    // The teams' widths follow the handicap column, so only what their headings need is kept.
    const int teams[2] = {gridSpielplan->columnNumber(evaluation::columns::kHeim) - 1,
                          gridSpielplan->columnNumber(evaluation::columns::kGast) - 1};
    for (int c : teams)
        gridSpielplan->setColumnWidth(c, 1);
    gridSpielplan->widenColumnsToContents();
    for (int t = 0; t < 2; ++t) {
        teamLeast_[t] = gridSpielplan->columnWidth(teams[t]);
        gridSpielplan->setColumnWidth(teams[t], std::max(widgets::twipsToPixels(1490), teamLeast_[t]));
    }
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    auto* event = new QHBoxLayout;
    Image1 = named(new QLabel(this), "Image1");
    Image1->setFixedSize(widgets::twipsToPixels(360), widgets::twipsToPixels(240));
    Image1->setScaledContents(true);
    widgets::setTag(Image1, QStringLiteral("0,Spielplan breit oder schmal anzeigen"));
    Image1->installEventFilter(this);
    txtWWJJJJ = eventField(this, "txtWWJJJJ", 900);
    txtTTMMJJJJ = eventField(this, "txtTTMMJJJJ", 1100, QStringLiteral("00.00.0000"));
    txtTTMMJJJJBis = eventField(this, "txtTTMMJJJJBis", 1100, QStringLiteral("00.00.0000"));
    txtNrSaison = eventField(this, "txtNrSaison", 900);
    event->addWidget(Image1);
    for (QWidget* w : {txtWWJJJJ, txtTTMMJJJJ, txtTTMMJJJJBis, txtNrSaison})
        event->addWidget(w);
    event->addStretch(1);
    box->addLayout(event);
    lblCaption = named(new QLabel(QStringLiteral("Spielplan"), this), "lblSpielplanCaption");
    box->addWidget(lblCaption);
    box->addWidget(gridSpielplan, 1);
    // The line of the prize quotes wraps when the panel is narrow; it asks the panel for no
    // more than one box, so that its lines never widen the window.
    quoteArea_ = new QWidget(this);
    quoteBoxes_ = new QGridLayout(quoteArea_);
    quoteBoxes_->setContentsMargins(0, 0, 0, 0);
    quoteBoxes_->setSpacing(2);
    lblDIV16 = named(new QLabel(quoteArea_), "lblDIV_16");
    for (int r = 1; r <= 7; ++r) {
        // Room for a first-rank quote in the millions.
        auto* q = eventField(quoteArea_, "", 1100, QStringLiteral("0.000.000,00"));
        q->setObjectName(QStringLiteral("txtQuote_%1").arg(r));
        // The week's prize quotes are typed here once they are out; the winnings need them.
        q->setReadOnly(false);
        q->setAlignment(Qt::AlignRight);
        txtQuote.set(r, q);
        connect(q, &QLineEdit::textChanged, this, [this, r] { quoteChanged(r); });
        connect(q, &QLineEdit::editingFinished, this, [this, r] { quoteTyped(r); });
    }
    lblDIV12 = named(new QLabel(quoteArea_), "lblDIV_12");
    lblDIV12->hide();
    lblDIV12->installEventFilter(this);
    box->addWidget(quoteArea_);
    arrangeQuotes();
    connect(gridSpielplan, &widgets::DataGrid::cellEdited, this, [this](int row, const widgets::ColumnKey& key) {
        if (filling_)
            return;
        enterResult(row, key, gridSpielplan->cellText(row, key));
        continueAfterEnter(row, key);
    });
    connect(gridSpielplan, &widgets::DataGrid::cellClicked, this, &TipFixtureGrid::cellClicked);
    connect(gridSpielplan, &widgets::DataGrid::cellDoubleClicked, this, [this](int g, const widgets::ColumnKey& key) {
        if (key != evaluation::columns::kSpieltag && key != evaluation::columns::kTorErg && key != evaluation::columns::kTotoKZ)
            emit gameDoubleClicked(g);
    });
    connect(gridSpielplan->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { SPIELPLAN_Spielergebnisse_Löschen(gridSpielplan->columnKey(section + 1)); });
    widgets::setTag(gridSpielplan,
                    QStringLiteral("0,Spielpaarungen - Mannschaften anklicken für Filterauswahl - Ergebnisse können eingegeben werden"));
    LineGrid0 = gridSpielplan->rowLine();
    LineGrid0->setObjectName(QStringLiteral("LineGrid0"));
    gridSpielplan->installEventFilter(this);
    // The cell editors are children of the viewport: each new one gets the Tab jump.
    gridSpielplan->viewport()->installEventFilter(this);
}

// One click on a result cell opens it for typing (unless the game is cancelled under rule 2),
// on the weekday toggles the cancellation, anywhere else it chooses the game.
void TipFixtureGrid::cellClicked(int g, const widgets::ColumnKey& key)
{
    if (g < 1 || g > gridSpielplan->gridRowCount())
        return;
    if (key == evaluation::columns::kSpieltag) {
        toggleCancelledGame(g);
    } else if (key == evaluation::columns::kTorErg || key == evaluation::columns::kTotoKZ) {
        if (g_WETTART_logSpielausfall2 && gridSpielplan->cellText(g, evaluation::columns::kSpieltag) == QLatin1String("XX"))
            return;
        gridSpielplan->setCurrentCell(g, key);
        gridSpielplan->edit(gridSpielplan->currentIndex());
    } else {
        emit gameClicked(g);
    }
}

void TipFixtureGrid::toggleCancelledGame(int g)
{
    const widgets::ColumnKey& tag = evaluation::columns::kSpieltag;
    const bool cancelled = gridSpielplan->cellText(g, tag) == QLatin1String("XX");
    QString first = (cancelled ? QStringLiteral("Das Spiel Nr. ") : QStringLiteral("Soll das Spiel Nr. ")) + QString::number(g) + u' ';
    if (!g_SPIELPLAN_sHeim[g].isEmpty())
        first += g_SPIELPLAN_sHeim[g] + QStringLiteral(" - ") + g_SPIELPLAN_sGast[g];
    QStringList z{QString(), first};
    QString title;
    if (!cancelled) {
        z << QStringLiteral("als ausgefallen gekennzeichnet werden?");
        title = QStringLiteral("Spiel Nr. ") + QString::number(g) + QStringLiteral(" als ausgefallen kennzeichnen");
    } else {
        z << QStringLiteral("ist als ausgefallen gekennzeichnet.\r\n") << QStringLiteral("Soll diese Kennzeichnung wieder aufgehoben werden?");
        title = QStringLiteral("Spielausfall im Spiel Nr. ") + QString::number(g) + QStringLiteral(" rückgängig machen");
    }
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, int(z.size()) - 1), vbYesNo, title) != vbYes)
        return;
    filling_ = true;
    gridSpielplan->setLockUpdate(true);
    if (!cancelled) {
        gridSpielplan->setCellText(g, tag, QStringLiteral("XX"));
        g_SPIELPLAN_sSpieltag[g] = QStringLiteral("XX");
        if (g_WETTART_logSpielausfall2) {
            for (const widgets::ColumnKey& key : {evaluation::columns::kTorErg, evaluation::columns::kTotoKZ})
                gridSpielplan->setCellText(g, key, QString());
            g_SPIELPLAN_sTorErgebnis[g].clear();
            g_SPIELPLAN_sTotoKZ[g].clear();
        }
    } else {
        const QDate date = QDate::fromString(gridSpielplan->cellText(g, evaluation::columns::kSpieldatum), QStringLiteral("dd.MM.yyyy"));
        // Qt counts Monday as 1 and Sunday as 7; the weekday codes start with Sunday.
        gridSpielplan->setCellText(g, tag, date.isValid() ? g_SPIELPLAN_sWochentagKZ[date.dayOfWeek() % 7 + 1] : QString());
        g_SPIELPLAN_sSpieltag[g] = gridSpielplan->cellText(g, tag);
    }
    results_.weekday[g] = g_SPIELPLAN_sSpieltag[g];
    results_.score[g] = gridSpielplan->cellText(g, evaluation::columns::kTorErg);
    results_.resultSign[g] = gridSpielplan->cellText(g, evaluation::columns::kTotoKZ);
    if (g_WETTART_logSpielausfall2) {
        gridSpielplan->setCellBackColor(g, evaluation::columns::kTorErg, SPIELPLAN_FUNC_nTorErgebnisFarbe(g));
        gridSpielplan->setCellBackColor(g, evaluation::columns::kTotoKZ, !cancelled ? toQColor(kActiveBorder) : toQColor(kGreen));
    }
    gridSpielplan->setLockUpdate(false);
    gridSpielplan->refresh();
    filling_ = false;
}

void TipFixtureGrid::SPIELPLAN_GridSpielplan_Spielauswahl_Färben(int iBlockNr)
{
    const int n = std::min(gridSpielplan->gridRowCount(), 15);
    if (n == 0)
        return;
    const int kind = g_BLOCKFILTER_iFilterArtNr;
    const bool blockKind = kind >= 0 && kind <= 3;
    const int block = !blockKind ? 0 : iBlockNr > 0 ? iBlockNr : g_BLOCKFILTER_iAktBlockNr[kind];
    filling_ = true;
    gridSpielplan->setLockUpdate(true);
    for (int g = 1; g <= n; ++g) {
        const bool chosen = blockKind && block >= 1 && block <= 20 && g_BLOCKFILTER_iSpielauswahl[kind][block][g] == 1;
        gridSpielplan->setRowBackColor(g, chosen ? QColor(192, 255, 255) : toQColor(kInfoBackground));
        gridSpielplan->setCellBackColor(g, evaluation::columns::kTorErg, SPIELPLAN_FUNC_nTorErgebnisFarbe(g));
    }
    gridSpielplan->setLockUpdate(false);
    filling_ = false;
    applyMarks();
    gridSpielplan->refresh();
}

bool TipFixtureGrid::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Image1 || watched == lblDIV12) && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Image1)
            emit image1Clicked();
        else
            emit oddsLevelLabelClicked();
        return true;
    }
    // Installed after the grid's own handling of the editor, so that it sees the keys first.
    if (watched == gridSpielplan->viewport() && event->type() == QEvent::ChildAdded)
        if (QPointer<QWidget> child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            QTimer::singleShot(0, this, [this, child] {
                if (child)
                    child->installEventFilter(this);
            });
    if (event->type() == QEvent::KeyPress && watched->parent() == gridSpielplan->viewport()) {
        // Tab from the Toto code goes to the goal result of the next game, Shift+Tab from the
        // goal result back to the Toto code of the previous one.
        const auto* key = static_cast<QKeyEvent*>(event);
        enterTyped_ = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool back = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        const QModelIndex at = gridSpielplan->currentIndex();
        const widgets::ColumnKey column = gridSpielplan->columnKey(at.column() + 1);
        const int g = at.row() + 1;
        int to = 0;
        if (key->key() == Qt::Key_Tab && !back && column == evaluation::columns::kTotoKZ)
            to = nextResultGame(results_, g);
        else if (back && column == evaluation::columns::kTorErg)
            to = previousResultGame(results_, g);
        if (to > 0 && to <= gridSpielplan->gridRowCount()) {
            gridSpielplan->setCurrentCell(to, back ? evaluation::columns::kTotoKZ : evaluation::columns::kTorErg);
            gridSpielplan->edit(gridSpielplan->currentIndex());
            return true;
        }
    }
    // Leaving the grid brings it back to where a fill starts it.
    if (watched == gridSpielplan && event->type() == QEvent::FocusOut && gridSpielplan->gridRowCount() > 0)
        scrollToStart();
    // The window gives the grid its width after a fill, and again whenever it is resized.
    if (watched == gridSpielplan->viewport() && event->type() == QEvent::Resize) {
        takeBackEdgePadding();
        padToRightEdge();
    }
    return QWidget::eventFilter(watched, event);
}

void TipFixtureGrid::SPIELPLAN_GridSpielplan_Anzeigen()
{
    filling_ = true;
    takeBackEdgePadding(); // the teams widen for their names from their own widths
    showEventFields();
    YV_Spielnummern_Vorbelegen();
    SPIELPLAN_GridSpielplan_Zeilen_Einrichten();
    const int n = gridSpielplan->gridRowCount();
    gridSpielplan->showRowsWithoutScrolling(n);
    gridSpielplan->setLockUpdate(true);
    lblCaption->setText(g_SPIELPLAN_sVAKennung.isEmpty() ? QStringLiteral("Spielplan")
                                                         : QStringLiteral("Spielplan Veranstaltung ") + g_SPIELPLAN_sVAKennung);
    for (int g = 1; g <= n; ++g) {
        const std::pair<widgets::ColumnKey, QString> texts[] = {{evaluation::columns::kLandKZ, g_SPIELPLAN_sLandKZ[g]},
            {evaluation::columns::kLiga, g_SPIELPLAN_sBemerkungen[g]}, {evaluation::columns::kHeim, g_SPIELPLAN_sHeim[g]},
            {evaluation::columns::kStrich, QStringLiteral("-")}, {evaluation::columns::kGast, g_SPIELPLAN_sGast[g]},
            {evaluation::columns::kSpieldatum, g_SPIELPLAN_sSpieldatum[g]}, {evaluation::columns::kSpieltag, g_SPIELPLAN_sSpieltag[g]},
            {evaluation::columns::kSpielzeit, g_SPIELPLAN_sSpielzeit[g]}, {evaluation::columns::kTorErg, g_SPIELPLAN_sTorErgebnis[g]},
            {evaluation::columns::kTotoKZ, g_SPIELPLAN_sTotoKZ[g]}, {evaluation::columns::kTendenz, g_PROGNOSE_sTendenz[g]},
            {evaluation::columns::kTorHCP, g_SPIELPLAN_sTorErgebnisHCP[g]}, {evaluation::columns::kFifaKZ, g_SPIELPLAN_sFifaKZ[g]}};
        for (const auto& [key, text] : texts)
            gridSpielplan->setCellText(g, key, text);
        gridSpielplan->setCellBackColor(g, evaluation::columns::kTorErg, SPIELPLAN_FUNC_nTorErgebnisFarbe(g));
    }
    // Each team column shows its longest name whole; the grid scrolls sideways for it.
    for (const widgets::ColumnKey& key : {evaluation::columns::kHeim, evaluation::columns::kGast}) {
        QFont bold = gridSpielplan->font();
        bold.setBold(true);
        const QFontMetrics fm(bold);
        QString longest;
        for (int g = 1; g <= n; ++g)
            if (const QString t = gridSpielplan->cellText(g, key); fm.horizontalAdvance(t) > fm.horizontalAdvance(longest))
                longest = t;
        gridSpielplan->widenColumnFor(key, longest);
    }
    results_ = resultCellsFromFixtureList();
    gridSpielplan->setLockUpdate(false);
    gridSpielplan->refresh();
    scrollToStart();
    filling_ = false;
    SPIELPLAN_Tipp_Plan_Gegen_Ergebnis_Prüfen(1, g_WETTART_iAnzHauptspiele);
    showQuotes();
    emit filled();
}

void TipFixtureGrid::showEventFields()
{
    txtWWJJJJ->setText(g_SPIELPLAN_sVAKennung);
    txtTTMMJJJJ->setText(g_SPIELPLAN_sVABeginnDatum);
    txtTTMMJJJJBis->setText(g_SPIELPLAN_sVAEndeDatum);
    if (g_WETTART_logDeutsch) {
        const int level = g_SPIELPLAN_iQuotenniveau[0];
        lblDIV12->setText(QStringLiteral("(Q") + QString::number(level) + u')');
        lblDIV12->setVisible(level > 0);
    }
    if (!INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Saison-Nummerierung"), false, g_WETTART_sWettartIni))
        txtNrSaison->setText(g_SPIELPLAN_sVAKennung);
}

// Bookmaker pools give their quotes with four decimals. Ranks the bet type does not have
// stay empty and disabled, and give their room to the others.
void TipFixtureGrid::showQuotes()
{
    filling_ = true;
    for (int r = 1; r <= 7; ++r) {
        const bool used = r <= g_WETTART_iAnzGewinnraenge;
        txtQuote(r)->setEnabled(used);
        txtQuote(r)->setHidden(!used);
        txtQuote(r)->setText(used ? quoteText(r) : QString());
        shownQuote_[std::size_t(r)] = g_SPIELPLAN_dGewinnquote[r];
    }
    filling_ = false;
    arrangeQuotes();
}

// As many quote boxes a line as the width holds, each wide enough for its whole figure; the
// captions before and after them stay on the first line.
void TipFixtureGrid::arrangeQuotes()
{
    const int boxWidth = txtQuote(1)->minimumWidth();
    const int spacing = quoteBoxes_->spacing();
    int labels = 0;
    for (QLabel* l : {lblDIV16, lblDIV12})
        if (!l->isHidden() && !l->text().isEmpty())
            labels += l->sizeHint().width() + spacing;
    quoteArea_->setMinimumWidth(labels + boxWidth);
    const int perLine = std::max(1, (width() - labels + spacing) / (boxWidth + spacing));
    int shown = 0;
    for (int r = 1; r <= 7; ++r)
        shown += txtQuote(r)->isHidden() ? 0 : 1;
    const int arranged = (perLine * 8 + shown) * 2 + (labels > 0 ? 1 : 0);
    if (arranged == quotesArranged_)
        return;
    quotesArranged_ = arranged;
    while (QLayoutItem* item = quoteBoxes_->takeAt(0))
        delete item;
    for (int c = 0; c < quoteBoxes_->columnCount(); ++c)
        quoteBoxes_->setColumnStretch(c, 0);
    quoteBoxes_->addWidget(lblDIV16, 0, 0);
    int k = 0;
    for (int r = 1; r <= 7; ++r) {
        if (txtQuote(r)->isHidden())
            continue;
        quoteBoxes_->addWidget(txtQuote(r), k / perLine, 1 + k % perLine);
        ++k;
    }
    quoteBoxes_->addWidget(lblDIV12, 0, 1 + perLine);
    quoteBoxes_->setColumnStretch(2 + perLine, 1);
}

void TipFixtureGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeQuotes();
}

QString TipFixtureGrid::quoteText(int r) const
{
    const bool pool = g_WETTART_sLandKZ == QLatin1String("1X") || g_WETTART_sLandKZ == QLatin1String("MB");
    return core::Format(g_SPIELPLAN_dGewinnquote[r], pool ? u"#,##0.0000" : u"#,##0.00");
}

// A typed quote ends with Enter or by leaving the box: an empty box is 0, a text that is no
// amount (a word, a negative number) gives way to the quote held before.
void TipFixtureGrid::quoteTyped(int r)
{
    if (filling_ || r < 1 || r > std::min(g_WETTART_iAnzGewinnraenge, 7))
        return;
    const QString typed = txtQuote(r)->text().trimmed();
    const double before = shownQuote_[std::size_t(r)];
    const std::optional<double> v = typed.isEmpty() ? std::optional<double>(0.0) : core::parseInForce(typed);
    g_SPIELPLAN_dGewinnquote[r] = v && *v >= 0 ? *v : before;
    shownQuote_[std::size_t(r)] = g_SPIELPLAN_dGewinnquote[r];
    filling_ = true;
    txtQuote(r)->setText(quoteText(r));
    filling_ = false;
    if (g_SPIELPLAN_dGewinnquote[r] != before)
        emit quotesChanged(r);
}

void TipFixtureGrid::typeQuote(int r, const QString& text)
{
    if (r < 1 || r > std::min(g_WETTART_iAnzGewinnraenge, 7) || !txtQuote(r)->isEnabled())
        return;
    txtQuote(r)->setText(text);
    quoteTyped(r);
}

// A quote set from outside the fill becomes the rank's quote. The fill's own text is not
// read back: it is rounded for display and would change the stored quote.
void TipFixtureGrid::quoteChanged(int r)
{
    if (filling_ || r > g_WETTART_iAnzGewinnraenge)
        return;
    if (const auto v = core::parseInForce(txtQuote(r)->text()))
        g_SPIELPLAN_dGewinnquote[r] = *v;
}

void TipFixtureGrid::commitOpenResultEdit()
{
    const QModelIndex at = gridSpielplan->currentIndex();
    QWidget* editor = at.isValid() ? gridSpielplan->indexWidget(at) : nullptr;
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return;
    const widgets::ColumnKey key = gridSpielplan->columnKey(at.column() + 1);
    const int g = at.row() + 1;
    if ((key == evaluation::columns::kTorErg || key == evaluation::columns::kTotoKZ) && line->text() != gridSpielplan->cellText(g, key))
        enterResult(g, key, line->text());
    // Escape closes the editor without writing its text a second time.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(line, &escape);
}

void TipFixtureGrid::emptyForWidthChange()
{
    commitOpenResultEdit();
    gridSpielplan->setLockUpdate(true);
    gridSpielplan->clearRows();
}

void TipFixtureGrid::refillAtWidth(bool logBreit, int widthTwips)
{
    takeBackEdgePadding();
    gridSpielplan->setColumnWidthTwips(columns::kStrich, logBreit ? 210 : 170);
    // The fill scrolls: a wide grid to its first column, a narrow one to the home team.
    setGridWidthTwips(widthTwips);
    gridSpielplan->setLockUpdate(false);
    SPIELPLAN_GridSpielplan_Anzeigen();
}

void TipFixtureGrid::SPIELPLAN_GridSpielplan_Übernehmen()
{
    for (int g = 1; g <= gridSpielplan->gridRowCount() && g <= 15; ++g) {
        if (!gridSpielplan->rowLabel(g).isEmpty())
            g_SPIELPLAN_sSpielnummer[g] = gridSpielplan->rowLabel(g);
        for (const KeyedField& f : keyedFields())
            f.texts[g] = gridSpielplan->cellText(g, f.key);
    }
}

QString TipFixtureGrid::SPIELPLAN_FUNC_sGridSpielplanInhalt() const
{
    QStringList parts;
    for (int c = 1; c <= gridSpielplan->gridColumnCount(); ++c)
        for (int r = 1; r <= gridSpielplan->gridRowCount(); ++r)
            parts << gridSpielplan->cellText(r, gridSpielplan->columnKey(c));
    while (parts.size() < 301)
        parts << QString();
    // Typed prize quotes belong to the results the tip is asked to keep.
    for (int r = 1; r <= 7; ++r)
        parts << txtQuote(r)->text();
    return parts.join(u' ');
}

FixtureCells TipFixtureGrid::cells() const
{
    FixtureCells c = fromFixtureList();
    for (int g = 1; g <= gridSpielplan->gridRowCount() && g <= 15; ++g) {
        c.resultSign[g] = gridSpielplan->cellText(g, evaluation::columns::kTotoKZ);
        c.score[g] = gridSpielplan->cellText(g, evaluation::columns::kTorErg);
        c.weekday[g] = gridSpielplan->cellText(g, evaluation::columns::kSpieltag);
    }
    return c;
}

QString TipFixtureGrid::resultSign(int g) const { return gridSpielplan->cellText(g, evaluation::columns::kTotoKZ); }

QString TipFixtureGrid::matchDay(int g) const { return gridSpielplan->cellText(g, evaluation::columns::kSpieltag); }

void TipFixtureGrid::SPIELPLAN_Tipp_Plan_Gegen_Ergebnis_Prüfen(int iVonSpiel, int iBisSpiel)
{
    checkPlanAgainstResults(marks_, gridSpielplan->gridRowCount(), iVonSpiel, iBisSpiel);
    applyMarks();
}

void TipFixtureGrid::applyMarks()
{
    filling_ = true;
    for (int g = 1; g <= gridSpielplan->gridRowCount() && g <= 15; ++g) {
        if (g_SPIELPLAN_nTotoKZFarbeHinten[g] == 0)
            continue;
        gridSpielplan->setCellBackColor(g, evaluation::columns::kTotoKZ, toQColor(g_SPIELPLAN_nTotoKZFarbeHinten[g]));
        gridSpielplan->setCellForeColor(g, evaluation::columns::kTotoKZ, toQColor(g_SPIELPLAN_nTotoKZFarbeVorne[g]));
        gridSpielplan->setCellToolTip(g, evaluation::columns::kTotoKZ, marks_.tooltip[g]);
    }
    filling_ = false;
}

void TipFixtureGrid::writeResultRows()
{
    filling_ = true;
    for (int g = 1; g <= gridSpielplan->gridRowCount() && g <= 15; ++g) {
        gridSpielplan->setCellText(g, evaluation::columns::kTorErg, results_.score[g]);
        gridSpielplan->setCellText(g, evaluation::columns::kTotoKZ, results_.resultSign[g]);
    }
    filling_ = false;
}

void TipFixtureGrid::enterResult(int r, const widgets::ColumnKey& key, const QString& typed)
{
    const bool goals = key == evaluation::columns::kTorErg;
    if (!goals && key != evaluation::columns::kTotoKZ)
        return;
    // No "nRow=0" box: an edit outside the rows leaves nothing to evaluate and nothing for the user to do.
    if (r < 1 || r > gridSpielplan->gridRowCount())
        return;
    if (g_WETTART_logSpielausfall2 && results_.weekday[r] == QLatin1String("XX")) {
        writeResultRows(); // a cancelled game counts as right: nothing to enter
        return;
    }
    const ResultColumn column = goals ? ResultColumn::TorErg : ResultColumn::TotoKZ;
    QString text;
    for (QChar ch : typed) {
        const QChar kept = ch == u' ' && goals ? ch : filterResultKey(column, ch);
        if (!kept.isNull())
            text += kept;
    }
    if (!goals)
        text = text.left(1);
    const QString before = results_.resultSign[r];
    const bool changed = evaluateResultEdit(results_, r, column, text, before);
    writeResultRows();
    SPIELPLAN_Tipp_Plan_Gegen_Ergebnis_Prüfen(r, r);
    if (changed)
        emit resultsChanged(r);
}

void TipFixtureGrid::SPIELPLAN_Spielergebnisse_Löschen(const widgets::ColumnKey& key)
{
    if (key != evaluation::columns::kTorErg && key != evaluation::columns::kTotoKZ)
        return;
    bool any = false;
    for (int g = 1; g <= g_WETTART_iAnzSpiele; ++g)
        any |= !results_.score[g].isEmpty() || !results_.resultSign[g].isEmpty();
    if (!any)
        return;
    QStringList z{QString(), QStringLiteral("Sollen alle Spiel-Ergebnisse (Toto-Kennziffern und Tor-Ergebnisse)"), QStringLiteral("gelöscht werden?")};
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbDefaultButton2, QStringLiteral("Spiel-Ergebnisse löschen")) != vbYes)
        return;
    for (int g = 1; g <= 15; ++g) {
        results_.score[g].clear();
        results_.resultSign[g].clear();
    }
    storeResults(results_, 1, 15);
    writeResultRows();
    SPIELPLAN_Tipp_Plan_Gegen_Ergebnis_Prüfen(1, g_WETTART_iAnzHauptspiele);
    emit resultsChanged(0);
}

// ---- rows, column order and looks, result colour, Enter stepping ----

void TipFixtureGrid::SPIELPLAN_GridSpielplan_Zeilen_Einrichten()
{
    const int n = std::min(g_WETTART_iLetzteSpielNr, 15);
    const bool superMatch = g_WETTART_sWettartKZ == QLatin1String("DE15") && n >= 15;
    // The goal games of the super match are labelled as such in the fixture list itself.
    if (superMatch) {
        g_SPIELPLAN_sGast[14] = QStringLiteral("<- Anzahl Heimtore");
        g_SPIELPLAN_sHeim[15] = QStringLiteral("Anzahl Gasttore ->");
    }
    if (gridSpielplan->gridRowCount() != n) {
        const bool wasFilling = std::exchange(filling_, true);
        gridSpielplan->setLockUpdate(true);
        gridSpielplan->clearRows();
        YV_Grid_Spielzeilen_Fuellen(gridSpielplan, false);
        for (int g = 1; g <= n; ++g) {
            gridSpielplan->setRowLabelBold(g, true);
            for (const ColumnDef& c : kColumns)
                if (c.bold)
                    gridSpielplan->setCellBold(g, c.key, true);
            gridSpielplan->setCellForeColor(g, evaluation::columns::kTotoKZ, toQColor(kBlue));
            gridSpielplan->setCellBackColor(g, evaluation::columns::kTotoKZ, toQColor(kGreen));
        }
        if (superMatch) {
            gridSpielplan->setCellBackColor(14, evaluation::columns::kGast, toQColor(kButtonFace));
            gridSpielplan->setCellBackColor(15, evaluation::columns::kHeim, toQColor(kButtonFace));
        }
        gridSpielplan->setLockUpdate(false);
        gridSpielplan->refresh();
        filling_ = wasFilling;
    }
    // The numbers of the list shown now; taking the grid over writes them back.
    for (int g = 1; g <= n; ++g)
        gridSpielplan->setRowLabel(g, g_SPIELPLAN_sSpielnummer[g]);
    arrangeResultColumns();
    placeSuperMatchLine();
}

// With a handicap in any game its column stands with the result columns right after the away
// team and the teams get narrower; without one it is hidden.
void TipFixtureGrid::arrangeResultColumns()
{
    bool handicap = false;
    for (int g = 1; g <= std::min(g_WETTART_iAnzSpiele, 15); ++g)
        handicap |= !g_SPIELPLAN_sTorErgebnisHCP[g].isEmpty();
    QHeaderView* h = gridSpielplan->horizontalHeader();
    const auto place = [this, h](const widgets::ColumnKey& key, int position) {
        h->moveSection(h->visualIndex(gridSpielplan->columnNumber(key) - 1), position - 1);
    };
    if (handicap)
        place(evaluation::columns::kTorHCP, 6);
    place(evaluation::columns::kTorErg, handicap ? 7 : 6);
    place(evaluation::columns::kTotoKZ, handicap ? 8 : 7);
    gridSpielplan->setColumnVisible(evaluation::columns::kTorHCP, handicap);
    for (int t = 0; t < 2; ++t)
        gridSpielplan->setColumnWidth(gridSpielplan->columnNumber(t == 0 ? evaluation::columns::kHeim : evaluation::columns::kGast) - 1,
                                      std::max(widgets::twipsToPixels(handicap ? 1300 : 1490), teamLeast_[t]));
}

QColor TipFixtureGrid::SPIELPLAN_FUNC_nTorErgebnisFarbe(int iZeile) const
{
    const bool cancelled = g_WETTART_logSpielausfall2 && gridSpielplan->cellText(iZeile, evaluation::columns::kSpieltag) == QLatin1String("XX");
    return toQColor(cancelled ? kActiveBorder : kLightGreen);
}

// A grid wider than 6,500 twips starts at its first column, a narrow one at the home team.
void TipFixtureGrid::scrollToStart()
{
    takeBackEdgePadding();
    QScrollBar* bar = gridSpielplan->horizontalScrollBar();
    // The width the window gave the grid counts; its layout may not have resized it yet.
    const int width = widthTwips_ > 0 ? widthTwips_ : widgets::pixelsToTwips(gridSpielplan->width());
    QHeaderView* h = gridSpielplan->horizontalHeader();
    const bool perPixel = gridSpielplan->horizontalScrollMode() == QAbstractItemView::ScrollPerPixel;
    if (width > 6500)
        bar->setValue(0);
    else
        bar->setValue(perPixel ? h->sectionSize(h->logicalIndex(0)) + h->sectionSize(h->logicalIndex(1)) : 2);
    padToRightEdge();
}

// The view ends where a column ends: a column cut by the right edge shows a sliver without
// its text. The last column shown whole takes the rest of the view instead.
void TipFixtureGrid::padToRightEdge()
{
    QHeaderView* h = gridSpielplan->horizontalHeader();
    const int edge = h->offset() + gridSpielplan->viewport()->width();
    int before = -1;
    for (int v = 0; v < h->count(); ++v) {
        const int c = h->logicalIndex(v);
        if (h->isSectionHidden(c) || h->sectionSize(c) <= 0)
            continue;
        const int left = h->sectionPosition(c);
        if (left >= edge)
            return;
        if (left + h->sectionSize(c) > edge) {
            if (before >= 0 && left > h->offset()) {
                edgePadding_ = {before, h->sectionSize(before) + edge - left, edge - left};
                gridSpielplan->setColumnWidth(before, edgePadding_.width);
            }
            return;
        }
        before = c;
    }
}

// Unless the column has been given a width of its own since.
void TipFixtureGrid::takeBackEdgePadding()
{
    if (edgePadding_.column >= 0 && gridSpielplan->columnWidth(edgePadding_.column) == edgePadding_.width)
        gridSpielplan->setColumnWidth(edgePadding_.column, edgePadding_.width - edgePadding_.by);
    edgePadding_ = {};
}

// Enter ends the edit and opens the same column of the next game; after the last one the
// run of entries ends.
void TipFixtureGrid::continueAfterEnter(int r, const widgets::ColumnKey& key)
{
    if (!enterTyped_)
        return;
    enterTyped_ = false;
    const int next = nextResultGame(results_, r);
    if (next < 1 || next > gridSpielplan->gridRowCount())
        return;
    // After the grid has closed the finished editor.
    QMetaObject::invokeMethod(
        this,
        [this, next, key] {
            gridSpielplan->setCurrentCell(next, key);
            gridSpielplan->edit(gridSpielplan->currentIndex());
        },
        Qt::QueuedConnection);
}

void TipFixtureGrid::placeSuperMatchLine()
{
    const int last = g_WETTART_iAnzHauptspiele;
    gridSpielplan->setLineAfterRow(g_WETTART_sWettartKZ == QLatin1String("DE15") ? last : 0);
}

} // namespace evaluation

void evaluation::TipFixtureGrid::showGameNumbers() { tipplan::showGameNumbers(*gridSpielplan); }

void evaluation::TipFixtureGrid::editCell(int g, const widgets::ColumnKey& key)
{
    gridSpielplan->setCurrentCell(g, key);
    gridSpielplan->setFocus();
    gridSpielplan->edit(gridSpielplan->currentIndex());
}
