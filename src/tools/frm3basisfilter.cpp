/*
 * Lets the user set the inputs of a base-filter run and hands them to tools::baseFilterRunAll. The
 * constructor lays out empty controls; the first showEvent places the window and calls
 * Form_Activate, which reads the tip's INI and copies the g_BASISFILTER globals into the controls.
 * The start button collects the controls into a BaseFilterInputs and leaves the window open, so
 * several runs can follow each other. Control arrays and globals share the same numbering, levels
 * 1..7 and pattern lengths 1..9.
 */
#include "tools/frm3basisfilter.h"

#include "core/main_state.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "core/window_placement.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "platform/path_resolver.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/tipfiles_state.h"
#include "tools/base_filter.h"
#include "widgets/twips.h"

#include <QEvent>

namespace {

// Hands back the pointer with its own type, so that a control is created, named, placed and stored
// in its typed member in one expression. Ownership stays with the parent given at construction.
template <class T>
T* baseFilterNamed(T* w, const QString& name, const QRect& r)
{
    w->setObjectName(name);
    w->setGeometry(r);
    return w;
}

} // namespace

frm3Basisfilter::frm3Basisfilter(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3Basisfilter"));
    setWindowTitle(QStringLiteral("Filterdefinitionen"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));
    // The dialog deletes itself when it closes, so it must be created on the heap and its pointer
    // must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // The children have absolute rectangles, hence the fixed size. At 15 twips to the pixel this
    // is 1024 x 602, enough for the frame, which ends at 1016 x 594.
    setFixedSize(widgets::twipsToPixels(15360), widgets::twipsToPixels(9030));

    frameBasisfilter_ = baseFilterNamed(new widgets::Frame(QString(), this), QStringLiteral("frameBasisfilter"), QRect(8, 4, 1008, 590));
    QWidget* f = frameBasisfilter_;
    sevLabel2_ = baseFilterNamed(new QLabel(QStringLiteral("Nur Spielpläne mit:"), f), QStringLiteral("sevLabel2"), QRect(16, 20, 220, 22));
    for (int n = 1; n <= 7; ++n)
        chkQuotenNiveau_.set(n, baseFilterNamed(new widgets::CheckBox(QStringLiteral("Quoten-Niveau %1").arg(n), f),
                                                QStringLiteral("chkQuotenNiveau(%1)").arg(n), QRect(16, 48 + (n - 1) * 30, 220, 24)));

    // Shared by the two single boxes and the eighteen boxes of the pattern lengths: right-aligned
    // whole numbers from 0 to 9999.
    auto numberBox = [f](const QString& name, const QRect& r) {
        auto* box = baseFilterNamed(new widgets::TextBox(f), name, r);
        box->setNumberFormat(QStringLiteral("0"));
        box->setLimits(0, 9999);
        box->setAlignment(Qt::AlignRight);
        return box;
    };
    baseFilterNamed(new QLabel(QStringLiteral("Fav.Sum"), f), QStringLiteral("lblFavoritenSumme"), QRect(270, 48, 180, 24));
    txtFavoritenSumme_ = numberBox(QStringLiteral("txtFavoritenSumme"), QRect(460, 48, 70, 24));
    baseFilterNamed(new QLabel(QStringLiteral("Anz. Favoriten-Treffer"), f), QStringLiteral("lblAnzFavTrf"), QRect(270, 84, 180, 24));
    txtAnzFavTrf_ = numberBox(QStringLiteral("txtAnzFavTrf"), QRect(460, 84, 70, 24));
    chkGlätten_ = baseFilterNamed(new widgets::CheckBox(QStringLiteral("Anzahl glätten"), f), QStringLiteral("chkGlätten"), QRect(270, 138, 260, 24));
    chkAlteMethode_ = baseFilterNamed(new widgets::CheckBox(QStringLiteral("Alte Methode"), f), QStringLiteral("chkAlteMethode"), QRect(270, 168, 260, 24));
    chkDrucken_ = baseFilterNamed(new widgets::CheckBox(QStringLiteral("Filterliste drucken"), f), QStringLiteral("chkDrucken"), QRect(270, 198, 260, 24));

    // One row per pattern length, 34 pixels apart: d = 1 lies at y = 48, d = 9 at 48 + 8 * 34 =
    // 320, well above the buttons at 530.
    for (int d = 1; d <= 9; ++d) {
        const int y = 48 + (d - 1) * 34;
        baseFilterNamed(new QLabel(QStringLiteral("%1 - Anzahl 81er").arg(d), f), QStringLiteral("lblAnz81(%1)").arg(d), QRect(580, y, 150, 24));
        txtAnz81_.set(d, numberBox(QStringLiteral("txtAnz81(%1)").arg(d), QRect(735, y, 60, 24)));
        baseFilterNamed(new QLabel(QStringLiteral("MinDiff"), f), QStringLiteral("lblMinDiff(%1)").arg(d), QRect(820, y, 80, 24));
        txtMinDiff_.set(d, numberBox(QStringLiteral("txtMinDiff(%1)").arg(d), QRect(905, y, 60, 24)));
    }

    cmdBasisaufbauStarten_ = baseFilterNamed(new QPushButton(QStringLiteral("Basisaufbau starten"), f), QStringLiteral("cmdBasisaufbauStarten"),
                                             QRect(580, 530, 190, 36));
    cmdBeenden_ = baseFilterNamed(new QPushButton(QStringLiteral("Schli&eßen"), f), QStringLiteral("cmdBeenden"), QRect(785, 530, 180, 36));
    cmdBeenden_->setToolTip(QStringLiteral("Programmteil verlassen - Rückkehr ins Menü"));

    cmdFilterVerarbeiten_ = baseFilterNamed(new QPushButton(QStringLiteral("Filter verarbeiten"), f), QStringLiteral("cmdFilterVerarbeiten"),
                                            QRect(270, 530, 260, 36));
    cmdFilterVerarbeiten_->setToolTip(QStringLiteral("Die gespeicherten Filterzeilen dieses Tipps jetzt verarbeiten"));

    connect(cmdBasisaufbauStarten_, &QPushButton::clicked, this, [this] { cmdBasisaufbauStarten_Click(); });
    // accept() ends the dialog with the result Accepted, while close() below ends it as rejected;
    // the caller can tell the two apart by that result.
    connect(cmdFilterVerarbeiten_, &QPushButton::clicked, this, [this] { accept(); });
    connect(cmdBeenden_, &QPushButton::clicked, this, [this] { close(); });
    // Focus changes are delivered to the box and not to the dialog, so the dialog has to watch the
    // box to learn that it was left.
    txtFavoritenSumme_->installEventFilter(this);
}

