/*
 * Carries out small jobs for the rest of the program through free functions, from reading numbers
 * and painting gradients to sending keys, deleting files and sorting text. Some jobs are split:
 * gradientBands and keyStrokes only compute a list, which the painting and sending functions then
 * apply to a widget. Both delete overloads end in deleteOne, after the pattern and folder checks.
 * What outlives a call is the process's number symbols, held by the platform layer, and the band
 * count found at the first gradient.
 */
#include "core/windows_helpers.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "core/sorting.h"
#include "platform/clock.h"
#include "platform/number_symbols.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "platform/shell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cmath>

// ---- folders ----

QString API_FUNC_sWindowsOrdner()
{
    return QDir::rootPath();
}

QString API_FUNC_sSystemOrdner()
{
    // The program's own components live beside the program file.
    QString s = QCoreApplication::applicationDirPath();
    if (!s.endsWith(u'/'))
        s += u'/';
    return s;
}

// ---- number symbols ----

bool API_FUNC_logTrennzeichen_Setzen(const QString& sDezimalzeichen, const QString& sTausenderzeichen, bool)
{
    return platform::setProcessNumberSymbols(sDezimalzeichen, sTausenderzeichen);
}

QString API_FUNC_sDezimalzeichen()
{
    const auto sym = platform::processNumberSymbols();
    // Reads the symbol back from a formatted sample, so the answer matches what FormatWith writes:
    // 1.5 becomes "1,5" and the second character is the symbol.
    return core::FormatWith(1.5, u"0.0", sym.decimal, sym.thousands).mid(1, 1);
}

QString API_FUNC_sTausenderzeichen()
{
    const auto sym = platform::processNumberSymbols();
    const QString s = core::FormatWith(1000, u"#,##0", sym.decimal, sym.thousands).mid(1, 1);
    // Without grouping the sample reads "1000", so a zero in second place means there is no
    // separator.
    return s == QStringLiteral("0") ? QString() : s;
}

double API_FUNC_dWert_Aus_Text(const QString& sText)
{
    QString s = sText;
    const QString sDez = API_FUNC_sDezimalzeichen();
    // The decimal symbol is parked as "!" before the separators go. Turning the comma into a point
    // at once would let the next step remove it, and "1.234,50" would end as 123450. As written it
    // runs "1.234!50", "1234!50", "1234.50".
    if (!sDez.isEmpty())
        s.replace(sDez, QStringLiteral("!"));
    const QString sTsd = API_FUNC_sTausenderzeichen();
    if (!sTsd.isEmpty())
        s.remove(sTsd);
    // Cuts units and blanks off the end only, so a sign in front stays for Val.
    while (!s.isEmpty() && !QStringLiteral("0123456789!").contains(s.back()))
        s.chop(1);
    s.replace(u'!', u'.');
    return core::Val(s);
}

// ---- colours ----

int API_FUNC_iRotAnteil(int lFarbe) { return lFarbe & 0xFF; }
int API_FUNC_iGruenAnteil(int lFarbe) { return (lFarbe >> 8) & 0xFF; }
int API_FUNC_iBlauAnteil(int lFarbe) { return (lFarbe >> 16) & 0xFF; }

