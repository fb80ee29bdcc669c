#include "tipwindow/tip_file_panel.h"

#include "tipwindow/backtest_command.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/recent_tips.h"
#include "core/typed_names.h"
#include "core/utilities.h"
#include "filters/tip_window_state.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "tipfiles/exports.h"
#include "tipfiles/frm3tippuebersicht.h"
#include "tipfiles/list_helpers.h"
#include "tipfiles/new_tip.h"
#include "tipfiles/tip_file_set.h"
#include "tipfiles/tip_save.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/tip_state.h"
#include "tipwindow/tip_file_area_state.h"
#include "tipwindow/tip_save_naming.h"
#include "widgets/captions.h"
#include "widgets/control_tags.h"
#include "widgets/drop_down_button.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"
#include "widgets/window_opener.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace tipwindow {

namespace {

const QString kTippDialogFilter = QStringLiteral("*.TIPP|*.TIPP|");

using tipfiles::named;

QString joinedLines(QStringList l)
{
    return YV_FUNC_sZeilen_Verbinden(l, int(l.size()) - 1);
}

// The file name of a path without folder, upper case.
QString upperFileName(const QString& sPfad)
{
    return YV_FUNC_sDateiname(sPfad);
}

} // namespace

QString askTipWindowFile(QWidget* parent, const QString& sTitel, const QString& sFilter, const QString& sName, bool logSpeichern)
{
    platform::FileDialogRequest r;
    r.save = logSpeichern;
    r.title = sTitel;
    r.filter = sFilter;
    r.startFolder = g_WETTART_sTippOrdner;
    r.fileName = sName;
    // A typed name must be savable; a tip also stays in the bet type's tip folder (or below it).
    if (logSpeichern)
        core::checkTypedName(r, sFilter.contains(QStringLiteral(".TIPP"), Qt::CaseInsensitive) ? r.startFolder : QString());
    QString path = core::storedName(platform::askFileName(r, parent));
    if (path.isEmpty())
        return path;
    const qsizetype dot = sFilter.indexOf(u'.');
    const QString ext = dot >= 0 ? sFilter.mid(dot, sFilter.indexOf(u'|') - dot).toUpper() : QString();
    if (!ext.isEmpty()) {
        while (path.endsWith(ext + ext))
            path.chop(ext.size());
        // A name typed without extension gets the dialog's own.
        if (!YV_FUNC_sDateiname(path).contains(u'.'))
            path += ext;
    }
    return programFormOfPath(path);
}

