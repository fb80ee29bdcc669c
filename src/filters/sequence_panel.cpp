#include "filters/sequence_panel.h"

#include <QEvent>

#include "bettypes/base_files.h"
#include "core/core_state.h"
#include "core/display_helpers.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/typed_names.h"
#include "filters/block_filter_model.h"
#include "filters/middle_blocks.h"
#include "filters/sequence_files.h"
#include "filters/sequence_filter.h"
#include "filters/stage_helpers.h"
#include "tipplan/tip_state.h"
#include "platform/codec.h"
#include "platform/file_dialog.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "widgets/popup_menu.h"
#include "widgets/control_tags.h"
#include "widgets/palette.h"
#include "filters/grid_columns.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace filters {

namespace {

constexpr int kSqRow = 13;
using widgets::kOrange;
const QString kHintKey = QStringLiteral("Hinweis Separierung anzeigen");

bool editable() { return !g_TIPP_logTippGesperrt && !g_TIPP_logSperreAngezeigt; }

int power3(int l)
{
    int p = 1;
    while (l-- > 0)
        p *= 3;
    return p;
}

// Selected sequences of length l (2..6) in block b, counted from the flags themselves.
int selectedOfLength(int b, int l)
{
    int n = 0;
    for (int k = 1; k <= power3(l); ++k)
        n += g_SQ_iSequenzAuswahl[b][l][k] != 0;
    return n;
}

int selectedAll(int b)
{
    int n = 0;
    for (int l = 2; l <= 6; ++l)
        n += selectedOfLength(b, l);
    return n;
}

void colourButton(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Button, c);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

} // namespace

QString sequenceRuleSentence(const SequenceRule& r)
{
    if (r.games == 0)
        return QStringLiteral("1. Schritt: Mindestens zwei Spiele auswählen");
    if (r.games == 1)
        return QStringLiteral("- Für Sequenzenfilterung mind. 2 Spiele auswählen -");
    if (r.noLength)
        return QStringLiteral("2. Schritt: Sequenzengrösse(2er, 3er, ...)auswählen");
    if (r.sequences == 0)
        return QStringLiteral("Es sind noch keine Sequenzen ausgewählt!");
    if (r.faulty)
        return QStringLiteral("- Fehler bei der MIN. oder MAX.-Eingabe -");
    const bool hasMin = !r.min.isEmpty(), hasMax = !r.max.isEmpty();
    if (!hasMin && !hasMax)
        return QStringLiteral("- es sind noch keine MIN./MAX-Angaben eingegeben -");
    // Column: 0 one sequence, 1..3 methods 0..2.
    const int c = r.sequences == 1 ? 0 : 1 + std::clamp(r.method, 0, 2);
    if (hasMin && hasMax) {
        const QString f = r.min == r.max ? QStringLiteral("genau ") + r.min : r.min + u'-' + r.max;
        static const char* const both[4][2] = {{"Reihe bleibt, wenn diese Sequenz ", "x vorkommt"},
                                               {"Eine oder verschiedene SQ (Mix) muss ", "x vork."},
                                               {"Alle gewählten SQ müssen ", "x vorkommen"},
                                               {"Irgendeine der gewählten SQ muss ", "x vorkommen"}};
        return QString::fromUtf8(both[c][0]) + f + QString::fromUtf8(both[c][1]);
    }
    const int v = core::FixOrZero(core::Val(hasMax ? r.max : r.min));
    const QString t = hasMax ? r.max : r.min;
    if (hasMax) {
        static const char* const zero[4] = {"Die ausgewählte Sequenz darf nicht vorkommen",
                                            "Keine der gewählten Sequenzen darf vorkommen",
                                            "Alle ausgewählten SQ dürfen nicht vorkommen",
                                            "Keine der gewählten Sequenzen darf vorkommen"};
        static const char* const one[4] = {"Reihe bleibt, wenn diese Sequenz maximal 1x vorkommt",
                                           "Irgendeine der gewählten SQ darf max. 1x vorkommen",
                                           "Alle ausgewählten SQ dürfen max. 1x vorkommen",
                                           "Irgendeine der gewählten SQ darf max. 1x vorkommen"};
        static const char* const other[4][2] = {{"Reihe bleibt, wenn diese Sequenz ", "-mal vorkommt"},
                                                {"Eine oder verschiedene SQ (Mix) dürfen max. ", "x vork."},
                                                {"Alle ausgewählten SQ dürfen max. ", "x vorkommen"},
                                                {"Irgendeine der gewählten SQ darf max. ", "x vorkommen"}};
        if (v == 0)
            return QString::fromUtf8(zero[c]);
        if (v == 1)
            return QString::fromUtf8(one[c]);
        return QString::fromUtf8(other[c][0]) + t + QString::fromUtf8(other[c][1]);
    }
    static const char* const one[4] = {"Reihe bleibt, wenn diese Sequenz min. 1x vorkommt",
                                       "Irgendeine d. gewählten SQ muss min. 1x vorkommen",
                                       "Alle ausgewählten SQ müssen mind. 1x vorkommen",
                                       "Irgendeine d. gewählten SQ muss min. 1x vorkommen"};
    static const char* const other[4][2] = {{"Reihe bleibt, wenn diese Sequenz ", "-mal vorkommt"},
                                            {"Eine oder verschiedene SQ (Mix) müssen min. ", "x vork."},
                                            {"Alle ausgewählten SQ müssen mind. ", "x vorkommen"},
                                            {"Irgendeine d. gewählten SQ muss min. ", "x vorkommen"}};
    if (v == 1)
        return QString::fromUtf8(one[c]);
    return QString::fromUtf8(other[c][0]) + t + QString::fromUtf8(other[c][1]);
}

