/*
 * Lets the user browse the available systems and load, print or delete one, or open its guarantee
 * table, either as a plain overview or to pick a new base system for a tip. Form_Load fixes that
 * role once and sets up the panels, while Form_Activate is the common refresh: it refills the
 * list, selects a row and sets the rank columns. Selecting a row copies its ways and file into
 * members, and the tables, when shown, are loaded from these. Tables and printout both go through
 * loadSystemRows, which puts the rows into shared g_SYSTEM_ globals, so they must be loaded again
 * for each system before being read.
 */
#include "systems/frm3systemuebersicht.h"
#include "systems/system_overview_panels.h"
#include "widgets/teardown.h"

#include "core/window_placement.h"
#include "widgets/screen_fit.h"
#include "widgets/twips.h"
#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/display_helpers.h"
#include "core/startup_tables.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/printer_choice.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "core/window_progress.h"
#include "core/window_titles.h"
#include "platform/path_resolver.h"
#include "platform/print_target.h"
#include "platform/user_settings.h"
#include "systems/control_lock.h"
#include "systems/system_overview.h"
#include "systems/system_packages.h"
#include "systems/system_printout.h"
#include "systems/system_save.h"
#include "systems/system_structure.h"
#include "systems/systems_state.h"
#include "systems/window_link.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipplan/system_file.h"
#include "tipplan/tip_basis.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>


#include <algorithm>
#include <cstring>

namespace {

// The ranks entry is read from the program INI, the ticked kinds from the user INI, so the two
// sections belong to different files.
const QString kOverviewRanks = QStringLiteral("GARANTIE");
const QString kOverviewChoice = QStringLiteral("SYSTEMAUSWAHL");
// These texts are the INI keys for the kind boxes. The index is the kind number 1 to 4, so slot 0
// stays null and must not be turned into a key; changing a text loses the choice stored under it.
const char* const kOverviewKinds[5] = {nullptr, "Vollsysteme", "Standardsysteme", "Profisysteme", "Eigensysteme"};

} // namespace

// The range fields report their edit when they lose the focus, which deleting them causes.
frm3SystemUebersicht::~frm3SystemUebersicht() { widgets::silenceChildren(this); }

// The order matters: connectPanels and Form_Load use the panel pointers that buildLayout creates.
// As the signals are already connected when Form_Load fills the panels, it works under loading
// flags. The list itself is filled only when the window is shown.
frm3SystemUebersicht::frm3SystemUebersicht(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3SystemUebersicht"));
    setWindowTitle(QStringLiteral("Systemauswahl"));
    // The window has one size: 15360 x 9030 twips and a scroll bar's width (with more systems
    // than rows the list's last column stays whole), placed below the main window's menu bar;
    // a resize in the normal state ends in that size again.
    baseWidth_ = widgets::twipsToPixels(15360) + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The size is set before the window is placed, so the placement works with the real measures.
    // Later changes of width go through setFixedSize as well, since a fixed window ignores a plain
    // resize.
    setFixedSize(baseWidth_, widgets::twipsToPixels(9030));
    ANZEIGE_Form_Positionieren(this);
    buildLayout();
    connectPanels();
    Form_Load();
}

// The head on top, the list and the tables beside each other, the commands at the foot.
void frm3SystemUebersicht::buildLayout()
{
    auto* main = new QVBoxLayout(this);
    head_ = new systems::OverviewHeadPanel(this);
    main->addWidget(head_);
    auto* grids = new QHBoxLayout;
    main->addLayout(grids, 1);
    list_ = new systems::OverviewListPanel(this);
    grids->addWidget(list_, 1);
    // The tables in one panel, so that the list takes the whole width while they are hidden.
    tables_ = new systems::OverviewTablesPanel(this);
    grids->addWidget(tables_, 1);
    commands_ = new systems::OverviewCommandBar(this);
    main->addWidget(commands_);
}

