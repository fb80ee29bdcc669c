#include "syndicate/syndicate_panels.h"

#include "widgets/data_grid.h"
#include "widgets/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

namespace syndicate {

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

NavigationPanel::NavigationPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picNav"));
    cmdDelete = button(this, "cmdDelete", QStringLiteral("Löschen"));
    cmdAddNew = button(this, "cmdAddNew", QStringLiteral("Hinzufügen"));
    // Its window ends an open cell edit itself before it adds: taking the focus from the editor
    // at the press would store a changed row's value, whose editing then disables the button
    // under the mouse. The keyboard stays in the grid for the new row.
    cmdAddNew->setFocusPolicy(Qt::TabFocus);
    cmdAbort = button(this, "cmdAbort", QStringLiteral("Abbrechen"));
    cmdAbort->setEnabled(false);
    // Takes back the row, a refused cell value included.
    cmdAbort->setProperty(widgets::kDropsRefusedEdit, true);
    cmdBeenden = button(this, "cmdBeenden", QStringLiteral("Schli&eßen"));
    cmdSort = button(this, "cmdSort", QStringLiteral("Sortieren PLZ+Ort"));
    lblStatus = new QLabel(QStringLiteral("1 von 1"), this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    txtRow = new QLineEdit(this);
    txtRow->setObjectName(QStringLiteral("txtRow"));
    // A row number: letters would lead nowhere.
    txtRow->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]*(,[0-9]*)?$")), txtRow));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cmdNext = button(this, "cmdNext", QStringLiteral(">>"));
    cmdNext->setToolTip(QStringLiteral("Weitersuchen"));
    cmdNext->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdDelete, cmdAddNew, cmdAbort, cmdBeenden, cmdSort})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(lblStatus);
    grid->addLayout(buttons, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Gehe zu Zeile:"), this), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Gehe zu Name:"), this), 1, 1);
    grid->addWidget(txtRow, 2, 0);
    auto* search = new QHBoxLayout;
    search->addWidget(txtSearch);
    search->addWidget(cmdNext);
    grid->addLayout(search, 2, 1);
    auto* widths = new QHBoxLayout;
    QPushButton* cmdSaveColWidth = button(this, "cmdSaveColWidth", QStringLiteral("Spaltenbreiten speichern"));
    QPushButton* cmdReadColWidth = button(this, "cmdReadColWidth", QStringLiteral("Spaltenbreiten laden"));
    widths->addWidget(cmdSaveColWidth);
    widths->addWidget(cmdReadColWidth);
    widths->addStretch(1);
    grid->addLayout(widths, 3, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    connect(cmdSaveColWidth, &QPushButton::clicked, this, &NavigationPanel::saveWidthsClicked);
    connect(cmdReadColWidth, &QPushButton::clicked, this, &NavigationPanel::loadWidthsClicked);

    connect(cmdAddNew, &QPushButton::clicked, this, &NavigationPanel::addClicked);
    connect(cmdDelete, &QPushButton::clicked, this, &NavigationPanel::deleteClicked);
    connect(cmdAbort, &QPushButton::clicked, this, &NavigationPanel::abortClicked);
    connect(cmdBeenden, &QPushButton::clicked, this, &NavigationPanel::closeClicked);
    connect(cmdSort, &QPushButton::clicked, this, &NavigationPanel::sortClicked);
    connect(cmdNext, &QPushButton::clicked, this, &NavigationPanel::nextClicked);
    connect(txtRow, &QLineEdit::returnPressed, this, [this] {
        bool ok = false;
        const double v = txtRow->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        emit rowChosen(ok ? qRound(v) : 0);
    });
    connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString& t) {
        cmdNext->setEnabled(!t.isEmpty());
        emit searchChanged(t);
    });
}

void NavigationPanel::setEditing(bool editing, bool hasRow)
{
    cmdAbort->setEnabled(editing);
    cmdAddNew->setEnabled(!editing);
    cmdDelete->setEnabled(!editing && hasRow);
}

void NavigationPanel::setAdding() { cmdAbort->setEnabled(true); }

void NavigationPanel::setCloseTakesBackRefusal(bool on) { cmdBeenden->setProperty(widgets::kDropsRefusedEdit, on); }

void NavigationPanel::setStatus(int row, int rows)
{
    lblStatus->setText(QStringLiteral("%1 von %2").arg(row).arg(rows));
    cmdDelete->setEnabled(row > 0 && !cmdAbort->isEnabled());
}

QString NavigationPanel::searchText() const { return txtSearch->text(); }

