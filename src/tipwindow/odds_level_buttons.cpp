/*
 * Shows an odds level as up to three small pictures with a caption beside them. A rank's display
 * looks up the stored level, and the general display turns a level into picture numbers and
 * positions and applies them button by button. Each button carries its picture number as a dynamic
 * property, which serves both to skip needless repaints and to answer picture(). The whole widget
 * is hidden for bet types that are not German; this is checked at construction and at each rank
 * display, not in the general display.
 */
#include "tipwindow/odds_level_buttons.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "evaluation/odds.h"
#include "fixtures/fixture_list.h"
#include "widgets/control_tags.h"
#include "widgets/twips.h"

#include <QHBoxLayout>

namespace {

constexpr int kStep = 270;          // one picture, in twips
// Twips as well. Button 3 ends at 540 + 270 = 810, which is the width given to the picture area in
// the constructor.
constexpr int kButton3Left = 540;   // button 3 stays here; the others move left of it
// Unset until showPicture has run once for a button, so the first call gets past the early return
// whatever its number is.
const char* const kPictureProperty = "picture";

// What a picture number stands for on the screen: red balls below average, stars above,
// a green tick for neutral, a circle when no level is known.
void showPicture(QPushButton* b, int picture)
{
    // The picture shown already stays: a style sheet set again, even the same one, polishes the
    // button anew and repaints it (the list's level is shown at every save check).
    if (const QVariant shown = b->property(kPictureProperty); shown.isValid() && shown.toInt() == picture && b->isHidden() == (picture == 0))
        return;
    b->setProperty(kPictureProperty, picture);
    // This sets the button's own hidden flag, which the early return and picture() read through
    // isHidden(). isVisible() would also be false while a parent is hidden and could not tell the
    // two cases apart.
    b->setVisible(picture != 0);
    switch (picture) {
    case 6954:
        b->setText(QStringLiteral("●"));
        b->setStyleSheet(QStringLiteral("color: red; border: none;"));
        break;
    case 6206:
        b->setText(QStringLiteral("★"));
        b->setStyleSheet(QStringLiteral("color: #c08000; border: none;"));
        break;
    case 6936:
        b->setText(QStringLiteral("✓"));
        b->setStyleSheet(QStringLiteral("color: green; border: none;"));
        break;
    // Picture 0 ends up here too, but its button has just been hidden, so the circle is not seen.
    default:
        b->setText(QStringLiteral("○"));
        b->setStyleSheet(QStringLiteral("color: gray; border: none;"));
        break;
    }
}

} // namespace

// Builds the buttons and the caption first and displays a level last, because the display reaches
// for all three buttons and the label.
OddsLevelButtons::OddsLevelButtons(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picQuotenNiveau"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* pictures = new QWidget(this);
    const int size = widgets::twipsToPixels(kStep);
    pictures->setFixedSize(widgets::twipsToPixels(kButton3Left + kStep), size);
    for (int i = 1; i <= 3; ++i) {
        auto* b = new QPushButton(pictures);
        b->setObjectName(QStringLiteral("cmdQuotenNiveau_%1").arg(i));
        b->setFlat(true);
        b->setFixedSize(size, size);
        // All three buttons start on the same spot; the display call at the end of the constructor
        // spreads them out.
        b->move(widgets::twipsToPixels(kButton3Left), 0);
        widgets::setTag(b, QStringLiteral("0,Quotenniveau - eingeteilt in sieben Stufen (JPs aus Vorwochen werden dabei "
                                          "bewußt nicht berücksichtigt!)"));
        // The signal goes out before the explanation, so an owner's directly connected handler
        // runs first. explains_ is read at the click, so setExplainsOnClick works at any time
        // after construction.
        connect(b, &QPushButton::clicked, this, [this] {
            emit levelClicked();
            if (explains_)
                cmdQuotenNiveau_Click();
        });
        cmdQuotenNiveau.set(i, b);
    }
    lblDIV17 = new QLabel(QStringLiteral("Quoten-Niveau"), this);
    lblDIV17->setObjectName(QStringLiteral("lblDIV_17"));
    row->addWidget(lblDIV17);
    row->addWidget(pictures);
    row->addStretch(1);
    SPIELPLAN_Quotenniveau_Anzeigen(0, 0, true);
    showForBetType();
}

// hiddenForBetType_ records that the widget was hidden here. Only then is it shown again, so a
// hide() by the owner under a German bet type is not undone by the next rank display.
void OddsLevelButtons::showForBetType()
{
    // Levels exist for German bet types only; elsewhere the buttons and caption stay away.
    if (!g_WETTART_logDeutsch) {
        hiddenForBetType_ = true;
        hide();
    } else if (hiddenForBetType_) {
        hiddenForBetType_ = false;
        show();
    }
}

