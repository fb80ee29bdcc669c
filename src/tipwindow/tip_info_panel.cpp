// The INFO frame of the tip window: its views, view buttons, choice frames and wide layout.
#include "tipwindow/tip_info_panel.h"
#include "tipplan/plan_grid_support.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "evaluation/hit_balance_view.h"
#include "evaluation/row_lists.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/tip_slips_view.h"
#include "filters/open_matches_grid.h"
#include "filters/structure_count.h"
#include "filters/structure_grid.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "platform/path_resolver.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frame_columns.h"
#include "tipwindow/frame_switches.h"
#include "tipwindow/size_picture.h"
#include "tipwindow/typing_rule.h"
#include "tipwindow/window_display.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/popup_menu.h"
#include "widgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The caption of cmdOffeneSpiele is also its state: with kOffeneSpiele the tip rows are on show
// and a click brings the open matches, with kTippreihen it is the other way round. viewShown and
// the two STRUKTUR methods for the open matches compare the button's text with these constants, so
// captions and comparisons must change together.
const QString kOffeneSpiele = QStringLiteral("Offene Spiele");
const QString kTippreihen = QStringLiteral("Tippreihen");
const QString kInfoDisplaySection = QStringLiteral("DARSTELLUNG");

// Places of the frame in twips: normal and wide, and what the tip-rows grid leaves of it.
constexpr int kNormalLeft = tipwindow::frameColumns::kMiddleLeft, kNormalWidth = tipwindow::frameColumns::kMiddleWidth, kNormalMargin = 240;
// The margin is taken off in twips before the conversion to pixels: 15015 - 185 leaves the
// tip-rows grid 14830 twips in the wide frame.
constexpr int kWideLeft = 60, kWideWidth = 15015, kWideMargin = 185;
// One size for the choice frames built here and for the two handed in by setPrognosisView and
// setFilterView: they lie on top of each other at 0,0 of picMittelGridAuswahl, so they must cover
// the same area.
constexpr int kChoiceWidth = 3915, kChoiceHeight = 1440;

// The middle-frame views by the order of their buttons.
const char* const kInfoViews[] = {"prognose", "struktur", "filter", "tippreihen", "tippscheine", "trefferbilanz"};

// The index is the stage number used throughout: the option's suffix, the argument of the click
// handlers and the value given to setView. A caption moved here without its stage would label the
// wrong rows; 5 is the removed rows, 6 the played ones.
const char16_t* const kStageCaptions[] = {u"Tipps vor Filterungen", u"nach TZ", u"nach GT", u"nach SP",
                                          u"nach RK", u"entfernte Tippreihen", u"gespielte Tippreihen"};

const char16_t* const kWideItems[] = {u"Anzeige im INFO-Fenster - nur Anzeige der Tippreihen",
                                      u"Erweiterte Anzeige ab INFO-Fenster incl. Spiel-Plan",
                                      u"Anzeige über den gesamten Fensterbereich"};

// Without a group the option is exclusive with the other ungrouped radio buttons of the same
// parent. A second set of options in one frame therefore needs a group of its own, or picking from
// one set would uncheck the other.
QRadioButton* infoOption(const QString& name, const QString& caption, QButtonGroup* group, QWidget* parent)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    if (group)
        group->addButton(o);
    return o;
}

// The seven stage options of a choice frame, named prefix_0 .. prefix_6; the last is checked.
template <class Click>
void makeStageOptions(widgets::ControlArray<QRadioButton>& options, const QString& prefix, QButtonGroup* group, QWidget* frame,
                      QObject* receiver, Click click)
{
    for (int i = 0; i <= 6; ++i) {
        QRadioButton* o = infoOption(prefix + QStringLiteral("_%1").arg(i), QString::fromUtf16(kStageCaptions[i]), group, frame);
        options.set(i, o);
        // clicked comes from the user and not from setChecked. That is why stageViewSelect,
        // showStructure and showPart may check options without starting the click handlers, and
        // why they must set the views themselves.
        QObject::connect(o, &QRadioButton::clicked, receiver, [click, i] { click(i); });
    }
    options(6)->setChecked(true);
}

// The seven stage options in three rows: the long captions side by side, the short ones in one row.
void placeStageOptions(QGridLayout* grid, const widgets::ControlArray<QRadioButton>& options)
{
    // Four columns: options 0 and 5 take two columns each in the first row, 1 to 4 one column each
    // in the second, 6 two columns in the third. Columns 2 and 3 of the third row stay free; the
    // tip-rows frame puts its colouring box there.
    grid->addWidget(options(0), 0, 0, 1, 2);
    grid->addWidget(options(5), 0, 2, 1, 2);
    for (int i = 1; i <= 4; ++i)
        grid->addWidget(options(i), 1, i - 1);
    grid->addWidget(options(6), 2, 0, 1, 2);
}

// The font set on the frame passes on to children without a font of their own, so the options
// shrink with it. The spacing is changed for a grid layout only; with another layout just the font
// takes effect.
void compactChoiceFrame(QWidget* frame)
{
    QFont small = frame->font();
    small.setPointSizeF(7.5);
    frame->setFont(small);
    if (auto* grid = qobject_cast<QGridLayout*>(frame->layout())) {
        grid->setVerticalSpacing(0);
        grid->setHorizontalSpacing(2);
        // Narrow side margins: at the window's least size the longest stage caption needs them.
        grid->setContentsMargins(2, 0, 2, 2);
    }
}

} // namespace