bool frm3Basisfilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtFavoritenSumme_ && event->type() == QEvent::FocusOut)
        txtFavoritenSumme_LostFocus();
    // The event is passed on after the value is stored; swallowing it would keep the box from
    // doing its own work on losing the focus.
    return QDialog::eventFilter(watched, event);
}

void frm3Basisfilter::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt sends a show event on every showing. Loading again would overwrite what the user has
    // typed since the first one.
    if (activated_)
        return;
    activated_ = true;
    ANZEIGE_Form_Positionieren(this);
    Form_Activate();
}

QString frm3Basisfilter::tipIniPath() const
{
    // Works on a copy, because QString::replace changes the string in place and the global must
    // keep the tip's own path. "X.TIPP" gives "X.INI"; an empty path stays empty, which
    // Form_Activate tests for.
    QString s = g_TIPP_sAktTippMitPfad;
    return s.replace(QStringLiteral(".TIPP"), QStringLiteral(".INI"));
}

void frm3Basisfilter::Form_Activate()
{
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Basisfilter");
    g_MAIN_sFensterKZ = QStringLiteral("SI");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel, false);

    // A level without a file keeps the plain caption from the constructor. A file with no filled
    // line gives c = 0 and disables its box; with 12 such lines the caption of level 3 becomes
    // "Quoten-Niveau 3 (12)".
    for (int n = 1; n <= 7; ++n) {
        const QString path = tools::baseLevelFilePath(n);
        if (!platform::fileExists(path))
            continue;
        tools::baseSortLevelFile(path);
        // The weeks are the file's lines (a line is the week's classes and its line break).
        const int c = tools::baseLevelWeekCount(path);
        chkQuotenNiveau_(n)->setEnabled(c != 0);
        chkQuotenNiveau_(n)->setText(c != 0 ? QStringLiteral("Quoten-Niveau %1 (%2)").arg(n).arg(c) : QStringLiteral("Quoten-Niveau %1").arg(n));
    }

    // Has to come before the assignments below, which take their values from the globals and not
    // from the file. Without a tip path the controls show what the globals already hold.
    const QString ini = tipIniPath();
    if (!ini.isEmpty())
        TIPPINI_Basisparameter_Einlesen(ini);
    for (int n = 1; n <= 7; ++n)
        chkQuotenNiveau_(n)->setValue(g_BASISFILTER_iQuotenniveau[std::size_t(n)]);
    for (int d = 1; d <= 9; ++d) {
        txtAnz81_(d)->setValue(g_BASISFILTER_iAnzBlöcke81[std::size_t(d)]);
        txtMinDiff_(d)->setValue(g_BASISFILTER_iMindestdifferenz[std::size_t(d)]);
    }
    txtAnzFavTrf_->setValue(g_BASISFILTER_iAnzTrefferJeFilterung);
    txtFavoritenSumme_->setValue(g_BASISFILTER_iFavoritensumme[0]);
}

void frm3Basisfilter::txtFavoritenSumme_LostFocus()
{
    // Of all the inputs, this one alone is written back to its global by this window, into element
    // 0, the same element that Form_Activate shows.
    g_BASISFILTER_iFavoritensumme[0] = core::CLngOrZero(txtFavoritenSumme_->value());
}

void frm3Basisfilter::cmdBasisaufbauStarten_Click()
{
    // Reads the controls themselves, so edits count even though the globals still hold the old
    // values. The arrays start zeroed and are filled from index 1; element 0 stays 0.
    tools::BaseFilterInputs in;
    for (int n = 1; n <= 7; ++n)
        in.levels[std::size_t(n)] = chkQuotenNiveau_(n)->value();
    for (int d = 1; d <= 9; ++d) {
        in.blocks81[std::size_t(d)] = core::CLngOrZero(txtAnz81_(d)->value());
        in.minDiff[std::size_t(d)] = core::CLngOrZero(txtMinDiff_(d)->value());
    }
    in.hits = core::CLngOrZero(txtAnzFavTrf_->value());
    in.favouriteMean = core::CLngOrZero(txtFavoritenSumme_->value());
    in.printing = chkDrucken_->isChecked();
    in.oldMethod = chkAlteMethode_->isChecked();
    in.smoothing = chkGlätten_->isChecked();
    // The result can be dropped here because the run reports its failures to the user itself.
    tools::baseFilterRunAll(in, tipIniPath());
}
