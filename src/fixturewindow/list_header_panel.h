#pragma once
// The head of the fixture-list window's list: event id and season number, begin and end with
// their weekdays, the closing line, the moment of the prognoses and the three protection
// switches of downloads. The boxes are read-only; the caption rebuilds the club-name file.
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace widgets {
class TextBox;
}

namespace fixturewindow {

class ListHeaderPanel : public QWidget {
    Q_OBJECT
public:
    explicit ListHeaderPanel(QWidget* parent = nullptr);

    // The event id as shown ("WW/JJJJ" or the running number and year).
    QString eventId() const;
    // The end date of the event as shown.
    QString endDate() const;
    // Event id, season number and dates of the list in memory.
    void showList();
    // SPIELPLAN_Veranstaltungsdaten_Anzeigen: begin, end, closing line and prognosis moment.
    void showEventDates();

signals:
    // The prognosis protection was switched (and stored).
    void prognosisProtectionSwitched();
    // A box of the head got the focus: no match is being worked on.
    void focusEntered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* txtWWJJJJ_;
    QLineEdit* txtNrSaison_;
    QLabel* lblVA_;
    widgets::TextBox* txtTTMMJJJJ_;
    widgets::TextBox* txtTTMMJJJJBis_;
    QLabel* lblTTMMJJJJ_;    // weekday of the begin
    QLabel* lblTTMMJJJJBis_; // weekday of the end
    QLabel* lblAbpfiffoderAnnahmeschluss_;
    QLabel* lblAnnahmeschlussWochentag_;
    QLabel* lblAnnahmeschlussDatum_;
    QLabel* lblAnnahmeschlussUhrzeit_;
    QLabel* lblPrognoseVomWochentag_;
    QLabel* lblPrognoseVomDatum_;
    QLabel* lblPrognoseVomUhrzeit_;
    QCheckBox* chkErgebnisSchutz_ = nullptr;
    QCheckBox* chkSpielplanSchutz_ = nullptr;
    QCheckBox* chkPrognoseSchutz_ = nullptr;
    bool seasonNumbering_ = false;
};

} // namespace fixturewindow
