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

private:
    void finish(bool logAbgebrochen, bool logEinsetzen);
};

} // namespace evaluation
