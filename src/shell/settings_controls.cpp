// Small builders that the panels of the settings windows share.
#include "shell/settings_controls.h"

#include "widgets/control_tags.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace shell::settingsui {

// The width follows from the length but never falls below minWidth: with perChar 11 and minWidth
// 40, a length of 10 gives 110 pixels and a length of 2 gives 40 instead of 22.
widgets::TextBox* textBox(QWidget* parent, const QString& name, int maxLength, int perChar, int minWidth)
{
    auto* t = named(new widgets::TextBox(parent), name);
    t->setMaxLength(maxLength);
    t->setMaximumWidth(qMax(minWidth, maxLength * perChar));
    return t;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = named(new QPushButton(caption, parent), name);
    // In a dialog, Enter pressed in a text field could otherwise trigger one of these buttons.
    b->setAutoDefault(false);
    return b;
}

// Adds the "0," prefix itself, so callers pass the bare text.
void hint(QWidget* w, const char* text) { widgets::setTag(w, QStringLiteral("0,") + QString::fromUtf8(text)); }

// Searches all levels below root and finds TextBox fields too, since they are line edits. Only
// connections to this receiver are cut; the upper-case handler of allowedCharacters stays, because
// its receiver is the field itself.
void stopListening(QObject* receiver, QWidget* root)
{
    for (QLineEdit* field : root->findChildren<QLineEdit*>())
        QObject::disconnect(field, nullptr, receiver, nullptr);
}

// The new row belongs to l after addLayout, so the caller must not delete it.
QHBoxLayout* row(QBoxLayout* l)
{
    auto* r = new QHBoxLayout;
    l->addLayout(r);
    return r;
}

void heading(QBoxLayout* l, const QString& text, QWidget* parent)
{
    auto* h = new QLabel(text, parent);
    QFont f = h->font();
    f.setBold(true);
    h->setFont(f);
    l->addWidget(h);
}

widgets::CheckBox* check(QBoxLayout* l, QWidget* parent, const char* name, const QString& caption)
{
    auto* c = named(new widgets::CheckBox(caption, parent), QString::fromUtf8(name));
    l->addWidget(c);
    return c;
}

// An empty caption or unit creates no label. The unit label or, without one, a stretch takes the
// remaining width, which keeps the box next to its caption.
widgets::TextBox* field(QBoxLayout* l, QWidget* parent, const char* name, const QString& caption, const QString& unit, int maxLength)
{
    auto* r = row(l);
    if (!caption.isEmpty())
        r->addWidget(new QLabel(caption, parent));
    auto* t = named(new widgets::TextBox(parent), QString::fromUtf8(name));
    t->setMaxLength(maxLength);
    t->setMaximumWidth(qMax(40, maxLength * 11));
    r->addWidget(t);
    if (!unit.isEmpty()) {
        auto* u = new QLabel(unit, parent);
        u->setWordWrap(unit.size() > 40);   // the long questions take two lines
        r->addWidget(u, 1);
    }
    else
        r->addStretch(1);
    return t;
}

// The validator lets unfinished input stand, such as 1 when lo is 10, so it alone does not prove
// that the text is in range. The box is given the same limits for that reason.
void wholeNumber(widgets::TextBox* t, int lo, int hi)
{
    t->setValidator(new QIntValidator(lo, hi, t));
    t->setLimits(lo, hi);
}

// With upper set, small letters are let through so that the handler below can turn them into
// capitals; without it the validator refuses them.
void allowedCharacters(QLineEdit* t, int maxLength, bool upper)
{
    t->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\[\\]\\-'_0-9A-Z%1]{0,%2}").arg(upper ? QStringLiteral("a-z") : QString()).arg(maxLength)), t));
    // Qt sends textEdited for user input only, so the setText inside does not call this handler
    // again.
    if (upper)
        QObject::connect(t, &QLineEdit::textEdited, t, [t](const QString& s) {
            // setText moves the cursor to the end; without restoring it, typing in the middle of a
            // text would jump. The position still fits because capitals keep the length of the
            // permitted characters.
            const int pos = t->cursorPosition();
            t->setText(s.toUpper());
            t->setCursorPosition(pos);
        });
}

// The buttons get a box of their own as parent, which keeps them apart from other groups in the
// panel. With base "optX" the box is named "optXRahmen" and the button of index 2 "optX2".
QWidget* options(QBoxLayout* l, QWidget* parent, widgets::ControlArray<widgets::OptionButton>& arr, const char* base,
                 const QString& caption, std::initializer_list<std::pair<int, const char*>> items)
{
    auto* box = named(new QWidget(parent), QString::fromUtf8(base) + QStringLiteral("Rahmen"));
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Button);
    auto* r = new QHBoxLayout(box);
    r->setContentsMargins(0, 0, 0, 0);
    if (!caption.isEmpty())
        r->addWidget(new QLabel(caption, box));
    for (const auto& [index, text] : items) {
        auto* o = new widgets::OptionButton(QString::fromUtf8(text), box);
        o->setObjectName(QString::fromUtf8(base) + QString::number(index));
        // Filed under the index given in items, not under its position, so gaps are possible and
        // selected returns that same number.
        arr.set(index, o);
        r->addWidget(o);
    }
    r->addStretch(1);
    l->addWidget(box);
    return box;
}

// Returns the index of the first checked button and skips null entries. Choose none outside the
// indices in use, or the caller cannot tell an empty choice from a real one.
int selected(const widgets::ControlArray<widgets::OptionButton>& arr, int none)
{
    for (const auto& [index, o] : arr)
        if (o && o->isChecked())
            return index;
    return none;
}

} // namespace shell::settingsui