namespace core {

int gradientBandCount(int iFarbtiefe)
{
    switch (iFarbtiefe) {
    case 15:
        return 32;
    case 16:
    case 24:
    case 32:
        return 256;
    default:
        return 64;
    }
}

// Works from the far edge (bottom or right) and colour B back to the near edge, moving towards
// colour A. iBaender is a divisor and must be at least 1.
std::vector<GradientBand> gradientBands(int w, int h, int lFarbeA, int lFarbeB, int iRichtung, int iBaender)
{
    // Sizes and colours run in hundredths; a window smaller than the band count gets
    // bands of zero size and is filled by the last colour.
    const bool vertical = iRichtung == 1;
    const int extent = vertical ? h : w;
    // Bands are whole pixels: 700 rows in 64 bands give 10 rows each, kept as 1000 hundredths. The
    // 70 rows left at the near edge go to the closing rectangle.
    const int bandSize = int(core::Int(double(extent) / iBaender)) * 100;
    const int comps[3][2] = {{API_FUNC_iRotAnteil(lFarbeA), API_FUNC_iRotAnteil(lFarbeB)},
                             {API_FUNC_iGruenAnteil(lFarbeA), API_FUNC_iGruenAnteil(lFarbeB)},
                             {API_FUNC_iBlauAnteil(lFarbeA), API_FUNC_iBlauAnteil(lFarbeB)}};
    int step[3];
    int running[3];
    for (int c = 0; c < 3; ++c) {
        // The 1 added lets a full rise divide evenly: from 0 in B to 255 in A over 64 bands is 256
        // / 64 = 4 per band, and 63 steps reach 252.
        step[c] = int(core::Int(double(comps[c][0] - comps[c][1] + 1) / iBaender)) * 100;
        running[c] = comps[c][1] * 100;
    }
    auto colourOf = [&](bool rounded) {
        int v[3];
        // A step rounded down can carry a falling component below zero: from 200 to 0 over 64
        // bands, a step of -4 ends at 200 - 252 = -52, which the clamp holds at 0.
        for (int c = 0; c < 3; ++c)
            v[c] = std::clamp(rounded ? int(core::RoundHalfEven(running[c] / 100.0)) : running[c] / 100, 0, 255);
        return QColor(v[0], v[1], v[2]);
    };
    std::vector<GradientBand> bands;
    int previous = extent;
    for (int k = 0; k < iBaender; ++k) {
        const int edge = extent - int(core::RoundHalfEven(double(k) * bandSize / 100.0));
        const QRect r = vertical ? QRect(0, edge, w, previous - edge) : QRect(edge, 0, previous - edge, h);
        bands.push_back({r, colourOf(true)});
        previous = edge;
        // No step after the last band, so the closing rectangle continues in that band's colour.
        if (k < iBaender - 1)
            for (int c = 0; c < 3; ++c)
                running[c] += step[c];
    }
    const QRect rest = vertical ? QRect(0, 0, w, previous) : QRect(0, 0, previous, h);
    bands.push_back({rest, colourOf(false)});
    return bands;
}

} // namespace core

void API_Farbverlauf_Zeichnen(QWidget* frm, int lFarbeA, int lFarbeB, int iRichtung)
{
    if (!frm)
        return;
    // The colour depth and band count are found once per run.
    static const int iBaender = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return core::gradientBandCount(screen ? screen->depth() : 32);
    }();
    const QSize size = frm->size();
    if (size.isEmpty())
        return;
    QPixmap pixmap(size);
    {
        // The inner block destroys the painter, which finishes the painting before the pixmap is
        // copied into the brush.
        QPainter painter(&pixmap);
        for (const auto& band : core::gradientBands(size.width(), size.height(), lFarbeA, lFarbeB, iRichtung, iBaender))
            if (band.rect.isValid())
                painter.fillRect(band.rect, band.color);
    }
    QPalette pal = frm->palette();
    // The brush holds a picture of the present size and repeats it as tiles on a larger window, so
    // a resize calls for a new gradient.
    pal.setBrush(frm->backgroundRole(), QBrush(pixmap));
    frm->setPalette(pal);
    frm->setAutoFillBackground(true);
    frm->update();
}

// ---- windows ----

void API_Fenster_Icon_Setzen(QWidget* frm, const QString& sIconName)
{
    if (!frm)
        return;
    QIcon icon(QStringLiteral(":/icons/%1.ico").arg(sIconName));
    if (icon.isNull())
        icon = QApplication::windowIcon();
    // Climbs from window to window: each turn jumps to the window around the parent, and the loop
    // ends at the one without a parent.
    QWidget* owner = frm;
    while (owner->parentWidget())
        owner = owner->parentWidget()->window();
    frm->setWindowIcon(icon);
    if (owner != frm)
        owner->setWindowIcon(icon);
}

void API_Fenster_MinMax_Entfernen(QWidget* frm)
{
    if (!frm)
        return;
    Qt::WindowFlags flags = frm->windowFlags();
    // CustomizeWindowHint switches off the default title bar parts, so the title and the close
    // button have to be asked for by name.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    flags &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowMinMaxButtonsHint);
    // setWindowFlags hides a window that is shown, so its visibility is read beforehand and
    // restored afterwards. A hidden window stays hidden.
    const bool visible = frm->isVisible();
    frm->setWindowFlags(flags);
    if (visible)
        frm->show();
}

// ---- keys ----