namespace tipwindow {

namespace {

// One function shared by all panels of the program. As a static inside a function it is
// constructed at the first call, so it can be installed before a panel exists.
std::function<void(QWidget*)>& infoQuickEvaluation()
{
    static std::function<void(QWidget*)> run;
    return run;
}

} // namespace

// Installing an empty function takes the offer away again: contextMenuEvent asks at each right
// click whether something is installed.
void setQuickEvaluation(std::function<void(QWidget*)> run) { infoQuickEvaluation() = std::move(run); }

// The order of the steps matters: buildChoices connects the views made by buildViews, and setHints
// reads the controls made by both. typing_ is bound to the caller's flag, not to a copy, so that
// flag must outlive the panel.
TipInfoPanel::TipInfoPanel(QWidget* window, bool& typingFlag) : QGroupBox(QStringLiteral("Prognose"), window), typing_(typingFlag)
{
    setObjectName(QStringLiteral("frameINFO"));
    buildViews();
    // At the window's least size the views need more height than the frame has.
    content_ = scrollContents(this, false);
    buildChoices(window);
    setHints();
    mnuSchnellauswertung = new widgets::PopupMenu(this);
    mnuSchnellauswertung->setObjectName(QStringLiteral("mnuSchnellauswertung"));
    widgets::connectMenuItem(mnuSchnellauswertung->addAction(QStringLiteral("Schnellauswertung über die Archiv-Statistik ...")),
                             this, [window] {
                                 // A copy: the evaluation may replace the installed function while it runs.
                                 const std::function<void(QWidget*)> run = infoQuickEvaluation();
                                 // The function can be empty here although the menu was opened, if
                                 // it was replaced between the opening of the menu and the click.
                                 if (run)
                                     run(window);
                             });
}

// With nothing installed the event goes to the base class, so that a right click is treated as if
// the panel had no menu. The check is made per click, so a function installed later needs no
// rebuilt panel.
void TipInfoPanel::contextMenuEvent(QContextMenuEvent* event)
{
    if (!infoQuickEvaluation()) {
        QGroupBox::contextMenuEvent(event);
        return;
    }
    mnuSchnellauswertung->popup(event->globalPos());
    event->accept();
}

// Builds the frame from top to bottom: two rows of view buttons, the stacked view grids that take
// the spare height, and the line with the number of played rows. The grid of the prognosis is not
// made here; setPrognosisView puts it into the same cell later.
void TipInfoPanel::buildViews()
{
    auto* info = new QVBoxLayout(this);
    // Narrow margins: the view grids need the height for all games of the bet type.
    info->setContentsMargins(4, 2, 4, 2);
    info->setSpacing(2);
    auto* buttons = new QGridLayout;
    buttons->setSpacing(2);
    // names, captions and fields run parallel to kInfoViews, and
    // ANZEIGE_GridImMittelframe_Anzeigen relies on the same order for its grids, choices and
    // buttons. A new view has to go into the same place of each list.
    const char16_t* const names[] = {u"cmdPrognosenAnzeigenX", u"cmdStrukturAnzeigenX", u"cmdSonstigesX",
                                     u"cmdTippreihenAnzeigenX", u"cmdTippscheineAnzeigenX", u"cmdTrefferbilanzAnzeigenX"};
    const char16_t* const captions[] = {u"&Prognose", u"Stru&ktur", u"S&onst.", u"Re&ihen", u"S&cheine", u"Ge&winne"};
    QPushButton** const fields[] = {&cmdPrognosenAnzeigenX, &cmdStrukturAnzeigenX, &cmdSonstigesX,
                                    &cmdTippreihenAnzeigenX, &cmdTippscheineAnzeigenX, &cmdTrefferbilanzAnzeigenX};
    for (int v = 0; v < 6; ++v) {
        auto* b = new QPushButton(QString::fromUtf16(captions[v]), this);
        b->setObjectName(QString::fromUtf16(names[v]));
        *fields[v] = b;
        // Three buttons to a row: v = 4, the slips button, gives 4 / 3 = 1 and 4 % 3 = 1, so it
        // stands in the middle of the second row.
        buttons->addWidget(b, v / 3, v % 3);
        const QString name = QString::fromLatin1(kInfoViews[v]);
        connect(b, &QPushButton::clicked, this, [this, name] {
            // The filter button shows the filter blocks in a block-filter part, else the random reduction.
            if (name == QLatin1String("filter") && g_MAIN_sFensterKZ == QLatin1String("ZK")) {
                // This name is not in kInfoViews. The switch then hides the six grids and leaves
                // the display to whoever receives randomReductionShown.
                ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("zufallskürzung"));
            } else if (name == QLatin1String("prognose")) {
                static const QStringList filterParts = {QStringLiteral("TZ"), QStringLiteral("GT"), QStringLiteral("SQ"),
                                                        QStringLiteral("DF"), QStringLiteral("WQ")};
                // View and choice are chosen apart from each other: in part TZ the prognosis grid
                // appears together with the filter choice frame, in a part outside the list
                // together with its own.
                ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("Prognose"), filterParts.contains(g_MAIN_sFensterKZ)
                                                                                    ? QStringLiteral("Filter")
                                                                                    : QStringLiteral("Prognose"));
                emit prognosisViewChosen();
            } else if (name == QLatin1String("trefferbilanz")) {
                // No view is switched here: the receiver of the signal decides what follows, and
                // the frame keeps its present view until ANZEIGE_GridImMittelframe_Anzeigen is
                // called.
                emit winEvaluationWanted();
            } else {
                ANZEIGE_GridImMittelframe_Anzeigen(name);
            }
        });
    }
    info->addLayout(buttons);

    // The drop-down list of the tip-rows button: each item widens the frame.
    mnuTippreihenAnzeigen = new widgets::PopupMenu(cmdTippreihenAnzeigenX);
    mnuTippreihenAnzeigen->setObjectName(QStringLiteral("mnuTippreihenAnzeigenX"));
    for (int k = 1; k <= 3; ++k)
        widgets::connectMenuItem(mnuTippreihenAnzeigen->addAction(QString::fromUtf16(kWideItems[k - 1])), this,
                                 [this, k] { cmdTippreihenAnzeigenX_MenuClick(k); });
    widgets::addMenuArrow(cmdTippreihenAnzeigenX, mnuTippreihenAnzeigen);

    // The view grids share one place; exactly the grid of the shown view is visible.
    auto* views = views_ = new QGridLayout;
    structureView_ = new filters::StructureGrid(this);
    viewFilterblöcke = new QWidget(this);
    viewFilterblöcke->setObjectName(QStringLiteral("viewFilterblöcke"));
    // The empty layout waits for setFilterView, which adds the blocks to it. Until then the filter
    // view is an empty widget that can already be shown and hidden like the others.
    new QVBoxLayout(viewFilterblöcke);
    tipRows_ = new evaluation::TipRowsView(this);
    tipSlips_ = new evaluation::TipSlipsView(this);
    tipSlips_->setObjectName(QStringLiteral("viewTippscheine"));
    hitBalance_ = new evaluation::HitBalanceView(this);
    openMatches_ = new filters::OpenMatchesGrid(this);
    for (QWidget* w : {static_cast<QWidget*>(structureView_), viewFilterblöcke, static_cast<QWidget*>(tipRows_),
                       static_cast<QWidget*>(tipSlips_), static_cast<QWidget*>(hitBalance_), static_cast<QWidget*>(openMatches_)}) {
        // The widgets share cell 0,0, so two visible at once would lie over each other. Whoever
        // shows one must hide the one before; they start hidden until a view is chosen.
        views->addWidget(w, 0, 0);
        w->hide();
    }
    info->addLayout(views, 1);
    txtAnzTippsGespielt = new QLabel(this);
    txtAnzTippsGespielt->setObjectName(QStringLiteral("txtAnzTippsGespielt"));
    info->addWidget(txtAnzTippsGespielt);
    tipRows_->setGridWidth(widgets::twipsToPixels(kNormalWidth - kNormalMargin));

    connect(tipRows_, &evaluation::TipRowsView::filled, this, [this](int n) { tipRowsFilled(n); });
    // The structure grid's action: the structure is counted afresh, every view follows.
    connect(structureView_, &filters::StructureGrid::gridDoubleClicked, this, [this] {
        // The count has to be finished before the signal goes out, or the views that refresh on it
        // would draw the old structure.
        STRUKTUR_Ermitteln();
        emit refreshWanted();
    });
    // Slips: the navigation narrows the wide views; a typed number applies when the box is left.
    connect(tipSlips_, &evaluation::TipSlipsView::slipStepped, this, [this] {
        emit narrowWanted();
        tipSlips_->TIPPREIHEN_GridTippscheine_Anzeigen(false, false);
    });
    // The slips view hands over a box and the action for its number. The rule gets the panel's
    // shared typing_ flag, so typing in a slips box is known in the same place as typing in
    // txtAnzTippfelder.
    tipSlips_->setTypingRule([this](QLineEdit* box, std::function<void()> apply) {
        new TypingRule(box, typing_, [apply = std::move(apply)](bool) { apply(); }, false);
    });
}

