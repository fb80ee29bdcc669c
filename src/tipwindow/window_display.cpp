// Placing and colouring helpers that the tip window and its panels share.
#include "tipwindow/window_display.h"

#include "core/bettype_values.h"
#include "tipwindow/stretch_placement.h"
#include "widgets/data_grid.h"
#include "widgets/twips.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The sheet has no rule of its own for disabled buttons; the disabled colours are kept only as
// properties by the callers.
QString colourSheet(unsigned from, unsigned to)
{
    return QStringLiteral("QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }")
        .arg(windowsColour(from).name(), windowsColour(to).name());
}

} // namespace

void ANZEIGE_Control_Platzieren(QWidget* oControl, int nLeft, int nTop, int nWidth, int nHeight)
{
    if (!oControl)
        return;
    // The measures to keep are taken from here in pixels and are not converted. Zero is a real
    // value: 0, -1, -1, -1 moves the control to the left edge and keeps the other three.
    const QRect r = tipwindow::designGeometry(oControl);
    const int x = nLeft >= 0 ? widgets::twipsToPixels(nLeft) : r.x();
    const int y = nTop >= 0 ? widgets::twipsToPixels(nTop) : r.y();
    const int w = nWidth >= 0 ? widgets::twipsToPixels(nWidth) : r.width();
    const int h = nHeight >= 0 ? widgets::twipsToPixels(nHeight) : r.height();
    oControl->setGeometry(x, y, w, h);
}

void ANZEIGE_Ansichtsbutton_Markieren(QPushButton* oButton, bool logAktiv)
{
    const unsigned from = logAktiv ? 0xFFFF80 : 0xFBFCFC, to = logAktiv ? 0xFFFF80 : 0xEBF0F0;
    oButton->setProperty("BackColorFrom", windowsColour(from));
    oButton->setProperty("BackColorTo", windowsColour(to));
    oButton->setProperty("BackColorDisabledFrom", windowsColour(from));
    oButton->setProperty("BackColorDisabledTo", windowsColour(to));
    oButton->setStyleSheet(colourSheet(from, to));
}

void ANZEIGE_Button_Aktiv_Markieren(QPushButton* oButton, bool logAktiv)
{
    // A button with a menu stays usable even when marked. For one without, unmarking enables it
    // again, whatever had disabled it before.
    oButton->setEnabled(oButton->menu() != nullptr || !logAktiv);
    const unsigned from = logAktiv ? 0xFFFF80 : 0xFBFCFC, to = logAktiv ? 0xFFFF80 : 0xEBF0F0;
    // One value serves both ends, so the disabled look is flat; for a marked button it equals the
    // enabled colour.
    const unsigned disabled = logAktiv ? 0xFFFF80 : 0xEAF4F5;
    oButton->setProperty("BackColorFrom", windowsColour(from));
    oButton->setProperty("BackColorTo", windowsColour(to));
    oButton->setProperty("BackColorDisabledFrom", windowsColour(disabled));
    oButton->setProperty("BackColorDisabledTo", windowsColour(disabled));
    oButton->setStyleSheet(colourSheet(from, to));
}

QRect superGameLine(const GridLineMeasures& m, const QString& sWettartKZ)
{
    // The empty rect is the sign for "no line". A computed one has height 20, so isNull() tells
    // the two apart whatever the width.
    if (sWettartKZ != QLatin1String("DE15"))
        return {};
    const int t = widgets::kTwipsPerPixel;
    const int caption = m.captionVisible ? t * m.captionHeight : 0;
    const int header = m.headersVisible ? t * m.headerHeight : 0;
    // Only a vertical bar takes width from the line; a horizontal one alone (2) does not.
    const int bar = m.scrollBars == 1 || m.scrollBars == 3 ? t * m.scrollBarSize : 0;
    // Pixel measures are turned into twips here. With a header of 24, rows of 20 and grid lines of
    // 1, the line lies 24 + 13 * 22 = 310 pixels below the grid's top.
    return QRect(m.left + t * m.gridLineWidth, m.top + caption + header + 13 * t * (m.rowHeight + 2 * m.gridLineWidth),
                 m.width - bar - t * 3 * m.gridLineWidth, 20);
}