namespace core {

namespace {

struct KeyName {
    const char* name;
    int key;
};

// In this order: longer names before their prefixes ("F10" before "F1", "DELETE" before "DEL").
const KeyName kKeyNames[] = {
    {"BACKSPACE", Qt::Key_Backspace}, {"BS", Qt::Key_Backspace}, {"BKSP", Qt::Key_Backspace},
    {"BREAK", Qt::Key_Pause}, {"CAPSLOCK", Qt::Key_CapsLock}, {"DELETE", Qt::Key_Delete},
    {"DEL", Qt::Key_Delete}, {"DOWN", Qt::Key_Down}, {"UP", Qt::Key_Up}, {"LEFT", Qt::Key_Left},
    {"RIGHT", Qt::Key_Right}, {"END", Qt::Key_End}, {"ENTER", Qt::Key_Return}, {"HOME", Qt::Key_Home},
    {"ESC", Qt::Key_Escape}, {"HELP", Qt::Key_Help}, {"INSERT", Qt::Key_Insert}, {"INS", Qt::Key_Insert},
    {"NUMLOCK", Qt::Key_NumLock}, {"PGUP", Qt::Key_PageUp}, {"PGDN", Qt::Key_PageDown},
    {"SCROLLLOCK", Qt::Key_ScrollLock}, {"TAB", Qt::Key_Tab},
    {"F10", Qt::Key_F10}, {"F11", Qt::Key_F11}, {"F12", Qt::Key_F12}, {"F13", Qt::Key_F13},
    {"F14", Qt::Key_F14}, {"F15", Qt::Key_F15}, {"F16", Qt::Key_F16},
    {"F1", Qt::Key_F1}, {"F2", Qt::Key_F2}, {"F3", Qt::Key_F3}, {"F4", Qt::Key_F4}, {"F5", Qt::Key_F5},
    {"F6", Qt::Key_F6}, {"F7", Qt::Key_F7}, {"F8", Qt::Key_F8}, {"F9", Qt::Key_F9},
    {"WIN", Qt::Key_Meta}, {"APPS", Qt::Key_Menu}, {"PRINT", Qt::Key_Print},
};

KeyStroke characterStroke(QChar c)
{
    KeyStroke k;
    k.text = QString(c);
    // Qt numbers the letter keys by their capitals: "a" and "A" both give key 0x41, and only "A"
    // carries Shift. The text keeps the letter as written, since input fields insert the text and
    // not the key.
    if (c.isLetter() && c.unicode() < 128) {
        k.key = c.toUpper().unicode();
        if (c.isUpper())
            k.modifiers = Qt::ShiftModifier;
    } else if (c == u'\r' || c == u'\n') {
        k.key = Qt::Key_Return;
    } else {
        k.key = c.unicode();
    }
    return k;
}

} // namespace

std::vector<KeyStroke> keyStrokes(const QString& sTasten)
{
    std::vector<KeyStroke> out;
    qsizetype i = 0;
    while (i < sTasten.size()) {
        const QChar c = sTasten[i];
        if (c == u'{') {
            const QStringView rest = QStringView(sTasten).mid(i + 1);
            const KeyName* found = nullptr;
            for (const auto& kn : kKeyNames)
                if (rest.startsWith(QLatin1String(kn.name), Qt::CaseInsensitive)) {
                    found = &kn;
                    break;
                }
            if (!found) {
                // Not a key name: the characters behind the brace are typed as they are.
                ++i;
                continue;
            }
            out.push_back({found->key, Qt::NoModifier, QString()});
            // Everything up to the closing brace belongs to the key: in "{F10}x" the brace is at
            // 4, so reading goes on at 5 with "x". Without a closing brace the rest of the text is
            // dropped.
            const qsizetype close = sTasten.indexOf(u'}', i + 1);
            i = close < 0 ? sTasten.size() : close + 1;
        } else if (c == u'+') {
            out.push_back({Qt::Key_Shift, Qt::NoModifier, QString()});
            ++i;
        } else if (c == u'%') {
            out.push_back({Qt::Key_Alt, Qt::NoModifier, QString()});
            ++i;
        } else if (c == u'^') {
            out.push_back({Qt::Key_Control, Qt::NoModifier, QString()});
            ++i;
        } else {
            out.push_back(characterStroke(c));
            ++i;
        }
    }
    return out;
}

} // namespace core

