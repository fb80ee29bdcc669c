#include "evaluation/hit_balance_view.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "evaluation/view_colours.h"

#include <QVBoxLayout>

namespace evaluation {

HitBalanceView::HitBalanceView(QWidget* parent)
    : QWidget(parent), gridTrefferbilanz(new widgets::DataGrid(this)), lblCaption(new QLabel(this)),
      lblNixDaHinweis(new QLabel(this)), lblFooter(new QLabel(this))
{
    gridTrefferbilanz->setObjectName(QStringLiteral("gridTrefferbilanz"));
    lblNixDaHinweis->setObjectName(QStringLiteral("lblNixDaHinweis"));
    lblNixDaHinweis->hide();
    QFont bold = gridTrefferbilanz->font();
    bold.setBold(true);
    gridTrefferbilanz->setFont(bold);
    gridTrefferbilanz->addColumn(QStringLiteral("STUFE"), QString(), 400);
    gridTrefferbilanz->addColumn(QStringLiteral("TREFFER"), QStringLiteral("Treffer"), 900, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    gridTrefferbilanz->addColumn(QStringLiteral("CHANCEN"), QStringLiteral("Chancen"), 900, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    gridTrefferbilanz->addColumn(QStringLiteral("QUOTE"), QStringLiteral("Quote"), 1100, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    gridTrefferbilanz->addColumn(QStringLiteral("GEWINN"), QStringLiteral("Gewinn"), 1100, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(lblCaption);
    box->addWidget(lblNixDaHinweis);
    box->addWidget(gridTrefferbilanz, 1);
    box->addWidget(lblFooter);
    fixtureSource_ = [] { return fromFixtureList(); };
}

void HitBalanceView::TIPPREIHEN_GridTrefferbilanz_Leeren()
{
    gridTrefferbilanz->clearRows();
    g_TIPPREIHEN_logTrefferbilanzAktuell = false;
}

void HitBalanceView::TIPPREIHEN_GridTrefferbilanz_Anzeigen(bool logNeu)
{
    if (logNeu)
        TIPPREIHEN_GridTrefferbilanz_Leeren();
    if (!isVisible() || g_TIPPREIHEN_logTrefferbilanzAktuell)
        return;
    balance_ = computeHitBalance(view_, stake_, fixtureSource_());
    const HitBalance& b = balance_;
    gridTrefferbilanz->setLockUpdate(true);
    gridTrefferbilanz->clearRows();
    for (const HitBalanceRow& r : b.rows) {
        const int i = gridTrefferbilanz->addRow();
        gridTrefferbilanz->setCellText(i, QStringLiteral("STUFE"), r.level);
        gridTrefferbilanz->setCellBold(i, QStringLiteral("STUFE"), r.prize);
        if (b.empty)
            continue;
        const std::pair<const char*, QString> texts[] = {{"TREFFER", r.treffer}, {"CHANCEN", r.chancen}, {"QUOTE", r.quote},
                                                         {"GEWINN", r.prize && b.open == 0 ? core::Format(r.gewinn, u"#,##0.00") : QString()}};
        for (const auto& [key, text] : texts) {
            const QString k = QString::fromLatin1(key);
            gridTrefferbilanz->setCellText(i, k, text);
            gridTrefferbilanz->setCellBackColor(i, k, toQColor(k == QLatin1String("CHANCEN") ? r.chanceBack : r.back));
            gridTrefferbilanz->setCellForeColor(i, k, toQColor(r.text));
            gridTrefferbilanz->setCellBold(i, k, r.bold);
        }
        gridTrefferbilanz->setCellToolTip(i, QStringLiteral("TREFFER"), r.tooltip);
        gridTrefferbilanz->setCellToolTip(i, QStringLiteral("CHANCEN"), r.tooltip);
    }
    gridTrefferbilanz->setColumnVisible(QStringLiteral("CHANCEN"), b.open != 0);
    gridTrefferbilanz->setColumnVisible(QStringLiteral("QUOTE"), b.open == 0);
    gridTrefferbilanz->setColumnVisible(QStringLiteral("GEWINN"), b.open == 0);
    gridTrefferbilanz->setLockUpdate(false);
    gridTrefferbilanz->refresh();
    lblCaption->setText(b.caption);
    lblNixDaHinweis->setVisible(b.empty);
    lblNixDaHinweis->setText(b.empty ? b.emptyText : QString());
    lblFooter->setText(b.empty ? QString()
                               : QStringLiteral("S: ") + b.footTreffer + QStringLiteral("   ") + b.footQuote
                                     + (b.open == 0 ? QStringLiteral("   ") + b.footGewinn : QString()));
    if (b.mismatch && !b.empty)
        yvMsgBoxText(QStringLiteral("Die gezählten Tippreihen (") + QString::number(b.rowsCounted)
                         + QStringLiteral(") weichen von der Struktur-Zählung (") + QString::number(b.structureCount)
                         + QStringLiteral(") ab.\r\nnAnztipps,g_STRUKTUR_nAnzDivStrukturenSUM(iAnzeigeBereich)"),
                     vbOKOnly, QStringLiteral("Trefferbilanz"));
    g_TIPPREIHEN_logTrefferbilanzAktuell = true;
    emit filled();
}

} // namespace evaluation