SequencePanel::SequencePanel(BlockFilterPanel& frame, QWidget* parent) : QWidget(parent), frame_(frame)
{
    setObjectName(QStringLiteral("picSequenzenFilter"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2); // above the criterion frame, in the part's height

    // The table's caption and the file box whose button ticks the sequences of a text file.
    auto* extras = new QHBoxLayout;
    cmdSequenzenCaption_ = new QPushButton(QStringLiteral("Sequenzen-Auswahl"), this);
    cmdSequenzenCaption_->setObjectName(QStringLiteral("cmdSequenzenCaption"));
    cmdSequenzenCaption_->setFlat(true);
    txtFileSequenzen_ = new widgets::TextBox(this);
    txtFileSequenzen_->setObjectName(QStringLiteral("txtFileSequenzen"));
    cmdFileSequenzen_ = new QPushButton(QStringLiteral("..."), this);
    cmdFileSequenzen_->setObjectName(QStringLiteral("cmdFileSequenzen"));
    extras->addWidget(cmdSequenzenCaption_, 1);
    extras->addWidget(txtFileSequenzen_);
    extras->addWidget(cmdFileSequenzen_);
    layout->addLayout(extras);
    connect(cmdSequenzenCaption_, &QPushButton::clicked, this, &SequencePanel::captionClicked);
    connect(cmdFileSequenzen_, &QPushButton::clicked, this, [this] {
        bool cancel = false;
        SQ_Sequenzen_Aus_Textdatei_Ankreuzen(cancel);
    });

    // Each option group in a box of its own, so the groups do not exclude each other.
    auto group = [&](QHBoxLayout*& row) {
        auto* box = new QWidget(this);
        row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(box);
        return box;
    };
    QHBoxLayout* lengths = nullptr;
    QWidget* lengthBox = group(lengths);
    static const char* const lengthHints[7] = {"Der Filter soll nicht benützt werden", nullptr,
                                               "Anzeige aller möglichen Zweiersequenzen",
                                               "Anzeige aller möglichen Dreiersequenzen",
                                               "Anzeige aller möglichen Vierersequenzen",
                                               "Anzeige aller möglichen Fünfersequenzen",
                                               "Anzeige aller möglichen Sechsersequenzen"};
    for (int l : {0, 2, 3, 4, 5, 6}) {
        auto* o = new widgets::OptionButton(l == 0 ? QStringLiteral("keine") : QString::number(l) + QStringLiteral("er"),
                                            lengthBox);
        o->setObjectName(QStringLiteral("optSequenzenGroesse_") + QString::number(l));
        widgets::setTag(o, QStringLiteral("1,") + QString::fromUtf8(lengthHints[l]));
        optSequenzenGroesse_.set(l, o);
        lengths->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, l] { SQ_Sequenzengrösse_Wählen(l); });
    }
    QHBoxLayout* methods = nullptr;
    QWidget* methodBox = group(methods);
    static const char* const methodCaptions[3] = {"Mix", "Alle", "Eine"};
    static const char* const methodHints[3] = {"Die Filterangaben können von unterschiedlichen Sequenzen erfüllt werden",
                                               "Alle ausgewählten Sequenzen müssen sich in einer Reihe befinden (UND)",
                                               "Die Filterangaben müssen von einer einzelnen Sequenz erfüllt werden"};
    for (int m = 0; m <= 2; ++m) {
        auto* o = new widgets::OptionButton(QString::fromLatin1(methodCaptions[m]), methodBox);
        o->setObjectName(QStringLiteral("optSQFilterMethode_") + QString::number(m));
        widgets::setTag(o, QStringLiteral("1,") + QString::fromUtf8(methodHints[m]));
        optSQFilterMethode_.set(m, o);
        methods->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, m] { SQ_Filtermethode_Wählen(m); });
    }
    chkSeparierung_ = new widgets::CheckBox(QStringLiteral("Sep."), methodBox);
    chkSeparierung_->setObjectName(QStringLiteral("chkSeparierung"));
    widgets::setTag(chkSeparierung_, QStringLiteral("1,AN: Sequenzen nicht überlappend  AUS: Sequenzen auch überlappend"));
    chkSQGTSequenzen_ = new widgets::CheckBox(QStringLiteral("GT"), methodBox);
    chkSQGTSequenzen_->setObjectName(QStringLiteral("chkSQGTSequenzen"));
    widgets::setTag(chkSQGTSequenzen_, QStringLiteral("1,Filterung aufgrund dem Grundtipp"));
    methods->addWidget(chkSeparierung_);
    methods->addWidget(chkSQGTSequenzen_);

    table_ = new SequenceGrid(this);
    layout->addWidget(table_, 1);
    lblEineMixAlle_ = new QLabel(QStringLiteral("Es sind keine Spiele und keine Sequenzen ausgewählt"), this);
    lblEineMixAlle_->setObjectName(QStringLiteral("lblEineMixAlle"));
    lblSeqHinweis_ = new QLabel(QStringLiteral("(für Filterung min. 2 Spiele wählen)"), this);
    lblSeqHinweis_->setObjectName(QStringLiteral("lblSeqHinweis"));
    layout->addWidget(lblEineMixAlle_);
    layout->addWidget(lblSeqHinweis_);
    lblEineMixAlle_->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    cmdAnalyseSQ_ = new QPushButton(QStringLiteral("Analyse"), this);
    cmdAnalyseSQ_->setObjectName(QStringLiteral("cmdAnalyseSQ"));
    widgets::setTag(cmdAnalyseSQ_, QStringLiteral("1,Ermitteln, wie häufig die Sequenzen vorhanden sind"));
    cmdWechselSeq_ = new QPushButton(QStringLiteral("Wechsel"), this);
    cmdWechselSeq_->setObjectName(QStringLiteral("cmdWechselSeq"));
    widgets::setTag(cmdWechselSeq_, QStringLiteral("1,Auswahl von allen so genannten 'Wechselsequenzen'"));
    cmdWechselSeq_->setToolTip(QStringLiteral("Schnellauswahl für Wechselsequenzen:\r\n"
                                             "Alle 6 Wechselsequenzen werden ausgewählt,\r\n"
                                             "mindestens eine davon muss in der Tippreihe \r\n"
                                             "bzw. in den ausgewählten Spielen vorkommen.\r\n"
                                             "Erläuterung: Die Wechselsequenzen bei den\r\n"
                                             "3er-Sequenzen sind 102,120,012,021,201,210."));
    mnuWechselSeq_ = new widgets::PopupMenu(cmdWechselSeq_);
    for (int i = 1; i <= 9; ++i) {
        QAction* a = mnuWechselSeq_->addAction(QString());
        a->setSeparator(i == 3 || i == 7);
        widgets::connectMenuItem(a, this, [this, i] { SQ_Sequenzenmenü_Ausführen(i, QString()); });
    }
    connect(mnuWechselSeq_, &QMenu::aboutToShow, this, &SequencePanel::SQ_Sequenzenmenü_Aufbauen);
    connect(cmdWechselSeq_, &QPushButton::clicked, this, &SequencePanel::SQ_Standard_Wechselsequenzen_Umschalten);
    cmdDelBereich13_ = new QPushButton(QStringLiteral("X"), this);
    cmdDelBereich13_->setObjectName(QStringLiteral("cmdDelBereich_13"));
    for (QPushButton* b : {cmdAnalyseSQ_, cmdWechselSeq_, cmdDelBereich13_})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    for (QWidget* w : {static_cast<QWidget*>(cmdSequenzenCaption_), static_cast<QWidget*>(txtFileSequenzen_),
                       static_cast<QWidget*>(cmdFileSequenzen_), static_cast<QWidget*>(cmdAnalyseSQ_),
                       static_cast<QWidget*>(cmdWechselSeq_), static_cast<QWidget*>(cmdDelBereich13_)})
        widgets::shrinkToTextHeight(w);

    connect(chkSeparierung_, &QCheckBox::clicked, this, &SequencePanel::SQ_Separierung_Umschalten);
    connect(chkSQGTSequenzen_, &QCheckBox::clicked, this, [this] {
        const int b = currentBlock();
        g_SQ_iTZoderGT[b] = chkSQGTSequenzen_->value();
        table_->setShowBaseTipClasses(g_SQ_iTZoderGT[b] == 1);
        SQ_Analyseergebnis_Löschen(frame_.runContext());
        SQ_GridSequenzen_Aktualisieren(b, true);
    });
    connect(table_, &SequenceGrid::displayClicked, this, [this] { SQ_GridSequenzen_Aktualisieren(currentBlock(), false); });
    connect(table_, &SequenceGrid::selectionChanged, this, &SequencePanel::refreshSelection);
    connect(table_, &SequenceGrid::rowDoubleClicked, this, &SequencePanel::sequenceDoubleClicked);
    connect(cmdAnalyseSQ_, &QPushButton::clicked, this, [this] { SQ_Sequenzenanalyse_Durchführen(frame_.runContext()); });
    connect(cmdDelBereich13_, &QPushButton::clicked, this, [this] {
        const int b = currentBlock();
        if (frame_.clearStoredBounds(kKindSQ, b, kSqRow))
            resetFrom(b);
        SQ_Text_unter_Sequenzentabelle_Anzeigen(b);
        frame_.FILTERKONTROLLE_Durchführen(kSqRow);
    });
    // A typed bound is stored by the frame; the sentence follows it.
    connect(&frame_, &BlockFilterPanel::boundEdited, this, [this](int iZeile) {
        if (iZeile == kSqRow)
            SQ_Text_unter_Sequenzentabelle_Anzeigen(currentBlock());
    });
}

