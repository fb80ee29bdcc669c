#include "core/control_hints.h"

#include "widgets/control_tags.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace hints {

void showHint(const QString& sTag)
{
    const qsizetype comma = sTag.indexOf(QLatin1Char(','));
    if (comma < 0) {
        widgets::setStatusPanelText(2, QString());
        widgets::setStatusPanelText(3, QString());
        return;
    }
    widgets::setStatusPanelText(2, QStringLiteral("Programm-Funktion: "));
    widgets::setStatusPanelText(3, sTag.mid(comma + 1));
}

} // namespace hints

bool ANZEIGE_Hinweis_In_Statuszeile(const QString& sTag, int)
{
    hints::showHint(sTag);
    QCoreApplication::processEvents();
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
        if (sTag.isEmpty())
            continue;
        const QString sHinweis = sTag.mid(2);
        const bool plain = qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c)
                           || qobject_cast<QLineEdit*>(c) || qobject_cast<QGroupBox*>(c);
        const bool button = !plain && qobject_cast<QAbstractButton*>(c);
        if (!plain && !button)
            continue;
        if (logAnzeigen) {
            if (c->toolTip().isEmpty())
                c->setToolTip(sHinweis);
            if (button)
                c->setProperty(hints::kBalloonTipProperty, true);
        } else {
            c->setToolTip(QString());
            if (button)
                c->setProperty(hints::kBalloonTipProperty, false);
        }
    }
}
