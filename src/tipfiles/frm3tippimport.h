#pragma once
// "Import von Text- und CSV-Dateien": tip rows from TXT/CSV files or the clipboard, checked
// into the preview table, collected once each in the import table, saved as a new tip, as a
// TXT or CSV file or as clipboard text.
#include "tipfiles/file_markers.h"
#include "tipfiles/tip_import.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/data_grid.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

class frm3TippImport : public QDialog {
    Q_OBJECT
public:
    explicit frm3TippImport(QWidget* parent = nullptr);
    ~frm3TippImport() override;

    widgets::ControlArray<widgets::OptionButton> optTippArt;
    QPushButton* cmdVerzeichnisWechseln = nullptr;
    QLineEdit* txtAktuelleTextDatei = nullptr;
    QLineEdit* txtPfadFürTxtoderCSVEinlesen = nullptr;
    QLabel* lblHinweis = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
    widgets::ProgressBar* progBar = nullptr;
    widgets::DataGrid* gridTextdateien = nullptr;
    QPushButton* cmdDateiLöschen = nullptr;
    QPushButton* cmdAuswahl = nullptr;
    QPushButton* cmdTextAusZwischenAblage = nullptr;
    tipfiles::FileMarkerStrip* LineGridZeile = nullptr;
    QPushButton* cmdVorschauDateiInhalt = nullptr;
    QPlainTextEdit* txtVorschauDateiInhalt = nullptr;
    QPushButton* cmdÜbertragenInVorschauTabelle = nullptr;
    QPushButton* cmdVorschauDateiInhaltLöschen = nullptr;
    widgets::DataGrid* gridTippreihenVorschau = nullptr;
    QLineEdit* txtTippreihenVorschauAnzahlReihen = nullptr;
    QPushButton* cmdTippreihenVorschauLöschen = nullptr;
    widgets::DataGrid* gridTippreihenImport = nullptr;
    QLineEdit* txtTippreihenImportAnzahlReihen = nullptr;
    QPushButton* cmdTippreihenImportLöschen = nullptr;
    QPushButton* cmdVorschauNachImportÜbertragen = nullptr;
    QPushButton* cmdImportTippSpeichern = nullptr;
    QPushButton* cmdBeenden = nullptr;

    QString m_sOrdnerTxtEinlesen, m_sOrdnerCsvEinlesen;
    QString m_sOrdnerTippSpeichern, m_sOrdnerTxtSpeichern, m_sOrdnerCsvSpeichern;
    QString m_sLetzteTextdatei;
    bool m_logGespeichert = false;
    bool m_logAbbruch = false;
    tipfiles::ImportTables tables;

    void TIPPIMPORT_Textdateien_Auflisten();
    void TIPPIMPORT_Dateiinhalt_Anzeigen();
    void TIPPIMPORT_Dateimarkierungen_Anzeigen(bool logAnzeigen);
    void TIPPIMPORT_Textdateien_Löschen();
    void cmdAuswahl_Click();
    void pasteFromClipboard();
    void TIPPIMPORT_Vorschau_Füllen();
    void TIPPIMPORT_Vorschau_In_Import_Übertragen();
    void cmdTippreihenImportLöschen_Click();
    void saveImportedRows(const QString& sKey);
    void cmdBeenden_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activate();
    void showTables();
    QString readFolder() const;
    std::vector<int> selectedFiles() const;
    bool fromClipboard_ = false;
    bool activated_ = false;
};

// The first free export name "<folder>JJJJ-WW-<initials>-IMPORT-nnn<ext>"; empty when all
// 1,000 exist.
QString TIPPIMPORT_FUNC_sNamensvorschlag(const QString& sOrdner, const QString& sEndung);
