#include "systems/older_guarantee_panels.h"

#include "core/numbers.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "widgets/control_tags.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTreeView>
#include <QVBoxLayout>

namespace systems::older {

namespace {
namespace panels {

template <typename W>
W* named(W* w, const char* name, const char* hint = nullptr)
{
    w->setObjectName(QString::fromUtf8(name));
    if (hint)
        widgets::setTag(w, QStringLiteral("0,") + QString::fromUtf8(hint));
    return w;
}

// Read-only counts, wide enough for the largest a tip can hold ("-14.348.907"): a box of a
// few characters would cut the number's end.
QLineEdit* numberBox(const char* name)
{
    auto* e = named(new QLineEdit, name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setText(QStringLiteral("0"));
    QStyleOptionFrame frame;
    frame.initFrom(e);
    const int text = e->fontMetrics().horizontalAdvance(QStringLiteral("-14.348.907")) + 2 * e->fontMetrics().averageCharWidth();
    e->setMinimumWidth(e->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(text, e->fontMetrics().height()), e).width());
    return e;
}

void showCount(QLineEdit* box, int value) { box->setText(core::Format(value, u"#,##0")); }

QFont monospace()
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(8);
    return f;
}

} // namespace panels
} // namespace

// ---- file choice ----

FileChoicePanel::FileChoicePanel(QWidget* parent) : QGroupBox(QStringLiteral("Auswahl"), parent)
{
    using panels::named;
    setObjectName(QStringLiteral("frameLaufwerk"));
    optTipps_ = named(new QRadioButton(QStringLiteral("Tipp berechnen")), "optTipps");
    optSystem_ = named(new QRadioButton(QStringLiteral("System berechnen")), "optSystem");
    systemBox_ = named(new QGroupBox(QStringLiteral("Systemart")), "frameSystemTyp");
    optSystemArt_[1] = named(new QRadioButton(QStringLiteral("Std.")), "optSystemArt_1", "Liste der Systeme in ...\\StandardSysteme\\");
    optSystemArt_[2] = named(new QRadioButton(QStringLiteral("Profi")), "optSystemArt_2", "Liste der Systeme in ...\\ProfiSysteme\\");
    txtGarantieRang_ = named(new QLineEdit(QStringLiteral("*")), "txtGarantieRang", "System-Auswahl für Garantie-Rang 2,3 oder4 (* = alle)");
    txtGarantieRang_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[*234]?")), this));
    txtAnzZweiwege_ = named(new QLineEdit(QStringLiteral("*")), "txtAnzZweiwege", "Es sollen nur die System mit X Dreiwegen angezeigt werden");
    txtAnzDreiwege_ = named(new QLineEdit(QStringLiteral("*")), "txtAnzDreiwege", "Es sollen nur die System mit X Dreiwegen angezeigt werden");
    for (QLineEdit* e : {txtAnzZweiwege_, txtAnzDreiwege_})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[*0-9]{0,2}")), this));
    cmdAlleSysteme_ = named(new QPushButton(QStringLiteral("Alle anzeigen")), "cmdAlleSysteme", "Alle verfügbaren System anzeigen");
    cmdAlleSysteme_->setEnabled(false);
    // Two rows, no taller than the bet-type box it replaces: switching modes keeps the window's size.
    auto* sys = new QGridLayout(systemBox_);
    sys->addWidget(optSystemArt_[1], 0, 0, 1, 2);
    sys->addWidget(optSystemArt_[2], 0, 2, 1, 2);
    sys->addWidget(cmdAlleSysteme_, 0, 4, 1, 2);
    const std::pair<const char*, QLineEdit*> filters[] = {{"Gar", txtGarantieRang_}, {"Zw.", txtAnzZweiwege_}, {"Dw.", txtAnzDreiwege_}};
    int column = 0;
    for (const auto& [caption, box] : filters) {
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
        sys->addWidget(new QLabel(QString::fromUtf8(caption)), 1, column++);
        sys->addWidget(box, 1, column++);
    }

    betTypeBox_ = named(new QGroupBox(QStringLiteral("Wettart")), "frameWettart");
    auto* bt = new QGridLayout(betTypeBox_);
    lblLandKZ_ = named(new QLabel(QStringLiteral("??")), "lblLandKZ");
    bt->addWidget(lblLandKZ_, 0, 0);
    for (int n = 10; n <= 15; ++n) {
        optWettart_[std::size_t(n)] = new QRadioButton(QString::number(n) + QStringLiteral("er"));
        optWettart_[std::size_t(n)]->setObjectName(QStringLiteral("optWettart_%1").arg(n));
        bt->addWidget(optWettart_[std::size_t(n)], 1 + (n - 10) / 3, (n - 10) % 3);
        connect(optWettart_[std::size_t(n)], &QRadioButton::clicked, this, [this, n] { showBetTypeFolder(n); });
    }

    dirs_ = new QFileSystemModel(this);
    dirs_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // The tree shows the program folder, where the tips and systems lie, not the whole disk.
    const QString programFolder = QDir::cleanPath(platform::programFolder());
    dirs_->setRootPath(programFolder);
    dirVerzeichnisse_ = named(new QTreeView, "dirVerzeichnisse");
    dirVerzeichnisse_->setModel(dirs_);
    dirVerzeichnisse_->setRootIndex(dirs_->index(programFolder));
    for (int c = 1; c < dirs_->columnCount(); ++c)
        dirVerzeichnisse_->hideColumn(c);
    dirVerzeichnisse_->header()->hide();
    folderBox_ = named(new QGroupBox(QStringLiteral("Verzeichnis")), "frameVerzeichnis");
    (new QVBoxLayout(folderBox_))->addWidget(dirVerzeichnisse_);

    frameDateiListe_ = named(new QGroupBox(QStringLiteral("Tipp-Dateien:")), "frameDateiListe");
    frameDateiListe_->installEventFilter(this);
    fileDateiListe_ = named(new QListWidget, "fileDateiListe", "Tipp bzw. System auswählen");
    fileDateiListe_->setFont(panels::monospace());
    lblAnalyseErgebnis_ = named(new QLabel(QStringLiteral("Analyse fehlt!")), "lblAnalyseErgebnis");
    auto* fileBox = new QVBoxLayout(frameDateiListe_);
    // The list takes all the height beyond the label's line: its own wish being ignored (below),
    // the layout would share the height evenly and give it less than its least height, so that
    // it lay over the label.
    fileBox->addWidget(fileDateiListe_, 1);
    fileBox->addWidget(lblAnalyseErgebnis_);

    // The folder tree and the file list take the height that the boxes beside them give: their
    // own wish would take it from the result lists below.
    for (QAbstractScrollArea* v : {static_cast<QAbstractScrollArea*>(dirVerzeichnisse_), static_cast<QAbstractScrollArea*>(fileDateiListe_)}) {
        v->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        v->setMinimumHeight(v->fontMetrics().lineSpacing() * 4 + 2 * v->frameWidth());
    }
    auto* modes = new QHBoxLayout;
    modes->addWidget(optTipps_);
    modes->addWidget(optSystem_);
    auto* top = new QGridLayout(this);
    top->addLayout(modes, 0, 0, 1, 2);
    // One place for both boxes, as large as the larger: only one shows at a time.
    for (QWidget* b : {static_cast<QWidget*>(systemBox_), static_cast<QWidget*>(betTypeBox_)}) {
        QSizePolicy policy = b->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        b->setSizePolicy(policy);
        top->addWidget(b, 1, 0, 2, 1, Qt::AlignTop);
    }
    top->addWidget(folderBox_, 1, 1, 2, 1);
    top->addWidget(frameDateiListe_, 0, 2, 3, 1);
    top->setColumnStretch(1, 1);
    top->setColumnStretch(2, 1);

    connect(optTipps_, &QRadioButton::clicked, this, [this] { emit modeChosen(false); });
    connect(optSystem_, &QRadioButton::clicked, this, [this] { emit modeChosen(true); });
    for (int k : {1, 2})
        connect(optSystemArt_[std::size_t(k)], &QRadioButton::clicked, this, [this] { applyFilter(); select(0); });
    connect(txtGarantieRang_, &QLineEdit::textEdited, this, [this] {
        applyFilter();
        select(0);
        cmdAlleSysteme_->setEnabled(txtGarantieRang_->text() != QLatin1String("*"));
    });
    for (QLineEdit* e : {txtAnzZweiwege_, txtAnzDreiwege_})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (int(e->text().toInt()) > games_ || e->text().isEmpty()) {
                if (!e->text().isEmpty())
                    QApplication::beep();
                e->setText(QStringLiteral("*"));
            }
            applyFilter();
            select(0);
            if (e->text() != QLatin1String("*"))
                cmdAlleSysteme_->setEnabled(true);
        });
    connect(cmdAlleSysteme_, &QPushButton::clicked, this, [this] {
        for (QLineEdit* e : {txtGarantieRang_, txtAnzZweiwege_, txtAnzDreiwege_})
            e->setText(QStringLiteral("*"));
        applyFilter();
        cmdAlleSysteme_->setEnabled(false);
        select(0);
    });
    connect(dirVerzeichnisse_, &QTreeView::clicked, this, [this](const QModelIndex& i) {
        setFolder(dirs_->filePath(i));
        select(0);
    });
    connect(fileDateiListe_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (quiet_)
            return;
        emit chosen(row < 0 ? QString() : folder_ + u'/' + fileDateiListe_->item(row)->text());
    });
}