// Changes of scope and kinds end in a full Form_Activate, while a changed range only refills the
// list. Of all the commands only loading accepts the dialog; closing rejects it, so the caller can
// tell the two apart.
void frm3SystemUebersicht::connectPanels()
{
    connect(head_, &systems::OverviewHeadPanel::scopeClicked, this, &frm3SystemUebersicht::optAnzeigeUmfang_Click);
    connect(head_, &systems::OverviewHeadPanel::kindsClicked, this, &frm3SystemUebersicht::chkSystemArt_Click);
    connect(head_, &systems::OverviewHeadPanel::rangesChanged, this, &frm3SystemUebersicht::SYSTEM_Systemliste_Füllen);
    connect(list_, &systems::OverviewListPanel::rowChanged, this, &frm3SystemUebersicht::gridSystemDateien_RowChange);
    // A double click does the main action of the role: it takes the system into the tip, or opens
    // the guarantee table in the plain overview.
    connect(list_, &systems::OverviewListPanel::rowDoubleClicked, this, [this] {
        if (calledFromTip_)
            cmdSystemLaden_Click();
        else
            cmdGarantieTabelle_Click();
    });
    // Ranks set during Form_Load are ignored here, because the list has no rows yet; Form_Activate
    // sets the columns when the window appears.
    connect(commands_, &systems::OverviewCommandBar::ranksChanged, this, [this] {
        if (!loading_)
            SYSTEM_Rangspalten_Anzeigen();
    });
    connect(commands_, &systems::OverviewCommandBar::deleteClicked, this, &frm3SystemUebersicht::cmdSystemLöschen_Click);
    connect(commands_, &systems::OverviewCommandBar::tablesClicked, this, [this] {
        SYSTEMUEBERSICHT_Tabellen_Umschalten();
        list_->focusList();
    });
    connect(commands_, &systems::OverviewCommandBar::guaranteeClicked, this, &frm3SystemUebersicht::cmdGarantieTabelle_Click);
    connect(commands_, &systems::OverviewCommandBar::loadClicked, this, &frm3SystemUebersicht::cmdSystemLaden_Click);
    connect(commands_, &systems::OverviewCommandBar::closeClicked, this, &QDialog::reject);
    connect(commands_, &systems::OverviewCommandBar::printMenuOpening, this, &frm3SystemUebersicht::cmdSystemDrucken_DropDown);
    connect(commands_, &systems::OverviewCommandBar::printItemClicked, this, &frm3SystemUebersicht::cmdSystemDrucken_ItemClick);
}

QAction* frm3SystemUebersicht::systemMenuItem(int item) const
{
    return commands_->menuItem(item);
}

const std::vector<systems::SystemListRow>& frm3SystemUebersicht::systemRows() const
{
    return list_->rows();
}

// Refreshes the marks each time the menu opens. 6428 marks a package that is not available, and
// cmdSystemDrucken_ItemClick tests for the same value, so both places must change together.
void frm3SystemUebersicht::cmdSystemDrucken_DropDown()
{
    for (int item : {3, 4, 6, 7, 9, 10, 12})
        systemMenuItem(item)->setData(systems::packageAvailable(item) ? 0 : 6428);
    SYSTEMUEBERSICHT_Eigensystem_Anzeigemodus_Markieren();
}

// Item 1 prints, the items known to packageItem install a package, and 14 to 16 choose the display
// mode for own systems. Other numbers do nothing.
void frm3SystemUebersicht::cmdSystemDrucken_ItemClick(int item)
{
    if (item == 1) {
        SYSTEMUEBERSICHT_System_Drucken();
        return;
    }
    if (const systems::PackageItem* p = systems::packageItem(item)) {
        // The mark comes from the last opening of the menu; the package is not looked up again at
        // the click.
        if (systemMenuItem(item)->data().toInt() == 6428) {
            yvMsgBoxText(systems::missingPackageText(item), vbOKOnly, QStringLiteral("Installation ist nicht möglich"));
            return;
        }
        // The callback locks the controls and shows the hint while busy is true, and undoes both
        // when it is called with false. An empty text removes the hint.
        const auto files = systems::SYSTEM_ZIP_Archiv_Entpacken(QString::fromLatin1(p->kind), QString::fromLatin1(p->range), p->ranks,
                                                                [this](bool busy) {
                                                                    SYSTEM_Steuerelemente_Sperren(this, busy);
                                                                    list_->showHint(busy ? QStringLiteral("Die Systeme werden installiert - bitte warten ...")
                                                                                         : QString());
                                                                });
        // The list is read again only if at least one file was unpacked; an empty result or a
        // count of 0 leaves it as it is.
        if (files && *files > 0)
            Form_Activate();
        return;
    }
    // The three items map to modes 0 to 2, so item 15 sets mode 1. The mode is stored first,
    // because both the marking and the refreshed list follow it.
    if (item >= 14 && item <= 16) {
        systems::setOwnSystemMode(item - 14);
        SYSTEMUEBERSICHT_Eigensystem_Anzeigemodus_Markieren();
        Form_Activate();
    }
}

