// Every mutable value of the program has one owner: a subsystem's state struct in a
// *_state.h file, reset with all program state. A mutable variable at namespace scope, a
// mutable static data member or a mutable function-level static anywhere else fails here,
// naming the file, the line and the definition. The few values that are no program state
// are listed below with their reason; a file that keeps several of them for one purpose
// gathers them in one object, so that the list names one owner per purpose. Values kept
// per thread stay apart from those shared by all threads.
#include "support/source_files.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Wiring installed once at start-up (or by a test as a seam): resetting it with the
// program state would unplug the program from its windows and services.
constexpr const char* kWiring = "wiring installed once at start-up";
// A null object handed out where nothing is installed; nothing writes through it.
constexpr const char* kNullObject = "null object returned when nothing is installed";
// Memory kept between runs of a kernel so that a run allocates nothing; no value survives a run.
constexpr const char* kScratch = "scratch memory reused between runs";
// Registries of things that exist once per process (stages, windows, commands, threads, locks).
constexpr const char* kRegistry = "registry of process-wide objects";
// Hooks and the pointer of the main window, installed by the main window, which lives as long
// as the program.
constexpr const char* kMainWindow = "installed by the main window for its lifetime";
// Values that mirror the process or its files, not the user's work.
constexpr const char* kProcess = "mirror of the process or of files on disk";
// Keys typed and not yet handled, on their way to the widget they were meant for; emptied as
// they arrive, they are the user's input in flight, not the program's state.
constexpr const char* kTyping = "keys on their way";

struct Exception {
    const char* file;
    const char* name;
    const char* reason;
};

const Exception kExceptions[] = {
    {"app/qt_translations.cpp", "translator", kWiring},
    {"bettypes/bettype_context.cpp", "h", kWiring},
    {"core/ini_access.cpp", "notifier", kMainWindow},
    {"core/message_box.cpp", "p", kWiring},
    {"core/program_exit.cpp", "e", kProcess},
    {"core/progress.cpp", "none", kNullObject},
    {"filters/difference_filter.cpp", "sets", kScratch},
    {"filters/difference_filter.cpp", "stage", kRegistry},
    {"filters/probability_filter.cpp", "s", kWiring},
    {"filters/probability_filter.cpp", "stage", kRegistry},
    {"filters/run_context.cpp", "none", kNullObject},
    {"filters/sequence_filter.cpp", "keepOf", kScratch},
    {"filters/sequence_filter.cpp", "stage", kRegistry},
    {"filters/sequence_kernel.cpp", "count", kScratch},
    {"filters/sequence_kernel.cpp", "nextFree", kScratch},
    {"filters/sequence_kernel.cpp", "space", kScratch},
    {"filters/sign_stage.cpp", "stage", kRegistry},
    {"filters/stage.cpp", "w", kWiring},
    {"filters/stage.cpp", "none", kNullObject},
    {"fixtures/archive_roles.cpp", "sink", kMainWindow},
    {"fixtures/country_table.h", "g_countries", "fixed table built at start-up, same content every time"},
    {"fixtures/data_service.cpp", "h", kWiring},
    {"fixturewindow/list_life_cycle.cpp", "opener", kWiring},
    {"platform/blocked_window_keys.cpp", "f", kTyping},
    {"platform/clock.cpp", "g_clock", kWiring},
    {"platform/file_dialog.cpp", "r", kWiring},
    {"platform/file_io.cpp", "a", kProcess},
    {"platform/file_io.cpp", "latestWriteErrno", "errno of the thread's latest failed write, one per thread"},
    {"platform/memory_block.cpp", "r", kRegistry},
    {"platform/number_symbols.cpp", "g_symbols", kProcess},
    {"platform/path_resolver.cpp", "cache", kProcess},
    {"platform/print_target.cpp", "s", kWiring},
    {"platform/profile_file.cpp", "c", kProcess},
    {"platform/program_folder.cpp", "c", kProcess},
    {"platform/random.cpp", "state", "the process's random generator: its sequence follows the last seed"},
    {"platform/secrets.cpp", "s", kWiring},
    {"platform/shell.cpp", "f", kWiring},
    {"platform/thread_pool.cpp", "tInsideTask", kProcess},
    {"platform/thread_pool.cpp", "instance", kRegistry},
    {"reductions/rank_reduction.cpp", "w", kScratch},
    {"reductions/rank_reduction.cpp", "none", kNullObject},
    {"reductions/rank_reduction.cpp", "search", "rows of every mode, kept from the first to the last run of one optimal search"},
    {"reductions/random_reduction.cpp", "none", kNullObject},
    {"reductions/rank_stage.cpp", "reads", kProcess},
    {"reductions/random_run.cpp", "g_randomStage", kRegistry},
    {"reductions/rank_stage.cpp", "g_rankStage", kRegistry},
    {"reductions/sequence_steering.cpp", "steering", kScratch},
    {"shell/frm3main.cpp", "g_mainWindow", kMainWindow},
    {"shell/window_registry.cpp", "h", kRegistry},
    {"systems/window_link.cpp", "l", kWiring},
    {"tipfiles/frm3tippuebersicht.cpp", "p", kWiring},
    {"tipfiles/new_tip.cpp", "open", kWiring},
    {"tipfiles/tip_file.cpp", "buffer", kScratch},
    {"tipfiles/tip_settings.cpp", "w", kWiring},
    {"tipplan/tip_basis.cpp", "none", kNullObject},
    {"tipplan/tip_window_link.cpp", "none", kNullObject},
    {"tipwindow/backtest_command.cpp", "command", kWiring},
    {"tipwindow/base_filter_batch.cpp", "g_baseFilterWindowOpener", kWiring},
    {"tipwindow/tip_info_panel.cpp", "run", kWiring},
    {"tipwindow/frame_switches.cpp", "entry", kWiring},
    {"widgets/control_tags.cpp", "h", kWiring},
    {"widgets/data_grid.cpp", "handler", kWiring},
    {"widgets/held_keys.cpp", "events", kTyping},
    {"widgets/held_keys.cpp", "gate", kTyping},
    {"widgets/screen_fit.cpp", "keep", kMainWindow},
    {"widgets/text_box.cpp", "d", kWiring},
    {"widgets/window_opener.cpp", "o", kWiring},
};