void SequencePanel::showAnalysisColumns(int iMaxH) { table_->showAnalysisColumns(iMaxH); }

int SequencePanel::currentBlock() const { return currentBlockOf(sequenceBlocks()); }

void SequencePanel::resetFrom(int b) { SQ_Tippergebnisse_Zurücksetzen(frame_.runContext(), QString::number(b)); }

void SequencePanel::refreshSelection(int b)
{
    for (int l = 2; l <= 6; ++l)
        g_SQ_iSequenzAuswahl[b][l][0] = short(selectedOfLength(b, l));
    SQ_Text_unter_Sequenzentabelle_Anzeigen(b);
    SQ_Sequenzengrösse_Belegung_Anzeigen(b);
    SQ_GridSequenzen_Aktualisieren(b, true);
}

int SequencePanel::alternatingSelected(int b) const
{
    const int l = std::clamp(g_SQ_iSequenzlänge[b], 0, 6);
    int s = 0;
    for (int e = 1; e <= 6 && l >= 2; ++e) {
        const int k = g_SQ_iWechselsequenzNr[e][l];
        s += k >= 1 && k <= 729 && g_SQ_iSequenzAuswahl[b][l][k] != 0;
    }
    return s;
}

void SequencePanel::SQ_Standard_Wechselsequenzen_Umschalten()
{
    const int b = currentBlock();
    const int s = alternatingSelected(b);
    if (frame_.minimumText(kSqRow).isEmpty()) {
        frame_.showMinimum(kSqRow, QStringLiteral("1"));
        g_BLOCKFILTER_sMinimum[kKindSQ][b][kSqRow] = QStringLiteral("1");
    }
    refreshSelection(b);
    SQ_Sequenzenmenü_Ausführen(s == 6 ? 2 : 1, QString());
}

