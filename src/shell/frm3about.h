#pragma once
// "Allgemeine Informationen": title, version, the two PDF documents, the terms of use, the
// folder of the player's files and, after a double-click on the program picture, the
// correction log with an offer to delete it.

#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

class frm3About : public QDialog {
    Q_OBJECT
public:
    explicit frm3About(QWidget* owner = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The correction-log viewer (double-click on the picture).
    void picIcon_DblClick();
    void cmdProspektPDF_Click();
    void cmdHandbuchPDF_Click();

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblSubTitel = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lstDisclaimerA = nullptr;
    QLabel* lblProgrammordner = nullptr;
    QPushButton* cmdProspektPDF = nullptr;
    QPushButton* cmdHandbuchPDF = nullptr;
    QPushButton* cmdBeenden = nullptr;
    QTextBrowser* WebBrowser1 = nullptr;
};
