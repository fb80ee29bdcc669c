#pragma once
// The quarter's list of syndicate tips: its order gives each tip its place in the statements
// and the leader's accounting.
#include <QStringList>

namespace syndicate {

// The TG-Names of the list at `listPath`, in list order. Tips that the tip data at `tipDataPath`
// names and the list lacks are appended in the order the tip data first names them, so that a
// tip keeps its place once it has one; the list is written ("<n>;<TG-Name>;<TGAnzDW>") when it
// grew. Empty when neither names a tip.
QStringList completeTipList(const QString& listPath, const QString& tipDataPath);

// The German box text when the quarter has no syndicate tip yet: what is missing and what to do.
QString missingTipListText(const QString& listPath);

} // namespace syndicate
