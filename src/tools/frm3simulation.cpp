/*
 * Shows the stored simulation results of the current tip and collects the parameters of the next
 * run, which it requests but does not carry out. The constructor builds the controls and ends in
 * Form_Load, which reads the parameters and result lines from sTippIni_ and fills the grid, its
 * footer and the evaluated period. On the first showing Form_Activate derives the suggested period
 * from that evaluated period and the archive. The start button writes the parameters back to the
 * same INI, sets the flag the caller looks for and closes the window. For a quick evaluation,
 * showAsQuickEvaluation belongs between construction and the first showing, because the title is
 * chosen there.
 */
#include "tools/frm3simulation.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/core_state.h"
#include "core/main_state.h"
#include "core/recent_tips.h"
#include "core/window_placement.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "platform/path_resolver.h"
#include "tipfiles/new_tip.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/tipfiles_state.h"
#include "tools/simulation_parameter_panel.h"
#include "tools/simulation_results.h"
#include "tools/simulation_sections.h"
#include "widgets/twips.h"
#include "tools/grid_columns.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Blue marks a week with a positive balance or a rank share that was reached, red the opposite.
const QColor kSimWindowBlue(0, 0, 255);
const QColor kSimWindowRed(255, 0, 0);

// Builds the boxes for years, weeks, levels and seconds. The digit count sets the maximum length,
// the validator and the width; the validator is a child of the box and is freed with it.
widgets::TextBox* simWindowNumberBox(QWidget* parent, const QString& name, double lo, double hi, int digits)
{
    auto* t = new widgets::TextBox(parent);
    t->setObjectName(name);
    t->setLimits(lo, hi);
    t->setNumberFormat(QStringLiteral("0"));
    t->setMaxLength(digits);
    // Whole numbers only: a letter would be read as 0.
    t->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), t));
    // Room for two digits more than can be typed, plus 8 pixels: a year box with four digits is as
    // wide as six zeros and the margin.
    t->setFixedWidth(t->fontMetrics().horizontalAdvance(QString(digits + 2, u'0')) + 8);
    return t;
}

QLabel* simWindowLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// The archived fixture lists of the bet type, oldest first: (year, week) of each.
std::vector<std::pair<int, int>> simWindowArchive()
{
    std::vector<std::pair<int, int>> out;
    // With an empty bet type sign the pattern would shrink to "*.INI" and match every INI in the
    // folder. The empty list means "no archive", and optSimZeitraum_Click tests for it.
    if (g_WETTART_sSpielplanOrdner.isEmpty() || g_WETTART_sWettartKZ.isEmpty())
        return out;
    // Year and week are cut from fixed places in the file name: characters 15 to 18 and 20 to 21,
    // counted from 0. "2015" and "07" there give (2015, 7); text that is no number gives 0.
    // Nothing is sorted here, so the order is the one listEntries delivers, and the period options
    // rely on it when they take front() and back().
    for (const QString& name : platform::listEntries(g_WETTART_sSpielplanOrdner, g_WETTART_sWettartKZ + QStringLiteral("*.INI")))
        out.emplace_back(name.mid(15, 4).toInt(), name.mid(20, 2).toInt());
    return out;
}

} // namespace

