/*
 * Paints the gradient behind the main window's content and manages the widgets lying on it: the
 * logo, the release-information view and the wait notice. There is no layout; the constructor
 * creates the widgets hidden, the view is fitted to the surface on resizing and on showing, and
 * the others move when placeCentred is called. Showing the release information hides the logo, and
 * closing it leaves the logo hidden until setLogoVisible is called.
 */
#include "shell/main_surface.h"

#include "core/windows_helpers.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

namespace shell {

namespace {

QPixmap logoPixmap()
{
    // 6030 x 7065 twips.
    QPixmap pm(widgets::twipsToPixels(6030), widgets::twipsToPixels(7065));
    // A new pixmap has undefined content, so it must be cleared before the half-transparent box is
    // drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 255, 255, 200));
    p.setPen(QPen(QColor(0x30, 0x30, 0x80), 4));
    // The inset of 4 pixels keeps the 4-pixel pen, which reaches 2 pixels outwards, inside the
    // pixmap.
    p.drawRoundedRect(pm.rect().adjusted(4, 4, -4, -4), 30, 30);
    QFont f = p.font();
    f.setBold(true);
    f.setPointSize(36);
    p.setFont(f);
    // Cutting 120 pixels off the bottom moves the centre up by 60; the second text cuts them off
    // the top and sits 60 below the middle.
    p.drawText(pm.rect().adjusted(0, 0, 0, -120), Qt::AlignCenter, QStringLiteral("KelvoraIII"));
    f.setPointSize(14);
    f.setBold(false);
    p.setFont(f);
    p.drawText(pm.rect().adjusted(0, 120, 0, 0), Qt::AlignCenter, QStringLiteral("Toto-Systeme und Tipps"));
    return pm;
}

} // namespace

MainSurface::MainSurface(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Flaeche"));

    picKV3Logo = new QLabel(this);
    picKV3Logo->setObjectName(QStringLiteral("picKV3Logo"));
    picKV3Logo->setPixmap(logoPixmap());
    picKV3Logo->adjustSize();
    picKV3Logo->hide();

    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setOpenExternalLinks(true);
    WebBrowser1->hide();

    cmdTmpHinweis = new QPushButton(this);
    cmdTmpHinweis->setObjectName(QStringLiteral("cmdTmpHinweis"));
    cmdTmpHinweis->resize(widgets::twipsToPixels(3495), widgets::twipsToPixels(855));
    cmdTmpHinweis->hide();

    txtDateiDialogButton = new QLineEdit(this);
    txtDateiDialogButton->setObjectName(QStringLiteral("txtDateiDialogButton"));
    txtDateiDialogButton->hide();
    txtStatus = new QLineEdit(this);
    txtStatus->setObjectName(QStringLiteral("txtStatus"));
    txtStatus->hide();
}

void MainSurface::paintEvent(QPaintEvent*)
{
    // The colour gradient from cyan on the left to magenta on the right.
    QPainter p(this);
    // The byte order is blue, green, red: 0xFFFF00 is full blue and green without red, hence cyan.
    constexpr int kCyan = 0xFFFF00, kMagenta = 0xFF00FF; // &HBBGGRR
    for (const auto& band : core::gradientBands(width(), height(), kCyan, kMagenta, 3, core::gradientBandCount(depth())))
        p.fillRect(band.rect, band.color);
}

void MainSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    WebBrowser1->setGeometry(0, 0, width(), height());
}

void MainSurface::placeCentred(const std::function<QPoint(const QSize&)>& centred, bool withNotice)
{
    picKV3Logo->move(centred(picKV3Logo->size()));
    if (withNotice)
        cmdTmpHinweis->move(centred(cmdTmpHinweis->size()));
}

void MainSurface::setLogoVisible(bool logSichtbar)
{
    picKV3Logo->setVisible(logSichtbar);
}

bool MainSurface::logoVisible() const
{
    // Asks for the logo's own hidden flag, so a logo switched on counts as visible even while the
    // window itself is not shown.
    return !picKV3Logo->isHidden();
}

void MainSurface::showReleaseInformation(const QString& sDatei)
{
    WebBrowser1->setGeometry(0, 0, width(), height());
    const QString sLokal = platform::resolvePath(sDatei);
    // Set before the HTML, so that relative references in the page resolve against the file's
    // folder.
    WebBrowser1->document()->setBaseUrl(QUrl::fromLocalFile(sLokal));
    WebBrowser1->setHtml(platform::readCp1252File(sDatei).text);
    picKV3Logo->hide();
    WebBrowser1->show();
    WebBrowser1->raise();
}

bool MainSurface::releaseInformationShown() const
{
    // Unlike logoVisible, this is false as well while the window is not shown.
    return WebBrowser1->isVisible();
}

void MainSurface::hideReleaseInformation()
{
    WebBrowser1->hide();
}

} // namespace shell
