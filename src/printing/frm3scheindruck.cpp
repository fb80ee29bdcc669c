/*
 * Runs the slip printing window: it joins the tip, the slip layout and the printer settings and
 * keeps its panels in step with them. Form_Activate reloads everything in a fixed order, first the
 * layout and its settings, then the tip, then the split into slips and the preview, and it runs
 * again after a change of state, layout or tip. The stored layout, the deck of rows and the split
 * are members that the print run reads through callbacks. Unsaved input is found by comparing a
 * text snapshot of the fields, while fine tuning is tracked separately. Both are asked about
 * before the window is left or another tip is loaded.
 */
#include "printing/frm3scheindruck.h"

#include "core/bettype_values.h"
#include "core/control_hints.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/recent_tips.h"
#include "core/startup_tables.h"
#include "core/utilities.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "core/typed_names.h"
#include "fixtures/fixture_list.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/print_target.h"
#include "printing/slip_layout_editor.h"
#include "printing/slip_print_panels.h"
#include "printing/slip_print_run.h"
#include "printing/slip_settings_panels.h"
#include "printing/tip_list_printout.h"
#include "systems/window_link.h"
#include "tipfiles/tip_file.h"
#include "tipfiles/tip_save.h"
#include "tipfiles/tipfiles_state.h"
#include "tipfiles/window_run.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"
#include "widgets/screen_fit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace printing;

const QString kSlipPdfPrinter = platform::pdfPrinterName();

namespace {

const QString kDruckSection = QStringLiteral("TIPPSCHEIN-DRUCK");

// Worked out on every call, because chooseState changes the state number while the window is open;
// a kept copy would lead to the keys of the previous state.
QString stateCode() { return slipStateCode(g_DRUCKEN_iAktBundesland); }

QString labelKey(int n) { return layoutLabelKey(g_WETTART_sLandKZ, g_DRUCKEN_iAktBundesland, n); }

} // namespace