// The choice frames are children of picMittelGridAuswahl, which belongs to the window and not to
// this panel. They therefore neither move nor grow when the panel is widened.
void TipInfoPanel::buildChoices(QWidget* window)
{
    picMittelGridAuswahl = new QWidget(window);
    picMittelGridAuswahl->setObjectName(QStringLiteral("picMittelGridAuswahl"));

    // ---- structure: the stage captions, percent or counts ----
    frameStrukturAuswahl = namedFrame(QStringLiteral("frameStrukturAuswahl"), QStringLiteral("Struktur"), picMittelGridAuswahl);
    auto* structure = new QGridLayout(frameStrukturAuswahl);
    makeStageOptions(optStrukturAnzeigen, QStringLiteral("optStrukturAnzeigen"), new QButtonGroup(frameStrukturAuswahl),
                     frameStrukturAuswahl, this, [this](int i) { optStrukturAnzeigen_Click(i); });
    // A group apart from the stage options: both sets have the same parent, and picking percent
    // must not uncheck the stage.
    auto* percentGroup = new QButtonGroup(frameStrukturAuswahl);
    // The indices start at 1 because they are passed on unchanged to setDisplay: 1 is percent, 2
    // is counts. There is no option 0 in this array.
    for (int i = 1; i <= 2; ++i) {
        QRadioButton* o = infoOption(QStringLiteral("optStrukturProzAbs_%1").arg(i),
                                     i == 1 ? QStringLiteral("prozentual") : QStringLiteral("absolut"), percentGroup, frameStrukturAuswahl);
        optStrukturProzAbs.set(i, o);
        connect(o, &QRadioButton::clicked, this, [this, i] { optStrukturProzAbs_Click(i); });
    }
    optStrukturProzAbs(1)->setChecked(true);
    placeStageOptions(structure, optStrukturAnzeigen);
    structure->addWidget(optStrukturProzAbs(1), 3, 0, 1, 2);
    structure->addWidget(optStrukturProzAbs(2), 3, 2, 1, 2);

    // ---- tip rows: stages, evaluation, row count, open matches and frame size ----
    frameTippreihenAuswahl = namedFrame(QStringLiteral("frameTippreihenAuswahl"), QStringLiteral("Tippreihen"), picMittelGridAuswahl);
    auto* rows = new QGridLayout(frameTippreihenAuswahl);
    // No group: the stage options are exclusive among themselves through their frame.
    makeStageOptions(optTippreihenAnzeigen, QStringLiteral("optTippreihenAnzeigen"), nullptr, frameTippreihenAuswahl, this,
                     [this](int i) { optTippreihenAnzeigen_Click(i); });
    // The ungrouped stage options share this frame, so this pair needs its group; without it,
    // choosing one of the two would clear the chosen stage.
    auto* all = new QButtonGroup(frameTippreihenAuswahl);
    for (int i = 0; i <= 1; ++i) {
        QRadioButton* o = infoOption(QStringLiteral("optTippreihenAnzeigenAlle_%1").arg(i),
                                     i == 0 ? QStringLiteral("alle Reihen anzeigen") : QStringLiteral("nur Treffer/Chancen"), all,
                                     frameTippreihenAuswahl);
        optTippreihenAnzeigenAlle.set(i, o);
        connect(o, &QRadioButton::clicked, this, [this, i] { optTippreihenAnzeigenAlle_Click(i); });
    }
    optTippreihenAnzeigenAlle(0)->setChecked(true);
    auto* fieldsCaption = new QLabel(QStringLiteral("Tippfelder"), frameTippreihenAuswahl);
    txtAnzTippfelder = new QLineEdit(frameTippreihenAuswahl);
    txtAnzTippfelder->setObjectName(QStringLiteral("txtAnzTippfelder"));
    txtTippreihenAuswahl = new QLineEdit(frameTippreihenAuswahl);
    txtTippreihenAuswahl->setObjectName(QStringLiteral("txtTippreihenAuswahl"));
    txtTippreihenAuswahl->setReadOnly(true);
    txtTippreihenAuswahl->setAlignment(Qt::AlignRight);
    cmdOffeneSpiele = new QPushButton(kOffeneSpiele, frameTippreihenAuswahl);
    cmdOffeneSpiele->setObjectName(QStringLiteral("cmdOffeneSpiele"));
    // Nothing is counted yet. tipRowsFilled enables the button after a fill, provided that the
    // option for hits and chances is chosen and open matches exist.
    cmdOffeneSpiele->setEnabled(false);
    connect(cmdOffeneSpiele, &QPushButton::clicked, this, [this] {
        emit narrowWanted();
        STRUKTUR_OffeneSpiele_Umschalten();
    });
    cmdTippAnzeigeGröße = new QPushButton(frameTippreihenAuswahl);
    cmdTippAnzeigeGröße->setObjectName(QStringLiteral("cmdTippAnzeigeGröße"));
    // The picture on the button is where the panel keeps its wide or normal state: wideTipDisplay
    // reads it back. It is set here so that the first question already finds the normal state.
    showSizePicture(cmdTippAnzeigeGröße, false);
    connect(cmdTippAnzeigeGröße, &QPushButton::clicked, this, [this] { TIPPREIHEN_GridTippreihen_Breit_Schmal(!wideTipDisplay()); });

    // "Treffer färben" has one twin per choice frame and one on the win evaluation panel (0,
    // placed there by the window); they stay in step.
    frameTippscheineAuswahl = namedFrame(QStringLiteral("frameTippscheineAuswahl"), QStringLiteral("Tippscheine"), picMittelGridAuswahl);
    auto* slips = new QVBoxLayout(frameTippscheineAuswahl);
    frameTrefferbilanzAuswahl = namedFrame(QStringLiteral("frameTrefferbilanzAuswahl"), QStringLiteral("Trefferbilanz"), picMittelGridAuswahl);
    // The index tells the place: 1 goes into the tip-rows frame, 5 into the hit-balance frame, 4
    // into the slips frame. Box 0 is only parked in the slips frame and stays hidden without a
    // place in its layout.
    for (int i : {0, 1, 4, 5}) {
        QWidget* host = i == 1   ? static_cast<QWidget*>(frameTippreihenAuswahl)
                        : i == 5 ? static_cast<QWidget*>(frameTrefferbilanzAuswahl)
                                 : static_cast<QWidget*>(frameTippscheineAuswahl);
        auto* c = new QCheckBox(QStringLiteral("Treffer färben"), host);
        c->setObjectName(QStringLiteral("chkTrefferFärben_%1").arg(i));
        chkTrefferFärben.set(i, c);
        if (i == 4)
            slips->addWidget(c);
        else if (i == 0)
            c->hide();
        // The clicked box carries its new state over to the others. setChecked raises no clicked,
        // so the twins do not run this handler again and the setting is written once per click.
        connect(c, &QCheckBox::clicked, this, [this, i](bool on) {
            for (const auto& [j, box] : chkTrefferFärben)
                if (j != i && box)
                    box->setChecked(on);
            // Kept in the program's ini file and so the same for every tip; readOptions reads the
            // same section and key back into the boxes.
            INI_SetCheckBox(kInfoDisplaySection, QStringLiteral("Treffer färben"), on ? 1 : 0, g_MAIN_sProgrammIni);
            emit narrowWanted();
            emit prognosisStale();
            // The count is passed on again before the two rebuilds, so that the tip rows are laid
            // out by what the box shows now.
            tipRows_->setRowsPerSlip(txtAnzTippfelder->text().toInt());
            tipRows_->TIPPREIHEN_GridTippreihen_Anzeigen(true);
            hitBalance_->TIPPREIHEN_GridTrefferbilanz_Anzeigen(true);
        });
    }
    // Makes a question, not a value: the views receive a function that looks at the box whenever
    // they call it, so a later click needs no new hand-over.
    const auto box = [this](int i) { return [this, i] { return colourHits(i); }; };
    // The hit table follows the tip rows' box; the balance builds it too.
    tipRows_->setColourHitsSource(box(4));
    hitBalance_->setColourHitsSource(box(4));
    tipSlips_->setColourHitsSource(box(5));

    // The frame is as small as the other choice frames: a smaller font and every row used.
    placeStageOptions(rows, optTippreihenAnzeigen);
    rows->addWidget(chkTrefferFärben(1), 2, 2, 1, 2);
    rows->addWidget(optTippreihenAnzeigenAlle(0), 3, 0, 1, 2);
    rows->addWidget(optTippreihenAnzeigenAlle(1), 3, 2, 1, 2);
    auto* last = new QHBoxLayout;
    last->setSpacing(3);
    last->addWidget(fieldsCaption);
    txtAnzTippfelder->setMaximumWidth(widgets::twipsToPixels(450));
    txtTippreihenAuswahl->setMaximumWidth(widgets::twipsToPixels(900));
    cmdTippAnzeigeGröße->setMaximumWidth(widgets::twipsToPixels(450));
    last->addWidget(txtAnzTippfelder);
    last->addWidget(txtTippreihenAuswahl);
    last->addWidget(cmdOffeneSpiele, 1);
    last->addWidget(cmdTippAnzeigeGröße);
    rows->addLayout(last, 4, 0, 1, 4);
    // textChanged also comes when the program sets the text, as showTip does, and not just for
    // typed numbers. takeRowsPerSlip blocks it on purpose. Empty or non-numeric text is reported
    // as 0.
    connect(txtAnzTippfelder, &QLineEdit::textChanged, this, [this](const QString& text) { emit rowsPerSlipShown(text.toInt()); });
    new TypingRule(txtAnzTippfelder, typing_, [this](bool typed) { typedRowsPerSlip(typed); }, true);

    // ---- hit balance: the stage views over the hit colouring and the odds correction ----
    auto* balance = new QGridLayout(frameTrefferbilanzAuswahl);
    makeStageOptions(optTrefferBilanzAnzeigen, QStringLiteral("optTrefferBilanzAnzeigen"), new QButtonGroup(frameTrefferbilanzAuswahl),
                     frameTrefferbilanzAuswahl, this, [this](int i) { optTrefferBilanzAnzeigen_Click(i); });
    placeStageOptions(balance, optTrefferBilanzAnzeigen);
    balance->addWidget(chkTrefferFärben(5), 3, 0, 1, 2);
    chkQuotenkorrektur = new QCheckBox(QStringLiteral("Test/Quot.Korrektur"), frameTrefferbilanzAuswahl);
    chkQuotenkorrektur->setObjectName(QStringLiteral("chkQuotenkorrektur"));
    connect(chkQuotenkorrektur, &QCheckBox::clicked, this, [this](bool on) {
        // The global value is set before the rebuild and the signal, so that whoever reads it in
        // answer to them finds the new state. A tip without a path has no ini file to write to;
        // for it the switch lives in this variable alone.
        g_SPIELPLAN_iQuotenkorrektur = on ? 1 : 0;
        if (!g_TIPP_sAktTippMitPfad.isEmpty())
            INI_SetCheckBox(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Quotenkorrektur"), g_SPIELPLAN_iQuotenkorrektur,
                            INI_FUNC_sIniDatei(g_TIPP_sAktTippMitPfad));
        hitBalance_->TIPPREIHEN_GridTrefferbilanz_Anzeigen(true);
        emit oddsCorrectionChanged();
    });
    balance->addWidget(chkQuotenkorrektur, 3, 2, 1, 2);
    // A right click on the frame offers to enter the evaluated tip into the syndicate's winnings list.
    auto* enter = new QAction(QStringLiteral("In TG-Gewinnliste eintragen"), frameTrefferbilanzAuswahl);
    enter->setObjectName(QStringLiteral("mnuTGGewinnlisteEintragen"));
    widgets::connectMenuItem(enter, this, [this] { emit winningsListEntryWanted(); });
    frameContextMenu(frameTrefferbilanzAuswahl, QStringLiteral("mnuTrefferbilanzAuswahl"), enter);

    for (QWidget* f : {static_cast<QWidget*>(frameStrukturAuswahl), static_cast<QWidget*>(frameTippreihenAuswahl),
                       static_cast<QWidget*>(frameTippscheineAuswahl), static_cast<QWidget*>(frameTrefferbilanzAuswahl)}) {
        // The slips frame has a vertical layout with a single box and room to spare, so it keeps
        // the normal font.
        if (f != frameTippscheineAuswahl)
            compactChoiceFrame(f);
        f->setGeometry(0, 0, widgets::twipsToPixels(kChoiceWidth), widgets::twipsToPixels(kChoiceHeight));
        f->hide();
    }
}

