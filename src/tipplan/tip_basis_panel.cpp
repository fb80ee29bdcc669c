/*
 * Builds the basis controls of the tip window and repaints them from the shared tip state. The
 * constructor creates the controls once and turns user clicks into signals, so a click alone
 * changes no tip data here. Repainting has two entry points, one for the option buttons with the
 * guarantee per rank and one for the counts, texts and system table, and both read the g_TIPP_
 * values afresh at each call. The basis procedures reach the same entry points through the
 * BasisView overrides. Most colours sit in the disabled palette group, because the table boxes and
 * the options that cannot be chosen are shown disabled.
 */
#include "tipplan/tip_basis_panel.h"

#include "core/control_hints.h"
#include "core/display_helpers.h"
#include "core/numbers.h"
#include "core/startup_tables.h"
#include "tipplan/plan_grid_support.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_state.h"
#include "widgets/control_tags.h"
#include "widgets/palette.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace tipplan {

namespace {

using widgets::kLightCyan;
using widgets::kLightOrange;
using widgets::kBlack;

// Changes only the disabled group of the palette, for both text roles, so the colour shows while
// the widget is disabled and the enabled look stays as it is.
void setDisabledText(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText, c);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, c);
    w->setPalette(p);
}

// Window and Base are both set so that one helper serves widgets that paint with either role. A
// QLabel does not fill its own background, so without autoFillBackground the back colour would not
// appear.
void setColours(QWidget* w, const QColor& back, const QColor& text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::WindowText, text);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

} // namespace

