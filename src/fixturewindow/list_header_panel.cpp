#include "fixturewindow/list_header_panel.h"

#include "core/bettype_values.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/program_settings_values.h"
#include "fixtures/archive_roles.h"
#include "fixtures/club_names.h"
#include "fixtures/fixture_list.h"
#include "fixturewindow/fixture_window_logic.h"
#include "fixturewindow/kickoff_schedule.h"
#include "widgets/control_tags.h"
#include "widgets/text_box.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace fixturewindow {

namespace {

QLineEdit* headerBox(QWidget* parent, const QString& name)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setReadOnly(true);
    t->setMaximumWidth(110);
    return t;
}

} // namespace

ListHeaderPanel::ListHeaderPanel(QWidget* parent) : QWidget(parent)
{
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    txtWWJJJJ_ = headerBox(this, QStringLiteral("txtWWJJJJ"));
    // Begin and end show their weekday in front and their time as the box's unit text.
    const auto dateBox = [this](const QString& name) {
        auto* t = new widgets::TextBox(this);
        t->setObjectName(name);
        t->setReadOnly(true);
        // Room for the date and its time as unit text ("20:30h bis").
        const QFontMetrics fm(t->font());
        t->setFixedWidth(fm.horizontalAdvance(QStringLiteral("88.88.8888")) + fm.horizontalAdvance(QStringLiteral("88:88h bis")) + 30);
        return t;
    };
    txtTTMMJJJJ_ = dateBox(QStringLiteral("txtTTMMJJJJ"));
    txtTTMMJJJJBis_ = dateBox(QStringLiteral("txtTTMMJJJJBis"));
    txtTTMMJJJJBis_->installEventFilter(this);
    widgets::setTag(txtWWJJJJ_, QStringLiteral("0,Veranstaltungswoche oder lfd. Veranstaltungsnummer und Jahr"));
    widgets::setTag(txtTTMMJJJJ_, QStringLiteral("0,Beginndatum dieser Veranstaltung (wann das erste Spiel stattfindet)"));
    widgets::setTag(txtTTMMJJJJBis_, QStringLiteral("0,Enddatum dieser Veranstaltung (wann das letzte Spiel stattfindet)"));
    const auto headerLabel = [this](const QString& name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    lblTTMMJJJJ_ = headerLabel(QStringLiteral("lblTTMMJJJJ"));
    lblTTMMJJJJBis_ = headerLabel(QStringLiteral("lblTTMMJJJJBis"));
    // A click on the caption rebuilds the total club-name file from the league files.
    lblVA_ = new QLabel(QStringLiteral("Veranstaltung:"), this);
    lblVA_->setObjectName(QStringLiteral("lblVA"));
    lblVA_->installEventFilter(this);
    header->addWidget(lblVA_);
    header->addWidget(txtWWJJJJ_);
    txtNrSaison_ = headerBox(this, QStringLiteral("txtNrSaison"));
    widgets::setTag(txtNrSaison_, widgets::tag(txtWWJJJJ_));
    header->addWidget(txtNrSaison_);
    header->addWidget(lblTTMMJJJJ_);
    header->addWidget(txtTTMMJJJJ_);
    header->addWidget(lblTTMMJJJJBis_);
    header->addWidget(txtTTMMJJJJBis_);
    header->addStretch();
    // The closing line and the moment of the prognoses, under the event's dates.
    auto* closing = new QHBoxLayout;
    lblAbpfiffoderAnnahmeschluss_ = headerLabel(QStringLiteral("lblAbpfiffoderAnnahmeschluss"));
    lblAnnahmeschlussWochentag_ = headerLabel(QStringLiteral("lblAnnahmeschlussWochentag"));
    lblAnnahmeschlussDatum_ = headerLabel(QStringLiteral("lblAnnahmeschlussDatum"));
    lblAnnahmeschlussUhrzeit_ = headerLabel(QStringLiteral("lblAnnahmeschlussUhrzeit"));
    lblPrognoseVomWochentag_ = headerLabel(QStringLiteral("lblPrognoseVomWochentag"));
    lblPrognoseVomDatum_ = headerLabel(QStringLiteral("lblPrognoseVomDatum"));
    lblPrognoseVomUhrzeit_ = headerLabel(QStringLiteral("lblPrognoseVomUhrzeit"));
    for (QLabel* l : {lblAbpfiffoderAnnahmeschluss_, lblAnnahmeschlussWochentag_, lblAnnahmeschlussDatum_, lblAnnahmeschlussUhrzeit_})
        closing->addWidget(l);
    closing->addSpacing(24);
    closing->addWidget(new QLabel(QStringLiteral("Prognose vom"), this));
    for (QLabel* l : {lblPrognoseVomWochentag_, lblPrognoseVomDatum_, lblPrognoseVomUhrzeit_})
        closing->addWidget(l);
    closing->addStretch();
    const struct {
        QCheckBox** box;
        const char* name;
        QString caption;
        QString key;
        bool* flag;
        QString hint;
    } schutz[3] = {
        {&chkErgebnisSchutz_, "chkErgebnisSchutz", QStringLiteral("Tore && Quoten nicht überschr."), QStringLiteral("Ergebnisschutz"),
         &g_SPIELPLAN_logErgebnisschutz, QString()},
        {&chkSpielplanSchutz_, "chkSpielplanSchutz", QStringLiteral("Spielplan nicht überschreiben"), QStringLiteral("Spielplanschutz"),
         &g_SPIELPLAN_logSpielplanschutz,
         QStringLiteral("Bestimmen,ob der Spielplan incl. amtl. Tendenzen überschrieben werden darf, falls der heruntergeladene Spielplan schon besteht")},
        {&chkPrognoseSchutz_, "chkPrognoseSchutz", QStringLiteral("Alle Prognosen schützen"), QStringLiteral("Prognoseschutz"),
         &g_SPIELPLAN_logPrognoseschutz,
         QStringLiteral("Bestimmen, ob die Prognosen überschrieben werden sollen, falls der heruntergeladene Spielplan schon besteht")},
    };
    for (const auto& c : schutz) {
        // "&&" is how a caption shows one "&"; a single one would underline the blank after it.
        auto* box = new QCheckBox(c.caption, this);
        box->setObjectName(QString::fromLatin1(c.name));
        box->setToolTip(c.hint);
        box->setChecked(*c.flag);
        *c.box = box;
        closing->addWidget(box);
        const QString key = c.key;
        bool* flag = c.flag;
        connect(box, &QCheckBox::clicked, this, [this, key, flag](bool on) {
            *flag = on;
            INI_SetCheckBox(QStringLiteral("SPIEL-PLAN"), key, on ? 1 : 0, g_WETTART_sUserIni);
            if (flag == &g_SPIELPLAN_logPrognoseschutz)
                emit prognosisProtectionSwitched();
        });
    }
    rows->addLayout(header);
    rows->addLayout(closing);
    for (QWidget* w : std::initializer_list<QWidget*>{txtWWJJJJ_, txtNrSaison_})
        w->installEventFilter(this);
    seasonNumbering_ = seasonNumbering();
}

QString ListHeaderPanel::eventId() const { return txtWWJJJJ_->text(); }

QString ListHeaderPanel::endDate() const { return txtTTMMJJJJBis_->text(); }

void ListHeaderPanel::showList()
{
    txtWWJJJJ_->setText(g_SPIELPLAN_sVAKennung);
    txtNrSaison_->setText(g_SPIELPLAN_sVAKennung.isEmpty() ? QString()
                                                           : seasonBoxText(g_SPIELPLAN_sVAKennung, seasonNumbering_, txtNrSaison_->text()));
    showEventDates();
}

void ListHeaderPanel::showEventDates()
{
    const EventHeaderTexts h = eventHeaderTexts(g_SPIELPLAN_iAnsicht);
    txtTTMMJJJJ_->setText(g_SPIELPLAN_sVABeginnDatum);
    lblTTMMJJJJ_->setText(g_SPIELPLAN_sVABeginnWochentag);
    txtTTMMJJJJ_->setUnitText(h.beginUnit);
    txtTTMMJJJJBis_->setText(g_SPIELPLAN_sVAEndeDatum);
    lblTTMMJJJJBis_->setText(g_SPIELPLAN_sVAEndeWochentag);
    txtTTMMJJJJBis_->setUnitText(h.endUnit);
    lblAbpfiffoderAnnahmeschluss_->setText(h.closingCaption);
    lblAnnahmeschlussWochentag_->setText(h.closingWeekday);
    lblAnnahmeschlussDatum_->setText(h.closingDate);
    lblAnnahmeschlussUhrzeit_->setText(h.closingTime);
    lblPrognoseVomWochentag_->setText(h.prognosisWeekday);
    lblPrognoseVomDatum_->setText(h.prognosisDate);
    lblPrognoseVomUhrzeit_->setText(h.prognosisTime);
}

bool ListHeaderPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblVA_ && event->type() == QEvent::MouseButtonRelease) {
        SPIELPLAN_Clubnamen_Gesamtdatei_Aufbauen();
        return true;
    }
    // Leaving the end date lets the automatic assignment file the lists anew, when it is switched on.
    if (watched == txtTTMMJJJJBis_ && event->type() == QEvent::FocusOut && g_SPIELPLAN_logAktualitätAutomatisch)
        SPIELPLAN_Aktualität_Automatisch_Zuordnen();
    if (event->type() == QEvent::FocusIn && (watched == txtWWJJJJ_ || watched == txtNrSaison_ || watched == txtTTMMJJJJBis_))
        emit focusEntered();
    return QWidget::eventFilter(watched, event);
}

} // namespace fixturewindow
