/*
 * Works out which prediction table an option and a letter stand for, and builds the texts a window
 * shows around that choice. presetTable fills the letter field from the user's entry or the
 * program settings and passes the resulting letter to choiceTable for the number. The chooser rows
 * take their names from the user's settings. The information box describes the option stored in
 * g_prediction and can remember that the user no longer wants to see it.
 */
#include "predictions/prognosis_choice.h"
#include "bettypes/master_file.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/bettype_values.h"
#include "core/message_box.h"
#include "fixtures/prediction_state.h"

#include <algorithm>

namespace {
const QString kLetters = QStringLiteral("ABCDEF");
using bettypes::kAllgemein;
const QString kHinweisPrognose = QStringLiteral("Hinweis Prognose");
} // namespace

namespace predictions {

// Has no error path: letter 3 gives table 3 or 9, while letter 0 falls back to the first table of
// its group, 1 or 7.
int choiceTable(int option, int letter)
{
    const bool inRange = letter >= 1 && letter <= 6;
    switch (option) {
    case 1:
        return 13;
    case 2:
        return inRange ? letter : 1;
    case 3:
        return inRange ? letter + 6 : 7;
    default:
        return 0;
    }
}

// For options other than 2 and 3 the preset keeps its defaults, which leave the field empty and
// disabled whatever text it held.
TablePreset presetTable(int option, const QString& fieldText)
{
    TablePreset p;
    if (option == 2 || option == 3) {
        const int preferred =
            INI_FUNC_iGetInteger(kAllgemein, QStringLiteral("Bevorzugte Prognosetabelle"), 1, g_MAIN_sProgrammIni);
        const QString text = fieldText.trimmed().toUpper();
        if (preferred > 0 && text.isEmpty()) {
            p.letter = preferred;
            // Character 64 + 1 is 'A' and 64 + 3 is 'C'; the clamp keeps the shown character
            // within A to Z for a larger setting.
            p.fieldText = QChar(64 + std::clamp(preferred, 1, 26));
        } else if (text.isEmpty()) {
            p.letter = 1;
            p.fieldText = QStringLiteral("A");
        } else {
            // "D" gives 4. An unknown letter gives 0 through indexOf's -1, and so does a longer
            // text, which needs the size test because "BC" would be found at index 1. choiceTable
            // then falls back to the first table.
            p.letter = text.size() == 1 ? static_cast<int>(kLetters.indexOf(text)) + 1 : 0;
            p.fieldText = text;
        }
        p.enabled = true;
    }
    // Stands after the branch so that option 1 gets its table 13 too, with letter 0.
    p.table = choiceTable(option, p.letter);
    return p;
}

QStringList tableChooserRows()
{
    const char* const names[] = {"Buchmacher-Bestquoten", "Buchmacher-Durchschnitt", "Amtliche Tendenzen",
                                 "Eigene Einschätzungen #1", "Eigene Einschätzungen #2", "Eigene Einschätzungen #3"};
    QStringList rows;
    for (int i = 0; i < 6; ++i) {
        const QString letter = kLetters.mid(i, 1);
        // The built-in name is the default when the settings hold none. It is decoded as UTF-8
        // because the narrow literals contain umlauts.
        const QString name = INI_FUNC_sGetString(QStringLiteral("Prognoseart ") + letter, QStringLiteral("Bezeichnung"),
                                                 QString::fromUtf8(names[i]), g_WETTART_sUserIni);
        rows << letter + QLatin1Char('\t') + name;
    }
    return rows;
}

QString prognosisInfoText(int option)
{
    const char* const optionNames[] = {"'Keine Prognose'", "'Amtliche Tendenzen'", "'Prozentuale Chancen'", "'Festquoten'"};
    QStringList lines = {
        QStringLiteral("Abhängig vom Spielplan einer Toto-Veranstaltung stellt Kelvora verschiedene Prog-"),
        QStringLiteral("nose-Tabellen zur Verfügung, z.B. aufgrund den amtlichen Tendenzen oder Buch-"),
        QStringLiteral("macherquoten. Prognosen sind ein geeignetes Hilfsmittel für den Tipper, um aufgrund"),
        QStringLiteral("diesen Daten seinen persönlichen Tipp-Plan für die jew. Veranstaltung aufzustellen."),
        QString(),
        // "Eine Kelvora-Prognose kann im Programmteil 'Tipp-Plan/Tipp-Basis' auf Wunsch": no caption reads so;
        // the part is named as its button reads, as in the question before all filter settings are deleted.
        QStringLiteral("Eine Kelvora-Prognose kann im Programmteil 'Tipp-Plan Tipp-Basis' auf Wunsch"),
        QStringLiteral("auf den Tipp-Plan eines Tipps übertragen werden. In allen anderen Programmteilen"),
        QStringLiteral("(so wie hier) ist diese Übertragung nicht möglich, aber die Prognosen können zur"),
        QStringLiteral("Info angezeigt werden."),
        QString()};
    // The option is the index into optionNames, so this range test also guards the array; 0 and
    // unknown options get the other wording.
    if (option >= 1 && option <= 3) {
        lines << QStringLiteral("Hinweis: Bei der Erstellung dieses Tipps wurde die Prognose: ") + QString::fromUtf8(optionNames[option])
              << QStringLiteral("herangezogen.");
    } else {
        lines << QStringLiteral("Hinweis: Bei der Erstellung dieses Tipps wurde keine der verfügbaren Prognosen")
              << QStringLiteral("auf den Tipp-Plan übertragen.");
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace predictions

void PROGNOSE_Prognosehinweis_Anzeigen(int iModus)
{
    const QString title = QStringLiteral("INFO zu den Prognosen für diesen Tipp bzw. dieses Spielplanes");
    const QString text = predictions::prognosisInfoText(fixtures::g_prediction.iOptionNr);
    if (iModus < 1) {
        yvMsgBoxText(text, vbOKOnly, title);
        return;
    }
    // A stored text that is no number converts to 0, so the box is still shown.
    if (INI_FUNC_sGetString(kAllgemein, kHinweisPrognose, QStringLiteral("0"), g_MAIN_sProgrammIni).trimmed().toInt() != 0)
        return;
    // Cleared before the box opens, so that a 1 left by an earlier box is not saved as the answer
    // to this one.
    g_YV_iCheckboxWert = 0;
    yvMsgBoxText(text, vbOKOnly, title, QString(), 0, 1, QStringLiteral("Hinweis künftig nicht mehr anzeigen"));
    // Stores the value tested above, so later calls with mode 1 or higher return before the box.
    if (g_YV_iCheckboxWert == 1)
        INI_SetString(kAllgemein, kHinweisPrognose, QStringLiteral("1"), g_MAIN_sProgrammIni);
}
