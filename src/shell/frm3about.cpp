/*
 * Builds the information window: title and version labels, buttons for two PDF documents, and a
 * browser that starts with the terms of use. The constructor creates all the controls at fixed
 * twip positions, except the browser and the folder line, which get their place in resizeEvent.
 * Showing the window also enters it in the program-wide variables for the current form and title.
 * Double-clicking the icon swaps the browser's content for the correction log and offers to delete
 * that file.
 */
#include "shell/frm3about.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/window_placement.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "shell/documents.h"
#include "widgets/captions.h"
#include "widgets/control_tags.h"
#include "widgets/twips.h"
#include "widgets/palette.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>

namespace {


// Takes position and size in twips, as do the calls below. The text is always centred vertically,
// whatever align says; a label that should start at the top has to replace its alignment
// afterwards.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h, const QFont& font,
              Qt::Alignment align = Qt::AlignLeft)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(font);
    l->setAlignment(align | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, widgets::kDarkBlue);
    l->setPalette(p);
    l->setGeometry(widgets::twipsToPixels(x), widgets::twipsToPixels(y), widgets::twipsToPixels(w), widgets::twipsToPixels(h));
    return l;
}

QFont makeFont(const char* family, double size, bool bold = false)
{
    QFont f(QString::fromUtf8(family));
    f.setPointSizeF(size);
    f.setBold(bold);
    return f;
}

// Ends in a separator, so a file name can be appended directly; the messages show the folder in
// this form too.
QString dokumente() { return platform::programFolder() + QStringLiteral("\\dokumente\\"); }

} // namespace

frm3About::frm3About(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3About"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));
    // At 15 twips to a pixel this is 1016 x 602. The size cannot be changed by the user.
    setFixedSize(widgets::twipsToPixels(15240), widgets::twipsToPixels(9030));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(p);
    setAutoFillBackground(true);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(widgets::twipsToPixels(60), widgets::twipsToPixels(60), widgets::twipsToPixels(1800), widgets::twipsToPixels(2100));
    // Reads the window's icon back, so it has to stay behind the API_Fenster_Icon_Setzen call
    // above.
    picIcon->setPixmap(windowIcon().pixmap(96, 96));
    picIcon->setAlignment(Qt::AlignCenter);
    // QLabel has no signal for a double click, so the dialog watches the label's events itself.
    picIcon->installEventFilter(this);
    lblTitle = label(this, "lblTitle", QStringLiteral("Kelvora III"), 2040, 120, 5265, 975, makeFont("Britannic Bold", 48), Qt::AlignHCenter);
    lblSubTitel = label(this, "lblSubTitel", QStringLiteral("Software für die Ergebniswette"), 2040, 1140, 5265, 420, makeFont("Arial", 17.25),
                        Qt::AlignHCenter);
    label(this, "lblPlus", QStringLiteral("      >>>>>>"), 2040, 1605, 1305, 360, makeFont("Arial", 12, true));
    label(this, "Label2", QStringLiteral("von Profi's für Profi's !"), 3240, 1605, 2865, 360, makeFont("Arial", 12, true), Qt::AlignHCenter);
    label(this, "lblMinus", QStringLiteral("<<<<<<"), 6000, 1605, 945, 360, makeFont("Arial", 12, true), Qt::AlignRight);
    QFont f = makeFont("Verdana", 9.75, true);
    f.setUnderline(true);
    label(this, "Label4_1", QStringLiteral("Vertrieb und Support"), 7560, 240, 2535, 240, f);
    lstDisclaimerA = label(this, "lstDisclaimerA", QString(), 7440, 480, 2820, 1575, makeFont("Verdana", 8));
    lstDisclaimerA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The contact lines lie in the documents folder of the player's folder: its path wraps after a separator.
    lstDisclaimerA->setWordWrap(true);
    // Set only now because the wrapping needs the finished label: its font and its width decide
    // where the path may break.
    lstDisclaimerA->setText(widgets::breakableText(
        QStringLiteral("KelvoraIII\nProgrammbetreuung\nim Ordner: ") + platform::displayPath(platform::programFolder() + QStringLiteral("\\Dokumente")),
        lstDisclaimerA->fontMetrics(), lstDisclaimerA->width()));
    lblVersion = label(this, "lblVersion", QStringLiteral("Aktuelles Release ") + g_MAIN_sProgrammVersion, 10320, 240, 4545, 300,
                       makeFont("Verdana", 12, true), Qt::AlignHCenter);

    // The buttons share one row and one size, and only x differs. With a width of 1455 the steps
    // from 10320 to 11880 to 13440 leave gaps of 105 twips; a longer caption has to wrap, as
    // "Kurzbe-\nschreibung" does.
    auto button = [this](const char* name, const QString& text, int x, const char* hint) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromUtf8(name));
        // Push buttons in a QDialog are auto-default otherwise, and Enter would press one of them.
        b->setAutoDefault(false);
        b->setGeometry(widgets::twipsToPixels(x), widgets::twipsToPixels(1440), widgets::twipsToPixels(1455), widgets::twipsToPixels(495));
        widgets::setTag(b, QStringLiteral("0,") + QString::fromUtf8(hint));
        return b;
    };
    cmdProspektPDF = button("cmdProspektPDF", QStringLiteral("Kurzbe-\nschreibung"), 10320,
                            "Anzeige der Programmbeschreibung/Prospekt (PDF-Reader wird benötigt)");
    cmdHandbuchPDF = button("cmdHandbuchPDF", QStringLiteral("Handbuch"), 11880, "Anzeige des Handbuches (PDF-Reader wird benötigt)");
    cmdBeenden = button("cmdBeenden", QStringLiteral("Schli&eßen"), 13440, "Programmteil verlassen - Rückkehr ins Menü");
    connect(cmdProspektPDF, &QPushButton::clicked, this, &frm3About::cmdProspektPDF_Click);
    connect(cmdHandbuchPDF, &QPushButton::clicked, this, &frm3About::cmdHandbuchPDF_Click);
    connect(cmdBeenden, &QPushButton::clicked, this, &QDialog::close);

    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    // A click on a link in the document does not navigate, so the page stays in view.
    WebBrowser1->setOpenLinks(false);
    // The result can be ignored: if the file cannot be read, the browser shows the reason in place
    // of the text.
    shell::showHtmlDocument(WebBrowser1, platform::programFolder() + QStringLiteral("\\Dokumente\\Nutzungsbedingungen.htm"));
    // The player's folder, so that a backup or a move finds it; selectable to copy it.
    lblProgrammordner = label(this, "lblProgrammordner",
                              QStringLiteral("Ihre Dateien (Einstellungen, Tipps, Spielpläne, Bücher) liegen im Ordner: ") +
                                  platform::displayPath(platform::programFolder()),
                              60, 0, 0, 0, makeFont("Verdana", 8));
    lblProgrammordner->setWordWrap(true);
    lblProgrammordner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblProgrammordner->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Stays last, when all the labels and buttons exist.
    widgets::tagControlsFromCaptions(this);
}