bool excepted(const QString& file, const QString& name)
{
    for (const Exception& e : kExceptions)
        if (file == QLatin1String(e.file) && name == QLatin1String(e.name))
            return true;
    return false;
}

// Umlauts belong to names.
constexpr auto kUnicode = QRegularExpression::UseUnicodePropertiesOption;

enum class Scope { Namespace, Class, Function, Braces };

// What a "{" opens, judged by the text of the statement before it.
Scope scopeOpenedBy(const QString& before)
{
    static const QRegularExpression ns(QStringLiteral(R"((\bnamespace\b[\w:\s]*|\bextern\s*"\s*")$)"), kUnicode);
    static const QRegularExpression en(QStringLiteral(R"(\benum\b[^()]*$)"), kUnicode);
    static const QRegularExpression cls(QStringLiteral(R"(((^|[\s;{}>])(class|struct|union)(\s+[\w:]+)?(\s+final)?(\s*:[^;{}()]*)?)$)"), kUnicode);
    static const QRegularExpression init(QStringLiteral(R"(([=,(\[{]|\breturn|\brequires\b.*)$)"), kUnicode);
    // "static Type name{": a brace initialiser, never a body (a body follows a parameter list).
    static const QRegularExpression staticInit(QStringLiteral(R"((^|[\s;])static\s+[^(){};=]*[\w>*&]\s+\w+$)"), kUnicode);
    const QString p = before.trimmed();
    if (staticInit.match(p).hasMatch())
        return Scope::Braces;
    if (ns.match(p).hasMatch())
        return Scope::Namespace;
    if (en.match(p).hasMatch())
        return Scope::Braces;
    if (cls.match(p).hasMatch())
        return Scope::Class;
    if (p.isEmpty() || init.match(p).hasMatch() || p.contains(QLatin1String("requires")))
        return Scope::Braces;
    return Scope::Function;
}

