// Return never destroys work: every question of the message catalogue that a source file asks
// with its key, and whose "Ja" deletes, empties or overwrites, has the safe answer as its
// default. (Every box shown in any test is held to the same rule by the box dispatch of the
// test binaries; the window audit holds the windows' buttons to it.)
#include "core/message_catalog.h"
#include "support/destructive_defaults.h"
#include "support/source_files.h"
#include "widgets/message_box_types.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>

namespace {

// The value of a button argument written as vb names joined by "|" and "+"; -1 when it is no
// such expression (a variable).
int buttonValue(const QString& expression)
{
    static const std::map<QString, int> names = {
        {QStringLiteral("vbOKOnly"), vbOKOnly},         {QStringLiteral("vbOKCancel"), vbOKCancel},
        {QStringLiteral("vbYesNoCancel"), vbYesNoCancel}, {QStringLiteral("vbYesNo"), vbYesNo},
        {QStringLiteral("vbFehlerHinweis"), vbFehlerHinweis}, {QStringLiteral("vbCritical"), vbCritical},
        {QStringLiteral("vbQuestion"), vbQuestion},     {QStringLiteral("vbExclamation"), vbExclamation},
        {QStringLiteral("vbInformation"), vbInformation}, {QStringLiteral("vbDefaultButton2"), vbDefaultButton2},
        {QStringLiteral("vbDefaultButton3"), vbDefaultButton3}};
    int value = 0;
    for (const QString& part : expression.split(QRegularExpression(QStringLiteral("[|+]")))) {
        const auto it = names.find(part.trimmed());
        if (it == names.end())
            return -1;
        value |= it->second;
    }
    return value;
}

} // namespace

TEST(DefaultAnswers, EveryCatalogueQuestionAboutDestroyingDefaultsToTheSafeAnswer)
{
    const QStringList catalogue = [] {
        QFile f(QStringLiteral(KV_SOURCE_DIR "/data/INI/DEU-TEXTE.HTM"));
        return f.open(QIODevice::ReadOnly) ? core::splitLines(f.readAll()) : QStringList();
    }();
    ASSERT_FALSE(catalogue.isEmpty());
    // yvMsgBox(QStringLiteral("KEY"), buttons, ...
    static const QRegularExpression call(QStringLiteral(R"re(yvMsgBox\(\s*QStringLiteral\("([^"]+)"\)\s*,\s*([^,)]+))re"));
    int questions = 0;
    QStringList offenders;
    for (const kvtest::SourceFile& file : kvtest::sourceFiles()) {
        for (auto it = call.globalMatch(file.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const int buttons = buttonValue(m.captured(2));
            const int kind = buttons & 0xF;
            if (buttons < 0 || (kind != vbYesNo && kind != vbYesNoCancel && kind != vbOKCancel))
                continue;
            const core::Entry entry = core::findEntry(catalogue, m.captured(1));
            EXPECT_EQ(entry.status, core::Status::Found) << m.captured(1).toStdString();
            ++questions;
            const QString why = kvtest::destructiveDefault(entry.lines.join(u'\n'), entry.title, buttons, widgets::defaultButtonOf(buttons));
            if (!why.isEmpty())
                offenders << file.rel + QStringLiteral(": ") + m.captured(1) + QStringLiteral(": ") + why;
        }
    }
    EXPECT_GT(questions, 0); // the walk found the catalogue's questions
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

// The rule's reading of a box: which answer destroys, and which default is safe.
TEST(DefaultAnswers, TheRuleReadsWhichAnswerDestroys)
{
    const struct {
        const char* text;
        int buttons;
        bool destructive;
    } cases[] = {
        {"Soll das System gelöscht werden?", vbYesNo, true},
        {"Soll das System gelöscht werden?", vbYesNo | vbDefaultButton2, false},
        {"Soll die Datei überschrieben werden?", vbOKCancel, true},
        {"Sollen die Datensätze angehängt werden? (NEIN = überschreiben)", vbYesNoCancel, false},
        {"Sollen die Datensätze angehängt werden? (NEIN = überschreiben)", vbYesNoCancel | vbDefaultButton2, true},
        {"Soll als Ergebnis 2:1 eingesetzt werden, bei [NEIN] wird das Tor-Ergebnis gelöscht!", vbYesNo, false},
        {"JA: Komplett-Löschung  NEIN: nur die ausgewählte Reihe löschen", vbYesNo, true},
        {"Sollen die Änderungen gespeichert werden?", vbYesNo, false},
        {"Die Datei wurde gelöscht.", vbOKOnly, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!kvtest::destructiveDefault(QString::fromUtf8(c.text), QString(), c.buttons, widgets::defaultButtonOf(c.buttons)).isEmpty(),
                  c.destructive)
            << c.text << " " << c.buttons;
}