// Prints the selected system after a chain of checks, each of which ends the method without
// output: no row selected, no printer chosen, rows not loaded, no rows, or the question not
// answered with yes.
void frm3SystemUebersicht::SYSTEMUEBERSICHT_System_Drucken()
{
    const auto* s = list_->currentRow();
    if (!s || DRUCKEN_FUNC_iDruckerWählen(0) != 1)
        return;
    if (DRUCKEN_FUNC_sDruckerAuswählen(this, 1, QString()) == QLatin1String("ABBRUCH"))
        return;
    // Fills the global row numbers and their count, which are read below; before this call they
    // may still belong to another system.
    if (!systems::loadSystemRows(*s))
        return;
    if (g_SYSTEM_nAnzReihen == 0) {
        yvMsgBoxText(QStringLiteral("Das Drucken der Tippliste ist nicht möglich,\r\nda keine Tippreihen vorhanden sind."), vbOKOnly,
                     QStringLiteral("Aktion unzulässig!"));
        return;
    }
    if (yvMsgBoxText(QStringLiteral("Soll das System gedruckt werden?\r\nDer Ausdruck erfolgt auf Normalpapier im DIN A4-Format.\r\n"
                                    "(Bitte Drucker einschalten und Papier einlegen)"),
                     vbYesNo, QStringLiteral("System drucken"))
        != vbYes)
        return;
    const QString name = head_->systemName();
    // Row numbers are stored from index 1, hence the + 1 on the pointer; the count then covers
    // exactly the filled entries.
    const auto pages = systems::systemPrintPages(name, s->twoWays, s->threeWays, g_SYSTEM_nReihenPosNr.data() + 1, g_SYSTEM_nAnzReihen);
    auto target = platform::openPrinter(QStringLiteral("KelvoraIII-System ") + name, this);
    if (!target)
        return;
    target->setOrientation(platform::PrintOrientation::Portrait);
    target->setOrigin(900, 600);
    target->setFont({QStringLiteral("Courier New"), 12, true});
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The break comes before the second and each later page, so the printout neither starts
        // nor ends with an empty sheet.
        if (p > 0)
            target->newPage();
        for (const systems::PrintLine& line : pages[p]) {
            // A negative value means no underlining. Otherwise the line is printed in two parts:
            // with "AB CD" and 3, "AB " is plain and "CD" underlined. Underlining is switched off
            // before the line ends, so it cannot run on into the next one.
            if (line.underlineFrom >= 0) {
                target->print(line.text.left(line.underlineFrom));
                target->setUnderline(true);
                target->print(line.text.mid(line.underlineFrom));
                target->setUnderline(false);
                target->newLine();
            } else {
                target->printLine(line.text);
            }
        }
    }
    if (!target->endDoc())
        yvMsgBoxText(QStringLiteral("Das System konnte nicht gedruckt werden."), vbOKOnly, QStringLiteral("System drucken"));
}

void frm3SystemUebersicht::SYSTEMUEBERSICHT_Eigensystem_Anzeigemodus_Markieren()
{
    // A mode outside 0 to 2 leaves the marks and the caption unchanged. With mode 1, item 15 gets
    // the mark and items 14 and 16 are reset to 0.
    const int mode = systems::ownSystemMode();
    if (mode < 0 || mode > 2)
        return;
    for (int item = 14; item <= 16; ++item)
        systemMenuItem(item)->setData(item - 14 == mode ? 6429 : 0);
    head_->setOwnKindCaption(systems::ownSystemCaption(mode));
}

