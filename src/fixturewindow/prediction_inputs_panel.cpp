#include "fixturewindow/prediction_inputs_panel.h"

#include "fixturewindow/command_button.h"
#include "core/bettype_values.h"
#include "core/numbers.h"
#include "fixtures/prediction_state.h"
#include "predictions/prediction_input_grids.h"
#include "widgets/control_tags.h"
#include "widgets/drop_down_button.h"
#include "widgets/focus_entry.h"
#include "widgets/popup_menu.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fixturewindow {

PredictionInputsPanel::PredictionInputsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlPrognoseEingaben"));
    auto* inputs = new QVBoxLayout(this);
    inputs->setContentsMargins(0, 0, 0, 0);
    auto* commands = new QHBoxLayout;
    auto* cmdTendenzToProzent = button(this, QStringLiteral("cmdTendenzToProzent"), QStringLiteral("Tendenzen -> %"),
                                       QStringLiteral("Amtliche Tendenzen in Prozentwerte umrechnen"));
    cmdTendenzToProzent->setVisible(g_WETTART_logDeutsch);
    auto* cmdProzentToQuotex = button(this, QStringLiteral("cmdProzentToQuotex"), QStringLiteral("% ..."),
                                      QStringLiteral("Prozentwerte umrechnen oder übertragen"));
    auto* cmdQuotexToProzent = button(this, QStringLiteral("cmdQuotexToProzent"), QStringLiteral("Quoten ..."),
                                      QStringLiteral("Quoten umrechnen oder übertragen"));
    auto* cmdPrz0 = button(this, QStringLiteral("cmdPrz_0"), QStringLiteral("Fair%"), QStringLiteral("Faire Quoten für alle Spiele errechnen"));
    cmdProzentHead1 = button(this, QStringLiteral("cmdProzentHead_1"), QStringLiteral("Zurücksetzen ..."),
                             QStringLiteral("Prozentwerte und Quoten auf die Standardwerte zurücksetzen"));
    for (auto* b : {cmdTendenzToProzent, cmdProzentToQuotex, cmdQuotexToProzent, cmdPrz0, cmdProzentHead1})
        commands->addWidget(b);
    widgets::setTag(cmdTendenzToProzent, QStringLiteral("0,Errechnung der Prozentwerte aufgrund den amtlichen Tendenzen"));
    widgets::setTag(cmdProzentToQuotex, QStringLiteral("0,Errechnung der Prozentwerte aufgrund der Buchmacher-Quoten"));
    widgets::setTag(cmdQuotexToProzent, QStringLiteral("0,Errechnung der Prozentwerte aufgrund der Buchmacher-Quoten"));
    widgets::setTag(cmdPrz0, QStringLiteral("0,Für alle Spiele die fairen Quoten errechnen und einsetzen"));
    widgets::setTag(cmdProzentHead1, QStringLiteral("0,Alle Prozentwerte zurücksetzen (Standardwerte:  34%-33%-33%)"));
    commands->addStretch();
    inputs->addLayout(commands);
    connect(cmdTendenzToProzent, &QPushButton::clicked, this, &PredictionInputsPanel::tendenciesToPercentRequested);
    connect(cmdProzentToQuotex, &QPushButton::clicked, this,
            [this, cmdProzentToQuotex] { popupMenu(cmdProzentToQuotex, percentMenu(g_PROGNOSE_iPrognTab), MenuKind::Percent); });
    connect(cmdQuotexToProzent, &QPushButton::clicked, this,
            [this, cmdQuotexToProzent] { popupMenu(cmdQuotexToProzent, oddsMenu(g_PROGNOSE_iPrognTab), MenuKind::Odds); });
    connect(cmdProzentHead1, &QPushButton::clicked, this, [this] { resetMenu(2); });
    connect(cmdPrz0, &QPushButton::clicked, this, [this] { frameProzente->fairOdds(0); });
    frameProzente = new predictions::PredictionInputGrids(this);
    frameProzente->setChanged([this] { emit inputsChanged(); });
    frameProzente->installEventFilter(this);
    frameProzente->setOptionFocus([this](int o) { emit optionWanted(o); });
    frameProzente->setRowHighlight([this](int game) { emit rowMarked(game); });
    frameProzente->setBackOut([this](int game) { emit backOut(game); });
    inputs->addWidget(frameProzente);
    // The column heads of the percentage and odds grids open the reset menu.
    widgets::setTag(frameProzente->percentGrid()->horizontalHeader(),
                    QStringLiteral("0,Alle Prozentwerte zurücksetzen (Standardwerte:  34%-33%-33%)"));
    widgets::setTag(frameProzente->oddsGrid()->horizontalHeader(),
                    QStringLiteral("0,Alle Festquoten zurücksetzen (Standardwerte: 3,00 - 3,00 - 3,00)"));
    connect(frameProzente->percentGrid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { resetMenu(2); });
    connect(frameProzente->oddsGrid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { resetMenu(3); });
    auto* limits = new QGridLayout;
    buildLimits(limits);
    inputs->addLayout(limits);
}

