#pragma once
// Controls of the tip window's panels that tests press and read, found by their names in
// the panel that owns them (the window itself hands out panels, not their controls). `w` is a
// pointer to the window, plain or owning.
#include "filters/tip_create_panel.h"
#include "support/ui_helpers.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/tip_file_panel.h"
#include "tipwindow/tip_info_panel.h"
#include "widgets/drop_down_button.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace kvtest {

template <class Window>
inline QPushButton* cmdTippErstellen(const Window& w) { return control<QPushButton>(w->tipCreate(), QStringLiteral("cmdTippErstellen")); }
template <class Window>
inline QPushButton* cmdTippBearbeiten(const Window& w) { return control<QPushButton>(w->tipCreate(), QStringLiteral("cmdTippBearbeiten")); }
template <class Window>
inline QPushButton* cmdBitteWarten(const Window& w) { return control<QPushButton>(w->tipCreate(), QStringLiteral("cmdBitteWarten")); }
template <class Window>
inline QLabel* lblHinweis(const Window& w) { return control<QLabel>(w->tipCreate(), QStringLiteral("lblHinweis")); }
// The hit evaluation's pair sits in the create frame too.
template <class Window>
inline QCheckBox* chkTrefferAutomatik(const Window& w) { return control<QCheckBox>(w->tipCreate(), QStringLiteral("chkTrefferAutomatik")); }
template <class Window>
inline QPushButton* cmdTrefferAuswerten(const Window& w) { return control<QPushButton>(w->tipCreate(), QStringLiteral("cmdTrefferAuswerten")); }

// A control of the tip-file frame.
template <class T = QPushButton, class Window>
inline T* tipFileControl(const Window& w, const QString& name) { return control<T>(w->tipFilePanel(), name); }

// A control of the INFO frame or of its choice frames, which sit in the holder below it.
template <class T = QWidget>
inline T* infoControl(tipwindow::TipInfoPanel* info, const QString& name)
{
    return control<T>(findControlWidget(info, name) ? static_cast<QWidget*>(info) : info->choiceHolder(), name);
}

} // namespace kvtest
