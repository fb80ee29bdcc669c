/*
 * Turns windows, dates, numbers and arrays into plain text, and reads numbers and week codes back
 * out of text. The snapshot functions walk a window's widget tree recursively, let isInput decide
 * where to stop, and leave appendValues to write the values. The tolerant number conversions go
 * through an optional and end in 0 on failure, while the two amount readers end in core::CDbl.
 * Both functions that write doubles try core::hundredthsWithComma first and take the slower route
 * when it returns -1. Number symbols, game numbers and bet-type data are read from shared globals,
 * so results depend on what these hold at the time of the call.
 */
#include "core/utilities.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/main_state.h"
#include "core/startup_tables.h"
#include "core/typed_names.h"
#include "widgets/data_grid.h"
#include "platform/path_resolver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QMetaProperty>
#include <QWidget>

// ---- input snapshots ----

namespace {

// Input controls: text boxes, spin and combo boxes, checkable buttons (option buttons,
// check boxes), grids, and the program's own controls that name their value as their
// user property. Frames are containers, never inputs.
bool isInput(const QWidget* w)
{
    // QGroupBox has a user property of its own (checked), so a derived group box with its own
    // class name would pass the last test below and the inputs inside it would be skipped.
    if (qobject_cast<const QGroupBox*>(w))
        return false;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->isCheckable();
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w))
        return true;
    // Qt's own remaining classes are left out by their leading Q, even those with a user property
    // such as QSlider. A new control of the program is picked up once it declares a user property
    // and its class name does not start with Q.
    const char* cls = w->metaObject()->className();
    return cls[0] != 'Q' && w->metaObject()->userProperty().isValid();
}

void appendValues(const QWidget* w, QStringList& out)
{
    // A check box is a QAbstractButton too, so it has to be tested first to get its three-state
    // number instead of Wahr or Falsch.
    if (const auto* cb = qobject_cast<const QCheckBox*>(w)) {
        // The numbers differ from Qt's enum: Qt::Checked (2) is written as 1 and
        // Qt::PartiallyChecked (1) as 2.
        out << QString::number(int(cb->checkState()) == Qt::Checked ? 1 : (cb->checkState() == Qt::Unchecked ? 0 : 2));
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        out << (b->isChecked() ? QStringLiteral("Wahr") : QStringLiteral("Falsch"));
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
        const QAbstractItemModel* m = view->model();
        if (!m)
            return;
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                // A check-box cell has no text: its state is its value.
                const QModelIndex cell = m->index(r, c);
                const QVariant text = cell.data(Qt::DisplayRole);
                const QVariant check = cell.data(Qt::CheckStateRole);
                out << (!text.isValid() && check.isValid() ? QString::number(check.toInt() == Qt::Checked ? 1 : 0)
                                                           : text.toString());
            }
    } else {
        // The user property is the value a control edits: the text of a line edit, the current
        // text of a combo box.
        out << w->metaObject()->userProperty().read(w).toString();
    }
}

QList<QWidget*> childWidgets(const QWidget* w)
{
    // Direct children only, because the callers descend by themselves; a full search would also
    // return the line edit inside a spin box.
    return w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// All inputs below `w` in creation order; an input's own inner widgets are not visited.
void collectAll(const QWidget* w, QStringList& out)
{
    for (const QWidget* child : childWidgets(w)) {
        if (isInput(child))
            appendValues(child, out);
        else
            collectAll(child, out);
    }
}

// A plain container (the picture boxes of the layouts): not a frame with a caption and no
// control of its own kind.
bool isPlainContainer(const QWidget* w)
{
    // The exact class name is compared because a cast to QFrame would also accept its subclasses,
    // such as QLabel.
    const QByteArray cls = w->metaObject()->className();
    return cls == "QWidget" || cls == "QFrame";
}

// Like collectAll, each input under its name path; unnamed containers add nothing to the path.
void collectKeyed(const QWidget* w, const QString& path, InputState& out)
{
    for (const QWidget* child : childWidgets(w)) {
        const QString name = child->objectName();
        if (!isInput(child)) {
            // A box "page" holding an edit "name" gives the key "/page/name". Inputs in unnamed
            // containers share the path of the next named one above, so equal names can meet
            // there.
            collectKeyed(child, name.isEmpty() ? path : path + u'/' + name, out);
            continue;
        }
        const QString key = path + u'/' + (name.isEmpty() ? QString::fromLatin1(child->metaObject()->className()) : name);
        QString unique = key;
        // Equal keys are numbered in the order they are met: "/name", "/name#2", "/name#3".
        // Without the suffix, the values of several inputs would run together in one list.
        for (int n = 2; out.contains(unique); ++n)
            unique = key + u'#' + QString::number(n);
        // out[unique] creates the entry even when nothing is appended, so a grid without a model
        // still appears, with an empty list.
        appendValues(child, out[unique]);
    }
}

} // namespace