// The Kracher and Bombe limits of the shown type, one box per outcome (home, draw, away).
void PredictionInputsPanel::buildLimits(QGridLayout* g)
{
    const QString names[4] = {QStringLiteral("txtProzentKracher"), QStringLiteral("txtProzentBombe"),
                              QStringLiteral("txtQuotexKracher"), QStringLiteral("txtQuotexBombe")};
    const QString captions[4] = {QStringLiteral("Kracher %"), QStringLiteral("Bombe %"), QStringLiteral("Kracher Quote"),
                                 QStringLiteral("Bombe Quote")};
    for (int r = 0; r < 4; ++r) {
        g->addWidget(new QLabel(captions[r], this), r, 0);
        int column = 1;
        for (int o : {1, 0, 2}) {
            auto* box = new QLineEdit(this);
            box->setObjectName(names[r] + u'_' + QString::number(o));
            box->setMaximumWidth(60);
            box->setAlignment(Qt::AlignRight);
            limitBox_[r][o] = box;
            g->addWidget(box, r, column++);
            connect(box, &QLineEdit::editingFinished, this, [this, r, o] { emit limitEdited(r, o); });
            box->installEventFilter(this);
        }
    }
    // The fixed limits of the official tendencies, shown only.
    const struct {
        QLineEdit** box;
        const char* name;
        QString text;
        QString tag;
    } tendency[2] = {{&txtTendenzKracher, "txtTendenzKracher", QStringLiteral("2-2-2"), QStringLiteral("0,Der Grenzwert für den Kracher ist 2 (nicht änderbar!)")},
                     {&txtTendenzBombe, "txtTendenzBombe", QStringLiteral("1-1-1"), QStringLiteral("0,Der Grenzwert für die Bombe ist 1 (nicht änderbar!)")}};
    for (int r = 0; r < 2; ++r) {
        auto* box = new QLineEdit(tendency[r].text, this);
        box->setObjectName(QString::fromLatin1(tendency[r].name));
        box->setReadOnly(true);
        box->setMaximumWidth(60);
        box->setToolTip(tendency[r].tag.mid(2));
        widgets::setTag(box, tendency[r].tag);
        *tendency[r].box = box;
        g->addWidget(box, r, 4);
    }
    // Items 0 and 24: the captions over the surprise limits; a click runs the special statistics.
    const QString sevCaptions[2] = {QStringLiteral("Prozenteinteilung bei Überraschungen"), QStringLiteral("Quoteneinteilung bei Überraschungen")};
    for (int r = 0; r < 2; ++r) {
        auto* l = new QLabel(sevCaptions[r], this);
        l->setObjectName(QStringLiteral("lblSevDiv_%1").arg(r * 24));
        l->setWordWrap(true);
        l->setMaximumWidth(140);
        l->installEventFilter(this);
        lblSevDiv_[r] = l;
        g->addWidget(l, 2 + r, 4);
    }
    // The limit menu hangs on the drop-down part of each of the three buttons; button i first
    // shows the display option i.
    const QString captions3[4] = {QString(), QStringLiteral("Grenzw."), QStringLiteral("Grenzwerte"), QStringLiteral("Grenzw. Krach/Bomben")};
    const QString items[7] = {QString(),
                              QStringLiteral("Die Prozent-Grenzwerte für diese Prognoseart zurücksetzen"),
                              QStringLiteral("Die Quoten-Grenzwerte für diese Prognoseart zurücksetzen"),
                              QStringLiteral("Die Prozent- und Quoten-Grenzwerte für diese Prognoseart zurücksetzen"),
                              QStringLiteral("Die Prozent-Grenzwerte für alle Prognosearten zurücksetzen"),
                              QStringLiteral("Die Quoten-Grenzwerte für alle Prognosearten zurücksetzen"),
                              QStringLiteral("Die Prozent- und Quoten-Grenzwerte für alle Prognosearten zurücksetzen")};
    for (int i = 1; i <= 3; ++i) {
        auto* b = new widgets::DropDownButton(captions3[i], this);
        b->setObjectName(QStringLiteral("cmdGrenzwerte_%1").arg(i));
        for (int item = 1; item <= 6; ++item)
            b->addItem(QString::number(item), items[item]);
        // The display option the limits work on is shown once an item is chosen: opening the
        // menu and closing it again changes nothing.
        connect(b, &widgets::DropDownButton::itemClicked, this, [this, i](int item, const QString&) {
            emit optionWanted(i);
            emit limitMenuItem(item);
        });
        connect(b, &QToolButton::clicked, this, &PredictionInputsPanel::limitTablesRequested);
        g->addWidget(b, i - 1, 5);
    }
    auto* cmdPrognosenAuswahl = button(this, QStringLiteral("cmdPrognosenAuswahl"), QStringLiteral("Prognose auswählen"), QString());
    widgets::setTag(cmdPrognosenAuswahl, QStringLiteral("0,Prognoseart wechseln"));
    connect(cmdPrognosenAuswahl, &QPushButton::clicked, this, &PredictionInputsPanel::nextOptionRequested);
    g->addWidget(cmdPrognosenAuswahl, 3, 5);
}

