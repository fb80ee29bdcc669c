#include "fixturewindow/prognosis_frame.h"

#include "core/bettype_values.h"
#include "filters/result_row_forecast.h"
#include "fixturewindow/command_button.h"
#include "fixturewindow/grid_columns.h"
#include "predictions/prediction_tables.h"
#include "predictions/prognosis_grid.h"
#include "predictions/ranking.h"
#include "widgets/control_tags.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fixturewindow {

namespace {

// The head buttons over the prognosis grid's class columns, its Bombe column and its rank
// column, kept over their columns; in this window they only show their hints.
class PrognosisHeadRow : public QWidget {
public:
    PrognosisHeadRow(widgets::DataGrid* grid, QWidget* parent) : QWidget(parent), grid_(grid)
    {
        const struct {
            const char* name;
            const char* caption;
            const char* tag;
        } heads[3] = {{"cmdGtRhfProgHead", "A-B-C", "0,Die Grundtippreihenfolge für alle Spiele auf 1-0-2 bzw. 1-X-2 zurücksetzen"},
                      {"cmdBombeProgHead", "B", "0,Alle Bomben löschen"},
                      {"cmdRangFolgeProgHead", "RF", "0,Alle Rangfolgen zurücksetzen (1-x)"}};
        for (int i = 0; i < 3; ++i) {
            buttons_[i] = button(this, QString::fromLatin1(heads[i].name), QString::fromLatin1(heads[i].caption));
            widgets::setTag(buttons_[i], QString::fromUtf8(heads[i].tag));
        }
        setFixedHeight(buttons_[0]->sizeHint().height());
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, &PrognosisHeadRow::place);
        connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, this, &PrognosisHeadRow::place);
    }

    const std::array<QPushButton*, 3>& buttons() const { return buttons_; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        place();
    }

private:
    void place()
    {
        using namespace fixturewindow::columns;
        const std::pair<widgets::ColumnKey, widgets::ColumnKey> spans[3] = {{kA_G, kC_Ü}, {kBombe, kBombe}, {kRF, kRF}};
        const int offset = grid_->x() + grid_->viewport()->x() - x();
        for (int i = 0; i < 3; ++i) {
            const int first = grid_->columnNumber(spans[i].first) - 1, last = grid_->columnNumber(spans[i].second) - 1;
            const int left = grid_->columnViewportPosition(first);
            buttons_[i]->setGeometry(offset + left, 0, grid_->columnViewportPosition(last) + grid_->columnWidth(last) - left, height());
        }
    }

    widgets::DataGrid* grid_;
    std::array<QPushButton*, 3> buttons_{};
};

} // namespace

PrognosisFrame::PrognosisFrame(QWidget* parent) : QGroupBox(QStringLiteral("Prognose"), parent)
{
    setObjectName(QStringLiteral("framePrognose"));
    auto* fp = new QVBoxLayout(this);
    auto* group = new QButtonGroup(this);
    const QString draw = predictions::symbol(0);
    const QString captions[4] = {QStringLiteral("Keine Prognose (1") + draw + QStringLiteral("2)"),
                                 QStringLiteral("Amtliche Tendenzen"), QStringLiteral("Proz."),
                                 QStringLiteral("Bookie")};
    const QString optionTags[4] = {QStringLiteral("0,Keine Prognose"), QStringLiteral("0,Prognose-Ergebnis aufgrund den amtlichen Tendenzen"),
                                   QStringLiteral("0,Prognose-Ergebnis aufgrund den Prozentwerten"),
                                   QStringLiteral("0,Prognose-Ergebnis aufgrund den Festquoten")};
    const QString explanations[4] = {QStringLiteral("Keine Prognose Tippkennzeichen\r\n A=1er B=") + draw + QStringLiteral("er C=2er"),
                                     QStringLiteral("Prognose aufgrund den amtlichen Tendenzen"),
                                     QStringLiteral("Prognose aufgrund prozentualer Einschätzungen"),
                                     QStringLiteral("Prognose aufgrund von Festquoten bzw. Buchmacherquoten")};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(captions[i], this);
        o->setObjectName(QStringLiteral("optPrognoseArt_%1").arg(i));
        o->setToolTip(explanations[i]);
        widgets::setTag(o, optionTags[i]);
        group->addButton(o, i);
        optPrognoseArt[std::size_t(i)] = o;
        fp->addWidget(o);
    }
    optPrognoseArt[1]->setVisible(g_WETTART_logDeutsch);
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            emit optionChosen(id);
    });
    // The p-value and first-rank odds of the known results, above the prognosis grid.
    auto* forecast = new QHBoxLayout;
    for (auto [label, name] : {std::pair{&lblPWert, "lblPWert_2"}, std::pair{&lblQuote, "lblQuote_2"}}) {
        *label = new QLabel(this);
        (*label)->setObjectName(QString::fromLatin1(name));
        forecast->addWidget(*label);
    }
    forecast->addStretch();
    fp->addLayout(forecast);
    gridPrognose = new predictions::PrognosisGrid(predictions::PrognosisGrid::Host::FixtureWindow, this);
    gridPrognose->showRowsWithoutScrolling(predictions::games());
    auto* headRow = new PrognosisHeadRow(gridPrognose, this);
    headButtons_ = headRow->buttons();
    fp->addWidget(headRow);
    fp->addWidget(gridPrognose);
}

void PrognosisFrame::setOption(int option)
{
    if (option >= 0 && option <= 3)
        optPrognoseArt[std::size_t(option)]->setChecked(true);
}

bool PrognosisFrame::isOptionChecked(int option) const
{
    return option >= 0 && option <= 3 && optPrognoseArt[std::size_t(option)]->isChecked();
}

int PrognosisFrame::checkedOption() const
{
    int checked = -1;
    for (int i = 0; i <= 3; ++i)
        if (optPrognoseArt[std::size_t(i)]->isChecked())
            checked = i;
    return checked;
}

QString PrognosisFrame::optionCaption(int option) const
{
    return option >= 0 && option <= 3 ? optPrognoseArt[std::size_t(option)]->text() : QString();
}

void PrognosisFrame::showTypeName(const QString& shortName)
{
    optPrognoseArt[2]->setText(shortName + QStringLiteral(" Prz"));
    optPrognoseArt[3]->setText(shortName + QStringLiteral(" Quo"));
}

filters::GivenForecastLabels PrognosisFrame::forecastLabels() const { return {lblPWert, lblQuote}; }

} // namespace fixturewindow
