#include "fixturewindow/tip_transfer_frame.h"

#include "platform/path_resolver.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace fixturewindow {

TipTransferFrame::TipTransferFrame(QWidget* parent) : QGroupBox(QStringLiteral("Übertragen an Tipps"), parent)
{
    setObjectName(QStringLiteral("frameÜbertragen"));
    auto* v = new QVBoxLayout(this);
    lblOrdner_ = new QLabel(this);
    lblOrdner_->setObjectName(QStringLiteral("lblTippOrdner"));
    lblOrdner_->setWordWrap(true);
    listTipps_ = new QListWidget(this);
    listTipps_->setObjectName(QStringLiteral("listTipps"));
    lblBetroffeneTipps_ = new QLabel(this);
    lblBetroffeneTipps_->setObjectName(QStringLiteral("lblBetroffeneTipps"));
    lblBetroffeneTipps_->setWordWrap(true);
    v->addWidget(lblOrdner_);
    v->addWidget(listTipps_, 1);
    v->addWidget(lblBetroffeneTipps_);
}

void TipTransferFrame::showTips(const QString& tipFolder, const QStringList& tips, const QString& eventId)
{
    lblOrdner_->setText(platform::displayPath(tipFolder));
    listTipps_->clear();
    listTipps_->addItems(tips);
    lblBetroffeneTipps_->setText(tips.isEmpty()
                                     ? QStringLiteral("Es sind keine relevanten Tipps für die angezeigte Veranstaltung ") + eventId +
                                           QStringLiteral(" vorhanden.")
                                     : QStringLiteral("Die hier aufgelisteten Tipp- Dateien wurden alle für die angezeigte Veranstaltung ") +
                                           eventId + QStringLiteral(" erstellt."));
}

QStringList TipTransferFrame::listedTips() const
{
    QStringList tips;
    for (int i = 0; i < listTipps_->count(); ++i)
        tips << listTipps_->item(i)->text();
    return tips;
}

QString TipTransferFrame::affectedText() const { return lblBetroffeneTipps_->text(); }

} // namespace fixturewindow
