#pragma once
// The help texts of the block filters, chosen by the part the tip window shows, with the
// note about the editing lock and the offer to release it.
#include <QString>

// Shows the help text of the part g_MAIN_sFensterKZ ("TZ", "GT", or "SQ"/"DF"/"WQ" for the
// special filters; nothing for other parts). iThema > 0 adds the lock note while the window
// shows the editing lock (unless the tip may not be changed at all or the setting releases
// tips at once); then the box asks Yes/No and offers "Hinweis künftig nicht mehr anzeigen".
// True when the user asked to release the tip for editing.
bool BLOCKFILTER_Hilfetext_TZ_GT_Anzeigen(int iThema);

// Help of the info buttons: 0 the block frame, 1..4 the criterion frames, 5 the sequence
// frame, 6 the difference frame, for the current kind. True when the tip is to be released.
bool BLOCKFILTER_Info_Anzeigen(int iThema);