frm3ScheinDruck::frm3ScheinDruck(QWidget* owner)
    : QDialog(owner), tip_(new SlipTipPanel(this)), preview_(new SlipPreviewPanel(this)), print_(new SlipPrintPanel(this)),
      lotteries_(new SlipLotteryPanel(this)), layout_(new SlipLayoutPanel(this)), printer_(new SlipPrinterPanel(SlipWindow::Print, this)),
      fineTuning_(new SlipFineTuningPanel(this))
{
    setObjectName(QStringLiteral("frm3ScheinDruck"));
    setWindowTitle(QStringLiteral("KelvoraIII - Tippscheindruck"));
    auto* top = new QHBoxLayout;
    top->addWidget(tip_, 3);
    top->addWidget(lotteries_, 1);
    top->addWidget(print_, 2);
    auto* settings = new QTabWidget(this);
    settings->setObjectName(QStringLiteral("tabEinstellungen"));
    settings->addTab(layout_, QStringLiteral("Bundesland/Layout"));
    settings->addTab(printer_, QStringLiteral("Druckereinstellungen"));
    settings->addTab(fineTuning_, QStringLiteral("Feinjustierungen"));
    settings->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(preview_, 1);
    box->addWidget(settings);
    resize(1180, 720);

    // The PDF printer is added behind the installed ones, so the list has an entry even on a
    // machine without a printer.
    QStringList printers = platform::installedPrinters();
    printers << kSlipPdfPrinter;
    printer_->setPrinters(printers);
    fineTuning_->setEditorAvailable(systems::windowAvailable(QStringLiteral("frm3Scheinparameter")));
    YV_ToolTips_Aus_Tags_Setzen(this, INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("ToolTipps anzeigen"), false, g_WETTART_sUserIni));
    // The first opening creates the user layouts from the bet type's standard slips and says so.
    m_logKeinDrucker = !createSlipLayoutsAndTell();
    // The run gets functions instead of values for the layout, split, path, layout number and
    // manual mode, because all of these change whenever a layout or tip is loaded. It is built
    // after the panels, whose pointers it receives.
    run_ = std::make_unique<SlipPrintRun>(SlipPrintRoles{
        this, tip_, preview_, print_, lotteries_, layout_, printer_, fineTuning_, kSlipPdfPrinter,
        [this]() -> const StoredSlipLayout& { return stored_; }, [this] { return split_; }, [this] { return tipPath_; },
        [this] { return layoutNr_; }, [this] { return manual_; },
        [this](int slip) { SCHEINDRUCK_AktuellerSchein_Setzen(slip); }, [this] { SCHEINDRUCK_Tippschein_Anzeigen(); }});
    // Filled before the signals are connected further down, so filling the list cannot set off
    // chooseState.
    layout_->setStates(slipStateChoices());

    // Items 1 and 2 are the file dialog and the tip overview. Recent tips come in through their
    // own signal as item 3 together with their path.
    connect(tip_, &SlipTipPanel::loadChosen, this, [this](int item) { loadTip(item, QString()); });
    connect(tip_, &SlipTipPanel::whereAsked, this, [this] {
        yvMsgBoxText(platform::displayPath(YV_FUNC_sOrdner(tipPath_)), vbOKOnly, QStringLiteral("Speicherort des Tipps: ") + YV_FUNC_sDateiname(tipPath_));
    });
    connect(tip_, &SlipTipPanel::recentChosen, this, [this](const QString& path) { loadTip(3, path); });
    // The recent tips are listed afresh each time the load menu opens.
    connect(tip_, &SlipTipPanel::loadMenuOpening, this, [this] { tip_->setRecentTips(recentTipMenuItems()); });
    connect(preview_, &SlipPreviewPanel::slipChosen, this, &frm3ScheinDruck::SCHEINDRUCK_AktuellerSchein_Setzen);
    connect(preview_, &SlipPreviewPanel::slipNumberEntered, this, [this] {
        print_->focusSinglePrint();
        run_->singlePrint();
    });
    connect(preview_, &SlipPreviewPanel::boxClicked, this, &frm3ScheinDruck::clickBox);
    connect(print_, &SlipPrintPanel::singlePrint, this, [this] { run_->singlePrint(); });
    connect(print_, &SlipPrintPanel::serialItem, this, [this](int item) {
        if (item == 1)
            run_->serialPrint();
        else if (item == 2)
            DRUCKEN_Tippliste_Drucken(this);
        else
            DRUCKEN_Tippliste_Als_PDF_Speichern(this);
    });
    connect(print_, &SlipPrintPanel::stopRequested, this, [this] { run_->requestStop(); });
    connect(print_, &SlipPrintPanel::rangeLeft, this, &frm3ScheinDruck::rangeLeft);
    // leaveAsks comes before anything else: a Cancel there leaves this window open and the globals
    // unchanged. With activated_ cleared, closeEvent goes past its own question, which would
    // otherwise come a second time.
    connect(print_, &SlipPrintPanel::toTipWindow, this, [this] {
        if (!leaveAsks())
            return;
        g_MAIN_sFensterKZ = QStringLiteral("TP");
        g_MAIN_sFensterTitel = QStringLiteral("Tipp-Plan und Tipp-Basis");
        activated_ = false; // closes without asking again
        hide();
        systems::openWindow(QStringLiteral("frm3TippErstellung"));
        close();
    });
    connect(print_, &SlipPrintPanel::closeRequested, this, [this] {
        if (leaveAsks()) {
            activated_ = false;
            close();
        }
    });
    // The lottery marks are shown in two panels. A change here is copied to the defaults of the
    // printer panel; a click on a default takes the opposite way, toggling the mark first and then
    // copying all marks back.
    connect(lotteries_, &SlipLotteryPanel::marksChanged, this, [this](const LotteryMarks& marks) {
        printer_->setLotteryDefaults(marks);
        SCHEINDRUCK_Speicherzustand_Anzeigen();
    });
    connect(layout_, &SlipLayoutPanel::stateChosen, this, &frm3ScheinDruck::chooseState);
    connect(layout_, &SlipLayoutPanel::layoutChosen, this, &frm3ScheinDruck::chooseLayout);
    connect(layout_, &SlipLayoutPanel::saveClicked, this, &frm3ScheinDruck::saveOrReset);
    connect(layout_, &SlipLayoutPanel::labelLeft, this, &frm3ScheinDruck::SCHEINDRUCK_Speicherzustand_Anzeigen);
    // Form_Activate reads layout, settings and tip again from what is stored, which drops the
    // edits that the user has just agreed to discard.
    connect(layout_, &SlipLayoutPanel::resetClicked, this, [this] {
        if (askDiscardChanges())
            Form_Activate();
    });
    connect(printer_, &SlipPrinterPanel::changed, this, &frm3ScheinDruck::SCHEINDRUCK_Speicherzustand_Anzeigen);
    connect(printer_, &SlipPrinterPanel::rowsPerSlipChanged, this, &frm3ScheinDruck::SCHEINDRUCK_Scheinaufteilung_Aktualisieren);
    // The recount shows the first slip again.
    connect(printer_, &SlipPrinterPanel::rowsPerSlipStepped, this, &frm3ScheinDruck::SCHEINDRUCK_Scheinaufteilung_Aktualisieren);
    connect(printer_, &SlipPrinterPanel::lotteryDefaultClicked, this, [this](int box) {
        lotteries_->toggle(box);
        printer_->setLotteryDefaults(lotteries_->marks());
        SCHEINDRUCK_Speicherzustand_Anzeigen();
    });
    connect(printer_, &SlipPrinterPanel::slipNumberTicked, this, &frm3ScheinDruck::slipNumberTicked);
    connect(printer_, &SlipPrinterPanel::stepChosen, fineTuning_, &SlipFineTuningPanel::setStep);
    connect(fineTuning_, &SlipFineTuningPanel::changed, this, &frm3ScheinDruck::SCHEINDRUCK_Speicherzustand_Anzeigen);
    connect(fineTuning_, &SlipFineTuningPanel::safeClicked, this, [this] {
        const QString text = messageText({QStringLiteral("Wenn aufgrund den Feinjustierungen der Tippschein ordnungsgemäß bedruckt"),
                                        QStringLiteral("worden ist, sollten diese Einstellungen festgehalten werden. Dabei werden"),
                                        QStringLiteral("die Feinjustierungswerte auf die bisherigen Druckparameter übertragen. Die"),
                                        QStringLiteral("Druckparameter und die evtl. neu errechneten Druckpositionen werden ge- "),
                                        QStringLiteral("speichert und die Feinjustierungswerte auf Null gestellt.\r\n"),
                                        QStringLiteral("Sollen die Feinjustierungswerte übernommen werden?")});
        if (yvMsgBoxText(text, vbYesNo, QStringLiteral("Feinjustierungen in Druckeinstellungen übernehmen")) == vbYes)
            SCHEINDRUCK_Feinjustierung_Übernehmen();
    });
    connect(fineTuning_, &SlipFineTuningPanel::testPrint, this, [this] { run_->testPrint(); });
    // The same order as on the way to the tip window: ask, clear activated_, hide, open the other
    // window, close this one.
    connect(fineTuning_, &SlipFineTuningPanel::toLayoutEditor, this, [this] {
        if (!leaveAsks())
            return;
        activated_ = false;
        hide();
        systems::openWindow(QStringLiteral("frm3Scheinparameter"));
        close();
    });
}