frm3Simulation::frm3Simulation(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm3Simulation"));
    setWindowTitle(QStringLiteral("Simulation"));
    auto* main = new QVBoxLayout(this);

    // The evaluated period and the return labels.
    Picture1_ = new QWidget(this);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setAutoFillBackground(true);
    Picture1_->setBackgroundRole(QPalette::Button);
    auto* period = new QHBoxLayout(Picture1_);
    sevLabelAuswertezeitrraum_ = simWindowLabel(Picture1_, QStringLiteral("sevLabelAuswertezeitrraum"), QStringLiteral("Auswertungs-Zeitraum:"));
    txtJJJJvonAW_ = simWindowNumberBox(Picture1_, QStringLiteral("txtJJJJvonAW"), 2004, 2099, 4);
    txtWWvonAW_ = simWindowNumberBox(Picture1_, QStringLiteral("txtWWvonAW"), 1, 53, 2);
    txtJJJJBisAW_ = simWindowNumberBox(Picture1_, QStringLiteral("txtJJJJBisAW"), 2004, 2099, 4);
    txtWWbisAW_ = simWindowNumberBox(Picture1_, QStringLiteral("txtWWbisAW"), 1, 53, 2);
    // Code alone fills these four. They hold the first and last week of the stored results, and
    // option 2 continues after the last one, so typed values would shift the start of the
    // continued run.
    for (widgets::TextBox* t : {txtJJJJvonAW_, txtWWvonAW_, txtJJJJBisAW_, txtWWbisAW_})
        t->setReadOnly(true);
    lblRücklaufProzente14_ = simWindowLabel(Picture1_, QStringLiteral("lblRücklaufProzente14"), QStringLiteral("Rücklauf:"));
    lblRücklaufProzente24_ = simWindowLabel(Picture1_, QStringLiteral("lblRücklaufProzente24"), QStringLiteral("Rücklauf:"));
    period->addWidget(sevLabelAuswertezeitrraum_);
    period->addWidget(new QLabel(QStringLiteral("von"), Picture1_));
    period->addWidget(txtJJJJvonAW_);
    period->addWidget(txtWWvonAW_);
    period->addWidget(new QLabel(QStringLiteral("bis"), Picture1_));
    period->addWidget(txtJJJJBisAW_);
    period->addWidget(txtWWbisAW_);
    period->addSpacing(20);
    period->addWidget(lblRücklaufProzente14_);
    period->addSpacing(20);
    period->addWidget(lblRücklaufProzente24_);
    period->addStretch(1);

    // Parameters and commands.
    frameSimulation_ = new widgets::Frame(QStringLiteral("Simulation"), this);
    frameSimulation_->setObjectName(QStringLiteral("frameSimulation"));
    auto* sim = new QGridLayout(frameSimulation_);
    const char16_t* const options[] = {u"Neue Simulation über alle vorhandenen Spielpläne",
                                       u"bisherige Simulation fortführen bis letzte Veranstaltung",
                                       u"Neue Simulation für folgenden vorgegebenen Zeitraum:"};
    // The number i is captured by value, so each button reports its own option. The clicked signal
    // comes from the user and not from setChecked, which is why code that checks a button must
    // call optSimZeitraum_Click itself if the period boxes are to follow.
    for (int i = 1; i <= 3; ++i) {
        auto* o = new widgets::OptionButton(QString::fromUtf16(options[i - 1]), frameSimulation_);
        o->setObjectName(QStringLiteral("optSimZeitraum_") + QString::number(i));
        optSimZeitraum_.set(i, o);
        sim->addWidget(o, i - 1, 0, 1, 2);
        connect(o, &QRadioButton::clicked, this, [this, i] { optSimZeitraum_Click(i); });
    }
    // Just an initial state: no clicked signal follows, and Form_Activate chooses between options
    // 1 and 2 on the first showing.
    optSimZeitraum_(3)->setChecked(true);
    auto* span = new QHBoxLayout;
    txtJJJJVon_ = simWindowNumberBox(frameSimulation_, QStringLiteral("txtJJJJVon"), 2004, 2099, 4);
    txtWWVon_ = simWindowNumberBox(frameSimulation_, QStringLiteral("txtWWVon"), 1, 53, 2);
    txtJJJJBis_ = simWindowNumberBox(frameSimulation_, QStringLiteral("txtJJJJBis"), 2004, 2099, 4);
    txtWWBis_ = simWindowNumberBox(frameSimulation_, QStringLiteral("txtWWBis"), 1, 53, 2);
    span->addWidget(simWindowLabel(frameSimulation_, QStringLiteral("sevLabel1"), QStringLiteral("von Jahr/Woche:")));
    span->addWidget(txtJJJJVon_);
    span->addWidget(txtWWVon_);
    span->addWidget(simWindowLabel(frameSimulation_, QStringLiteral("sevLabel3"), QStringLiteral("bis")));
    span->addWidget(txtJJJJBis_);
    span->addWidget(txtWWBis_);
    span->addStretch(1);
    sim->addLayout(span, 3, 0, 1, 2);
    auto* levels = new QHBoxLayout;
    txtQuotenNiveauVon_ = simWindowNumberBox(frameSimulation_, QStringLiteral("txtQuotenNiveauVon"), 1, 7, 1);
    txtQuotenNiveauBis_ = simWindowNumberBox(frameSimulation_, QStringLiteral("txtQuotenNiveauBis"), 1, 7, 1);
    levels->addWidget(simWindowLabel(frameSimulation_, QStringLiteral("sevLabel2"), QStringLiteral("Nur Spielpläne auswerten mit")));
    levels->addWidget(new QLabel(QStringLiteral("Quoten-Niveau von"), frameSimulation_));
    levels->addWidget(txtQuotenNiveauVon_);
    levels->addWidget(new QLabel(QStringLiteral("Quoten-Niveau bis"), frameSimulation_));
    levels->addWidget(txtQuotenNiveauBis_);
    levels->addStretch(1);
    sim->addLayout(levels, 4, 0, 1, 2);
    chkQuotenkorrektur_ = new widgets::CheckBox(QStringLiteral("Trefferbilanz mit Quoten-Korrektur (fikt. Einsatz und Treffer)"), frameSimulation_);
    chkQuotenkorrektur_->setObjectName(QStringLiteral("chkQuotenkorrektur"));
    sim->addWidget(chkQuotenkorrektur_, 0, 2);
    auto* fee = new QHBoxLayout;
    chkScheingebühr_ = new widgets::CheckBox(QStringLiteral("Scheingebühren berücksichtigen"), frameSimulation_);
    chkScheingebühr_->setObjectName(QStringLiteral("chkScheingebühr"));
    txtScheingebühr_ = new widgets::TextBox(frameSimulation_);
    txtScheingebühr_->setObjectName(QStringLiteral("txtScheingebühr"));
    txtScheingebühr_->setNumberFormat(QStringLiteral("#,##0.00"));
    // Six characters fit the longest amount the pattern below accepts, such as 999,99.
    txtScheingebühr_->setMaxLength(6);
    // An amount with a decimal comma: letters would be stored as a fee of 0,00.
    txtScheingebühr_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}(,[0-9]{0,2})?")), txtScheingebühr_));
    txtScheingebühr_->setUnitText(QStringLiteral("je Schein"));
    fee->addWidget(chkScheingebühr_);
    fee->addWidget(txtScheingebühr_);
    sim->addLayout(fee, 1, 2);
    txtAbbruchAbfrageSekunden_ = simWindowNumberBox(frameSimulation_, QStringLiteral("txtAbbruchAbfrageSekunden"), 0, 99, 2);
    // Lifts the narrow width set by simWindowNumberBox, since this box also carries a long unit
    // text. setFixedWidth sets minimum and maximum together, so the minimum must be reset to 0
    // afterwards; in the reverse order the box would demand the largest possible width.
    txtAbbruchAbfrageSekunden_->setFixedWidth(QWIDGETSIZE_MAX);
    txtAbbruchAbfrageSekunden_->setMinimumWidth(0);
    txtAbbruchAbfrageSekunden_->setUnitText(
        QStringLiteral("Wie viele Sekunden soll die Abbruch-Abfrage anzeigt werden (0=gar nicht, 99= unbegrenzt)"));
    sim->addWidget(txtAbbruchAbfrageSekunden_, 2, 2);
    auto* commands = new QHBoxLayout;
    cmdSimulationStarten_ = new QPushButton(QStringLiteral("Simulation starten"), frameSimulation_);
    cmdSimulationStarten_->setObjectName(QStringLiteral("cmdSimulationStarten"));
    cmdBeenden_ = new QPushButton(QStringLiteral("Schli&eßen"), frameSimulation_);
    cmdBeenden_->setObjectName(QStringLiteral("cmdBeenden"));
    commands->addStretch(1);
    commands->addWidget(cmdSimulationStarten_);
    commands->addWidget(cmdBeenden_);
    sim->addLayout(commands, 4, 2);
    sim->setColumnStretch(2, 1);
    connect(cmdSimulationStarten_, &QPushButton::clicked, this, [this] { cmdSimulationStarten_Click(); });
    connect(cmdBeenden_, &QPushButton::clicked, this, [this] { cmdBeenden_Click(); });

    // The tip's base-filter parameters and file information.
    parameters_ = new tools::SimulationParameterPanel(this);

    gridSimulationsErgebnis_ = new widgets::DataGrid(this);
    gridSimulationsErgebnis_->setObjectName(QStringLiteral("gridSimulationsErgebnis"));
    // Hidden until SIMULATION_Grid_Vorbereiten shows it, which Form_Load triggers at the end of
    // construction.
    gridSimulationsErgebnis_->setVisible(false);
    auto* footer = new QHBoxLayout;
    // No gaps between the labels, so that each one can stand exactly under its grid column.
    footer->setSpacing(0);
    // Footer labels count from 1 and grid columns from 0: label c belongs to column c - 1. Slot 0
    // gets no label and must not be dereferenced.
    for (int c = 1; c <= 16; ++c) {
        gridFooter_[std::size_t(c)] = simWindowLabel(this, QStringLiteral("gridSimulationsErgebnisFooter_") + QString::number(c), QString());
        gridFooter_[std::size_t(c)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gridFooter_[std::size_t(c)]->setAutoFillBackground(true);
        QPalette p = gridFooter_[std::size_t(c)]->palette();
        p.setColor(QPalette::Window, QColor(0xD8, 0xE4, 0xF8));
        gridFooter_[std::size_t(c)]->setPalette(p);
        footer->addWidget(gridFooter_[std::size_t(c)]);
    }
    footer->addStretch(1);

    main->addWidget(Picture1_);
    main->addWidget(frameSimulation_);
    lblSimulationsergebnis_ = simWindowLabel(this, QStringLiteral("lblSimulationsergebnis"), QStringLiteral("Simulationsergebnis"));
    lblSimulationsergebnis_->setWordWrap(true);
    main->addWidget(lblSimulationsergebnis_);
    main->addWidget(gridSimulationsErgebnis_, 1);
    main->addLayout(footer);
    main->addWidget(parameters_);
    resize(widgets::twipsToPixels(15360), widgets::twipsToPixels(9030));
    // Must stay last, because loading writes to the grid, the footer labels and the parameter
    // panel, all of which have to exist by then.
    Form_Load();
}