TipFilePanel::TipFilePanel(QWidget* parent) : QGroupBox(QStringLiteral("Tipp-Datei"), parent)
{
    setObjectName(QStringLiteral("frameTippDatei"));
    widgets::setTag(this, QStringLiteral("0,Tippdatei laden, speichern, speichern unter, löschen und wiederherstellen"));
    setMinimumSize(widgets::twipsToPixels(4395), widgets::twipsToPixels(1440));
    setAutoFillBackground(true); // it lies over other frames while the notes are open

    cmdTippLaden = named(new widgets::DropDownButton(QStringLiteral("&Laden"), this), QStringLiteral("cmdTippLaden"),
                         QStringLiteral("bestehenden Tipp einlesen"));
    cmdTippLaden->addItem(QStringLiteral("1"), QStringLiteral("Tipp laden über System-Dateiauswahl"));
    cmdTippLaden->addItem(QStringLiteral("2"), QStringLiteral("Tipp laden über Kelvora-Dateiauswahl"));
    for (int i = 3; i <= 22; ++i)
        cmdTippLaden->addItem(QString::number(i), QString())->setVisible(false);
    cmdTippSpeichern = named(new widgets::DropDownButton(widgets::oneLineCaption(QStringLiteral("Spei& chern")), this), QStringLiteral("cmdTippSpeichern"),
                             QStringLiteral("den Tipp speichern bzw. unter einem anderen Namen speichern"));
    // A click takes the focus, so that open notes are taken over first.
    cmdTippLaden->setFocusPolicy(Qt::StrongFocus);
    cmdTippSpeichern->setFocusPolicy(Qt::StrongFocus);
    cmdDateiLöschen = named(new QPushButton(QStringLiteral("X"), this), QStringLiteral("cmdDateiLöschen"),
                            QStringLiteral("Die Tippdatei löschen (.TIPP und .INI)"));
    cmdWiederherstellen = named(new QPushButton(QStringLiteral("R"), this), QStringLiteral("cmdWiederherstellen"),
                                QStringLiteral("Wiederherstellen des zuetzt gespeicherten Zustands"));
    cmdWiederherstellen->setEnabled(false);
    cmdDateiNeu = named(new QPushButton(QStringLiteral("N"), this), QStringLiteral("cmdDateiNeu"), QStringLiteral("Neuen Tipp erstellen"));
    txtEigeneNotiz = named(new QPlainTextEdit(this), QStringLiteral("txtEigeneNotiz"), QStringLiteral("Eigene Notizen zu diesem Tipp"));
    txtDateiname = named(new widgets::TextBox(this), QStringLiteral("txtDateiname"), QStringLiteral("Dateiname für diesen Tipp (ohne '.TIPP')"));
    txtDateiname->hide();
    cmdTippDateiName = named(new QPushButton(this), QStringLiteral("cmdTippDateiName"));
    connect(cmdTippDateiName, &QPushButton::clicked, this, &TipFilePanel::fileNameClicked);
    txtDateiDialogButton = named(new widgets::TextBox(this), QStringLiteral("txtDateiDialogButton"));
    txtDateiDialogButton->hide();
    lblDIV20 = new QLabel(QStringLiteral("Speicherort:"), this);
    lblDIV20->setObjectName(QStringLiteral("lblDIV_20"));
    lblDIV20->setEnabled(false);
    widgets::placeTwips(lblDIV20, 2900, 15, 1100, 210);
    buildSaveMenu();
    mnuTippDatei = new widgets::PopupMenu(this);
    mnuTippDatei->setObjectName(QStringLiteral("mnuTippDatei"));
    mnuSimulation = mnuTippDatei->addItem(QStringLiteral("Simulation über archivierte Spielpläne ..."), this, [this] {
        if (tipwindow::backtestCommandInstalled())
            emit backtestWanted();
    });
    mnuSimulation->setObjectName(QStringLiteral("mnuSimulation"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        mnuSimulation->setEnabled(tipwindow::backtestCommandInstalled());
        mnuTippDatei->popup(mapToGlobal(at));
    });
    wire();
    showTip();
}

