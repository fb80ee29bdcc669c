/*
 * Turns control tags into status bar hints and tooltips. Hints pass through showHint into two
 * labels, which are looked up by object name on each access, so nothing is cached and a missing
 * main window makes writing do nothing and reading give an empty string. Tooltips are switched for
 * a whole window by walking its child widgets.
 */
#include "core/control_hints.h"

#include "core/display_helpers.h"
#include "widgets/control_tags.h"
#include "widgets/window_opener.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace core {

QLabel* statusPanel(int panel)
{
    QWidget* main = widgets::mainWindow();
    return main ? main->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel%1").arg(panel)) : nullptr;
}

void setStatusPanelText(int panel, const QString& text)
{
    if (QLabel* label = statusPanel(panel))
        label->setText(text);
}

QString statusPanelText(int panel)
{
    QLabel* label = statusPanel(panel);
    return label ? label->text() : QString();
}

void showHint(const QString& sTag)
{
    const qsizetype comma = sTag.indexOf(QLatin1Char(','));
    // Clearing both panels keeps the hint of the previous control from staying visible.
    if (comma < 0) {
        setStatusPanelText(2, QString());
        setStatusPanelText(3, QString());
        return;
    }
    setStatusPanelText(2, QStringLiteral("Programm-Funktion: "));
    setStatusPanelText(3, sTag.mid(comma + 1));
}

} // namespace core

bool ANZEIGE_Hinweis_In_Statuszeile(const QString& sTag, int)
{
    core::showHint(sTag);
    core::showAtOnce();
    return true;
}

void YV_ToolTips_Aus_Tags_Setzen(QWidget* frm, bool logAnzeigen)
{
    if (!frm)
        return;
    const QList<QWidget*> controls = frm->findChildren<QWidget*>();
    for (QWidget* c : controls) {
        if (qobject_cast<QLabel*>(c))
            continue;
        const QString sTag = widgets::tag(c);
        if (sTag.isEmpty() || c->property(core::kOwnToolTipProperty).toBool())
            continue;
        // Drops exactly two characters, so the level must be one character: "1,Drucken" gives
        // "Drucken". showHint searches for the comma instead.
        const QString sHinweis = sTag.mid(2);
        // Radio buttons and check boxes are also QAbstractButtons, so they are sorted out first
        // and get no balloon property.
        const bool plain = qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c)
                           || qobject_cast<QLineEdit*>(c) || qobject_cast<QGroupBox*>(c);
        const bool button = !plain && qobject_cast<QAbstractButton*>(c);
        if (!plain && !button)
            continue;
        if (logAnzeigen) {
            // A tooltip that is already set wins over the tag text.
            if (c->toolTip().isEmpty())
                c->setToolTip(sHinweis);
            if (button)
                c->setProperty(core::kBalloonTipProperty, true);
        } else {
            c->setToolTip(QString());
            if (button)
                c->setProperty(core::kBalloonTipProperty, false);
        }
    }
}
