/*
 * Builds the group box around the win-row list and carries out its commands: widening the list,
 * exporting its rows and saving them as a new tip. The rows live in the embedded view; its signals
 * come back here to enable the save button and refresh the stake, which is read from global tip
 * state. Menu choices all pass through one dispatcher that leads either to an export or to the
 * tip-saving path. Both paths ask for a file name first, confirm an overwrite next and write last,
 * so cancelling at any question leaves the disk untouched by them.
 */
#include "tipwindow/win_evaluation_panel.h"

#include "core/bettype_values.h"
#include "core/control_hints.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "core/typed_names.h"
#include "core/utilities.h"
#include "evaluation/win_evaluation_view.h"
#include "filters/tip_window_state.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/tip_state.h"
#include "tipwindow/size_picture.h"
#include "tipwindow/typing_rule.h"
#include "tipwindow/win_row_export.h"
#include "widgets/control_tags.h"
#include "widgets/popup_menu.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace tipwindow {

namespace {

// No file of another tip or of an earlier export is replaced without the user's word.
bool overwriteConfirmed(const QString& path)
{
    if (!platform::fileExists(path))
        return true;
    QString lines[3] = {QString(), QStringLiteral("Die Datei ") + platform::displayPath(path) + QStringLiteral(" besteht bereits!"),
                        QStringLiteral("Soll sie wirklich überschrieben werden?")};
    // The second button is the default, so pressing Enter by reflex keeps the existing file. Any
    // answer other than Yes counts as a refusal.
    return yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(std::span<QString>(lines, 3), 0), vbYesNo | vbDefaultButton2,
                        QStringLiteral("Sicherheitsabfrage vor Überschreibung"))
           == vbYes;
}

} // namespace

// The view is created first because the signal connections at the end need it. typingFlag is kept
// by reference beyond this constructor, so the caller's flag must outlive the panel and its boxes.
WinEvaluationPanel::WinEvaluationPanel(QWidget* parent, bool& typingFlag)
    : QGroupBox(QStringLiteral("Treffer- und Chancen-Auswertung"), parent)
{
    setObjectName(QStringLiteral("frameTippreihenGW"));
    widgets::setTag(this, QStringLiteral("0,Auswertung der gespielten Tippreihen nach Treffern und Chancen"));
    view_ = new evaluation::WinEvaluationView(this);

    cmdGewinnreihenSpeichern = new QToolButton(this);
    cmdGewinnreihenSpeichern->setObjectName(QStringLiteral("cmdGewinnreihenSpeichern"));
    cmdGewinnreihenSpeichern->setText(QStringLiteral("Gewinnreihen speichern/exp."));
    cmdGewinnreihenSpeichern->setPopupMode(QToolButton::MenuButtonPopup);
    menuGewinnreihen = new widgets::PopupMenu(cmdGewinnreihenSpeichern);
    const auto& items = winRowMenuItems();
    // Menu entries are numbered from 1, and the same number indexes the item table, so slot 0 is
    // not shown. k is captured by value; each action keeps its own number after the loop ends.
    for (int k = 1; k <= 7; ++k)
        widgets::connectMenuItem(menuGewinnreihen->addAction(items[std::size_t(k)].caption), this, [this, k] { menuItemChosen(k); });
    cmdGewinnreihenSpeichern->setMenu(menuGewinnreihen);
    cmdGewinnreihenSpeichern->setEnabled(false);
    cmdGewinnreihenSpeichern->hide();
    // Clicking the button itself does the same as its first menu entry; the other entries need the
    // arrow.
    connect(cmdGewinnreihenSpeichern, &QToolButton::clicked, this, [this] { menuItemChosen(1); });
    txtGWEinsJeTipp = new QLineEdit(this);
    txtGWEinsJeTipp->setObjectName(QStringLiteral("txtGWEinsJeTipp"));
    txtGWEinsJeTipp->setEnabled(false);
    txtGWEinsJeTipp->setMaximumWidth(widgets::twipsToPixels(900));
    cmdGewinnAnzeigeGröße = new QPushButton(this);
    cmdGewinnAnzeigeGröße->setObjectName(QStringLiteral("cmdGewinnAnzeigeGröße"));
    cmdGewinnAnzeigeGröße->setMaximumWidth(widgets::twipsToPixels(600));
    widgets::setTag(cmdGewinnAnzeigeGröße, QStringLiteral("0,Auf- und zuklappen der Gewinnreihen-Auflistung"));
    // This picture is also the stored state that isWide() reads, so it must be set before the
    // first toggle.
    showSizePicture(cmdGewinnAnzeigeGröße, false);
    connect(cmdGewinnAnzeigeGröße, &QPushButton::clicked, this, [this] { toggleWidth(); });

    bar_ = new QHBoxLayout;
    auto* bar = bar_;
    bar->addWidget(cmdGewinnreihenSpeichern);
    bar->addStretch(1);
    bar->addWidget(new QLabel(QStringLiteral("Einsatz je Tipp"), this));
    bar->addWidget(txtGWEinsJeTipp);
    bar->addWidget(cmdGewinnAnzeigeGröße);
    auto* column = new QVBoxLayout(this);
    column->addLayout(bar);
    column->addWidget(view_);

    // The view hands over each spin box together with its apply function. The rule makes itself a
    // child of that box, so Qt deletes it with the box and no pointer is kept here.
    view_->setTypingRule([&typingFlag](QSpinBox* box, std::function<void(bool)> apply) { new TypingRule(box, typingFlag, std::move(apply)); });
    connect(view_, &evaluation::WinEvaluationView::rowsPerSlipEntered, this, &WinEvaluationPanel::rowsPerSlipChanged);
    connect(view_, &evaluation::WinEvaluationView::listChanged, this, [this](int rows) {
        cmdGewinnreihenSpeichern->setEnabled(rows > 0);
        txtGWEinsJeTipp->setText(core::Format(g_TIPP_dEinsatzJeTipp, u"#,##0.00"));
    });
    connect(view_, &evaluation::WinEvaluationView::listCellEntered, this,
            [this](const widgets::ColumnKey& key) { view_->setListToolTip(winRowColumnTip(key)); });
}

