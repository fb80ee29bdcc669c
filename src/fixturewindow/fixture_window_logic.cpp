#include "fixturewindow/fixture_window_logic.h"

#include "core/bettype_values.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixtures/new_fixture_list.h"
#include "fixtures/prediction_state.h"
#include "platform/clock.h"
#include "platform/path_resolver.h"
#include "predictions/prediction_tables.h"

#include <QDate>
#include <QFileInfo>

namespace fixturewindow {

namespace {

void append(QString& s, const fixtures::GameTexts& a)
{
    for (const QString& x : a)
        s += x + u'\x1f';
    s += u'\x1e';
}

} // namespace

QString kindText(int view)
{
    static const QString texts[5] = {QString(), QStringLiteral("'Aktueller Spielplan'"),
                                     QStringLiteral("'Spielplan der letzten Veranstaltung'"),
                                     QStringLiteral("'Spielplan der folgenden Veranstaltung'"),
                                     QStringLiteral("'Spielplan im Archiv'")};
    return view >= 1 && view <= 4 ? texts[view] : QString();
}

QString eventIdFromFileName(const QString& fileName)
{
    QString name = fileName.toUpper();
    const int dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (g_WETTART_sLandKZ == u"SU")
        return name.mid(15, 10);
    if (g_WETTART_logSpielplanNummer)
        return QString::number(name.mid(15, 4).toInt());
    return name.mid(20) + u'/' + name.mid(15, 4);
}

bool sameEvent(const QString& a, const QString& b)
{
    if (g_WETTART_sLandKZ != u"AT")
        return a == b;
    auto plain = [](QString s) { return s.remove(u'A').remove(u'B'); };
    return plain(a) == plain(b);
}

QString pathOfView(int view)
{
    QString path = SPIELPLAN_FUNC_sAktualitätspfad(view);
    if (path.isEmpty() && view == 4) {
        const QStringList names = platform::listEntries(g_WETTART_sSpielplanOrdner, QStringLiteral("*"));
        if (!names.isEmpty()) {
            path = g_WETTART_sSpielplanOrdner + names.last();
            SPIELPLAN_Aktualitätspfad_Speichern(4, path);
            g_SPIELPLAN_sAktualitätspfad[4] = path.toUpper();
        }
    }
    return path;
}

bool loadList(const QString& path)
{
    if (path.isEmpty() || !platform::fileExists(path)) {
        clearList();
        return false;
    }
    int mitPrognose = 0;
    // Reading never writes: conversions of older forms stay in memory until the list is saved.
    TIPPINI_Spielplan_Einlesen(fixtures::kAktuellerSpielplan, path, mitPrognose, false);
    return true;
}

void clearList()
{
    for (int i = 1; i <= predictions::games(); ++i) {
        g_SPIELPLAN_sSpielnummer[i] = QString::number(i);
        for (auto* a : {&g_SPIELPLAN_sLandKZ, &g_SPIELPLAN_sFifaKZ, &g_SPIELPLAN_sBemerkungen, &g_SPIELPLAN_sHeim,
                        &g_SPIELPLAN_sGast, &g_SPIELPLAN_sTorErgebnis, &g_SPIELPLAN_sTotoKZ, &g_SPIELPLAN_sSpieldatum,
                        &g_SPIELPLAN_sSpieltag, &g_SPIELPLAN_sSpielzeit})
            (*a)[i].clear();
    }
    if (g_WETTART_sWettartKZ == u"DE15") {
        g_SPIELPLAN_sSpielnummer[14] = QStringLiteral("H");
        g_SPIELPLAN_sSpielnummer[15].clear();
    }
    g_SPIELPLAN_sVAKennung.clear();
    g_SPIELPLAN_sVABeginnDatum.clear();
    g_SPIELPLAN_sVAEndeDatum.clear();
    PROGNOSE_Ergebnistabelle_Zurücksetzen(0);
    SPIELPLAN_Tendenzen_Zurücksetzen();
    SPIELPLAN_Handicap_Löschen();
    SPIELPLAN_Prozentprognose_Zurücksetzen(1, 6);
    SPIELPLAN_Quotenprognose_Zurücksetzen(1, 6);
}

namespace {

// The parts of the snapshot, each under the name the save question gives it.
const char16_t* const kInputPartNames[] = {u"Veranstaltungsdaten", u"Spielpaarungen", u"Anstoßzeiten", u"Ergebnisse",
                                           u"Prognosewerte", u"Grenzwerte", u"Amtliche Tendenzen", u"Gewinndaten"};
constexpr QChar kPartSeparator(u'\x1d');

} // namespace

QString inputSnapshot()
{
    const auto& l = fixtures::g_fixtureList;
    const auto& p = fixtures::g_prediction;
    QStringList parts;
    parts << l.sVAKennung + u'\x1e' + l.sVABeginnDatum + u'\x1e' + l.sVAEndeDatum + u'\x1e';
    QString s;
    append(s, g_SPIELPLAN_sSpielnummer);
    for (const auto* a : {&l.sLandKZ, &l.sFifaKZ, &l.sBemerkungen, &l.sHeim, &l.sGast})
        append(s, *a);
    parts << s;
    s.clear();
    for (const auto* a : {&l.sSpieldatum, &l.sSpieltag, &l.sSpielzeit})
        append(s, *a);
    parts << s;
    s.clear();
    for (const auto* a : {&l.sTorErgebnis, &l.sTotoKZ, &l.sTorErgebnisHCP, &l.sTotoKZHCP})
        append(s, *a);
    parts << s;
    s = prognosisSnapshot();
    for (int t = 0; t < 7; ++t)
        for (int g = 0; g < 16; ++g)
            s += p.vvFairProzent[t][g] + u'\x1f';
    parts << s;
    s.clear();
    for (int t = 0; t < 7; ++t)
        for (int k = 0; k < 3; ++k)
            s += QStringLiteral("%1;%2;%3;%4;").arg(p.vvKracherProzent[t][k]).arg(p.vvBombeProzent[t][k])
                     .arg(p.vvKracherQuote[t][k]).arg(p.vvBombeQuote[t][k]);
    parts << s;
    s.clear();
    for (const QString& t : p.sTendenz)
        s += t + u' ';
    parts << s;
    // The prize part, so that typed stakes, winners and quotes count as changes.
    s = QStringLiteral("%1;%2;%3;%4;").arg(l.nAnzTippreihen).arg(l.dGesamtEinsatz).arg(l.dAusschüttung).arg(l.iZwangsausschüttung);
    for (int r = 1; r <= 7; ++r)
        s += QStringLiteral("%1;%2;%3;").arg(l.dJPVorwoche[r]).arg(l.dAnzGewinner[r]).arg(l.dGewinnquote[r]);
    parts << s;
    return parts.join(kPartSeparator);
}

QStringList changedInputs(const QString& before, const QString& now)
{
    const QStringList a = before.split(kPartSeparator), b = now.split(kPartSeparator);
    QStringList changed;
    for (qsizetype i = 0; i < qsizetype(std::size(kInputPartNames)); ++i)
        if (a.value(i) != b.value(i))
            changed << QString::fromUtf16(kInputPartNames[i]);
    return changed;
}

QString prognosisSnapshot()
{
    const auto& p = fixtures::g_prediction;
    QString s;
    for (int t = 0; t < 7; ++t)
        for (int g = 0; g < 16; ++g)
            for (int k = 0; k < 3; ++k)
                s += p.vvProzent[t][g][k] + u'\x1f';
    for (int t = 0; t < 7; ++t)
        for (int g = 0; g < 16; ++g)
            for (int k = 0; k < 3; ++k)
                s += QString::number(p.vvQuote[t][g][k], 'g', 17) + u'\x1f';
    return s;
}

void stampPrognosisMoment(int view) { stampPrognosisMoment(view, platform::now()); }

void stampPrognosisMoment(int view, const QDateTime& now)
{
    QDate date = now.date();
    QString time = now.time().toString(QStringLiteral("hh:mm"));
    // The moment of a prognosis never lies after the closing the view shows.
    const bool ahead = view == 1 || view == 3;
    const QDate closing = QDate::fromString(ahead ? g_SPIELPLAN_sAnnahmeschlussDatum : g_SPIELPLAN_sSpieltagschlussDatum,
                                            QStringLiteral("dd.MM.yyyy"));
    const QString closingTime = (ahead ? g_SPIELPLAN_sAnnahmeschlussUhrzeit : g_SPIELPLAN_sSpieltagschlussUhrzeit).left(5);
    if (closing.isValid() && closing < date)
        date = closing, time = closingTime;
    else if (closing.isValid() && closing == date && !closingTime.isEmpty() && time > closingTime)
        time = closingTime;
    g_SPIELPLAN_sPrognoseDatum = date.toString(QStringLiteral("dd.MM.yyyy"));
    g_SPIELPLAN_sPrognoseUhrzeit = time;
    g_SPIELPLAN_sPrognoseWochentag = fixtures::weekdayCodeOf(g_SPIELPLAN_sPrognoseDatum);
}

fixtures::ListWriteContext completeListForSaving()
{
    const bool schutz = g_SPIELPLAN_logSpielplanschutz;
    g_SPIELPLAN_logSpielplanschutz = false;
    fixtures::completeListForWriting();
    const fixtures::ListWriteContext context = fixtures::currentListWriteContext(0);
    g_SPIELPLAN_logSpielplanschutz = schutz;
    return context;
}

bool saveList(const QString& path, int view, QString& prognosisShot, const fixtures::ListPrognosis* choice)
{
    const QString shot = prognosisSnapshot();
    if (shot != prognosisShot)
        stampPrognosisMoment(view);
    const fixtures::ListWriteContext context = completeListForSaving();
    const QString ini = fixtures::sectionFile(fixtures::kAktuellerSpielplan, path);
    fixtures::ListEntries e = fixtures::listEntries(fixtures::g_fixtureList, fixtures::g_prediction, context);
    if (choice)
        fixtures::setListPrognosis(e, *choice);
    else
        fixtures::keepListPrognosis(e, [&ini](const QString& key) { return INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), key, QStringLiteral("0"), ini); });
    const bool ok = fixtures::writeListEntries(e, ini);
    if (ok)
        prognosisShot = shot;
    return ok;
}