// Runs after buildViews and buildChoices, because the pointers are read when the table is built.
// The filter button is missing from it: its hint is set in setFilterMenu together with its menu.
void TipInfoPanel::setHints()
{
    const std::pair<QWidget*, const char16_t*> hints[] = {
        {cmdPrognosenAnzeigenX, u"0,Anzeige der Prognosen"},
        {cmdStrukturAnzeigenX, u"0,Anzeige der Tippstruktur"},
        {cmdTippreihenAnzeigenX, u"0,Anzeige der Tippreihen - über den Pfeil in breiter Darstellung"},
        {cmdTippscheineAnzeigenX, u"0,Anzeige der Tippscheine"},
        {cmdTrefferbilanzAnzeigenX, u"0,Anzeige der Trefferbilanz"},
        {cmdOffeneSpiele, u"0,Umschalten zwischen Tippreihen und Struktur der offenen Spiele"},
        {cmdTippAnzeigeGröße, u"0,Breite oder normale Darstellung der Tippreihen"},
        {chkQuotenkorrektur, u"0,Test/Quotenkorrektur der Gewinnquoten ein- oder ausschalten"},
        {optTippreihenAnzeigenAlle(0), u"0,Alle Tippreihen der Ansicht anzeigen"},
        {optTippreihenAnzeigenAlle(1), u"0,Nur Tippreihen mit Treffern oder Gewinnchancen anzeigen"},
        {optStrukturProzAbs(1), u"0,Struktur prozentual anzeigen"},
        {optStrukturProzAbs(2), u"0,Struktur absolut anzeigen"},
    };
    for (const auto& [w, text] : hints)
        widgets::setTag(w, QString::fromUtf16(text));
    // The same stage has an option in three frames; one text built from its caption keeps their
    // hints alike. For i = 1 it ends in "nach TZ".
    for (int i = 0; i <= 6; ++i) {
        const QString hint = QStringLiteral("0,Ansicht: ") + QString::fromUtf16(kStageCaptions[i]);
        for (QRadioButton* o : {optStrukturAnzeigen(i), optTippreihenAnzeigen(i), optTrefferBilanzAnzeigen(i)})
            widgets::setTag(o, hint);
    }
    for (const auto& [i, box] : chkTrefferFärben)
        if (box) {
            widgets::setTag(box, QStringLiteral("0,Treffer farbig hervorheben"));
            box->setProperty(widgets::kHintOnHoverProperty, true);
        }
    chkQuotenkorrektur->setProperty(widgets::kHintOnHoverProperty, true);
}

