#pragma once
// The frames of the recent fixture lists and of the tip history in the bet type's user
// settings: a path field per entry with its search button (file dialog) and its delete button.
#include "widgets/basic_controls.h"
#include "widgets/text_box.h"
#include "bettypes/user_settings_file.h"

#include <QGroupBox>
#include <array>

class QGridLayout;

namespace shell {

class RecentFileRows : public QGroupBox {
    Q_OBJECT
protected:
    RecentFileRows(const QString& caption, const QString& name, QWidget* parent);
    // A row: label, path field, its search button and its delete button.
    void addRow(int r, const QString& label, widgets::TextBox* field, const QString& deleteName, const QString& searchName,
                const char* searchHint, const QString& filter, const QString& folder);
    QGridLayout* rows_ = nullptr;

private:
    void chooseFile(widgets::TextBox* target, const QString& sFilter, const QString& sOrdner);
};

// "Spielpläne": the current, previous and next fixture list, and the check of tip names.
class RecentFixtureListsFrame : public RecentFileRows {
    Q_OBJECT
public:
    explicit RecentFixtureListsFrame(QWidget* parent);
    // logMitListen: the lists too, not only the check.
    void showSettings(const bettypes::Settings& s, bool logMitListen);
    void collectInto(bettypes::Settings& s) const;
    // (1) current, (2) previous, (3) next
    widgets::TextBox* txtSpielplan(int i) const { return txtSpielplan_[std::size_t(i)]; }

private:
    std::array<widgets::TextBox*, 4> txtSpielplan_{};
    widgets::CheckBox* chkTippnamenÜberprüfung_ = nullptr;
};

// "Tipp-Historie": the twenty tips worked on last.
class TipHistoryFrame : public RecentFileRows {
    Q_OBJECT
public:
    explicit TipHistoryFrame(QWidget* parent);
    void showSettings(const bettypes::Settings& s);
    void collectInto(bettypes::Settings& s) const;
    void clearHistory();
    // (1..20)
    widgets::TextBox* txtAktuellerTipp(int i) const { return txtAktuellerTipp_[std::size_t(i)]; }

private:
    std::array<widgets::TextBox*, 21> txtAktuellerTipp_{};
};

} // namespace shell
