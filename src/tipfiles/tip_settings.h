#pragma once
// The tip's settings file NAME.INI: its sections in their fixed order, each read and written
// by its owner. Owners of other areas register here; a section whose owner is not there is
// carried over unchanged from the settings file the tip was read from, so saving never
// drops what the program cannot edit yet.
#include <QString>
#include <QStringList>

namespace tipfiles {

constexpr int kSectionOrders = 15;

using SectionReader = void (*)(const QString& sPfad);
using SectionWriter = void (*)(const QString& sPfad);

// Installs the reader and writer of section group `order` (1..15).
void registerSectionOwner(int order, SectionReader reader, SectionWriter writer);

// The section names of group `order`, in writing order.
QStringList sectionNames(int order);

// Writes every group in order into the settings file of sZiel; groups without an owner
// are copied from the settings file of sQuelle (nothing when it is empty or missing), and so
// are the back-test's parameters [BREVALON] and, with `withResults`, its result lines
// [SIMULATION].
void writeAllSections(const QString& sZiel, const QString& sQuelle, bool withResults);

// NAME.GAR, the guarantee file beside the rows path.
QString guaranteePath(const QString& sPfad);

// What "Gewinnreihe vollständig" is computed from: the fixture-list area installs it
// (true when every game of the bet type has a result sign). Default: false.
using ResultComplete = bool (*)();
void setResultComplete(ResultComplete f);

// "dd.mm.yyyy hh:mm:ss" of the settings file's modification time (the date alone at
// exactly midnight); empty when the file is missing.
QString modificationText(const QString& sPfad);

} // namespace tipfiles

void TIPPINI_Tipp_Komplett_Einlesen(const QString& sPfad);

void TIPPINI_Allgemein_Einlesen(const QString& sPfad);
void TIPPINI_Eckdaten_Einlesen(const QString& sPfad);
void TIPPINI_Gewinn_Einlesen(const QString& sPfad);
void TIPPINI_Garantie_Einlesen(const QString& sPfad);
void TIPPINI_Basisparameter_Einlesen(const QString& sPfad);

void TIPPINI_Allgemein_Schreiben(const QString& sPfad);
void TIPPINI_Eckdaten_Schreiben(const QString& sPfad);
void TIPPINI_Gewinn_Schreiben(const QString& sPfad);
void TIPPINI_Garantie_Schreiben(const QString& sPfad);
void TIPPINI_Basisparameter_Schreiben(const QString& sPfad);

void TIPPINI_TippPlan_Einlesen(const QString& sPfad);
void TIPPINI_TippPlan_Schreiben(const QString& sPfad);
void TIPPINI_TZ_Filter_Einlesen(const QString& sPfad, bool logMitErgebnissen);
void TIPPINI_TZ_Filter_Schreiben(const QString& sPfad);
void TIPPINI_GT_Filter_Einlesen(const QString& sPfad, bool logMitErgebnissen);
void TIPPINI_GT_Filter_Schreiben(const QString& sPfad);
// The input values (and with logMitErgebnissen the results) of the sequence, difference and
// probability/odds filters from the settings file of sPfad.
void TIPPINI_SQ_Filter_Einlesen(const QString& sPfad, bool logMitErgebnissen);
void TIPPINI_DF_Filter_Einlesen(const QString& sPfad, bool logMitErgebnissen);
void TIPPINI_WQ_Filter_Einlesen(const QString& sPfad, bool logMitErgebnissen);

void TIPPINI_Allgemein_Zurücksetzen();
void TIPPINI_Eckdaten_Zurücksetzen();
void TIPPINI_Basisparameter_Zurücksetzen();