void WinEvaluationPanel::placeHitColourBox(QWidget* box)
{
    box->setParent(this);
    // The bar starts as button 0, stretch 1, label 2, stake field 3, size button 4. The field's
    // index 3 minus 1 gives 2, so the box goes in front of the label and the label stays next to
    // its field.
    bar_->insertWidget(bar_->indexOf(txtGWEinsJeTipp) - 1, box);
    // setParent() hides a widget, so it has to be shown again explicitly.
    box->show();
}

bool WinEvaluationPanel::isWide() const
{
    return sizePicture(cmdGewinnAnzeigeGröße) == kSizePictureWide;
}

void WinEvaluationPanel::setWide(bool logBreit)
{
    // The picture changes before the signal goes out, so a slot that asks isWide() already gets
    // the new state. The list is redrawn only after the listeners have reacted to the new width.
    showSizePicture(cmdGewinnAnzeigeGröße, logBreit);
    cmdGewinnreihenSpeichern->setVisible(logBreit);
    emit widthChanged(logBreit);
    view_->TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
    // Pending events run here, before the caller continues, so other handlers may be executed
    // inside this call.
    QApplication::processEvents();
}

void WinEvaluationPanel::narrow()
{
    // When already narrow, nothing is emitted and the list is not rebuilt.
    if (isWide())
        setWide(false);
}

void WinEvaluationPanel::toggleWidth()
{
    if (isWide()) {
        setWide(false);
        return;
    }
    // Listeners hear this while the panel is still narrow. It comes only from the toggle; a direct
    // setWide(true) does not send it.
    emit aboutToWiden();
    setWide(true);
}

void WinEvaluationPanel::showStake()
{
    txtGWEinsJeTipp->setText(core::Format(g_TIPP_dEinsatzJeTipp, u"#,##0.00"));
}

void WinEvaluationPanel::followRowsPerSlip(int iFelder)
{
    // A count below 1 is ignored and the view keeps its present value.
    if (iFelder < 1)
        return;
    view_->showRowsPerSlip(iFelder);
}

void WinEvaluationPanel::menuItemChosen(int iItem)
{
    if (iItem == 1) {
        saveRowsAsTip();
        return;
    }
    // Only 2 to 7 are exports; the check also keeps the table index below within the entries used
    // by the menu.
    if (iItem < 2 || iItem > 7)
        return;
    const WinRowMenuItem& item = winRowMenuItems()[std::size_t(iItem)];
    exportRows(item.format, item.complete, item.separator);
}

