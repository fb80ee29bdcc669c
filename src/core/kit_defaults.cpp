/*
 * Connects the widget kit to the program: text box defaults, the hint handler and the handler for
 * refused cell input. Text boxes write and read numbers through core/numbers, and a refused cell
 * entry becomes a German sentence that goes out through yvMsgBoxText. The conversions look up the
 * number symbols on each call, so symbols changed after installation take effect without
 * installing again.
 */
#include "core/kit_defaults.h"

#include "core/control_hints.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "widgets/cell_input_delegate.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"

namespace core {

namespace {

// What a grid cell refused and why, in the program's words.
void tellCellRefusal(QWidget* grid, widgets::CellRefusal why, const QString& text, int limit, const QString& title)
{
    QString prompt;
    switch (why) {
    case widgets::CellRefusal::PasteTooLong:
        prompt = QStringLiteral("Der eingefügte Text ist %1 Zeichen lang, das Feld fasst höchstens %2 Zeichen.\r\n"
                                "Er wurde nicht eingefügt; das Feld ist unverändert.")
                     .arg(text.size())
                     .arg(limit);
        break;
    case widgets::CellRefusal::PasteNoValue:
        prompt = QStringLiteral("Der eingefügte Text \"%1\" ergibt keinen gültigen Wert für dieses Feld.\r\n"
                                "Er wurde nicht eingefügt; das Feld ist unverändert.")
                     .arg(text.left(60));
        break;
    case widgets::CellRefusal::Incomplete:
        prompt = QStringLiteral("Die Eingabe \"%1\" ist noch nicht vollständig.\r\n"
                                "Bitte vervollständigen oder mit Esc verwerfen.")
                     .arg(text);
        break;
    case widgets::CellRefusal::NoDate:
        prompt = QStringLiteral("Die Eingabe \"%1\" ist kein gültiges Datum: diesen Tag gibt es nicht.\r\n"
                                "Bitte korrigieren oder mit Esc verwerfen.")
                     .arg(text);
        break;
    case widgets::CellRefusal::TooLong:
        prompt = QStringLiteral("Die Eingabe ist %1 Zeichen lang, das Feld fasst höchstens %2 Zeichen.\r\n"
                                "Bitte kürzen oder mit Esc verwerfen.")
                     .arg(text.size())
                     .arg(limit);
        break;
    case widgets::CellRefusal::NoValue:
        prompt = QStringLiteral("Die Eingabe \"%1\" ist kein gültiger Wert für dieses Feld.\r\n"
                                "Bitte korrigieren oder mit Esc verwerfen.")
                     .arg(text.left(60));
        break;
    // A rule refusal brings its whole sentence in text, so nothing is added and limit is not used.
    case widgets::CellRefusal::Rule:
        prompt = text;
        break;
    // Here limit carries the year and text the week number, not a length and an entry. The text is
    // inserted last, so a percent sign in it cannot be taken for a place marker.
    case widgets::CellRefusal::WeekOfYear:
        prompt = QStringLiteral("Das Jahr %1 hat nur %2 Wochen: die Woche %3 gibt es darin nicht.\r\n"
                                "Bitte Jahr und Woche prüfen.")
                     .arg(limit)
                     .arg(widgets::weeksOfYear(limit))
                     .arg(text);
        break;
    }
    // A null grid leaves the title empty; showBox then puts the program's name there.
    const QString windowTitle = grid && grid->window() ? grid->window()->windowTitle() : QString();
    yvMsgBoxText(prompt, vbOKOnly | vbExclamation, title.isEmpty() ? windowTitle : title);
}

} // namespace

void installKitDefaults()
{
    widgets::TextBoxDefaults d;
    d.focusColor = QColor(255, 255, 0);
    d.autoSelectClick = true;
    d.dateFormat = QStringLiteral("dd.mm.yyyy");
    // An empty pattern gives the short form of Str: with a decimal comma 1.5 becomes "1,5", while
    // the pattern "0.00" makes it "1,50".
    d.format = [](double v, const QString& pattern) { return pattern.isEmpty() ? Str(v) : Format(v, pattern); };
    // Unreadable text comes back as an empty optional, where CDbl would throw into the widget's
    // code.
    d.parse = [](const QString& text) { return parseInForce(text); };
    widgets::TextBox::setDefaults(d);
    widgets::setHintHandler(&showHint);
    widgets::setCellRefusalHandler(&tellCellRefusal);
}

} // namespace core
