#include "fixturewindow/list_command_bar.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/control_hints.h"
#include "fixturewindow/command_button.h"
#include "fixturewindow/fixture_window_logic.h"
#include "widgets/control_tags.h"
#include "widgets/drop_down_button.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace fixturewindow {

ListCommandBar::ListCommandBar(QWidget* parent) : QWidget(parent)
{
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    viewRow_ = new QHBoxLayout;
    fileRow_ = new QHBoxLayout;
    rows->addLayout(viewRow_);
    rows->addLayout(fileRow_);

    const QString wechsel[5][2] = {{}, {QStringLiteral("Akt. VA"), QStringLiteral("Aktuellen Spielplan laden und anzeigen")},
                                   {QStringLiteral("Letzte VA"), QStringLiteral("Spielplan der Vorwoche laden und anzeigen")},
                                   {QStringLiteral("Folge VA"), QStringLiteral("Spielplan der Folgewoche laden und anzeigen")},
                                   {QStringLiteral("Öffnen"), QStringLiteral("Spielplan aus Archiv laden und anzeigen")}};
    for (int i = 1; i <= 4; ++i) {
        auto* b = button(this, QStringLiteral("cmdSpielplanWechsel_%1").arg(i), wechsel[i][0], wechsel[i][1]);
        cmdSpielplanWechsel_.set(i, b);
        viewRow_->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { emit viewChosen(i); });
    }
    cmdSpielplanöffnen_ = button(this, QStringLiteral("cmdSpielplanöffnen"), QStringLiteral("Sp. öffnen"),
                                 QStringLiteral("Laden eines beliebigen Spielplans aus dem Archiv"));
    widgets::setTag(cmdSpielplanöffnen_, QStringLiteral("0,Laden eines beliebigen Spielplans aus dem Archiv"));
    viewRow_->addWidget(cmdSpielplanöffnen_);
    connect(cmdSpielplanöffnen_, &QPushButton::clicked, this, &ListCommandBar::openChosen);
    cmdSpielplanNeu_ = button(this, QStringLiteral("cmdSpielplanNeu"), QStringLiteral("Neuanlage"), QStringLiteral("Neuen Spielplan anlegen"));
    cmdSpielplanspeichern_ = new widgets::DropDownButton(QStringLiteral("speich."), this);
    cmdSpielplanspeichern_->setObjectName(QStringLiteral("cmdSpielplanspeichern"));
    cmdSpielplanspeichern_->setToolTip(QStringLiteral("Speichern des Spielplans - aufklappen: Speichern unter einem anderen Namen möglich"));
    cmdSpielplanspeichern_->addItem(QStringLiteral("1"), QStringLiteral("Spielplan speichern"));
    cmdSpielplanspeichern_->addItem(QStringLiteral("2"), QStringLiteral("Spielplan speichern &unter"));
    cmdSpielplanspeichern_->addItem(QStringLiteral("3"), QStringLiteral("Spielplan-Hinweistext erstellen"));
    connect(cmdSpielplanspeichern_, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { emit saveChosen(i); });
    cmdSpielplanDatei_ = button(this, QStringLiteral("cmdSpielplanDatei"), QString());
    cmdSpielplanDatei_->setFlat(true);
    connect(cmdSpielplanDatei_, &QPushButton::clicked, this, &ListCommandBar::fileNameClicked);
    cmdTippfenster_ = button(this, QStringLiteral("cmdTippfenster"), QStringLiteral("Tippfenster"));
    widgets::setTag(cmdTippfenster_, QStringLiteral("0,Wechsel zum aktuellen Tipp"));
    cmdBeenden_ = button(this, QStringLiteral("cmdBeenden"), QStringLiteral("Schli&eßen"));
    widgets::setTag(cmdBeenden_, QStringLiteral("0,Programm beenden - Rückkehr ins Menü"));
    cmdVAAktuellLaden_ = new widgets::DropDownButton(QStringLiteral("Download alle (letzt./akt./folg.)"), this);
    cmdVAAktuellLaden_->setObjectName(QStringLiteral("cmdVAAktuellLaden"));
    widgets::setTag(cmdVAAktuellLaden_, QStringLiteral("0,Herunterladen eines oder aller drei Spielpläne aus dem Internet"));
    cmdVAAktuellLaden_->addItem(QStringLiteral("1"), QStringLiteral("Komplettdownload Letzte-Aktuelle-Folgende Veranstaltung"));
    cmdVAAktuellLaden_->addItem(QStringLiteral("2"), QStringLiteral("Download"));
    connect(cmdVAAktuellLaden_, &QToolButton::clicked, this, [this] { emit downloadChosen(1); });
    connect(cmdVAAktuellLaden_, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { emit downloadChosen(i); });
    viewRow_->addWidget(cmdVAAktuellLaden_);
    const QString archiv = QStringLiteral("Herunterladen des aktuellen Spielplans, des Spielplans der Vorwoche sowie des "
                                          "Spielplans der Folgewoche aus dem Internet");
    const QString blättern[2] = {QStringLiteral("Voriger Spielplan"), QStringLiteral("Nächster Spielplan")};
    for (int i = 0; i <= 1; ++i) {
        auto* b = button(this, QStringLiteral("cmdSPArchivLaden_%1").arg(i), blättern[i], archiv);
        cmdSPArchivLaden_.set(i, b);
        viewRow_->insertWidget(5 + i, b);
        connect(b, &QPushButton::clicked, this, [this, i] { emit archiveStepChosen(i); });
    }
    cmdSpielplanLöschen_ = button(this, QStringLiteral("cmdSpielplanLöschen"), QStringLiteral("löschen"),
                                  QStringLiteral("Spielplan-Datei löschen (tatsächliche Lösung!!!)"));
    connect(cmdSpielplanLöschen_, &QPushButton::clicked, this, &ListCommandBar::deleteChosen);
    cmdAktualitätZuordnen_ = new widgets::DropDownButton(QStringLiteral("Aktualität zuordnen"), this);
    cmdAktualitätZuordnen_->setObjectName(QStringLiteral("cmdAktualitätZuordnen"));
    widgets::setTag(cmdAktualitätZuordnen_,
                    QStringLiteral("0,Wochenwechsel manuell durchführen /  Aktualität der Spielpläne neu zuordnen"));
    cmdAktualitätZuordnen_->addItem(QStringLiteral("1"), QStringLiteral("Aktualität aufgrund Datum automatisch setzen"));
    for (int k = 1; k <= 3; ++k)
        cmdAktualitätZuordnen_->addItem(QString::number(k + 1), QString());
    cmdAktualitätZuordnen_->addItem(QStringLiteral("5"), QStringLiteral("Schließen"));
    cmdAktualitätZuordnen_->setEnabled(INI_FUNC_iGetCheckBox(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Aktualität manuell"), 0,
                                                             g_MAIN_sProgrammIni) != 0);
    connect(cmdAktualitätZuordnen_, &QToolButton::clicked, this, [this] { cmdAktualitätZuordnen_->openMenu(); });
    connect(cmdAktualitätZuordnen_, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { emit assignmentChosen(i); });
    cmdÜbertragen_ = button(this, QStringLiteral("cmdÜbertragen"), QStringLiteral("An Tipps übertragen"),
                            QStringLiteral("Übertragen aller Daten an Tipps für diese Veranstaltung"));
    connect(cmdÜbertragen_, &QPushButton::clicked, this, &ListCommandBar::transferChosen);
    for (QWidget* b : std::initializer_list<QWidget*>{cmdSpielplanNeu_, cmdSpielplanspeichern_, cmdSpielplanLöschen_, cmdAktualitätZuordnen_,
                                                      cmdÜbertragen_, cmdSpielplanDatei_})
        fileRow_->addWidget(b);
    fileRow_->addStretch();
    cmdEinstellungen_ = new widgets::DropDownButton(QStringLiteral("Einstellungen"), this);
    cmdEinstellungen_->setObjectName(QStringLiteral("cmdEinstellungen"));
    widgets::setTag(cmdEinstellungen_, QStringLiteral("0,Ein- und Ausschalten für das automatische Ergänzen der Hilfstabellen"));
    cmdEinstellungen_->addItem(QStringLiteral("1"), QStringLiteral("Anzeigen einer INFO über die Bedienungsmöglichkeiten bei der Spielplan-Eingabe"));
    cmdEinstellungen_->addItem(QStringLiteral("2"), QString());
    cmdEinstellungen_->addItem(QStringLiteral("3"), QString());
    cmdEinstellungen_->addItem(QStringLiteral("4"), QStringLiteral("Schließen"));
    // The captions of the two switches follow their state each time the menu opens.
    cmdEinstellungen_->setOpeningCheck([this] {
        cmdEinstellungen_->item(2)->setText(completionItemCaption(switches_.logFloskelautomatik));
        cmdEinstellungen_->item(3)->setText(tooltipItemCaption(switches_.logToolTipps));
        return true;
    });
    connect(cmdEinstellungen_, &QToolButton::clicked, this, [this] { cmdEinstellungen_->openMenu(); });
    connect(cmdEinstellungen_, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { settingsChosen(i); });
    fileRow_->addWidget(cmdEinstellungen_);
    fileRow_->addWidget(cmdTippfenster_);
    fileRow_->addWidget(cmdBeenden_);
    viewRow_->addStretch();
    connect(cmdSpielplanNeu_, &QPushButton::clicked, this, &ListCommandBar::newChosen);
    connect(cmdSpielplanspeichern_, &QToolButton::clicked, this, [this] { emit saveChosen(1); });
    connect(cmdTippfenster_, &QPushButton::clicked, this, &ListCommandBar::tipWindowChosen);
    connect(cmdBeenden_, &QPushButton::clicked, this, &ListCommandBar::closeChosen);
    for (QWidget* c : std::initializer_list<QWidget*>{cmdEinstellungen_, cmdTippfenster_, cmdBeenden_, cmdSpielplanöffnen_})
        c->installEventFilter(this);
    // Read here, applied only when the user changes them in the settings menu.
    switches_ = readWindowSwitches();
}

