#include "core/ini_access.h"

#include "core/core_state.h"
#include "core/main_state.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "platform/clock.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "platform/random.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>
#include <QStringList>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

int& g_iniCorrectionsInMemory = coreState.iniCorrectionsInMemory;
QString& lastDoubleSection = coreState.iniLastDoubleSection;
QString& lastDoubleKey = coreState.iniLastDoubleKey;
QString& lastDoubleFile = coreState.iniLastDoubleFile;
QString& lastFailedFile = coreState.iniLastFailedFile;

std::function<void(const QString&)>& correctionNotifier()
{
    static std::function<void(const QString&)> notifier;
    return notifier;
}

const QString kTab = QStringLiteral("\t");

// The buffer size of the callers is not applied: a value is always read whole, so that a
// long value is never cut short and then written back cut.
QString rawRead(const QString& sSektion, const QString& sSchluessel, const QString& sDefault,
                const QString& sDatei, int /*lPuffer*/)
{
    return platform::profileGetString(sSektion, sSchluessel, sDefault, sDatei);
}

// The key of a log entry: date and time followed by a number 0..9999 drawn after seeding
// with the seconds since midnight. Entries made within the same second would draw the
// same number, so further numbers are drawn until the key is new.
QString correctionKey(const QString& sLogSektion)
{
    const QString stamp = platform::now().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    platform::randomize(double(platform::secondsSinceMidnight()));
    const QString logFile = core::correctionLogPath();
    QString key;
    for (int attempt = 0; attempt < 100000; ++attempt) {
        key = stamp + QString::number(int(std::floor(platform::rnd() * 10000.0)));
        if (!platform::profileFindString(sLogSektion, key, logFile))
            return key;
    }
    // Every number of this second is taken: make the key unique by a suffix.
    for (int n = 2;; ++n) {
        const QString candidate = key + QLatin1Char('-') + QString::number(n);
        if (!platform::profileFindString(sLogSektion, candidate, logFile))
            return candidate;
    }
}

void logCorrection(const QString& sLogSektion, const QString& sSektion, const QString& sSchluessel,
                   const QString& sRoh, const QString& sBereinigt, const QString& sDatei)
{
    const QString value = QStringList{sSektion, sSchluessel, sRoh, sBereinigt, sDatei}.join(kTab);
    INI_SetString(sLogSektion, correctionKey(sLogSektion), value, core::correctionLogPath());
    if (correctionNotifier()) {
        QString shown = value;
        shown.replace(kTab, QStringLiteral("   "));
        correctionNotifier()(shown);
    }
}

// A write inside an open batch is only pending: it neither clears a failure nor is told.
bool reportWrite(bool ok, const QString& sDatei)
{
    if (ok) {
        if (lastFailedFile == sDatei && !platform::profileBatchOpen())
            lastFailedFile.clear();
        return true;
    }
    if (lastFailedFile != sDatei) {
        // A copy of its own: the end of this step below knows the failure by its text's buffer,
        // which no later failure shares (the step's copy keeps it from being reused).
        lastFailedFile = QString(sDatei.constData(), sDatei.size());
        const QString told = lastFailedFile;
        const QString hint = writeFailureHint(platform::profileWriteError(sDatei));
        yvMsgBoxText(QStringLiteral("Die Einstellungsdatei '%1' konnte nicht geschrieben werden.\r\n").arg(platform::displayPath(sDatei)) + hint,
                     vbOKOnly, QStringLiteral("Speichern fehlgeschlagen"));
        // Told once for all the writes of one step (a save writes key after key); the user's
        // next step, once the program is back at rest, is a save of its own and told again.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [told] {
                    if (lastFailedFile.constData() == told.constData())
                        lastFailedFile.clear();
                },
                Qt::QueuedConnection);
    }
    return false;
}

// Shared part of the check-box and Boolean readers: 1, 0, or nothing for a text that is
// neither.
std::optional<int> truthOf(const QString& sRoh)
{
    const QString t = sRoh.toLower();
    if (t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("falsch"))
        return 0;
    if (t == QLatin1String("-1") || t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("wahr"))
        return 1;
    return std::nullopt;
}

// sDefaultText is what is read for a missing key, sDefaultShown how the message shows the default.
int readTruth(const QString& sSektion, const QString& sSchluessel, const QString& sDefaultText,
              const QString& sDefaultShown, const QString& sDatei, int lPuffer, const QString& sTitel)
{
    const QString sIni = INI_FUNC_sIniDatei(sDatei);
    const QString sRoh = rawRead(sSektion, sSchluessel, sDefaultText, sIni, lPuffer);
    if (const std::optional<int> v = truthOf(sRoh))
        return *v;
    const QStringList lines{sSektion, sSchluessel, sDefaultShown, sRoh.toLower(), sIni};
    yvMsgBoxText(lines.join(QStringLiteral("\r\n")), vbOKOnly, sTitel);
    return 0;
}

