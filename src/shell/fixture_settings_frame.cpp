// "Wettart/Spielplan/Prognosen:" of the general settings.
#include "shell/fixture_settings_frame.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "shell/grid_columns.h"
#include "shell/settings_controls.h"
#include "widgets/data_grid.h"
#include "widgets/palette.h"
#include "widgets/twips.h"

#include <QDir>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

using namespace shell::settingsui;

namespace shell {

// Leaves the list without columns, rows or its fixed size; these come from fillBetTypeList, which
// has to run before the list is of use.
FixtureSettingsFrame::FixtureSettingsFrame(QWidget* parent) : widgets::Frame(QStringLiteral("Wettart/Spielplan/Prognosen:"), parent)
{
    setObjectName(QStringLiteral("frameSpielplan"));
    auto* ls = new QVBoxLayout(this);
    ls->setSpacing(3);
    auto* oben = row(ls);
    auto* obenLinks = new QVBoxLayout;
    oben->addLayout(obenLinks, 1);
    options(obenLinks, this, optWASortierung_, "optWASortierung", QStringLiteral("Sortierung Wettart-Menü:"),
            {{1, "Alpabetisch"}, {2, "Zuletzt verwendet"}});
    options(obenLinks, this, optSPAutomatik_, "optSPAutomatik", QStringLiteral("Aktualität der Spielpläne:"),
            {{1, "Manuell"}, {2, "Automatisch/Datum"}});
    auto* listeSpalte = new QVBoxLayout;
    oben->addLayout(listeSpalte);
    lblWettarten_ = named(new QLabel(this), QStringLiteral("lblWettarten"));
    listeSpalte->addWidget(lblWettarten_);
    // The list keeps its collapsed place in the layout; expanded it lies over the controls
    // beside and below it, growing to the left, so the frame keeps its size.
    listPlace_ = new QWidget(this);
    // The same 2235 x 1275 twips as the folded size in expandBetTypeList; change both together, or
    // the space reserved in the layout no longer fits the list.
    listPlace_->setFixedSize(widgets::twipsToPixels(2235), widgets::twipsToPixels(1275));
    listPlace_->installEventFilter(this);
    listeSpalte->addWidget(listPlace_);
    listeSpalte->addStretch(1);
    // A child of the frame but in no layout, which is what lets it overlap its neighbours. Only
    // placeBetTypeList positions it.
    gridWettarten_ = named(new widgets::DataGrid(this), QStringLiteral("gridWettarten"));
    gridWettarten_->installEventFilter(this);
    buildChecks(ls);
    hint(gridWettarten_, "Wettarten, die im Menü \"WETTART WECHSELN\" angezeigt werden: Haken setzen oder entfernen");

    // The first click on a folded list unfolds it, whichever column it hits. Once it is open,
    // clicks in the tick column leave it open so that several types can be ticked in a row, and a
    // click in another column folds it. The focus is requested because leaving the list is what
    // folds it later.
    connect(gridWettarten_, &widgets::DataGrid::cellClicked, this, [this](int, const widgets::ColumnKey& key) {
        if (!isBetTypeListExpanded()) {
            expandBetTypeList(true);
            gridWettarten_->setFocus();
        } else if (key != columns::kNehmen) {
            expandBetTypeList(false);
        }
    });
    connect(gridWettarten_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] {
        // Read before the call, which changes the state. The focus is set only on unfolding:
        // setFocus() does not carry the mouse reason, so after folding it could make eventFilter
        // open the list again.
        const bool logAuf = !isBetTypeListExpanded();
        expandBetTypeList(logAuf);
        if (logAuf)
            gridWettarten_->setFocus();
    });
}

