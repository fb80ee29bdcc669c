#pragma once
// What the reduction panels share: colours given as Windows values &H00BBGGRR (the two
// system colours they use map to the palette) and rows of option buttons.
#include "reductions/random_panel_state.h"
#include "tipplan/plan_grid_support.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"

#include <QBoxLayout>
#include <QColor>
#include <QStringList>

namespace reductions {

constexpr int kWinInfoBack = int(0x80000018);

inline QColor winColour(int value)
{
    if (value == kButtonFace)
        return tipplan::buttonFace();
    if (value == kWinInfoBack)
        return tipplan::infoBackground();
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// An option array with indices first.. and these captions, in a row of its own (each array
// is exclusive within its own container); objectName "<name>_<index>".
inline void addOptionRow(widgets::ControlArray<widgets::OptionButton>& array, const QString& name, int first,
                         const QStringList& captions, QBoxLayout* into, int spacing = -1)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0)
        row->setSpacing(spacing);
    for (int i = 0; i < captions.size(); ++i) {
        auto* o = new widgets::OptionButton(captions[i], box);
        o->setObjectName(name + QLatin1Char('_') + QString::number(first + i));
        array.set(first + i, o);
        row->addWidget(o);
    }
    into->addWidget(box);
}

} // namespace reductions