// The rank matters for the caption only. Without logMitRang the caption keeps its former text
// while the pictures change.
void OddsLevelButtons::SPIELPLAN_Quotenniveau_Anzeigen(int iNiveau, int iRang, bool logMitRang)
{
    const evaluation::OddsLevelPictures p = evaluation::oddsLevelPictures(iNiveau, kButton3Left);
    for (int i = 1; i <= 3; ++i) {
        QPushButton* b = cmdQuotenNiveau(i);
        showPicture(b, p.picture[std::size_t(i)]);
        b->move(widgets::twipsToPixels(p.left[std::size_t(i)]), 0);
    }
    if (logMitRang)
        lblDIV17->setText(evaluation::oddsLevelCaption(iNiveau, iRang));
}

void OddsLevelButtons::SPIELPLAN_Quotenniveau_Rang_Anzeigen(int iRang)
{
    // Comes first because the bet type may have changed since the last display. For a bet type
    // that is not German the method then stops, and the old pictures stay behind the hidden
    // widget.
    showForBetType();
    if (!g_WETTART_logDeutsch)
        return;
    // Ranks outside the bet type's range fall back to entry 0, the event's level. With 3 ranks, 5
    // becomes 0; with 12 ranks, 9 becomes 0 as well because 7 is the upper limit. The check must
    // stay ahead of the array access below.
    if (iRang < 0 || iRang > g_WETTART_iAnzRaenge || iRang > 7)
        iRang = 0;
    SPIELPLAN_Quotenniveau_Anzeigen(g_SPIELPLAN_iQuotenniveau[std::size_t(iRang)], iRang, true);
}

int OddsLevelButtons::picture(int i) const
{
    // isHidden() looks at the button's own flag, so the number is also reported while the window
    // is not on the screen.
    const QPushButton* b = cmdQuotenNiveau(i);
    return b && !b->isHidden() ? b->property(kPictureProperty).toInt() : 0;
}

QString OddsLevelButtons::explanation()
{
    // Entry 0 is empty and the text starts at entry 1. Adding or dropping a line means changing
    // the array size and the span's length of 15 together.
    QString s[15] = {
        QString(),
        QStringLiteral("Es gibt sieben Einteilungen, mit denen das Quotenniveau einer Veranstaltung symbolisiert"),
        QStringLiteral("angezeigt wird. Mit den roten Kugeln werden unterdurchschnittliche Quoten ausgedrückt,"),
        QStringLiteral("je mehr Kugeln, desto niedriger ist das Niveau. Für überdurchschnittliche Quoten werden"),
        QStringLiteral("Sterne angezeigt, je mehr Sterne, desto höher das Niveau. Ein grüner Haken steht für neutral.\r\n"),
        QStringLiteral("Bei der Ermittlung des Niveaus wurden Jackpots bewußt nicht berücksichtigt! Die Einteilung"),
        QStringLiteral("findet mittels einer internen Tabelle statt und ist so ausgerichtet, dass jeder der sieben"),
        QStringLiteral("Niveau-Bereiche gleich oft vorkommt.\r\n"),
        QStringLiteral("Wenn 'Test/Quotenkorrektur' angehäkelt ist, wird errechnet, wie die Gewinnquoten mit der"),
        QStringLiteral("Abgabe dieses nicht gespielten Tipps ausgesehen hätten. Dazu wird der Einsatz des Testtipps"),
        QStringLiteral("zum Gesamtspieleinsatzes addiert, die Auszahlung auf die einzelnen Ränge aufgrund der"),
        QStringLiteral("aktuellen Ausschüttungsregelung errechnet und die Gewinnquoten neu berechnet. Die im Test"),
        QStringLiteral("erzielten fiktiven Treffer werden dabei natürlich berücksichtigt. Beispiel: Wenn in einer Ver-"),
        QStringLiteral("anstaltung ein 1. Rang mit 120.000 Euro gewonnen wurde, und man im Test auch den 1. Rang"),
        QStringLiteral("hätte, dann wäre die Quote nur noch 60.000 Euro, weil es ja jetzt 2 Gewinner sind."),
    };
    return YV_FUNC_sZeilen_Verbinden(std::span<QString>(s, 15), 0);
}

// Callable directly too; explains_ is tested in the click handler, not here.
void OddsLevelButtons::cmdQuotenNiveau_Click()
{
    yvMsgBoxText(explanation(), vbOKOnly, QStringLiteral("Hinweise zum Quotenniveau und zur Quotenkorrektur"));
}