void frm3Simulation::Form_Load()
{
    // Set before anything else, since reading the parameters, showing the results and the later
    // start all go through this path.
    sTippIni_ = API_FUNC_sErsetzen(g_TIPP_sAktTippMitPfad, QStringLiteral(".TIPP"), QStringLiteral(".INI"), 1, -1, 1);
    TIPPINI_Basisparameter_Einlesen(sTippIni_);
    const tools::BacktestParameters p = tools::readWindowParameters(sTippIni_);
    txtQuotenNiveauVon_->setValue(p.levelFrom);
    txtQuotenNiveauBis_->setValue(p.levelTo);
    chkScheingebühr_->setChecked(p.slipFee);
    chkQuotenkorrektur_->setChecked(p.oddsCorrection);
    txtScheingebühr_->setValue(p.feePerSlip);
    txtAbbruchAbfrageSekunden_->setValue(p.continueQuestionSeconds);

    // The columns must exist before the next call writes cells into them.
    SIMULATION_Grid_Vorbereiten();
    SIMULATION_Ergebnisse_Anzeigen();

    // The evaluated period runs from the first stored line to the last, with the year in field 0
    // and the week in field 1; this relies on the lines being in time order. A line starting
    // "2015; 7;" gives 2015 and 7. value() returns an empty text for a field that is not there, so
    // a short line gives 0 and no access beyond the list. Without lines the boxes stay empty and
    // there is nothing to continue.
    const QStringList lines = tools::readResultLines(sTippIni_);
    if (!lines.isEmpty()) {
        const QStringList first = lines.first().split(u';');
        const QStringList last = lines.last().split(u';');
        txtJJJJvonAW_->setValue(first.value(0).trimmed().toInt());
        txtWWvonAW_->setValue(first.value(1).trimmed().toInt());
        txtJJJJBisAW_->setValue(last.value(0).trimmed().toInt());
        txtWWbisAW_->setValue(last.value(1).trimmed().toInt());
    }
    TIPPDATEI_Dateiinfo_Anzeigen(this);
    parameters_->showBaseFilterParameters();
}

