#pragma once
// Own systems from rows: system text files of a kind (TXT, CSV, short notation KSW) with
// the chosen number of ways, pasted or typed rows; the rows pass a preview table into the
// import table (each row once), from which they are saved as an own system, exported as
// a text file or put into the clipboard.
#include <QDialog>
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
}

class frm3SystemImport : public QDialog {
    Q_OBJECT
public:
    explicit frm3SystemImport(QWidget* owner = nullptr);
    ~frm3SystemImport() override;

    struct ImportRow {
        QString signs;     // the N signs as read or typed
        std::int32_t nr = 0; // row number in the full combination of N ways
    };

    widgets::ControlArray<QRadioButton> optTippArt; // 0 TXT, 1 CSV, 2 KSW, 3 no file import
    QSpinBox* txtAnzWege = nullptr;
    QLineEdit* txtPfadTXTCSVKSWEinlesen = nullptr;
    QPushButton* cmdVerzeichnisWechseln = nullptr;
    QPushButton* cmdDateiLöschen = nullptr;
    widgets::DataGrid* gridTextdateien = nullptr;
    systems::FileRowMarkers* LineGridZeile = nullptr; // arrow and row markers beside the file list
    QLabel* lblHinweisTextDateien = nullptr;
    QLabel* lblManuelleEingabeText = nullptr;
    QLineEdit* txtAktuelleTextDatei = nullptr;
    QPushButton* cmdVorschauDateiInhalt = nullptr; // caption bar over the content box
    QPlainTextEdit* txtVorschauDateiInhalt = nullptr;
    QPushButton* cmdVorschauDateiInhaltLöschen = nullptr;
    QPushButton* cmdTextAusZwischenAblage = nullptr;
    QPushButton* cmdÜbertragenInVorschauTabelle = nullptr;
    systems::SystemEditorGrid* gridSystemEditor = nullptr;
    QPushButton* cmdEditEinfügen = nullptr;
    QPushButton* cmdEditLöschen = nullptr;
    QPushButton* cmdSystemreihenVorschauLöschen = nullptr;
    QPushButton* cmdÜbertragInEditorTabelle = nullptr;
    QPushButton* cmdEditorBeenden = nullptr;
    widgets::TextBox* txtAnzReihenSystemEditorVollständig = nullptr;
    widgets::TextBox* txtAnzReihenSystemEditorUnvollständig = nullptr;
    widgets::DataGrid* gridSystemreihenVorschau = nullptr;
    QPushButton* cmdVorschauNachImportÜbertragen = nullptr;
    widgets::DataGrid* gridSystemreihenImport = nullptr;
    widgets::TextBox* txtSystemreihenImportAnzahlReihen = nullptr;
    QPushButton* cmdSystemreihenImportLöschen = nullptr;
    QPushButton* cmdImportSystemSpeichern = nullptr;
    QMenu* mnuSpeichern = nullptr;
    QSpinBox* txtAutorKZ = nullptr;
    QPushButton* cmdGarantieTabelle = nullptr;
    QPushButton* cmdBeenden = nullptr;

    const std::vector<ImportRow>& previewRows() const { return preview_; }
    const std::vector<ImportRow>& importRows() const { return import_; }
    QString savedSystem() const { return sSystemDatei; }
    int iAnzWege = 7;

    void Form_Activate();
    void SYSTEMIMPORT_Textdateien_Einlesen();
    void SYSTEMIMPORT_Textdateien_In_Vorschautabelle();
    // Deletes the selected files of the list after the question.
    void SYSTEMIMPORT_Textdateien_Loeschen();
    // "Ablage löschen" after a paste clears the clipboard, else the selected files go.
    void cmdDateiLöschen_Click();
    void SYSTEMIMPORT_Dateiinhalt_Leeren();
    void SYSTEMIMPORT_Vorschautext_In_Vorschautabelle();
    void readClipboard();
    void SYSTEMIMPORT_Vorschau_In_Importtabelle();
    // The system editor: counts and command states, rows typed, read from files, cleared,
    // checked for incomplete rows, and its complete rows made preview rows.
    void SYSTEMIMPORT_Editor_Zaehlen();
    void cmdEditEinfügen_Click();
    void cmdÜbertragInEditorTabelle_Click();
    void cmdSystemreihenVorschauLöschen_Click();
    void cmdEditorBeenden_Click();
    // Captions and states of the file commands by the number of selected files.
    void SYSTEMIMPORT_Dateischalter_Aktualisieren();
    bool SYSTEMIMPORT_Editor_In_Vorschautabelle();
    void SYSTEMIMPORT_Importtabelle_Loeschen();
    // Removes the selected rows of the import table (their row flags cleared).
    void SYSTEMIMPORT_Importreihen_Entfernen();
    void cmdSystemreihenImportLöschen_Click();
    // Save menu by key: "mnuSpeichern", "mnuSpeichernOhneKomma", "mnuSpeichernMitKomma",
    // "mnuSpeichernClipboardTXT", "mnuSpeichernClipboardCSV".
    void cmdImportSystemSpeichern_ItemClick(const QString& sKey);
    void cmdGarantieTabelle_Click();
    bool cmdBeenden_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setHints();
    systems::ImportKind kind() const;
    std::vector<int> selectedFiles() const;
    QString readFolder() const;
    void showFileContent();
    void setPreview(std::vector<ImportRow> rows);
    // False (after the message) when the lines would give the preview too many rows.
    bool fitsPreview(const QStringList& lines, bool shortNotation);
    void refreshImportTable();
    bool normaliseForSaving();
    void saveOwnSystem();
    void exportRows(bool comma);
    QStringList importSigns() const;

    QString sOrdnerEinlesen[3];
    QString sOrdnerTXTSpeichern, sOrdnerCSVSpeichern, sOrdnerEigensystemeSpeichern;
    QString sSystemDatei;
    std::vector<ImportRow> preview_;
    std::vector<ImportRow> import_;
    std::vector<bool> logReiheVorhanden;
    bool pasted_ = false;
    bool logGespeichert = false;
    bool closing_ = false;
};