int readWholeNumber(const QString& sSektion, const QString& sSchluessel, int iDefault, const QString& sDatei,
                    int lPuffer, bool sixteenBit)
{
    const QString sIni = INI_FUNC_sIniDatei(sDatei);
    const QString sRoh = rawRead(sSektion, sSchluessel, QString::number(iDefault), sIni, lPuffer);
    QString sBereinigt = sRoh;
    sBereinigt.remove(QLatin1Char('.'));
    sBereinigt.remove(QLatin1Char('\''));
    sBereinigt.remove(QLatin1Char(','));

    const double dWert = core::Val(sBereinigt);
    const double dGrenze = sixteenBit ? 32767.0 : 2147483647.0;
    if (!(dWert >= -dGrenze && dWert <= dGrenze)) {
        // A plain box of the system: shown in silent runs too.
        SilentMessages loud(false);
        yvMsgBoxText(QStringLiteral("Wert ") + sBereinigt
                         + (sixteenBit ? QStringLiteral(" ist kein Integer-Wert") : QStringLiteral(" ist kein Long-Wert")),
                     vbOKOnly, sixteenBit ? QStringLiteral("INI_FUNC_iGetInteger") : QStringLiteral("INI_FUNC_nGetLong"));
        return 0;
    }
    const int iErgebnis = sixteenBit ? YV_FUNC_iCIntOhneFehler(sBereinigt) : YV_FUNC_nCLngOhneFehler(sBereinigt);
    if (sBereinigt != sRoh && g_iniCorrectionsInMemory == 0) {
        logCorrection(sixteenBit ? QStringLiteral("INTEGER") : QStringLiteral("LONG"), sSektion, sSchluessel, sRoh,
                      sBereinigt, sIni);
        INI_SetLong(sSektion, sSchluessel, iErgebnis, sIni);
    }
    return iErgebnis;
}

// The double text with stray separators removed; "," is the decimal sign of the result.
QString cleanedDoubleText(const QString& sText)
{
    QString s = sText;
    const qsizetype c = s.indexOf(QLatin1Char(','));
    const qsizetype d = s.indexOf(QLatin1Char('.'));
    if (s.contains(QLatin1Char('\''))) {
        s.remove(QLatin1Char('\''));
        s.replace(QLatin1Char('.'), QLatin1Char(','));
    } else if (c < 0 && d < 0) {
        // nothing to clean
    } else if (d >= 0 && s.indexOf(QLatin1Char('.'), d + 1) >= 0) {
        s.remove(QLatin1Char('.'));
    } else if (c >= 0 && s.indexOf(QLatin1Char(','), c + 1) >= 0) {
        s.remove(QLatin1Char(','));
        s.replace(QLatin1Char('.'), QLatin1Char(','));
    } else if (c >= 0 && d >= 0) {
        if (c < d) {
            s.remove(QLatin1Char(','));
            s.replace(QLatin1Char('.'), QLatin1Char(','));
        } else {
            s.remove(QLatin1Char('.'));
        }
    } else {
        s.remove(QLatin1Char('.'));
    }
    return s;
}

} // namespace

// "123" or "3,50", the forms this program writes, with a decimal mark in force of "," or ".":
// the passes below give the digits with a point in place of the comma to the C reader, so
// this does the same without them. Nothing for any other text.
std::optional<double> core::plainDecimalValue(QStringView sText)
{
    char c[16];
    const qsizetype n = sText.size();
    if (n == 0 || n > qsizetype(sizeof c))
        return std::nullopt;
    const QString& decimal = g_YV_sDezimalzeichen;
    if (decimal != u"," && decimal != u".")
        return std::nullopt;
    qsizetype comma = -1;
    std::uint64_t digits = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ch = sText.at(i).unicode();
        if (ch >= u'0' && ch <= u'9') {
            c[i] = char(ch);
            digits = digits * 10 + (ch - u'0');
        } else if (ch == u',' && comma < 0 && i > 0 && i + 1 < n) {
            comma = i;
            c[i] = '.';
        } else {
            return std::nullopt;
        }
    }
    // Up to 15 digits the whole number and the power of ten are exact doubles, and their
    // quotient is the double nearest to the decimal, as the full conversion below gives it.
    if (n - (comma < 0 ? 0 : 1) <= 15) {
        static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        return double(digits) / kPowers[comma < 0 ? 0 : n - 1 - comma];
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(c, c + n, value);
    if (ec != std::errc() || end != c + n)
        return std::nullopt;
    return value;
}

