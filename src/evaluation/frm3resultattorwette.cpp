/*
 * Asks for the two goal values of one match and ends in one of three ways: taken over, declined or
 * cancelled. The three buttons all lead to finish, which stores the outcome in the members before
 * it closes the dialog, so the getters are valid once it has closed. Closing a fresh dialog by the
 * title bar or Esc bypasses finish and leaves the initial values: cancelled, no goals.
 */
#include "evaluation/frm3resultattorwette.h"

#include "widgets/control_tags.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace evaluation {

namespace {

// Typed text may be empty or up to two characters out of 0, 1, 2 and M; a lower-case m is refused.
// The box owns its validator.
QComboBox* goalBox(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Must come before the calls on lineEdit(), which is null while the box is not editable.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("M")});
    box->lineEdit()->setMaxLength(2);
    box->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[012M]{0,2}")), box));
    box->setCurrentText(QStringLiteral("0"));
    widgets::setTag(box, QStringLiteral("0,"));
    return box;
}

QPushButton* hintButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default otherwise, and Enter in a goal box would press
    // one of them.
    b->setAutoDefault(false);
    widgets::setTag(b, QStringLiteral("0,") + hint);
    return b;
}

} // namespace

frm3ResultatTorwette::frm3ResultatTorwette(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      sevLabel1(new QLabel(QStringLiteral("Tore Heim"), this)), sevLabel2(new QLabel(QStringLiteral("Tore Gast"), this)),
      sevLabel3(new QLabel(QStringLiteral("-"), this)), txtTorHeim(goalBox(this, "txtTorHeim")),
      txtTorGast(goalBox(this, "txtTorGast")),
      cmdToreEinsetzen(hintButton(this, "cmdToreEinsetzen", QStringLiteral("Tor-Ergebnisse für Superspiel einsetzen"),
                                  QStringLiteral("Tor-Ergebnisse für Superspiel einsetzen"))),
      cmdToreKeineEinsetzen(hintButton(this, "cmdToreKeineEinsetzen", QStringLiteral("Tor-Ergebnisse für Superspiel nicht einsetzen"),
                                       QStringLiteral("Tor-Ergebnisse für Superspiel nicht einsetzen"))),
      cmdAbbrechen(hintButton(this, "cmdAbbrechen", QStringLiteral("Abbrechen"),
                              QStringLiteral("Abbruch der Resultatseingabe für das Superspiel")))
{
    setObjectName(QStringLiteral("frm3ResultatTorwette"));
    setWindowTitle(QStringLiteral("Tor-Resulat für Spiel 15 bestimmen"));
    setModal(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(sevLabel1, 0, 0);
    grid->addWidget(sevLabel2, 0, 2);
    grid->addWidget(txtTorHeim, 1, 0);
    grid->addWidget(sevLabel3, 1, 1, Qt::AlignCenter);
    grid->addWidget(txtTorGast, 1, 2);
    grid->addWidget(cmdToreEinsetzen, 2, 0, 1, 3);
    grid->addWidget(cmdToreKeineEinsetzen, 3, 0, 1, 3);
    grid->addWidget(cmdAbbrechen, 4, 0, 1, 3);
    // The arguments of finish are cancelled first, then taken over.
    connect(cmdToreEinsetzen, &QPushButton::clicked, this, [this] { finish(false, true); });
    connect(cmdToreKeineEinsetzen, &QPushButton::clicked, this, [this] { finish(false, false); });
    connect(cmdAbbrechen, &QPushButton::clicked, this, [this] { finish(true, false); });
}

// Declining also ends with accept(), so the dialog's result code does not tell it from taking
// over; the goals do. Example: "1" and "M" taken over give "1" and "M", declined they give two
// empty strings.
void frm3ResultatTorwette::finish(bool logAbgebrochen, bool logEinsetzen)
{
    m_RESULTATTORWETTE_logAbgebrochen = logAbgebrochen;
    m_RESULTATTORWETTE_sToreHeim = logEinsetzen ? txtTorHeim->currentText() : QString();
    m_RESULTATTORWETTE_sToreGast = logEinsetzen ? txtTorGast->currentText() : QString();
    if (logAbgebrochen)
        reject();
    else
        accept();
}

} // namespace evaluation
