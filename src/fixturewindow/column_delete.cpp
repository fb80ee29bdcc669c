#include "fixturewindow/column_delete.h"

namespace fixturewindow {
namespace {

struct DeleteItem {
    const char* caption;
    const char* question;
};

const DeleteItem kDeleteItems[kColumnDeleteItems + 1] = {
    {"", ""},
    {"Alle Länderkennzeichen löschen", "Sollen alle Länderkürzel gelöscht werden?"},
    {"Alle Ligen/Bemerkungen löschen", "Sollen alle Liga-Einträge/Bemerkungen gelöscht werden?"},
    {"Alle Länderkennzeichen und Ligen/Bemerkungen löschen", "Sollen alle Länderkürzel und Ligen gelöscht werden?"},
    {"Alle Heimmannschaften löschen", "Sollen alle Heimmannschaften gelöscht werden?"},
    {"Alle Gastmannschaften löschen", "Sollen alle Gastmannschaften gelöscht werden?"},
    {"Alle Heim- und Gastmannschaften löschen", "Sollen alle Heim- und Gastmannschaften gelöscht werden?"},
    {"Alle Spieltage löschen", "Sollen alle Spieltage gelöscht werden?"},
    {"Alle Spielzeiten löschen", "Sollen alle Spielzeiten gelöscht werden?"},
    {"Alle Spieltage und Spielzeiten löschen", "Sollen alle Spieltage und Spielzeiten gelöscht werden?"},
    {"Alle Tor-Ergebnisse löschen", "Sollen alle Tor-Ergebnisse gelöscht werden?"},
    {"Alle Toto-Kennzeichen löschen", "Sollen alle Toto-Kennzeichen gelöscht werden?"},
    {"Alle Tor-Ergebnisse und Toto-Kennzeichen löschen", "Sollen alle Tor-Ergebnisse und Toto-Kennzeichen gelöscht werden?"},
    {"Alle Amtlichen Tendenzen löschen", "Sollen alle amtlichen Tendenzen und Handicaptore gelöscht werden?"},
    {"Kompletten Spielplan löschen", "Soll der komplette Spielplan incl. amtlichen Tendenzen gelöscht werden?"},
    {"Schließen", ""},
};

bool inMenu(int item) { return item >= 1 && item <= kColumnDeleteItems; }

} // namespace

QString columnDeleteCaption(int item) { return inMenu(item) ? QString::fromUtf8(kDeleteItems[item].caption) : QString(); }

QString columnDeleteQuestion(int item) { return inMenu(item) ? QString::fromUtf8(kDeleteItems[item].question) : QString(); }

ColumnDeletion columnDeletionOf(int item)
{
    ColumnDeletion d;
    const bool all = item == 14;
    d.countries = all || item == 1 || item == 3;
    d.leagues = all || item == 2 || item == 3;
    d.home = all || item == 4 || item == 6;
    d.away = all || item == 5 || item == 6;
    d.days = all || item == 7 || item == 9;
    d.times = all || item == 8 || item == 9;
    d.goals = all || item == 10 || item == 12;
    d.signs = all || item == 11 || item == 12;
    d.tendencies = all || item == 13;
    return d;
}

} // namespace fixturewindow
