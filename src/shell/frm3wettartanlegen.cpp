/*
 * Collects a country code, a number of games and a country name, and has bettypes::createBetType
 * create a bet-type file from them. Edits to the code or the number flow through computeFileName,
 * which keeps fileName_, filePath_ and the caption of cmdWettartDatei in step. A code known to the
 * list also fills in the country name. The button cmdNeuanlage starts createFile, which checks the
 * fields first and then branches on the result: an existing type may be accepted, a failure leaves
 * the dialog open, and success ends the program.
 */
#include "shell/frm3wettartanlegen.h"

#include "bettypes/new_bet_type.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/program_exit.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "platform/program_folder.h"
#include "widgets/control_tags.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

const QString kUnvollstaendig = QStringLiteral("Unvollständige Angaben");
// Each pair is code, then name, the column order of the list's model; countryCodeChanged relies on
// the name being in column 1.
const char* const kLaender[][2] = {{"AT", "Österreich"}, {"CH", "Schweiz"}, {"DE", "Deutschland"},
                                   {"ES", "Spanien"},    {"FR", "Frankreich"}, {"IT", "Italien"}};

// Hands the pointer back with its own type, so that a control can be created, named and assigned
// in one expression.
template <class T>
T* namedControl(T* w, const char* name)
{
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

} // namespace

frm3WettartAnlegen::frm3WettartAnlegen(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3WettartAnlegen"));
    setWindowTitle(QStringLiteral("Neuanlage Wettart"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));

    auto* l = new QGridLayout(this);
    lblNeuanlage = namedControl(new QLabel(QStringLiteral("Eine neue Wettart kann angelegt werden. Falls Sie den Quotenfilter benützen, "
                                                     "müssen in den Regelungen die Ausschüttungsprozentsätze eingerichtet werden"),
                                      this),
                           "lblNeuanlage");
    lblNeuanlage->setWordWrap(true);
    l->addWidget(lblNeuanlage, 0, 0, 1, 2);

    // The code box with its two-column country list.
    txtLandKZ = namedControl(new QComboBox(this), "txtLandKZ");
    // Must come before the lineEdit() calls below: a combo box has a line edit only while it is
    // editable.
    txtLandKZ->setEditable(true);
    txtLandKZ->setInsertPolicy(QComboBox::NoInsert);
    txtLandKZ->lineEdit()->setMaxLength(2);
    // Zero to two characters are let through so that the field can be emptied and retyped;
    // createFile tests whether the code is complete.
    txtLandKZ->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,2}")), txtLandKZ));
    auto* model = new QStandardItemModel(0, 2, txtLandKZ);
    model->setHorizontalHeaderLabels({QStringLiteral("KZ"), QStringLiteral("Bedeutung")});
    for (const auto& e : kLaender)
        model->appendRow({new QStandardItem(QString::fromUtf8(e[0])), new QStandardItem(QString::fromUtf8(e[1]))});
    auto* liste = new QTreeView(txtLandKZ);
    liste->setRootIsDecorated(false);
    liste->setAllColumnsShowFocus(true);
    txtLandKZ->setModel(model);
    txtLandKZ->setView(liste);
    // The widths are set only now because the tree view has no columns to size until the model is
    // attached.
    liste->setColumnWidth(0, widgets::twipsToPixels(300));
    liste->setColumnWidth(1, widgets::twipsToPixels(1700));
    liste->setMinimumWidth(widgets::twipsToPixels(2000));
    // The list's own file and title stay with the list (further entries are its business).
    txtLandKZ->setProperty("listFile", platform::programFolder() + QStringLiteral("\\Wettart\\Länderliste.txt"));
    txtLandKZ->setProperty("listTitle", QStringLiteral("Länderkürzel"));
    // Filling a combo box from a model selects its first row, here AT. Clearing the index and the
    // text makes the dialog start without a country.
    txtLandKZ->setCurrentIndex(-1);
    txtLandKZ->setEditText(QString());
    l->addWidget(txtLandKZ, 1, 0);
    l->addWidget(new QLabel(QStringLiteral("Landescode (2 Stellen)"), this), 1, 1);

    txtSpieleProTipp = namedControl(new widgets::TextBox(this), "txtSpieleProTipp");
    txtSpieleProTipp->setMaxLength(2);
    txtSpieleProTipp->setLimits(7, 15);
    // Accepts up to two digits, so a 1 can stand on the way to 15. The range 7 to 15 is tested in
    // createFile.
    txtSpieleProTipp->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), txtSpieleProTipp));
    l->addWidget(txtSpieleProTipp, 2, 0);
    l->addWidget(new QLabel(QStringLiteral("Anzahl Spiele"), this), 2, 1);

    txtLand = namedControl(new widgets::TextBox(this), "txtLand");
    txtLand->setMaxLength(30);
    l->addWidget(txtLand, 3, 0);
    l->addWidget(new QLabel(QStringLiteral("Landname"), this), 3, 1);

    lblText = namedControl(new QLabel(QStringLiteral("Name des Wettartdatei, die neu angelegt werden soll:"), this), "lblText");
    l->addWidget(lblText, 4, 0, 1, 2);
    cmdWettartDatei = namedControl(new QPushButton(QStringLiteral("Name der Wettartdatei"), this), "cmdWettartDatei");
    cmdWettartDatei->setAutoDefault(false);
    l->addWidget(cmdWettartDatei, 5, 0, 1, 2);
    cmdNeuanlage = namedControl(new QPushButton(QStringLiteral("Wettart-Datei anlegen"), this), "cmdNeuanlage");
    widgets::setTag(cmdNeuanlage, QStringLiteral("0,Wettart-Datei anlegen"));
    cmdBeenden = namedControl(new QPushButton(QStringLiteral("Abbrechen"), this), "cmdBeenden");
    widgets::setTag(cmdBeenden, QStringLiteral("0,Abbruch der Neuanlage"));
    // Push buttons in a QDialog are auto-default, so Enter in a text field could press one of
    // them. With this off, Enter does not start the creation by accident.
    for (auto* b : {cmdNeuanlage, cmdBeenden})
        b->setAutoDefault(false);
    l->addWidget(cmdNeuanlage, 6, 0);
    l->addWidget(cmdBeenden, 6, 1);

    // Connected only after all controls exist: the slots read both input fields and write to
    // txtLand and cmdWettartDatei, and clearing the code above would already have triggered them.
    connect(txtLandKZ, &QComboBox::editTextChanged, this, &frm3WettartAnlegen::countryCodeChanged);
    connect(txtSpieleProTipp, &QLineEdit::textChanged, this, &frm3WettartAnlegen::computeFileName);
    connect(cmdNeuanlage, &QPushButton::clicked, this, &frm3WettartAnlegen::createFile);
    connect(cmdBeenden, &QPushButton::clicked, this, &QDialog::reject);

    setMinimumWidth(widgets::twipsToPixels(5400));
    setFixedSize(sizeHint());
    // No edit has happened since the connections were made, so the first file name is computed by
    // hand.
    computeFileName();
    widgets::tagControlsFromCaptions(this);
}

