#pragma once
// The panels of the own-systems window: the choice of kind, ways and folder; the file list;
// the content box; the system editor; the preview table; the import table; the save strip.
// Each builds and names its controls and tells the window by signals what was asked of it.
#include <QWidget>
#include <cstdint>
#include <vector>

#include "systems/system_import.h"
#include "widgets/control_array.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
namespace widgets {
class DataGrid;
class TextBox;
}

namespace systems {

class FileRowMarkers;
class SystemEditorGrid;

// One row of the preview or import table.
struct ImportRow {
    QString signs;       // the N signs as read or typed
    std::int32_t nr = 0; // row number in the full combination of N ways
};

// The strip above the tables: which files are read, with how many ways, from where.
class ImportSourceBar : public QWidget {
    Q_OBJECT
public:
    explicit ImportSourceBar(QWidget* parent);

    ImportKind kind() const;
    void chooseKind(ImportKind kind); // without the click's consequences
    int ways() const;
    void setWaysQuietly(int ways);
    void setWaysRange(int maximum, int ways); // on opening, quietly
    void setWaysMaximum(int maximum);
    void setWaysEnabled(bool on);
    void showFolder(const QString& shown, bool changeable);
    void setDeleteCommand(const QString& caption, bool enabled);

signals:
    void kindClicked();
    void waysChanged(int ways);
    void waysEdited();
    void folderClicked();
    void deleteClicked();

private:
    widgets::ControlArray<QRadioButton> optTippArt_; // 0 TXT, 1 CSV, 2 KSW, 3 no file import
    QSpinBox* txtAnzWege_;
    QLineEdit* txtPfadTXTCSVKSWEinlesen_;
    QPushButton* cmdVerzeichnisWechseln_;
    QPushButton* cmdDateiLöschen_;
};

// The text files of the folder with their ways and rows, the markers beside them and the
// hints under them.
class ImportFileList : public QWidget {
    Q_OBJECT
public:
    explicit ImportFileList(QWidget* parent);

    // Lists the files of the folder that fit the ways; the count listed.
    int list(const QString& folder, ImportKind kind, int ways);
    void clear();
    int count() const;
    void selectLast();
    void clearSelection();
    // The selected rows in order (the current row when none is selected).
    std::vector<int> selectedFiles() const;
    QString fileName(int row) const; // without its extension
    // The chosen files' names and first lines, as the content box shows them.
    struct Content {
        QString name, text;
    };
    Content content(const QString& folder, ImportKind kind) const;
    // Deletes the chosen files after the question; false when nothing was deleted.
    bool askDelete(const QString& folder, ImportKind kind);
    void showMarkers(bool show);
    void showPastedMarker();
    void showManualHint(bool manual);

signals:
    void currentChanged();
    void selectionChanged();
    void arrowClicked();

private:
    widgets::DataGrid* gridTextdateien_;
    FileRowMarkers* LineGridZeile_; // arrow and row markers beside the file list
    QLabel* lblHinweisTextDateien_;
    QLabel* lblManuelleEingabeHeadline_;
    QLabel* lblManuelleEingabeText_;
};

// The content of the chosen files, or typed or pasted rows.
class ImportContentPanel : public QWidget {
    Q_OBJECT
public:
    explicit ImportContentPanel(QWidget* parent);

    QString text() const;
    bool isEmpty() const;
    void setText(const QString& text);
    void clearText();
    void setEditable(bool on);
    void showFileName(const QString& name);
    void setCaption(const QString& caption, bool enabled);
    void setTransferEnabled(bool on);

signals:
    void clearClicked();
    void clipboardWanted(); // the command or the paste key
    void transferClicked();

private:
    QLineEdit* txtAktuelleTextDatei_;
    QPushButton* cmdVorschauDateiInhalt_; // caption bar over the content box
    QPlainTextEdit* txtVorschauDateiInhalt_;
    QPushButton* cmdVorschauDateiInhaltLöschen_;
    QPushButton* cmdTextAusZwischenAblage_;
    QPushButton* cmdÜbertragenInVorschauTabelle_;
};

// The system editor with its commands and counts.
class ImportEditorPanel : public QWidget {
    Q_OBJECT
public:
    explicit ImportEditorPanel(QWidget* parent);