void SequencePanel::saveSequenceFile(int b, int l)
{
    const int c = selectedOfLength(b, l);
    if (c == 0) {
        QString lines[3] = {QString(), QStringLiteral("Es gibt nichts zu speichern, weil keine Sequenzen"),
                            QStringLiteral("aktiviert sind!")};
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 2), vbOKOnly, QStringLiteral("Speicherung sinnlos"));
        return;
    }
    const QString length = QStringLiteral("%1").arg(l, 2, 10, QLatin1Char('0'));
    platform::FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("Schreiben...");
    request.filter = QStringLiteral("*.TXT|*.TXT|");
    request.startFolder = coreState.g_SQ_sSequenzenOrdner + length + u'\\';
    request.fileName = QStringLiteral("KV-SQ-") + length + u'-' + QString::number(c);
    core::checkTypedName(request);
    QString path = platform::askFileName(request, window()).toUpper();
    if (path.endsWith(QStringLiteral(".TXT.TXT")))
        path.chop(4);
    if (path.isEmpty())
        return;
    if (platform::fileExists(path)) {
        QString lines[3] = {QString(), QStringLiteral("Die Datei ") + platform::displayPath(path) + QStringLiteral(" besteht bereits!"),
                            QStringLiteral("Soll sie überschrieben werden?")};
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 2), vbYesNo | vbDefaultButton2, QStringLiteral("Datei schon vorhanden")) != vbYes)
            return;
    }
    QString text;
    int w = 0;
    for (int k = 1; k <= power3(l); ++k)
        if (g_SQ_iSequenzAuswahl[b][l][k] != 0) {
            text += g_SQ_sSequenzZeichen[l][k] + QStringLiteral("\r\n");
            ++w;
        }
    const QString name = platform::fileNameOf(path);
    if (!platform::writeFileAtomically(path, platform::toCp1252(text), platform::Durability::Flushed)) {
        yvMsgBoxText(QStringLiteral("Die Datei ") + platform::displayPath(path) + QStringLiteral(" konnte nicht geschrieben werden."), vbOKOnly,
                     QStringLiteral("Sequenzen nicht gespeichert"));
        return;
    }
    QString lines[3] = {QString(),
                        w == 1 ? QStringLiteral("Die einzige Sequenz, die in der Sequenzentabelle aktiviert war,")
                               : QStringLiteral("Es wurden alle ") + QString::number(w)
                                     + QStringLiteral(" Sequenzen, die in der Sequenzentabelle"),
                        w == 1 ? QStringLiteral("wurde in der Datei ") + name + QStringLiteral(" gespeichert.")
                               : QStringLiteral("aktiviert waren, in der Datei ") + name + QStringLiteral(" gespeichert.")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 2), vbOKOnly,
                 w == 1 ? QStringLiteral("Sequenz wurde gespeichert") : QStringLiteral("Sequenzen wurden gespeichert"));
}

void SequencePanel::loadSequenceFile(int b, int l, const QString& sDatei)
{
    const QString length = QStringLiteral("%1").arg(l, 2, 10, QLatin1Char('0'));
    QString path = sDatei;
    int countdown = 999;
    if (path.isEmpty()) {
        platform::FileDialogRequest request;
        request.title = QStringLiteral("Öffnen...");
        request.filter = QStringLiteral("*.TXT|*.TXT|");
        request.startFolder = coreState.g_SQ_sSequenzenOrdner + length + u'\\';
        path = platform::askFileName(request, window()).toUpper();
        countdown = 10;
    }
    if (path.isEmpty() || !platform::fileExists(path))
        return;
    const QString name = platform::fileNameOf(path).toUpper();
    const platform::TextRead text = platform::readCp1252File(path);
    // A file that cannot be read or holds binary bytes is no sequence file: nothing changes.
    bool damaged = !text.ok();
    if (text.ok())
        for (QChar c : text.text)
            if (c.unicode() < 0x20 && c != u'\r' && c != u'\n' && c != u'\t')
                damaged = true;
    if (damaged) {
        yvMsgBoxText(QStringLiteral("Die Sequenzendatei ") + name
                         + QStringLiteral(" ist beschädigt oder nicht lesbar.\r\nEs wurden keine Sequenzen geladen."),
                     vbOKOnly, QStringLiteral("Sequenzendatei nicht geladen"));
        return;
    }
    const SequenceFileScan scan = scanSequenceFile(text.text, b, l);
    const QString L = QString::number(l);
    QStringList unusable, duplicates;
    if (scan.x == 1)
        unusable << QString() << QStringLiteral("Hinweis: In der Sequenzendatei befindet sich eine Sequenz oder ein Inhalt")
                 << QStringLiteral("der nicht für die hier angezeigte Tabelle mit der Sequenzenlänge ") + L
                 << QStringLiteral("benützbar ist. Dieser Inhalt steht im ") + QString::number(scan.e)
                        + QStringLiteral(". Datensatz: ") + scan.firstUnusable;
    else if (scan.x > 1)
        unusable << QString() << QStringLiteral("Hinweis: In der Sequenzendatei befinden sich ") + QString::number(scan.x)
                        + QStringLiteral(" Sequenzen")
                 << QStringLiteral("die nicht für die hier angezeigte Tabelle mit der Sequenzenlänge ") + L
                 << QStringLiteral("benützbar sind, z.B. steht im ") + QString::number(scan.e)
                        + QStringLiteral(". Datensatz: ") + scan.firstUnusable;
    if (scan.u == 1)
        duplicates << QString() << QStringLiteral("Hinweis: In der Sequenzendatei befindet sich die Sequenz ")
                        + scan.firstDuplicate + QStringLiteral(" doppelt!");
    else if (scan.u > 1)
        duplicates << QString() << QStringLiteral("Hinweis: In der Sequenzendatei befinden sich ") + QString::number(scan.u)
                        + QStringLiteral(" Sequenzen doppelt oder")
                   << QStringLiteral("mehrfach, u.a. die Sequenz ") + scan.firstDuplicate + u'!';
    // Non-empty lines joined by CR LF; the notes keep their blank line before each note.
    auto box = [&](QStringList lines, int buttons, const QString& title, int seconds) {
        return yvMsgBoxText(lines.join(QStringLiteral("\r\n")), buttons, title, QString(), 0, 0, QString(), -2, seconds);
    };
    auto setMarked = [&](int value) {
        for (int k = 1; k <= power3(l); ++k)
            if (scan.marks[k])
                g_SQ_iSequenzAuswahl[b][l][k] = value;
        refreshSelection(b);
    };
    auto plural = [](int count, const QString& one, const QString& many) { return count == 1 ? one : many; };
    const QString a = QString::number(scan.a), f = QString::number(scan.f);
    if (scan.a == 0 && scan.f == 0) {
        box(unusable + duplicates, vbOKOnly, QStringLiteral("In der Datei sind keine anwendbaren Sequenzen enthalten"), countdown);
    } else if (scan.a == 0) {
        setMarked(1);
        box(QStringList{plural(scan.f, QStringLiteral("Die einzige Sequenz, die in der Sequenzendatei"),
                               QStringLiteral("Es wurden alle ") + f + QStringLiteral(" Sequenzen, die in der Sequenzendatei")),
                        name,
                        plural(scan.f, QStringLiteral("gespeichert ist, wurde in der Sequenzentabelle aktiviert."),
                               QStringLiteral("gespeichert sind, in der Sequenzentabelle aktiviert."))}
                + unusable + duplicates,
            vbOKOnly, plural(scan.f, QStringLiteral("Sequenz wurde aktiviert"), QStringLiteral("Sequenzen wurden aktiviert")),
            countdown);
    } else if (scan.f == 0) {
        const QStringList question{
            plural(scan.a, QStringLiteral("Die einzige Sequenz, die in der Sequenzendatei"),
                   QStringLiteral("Es sind schon alle ") + a + QStringLiteral(" Sequenzen, die in der Sequenzendatei")),
            name,
            plural(scan.a, QStringLiteral("gespeichert ist, ist auch in der Sequenzentabelle aktiviert."),
                   QStringLiteral("gespeichert sind, in der Sequenzentabelle aktiviert.")),
            QString(),
            plural(scan.a, QStringLiteral("Sollen deshalb diese Sequenz deaktiviert werden?"),
                   QStringLiteral("Sollen deshalb diese Sequenzen deaktiviert werden?"))};
        if (box(question + unusable, vbYesNo,
                plural(scan.a, QStringLiteral("Sequenz ist bereits aktiviert"), QStringLiteral("Sequenzen sind bereits aktiviert")), 5)
            != vbYes)
            return;
        setMarked(0);
        box(QStringList{plural(scan.a, QStringLiteral("Die einzige Sequenz, die in der Sequenzendatei"),
                               QStringLiteral("Es wurden alle ") + a + QStringLiteral(" Sequenzen, die in der Sequenzendatei")),
                        name,
                        plural(scan.a, QStringLiteral("gespeichert ist, wurde in der Sequenzentabelle deaktiviert."),
                               QStringLiteral("gespeichert sind, in der Sequenzentabelle deaktiviert."))},
            vbOKOnly, plural(scan.a, QStringLiteral("Sequenz wurde deaktiviert"), QStringLiteral("Sequenzen wurden deaktiviert")),
            countdown);
    } else {
        const bool one = scan.a == 1;
        // Composed here: "aktiviert ist. In der Datei befinden sich weitere ", "aktiviert sind. In der Datei befinden sich weitere ".
        const QStringList question{
            one ? QStringLiteral("In der Datei befinden sich eine Sequenz, die bereits in der Tabelle")
                : QStringLiteral("In der Datei befinden sich ") + a + QStringLiteral(" Sequenzen, die bereits in der Tabelle"),
            (one ? QStringLiteral("aktiviert ist.") : QStringLiteral("aktiviert sind.")) + QStringLiteral(" In der Datei befinden sich weitere ")
                + f + QStringLiteral(" Sequenzen,"),
            QStringLiteral("die noch nicht aktiviert sind. Es kann folgendes unternommen werden:"),
            QString(),
            one ? QStringLiteral("[JA]     Die Sequenz lt. Sequenzendatei wird in der Tabelle aktiviert")
                : QStringLiteral("[JA]     Alle Sequenzen lt. Sequenzendatei werden in der Tabelle aktiviert"),
            one ? QStringLiteral("[NEIN] Die Sequenz lt. Sequenzendatei wird in der Tabelle deaktiviert")
                : QStringLiteral("[NEIN] Alle Sequenzen lt. Sequenzendatei werden in der Tabelle deaktiviert")};
        const int answer = box(question + unusable + duplicates, vbYesNoCancel,
                               one ? QStringLiteral("Sequenz aus- oder abwählen") : QStringLiteral("Sequenzen aus- oder abwählen"),
                               countdown);
        if (answer != vbYes && answer != vbNo)
            return;
        const bool on = answer == vbYes;
        const int count = on ? scan.f : scan.a;
        const QString verb = on ? QStringLiteral("aktiviert.") : QStringLiteral("deaktiviert.");
        setMarked(on ? 1 : 0);
        box(QStringList{plural(count, QStringLiteral("Es wurde die restliche Sequenz, die in der Sequenzendatei"),
                               QStringLiteral("Es wurden die restlichen ") + QString::number(count)
                                   + QStringLiteral(" Sequenzen, die in der Sequenzendatei")),
                        name,
                        on ? plural(count, QStringLiteral("gespeichert ist, in der Sequenzentabelle aktiviert."),
                                    QStringLiteral("gespeichert sind, in der Sequenzentabelle aktiviert."))
                           : plural(count, QStringLiteral("gespeichert ist, in der Sequenzentabelle deaktiviert."),
                                    QStringLiteral("gespeichert sind, in der Sequenzentabelle deaktiviert."))},
            vbOKOnly,
            plural(count, QStringLiteral("Sequenz wurde "), QStringLiteral("Sequenzen wurden ")) + verb.chopped(1), countdown);
    }
}