void frm3Simulation::SIMULATION_Grid_Vorbereiten()
{
    gridSimulationsErgebnis_->setVisible(true);
    // The columns are added once; a second pass would append the same sixteen again. Rows, in
    // contrast, are cleared on every call.
    if (gridSimulationsErgebnis_->gridColumnCount() == 0)
        SIMULATION_Grid_Einrichten();
    gridSimulationsErgebnis_->clearRows();
}

void frm3Simulation::SIMULATION_Grid_Einrichten()
{
    struct Column { const char16_t* caption; int width; };
    // Entry c goes with key c of kSimulationColumns and with field c of a display row, so a column
    // can be moved or added only in all three together, along with the footer and the loops over
    // 16.
    static const Column columns[16] = {{u"Jahr", 600}, {u"W", 400}, {u"Q", 300}, {u"Q", 400},
                                       {u"1.", 500}, {u"2.", 600}, {u"3.", 700}, {u"4.", 800},
                                       {u"1. Rang", 1000}, {u"2. Rang", 1100}, {u"3. Rang", 1200}, {u"4. Rang", 1300},
                                       {u"Rücklauf", 1400}, {u"Einsatz", 1400}, {u"Bilanz", 1400}, {u"Gew%", 1400}};
    QFont bold = gridSimulationsErgebnis_->font();
    bold.setBold(true);
    gridSimulationsErgebnis_->setFont(bold);
    const QColor header(0xD8, 0xE4, 0xF8);
    for (int c = 0; c < 16; ++c) {
        const widgets::ColumnKey& key = tools::kSimulationColumns[std::size_t(c)];
        const Qt::Alignment align = c == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter);
        gridSimulationsErgebnis_->addColumn(key, QString::fromUtf16(columns[c].caption), columns[c].width,
                                           widgets::ColumnKind::Text, align);
        gridSimulationsErgebnis_->setColumnEditable(key, false);
        gridSimulationsErgebnis_->setColumnBackColor(key, palette().color(QPalette::ToolTipBase));
        gridSimulationsErgebnis_->setColumnHeaderLook(key, header, QColor(Qt::black), false);
        // A first width in pixels for the still empty footer; SIMULATION_Ergebnisse_Anzeigen
        // replaces it with the real column width once the rows are in.
        gridFooter_[std::size_t(c + 1)]->setFixedWidth(widgets::twipsToPixels(columns[c].width));
    }
}