    SystemEditorGrid* editor() const { return gridSystemEditor_; }
    void setFromFilesCommand(bool enabled, bool oneFile);
    // Complete and incomplete rows counted, the delete commands by the rows there are.
    void showCounts();
    // The complete rows the preview got from the editor.
    void showPreviewCount(std::size_t rows);
    void askClear();
    // Selects the incomplete rows and offers to edit the first of them.
    void finishEditing();

signals:
    void fromFilesClicked();
    void appendClicked();
    void rowsChanged();

private:
    QPushButton* cmdÜbertragInEditorTabelle_;
    SystemEditorGrid* gridSystemEditor_;
    QPushButton* cmdEditEinfügen_;
    QPushButton* cmdEditLöschen_;
    QPushButton* cmdSystemreihenVorschauLöschen_;
    QPushButton* cmdEditorBeenden_;
    widgets::TextBox* txtAnzReihenSystemEditorVollständig_;
    widgets::TextBox* txtAnzReihenSystemEditorUnvollständig_;
};

// The preview table; its transfer command sits under it, placed by the window.
class ImportPreviewTable : public QWidget {
    Q_OBJECT
public:
    explicit ImportPreviewTable(QWidget* parent);

    QPushButton* transferCommand() const { return cmdVorschauNachImportÜbertragen_; }
    // The table reads the rows on demand: they live as long as the table shows them.
    void showRows(const std::vector<ImportRow>* rows);
    void setTransferEnabled(bool on);

signals:
    void transferClicked();

private:
    widgets::DataGrid* gridSystemreihenVorschau_;
    QPushButton* cmdVorschauNachImportÜbertragen_;
};

// The import table (each row once); its count and delete command sit under it, placed by the
// window.
class ImportTable : public QWidget {
    Q_OBJECT
public:
    explicit ImportTable(QWidget* parent);
    ~ImportTable() override;

    QWidget* commands() const { return commands_; }
    const std::vector<ImportRow>& rows() const { return rows_; }
    QStringList signs() const;
    void clear();
    // Adds the rows not there yet; the number added (-1 when the table would grow beyond its
    // limit: refused with a message, nothing added) and the rows turned away.
    int add(const std::vector<ImportRow>& rows, int& duplicates);
    // `incomplete`: the editor rows left out for want of signs, named in the report.
    void reportTransfer(int transferred, int duplicates, int ways, const QList<int>& incomplete);
    // Removes the selected rows; the current row stays where it was.
    void removeSelected();
    enum class Deletion { None, Selected, Asked, All };
    // The delete command: selected rows, or after the question the table or the row.
    Deletion askDelete();
    // The rows given new signs of that many ways, in their order.
    void replace(const QStringList& signs, int ways);

signals:
    void deleteClicked();
    void rowsChanged();

private:
    void showRows();

    widgets::DataGrid* gridSystemreihenImport_;
    QWidget* commands_;
    widgets::TextBox* txtSystemreihenImportAnzahlReihen_;
    QPushButton* cmdSystemreihenImportLöschen_;
    std::vector<ImportRow> rows_;
    std::vector<bool> present_; // by row number: the row is in the table
};

// Save menu, author, guarantee and close.
class ImportSaveBar : public QWidget {
    Q_OBJECT
public:
    explicit ImportSaveBar(QWidget* parent);

    int author() const;
    void setSaveEnabled(bool on);
    void setGuaranteeEnabled(bool on);

signals:
    // "mnuSpeichern", "mnuSpeichernOhneKomma", "mnuSpeichernMitKomma",
    // "mnuSpeichernClipboardTXT", "mnuSpeichernClipboardCSV".
    void saveChosen(const QString& key);
    void guaranteeClicked();
    void closeClicked();

private:
    QPushButton* cmdImportSystemSpeichern_;
    QMenu* mnuSpeichern_;
    QSpinBox* txtAutorKZ_;
    QPushButton* cmdGarantieTabelle_;
    QPushButton* cmdBeenden_;
};

} // namespace systems
