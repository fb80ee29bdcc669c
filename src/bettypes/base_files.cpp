#include "bettypes/base_files.h"

#include "bettypes/bettype_context.h"
#include "core/message_box.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"

#include <QStringList>
#include <cstring>
#include <vector>

namespace bettypes {

QString fileName(int iSpiele, QChar c1, QChar c0, QChar c2)
{
    return QStringLiteral("VOLL") + c1 + c0 + c2 + QLatin1Char('-') +
           QString::number(iSpiele).rightJustified(2, QLatin1Char('0')) + QStringLiteral(".TXT");
}

bool writeFullSystemFile(const QString& path, int iSpiele, char c1, char c0, char c2,
                         const std::function<void(long long records)>& written)
{
    if (iSpiele < 1 || iSpiele > 15)
        return false;
    platform::StreamedFileWriter out(path);
    if (!out.ok())
        return false;

    // The rows in row-number order: an odometer over the signs 1, draw, 2 with the last game
    // turning fastest. Records are assembled in a buffer of a few thousand rows.
    const char zeichen[3] = {c1, c0, c2};
    int ziffer[15] = {};
    char satz[kSatzLaenge];
    std::memset(satz, ' ', sizeof satz);
    satz[15] = '\r';
    satz[16] = '\n';
    for (int g = 0; g < iSpiele; ++g)
        satz[g] = c1;

    constexpr int kSaetzeJePuffer = 4096;
    std::vector<char> puffer(static_cast<size_t>(kSaetzeJePuffer) * kSatzLaenge);
    long long nRest = 1;
    for (int g = 0; g < iSpiele; ++g)
        nRest *= 3;
    while (nRest > 0 && out.ok()) {
        const int nBlock = static_cast<int>(std::min<long long>(nRest, kSaetzeJePuffer));
        char* p = puffer.data();
        for (int k = 0; k < nBlock; ++k, p += kSatzLaenge) {
            std::memcpy(p, satz, kSatzLaenge);
            for (int g = iSpiele - 1; g >= 0; --g) {
                if (++ziffer[g] < 3) {
                    satz[g] = zeichen[ziffer[g]];
                    break;
                }
                ziffer[g] = 0;
                satz[g] = c1;
            }
        }
        out.write(puffer.data(), static_cast<qsizetype>(nBlock) * kSatzLaenge);
        nRest -= nBlock;
        if (written)
            written(nBlock);
    }
    return out.commit();
}

void fillSequenceTables(int iMaxLaenge, const std::array<QString, 4>& sZeichen, const QString& gt1,
                        const QString& gt0, const QString& gt2)
{
    const QString zeichen[3] = {sZeichen[1], sZeichen[0], sZeichen[2]};
    const QString klasse[3] = {gt1, gt0, gt2};
    for (int L = 1; L <= 6; ++L) {
        int nAnz = 1;
        for (int g = 0; g < L; ++g)
            nAnz *= 3;
        for (int j = 1; j <= nAnz; ++j) {
            QString& s = g_SQ_sSequenzZeichen[L][j];
            QString& t = g_SQ_sSequenzGT[L][j];
            s.clear();
            t.clear();
            if (L > iMaxLaenge)
                continue;
            // Row j of the full variation of L games: base 3 of j - 1, first game most significant.
            // Computed, not read from a matrix, so no sign can be foreign and "Fehler bei
            // MAIN_Sequenztabellen_Aufbauen" has nothing to report.
            int nRest = j - 1;
            int ziffer[6];
            for (int g = L - 1; g >= 0; --g) {
                ziffer[g] = nRest % 3;
                nRest /= 3;
            }
            for (int g = 0; g < L; ++g) {
                s += zeichen[ziffer[g]];
                t += klasse[ziffer[g]];
            }
        }
    }
}

} // namespace bettypes

namespace {

const QString kTitel = QStringLiteral("KelvoraIII Installation ");

QString basesFolder() { return (platform::programFolder() + QStringLiteral("\\BASEN\\")).toUpper(); }

void noticeBeforeBuilding(const QString& sName)
{
    // The real folder instead of "'\BASEN'": on purpose, the user sees where it is.
    QStringList z{QString(),
                  QStringLiteral("Die Wettart-Datei ") + sName + QStringLiteral(" im Ordner ") + platform::displayPath(basesFolder())
                      + QStringLiteral(" fehlt und muss aufgebaut werden."),
                  QStringLiteral("Das ist ein einmaliger Vorgang und kann abhängig von der Anzahl der Spiele etwas"),
                  QStringLiteral("Zeit in Anspruch nehmen. Wenn es sich beispielsweise um eine 14er oder 15er-Wette"),
                  QStringLiteral("handelt, kann es (je nach PC) ein paar wenige Minuten gehen. Bitte diesen Vorgang"),
                  QStringLiteral("nicht abbrechen! Es kommt eine Meldung, sobald das Anlegen fertig ist. \r\n"),
                  QStringLiteral("Die Wettart-Datei ") + sName + QStringLiteral(" wird jetzt angelegt")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, kTitel, QString(), 0, 0, QString(), -2, 5);
}

} // namespace