// Puts on screen what tools::simulationDisplay has worked out from the stored lines; sums, shares
// and colour decisions come ready in d. The one thing written to disk here is the set of lines
// that d names as rewritten.
void frm3Simulation::SIMULATION_Ergebnisse_Anzeigen()
{
    widgets::DataGrid* g = gridSimulationsErgebnis_;
    g->clearRows();
    // Holds back repainting while the rows are added; it must be released again before the refresh
    // further down.
    g->setLockUpdate(true);
    const tools::SimulationDisplay d = tools::simulationDisplay(tools::readResultLines(sTippIni_));
    for (int i : d.rewritten)
        tools::writeResultLine(i + 1, d.storedLines.at(i), sTippIni_);
    for (std::size_t i = 0; i < d.rows.size(); ++i) {
        const int row = g->addRow();
        for (int c = 0; c < 16; ++c)
            g->setCellText(row, tools::kSimulationColumns[std::size_t(c)], d.rows[i].value(c));
        // The first d.weekRows rows are weeks, the rows after them are level rows. The test limits
        // the colours to the weeks and keeps the access to d.weekPositive within them.
        if (int(i) < d.weekRows) {
            const QColor colour = d.weekPositive[i] ? kSimWindowBlue : kSimWindowRed;
            g->setCellForeColor(row, tools::columns::kBilanz, colour);
            g->setCellForeColor(row, tools::columns::kErgebnis, colour);
        }
    }
    // Ranks 1 to 4 use the labels 9 to 12, which stand under the columns "1. Rang" to "4. Rang"
    // (columns 8 to 11 counted from 0).
    for (int r = 1; r <= 4; ++r) {
        QLabel* f = gridFooter_[std::size_t(8 + r)];
        if (!d.shareText[std::size_t(r)].isEmpty())
            f->setText(d.shareText[std::size_t(r)]);
        // The palette is changed as a copy and set again, so that the label keeps the background
        // colour it got in the constructor.
        QPalette p = f->palette();
        p.setColor(QPalette::WindowText, d.shareReached[std::size_t(r)] ? kSimWindowBlue : kSimWindowRed);
        f->setPalette(p);
    }
    g->setLockUpdate(false);
    g->refresh();
    // The level rows' "Quoten"/"-Niv" and large sums need more than the designed widths in
    // the bold font; the footer's cells stay under their columns.
    g->widenColumnsToContents();
    for (int c = 0; c < 16; ++c)
        gridFooter_[std::size_t(c + 1)]->setFixedWidth(g->columnWidth(c));
    if (!d.totalPercent.isEmpty())
        gridFooter_[16]->setText(d.totalPercent);
    lblRücklaufProzente14_->setText(d.label14);
    lblRücklaufProzente24_->setText(d.label24);
    // Asked for last, so the grid is complete and unlocked before the message box halts the
    // method. When the call comes from Form_Load, the constructor is still running and the message
    // appears before the window itself does.
    if (!d.damaged.empty()) {
        QStringList numbers;
        for (int n : d.damaged)
            numbers << QString::number(n);
        yvMsgBoxText(QStringLiteral("In der Datei\r\n") + platform::displayPath(sTippIni_)
                         + QStringLiteral("\r\nhalten diese Zeilen des Abschnitts [SIMULATION] ein Niveau oder Treffer, die zu groß sind: ")
                         + numbers.join(QStringLiteral(", ")) + QStringLiteral(".\r\nSie zählen in keiner Summe; die Datei bleibt, wie sie ist."),
                     vbExclamation, QStringLiteral("Simulationsergebnisse"));
    }
}