void WinEvaluationPanel::exportRows(const QString& sFormat, bool logKomplett, const QString& sTrenner)
{
    const QString ext = winRowExportExtension(sFormat);
    platform::FileDialogRequest request;
    request.save = true;
    request.title = winRowExportTitle(sFormat, logKomplett);
    // The filter repeats the pattern as description and as mask: an extension of .TIPP would give
    // *.TIPP|*.TIPP| as in saveRowsAsTip().
    request.filter = QStringLiteral("*") + ext + QStringLiteral("|*") + ext + u'|';
    request.startFolder = g_WETTART_sTippOrdner;
    request.fileName = g_TIPP_sAktTippOhnePfad;
    core::checkTypedName(request);
    const QString path = chosenPath(platform::askFileName(request, this), ext);
    // An empty path ends the export silently, and the overwrite question is then not asked.
    if (path.isEmpty() || !overwriteConfirmed(path))
        return;
    const QString title = QStringLiteral("Export ins ") + sFormat + QStringLiteral("-Format");
    if (!view_->exportLines(path, winRowExportKind(sFormat), winRowExportColumns(g_WETTART_iAnzSpiele, logKomplett), logKomplett,
                            sTrenner)) {
        yvMsgBoxText(QStringLiteral("Die Datei ") + platform::displayPath(path) + QStringLiteral(" konnte nicht geschrieben werden.\r\n"
                                                                          "Eine schon vorhandene Datei ist unverändert."),
                     vbOKOnly, title);
        return;
    }
    yvMsgBoxText(winRowExportDone(view_->shownLines(), sFormat, path), vbOKOnly, title);
}

void WinEvaluationPanel::saveRowsAsTip()
{
    // The rows are held in a local vector across all the dialogs below, so the number reported at
    // the end is the number handed to the writer.
    const std::vector<evaluation::TrfRecord> rows = view_->records();
    if (rows.empty() || !window_)
        return;
    platform::FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("Gewinnreihen als Kelvora-Tippdatei speichern");
    request.filter = QStringLiteral("*.TIPP|*.TIPP|");
    request.startFolder = g_WETTART_sTippOrdner;
    request.fileName = winRowTipName(g_TIPP_sAktTippOhnePfad);
    core::checkTypedName(request, request.startFolder);
    QString path = chosenPath(platform::askFileName(request, this), QStringLiteral(".TIPP"));
    if (path.isEmpty())
        return;
    // Both paths are brought into the same form before comparing, so a different spelling does not
    // hide that the open tip was chosen.
    path = programFormOfPath(path);
    // The win rows go into a tip of their own; the open tip's files are never replaced by them.
    if (path == programFormOfPath(g_TIPP_sAktTippMitPfad)) {
        yvMsgBoxText(QStringLiteral("Die Gewinnreihen können nicht in die Datei des geöffneten Tipps gespeichert werden:\r\n") + platform::displayPath(path) +
                         QStringLiteral("\r\nBitte einen anderen Dateinamen wählen."),
                     vbOKOnly, QStringLiteral("Gewinnreihen als Tipp speichern"));
        return;
    }
    if (!overwriteConfirmed(path))
        return;
    // The new tip replaces the open one in the window: its unsaved work is offered for saving first.
    if (!FILTERUNG_FUNC_logSpeicherAbfrage(*window_, QStringLiteral("Soll der geöffnete Tipp vorerst noch nicht gewechselt werden,"), false))
        return;
    // On failure the panel stays wide and no signal is sent, so the open tip remains in the
    // window.
    if (!saveWinRowsAsTip(window_->run(), path, rows))
        return;
    const int played = int(rows.size());
    QString lines[4] = {QString(), core::Format(double(played), u"#,###") + QStringLiteral(" Tippreihen wurden als Kelvora-Tipp gespeichert."),
                        QStringLiteral("Datei: ") + platform::displayPath(path),
                        QStringLiteral("Dieser Tipp wird wie ein importierter Tipp behandelt und jetzt eingelesen.")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(std::span<QString>(lines, 4), 0), vbOKOnly,
                 QStringLiteral("Speicherung der Gewinnreihen als Tipp erfolgreich"));
    // The panel is narrowed before the new path is announced, so the receiver finds it in its
    // narrow state.
    setWide(false);
    emit rowsSavedAsTip(path);
}

} // namespace tipwindow