// Defaulted here, where SlipPrintRun is a complete type, as the destruction of run_ needs it.
frm3ScheinDruck::~frm3ScheinDruck() = default;

void frm3ScheinDruck::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The flag limits the loading to the first show after a close. A window that is merely shown
    // again keeps its tip and the unsaved input.
    if (!activated_) {
        activated_ = true;
        Form_Activate();
        // Tall enough for every game of the slip where the screen has the room; above the main
        // window's status bar the window's keeper lowers it, and the last games scroll. Sized
        // before the window system shows it, with the least heights of the grids just built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (QLayout* l = layout()) {
            l->activate();
            // The height needed is the least height of the layout plus that of the games still
            // hidden by scrolling. With 600 and 150 that makes 750, so the window of 720 grows;
            // one that is already taller is left alone.
            const int whole = std::max(minimumHeight(), l->totalMinimumSize().height()) + preview_->scrolledGamesHeight();
            if (height() < whole)
                resize(widgets::sizeOnScreen(this, QSize(width(), whole)));
        }
    }
}

void frm3ScheinDruck::closeEvent(QCloseEvent* event)
{
    // A serial print runs inside this window: it ends through its stop button.
    if (run_->running()) {
        event->ignore();
        return;
    }
    // The window's own close box asks like the close button.
    if (activated_ && isVisible() && !leaveAsks()) {
        event->ignore();
        return;
    }
    // Cleared so that the next show runs Form_Activate again and picks up what other windows have
    // changed meanwhile.
    activated_ = false;
    QDialog::closeEvent(event);
}

bool frm3ScheinDruck::leaveAsks()
{
    // The fine tuning is asked about first, and a Cancel there skips the second question. The
    // result is false only after a Cancel; an answer of No also lets the user leave.
    return SCHEINDRUCK_FUNC_logFeinjustierungen_Speichern() && SCHEINDRUCK_FUNC_logDruckereinstellungen_Speichern();
}

