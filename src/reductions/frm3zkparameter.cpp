/*
 * Builds the settings window of the reductions in code and moves its values between the controls
 * and the stored settings. The constructor creates the controls and keeps them in the pointers and
 * arrays inherited from ZkParameterControls, so the read and write functions can be handed the
 * dialog itself. A show event leads to activate(), which loads the stored values and then records
 * them as text in shown_. Both buttons depend on that text: saving renews it, and closing compares
 * the current state with it to decide whether a question is needed.
 */
#include "reductions/frm3zkparameter.h"

#include "core/main_state.h"
#include "core/message_box.h"
#include "core/window_titles.h"
#include "widgets/control_tags.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The index is both the slot in the array and the suffix of the object name, so index 4 of a row
// named "x" becomes "x_4". The parent passed in is only a start: adding the button to a row that
// belongs to a container widget moves it under that container.
widgets::OptionButton* option(QWidget* parent, QLayout* layout, widgets::ControlArray<widgets::OptionButton>& array,
                              const QString& name, int index, const QString& caption, const QString& hint)
{
    auto* o = new widgets::OptionButton(caption, parent);
    o->setObjectName(name + QLatin1Char('_') + QString::number(index));
    if (!hint.isEmpty())
        widgets::setTag(o, hint);
    array.set(index, o);
    layout->addWidget(o);
    return o;
}

// Puts the caption into column 0 and the field into column 1 of the given row. An empty caption
// still gets its label, so the fields stay in one column. The design text is what the field shows
// until activate() loads the stored settings.
widgets::TextBox* textBox(QWidget* parent, QGridLayout* grid, int row, const QString& name, const QString& caption,
                          const QString& unit, const QString& design, const QString& hint, const QString& pattern)
{
    auto* t = new widgets::TextBox(parent);
    t->setObjectName(name);
    t->setUnitText(unit);
    t->setText(design);
    t->setNumberFormat(pattern);
    if (!hint.isEmpty())
        widgets::setTag(t, hint);
    grid->addWidget(new QLabel(caption, parent), row, 0);
    grid->addWidget(t, row, 1);
    return t;
}

// Word wrap lets the long notes break into several lines instead of forcing the window to their
// full width.
QLabel* label(QWidget* parent, QLayout* layout, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    layout->addWidget(l);
    return l;
}

} // namespace

