#include "predictions/table_chooser.h"

#include "predictions/prognosis_choice.h"
#include "widgets/twips.h"

#include <QCompleter>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTreeView>

void PROGNOSE_Prognosetabellen_Liste_Füllen(QLineEdit* field)
{
    if (!field || field->completer())
        return;
    auto* model = new QStandardItemModel(0, 2, field);
    model->setHorizontalHeaderLabels({QStringLiteral("PrognoseKZ"), QStringLiteral("PrognoseText")});
    for (const QString& row : predictions::tableChooserRows())
        model->appendRow({new QStandardItem(row.section(QLatin1Char('\t'), 0, 0)), new QStandardItem(row.section(QLatin1Char('\t'), 1))});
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

void PROGNOSE_Prognosetabelle_Vorbelegen(QLineEdit* field, int iOption, int& iTabBuchstabe, int& iTabNr)
{
    iTabBuchstabe = 0;
    iTabNr = predictions::choiceTable(iOption, 0);
    if (!field)
        return;
    PROGNOSE_Prognosetabellen_Liste_Füllen(field);
    predictions::TablePreset p = predictions::presetTable(iOption, field->text());
    // A stored preference outside "A".."F" names no table: the first one stands in, as the
    // settings reader does, instead of showing a letter no list holds.
    if (p.enabled && field->text().trimmed().isEmpty() && (p.letter < 1 || p.letter > 6)) {
        p.letter = 1;
        p.fieldText = QStringLiteral("A");
        p.table = predictions::choiceTable(iOption, 1);
    }
    if (field->text() != p.fieldText)
        field->setText(p.fieldText);
    field->setEnabled(p.enabled);
    iTabBuchstabe = p.letter;
    iTabNr = p.table;
}

namespace predictions {

namespace {

class TableLetterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A field being destroyed still sends focus events, but is no QLineEdit any more.
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (!field)
            return false;
        if (event->type() == QEvent::FocusIn) {
            PROGNOSE_Prognosetabellen_Liste_Füllen(field);
        } else if (event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(event);
            const bool opens = k->key() == Qt::Key_F4 || (k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier));
            if (opens) {
                PROGNOSE_Prognosetabellen_Liste_Füllen(field);
                field->completer()->complete();
                return true;
            }
        }
        return false;
    }
};

} // namespace

void makeTableLetterField(QLineEdit* field)
{
    if (!field)
        return;
    field->setMaxLength(1);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Fa-f]?")), field));
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& s) {
        if (s != s.toUpper())
            field->setText(s.toUpper());
    });
    field->installEventFilter(new TableLetterFilter(field));
}

} // namespace predictions
