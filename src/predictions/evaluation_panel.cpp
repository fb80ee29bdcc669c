/*
 * Builds a grid of labels, range boxes and buttons that displays an Evaluation and reports user
 * actions through callbacks. loadAreas fills the boxes and notes the number of games, which
 * areaEdited needs to store a changed range. showEvaluation writes the figures and highlights the
 * row of the shown option. Clicks on labels are recognised in eventFilter by object name, so the
 * names given in the constructor are part of the control flow. The panel calculates no hits or
 * figures itself.
 */
#include "predictions/evaluation_panel.h"

#include "core/startup_tables.h"
#include "predictions/prognosis_differences.h"
#include "widgets/control_tags.h"
#include "widgets/palette.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

namespace predictions {

namespace {


void setBack(QLabel* l, bool shown)
{
    // Without this the label does not paint its Window colour, and the highlight would stay
    // invisible.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    // The plain colour comes from the style's standard palette, as the label's own Window colour
    // may still be the highlight.
    pal.setColor(QPalette::Window, shown ? widgets::kLightCyan : l->style()->standardPalette().color(QPalette::Button));
    l->setPalette(pal);
}

// Slot 0 is unused and classes A, B and C sit in 1 to 3, so 5, 3 and 3 hits read "5-3-3".
QString joinHits(const int hits[4]) { return QStringLiteral("%1-%2-%3").arg(hits[1]).arg(hits[2]).arg(hits[3]); }

} // namespace

// The panel becomes the parent and so owns the label. Name and event filter are both set here,
// because a click needs the two to be recognised.
QLabel* EvaluationPanel::label(const QString& name, const QString& caption)
{
    auto* l = new QLabel(caption, this);
    l->setObjectName(name);
    l->installEventFilter(this);
    return l;
}

EvaluationPanel::EvaluationPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlAuswertung"));
    auto* grid = new QGridLayout(this);
    static const char* const rowCaptions[4] = {"Tippkz.", "Tendz.", "Proz.", "Buch."};
    static const char* const statCaptions[4] = {"", "Tendz.", "Proz.", "Buch"};
    // Joins base and index to names such as "lblTrfBld2_3"; eventFilter takes them apart again at
    // the last underscore.
    const auto idx = [](const char* base, int i) { return QString::fromLatin1(base) + QStringLiteral("_") + QString::number(i); };

