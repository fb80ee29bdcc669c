#include "predictions/table_chooser.h"

#include "bettypes/user_settings_file.h"
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "widgets/twips.h"

#include <QCompleter>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTreeView>

QString PROGNOSE_FUNC_sTabellenname(int iTab)
{
    if (iTab < 1 || iTab > 6)
        return QString();
    const QString s = INI_FUNC_sGetString(QStringLiteral("Prognoseart ") + QChar(u'A' + (iTab - 1)), QStringLiteral("Bezeichnung"),
                                          QString(), g_WETTART_sUserIni);
    return s.isEmpty() ? bettypes::defaults().art[std::size_t(iTab)].sName : s;
}

void PROGNOSE_Prognosetabellen_Liste_Füllen(QLineEdit* field)
{
    if (!field || field->completer())
        return;
    auto* model = new QStandardItemModel(0, 2, field);
    model->setHorizontalHeaderLabels({QStringLiteral("PrognoseKZ"), QStringLiteral("PrognoseText")});
    for (int i = 1; i <= 6; ++i)
        model->appendRow({new QStandardItem(QString(QChar(u'A' + (i - 1)))), new QStandardItem(PROGNOSE_FUNC_sTabellenname(i))});
    auto* completer = new QCompleter(model, field);
    completer->setCompletionColumn(0);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    auto* list = new QTreeView;
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    completer->setPopup(list);
    list->setColumnWidth(0, widgets::twipsToPixels(250));
    list->setColumnWidth(1, widgets::twipsToPixels(2250));
    list->setMinimumWidth(widgets::twipsToPixels(2500));
    field->setCompleter(completer);
}