void TipFilePanel::buildSaveMenu()
{
    // The items whose captions lead with dots belong to the heading above them: each heading
    // opens its items as a submenu, so that the menu stays a short list.
    enum Level { Top, Heading, Under, SubHeading, UnderSub };
    struct Item {
        const char* key;
        const char* caption;
        const char* country; // only for this bet-type country code
        Level level;
    };
    static const Item items[] = {
        {"mnuSpeichern", "Speichern", nullptr, Top},
        {"mnuSpeichernMitBasisMitFilter", "Speichern unter - komplett mit Spielplan/Prognosen und Filterbedingungen", nullptr, Top},
        {"", "Speichern unter - teilweise", nullptr, Heading},
        {"mnuSpeichernOhneBasisOhneFilterOhnePrognose", "...nur gespielte Tippreihen - ohne Basissystem. Die Filter und Prognose sind nicht mehr sichtbar", nullptr, Under},
        {"mnuSpeichernOhneBasisOhneFilter", "...nur gespielte Tippreihen - ohne Basissystem. Die Filter sind nicht mehr sichtbar", nullptr, Under},
        {"mnuSpeichernOhneBasisMitFilter", "...nur gespielte Tippreihen - ohne Basissystem. Filter und Prognose bleiben erhalten", nullptr, Under},
        {"mnuSpeichernTxtOhneKomma", "Speichern als TXT-Datei ohne Komma-Trennung", nullptr, Top},
        {"mnuSpeichernTxtMitKomma", "Speichern als TXT-Datei mit Komma-Trennung (SUPERTOTO)", nullptr, Top},
        {"mnuSpeichernCSV", "Speichern als CSV-Datei mit Komma-Trennung (WESTLOTTO)", nullptr, Top},
        {"mnuSpeichernClipboardMB", "Tipps in die Zwischenablage im MarathonBet-Format ablegen", "MB", Top},
        {"mnuSpeichernClipboardMB", "Tipps in die Zwischenablage im 1XBET 'Toto 15'-Format ablegen", "1X", Top},
        {"", "Ausgabe Teilbereiche als TXT-Datei ohne Komma-Trennung", nullptr, Heading},
        {"mnuSpeichernUngefiltert", "...Tipps vor Filterungen", nullptr, Under},
        {"mnuSpeichernNachTZ", "...Tipps nach TZ-Filterungen", nullptr, Under},
        {"mnuSpeichernNachGT", "...Tipps nach GT-Filterungen", nullptr, Under},
        {"mnuSpeichernNachSP", "...Tipps nach Spezial-Filterungen (SQ/DF/WF/QF)", nullptr, Under},
        {"mnuSpeichernNachRK", "...Tipps nach Rangkürzung", nullptr, Under},
        {"mnu_nAnzEntfMenü", "...Ausgabe der entfernten Tippreihen", nullptr, SubHeading},
        {"mnu_nAnzEntfTZ", "......Durch TZ-Gefilterte Tippreihen", nullptr, UnderSub},
        {"mnu_nAnzEntfGT", "......Durch GT-Gefilterte Tippreihen", nullptr, UnderSub},
        {"mnu_nAnzEntfSQ", "......Durch SQ-Gefilterte Tippreihen", nullptr, UnderSub},
        {"mnu_nAnzEntfDF", "......Durch DF-Gefilterte Tippreihen", nullptr, UnderSub},
        {"mnu_nAnzEntfWF", "......Durch WF-Gefilterte Tippreihen", nullptr, UnderSub},
        {"mnu_nAnzEntfQF", "......Durch QF-Gefilterte Tippreihen", nullptr, UnderSub},
        {"mnu_nAnzEntfRK", "......Durch RK-Gefilterte Tippreihen", nullptr, UnderSub},
        {"mnu_nAnzEntfZK", "......Durch ZK-Gefilterte Tippreihen", nullptr, UnderSub},
        {"mnu_nAnzEntfGesamt", "......Alle Entfernten Reihen", nullptr, UnderSub},
    };
    QMenu* heading = nullptr;
    QMenu* subHeading = nullptr;
    for (const Item& i : items) {
        if (i.country && g_WETTART_sLandKZ != QLatin1String(i.country))
            continue;
        const QString key = QString::fromUtf8(i.key), caption = QString::fromUtf8(i.caption);
        switch (i.level) {
        case Top:
            cmdTippSpeichern->addItem(key, caption);
            break;
        case Heading:
            heading = cmdTippSpeichern->addSubmenu(key, caption);
            break;
        case Under:
            cmdTippSpeichern->addItem(key, caption, heading);
            break;
        case SubHeading:
            subHeading = cmdTippSpeichern->addSubmenu(key, caption, heading);
            break;
        case UnderSub:
            cmdTippSpeichern->addItem(key, caption, subHeading);
            break;
        }
    }
}


void TipFilePanel::wire()
{
    connect(txtDateiname, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != core::storedName(t)) {
            const int pos = txtDateiname->cursorPosition();
            txtDateiname->setText(core::storedName(t));
            txtDateiname->setCursorPosition(pos);
        }
    });
    cmdTippLaden->setOpeningCheck([this] { return openLoadMenu(); });
    connect(cmdTippLaden, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { loadItemClicked(i); });
    connect(cmdTippLaden, &QToolButton::clicked, this, [this] { loadFromOverview(); });
    cmdTippSpeichern->setOpeningCheck([this] {
        markSaveItems();
        return true;
    });
    connect(cmdTippSpeichern, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString& k) { saveItemClicked(i, k); });
    connect(cmdTippSpeichern, &QToolButton::clicked, this, [this] { TIPPDATEI_Tipp_Speichern_Mit_Abfrage(*save_, 1, QString()); });
    connect(cmdDateiNeu, &QPushButton::clicked, this, [this] { newTip(); });
    connect(cmdDateiLöschen, &QPushButton::clicked, this, [this] {
        ANZEIGE_Hinweis_In_Statuszeile(widgets::tag(cmdDateiLöschen));
        deleteTip();
    });
    connect(cmdWiederherstellen, &QPushButton::clicked, this, [this] { restoreTip(); });
    txtEigeneNotiz->installEventFilter(this);
    lblDIV20->installEventFilter(this);
}