QString FileChoicePanel::pattern() const
{
    if (!systemMode())
        return QStringLiteral("*.TIPP");
    return systemPattern(txtGarantieRang_->text(), txtAnzZweiwege_->text(), txtAnzDreiwege_->text());
}

void FileChoicePanel::setFolder(const QString& folder)
{
    folder_ = QDir::cleanPath(platform::resolvePath(folder));
    dirVerzeichnisse_->setCurrentIndex(dirs_->index(folder_));
    dirVerzeichnisse_->scrollTo(dirs_->index(folder_));
    refresh();
}

void FileChoicePanel::refresh()
{
    quiet_ = true;
    fileDateiListe_->clear();
    for (const QString& f : platform::listMatchingFiles(folder_ + u'/' + pattern()))
        fileDateiListe_->addItem(platform::fileNameOf(f));
    quiet_ = false;
}

void FileChoicePanel::applyFilter()
{
    if (!systemMode())
        return;
    setFolder(optSystemArt_[2]->isChecked() ? profiFolder_ : standardFolder_);
}

void FileChoicePanel::resetAnalysis() { lblAnalyseErgebnis_->setText(QStringLiteral("Analyse fehlt")); }

void FileChoicePanel::showTips(const QString& folder, const QString& countryCode, int games)
{
    games_ = games;
    optTipps_->setChecked(true);
    systemBox_->hide();
    betTypeBox_->show();
    frameDateiListe_->setTitle(QStringLiteral("Tipp-Dateien:"));
    lblLandKZ_->setText(countryCode);
    tipsFolder_ = folder;
    for (int n = 10; n <= 15; ++n)
        optWettart_[std::size_t(n)]->setChecked(n == games);
    setFolder(folder);
}

