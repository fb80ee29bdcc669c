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

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sorts the level files, shows their week counts and loads the inputs from the tip INI.
    void Form_Activate();
    void cmdBasisaufbauStarten_Click();
    void txtFavoritenSumme_LostFocus();
    QString tipIniPath() const;
    bool activated_ = false;

    widgets::Frame* frameBasisfilter_ = nullptr;
    QLabel* sevLabel2_ = nullptr;
    widgets::ControlArray<widgets::CheckBox> chkQuotenNiveau_;
    widgets::TextBox* txtFavoritenSumme_ = nullptr;
    widgets::TextBox* txtAnzFavTrf_ = nullptr;
    widgets::ControlArray<widgets::TextBox> txtAnz81_;
    widgets::ControlArray<widgets::TextBox> txtMinDiff_;
    widgets::CheckBox* chkGlätten_ = nullptr;
    widgets::CheckBox* chkAlteMethode_ = nullptr;
    widgets::CheckBox* chkDrucken_ = nullptr;
    QPushButton* cmdBasisaufbauStarten_ = nullptr;
    QPushButton* cmdBeenden_ = nullptr;
    // Ends the window with the request to process the stored lines; closing it does not.
    QPushButton* cmdFilterVerarbeiten_ = nullptr;
};