// The source is kept as a function and asked anew for each sign, so the structure follows results
// typed later without another call. The game number g indexes resultSign directly and must lie
// within it.
void TipInfoPanel::setFixtureSource(std::function<evaluation::FixtureCells()> source)
{
    structureView_->setResultSign([source](int g) { return source().resultSign[std::size_t(g)]; });
    // Takes over the function just given to the structure view, so this line has to stay behind
    // the one above; both grids then show the same sign for a game.
    openMatches_->setResultSign(structureView_->resultSign());
    tipRows_->setFixtureSource(source);
    tipSlips_->setFixtureSource(source);
    hitBalance_->setFixtureSource(source);
}

void TipInfoPanel::setPrognosisView(QWidget* grid, QWidget* choice)
{
    prognosisGrid_ = grid;
    prognosisChoice_ = choice;
    views_->addWidget(grid, 0, 0);
    // The grid may arrive before or after the first choice of a view; it is shown at once only if
    // the prognosis is the view remembered.
    grid->setVisible(shownView_ == QLatin1String("prognose"));
    // A change of parent hides a widget in Qt, so the frame stays out of sight until
    // ANZEIGE_GridImMittelframe_Anzeigen shows it.
    choice->setParent(picMittelGridAuswahl);
    // Without its grid the frame holds rows of options and commands: as small as the other
    // choice frames, in their place and size, its rows at the top.
    QFont small = choice->font();
    small.setPointSizeF(7.5);
    choice->setFont(small);
    if (auto* box = qobject_cast<QBoxLayout*>(choice->layout())) {
        box->setSpacing(0);
        box->setContentsMargins(2, 0, 2, 2);
        // Spacing does not pass down from a layout to the rows inside it, so it is set row by row;
        // items that are plain widgets give a null layout and are skipped. The stretch comes after
        // the loop and pushes the rows to the top.
        for (int i = 0; i < box->count(); ++i)
            if (QLayout* row = box->itemAt(i)->layout())
                row->setSpacing(2);
        box->addStretch(1);
    }
    choice->setGeometry(0, 0, widgets::twipsToPixels(kChoiceWidth), widgets::twipsToPixels(kChoiceHeight));
}

// The blocks go inside viewFilterblöcke, and showing or hiding that container covers them too. The
// choice frame is remembered separately because the prognosis view can be shown with it as well.
void TipInfoPanel::setFilterView(QWidget* blocks, QWidget* choice)
{
    viewFilterblöcke->layout()->addWidget(blocks);
    filterChoice_ = choice;
    choice->setParent(picMittelGridAuswahl);
    choice->setGeometry(0, 0, widgets::twipsToPixels(kChoiceWidth), widgets::twipsToPixels(kChoiceHeight));
}

// The widget joins the content layout that scrollContents returned, so it scrolls together with
// the views when the frame is too low.
void TipInfoPanel::addBelowViews(QWidget* w)
{
    content_->addWidget(w);
}

void TipInfoPanel::setFilterMenu(QMenu* menu)
{
    widgets::setTag(cmdSonstigesX, QStringLiteral("0,Filtergesamtlöschung und div. Einstellungsmöglichkeiten"));
    // Its face shows the filter view; the arrow (and a right click) opens the menu.
    widgets::addMenuArrow(cmdSonstigesX, menu);
    // With this policy Qt reports the right click as a signal instead of sending a context menu
    // event. The click thus opens the filter menu and does not reach the panel's own menu. The
    // position arrives in the button's coordinates and is mapped to the screen.
    cmdSonstigesX->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmdSonstigesX, &QWidget::customContextMenuRequested, menu, [this, menu](const QPoint& at) {
        menu->popup(cmdSonstigesX->mapToGlobal(at));
    });
}

// Stores the threshold and passes it on without a redraw; the rows follow at the next fill. It is
// stored because tipRowsSettings sends it again whenever the choice between all rows and hits
// changes.
void TipInfoPanel::setRowThreshold(bool logAb, int iTreffer)
{
    thresholdOn_ = logAb;
    thresholdHits_ = iTreffer;
    tipRowsSettings();
}

QString TipInfoPanel::playedCountText() const { return txtAnzTippsGespielt->text(); }

// Gives 0 for an empty box or text that is not a whole number, so callers must expect 0.
int TipInfoPanel::rowsPerSlip() const { return txtAnzTippfelder->text().toInt(); }

bool TipInfoPanel::oddsCorrection() const { return chkQuotenkorrektur->isChecked(); }

bool TipInfoPanel::colourHits(int i) const
{
    const QCheckBox* c = chkTrefferFärben(i);
    return c && c->isChecked();
}

// ---- the view shown ----