void PredictionInputsPanel::showLimits(int t)
{
    for (int o = 0; o < 3; ++o) {
        limitBox_[0][o]->setText(QString::number(g_PROGNOSE_vvKracherProzent[t][o]));
        limitBox_[1][o]->setText(QString::number(g_PROGNOSE_vvBombeProzent[t][o]));
        limitBox_[2][o]->setText(core::Format(g_PROGNOSE_vvKracherQuote[t][o], u"#0.00"));
        limitBox_[3][o]->setText(core::Format(g_PROGNOSE_vvBombeQuote[t][o], u"#0.00"));
    }
}

double PredictionInputsPanel::limitNumber(int r, int o) const { return core::Val(limitBox_[r][o]->text().replace(u',', u'.')); }

std::pair<QString, QString> PredictionInputsPanel::limitTexts(int option) const
{
    if (option == 1)
        return {txtTendenzKracher->text(), txtTendenzBombe->text()};
    if (option == 2)
        return {limitBox_[0][2]->text(), limitBox_[0][1]->text()};
    return {limitBox_[2][1]->text(), limitBox_[3][1]->text()};
}

void PredictionInputsPanel::popupMenu(QPushButton* b, const std::vector<MenuItem>& items, MenuKind kind, int option)
{
    auto* menu = new widgets::PopupMenu(this);
    const int closing = int(items.size()) - 1; // the last item only closes the menu
    for (int i = 1; i < int(items.size()); ++i) {
        if (items[i].caption.isEmpty())
            continue;
        widgets::connectMenuItem(menu->addAction(items[i].caption), this, [this, i, kind, option, closing] {
            if (option > 0 && i < closing)
                emit optionWanted(option);
            if (kind == MenuKind::Percent)
                emit percentMenuItem(i);
            else if (kind == MenuKind::Odds)
                emit oddsMenuItem(i);
            else
                emit resetMenuItem(i);
        });
    }
    menu->popupOnce(b->mapToGlobal(QPoint(0, b->height())));
}

// The reset button and the column heads show the display option they work on once a reset is
// chosen: opening the menu and closing it again changes nothing.
void PredictionInputsPanel::resetMenu(int option) { popupMenu(cmdProzentHead1, fixturewindow::resetMenu(), MenuKind::Reset, option); }

bool PredictionInputsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == frameProzente) {
        emit batchRequested();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && (watched == lblSevDiv_[0] || watched == lblSevDiv_[1])) {
        emit specialStatisticsRequested();
        return true;
    }
    // A limit box entered shows the display option its limits work on (the focus coming back
    // when a box or a menu closes is no entering).
    if (widgets::focusEntered(event))
        for (int r = 0; r < 4; ++r)
            for (int o = 0; o < 3; ++o)
                if (watched == limitBox_[r][o])
                    emit optionWanted(r < 2 ? 2 : 3);
    return QWidget::eventFilter(watched, event);
}

} // namespace fixturewindow