// Each check box kept in a member is read by this class or offered by an accessor; the others are
// created with just their name. The order of the calls is the order on screen, and boxes added to
// a row stand side by side.
void FixtureSettingsFrame::buildChecks(QVBoxLayout* ls)
{
    auto* c = check(ls, this, "chkHinweisSpielplanDownload", QStringLiteral("Hinweis nach dem Klick auf 'Spielpäne downloaden\"  anzeigen"));
    hint(c, "Der Download der Spielpläne soll ohne vorherige Abfrage gestartet werden");
    chkFloskelautomatik_ = check(ls, this, "chkFloskelautomatik", QStringLiteral("Automatische Ergänzungen bei Eingabe (Ligen/Mannschaften)"));
    check(ls, this, "chkAbschlagBerücksichtigen", QStringLiteral("Quoten autom. um Abzug mindern (z.B. Spanien ab 2013)"));
    auto* r = row(ls);
    check(r, this, "chkHinweisSpielplan", QStringLiteral("Hinweis beim Aufruf eines Spielplanes anzeigen"));
    check(r, this, "chkHinweisSpielplanErfassung", QStringLiteral("Hinweise für manuelle Spielplan-Erfassung"));
    chkSpielPlanArchivToTippAutomatik_ = check(ls, this, "chkSpielPlanArchivToTippAutomatik",
        QStringLiteral("Beim Öffnen eines Tipps die Ergebnisse und Quoten aus dem Spielplan im Archiv auto. einsetzen"));
    chkSpielPlanArchivToTipp_ = check(ls, this, "chkSpielPlanArchivToTipp",
        QStringLiteral("Beim Nachladen des Spielplans aus dem Archiv diesen gleich im Tipp ohne Abfrage speichern"));
    chkSpielPlanTippToArchiv_ = check(ls, this, "chkSpielPlanTippToArchiv",
        QStringLiteral("Eingaben/Änderungen im Tipp-Spielplan beim Speichern auch in den Archiv-Spielplan übertragen"));
    c = check(ls, this, "chkNullAlsGrundtipp",
        QStringLiteral("Grundtipp-Reihenfolge bei Prognosen: \"Null\" nur als Grundtipp bestimmen, wenn höchster Wert"));
    hint(c, "ON: Nur wenn der Prognose-Wert für das Unentschieden in einer Prognose der höchste Wert ist, wird die 0 als Grundtipp bestimmt");
    chkPrognoseDatumAnzeigen_ = check(ls, this, "chkPrognoseDatumAnzeigen",
        QStringLiteral("Anzeige des Prognosedatums in der Rahmenüberschrift (nur bei Proz. und Buchmacherprognose)"));
    heading(ls, QStringLiteral("Regelungen für den Filterdurchlauf"), this);
    chkFilterKontrolle_ = check(ls, this, "chkFilterKontrolle",
        QStringLiteral("Filterkontrolle während Filterdurchlauf deaktvieren (nur relevant wenn Ergebnisse bekannt sind)"));
    chkAnzeigeBeiBlockEnde_ = check(ls, this, "chkAnzeigeBeiBlockEnde",
        QStringLiteral("Bei TZ- u. GT den Filtererfolg im INFO-Fenster erst nach Filterung des ganzen Blockes anzeigen"));
    heading(ls, QStringLiteral("Tipp speichern - Regelungen"), this);
    r = row(ls);
    check(r, this, "chkSpeichernUnterReihenanzahl", QStringLiteral("Beim \"Speichern unter\" im Dateinamen vor .TIPP Reihenanzahl vorschlagen"));
    auto* rv = new QVBoxLayout;
    r->addLayout(rv);
    txtSpeichernUnterTrenntext_ = field(rv, this, "txtSpeichernUnterTrenntext", QStringLiteral("Trenntext:"), QString(), 30);
    allowedCharacters(txtSpeichernUnterTrenntext_, 30, false);
    heading(ls, QStringLiteral("Einfärbungen:"), this);
    // The keys of this group start at 0, those of the two groups in the constructor at 1.
    options(ls, this, optSpielErgebnisEinfärben_, "optSpielErgebnisEinfärben", QStringLiteral("Spielergebnis einfärben:"),
            {{0, "nein"}, {1, "rote Schrift"}, {2, "roter Hintergrund"}});
    ls->addWidget(new QLabel(QStringLiteral("(aufgrund des Tipp-Plans)"), this));
    r = row(ls);
    r->addWidget(new QLabel(QStringLiteral("Färbung aufgrund bekannter Spielergebnisse:"), this));
    check(r, this, "chkTrefferFärben", QStringLiteral("Treffer in Tippreihen"));
    check(r, this, "chkRangfolgeFärben", QStringLiteral("Rangfolge in Prognose"));
    check(ls, this, "chkGrossschrift", QStringLiteral("Mannschaftsnamen automatisch in Großbuchstaben umsetzen"));
}