// Besides the first show, this serves each change of state, layout or tip, so all that depends on
// them must be reached from here.
void frm3ScheinDruck::Form_Activate()
{
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Tippscheindruck");
    g_MAIN_sFensterKZ = QStringLiteral("TD");
    ANZEIGE_Fenstertitel_Setzen(this, QStringLiteral("Tippscheindruck"));
    if (m_logKeinDrucker) {
        tellSlipPrintingImpossible();
        activated_ = false;
        // Queued because this can run inside showEvent: the dialog is rejected only once that
        // event is finished. activated_ is already false by then, so no question about saving
        // appears.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    layout_->showBetType(g_WETTART_sLandname, g_WETTART_sLandKZ, g_WETTART_iAnzSpiele, g_WETTART_logDeutsch);
    SCHEINDRUCK_Layout_Einlesen();

    // Only the file names are compared, not the folders, so the same list in the archive and in
    // the current folder counts as equal.
    const QString current = YV_FUNC_sDateiname(SPIELPLAN_FUNC_sAktualitätspfad(1));
    const QString ofTip = YV_FUNC_sDateiname(SPIELPLAN_FUNC_sArchivdatei());
    // Without a current fixture list there is nothing to compare the tip's list with.
    if (split_.rows > 0 && !current.isEmpty() && !ofTip.isEmpty() && current != ofTip)
        yvMsgBoxText(messageText({QStringLiteral("ACHTUNG: Der Druck der Tippscheine für diesen Tipp ist evtl. ungewollt,"),
                                QStringLiteral("denn der aktuelle Spielplan ist: ") + current + QStringLiteral("."),
                                QStringLiteral("Der Spielplan im Tipp ist hingegen: ") + ofTip}),
                     vbOKOnly, QStringLiteral("Warnung - Der Tipp enthält nicht den aktuellen Spielplan!"));
}

void frm3ScheinDruck::SCHEINDRUCK_Layout_Einlesen()
{
    // Printing and lottery marks stay off while data is being loaded. SCHEINDRUCK_Anzahlen_Setzen
    // switches them on again, and only if there is at least one slip.
    print_->setPrintEnabled(false);
    lotteries_->setEnabled(false);
    layout_->setState(MAIN_FUNC_sAktuellesBundesland());
    // Each state remembers its own layout number. The state must therefore be set before this
    // line; a missing entry gives layout 1.
    int n = INI_FUNC_iGetInteger(kDruckSection, QStringLiteral("Aktuelles Layout ") + stateCode(), 1, g_WETTART_sUserIni);
    if (n < 1 || n > 4) {
        n = 1;
        yvMsgBoxText(QStringLiteral("iAktLayout Nr war ungültig"));
    }
    layoutNr_ = n;
    layout_->setLayout(n);
    for (int i = 1; i <= 4; ++i)
        layout_->setLabel(i, INI_FUNC_sGetString(kDruckSection, labelKey(i), QString(), g_WETTART_sUserIni));
    stored_ = readCheckedSlipLayout(n, QStringLiteral("Es wird mit den Standardwerten gedruckt; die Datei bleibt unverändert."));
    if (g_WETTART_sLandKZ == QLatin1String("AT")) {
        // The Austrian slip has a row for every game number of the season's lists.
        YV_Spielnummern_Vorbelegen();
        QStringList numbers;
        for (int j = 1; j <= kMaxSlipGames; ++j)
            numbers << g_SPIELPLAN_sSpielnummer[std::size_t(j)];
        spreadGamesByNumber(stored_.positions, stored_.layout.nStreckeSpiele, g_WETTART_iAnzSpiele, numbers);
    }
    // The copy is what SCHEINDRUCK_FUNC_logFeinjustierungen_Speichern goes back to on No. It is
    // taken after the spreading by game numbers, so going back does not undo that.
    loaded_ = stored_;

    // On the first pass tipPath_ is still empty, since the tip is read further down; the name of
    // the current tip stands in for it.
    const SlipPrintSettings st =
        presetPrintSettings(stored_.settings, YV_FUNC_sDateiname(tipPath_.isEmpty() ? g_TIPP_sAktTippMitPfad : tipPath_));
    // Must come before the tip is read: the split into slips takes the rows per slip from this
    // panel.
    printer_->setSettings(st, stored_.layout.nAnzTippfelder);
    lotteries_->setMarks(st.logZusatzJa);
    fineTuning_->clear();
    fineTuning_->setStep(printer_->step());
    SCHEINDRUCK_Tipp_Einlesen();
    // Taken after all fields are filled, so that the values preset above do not count as changes
    // by the user.
    inputState_ = SCHEINDRUCK_FUNC_sEingabenStand();
    SCHEINDRUCK_Speicherzustand_Anzeigen();
}

void frm3ScheinDruck::slipNumberTicked(bool on)
{
    if (!on)
        return;
    const QString prog = g_MAIN_sProgrammIni;
    QString text;
    bool set = false;
    // Two options can supply the text. If both are on, the file name replaces the fixed text; if
    // neither is on, the field keeps what it holds. Without entries in the ini file, the file name
    // is used.
    if (INI_FUNC_logGetBoolean(QStringLiteral("DRUCKEN"), QStringLiteral("Text und Scheinnummer drucken"), false, prog)) {
        text = INI_FUNC_sGetString(QStringLiteral("DRUCKEN"), QStringLiteral("Scheintext"), QString(), prog);
        set = true;
    }
    if (INI_FUNC_logGetBoolean(QStringLiteral("DRUCKEN"), QStringLiteral("Dateiname und Scheinnummer drucken"), true, prog)) {
        text = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(tipPath_.isEmpty() ? g_TIPP_sAktTippMitPfad : tipPath_));
        // A limit of 0 or less means no cut. With the default of 30, a name of 35 characters loses
        // its last five.
        const int most = INI_FUNC_nGetLong(QStringLiteral("DRUCKEN"), QStringLiteral("Dateiname Maximal-Stellen"), 30, prog);
        if (most > 0)
            text = text.left(most);
        set = true;
    }
    if (set)
        printer_->setSlipNumberText(text);
}

