// The frames of the recent fixture lists and of the tip history.
#include "shell/recent_files_frames.h"

#include "core/bettype_values.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "shell/settings_controls.h"
#include "widgets/basic_controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace shell::settingsui;

namespace shell {

RecentFileRows::RecentFileRows(const QString& caption, const QString& name, QWidget* parent) : QGroupBox(caption, parent)
{
    setObjectName(name);
    // Becomes the layout of the group box itself. The base constructor runs first, so the derived
    // constructors can add rows at once.
    rows_ = new QGridLayout(this);
}

// Fills columns 0 to 3 of grid row r. The caller creates the text box and keeps its pointer for
// showSettings and collectInto. Filter and folder are copied into the click handler, so a row
// keeps the values from its construction even if the globals of the bet type change later.
void RecentFileRows::addRow(int r, const QString& label, widgets::TextBox* t, const QString& deleteName, const QString& searchName,
                            const char* searchHint, const QString& filter, const QString& folder)
{
    rows_->addWidget(new QLabel(label, this), r, 0);
    // Lifts a width limit the box may have from its construction, so that long paths can use the
    // whole column.
    t->setMaximumWidth(QWIDGETSIZE_MAX);
    rows_->addWidget(t, r, 1);
    auto* s = new QPushButton(QStringLiteral("..."), this);
    s->setObjectName(searchName);
    s->setAutoDefault(false);
    hint(s, searchHint);
    connect(s, &QPushButton::clicked, this, [this, t, filter, folder] { chooseFile(t, filter, folder); });
    rows_->addWidget(s, r, 2);
    auto* b = new QPushButton(QStringLiteral("X"), this);
    b->setObjectName(deleteName);
    b->setAutoDefault(false);
    hint(b, "Eintrag leeren - gespeichert wird erst mit 'User-Daten speichern'");
    // Empties the field only. The settings object changes when collectInto takes over the empty
    // text.
    connect(b, &QPushButton::clicked, t, &QLineEdit::clear);
    rows_->addWidget(b, r, 3);
}

// The chosen path goes no further than the field, just like typed text; collectInto carries it
// into the settings.
void RecentFileRows::chooseFile(widgets::TextBox* target, const QString& sFilter, const QString& sOrdner)
{
    platform::FileDialogRequest r;
    r.title = QStringLiteral("Öffnen...");
    r.filter = sFilter;
    r.startFolder = sOrdner;
    const QString sPfad = platform::askFileName(r, window());
    // Cancelled: the field keeps its entry. Shown as the real path; saving stores it in stored form.
    if (!sPfad.isEmpty())
        target->setText(platform::displayPath(sPfad));
}

RecentFixtureListsFrame::RecentFixtureListsFrame(QWidget* parent)
    : RecentFileRows(QStringLiteral("Spielpläne"), QStringLiteral("frameSpielpläne"), parent)
{
    // Entry 0 is unused in these arrays, so one index i serves as grid row, button number and slot
    // in fixtureLists.
    const char* spNamen[4] = {"", "txtSpielplanAktuell", "txtSpielplanVorwoche", "txtSpielplanFolgewoche"};
    const char* spTexte[4] = {"", "Aktuelle VA:", "Letzte Veranst.", "Folge Veranst."};
    const char* spHinweise[4] = {"", "Spielplan der aktuellen Woche - Dateiname incl. Speicherort",
                                 "Spielplan der Vorwoche - Dateiname incl. Speicherort", "Spielplan der Folgewoche - Dateiname incl. Speicherort"};
    // With the bet type code "XY" this gives "XY*.INI|XY*.ini|". The code is taken at
    // construction, so a frame built earlier keeps the filter of the former bet type.
    const QString sSpielplanFilter = g_WETTART_sWettartKZ + QStringLiteral("*.INI|") + g_WETTART_sWettartKZ + QStringLiteral("*.ini|");
    for (int i = 1; i <= 3; ++i) {
        auto* t = userBox(this, QString::fromUtf8(spNamen[i]), 100);
        txtSpielplan_[std::size_t(i)] = t;
        hint(t, spHinweise[i]);
        addRow(i, QString::fromUtf8(spTexte[i]), t, QStringLiteral("cmdSPEintragLöschen%1").arg(i),
               QString::fromUtf8(spNamen[i]) + QStringLiteral("Suche"), "Spielplan laden und als aktuellen Spielplan definieren",
               sSpielplanFilter, g_WETTART_sSpielplanOrdner);
    }
    chkTippnamenÜberprüfung_ = named(new widgets::CheckBox(
        QStringLiteral("Beim Laden eines Tipps überprüfen, ob JJJJ/WW im Tipp-Dateinamen mit dem Spielplan übereinstimmt!"), this),
        QStringLiteral("chkTippnamenÜberprüfung"));
    hint(chkTippnamenÜberprüfung_, "Beim Laden eines Tipps wird geprüft, ob Jahr und Woche im Dateinamen zum Spielplan passen");
    // Row 4 comes right after the three path rows and spans columns 0 to 2.
    rows_->addWidget(chkTippnamenÜberprüfung_, 4, 0, 1, 3);
}

// With logMitListen false the path fields keep what they show, including entries not yet saved.
// The check box is set in both cases.
void RecentFixtureListsFrame::showSettings(const bettypes::Settings& s, bool logMitListen)
{
    if (logMitListen)
        for (std::size_t i = 1; i <= 3; ++i)
            txtSpielplan_[i]->setText(platform::displayPath(s.fixtureLists[i]));
    chkTippnamenÜberprüfung_->setChecked(s.checkTipNames != 0);
}

// Hands over the field texts as they stand, which may be display paths; no conversion happens
// here. Slot 0 of the lists is left untouched.
void RecentFixtureListsFrame::collectInto(bettypes::Settings& s) const
{
    for (std::size_t i = 1; i <= 3; ++i)
        s.fixtureLists[i] = txtSpielplan_[i]->text();
    // Normalises the number: a stored value such as -1 is shown as checked and comes back as 1.
    s.checkTipNames = chkTippnamenÜberprüfung_->isChecked() ? 1 : 0;
}

TipHistoryFrame::TipHistoryFrame(QWidget* parent) : RecentFileRows(QStringLiteral("Tipp-Historie"), QStringLiteral("frameTippHistory"), parent)
{
    const QString sTippFilter = g_WETTART_sWettartKZ + QStringLiteral("*.TIPP|*.TIPP|");
    for (int i = 1; i <= 20; ++i) {
        // The number enters the label only from the third row on: i = 3 gives "3. letzter Tipp:".
        const QString label = i == 1   ? QStringLiteral("Aktueller Tipp:")
                              : i == 2 ? QStringLiteral("Vorletzter Tipp:")
                                       : QStringLiteral("%1. letzter Tipp:").arg(i);
        auto* t = userBox(this, QStringLiteral("txtAktuellerTipp%1").arg(i), 100);
        txtAktuellerTipp_[std::size_t(i)] = t;
        addRow(i, label, t, QStringLiteral("cmdEintragLöschen%1").arg(i), QStringLiteral("txtAktuellerTippSuchen%1").arg(i),
               "Einen Tipp auswählen und als aktuellen Tipp bestimmen", sTippFilter, g_WETTART_sTippOrdner);
    }
}

// Field i shows recentTips[i], with 1 as the current tip; slot 0 is not used. Existing field texts
// are overwritten, so unsaved entries are lost.
void TipHistoryFrame::showSettings(const bettypes::Settings& s)
{
    for (std::size_t i = 1; i <= 20; ++i)
        txtAktuellerTipp_[i]->setText(platform::displayPath(s.recentTips[i]));
}

// Empty fields are passed on as empty entries: the list is not closed up, and the other tips keep
// their positions.
void TipHistoryFrame::collectInto(bettypes::Settings& s) const
{
    for (std::size_t i = 1; i <= 20; ++i)
        s.recentTips[i] = txtAktuellerTipp_[i]->text();
}

// Clears the twenty fields only; the settings keep their tips until collectInto is called.
void TipHistoryFrame::clearHistory()
{
    for (std::size_t i = 1; i <= 20; ++i)
        txtAktuellerTipp_[i]->clear();
}

} // namespace shell