void MAIN_Vollbasisdateien_Aufbauen(core::Progress& progress)
{
    const QChar c1 = g_WETTART_sTippzeichen[1].isEmpty() ? QLatin1Char('1') : g_WETTART_sTippzeichen[1].at(0);
    const QChar c0 = g_WETTART_sTippzeichen[0].isEmpty() ? QLatin1Char('0') : g_WETTART_sTippzeichen[0].at(0);
    const QChar c2 = g_WETTART_sTippzeichen[2].isEmpty() ? QLatin1Char('2') : g_WETTART_sTippzeichen[2].at(0);
    const QString sOrdner = basesFolder();
    g_WETTART_sVollBasisDatei = sOrdner + bettypes::fileName(g_WETTART_iAnzSpiele, c1, c0, c2);

    // The missing files first, so that the progress covers all of them.
    std::vector<int> fehlend;
    long long nSaetze = 0;
    for (int n = g_WETTART_iAnzSpiele; n >= 1; --n) {
        if (platform::fileExists(sOrdner + bettypes::fileName(n, c1, c0, c2)))
            continue;
        fehlend.push_back(n);
        long long nAnz = 1;
        for (int g = 0; g < n; ++g)
            nAnz *= 3;
        nSaetze += nAnz;
    }
    if (fehlend.empty())
        return;
    platform::createFolder(sOrdner);
    noticeBeforeBuilding(bettypes::fileName(fehlend.front(), c1, c0, c2));

    progress.setRange(12);
    progress.setValue(0);
    progress.setBarVisible(true);
    progress.setHintVisible(true);
    long long nGeschrieben = 0;
    int iZwoelftel = 0;
    // A turn for the window at every twelfth and in between every 30 ms or so.
    const auto geschrieben = [&](long long nBlock) {
        nGeschrieben += nBlock;
        const int i = static_cast<int>(nGeschrieben * 12 / nSaetze);
        if (i != iZwoelftel) {
            iZwoelftel = i;
            progress.setValue(i);
            progress.processEvents();
        } else {
            progress.yieldIfDue();
        }
    };
    bool logAngelegt = true;
    for (int n : fehlend) {
        const QString sName = bettypes::fileName(n, c1, c0, c2);
        progress.setHint(sName + QStringLiteral(" wird angelegt -"));
        progress.processEvents();
        if (!bettypes::writeFullSystemFile(sOrdner + sName, n, c1.toLatin1(), c0.toLatin1(), c2.toLatin1(), geschrieben)) {
            progress.setBarVisible(false);
            progress.setHintVisible(false);
            // The readers take an existing file as complete: a failed build leaves none behind. The
            // message names the real folder instead of "'\BASEN'" on purpose.
            QStringList z{QString(),
                          QStringLiteral("Die Wettart-Datei ") + sName + QStringLiteral(" konnte im Ordner ") + platform::displayPath(sOrdner)
                              + QStringLiteral(" nicht angelegt werden."),
                          QStringLiteral("Bitte prüfen Sie den freien Speicherplatz und die Schreibrechte des Ordners."),
                          QStringLiteral("Beim nächsten Laden der Wettart wird das Anlegen erneut versucht.")};
            yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, kTitel);
            logAngelegt = false;
            break;
        }
    }
    if (!logAngelegt)
        return;
    progress.setBarVisible(false);
    progress.setHintVisible(false);
    yvMsgBoxText(QStringLiteral("Die Wettart-Datei wurde erfolgreich angelegt!"), vbOKOnly, kTitel, QString(), 0, 0, QString(),
                 -2, 5);
}

void buildSequenceTables(const QString& gt1, const QString& gt0, const QString& gt2)
{
    // Rebuilt when the draw symbol or the class letters changed (the letters follow a change
    // of the setting at once).
    if (g_SQ_sSequenzZeichen[1][2] == g_WETTART_sTippzeichen[0] && g_SQ_sSequenzGT[1][1] == gt1 &&
        g_SQ_sSequenzGT[1][2] == gt0 && g_SQ_sSequenzGT[1][3] == gt2)
        return;
    const int iMax = g_WETTART_iAnzSpiele > 5 ? 6 : g_WETTART_iAnzSpiele;
    bettypes::fillSequenceTables(iMax, g_WETTART_sTippzeichen, gt1, gt0, gt2);
}