void FileChoicePanel::showBetTypeFolder(int games)
{
    // The tips folder of the same country's bet type of that many games: the code ends in them.
    QString base = tipsFolder_;
    while (base.endsWith(u'\\') || base.endsWith(u'/'))
        base.chop(1);
    const QString other = base.left(base.size() - 2) + QString::number(games) + u'\\';
    if (!QFileInfo(platform::resolvePath(other)).isDir()) {
        QApplication::beep();
        widgets::setTag(folderBox_, QStringLiteral("0,") + other);
        for (int n = 10; n <= 15; ++n)
            optWettart_[std::size_t(n)]->setChecked(n == games_);
        setFolder(tipsFolder_);
    } else {
        setFolder(other);
    }
    select(0);
}

void FileChoicePanel::showSystems(const QString& standardFolder, const QString& profiFolder, int kind)
{
    standardFolder_ = standardFolder;
    profiFolder_ = profiFolder;
    const bool standard = QFileInfo::exists(platform::resolvePath(standardFolder));
    const bool profi = QFileInfo::exists(platform::resolvePath(profiFolder));
    optSystem_->setChecked(true);
    systemBox_->show();
    betTypeBox_->hide();
    frameDateiListe_->setTitle(QStringLiteral("System-Dateien:"));
    optSystemArt_[1]->setEnabled(standard);
    optSystemArt_[2]->setEnabled(profi);
    optSystemArt_[std::size_t(kind == 2 && profi ? 2 : 1)]->setChecked(true);
    applyFilter();
}