QString YV_FUNC_sEingabenStand(QWidget* frm)
{
    if (!frm)
        return QString();
    QStringList values;
    collectAll(frm, values);
    return values.join(u';');
}

InputState captureInputState(QWidget* frm)
{
    InputState values;
    if (frm)
        collectKeyed(frm, QString(), values);
    return values;
}

QString YV_FUNC_sEingabenStand_Direkt(QWidget* frm, QWidget* container)
{
    if (!frm || !container)
        return QString();
    QStringList values;
    for (const QWidget* child : childWidgets(container)) {
        if (isInput(child)) {
            appendValues(child, values);
        } else if (isPlainContainer(child)) {
            // The search ends at this level: a plain container inside another plain container is
            // not entered.
            for (const QWidget* inner : childWidgets(child))
                if (isInput(inner))
                    appendValues(inner, values);
        }
    }
    return values.join(u';');
}

// ---- dates ----

QString YV_FUNC_sJahrWoche(const QDate& dt)
{
    QDate d = dt;
    // Tuesday lies in the same ISO week as the Monday before it, so this step leaves the week
    // number unchanged.
    if (d.dayOfWeek() == Qt::Monday)
        d = d.addDays(1);
    const int iWoche = d.weekNumber();
    // Around New Year the calendar year can differ from the year the week belongs to. 01.01.2021
    // is in week 53, and six days back is 26.12.2020, so 2020; 31.12.2024 is in week 1, and six
    // days on is 06.01.2025, so 2025. An invalid date ends as "000000".
    const int iJahr = iWoche >= 10 ? d.addDays(-6).year() : d.addDays(6).year();
    return QStringLiteral("%1%2").arg(iJahr, 4, 10, QChar(u'0')).arg(iWoche, 2, 10, QChar(u'0'));
}

QString YV_FUNC_sJJJJ_WW_Aus_Text(const QString& sText)
{
    const qsizetype slash = sText.indexOf(u'/');
    if (slash >= 0) {
        // Two characters are needed before the slash, so "5/2023" gives the empty text and is not
        // passed on to the search for a year below.
        if (slash < 2)
            return QString();
        return sText.mid(slash + 1, 4) + u'-' + sText.mid(slash - 2, 2);
    }
    // Years are tried in ascending order, so with several in the text the smallest wins, not the
    // leftmost. Seven characters are taken from there, fewer if the text ends earlier.
    for (int iJahr = 2004; iJahr <= 2030; ++iJahr) {
        const qsizetype pos = sText.indexOf(QString::number(iJahr));
        if (pos >= 0)
            return sText.mid(pos, 7);
    }
    return QString();
}

int YV_FUNC_iBundeslandNr(const QString& sBundesland)
{
    if (!g_WETTART_logDeutsch)
        return 0;
    for (int i = 1; i <= 16; ++i)
        if (QString::compare(g_DRUCKEN_sBundesland[i], sBundesland, Qt::CaseInsensitive) == 0)
            return i;
    return 1;
}

QString YV_FUNC_sText_Wiederholen(int nAnzahl, const QString& sText)
{
    if (nAnzahl <= 0 || sText.isEmpty())
        return QString();
    return sText.repeated(nAnzahl);
}

void YV_Mauszeiger_Zuruecksetzen(QWidget* frm)
{
    if (!frm)
        return;
    // unsetCursor makes a widget use its parent's pointer again. A child with a pointer of its own
    // would keep it, hence the loop over all descendants.
    frm->unsetCursor();
    for (QWidget* w : frm->findChildren<QWidget*>())
        w->unsetCursor();
}

namespace core {

void reportArrayDimensions()
{
    yvMsgBoxText(QStringLiteral("YV_FUNC_sMultiDimensionalesArray_To_String"));
}

} // namespace core

// ---- game numbers ----

void YV_Spielnummern_Vorbelegen()
{
    // Only the first entry is tested: once it is set, the whole list counts as filled and stays.
    // The limit of 15 keeps the index within the games the list holds.
    if (g_SPIELPLAN_sSpielnummer[1].isEmpty())
        for (int i = 1; i <= std::min(g_WETTART_iAnzHauptspiele, 15); ++i)
            g_SPIELPLAN_sSpielnummer[i] = QString::number(i);
    // This stands outside the test above, so it also replaces numbers already loaded for games 14
    // and 15.
    if (g_WETTART_sWettartKZ == QLatin1String("DE15")) {
        g_SPIELPLAN_sSpielnummer[14] = QStringLiteral("H");
        g_SPIELPLAN_sSpielnummer[15] = QStringLiteral("G");
    }
}