// Sets up the panels once, from the constructor. In the tip role the kinds and the scope come from
// the g_SYSTEM_ globals, in the overview the kinds come from the user INI.
void frm3SystemUebersicht::Form_Load()
{
    loading_ = true;
    head_->setLoading(true);
    // Must be read here, before Form_Activate puts this window's own name into g_MAIN_sFormName;
    // after that the caller could no longer be recognised. The result holds for the life of the
    // window.
    calledFromTip_ = g_SYSTEM_logAufrufAusTipp = systems::calledFromTip(g_MAIN_sFormName);
    list_->setTipRole(calledFromTip_);
    commands_->setTipRole(calledFromTip_);
    head_->showSystem(QString(), QString(), QString());
    if (calledFromTip_) {
        head_->setCaption(QStringLiteral("Auswahl eines neuen Basis-Systems für den aktuellen Tipp"));
        head_->showFolder(QString(), false);
        // A tip without any two-way or three-way has no base system yet, so a placeholder is shown
        // instead of a kind and a system text.
        if (g_TIPP_iAnzZweiwege == 0 && g_TIPP_iAnzDreiwege == 0)
            head_->showTip(YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad), QStringLiteral("noch nicht ausgewählt"), QString());
        else
            head_->showTip(YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad),
                           g_TIPP_iBasisSystemart == 1 ? QStringLiteral("VOLLSYSTEM") : YV_FUNC_sDateiname(g_TIPP_sUrsprung).remove(QStringLiteral(".SYSTEM")),
                           ANZEIGE_FUNC_sSystemText(g_TIPP_iAnzZweiwege, g_TIPP_iAnzDreiwege, g_TIPP_nAnzKombiTippPlan, g_TIPP_iBasisGarantie, false));
        // Without a number of ways chosen beforehand the scope is 2; otherwise the one kept in the
        // global applies.
        m_iAnzeigeUmfang = g_SYSTEM_iAuswahlWege == 0 ? 2 : g_SYSTEM_iAnzeigeUmfang;
        head_->markScope(m_iAnzeigeUmfang);
        const bool show[5] = {false, g_SYSTEM_logZeigeVoll, g_SYSTEM_logZeigeStandard, g_SYSTEM_logZeigeProfi, g_SYSTEM_logZeigeEigen};
        for (int k = 1; k <= 4; ++k)
            head_->setKind(k, show[k]);
    } else {
        head_->setCaption(QStringLiteral("Übersicht über alle verfügbaren Systeme"));
        head_->hideTip();
        // With nothing stored, kinds 1 to 3 start ticked and kind 4, the own systems, does not.
        for (int k = 1; k <= 4; ++k)
            head_->setKind(k, INI_FUNC_iGetCheckBox(kOverviewChoice, QString::fromLatin1(kOverviewKinds[k]), k == 4 ? 0 : 1, g_WETTART_sUserIni) == 1);
    }
    // The upper limit is the number of main matches, kept within 1 to 15. A count of 0 or less
    // means 15, a count of 13 stays 13, and 20 becomes 15.
    head_->setUpRanges(std::clamp(g_WETTART_iAnzHauptspiele > 0 ? g_WETTART_iAnzHauptspiele : 15, 1, 15));
    head_->applyScope(m_iAnzeigeUmfang);
    head_->rememberRanges();
    // The stored text is read as a number and its fraction cut off. The range is not checked here;
    // SYSTEM_Rangspalten_Anzeigen later brings the value into 1 to 7.
    commands_->setRanks(core::CLngOrZero(core::Fix(core::Val(INI_FUNC_sGetString(kOverviewRanks, QStringLiteral("Gewinnfälle anzeigen bis Rang"), QStringLiteral("4"), g_MAIN_sProgrammIni)))));
    SYSTEMUEBERSICHT_Tabellen_Umschalten(); // the tables start hidden, the list wide
    SYSTEMUEBERSICHT_Eigensystem_Anzeigemodus_Markieren();
    head_->setLoading(false);
    loading_ = false;
}