void ListCommandBar::placeBeforeDownload(QWidget* control)
{
    viewRow_->insertWidget(viewRow_->indexOf(cmdVAAktuellLaden_), control);
    QWidget::setTabOrder(cmdBeenden_, control);
}

void ListCommandBar::placeBeforeFileName(QWidget* control) { fileRow_->insertWidget(fileRow_->indexOf(cmdSpielplanDatei_), control); }

void ListCommandBar::settingsAfterLastControl()
{
    // A new control joins the end of its window's chain, just before the window itself.
    QWidget::setTabOrder(window()->previousInFocusChain(), cmdEinstellungen_);
}

QString ListCommandBar::fileName() const { return cmdSpielplanDatei_->text(); }

void ListCommandBar::showFileName(const QString& name) { cmdSpielplanDatei_->setText(name); }

void ListCommandBar::showViews(int view, const std::array<bool, 4>& assigned)
{
    for (int j = 1; j <= 3; ++j) {
        cmdSpielplanWechsel_(j)->setEnabled(assigned[std::size_t(j)]);
        QFont f = cmdSpielplanWechsel_(j)->font();
        f.setBold(j == view);
        cmdSpielplanWechsel_(j)->setFont(f);
    }
    cmdSpielplanWechsel_(4)->setEnabled(true);
}

