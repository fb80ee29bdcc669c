#pragma once
// "Spielsucht-Hinweise": the notice on gambling addiction, a local HTML document.

#include <QDialog>

class QTextBrowser;

class frm3Spielsucht : public QDialog {
    Q_OBJECT
public:
    explicit frm3Spielsucht(QWidget* owner = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTextBrowser* WebBrowser1 = nullptr;
};