bool seasonNumbering()
{
    const QString text = INI_FUNC_sGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Saison-Nummerierung"), QStringLiteral("0"),
                                             g_WETTART_sWettartIni);
    return core::Fix(core::Val(QStringLiteral("-") + text.trimmed())) != 0;
}

QString seasonBoxText(const QString& eventId, bool numbering, const QString& shown)
{
    if (!numbering)
        return eventId;
    const qsizetype slash = eventId.indexOf(u'/');
    if (slash < 0)
        return shown;
    const int year = core::FixOrZero(core::Val(eventId.mid(slash + 1)));
    return eventId.left(slash) + u'-' + QString::number(year - 1) + u'/' + QString::number(year);
}

void SPIELPLAN_Prognoseeingaben_Schreiben(const QString& path, const std::vector<PrognosisInputRow>& inputs,
                                          const QString& tendencyKracher, const QString& tendencyBombe)
{
    if (!g_WETTART_logDeutsch || path.isEmpty())
        return;
    IniWriteBatch batch;
    const QString eingabe = QStringLiteral("PROGNOSE-EINGABE");
    for (const PrognosisInputRow& r : inputs) {
        QString list = QStringLiteral(";");
        for (int i = 1; i <= 15; ++i)
            list += r.rows[i] + u';';
        INI_SetString(eingabe, r.key, list, path);
    }
    const QString grenz = QStringLiteral("PROGNOSE-GRENZWERTE");
    INI_SetString(grenz, QStringLiteral("Tendenz Kracher"), tendencyKracher, path);
    INI_SetString(grenz, QStringLiteral("Tendenz Bombe"), tendencyBombe, path);
    for (int o : {1, 0, 2}) {
        const QString d = QString::number(o);
        INI_SetInteger(grenz, QStringLiteral("Prozent Kracher ") + d, g_PROGNOSE_vvKracherProzent[1][o], path);
        INI_SetInteger(grenz, QStringLiteral("Prozent Bombe ") + d, g_PROGNOSE_vvBombeProzent[1][o], path);
    }
    for (int o : {1, 0, 2}) {
        const QString d = QString::number(o);
        INI_SetDouble(grenz, QStringLiteral("Festquoten Kracher ") + d, g_PROGNOSE_vvKracherQuote[1][o], path);
        INI_SetDouble(grenz, QStringLiteral("Festquoten Bombe ") + d, g_PROGNOSE_vvBombeQuote[1][o], path);
    }
    // Composed here: "Kalkulationswert 1", "Kalkulationswert 0", "Kalkulationswert 2".
    for (int o : {1, 0, 2})
        INI_SetInteger(grenz, QStringLiteral("Kalkulationswert ") + QString::number(o), 100, path);
}

void renumberAustrianGames(std::array<int, 17>& p, int a)
{
    if (a < 6 || a > 16)
        return;
    int last = a;
    while (last < a + 7 && last + 1 <= 16 && p[std::size_t(last + 1)] == p[std::size_t(last)] + 1)
        ++last;
    if (p[std::size_t(last)] < 18) {
        for (int i = a; i <= last; ++i)
            ++p[std::size_t(i)];
    } else if (p[std::size_t(last)] == 18) {
        p[std::size_t(a)] = p[std::size_t(a - 1)] + 1;
    }
}

} // namespace fixturewindow