void SequencePanel::SQ_Sequenzen_Aus_Textdatei_Ankreuzen(bool& logAbbruch)
{
    const int b = currentBlock();
    const int l = g_SQ_iSequenzlänge[b];
    // Without a length there is no table to tick: say what comes first instead of a dialog
    // whose choice would be dropped.
    if (l < 2 || l > 6) {
        yvMsgBoxText(QStringLiteral("Bitte zuerst mindestens zwei Spiele und die Sequenzengröße (2er, 3er, ...) auswählen."),
                     vbOKOnly, QStringLiteral("Keine Sequenzentabelle"));
        return;
    }
    if (!table_->showsAll()) {
        yvMsgBoxText(QStringLiteral("Geht nur, wenn alle Sequenzen angezeigt werden"));
        return;
    }
    logAbbruch = true;
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Öffnen...");
    request.filter = QStringLiteral("SYS*.TXT|*.TXT|");
    request.startFolder = (platform::programFolder() + QStringLiteral("\\BASEN\\")).toUpper();
    const QString path = platform::askFileName(request, window()).toUpper();
    if (path.isEmpty())
        return;
    const platform::TextRead text = platform::readCp1252File(path);
    if (!text.ok())
        return;
    QStringList lines = text.text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Only sign rows are taken; anything else leaves the table as it is.
        for (QChar ch : line)
            if (!QStringLiteral("NX102").contains(ch))
                return;
    }
    table_->tickSignRows(lines, b, l);
    refreshSelection(b); // also resets the tip from the block
}