void FileChoicePanel::setLocked(bool locked)
{
    for (QWidget* w : std::initializer_list<QWidget*>{optTipps_, optSystem_, optSystemArt_[1], optSystemArt_[2], txtGarantieRang_,
                                                      txtAnzZweiwege_, txtAnzDreiwege_, dirVerzeichnisse_, fileDateiListe_})
        w->setEnabled(!locked);
}

bool FileChoicePanel::systemMode() const { return optSystem_->isChecked(); }
int FileChoicePanel::tipGames() const
{
    for (int n = 10; n <= 15; ++n)
        if (optWettart_[std::size_t(n)]->isChecked())
            return n;
    return games_;
}
int FileChoicePanel::count() const { return fileDateiListe_->count(); }
QString FileChoicePanel::chosenEntry() const
{
    auto* item = fileDateiListe_->currentItem();
    return item ? item->text() : QString();
}
int FileChoicePanel::chosenIndex() const { return fileDateiListe_->currentRow(); }

void FileChoicePanel::select(int index)
{
    if (fileDateiListe_->count() == 0) {
        emit chosen(QString());
        return;
    }
    index = std::clamp(index, 0, fileDateiListe_->count() - 1);
    if (fileDateiListe_->currentRow() == index)
        emit chosen(folder_ + u'/' + fileDateiListe_->item(index)->text());
    else
        fileDateiListe_->setCurrentRow(index);
    fileDateiListe_->scrollToItem(fileDateiListe_->item(index));
}

void FileChoicePanel::mark(const QString& fileName)
{
    int index = 0;
    for (int i = 0; i < fileDateiListe_->count(); ++i)
        if (fileDateiListe_->item(i)->text().toUpper() == fileName) {
            index = i;
            break;
        }
    fileDateiListe_->setFocus();
    select(index);
}

bool FileChoicePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == frameDateiListe_ && event->type() == QEvent::MouseButtonDblClick)
        emit batchRequested();
    return QGroupBox::eventFilter(watched, event);
}

// ---- conditions ----