// Only watches: each event still goes on to the base class, so the list handles its focus itself.
// Losing the focus folds the list whatever the reason, so switching to another window folds it
// too, and coming back with the focus on it unfolds it.
bool FixtureSettingsFrame::eventFilter(QObject* watched, QEvent* event)
{
    // No layout moves the list, so it has to follow its placeholder whenever the layout shifts
    // that.
    if (watched == listPlace_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeBetTypeList();
    if (watched == gridWettarten_) {
        // A click decides by itself (a header click on the collapsed list would otherwise
        // expand it on the focus and collapse it again at once).
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            expandBetTypeList(true);
        else if (event->type() == QEvent::FocusOut)
            expandBetTypeList(false);
    }
    return widgets::Frame::eventFilter(watched, event);
}

// Builds the columns anew and adds one row per bet-type file, so the files in the folder decide
// what is listed and the stored setting decides only the ticks.
void FixtureSettingsFrame::fillBetTypeList()
{
    const QString P = g_MAIN_sProgrammIni;
    // Holds the codes of the hidden types in the form hiddenBetTypes returns. Without an entry it
    // is empty and every type gets its tick.
    const QString sAus = INI_FUNC_sGetString(QStringLiteral("WETTART"), QStringLiteral("Im Menü nicht anzeigen"), QString(), P);
    widgets::DataGrid* g = gridWettarten_;
    g->setLockUpdate(true);
    g->clearColumns();
    g->addColumn(columns::kNehmen, QString(), 300, widgets::ColumnKind::CheckBox, Qt::AlignCenter);
    g->addColumn(columns::kWettartKZ, QStringLiteral("KZ"), 600, widgets::ColumnKind::Text, Qt::AlignCenter);
    g->addColumn(columns::kWettartname, QStringLiteral("Wettart"), 1300);
    g->addColumn(columns::kWettartbez, QStringLiteral("Bezeichnung"), 1500);
    // The tick column is the only one made editable here; the three text columns get the tooltip
    // background instead.
    g->setColumnEditable(columns::kNehmen, true);
    g->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background: %1; font-weight: bold; }").arg(widgets::kHeaderBlue.name()));
    const QString sOrdner = platform::resolvePath(platform::programFolder() + QStringLiteral("\\INI\\"));
    const QColor hinten = QToolTip::palette().color(QPalette::ToolTipBase);
    for (const QString& sDatei : QDir(sOrdner).entryList({QStringLiteral("WETTART-*.INI")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        // "WETTART-" has eight characters, so the code is the four after it: "WETTART-ABCD.INI"
        // gives "ABCD". The file names have to carry codes of exactly that length.
        const QString sKZ = sDatei.mid(8, 4);
        const QString sPfad = platform::programFolder() + QStringLiteral("\\INI\\") + sDatei;
        const int z = g->addRow();
        // The setting lists what is hidden, hence the negation. This is a plain text search: with
        // "ABCD;EFGH;" the type EFGH loses its tick and IJKL keeps it. The ";" between the codes
        // stops a match from running across two neighbours.
        g->setCellChecked(z, columns::kNehmen, !sAus.contains(sKZ, Qt::CaseInsensitive));
        g->setCellText(z, columns::kWettartKZ, sKZ);
        g->setCellText(z, columns::kWettartname, INI_FUNC_sGetString(QStringLiteral("Wettart"), QStringLiteral("Landname"), QString(), sPfad));
        g->setCellText(z, columns::kWettartbez, INI_FUNC_sGetString(QStringLiteral("Wettart"), QStringLiteral("Bezeichnung"), QString(), sPfad));
        for (const widgets::ColumnKey& key : {columns::kWettartKZ, columns::kWettartname, columns::kWettartbez})
            g->setCellBackColor(z, key, hinten);
    }
    g->setLockUpdate(false);
    g->refresh();
    // Has to come before the folding below, which takes the list's width from its columns.
    g->widenColumnsToContents();
    expandBetTypeList(false);
}

// The state is a dynamic property of the grid. Until expandBetTypeList has first set it, the
// property is invalid and reads as false, that is folded.
bool FixtureSettingsFrame::isBetTypeListExpanded() const { return gridWettarten_->property("aufgeklappt").toBool(); }

// The one place that changes the state, so that property, caption, visible columns, size and
// position stay in step. Repeating a call with the same value does no harm, which matters because
// a click and the focus change it causes may both ask for it.
void FixtureSettingsFrame::expandBetTypeList(bool logAuf)
{
    gridWettarten_->setProperty("aufgeklappt", logAuf);
    lblWettarten_->setText(logAuf ? QStringLiteral("Wettart im Menü anzeigen") : QStringLiteral("Wettarten Menü ..."));
    // Comes before the width is measured, since this column counts only while the list is
    // unfolded.
    gridWettarten_->setColumnVisible(columns::kWettartbez, logAuf);
    // Folded or not, the list shows its visible columns whole beside its vertical scroll bar.
    const int bar = gridWettarten_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, gridWettarten_);
    // The twips are a minimum. With 15 twips to a pixel the folded list is at least 149 pixels
    // wide; columns of 150 and a scroll bar of 17 need 167, and then it reaches 18 pixels beyond
    // its placeholder.
    gridWettarten_->setFixedSize(std::max(widgets::twipsToPixels(logAuf ? 3850 : 2235), gridWettarten_->widthOfColumns() + bar),
                                 widgets::twipsToPixels(logAuf ? 5460 : 1275));
    placeBetTypeList();
    gridWettarten_->update();
}

// Aligns the right edges, so that extra width goes to the left. QRect::right() is left + width -
// 1, hence the + 1: a placeholder at 400, 149 wide, ends at 549, and a list of 257 starts at 292.
// Both share the frame as parent, so the coordinates need no mapping. Without raise() the controls
// created after the list would cover it.
void FixtureSettingsFrame::placeBetTypeList()
{
    const QRect platz = listPlace_->geometry();
    gridWettarten_->move(platz.right() + 1 - gridWettarten_->width(), platz.top());
    gridWettarten_->raise();
}

// The counterpart of the ticks set in fillBetTypeList: unticked ABCD and EFGH give "ABCD;EFGH;",
// and with every row ticked the result is empty. A stored code whose file is gone has no row and
// so drops out.
QString FixtureSettingsFrame::hiddenBetTypes() const
{
    QString s;
    // Grid rows count from 1, so the last one is gridRowCount() itself.
    for (int z = 1; z <= gridWettarten_->gridRowCount(); ++z)
        if (!gridWettarten_->cellChecked(z, columns::kNehmen))
            s += gridWettarten_->cellText(z, columns::kWettartKZ) + QLatin1Char(';');
    return s;
}

// Not negated: the caption says "deaktivieren", so a tick already means off.
bool FixtureSettingsFrame::filterControlOff() const { return chkFilterKontrolle_->isChecked(); }

bool FixtureSettingsFrame::successAtBlockEnd() const { return chkAnzeigeBeiBlockEnde_->isChecked(); }

} // namespace shell
