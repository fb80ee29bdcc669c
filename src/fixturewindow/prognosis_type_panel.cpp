#include "fixturewindow/prognosis_type_panel.h"

#include "fixturewindow/command_button.h"
#include "core/message_box.h"
#include "fixtures/prediction_state.h"
#include "fixturewindow/type_protection.h"
#include "predictions/evaluation.h"
#include "widgets/control_tags.h"
#include "widgets/drop_down_button.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fixturewindow {

namespace {
// "[A]" for type 1: the letter buttons' letter in brackets.
QString letterOf(int k) { return u'[' + QChar(u'A' + k - 1) + u']'; }
} // namespace

PrognosisTypePanel::PrognosisTypePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlPrognoseArt"));
    auto* types = new QVBoxLayout(this);
    types->setContentsMargins(0, 0, 0, 0);
    lblPrognoseArt = new QLabel(protectionFrameCaption(false), this);
    lblPrognoseArt->setObjectName(QStringLiteral("lblPrognoseArt"));
    lblPrognoseArt->setWordWrap(true);
    types->addWidget(lblPrognoseArt);
    cmdPrognAuswLinks = new widgets::DropDownButton(QStringLiteral("[A]"), this);
    cmdPrognAuswLinks->setObjectName(QStringLiteral("cmdPrognAuswLinks"));
    widgets::setTag(cmdPrognAuswLinks, QStringLiteral("0,Auswahl einer anderen Prognose-Art"));
    for (int k = 1; k <= 6; ++k)
        cmdPrognAuswLinks->addItem(QString::number(k), QStringLiteral("Prognose-Art ") + g_PROGNOSE_sArtName[k] + QStringLiteral(" anzeigen/bearbeiten"));
    cmdPrognAuswLinks->addItem(QStringLiteral("7"), QStringLiteral("Schließen"));
    cmdPrognAuswLinks->setOpeningCheck([this] {
        cmdPrognAuswMitte->setText(QStringLiteral("Prognose-Art auswählen"));
        return true;
    });
    connect(cmdPrognAuswLinks, &QToolButton::clicked, this, [this] { cmdPrognAuswLinks->openMenu(); });
    connect(cmdPrognAuswLinks, &widgets::DropDownButton::itemClicked, this, [this](int item, const QString&) {
        if (item >= 1 && item <= 6)
            emit typeChosen(item);
        cmdPrognAuswMitte->setText(designation(g_PROGNOSE_iPrognTab));
    });
    cmdPrognAuswLinks->installEventFilter(this);
    types->addWidget(cmdPrognAuswLinks);
    cmdPrognAuswMitte = button(this, QStringLiteral("cmdPrognAuswMitte_0"), QStringLiteral("Prognose-Art"));
    widgets::setTag(cmdPrognAuswMitte, QStringLiteral("0,Clicken: Wechseln zur nächsten Prognosetabelle"));
    types->addWidget(cmdPrognAuswMitte);
    connect(cmdPrognAuswMitte, &QPushButton::clicked, this, &PrognosisTypePanel::nextTypeRequested);

    const QString tips[7] = {QString(),
                             QStringLiteral("Prognose aufgrund den besten Buchmacherquoten"),
                             QStringLiteral("Prognose aufgrund den durchschnittlichen Buchmacherquoten"),
                             QStringLiteral("Prognose aufgrund den amtlichen Tendenzen falls ausgelost wird"),
                             QStringLiteral("Eigene Einschätzungen"),
                             QStringLiteral("Eigene Einschätzungen ES: Analysis Quinielista"),
                             QStringLiteral("Eigene Einschätzungen, ES: gespielte Tippreihen (geschätzt)")};
    const QString hints[7] = {QString(),
                              QStringLiteral("0,Prognose aufgrund den besten Quoten vieler Buchmacher"),
                              QStringLiteral("0,Progrnose aufgrund den durchschnittlichen Quoten vieler Buchmacher"),
                              QStringLiteral("0,DE: Amtliche Tendenzen - ES: Prognosticos lt. LAE"),
                              QStringLiteral("0,Eigene Einschätzungen"),
                              QStringLiteral("0,DE: eigene Einschätzungen #2 - ES: Einschätzungen einer Analyse"),
                              QStringLiteral("0,DE: eigene Einschätzungen #3 - ES: tatsächlich gespielt - Jourgados!")};
    auto* letters = new QGridLayout;
    for (int t = 1; t <= 6; ++t) {
        auto* b = button(this, QStringLiteral("cmdPrognAuswRechts_%1").arg(t), QString(QChar(u'A' + t - 1)), tips[t]);
        widgets::setTag(b, hints[t]);
        b->setMaximumWidth(40);
        cmdPrognAuswRechts.set(t, b);
        letters->addWidget(b, (t - 1) / 3, (t - 1) % 3);
        connect(b, &QPushButton::clicked, this, [this, t] { emit typeChosen(t); });
    }
    types->addLayout(letters);
    cmdPrognoseschutz = button(this, QStringLiteral("cmdPrognoseschutz"), protectionButtonCaption(1, false));
    connect(cmdPrognoseschutz, &QPushButton::clicked, this, &PrognosisTypePanel::protectionSwitchRequested);
    types->addWidget(cmdPrognoseschutz);
    lblHinweisKeinDownload = new QLabel(QStringLiteral("Alle Prognosen geschützt:\r\nkein Überschreiben bei Download"), this);
    lblHinweisKeinDownload->setObjectName(QStringLiteral("lblHinweisKeinDownload"));
    lblHinweisKeinDownload->setWordWrap(true);
    types->addWidget(lblHinweisKeinDownload);
    auto* info = new QHBoxLayout;
    auto* cmdInfoProzent = button(this, QStringLiteral("cmdInfoProzent"), QStringLiteral("Info %"), QStringLiteral("Hinweise zu den Prozentwerten"));
    auto* cmdInfoFaireQuoten = button(this, QStringLiteral("cmdInfoFaireQuoten"), QStringLiteral("Info Quoten"),
                                      QStringLiteral("Hinweise zu den Buchmacherquoten"));
    for (auto [b, key] : {std::pair{cmdInfoProzent, "SP-INF: INFO PROZENT"}, std::pair{cmdInfoFaireQuoten, "SP-INF: BUCHMACHER-QUOTEN"}}) {
        info->addWidget(b);
        const QString k = QString::fromUtf8(key);
        connect(b, &QPushButton::clicked, this, [k] { yvMsgBox(k, vbOKOnly); });
    }
    types->addLayout(info);
    types->addStretch();
}