// The names a statement defines as mutable variables ("int a = 0, *b;" defines two), or none.
QStringList mutableNames(QString s, Scope scope)
{
    static const QRegularExpression access(QStringLiteral(R"(^((public|private|protected)(\s+(slots|Q_SLOTS))?|signals|Q_SIGNALS)\s*:\s*)"), kUnicode);
    static const QRegularExpression startsStatic(QStringLiteral(R"(^(inline\s+)?static\b)"), kUnicode);
    static const QRegularExpression notAVariable(QStringLiteral(
        R"(^(typedef|using|template|friend|extern|return|namespace|static_assert|concept|enum|class|struct|union|Q_[A-Z_]+)\b)"));
    static const QRegularExpression templateArgs(QStringLiteral(R"(<[^<>]*>)"), kUnicode);
    static const QRegularExpression pointerToFunction(QStringLiteral(R"(\(\s*\*\s*\w+\s*\))"), kUnicode);
    static const QRegularExpression constant(QStringLiteral(R"(\b(const|constexpr|operator)\b)"), kUnicode);
    static const QRegularExpression reference(QStringLiteral(R"(&\s*[\w:]+\s*(\[[^\]]*\])*$)"), kUnicode);
    static const QRegularExpression lastName(QStringLiteral(R"(([\w:]+)\s*(\[[^\]]*\]\s*)*$)"), kUnicode);

    s = s.simplified();
    s.remove(access);
    if (s.isEmpty())
        return {};
    if (scope != Scope::Namespace && !startsStatic.match(s).hasMatch())
        return {};
    if (notAVariable.match(s).hasMatch())
        return {};
    // The first declarator: up to an "=" of the initialiser, a brace initialiser or the next declarator.
    int depth = 0;
    qsizetype end = s.size();
    for (qsizetype j = 0; j < s.size(); ++j) {
        const QChar c = s.at(j);
        if (c == u'(' || c == u'<' || c == u'[')
            ++depth;
        else if (c == u')' || c == u'>' || c == u']')
            --depth;
        else if (depth == 0 && (c == u'{' || c == u',' || (c == u'=' && (j + 1 >= s.size() || s.at(j + 1) != u'=')))) {
            end = j;
            break;
        }
        // Within a function "static T name(args)" defines a variable: no function is declared there.
        if (c == u'(' && depth == 1 && scope == Scope::Function && !s.mid(j + 1).trimmed().startsWith(u'*')) {
            end = j;
            break;
        }
    }
    QString head = s.left(end).trimmed();
    while (head.contains(templateArgs))
        head.remove(templateArgs);
    if (head.contains(u'(') && !pointerToFunction.match(head).hasMatch())
        return {}; // a function declaration
    if (constant.match(head).hasMatch() || reference.match(head).hasMatch())
        return {};
    if (!head.contains(u' ') && !head.contains(QLatin1String("::")))
        return {}; // an expression statement, not a definition
    const QRegularExpressionMatch m = lastName.match(head);
    if (!m.hasMatch())
        return {};
    QStringList names{m.captured(1)};
    // Further declarators after commas at the top level share the first one's type.
    static const QRegularExpression leadingName(QStringLiteral(R"(^[\s*&]*(\w+))"), kUnicode);
    depth = 0;
    for (qsizetype j = end; j < s.size(); ++j) {
        const QChar c = s.at(j);
        if (c == u'(' || c == u'<' || c == u'[' || c == u'{')
            ++depth;
        else if (c == u')' || c == u'>' || c == u']' || c == u'}')
            --depth;
        else if (c == u',' && depth == 0)
            if (const QRegularExpressionMatch n = leadingName.match(s.mid(j + 1)); n.hasMatch())
                names << n.captured(1);
    }
    return names;
}

struct Finding {
    int line;
    QString name;
    QString text;
};

std::vector<Finding> mutableDefinitions(const std::string& source)
{
    const std::string t = kvtest::codeOnly(source);
    std::vector<Finding> out;
    std::vector<Scope> scopes{Scope::Namespace};
    size_t start = 0;
    int parens = 0;
    int line = 1;
    std::vector<int> lineAt; // line of every position, filled as we go
    lineAt.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        lineAt.push_back(line);
        const char c = t[i];
        if (c == '\n')
            ++line;
        else if (c == '(')
            ++parens;
        else if (c == ')')
            --parens;
        else if (c == '{') {
            Scope opened = Scope::Braces;
            if (parens == 0 && scopes.back() != Scope::Braces)
                opened = scopeOpenedBy(QString::fromUtf8(t.data() + start, qsizetype(i - start)));
            if (opened == Scope::Namespace && scopes.back() != Scope::Namespace)
                opened = Scope::Function;
            scopes.push_back(opened);
            if (opened != Scope::Braces)
                start = i + 1;
        } else if (c == '}') {
            const Scope closed = scopes.size() > 1 ? scopes.back() : Scope::Namespace;
            if (scopes.size() > 1)
                scopes.pop_back();
            if (closed != Scope::Braces)
                start = i + 1;
        } else if (c == ';' && parens == 0) {
            if (scopes.back() != Scope::Braces) {
                const QString stmt = QString::fromUtf8(t.data() + start, qsizetype(i - start));
                size_t first = start;
                while (first < i && std::isspace(static_cast<unsigned char>(t[first])))
                    ++first;
                for (const QString& name : mutableNames(stmt, scopes.back()))
                    out.push_back({lineAt[first], name.section(QLatin1String("::"), -1), stmt.simplified()});
                start = i + 1;
            }
        }
    }
    return out;
}

