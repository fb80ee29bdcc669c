/*
 * Helpers that bring state onto the screen: the country flag, option button groups, the wording of
 * a system and diagnostic messages. chooseOption ends in showAtOnce, which handles pending events
 * except user input, so the new colours appear before the caller goes on.
 */
#include "core/display_helpers.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/main_state.h"
#include "core/program_exit.h"
#include "core/flags.h"
#include "widgets/window_opener.h"
#include "widgets/palette.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QWidget>

void ANZEIGE_Landesflagge_Anzeigen(QWidget* frm)
{
    auto* image = frm ? frm->findChild<QLabel*>(QStringLiteral("Image1")) : nullptr;
    const int flag = flagNumber(g_WETTART_sLandKZ);
    // An unknown country code gives 0 and leaves the present picture as it is.
    if (!image || flag < 1)
        return;
    image->setProperty("flagge", flag);
    const QIcon icon = core::flagIcon(flag);
    if (!icon.isNull())
        image->setPixmap(icon.pixmap(32, 32));
}

namespace core {

// The index is also a command: 0 to 99 selects that button, -999 clears the group, and other
// negative values set a default only if nothing is selected. Above 99 the selection stays and only
// the colours are renewed. Returns the key of the checked button, or -1.
int chooseOption(const std::map<int, QRadioButton*>& group, int iIndex, const QColor& colourIn)
{
    QColor colour = colourIn;
    auto find = [&](int i) -> QRadioButton* {
        auto it = group.find(i);
        return it == group.end() ? nullptr : it->second;
    };
    auto deselectAll = [&] {
        for (const auto& [i, o] : group) {
            // Qt does not let the checked button of an auto-exclusive group be unchecked, so
            // exclusivity is lifted for the moment of the change.
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
    };
    if (iIndex >= 0 && iIndex <= 99) {
        if (QRadioButton* o = find(iIndex)) {
            o->setVisible(true);
            o->setChecked(true);
        } else {
            // An index without a button empties the group and replaces the caller's colour with
            // the application's button colour.
            deselectAll();
            colour = QApplication::palette().color(QPalette::Button);
        }
    } else if (iIndex == -999) {
        deselectAll();
    } else if (iIndex < 0) {
        bool any = false;
        for (const auto& [i, o] : group)
            any = any || o->isChecked();
        // An existing choice is kept. Otherwise -3 selects button 3, and -100 stands for button 0,
        // which has no negative form of its own.
        if (!any)
            if (QRadioButton* o = find(iIndex == -100 ? 0 : -iIndex))
                o->setChecked(true);
    }
    // Taken before the events run, so the result is the selection as it was coloured.
    int selected = -1;
    for (const auto& [i, o] : group) {
        QPalette pal = o->palette();
        pal.setColor(QPalette::Window, o->isChecked() ? widgets::kLightCyan : colour);
        pal.setColor(QPalette::Button, o->isChecked() ? widgets::kLightCyan : colour);
        o->setPalette(pal);
        o->setAutoFillBackground(true);
        if (o->isChecked())
            selected = i;
    }
    // A focus change by a click runs this before the press reaches its button: a release handled
    // here would come before that press and the click would be lost.
    showAtOnce();
    return selected;
}

void showAtOnce()
{
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The loop's next turn hands on what was held.
    if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance())
        loop->wakeUp();
}

} // namespace core

// Parts that are zero or less are left out. Z=3, D=2, R=72 gives "3 Zwei- und 2 Dreiwege in 72
// Tippreihen".
QString ANZEIGE_FUNC_sSystemText(int Z, int D, int R, int G, bool logTipps)
{
    QString s;
    if (Z > 0) {
        QString word;
        // The short "Zwei- und" is used only where both words share an ending: "1 Zwei- und 1
        // Dreiweg", but "2 Zweiwege und 1 Dreiweg".
        if (Z == 1)
            word = D == 0 ? QStringLiteral("Zweiweg") : D == 1 ? QStringLiteral("Zwei- und ") : QStringLiteral("Zweiweg und ");
        else
            word = D == 0 ? QStringLiteral("Zweiwege") : D == 1 ? QStringLiteral("Zweiwege und ") : QStringLiteral("Zwei- und ");
        s += QString::number(Z) + QLatin1Char(' ') + word;
    }
    if (D > 0)
        s += QString::number(D) + QLatin1Char(' ') + (D == 1 ? QStringLiteral("Dreiweg") : QStringLiteral("Dreiwege"));
    if (R > 0) {
        s += QStringLiteral(" in ") + core::Format(R, u"#,##0");
        if (logTipps)
            s += R == 1 ? QStringLiteral(" Tipp") : QStringLiteral(" Tipps");
        else
            s += R == 1 ? QStringLiteral(" Tippreihe") : QStringLiteral(" Tippreihen");
    }
    if (G > 0)
        s += QStringLiteral(" - ") + QString::number(G) + QStringLiteral(". Rang-Garantie");
    return s;
}

void ANZEIGE_Diagnose_Weitermachen(const QString& sTitel, const QString& sText, int iSekunden)
{
    // More than 20 is the signal for a fatal error: the message is shown, then the program is
    // ended. Values from 1 to 20 are handed on to the message box.
    if (iSekunden > 20) {
        yvMsgBoxText(sText, vbFehlerHinweis, sTitel);
        API_Programm_Beenden();
        return;
    }
    // The answer stops nothing: "Nein" must not end the program and lose the user's work.
    if (iSekunden <= 0)
        yvMsgBoxText((sText + QStringLiteral("\r\nWeitermachen?")).leftJustified(100, QLatin1Char(' ')), vbYesNo, sTitel);
    else
        yvMsgBoxText(sText.leftJustified(100, QLatin1Char(' ')), vbYesNo, QStringLiteral("Meldung nur für YV: ") + sTitel,
                     QString(), 0, 0, QString(), -2, iSekunden);
}