void PrognosisTypePanel::showType(int k)
{
    cmdPrognAuswLinks->setText(letterOf(k));
    cmdPrognAuswMitte->setText(designation(k));
}

void PrognosisTypePanel::showProtection(bool allProtected, int t, bool typeProtected)
{
    cmdPrognoseschutz->setVisible(!allProtected);
    lblHinweisKeinDownload->setVisible(allProtected);
    lblPrognoseArt->setText(protectionFrameCaption(typeProtected));
    cmdPrognoseschutz->setText(protectionButtonCaption(t, typeProtected));
}

void PrognosisTypePanel::colourTypes(int shown, const std::array<bool, 14>& hasData, const std::array<bool, 7>& protectedTypes)
{
    lblPrognoseArt->setText(protectionFrameCaption(protectedTypes[std::size_t(shown)]));
    cmdPrognoseschutz->setStyleSheet(cmdPrognoseschutz->text().contains(QStringLiteral("aufheben")) ? QStringLiteral("color: rgb(255, 0, 0);")
                                                                                                   : QString());
    for (int a = 1; a <= 6; ++a) {
        const auto c = predictions::typeButtonColour(a, shown, hasData, protectedTypes[std::size_t(a)]);
        QString style;
        if (c == predictions::TypeButtonColour::LightGreen)
            style = QStringLiteral("background-color: rgb(192, 255, 192);");
        else if (c == predictions::TypeButtonColour::LightOrange)
            style = QStringLiteral("background-color: rgb(255, 224, 192);");
        if (a == shown)
            style += QStringLiteral("font-weight: bold;");
        cmdPrognAuswRechts(a)->setStyleSheet(style);
    }
}

QString PrognosisTypePanel::letterText() const { return cmdPrognAuswLinks->text(); }

QString PrognosisTypePanel::designationText() const { return cmdPrognAuswMitte->text(); }

bool PrognosisTypePanel::eventFilter(QObject* watched, QEvent* event)
{
    // The type menu's button reads "..." under the mouse and its letter again afterwards.
    if (watched == cmdPrognAuswLinks && g_PROGNOSE_iPrognTab >= 1 && g_PROGNOSE_iPrognTab <= 6) {
        const QString letter = letterOf(g_PROGNOSE_iPrognTab);
        if (event->type() == QEvent::Enter)
            cmdPrognAuswLinks->setText(QStringLiteral("..."));
        else if (event->type() == QEvent::Leave)
            cmdPrognAuswLinks->setText(letter);
        else if (event->type() == QEvent::FocusOut) {
            cmdPrognAuswLinks->setText(letter);
            cmdPrognAuswMitte->setText(designation(g_PROGNOSE_iPrognTab));
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace fixturewindow