void TipInfoPanel::ANZEIGE_GridImMittelframe_Anzeigen(const QString& sAnsicht, const QString& sAuswahl, bool logNeu)
{
    // Only the first letter is raised: "tippreihen" becomes "Tippreihen". The structure view
    // replaces this title further down.
    setTitle(sAnsicht.left(1).toUpper() + sAnsicht.mid(1));
    // Names are compared in lower case, so "Prognose" and "prognose" mean the same view. Without a
    // choice of its own the view name also picks the choice frame.
    const QString v = sAnsicht.toLower();
    const QString c = sAuswahl.isEmpty() ? v : sAuswahl.toLower();
    // The three lists follow the order of kInfoViews. The entries from setPrognosisView and
    // setFilterView are null until those were called, hence the checks in the loop.
    QWidget* const grids[] = {prognosisGrid_, structureView_, viewFilterblöcke, tipRows_, tipSlips_, hitBalance_};
    QWidget* const choices[] = {prognosisChoice_, frameStrukturAuswahl, filterChoice_,
                                frameTippreihenAuswahl, frameTippscheineAuswahl, frameTrefferbilanzAuswahl};
    QPushButton* const buttons[] = {cmdPrognosenAnzeigenX, cmdStrukturAnzeigenX, cmdSonstigesX,
                                    cmdTippreihenAnzeigenX, cmdTippscheineAnzeigenX, cmdTrefferbilanzAnzeigenX};
    // Hidden first in any case, since it shares the cell with the other grids. viewShown brings it
    // back if the tip rows are asked for while the button is switched to the open matches.
    openMatches_->hide();
    // Example: view "Prognose" with choice "Filter" shows grids[0] and choices[2] and hides the
    // rest. The buttons are reset to enabled and unmarked, except that the slips button depends on
    // the bet type's slip printing; the branches below then mark the button of the view.
    for (int i = 0; i < 6; ++i) {
        const QString name = QString::fromLatin1(kInfoViews[i]);
        if (grids[i])
            grids[i]->setVisible(name == v);
        if (choices[i])
            choices[i]->setVisible(name == c);
        buttons[i]->setEnabled(buttons[i] != cmdTippscheineAnzeigenX || g_WETTART_logTippscheindruck);
        ANZEIGE_Ansichtsbutton_Markieren(buttons[i], false);
    }
    // Remembered before viewShown and the signals, because handlers and other methods ask
    // shownView_ and must already find the new view.
    shownView_ = v.isEmpty() ? QStringLiteral("prognose") : v;
    shownChoice_ = c.isEmpty() ? shownView_ : c;
    viewShown(shownView_);
    // A name outside the list gives 6, one past the last button. The result is therefore used as
    // an index only in the branch for tip rows, slips and hit balance, where it is 3, 4 or 5.
    const int shown = int(std::find(std::begin(kInfoViews), std::end(kInfoViews), shownView_.toStdString()) - std::begin(kInfoViews));
    // An empty name stands for the prognosis. It matched no entry in the loop above, so grid and
    // choice frame are made visible here explicitly.
    if (v.isEmpty() || v == QLatin1String("prognose")) {
        if (prognosisGrid_)
            prognosisGrid_->setVisible(true);
        if (c.isEmpty() && choices[0])
            choices[0]->setVisible(true);
        cmdPrognosenAnzeigenX->setEnabled(false);
        ANZEIGE_Ansichtsbutton_Markieren(cmdPrognosenAnzeigenX, true);
        emit prognosisStale();
    } else if (v == QLatin1String("struktur")) {
        cmdStrukturAnzeigenX->setEnabled(false);
        ANZEIGE_Ansichtsbutton_Markieren(cmdStrukturAnzeigenX, true);
        setTitle(QStringLiteral("Tippstruktur"));
        structureView_->STRUKTUR_GridStruktur_Anzeigen();
    } else if (v == QLatin1String("filter")) {
        // The button is marked but stays enabled, unlike those of the other listed views: it also
        // carries the filter menu.
        ANZEIGE_Ansichtsbutton_Markieren(cmdSonstigesX, true);
        // The overview of the blocks is filled by the panel that owns it.
        emit filterBlocksShown();
    } else if (v == QLatin1String("tippreihen") || v == QLatin1String("tippscheine") || v == QLatin1String("trefferbilanz")) {
        buttons[shown]->setEnabled(false);
        ANZEIGE_Ansichtsbutton_Markieren(buttons[shown], true);
        if (v == QLatin1String("tippreihen"))
            tipRows_->TIPPREIHEN_GridTippreihen_Anzeigen(logNeu);
        else if (v == QLatin1String("tippscheine"))
            tipSlips_->TIPPREIHEN_GridTippscheine_Anzeigen(false, false);
        else
            hitBalance_->TIPPREIHEN_GridTrefferbilanz_Anzeigen(false);
    } else if (v == QStringLiteral("zufallskürzung")) { // not Latin-1: the literal is UTF-8
        ANZEIGE_Ansichtsbutton_Markieren(cmdSonstigesX, true);
        emit randomReductionShown(logNeu);
    } else {
        // An unknown name ends here with the six grids already hidden; shownView_ keeps the
        // unknown name until the next switch.
        yvMsgBoxText(QStringLiteral("Falsche ANZEIGE_GridImMittelframe_Anzeigen, dem Programmierer bitte melden!"), vbOKOnly, v);
    }
    // Asked of the choice and not of the view, so it also fires when the filter frame stands
    // beside the prognosis grid.
    if (c == QLatin1String("filter"))
        emit filterChoiceShown();
}

std::pair<QString, QString> TipInfoPanel::viewToRestore() const
{
    // Asks isHidden and not isVisible, so the answer does not depend on whether the window itself
    // is on screen. The hit balance is not among the candidates: while it is shown the pair stays
    // empty, and an empty name leads back to the prognosis.
    const std::pair<const QWidget*, const char*> grids[] = {{structureView_, "struktur"}, {tipRows_, "tippreihen"},
                                                             {tipSlips_, "tippscheine"}, {prognosisGrid_, "prognose"},
                                                             {viewFilterblöcke, "filter"}};
    std::pair<QString, QString> view;
    for (const auto& [grid, name] : grids)
        if (grid && !grid->isHidden())
            view = {QString::fromLatin1(name), QString::fromLatin1(name)};
    // In part WQ the prognosis grid belongs with the filter choice frame, the same pairing its
    // button makes.
    if (view.first == QLatin1String("prognose") && g_MAIN_sFensterKZ == QLatin1String("WQ"))
        view.second = QStringLiteral("filter");
    return view;
}

void TipInfoPanel::viewShown(const QString& sAnsicht)
{
    if (sAnsicht != QLatin1String("tippreihen")) {
        // Another view of the frame is shown at the frame's normal size.
        if (wideTipDisplay())
            TIPPREIHEN_GridTippreihen_Breit_Schmal(false);
        return;
    }
    // Reached when the tip rows are the wanted view. With the button on "Tippreihen" the user was
    // looking at the open matches, and these take the place of the rows again.
    if (cmdOffeneSpiele->text() != kTippreihen)
        return;
    tipRows_->hide();
    openMatches_->show();
    STRUKTUR_GridOffeneSpiele_Anzeigen();
}

// ---- stage views ----

void TipInfoPanel::stageViewSelect(int iIndex)
{
    // Keeps the three sets of options and the four views on one stage, whichever frame the click
    // came from. Nothing is drawn here; the callers clear the views and fill the one they need.
    for (QRadioButton* o : {optStrukturAnzeigen(iIndex), optTippreihenAnzeigen(iIndex), optTrefferBilanzAnzeigen(iIndex)})
        if (o)
            o->setChecked(true);
    structureView_->setView(iIndex);
    tipRows_->setView(iIndex);
    hitBalance_->setView(iIndex);
    openMatches_->setView(iIndex);
}

void TipInfoPanel::optStrukturAnzeigen_Click(int iIndex)
{
    emit narrowWanted();
    stageViewSelect(iIndex);
    // The other views still hold the previous stage, so they are emptied; only the structure is
    // drawn now.
    tipRows_->TIPPREIHEN_GridTippreihen_Leeren();
    openMatches_->STRUKTUR_GridOffeneSpiele_Leeren(false);
    hitBalance_->TIPPREIHEN_GridTrefferbilanz_Leeren();
    structureView_->STRUKTUR_GridStruktur_Anzeigen();
}

void TipInfoPanel::optStrukturProzAbs_Click(int iIndex)
{
    emit narrowWanted();
    structureView_->setDisplay(iIndex);
    structureView_->STRUKTUR_GridStruktur_Anzeigen();
}