void SequencePanel::SQ_Sequenzenmenü_Aufbauen()
{
    const int b = currentBlock();
    const int l = g_SQ_iSequenzlänge[b];
    const QString L = QString::number(l);
    const int s = alternatingSelected(b);
    const int c = l >= 2 && l <= 6 ? g_SQ_iSequenzAuswahl[b][l][0] : 0;
    const QList<QAction*> items = mnuWechselSeq_->actions();
    auto item = [&](int i) { return items[i - 1]; };
    item(1)->setText(QStringLiteral("Alle ") + L + QStringLiteral("-er Wechselsequenzen aktivieren"));
    item(1)->setEnabled(s < 6);
    item(2)->setText(QStringLiteral("Alle ") + L + QStringLiteral("-er Wechselsequenzen deaktivieren"));
    item(2)->setEnabled(s > 0);
    item(4)->setText(QStringLiteral("Alle ") + L + QStringLiteral("-er Sequenzen aktivieren"));
    item(4)->setEnabled(c != power3(l));
    item(5)->setText(QStringLiteral("Alle ") + L + QStringLiteral("-er Sequenzen deaktivieren"));
    item(5)->setEnabled(c > 0);
    QStringList others;
    for (int j = 2; j <= 6; ++j)
        if (j != l && selectedOfLength(b, j) > 0)
            others << QString::number(j) + QStringLiteral("-er");
    item(6)->setVisible(!others.isEmpty());
    item(6)->setText(QStringLiteral("Alle Sequenzen (auch die ") + others.join(QStringLiteral(" && "))
                     + QStringLiteral("-Sequenzen) deaktivieren"));
    item(8)->setText(L + QStringLiteral("-er Sequenzen aus Sequenzendatei laden"));
    item(9)->setText(L + QStringLiteral("-er Sequenzen in Sequenzendatei speichern"));
    item(8)->setEnabled(true);
    item(9)->setEnabled(c > 0);
}

bool SequencePanel::eventFilter(QObject* watched, QEvent* event)
{
    // The rule label is a short way to the menu's item 5, under the menu's own availability.
    if (event->type() == QEvent::MouseButtonRelease && watched == lblEineMixAlle_ && cmdWechselSeq_->isEnabled())
        SQ_Sequenzenmenü_Ausführen(5, QString());
    return QWidget::eventFilter(watched, event);
}

void SequencePanel::SQ_Sequenzenmenü_Ausführen(int iAktion, const QString& sDatei)
{
    const int b = currentBlock();
    const int l = g_SQ_iSequenzlänge[b];
    if (l < 2 || l > 6)
        return;
    switch (iAktion) {
    case 1:
    case 2: {
        const bool on = iAktion == 1;
        for (int e = 1; e <= 6; ++e) {
            const int k = g_SQ_iWechselsequenzNr[e][l];
            if (k >= 1 && k <= 729)
                g_SQ_iSequenzAuswahl[b][l][k] = on ? 1 : 0;
        }
        refreshSelection(b);
        // Composed here: " wurden aktiviert!", " wurden deaktiviert!".
        const QString verb = on ? QStringLiteral("aktiviert") : QStringLiteral("deaktiviert");
        QString lines[3] = {QString(), QStringLiteral("Die sechs Standard-Wechselsequenzen"),
                            g_SQ_sWechselsequenzListe[l] + QStringLiteral(" wurden ") + verb + u'!'};
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 2), vbOKOnly, QStringLiteral("Wechselsequenzen wurden ") + verb,
                     QString(), 0, 0, QString(), -2, 5);
        break;
    }
    case 4:
    case 5:
        SQ_Sequenzauswahl_Setzen(b, b, l, l, iAktion == 4);
        refreshSelection(b);
        break;
    case 6:
        SQ_Sequenzauswahl_Setzen(b, b, 2, 6, false);
        refreshSelection(b);
        break;
    case 8:
        loadSequenceFile(b, l, sDatei);
        break;
    case 9:
        saveSequenceFile(b, l);
        break;
    default:
        break;
    }
}

void SequencePanel::SQ_Filterblock_Anzeigen(int iBlockNr)
{
    SQ_Blocknummer_Prüfen(iBlockNr);
    const int b = iBlockNr;
    frame_.BLOCKFILTER_GridFilterblöcke_Scrollen(b);
    frame_.BLOCKFILTER_Blockschalter_Färben(b);
    frame_.BLOCKFILTER_Rahmentitel_Setzen(b);
    frame_.showCounts(b);
    SQ_Eingabewerte_Anzeigen(b);
    SQ_Filtermethode_Anzeigen(b);
    SQ_Filtererfolg_Anzeigen(b);
    SQ_Eingabewerte_Anzeigen(b);
    table_->setShowBaseTipClasses(g_SQ_iTZoderGT[b] == 1);
    table_->SQ_GridSequenzen_Anzeigen(b);
    SQ_Spielauswahl_Übernehmen(b);
}

void SequencePanel::SQ_Spielauswahl_Übernehmen(int iBlockNr)
{
    SQ_Blocknummer_Prüfen(iBlockNr);
    const int b = iBlockNr;
    emit previewCloseWanted();
    FILTERUNG_Spielauswahl_Ermitteln(kKindSQ, b);
    const int g = g_FILTERUNG_iAnzAuswahlSpiele;
    g_BLOCKFILTER_iSpielauswahl[kKindSQ][b][0] = g;
    SQ_Analyseergebnis_Löschen(frame_.runContext());
    // Lengths that no longer fit lose their sequences; the block's length falls to the
    // longest that fits.
    for (int l = 6; l >= 2; --l) {
        auto* o = optSequenzenGroesse_(l);
        if (g < l) {
            if (!o->isHidden()) {
                SQ_Sequenzauswahl_Setzen(b, b, l, l, false);
                o->setHidden(true);
                if (g_SQ_iSequenzlänge[b] == l)
                    g_SQ_iSequenzlänge[b] = l == 2 ? 0 : l - 1;
            }
        } else {
            o->setHidden(false);
        }
    }
    SQ_Sequenzengrösse_Belegung_Anzeigen(b);
    SQ_Text_unter_Sequenzentabelle_Anzeigen(b);
    // The frame's selection display (fixture and plan grids, block grid, ranges, check).
    takeBlockSelection(frame_, kKindSQ, b);
    SQ_Bereich_Anzeigen(b);
    frame_.runContext().frame().enableRestore(g_TIPP_logBearbeitungGesperrt);
    SQ_Steuerelemente_Freigeben(b);
    frame_.FILTERKONTROLLE_Durchführen(kSqRow);
}