void API_Tasten_Senden(const QString& sTasten)
{
    for (const auto& k : core::keyStrokes(sTasten)) {
        // The focus is looked up for each key, because an earlier key such as Tab may have moved
        // it. Once no widget has the focus, the remaining keys are dropped.
        QWidget* target = QApplication::focusWidget();
        if (!target)
            return;
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
        // sendEvent delivers before it returns, so the event may live on the stack. A press can
        // move the focus, and the release follows it to the new widget.
        QCoreApplication::sendEvent(target, &press);
        if (QWidget* after = QApplication::focusWidget())
            target = after;
        QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, k.text);
        QCoreApplication::sendEvent(target, &release);
    }
}

// ---- files ----

namespace {

// With undo the file goes to the trash or stays where it is, and the player hears why.
bool deleteOne(const QString& sLokal, bool logUndo)
{
    if (!logUndo)
        return QFile::remove(sLokal);
    const platform::TrashResult result = platform::moveToTrash(sLokal);
    if (result == platform::TrashResult::Done)
        return true;
    if (result == platform::TrashResult::Missing)
        return false;
    // With NoTrash, an empty folder path means there is no place for a trash at all, while a path
    // names the folder that could not be made. The other failures report that the file did not
    // arrive.
    const QString trash = platform::homeTrashFolder();
    const QString cause = result != platform::TrashResult::NoTrash ? QStringLiteral("Die Datei ist nicht im Papierkorb angekommen.")
                        : trash.isEmpty() ? QStringLiteral("Es gibt keinen Ordner für den Papierkorb.")
                                          : QStringLiteral("Der Papierkorb ") + platform::displayPath(trash)
                                                + QStringLiteral(" fehlt und lässt sich nicht anlegen.");
    yvMsgBoxText(QStringLiteral("Die Datei ") + platform::displayPath(sLokal) + QStringLiteral(" wurde nicht gelöscht:\r\n") + cause
                     + QStringLiteral("\r\n\r\nSie bleibt an ihrem Platz."),
                 vbOKOnly | vbExclamation, QStringLiteral("Löschen nicht möglich"));
    return false;
}

// A pattern deletes files the caller never named; its folder may be built from settings
// or file contents, so it has to lie in the program folder. Compared on the folders with
// every link followed: a folder link inside the program folder may lead out of it (a file
// that is a link is removed as the link).
bool insideProgramFolder(const QString& sLokal)
{
    const QString sOrdner = QFileInfo(QFileInfo(sLokal).absolutePath()).canonicalFilePath();
    const QString sProgramm = QFileInfo(platform::resolvePath(platform::programFolder())).canonicalFilePath();
    if (sOrdner.isEmpty() || sProgramm.isEmpty())
        return false;
    // The slash keeps out a neighbour with the same beginning: for /opt/kv the folder
    // /opt/kv2/data does not match, /opt/kv/data does.
    return sOrdner == sProgramm || sOrdner.startsWith(sProgramm + u'/');
}

// Deletes one path, or the files (never folders) directly in the folder of a pattern
// ("*", "?" in the last component). `logFehltOk`: a plain path naming no file counts as done.
bool deletePathOrPattern(const QString& sPfad, bool logUndo, bool logFehltOk)
{
    if (sPfad.isEmpty())
        return false;
    const bool wildcard = sPfad.contains(u'*') || sPfad.contains(u'?');
    if (!wildcard) {
        if (!platform::fileExists(sPfad))
            return logFehltOk;
        return deleteOne(platform::resolvePath(sPfad), logUndo);
    }
    const QStringList files = platform::listMatchingFiles(sPfad);
    if (files.isEmpty())
        return false;
    bool ok = true;
    // The deletion stands before ok in the chain, so a failure does not stop the remaining files.
    // One failure, or one file outside the program folder, makes the whole result false.
    for (const QString& f : files)
        ok = insideProgramFolder(f) && deleteOne(f, logUndo) && ok;
    return ok;
}

void deleteFinished(bool* logAbgebrochen)
{
    // Nothing here can be cancelled, so the flag is false whatever the deletion gave.
    if (logAbgebrochen)
        *logAbgebrochen = false;
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace

bool API_FUNC_logDateien_Loeschen(const QString& sPfad, bool logUndo, bool, bool, bool, bool, QWidget*,
                                  bool* logAbgebrochen)
{
    const bool ok = deletePathOrPattern(sPfad, logUndo, false);
    deleteFinished(logAbgebrochen);
    return ok;
}

bool API_FUNC_logDateien_Loeschen(const QStringList& sPfade, bool logUndo, bool, bool, bool, bool, QWidget*,
                                  bool* logAbgebrochen)
{
    bool ok = !sPfade.isEmpty();
    // Empty entries are skipped and count as done, so a list of nothing but empty strings gives
    // true, an empty list false. Each entry is tried even after an earlier failure.
    for (const QString& s : sPfade)
        if (!s.isEmpty())
            ok = deletePathOrPattern(s, logUndo, true) && ok;
    deleteFinished(logAbgebrochen);
    return ok;
}

void API_Warten(int lMillisekunden)
{
    platform::pause(lMillisekunden);
}

bool API_FUNC_logDatei_In_Verwendung(const QString& sPfad)
{
    QFile file(platform::resolvePath(sPfad));
    // Probe for write access without truncating: an existing file keeps its content; a new
    // one is created for the probe and removed again.
    const bool logNeu = !file.exists();
    // Opening creates a missing file, which is why logNeu is taken before it and later decides on
    // the removal.
    if (file.open(QIODevice::ReadWrite)) {
        file.close();
        const bool logFrei = file.error() == QFileDevice::NoError;
        if (logNeu)
            file.remove();
        if (logFrei)
            return false;
    }
    // Reached on every failure to open, so missing rights or a missing folder bring the same
    // message as a file in use.
    yvMsgBoxText(QStringLiteral("Bitte stellen Sie sicher, dass die Datei '") + platform::displayPath(sPfad) +
                 QStringLiteral("' nicht in Verwendung ist!"));
    return true;
}

namespace core {

bool componentFileCurrent(const QString& sPfad, const QString& sDateiname, const QDate& dtErforderlich)
{
    const QFileInfo info(sPfad);
    if (!info.exists()) {
        yvMsgBoxText(QStringLiteral("Die Komponente ") + sDateiname +
                         QStringLiteral(" ist nicht im Windows-Systemverzeichnis vorhanden!"),
                     vbOKOnly, QStringLiteral("Fehlende Komponente"));
        return false;
    }
    const QDate dtDatei = info.lastModified().date();
    // daysTo counts from the file's date to the required one: 09.03. against 10.03. gives 1 and is
    // too old, the same day gives 0 and passes. An invalid date on either side also gives 0 and
    // passes.
    if (dtDatei.daysTo(dtErforderlich) > 0) {
        const QString sText =
            QStringLiteral("Die Komponente ") + sDateiname + QStringLiteral(" ist älter als der ") +
            dtErforderlich.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("\r\n\r\n") +
            QStringLiteral("Am einfachsten führen Sie das aktuelleste Komponenten-Setup durch. So gehts:\r\n") +
            QStringLiteral("Mit dem Windows-Explorer im Ordner '..\\KelvoraIII\\sevTools\\' das Programm\r\n") +
            QStringLiteral("'kv3setup-sevtools-2023-03-10.exe' mit der rechten Maustaste anklicken und dann\r\n") +
            QStringLiteral("im dadurch aufscheinenden Kontext-Menü 'Als Administrator ausführen' auswählen und\r\n") +
            QStringLiteral("das Setup durchführen.");
        yvMsgBoxText(sText, vbOKOnly, QStringLiteral("Eine neuere Version ist verfügbar"), QString(), 0, 0, QString(),
                     -2, 20);
        return false;
    }
    return true;
}

} // namespace core

bool API_FUNC_logKomponenteAktuell(const QString& sDateiname, const QDate& dtErforderlich)
{
    // The control kit the program was written for is built into the program file; there is no
    // Windows system folder, so no "sysWOW64\" copy to prefer either.
    static const QStringList kBuiltIn = {
        QStringLiteral("sevclb30.ocx"),  QStringLiteral("sevcmd4.ocx"),   QStringLiteral("sevdatagrid3.ocx"),
        QStringLiteral("sevein20.ocx"),  QStringLiteral("sevimlib2.dll"), QStringLiteral("sevmail32.ocx"),
        QStringLiteral("sevpopup2.dll"), QStringLiteral("sevxpctl.ocx")};
    // Built in means always current: a file date (a packager's or a copy's) must never stop the start.
    if (kBuiltIn.contains(sDateiname, Qt::CaseInsensitive))
        return true;
    return core::componentFileCurrent(API_FUNC_sSystemOrdner() + sDateiname, sDateiname, dtErforderlich);
}

// ---- text ----

void API_Strings_Tauschen(QString& s1, QString& s2)
{
    s1.swap(s2);
}

void API_Text_Gedreht_Ausgeben(QPainter& dev, double x, double y, double dWinkel, const QString& sText,
                               std::optional<double> dGroesse, std::optional<bool> logFett,
                               std::optional<bool> logKursiv, std::optional<bool> logUnterstrichen,
                               const QString& sSchriftart)
{
    QFont font = dev.font();
    if (dGroesse && *dGroesse > 0)
        font.setPointSizeF(*dGroesse);
    if (logFett)
        font.setWeight(*logFett ? QFont::Bold : QFont::Normal);
    if (logKursiv)
        font.setItalic(*logKursiv);
    if (logUnterstrichen)
        font.setUnderline(*logUnterstrichen);
    if (!sSchriftart.isEmpty())
        font.setFamily(sSchriftart.left(32));
    const double angle = std::isfinite(dWinkel) ? dWinkel : 0.0;
    dev.save();
    dev.setFont(font);
    // Moving before turning makes (x, y) the pivot: at 90 degrees the text runs upwards from that
    // point. save and restore keep the font and the transformation away from later drawing.
    dev.translate(x, y);
    dev.rotate(-angle); // counter-clockwise as on screen
    // drawText places the baseline, so the ascent moves the text down until its top edge meets (x,
    // y). The metrics come from the target device, whose resolution may differ from the screen's.
    dev.drawText(QPointF(0, QFontMetricsF(font, dev.device()).ascent()), sText);
    dev.restore();
}

namespace {

template <typename Container>
void sortStringsIgnoringCase(Container& a, int iErster, int iLetzter)
{
    const int n = int(a.size());
    // Bounds are settled before the sort: with 5 strings, -1 and 9 become 0 and 4. An empty array
    // or a first bound behind the last returns untouched.
    const int first = iErster < 0 ? 0 : iErster;
    const int last = iLetzter < 0 ? n - 1 : std::min(iLetzter, n - 1);
    if (first >= n || last < first)
        return;
    // Strings differing only in case compare as equal, so their order among themselves is left to
    // quickSort.
    core::quickSort(a, first, last,
                  [](const QString& x, const QString& y) { return QString::compare(x, y, Qt::CaseInsensitive) < 0; },
                  [](int lo, int hi) { return (lo + hi) / 2; });
}

} // namespace

void API_StringArray_Sortieren(std::span<QString> sArray, int iErster, int iLetzter)
{
    sortStringsIgnoringCase(sArray, iErster, iLetzter);
}

void API_StringArray_Sortieren(QStringList& sArray, int iErster, int iLetzter)
{
    sortStringsIgnoringCase(sArray, iErster, iLetzter);
}

QString API_FUNC_sErsetzen(const QString& sText, const QString& sSuchen, const QString& sErsetzen, int lStart,
                           int lAnzahl, int iVergleich)
{
    if (sSuchen.isEmpty() || lAnzahl == 0)
        return sText;
    const Qt::CaseSensitivity cs = iVergleich == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // Values below 1 act as 1. A start beyond the text finds nothing and returns the text
    // unchanged.
    const qsizetype start = std::max(lStart, 1) - 1;
    qsizetype pos = sText.indexOf(sSuchen, start, cs);
    if (pos < 0)
        return sText;
    QString result;
    result.reserve(sText.size() + (sErsetzen.size() > sSuchen.size() ? 16 * (sErsetzen.size() - sSuchen.size()) : 0));
    qsizetype copied = 0;
    int done = 0;
    // The search runs over the original text, so a replacement that contains the search text is
    // not replaced again. For "aXbXc" with "X" to "--" from position 3, it finds index 3, copies
    // "aXb", adds "--" and goes on at 4, giving "aXb--c"; text before the start is kept.
    while (pos >= 0 && (lAnzahl < 0 || done < lAnzahl)) {
        result.append(QStringView(sText).mid(copied, pos - copied));
        result.append(sErsetzen);
        copied = pos + sSuchen.size();
        ++done;
        pos = sText.indexOf(sSuchen, copied, cs);
    }
    result.append(QStringView(sText).mid(copied));
    return result;
}