// Widgets appear from top to bottom in the order they are added to the main layout, so moving a
// block here moves it on the screen. Controls that are read or written later must be stored in
// their member or array, otherwise loading and saving cannot reach them.
frm3ZKParameter::frm3ZKParameter(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm3ZKParameter"));
    // The window's own name until its activation sets the shorter title.
    setWindowTitle(QStringLiteral("Generelle Einstellungen für die Zufalls- und reproduzierbare Kürzung"));
    auto* main = new QVBoxLayout(this);
    label(this, main, QStringLiteral("sevLabel4"),
          QStringLiteral("Hinweis: Für die reproduzierbare Kürzung sind die nachfolgenden Einstellungen nicht wirksam, den die "
                         "reproduzierbare Kürzung versucht, die bestmögliche Verteilung lt. Wunschprozenten hinzubekommen"));
    label(this, main, QStringLiteral("sevLabel3"), QStringLiteral("Voreinstellung bei Aktivierung der Zufalls- und reproduzierbarer Kürzung"));
    // The container of its own matters: option buttons exclude each other among the children of
    // one parent. Without it, choosing a preset here would clear the choice in the coverage row
    // further down.
    auto* presets = new QWidget(this);
    presets->setObjectName(QStringLiteral("Picturex_1"));
    auto* presetRow = new QHBoxLayout(presets);
    const QString o1 = QStringLiteral("optBevorzugteZufallskürzung");
    // The indices jump from 0 to 4 because they are codes, not positions. They line up with the
    // random panel, where 0 to 6 are sources of wish percentages and 7 stands for the kind of the
    // window's prognosis. Renumbering them to close the gap would change their meaning.
    option(this, presetRow, optBevorzugteZufallskürzung, o1, 0, QStringLiteral("keine"), QString());
    option(this, presetRow, optBevorzugteZufallskürzung, o1, 4, QStringLiteral("33%-50%"),
           QStringLiteral("2,Es sollen die gleichgewichtete Zwei- und Dreiwege vorgeschlagen werden"));
    label(this, presetRow, QStringLiteral("sevLabel19_0"), QStringLiteral("Wunschprz:"));
    option(this, presetRow, optBevorzugteZufallskürzung, o1, 5, QStringLiteral("Individual"), QString());
    option(this, presetRow, optBevorzugteZufallskürzung, o1, 6, QStringLiteral("Nach Filterung"),
           QStringLiteral("4,Die Verteilung soll im Tipp wie dem Zustand nach Filterungen entsprechen"));
    option(this, presetRow, optBevorzugteZufallskürzung, o1, 7, QStringLiteral("wie Prognose (AT/Prz/Quo)"),
           QStringLiteral("0,Bei der Aktivierung soll die Prognose wie im Tipp-Plan vorgeschlagen werden"));
    main->addWidget(presets);
    auto* grid1 = new QGridLayout;
    main->addLayout(grid1);
    txtWPBevorzugteAnzTipps = textBox(this, grid1, 0, QStringLiteral("txtWPBevorzugteAnzTipps"), QString(),
                                      QStringLiteral("Anzahl Tippreihen "), QString(), QString(), QStringLiteral("#,##0"));
    label(this, main, QStringLiteral("sevLabel2"),
          QStringLiteral("Diese Einstellungen können auch unter 'Generelle Einstellungen' geändert werden."));
    label(this, main, QStringLiteral("sevLabel5"),
          QStringLiteral("Zufallskürzung: Wie hoch ist der Grad der gewünschten weitmaschigen Abdeckung"));
    // A second container for the same reason as the preset row: its four options exclude only each
    // other.
    auto* cover = new QWidget(this);
    cover->setObjectName(QStringLiteral("Picturex_0"));
    auto* coverRow = new QHBoxLayout(cover);
    const QString o2 = QStringLiteral("optWPAbdeckungsbreite");
    // One sentence serves three options; %1 is replaced by the strength, for instance "leicht" for
    // index 1. Index 0 switches the optimisation off and so gets no hint.
    const QString stem = QStringLiteral("0,Während der Zufallskürzung findet eine %1 Optimierung statt, um allzu ähnliche Reihen zu vermeiden");
    option(this, coverRow, optWPAbdeckungsbreite, o2, 0, QStringLiteral("nein"), QString());
    option(this, coverRow, optWPAbdeckungsbreite, o2, 1, QStringLiteral("minimal"), stem.arg(QStringLiteral("leicht")));
    option(this, coverRow, optWPAbdeckungsbreite, o2, 2, QStringLiteral("mittel"), stem.arg(QStringLiteral("mittelstarke")));
    option(this, coverRow, optWPAbdeckungsbreite, o2, 3, QStringLiteral("maximal"), stem.arg(QStringLiteral("maximale")));
    main->addWidget(cover);
    label(this, main, QStringLiteral("sevLabel6_0"), QStringLiteral("(minimal = Wunschprz  -  maximal = gute Abdeckung)"));
    auto* grid2 = new QGridLayout;
    main->addLayout(grid2);
    txtInterneGewichtung = textBox(this, grid2, 0, QStringLiteral("txtInterneGewichtung"), QString(),
                                   QStringLiteral("Gewichtung der Wunschtabelle gegenüber Ist-Zustand"), QStringLiteral("0,00"),
                                   QString(), QStringLiteral("#,##0.00"));
    txtInterneMinDIFF = textBox(this, grid2, 1, QStringLiteral("txtInterneMinDIFF"), QString(),
                                QStringLiteral("Interne Mindestdifferenz (0=Automatik, 1-4 feste Differenz)"), QStringLiteral("0"),
                                QString(), QStringLiteral("0"));
    label(this, main, QStringLiteral("sevLabel7"), QStringLiteral("Zufallskürzung: Ziel und Abbruchbedingungen"));
    label(this, main, QStringLiteral("sevLabel24"),
          QStringLiteral("Die Zufallskürzung wird beendet, sobald irgendeine dieser vier Bedingungen eintrifft"));
    // The four fields of this grid are the four end conditions the label above announces. Whoever
    // adds or removes one has to change the number in that text too.
    auto* grid3 = new QGridLayout;
    main->addLayout(grid3);
    txtWPAnzDL = textBox(this, grid3, 0, QStringLiteral("txtWPAnzDL"), QString(), QStringLiteral("Anzahl Durchläufe (0=unbegrenzt)"),
                         QStringLiteral("1000"),
                         QStringLiteral("0,Maximale Anzahl, wie oft versucht wird, die beste Verteilung zu finden (0=unbegrenzt)"),
                         QStringLiteral("#,##0"));
    // The two time fields get an empty number pattern because a value such as 00:03, zero hours
    // and three minutes, is not a plain number.
    txtWPMaxZeitGesamt = textBox(this, grid3, 1, QStringLiteral("txtWPMaxZeitGesamt"), QStringLiteral("Maximale Zeit hh:mm"),
                                 QStringLiteral("insgesamt ab Start"), QStringLiteral("00:03"),
                                 QStringLiteral("0,Maximale Zeitdauer nach Start der Zufallskürzung (00:00 = unbegrenzt)"), QString());
    txtWPMinPrz = textBox(this, grid3, 2, QStringLiteral("txtWPMinPrz"), QString(), QStringLiteral("% Abweichung von gew. Verteilung"),
                          QStringLiteral("0,00"), QStringLiteral("0,Bei Erreichung dieses Abweichung-Prozentsatzes wird abgebrochen"),
                          QStringLiteral("#,##0.00"));
    txtWPMaxZeitFund = textBox(this, grid3, 3, QStringLiteral("txtWPMaxZeitFund"), QStringLiteral("Maximale Zeit hh:mm"),
                               QStringLiteral("nach letztem Fund"), QStringLiteral("00:01"), QString(), QString());
    auto* buttons = new QHBoxLayout;
    main->addLayout(buttons);
    cmdSpeichern = new QPushButton(QStringLiteral("Einstellungen speichern"), this);
    cmdSpeichern->setObjectName(QStringLiteral("cmdSpeichern"));
    widgets::setTag(cmdSpeichern, QStringLiteral("0,Speichern der Einstellungen für die Zufallskürzung"));
    cmdBeenden = new QPushButton(QStringLiteral("Schli&eßen"), this);
    cmdBeenden->setObjectName(QStringLiteral("cmdBeenden"));
    widgets::setTag(cmdBeenden, QStringLiteral("0,Programm beenden - Rückkehr in die Zufallskürzung"));
    buttons->addWidget(cmdSpeichern);
    buttons->addWidget(cmdBeenden);
    connect(cmdSpeichern, &QPushButton::clicked, this, [this] { cmdSpeichern_Click(); });
    connect(cmdBeenden, &QPushButton::clicked, this, [this] { cmdBeenden_Click(); });
}

