#include "evaluation/tip_rows_view.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/program_settings_values.h"
#include "core/utilities.h"
#include "evaluation/tip_row_cells.h"
#include "evaluation/view_colours.h"
#include "filters/structure_count.h"
#include "tipplan/row_matrix.h"

#include <QMetaObject>
#include <QVBoxLayout>

namespace evaluation {

namespace {

constexpr const char16_t* kCaptions[7] = {
    u"Tippreihen vor Filterungen",
    u"Tippreihen nach Tippzeichen-Filter",
    u"Tippreihen nach Grundtipp-Filter",
    u"Tippreihen nach Spezial-Filter",
    u"Tippreihen nach Rangkürzung",
    u"Alle entfernten Tippreihen",
    u"Gespielte Tippreihen",
};

} // namespace

TipRowsView::TipRowsView(QWidget* parent)
    : QWidget(parent), gridTippreihen(new widgets::DataGrid(this)), lblCaption(new QLabel(this)), lblNixDaHinweis(new QLabel(this))
{
    gridTippreihen->setObjectName(QStringLiteral("gridTippreihen"));
    lblNixDaHinweis->setObjectName(QStringLiteral("lblNixDaHinweis"));
    lblNixDaHinweis->setWordWrap(true);
    lblNixDaHinweis->hide();
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(lblCaption);
    box->addWidget(lblNixDaHinweis);
    box->addWidget(gridTippreihen, 1);
    fixtureSource_ = [] { return fromFixtureList(); };
}

QString TipRowsView::listFilePath()
{
    return g_WETTART_sTippOrdner + QStringLiteral("TIPPREIHEN.TRF");
}

void TipRowsView::layoutColumns()
{
    const auto& keys = tipRowKeys();
    const int w = g_WETTART_sWettartKZ == QLatin1String("DE15") ? 225 : (g_TIPPREIHEN_iAnzOffeneSpiele ? 195 : 205);
    YV_Spielnummern_Vorbelegen();
    const auto caption = [&](int i) -> QString {
        if (i >= 5 && i <= 19)
            return g_SPIELPLAN_sSpielnummer[std::size_t(i - 4)].right(1);
        static const QHash<QString, QString> fixed = {
            {QStringLiteral("Reihennr"), QStringLiteral("Reihe")}, {QStringLiteral("Schein"), QStringLiteral("Schein")},
            {QStringLiteral("Tippfeld"), QStringLiteral("Nr")},    {QStringLiteral("Treffer"), QStringLiteral("T")},
            {QStringLiteral("Chance"), QStringLiteral("C")},       {QStringLiteral("TZ_WECHSEL"), QStringLiteral("TW")},
            {QStringLiteral("GT_WECHSEL"), QStringLiteral("GW")},  {QStringLiteral("PWERT"), QStringLiteral("p-Wert")},
            {QStringLiteral("QUOTE1"), QStringLiteral("Quote €")}, {QStringLiteral("FKZ"), QStringLiteral("FKZ")},
            {QStringLiteral("FILTER"), QStringLiteral("Filtermaßnahme")}};
        const QString& k = keys[std::size_t(i)];
        if (fixed.contains(k))
            return fixed[k];
        if (k.startsWith(QLatin1String("TZ_")))
            return k.endsWith(u'V') ? QStringLiteral("V") : g_WETTART_sTippzeichen[std::size_t(k.right(1).toInt())];
        if (k.startsWith(QLatin1String("GT_"))) {
            const int u = k.endsWith(u'A') ? 1 : k.endsWith(u'B') ? 2 : k.endsWith(u'C') ? 3 : 4;
            return k.startsWith(QLatin1String("GT_FOL")) && u == 4 ? QStringLiteral("V") : g_TIPP_sGrundtippZeichen[std::size_t(u)];
        }
        return QString();
    };
    for (int i = 1; i <= kTipRowColumns; ++i) {
        const QString& k = keys[std::size_t(i)];
        int width = k.startsWith(QLatin1String("ZW")) ? 75 : 300;
        if (i >= 5 && i <= 19)
            width = w;
        else if (k == QLatin1String("Reihennr"))
            width = 900;
        else if (k == QLatin1String("Schein"))
            width = 800;
        else if (k == QLatin1String("FILTER"))
            width = 3800;
        else if (k == QLatin1String("QUOTE1"))
            width = 1100;
        else if (k == QLatin1String("PWERT"))
            width = 700;
        gridTippreihen->addColumn(k, caption(i), width, widgets::ColumnKind::Text,
                                  k == QLatin1String("FILTER") ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
    gridTippreihen->setColumnVisible(QStringLiteral("ZW1"), false);
}

void TipRowsView::TIPPREIHEN_GridTippreihen_Leeren()
{
    gridTippreihen->setVirtualRows(0, {});
    rows_.clear();
    records_.clear();
    g_TIPPREIHEN_logTippreihenAktuell = false;
}

void TipRowsView::TIPPREIHEN_Ansicht_Wechseln(int iAnsicht)
{
    view_ = iAnsicht;
    TIPPREIHEN_GridTippreihen_Anzeigen(true);
}

void TipRowsView::TIPPREIHEN_GridTippreihen_Anzeigen(bool logNeu)
{
    if (logNeu)
        TIPPREIHEN_GridTippreihen_Leeren();
    if (!isVisible() || g_TIPPREIHEN_logTippreihenAktuell)
        return;
    const FixtureCells cells = fixtureSource_();
    TIPPREIHEN_Treffertabelle_Aufbauen(cells, colourHits_());
    if (gridTippreihen->gridColumnCount() == 0)
        layoutColumns();
    TIPPREIHEN_Spieltexte_Aufbauen(cells);
    TIPPREIHEN_Treffertexte_Aufbauen();
    if (view_ < 0 || view_ > 6)
        view_ = 6;
    const int o = g_TIPPREIHEN_iAnzOffeneSpiele;
    slipColumns_ = view_ == 6 && g_WETTART_logTippscheindruck;
    gridTippreihen->setColumnVisible(QStringLiteral("Schein"), slipColumns_);
    gridTippreihen->setColumnVisible(QStringLiteral("Tippfeld"), slipColumns_);
    gridTippreihen->setColumnVisible(QStringLiteral("Chance"), o > 0);
    for (const char* k : {"ZW9", "FKZ", "FILTER"})
        gridTippreihen->setColumnVisible(QString::fromLatin1(k), view_ != 6);
    for (int g = g_WETTART_iAnzSpiele + 1; g <= 15; ++g)
        gridTippreihen->setColumnVisible(QStringLiteral("Tipp") + QString::number(g), false);
    lblCaption->setText(QString::fromUtf16(kCaptions[view_]));

    STRUKTUR_Ermitteln();
    rows_ = listViewRows(view_);
    records_.clear();
    reported_ = false;
    if (rows_.empty()) {
        lblNixDaHinweis->setText(filters::emptyViewText(view_));
        lblNixDaHinweis->show();
    } else {
        lblNixDaHinweis->hide();
    }
    if (evaluation_ == 1 && !rows_.empty()) {
        records_ = specialEvaluation(rows_, logMind_, genau_, rowsPerSlip_);
        if (rows_.empty()) {
            lblNixDaHinweis->setText(o > 0 ? QStringLiteral("Spezialauswertung - nur Tipps mit Treffern/Chancen:\r\nEs sind keine Tippreihen mit Treffern oder Chancen vorhanden")
                                           : QStringLiteral("Spezialauswertung - nur Tipps mit Treffern anzeigen:\r\nEs sind keine Tippreihen mit Treffern vorhanden"));
            lblNixDaHinweis->show();
        }
    }
    if (!g_WETTART_sTippOrdner.isEmpty())
        writeListFile(listFilePath(), records_); // empty in the all-rows evaluation
    gridTippreihen->setVirtualRows(int(rows_.size()), [this](int line, std::vector<widgets::GridCell>& c) { fillLine(line, c); });
    g_TIPPREIHEN_logTippreihenAktuell = true;
    if (!rows_.empty())
        gridTippreihen->setCurrentCell(1, QStringLiteral("Tipp1"));
    emit filled(int(rows_.size()));
}

TipRowsView::~TipRowsView() { gridTippreihen->setVirtualRows(0, {}); }

void TipRowsView::reportBrokenLine()
{
    yvMsgBoxText(QStringLiteral("Die Tippreihen-Anzeige enthält eine ungültige Zeile (BOCK m_TIPPREIHEN_vvPosNr).\r\n"
                                "Der Tipp bleibt unverändert erhalten; die Anzeige wird neu aufgebaut."),
                 vbOKOnly, QStringLiteral("Daten-Fehler!"));
    TIPPREIHEN_GridTippreihen_Anzeigen(true);
}

void TipRowsView::fillLine(int line, std::vector<widgets::GridCell>& out)
{
    if (line < 1 || line > int(rows_.size()))
        return;
    const std::int32_t r = rows_[std::size_t(line - 1)];
    if (r <= 0 || r > vvTipp.lastRow()) {
        // An inconsistent mapping is reported once; the tip and the program carry on.
        if (!reported_) {
            reported_ = true;
            QMetaObject::invokeMethod(this, [this] { reportBrokenLine(); }, Qt::QueuedConnection);
        }
        return;
    }
    LinePlace place;
    if (evaluation_ == 1 && line <= int(records_.size())) {
        const TrfRecord& rec = records_[std::size_t(line - 1)];
        place = {rec.nLfdNr, rec.nScheinNr, rec.iTippfeld};
    } else {
        const TrfRecord rec = recordOf(line, rowsPerSlip_, 0, r);
        place = {rec.nLfdNr, rec.nScheinNr, rec.iTippfeld};
    }
    RowCells cells;
    fillTipRowCells(cells, r, place, slipColumns_);
    for (int i = 1; i <= kTipRowColumns && i < int(out.size()); ++i) {
        widgets::GridCell& c = out[std::size_t(i)];
        c.text = cells[std::size_t(i)].text;
        c.toolTip = cells[std::size_t(i)].tip;
        if (cells[std::size_t(i)].back != 0)
            c.backColor = toQColor(cells[std::size_t(i)].back);
    }
}

} // namespace evaluation