// Form_Activate reads quick_ once, on the first showing, so a call after that no longer changes
// the title. With ownResult false the results loaded by the constructor are taken off the screen
// again, and with them the evaluated period, which leaves option 2 without a week to continue
// from.
void frm3Simulation::showAsQuickEvaluation(const QString& resultCaption, bool ownResult)
{
    quick_ = true;
    cmdSimulationStarten_->setText(QStringLiteral("Schnellauswertung starten"));
    lblSimulationsergebnis_->setText(resultCaption);
    if (!ownResult)
        clearResults();
}

// Empties the display alone; the result lines in the INI remain and would be shown again by a new
// window for the same tip.
void frm3Simulation::clearResults()
{
    gridSimulationsErgebnis_->clearRows();
    // Starts at 1 because the constructor creates no label for slot 0.
    for (std::size_t c = 1; c < gridFooter_.size(); ++c)
        gridFooter_[c]->clear();
    for (widgets::TextBox* t : {txtJJJJvonAW_, txtWWvonAW_, txtJJJJBisAW_, txtWWbisAW_})
        t->clear();
    lblRücklaufProzente14_->setText(QStringLiteral("Rücklauf:"));
    lblRücklaufProzente24_->setText(QStringLiteral("Rücklauf:"));
}

void frm3Simulation::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A repeated showing must not run the activation again, as that would replace the period
    // option the user has chosen.
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

void frm3Simulation::Form_Activate()
{
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = quick_ ? QStringLiteral("Schnellauswertung") : QStringLiteral("Simulation");
    g_MAIN_sFensterKZ = QStringLiteral("SI");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel);
    // A known end year means there are stored results to continue; otherwise the suggestion is a
    // new run over the whole archive.
    const int option = txtJJJJBisAW_->value() != 0 ? 2 : 1;
    optSimZeitraum_(option)->setChecked(true);
    // setChecked sends no clicked signal, so the period boxes are filled by this direct call.
    optSimZeitraum_Click(option);
}

// Options 1 and 2 derive the period from the archive and lock the boxes; option 3 opens them and
// leaves the present values as a starting point for typing.
void frm3Simulation::setPeriodBoxes(bool editable)
{
    for (widgets::TextBox* t : {txtJJJJVon_, txtWWVon_, txtJJJJBis_, txtWWBis_}) {
        t->setReadOnly(!editable);
        t->setEnabled(editable);
    }
}