bool TipFilePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (narrowAtRelease_ && event->type() == QEvent::MouseButtonRelease && watched->isWidgetType()) {
        // After the release has reached its button, so that its click counts there.
        narrowAtRelease_ = false;
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            if (!txtEigeneNotiz->hasFocus())
                setNotesWide(false);
        });
        return false;
    }
    if (watched == txtEigeneNotiz) {
        if (event->type() == QEvent::FocusIn) {
            setNotesWide(true);
        } else if (event->type() == QEvent::FocusOut) {
            // A box of the program takes the focus for a moment, and the notes' context menu
            // gives it back when it closes; only the user's leaving counts.
            QWidget* modal = QApplication::activeModalWidget();
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool left = (!modal || modal == window()) && reason != Qt::PopupFocusReason;
            QWidget* next = window()->focusWidget();
            if (left && notesWide_ && next && isAncestorOf(next) && reason == Qt::MouseFocusReason) {
                // A command of the frame was pressed: it acts on the notes as typed, in its place.
                takeOverNotes();
                if (!narrowAtRelease_) {
                    narrowAtRelease_ = true;
                    qApp->installEventFilter(this);
                }
            } else if (left) {
                setNotesWide(false);
            }
        }
    } else if (watched == lblDIV20 && event->type() == QEvent::MouseButtonRelease
               && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && lblDIV20->isEnabled()) {
        emit folderLinkClicked();
    }
    return QGroupBox::eventFilter(watched, event);
}

QString TipFilePanel::tipName() const { return txtDateiname->text(); }
QString TipFilePanel::ownNote() const { return txtEigeneNotiz->toPlainText(); }

void TipFilePanel::showTip()
{
    txtDateiname->setText(g_TIPP_sAktTippOhnePfad);
    txtEigeneNotiz->setPlainText(g_TIPP_sNotizen);
    cmdTippDateiName->setVisible(true);
    const QString label = g_TIPP_sAktTippOhnePfad + QStringLiteral(".TIPP");
    // A short name shows large; the commands stand in one row under name and notes whatever
    // the name's length: stacked beside them they would squeeze the name into a narrow field.
    const bool compact = label.size() <= 20;
    struct Box {
        QWidget* control;
        int place[4];
    };
    const Box boxes[] = {
        {cmdTippDateiName, {60, 240, 4275, 285}},   {txtEigeneNotiz, {60, 540, 4275, 465}},
        {cmdTippLaden, {60, 1050, 1375, 330}},      {cmdTippSpeichern, {1495, 1050, 1495, 330}},
        {cmdDateiLöschen, {3090, 1050, 375, 330}},  {cmdWiederherstellen, {3530, 1050, 375, 330}},
        {cmdDateiNeu, {3960, 1050, 375, 330}},
    };
    for (const Box& b : boxes)
        widgets::placeTwips(b.control, b.place[0], b.place[1], b.place[2], b.place[3]);
    if (compact) {
        QFont f = cmdTippDateiName->font();
        f.setPointSize(10);
        f.setBold(true);
        cmdTippDateiName->setFont(f);
        cmdTippDateiName->setToolTip(QString());
        cmdTippDateiName->setText(label);
        cmdTippSpeichern->setText(widgets::oneLineCaption(QStringLiteral("Spei- chern")));
    } else {
        cmdTippSpeichern->setText(QStringLiteral("Speichern"));
        // At most 34 characters; a longer name is cut and shows itself with its folder.
        cmdTippDateiName->setText(label.size() > 34 ? label.left(34) : label);
        cmdTippDateiName->setToolTip(label.size() > 34 ? label + QStringLiteral("\r\n") + platform::displayPath(YV_FUNC_sOrdner(g_TIPP_sAktTippMitPfad))
                                                       : QString());
    }
    cmdWiederherstellen->setEnabled(false);
}