std::vector<Finding> scan(const char* text) { return mutableDefinitions(text); }

} // namespace

TEST(StateOwner, FindsMutableDefinitionsAndNothingElse)
{
    struct Case {
        const char* source;
        const char* found; // names of the mutable definitions, comma-separated, or "" for none
    };
    const Case cases[] = {
        {"int g_count = 0;", "g_count"},
        {"namespace a { namespace { QString last; } }", "last"},
        {"std::function<void(int)> hook;", "hook"},
        {"int Foo::counter = 3;", "counter"},
        {"inline double g_table[42] = {};", "g_table"},
        {"int f() { static int calls = 0; return ++calls; }", "calls"},
        {"auto l = [] { static QHash<QString, int> seen; };", "seen"},
        {"struct S { static inline int shared = 0; };", "shared"},
        {"void g() { if (x) { static bool once = true; } }", "once"},
        {"const int kMax = 5;", ""},
        {"constexpr int kRows[] = {1, 2};", ""},
        {"static const QRegularExpression re(QStringLiteral(\"a;b\"));", ""},
        {"void f() { static const QString s = QStringLiteral(\"x\"); }", ""},
        {"inline auto& g_x = state.g_x;", ""},
        {"int compute(int a, int b);", ""},
        {"static QString helper(const QString& s) { int local = 1; return s; }", ""},
        {"struct S { static S& instance(); int member = 0; };", ""},
        {"class C : public QObject { Q_OBJECT public: int v = 0; };", ""},
        {"extern int g_elsewhere;", ""},
        {"using Fn = void (*)(int);", ""},
        {"enum class E { A = 1, B };", ""},
        {"template <class T> concept R = requires(const T& t) { t.x; t.y; } && true;", ""},
        {"inline auto& g_iGröße = state.g_iGröße;", ""},
        {"int g_iGröße = 0;", "g_iGröße"},
        {"// int g_commented = 0;\n/* static int x; */ const char* s = \"int g_inText = 0;\";", ""},
        {"void f() { int local = 0; for (int i = 0; i < 3; ++i) local += i; }", ""},
        {"const QChar c = u'{'; const int n = 1'000; void f() { static int hits = 0; }", "hits"},
        {"Stage& f() { static MiddleStage stage{kinds()}; return stage; }", "stage"},
        {"Stage& f() { static MiddleStage stage(kinds(), 2); return stage; }", "stage"},
        {"void f() { static const Table t(rows()); }", ""},
        {"int g_first = 0, g_second;", "g_first,g_second"},
        {"static QString a, *b = nullptr, c[2] = {x, y}, d(f(1, 2));", "a,b,c,d"},
        {"std::map<int, int> byKey, other;", "byKey,other"},
        {"void f() { static int hits = 0, misses = 0; g(1, 2); }", "hits,misses"},
        {"const int kA = 1, kB = 2;", ""},
    };
    for (const Case& c : cases) {
        const std::vector<Finding> found = scan(c.source);
        if (*c.found) {
            QStringList names;
            for (const Finding& d : found)
                names << d.name;
            EXPECT_EQ(names.join(u','), QString::fromUtf8(c.found)) << c.source;
        } else {
            EXPECT_TRUE(found.empty()) << c.source << " gave " << (found.empty() ? "" : found.front().text.toStdString());
        }
    }
}

TEST(StateOwner, NoMutableValueLivesOutsideAStateFile)
{
    const QString root = QStringLiteral(KV_SOURCE_DIR "/src");
    QStringList excusesUsed;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        if (rel.endsWith(QLatin1String("_state.h")))
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << rel.toStdString();
        ++files;
        for (const Finding& d : mutableDefinitions(f.readAll().toStdString())) {
            if (excepted(rel, d.name)) {
                excusesUsed << rel + u':' + d.name;
                continue;
            }
            ADD_FAILURE() << "src/" << rel.toStdString() << ":" << d.line << " holds the mutable value " << d.name.toStdString()
                          << " outside a state struct: " << d.text.toStdString();
        }
    }
    EXPECT_GT(files, 0);
    // An exception whose value has gone must leave the list too.
    for (const Exception& e : kExceptions)
        EXPECT_TRUE(excusesUsed.contains(QLatin1String(e.file) + u':' + QLatin1String(e.name)))
            << "the exception " << e.file << ":" << e.name << " matches nothing";
}
