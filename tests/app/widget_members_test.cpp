// A window or panel keeps its controls and values to itself: others reach them through the
// methods and signals it offers, or a test by object name. A public data member of a class
// derived from a Qt widget fails here, naming the file, the line and the member.
#include "support/source_files.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace widgetmembers {

// The Qt classes the program derives its widgets from.
const QSet<QString> kQtWidgets = {
    QStringLiteral("QWidget"),     QStringLiteral("QDialog"),      QStringLiteral("QMainWindow"),  QStringLiteral("QFrame"),
    QStringLiteral("QGroupBox"),   QStringLiteral("QLabel"),       QStringLiteral("QLineEdit"),    QStringLiteral("QPushButton"),
    QStringLiteral("QToolButton"), QStringLiteral("QRadioButton"), QStringLiteral("QCheckBox"),    QStringLiteral("QAbstractButton"),
    QStringLiteral("QSpinBox"),    QStringLiteral("QComboBox"),    QStringLiteral("QProgressBar"), QStringLiteral("QMenu"),
    QStringLiteral("QTableView"),  QStringLiteral("QHeaderView"),  QStringLiteral("QFileDialog"),  QStringLiteral("QScrollArea"),
    QStringLiteral("QTabWidget"),  QStringLiteral("QTextEdit"),    QStringLiteral("QPlainTextEdit"), QStringLiteral("QStatusBar"),
    QStringLiteral("QListWidget"), QStringLiteral("QTreeView"),    QStringLiteral("QSplitter"),    QStringLiteral("QAbstractScrollArea"),
};

// Lets \w match letters beyond ASCII. Without it the name pattern in dataMember() would take only
// the "e" of a member called "größe".
constexpr auto kUnicode = QRegularExpression::UseUnicodePropertiesOption;

struct ClassHead {
    QString name;
    QStringList bases; // last name part of each base
    bool isStruct = false;
};

// A class head ("class X final : public a::B, private C") at the end of the text before a "{".
std::optional<ClassHead> classHead(const QString& before)
{
    // The match must reach the end of the text, so only the head right before the brace counts.
    // The lazy group steps over words between the keyword and the name, such as an export macro. A
    // ">" may stand before the keyword, which admits a class after a template parameter list.
    static const QRegularExpression re(
        QStringLiteral(R"((?:^|[\s;{}>])(class|struct)\s+(?:\w+\s+)*?([\w]+)(?:\s+final)?\s*(?::([^;{}()]*))?$)"), kUnicode);
    const QRegularExpressionMatch m = re.match(before.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    ClassHead h{m.captured(2), {}, m.captured(1) == QLatin1String("struct")};
    static const QRegularExpression access(QStringLiteral(R"(\b(public|protected|private|virtual)\b)"));
    static const QRegularExpression templateArgs(QStringLiteral(R"(<[^<>]*>)"));
    QString bases = m.captured(3);
    // Each pass removes the innermost argument lists, so nested ones take several:
    // "Frame<QMap<int, A>>" becomes "Frame<QMap>", then "Frame". This has to come before the split
    // below, which would otherwise cut at the comma inside the arguments.
    while (bases.contains(templateArgs))
        bases.remove(templateArgs);
    for (QString b : bases.split(u',', Qt::SkipEmptyParts)) {
        // "public widgets::Frame" is reduced to "Frame". Bases are stored without their namespace
        // because class names are recorded unqualified too, and the two are matched by name.
        b.remove(access);
        b = b.trimmed().section(QLatin1String("::"), -1);
        if (!b.isEmpty())
            h.bases << b;
    }
    return h;
}

// A public data member with the class that directly encloses it: a member of a nested struct
// carries the struct's name, not the outer class's.
struct Member {
    QString className;
    int line;
    QString name;
};

// A declaration at class scope that defines a non-static data member: its name, or empty.
QString dataMember(QString s)
{
    s = s.simplified();
    // Declarations that start with one of these words are passed over before any name is looked
    // for. The text has been simplified first, so the word stands at the very start.
    static const QRegularExpression notData(QStringLiteral(
        R"(^(using|typedef|friend|static|template|enum|class|struct|union|Q_[A-Z_]+|explicit|virtual|operator|~|inline|constexpr)\b)"));
    if (s.isEmpty() || notData.match(s).hasMatch() || s.startsWith(u'~'))
        return {};
    // Up to the initialiser; a "(" before it at the top level makes a function.
    int angle = 0;
    qsizetype end = s.size();
    // Brackets count only outside template arguments: in "std::function<void(int)> onChange" the
    // "(" lies at depth 1 and is skipped, so the member is found. An array ends the search at
    // once: "QLabel* labels[3]" gives "labels".
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'<')
            ++angle;
        else if (c == u'>')
            --angle;
        else if (angle == 0 && (c == u'(' || c == u'['))
            return c == u'(' ? QString() : s.left(i).section(u' ', -1).remove(u'*').remove(u'&');
        else if (angle == 0 && (c == u'=' || c == u'{')) {
            end = i;
            break;
        }
    }
    const QString head = s.left(end).trimmed();
    if (!head.contains(u' ') && !head.contains(u'*') && !head.contains(u'&'))
        return {}; // a macro's use or an expression, no declaration
    // What is left before the initialiser ends in the member's name: "int count = 0" was cut to
    // "int count" and yields "count".
    static const QRegularExpression lastName(QStringLiteral(R"(([\w]+)\s*$)"), kUnicode);
    const QRegularExpressionMatch m = lastName.match(head);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The result for one source text. Whether a class is a widget cannot be decided here, since its