    for (int a = 1; a <= 3; ++a) {
        areaName_.set(a, label(idx("lblStatistikBez", a)));
        grid->addWidget(areaName_(a), 0, a);
        auto* box = new QLineEdit(this);
        box->setObjectName(idx("txtStatistikBereich", a));
        // The mask fixes the dash and admits digits in the other places.
        box->setInputMask(QStringLiteral("00-00"));
        widgets::setTag(box, a == 1 ? QStringLiteral("4, Bereich, der ausgewertet werden soll")
                                    : QStringLiteral("4,Bereich der ausgewertet werden soll"));
        box->setProperty(widgets::kHintOnHoverProperty, false); // with the focus only
        // The filter reports the focus entering the box; the end of an edit arrives through the
        // signal below.
        box->installEventFilter(this);
        connect(box, &QLineEdit::editingFinished, this, [this, a] { areaEdited(a); });
        areaBox_.set(a, box);
        grid->addWidget(box, 1, a);
        // Slot 0 of a figure column is its heading in grid row 6, and slots 1 to 3 are the options
        // in the rows below it.
        figure_[a].set(0, label(idx(a == 1 ? "lblStatistik1" : a == 2 ? "lblStatistik2" : "lblStatistik3", 0),
                                QStringLiteral("Summe")));
        grid->addWidget(figure_[a](0), 6, 4 + a);
    }
    for (int o = 0; o <= 3; ++o) {
        rowHead_.set(o, label(idx("lblTrfBld", o), QString::fromLatin1(rowCaptions[o])));
        grid->addWidget(rowHead_(o), 2 + o, 0);
        for (int a = 1; a <= 3; ++a) {
            areaHits_[a].set(o, label(idx(a == 1 ? "lblTrfBld1" : a == 2 ? "lblTrfBld2" : "lblTrfBld3", o)));
            grid->addWidget(areaHits_[a](o), 2 + o, a);
        }
        // Option 0 has no sum or product, so it gets no statistics row; slot 0 of the figure
        // columns already holds the heading.
        if (o == 0)
            continue;
        statHead_.set(o, label(idx("lblStatistik", o), QString::fromLatin1(statCaptions[o])));
        grid->addWidget(statHead_(o), 6 + o, 0);
        whole_.set(o, label(idx("lblStatistik0", o)));
        grid->addWidget(whole_(o), 6 + o, 4);
        for (int a = 1; a <= 3; ++a) {
            figure_[a].set(o, label(idx(a == 1 ? "lblStatistik1" : a == 2 ? "lblStatistik2" : "lblStatistik3", o)));
            grid->addWidget(figure_[a](o), 6 + o, 4 + a);
        }
    }
    for (int s = 0; s <= 2; ++s) {
        colHead_.set(s, label(idx("lbl102ABC", s)));
        // The index is the outcome sign and the columns run 1, 0, 2, which puts sign 1 over the A
        // hits, 0 over B and 2 over C.
        grid->addWidget(colHead_(s), 10, s == 1 ? 1 : s == 0 ? 2 : 3);
    }
    for (int i = 1; i <= 6; ++i) {
        own_.set(i, label(idx("lblTrfEig", i), QStringLiteral("0")));
        // Two rows of three: index 5 lands in grid row 12, column 2. The index is the same as in
        // OptionFigures::hits.
        grid->addWidget(own_(i), 11 + (i - 1) / 3, 1 + (i - 1) % 3);
    }
    changes_ = label(QStringLiteral("lblWechsel"), QStringLiteral("Auswertung"));
    grid->addWidget(changes_, 11, 0);
    bomben_ = label(QStringLiteral("lblBomben"), QStringLiteral("Bomben"));
    grid->addWidget(bomben_, 12, 0);
    for (int i = 1; i <= 3; ++i) {
        static const char* const captions[4] = {"", "Unterschiede", "Kracher", "Bomben"};
        auto* b = new QPushButton(QString::fromLatin1(captions[i]), this);
        b->setObjectName(idx("cmdDifferent", i));
        // Hidden until showEvaluation finds a difference of this kind.
        b->setVisible(false);
        connect(b, &QPushButton::clicked, this, [i] { showDifferences(i); });
        different_.set(i, b);
        grid->addWidget(b, 13, i);
    }
    auto* farben = new QPushButton(QStringLiteral("Farben"), this);
    farben->setObjectName(QStringLiteral("cmdInfoFarben"));
    connect(farben, &QPushButton::clicked, this, [] { showColourKey(); });
    grid->addWidget(farben, 14, 1);
    auto* info = new QPushButton(QStringLiteral("?"), this);
    info->setObjectName(QStringLiteral("cmdInfoStatistik"));
    connect(info, &QPushButton::clicked, this, [] { showStatisticsInfo(); });
    grid->addWidget(info, 14, 2);
}

// The boxes are children, deleted by the QWidget base destructor after this class's own members,
// so their connections have to be cut in this body.
EvaluationPanel::~EvaluationPanel()
{
    // Closing moves the focus out of an area box; the panel's members are gone by then.
    for (const auto& [index, box] : areaBox_)
        if (box)
            box->disconnect(this);
}

// Setting a text from code does not emit editingFinished, so loading stores nothing.
void EvaluationPanel::loadAreas(int n)
{
    games_ = n;
    const auto settings = readStatisticsAreas(n);
    for (int a = 1; a <= 3; ++a) {
        areaName_(a)->setText(settings[a].name);
        areaBox_(a)->setText(settings[a].boxText);
        // Read back from the box, since the input mask can alter the text and areaEdited compares
        // with what the box returns.
        shownText_[a] = areaBox_(a)->text();
        areas_[a] = settings[a].range;
    }
}

void EvaluationPanel::areaEdited(int index)
{
    // Return and the focus leaving both finish an edit; only a changed text is stored.
    QString text = areaBox_(index)->text();
    if (text == shownText_[index])
        return;
    // Range and text are updated before areaChanged_ runs, so a callback that reads the areas gets
    // the new range, and a second end-of-edit signal finds the text unchanged.
    areas_[index] = storeAreaText(index, text, games_);
    areaBox_(index)->setText(text);
    shownText_[index] = text;
    if (areaChanged_)
        areaChanged_();
}