ConditionsPanel::ConditionsPanel(QWidget* parent) : QGroupBox(QStringLiteral("Vorgaben für Berechnung"), parent)
{
    using panels::named;
    setObjectName(QStringLiteral("frameBedingungen"));
    txtAnzGewRänge_ = named(new QLineEdit(QStringLiteral("6")), "txtAnzGewRänge", "Wie viele Gewinnränge sollen max. berechnet werden (1-6)");
    txtZusAbRang_ = named(new QLineEdit(QStringLiteral("4")), "txtZusAbRang", "Ab welchem Rang soll zusammengefasst werden (1-6)");
    for (QLineEdit* e : {txtAnzGewRänge_, txtZusAbRang_}) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-6]")), this));
        e->setMaxLength(1);
    }
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Wie viele Gewinnränge berechnen:")), 0, 0);
    grid->addWidget(txtAnzGewRänge_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Positionen zusammenfassen ab Rang:")), 1, 0);
    grid->addWidget(txtZusAbRang_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Zusätzliche Unterteilung Grundtipp-Fehler/Tipp-KZ:")), 2, 0, 1, 2);
    auto* seps = new QHBoxLayout;
    const char* captions[5] = {"0", "1", "2", "GTF", "nein"};
    for (int k = 0; k < 5; ++k) {
        optSeparierung_[std::size_t(k)] = new QRadioButton(QString::fromUtf8(captions[k]));
        optSeparierung_[std::size_t(k)]->setObjectName(QStringLiteral("optSeparierung_%1").arg(k));
        seps->addWidget(optSeparierung_[std::size_t(k)]);
    }
    optSeparierung_[4]->setChecked(true);
    grid->addLayout(seps, 3, 0, 1, 2);
    // The summary rank stays within the ranks computed.
    connect(txtAnzGewRänge_, &QLineEdit::editingFinished, this, [this] {
        if (txtZusAbRang_->text().toInt() > txtAnzGewRänge_->text().toInt())
            txtZusAbRang_->setText(txtAnzGewRänge_->text());
    });
    connect(txtZusAbRang_, &QLineEdit::editingFinished, this, [this] {
        const int v = txtZusAbRang_->text().toInt();
        if (v == 0 || v > txtAnzGewRänge_->text().toInt())
            txtZusAbRang_->setText(txtAnzGewRänge_->text());
    });
}

Conditions ConditionsPanel::conditions() const
{
    Conditions c;
    c.ranks = std::clamp(txtAnzGewRänge_->text().toInt(), 1, kMaxCalcRanks);
    c.summaryFrom = std::clamp(txtZusAbRang_->text().toInt(), 0, c.ranks);
    c.separation = 0;
    for (int k = 0; k < 5; ++k)
        if (optSeparierung_[std::size_t(k)]->isChecked())
            c.separation = k;
    return c;
}

void ConditionsPanel::setValues(const QString& ranks, const QString& summaryFrom)
{
    txtAnzGewRänge_->setText(ranks);
    txtZusAbRang_->setText(summaryFrom);
}

void ConditionsPanel::setSeparation(int separation) { optSeparierung_[std::size_t(std::clamp(separation, 0, 4))]->setChecked(true); }
QString ConditionsPanel::ranksText() const { return txtAnzGewRänge_->text(); }
QString ConditionsPanel::summaryText() const { return txtZusAbRang_->text(); }

void ConditionsPanel::setLocked(bool locked)
{
    txtAnzGewRänge_->setEnabled(!locked);
    txtZusAbRang_->setEnabled(!locked);
    for (auto* o : optSeparierung_)
        o->setEnabled(!locked);
}

// ---- result ----

static QString kUnknownText() { return QStringLiteral("unbek."); }

ResultPanel::ResultPanel(QWidget* parent) : QWidget(parent)
{
    using panels::named;
    frameGarantieProRang_ = named(new QGroupBox, "frameGarantieProRang");
    auto* ranks = new QGridLayout(frameGarantieProRang_);
    for (int r = 1; r <= 7; ++r) {
        auto* head = new QLabel(QString::number(r) + QStringLiteral(". Rang"));
        head->setAlignment(Qt::AlignRight); // above its figure, which stands right-aligned
        lblGarantie_[std::size_t(r)] = new QLabel(kUnknownText());
        lblGarantie_[std::size_t(r)]->setObjectName(QStringLiteral("lblGarantie_%1").arg(r));
        lblGarantie_[std::size_t(r)]->setAlignment(Qt::AlignRight);
        // As wide as its widest figure from the start: a result must not widen the column
        // and, through the wrapped texts beside it, make the window taller.
        lblGarantie_[std::size_t(r)]->setMinimumWidth(lblGarantie_[std::size_t(r)]->fontMetrics().horizontalAdvance(QStringLiteral("100,00%")) + 4);
        ranks->addWidget(head, 0, r - 1);
        ranks->addWidget(lblGarantie_[std::size_t(r)], 1, r - 1);
        if (r == 7)
            head->hide(), lblGarantie_[7]->hide();
    }
    frameGarantieGesamt_ = named(new QGroupBox, "frameGarantieGesamt");
    ListGarantieGesamt_ = named(new QListWidget, "ListGarantieGesamt");
    (new QVBoxLayout(frameGarantieGesamt_))->addWidget(ListGarantieGesamt_);
    frameGarantieEinzeln_ = named(new QGroupBox, "frameGarantieEinzeln");
    listGarantieEinzeln_ = named(new QListWidget, "listGarantieEinzeln");
    (new QVBoxLayout(frameGarantieEinzeln_))->addWidget(listGarantieEinzeln_);
    for (QListWidget* l : {ListGarantieGesamt_, listGarantieEinzeln_}) {
        l->setFont(panels::monospace());
        // A fixed least size: the scroll bars a result brings would otherwise raise it and
        // push the window's buttons below the screen.
        // Two lines stay in view beside the horizontal scroll bar that the wide lines bring.
        l->setMinimumSize(l->fontMetrics().averageCharWidth() * 20,
                          l->fontMetrics().lineSpacing() * 2 + l->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, l)
                              + 2 * l->frameWidth() + 4);
    }
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(frameGarantieProRang_);
    box->addWidget(frameGarantieGesamt_, 2);
    box->addWidget(frameGarantieEinzeln_, 3);
    reset();
}

