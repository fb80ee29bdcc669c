#include "fixturewindow/import_menu_panel.h"

#include "predictions/prediction_tables.h"
#include "widgets/control_tags.h"
#include "widgets/drop_down_button.h"

#include <QAction>
#include <QHBoxLayout>

namespace fixturewindow {

ImportMenuPanel::ImportMenuPanel(ListImportRoles roles, QWidget* parent) : QWidget(parent), imports_(std::move(roles))
{
    setObjectName(QStringLiteral("pnlImporte"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    cmdTendenzHead_ = new widgets::DropDownButton(predictions::symbol(0) == u"X" ? QStringLiteral("1-X-2") : QStringLiteral("1-0-2"), this);
    cmdTendenzHead_->setObjectName(QStringLiteral("cmdTendenzHead"));
    widgets::setTag(cmdTendenzHead_, QStringLiteral("0,Alle Tendenzen zurücksetzen (Standardwert: 4-3-3)"));
    const char* imports[] = {"Ligadateien zusammenbauen", "Quinielista Quoten Analyse", "Spiele für Quiniela von LA1X2",
                             "Quoten von loteria", "Spielpaarungen für Deutschland einsetzen", "TotoErgebnisse für Deutschland einsetzen",
                             "Lotofoot", "Spielpaarungen für Marathon", "Marathon-EXCEL-Importieren", "Schließen"};
    for (int i = 0; i < 10; ++i) {
        QAction* a = cmdTendenzHead_->addItem(QString::number(i + 1), QString::fromUtf8(imports[i]));
        // "Lotofoot" is not part of this program.
        a->setEnabled(i != 6);
    }
    connect(cmdTendenzHead_, &QToolButton::clicked, this, [this] { cmdTendenzHead_->openMenu(); });
    connect(cmdTendenzHead_, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { imports_.runItem(i); });
    row->addWidget(cmdTendenzHead_);
    setSizePolicy(cmdTendenzHead_->sizePolicy());
}

void ImportMenuPanel::recomputeBookmakerList() { imports_.recomputeBookmakerList(); }

void ImportMenuPanel::startOddsBatch() { imports_.startOddsBatch(); }

} // namespace fixturewindow