void TipFilePanel::showTipName(int iMaxZeichen)
{
    const QString name = upperFileName(g_TIPP_sAktTippMitPfad);
    if (name.size() > iMaxZeichen) {
        cmdTippDateiName->setProperty("BalloonTooltip", true);
        cmdTippDateiName->setProperty("ToolTipTitle", QStringLiteral("Vollständiger Name:"));
        cmdTippDateiName->setToolTip(name + QStringLiteral("\r\n\r\nSpeicherort:\r\n") + platform::displayPath(YV_FUNC_sOrdner(g_TIPP_sAktTippMitPfad)));
        cmdTippDateiName->setText(name.left(iMaxZeichen - 3) + QStringLiteral(" ..."));
    } else {
        cmdTippDateiName->setProperty("BalloonTooltip", false);
        cmdTippDateiName->setProperty("ToolTipTitle", QString());
        cmdTippDateiName->setToolTip(QString());
        cmdTippDateiName->setText(name.isEmpty() ? QStringLiteral("unbekannt") : name);
    }
}

void TipFilePanel::showFolderLink()
{
    lblDIV20->setEnabled(!g_TIPP_sAktTippMitPfad.isEmpty());
}

void TipFilePanel::enableRestore(bool logEnabled)
{
    // Only a saved tip has a state to go back to; a new one would be emptied.
    cmdWiederherstellen->setEnabled(logEnabled && platform::fileExists(g_TIPP_sAktTippMitPfad));
}

bool TipFilePanel::askLeaveTip(const QString& sAnlass)
{
    return FILTERUNG_FUNC_logSpeicherAbfrage(*save_, sAnlass, false);
}

// ---- load ----

bool TipFilePanel::openLoadMenu()
{
    if (!askLeaveTip(QStringLiteral("Soll vorerst noch kein anderer Tipp geladen werden,")))
        return false;
    for (int i = 3; i <= 22; ++i)
        cmdTippLaden->item(i)->setVisible(false);
    for (const RecentTipItem& recent : recentTipMenuItems()) {
        QAction* a = cmdTippLaden->item(recent.slot + 2);
        a->setText(recent.caption);
        a->setVisible(true);
    }
    return true;
}

void TipFilePanel::loadItemClicked(int iItem)
{
    QString path;
    if (iItem == 1) {
        path = askTipWindowFile(this, QStringLiteral("Öffnen..."), kTippDialogFilter, QString(), false);
        if (path.isEmpty())
            return;
        if (path.endsWith(QStringLiteral(".INI")))
            path = path.left(path.size() - 4) + QStringLiteral(".TIPP");
        // Only an existing tip file is opened; anything else would be read as a tip.
        if (!path.endsWith(QStringLiteral(".TIPP")) || !platform::fileExists(path)) {
            yvMsgBoxText(QStringLiteral("Eine KelvoraIII-Tippdatei muss die Datei-Endung: .TIPP haben."), vbFehlerHinweis,
                         QStringLiteral("Unzulässige Tippdatei"));
            return;
        }
    } else if (iItem == 2) {
        loadFromOverview();
        return;
    } else if (iItem >= 3 && iItem <= 22) {
        path = core::storedName(g_TIPPDATEI_sTipphistory[iItem - 2]);
        if (path.isEmpty())
            return;
    } else {
        return;
    }
    g_TIPP_sAktTippMitPfad = path;
    TIPPDATEI_Tipphistory_Aktualisieren(true);
    emit tipChosen();
}

void TipFilePanel::loadFromOverview()
{
    if (!askLeaveTip(QStringLiteral("Soll vorerst noch kein anderer Tipp geladen werden,")))
        return;
    auto* overview = new frm3TippUebersicht(widgets::mainWindow());
    overview->setAttribute(Qt::WA_DeleteOnClose);
    // What follows the choice runs when the overview closes (modal or not).
    connect(overview, &QDialog::finished, this, [this] {
        if (platform::fileExists(g_TIPP_sAktTippMitPfad)) {
            TIPPDATEI_Tipphistory_Aktualisieren(true);
            // The overview reads parts of the tip it leaves chosen; the whole tip is read again
            // so that plan and rows belong together.
            emit tipReloadWanted();
            return;
        }
        g_TIPP_sAktTippMitPfad.clear();
        TIPPDATEI_Tipphistory_Aktualisieren(true);
        emit leaveWanted();
    });
    widgets::openWindow(overview);
}

// ---- new, delete, restore ----

