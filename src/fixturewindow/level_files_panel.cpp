#include "fixturewindow/level_files_panel.h"

#include "widgets/control_tags.h"
#include "widgets/drop_down_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace fixturewindow {

namespace {

QSpinBox* spinBox(QWidget* parent, const QString& name, int from, int to, int value, const QString& hint)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(from, to);
    s->setValue(value);
    s->setToolTip(hint);
    widgets::setTag(s, QStringLiteral("0,") + hint);
    return s;
}

} // namespace

LevelFilesPanel::LevelFilesPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlNiveauDateien"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    spnRang_ = spinBox(this, QStringLiteral("spnRang"), 0, 7, 2, QStringLiteral("Gewinnrang, nach dessen Quotenniveau die Wochen ausgewählt werden (0: Niveau der Veranstaltung)"));
    spnRang_->setSpecialValueText(QStringLiteral("VA"));
    spnNiveauVon_ = spinBox(this, QStringLiteral("spnNiveauVon"), 0, 7, 1, QStringLiteral("Niedrigstes Quotenniveau der ausgewählten Wochen"));
    spnNiveauBis_ = spinBox(this, QStringLiteral("spnNiveauBis"), 0, 7, 7, QStringLiteral("Höchstes Quotenniveau der ausgewählten Wochen"));
    spnFavoriten_ = spinBox(this, QStringLiteral("spnFavoriten"), -1, 3, -1,
                            QStringLiteral("Anzahl der höchsten Favoriten, die alle gewonnen haben müssen"));
    spnFavoriten_->setSpecialValueText(QStringLiteral("ohne"));
    // Room for the words beside the arrows.
    for (QSpinBox* b : {spnRang_, spnFavoriten_})
        b->setMinimumWidth(b->sizeHint().width() + b->fontMetrics().horizontalAdvance(b->specialValueText()));
    const struct {
        const char* caption;
        QSpinBox* box;
    } fields[] = {{"Rang", spnRang_}, {"Niveau", spnNiveauVon_}, {"bis", spnNiveauBis_}, {"Fav.", spnFavoriten_}};
    for (const auto& f : fields) {
        auto* l = new QLabel(QString::fromUtf8(f.caption), this);
        l->setBuddy(f.box);
        row->addWidget(l);
        row->addWidget(f.box);
    }
    cmdNiveauDateien_ = new widgets::DropDownButton(QStringLiteral("Niveau-Dateien"), this);
    cmdNiveauDateien_->setObjectName(QStringLiteral("cmdNiveauDateien"));
    widgets::setTag(cmdNiveauDateien_, QStringLiteral("0,Trefferklassen-Dateien des Archivs schreiben und die Filterstatistik drucken"));
    const char* const items[5] = {"Trefferklassen des Niveaubereichs schreiben", "Trefferklassen-Serie mit 0 bis 3 Favoriten schreiben",
                                  "Wochendetails des Niveaubereichs schreiben", "Filterstatistik drucken", "Schließen"};
    for (int k = 0; k < 5; ++k)
        cmdNiveauDateien_->addItem(QString::number(k + 1), QString::fromUtf8(items[k]));
    connect(cmdNiveauDateien_, &QToolButton::clicked, this, [this] { cmdNiveauDateien_->openMenu(); });
    connect(cmdNiveauDateien_, &widgets::DropDownButton::itemClicked, this, [this](int k, const QString&) { runItem(k); });
    row->addWidget(cmdNiveauDateien_);
}

int LevelFilesPanel::rank() const { return spnRang_->value(); }
int LevelFilesPanel::levelFrom() const { return spnNiveauVon_->value(); }
int LevelFilesPanel::levelTo() const { return spnNiveauBis_->value(); }
int LevelFilesPanel::favourites() const { return spnFavoriten_->value() < 0 ? 99 : spnFavoriten_->value(); }

void LevelFilesPanel::runItem(int item)
{
    switch (item) {
    case 1:
        emit writeHitClasses(rank(), levelFrom(), levelTo(), favourites());
        break;
    case 2:
        emit writeFavouriteSeries(rank());
        break;
    case 3:
        emit writeWeekDetails(rank(), levelFrom(), levelTo());
        break;
    case 4:
        // The statistics read the rows of the weeks with the favourites given; without a
        // favourite condition these are the rows of every week, the files of 0 favourites.
        emit printFilterStatistics(rank(), favourites() == 99 ? 0 : favourites());
        break;
    default:
        break;
    }
}

} // namespace fixturewindow
