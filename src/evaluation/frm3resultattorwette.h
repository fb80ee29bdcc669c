#pragma once
// The goal result of the super match: home and away goals ("0", "1", "2" or "M"), taken
// over, declined or cancelled. The caller reads the three values after the dialog closed.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace evaluation {

class frm3ResultatTorwette : public QDialog {
    Q_OBJECT
public:
    explicit frm3ResultatTorwette(QWidget* owner = nullptr);

    // The dialog was cancelled (also when it was closed without a button).
    bool cancelled() const { return m_RESULTATTORWETTE_logAbgebrochen; }
    // The goals as taken over ("0", "1", "2" or "M"); empty when not taken over.
    QString homeGoals() const { return m_RESULTATTORWETTE_sToreHeim; }
    QString awayGoals() const { return m_RESULTATTORWETTE_sToreGast; }

private:
    bool m_RESULTATTORWETTE_logAbgebrochen = true;
    QString m_RESULTATTORWETTE_sToreHeim;
    QString m_RESULTATTORWETTE_sToreGast;
    QLabel* sevLabel1;
    QLabel* sevLabel2;
    QLabel* sevLabel3;
    QComboBox* txtTorHeim;
    QComboBox* txtTorGast;
    QPushButton* cmdToreEinsetzen;
    QPushButton* cmdToreKeineEinsetzen;
    QPushButton* cmdAbbrechen;

    void finish(bool logAbgebrochen, bool logEinsetzen);
};

} // namespace evaluation