void TipFilePanel::newTip()
{
    if (!askLeaveTip(QStringLiteral("Soll vorläufig noch kein neuer Tipp angelegt werden,")))
        return;
    const QString before = g_TIPP_sAktTippMitPfad;
    TIPPDATEI_Neuen_Tipp_Anlegen();
    if (g_TIPP_sAktTippMitPfad.isEmpty())
        return;
    if (platform::fileExists(g_TIPP_sAktTippMitPfad)) {
        if (g_TIPP_sAktTippMitPfad == before)
            return;
        const int a = yvMsgBoxText(QStringLiteral("Es existiert bereits ein Tipp mit dem Namen: ") + g_TIPP_sAktTippOhnePfad +
                                       QStringLiteral("\r\nSoll dieser Tipp geöffnet werden?"),
                                   vbYesNo, QStringLiteral("Neuanlage mit diesem Namen nicht möglich"));
        if (a != vbYes) {
            g_TIPP_sAktTippMitPfad = before;
            g_TIPP_sAktTippOhnePfad = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(before));
            return;
        }
        TIPPDATEI_Tipphistory_Aktualisieren(true);
    }
    emit newTipChosen();
}

void TipFilePanel::deleteTip()
{
    const QString name = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad));
    if (!platform::fileExists(g_TIPP_sAktTippMitPfad)) {
        yvMsgBoxText(joinedLines({QString(), QStringLiteral("Der neue Tipp ") + name, QStringLiteral("ist noch nicht gespeichert. Eine Löschung"),
                                  QStringLiteral("kann deshalb nicht durchgeführt werden. Gespeichert wird er mit 'Speichern'.")}),
                     vbOKOnly, QStringLiteral("Löschen nicht möglich"));
        return;
    }
    const int a = yvMsgBoxText(joinedLines({QString(), QStringLiteral("Soll der Tipp ") + name + QStringLiteral(" im Verzeichnis"),
                                            platform::displayPath(YV_FUNC_sOrdner(g_TIPP_sAktTippMitPfad)),
                                            QStringLiteral("wirklich gelöscht werden?")}),
                               vbYesNo | vbDefaultButton2, QStringLiteral("Löschen - Sicherheitsabfrage"));
    if (a != vbYes)
        return;
    const QString path = g_TIPP_sAktTippMitPfad;
    TIPPDATEI_Tippdateien_Löschen(path);
    // A tip that is still there was not deleted (the deletion said why): the window keeps it.
    if (platform::fileExists(path))
        return;
    g_TIPP_sAktTippMitPfad.clear();
    TIPPDATEI_Tipphistory_Aktualisieren(true);
    yvMsgBoxText(joinedLines({QString(), QStringLiteral("Der Tipp ") + name + QStringLiteral(" wurde gelöscht."),
                              QStringLiteral("Es erfolgt die Rückkehr ins Programm-Menü.")}),
                 vbOKOnly, QStringLiteral("Löschung war erfolgreich"));
    emit leaveWanted();
}

void TipFilePanel::restoreTip()
{
    if (g_TIPP_sAktTippMitPfad.isEmpty() || !platform::fileExists(g_TIPP_sAktTippMitPfad))
        return;
    const int a = yvMsgBoxText(QStringLiteral("Soll der bisher für den Tipp ") + platform::displayPath(g_TIPP_sAktTippMitPfad) +
                                   QStringLiteral("\r\ngespeicherte Tipp-Plan wiederhergestellt werden?"),
                               vbYesNo, QStringLiteral("Wiederherstellung"));
    if (a != vbYes)
        return;
    cmdWiederherstellen->setEnabled(false);
    emit tipReloadWanted();
}

// ---- notes ----

void TipFilePanel::setNotesWide(bool logBreit)
{
    if (logBreit) {
        if (notesWide_)
            return;
        notesWide_ = true;
        emit notesWidened(true);
        raise();
        widgets::placeTwips(cmdTippDateiName, 60, 240, 4275, 285);
        widgets::placeTwips(txtEigeneNotiz, 60, 540, 4275, 6765);
        widgets::placeTwips(cmdTippLaden, 60, 7410, 1375, 330);
        widgets::placeTwips(cmdTippSpeichern, 1495, 7410, 1495, 330);
        widgets::placeTwips(cmdDateiLöschen, 3090, 7410, 375, 330);
        widgets::placeTwips(cmdWiederherstellen, 3530, 7410, 375, 330);
        widgets::placeTwips(cmdDateiNeu, 3960, 7410, 375, 330);
        cmdTippSpeichern->setText(QStringLiteral("Speichern"));
        const QString label = g_TIPP_sAktTippOhnePfad + QStringLiteral(".TIPP");
        cmdTippDateiName->setText(label.left(34));
        return;
    }
    takeOverNotes();
    if (notesWide_) {
        notesWide_ = false;
        emit notesWidened(false);
    }
    showTip();
}

