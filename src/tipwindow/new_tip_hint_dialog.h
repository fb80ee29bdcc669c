#pragma once
// The hint shown once for a new tip: what was preset (fixture list, basis system, plan,
// prognosis) and, with the plan proposal, the question whether to keep the presets; else
// how a basis system is chosen. Its check box switches the hint off for later tips.
#include <QString>
#include <QStringList>

namespace tipwindow {

class NewTipHintDialog {
public:
    struct Facts {
        QString name;          // txtDateiname
        QString week;          // week and year of the fixture list
        int basisKind = 1;     // 1..5
        int guarantee = 1;     // guaranteed rank of the basis
        int banks = 0, twoWays = 0, threeWays = 0;
        QString prognosis;     // caption of the prognosis shown; empty: none
        QString columns[4];    // 1..3: the column letters of the plan grid
        bool proposal = true;  // "Tipp-Plan Vorschlag Neuanlage"
    };

    explicit NewTipHintDialog(Facts facts) : f_(std::move(facts)) {}

    QString title() const;
    // The text lines (entry 0 unused): the question with the plan proposal, else the notice.
    QStringList lines() const;
    // Shows the hint; true when the user keeps the presets (always with the notice).
    // "Hinweis künftig nicht mehr anzeigen" ticked switches the hint off in the settings.
    bool exec() const;

    static QString kindCaption(int iKind);

private:
    Facts f_;
};

} // namespace tipwindow
