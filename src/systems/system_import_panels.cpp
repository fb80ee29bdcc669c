/*
 * Builds the widgets of the system import window and does the work tied directly to them: listing
 * and deleting files, showing text, counting rows and keeping the import table. The panels do not
 * call one another; clicks and edits go out as signals, and the state of the buttons comes back
 * through setters. Rows reach ImportTable::add(), which turns duplicates away, and signs() and
 * replace() hand its rows out and take them back in the same order. The preview and import grids
 * hold no rows themselves but read a vector through a pointer, so that vector must outlive the
 * display and be shown again after a change.
 */
#include "systems/system_import_panels.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "systems/file_row_markers.h"
#include "systems/grid_columns.h"
#include "systems/panel_kit.h"
#include "systems/system_editor_grid.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/popup_menu.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"
#include "tipplan/system_file.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace systems {

using panel::bare;
using panel::hint;
using panel::named;

namespace {

// Used twice: for the column at construction and as the width it is fitted to after a listing.
constexpr int kNameTwips = 2965; // the file list's name column

// The order of the addColumn calls fixes the column numbers that showRowsOf() writes to: 1 is the
// running number, 2 a narrow spacer, 3 to 17 the fifteen signs and 18 the row number. A column
// added or moved here needs the same change there.
void setUpSignColumns(widgets::DataGrid* g)
{
    g->addColumn(columns::kReihennr, QStringLiteral("Reihe"), 800, widgets::ColumnKind::Text, Qt::AlignCenter);
    g->addColumn(columns::kZW0, QString(), 90);
    // The headings keep just the last digit, so way 10 reads "0" and way 15 reads "5".
    for (int i = 1; i <= 15; ++i)
        g->addColumn(widgets::ColumnKey::numbered(u"System", i), QString::number(i % 10), 210, widgets::ColumnKind::Text, Qt::AlignCenter);
    g->addColumn(columns::kPosNr, QStringLiteral("PosNr"), 900, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
}

// The rows of a vector shown on demand.
void showRowsOf(widgets::DataGrid* g, const std::vector<ImportRow>* rows)
{
    // The function given to the grid captures the pointer, not the rows, while the row count is
    // fixed at this moment. A vector that grows or shrinks must therefore be passed in again, and
    // it must stay alive as long as the grid may ask for cells.
    g->setVirtualRows(int(rows->size()), [rows, g](int r, std::vector<widgets::GridCell>& cells) {
        // Rows are numbered from 1. A number beyond the vector leaves its cells blank, which also
        // covers the moment between shortening the vector and showing it again. The highest cell
        // written is 18, hence at least 19 entries.
        if (r < 1 || r > int(rows->size()) || cells.size() < 19)
            return;
        // A search reads one column of many rows: only that cell is filled.
        const int only = g->gridModel()->searchColumn();
        // A search column of 0 means that no single column is asked for, and the whole row is
        // filled.
        const auto wanted = [only](int c) { return only == 0 || only == c; };
        const auto& row = (*rows)[std::size_t(r - 1)];
        if (wanted(1))
            cells[1].text = core::Format(r, u"#,##0");
        // Sign i stands in column i + 2, so the first sign goes to cell 3 and the fifteenth to
        // cell 17. A system with 11 ways leaves cells 14 to 17 empty.
        for (int i = 1; i <= 15; ++i)
            if (wanted(i + 2))
                cells[std::size_t(i + 2)].text = i <= row.signs.size() ? QString(row.signs[i - 1]) : QString();
        // This is the number stored with the row, which identifies its signs; column 1 merely
        // counts the position in the table and changes when rows above it are removed.
        if (wanted(18))
            cells[18].text = QString::number(row.nr);
    });
    g->widenColumnsToContents();
}

// The file list's caption by import kind.
QString fileListCaption(ImportKind kind)
{
    // None leaves the switch and gets the caption after it. There is no default case, so a
    // compiler can warn when a new kind is added without a caption.
    switch (kind) {
    case ImportKind::Txt:
        return QStringLiteral("Import aus TXT-Dateien (ohne Kommatrennung)");
    case ImportKind::Csv:
        return QStringLiteral("Import aus CSV-Dateien (mit Kommatrennung)");
    case ImportKind::Ksw:
        return QStringLiteral("Import aus KSW-Dateien (Spezialformat)");
    case ImportKind::None:
        break;
    }
    return QStringLiteral("Kein Import gewünscht");
}

} // namespace

// ---- kind, ways and folder ----

ImportSourceBar::ImportSourceBar(QWidget* parent) : QWidget(parent)
{
    auto* top = bare<QHBoxLayout>(this);
    top->addWidget(new QLabel(QStringLiteral("Systemreihen aus Datei importieren:"), this));
    // The index of a button is also the number of its ImportKind, and kind() casts it back.
    // Captions, hints and the enumeration must keep the same order: 0 TXT, 1 CSV, 2 KSW, 3 none.
    const char* kinds[4] = {".TXT", ".CSV", ".KSW", "keine"};
    const char* hints[4] = {"Auswahl von .TXT-Dateien (ohne Kommatrennung)", "Auswahl von .CSV-Dateien (mit Kommatrennung)",
                            "Auswahl von .KSW-Dateien (Kurzschreibweise ohne Kommatrennung)", "Es ist kein Import aus Dateien vorgesehen"};
    for (int i = 0; i <= 3; ++i) {
        auto* o = named(new QRadioButton(QString::fromLatin1(kinds[i]), this), QStringLiteral("optTippArt%1").arg(i));
        optTippArt_.set(i, o);
        top->addWidget(o);
        hint(o, hints[i]);
        // The clicked signal reports the user's click and is not sent by setChecked(), so a
        // selection made by the program stays silent. It does come again when the button already
        // chosen is clicked once more.
        connect(o, &QRadioButton::clicked, this, &ImportSourceBar::kindClicked);
    }
    optTippArt_(0)->setChecked(true);
    txtAnzWege_ = named(new QSpinBox(this), QStringLiteral("txtAnzWege"));
    top->addWidget(txtAnzWege_);
    top->addWidget(new QLabel(QStringLiteral("Wege"), this));
    txtPfadTXTCSVKSWEinlesen_ = named(new QLineEdit(this), QStringLiteral("txtPfadTXTCSVKSWEinlesen"));
    txtPfadTXTCSVKSWEinlesen_->setReadOnly(true);
    top->addWidget(txtPfadTXTCSVKSWEinlesen_, 1);
    cmdVerzeichnisWechseln_ = named(new QPushButton(QStringLiteral("&Verzeichnis wechseln"), this), QStringLiteral("cmdVerzeichnisWechseln"));
    top->addWidget(cmdVerzeichnisWechseln_);
    cmdDateiLöschen_ = named(new QPushButton(QStringLiteral("Datei löschen"), this), QStringLiteral("cmdDateiLöschen"));
    top->addWidget(cmdDateiLöschen_);
    hint(txtAnzWege_, "Wie viele Wege umfasst das zu importierende System");
    hint(cmdVerzeichnisWechseln_, "Verzeichnis wechseln");
    hint(cmdDateiLöschen_, "Ausgewählte Text-Datei/Dateien löschen");
    // The two signals differ in timing: valueChanged comes with each new value, also one set by
    // the program unless signals are blocked, while editingFinished comes when Enter is pressed or
    // the box loses the focus.
    connect(txtAnzWege_, &QSpinBox::valueChanged, this, &ImportSourceBar::waysChanged);
    connect(txtAnzWege_, &QSpinBox::editingFinished, this, &ImportSourceBar::waysEdited);
    connect(cmdVerzeichnisWechseln_, &QPushButton::clicked, this, &ImportSourceBar::folderClicked);
    connect(cmdDateiLöschen_, &QPushButton::clicked, this, &ImportSourceBar::deleteClicked);
}

// Radio buttons under the same parent exclude one another, so the first checked button is the
// chosen one. The final return is a fallback for the case that no button is checked.
ImportKind ImportSourceBar::kind() const
{
    for (int i = 0; i <= 3; ++i)
        if (optTippArt_(i)->isChecked())
            return ImportKind(i);
    return ImportKind::Txt;
}

// Checking one button unchecks the others, but kindClicked is not emitted. A caller that changes
// the kind this way has to start the follow-up work itself.
void ImportSourceBar::chooseKind(ImportKind kind)
{
    optTippArt_(int(kind))->setChecked(true);
}

int ImportSourceBar::ways() const
{
    return txtAnzWege_->value();
}

// The blocker holds back the spin box's signals until the method ends, so waysChanged is not
// emitted, although the box shows the new number. A value outside the current range is pulled to
// the nearest limit.
void ImportSourceBar::setWaysQuietly(int ways)
{
    const QSignalBlocker quiet(txtAnzWege_);
    txtAnzWege_->setValue(ways);
}

// The range has to be set before the value, because setValue() clamps to the range in force: going
// from a maximum of 10 to 13 with 13 ways, the reverse order would leave 10. The blocker comes
// first because setRange() can change the value too.
void ImportSourceBar::setWaysRange(int maximum, int ways)
{
    const QSignalBlocker quiet(txtAnzWege_);
    txtAnzWege_->setRange(1, maximum);
    txtAnzWege_->setValue(ways);
}

// Signals are not blocked here, unlike in setWaysRange(). If the value lies above the new maximum,
// it is lowered and waysChanged goes out: 13 ways with a new maximum of 11 become 11.
void ImportSourceBar::setWaysMaximum(int maximum)
{
    txtAnzWege_->setMaximum(maximum);
}

void ImportSourceBar::setWaysEnabled(bool on)
{
    txtAnzWege_->setEnabled(on);
}

// The text is for display. The methods that read or delete files get their folder as an argument
// and do not take it from this box.
void ImportSourceBar::showFolder(const QString& shown, bool changeable)
{
    txtPfadTXTCSVKSWEinlesen_->setText(shown);
    cmdVerzeichnisWechseln_->setEnabled(changeable);
}

void ImportSourceBar::setDeleteCommand(const QString& caption, bool enabled)
{
    cmdDateiLöschen_->setText(caption);
    cmdDateiLöschen_->setEnabled(enabled);
}

// ---- file list ----

ImportFileList::ImportFileList(QWidget* parent) : QWidget(parent)
{
    auto* column = bare<QVBoxLayout>(this);
    gridTextdateien_ = named(new widgets::DataGrid(this), QStringLiteral("gridTextdateien"));
    auto* g = gridTextdateien_;
    g->setWindowTitle(QStringLiteral("Übersicht Textdateien"));
    g->addColumn(columns::kTextdatei, QStringLiteral("Name der Textdatei"), kNameTwips);
    g->addColumn(columns::kZW, QStringLiteral("ZW"), 480, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    g->addColumn(columns::kDW, QStringLiteral("DW"), 480, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    g->addColumn(columns::kSatzanzahl, QStringLiteral("Reihen"), 850, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    // Several files can be chosen together; content() and askDelete() both work on the whole
    // choice.
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Sorting can put a file on another row, which is why names are read back from the grid by row
    // number and no separate list in folder order is kept.
    g->setHeaderClickSorting(true);
    g->setTypeAheadSearch(true);
    // Every column shows beside the tables; a longer name widens its column up to the list's width.
    g->widenColumnsToContents(); // the bold headings in the platform's font
    g->keepColumnsInView();
    auto* list = new QHBoxLayout;
    list->setSpacing(0);
    list->addWidget(g, 1);
    LineGridZeile_ = new FileRowMarkers(g, this);
    list->addWidget(LineGridZeile_);
    column->addLayout(list);
    lblHinweisTextDateien_ = named(new QLabel(this), QStringLiteral("lblHinweisTextDateien"));
    lblHinweisTextDateien_->setWordWrap(true);
    lblManuelleEingabeHeadline_ = named(new QLabel(QStringLiteral("Manuelle Eingabe:"), this), QStringLiteral("lblManuelleEingabeHeadline"));
    lblManuelleEingabeText_ = named(new QLabel(QStringLiteral("Zum Start den Schalter \"Reihe anfügen\" klicken. Nach der letzten Kennziffer einer "
                                                              "Tippreihe wird automatisch eine neue Zeile unten angefügt. Zwischendrin kann mit "
                                                              "der Taste \"EINF\" eine Reihe eingefügt werden. Mit der Taste ESC wird der "
                                                              "Editiermodus beendet, leere Zeilen werden gelöscht."), this),
                                    QStringLiteral("lblManuelleEingabeText"));
    lblManuelleEingabeText_->setWordWrap(true);
    column->addWidget(lblHinweisTextDateien_);
    column->addWidget(lblManuelleEingabeHeadline_);
    column->addWidget(lblManuelleEingabeText_);
    hint(g, "Übersichtstabelle aller TXT bzw. CSV-Dateien im ausgewählten Verzeichnis");
    hint(LineGridZeile_, "Position einer ausgewählten Textdatei");
    connect(g, &widgets::DataGrid::currentCellChanged, this, &ImportFileList::currentChanged);
    // The current cell and the selection can change independently, and selectedFiles() depends on
    // both, so both are reported. This connection belongs to the present selection model; giving
    // the grid another model would replace that object and end the connection.
    connect(g->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ImportFileList::selectionChanged);
    connect(LineGridZeile_, &FileRowMarkers::arrowClicked, this, &ImportFileList::arrowClicked);
}

// Reads each matching file in the folder and lists those whose content fits the given number of
// ways; the result is the number of files listed. The folder must end with its separator, because
// the file name is appended directly. A change of kind, ways or folder needs a new call, as
// nothing is kept from the last scan.
int ImportFileList::list(const QString& folder, ImportKind kind, int ways)
{
    auto* g = gridTextdateien_;
    // The loop skips files with continue and has no return, so the lock is lifted after it in each
    // case. A return added in between would leave the grid locked.
    g->setLockUpdate(true);
    g->clearRows();
    g->setWindowTitle(fileListCaption(kind));
    const QString ext = importExtension(kind);
    for (const QString& file : platform::listEntries(folder, QLatin1Char('*') + ext)) {
        const QString path = folder + file;
        const platform::TextRead text = platform::readCp1252File(path);
        if (!text.ok())
            continue; // unreadable files are not listed
        // The scan gets the length in bytes from the file on disk besides the decoded text, as it
        // derives the number of rows from the file length and the line length. The figure shown
        // under "Reihen" is therefore an estimate, not a count.
        const auto scan = scanSystemText(text.text, QFileInfo(platform::resolvePath(path)).size(), ways, kind);
        if (!scan.listed)
            continue;
        const int r = g->addRow();
        // Cuts at the last dot, so "a.b.TXT" is listed as "a.b". content() and askDelete() append
        // the extension of the kind again and must therefore be given the same kind as this
        // listing.
        g->setCellText(r, columns::kTextdatei, file.left(file.lastIndexOf(QLatin1Char('.'))));
        g->setCellText(r, columns::kZW, QString::number(scan.twoWays));
        g->setCellText(r, columns::kDW, QString::number(scan.threeWays));
        g->setCellText(r, columns::kSatzanzahl, core::Format(scan.estimate, u"#,##0"));
    }
    g->setLockUpdate(false);
    g->refresh();
    g->widenColumnsToContents();
    // The counts beside the name stay whole; a longer name is cut (the box above the
    // content shows the chosen file's whole name).
    g->fitColumnIntoView(columns::kTextdatei, widgets::twipsToPixels(kNameTwips));
    // The text is written only for an empty list; when files were found, an older text stays in
    // the hidden label.
    if (g->gridRowCount() == 0)
        lblHinweisTextDateien_->setText(QStringLiteral("Es befinden sich keine ") + ext + QStringLiteral("-Dateien mit genau ")
                                        + QString::number(ways) + QStringLiteral(" Wegen im ausgewählten Verzeichnis"));
    lblHinweisTextDateien_->setVisible(g->gridRowCount() == 0);
    return g->gridRowCount();
}

// The hint goes as well: it speaks of the folder last scanned and would be out of place beside a
// list that was simply emptied.
void ImportFileList::clear()
{
    gridTextdateien_->clearRows();
    lblHinweisTextDateien_->hide();
}

int ImportFileList::count() const
{
    return gridTextdateien_->gridRowCount();
}

// Grid rows count from 1, so the count is itself the number of the last row. For an empty list it
// is 0, which is no file's row.
void ImportFileList::selectLast()
{
    gridTextdateien_->setCurrentCell(count(), columns::kTextdatei);
}

void ImportFileList::clearSelection()
{
    gridTextdateien_->clearSelection();
}

// Gives the chosen rows as grid numbers from 1, in ascending order. When nothing is selected, the
// current row stands in for the selection, so a file that merely holds the cursor counts as
// chosen. The result is empty only when there is no current row either.
std::vector<int> ImportFileList::selectedFiles() const
{
    std::vector<int> chosen;
    // Qt numbers model rows from 0 and the grid from 1, hence the + 1. selectedRows() returns rows
    // that are selected across their full width.
    for (const QModelIndex& i : gridTextdateien_->selectionModel()->selectedRows())
        chosen.push_back(i.row() + 1);
    if (chosen.empty() && gridTextdateien_->currentRowNumber() > 0)
        chosen.push_back(gridTextdateien_->currentRowNumber());
    // Qt does not promise the order of the selected rows. After sorting, files clicked as 5 and
    // then 2 are processed as 2, 5, so the content shown follows the list.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

QString ImportFileList::fileName(int row) const
{
    return gridTextdateien_->cellText(row, columns::kTextdatei);
}

// Reads the chosen files anew and joins their previews in list order. The name is overwritten in
// each pass, so the last file read gives it, followed by the number of the others chosen: with
// three files the box shows the third name and " und 2 weitere Dateien".
ImportFileList::Content ImportFileList::content(const QString& folder, ImportKind kind) const
{
    const std::vector<int> chosen = selectedFiles();
    Content shown;
    for (int r : chosen) {
        const QString name = fileName(r) + importExtension(kind);
        const platform::TextRead text = platform::readCp1252File(folder + name);
        if (!text.ok())
            continue; // a file gone since the listing is skipped
        shown.name = name;
        shown.text += fileContentPreview(name, text.text);
    }
    if (chosen.size() == 2)
        shown.name += QStringLiteral(" und eine weitere Datei");
    else if (chosen.size() > 2)
        shown.name += QStringLiteral(" und %1 weitere Dateien").arg(chosen.size() - 1);
    return shown;
}

// Returns true once the user has confirmed, whatever the single removals gave, and false when
// nothing was chosen or the answer was not yes. The grid is left as it is, so the caller has to
// run list() again to bring it in line with the folder.
bool ImportFileList::askDelete(const QString& folder, ImportKind kind)
{
    const std::vector<int> chosen = selectedFiles();
    if (chosen.empty())
        return false;
    const QString ext = importExtension(kind);
    // This form of the path is for the question alone; the removal below resolves the folder
    // separately.
    const QString shown = platform::displayPath(folder);
    const QString question = chosen.size() == 1
        ? QStringLiteral("Soll die Datei ") + fileName(chosen[0]) + QStringLiteral(" im Verzeichnis:\r\n") + shown
            + QStringLiteral(" wirklich gelöscht werden?")
        : QStringLiteral("Sollen die ") + core::Format(int(chosen.size()), u"#,###") + QStringLiteral(" ausgewählten Dateien im Verzeichnis:\r\n")
            + shown + QStringLiteral(" wirklich gelöscht werden?");
    const QString title = chosen.size() == 1 ? QStringLiteral("Löschen einer Datei - Sicherheitsabfrage")
                                             : QStringLiteral("Löschen mehrerer Dateien - Sicherheitsabfrage");
    // The second button, No, is the default, so pressing Enter on the question deletes nothing.
    if (yvMsgBoxText(question, vbYesNo | vbDefaultButton2, title) != vbYes)
        return false;
    // The grid is not changed inside the loop. The row numbers collected before the question
    // therefore still lead to the same names; removing list rows here would shift the ones that
    // follow.
    for (int r : chosen) {
        // The name comes from the listing of this folder; it never leaves it.
        const QString local = platform::resolveInside(platform::resolvePath(folder), fileName(r) + ext);
        // An empty result means that no path inside the folder could be formed from the name, and
        // the file is passed over.
        if (!local.isEmpty())
            platform::removeFile(local);
    }
    return true;
}

void ImportFileList::showMarkers(bool show)
{
    LineGridZeile_->showMarkers(show);
}

void ImportFileList::showPastedMarker()
{
    LineGridZeile_->showPastedMarker();
}

// Switching the hint on also replaces the grid's caption. Switching it off does not bring the old
// caption back; the next list() sets it for the kind chosen.
void ImportFileList::showManualHint(bool manual)
{
    if (manual)
        gridTextdateien_->setWindowTitle(fileListCaption(ImportKind::None));
    lblManuelleEingabeHeadline_->setVisible(manual);
    lblManuelleEingabeText_->setVisible(manual);
}

// ---- content ----

ImportContentPanel::ImportContentPanel(QWidget* parent) : QWidget(parent)
{
    auto* content = bare<QVBoxLayout>(this);
    txtAktuelleTextDatei_ = named(new QLineEdit(this), QStringLiteral("txtAktuelleTextDatei"));
    txtAktuelleTextDatei_->setReadOnly(true);
    content->addWidget(txtAktuelleTextDatei_);
    cmdVorschauDateiInhalt_ = named(new QPushButton(QStringLiteral("Keine Textdatei ausgewählt"), this), QStringLiteral("cmdVorschauDateiInhalt"));
    cmdVorschauDateiInhalt_->setFocusPolicy(Qt::NoFocus); // a caption bar: no click action
    content->addWidget(cmdVorschauDateiInhalt_);
    txtVorschauDateiInhalt_ = named(new QPlainTextEdit(this), QStringLiteral("txtVorschauDateiInhalt"));
    content->addWidget(txtVorschauDateiInhalt_, 1);
    cmdVorschauDateiInhaltLöschen_ = named(new QPushButton(QStringLiteral("&Löschen"), this), QStringLiteral("cmdVorschauDateiInhaltLöschen"));
    content->addWidget(cmdVorschauDateiInhaltLöschen_);
    // Not "Zwischen- ablage" broken over two lines: the button spans the column and reads whole on one.
    cmdTextAusZwischenAblage_ = named(new QPushButton(QStringLiteral("Aus der Zwischenablage"), this), QStringLiteral("cmdTextAusZwischenAblage"));
    // Not "Inhalt (nach erfolgreicher Prüfung) in die System-Vorschau-Tabelle übertragen": it would widen the window past the screen.
    cmdÜbertragenInVorschauTabelle_ = named(new QPushButton(QStringLiteral("In die Vorschau-Tabelle übertragen"), this),
                                            QStringLiteral("cmdÜbertragenInVorschauTabelle"));
    content->addWidget(cmdTextAusZwischenAblage_);
    content->addWidget(cmdÜbertragenInVorschauTabelle_);
    hint(cmdVorschauDateiInhalt_, "Anzeige der ersten paar Sätze der ausgewählten Textdateien");
    hint(txtVorschauDateiInhalt_, "Anzeige der ersten paar Sätze der ausgewählten Textdateien");
    hint(cmdVorschauDateiInhaltLöschen_, "Löschen der Vorschau und Zwischenablage");
    hint(cmdÜbertragenInVorschauTabelle_, "Prüfen des Datei-Inhalts und bei Richtigkeit übertragen in die Vorschautabelle");
    hint(cmdTextAusZwischenAblage_, "Systemreihen einfügen, die sich aufgrund 'STRG+C' 'in der Zwischenablage befinden");
    // Runs for typed text as well as for text set or cleared by the program. In read-only mode the
    // transfer button is left alone, and setTransferEnabled() decides. The order of calls matters:
    // set the editable state before the text, or the button follows the wrong mode.
    connect(txtVorschauDateiInhalt_, &QPlainTextEdit::textChanged, this, [this] {
        const bool filled = !isEmpty();
        cmdVorschauDateiInhaltLöschen_->setEnabled(filled);
        if (!txtVorschauDateiInhalt_->isReadOnly())
            cmdÜbertragenInVorschauTabelle_->setEnabled(filled);
    });
    connect(cmdVorschauDateiInhaltLöschen_, &QPushButton::clicked, this, &ImportContentPanel::clearClicked);
    connect(cmdTextAusZwischenAblage_, &QPushButton::clicked, this, &ImportContentPanel::clipboardWanted);
    // The widget context ties the paste key to the text box itself, so it is not taken elsewhere
    // in the window. Its signal is the same as that of the clipboard button, which leaves the
    // fetching and checking of the text to one receiver.
    auto* paste = new QShortcut(QKeySequence::Paste, txtVorschauDateiInhalt_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(paste, &QShortcut::activated, this, &ImportContentPanel::clipboardWanted);
    connect(cmdÜbertragenInVorschauTabelle_, &QPushButton::clicked, this, &ImportContentPanel::transferClicked);
}

// Lines come back separated by a bare line feed, even where the text was set with CR LF, so code
// that splits it must not expect CR LF.
QString ImportContentPanel::text() const
{
    return txtVorschauDateiInhalt_->toPlainText();
}

// Tests the raw text, so a single blank or line break already counts as content and enables the
// buttons.
bool ImportContentPanel::isEmpty() const
{
    return text().isEmpty();
}

// Replaces the whole content and drops the undo history. The change handler set up in the
// constructor then adjusts the buttons.
void ImportContentPanel::setText(const QString& text)
{
    txtVorschauDateiInhalt_->setPlainText(text);
}

void ImportContentPanel::clearText()
{
    txtVorschauDateiInhalt_->clear();
}

// Changes the mode but does not re-evaluate the transfer button; that happens with the next change
// of the text or through setTransferEnabled().
void ImportContentPanel::setEditable(bool on)
{
    txtVorschauDateiInhalt_->setReadOnly(!on);
}

void ImportContentPanel::showFileName(const QString& name)
{
    txtAktuelleTextDatei_->setText(name);
}

void ImportContentPanel::setCaption(const QString& caption, bool enabled)
{
    cmdVorschauDateiInhalt_->setText(caption);
    cmdVorschauDateiInhalt_->setEnabled(enabled);
}

// Lasting in read-only mode. While the box is editable, the next change of the text sets the
// button again by whether there is content.
void ImportContentPanel::setTransferEnabled(bool on)
{
    cmdÜbertragenInVorschauTabelle_->setEnabled(on);
}

// ---- editor ----

ImportEditorPanel::ImportEditorPanel(QWidget* parent) : QWidget(parent)
{
    auto* editor = bare<QVBoxLayout>(this);
    cmdÜbertragInEditorTabelle_ = named(new QPushButton(QStringLiteral("Ausgewählte Textdatei\nin Systemeditor übertragen"), this),
                                        QStringLiteral("cmdÜbertragInEditorTabelle"));
    editor->addWidget(cmdÜbertragInEditorTabelle_);
    gridSystemEditor_ = named(new SystemEditorGrid(this), QStringLiteral("gridSystemEditor"));
    editor->addWidget(gridSystemEditor_, 1);
    // Two rows of two, so that the column stays narrow enough for a laptop screen.
    auto* editorCommands = new QGridLayout;
    editor->addLayout(editorCommands);
    cmdEditEinfügen_ = named(new QPushButton(QStringLiteral("Reihe anfügen"), this), QStringLiteral("cmdEditEinfügen"));
    cmdEditLöschen_ = named(new QPushButton(QStringLiteral("Reihen löschen"), this), QStringLiteral("cmdEditLöschen"));
    cmdSystemreihenVorschauLöschen_ = named(new QPushButton(QStringLiteral("&Löschen"), this), QStringLiteral("cmdSystemreihenVorschauLöschen"));
    cmdEditorBeenden_ = named(new QPushButton(QStringLiteral("Editor beenden"), this), QStringLiteral("cmdEditorBeenden"));
    int position = 0;
    // Fills the grid row by row: positions 0 and 1 go to the first row, 2 and 3 to the second,
    // with the remainder giving the column.
    for (auto* b : {cmdEditEinfügen_, cmdEditLöschen_, cmdSystemreihenVorschauLöschen_, cmdEditorBeenden_}) {
        editorCommands->addWidget(b, position / 2, position % 2);
        ++position;
    }
    auto* counts = new QHBoxLayout;
    editor->addLayout(counts);
    txtAnzReihenSystemEditorVollständig_ = named(new widgets::TextBox(this), QStringLiteral("txtAnzReihenSystemEditorVollständig"));
    txtAnzReihenSystemEditorUnvollständig_ = named(new widgets::TextBox(this), QStringLiteral("txtAnzReihenSystemEditorUnvollständig"));
    for (auto* t : {txtAnzReihenSystemEditorVollständig_, txtAnzReihenSystemEditorUnvollständig_}) {
        t->setReadOnly(true);
        counts->addWidget(t);
    }
    // This unit can be set once, since the box shows incomplete rows and nothing else. The other
    // box serves the editor and the preview in turn and gets its unit with each count.
    txtAnzReihenSystemEditorUnvollständig_->setUnitText(QStringLiteral("unvollständig"));
    hint(txtAnzReihenSystemEditorVollständig_, "Anzahl der Systemreihen in der Vorschau-Tabelle");
    hint(cmdSystemreihenVorschauLöschen_, "Löschen der Vorschautabelle");
    connect(gridSystemEditor_, &SystemEditorGrid::rowsChanged, this, &ImportEditorPanel::rowsChanged);
    // A click may change just the selection and no row, but the button for deleting rows depends
    // on the selection, so it is reported like a change of rows.
    connect(gridSystemEditor_, &widgets::DataGrid::cellClicked, this, &ImportEditorPanel::rowsChanged);
    connect(cmdEditEinfügen_, &QPushButton::clicked, this, &ImportEditorPanel::appendClicked);
    // Goes straight to the grid without a question from this panel, whereas clearing the whole
    // editor passes through askClear().
    connect(cmdEditLöschen_, &QPushButton::clicked, gridSystemEditor_, &SystemEditorGrid::deleteSelectedRows);
    connect(cmdSystemreihenVorschauLöschen_, &QPushButton::clicked, this, &ImportEditorPanel::askClear);
    connect(cmdÜbertragInEditorTabelle_, &QPushButton::clicked, this, &ImportEditorPanel::fromFilesClicked);
    connect(cmdEditorBeenden_, &QPushButton::clicked, this, &ImportEditorPanel::finishEditing);
}

void ImportEditorPanel::setFromFilesCommand(bool enabled, bool oneFile)
{
    cmdÜbertragInEditorTabelle_->setEnabled(enabled);
    // Two lines, as the caption wraps on its button: one line would widen the column beyond a laptop screen.
    cmdÜbertragInEditorTabelle_->setText(oneFile ? QStringLiteral("Ausgewählte Textdatei\nin Systemeditor übertragen")
                                                 : QStringLiteral("Ausgewählte Textdateien\nin Systemeditor übertragen"));
}

// Brings both count boxes and the two delete buttons in line with the grid. The panel does not
// call this itself, so the receiver of rowsChanged has to. Unit and tooltip are set anew because
// showPreviewCount() writes to the same box and may have left its note there.
void ImportEditorPanel::showCounts()
{
    auto* e = gridSystemEditor_;
    txtAnzReihenSystemEditorVollständig_->setValue(e->completeRows());
    txtAnzReihenSystemEditorVollständig_->setUnitText(QStringLiteral("Systemreihen"));
    txtAnzReihenSystemEditorVollständig_->setToolTip(QString());
    txtAnzReihenSystemEditorUnvollständig_->setValue(e->incompleteRows());
    cmdSystemreihenVorschauLöschen_->setEnabled(e->gridRowCount() > 0);
    cmdEditLöschen_->setEnabled(!e->selectedRowNumbers().empty());
}

namespace {

// "Systemreihen (Mehrfachreihen möglich)", "Systemreihen (Mehrfachreihen unmöglich)": the count
// boxes are narrower than that unit, which they showed cut ("eihen (Mehrfachreihen unmöglich)");
// so the unit reads "Systemreihen" and the note in parentheses is the box's tooltip.
void showRowCount(widgets::TextBox* box, std::size_t rows, const QString& note)
{
    box->setValue(double(rows));
    // The singular is used for exactly one row; zero takes the plural. The note about multiple
    // rows is dropped for a single row, where it would say nothing.
    box->setUnitText(rows == 1 ? QStringLiteral("Systemreihe") : QStringLiteral("Systemreihen"));
    box->setToolTip(rows == 1 ? QString() : note);
}

} // namespace

// Overwrites the box that showCounts() uses for complete editor rows, so whichever method ran last
// decides what it shows. The note says that rows may repeat in the preview, in contrast to the
// import table.
void ImportEditorPanel::showPreviewCount(std::size_t rows)
{
    showRowCount(txtAnzReihenSystemEditorVollständig_, rows, QStringLiteral("Mehrfachreihen möglich"));
}

// No is the default button, so Enter keeps the content.
void ImportEditorPanel::askClear()
{
    if (yvMsgBoxText(QStringLiteral("Soll der komplette Inhalt im System-Editor\r\ngelöscht werden?"), vbYesNo | vbDefaultButton2,
                     QStringLiteral("Löschen der System-Editor")) != vbYes)
        return;
    gridSystemEditor_->clearEditor();
}

// Tidies the editor at the end of typing: empty rows are dropped, incomplete ones are selected,
// and the user is asked whether to go on with the first of them. When no incomplete row is found,
// no question appears. Rows are not completed or discarded here; an incomplete one stays in the
// editor whatever the answer.
void ImportEditorPanel::finishEditing()
{
    auto* e = gridSystemEditor_;
    // Must come before the loop. An empty row would otherwise be reported as incomplete, and
    // removing it later would shift the row numbers collected.
    e->removeEmptyRows();
    std::vector<int> incomplete;
    for (int r = 1; r <= e->gridRowCount(); ++r)
        if (!e->rowComplete(r))
            incomplete.push_back(r);
    e->selectRows(incomplete);
    if (incomplete.empty())
        return;
    const bool one = incomplete.size() == 1;
    const QString text = one ? QStringLiteral("Es gibt eine Systemreihe, die unvollständig ausgefüllt ist.\r\nWollen Sie diese Reihe nun bearbeiten?")
                             : QStringLiteral("Es gibt %1 Systemreihen, die unvollständig ausgefüllt sind.\r\nWollen Sie diese Reihen nun bearbeiten?")
                                   .arg(incomplete.size());
    if (yvMsgBoxText(text, vbYesNo, one ? QStringLiteral("Systemreihe unvollständig") : QStringLiteral("Systemreihen unvollständig")) == vbYes) {
        // The cursor stands on the row's first missing sign: typing completes the row and
        // overwrites none of the signs it holds.
        const int row = incomplete.front();
        // Grid rows and signs count from 1 and model indexes from 0: row 4 with its first gap at
        // sign 3 becomes index (3, 2). NoUpdate moves the cursor without touching the selection,
        // so the other incomplete rows stay marked.
        e->selectionModel()->setCurrentIndex(e->model()->index(row - 1, e->firstEmptySign(row) - 1), QItemSelectionModel::NoUpdate);
        e->setFocus();
    }
}

// ---- preview table ----

ImportPreviewTable::ImportPreviewTable(QWidget* parent) : QWidget(parent)
{
    gridSystemreihenVorschau_ = named(new widgets::DataGrid(this), QStringLiteral("gridSystemreihenVorschau"));
    gridSystemreihenVorschau_->setWindowTitle(QStringLiteral("Systemreihen Vorschau-Tabelle"));
    setUpSignColumns(gridSystemreihenVorschau_);
    bare<QVBoxLayout>(this)->addWidget(gridSystemreihenVorschau_);
    // The button is a child of the surrounding widget, not of this table. The owner has to place
    // it in a layout, and hiding the table does not hide the button.
    cmdVorschauNachImportÜbertragen_ = named(new QPushButton(QStringLiteral("Übertragen in Importtabelle"), parent),
                                             QStringLiteral("cmdVorschauNachImportÜbertragen"));
    hint(cmdVorschauNachImportÜbertragen_, "Übertragen der Systemreihen aus der Vorschau-Tabelle in die Import-Tabelle");
    connect(cmdVorschauNachImportÜbertragen_, &QPushButton::clicked, this, &ImportPreviewTable::transferClicked);
}

// The vector stays with the caller, who must keep it alive while the grid is in use and call this
// again when its rows change.
void ImportPreviewTable::showRows(const std::vector<ImportRow>* rows)
{
    showRowsOf(gridSystemreihenVorschau_, rows);
}

void ImportPreviewTable::setTransferEnabled(bool on)
{
    cmdVorschauNachImportÜbertragen_->setEnabled(on);
}

// ---- import table ----

ImportTable::ImportTable(QWidget* parent) : QWidget(parent)
{
    auto* g = gridSystemreihenImport_ = named(new widgets::DataGrid(this), QStringLiteral("gridSystemreihenImport"));
    g->setWindowTitle(QStringLiteral("Systemreihen Import-Tabelle"));
    setUpSignColumns(g);
    bare<QVBoxLayout>(this)->addWidget(g);
    // The command strip belongs to the surrounding widget, so it can be laid out apart from the
    // table; its buttons still report to this object.
    commands_ = new QWidget(parent);
    auto* importCommands = bare<QHBoxLayout>(commands_);
    txtSystemreihenImportAnzahlReihen_ = named(new widgets::TextBox(commands_), QStringLiteral("txtSystemreihenImportAnzahlReihen"));
    txtSystemreihenImportAnzahlReihen_->setReadOnly(true);
    importCommands->addWidget(txtSystemreihenImportAnzahlReihen_, 1);
    cmdSystemreihenImportLöschen_ = named(new QPushButton(QStringLiteral("&Löschen"), commands_), QStringLiteral("cmdSystemreihenImportLöschen"));
    importCommands->addWidget(cmdSystemreihenImportLöschen_);
    hint(txtSystemreihenImportAnzahlReihen_, "Anzahl der Systemreihen dieses Tipps");
    hint(cmdSystemreihenImportLöschen_, "komplette Systemtabelle löschen, das Löschen mehrerer Systemreihen ist möglich");
    connect(cmdSystemreihenImportLöschen_, &QPushButton::clicked, this, &ImportTable::deleteClicked);
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Whole rows are needed because the deletion relies on selectedRows(), which leaves out a row
    // with just one cell selected.
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Removes the selected rows without a question, as the text in askDelete() tells the user. The
    // focus returns to the grid afterwards, so the key can be used again at once.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, g, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, [this] {
        removeSelected();
        gridSystemreihenImport_->setFocus();
    });
}

// The table reads the rows on demand; they go before the table does.
ImportTable::~ImportTable() { gridSystemreihenImport_->setVirtualRows(0, nullptr); }

// Has to follow each change of rows_, since the grid knows just the row count last given to it.
// The signal comes last, when table, count and button already agree.
void ImportTable::showRows()
{
    showRowsOf(gridSystemreihenImport_, &rows_);
    showRowCount(txtSystemreihenImportAnzahlReihen_, rows_.size(), QStringLiteral("Mehrfachreihen unmöglich"));
    cmdSystemreihenImportLöschen_->setEnabled(!rows_.empty());
    emit rowsChanged();
}

// The order is that of the table, and replace() depends on it: entry i there belongs to row i
// here.
QStringList ImportTable::signs() const
{
    QStringList out;
    for (const ImportRow& r : rows_)
        out << r.signs;
    return out;
}

// Empties the table and gives the flags their size, so it must have run before add() can accept
// rows. Row numbers start at 1, hence one entry more than the full combination of 15 ways has
// rows. The size is the same for fewer ways, so a change of ways needs no new one.
void ImportTable::clear()
{
    rows_.clear();
    present_.assign(std::size_t(tipplan::fullCombinationRows(15)) + 1, false);
    showRows();
    // showRows() has just set the note about multiple rows, which it does for zero rows too; an
    // empty table goes without it.
    txtSystemreihenImportAnzahlReihen_->setToolTip(QString());
}

// Takes over the rows whose numbers are not yet in the table and returns how many, or -1 when the
// limit would be passed; then the table and the caller's duplicate count stay as they were. The
// flag of a number is set exactly while the table holds that row. With row 5 present, the numbers
// 5, 7, 7 give one transferred row and two duplicates. Numbers outside the flags are dropped and
// counted nowhere.
int ImportTable::add(const std::vector<ImportRow>& rows, int& duplicates)
{
    // The rows that would be new, counted first (flags set and taken back), so that a table
    // beyond its limit is refused before anything changes.
    std::int64_t fresh = 0;
    // Remembers just the flags set by this trial pass. Rows already in the table are not among
    // them, so taking the flags back cannot release one of those.
    std::vector<std::int32_t> marked;
    for (const ImportRow& row : rows) {
        // Number 0 would be a valid index but is no row, so it is tested apart from the upper
        // bound. Testing the flag last keeps the access within the vector.
        if (row.nr < 1 || std::size_t(row.nr) >= present_.size() || present_[std::size_t(row.nr)])
            continue;
        // Set during the count so that a number repeated within the same delivery counts once.
        present_[std::size_t(row.nr)] = true;
        marked.push_back(row.nr);
        ++fresh;
    }
    // Needed on acceptance as well as refusal: the second loop sets the flags itself and would
    // take each new row for a duplicate if they were still set.
    for (std::int32_t nr : marked)
        present_[std::size_t(nr)] = false;
    // The limit itself is allowed: 999,999 rows and one new row pass, two new rows are refused.
    // Duplicates do not count toward it.
    if (std::int64_t(rows_.size()) + fresh > kMaxTableRows) {
        yvMsgBoxText(tooManyRowsMessage(QStringLiteral("Import-Tabelle"), std::int64_t(rows_.size()) + fresh), vbOKOnly,
                     QStringLiteral("Übertragen abgelehnt - zu viele Systemreihen"));
        return -1;
    }
    int transferred = 0;
    duplicates = 0;
    for (const ImportRow& row : rows) {
        if (row.nr < 1 || std::size_t(row.nr) >= present_.size())
            continue;
        if (present_[std::size_t(row.nr)]) {
            ++duplicates;
            continue;
        }
        present_[std::size_t(row.nr)] = true;
        rows_.push_back(row);
        ++transferred;
    }
    showRows();
    if (!rows_.empty())
        gridSystemreihenImport_->setCurrentCell(1, columns::kReihennr);
    return transferred;
}

// Composes the message after a successful add(), whose effect is already in rows_, so the total
// named is the new one. The incomplete numbers are those of editor rows left out beforehand; they
// are passed in because this table has not seen them.
void ImportTable::reportTransfer(int transferred, int duplicates, int ways, const QList<int>& incomplete)
{
    const int R = int(rows_.size());
    QStringList lines;
    if (transferred == 1)
        lines << QStringLiteral("Es wurden eine Systemreihe in die Importtabelle übernommen.");
    else if (transferred > 1)
        lines << QStringLiteral("Es wurden ") + core::Format(transferred, u"#,##0") + QStringLiteral(" Systemreihen in die Importtabelle übernommen.");
    else
        lines << QStringLiteral("Es können keine Systemreihen in die Importtabelle übernommen werden.");
    // The total is mentioned only when it differs from the number just transferred: 10 rows added
    // to 5 give the line with 15, while 10 added to an empty table do not.
    if (transferred >= 1 && R != transferred)
        lines << QStringLiteral("Inzwischen befinden sich ") + core::Format(R, u"#,##0") + QStringLiteral(" Systemreihen in der Tabelle.");
    // This sentence is built in two parts: subject and verb depend on the number here, and the
    // shared ending follows for one duplicate or more.
    if (duplicates == 1)
        lines << QStringLiteral("Eine Systemreihe war doppelt oder mehrfach vorhanden und wurde");
    else if (duplicates >= 2)
        lines << QStringLiteral("\r\n") + core::Format(duplicates, u"#,##0") + QStringLiteral(" Systemreihen waren doppelt oder mehrfach vorhanden und wurden");
    if (duplicates >= 1)
        lines << QStringLiteral("abgewiesen, denn jede Systemreihe kann nur einmal in einer Kelvora") << QStringLiteral("-Systemdatei vertreten sein!");
    // Rows left out are named, also where nothing else was rejected: the player sees why the
    // table holds fewer rows than the editor.
    if (!incomplete.isEmpty()) {
        // At most ten numbers are named: for 12 incomplete rows the list has the first ten and
        // "...", while the sentence itself gives the full count.
        QStringList numbers;
        for (int r : incomplete.mid(0, 10))
            numbers << QString::number(r);
        if (incomplete.size() > 10)
            numbers << QStringLiteral("...");
        lines << (incomplete.size() == 1
                      ? QStringLiteral("\r\nDie Reihe ") + numbers.first() + QStringLiteral(" des Editors ist unvollständig und wurde nicht übernommen;")
                      : QStringLiteral("\r\n") + core::Format(int(incomplete.size()), u"#,##0") +
                            QStringLiteral(" Reihen des Editors sind unvollständig und wurden nicht übernommen (Reihen ") +
                            numbers.join(QStringLiteral(", ")) + QStringLiteral(");"))
              << (incomplete.size() == 1 ? QStringLiteral("sie steht weiter im Editor.") : QStringLiteral("sie stehen weiter im Editor."));
    }
    lines << QStringLiteral("\r\nAufgrund des Inhalts in der Importtabelle können nur noch Systemreihen")
          << QStringLiteral("mit ") + QString::number(ways) + QStringLiteral(" Wege ausgewählt und hinzugefügt werden.");
    yvMsgBoxText(lines.join(QStringLiteral("\r\n")), vbOKOnly, QStringLiteral("Infos zur Übergabe"));
}

// Marks the selected rows by index, then copies the others, so their order is kept and several
// rows go in one pass. It relies on grid row i showing rows_[i]; sorting the grid by itself would
// remove the wrong rows. Without a selection nothing happens.
void ImportTable::removeSelected()
{
    std::vector<bool> selected(rows_.size(), false);
    bool any = false;
    for (const QModelIndex& i : gridSystemreihenImport_->selectionModel()->selectedRows())
        if (i.row() >= 0 && std::size_t(i.row()) < selected.size())
            selected[std::size_t(i.row())] = any = true;
    if (!any)
        return;
    std::vector<ImportRow> kept;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Clearing the flag lets the same row be transferred again later; left set, add() would
        // turn it away as a duplicate.
        if (selected[i])
            present_[std::size_t(rows_[i].nr)] = false;
        else
            kept.push_back(rows_[i]);
    }
    rows_.swap(kept);
    auto* g = gridSystemreihenImport_;
    // Read before the table is filled again, because that may move the current row.
    const int remembered = g->currentRowNumber();
    g->clearSelection();
    showRows();
    // The current row stays where it was (the last row when it lay beyond), nine rows below
    // the top where it can.
    if (!rows_.empty()) {
        // The clamp needs at least one row, which the condition above ensures. If row 20 was
        // current and 12 rows remain, row 12 becomes current.
        const int current = std::clamp(remembered, 1, int(rows_.size()));
        g->setCurrentCell(current, columns::kReihennr);
        // Setting the current cell can select its row. The selection is taken back so that
        // pressing the delete key again does not remove a row the user has not chosen.
        g->clearSelection();
        // For current row 25 the index is 15, which is grid row 16, so nine rows stand above the
        // current one. Up to row 10 the view starts at the top.
        g->scrollTo(g->model()->index(current > 9 ? current - 10 : 0, 0), QAbstractItemView::PositionAtTop);
    }
}

// What is asked depends on R rows and S selected ones. Part of the table with more than one row
// goes without a question; a single row out of several leads to the choice between it and the
// whole table. No selection, a full selection or a table of one row leads to the question about
// everything. The result tells the caller which path was taken, and Asked stands for both answers
// of the choice.
ImportTable::Deletion ImportTable::askDelete()
{
    const int R = int(rows_.size());
    const int S = int(gridSystemreihenImport_->selectionModel()->selectedRows().size());
    if (R == 0)
        return Deletion::None;
    if (S > 1 && S < R) {
        removeSelected();
        return Deletion::Selected;
    }
    if (S == 1 && R > 1) {
        const int answer = yvMsgBoxText(QStringLiteral("Hinweis: Eine einzelne Systemreihe kann mit der Taste ENTF gelöscht werden.\r\n"
                                                       "Dann erscheint auch diese Löschabfrage nicht.\r\n\r\n"
                                                       "Soll die komplette Tippimport-Tabelle gelöscht werden?\r\n"
                                                       "JA: Komplett-Löschung  NEIN: nur die ausgewählte Systemreihe löschen"),
                                        vbYesNo | vbDefaultButton2 | vbEscapeNothing, QStringLiteral("Löschen aus der Import-Tabelle"));
        if (answer == vbYes)
            clear();
        else if (answer == vbNo)
            removeSelected();
        else
            return Deletion::None; // Escape: nothing deleted
        return Deletion::Asked;
    }
    if (yvMsgBoxText(QStringLiteral("Soll die komplette IMPORT-Tabelle gelöscht werden?"), vbYesNo | vbDefaultButton2, QStringLiteral("Löschen der Import-Tabelle")) != vbYes)
        return Deletion::None;
    clear();
    return Deletion::All;
}

// Writes new signs into the existing rows, position by position, and renews their numbers. There
// may be no more strings than rows, and each must hold exactly the given number of valid signs,
// since the row number is used without a test. The strings must be distinct too, as duplicates are
// not looked for here.
void ImportTable::replace(const QStringList& signs, int ways)
{
    // All flags are cleared before the loop. Clearing old numbers row by row could erase a flag
    // just set, when one row takes the number that a later row had before. The size of the vector
    // is kept for add().
    present_.assign(present_.size(), false);
    for (int i = 0; i < signs.size(); ++i) {
        rows_[std::size_t(i)].signs = signs[i];
        rows_[std::size_t(i)].nr = *rowNumberOf(signs[i], ways);
        present_[std::size_t(rows_[std::size_t(i)].nr)] = true;
    }
    showRows();
}

// ---- save strip ----

ImportSaveBar::ImportSaveBar(QWidget* parent) : QWidget(parent)
{
    auto* bottom = bare<QHBoxLayout>(this);
    cmdImportSystemSpeichern_ = named(new QPushButton(QStringLiteral("System speichern"), this), QStringLiteral("cmdImportSystemSpeichern"));
    mnuSpeichern_ = new widgets::PopupMenu(this);
    // The first string of a pair is the key that saveChosen carries and also the name of the
    // action, so receivers depend on its spelling. The second is the visible caption and is read
    // as UTF-8 because of its umlauts.
    const char* items[5][2] = {
        {"mnuSpeichern", "Speichern"},
        {"mnuSpeichernOhneKomma", "Speichern als TXT-Datei ohne Komma-Trennung"},
        {"mnuSpeichernMitKomma", "Speichern als CSV-Datei mit Komma-Trennung (WESTLOTTO)"},
        {"mnuSpeichernClipboardTXT", "Die Zwischenablage mit den Systemreihen im TXT-Format (ohne Komma-Trennung) befüllen"},
        {"mnuSpeichernClipboardCSV", "Die Zwischenablage mit den Systemreihen im CSV-Format (mit Komma-Trennung) befüllen"}};
    for (auto& item : items) {
        const QString key = QString::fromLatin1(item[0]);
        QAction* a = mnuSpeichern_->addAction(QString::fromUtf8(item[1]));
        a->setObjectName(key);
        // The key is captured by value, since the function runs long after the loop variable is
        // gone.
        widgets::connectMenuItem(a, this, [this, key] { emit saveChosen(key); });
    }
    bottom->addWidget(cmdImportSystemSpeichern_);
    auto* menuButton = named(new QPushButton(QStringLiteral("▼"), this), QStringLiteral("cmdImportSystemSpeichernMenue"));
    menuButton->setMenu(mnuSpeichern_);
    bottom->addWidget(menuButton);
    bottom->addWidget(new QLabel(QStringLiteral("Autor:"), this));
    txtAutorKZ_ = named(new QSpinBox(this), QStringLiteral("txtAutorKZ"));
    // The limits are those of one unsigned byte.
    txtAutorKZ_->setRange(0, 255);
    txtAutorKZ_->setValue(254);
    hint(txtAutorKZ_, "Kennzeichen für Autor 0=bei normalem User");
    bottom->addWidget(txtAutorKZ_);
    bottom->addStretch(1);
    cmdGarantieTabelle_ = named(new QPushButton(QStringLiteral("Garantie berechnen"), this), QStringLiteral("cmdGarantieTabelle"));
    cmdBeenden_ = named(new QPushButton(QStringLiteral("Schli&eßen"), this), QStringLiteral("cmdBeenden"));
    bottom->addWidget(cmdGarantieTabelle_);
    bottom->addWidget(cmdBeenden_);
    hint(cmdImportSystemSpeichern_, "Die Systemreihen aus der Importtabelle als Systemdatei oder im TXT/CSV-Formati speichern");
    hint(cmdGarantieTabelle_, "Wechsel ins Garantie-Berechnungsprogramm");
    hint(cmdBeenden_, "Programm beenden - Rückkehr ins Menü");
    // The main button sends the key of the first menu entry, so both ways of saving reach the same
    // receiver.
    connect(cmdImportSystemSpeichern_, &QPushButton::clicked, this, [this] { emit saveChosen(QStringLiteral("mnuSpeichern")); });
    connect(cmdGarantieTabelle_, &QPushButton::clicked, this, &ImportSaveBar::guaranteeClicked);
    connect(cmdBeenden_, &QPushButton::clicked, this, &ImportSaveBar::closeClicked);
}

int ImportSaveBar::author() const
{
    return txtAutorKZ_->value();
}

// Affects the main button; the menu button beside it is not touched.
void ImportSaveBar::setSaveEnabled(bool on)
{
    cmdImportSystemSpeichern_->setEnabled(on);
}

void ImportSaveBar::setGuaranteeEnabled(bool on)
{
    cmdGarantieTabelle_->setEnabled(on);
}

} // namespace systems
