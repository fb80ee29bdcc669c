/*
 * Shows a local HTML notice in a dialog of fixed size. The constructor loads the document once;
 * each show publishes the window's name, title and code in the g_MAIN globals before the title is
 * set and the window placed.
 */
#include "shell/frm3spielsucht.h"

#include "core/main_state.h"
#include "core/window_placement.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "shell/documents.h"
#include "widgets/twips.h"

#include <QTextBrowser>

frm3Spielsucht::frm3Spielsucht(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3Spielsucht"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));
    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    // A click on a link must not replace the notice with the link's target.
    WebBrowser1->setOpenLinks(false);
    setFixedSize(widgets::twipsToPixels(15240), widgets::twipsToPixels(9030));
    shell::showHtmlDocument(WebBrowser1, platform::programFolder() + QStringLiteral("\\Dokumente\\Spielsucht.htm"));
}

void frm3Spielsucht::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Spielsucht-Hinweise");
    g_MAIN_sFensterKZ = QStringLiteral("SH");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel, false);
    ANZEIGE_Form_Positionieren(this);
}

void frm3Spielsucht::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int r = widgets::twipsToPixels(60);
    // No layout manages the browser, so it is fitted here; r comes off twice to leave the same
    // margin on both sides.
    WebBrowser1->setGeometry(r, r, width() - 2 * r, height() - 2 * r);
}
