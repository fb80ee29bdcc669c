#pragma once
// Locks every enabled control of a window during a long operation and unlocks exactly those
// it locked: controls disabled before stay disabled.
class QWidget;

void SYSTEM_Steuerelemente_Sperren(QWidget* oForm, bool logSperren);