void ResultPanel::reset()
{
    setName(QString());
    for (int r = 1; r <= 6; ++r)
        lblGarantie_[std::size_t(r)]->setText(kUnknownText());
    ListGarantieGesamt_->clear();
    listGarantieEinzeln_->clear();
}

void ResultPanel::setName(const QString& name)
{
    frameGarantieProRang_->setTitle(QStringLiteral("Mindest-Garantie: ") + name);
    frameGarantieGesamt_->setTitle(QStringLiteral("Garantie-Tabelle - Zusammenfassung pro Rang: ") + name);
    frameGarantieEinzeln_->setTitle(QStringLiteral("Garantie-Tabelle - Detail-Darstellung/Einzelpositionen: ") + name);
}

void ResultPanel::showLists(const QStringList& total, const QStringList& detail)
{
    ListGarantieGesamt_->clear();
    ListGarantieGesamt_->addItems(total);
    listGarantieEinzeln_->clear();
    listGarantieEinzeln_->addItems(detail);
}

void ResultPanel::setRankTexts(const std::array<QString, 8>& texts, int from, int to)
{
    for (int r = from; r <= to; ++r)
        lblGarantie_[std::size_t(r)]->setText(texts[std::size_t(r)]);
}

QString ResultPanel::rankText(int r) const { return lblGarantie_[std::size_t(r)]->text(); }

namespace {
namespace panels {
QStringList linesOf(const QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}
} // namespace panels
} // namespace

QStringList ResultPanel::total() const { return panels::linesOf(ListGarantieGesamt_); }
QStringList ResultPanel::detail() const { return panels::linesOf(listGarantieEinzeln_); }

// ---- facts ----