// Each showing refreshes the window, so systems added or removed while it was hidden are picked
// up.
void frm3SystemUebersicht::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frm3SystemUebersicht::Form_Activate()
{
    // Has to come before the name is overwritten on the next line. On a return from the guarantee
    // window the list is not refilled, so its rows and selection stay as they were.
    m_logVonGarantieZurueck = g_MAIN_sFormName == QLatin1String("frm3Garantie");
    g_MAIN_sFormName = QStringLiteral("frm3SystemUebersicht");
    g_MAIN_sFensterTitel = QStringLiteral("Systemübersicht");
    g_MAIN_sFensterKZ = QStringLiteral("SÜ");
    ANZEIGE_Fenstertitel_Setzen(this, QStringLiteral("Systemübersicht"), false);
    if (!m_logVonGarantieZurueck) {
        SYSTEM_Systemliste_Füllen();
        // The ranges are locked in one case only: called from a tip with scope 1.
        head_->setRangesEnabled(!calledFromTip_ || head_->scope() != 1);
        const bool empty = list_->rows().empty();
        commands_->setLoadEnabled(!empty);
        // With no rows the list filling makes no row change, so the details of the previously
        // selected system would stay visible unless they are cleared here.
        if (empty) {
            tables_->clear();
            head_->showSystem(QString(), QString(), QString());
            head_->clearFolder();
            commands_->setGuaranteeEnabled(false);
        }
        list_->focusList();
    }
    // Runs on a return from the guarantee window too, and fits the window's width again.
    SYSTEM_Rangspalten_Anzeigen();
}

// Collects the ticked kinds and the ranges into one filter, shows the matching rows and then
// selects one. Kinds use indices 1 to 4 of the filter, as in the head panel.
void frm3SystemUebersicht::SYSTEM_Systemliste_Füllen()
{
    systems::ListFilter f;
    for (int k = 1; k <= 4; ++k)
        f.kinds[std::size_t(k)] = head_->kind(k);
    // The hint gets its turn before the list is cleared, so a click taken in that turn
    // cannot leave rows of a second filling behind.
    core::WindowProgress wait(this, nullptr, QStringLiteral("lblHinweisSystemDateien"));
    wait.setHint(QStringLiteral("Die Systeme werden eingelesen - bitte warten ..."));
    wait.setHintVisible(true);
    wait.processEvents();
    head_->fillRanges(f);
    const auto& k = f.kinds;
    list_->showRows(systems::systemListRows(f), systems::overviewTitle(k[1], k[2], k[3], k[4]), !calledFromTip_ || head_->scope() == 2);
    wait.setHintVisible(false);
    // This is a different hint from the waiting one: it appears when no kind is ticked at all, not
    // when the ticked kinds have no matching systems.
    list_->showEmptyHint(!(k[1] || k[2] || k[3] || k[4]));
    fitWidthToList();
    // The row handler is called directly with the selected row, so that the details and the tables
    // match the new list. An empty list has no row to select.
    if (!list_->rows().empty())
        gridSystemDateien_RowChange(list_->selectTipRow());
}

// The list's columns widen to their headings and contents; the window grows by what they then
// need beyond the list's room, within the screen, so that the last column stays whole (cut at
// the view's edge, "Systembezeichnung" read "System"); it is never narrower than its one width.
// Where the screen is too narrow (the most ranks shown), the list scrolls sideways.
void frm3SystemUebersicht::fitWidthToList()
{
    // Pending layout changes are carried out first, otherwise the widths measured below would be
    // those from before the columns or tables changed.
    if (QLayout* l = layout())
        l->activate();
    // The need is measured against the present view, so it is added to the present width and not
    // to baseWidth_. A window of 1040 pixels lacking 60 asks for 1100; if the screen allows only
    // 1080, it gets 1080.
    const int wanted = std::max(baseWidth_, width() + list_->widthBeyondView());
    const int fitting = widgets::sizeOnScreen(this, QSize(wanted, height())).width();
    if (fitting != width()) {
        setFixedSize(fitting, height());
        // The list must have its new width before keepLastColumnInView runs.
        if (QLayout* l = layout())
            l->activate();
        // Grown to the right beyond the screen, the window moves back onto it.
        if (const QScreen* screen = this->screen()) {
            // The window moves left by just the part that sticks out: with its right edge at 1950,
            // the screen's at 1919 and x at 900, it moves to 869. It does not go past the left
            // edge of the free area.
            const QRect free = screen->availableGeometry();
            if (frameGeometry().right() > free.right())
                move(std::max(free.left(), x() - (frameGeometry().right() - free.right())), y());
        }
    }
    list_->keepLastColumnInView();
}

