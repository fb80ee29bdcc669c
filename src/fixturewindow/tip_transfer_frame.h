#pragma once
// The frame that takes the place of the prognosis while the shown list is transferred into the
// tips of its event: the tips folder, the tips found and what they have in common.
#include <QGroupBox>
#include <QStringList>

class QLabel;
class QListWidget;

namespace fixturewindow {

class TipTransferFrame : public QGroupBox {
public:
    explicit TipTransferFrame(QWidget* parent = nullptr);

    // The tips of event `eventId` found in `tipFolder` (an empty list says that there are none).
    void showTips(const QString& tipFolder, const QStringList& tips, const QString& eventId);
    QStringList listedTips() const;
    QString affectedText() const;

private:
    QLabel* lblOrdner_;
    QListWidget* listTipps_;
    QLabel* lblBetroffeneTipps_;
};

} // namespace fixturewindow