void frm3Simulation::optSimZeitraum_Click(int iIndex)
{
    // Without an evaluated period there is no week to continue after, so the boxes are filled as
    // for a new run. Just the local index changes; the checked button stays as it is.
    if (iIndex == 2 && txtJJJJBisAW_->text().trimmed().isEmpty())
        iIndex = 1;
    // Read anew on each click, so fixture lists added while the window is open are taken into
    // account.
    const auto archive = simWindowArchive();
    if (iIndex == 1) {
        if (!archive.empty()) {
            txtJJJJVon_->setValue(archive.front().first);
            txtWWVon_->setValue(archive.front().second);
            txtJJJJBis_->setValue(archive.back().first);
            txtWWBis_->setValue(archive.back().second);
        }
        setPeriodBoxes(false);
    } else if (iIndex == 2) {
        // Continues with the archived week after the last evaluated one. With an archive of
        // 2015/5, 2015/6 and 2015/7 and results up to 2015/5, the period becomes 2015/6 to 2015/7.
        // The search compares year and week together, and the following week is the next archived
        // one, so gaps and the turn of the year need no arithmetic.
        const std::pair<int, int> last{int(txtJJJJBisAW_->value()), int(txtWWbisAW_->value())};
        const auto at = std::find(archive.begin(), archive.end(), last);
        // The second test keeps at + 1 from being read beyond the newest week.
        if (at != archive.end() && at + 1 != archive.end()) {
            txtJJJJVon_->setValue((at + 1)->first);
            txtWWVon_->setValue((at + 1)->second);
        }
        if (!archive.empty()) {
            txtJJJJBis_->setValue(archive.back().first);
            txtWWBis_->setValue(archive.back().second);
        }
        setPeriodBoxes(false);
    } else {
        setPeriodBoxes(true);
        // Comes after the boxes are enabled, since a disabled widget cannot take the focus.
        txtJJJJVon_->setFocus();
    }
}

void frm3Simulation::cmdSimulationStarten_Click()
{
    tools::BacktestParameters p;
    p.fromYear = int(txtJJJJVon_->value());
    p.fromWeek = int(txtWWVon_->value());
    p.toYear = int(txtJJJJBis_->value());
    p.toWeek = int(txtWWBis_->value());
    p.levelFrom = int(txtQuotenNiveauVon_->value());
    p.levelTo = int(txtQuotenNiveauBis_->value());
    p.slipFee = chkScheingebühr_->isChecked();
    p.oddsCorrection = chkQuotenkorrektur_->isChecked();
    p.feePerSlip = txtScheingebühr_->value();
    p.continueQuestionSeconds = int(txtAbbruchAbfrageSekunden_->value());
    // The parameters reach the run through the INI, so they have to be written before the window
    // closes.
    tools::writeParameters(p, sTippIni_);

    const QString text = API_FUNC_sErsetzen(g_TIPP_sAktTippMitPfad, QStringLiteral(".TIPP"), QStringLiteral(".TXT"), 1, -1, 1);
    // Derives the text file of the simulation: "X.TIPP" gives "X.TXT" and then "X-SIMULATION.TXT".
    // A tip whose name already ends that way is left out, as the suffix would otherwise be
    // doubled.
    if (!text.contains(QStringLiteral("-SIMULATION.TXT"), Qt::CaseInsensitive)) {
        const QString simulationText = API_FUNC_sErsetzen(text, QStringLiteral(".TXT"), QStringLiteral("-SIMULATION.TXT"), 1, -1, 1);
        // A new run over all fixture lists starts with a fresh text file. A continued run and a
        // run over a given period leave the existing one in place.
        if (optSimZeitraum_(1)->isChecked())
            API_FUNC_logDateien_Loeschen(simulationText);
    }
    // The run request: the caller runs when it finds the silent mode set after the window closed.
    coreState.g_YV_logKeineMeldungen = true;
    accept();
}

void frm3Simulation::cmdBeenden_Click()
{
    // Withdraws the run request, which the caller would otherwise still find set after the window
    // has closed.
    coreState.g_YV_logKeineMeldungen = false;
    reject();
}
