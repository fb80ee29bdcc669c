#include "fixturewindow/handicap_grid.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "fixtures/fixture_list.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/keyed_editor_delegate.h"
#include "fixturewindow/grid_columns.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace fixturewindow {

// Refuses the editor on cancelled games and hands the editor's keys to the grid's rules.
class HandicapDelegate : public widgets::KeyedEditorDelegate {
public:
    explicit HandicapDelegate(HandicapGrid* owner)
        : KeyedEditorDelegate(owner->gridHandicap_,
                              [owner](QWidget* editor, int key, Qt::KeyboardModifiers mods, const QString& text) {
                                  return owner->handleKey(editor, key, mods, text);
                              }),
          owner_(owner)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        owner_->SPIELPLAN_Handicapzeile_Färben(index.row() + 1);
        if (owner_->isCancelled(index.row() + 1))
            return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // The handicap is typed like a goal result: one digit, colon, one digit.
            if (index.column() == 0)
                line->setInputMask(QStringLiteral("9:9"));
            else
                line->setMaxLength(1);
        }
        return editor;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line && index.column() == 0)
            model->setData(index, line->displayText(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    HandicapGrid* owner_;
};

namespace {
const widgets::ColumnKey& kHcpGoals = fixturewindow::columns::kTorErg;
const widgets::ColumnKey& kHcpSign = fixturewindow::columns::kTotoKZ;
int handicapColumn(const widgets::ColumnKey& key) { return key == kHcpGoals ? 1 : key == kHcpSign ? 2 : 0; }
} // namespace

HandicapGrid::HandicapGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlHandicap"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    gridHandicap_ = new widgets::DataGrid(this);
    gridHandicap_->setObjectName(QStringLiteral("gridHandicap"));
    gridHandicap_->addColumn(kHcpGoals, QStringLiteral("Tor"), 450, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridHandicap_->addColumn(kHcpSign, QStringLiteral("T"), 300, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridHandicap_->setColumnEditable(kHcpGoals, true);
    gridHandicap_->setColumnEditable(kHcpSign, true);
    widgets::setTag(gridHandicap_, QStringLiteral("0,Handicap-Vorgabe: Tore für die Heim- bzw. Gastmannschaft (z.B. 1:0)"));
    gridHandicap_->setItemDelegate(new HandicapDelegate(this));
    gridHandicap_->installEventFilter(this);
    box->addWidget(gridHandicap_);
    connect(gridHandicap_, &widgets::DataGrid::cellEdited, this, [this](int r, const widgets::ColumnKey& k) { cellChanged(r, k); });
    connect(gridHandicap_, &widgets::DataGrid::currentCellChanged, this, [this](int r, const widgets::ColumnKey&) {
        if (filling_ || r < 1 || !gridHandicap_->hasFocus())
            return;
        emit rowMarked(r);
        if (!isCancelled(r))
            gridHandicap_->edit(gridHandicap_->currentIndex());
    });
    connect(gridHandicap_, &widgets::DataGrid::focusLost, this, [this] {
        if (QWidget* editor = gridHandicap_->indexWidget(gridHandicap_->currentIndex()))
            static_cast<HandicapDelegate*>(gridHandicap_->itemDelegate())->finish(editor);
    });
}

QString HandicapGrid::draw() const { return g_WETTART_sTippzeichen[0]; }

bool HandicapGrid::isCancelled(int game) const { return g_WETTART_logSpielausfall2 && cancelled_ && cancelled_(game); }

void HandicapGrid::showList(int games)
{
    filling_ = true;
    games_ = games;
    gridHandicap_->setLockUpdate(true);
    gridHandicap_->setRowCount(games);
    for (int g = 1; g <= games; ++g) {
        gridHandicap_->setCellText(g, kHcpGoals, g_SPIELPLAN_sTorErgebnisHCP[g]);
        gridHandicap_->setCellText(g, kHcpSign, g_SPIELPLAN_sTotoKZHCP[g]);
        SPIELPLAN_Handicapzeile_Färben(g);
    }
    gridHandicap_->setLockUpdate(false);
    gridHandicap_->refresh();
    filling_ = false;
}

void HandicapGrid::SPIELPLAN_Handicapzeile_Färben(int r)
{
    if (!g_WETTART_logSpielausfall2 || r < 1 || r > games_)
        return;
    if (isCancelled(r)) {
        const QColor border = QApplication::palette().color(QPalette::Active, QPalette::Mid);
        gridHandicap_->setCellBackColor(r, kHcpGoals, border);
        gridHandicap_->setCellBackColor(r, kHcpSign, border);
    } else {
        gridHandicap_->setCellBackColor(r, kHcpGoals, QColor(255, 224, 192));
        gridHandicap_->setCellBackColor(r, kHcpSign, QColor(0, 255, 0));
    }
}

void HandicapGrid::startEditing(int game, int column)
{
    if (game < 1 || game > games_)
        return;
    gridHandicap_->setFocus(Qt::TabFocusReason);
    gridHandicap_->setCurrentCell(game, column == 2 ? kHcpSign : kHcpGoals);
    emit rowMarked(game);
    // Entering the cell may have opened its editor already.
    if (!isCancelled(game) && !gridHandicap_->indexWidget(gridHandicap_->currentIndex()))
        gridHandicap_->edit(gridHandicap_->currentIndex());
}

QString HandicapGrid::handicap(int game) const { return gridHandicap_->cellText(game, kHcpGoals); }
QString HandicapGrid::sign(int game) const { return gridHandicap_->cellText(game, kHcpSign); }

bool HandicapGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gridHandicap_ && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (handleKey(nullptr, k->key(), k->modifiers(), k->text()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool HandicapGrid::handleKey(QWidget* editor, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    const int c = handicapColumn(gridHandicap_->currentColumnKey());
    const int r = gridHandicap_->currentRowNumber();
    if (c == 0 || r < 1)
        return false;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // The entry is taken first; Enter goes down the same column (after the last it stays).
        if (editor)
            static_cast<HandicapDelegate*>(gridHandicap_->itemDelegate())->finish(editor);
        const bool back = key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
        const PairedMove m = pairedMove(r, c, enter, back, games_, [this](int g) { return isCancelled(g); });
        if (m.game)
            startEditing(m.game, m.column);
        else if (!enter)
            back ? emit backOut() : emit forwardOut();
        return true;
    }
    if (text.size() == 1 && editor) {
        const QChar taken = filterHandicapKey(c, text[0], draw());
        if (taken.isNull())
            return true;
        if (taken != text[0]) {
            if (auto* line = qobject_cast<QLineEdit*>(editor))
                line->insert(QString(taken));
            return true;
        }
    }
    return false;
}

void HandicapGrid::cellChanged(int r, const widgets::ColumnKey& key)
{
    if (filling_ || r < 1 || r > games_)
        return;
    filling_ = true;
    const QString d = draw();
    if (key == kHcpGoals) {
        QString h = normaliseHandicapCell(gridHandicap_->cellText(r, kHcpGoals));
        if (h.isEmpty())
            gridHandicap_->setCellText(r, kHcpSign, QString());
        switch (judgeHandicap(h)) {
        case HandicapVerdict::Empty:
            h.clear();
            break;
        case HandicapVerdict::Invalid:
        {
            QStringList z{QString(), QStringLiteral("Bei der Vorgabe eines Handicaps kann es nicht sein, dass sowohl"),
                          QStringLiteral("für die Heimmannschaft als auch für die Gastmannschaft Tore "),
                          QStringLiteral("vorgegeben werden. Diese Eingabe ist ungültig und wird gelöscht")};
            gridHandicap_->tellRefusal([&z] { yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("Ungültiges Handicap")); });
        }
            h.clear();
            break;
        case HandicapVerdict::Valid:
            if (resultCheck_)
                resultCheck_(r, h);
            break;
        case HandicapVerdict::NoHandicap:
            break;
        }
        if (h.contains(u':'))
            gridHandicap_->setCellText(r, kHcpSign, signOfHandicap(h, d));
        gridHandicap_->setCellText(r, kHcpGoals, h);
    } else if (key == kHcpSign) {
        const QString x = gridHandicap_->cellText(r, kHcpSign);
        const QString h = gridHandicap_->cellText(r, kHcpGoals);
        if ((!x.isEmpty() && signContradictsHandicap(x, h, d)) || x.isEmpty())
            gridHandicap_->setCellText(r, kHcpGoals, QString());
    }
    g_SPIELPLAN_sTorErgebnisHCP[r] = gridHandicap_->cellText(r, kHcpGoals);
    g_SPIELPLAN_sTotoKZHCP[r] = gridHandicap_->cellText(r, kHcpSign);
    filling_ = false;
    emit changed();
}

} // namespace fixturewindow
