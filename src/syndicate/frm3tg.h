#pragma once
#include "syndicate/week_admin.h"

#include <QDialog>

#include <functional>

class QListWidget;
class QRadioButton;
class QPushButton;

namespace syndicate {

// The week choice of the weekly administration: current or previous week, and the members of
// the week's last syndicate tip.
class AdminWeekPanel : public QWidget {
    Q_OBJECT
public:
    explicit AdminWeekPanel(QWidget* parent = nullptr);
    void setCaptions(const QString& current, const QString& previous);
    // Chooses without raising weekChosen.
    void choose(bool previous);
    bool previousChosen() const;
    void showMembers(const QStringList& lines);

signals:
    void weekChosen(bool previous);

private:
    QRadioButton* optWoche0;
    QRadioButton* optWoche1;
    QListWidget* ListKennungen;
};

// The weekly jobs on the week's tip files.
class AdminJobsPanel : public QWidget {
    Q_OBJECT
public:
    explicit AdminJobsPanel(QWidget* parent = nullptr);

signals:
    void memberNotesClicked();
    void copyClicked();
    void egoFilesClicked();
    void publishClicked();
    void outputsClicked(const QString& suffix, const QString& message);
    void distributeClicked();
    void infoSheetClicked();
    void cleanUpClicked();
    void closeClicked();
};

} // namespace syndicate

// The syndicate's weekly administration ("TG-Verwaltung") of the current or the previous week.
class frm3TG : public QDialog {
    Q_OBJECT
public:
    explicit frm3TG(QWidget* parent = nullptr);
    const syndicate::AdminWeek& week() const { return week_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Activate();
    // The window title of the chosen week, on the window and in the program's title state.
    void showTitle();
    void chooseWeek(bool previous);
    void TG_Wochendaten_Einlesen();
    bool weekUsable();
    // A job on a usable week: the paths it left out, then its report.
    void runWeekJob(const QString& leftOutHeading, const std::function<QString(QStringList&)>& job);
    void cmdMitgliederKennungen_Click();
    void cmdTextdateienErstellen_Click();
    void cmdTippdateienKopieren_Click();
    void cmdTippdateienVeröffentlichen_Click();
    void moveOutputs(const QString& suffix, const QString& message);
    void cmdOrdnerAnMitgliederVerteilen_Click();
    void cmdAufräumen_Click();

    syndicate::AdminWeekPanel* weekPanel_;
    syndicate::AdminJobsPanel* jobs_;
    syndicate::AdminWeek week_;
    QString m_sWoche, m_sJahr, m_sVorWoche, m_sVorJahr;
};
