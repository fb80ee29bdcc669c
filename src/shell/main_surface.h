#pragma once
// The main window's surface "Flaeche": the colour gradient from cyan to magenta with the logo
// in its centre, the release-information view over all of it and the wait notice
// "cmdTmpHinweis" that the progress display shows.
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace shell {

class MainSurface : public QWidget {
    Q_OBJECT
public:
    explicit MainSurface(QWidget* parent);

    // The logo (and the wait notice) at the places the window gives for their sizes.
    void placeCentred(const std::function<QPoint(const QSize&)>& centred, bool withNotice);
    void setLogoVisible(bool logSichtbar);
    bool logoVisible() const;
    // Shows the release information of that HTML file over the surface (Windows-1252 like every text file).
    void showReleaseInformation(const QString& sDatei);
    bool releaseInformationShown() const;
    void hideReleaseInformation();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* picKV3Logo = nullptr;
    QTextBrowser* WebBrowser1 = nullptr;
    QPushButton* cmdTmpHinweis = nullptr;
    QLineEdit* txtDateiDialogButton = nullptr;
    QLineEdit* txtStatus = nullptr;
};

} // namespace shell