void frm3ScheinDruck::SCHEINDRUCK_Tipp_Einlesen()
{
    // Manual mode ends with every reading, so the first click on a box asks again.
    manual_ = false;
    // Without a chosen path the current tip is used, and without that the first entry of the tip
    // history. The path may still be empty afterwards; the deck then stays without rows.
    if (tipPath_.isEmpty())
        tipPath_ = !g_TIPP_sAktTippMitPfad.isEmpty() ? g_TIPP_sAktTippMitPfad : TIPPDATEI_FUNC_sTipphistoryEintrag(0);
    // Emptied first, so that a tip that is missing or cannot be read leaves no rows of the
    // previous one to print.
    deck_ = SlipDeck{};
    deck_.games = g_WETTART_iAnzSpiele;
    SlipSigns signs{g_WETTART_iAnzSpiele, g_WETTART_iAnzHauptspiele, g_WETTART_sLandKZ == QLatin1String("AT"),
                    stored_.layout.m_sSuperspielReihenfolge};
    if (!tipPath_.isEmpty() && !tipPath_.contains(QLatin1Char('*'))) {
        // The tip in memory is printed as it is; another tip is read (and so becomes the current one).
        const bool inMemory = tipFilesState.loadedFrom.compare(tipPath_, Qt::CaseInsensitive) == 0 && g_TIPP_nAnzKombiTippPlan > 0;
        bool haveRows = inMemory;
        if (!inMemory && platform::fileExists(tipPath_)) {
            tipfiles::WindowRun run(this);
            haveRows = TIPPDATEI_Tipp_Einlesen(run, tipfiles::frameLockOf(run), tipPath_, g_WETTART_iAnzSpiele, true);
            run.setBarVisible(false);
            run.setHintVisible(false);
            // The names of the current tip change only after a successful reading, so a failed one
            // does not put its name there.
            if (haveRows) {
                g_TIPP_sAktTippMitPfad = core::storedName(tipPath_);
                g_TIPP_sAktTippOhnePfad = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(tipPath_));
                TIPPDATEI_Dateiname_In_Statusleiste();
            }
        }
        if (haveRows)
            deck_ = slipDeck(vvTipp, vvPosNr, g_TIPP_nAnzKombiTippPlan, signs);
    }
    QString event = QStringLiteral("unbekannt (kein Tipp geladen)");
    if (deck_.rows > 0) {
        event = g_SPIELPLAN_sVAKennung + QStringLiteral(" vom ") + g_SPIELPLAN_sVABeginnDatum;
        if (!g_SPIELPLAN_sVAEndeDatum.isEmpty())
            event += QStringLiteral(" - ") + g_SPIELPLAN_sVAEndeDatum;
    }
    tip_->showTip(tipPath_, event);
    // The grid is built before the fixtures are filled in, and the counts are set before a slip is
    // chosen, because the choice is clamped to the number of slips.
    preview_->build(stored_.layout.nAnzTippfelder, signs);
    preview_->fillFixtures();
    SCHEINDRUCK_Anzahlen_Setzen();
    SCHEINDRUCK_AktuellerSchein_Setzen(split_.slips() > 0 ? 1 : 0);
}

void frm3ScheinDruck::SCHEINDRUCK_Anzahlen_Setzen()
{
    split_.rows = deck_.rows;
    split_.perSlip = printer_->rowsPerSlip();
    // With 5 slips the range runs from 1 to 5 and the preview starts at slip 1. With none every
    // bound is 0 and printing is off, so callers must set the current slip again after this.
    const int S = split_.slips();
    tip_->showCounts(split_.rows, S);
    print_->setRange(S, S > 0 ? 1 : 0, S);
    preview_->setSlipLimits(S > 0 ? 1 : 0, S, S > 0 ? 1 : 0);
    print_->setPrintEnabled(S > 0);
    lotteries_->setEnabled(S > 0);
}

void frm3ScheinDruck::SCHEINDRUCK_AktuellerSchein_Setzen(int slip)
{
    const int S = split_.slips();
    // Any number is accepted: with 5 slips, 9 becomes 5, and without slips the result is 0. The
    // end of the print range moves only when the new start has passed it, so start 4 with end 2
    // gives 4 to 4.
    const int c = std::clamp(slip, S > 0 ? 1 : 0, S);
    preview_->setSlipLimits(S > 0 ? 1 : 0, S, c);
    print_->setFrom(c);
    if (c > print_->to())
        print_->setTo(c);
    SCHEINDRUCK_Tippschein_Anzeigen();
}