void TipInfoPanel::optTippreihenAnzeigen_Click(int iIndex)
{
    emit narrowWanted();
    stageViewSelect(iIndex);
    hitBalance_->TIPPREIHEN_GridTrefferbilanz_Leeren();
    tipRows_->TIPPREIHEN_GridTippreihen_Leeren();
    openMatches_->STRUKTUR_GridOffeneSpiele_Leeren(false);
    // Tip rows and open matches take turns in one cell, so the one on show is filled. If neither
    // is visible, the second call returns at once.
    if (tipRows_->isVisible())
        tipRows_->TIPPREIHEN_GridTippreihen_Anzeigen(true);
    else
        STRUKTUR_GridOffeneSpiele_Anzeigen();
}

void TipInfoPanel::optTrefferBilanzAnzeigen_Click(int iIndex)
{
    emit narrowWanted();
    stageViewSelect(iIndex);
    tipRows_->TIPPREIHEN_GridTippreihen_Leeren();
    openMatches_->STRUKTUR_GridOffeneSpiele_Leeren(true);
    hitBalance_->TIPPREIHEN_GridTrefferbilanz_Anzeigen(true);
}

// Sets the options and the structure view without drawing, and leaves the stage of the tip rows
// and the hit balance alone. iView runs from 0 to 6; iProzAbs is 1 or 2, as there is no option 0.
void TipInfoPanel::showStructure(int iView, int iProzAbs)
{
    optStrukturAnzeigen(iView)->setChecked(true);
    optStrukturProzAbs(iProzAbs)->setChecked(true);
    structureView_->setView(iView);
    structureView_->setDisplay(iProzAbs);
}

// ---- all rows or rows with hits and chances; the open matches ----

void TipInfoPanel::tipRowsSettings()
{
    tipRows_->setEvaluation(optTippreihenAnzeigenAlle(1)->isChecked() ? 1 : 0);
    tipRows_->setSpecialThreshold(thresholdOn_, thresholdHits_);
}

void TipInfoPanel::tipRowsFilled(int iZeilen)
{
    txtTippreihenAuswahl->setText(core::Format(iZeilen, u"#,##0"));
    // There must be something to switch to: the button needs the option for hits and chances, at
    // least one row shown and at least one open match. A fill that ends with 0 rows disables it
    // even if open matches were counted.
    cmdOffeneSpiele->setEnabled(optTippreihenAnzeigenAlle(1)->isChecked() && iZeilen > 0 && g_TIPPREIHEN_iAnzOffeneSpiele > 0);
}

void TipInfoPanel::optTippreihenAnzeigenAlle_Click(int iIndex)
{
    emit narrowWanted();
    TIPPREIHEN_Offene_Spiele_Umschalten(iIndex);
}

// Sets the tip rows back to their normal display for either choice; any iAuswahl other than 0
// counts as 1. It serves the option click and can be called by others, since it checks the option
// itself.
void TipInfoPanel::TIPPREIHEN_Offene_Spiele_Umschalten(int iAuswahl)
{
    cmdOffeneSpiele->setText(kOffeneSpiele);
    optTippreihenAnzeigenAlle(iAuswahl == 0 ? 0 : 1)->setChecked(true);
    // Either way the tip rows are on show again; the refill decides whether the button may switch.
    openMatches_->hide();
    // In another view the rows must stay hidden, or they would cover the grid shown in the same
    // cell.
    if (shownView_ == QLatin1String("tippreihen"))
        tipRows_->show();
    cmdTippAnzeigeGröße->show();
    // A first setting from the last known count; the fill at the end reports its rows to
    // tipRowsFilled, which then decides with the new numbers. The settings must reach the view
    // before that fill.
    cmdOffeneSpiele->setEnabled(iAuswahl != 0 && g_TIPPREIHEN_iAnzOffeneSpiele > 0);
    tipRowsSettings();
    tipRows_->TIPPREIHEN_GridTippreihen_Anzeigen(true);
}

void TipInfoPanel::STRUKTUR_OffeneSpiele_Umschalten()
{
    if (cmdOffeneSpiele->text() == kOffeneSpiele) {
        // The open matches are shown in the normal width only, so the frame is narrowed first and
        // the size button hidden until the tip rows return.
        TIPPREIHEN_GridTippreihen_Breit_Schmal(false);
        cmdTippAnzeigeGröße->hide();
        tipRows_->hide();
        openMatches_->show();
        // The caption must change before the open matches are filled. If none are left, the fill
        // calls this method again, and only with the new caption does that second call take the
        // way back to the tip rows.
        cmdOffeneSpiele->setText(kTippreihen);
        STRUKTUR_GridOffeneSpiele_Anzeigen();
        return;
    }
    if (wideTipDisplay())
        TIPPREIHEN_GridTippreihen_Breit_Schmal(true);
    cmdTippAnzeigeGröße->show();
    openMatches_->hide();
    tipRows_->show();
    cmdOffeneSpiele->setText(kOffeneSpiele);
    tipRows_->TIPPREIHEN_GridTippreihen_Anzeigen(true);
}

void TipInfoPanel::STRUKTUR_GridOffeneSpiele_Anzeigen()
{
    // Called from several places without asking what is on show; a hidden grid is not filled, and
    // the tip rows' count in txtTippreihenAuswahl is left as it is.
    if (!openMatches_->isVisible())
        return;
    // The stage is read from the tip rows' options; 6, the played rows, is the fallback if none is
    // checked.
    int view = 6;
    for (int i = 0; i <= 6; ++i)
        if (optTippreihenAnzeigen(i)->isChecked()) {
            view = i;
            break;
        }
    openMatches_->setView(view);
    openMatches_->setEmptyHintAllowed(tipRows_->isVisible() || tipSlips_->isVisible());
    // False means there was nothing to show. The switch back runs only while the caption says that
    // the open matches are on, so a fill in another state does not change the display.
    if (!openMatches_->STRUKTUR_GridOffeneSpiele_Anzeigen()) {
        // The last open match got its result: the tip rows come back.
        if (cmdOffeneSpiele->text() == kTippreihen)
            STRUKTUR_OffeneSpiele_Umschalten();
        return;
    }
    txtTippreihenAuswahl->setText(openMatches_->rowSelection());
    // Waiting events are handled here, which can run other handlers of the window before this
    // method returns. Callers should not count on the state they had before the call.
    QApplication::processEvents();
}

// ---- wide and normal layout ----

bool TipInfoPanel::wideTipDisplay() const
{
    // No separate flag exists: the picture on the button is the state, so a change of width has to
    // go through showSizePicture.
    return sizePicture(cmdTippAnzeigeGröße) == kSizePictureWide;
}

void TipInfoPanel::cmdTippreihenAnzeigenX_MenuClick(int iItem)
{
    if (iItem < 1 || iItem > 3)
        return;
    // The items widen the tip rows: they come into the frame first when another view is shown.
    if (shownView_ != QLatin1String("tippreihen"))
        ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("Tippreihen"));
    TIPPREIHEN_GridTippreihen_Breit_Schmal(true);
}