void ListCommandBar::showAssignments(const QString& eventId, const std::array<int, 4>& otherKinds)
{
    for (int k = 1; k <= 3; ++k)
        cmdAktualitätZuordnen_->item(k + 1)->setText(QStringLiteral("Spielplan ") + eventId + QStringLiteral(" als ") +
                                                     kindText(otherKinds[std::size_t(k)]) + QStringLiteral(" bestimmen"));
}

void ListCommandBar::showSingleDownload(int view)
{
    cmdVAAktuellLaden_->item(2)->setText(QStringLiteral("Download ") + kindText(view));
    cmdVAAktuellLaden_->item(2)->setVisible(view >= 1 && view <= 3);
}

bool ListCommandBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        emit focusEntered();
    return QWidget::eventFilter(watched, event);
}

// Settings menu: 1 entry hint, 2 table completion, 3 tooltips, 4 close.
void ListCommandBar::settingsChosen(int item)
{
    if (item == 1)
        SPIELPLAN_Hinweis_Spielplaneingabe_Anzeigen();
    else if (item == 2)
        askCompletionSwitch(switches_.logFloskelautomatik);
    else if (item == 3 && askTooltipSwitch(switches_.logToolTipps))
        YV_ToolTips_Aus_Tags_Setzen(window(), switches_.logToolTipps);
}

} // namespace fixturewindow