void TipFilePanel::takeOverNotes()
{
    const QString text = txtEigeneNotiz->toPlainText();
    if (text != g_TIPP_sNotizen) {
        g_TIPP_logTippGeändert = true;
        emit notesEdited();
    }
    g_TIPP_sNotizen = text;
}

// ---- save ----

void TipFilePanel::markSaveItems()
{
    for (int i = 1; i <= cmdTippSpeichern->itemCount(); ++i)
        for (const RemovedItem& r : removedItems())
            if (cmdTippSpeichern->itemKey(i) == QString::fromUtf8(r.key))
                cmdTippSpeichern->item(i)->setEnabled(r.count != 0);
}

void TipFilePanel::saveItemClicked(int iItem, const QString& sKey)
{
    if (sKey.isEmpty() || sKey == QStringLiteral("mnu_nAnzEntfMenü"))
        return;
    if (sKey == QLatin1String("mnuSpeichern") || sKey.startsWith(QLatin1String("mnuSpeichernMitBasis"))
        || sKey.startsWith(QLatin1String("mnuSpeichernOhneBasis"))) {
        TIPPDATEI_Tipp_Speichern_Mit_Abfrage(*save_, iItem, sKey);
        return;
    }
    if (sKey == QLatin1String("mnuSpeichernClipboardMB")) {
        setNotesWide(false);
        TIPPDATEI_Tippreihen_In_Zwischenablage_Stapelwette();
        return;
    }
    QString title, filter, ext;
    if (sKey == QLatin1String("mnuSpeichernCSV")) {
        title = QStringLiteral("Kelvora-Tipp als CSV-Datei speichern");
        filter = QStringLiteral("*.csv|*.csv|");
        ext = QStringLiteral(".csv");
    } else if (sKey.contains(QLatin1String("Komma")) || sKey.startsWith(QLatin1String("mnu_nAnzEntf"))
               || sKey.startsWith(QLatin1String("mnuSpeichernNach")) || sKey == QLatin1String("mnuSpeichernUngefiltert")) {
        title = QStringLiteral("Kelvora-Tipp als TXT-Datei ") +
                (sKey == QLatin1String("mnuSpeichernTxtMitKomma") ? QStringLiteral("mit") : QStringLiteral("ohne")) +
                QStringLiteral(" Komma-Trennung speichern");
        filter = QStringLiteral("*.txt|*.txt|");
        ext = QStringLiteral(".txt");
    } else {
        return;
    }
    QString proposal = txtDateiname->text();
    proposal.replace(QStringLiteral(".TIPP"), ext);
    const QString path = askTipWindowFile(this, title, filter, proposal, true);
    if (!path.isEmpty())
        TIPPDATEI_Tippreihen_Exportieren(path, sKey);
}


