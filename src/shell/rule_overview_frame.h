#pragma once
// "Übersicht Regelungen": the validity of every prize rule of the bet type, and the buttons to
// add, edit, delete, store and leave a rule. It tells the window what the user chose.
#include <QGroupBox>

class QPushButton;
namespace widgets {
class DataGrid;
}

namespace shell {

class RuleOverviewFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit RuleOverviewFrame(QWidget* parent);
    // The list may report a row while it is torn down: the frame stops listening first.
    ~RuleOverviewFrame() override;

    // Reads the rules' validity from the bet type's file.
    void fill();
    // Makes rule n the current row without telling the window.
    void selectQuietly(int n);
    int currentRule() const;
    // Browsing: the list while a bet type is open (logAktiv), a new rule while one is free.
    void showBrowsing(bool logAktiv, bool logNeuErlaubt);
    // What the user may do with the rule shown.
    void showRuleChoices(bool logLöschen, bool logBearbeiten);
    void showEditing();
    // Column iSpalte (1..6: begin year, week, date, end year, week, date) of rule n as typed.
    void showValidity(int n, int iSpalte, const QString& s);
    // Whether rule r holds a rule at all.
    bool holdsRule(int r) const;

    widgets::DataGrid* gridWettartRegelungen() const { return grid_; }
    QPushButton* cmdRegelungNeuanlage() const { return cmdNeuanlage_; }
    QPushButton* cmdRegelungBearbeiten() const { return cmdBearbeiten_; }
    QPushButton* cmdRegelungLöschen() const { return cmdLöschen_; }
    QPushButton* cmdRegelungSpeichern() const { return cmdSpeichern_; }

signals:
    void ruleChosen(int n);
    void addWanted();
    void editWanted(int n);
    void deleteWanted(int n);
    void saveWanted();
    void cancelWanted();

private:
    widgets::DataGrid* grid_ = nullptr;
    QPushButton* cmdNeuanlage_ = nullptr;
    QPushButton* cmdBearbeiten_ = nullptr;
    QPushButton* cmdLöschen_ = nullptr;
    QPushButton* cmdSpeichern_ = nullptr;
    QPushButton* cmdAbbrechen_ = nullptr;
    bool filling_ = false;
};

} // namespace shell