void ANZEIGE_Superspiel_Trennlinie_Setzen(QWidget* oContainer, widgets::DataGrid* oGrid, QFrame* oLinie)
{
    GridLineMeasures m;
    // The grid's place is relative to the container, so adding the container's gives coordinates
    // in the container's parent, where the line has to live.
    const QPoint origin = oContainer ? oContainer->pos() : QPoint();
    m.left = widgets::pixelsToTwips(oGrid->x() + origin.x());
    m.top = widgets::pixelsToTwips(oGrid->y() + origin.y());
    m.width = widgets::pixelsToTwips(oGrid->width());
    // isHidden() asks only whether the header itself was hidden, so it counts even before the
    // window is shown. The scroll bars below are asked with isVisible(), which also needs the
    // parents shown.
    m.headersVisible = !oGrid->horizontalHeader()->isHidden();
    m.headerHeight = oGrid->horizontalHeader()->height();
    m.rowHeight = oGrid->verticalHeader()->defaultSectionSize();
    m.gridLineWidth = oGrid->showGrid() ? 1 : 0;
    const bool vertical = oGrid->verticalScrollBar()->isVisible(), horizontal = oGrid->horizontalScrollBar()->isVisible();
    m.scrollBars = vertical && horizontal ? 3 : vertical ? 1 : horizontal ? 2 : 0;
    m.scrollBarSize = oGrid->verticalScrollBar()->sizeHint().width();
    const QRect r = superGameLine(m, g_WETTART_sWettartKZ);
    if (r.isNull()) {
        oLinie->hide();
        return;
    }
    oLinie->setFrameShape(QFrame::HLine);
    oLinie->setFrameShadow(QFrame::Sunken);
    ANZEIGE_Control_Platzieren(oLinie, r.x(), r.y(), r.width(), r.height());
    oLinie->show();
    // The grid would otherwise cover the line where the two overlap.
    oLinie->raise();
}

// Without a container nothing is added to the grid's place, so grid and line must share a parent.
void ANZEIGE_Superspiel_Trennlinie_Setzen_Direkt(widgets::DataGrid* oGrid, QFrame* oLinie)
{
    ANZEIGE_Superspiel_Trennlinie_Setzen(nullptr, oGrid, oLinie);
}

// Rows of boxes in a frame of the bottom strip (1440 twips high): a smaller font and no gaps,
// or the boxes are crushed.
void compactRows(QWidget* frame)
{
    QFont small = frame->font();
    small.setPointSizeF(7);
    frame->setFont(small);
    // The search goes down through nested layouts and child widgets. Layouts added later keep
    // their own gaps, so the frame has to be filled first.
    QList<QLayout*> layouts = frame->findChildren<QLayout*>();
    if (frame->layout())
        layouts.append(frame->layout());
    for (QLayout* l : layouts) {
        l->setSpacing(0);
        l->setContentsMargins(2, 0, 2, 0);
    }
}

namespace {
// The scroll area sizes its contents only when it is told; a panel that grows or shrinks
// while its part is hidden would stay crushed to the old size. The area looks again when
// the contents ask for a new layout and when it is shown.
class ContentsFollower : public QObject {
public:
    // The area owns the follower, so it needs no other holder and ends with the area.
    ContentsFollower(QScrollArea* area, QWidget* inner) : QObject(area), area_(area), inner_(inner)
    {
        area->installEventFilter(this);
        inner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((o == inner_ && e->type() == QEvent::LayoutRequest) || (o == area_ && e->type() == QEvent::Show))
            area_->setWidgetResizable(true); // sizes the contents again
        // False lets the event go on to its receiver; the filter only watches.
        return false;
    }

private:
    QScrollArea* area_;
    QWidget* inner_;
};
} // namespace

// The panels an area put into a container keep what their captions and grids need; when that
// is more room than the container has (the window at its least size), they scroll instead of
// being crushed.
QBoxLayout* scrollContents(QWidget* container, bool widthScrolls)
{
    // Any layout but a box layout gives null and leaves the container as it was. After success,
    // further panels belong in the returned layout, since the old one holds just the scroll area.
    auto* old = qobject_cast<QBoxLayout*>(container->layout());
    if (!old)
        return nullptr;
    auto* inner = new QWidget;
    inner->setObjectName(container->objectName() + QStringLiteral("_Inhalt"));
    // With Ignored the contents take the width of the area whatever their own hint says.
    inner->setSizePolicy(widthScrolls ? QSizePolicy::Preferred : QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* box = new QVBoxLayout(inner);
    box->setSizeConstraint(QLayout::SetNoConstraint);
    box->setContentsMargins(old->contentsMargins());
    box->setSpacing(old->spacing());
    while (old->count() > 0) {
        // The stretch belongs to the place in the layout and is gone once takeAt() has removed the
        // item, so it is read first.
        const int stretch = old->stretch(0);
        QLayoutItem* item = old->takeAt(0);
        if (QWidget* w = item->widget()) {
            box->addWidget(w, stretch, item->alignment());
            // addWidget() made a new item for the widget, so the old wrapper is freed. A nested
            // layout is itself the item: it is passed on, not deleted, and must lose its parent
            // before addLayout() accepts it.
            delete item;
        } else if (QLayout* l = item->layout()) {
            l->setParent(nullptr);
            box->addLayout(l, stretch);
        } else if (item->spacerItem()) {
            box->addStretch(stretch);
            delete item;
        }
    }
    auto* area = new QScrollArea(container);
    area->setObjectName(container->objectName() + QStringLiteral("_Rollbereich"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    if (!widthScrolls)
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area takes ownership of the contents, whose layout is already filled at this point.
    area->setWidget(inner);
    new ContentsFollower(area, inner);
    // The margins were copied to the inner layout above; left here as well they would apply twice.
    old->setContentsMargins(0, 0, 0, 0);
    old->addWidget(area);
    return box;
}