// bases may be declared in another file, so everything is kept for the caller to filter.
struct Scan {
    std::vector<ClassHead> classes;
    std::vector<Member> publicMembers; // of every class, widget or not
};

Scan scanSource(const std::string& source)
{
    const std::string t = kvtest::codeOnly(source);
    Scan out;
    // One open brace. The name is the class's name, the word "namespace" for a namespace, and
    // empty for function bodies, enums and initialisers, which keeps declarations inside those
    // from being taken for members.
    struct Scope {
        bool isClass = false;
        QString name;
        bool isPublic = false;
        bool resetsStatement = true; // a brace initialiser belongs to the statement around it
    };
    // The first entry stands for file scope and is never popped, so scopes.back() stays valid even
    // after a surplus closing brace.
    std::vector<Scope> scopes{{}};
    size_t start = 0;
    int line = 1;
    // Inside parentheses a semicolon ends no statement, as in a for header, and a brace opens no
    // class or function body.
    int parens = 0;
    // The line of each byte read so far. A declaration that spans several lines can then be
    // reported at its first line, although it is recognised only at its semicolon.
    std::vector<int> lineAt;
    lineAt.reserve(t.size());
    static const QRegularExpression accessLabel(
        QStringLiteral(R"(^\s*(?:Q_[A-Z_]+(?:\([^()]*\))?\s+)*(public|private|protected|signals|Q_SIGNALS)(\s+(slots|Q_SLOTS))?\s*:(?!:))"));
    const auto statementText = [&](size_t i) { return QString::fromUtf8(t.data() + start, qsizetype(i - start)); };
    // Access labels end no statement: take them off the front, noting the access they set.
    const auto takeLabels = [&](size_t i) {
        // Repeats until no label is left at the front. The colon of a base list or of a
        // constructor's initialisers changes nothing, as the text before it does not begin with an
        // access word.
        for (;;) {
            const QString text = statementText(i);
            const QRegularExpressionMatch m = accessLabel.match(text);
            if (!m.hasMatch())
                return;
            // "public slots" still counts as public, while signals count as not public.
            if (scopes.back().isClass)
                scopes.back().isPublic = m.captured(1) == QLatin1String("public");
            // The match is measured in UTF-16 units but start is a byte offset, so the matched
            // prefix is turned back into UTF-8 to get its length.
            start += size_t(text.left(m.capturedEnd()).toUtf8().size());
        }
    };
    for (size_t i = 0; i < t.size(); ++i) {
        lineAt.push_back(line);
        const char c = t[i];
        if (c == '\n') {
            ++line;
        } else if (c == '(') {
            ++parens;
        } else if (c == ')') {
            --parens;
        } else if (c == ':' && parens == 0) {
            takeLabels(i + 1);
        } else if (c == '{') {
            Scope opened;
            const QString before = statementText(i);
            // Heads are looked for only at file, namespace or class scope. In a function body the
            // scope on top is neither, so its inner blocks become plain scopes and a local
            // variable is never reported.
            if (parens == 0 && (scopes.size() == 1 || scopes.back().isClass || scopes.back().name == QLatin1String("namespace"))) {
                static const QRegularExpression enumHead(QStringLiteral(R"(\benum\b)"));
                static const QRegularExpression namespaceHead(QStringLiteral(R"(\bnamespace\b[\w:\s]*$)"));
                const QString head = before.trimmed();
                // Enums are tested before classes, because "enum class Mode" would otherwise pass
                // classHead() as a class named Mode.
                if (enumHead.match(head).hasMatch()) {
                    // its names are no members
                } else if (const auto h = classHead(before)) {
                    out.classes.push_back(*h);
                    // Access starts as the language has it: public in a struct, private in a
                    // class, until a label changes it.
                    opened = {true, h->name, h->isStruct, true};
                } else if (namespaceHead.match(head).hasMatch()) {
                    opened.name = QStringLiteral("namespace");
                } else if (scopes.back().isClass && (head.contains(u'=') || (!head.isEmpty() && !head.contains(u'(')))) {
                    opened.resetsStatement = false; // an initialiser: "QLabel* label{nullptr};", "f = [] {...};"
                }
            } else if (!scopes.back().resetsStatement || parens > 0) {
                // A brace nested in an initialiser, or standing inside parentheses, belongs to the
                // surrounding statement as well. Its closing brace must not move start, or the
                // text in front of the initialiser, with the member's name, would be lost.
                opened.resetsStatement = false;
            }
            scopes.push_back(opened);
            if (opened.resetsStatement)
                start = i + 1;
        } else if (c == '}') {
            const Scope closed = scopes.size() > 1 ? scopes.back() : Scope{};
            if (scopes.size() > 1)
                scopes.pop_back();
            // After an initialiser start stays put, so "f = [] { g(); };" reaches dataMember() as
            // one statement at the last semicolon. The semicolon after g() is ignored because the
            // lambda's scope does not reset statements.
            if (closed.resetsStatement)
                start = i + 1;
        } else if (c == ';' && parens == 0 && scopes.back().resetsStatement) {
            if (scopes.back().isClass && scopes.back().isPublic) {
                // The statement text begins right after the previous one, often with line breaks.
                // Skipping them gives the line of the declaration's first character.
                size_t first = start;
                while (first < i && std::isspace(static_cast<unsigned char>(t[first])))
                    ++first;
                const QString name = dataMember(statementText(i));
                if (!name.isEmpty())
                    out.publicMembers.push_back({scopes.back().name, lineAt[first], name});
            }
            // Statements that are not public, or not in a class, are also dropped here, so the
            // next one starts with clean text.
            start = i + 1;
        }
    }
    return out;
}

} // namespace widgetmembers