void frm3ScheinDruck::SCHEINDRUCK_Tippschein_Anzeigen()
{
    // Slip 0 stands for no slips at all, and the preview is left as it is.
    const int c = preview_->currentSlip();
    if (c <= 0)
        return;
    // A layout without a field count is shown with 12 fields.
    const int fields = stored_.layout.nAnzTippfelder > 0 ? stored_.layout.nAnzTippfelder : 12;
    preview_->showSlip(slipPreview(deck_, split_, c, fields), previewCaption(tip_->tipName(), c, split_));
}

// Rows per slip change the number of slips and so also the current one. The counts come first,
// then the grid, and last the slip, which needs both.
void frm3ScheinDruck::SCHEINDRUCK_Scheinaufteilung_Aktualisieren()
{
    SCHEINDRUCK_Anzahlen_Setzen();
    SlipSigns signs{g_WETTART_iAnzSpiele, g_WETTART_iAnzHauptspiele, g_WETTART_sLandKZ == QLatin1String("AT"),
                    stored_.layout.m_sSuperspielReihenfolge};
    preview_->build(stored_.layout.nAnzTippfelder, signs);
    SCHEINDRUCK_AktuellerSchein_Setzen(preview_->currentSlip());
    SCHEINDRUCK_Speicherzustand_Anzeigen();
}

QString frm3ScheinDruck::SCHEINDRUCK_FUNC_sEingabenStand() const
{
    // One text made of the printer fields and the four labels. It serves only for the comparison
    // with inputState_, so a new field that is to be saved must be part of it, or its change goes
    // unnoticed.
    QString s = printer_->inputState();
    for (int n = 1; n <= 4; ++n)
        s += layout_->label(n);
    return s;
}

void frm3ScheinDruck::SCHEINDRUCK_Speicherzustand_Anzeigen()
{
    // The snapshot does not cover the fine tuning, which is therefore checked separately.
    const bool changed = SCHEINDRUCK_FUNC_sEingabenStand() != inputState_ || fineTuning_->anySet();
    layout_->showSaveState(changed, layoutNr_, g_WETTART_logDeutsch);
}

void frm3ScheinDruck::chooseState(const QString& text)
{
    if (!g_WETTART_logDeutsch)
        return;
    const int nr = YV_FUNC_iBundeslandNr(text);
    // Number and text must both agree before the choice counts as unchanged; otherwise the stored
    // name is put back into the field below.
    if (nr == g_DRUCKEN_iAktBundesland && text == g_DRUCKEN_sBundesland[std::size_t(nr)])
        return;
    // Set before Form_Activate, because the ini keys for layout and labels are built from this
    // number.
    g_DRUCKEN_iAktBundesland = nr;
    layout_->setState(g_DRUCKEN_sBundesland[std::size_t(nr)]);
    INI_SetInteger(kDruckSection, QStringLiteral("Aktuelles Bundesland NR"), nr, g_WETTART_sUserIni);
    Form_Activate();
}

void frm3ScheinDruck::chooseLayout(int n)
{
    if (n == layoutNr_)
        return;
    // The number travels through the ini file: the reload reads it from there, so it has to be
    // written first.
    INI_SetInteger(kDruckSection, QStringLiteral("Aktuelles Layout ") + stateCode(), n, g_WETTART_sUserIni);
    Form_Activate();
}

void frm3ScheinDruck::saveOrReset(bool changed)
{
    if (changed) {
        // With changes the button saves both parts, and a Cancel at the fine tuning also leaves
        // out the settings. Without changes it offers the standard values for the current layout
        // instead.
        if (SCHEINDRUCK_FUNC_logFeinjustierungen_Speichern())
            SCHEINDRUCK_FUNC_logDruckereinstellungen_Speichern();
        return;
    }
    if (!askReadStandardValues())
        return;
    if (copyStandardLayout(layoutNr_))
        Form_Activate();
}

bool frm3ScheinDruck::SCHEINDRUCK_FUNC_logFeinjustierungen_Speichern()
{
    if (!fineTuning_->anySet())
        return true;
    const int answer = yvMsgBoxText(messageText({QStringLiteral("Es sind Werte für die Feinjustierung eingegeben worden. Nur"),
                                               QStringLiteral("wenn diese Werte für ein gutes Druckergebnis gesorgt haben,"),
                                               QStringLiteral("ist eine Speicherung sinnvoll!\r\n"),
                                               QStringLiteral("Sollen diese Angaben übernommen und gespeichert werden?")}),
                                    vbYesNoCancel, QStringLiteral("Feinjustierungen speichern"));
    if (answer == vbCancel)
        return false;
    if (answer == vbYes) {
        SCHEINDRUCK_Feinjustierung_Übernehmen();
    } else {
        // No puts back the geometry and the positions as loaded. The printer settings are left out
        // on purpose of the next question, which deals with them.
        stored_.layout = loaded_.layout;
        stored_.positions = loaded_.positions;
        fineTuning_->clear();
    }
    return true;
}