void frm3SystemUebersicht::SYSTEM_Rangspalten_Anzeigen()
{
    // A value outside 1 to 7 is corrected and written back, for example 9 to 7. This uses the
    // quiet setter because ranksChanged leads back into this method.
    const int n = std::clamp(commands_->ranks(), 1, 7);
    if (n != commands_->ranks())
        commands_->setRanksQuietly(n);
    list_->showRankColumns(n);
    fitWidthToList();
}

// Takes over the row's data for the head, the commands and the tables. Rows count from 1, so row 1
// is rows[0]; a number outside the list changes nothing and the members keep the last valid
// system.
void frm3SystemUebersicht::gridSystemDateien_RowChange(int row)
{
    const auto& rows = list_->rows();
    if (row < 1 || row > int(rows.size()))
        return;
    const auto& s = rows[std::size_t(row - 1)];
    m_iSystemZW = s.twoWays;
    m_iSystemDW = s.threeWays;
    m_iSystemWege = s.twoWays + s.threeWays;
    // A full system is determined by its number of ways alone, so its base file is derived from
    // that, e.g. 7 for 4 two-ways and 3 three-ways, and the guarantee is always offered. Other
    // kinds need a .GAR file beside their own file for it.
    if (s.kind == systems::kFull) {
        commands_->setGuaranteeEnabled(true);
        m_sSystemDatei = systems::fullSystemBaseFile(m_iSystemWege);
        head_->showSystem(QStringLiteral("Systemart:"), QStringLiteral("VOLLSYSTEM"), systems::systemText(s));
        head_->showFolder(QString(), false);
    } else {
        m_sSystemDatei = s.path();
        commands_->setGuaranteeEnabled(platform::fileExists(systems::siblingPath(m_sSystemDatei, QStringLiteral(".GAR"))));
        head_->showSystem(g_SYSTEM_sTippArt[std::size_t(s.kind)] + QLatin1Char(':'), s.name, systems::systemText(s));
        head_->showFolder(platform::displayPath(s.folder), !calledFromTip_);
    }
    // Rows are loaded only while the tables are visible, which spares reading a file for each step
    // through the list. It comes last because the loading uses m_iSystemWege set above.
    if (tablesShown_)
        SYSTEMUEBERSICHT_Systemreihen_Laden();
}

// Expects gridSystemDateien_RowChange to have set m_iSystemWege for the current row. If there is
// no row or loading fails, the tables stay as prepare left them.
void frm3SystemUebersicht::SYSTEMUEBERSICHT_Systemreihen_Laden()
{
    const auto* s = list_->currentRow();
    tables_->prepare(m_iSystemWege, s ? systems::rowsText(s->rows) : QString());
    // Both structure arrays are cleared before loading, so that counts and percentages of the
    // previous system cannot remain.
    std::memset(g_SYSTEM_nStrukturAnzahl, 0, sizeof g_SYSTEM_nStrukturAnzahl);
    std::memset(g_SYSTEM_dStrukturProzent, 0, sizeof g_SYSTEM_dStrukturProzent);
    if (s && systems::loadSystemRows(*s))
        tables_->showRows();
}

// Flips the state with each call, so the call in Form_Load must happen exactly once. Row changes
// made while the tables were hidden loaded nothing, which is why showing them loads the current
// system.
void frm3SystemUebersicht::SYSTEMUEBERSICHT_Tabellen_Umschalten()
{
    tablesShown_ = !tablesShown_;
    tables_->setShown(tablesShown_);
    if (tablesShown_ && !list_->rows().empty())
        SYSTEMUEBERSICHT_Systemreihen_Laden();
}