void YV_Grid_Spielzeilen_Fuellen(widgets::DataGrid* grid, bool logVerbergen)
{
    YV_Spielnummern_Vorbelegen();
    const int iLetztes = std::min(g_WETTART_iLetzteSpielNr, 15);
    // Must be read before rows are added: game i then lies in row iVorher + i. With no rows before
    // and 13 main games, games 14 and 15 are rows 14 and 15.
    const int iVorher = grid->gridRowCount();
    for (int i = 1; i <= iLetztes; ++i)
        grid->setRowLabel(grid->addRow(), g_SPIELPLAN_sSpielnummer[i]);
    const QColor titel = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    for (int i = g_WETTART_iAnzHauptspiele + 1; i <= iLetztes; ++i) {
        const int z = iVorher + i;
        grid->setRowLabelBold(z, true);
        grid->setRowLabelBackColor(z, titel);
        if (logVerbergen)
            for (int c = 1; c <= grid->gridColumnCount(); ++c)
                grid->setCellHidden(z, grid->columnKey(c), true);
    }
}

// ---- file names and folders ----

QString YV_FUNC_sDateiname(const QString& sPfad)
{
    return core::storedName(platform::fileNameOf(sPfad));
}

QString YV_FUNC_sOhneEndung(const QString& sDatei)
{
    const qsizetype dot = sDatei.lastIndexOf(u'.');
    return core::storedName(dot < 0 ? sDatei : sDatei.left(dot));
}

QString YV_FUNC_sOrdner(const QString& sPfad)
{
    const platform::PathParts parts = platform::splitPath(sPfad);
    // A dot in the last part marks it as a file name. Without one the path is taken for a folder
    // and returned whole, as is a bare file name with no folder.
    if (!parts.folder.isEmpty() && parts.name.contains(u'.'))
        return parts.folder;
    return sPfad;
}

// ---- numbers ----

double YV_FUNC_dZahl_Aus_Text(const QString& sText)
{
    QString s = sText;
    // The grouping symbol must go first, since afterwards "." and "," both become the decimal
    // symbol. With "." as grouping, "1.234,5" would otherwise turn into "1,234,5". With "'" as
    // grouping and "." as decimal symbol, "1'234,50" becomes "1234.50".
    if (!g_YV_sTausenderzeichen.isEmpty())
        s.remove(g_YV_sTausenderzeichen);
    s.remove(u'\'');
    s.replace(u'.', g_YV_sDezimalzeichen);
    s.replace(u',', g_YV_sDezimalzeichen);
    return YV_FUNC_dBetrag_Aus_Text(s);
}

double YV_FUNC_dBetrag_Aus_Text(const QString& sText)
{
    QString s = sText;
    s.remove(u' ');
    // Tested before the symbols are removed: blanks alone give 0, but a lone "€" reaches
    // core::CDbl as an empty text.
    if (s.isEmpty())
        return 0.0;
    s.remove(QStringLiteral("€"));
    s.remove(QStringLiteral("Fr"));
    s.remove(u'%');
    return core::CDbl(s);
}

int YV_FUNC_iCIntOhneFehler(double dWert)
{
    return core::CIntChecked(dWert).value_or(0);
}

int YV_FUNC_iCIntOhneFehler(const QString& sWert)
{
    const auto d = core::parseInForce(sWert);
    return d ? YV_FUNC_iCIntOhneFehler(*d) : 0;
}

int YV_FUNC_nCLngOhneFehler(double dWert)
{
    return core::CLngChecked(dWert).value_or(0);
}

int YV_FUNC_nCLngOhneFehler(const QString& sWert)
{
    const auto d = core::parseInForce(sWert);
    return d ? YV_FUNC_nCLngOhneFehler(*d) : 0;
}

namespace {

std::optional<double> variantNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QString:
        return core::parseInForce(v.toString());
    case QMetaType::Bool:
        return v.toBool() ? -1.0 : 0.0;
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    }
}

} // namespace

int YV_FUNC_iCIntOhneFehler(const QVariant& vWert)
{
    const auto d = variantNumber(vWert);
    return d ? YV_FUNC_iCIntOhneFehler(*d) : 0;
}

int YV_FUNC_nCLngOhneFehler(const QVariant& vWert)
{
    const auto d = variantNumber(vWert);
    return d ? YV_FUNC_nCLngOhneFehler(*d) : 0;
}

