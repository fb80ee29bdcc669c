#pragma once
// "Neuanlage Wettart": creates the master file of a new bet type from its country code,
// country name and number of games, makes it the current bet type and ends the program
// (the bet-type context is built at start-up only).

#include "widgets/text_box.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class frm3WettartAnlegen : public QDialog {
    Q_OBJECT
public:
    explicit frm3WettartAnlegen(QWidget* owner = nullptr);

    // Name and path of the file to be created, shown on cmdWettartDatei.
    void computeFileName();
    QString masterFileName() const { return fileName_; }
    QString masterFilePath() const { return filePath_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* lblNeuanlage = nullptr;
    QComboBox* txtLandKZ = nullptr; // code box with the country list
    widgets::TextBox* txtSpieleProTipp = nullptr;
    widgets::TextBox* txtLand = nullptr;
    QLabel* lblText = nullptr;
    QPushButton* cmdWettartDatei = nullptr;
    QPushButton* cmdNeuanlage = nullptr;
    QPushButton* cmdBeenden = nullptr;

    void countryCodeChanged(const QString& sText);
    void createFile();

    QString fileName_;
    QString filePath_;
};
