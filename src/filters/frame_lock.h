#pragma once
// The frame lock of the tip window: during a long operation every frame of the window but
// the create frame is disabled under the key of the operation; only that key releases the
// frames, each to the state it had before.
#include <QString>

class QWidget;

// Locks (logSperren) or releases the frames of oForm under sSperrKey, and with them the
// window's part switch (functionSwitch, may be null). A lock while another key holds one, and
// a release with a foreign key, do nothing.
void TIPP_Frames_Sperren(QWidget* oForm, QWidget* functionSwitch, const QString& sSperrKey, bool logSperren);