bool frm3ScheinDruck::SCHEINDRUCK_FUNC_logDruckereinstellungen_Speichern()
{
    if (SCHEINDRUCK_FUNC_sEingabenStand() == inputState_)
        return true;
    const int answer = yvMsgBoxText(messageText({QStringLiteral("Sollen die Drucker-Einstellungen für das Layout Nr. %1 gespeichert werden?").arg(layoutNr_),
                                               QStringLiteral("Bei [Nein] wird der bisher gespeicherte Zustand wieder eingelesen.")}),
                                    vbYesNoCancel, QStringLiteral("Drucker-Einstellungen wurden geändert"));
    if (answer == vbCancel)
        return false;
    if (answer == vbYes) {
        // A layout saved without a label takes the name of its printer, so that the choice of
        // layouts shows something for it.
        if (layout_->label(layoutNr_).isEmpty()) {
            layout_->setLabel(layoutNr_, printer_->settings().sScheindrucker);
            tellLabelFilledIn();
        }
        DRUCKEN_Benutzereinstellungen_Schreiben(printer_->settings(), slipSection(kSectionSettings, g_WETTART_sLandKZ, g_DRUCKEN_iAktBundesland, layoutNr_),
                                                g_WETTART_sUserIni);
        for (int n = 1; n <= 4; ++n)
            INI_SetString(kDruckSection, labelKey(n), layout_->label(n), g_WETTART_sUserIni);
        // The chosen layout of every state, one piece per state index 0..16.
        const QString listKey = QStringLiteral("Layout aktuell ") + g_WETTART_sLandKZ;
        // One number per state, separated by semicolons. A short or empty list is filled up with
        // layout 1, and mid cuts a longer one to 17. For state 3 and layout 2, the fourth piece
        // becomes 2 and the others stay.
        QStringList chosen = INI_FUNC_sGetString(kDruckSection, listKey, QString(), g_WETTART_sUserIni).split(QLatin1Char(';'));
        while (chosen.size() < 17)
            chosen << QStringLiteral("1");
        chosen[std::clamp(g_DRUCKEN_iAktBundesland, 0, 16)] = QString::number(layoutNr_);
        INI_SetString(kDruckSection, listKey, chosen.mid(0, 17).join(QLatin1Char(';')), g_WETTART_sUserIni);
        stored_.settings = printer_->settings();
        // A new snapshot after saving, otherwise the same input would be reported as changed
        // again.
        inputState_ = SCHEINDRUCK_FUNC_sEingabenStand();
    } else {
        // No reads the whole layout again, and the tip with it, which also ends manual mode.
        SCHEINDRUCK_Layout_Einlesen();
    }
    SCHEINDRUCK_Speicherzustand_Anzeigen();
    return true;
}

void frm3ScheinDruck::SCHEINDRUCK_Feinjustierung_Übernehmen()
{
    // True for a slip with 13 main games and at least one more, whose extra games are placed by a
    // rule of their own in the calculation.
    const bool superGap = g_WETTART_iAnzSpiele > 13 && g_WETTART_iAnzHauptspiele == 13;
    const SlipPositionResult r = computeSlipPositions(stored_.layout, stored_.positions, fineTuning_->corrections(), PositionUse::Print, superGap);
    // A layout with a parameter error, a count or distance of 0 included, is not overwritten (taken
    // over, its positions would lose the tuning); the values stay for another try.
    if (!r.ok || r.zero) {
        yvMsgBoxText(r.error, vbOKOnly, parameterErrorTitle(r));
        return;
    }
    tScheinLayout L = r.layout;
    // The distances keep their stored values: the stretch lives in the stored positions.
    L.nStreckeSpiele = stored_.layout.nStreckeSpiele;
    L.nStreckeTippfelder = stored_.layout.nStreckeTippfelder;
    L.nKästchenBreite = stored_.layout.nKästchenBreite;
    L.nAbstandTippkz = stored_.layout.nAbstandTippkz;
    // Boxes placed by hand keep their stretched places.
    for (int b = 0; b < kSlipBoxes; ++b)
        if (L.boxes[std::size_t(b)].nManuell) {
            L.boxes[std::size_t(b)].nPosOben = r.top[std::size_t(b)];
            L.boxes[std::size_t(b)].nPosLinks = r.left[std::size_t(b)];
        }
    DRUCKEN_Eingabewerte_Schreiben(L, slipSection(kSectionGeometry, g_WETTART_sLandKZ, g_DRUCKEN_iAktBundesland, layoutNr_), g_WETTART_sUserIni);
    DRUCKEN_Druckparameter_Schreiben(L, r.positions, slipSection(kSectionPositions, g_WETTART_sLandKZ, g_DRUCKEN_iAktBundesland, layoutNr_),
                                     g_WETTART_sUserIni);
    // Stored and loaded state both take the new values before the tuning is cleared. If the tuning
    // stayed, the next calculation would add it to positions that already contain it.
    stored_.layout = L;
    stored_.positions = r.positions;
    loaded_ = stored_;
    fineTuning_->clear();
    // The mark goes only into the ini file. The label field and the snapshot stay as they are, so
    // this alone does not show up as a change.
    if (layout_->label(layoutNr_).isEmpty())
        INI_SetString(kDruckSection, labelKey(layoutNr_), QStringLiteral("<angelegt>"), g_WETTART_sUserIni);
    SCHEINDRUCK_Speicherzustand_Anzeigen();
}