void TipFilePanel::saveAs(bool logCancel)
{
    const QString name = txtDateiname->text();
    const auto counted = nextCountedName(name);
    if (name.contains(u'#') && !counted) {
        // Three digits hold at most 999 tips of one name.
        yvMsgBoxText(joinedLines({QString(), QStringLiteral("Der Zähler im Namen ") + name + QStringLiteral(" steht bereits auf 999."),
                            QStringLiteral("Ein weiterer Tipp dieses Namens kann nicht nummeriert werden.")}),
                     vbOKOnly, QStringLiteral("Namenszähler"));
        if (g_TIPP_logSpeichernOhneDialog)
            return;
    }
    if (g_TIPP_logSpeichernOhneDialog) {
        const QString before = g_TIPP_sAktTippMitPfad;
        if (name.contains(u'#')) {
            // Only the file name changes; the folder stays what it is.
            g_TIPP_sAktTippMitPfad = YV_FUNC_sOrdner(before) + *counted + QStringLiteral(".TIPP");
            txtDateiname->setText(*counted);
            cmdTippDateiName->setText(*counted);
        }
        if (!TIPPDATEI_Tipp_Speichern(*save_)) {
            g_TIPP_sAktTippMitPfad = before;
            txtDateiname->setText(name);
            cmdTippDateiName->setText(name);
            return;
        }
        TIPPDATEI_Tipphistory_Aktualisieren(true);
        QApplication::processEvents();
        return;
    }

    QString proposal = name;
    if (g_TIPPDATEI_sSpeicherArt.contains(QLatin1String("Basis"))) {
        if (INI_FUNC_iGetCheckBox(QStringLiteral("SPEICHERUNG"), QStringLiteral("Reihenanzahl einsetzen"), 0, g_MAIN_sProgrammIni) == 1)
            proposal = rowCountProposal(
                proposal, INI_FUNC_sGetString(QStringLiteral("SPEICHERUNG"), QStringLiteral("Trenntext vor Reihenanzahl"), QString(), g_MAIN_sProgrammIni),
                g_TIPP_nAnzTippsGespielt);
        if (counted && name.contains(u'#'))
            proposal = *counted;
    }
    QString target = askTipWindowFile(this, QStringLiteral("Kelvora-Tipp speichern"), kTippDialogFilter, proposal, true);
    if (target.isEmpty() || logCancel)
        return;
    if (!target.endsWith(QStringLiteral(".TIPP")))
        target += QStringLiteral(".TIPP");
    if (target == g_TIPP_sAktTippMitPfad) {
        // The tip's own file: the whole tip is saved, whatever the variant.
        if (!TIPPDATEI_Tipp_Speichern(*save_))
            return;
        TIPPDATEI_Tipphistory_Aktualisieren(true);
        cmdWiederherstellen->setEnabled(false);
        emit tipChosen();
        return;
    }
    const QString oldName = upperFileName(g_TIPP_sAktTippMitPfad);
    const bool exists = platform::fileExists(target);
    if (exists) {
        const int a = yvMsgBoxText(joinedLines({QString(), QStringLiteral("Es soll folgender bereits bestehender Tipp überschrieben werden:"), target,
                                          QStringLiteral("Soll dieser Tipp wirklich überschrieben werden?")}),
                                   vbYesNo | vbDefaultButton2, QStringLiteral("Sicherheitsabfrage"));
        if (a != vbYes)
            return;
    }
    const PlayedOnly variant = playedOnlyVariant(g_TIPPDATEI_sSpeicherArt);
    const SaveReport report = saveAsReport(exists, upperFileName(target), oldName, name, variant);
    const QString before = g_TIPP_sAktTippMitPfad;
    const QString beforeName = g_TIPP_sAktTippOhnePfad;
    g_TIPP_sAktTippMitPfad = target;
    g_TIPP_sAktTippOhnePfad = YV_FUNC_sOhneEndung(upperFileName(target));
    txtDateiname->setText(g_TIPP_sAktTippOhnePfad);
    if (!TIPPDATEI_Tipp_Speichern(*save_)) {
        // The writer has said what failed; the open tip stays the one it was.
        g_TIPP_sAktTippMitPfad = before;
        g_TIPP_sAktTippOhnePfad = beforeName;
        txtDateiname->setText(name);
        return;
    }
    TIPPDATEI_Tipphistory_Aktualisieren(true);
    cmdWiederherstellen->setEnabled(false);
    switch (variant) {
    case PlayedOnly::WithoutInputsAndPrognosis:
        TIPPDATEI_Nur_Gespielte_Tippreihen_Speichern(save_->progress(), save_->frameLock(), false, false);
        break;
    case PlayedOnly::WithoutInputs:
        TIPPDATEI_Nur_Gespielte_Tippreihen_Speichern(save_->progress(), save_->frameLock(), false, true);
        break;
    case PlayedOnly::WithInputs:
        TIPPDATEI_Nur_Gespielte_Tippreihen_Speichern(save_->progress(), save_->frameLock(), true, true);
        break;
    case PlayedOnly::No:
        break;
    }
    QStringList l = report.lines;
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(l, int(l.size()) - 1), vbOKOnly, report.title);
    emit tipChosen();
}

} // namespace tipwindow