namespace {

QString withDecimalInForce(QString s)
{
    return s.replace(QLatin1Char(','), core::decimalSymbol());
}

// True when the double reader gives exactly `dWert` for the stored text.
bool readsBackAs(const QString& sText, double dWert)
{
    try {
        return INI_FUNC_dDouble_Aus_Text(sText, false) == dWert;
    } catch (const core::ConversionError&) {
        return false;
    }
}

} // namespace

QString INI_FUNC_sIniDatei(const QString& sPfad)
{
    const qsizetype dot = sPfad.lastIndexOf(QLatin1Char('.'));
    if (dot >= 1)
        return sPfad.left(dot) + QStringLiteral(".INI");
    return sPfad;
}

QString INI_FUNC_sGetString(const QString& sSektion, const QString& sSchluessel, const QString& sDefault,
                            const QString& sDatei, int lPuffer)
{
    return rawRead(sSektion, sSchluessel, sDefault, INI_FUNC_sIniDatei(sDatei), lPuffer);
}

QString INI_FUNC_sGetStringLang(const QString& sSektion, const QString& sSchluessel, const QString& sDefault,
                                const QString& sDatei, int lPuffer)
{
    return rawRead(sSektion, sSchluessel, sDefault, INI_FUNC_sIniDatei(sDatei), lPuffer);
}

int INI_FUNC_iGetCheckBox(const QString& sSektion, const QString& sSchluessel, int iDefault,
                          const QString& sDatei, int lPuffer)
{
    return readTruth(sSektion, sSchluessel, iDefault == 1 ? QStringLiteral("1") : QStringLiteral("0"),
                     QString::number(iDefault), sDatei, lPuffer, QStringLiteral("INI_FUNC_iGetCheckBox"));
}

bool INI_FUNC_logGetBoolean(const QString& sSektion, const QString& sSchluessel, bool logDefault,
                            const QString& sDatei, int lPuffer)
{
    return readTruth(sSektion, sSchluessel, logDefault ? QStringLiteral("-1") : QStringLiteral("0"),
                     logDefault ? QStringLiteral("Wahr") : QStringLiteral("Falsch"), sDatei, lPuffer,
                     QStringLiteral("INI_FUNC_logGetBoolean"))
        != 0;
}

int INI_FUNC_iGetInteger(const QString& sSektion, const QString& sSchluessel, int iDefault,
                         const QString& sDatei, int lPuffer)
{
    return readWholeNumber(sSektion, sSchluessel, iDefault, sDatei, lPuffer, true);
}

IniCorrectionsInMemory::IniCorrectionsInMemory() { ++g_iniCorrectionsInMemory; }
IniCorrectionsInMemory::~IniCorrectionsInMemory() { --g_iniCorrectionsInMemory; }

int INI_FUNC_nGetLong(const QString& sSektion, const QString& sSchluessel, int nDefault,
                      const QString& sDatei, int lPuffer)
{
    return readWholeNumber(sSektion, sSchluessel, nDefault, sDatei, lPuffer, false);
}

double INI_FUNC_dGetDouble(const QString& sSektion, const QString& sSchluessel, double dDefault,
                           const QString& sDatei, int lPuffer)
{
    const QString sIni = INI_FUNC_sIniDatei(sDatei);
    const QString sRoh = rawRead(sSektion, sSchluessel, core::Str(dDefault), sIni, lPuffer);
    lastDoubleSection = sSektion;
    lastDoubleKey = sSchluessel;
    lastDoubleFile = sIni;
    try {
        return INI_FUNC_dDouble_Aus_Text(sRoh, true);
    } catch (const core::ConversionError&) {
        const QStringList lines{QStringLiteral("Der Wert ist keine Zahl; es gilt der Standardwert ") + core::Str(dDefault)
                                    + QLatin1Char('.'),
                                sSektion, sSchluessel, sRoh, sIni};
        yvMsgBoxText(lines.join(QStringLiteral("\r\n")), vbOKOnly, QStringLiteral("INI_FUNC_dGetDouble"));
        return dDefault;
    }
}

double INI_FUNC_dDouble_Aus_Text(const QString& sText, bool& logProtokoll)
{
    if (const auto plain = core::plainDecimalValue(sText))
        return *plain;
    if (sText.contains(QLatin1Char(',')) && sText.size() <= 4)
        return YV_FUNC_dBetrag_Aus_Text(withDecimalInForce(sText));

    const QString sBereinigt = cleanedDoubleText(sText);
    if (sBereinigt != sText && logProtokoll && g_iniCorrectionsInMemory == 0) {
        // Converted before anything is logged: a text that is still no number changes nothing.
        const double dWert = YV_FUNC_dBetrag_Aus_Text(withDecimalInForce(sBereinigt));
        logCorrection(QStringLiteral("DOUBLE "), lastDoubleSection, lastDoubleKey, sText, sBereinigt, lastDoubleFile);
        INI_SetDouble(lastDoubleSection, lastDoubleKey, dWert, lastDoubleFile);
    }
    return YV_FUNC_dBetrag_Aus_Text(withDecimalInForce(sBereinigt));
}