void SequencePanel::SQ_Sequenzengrösse_Wählen(int iLänge)
{
    const int b = currentBlock();
    const int old = g_SQ_iSequenzlänge[b];
    if (iLänge == 0 && old != 0 && selectedAll(b) > 0) {
        g_SQ_iSequenzlänge[b] = 0;
        SQ_Sequenzengrösse_Belegung_Anzeigen(b);
        QString lines[5] = {QString(), QStringLiteral("Achtung: Durch die Auswahl 'keine' gehen alle ausgewählten"),
                            QStringLiteral("Sequenzen in diesem Filterblock verloren! "), QStringLiteral(" "),
                            QStringLiteral("Soll dennoch zu 'keine' gewechselt werden?")};
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 4), vbYesNo | vbDefaultButton2,
                         QStringLiteral("Achtung: Alle ausgewählten Sequenzen gehen verloren!"))
            != vbYes) {
            g_SQ_iSequenzlänge[b] = old;
            optSequenzenGroesse_(old)->setChecked(true);
            SQ_Sequenzengrösse_Belegung_Anzeigen(b);
            return;
        }
        resetFrom(b);
        SQ_Filterdaten_Initialisieren(true, false, b, b);
        g_BLOCKFILTER_iAktBlockNr[kKindSQ] = b;
        SQ_Filterblock_Anzeigen(b);
        return;
    }
    g_SQ_iSequenzlänge[b] = iLänge;
    SQ_Bereich_Anzeigen(b);
    SQ_Analyseergebnis_Löschen(frame_.runContext());
    SQ_Eingabewerte_Anzeigen(b);
    SQ_Text_unter_Sequenzentabelle_Anzeigen(b);
    SQ_Sequenzengrösse_Belegung_Anzeigen(b);
    SQ_GridSequenzen_Aktualisieren(b, false);
}

void SequencePanel::SQ_Filtermethode_Wählen(int iMethode)
{
    const int b = currentBlock();
    resetFrom(b);
    g_SQ_iFiltermethode[b] = std::clamp(iMethode, 0, 2);
    SQ_Filtermethode_Anzeigen(b);
    SQ_Text_unter_Sequenzentabelle_Anzeigen(b);
    frame_.FILTERKONTROLLE_Durchführen(kSqRow);
}

void SequencePanel::SQ_Separierung_Umschalten()
{
    const int b = currentBlock();
    resetFrom(b);
    const bool separate = chkSeparierung_->isChecked();
    g_SQ_iSeparat[b] = separate ? 1 : 0;
    SQ_Analyseergebnis_Löschen(frame_.runContext());
    if (INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), kHintKey, true, g_MAIN_sProgrammIni)) {
        QStringList lines{
            QString(),
            separate ? QStringLiteral("Das Kontrollkästchen bei 'Sep.' wurde gesetzt, das bedeutet, Sequenzen werden als 'separat'")
                     : QStringLiteral("Das Kontrollkästchen bei 'Sep.' wurde entfernt, das bedeutet, Sequenzen werden nicht als 'separat'"),
            separate ? QStringLiteral("betrachtet: Wenn eine Sequenz gefunden wurde, ist dieser Bereich der Tippreihe von weiteren")
                     : QStringLiteral("betrachtet: Wenn eine Sequenz gefunden wurde, wird dieser Bereich der Tippreihe nicht für andere"),
            separate ? QStringLiteral("Vergleichen ausgenommen.")
                     : QStringLiteral("Vergleiche gesperrt. Überlappende Sequenzen sind somit zugelassen."),
            QStringLiteral(" "),
            QStringLiteral("Beispiel: Verlangt wird, dass die Sequenz '101' maximal zweimal vorkommen soll. Eine Tippreihe"),
            QStringLiteral("2101011012120 bleibt bei angehäkeltem 'Sep' wegen dem zweimaligen Vorkommen im Spiel 2-4"),
            QStringLiteral("und 7-9 erhalten, ohne 'Sep' würde sie wegen dem dreifachen Vorkommen in den Spielen 2-4, 4-6"),
            QStringLiteral("und 7-9 eliminiert werden. Die '1' im Spiel Nr. 4 wird somit zweimal für die Ermittlung benützt."),
            QStringLiteral(" "),
            QStringLiteral("Noch deutlicher wird der Unterschied bei '1010101010101': Bei 'Sep' ist '101' dreimal enthalten,"),
            QStringLiteral("ohne 'Sep' ist '101' wegen den Überlappungen gleich sechsmal enthalten.")};
        g_YV_iCheckboxWert = 0;
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, int(lines.size()) - 1), vbOKOnly,
                     separate ? QStringLiteral("Standard-Einstellung: Separat (keine überlappende Sequenz-Ermittlung zulassen)")
                              : QStringLiteral("Überlappende Sequenz-Ermittlung zulassen"),
                     QString(), 0, 1, QStringLiteral("Hinweis künftig nicht mehr anzeigen"));
        if (g_YV_iCheckboxWert == 1)
            INI_SetString(QStringLiteral("ALLGEMEIN"), kHintKey, QStringLiteral("0"), g_MAIN_sProgrammIni);
    }
    frame_.FILTERKONTROLLE_Durchführen(kSqRow);
}

void SequencePanel::SQ_Filterblöcke_Löschen(int iVonBlock, int iBisBlock)
{
    deleteMiddleBlocks(frame_.runContext(), sequenceBlocks(), QStringLiteral("Sequenzenfilters"), iVonBlock, iBisBlock,
                       [this](int b) { SQ_Filterblock_Anzeigen(b); });
}

void SequencePanel::SQ_GridSequenzen_Aktualisieren(int iBlockNr, bool logZurücksetzen)
{
    SQ_Blocknummer_Prüfen(iBlockNr);
    if (logZurücksetzen)
        resetFrom(iBlockNr);
    table_->SQ_GridSequenzen_Anzeigen(iBlockNr);
    SQ_Steuerelemente_Freigeben(iBlockNr);
    frame_.FILTERKONTROLLE_Durchführen(kSqRow);
}