FactsPanel::FactsPanel(QWidget* parent) : QWidget(parent)
{
    using panels::named;
    lblZwDw_ = named(new QLabel, "lblZwDw");
    txtBK_ = panels::numberBox("txtBK");
    txtZW_ = panels::numberBox("txtZW");
    txtDW_ = panels::numberBox("txtDW");
    auto* basis = named(new QGroupBox(QStringLiteral("Tippaufbau")), "frameBasissystem");
    auto* bg = new QGridLayout(basis);
    bg->addWidget(lblZwDw_, 0, 0, 1, 2);
    const std::pair<const char*, QLineEdit*> basisRows[] = {{"Anzahl Bänke:", txtBK_}, {"Anzahl Zweiwege:", txtZW_}, {"Anzahl Dreiwege:", txtDW_}};
    int row = 1;
    for (const auto& [label, box] : basisRows) {
        bg->addWidget(new QLabel(QString::fromUtf8(label)), row, 0);
        bg->addWidget(box, row++, 1);
    }
    frameWerdegang_ = named(new QGroupBox, "frameWerdegang");
    auto* hg = new QGridLayout(frameWerdegang_);
    const char* names[5] = {"txtAnzTippsVorFilterung", "txtAnzEntfTZGTFilter", "txtAnzEntfSPFilter", "txtAnzEntfReduktion", "txtAnzTippsGespielt"};
    const char* labels[5] = {"Tipps vor Filterung:", "entf. p. TZ/GT-Filter:", "entf. per Spezialfilter:", "entf. per Reduktion:", "gespielte Tippreihen:"};
    for (int k = 0; k < 5; ++k) {
        history_[std::size_t(k)] = panels::numberBox(names[k]);
        hg->addWidget(new QLabel(QString::fromUtf8(labels[k])), k, 0);
        hg->addWidget(history_[std::size_t(k)], k, 1);
    }
    frameSystemText_ = named(new QGroupBox(QStringLiteral("System-Information")), "frameSystemText");
    txtAnzSystemReihen_ = panels::numberBox("txtAnzSystemReihen");
    auto* sg = new QGridLayout(frameSystemText_);
    sg->addWidget(new QLabel(QStringLiteral("Anzahl Systemreihen:")), 0, 0);
    sg->addWidget(txtAnzSystemReihen_, 0, 1);
    // Broken by hand: the layout would not ask a wrapping label its height at the window's least width.
    sg->addWidget(new QLabel(QStringLiteral("Namensaufbau Kelvora-Systeme: Systemart /\nRang-Garantie / Anz. Zweiwege / Anzahl der Dreiwege")),
                  1, 0, 1, 2);
    frameAnalyse_ = named(new QGroupBox(QStringLiteral("Tipp-Analyse:")), "frameAnalyse");
    lblAnalyseText_ = named(new QLabel, "lblAnalyseText");
    (new QVBoxLayout(frameAnalyse_))->addWidget(lblAnalyseText_);
    auto* notes = named(new QGroupBox(QStringLiteral("Notizen")), "frameNotizen", "Eigene Notizen zu diesem Tipp bzw. System");
    txtEigeneNotizen_ = named(new QPlainTextEdit, "txtEigeneNotizen");
    txtEigeneNotizen_->installEventFilter(this);
    (new QVBoxLayout(notes))->addWidget(txtEigeneNotizen_);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    // Side by side: one more frame below would make the window taller than the screen.
    auto* basisRow = new QHBoxLayout;
    basisRow->addWidget(basis);
    basisRow->addWidget(frameAnalyse_, 1);
    box->addLayout(basisRow);
    box->addWidget(frameWerdegang_);
    box->addWidget(frameSystemText_);
    box->addWidget(notes, 1);
    reset();
}

void FactsPanel::reset()
{
    lblZwDw_->setText(QStringLiteral("Z/D: 0-0"));
    for (auto* h : history_)
        h->setText(QStringLiteral("0"));
    txtAnzSystemReihen_->setText(QStringLiteral("0"));
    txtEigeneNotizen_->clear();
    lblAnalyseText_->clear();
}

void FactsPanel::setModeWord(const QString& word) { frameAnalyse_->setTitle(word + QStringLiteral("-Analyse:")); }

void FactsPanel::showFacts(const FileFacts& f, bool tipMode)
{
    txtEigeneNotizen_->setPlainText(f.notes);
    lblZwDw_->setText(QStringLiteral("Z/D: %1-%2").arg(f.twoWays).arg(f.threeWays));
    panels::showCount(txtBK_, f.banks);
    panels::showCount(txtZW_, f.twoWays);
    panels::showCount(txtDW_, f.threeWays);
    if (!f.tip) {
        panels::showCount(txtAnzSystemReihen_, f.played);
    } else {
        const int values[5] = {f.beforeFilters, f.removedTzGt, f.removedSpecial, f.removedReduction, f.played};
        for (int k = 0; k < 5; ++k)
            panels::showCount(history_[std::size_t(k)], values[k]);
    }
    frameWerdegang_->setTitle(originText(f.origin));
    frameWerdegang_->setVisible(tipMode);
    frameSystemText_->setVisible(!tipMode);
}