using widgetmembers::ClassHead;
using widgetmembers::Member;
using widgetmembers::Scan;
using widgetmembers::scanSource;
using widgetmembers::kQtWidgets;

TEST(WidgetMembers, FindsPublicDataMembersAndNothingElse)
{
    struct Case {
        const char* source;
        const char* found; // "Class.member" comma-separated, or "" for none
    };
    // In the constructor case, the brace of b_{2} follows a head with "(" and opens a plain scope.
    // The body's brace then has an empty head and opens another, so x is not reported and visible
    // is. Parts.inner is expected because scanSource() does not ask whether a class is a widget.
    const Case cases[] = {
        {"class W : public QWidget { public: QLabel* lblName; };", "W.lblName"},
        {"struct P : QGroupBox { int count = 0; QString text{QStringLiteral(\"a;b\")}; };", "P.count,P.text"},
        {"class W : public QDialog { Q_OBJECT public: explicit W(QWidget* p = nullptr); ~W() override; "
         "void show(int a) { if (a) { int local = 1; } } static constexpr int kRows = 3; signals: void changed(); "
         "private: QLabel* hidden_ = nullptr; };",
         ""},
        {"class W : public QWidget { public: std::function<void(int)> onChange; QLabel* labels[3]; std::function<void()> f = [] { g(); }; };",
         "W.onChange,W.labels,W.f"},
        {"class W : public QWidget { public: W() : a_(1), b_{2} { int x = 0; } int visible; private: int a_, b_; };", "W.visible"},
        {"class W : public QWidget { public: struct Parts { int inner; }; protected: int guarded; public slots: void go(); };", "Parts.inner"},
        {"class W : public QWidget { public: enum class Mode { A, B }; using List = QList<int>; friend class T; };", ""},
        {"namespace ns { class W final : public widgets::Frame<int> { public: QTimer timer; }; }", "W.timer"},
    };
    // Findings are compared as one joined string, so their order in the source counts as well.
    for (const Case& c : cases) {
        QStringList found;
        for (const Member& m : scanSource(c.source).publicMembers)
            found << m.className + u'.' + m.name;
        EXPECT_EQ(found.join(u','), QString::fromUtf8(c.found)) << c.source;
    }
}

// Controls and values of a widget stay behind its methods and signals.
TEST(WidgetMembers, NoWidgetClassHasAPublicDataMember)
{
    // Keyed by unqualified name. Classes of the same name in different files share one entry and
    // their bases are added together, so such a name counts as a widget if any of them derives
    // from one.
    QHash<QString, QStringList> basesOf;
    struct Found {
        QString file;
        Member member;
    };
    // Collected from all files before any is judged, because a class's base may be declared in a
    // file that is read later.
    std::vector<Found> members;
    for (const kvtest::SourceFile& f : kvtest::sourceFiles()) {
        const Scan s = scanSource(f.text.toStdString());
        for (const ClassHead& h : s.classes)
            basesOf[h.name] += h.bases;
        for (const Member& m : s.publicMembers)
            members.push_back({f.rel, m});
    }
    QHash<QString, bool> widget;
    const std::function<bool(const QString&, int)> isWidget = [&](const QString& name, int depth) {
        if (kQtWidgets.contains(name))
            return true;
        // Names without namespaces can form a loop: a class Label derived from other::Label lists
        // itself as its base. The remembered answers do not stop this, as one is stored only after
        // the bases are resolved, so the depth limit ends the recursion.
        if (depth > 20)
            return false;
        if (auto it = widget.find(name); it != widget.end())
            return *it;
        bool w = false;
        for (const QString& b : basesOf.value(name))
            w = w || isWidget(b, depth + 1);
        widget.insert(name, w);
        return w;
    };
    // Each offending member adds its own failure without ending the test, so one run lists them
    // all.
    for (const Found& f : members)
        if (isWidget(f.member.className, 0))
            ADD_FAILURE() << "src/" << f.file.toStdString() << ":" << f.member.line << " " << f.member.className.toStdString()
                          << " offers its data member " << f.member.name.toStdString() << " to everyone";
}