void SequencePanel::SQ_Eingabewerte_Anzeigen(int iBlockNr)
{
    SQ_Blocknummer_Prüfen(iBlockNr);
    const int b = iBlockNr;
    const int l = g_SQ_iSequenzlänge[b];
    if (auto* o = optSequenzenGroesse_(l == 1 ? 0 : std::clamp(l, 0, 6)))
        o->setChecked(true);
    if (l > 0)
        optSQFilterMethode_(std::clamp(g_SQ_iFiltermethode[b], 0, 2))->setChecked(true);
    chkSQGTSequenzen_->setChecked(g_SQ_iTZoderGT[b] == 1);
    if (l > 0) {
        chkSeparierung_->setChecked(g_SQ_iSeparat[b] == 1);
        frame_.showBounds(kSqRow, g_BLOCKFILTER_sMinimum[kKindSQ][b][kSqRow], g_BLOCKFILTER_sMaximum[kKindSQ][b][kSqRow]);
        frame_.showRangeCaption(kSqRow, g_BLOCKFILTER_sBereich[kKindSQ][b][kSqRow]);
        table_->showDisplayOption(g_SQ_iAnzeige[b] == 1);
    } else {
        g_SQ_iAnzeige[b] = 0;
        chkSeparierung_->setChecked(true);
        table_->clearDisplayOption();
        frame_.clearBounds(kSqRow);
    }
    QApplication::processEvents();
}

void SequencePanel::SQ_Filtermethode_Anzeigen(int iBlockNr)
{
    SQ_Blocknummer_Prüfen(iBlockNr);
    const bool hasLength = g_SQ_iSequenzlänge[iBlockNr] > 0;
    ANZEIGE_FUNC_iOption_Waehlen(optSQFilterMethode_, hasLength ? std::clamp(g_SQ_iFiltermethode[iBlockNr], 0, 2) : -999,
                                 widgets::kLightCyan);
}

void SequencePanel::SQ_Filtererfolg_Anzeigen(int iBlockNr)
{
    SQ_Blocknummer_Prüfen(iBlockNr);
    frame_.showResults(kKindSQ, iBlockNr, kSqRow, kSqRow, true);
    QApplication::processEvents();
}

void SequencePanel::SQ_Bereich_Anzeigen(int iBlockNr)
{
    SQ_Blocknummer_Prüfen(iBlockNr);
    const int b = iBlockNr;
    const int max =
        sequenceRangeMax(g_BLOCKFILTER_iSpielauswahl[kKindSQ][b][0], g_SQ_iSequenzlänge[b], g_SQ_iSeparat[b] == 1);
    g_BLOCKFILTER_iBereichMax[kSqRow] = max;
    const QString caption = QStringLiteral("0...") + QString::number(max);
    g_BLOCKFILTER_sBereich[kKindSQ][b][kSqRow] = caption;
    frame_.showRangeOnly(kSqRow, caption, max != 0);
}

void SequencePanel::SQ_Text_unter_Sequenzentabelle_Anzeigen(int iBlockNr)
{
    SQ_Blocknummer_Prüfen(iBlockNr);
    const int b = iBlockNr;
    SequenceRule r;
    r.games = g_BLOCKFILTER_iSpielauswahl[kKindSQ][b][0];
    r.noLength = g_SQ_iSequenzlänge[b] == 0;
    r.sequences = selectedAll(b);
    r.method = g_SQ_iFiltermethode[b];
    r.faulty = frame_.boundsMarkedFaulty(kSqRow);
    r.min = frame_.minimumText(kSqRow).trimmed();
    r.max = frame_.maximumText(kSqRow).trimmed();
    lblEineMixAlle_->setText(sequenceRuleSentence(r));
    QApplication::processEvents();
}

void SequencePanel::SQ_Steuerelemente_Freigeben(int iBlockNr)
{
    if (g_TIPP_logFilterungLäuft)
        return;
    if (iBlockNr == 0)
        iBlockNr = currentBlock();
    SQ_Blocknummer_Prüfen(iBlockNr);
    const bool active = editable() && g_SQ_iSequenzlänge[iBlockNr] > 0;
    for (QWidget* w : {static_cast<QWidget*>(chkSQGTSequenzen_), static_cast<QWidget*>(chkSeparierung_), static_cast<QWidget*>(cmdWechselSeq_)})
        w->setEnabled(active);
    table_->enableInputs(active);
    for (QWidget* w : {cmdAnalyseSQ_, cmdDelBereich13_})
        w->setEnabled(active);
    frame_.enableBounds(kSqRow, active);
    for (int m = 0; m <= 2; ++m)
        optSQFilterMethode_(m)->setEnabled(active);
    for (int l = 2; l <= 6; ++l)
        optSequenzenGroesse_(l)->setEnabled(!optSequenzenGroesse_(l)->isHidden() && editable());
    optSequenzenGroesse_(0)->setEnabled(true);
    frame_.enableHelp(0, true);
    frame_.enableHelp(5, true);
    frame_.setRangeEnabled(kSqRow, false);
    frame_.enableNegation(false);
}

void SequencePanel::SQ_Sequenzengrösse_Belegung_Anzeigen(int iBlockNr)
{
    SQ_Blocknummer_Prüfen(iBlockNr);
    const int b = iBlockNr;
    const int g = g_BLOCKFILTER_iSpielauswahl[kKindSQ][b][0];
    const QColor face = QApplication::palette().color(QPalette::Button);
    lblSeqHinweis_->setVisible(g < 2);
    colourButton(optSequenzenGroesse_(0), g > 0 ? face : widgets::kLightCyan);
    for (int l = 2; l <= 6; ++l) {
        optSequenzenGroesse_(l)->setHidden(g < l);
        colourButton(optSequenzenGroesse_(l), selectedOfLength(b, l) > 0 ? kOrange : face);
    }
    const int l = g_SQ_iSequenzlänge[b];
    if (auto* o = optSequenzenGroesse_(l >= 2 && l <= 6 ? l : 0))
        colourButton(o, widgets::kLightCyan);
}

} // namespace filters