// The globals describe the window on screen, so they are set at each show rather than once in the
// constructor. The title has to be assigned before it is passed on.
void frm3About::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Allgemeine Informationen");
    g_MAIN_sFensterKZ = QStringLiteral("AI");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel, false);
    ANZEIGE_Form_Positionieren(this);
}

// Browser and folder line share the height below the header. Of 9030 twips the browser takes 9030
// - 2220 - 450 = 6360 from 2160 on and ends at 8520; after a gap of 60 the folder line fills the
// last 450. Qt holds this event back while the dialog is hidden, so setFixedSize in the
// constructor does not reach here before both controls exist; the dialog must not be shown
// earlier.
void frm3About::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int folderHeight = widgets::twipsToPixels(450);
    WebBrowser1->setGeometry(widgets::twipsToPixels(60), widgets::twipsToPixels(2160), width() - widgets::twipsToPixels(120),
                             height() - widgets::twipsToPixels(2220) - folderHeight);
    lblProgrammordner->setGeometry(widgets::twipsToPixels(60), height() - folderHeight, width() - widgets::twipsToPixels(120),
                                   folderHeight);
}

bool frm3About::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picIcon && event->type() == QEvent::MouseButtonDblClick) {
        picIcon_DblClick();
        // Ends the handling of the double click here; other events go on to the base class.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Without a log the double click does nothing. Otherwise the log is shown first, so that it can be
// read before the question is answered. "No" is the default button, so a hasty Enter keeps the
// file. The log text stays in the browser either way, as the terms of use are loaded only in the
// constructor.
void frm3About::picIcon_DblClick()
{
    const QString sLog = core::correctionLogPath();
    if (!platform::fileExists(sLog))
        return;
    shell::showTextDocument(WebBrowser1, sLog);
    if (yvMsgBoxText(QStringLiteral("Soll die Protokoll.INI im \\INI-Ordner gelöscht werden?"), vbYesNo | vbDefaultButton2,
                     QStringLiteral("Löschen der internen Protokoll-Datei")) == vbYes)
        API_FUNC_logDateien_Loeschen(sLog);
}

// The lines passed along appear only if the file is missing. The file name stands both in the path
// and in the last line, so a renamed document needs both changed.
void frm3About::cmdProspektPDF_Click()
{
    shell::openPdfDocument(dokumente() + QStringLiteral("kv3-kurzbeschreibung-aller-programmfunktionen.pdf"),
                           QStringLiteral("Prospekt-PDF fehlt"),
                           // "'...\KelvoraIII\Dokumente'": the box names the real folder, where the player looks.
                           {QStringLiteral("Die Kurzbeschreibung ist nicht im Ordner '") + platform::displayPath(dokumente()) +
                                QLatin1Char('\''),
                            QStringLiteral("gespeichert. Laden Sie es aus Internet herunter und speichern es hier."),
                            QStringLiteral("Das Dokument heißt: 'kv3-kurzbeschreibung-aller-programmfunktionen.pdf'.")});
}

void frm3About::cmdHandbuchPDF_Click()
{
    // Both addresses are only text for the message about the missing file; nothing is downloaded
    // here.
    const QString sNormal = QStringLiteral("https://www.kelvora.de/dudoverarudirez/kv3-handbuch.pdf");
    const QString sHoch = QStringLiteral("https://download.kelvora.de/dudoverarudirez/kv3-handbuch.pdf");
    shell::openPdfDocument(dokumente() + QStringLiteral("kv3-handbuch.pdf"), QStringLiteral("Handbuch-PDF fehlt"),
                           // "...\KelvoraIII\Dokumente": the box names the real folder, where the player looks.
                           {QStringLiteral("Das KelvoraIII-Handbuch ist nicht im Ordner ") + platform::displayPath(dokumente()),
                            QStringLiteral("gespeichert. Laden Sie es aus Internet herunter und speichern es hier."),
                            QStringLiteral("PDF-Normale Auflösung: ") + sNormal, QStringLiteral("PDF-Hohe Auflösung: ") + sHoch});
}