void frm3ScheinDruck::loadTip(int item, const QString& recent)
{
    // Asked before any dialog opens; after a Cancel the present tip stays loaded.
    if (!leaveAsks())
        return;
    QString chosen;
    if (item == 1) {
        platform::FileDialogRequest request;
        request.title = QStringLiteral("Öffnen...");
        request.filter = QStringLiteral("*.TIPP|*.TIPP|");
        request.startFolder = g_WETTART_sTippOrdner;
        chosen = platform::askFileName(request, this).toUpper();
        // A name with .INI is accepted if a .TIPP file of the same name exists: PLAN.INI becomes
        // PLAN.TIPP. The test relies on the path having been turned into capitals just before.
        if (chosen.contains(QLatin1String(".INI"))) {
            const QString asTip = QString(chosen).replace(QStringLiteral(".INI"), QStringLiteral(".TIPP"));
            if (!platform::fileExists(asTip)) {
                yvMsgBoxText(QStringLiteral("Eine KelvoraIII-Tippdatei muss die Datei-Endung: .TIPP haben."), 6,
                             QStringLiteral("Unzulässige Tippdatei"));
                return;
            }
            chosen = asTip;
        }
    } else if (item == 2) {
        systems::openWindow(QStringLiteral("frm3TippUebersicht"));
        g_MAIN_logTippFensterOeffnen = false;
        // The overview window hands its choice back through this global path. If no such file
        // exists, nothing is loaded.
        if (!platform::fileExists(g_TIPP_sAktTippMitPfad))
            return;
        TIPPDATEI_Tipphistory_Aktualisieren(true);
        chosen = g_TIPP_sAktTippMitPfad;
    } else {
        chosen = recent.toUpper();
    }
    // An empty path means that the dialog was cancelled or the recent entry had none.
    if (chosen.isEmpty())
        return;
    tipPath_ = chosen;
    Form_Activate();
}

void frm3ScheinDruck::clickBox(int game, int column)
{
    if (!manual_) {
        // The first click only asks for manual mode and crosses nothing, whatever the answer;
        // crosses are set from the next click on.
        if (yvMsgBox(QStringLiteral("TD-MSG: SCHEINDRUCK MANUELLER MODUS"), vbYesNo) == vbYes)
            manual_ = true;
        return;
    }
    // The change is made on a copy that is shown only if crossByHand accepts it. deck_ is not
    // touched, so drawing the slip again from the deck brings back the crosses of the tip.
    SlipPreview p = preview_->preview();
    if (crossByHand(p, game, column))
        preview_->showSlip(p, QString());
}

void frm3ScheinDruck::rangeLeft(bool fromField)
{
    const int S = split_.slips();
    const int lo = S > 0 ? 1 : 0;
    if (fromField) {
        // The field that was left wins and the other one follows. With 5 slips, a start of 7
        // becomes 5, and an end of 3 is raised to 5.
        const int v = std::clamp(print_->from(), lo, S);
        if (print_->to() < v)
            print_->setTo(v);
        SCHEINDRUCK_AktuellerSchein_Setzen(v);
    } else {
        const int v = std::clamp(print_->to(), lo, S);
        print_->setTo(v);
        if (print_->from() > v)
            print_->setFrom(v);
        // The preview follows only if its slip lies behind the new end: with slip 4 shown and an
        // end of 2, slip 2 appears. This also sets the start of the range to 2.
        if (preview_->currentSlip() > v)
            SCHEINDRUCK_AktuellerSchein_Setzen(v);
    }
}

