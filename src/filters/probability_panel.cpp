#include "filters/probability_panel.h"
#include "filters/pipeline.h"
#include "predictions/table_chooser.h"
#include "widgets/control_tags.h"

#include "core/bettype_values.h"
#include "core/display_helpers.h"
#include "core/program_settings_values.h"
#include "filters/limit_check.h"
#include "filters/probability_check.h"
#include "filters/probability_filter.h"
#include "filters/run_context.h"
#include "filters/sign_result_check.h"
#include "tipplan/tip_state.h"
#include "widgets/palette.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <algorithm>

namespace filters {

namespace {

using widgets::kBlack;
using widgets::kWhite;

bool wqMuted() { return g_TIPP_logTippGesperrt || g_TIPP_logSperreAngezeigt || g_TIPP_logFilterungLäuft; }

QColor paletteButtonFace() { return QPalette().color(QPalette::Button); }

void paintBack(QWidget* w, const QColor& colour)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

ProbabilityPanel::ProbabilityPanel(const RunContext& window, ResultRowForecastView& forecast, QWidget* parent)
    : QWidget(parent), window_(window), forecast_(forecast)
{
    auto* layout = new QGridLayout(this);
    grid_ = layout;
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setVerticalSpacing(2);
    const char* onOff[] = {"keine Filterung", "W/Q-Filterung"};
    const char* onOffHints[] = {"3,Keine Wahrscheinlichkeits- und Quotenfilterung", "3,Wahrscheinlichkeits- und Quotenfilterung einschalten"};
    for (int i = 0; i < 2; ++i) {
        auto* o = new widgets::OptionButton(QString::fromUtf8(onOff[i]), this);
        o->setObjectName(QStringLiteral("optWQFilterungOnOff_%1").arg(i));
        widgets::setTag(o, QString::fromUtf8(onOffHints[i]));
        optWQFilterungOnOff_.set(i, o);
        layout->addWidget(o, 0, i);
    }
    const char* kinds[] = {"keine", "Amt.Tdz.", "Prozent", "Quoten"};
    const char* kindHints[] = {"3,Keine Prognose: jedes Tippzeichen zählt mit dem Faktor 3,00", "3,Prognose aus den amtlichen Tendenzen",
                               "3,Prognose aus den Prozentangaben einer Prognosetabelle", "3,Prognose aus den Quoten einer Prognosetabelle"};
    for (int i = 0; i <= 3; ++i) {
        auto* o = new widgets::OptionButton(QString::fromUtf8(kinds[i]), this);
        o->setObjectName(QStringLiteral("optWQPrognArt_%1").arg(i));
        widgets::setTag(o, QString::fromUtf8(kindHints[i]));
        o->setAutoExclusive(false);
        optWQPrognArt_.set(i, o);
        layout->addWidget(o, 1, i);
    }
    txtWQPrognTab_ = new widgets::TextBox(this);
    txtWQPrognTab_->setObjectName(QStringLiteral("txtWQPrognTab"));
    predictions::makeTableLetterField(txtWQPrognTab_);
    txtWQPrognTab_->setToolTip(QStringLiteral("Prognosetabelle 1-6 auswählen"));
    widgets::setTag(txtWQPrognTab_, QStringLiteral("4,Prognosetabelle 1-6 auswählen"));
    auto* tableRow = new QHBoxLayout;
    tableRow->setContentsMargins(0, 0, 0, 0);
    tableRow->addWidget(new QLabel(QStringLiteral("Progn.Tab"), this));
    tableRow->addWidget(txtWQPrognTab_);
    layout->addLayout(tableRow, 1, 4);
    cmdWQAnalyse_ = new QPushButton(QStringLiteral("Tipp-Analyse"), this);
    cmdWQAnalyse_->setObjectName(QStringLiteral("cmdWQAnalyse"));
    widgets::setTag(cmdWQAnalyse_, QStringLiteral("3,Tipp-Analyse durchführen oder die Analyse-Tabellen exportieren"));
    layout->addWidget(cmdWQAnalyse_, 0, 4);
    for (int r = 15; r <= 16; ++r) {
        auto* del = new QPushButton(QStringLiteral("X"), this);
        auto* lo = new widgets::TextBox(this);
        auto* hi = new widgets::TextBox(this);
        cmdDelBereich_.set(r, del);
        txtMin_.set(r, lo);
        txtMax_.set(r, hi);
        setLimitFieldRules(lo, r, false);
        setLimitFieldRules(hi, r, true);
        // The caption as a whole is kept for the analysis to relabel; its words head the columns.
        auto* heading = new QLabel(limitColumnsHeading(), this);
        heading->setObjectName(QStringLiteral("lblFilterArtBez_") + QString::number(r - 9));
        heading->hide();
        lblFilterArtBez_.set(r - 9, heading);
        for (int c = 0; c < 5; ++c) {
            auto* column = new QLabel(this);
            column->setObjectName(heading->objectName() + u'_' + QString::number(c));
            column->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            columnHeadings_[r - 15][c] = column;
            layout->addWidget(column, 2 * (r - 15) + 2, c);
        }
        showColumnHeadings(r);
        auto* note = new QLabel(QStringLiteral("SIMULATION !"), this);
        note->setObjectName(QStringLiteral("lblHinweisSimulation_") + QString::number(r - 14));
        note->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
        note->hide();
        lblHinweisSimulation_.set(r - 14, note);
        // Each row under its headings: rows 2..5 of the grid; the note beside the headings.
        layout->addWidget(note, 2 * (r - 15) + 2, 5);
        layout->addWidget(lo, 2 * (r - 15) + 3, 0);
        layout->addWidget(hi, 2 * (r - 15) + 3, 1);
        layout->addWidget(del, 2 * (r - 15) + 3, 2);
        const QString nr = QString::number(r);
        lo->setObjectName(QStringLiteral("txtMin_") + nr);
        hi->setObjectName(QStringLiteral("txtMax_") + nr);
        del->setObjectName(QStringLiteral("cmdDelBereich_") + nr);
        connect(lo, &QLineEdit::textEdited, this, [this, r](const QString& t) { boundEdited(false, r, t); });
        connect(hi, &QLineEdit::textEdited, this, [this, r](const QString& t) { boundEdited(true, r, t); });
        for (widgets::TextBox* box : {lo, hi})
            connect(box, &QLineEdit::textEdited, this, [this] {
                FILTERUNG_FUNC_logTippZurücksetzenAb(window_, QStringLiteral("WQ"));
                emit boundsChanged();
            });
        connect(del, &QPushButton::clicked, this, [this, r] { deleteBound(r); });
        lo->installEventFilter(this);
        hi->installEventFilter(this);
    }
    for (int i = 0; i <= 1; ++i)
        connect(optWQFilterungOnOff_(i), &QRadioButton::clicked, this, [this, i] { emit filteringClicked(i); });
    for (int k = 0; k <= 3; ++k)
        connect(optWQPrognArt_(k), &QRadioButton::clicked, this, [this, k] { emit prognosisKindClicked(k); });
    connect(txtWQPrognTab_, &QLineEdit::textEdited, this, &ProbabilityPanel::prognosisTableEdited);
    connect(cmdWQAnalyse_, &QPushButton::clicked, this, &ProbabilityPanel::analysisClicked);
}

void ProbabilityPanel::showColumnHeadings(int iZeile)
{
    const QStringList words = lblFilterArtBez_(iZeile - 9)->text().split(u' ', Qt::SkipEmptyParts);
    for (int c = 0; c < 5; ++c)
        columnHeadings_[iZeile - 15][c]->setText(words.value(c));
}

void ProbabilityPanel::placeCounts(int iZeile, QLabel* affected, QLabel* removed)
{
    const int row = 2 * (iZeile - 15) + 3;
    for (QLabel* l : {affected, removed})
        l->setAlignment(Qt::AlignCenter);
    grid_->addWidget(affected, row, 3);
    grid_->addWidget(removed, row, 4);
}

void ProbabilityPanel::deleteBound(int iZeile)
{
    const int i = iZeile - 14;
    if (g_WQ_sMin[i].isEmpty() && g_WQ_sMax[i].isEmpty())
        return;
    FILTERUNG_FUNC_logTippZurücksetzenAb(window_, QStringLiteral("WQ"));
    WQ_Wahrscheinlichkeitsanalyse_Löschen(window_);
    WQ_Quotenanalyse_Löschen(window_);
    g_WQ_sMin[i].clear();
    g_WQ_sMax[i].clear();
    txtMin_(iZeile)->clear();
    txtMax_(iZeile)->clear();
    WQ_FILTERKONTROLLE_Durchführen(iZeile, iZeile);
    emit boundsChanged();
}

void ProbabilityPanel::showSimulationNote(int iNr, const QString& sCaption)
{
    QLabel* note = lblHinweisSimulation_(iNr);
    if (!note)
        return;
    if (!sCaption.isEmpty())
        note->setText(sCaption);
    note->setVisible(!sCaption.isEmpty());
}

void ProbabilityPanel::markOddsAnalysis(bool logAnalyse)
{
    static const QString removed = QStringLiteral("    entfernt");
    static const QString removable = QStringLiteral("entfernbar");
    for (int i = 1; i <= 2; ++i) {
        lblHinweisSimulation_(i)->setVisible(logAnalyse && !(g_WQ_sMin[i].isEmpty() && g_WQ_sMax[i].isEmpty()));
        QLabel* heading = lblFilterArtBez_(5 + i);
        QString caption = heading->text();
        if (logAnalyse)
            caption.replace(removed, removable);
        else
            caption.replace(removable, removed);
        heading->setText(caption);
        showColumnHeadings(14 + i);
    }
}

void ProbabilityPanel::presetPrognosisTable(int iArt, const QString& letter, int& iTabBuchstabe)
{
    if (txtWQPrognTab_->text() != letter)
        txtWQPrognTab_->setText(letter);
    int iTabNr = 0;
    PROGNOSE_Prognosetabelle_Vorbelegen(txtWQPrognTab_, iArt, iTabBuchstabe, iTabNr);
}

QString ProbabilityPanel::prognosisKindHint(int iIndex) const { return widgets::tag(optWQPrognArt_(iIndex)); }

int ProbabilityPanel::chooseOnlyPrognosisKind(int iIndex, const QColor& face)
{
    for (const auto& [j, o] : optWQPrognArt_)
        if (o && j != iIndex) {
            const QSignalBlocker quiet(o);
            o->setChecked(false);
        }
    return ANZEIGE_FUNC_iOption_Waehlen(optWQPrognArt_, iIndex, face);
}

bool ProbabilityPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        for (int r = 15; r <= 16; ++r)
            if (watched == txtMin_(r) || watched == txtMax_(r))
                emit boundFocused(r);
    return QWidget::eventFilter(watched, event);
}

FieldLook ProbabilityPanel::look(bool max, int iZeile) const
{
    return iZeile == 15 || iZeile == 16 ? looks_[iZeile - 15][max ? 1 : 0] : FieldLook();
}

void ProbabilityPanel::setLook(bool max, int iZeile, const FieldLook& l)
{
    if (iZeile != 15 && iZeile != 16)
        return;
    looks_[iZeile - 15][max ? 1 : 0] = l;
    widgets::TextBox* box = max ? txtMax_(iZeile) : txtMin_(iZeile);
    if (!box)
        return;
    QPalette p = box->palette();
    p.setColor(QPalette::Base, l.back);
    p.setColor(QPalette::Text, l.fore);
    box->setPalette(p);
    // The title leads the tooltip: the text box has no balloon title of its own.
    box->setToolTip(l.title.isEmpty() ? l.tip : l.title + QLatin1Char('\n') + l.tip);
}

void ProbabilityPanel::boundEdited(bool max, int iZeile, const QString& text)
{
    (max ? g_WQ_sMax : g_WQ_sMin)[iZeile - 14] = text;
    WQ_FILTERKONTROLLE_Durchführen(iZeile, iZeile);
}

void ProbabilityPanel::FILTERKONTROLLE_Farben_Freigeben()
{
    if (wqMuted())
        return;
    for (int r = 15; r <= 16; ++r)
        for (bool max : {false, true}) {
            FieldLook l = look(max, r);
            l.back = releasedColour(l.back);
            l.backDisabled = releasedColour(l.backDisabled);
            setLook(max, r, l);
        }
}

void ProbabilityPanel::WQ_FILTERKONTROLLE_Durchführen(int iVonZeile, int iBisZeile)
{
    const CheckColours colours = checkColours(wqMuted());
    if (g_TIPP_logFilterungLäuft && g_FILTERKONTROLLE_logDeaktiviert) {
        for (int r = 15; r <= 16; ++r)
            for (bool max : {false, true}) {
                FieldLook l = look(max, r);
                l.back = l.backDisabled = colours.yellow;
                setLook(max, r, l);
            }
        return;
    }
    const int n = std::clamp(g_WETTART_iAnzSpiele, 0, 15);
    ResultCells cells;
    int c = 0;
    for (int g = 1; g <= n; ++g) {
        cells.sign[g] = resultSign_ ? resultSign_(g) : QString();
        cells.matchDay[g] = matchDay_ ? matchDay_(g) : QString();
        if (g_WETTART_logSpielausfall2 && cells.matchDay[g] == QStringLiteral("XX"))
            ++c;
    }
    QString hint;
    int inBlock = 0;
    // 99 selects no block: only the count of settled games is wanted.
    const int k = FILTERKONTROLLE_FUNC_iAusgefalleneSpiele(cells, 99, hint, inBlock);
    ProbabilityCheckBasis basis = probabilityCheckBasis(forecast_.basis(), k, c);
    basis.matches = n;
    for (int r = std::max(iVonZeile, 15); r <= std::min(iBisZeile, 16); ++r) {
        const QString texts[2] = {g_WQ_sMin[r - 14], g_WQ_sMax[r - 14]};
        const LimitCheck limits = checkDecimalLimits(texts[0], texts[1]);
        const FieldVerdict* verdicts[2] = {&limits.min, &limits.max};
        for (int i = 0; i < 2; ++i) {
            const FieldVerdict& v = *verdicts[i];
            setLook(i == 1, r,
                    v.inadmissible ? FieldLook{kWhite, kBlack, kBlack, v.title, v.text}
                                   : FieldLook{colours.text, colours.yellow, colours.yellow, QString(), QString()});
        }
        if (!limits.evaluate || limits.blocksRun() || k <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            const ProbabilityFieldCheck check = probabilityFieldCheck(r, i == 1, texts[i], basis);
            if (texts[i].isEmpty())
                continue;
            FieldLook l = look(i == 1, r);
            l.title = check.title;
            l.tip = check.tip;
            switch (check.mark) {
            case ProbabilityMark::Keep: break;
            case ProbabilityMark::Right: l.back = l.backDisabled = colours.green; break;
            case ProbabilityMark::Wrong: l.back = l.backDisabled = colours.red; break;
            case ProbabilityMark::Mixed: l.back = l.backDisabled = widgets::kPink; break;
            }
            setLook(i == 1, r, l);
        }
    }
}

void ProbabilityPanel::WQ_Eingabewerte_Anzeigen()
{
    // Selecting options here must not run their click handlers again: signals are blocked.
    const bool on = g_WQ_iGewünscht != 0;
    const QSignalBlocker b0(optWQFilterungOnOff_(0)), b1(optWQFilterungOnOff_(1));
    if (auto* o = optWQFilterungOnOff_(g_WQ_iGewünscht == 1 ? 1 : 0))
        o->setChecked(true);
    for (int i = 0; i <= 3; ++i) {
        const QSignalBlocker block(optWQPrognArt_(i));
        optWQPrognArt_(i)->setChecked(on && i == g_WQ_iPrognoseArt);
        optWQPrognArt_(i)->setEnabled(g_WQ_iGewünscht == 1);
        paintBack(optWQPrognArt_(i), on && i == g_WQ_iPrognoseArt ? widgets::kLightCyan : paletteButtonFace());
    }
    if (!on)
        g_WQ_iPrognoseArt = 0;
    if (prognosisTable_)
        prognosisTable_(g_WQ_iPrognoseArt);
    paintBack(optWQFilterungOnOff_(0), g_WQ_iGewünscht == 0 ? widgets::kLightCyan : paletteButtonFace());
    paintBack(optWQFilterungOnOff_(1), g_WQ_iGewünscht == 1 ? widgets::kLightCyan : paletteButtonFace());
    cmdWQAnalyse_->setEnabled(g_WQ_iPrognoseArt > 0 && g_WQ_iGewünscht == 1);
    cmdWQAnalyseDropDown_ = !lblHinweisSimulation_(2)->isHidden();
    for (int r = 15; r <= 16; ++r) {
        cmdDelBereich_(r)->setEnabled(g_WQ_iGewünscht == 1);
        txtMin_(r)->setEnabled(g_WQ_iGewünscht == 1);
        txtMax_(r)->setEnabled(g_WQ_iGewünscht == 1);
        txtMin_(r)->setText(g_WQ_sMin[r - 14]);
        txtMax_(r)->setText(g_WQ_sMax[r - 14]);
    }
    WQ_Wahrscheinlichkeitsanalyse_Löschen(window_);
    WQ_Quotenanalyse_Löschen(window_);
    const auto plan = planPrognosis_ ? planPrognosis_() : std::pair<int, int>(0, 0);
    forecast_.WQ_Quotenvorhersage_Und_Filterkontrolle_Anzeigen(plan.first, plan.second);
    WQ_FILTERKONTROLLE_Durchführen(15, 16);
}

} // namespace filters