void frm3SystemUebersicht::optAnzeigeUmfang_Click(int index)
{
    // The free ranges are kept only on the change into scope 1, before applyScope can alter them.
    // The old scope is needed for this test, so the member is set afterwards; a second click on 1
    // does not overwrite what was kept.
    if (index == 1 && m_iAnzeigeUmfang != 1)
        head_->keepFreeRanges();
    m_iAnzeigeUmfang = index;
    head_->applyScope(m_iAnzeigeUmfang);
    Form_Activate();
}

// All four ticks are written at each click, also in the tip role, although Form_Load reads them
// back only for the overview.
void frm3SystemUebersicht::chkSystemArt_Click()
{
    for (int k = 1; k <= 4; ++k)
        INI_SetCheckBox(kOverviewChoice, QString::fromLatin1(kOverviewKinds[k]), head_->kind(k) ? 1 : 0, g_WETTART_sUserIni);
    Form_Activate();
}

// Hands the selected system to the tip and closes the window. Only a system that differs from the
// plan needs the question, where No is the default; any answer but yes leaves the window open with
// nothing written.
void frm3SystemUebersicht::cmdSystemLaden_Click()
{
    const auto* s = list_->currentRow();
    if (!s)
        return;
    if (systems::differsFromPlan(*s)) {
        const QStringList lines{QStringLiteral("Das ausgewählte System entspricht nicht dem bisherigen Tipp-Plan."),
                                QStringLiteral("Wenn das System übernommen wird, wird der bestehende Tipp-Plan"),
                                QStringLiteral("gelöscht und ein Tipp-Plan mit dem ausgewählten System eingesetzt"),
                                QStringLiteral("und gleich an die ausgewählte Prognose angepasst. Evtl. passen"),
                                QStringLiteral("bestehende Filtereinstellungen jetzt nicht mehr - bitte überprüfen!"), QString(),
                                QStringLiteral("Soll dieses System in den Tipp eingesetzt werden?")};
        if (yvMsgBoxText(lines.join(QStringLiteral("\r\n")), vbYesNo | vbDefaultButton2, QStringLiteral("Abweichendes System in bestehenden Tipp einsetzen")) != vbYes)
            return;
    }
    // The answer is written before accept, so it is ready when the caller resumes.
    systems::writeSelectionAnswer(*s);
    accept();
}

void frm3SystemUebersicht::cmdGarantieTabelle_Click()
{
    const auto* s = list_->currentRow();
    if (!s)
        return;
    m_logVonGarantieZurueck = true;
    // The request has to be filled before the window opens. The flag for the outside call is
    // raised only around openWindow and lowered as soon as that returns, so that a later opening
    // from elsewhere does not find it set.
    systems::fillGuaranteeRequest(*s);
    // The guarantee window borrows the row matrix itself; the rows view here decodes its
    // rows from the row numbers and needs nothing of it.
    g_GARANTIE_logAufrufVonAussen = true;
    systems::openWindow(QStringLiteral("frm3Garantie"));
    g_GARANTIE_logAufrufVonAussen = false;
}

// Deletes the selected system with its companion files after a question that defaults to No.
void frm3SystemUebersicht::cmdSystemLöschen_Click()
{
    const auto* s = list_->currentRow();
    if (!s)
        return;
    QStringList lines{QString(), QStringLiteral("Wenn ein System gelöscht wird, werden auch alle damit verbundenen Dateien"),
                      QStringLiteral("gelöscht. Es handelt sich um die .SYSTEM, .INI, .GAR, .TXT und .PDF-Datei."),
                      QStringLiteral("Soll das ausgewählte System incl. den verbundenen Dateien gelöscht werden?")};
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 3), vbYesNo | vbDefaultButton2, QStringLiteral("Sicherheitsabfrage vor Löschung"))
        != vbYes)
        return;
    systems::deleteSystemFiles(*s);
    // Reads the list anew so the deleted system disappears. The row pointer s comes from the old
    // list and must not be used after this call.
    Form_Activate();
}
