#pragma once
// "Filterdefinitionen": base-filter lines derived from the archived weeks of chosen odds
// levels and favourite sums, stored with the current tip.
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/text_box.h"

#include <QDialog>
#include <QLabel>

class frm3Basisfilter : public QDialog {
    Q_OBJECT
public:
    explicit frm3Basisfilter(QWidget* owner = nullptr);

    widgets::Frame* frameBasisfilter = nullptr;
    QLabel* sevLabel2 = nullptr;
    widgets::ControlArray<widgets::CheckBox> chkQuotenNiveau;
    widgets::TextBox* txtFavoritenSumme = nullptr;
    widgets::TextBox* txtAnzFavTrf = nullptr;
    widgets::ControlArray<widgets::TextBox> txtAnz81;
    widgets::ControlArray<widgets::TextBox> txtMinDiff;
    widgets::CheckBox* chkGlätten = nullptr;
    widgets::CheckBox* chkAlteMethode = nullptr;
    widgets::CheckBox* chkDrucken = nullptr;
    QPushButton* cmdBasisaufbauStarten = nullptr;
    QPushButton* cmdBeenden = nullptr;
    // Ends the window with the request to process the stored lines; closing it does not.
    QPushButton* cmdFilterVerarbeiten = nullptr;

    // Sorts the level files, shows their week counts and loads the inputs from the tip INI.
    void Form_Activate();
    void cmdBasisaufbauStarten_Click();
    void txtFavoritenSumme_LostFocus();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString tipIniPath() const;
    bool activated_ = false;
};