int core::hundredthsWithComma(double dWert, char* out)
{
    // Str writes such a value as the digits of its whole hundredths, trailing zeros dropped,
    // with the decimal symbol before the last two. Removing the grouping symbol leaves that
    // text as it is when the symbol is none of its characters; the decimal symbol then becomes
    // the ",".
    const QString& dec = g_YV_sDezimalzeichen;
    const QString& grouping = g_YV_sTausenderzeichen;
    const auto ownSymbol = [](QChar c) { return !(c >= u'0' && c <= u'9') && c != u'-'; };
    // Each symbol must differ from digits, the minus sign and the other symbol; otherwise removing
    // or replacing it would change more than the separators, and the short route would give a
    // different text.
    if (dec.size() != 1 || !ownSymbol(dec.front()) || grouping.size() > 1 ||
        (grouping.size() == 1 && (!ownSymbol(grouping.front()) || grouping == dec)))
        return -1;
    const double a = std::fabs(dWert);
    // Written as a negation so that NaN is turned away too. The limit also bounds the buffers: the
    // longest text, "-999999999999,99", has 16 characters. No terminating zero is written, so
    // callers must use the returned length.
    if (!(a < 1e12))
        return -1;
    const long long hundredths = std::llround(a * 100.0);
    // Dividing back shows whether the value really is whole hundredths: 2.35 gives 235 and returns
    // to 2.35, while 2.345 does not return and is refused.
    if (double(hundredths) / 100.0 != a)
        return -1;
    int n = 0;
    if (hundredths != 0 && dWert < 0)
        out[n++] = '-';
    char whole[16];
    int w = 0;
    // Digits are gathered from the last to the first and reversed below. The test w == 0 forces
    // one pass, so 0.5 gets its leading "0".
    for (long long v = hundredths / 100; w == 0 || v != 0; v /= 10)
        whole[w++] = char('0' + v % 10);
    while (w > 0)
        out[n++] = whole[--w];
    const int cents = int(hundredths % 100);
    // -12.5 has 1250 hundredths: whole part 12, cents 50, text "-12,5". Cents of 5 give ",05", and
    // a whole number gets no comma.
    if (cents != 0) {
        out[n++] = ',';
        out[n++] = char('0' + cents / 10);
        if (cents % 10 != 0)
            out[n++] = char('0' + cents % 10);
    }
    return n;
}

QString YV_FUNC_sDouble_Mit_Komma(double dWert)
{
    char text[24];
    if (const int n = core::hundredthsWithComma(dWert, text); n >= 0)
        return QString::fromLatin1(text, n);
    QString s = core::Str(dWert);
    // Grouping is removed before the decimal symbol is replaced. With "," as grouping and "." as
    // decimal symbol, the other order would turn "0.125" into "0,125" and then "0125".
    if (!g_YV_sTausenderzeichen.isEmpty())
        s.remove(g_YV_sTausenderzeichen);
    if (!g_YV_sDezimalzeichen.isEmpty())
        s.replace(g_YV_sDezimalzeichen, QStringLiteral(","));
    return s;
}

QString YV_FUNC_sDoubleArray_Als_Text(std::span<const double> dArray)
{
    QString s;
    s.reserve(qsizetype(dArray.size()) * 8);
    for (const double d : dArray) {
        // The stack buffer spares a temporary QString for each ordinary value. {1.5, 2} gives
        // "1,5;2;", and an empty span the empty text.
        char text[24];
        if (const int n = core::hundredthsWithComma(d, text); n >= 0)
            s += QLatin1String(text, n);
        else
            s += YV_FUNC_sDouble_Mit_Komma(d);
        s += u';';
    }
    return s;
}

namespace core {

QString semicolonText(const std::function<QString(int)>& element, int iVon, int iBis, const QString& sFueller)
{
    // The leading semicolons keep element i at field i, counted from 0, when the text is split at
    // ";". From 2 to 3 with "a" and "b" gives ";;a;b;". If iBis is below iVon, only these
    // semicolons remain.
    QString s(std::max(iVon, 0), u';');
    for (int i = iVon; i <= iBis; ++i) {
        const QString sElement = element(i);
        s += (sElement.isEmpty() && !sFueller.isEmpty() ? sFueller : sElement) + u';';
    }
    return s;
}

} // namespace core

QString YV_FUNC_sArray_Als_Semikolontext(std::span<const QString> sArray, int, int, int iVon, int iBis,
                                         const QString& sFueller)
{
    // An index outside the array counts as an empty element, so it gets the filler if there is
    // one, and the text keeps its number of fields.
    return core::semicolonText(
        [&](int i) { return i >= 0 && i < int(sArray.size()) ? sArray[i] : QString(); }, iVon, iBis, sFueller);
}