void EvaluationPanel::showEvaluation(const Evaluation& e, int shownOption)
{
    // Without a prognosis the columns carry the names of the signs instead of the hit classes.
    for (int s = 0; s <= 2; ++s)
        colHead_(s)->setText(shownOption > 0 ? (s == 1   ? QStringLiteral("A-Treffer")
                                                : s == 0 ? QStringLiteral("B-Treffer")
                                                         : QStringLiteral("C-Treffer"))
                                             : g_TIPPREIHEN_sZeichenNamePlural[s]);
    for (int a = 1; a <= 3; ++a)
        figure_[a](0)->setText(shownOption == ShowOdds ? QStringLiteral("Faktor") : QStringLiteral("Summe"));
    // After a stopped run evaluatedOptions is below 4, and the rows from there on keep their
    // earlier texts and colours. With 2, rows 0 and 1 are refreshed.
    for (int o = 0; o < e.evaluatedOptions; ++o) {
        const OptionFigures& f = e.option[o];
        const bool shown = o == shownOption;
        setBack(rowHead_(o), shown);
        for (int a = 1; a <= 3; ++a) {
            areaHits_[a](o)->setText(joinHits(f.areaHits[a]));
            setBack(areaHits_[a](o), shown);
        }
        // For option 0, figure_[a](0) is the heading, which a figure must not overwrite.
        if (o > 0) {
            setBack(statHead_(o), shown);
            whole_(o)->setText(figureText(o, f.whole));
            for (int a = 1; a <= 3; ++a) {
                figure_[a](o)->setText(figureText(o, f.area[a]));
                setBack(figure_[a](o), shown);
            }
        }
        // The counters below exist once and belong to the shown option. If the run stopped before
        // reaching it, they keep their old values.
        if (!shown)
            continue;
        for (int i = 1; i <= 6; ++i)
            own_(i)->setText(QString::number(f.hits[i]));
        bomben_->setText(f.hits[6] == 1 ? QStringLiteral("Bombe") : QStringLiteral("Bomben"));
        // hits[4] is also 0 while a main result is missing, so the counter stays hidden until the
        // last one is in and a change has occurred.
        const bool changes = f.hits[4] != 0;
        own_(4)->setVisible(changes);
        changes_->setText(changes ? QStringLiteral("Wechsel") : QStringLiteral("Auswertung"));
        QFont font = changes_->font();
        font.setUnderline(!changes);
        changes_->setFont(font);
    }
    // A stopped run did not get as far as comparing the tables, so the buttons are hidden.
    for (int i = 1; i <= 3; ++i)
        different_(i)->setVisible(e.complete && e.differences[i]);
}

bool EvaluationPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && areaFocused_)
        for (const auto& [index, box] : areaBox_)
            if (watched == box)
                areaFocused_();
    if (event->type() == QEvent::MouseButtonRelease) {
        const QString name = watched->objectName();
        const int cut = name.lastIndexOf(u'_');
        // "lblTrfBld2_3" splits into "lblTrfBld2" and 3. The base is compared as a whole, so
        // "lblTrfBld" does not match "lblTrfBld2".
        const QString base = name.left(cut);
        const int i = name.mid(cut + 1).toInt();
        // kinds and bases are parallel lists: a new entry needs its partner at the same place in
        // the other one, and the loop bound of 8 has to follow.
        const EvaluationLabel kinds[] = {EvaluationLabel::RowHead,        EvaluationLabel::AreaHits1,
                                         EvaluationLabel::AreaHits2,      EvaluationLabel::AreaHits3,
                                         EvaluationLabel::StatisticsHead, EvaluationLabel::Figure1,
                                         EvaluationLabel::Figure2,        EvaluationLabel::Figure3};
        static const char* const bases[] = {"lblTrfBld",    "lblTrfBld1",    "lblTrfBld2",    "lblTrfBld3",
                                            "lblStatistik", "lblStatistik1", "lblStatistik2", "lblStatistik3"};
        // A name without an underscore, such as "lblWechsel", gives a cut of -1 and is refused.
        for (int k = 0; k < 8; ++k)
            if (cut > 0 && base == QLatin1String(bases[k])) {
                // A negative option means that the click selects nothing.
                const int option = optionOfLabelClick(kinds[k], i);
                if (option >= 0 && chooser_)
                    chooser_(option);
                break;
            }
    }
    // The event is passed on even after a click chose an option, so the clicked widget still
    // handles it in its own way.
    return QWidget::eventFilter(watched, event);
}

} // namespace predictions