QString FactsPanel::notes() const { return txtEigeneNotizen_->toPlainText(); }
QString FactsPanel::playedText(bool tip) const { return tip ? history_[4]->text() : txtAnzSystemReihen_->text(); }
void FactsPanel::setNotesEnabled(bool on) { txtEigeneNotizen_->setEnabled(on); }

bool FactsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtEigeneNotizen_ && event->type() == QEvent::FocusOut)
        emit notesLeft(txtEigeneNotizen_->toPlainText());
    return QWidget::eventFilter(watched, event);
}

// ---- commands ----

CommandPanel::CommandPanel(QWidget* parent) : QGroupBox(QStringLiteral("Wechsel"), parent)
{
    using panels::named;
    setObjectName(QStringLiteral("frameWechsel"));
    cmdBerechnen_ = named(new QPushButton(QStringLiteral("&Berechnen")), "cmdBerechnen");
    cmdAbbrechen_ = named(new QPushButton(QStringLiteral("&Abbrechen")), "cmdAbbrechen");
    cmdDrucken_ = named(new QPushButton(QStringLiteral("&Drucken")), "cmdDrucken");
    cmdDateiLöschen_ = named(new QPushButton(QStringLiteral("L&öschen")), "cmdDateiLöschen", "Löschen der Tippdatei");
    cmdTippfenster_ = named(new QPushButton(QStringLiteral("Tipp-Pla&n Tipp-Basis")), "cmdTippfenster", "Weiter zum TippFenster");
    cmdBeenden_ = named(new QPushButton(QStringLiteral("Schli&eßen")), "cmdBeenden", "zurück zum Hauptmenü");
    progBar_ = named(new QProgressBar, "progBar");
    lblHinweis_ = named(new QLabel(QStringLiteral("Berechnung läuft, bitte warten ...")), "lblHinweis");
    auto* grid = new QGridLayout(this);
    grid->addWidget(cmdBerechnen_, 0, 0);
    grid->addWidget(cmdAbbrechen_, 0, 1);
    grid->addWidget(cmdDrucken_, 0, 2);
    grid->addWidget(cmdDateiLöschen_, 1, 0);
    grid->addWidget(cmdTippfenster_, 1, 1);
    grid->addWidget(cmdBeenden_, 1, 2);
    grid->addWidget(lblHinweis_, 2, 0, 1, 3);
    grid->addWidget(progBar_, 3, 0, 1, 3);
    connect(cmdBerechnen_, &QPushButton::clicked, this, &CommandPanel::computeClicked);
    connect(cmdAbbrechen_, &QPushButton::clicked, this, &CommandPanel::cancelClicked);
    connect(cmdDrucken_, &QPushButton::clicked, this, &CommandPanel::printClicked);
    connect(cmdDateiLöschen_, &QPushButton::clicked, this, &CommandPanel::deleteClicked);
    connect(cmdTippfenster_, &QPushButton::clicked, this, &CommandPanel::tipWindowClicked);
    connect(cmdBeenden_, &QPushButton::clicked, this, &CommandPanel::closeClicked);
    setRunning(false);
}

void CommandPanel::setRunning(bool running)
{
    cmdAbbrechen_->setEnabled(running);
    for (QPushButton* b : {cmdBerechnen_, cmdDrucken_, cmdBeenden_, cmdDateiLöschen_, cmdTippfenster_})
        b->setEnabled(!running);
    progBar_->setVisible(running);
    lblHinweis_->setVisible(running);
    if (running)
        cmdAbbrechen_->setFocus();
}

void CommandPanel::setCanCompute(bool on) { cmdBerechnen_->setEnabled(on); }
void CommandPanel::setCanPrint(bool on) { cmdDrucken_->setEnabled(on); }
void CommandPanel::setCanDelete(bool on) { cmdDateiLöschen_->setEnabled(on); }

void CommandPanel::setProgress(int value, int maximum)
{
    progBar_->setMaximum(maximum);
    progBar_->setValue(value);
}

} // namespace systems::older
