#pragma once
// Own systems from rows: system text files of a kind (TXT, CSV, short notation KSW) with
// the chosen number of ways, pasted or typed rows; the rows pass a preview table into the
// import table (each row once), from which they are saved as an own system, exported as
// a text file or put into the clipboard. The window places the panels and runs the flow
// of rows between them.
#include <QDialog>
#include <vector>

#include "systems/system_import_panels.h"

class frm3SystemImport : public QDialog {
    Q_OBJECT
public:
    explicit frm3SystemImport(QWidget* owner = nullptr);
    ~frm3SystemImport() override;

    using ImportRow = systems::ImportRow;

    const std::vector<ImportRow>& previewRows() const { return preview_; }
    const std::vector<ImportRow>& importRows() const { return importTable_->rows(); }
    QString savedSystem() const { return sSystemDatei; }
    int ways() const { return iAnzWege; }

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
    // The system editor: counts and command states, rows typed or read from files, and its
    // complete rows made preview rows.
    void SYSTEMIMPORT_Editor_Zaehlen();
    void cmdEditEinfügen_Click();
    void cmdÜbertragInEditorTabelle_Click();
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
    void buildLayout();
    void connectPanels();
    void readSettings();
    void chooseFolder();
    systems::ImportKind kind() const { return source_->kind(); }
    QString readFolder() const;
    void showFileContent();
    void setPreview(std::vector<ImportRow> rows);
    // False (after the message) when the lines would give the preview too many rows.
    bool fitsPreview(const QStringList& lines, bool shortNotation);
    void refreshImportTable();
    bool normaliseForSaving();
    void saveOwnSystem();
    void exportRows(bool comma);

    systems::ImportSourceBar* source_ = nullptr;
    systems::ImportFileList* files_ = nullptr;
    systems::ImportContentPanel* content_ = nullptr;
    systems::ImportEditorPanel* editor_ = nullptr;
    systems::ImportPreviewTable* previewTable_ = nullptr;
    systems::ImportTable* importTable_ = nullptr;
    systems::ImportSaveBar* saveBar_ = nullptr;

    int iAnzWege = 7;
    QString sOrdnerEinlesen[3];
    QString sOrdnerTXTSpeichern, sOrdnerCSVSpeichern, sOrdnerEigensystemeSpeichern;
    QString sSystemDatei;
    std::vector<ImportRow> preview_;
    QList<int> leftInEditor_; // the incomplete editor rows the preview was made without
    bool pasted_ = false;
    bool logGespeichert = false;
    bool closing_ = false;
};
