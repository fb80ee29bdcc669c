#pragma once
// The general-settings window: the settings of the program settings file that the user edits,
// with the current bet type shown read-only. Asks before closing when inputs changed and
// does not close while no initials were entered.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frm3User : public QDialog {
    Q_OBJECT
public:
    explicit frm3User(QWidget* owner = nullptr);

    // Fills the controls from the program settings file (missing keys: the values the
    // program uses) and writes them back.
    void USER_Einstellungen_Einlesen();
    void USER_Einstellungen_Schreiben();
    // False when the window must stay open (no initials, or the save question cancelled).
    bool USER_FUNC_logSchliessenErlaubt();

    QGroupBox* frameWettart = nullptr;
    QLineEdit* txtLandName = nullptr;
    QLineEdit* txtLandKZ = nullptr;
    QLineEdit* txtSpieleProTipp = nullptr;
    QGroupBox* frameTipp = nullptr;
    QLineEdit* txtInitialen = nullptr;
    QCheckBox* chkInitialen = nullptr;   // the check box built into txtInitialen
    QRadioButton* optGrundtippSymbole1 = nullptr; // "A-B-C"
    QRadioButton* optGrundtippSymbole2 = nullptr; // "G-A-Ü"
    QPushButton* cmdStandard = nullptr;
    QPushButton* cmdUserIniSpeichern = nullptr;
    QPushButton* cmdTippscheinParameter = nullptr;
    QPushButton* cmdBeenden = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Activate();
    void cmdStandard_Click();
    void cmdUserIniSpeichern_Click();
    void cmdBeenden_Click();
    void cmdTippscheinParameter_Click();
    void einlesenAus(const QString& sDatei);

    QString m_sEingabenStand;
    bool m_logSchliessen = false;
};
