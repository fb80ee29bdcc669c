#pragma once
// The window of the general settings of the random and the reproducible reduction.
#include "reductions/zk_parameters.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

class frm3ZKParameter : public QDialog, public reductions::ZkParameterControls {
    Q_OBJECT
public:
    explicit frm3ZKParameter(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* cmdSpeichern = nullptr;
    QPushButton* cmdBeenden = nullptr;

    void cmdSpeichern_Click();
    void cmdBeenden_Click();
    // Records the window as the active one, shows the stored settings and takes the snapshot.
    void activate();
    QString shown_;
};