void frm3WettartAnlegen::computeFileName()
{
    fileName_ = bettypes::newMasterFileName(txtLandKZ->currentText(), txtSpieleProTipp->text());
    filePath_ = platform::programFolder() + QStringLiteral("\\INI\\") + fileName_;
    cmdWettartDatei->setText(fileName_);
}

void frm3WettartAnlegen::countryCodeChanged(const QString& sText)
{
    // Upper case only.
    if (sText != sText.toUpper()) {
        // Changing the text emits editTextChanged again, and that nested call does the remaining
        // work; hence the return. Typing "de" sets "DE", which then finds its row and puts
        // "Deutschland" into txtLand.
        txtLandKZ->setEditText(sText.toUpper());
        return;
    }
    computeFileName();
    // Matches whole codes only, so "D" does not find "DE". For an unknown code the country name
    // stays as it is, which keeps a name the user typed for a country outside the list.
    const int i = txtLandKZ->findText(sText, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (!sText.isEmpty() && i >= 0)
        txtLand->setText(txtLandKZ->model()->index(i, 1).data().toString());
}

void frm3WettartAnlegen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Wettart anlegen");
    g_MAIN_sFensterKZ = QStringLiteral("WN");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel, false);
}

// The checks run in the order name, number, code. Each failing one reports, puts the focus on its
// field and returns before anything is created.
void frm3WettartAnlegen::createFile()
{
    const QString sLandKZ = txtLandKZ->currentText();
    // Empty text converts to 0 and so fails the range check below.
    const int iSpiele = txtSpieleProTipp->text().trimmed().toInt();
    if (txtLand->text().trimmed().isEmpty()) {
        yvMsgBoxText(QStringLiteral("Bitte geben Sie noch ein Land/Bezeichnung ein"), vbFehlerHinweis, kUnvollstaendig);
        txtLand->setFocus();
        return;
    }
    if (iSpiele < 7 || iSpiele > 15) {
        yvMsgBoxText(QStringLiteral("Die Anzahl der Spiele muss zwischen 7 und 15 liegen"), vbFehlerHinweis, kUnvollstaendig);
        txtSpieleProTipp->setFocus();
        return;
    }
    // The code names files and folders: letters and digits only.
    if (!bettypes::isValidCountryCode(sLandKZ)) {
        yvMsgBoxText(QStringLiteral("Bitte geben Sie noch zwei Buchstaben für das Land an"), vbFehlerHinweis, kUnvollstaendig);
        txtLandKZ->setFocus();
        return;
    }
    computeFileName();
    // Pads the number to two digits for the question below: 7 gives "007" and then "07", 15 gives
    // "0015" and then "15", so DE with 7 games reads DE07.
    const QString sKZ = sLandKZ + (QStringLiteral("00") + QString::number(iSpiele)).right(2);
    const auto ergebnis = bettypes::createBetType(platform::programFolder() + QStringLiteral("\\INI"), g_MAIN_sProgrammIni, sLandKZ,
                                                  txtLand->text(), iSpiele);
    if (ergebnis == bettypes::NewBetType::Exists) {
        // Yes closes the dialog with the accepted result, and the reading in is left to whoever
        // opened it. No keeps it open with the inputs intact.
        if (yvMsgBoxText(QStringLiteral("Die Wettart ") + sKZ + QStringLiteral(" ist bereits vorhanden.\r\nSoll sie eingelesen werden?"),
                         vbYesNo, QStringLiteral("Wettart besteht bereits")) == vbYes)
            accept();
        return;
    }
    if (ergebnis == bettypes::NewBetType::Failed) {
        yvMsgBoxText(QStringLiteral("Die Wettartdatei ") + fileName_ +
                         QStringLiteral(" konnte nicht angelegt werden.\r\nBitte prüfen Sie, ob der Ordner INI beschreibbar ist; es wurde nichts geändert."),
                     vbFehlerHinweis, QStringLiteral("Neuanlage Wettart"));
        // The dialog stays open, so the user can try again with the same inputs.
        return;
    }
    yvMsgBoxText(QStringLiteral("Eine neue Wettart wurde erfolgreich angelegt\r\nKelvora muss neu gestartet werden.\r\nKelvora wird jetzt beendet."),
                 vbOKOnly, QStringLiteral("Neuanlage Wettart ") + fileName_);
    // Comes after the message, so the user has read why the program closes.
    API_Programm_Beenden();
}