// Loading hangs on the show event and not on the constructor, so a window object that is shown
// again starts from the stored settings and a new snapshot.
void frm3ZKParameter::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activate();
}

void frm3ZKParameter::activate()
{
    // These globals describe the active window to the rest of the program. ZK_Info_Anzeigen, for
    // example, returns at once unless the window code is "ZK".
    g_MAIN_sFormName = QStringLiteral("frm3ZKParameter");
    g_MAIN_sFensterTitel = QStringLiteral("Einstellungen für die Zufallskürzung");
    g_MAIN_sFensterKZ = QStringLiteral("ZK");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel);
    ZK_WP_Parameter_Einlesen(*this);
    // Must follow the loading: a snapshot taken earlier would hold the design texts, and closing
    // an untouched window would ask about changes.
    shown_ = snapshot();
}

void frm3ZKParameter::cmdSpeichern_Click()
{
    if (yvMsgBoxText(QStringLiteral("Sollen die geänderten Einstellungen gespeichert werden?"), vbYesNo,
                     QStringLiteral("Generelle Einstellungen")) != vbYes)
        return;
    // After a failed write the old snapshot stays, so the entries still count as unsaved and
    // closing asks about them again.
    if (!ZK_WP_Parameter_Schreiben(*this))
        return;
    // The saved state is the new point of comparison; without this line, closing right after
    // saving would ask once more.
    shown_ = snapshot();
    // A confirmation after the save, on purpose beyond the question before it: the user learns that it was stored.
    yvMsgBoxText(QStringLiteral("Die Einstellungen für die Zufallskürzung sind gespeichert."), vbOKOnly | vbInformation,
                 QStringLiteral("Einstellungen speichern"), QString(), 0, 0, QString(), -2, 3);
}

// Closes without a question when nothing differs from the snapshot. Otherwise Yes writes and
// closes, No closes and drops the entries, and Cancel returns to the window.
void frm3ZKParameter::cmdBeenden_Click()
{
    if (snapshot() != shown_) {
        const int answer = yvMsgBoxText(QStringLiteral("Sollen die geänderten Einstellungen gespeichert werden?"), vbYesNoCancel,
                                        QStringLiteral("Generelle Einstellungen"));
        if (answer == vbCancel)
            return;
        // A failed write keeps the window open: nothing the user typed is lost.
        if (answer == vbYes && !ZK_WP_Parameter_Schreiben(*this))
            return;
    }
    // Reached without renewing the snapshot even after a write, since the next showing loads the
    // settings and takes a new one.
    close();
}