// The signals enclose the change: widthChanging comes while the old size still stands,
// widthChanged once frame and grid have the new one. The picture is changed before the frame is
// placed, so wideTipDisplay already answers with the new state to whoever asks on widthChanged.
void TipInfoPanel::TIPPREIHEN_GridTippreihen_Breit_Schmal(bool logBreit)
{
    emit widthChanging(logBreit);
    showSizePicture(cmdTippAnzeigeGröße, logBreit);
    const int width = logBreit ? kWideWidth : kNormalWidth;
    ANZEIGE_Control_Platzieren(this, logBreit ? kWideLeft : kNormalLeft, -1, width, -1);
    tipRows_->setGridWidth(widgets::twipsToPixels(width - (logBreit ? kWideMargin : kNormalMargin)));
    emit widthChanged(logBreit);
    // The wide frame lies over the part area.
    if (logBreit)
        raise();
    // Forces the layout to place its widgets now; otherwise that would wait for the event loop and
    // the rows would be filled into a grid of the old size.
    layout()->activate();
    tipRows_->TIPPREIHEN_GridTippreihen_Anzeigen(true);
}

// ---- the tip and its rows per slip ----

void TipInfoPanel::showPart(const QString& sTeil)
{
    // RK opens the structure at stage 4, "nach RK", and ZK at stage 6, the played rows, both as
    // counts. Nothing is drawn yet.
    if (sTeil == QLatin1String("RK") || sTeil == QLatin1String("ZK"))
        showStructure(sTeil == QLatin1String("RK") ? 4 : 6, 2);
    if (sTeil == QLatin1String("GW")) {
        // The balance is cleared only if another stage was chosen, because its contents then
        // belong to that stage. Checking the option runs no click handler, so the two views get
        // stage 6 by hand.
        if (!optTippreihenAnzeigen(6)->isChecked())
            hitBalance_->TIPPREIHEN_GridTrefferbilanz_Leeren();
        optTippreihenAnzeigen(6)->setChecked(true);
        tipRows_->setView(6);
        hitBalance_->setView(6);
        chkQuotenkorrektur->setVisible(g_WETTART_logDeutsch);
    }
}

void TipInfoPanel::showTip(const QString& sFelder)
{
    hitBalance_->setStake(g_TIPP_dEinsatzJeTipp);
    // Setting the text raises textChanged and so rowsPerSlipShown, but nothing is written to an
    // ini file here: the number comes from the tip.
    txtAnzTippfelder->setText(sFelder);
    tipRows_->setRowsPerSlip(sFelder.toInt());
    chkQuotenkorrektur->setChecked(g_SPIELPLAN_iQuotenkorrektur != 0);
    chkQuotenkorrektur->setVisible(g_WETTART_logDeutsch); // the correction exists for German bet types only
}

// Called by the typing rule. Just a number the user typed is stored; both views take the count
// either way, and the signal goes out last, when they already have it.
void TipInfoPanel::typedRowsPerSlip(bool logGetippt)
{
    const int felder = txtAnzTippfelder->text().toInt();
    if (logGetippt)
        writeRowsPerSlip(felder);
    tipRows_->setRowsPerSlip(felder);
    tipSlips_->setRowsPerSlip(evaluation::rowsPerSlip(felder));
    emit rowsPerSlipChanged(felder, logGetippt);
}

void TipInfoPanel::takeRowsPerSlip(const QString& sFelder, bool logGetippt)
{
    {
        // Keeps the number from being sent back as rowsPerSlipShown to the place it came from. The
        // braces end the block right after the text is set, so later typing is reported again.
        const QSignalBlocker quiet(txtAnzTippfelder);
        txtAnzTippfelder->setText(sFelder);
    }
    if (logGetippt)
        writeRowsPerSlip(sFelder.toInt());
    // Slips and tip rows number their fields by this count whatever the automatic switch says.
    tipRows_->setRowsPerSlip(sFelder.toInt());
    tipSlips_->setRowsPerSlip(evaluation::rowsPerSlip(sFelder.toInt()));
}

void TipInfoPanel::writeRowsPerSlip(int iFelder)
{
    const QString section = QStringLiteral("SCHEINDRUCK"), key = QStringLiteral("Max. Druck Tipps je Schein");
    // The user's ini file receives the number in every case; the tip's own file gets it in
    // addition, once the tip has a path and that file exists.
    INI_SetInteger(section, key, iFelder, g_WETTART_sUserIni);
    // A tip that was never saved has no settings yet; the user's value serves it until then.
    if (!g_TIPP_sAktTippMitPfad.isEmpty() && platform::fileExists(g_TIPP_sAktTippMitPfad))
        INI_SetInteger(section, key, iFelder, INI_FUNC_sIniDatei(g_TIPP_sAktTippMitPfad));
}

void TipInfoPanel::readOptions()
{
    // A missing entry reads as 0, colouring off. setChecked does not start the click handler, so
    // reading neither writes the setting back nor redraws the views.
    const int colour = INI_FUNC_iGetCheckBox(kInfoDisplaySection, QStringLiteral("Treffer färben"), 0, g_MAIN_sProgrammIni);
    for (const auto& [i, box] : chkTrefferFärben)
        if (box)
            box->setChecked(colour == 1);
}

// Refills the views whether shown or not, except the open matches, which are filled only while
// visible. These come before the tip rows because their fill may find no open match left and
// switch the frame back to the rows.
void TipInfoPanel::refreshViews()
{
    showPlayedCount();
    structureView_->STRUKTUR_GridStruktur_Anzeigen();
    openMatches_->STRUKTUR_GridOffeneSpiele_Leeren(false);
    STRUKTUR_GridOffeneSpiele_Anzeigen();
    tipRows_->TIPPREIHEN_GridTippreihen_Anzeigen(true);
    tipSlips_->TIPPREIHEN_GridTippscheine_Anzeigen(true, false);
    hitBalance_->TIPPREIHEN_GridTrefferbilanz_Anzeigen(false);
}

// The structure grid and the line with the number of played rows keep their contents; callers that
// need those renewed use refreshViews.
void TipInfoPanel::clearViews()
{
    tipRows_->TIPPREIHEN_GridTippreihen_Leeren();
    hitBalance_->TIPPREIHEN_GridTrefferbilanz_Leeren();
    openMatches_->STRUKTUR_GridOffeneSpiele_Leeren(false);
    tipSlips_->TIPPREIHEN_GridTippscheine_Leeren(false);
}

void TipInfoPanel::showPlayedCount()
{
    // playedCountText returns this text as it stands, number and word together, so a change of the
    // wording reaches its callers too.
    txtAnzTippsGespielt->setText(core::Format(g_TIPP_nAnzTippsGespielt, u"#,##0") + QStringLiteral(" Tippreihen"));
}

void TipInfoPanel::setSuperMatchLine(int iAfter)
{
    // The three views that get the line after the same game must agree on it; tip rows and hit
    // balance are not given one.
    structureView_->setLineAfterRow(iAfter);
    tipSlips_->setLineAfterRow(iAfter);
    openMatches_->setLineAfterRow(iAfter);
}

void TipInfoPanel::showFilterBlocksView(bool logBlockfilter)
{
    // The condition on the shown view keeps a late call from laying the blocks over another grid
    // in the same cell.
    viewFilterblöcke->setVisible(logBlockfilter && shownView() == QLatin1String("filter"));
}

} // namespace tipwindow

void tipwindow::TipInfoPanel::showGameNumbers() { structureView_->showGameNumbers(); }