TipBasisPanel::TipBasisPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameTippbasis"));
    // Compact rows: the panel shares the plan frame's height with the plan of all games.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* kinds = new QHBoxLayout;
    kinds->setSpacing(0); // the room between the kinds is the gap after each caption
    // Index 0 is a blank entry, so that k is at once the array index, the button's number and the
    // basis kind.
    const char* const kindCaptions[] = {"", "Vollsystem", "Standardsystem", "Profisystem", "Eigensystem", "Importierter Tipp"};
    const char* const kindHints[] = {"", "Basissystem ist das Vollsystem (1. Rang-Garantie)", "Das Basis-System ist das Standardsystem",
                                     "Das Basis-System ist das Profi-System (weltbestes Kürzungssystem)",
                                     "Das Basis-System ist das Eigensystem",
                                     "Das Basis-System ist unbekannt - es sind importierte Tippreihen"};
    for (int k = 1; k <= 5; ++k) {
        auto* o = new widgets::OptionButton(QString::fromUtf8(kindCaptions[k]), this);
        o->setObjectName(QStringLiteral("optBasisSystem_") + QString::number(k));
        // Kind and rank buttons share this panel as parent, and Qt would treat auto-exclusive
        // radio buttons of one parent as a single group: ticking a rank would untick the kind.
        // With it off, ticking one button does not untick the others by itself.
        o->setAutoExclusive(false);
        widgets::setTag(o, QStringLiteral("0,") + QString::fromUtf8(kindHints[k]));
        optBasisSystem.set(k, o);
        // As wide as mark and caption: the style's margin beyond that would push the fifth kind
        // out of the plan frame's width.
        const QStyle* style = o->style();
        o->setMinimumWidth(o->fontMetrics().horizontalAdvance(o->text()) + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, o)
                           + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, o));
        kinds->addWidget(o);
        // Qt emits clicked for a user's click but not for setChecked, so ticking a button from
        // code does not reach this handler or emit kindClicked.
        connect(o, &QRadioButton::clicked, this, [this, o, k] {
            ANZEIGE_Hinweis_In_Statuszeile(widgets::tag(o));
            emit kindClicked(k);
        });
    }
    layout->addLayout(kinds);
    // No heading "Min.Garantie  %" over the ranks: each rank names itself and the compact panel has no row to spare.
    auto* ranks = new QGridLayout;
    for (int r = 1; r <= 7; ++r) {
        auto* o = new widgets::OptionButton(QString::number(r) + QStringLiteral(". Rang"), this);
        o->setObjectName(QStringLiteral("optGarRang_") + QString::number(r));
        o->setAutoExclusive(false);
        widgets::setTag(o, QStringLiteral("0,Mindestgarantie ") + QString::number(r) + QStringLiteral(". Rang"));
        optGarRang.set(r, o);
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("lblGarantieJeRang_") + QString::number(r));
        lblGarantieJeRang.set(r, l);
        ranks->addWidget(o, 0, r);
        ranks->addWidget(l, 1, r);
        connect(o, &QRadioButton::clicked, this, [this, o, r] {
            ANZEIGE_Hinweis_In_Statuszeile(widgets::tag(o));
            emit rankClicked(r);
        });
    }
    cmdGarantieTabelle = new QPushButton(QStringLiteral("Garantie"), this);
    cmdGarantieTabelle->setObjectName(QStringLiteral("cmdGarantieTabelle"));
    // Button and label start disabled together and are switched together in
    // setGuaranteeButtonEnabled.
    cmdGarantieTabelle->setEnabled(false);
    widgets::setTag(cmdGarantieTabelle, QStringLiteral("0,Anzeige der Garantie-Tabelle"));
    connect(cmdGarantieTabelle, &QPushButton::clicked, this, &TipBasisPanel::guaranteeTableWanted);
    lblDIV19 = new QLabel(QStringLiteral("Garantie-Tabelle"), this);
    lblDIV19->setObjectName(QStringLiteral("lblDIV_19"));
    lblDIV19->setEnabled(false);
    // A QLabel has no clicked signal; eventFilter turns the mouse release on it into
    // guaranteeLabelClicked.
    lblDIV19->installEventFilter(this);
    ranks->setVerticalSpacing(0);
    layout->addLayout(ranks);

    // The guarantee table's button stands beside the row counts, where the row has room.
    auto* info = new QGridLayout;
    info->setVerticalSpacing(0);
    info->addWidget(cmdGarantieTabelle, 0, 8, 1, 2);
    info->addWidget(lblDIV19, 1, 8, 1, 2);
    // Six boxes for three counts: boxes 1 to 3 and boxes 4 to 6 receive the same banks, two-ways
    // and three-ways in TIPPBASIS_Basisinfo_Anzeigen.
    for (int i = 1; i <= 6; ++i) {
        auto* t = new widgets::TextBox(this);
        t->setObjectName(QStringLiteral("txtAnzBkZwDw_") + QString::number(i));
        t->setReadOnly(true);
        txtAnzBkZwDw.set(i, t);
        info->addWidget(t, 0, i);
    }
    for (int i = 1; i <= 2; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("lblBasisFensterInfo_") + QString::number(i));
        lblBasisFensterInfo.set(i, l);
        info->addWidget(l, 1, i);
    }
    // m is the column number of SystemInfo::rows, so caption m and box m belong to rows[m];
    // changing the range means changing that array as well.
    for (int m = 0; m <= 9; ++m) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("lblSysInfo_") + QString::number(m));
        lblSysInfo.set(m, caption);
        auto* t = new widgets::TextBox(this);
        t->setObjectName(QStringLiteral("txtSysInfo_") + QString::number(m));
        // The boxes stay disabled, which is why their mark colour is written to and read from the
        // disabled palette group.
        t->setEnabled(false);
        // The first box holds the rows of the basis system, up to 3^15 = 14348907.
        if (m == 0)
            t->setMinimumWidth(t->widthFor(QStringLiteral("14348907"), QString()));
        txtSysInfo.set(m, t);
        info->addWidget(caption, 2, m);
        info->addWidget(t, 3, m);
    }
    lblSystemUrsprung = new QLabel(this);
    lblSystemUrsprung->setObjectName(QStringLiteral("lblSystemUrsprung"));
    // The origin text covers columns 0 to 5 of row 4; columns 6 to 9 stay free for
    // placeBesideOrigin.
    info->addWidget(lblSystemUrsprung, 4, 0, 1, 6);
    info_ = info;
    layout->addLayout(info);
    // Runs last because it shrinks the controls that exist at this moment. Layouts do not own
    // widgets, so the boxes and buttons are direct children of the panel; a widget added later by
    // placeBesideOrigin keeps its own height.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w))
            widgets::shrinkToTextHeight(w);
}

// The layout makes the panel the parent of w, so w is from then on shown, hidden and destroyed
// with the panel.
void TipBasisPanel::placeBesideOrigin(QWidget* w)
{
    info_->addWidget(w, 4, 6, 1, 4);
}

