/*
 * Composes the German text of the new-tip hint from the facts handed in, shows it in a message box
 * and reports whether the presets stay. The proposal flag decides both the text and the buttons: a
 * yes/no question about the preset plan, or a plain notice on choosing a basis system. lines() and
 * title() only build text from the facts; exec() alone shows something and may write a setting.
 * NewTipPresets::showHint() fills the facts and, on a false result, empties the plan and goes back
 * to the full system.
 */
#include "tipwindow/new_tip_hint_dialog.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"

namespace tipwindow {

QString NewTipHintDialog::kindCaption(int iKind)
{
    static const char* const captions[] = {"", "Vollsystem", "Standardsystem", "Profisystem", "Eigensystem", "Importierter Tipp"};
    // The range check guards the array index: 3 gives "Profisystem", while 0 or 6 gives an empty
    // text.
    return iKind >= 1 && iKind <= 5 ? QString::fromUtf8(captions[iKind]) : QString();
}

QString NewTipHintDialog::title() const
{
    return QStringLiteral("Hinweise für die Erstellung des neuen Toto-Tipps: ") + f_.name;
}

QStringList NewTipHintDialog::lines() const
{
    const QString kind = kindCaption(f_.basisKind);
    // The full system always reads as first rank, whatever f_.guarantee holds; kind 2 with
    // guarantee 3 gives " mit der 3. Rang-Garantie".
    const QString rank = f_.basisKind == 1 ? QStringLiteral(" (1. Rang-Garantie)")
                                           : QStringLiteral(" mit der ") + QString::number(f_.guarantee) + QStringLiteral(". Rang-Garantie");
    const QString first = QStringLiteral("Der neue Tototipp ") + f_.name + QStringLiteral(" kann erstellt werden. Voreingestellt wurde der aktuelle");
    // Without a list of the bet type the sentence would read "Spielplan , als": it says there is none.
    const QString week = f_.week.trimmed().isEmpty() ? QStringLiteral("(keiner vorhanden)") : f_.week;
    const QString second = QStringLiteral("Spielplan ") + week + QStringLiteral(", als Basis-System wurde das ") + kind + rank;
    const QString br = QStringLiteral("\r\n");
    // Entry 0 is a placeholder, so the text starts at index 1 and the last index equals the number
    // of text lines, which exec() relies on.
    QStringList l{QString()};
    if (f_.proposal) {
        // Each count picks its singular or plural; 1 bank, 4 two-ways and 0 three-ways give "1
        // Bank, 4 Zweiwege und 0 Dreiwege".
        const QString sb = f_.banks == 1 ? QStringLiteral("1 Bank, ") : QString::number(f_.banks) + QStringLiteral(" Bänke, ");
        const QString sz = f_.twoWays == 1 ? QStringLiteral("1 Zweiweg, ") : QString::number(f_.twoWays) + QStringLiteral(" Zweiwege ");
        const QString sd = f_.threeWays == 1 ? QStringLiteral("1 Dreiweg") : QString::number(f_.threeWays) + QStringLiteral(" Dreiwege");
        // Both openings share the ending added below, so an empty prognosis reads "Es wurde keine
        // Prognose auf den Tipp-Plan übertragen."
        const QString prog = f_.prognosis.isEmpty() ? QStringLiteral("Es wurde keine Prognose")
                                                    : QStringLiteral("Die Prognose '") + f_.prognosis + QStringLiteral("' wurde");
        l << first << second + QStringLiteral(" und") << QStringLiteral("im Tipp-Plan wurden ") + sb + sz + QStringLiteral("und ") + sd + QStringLiteral(" eingesetzt.")
          << prog + QStringLiteral(" auf den Tipp-Plan übertragen.") + br
          << QStringLiteral("Im Programmteil 'Anwenderdaten und -Einstellungen' im Menü 'Wettart' kann bestimmt werden,")
          << QStringLiteral("wie ein neu angelegter Tipp voreingestellt werden soll. Alle Einstellungen können jetzt ")
          << QStringLiteral("beliebig geändert werden.") + br
          << QStringLiteral("Soll diese Voreinstellung beibehalten werden? Bei [Nein] wird ein leerer Tipp-Plan vorgegeben.");
        return l;
    }
    // The notice names no counts and no prognosis; it needs columns[1] to columns[3] filled, as
    // they name the headings to click for a quick selection.
    l << first << second + QStringLiteral(" eingesetzt.") + br
      << QStringLiteral("Für die Auswahl Ihres Basis-Systems gibt es zwei unterschiedliche Vorgehensweisen:") + br
      << QStringLiteral("1. Variante: Zuerst ein [System laden] und danach den Tipp-Plan anpassen, d.h. die")
      << QStringLiteral("Bänke, Zwei- und Dreiwege des geladenen Systems durch Tauschungen an die gewünschten")
      << QStringLiteral("Positionen bringen. Das ist der klassische Weg, jedoch wenig komfortabel!")
      << QStringLiteral("(Diese Funktion ist zurzeit noch nicht verfügbar!)") + br
      << QStringLiteral("2. Variante: Hier wird der Schalter [System laden] nicht benützt! Die Systemauswahl erfolgt")
      << QStringLiteral("rein durch die Klicks auf die Optionsschalter in den Rahmen 'Basis-System' und 'Mind.-")
      << QStringLiteral("Garantie'. Der Tipp-Plan kann in beliebiger Konstellation eingegeben werden. Aufgrund")
      << QStringLiteral("der Anzahl Bänke, Zweiwege und Dreiwege wird am linken Fensterrand die Anzahl des")
      << QStringLiteral("Tippreihen-Bedarfs angezeigt. Diese Vorgehensweise ist schnell und bequem!") + br
      << QStringLiteral("Geben Sie also jetzt im Tipp-Plan ein, wo Sie Bänke, Zwei- und Dreiwege spielen wollen!")
      << QStringLiteral("Schnellauswahl: Mit dem Klick auf (") + f_.columns[1] + QStringLiteral(") in der Spalten-Überschrift können Sie auf einen Schlag")
      << QStringLiteral("alles als Bänke, bei  (") + f_.columns[2] + QStringLiteral(")  alles als Zweiwege und bei  (") + f_.columns[3] +
             QStringLiteral(")  alles als Dreiwege auswählen.");
    return l;
}

bool NewTipHintDialog::exec() const
{
    QStringList l = lines();
    // The count passed is the last index, not the size: the proposal text has 9 entries with the
    // placeholder, so 8 is passed.
    const int answer = yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(l, int(l.size()) - 1), f_.proposal ? vbYesNo : vbOKOnly, title(), QString(), 0,
                                    1, QStringLiteral("Hinweis künftig nicht mehr anzeigen"));
    // The tick is read after the box has closed and counts whatever the answer was. showHint()
    // looks up a setting of this name before it builds the hint.
    if (g_YV_iCheckboxWert == 1)
        INI_SetCheckBox(QStringLiteral("ALLGEMEIN"), QStringLiteral("Hinweis Tipp-Neuanlage anzeigen"), 0, g_MAIN_sProgrammIni);
    // Only an explicit No to the question gives up the presets; the notice returns true for any
    // answer.
    return !f_.proposal || answer != vbNo;
}

} // namespace tipwindow