double INI_FUNC_dDouble_Aus_Text(const QString& sText, bool&& logProtokoll)
{
    bool flag = logProtokoll;
    return INI_FUNC_dDouble_Aus_Text(sText, flag);
}

bool INI_SetString(const QString& sSektion, const QString& sSchluessel, const QString& sWert, const QString& sDatei)
{
    const QString sIni = INI_FUNC_sIniDatei(sDatei);
    return reportWrite(platform::profileWriteString(sSektion, sSchluessel, sWert, sIni), sIni);
}

namespace core {

QString iniOneLine(QString sWert)
{
    if (sWert.contains(u'\r') || sWert.contains(u'\n'))
        sWert.replace(QStringLiteral("\r\n"), kLineBreakMark).replace(u'\r', kLineBreakMark).replace(u'\n', kLineBreakMark);
    return sWert;
}

QString iniLineBreaksRestored(QString sWert) { return sWert.replace(kLineBreakMark, QStringLiteral("\r\n")); }

} // namespace core

bool INI_SetCheckBox(const QString& sSektion, const QString& sSchluessel, int iWert, const QString& sDatei)
{
    return INI_SetString(sSektion, sSchluessel, iWert == 1 ? QStringLiteral("1") : QStringLiteral("0"), sDatei);
}

bool INI_SetBoolean(const QString& sSektion, const QString& sSchluessel, bool logWert, const QString& sDatei)
{
    return INI_SetString(sSektion, sSchluessel, logWert ? QStringLiteral("-1") : QStringLiteral("0"), sDatei);
}

bool INI_SetInteger(const QString& sSektion, const QString& sSchluessel, int iWert, const QString& sDatei)
{
    return INI_SetString(sSektion, sSchluessel, QString::number(iWert), sDatei);
}

bool INI_SetLong(const QString& sSektion, const QString& sSchluessel, int nWert, const QString& sDatei)
{
    return INI_SetString(sSektion, sSchluessel, QString::number(nWert), sDatei);
}

QString iniDoubleText(double dWert)
{
    QString text = core::Str(dWert);
    text.replace(core::decimalSymbol(), QStringLiteral(","));
    if (std::isfinite(dWert) && !readsBackAs(text, dWert)) {
        // 15 digits do not hold every double: the shortest text that reads back to it.
        text = QString::number(dWert, 'g', QLocale::FloatingPointShortest);
        text.replace(QLatin1Char('.'), QLatin1Char(',')).replace(QLatin1Char('e'), QLatin1Char('E'));
    }
    return text;
}

bool INI_SetDouble(const QString& sSektion, const QString& sSchluessel, double dWert, const QString& sDatei)
{
    return INI_SetString(sSektion, sSchluessel, iniDoubleText(dWert), sDatei);
}

QString iniGetPath(const QString& sSektion, const QString& sSchluessel, const QString& sDefault, const QString& sDatei)
{
    // A stored value by its real names, as the dialogs and proposals show them; the default as given.
    const QString sWert = INI_FUNC_sGetString(sSektion, sSchluessel, sDefault, sDatei);
    return sWert == sDefault || sWert.trimmed().isEmpty() ? sWert : platform::resolvePath(platform::fromStoredPath(sWert));
}

bool iniSetPath(const QString& sSektion, const QString& sSchluessel, const QString& sPfad, const QString& sDatei)
{
    return INI_SetString(sSektion, sSchluessel, platform::toStoredFolder(sPfad), sDatei);
}

bool iniDeleteKey(const QString& sSektion, const QString& sSchluessel, const QString& sDatei)
{
    const QString sIni = INI_FUNC_sIniDatei(sDatei);
    return reportWrite(platform::profileDeleteKey(sSektion, sSchluessel, sIni), sIni);
}

bool iniDeleteSection(const QString& sSektion, const QString& sDatei)
{
    const QString sIni = INI_FUNC_sIniDatei(sDatei);
    return reportWrite(platform::profileDeleteSection(sSektion, sIni), sIni);
}

IniWriteBatch::~IniWriteBatch()
{
    commit();
}

bool IniWriteBatch::commit()
{
    if (committed_)
        return ok_;
    committed_ = true;
    ok_ = batch_.commit();
    for (const QString& sIni : batch_.writtenFiles())
        reportWrite(true, sIni);
    for (const QString& sIni : batch_.failedFiles())
        reportWrite(false, sIni);
    return ok_;
}

namespace core {

QString correctionLogPath()
{
    return platform::programFolder() + QStringLiteral("\\INI\\PROTOKOLL.INI");
}

void setCorrectionNotifier(std::function<void(const QString&)> notifier)
{
    correctionNotifier() = std::move(notifier);
}

} // namespace core