bool TipBasisPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The label takes every left release, so nothing behind it sees the click.
    if (watched == lblDIV19 && event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A disabled label still swallows the release but emits nothing.
        if (lblDIV19->isEnabled())
            emit guaranteeLabelClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A kind or rank without a button yields null and is skipped, so a preset can set just one of the
// two. The cast gives both buttons one common type for the loop.
void TipBasisPanel::presetBasis(int iArt, int iRang)
{
    for (QRadioButton* o : {static_cast<QRadioButton*>(optBasisSystem(iArt)), static_cast<QRadioButton*>(optGarRang(iRang))}) {
        if (!o)
            continue;
        // Blocks the button's toggled signal as well, so the preset stays silent for every
        // listener.
        const QSignalBlocker quiet(o);
        o->setChecked(true);
    }
}

// Replaces the flag kept in BasisView: guaranteeButtonEnabled reads the state back from the button
// itself.
void TipBasisPanel::setGuaranteeButtonEnabled(bool on)
{
    cmdGarantieTabelle->setEnabled(on);
    lblDIV19->setEnabled(on);
}

void TipBasisPanel::TIPPBASIS_Basisoptionen_Anzeigen()
{
    const int kind = g_TIPP_iBasisSystemart;
    const int rank = g_TIPP_iBasisGarantie;
    ANZEIGE_FUNC_iOption_Waehlen(optBasisSystem, kind, buttonFace());
    ANZEIGE_FUNC_iOption_Waehlen(optGarRang, rank, buttonFace());
    // The panel hands itself over as the BasisView, so this procedure can switch the controls
    // here; the rank texts are read after it has run.
    TIPPBASIS_FUNC_logGarantieAnzeigen(*this);
    for (int r = 1; r <= 7; ++r) {
        QString text = g_SYSTEM_sGarantieProRang[r];
        // The cell shows the number alone: "100,00%" becomes "100,00".
        text.remove(QLatin1Char('%'));
        lblGarantieJeRang(r)->setText(text);
        setColours(lblGarantieJeRang(r), r == rank ? kLightCyan : buttonFace(), r == rank ? kBlack : widgets::kOliveGrey);
        lblGarantieJeRang(r)->setVisible(true);
    }
    // Options 4 and 5 are never enabled here; their disabled text tells the current kind.
    for (int k = 1; k <= 5; ++k)
        optBasisSystem(k)->setEnabled(kind <= 3 && k <= 3);
    setDisabledText(optBasisSystem(4), kind == 4 ? kBlack : widgets::kOliveGrey);
    setDisabledText(optBasisSystem(5), kind == 5 ? kBlack : widgets::kOliveGrey);
    // With kinds 1 to 3 the ranks 1 to 4 can be chosen. With kinds 4 and 5 the rank is fixed, so
    // only the current one stays enabled: kind 4 with rank 3 leaves just button 3.
    for (int r = 1; r <= 7; ++r)
        optGarRang(r)->setEnabled(kind <= 3 ? r <= 4 : r == rank);
}

// Reads the same palette entry that TIPPBASIS_Basisinfo_Anzeigen writes; without a box m the
// returned colour is invalid.
QColor TipBasisPanel::sysInfoColour(int m) const
{
    return txtSysInfo(m) ? txtSysInfo(m)->palette().color(QPalette::Disabled, QPalette::Base) : QColor();
}

void TipBasisPanel::TIPPBASIS_Basisinfo_Anzeigen()
{
    // Element 0 is a filler so that i matches the box numbers 1 to 3.
    const int counts[4] = {0, g_TIPP_iAnzBänke, g_TIPP_iAnzZweiwege, g_TIPP_iAnzDreiwege};
    for (int i = 1; i <= 3; ++i) {
        txtAnzBkZwDw(i)->setText(QString::number(counts[i]));
        txtAnzBkZwDw(i + 3)->setText(QString::number(counts[i]));
    }
    lblBasisFensterInfo(1)->setText(basisKindText(g_TIPP_iBasisSystemart));
    lblBasisFensterInfo(2)->setText(basisRankText(g_TIPP_iBasisGarantie, g_TIPP_sUrsprung));
    const SystemInfo info = systemInfo();
    // Counts, kind and rank texts are already up to date here; without the table the system boxes
    // and the origin text keep what they showed before.
    if (!info.available)
        return;
    // A plan without a single bank, two-way or three-way shows "0" in each system box, and no
    // column is marked.
    const bool anyEntry = g_TIPP_iAnzBänke + g_TIPP_iAnzZweiwege + g_TIPP_iAnzDreiwege > 0;
    for (int m = 0; m <= 9; ++m) {
        const bool marked = anyEntry && m == info.markiert;
        QString text = anyEntry ? QString::number(info.rows[m]) : QStringLiteral("0");
        // The own system's count is grouped by thousands, but only while its column is the marked
        // one.
        if (anyEntry && m == 9 && info.markiert == 9)
            text = core::Format(info.rows[9], u"#,##0");
        txtSysInfo(m)->setText(text);
        QPalette p = txtSysInfo(m)->palette();
        p.setColor(QPalette::Disabled, QPalette::Base, marked ? kLightOrange : buttonFace());
        txtSysInfo(m)->setPalette(p);
        setColours(lblSysInfo(m), marked ? kLightOrange : buttonFace(), kBlack);
    }
    lblSysInfo(9)->setText(anyEntry && info.markiert == 9 ? info.rankText9 : QString());
    lblSystemUrsprung->setText(systemOriginText(g_TIPP_iBasisSystemart, g_TIPP_sUrsprung));
}

} // namespace tipplan
