#pragma once
// Panels of the syndicate table windows. Each builds its own controls and reports through
// signals; the windows place and wire them.
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace syndicate {

// The navigation panel below every table grid.
class NavigationPanel : public QWidget {
    Q_OBJECT
public:
    explicit NavigationPanel(QWidget* parent = nullptr);
    void setEditing(bool editing, bool hasRow);
    // A row being added can be taken back while further rows may still be added.
    void setAdding();
    // While on, "Schließen" takes back a refused value of the open cell editor instead of
    // being stopped by it.
    void setCloseTakesBackRefusal(bool on);
    void setStatus(int row, int rows);
    QString searchText() const;

signals:
    void addClicked();
    void deleteClicked();
    void abortClicked();
    void closeClicked();
    void sortClicked();
    void rowChosen(int row);
    void searchChanged(const QString& text);
    void nextClicked();
    void saveWidthsClicked();
    void loadWidthsClicked();

private:
    QPushButton* cmdDelete;
    QPushButton* cmdAddNew;
    QPushButton* cmdAbort;
    QPushButton* cmdBeenden;
    QPushButton* cmdSort;
    QLabel* lblStatus;
    QLineEdit* txtRow;
    QLineEdit* txtSearch;
    QPushButton* cmdNext;
};

// The member filter of the payments and bookings windows, with the payments' save button and
// the statements of the chosen member ("PDF", distributed with "Verteilen").
class MemberFilterPanel : public QWidget {
    Q_OBJECT
public:
    MemberFilterPanel(bool withSave, QWidget* parent = nullptr);
    bool distribute() const;
    // Entries: "_Alle" first, then (name, Kennung).
    void setMembers(const std::vector<std::pair<QString, QString>>& members);
    QString code() const;      // empty for "_Alle"
    QString chosenText() const;   // the entry as listed
    // Shows the entry chosen before the last choice again (the window refused to change).
    void takeBack();

signals:
    void memberChosen(const QString& code);
    void saveClicked();
    void pdfClicked();

private:
    QComboBox* txtMitspielerName;
    QCheckBox* chkVerteilen;
    QPushButton* cmdPDFErstellen;
    QLabel* lblKennung;
    QPushButton* cmdSpeichern = nullptr;
    int chosen_ = -1, before_ = -1;
};

// The bulk share operations of the bookings window.
class BookingOperationsPanel : public QWidget {
    Q_OBJECT
public:
    explicit BookingOperationsPanel(QWidget* parent = nullptr);
    QString count() const;

signals:
    void deleteAllClicked();
    void standingOrderClicked();
    void jackpotReturnClicked();
    void leaderTopUpClicked();
    void quarterSplitClicked();
    void mergeClicked();
    void accountingClicked();

private:
    QLineEdit* txtAnzahl;
};

// "VA Frei" and "VA Fertig" of the tip-data window.
class TipWeekPanel : public QWidget {
    Q_OBJECT
public:
    explicit TipWeekPanel(QWidget* parent = nullptr);
signals:
    void releaseClicked();
    void finishClicked();
    void tipsTextClicked();
    void hitsTextClicked();
    void packingSlipClicked();
};

} // namespace syndicate
