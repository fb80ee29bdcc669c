#pragma once
// What the fixture-list window does with the list it shows, apart from its controls: which
// file a view shows, whether a file fits the event stored in it, loading, clearing and
// saving the list in memory, and the snapshots by which unsaved changes are found.
#include "fixtures/fixture_file.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace fixturewindow {

// Background of the match row being worked on in any grid of the window (light orange).
inline const QColor kHighlightedMatch{255, 224, 192};

// The kind texts of views 1..4 with their single quotes ("'Aktueller Spielplan'").
QString kindText(int view);

// Event id a file name stands for (without folder; the extension is dropped):
// DE13-SPIELPLAN-2024-05.INI gives "05/2024".
QString eventIdFromFileName(const QString& fileName);
// Both ids name the same event (for AT bet types the letters A and B do not count).
bool sameEvent(const QString& a, const QString& b);

// The file of a view: its recorded path; for the archive view without one, the last file of
// the fixture folder in name order, which then becomes the recorded archive path.
QString pathOfView(int view);

// Reads the whole list with its predictions; false (and the list cleared) when the path is
// empty or the file is missing.
bool loadList(const QString& path);
// The list in memory emptied: game numbers 1..n, matches, results and predictions reset.
void clearList();

// Text of every input of the list in memory; equal texts mean nothing changed.
QString inputSnapshot();
// The names of the parts of the list ("Spielpaarungen", "Prognosewerte", ...) whose inputs
// differ between two snapshots, in the order of the window.
QStringList changedInputs(const QString& before, const QString& now);
// Percentage and odds tables of all types as one text (decides the prognosis moment).
QString prognosisSnapshot();

// Writes the list (pairings and kick-offs even while the fixture protection is on). When the
// predictions differ from `prognosisShot`, the prognosis moment becomes now, at the latest
// the closing shown for the view, and `prognosisShot` is renewed. False when the file could
// not be written (the file layer has told the user). The file gets the prognosis `choice`
// (none given: it keeps the one it holds).
bool saveList(const QString& path, int view, QString& prognosisShot, const fixtures::ListPrognosis* choice = nullptr);
// The parts of saveList: the prognosis moment made now (at the latest the closing shown for
// the view), and the list in memory completed as the writer completes it, with the context
// it is written in.
void stampPrognosisMoment(int view);
// The same with the moment given (a batch stamps all its lists with the moment it started).
void stampPrognosisMoment(int view, const QDateTime& now);
fixtures::ListWriteContext completeListForSaving();

// One key of the [PROGNOSE-EINGABE] section with its entries of rows 1..15 (index 0 unused).
struct PrognosisInputRow {
    QString key;
    QString rows[16];
};
// SPIELPLAN_Prognoseeingaben_Schreiben: the shown prediction inputs and the limits of
// prognosis type 1 into the list's file, for German bet types only (kept for the user's own
// use; the program never reads them back).
void SPIELPLAN_Prognoseeingaben_Schreiben(const QString& path, const std::vector<PrognosisInputRow>& inputs,
                                          const QString& tendencyKracher, const QString& tendencyBombe);

// Austrian game numbers p[1..games] (index 0 and unread entries 0) after a click on row a
// (6 and later): the run of consecutive numbers from a moves up by one, or, when it already
// ends at 18, row a takes the number after row a-1.
void renumberAustrianGames(std::array<int, 17>& p, int a);

// The bet type numbers its events per season ([ALLGEMEIN] "Saison-Nummerierung" not 0).
bool seasonNumbering();
// Text of the season box for an event id: with season numbering 05/2024 reads
// 05-2023/2024 and an id without "/" keeps the box's `shown` text; otherwise the id itself.
QString seasonBoxText(const QString& eventId, bool numbering, const QString& shown);

} // namespace fixturewindow
