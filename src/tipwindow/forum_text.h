#pragma once
// The forum text of a tip for the clipboard: the pairings with the tip plan or with the sign
// structure of the played rows, optionally the played rows hidden in spoiler tags.
#include <QString>
#include <array>

namespace tipwindow {

// The fill character of the texts; runs of it become light-grey underscores at the end.
inline const QChar kForumFill = QChar(0xFF);

enum class ForumKind { Plan, Structure };
// The styles "BP" ("[SPOILER]" tags) and "ZATC" ("[SPOIL]" tags) as an enum rather than codes.
enum class ForumRows { None, Spoiler, Spoil };

// The played rows (main games, one line each) in spoiler tags; from the tip's text file
// (same name, ".TXT") when no row is played; empty when there is neither.
QString Forumstext_Tippreihen(ForumRows style, const QString& sTippPfad);

struct ForumText {
    QString text;     // for the clipboard, fill already turned into underscores
    QString message;  // what the box tells the user
};
// heim/gast: the pairings of games 1..n as the fixture grid shows them; sGespielt the text
// of the played-rows box.
ForumText forumText(ForumKind kind, ForumRows rows, const std::array<QString, 16>& home,
                    const std::array<QString, 16>& away, const QString& sGespielt, const QString& sTippPfad);

// The fill runs (1 to 6 characters) as light-grey underscores.
QString forumFillToUnderscores(QString text);

} // namespace tipwindow