MemberFilterPanel::MemberFilterPanel(bool withSave, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picMitspieler"));
    txtMitspielerName = new QComboBox(this);
    txtMitspielerName->setObjectName(QStringLiteral("txtMitspielerName"));
    txtMitspielerName->setMinimumContentsLength(30);
    // The list shows each member with his Kennung, so that namesakes can be told apart.
    auto* members = new QStandardItemModel(0, 2, txtMitspielerName);
    members->setHorizontalHeaderLabels({QStringLiteral("Mitspieler"), QStringLiteral("Kennung")});
    txtMitspielerName->setModel(members);
    auto* list = new QTableView(txtMitspielerName);
    list->setObjectName(QStringLiteral("listMitspieler"));
    list->verticalHeader()->hide();
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setShowGrid(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    txtMitspielerName->setView(list);
    list->setColumnWidth(0, widgets::twipsToPixels(2500));
    list->setColumnWidth(1, widgets::twipsToPixels(1500));
    list->setMinimumWidth(widgets::twipsToPixels(2500 + 1500) + list->verticalScrollBar()->sizeHint().width());
    lblKennung = new QLabel(QStringLiteral("Mitspieler"), this);
    lblKennung->setObjectName(QStringLiteral("lblMitspielerKennung"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Mitspieler"), this));
    row->addWidget(txtMitspielerName);
    row->addWidget(lblKennung);
    row->addStretch(1);
    if (withSave) {
        cmdSpeichern = button(this, "cmdSpeichern", QStringLiteral("Speichern"));
        row->addWidget(cmdSpeichern);
        connect(cmdSpeichern, &QPushButton::clicked, this, &MemberFilterPanel::saveClicked);
    }
    chkVerteilen = new QCheckBox(QStringLiteral("Verteilen"), this);
    chkVerteilen->setObjectName(QStringLiteral("chkVerteilen"));
    row->addWidget(chkVerteilen);
    cmdPDFErstellen = button(this, "cmdPDFErstellen", QStringLiteral("PDF"));
    row->addWidget(cmdPDFErstellen);
    connect(cmdPDFErstellen, &QPushButton::clicked, this, &MemberFilterPanel::pdfClicked);
    connect(txtMitspielerName, &QComboBox::activated, this, [this](int index) {
        before_ = chosen_;
        chosen_ = index;
        lblKennung->setText(code());
        emit memberChosen(code());
    });
}

void MemberFilterPanel::setMembers(const std::vector<std::pair<QString, QString>>& members)
{
    auto* model = static_cast<QStandardItemModel*>(txtMitspielerName->model());
    model->removeRows(0, model->rowCount());
    auto add = [model](const QString& name, const QString& kennung) {
        auto* first = new QStandardItem(name);
        first->setData(kennung, Qt::UserRole);
        model->appendRow({first, new QStandardItem(kennung)});
    };
    add(QStringLiteral("_Alle"), QString());
    for (const auto& [name, kennung] : members)
        add(name, kennung);
    txtMitspielerName->setCurrentIndex(-1);
    chosen_ = before_ = -1;
}

void MemberFilterPanel::takeBack()
{
    chosen_ = before_;
    txtMitspielerName->setCurrentIndex(chosen_);
    lblKennung->setText(chosen_ >= 0 ? code() : QStringLiteral("Mitspieler"));
}

QString MemberFilterPanel::code() const { return txtMitspielerName->currentData().toString(); }

bool MemberFilterPanel::distribute() const { return chkVerteilen->isChecked(); }

QString MemberFilterPanel::chosenText() const { return txtMitspielerName->currentText(); }

BookingOperationsPanel::BookingOperationsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picAnteile"));
    txtAnzahl = new QLineEdit(QStringLiteral("0"), this);
    txtAnzahl->setObjectName(QStringLiteral("txtAnzahl"));
    txtAnzahl->setAlignment(Qt::AlignRight);
    // Two digits: the standing-order mark "F<n>" has three characters in the table.
    txtAnzahl->setValidator(new QIntValidator(0, 99, txtAnzahl));
    txtAnzahl->setMaxLength(2);
    txtAnzahl->setMaximumWidth(txtAnzahl->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](const char* name, const QString& caption, void (BookingOperationsPanel::*signal)()) {
        QPushButton* b = button(this, name, caption);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, signal);
    };
    add("cmdAlleLöschen", QStringLiteral("Alle Anteile löschen"), &BookingOperationsPanel::deleteAllClicked);
    row->addWidget(txtAnzahl);
    add("cmdAnteile", QStringLiteral("alle"), &BookingOperationsPanel::standingOrderClicked);
    add("cmdJackpotIstWeg", QStringLiteral("JP ist nun weg, Anteile zurück"), &BookingOperationsPanel::jackpotReturnClicked);
    add("cmdYVAnteile", QStringLiteral("YV Anteile"), &BookingOperationsPanel::leaderTopUpClicked);
    add("cmdTGAbrechnung", QStringLiteral("TG-Abrechnung"), &BookingOperationsPanel::accountingClicked);
    add("cmdQuartalSplitt", QStringLiteral("Quartalsplit"), &BookingOperationsPanel::quarterSplitClicked);
    add("cmdZusammenbau", QStringLiteral("Zusammenbau"), &BookingOperationsPanel::mergeClicked);
    row->addStretch(1);
}

QString BookingOperationsPanel::count() const { return txtAnzahl->text().trimmed(); }

TipWeekPanel::TipWeekPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picTippdaten"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    QPushButton* frei = button(this, "cmdVAFrei", QStringLiteral("VA Frei"));
    QPushButton* fertig = button(this, "cmdVAFertig", QStringLiteral("VA Fertig"));
    row->addWidget(frei);
    row->addWidget(fertig);
    row->addStretch(1);
    connect(frei, &QPushButton::clicked, this, &TipWeekPanel::releaseClicked);
    connect(fertig, &QPushButton::clicked, this, &TipWeekPanel::finishClicked);
    QPushButton* friday = button(this, "cmdTextmodulFreitag", QStringLiteral("Textmodul Freitag"));
    QPushButton* monday = button(this, "cmdTextmodulMontag", QStringLiteral("Textmodul Montag"));
    row->insertWidget(2, friday);
    row->insertWidget(3, monday);
    connect(friday, &QPushButton::clicked, this, &TipWeekPanel::tipsTextClicked);
    connect(monday, &QPushButton::clicked, this, &TipWeekPanel::hitsTextClicked);
    QPushButton* slip = button(this, "cmdPackzettelDrucken", QStringLiteral("Packzettel drucken"));
    row->insertWidget(4, slip);
    connect(slip, &QPushButton::clicked, this, &TipWeekPanel::packingSlipClicked);
}

} // namespace syndicate
