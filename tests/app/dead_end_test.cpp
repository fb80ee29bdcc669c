// No dead end: every entry of the main menu and every button of every window, on a fresh
// program folder and on one that holds a week (its fixture list with the results, a tip saved
// with them), ends in its result or in a message that names the step making what is missing.
//
// The rule, read from the box alone: a box that offers no choice (OK only) and says that
// something is missing or cannot be done ("fehlt", "nicht möglich", "kann nicht", "zuerst",
// "kein ... vorhanden" ...), unless it reports that the program made the missing thing itself
// ("wird jetzt ... angelegt"), must name a step. It names one when it quotes
// ('...', "..." or „...") a caption a person can reach: a button or entry of the main menu,
// the title of a window, or a caption of a button, option, check box, tab, frame or field of a
// window (a menu path "'Wettart' - 'Anwenderdaten und -Einstellungen'" quotes two), or when it
// tells how a file or text the program does not make comes from outside ("laden Sie ...
// herunter", a web address, "kopieren Sie ... in diesen Ordner"), or the keys that make it.
// Questions leave the choice to the person; they are answered "Nein" or "Abbrechen", file
// dialogs are cancelled, so that nothing runs long or goes away. Every button's menu is walked
// too. KV_DEAD_END_LOG=1 prints every command with the boxes it showed.
#include "core/bettype_values.h"
#include "core/message_box.h"
#include "fixtures/data_service.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "core/fixture_slots.h"
#include "platform/file_dialog.h"
#include "platform/secrets.h"
#include "platform/shell.h"
#include "shell/frm3main.h"
#include "shell/main_menu.h"
#include "shell/window_registry.h"
#include "support/clock_random.h"
#include "support/fake_keyring.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/recorded_printer.h"
#include "support/tip_window_controls.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "widgets/drop_down_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <vector>

// Named: the files of this folder are compiled as one.
namespace deadend {

struct Box {
    QString text, title;
    int buttons = 0;
};

// What a person met after one command.
struct Outcome {
    QString command; // "Menü 'Tipps' - 'Neuen Tipp anlegen'", "frm3Garantie 'Berechnen'"
    std::vector<Box> boxes;
};

// Known exceptions, being mended at this time; each goes once its message names the step. A box
// counts as known when its command, title or text holds `what`.
struct Known {
    const char* what;
    const char* reason;
};
const std::vector<Known> kKnown = {};

QString plainCaption(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    text = text.section(u'\t', 0, 0).simplified();
    while (text.endsWith(u'.') || text.endsWith(u':') || text.endsWith(u'…'))
        text.chop(1);
    return text.trimmed().toCaseFolded();
}

// The quoted texts of a box: '...', "...", „...“, »...«.
QStringList quoted(const QString& text)
{
    static const QRegularExpression quote(QStringLiteral("'([^'\\n]+)'|\"([^\"\\n]+)\"|„([^“\\n]+)“|»([^«\\n]+)«"));
    QStringList out;
    for (auto it = quote.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (int i = 1; i <= 4; ++i)
            if (!m.captured(i).isEmpty())
                out << m.captured(i);
    }
    return out;
}

class DeadEndWalk {
public:
    DeadEndWalk()
    {
        core::setPresenter([this](const widgets::MessageRequest& r) { return answer(r); });
        platform::setFileDialogResponder([](const platform::FileDialogRequest&) { return QString(); });
        platform::setDocumentOpenerForTest([](const QString&) { return true; });
        platform::installSecretStore(&keyring_);
        fixtures::setPasswordPrompt([](const QString&, const QString&) { return std::optional<QString>(); });
        printouts_ = kvtest::recordedPrinter();
        // Qt's own modal dialogs and popups the program opens in loops of their own are closed
        // as a person would close them.
        QObject::connect(&closer_, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            else if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->objectName().isEmpty())
                d->reject();
        });
        closer_.start(20);
    }
    ~DeadEndWalk()
    {
        closer_.stop();
        platform::setFileDialogResponder({});
        platform::setDocumentOpenerForTest({});
        fixtures::setPasswordPrompt({});
        platform::installSecretStore(nullptr);
        kvtest::installMessageBoxGuard();
        kvtest::installFileDialogGuard();
    }

    // Runs one command; the boxes shown until the next command are its own (the program runs a
    // chosen menu entry after its menu has closed, and the main window's activation when the
    // command's windows have gone).
    template <class F>
    void run(const QString& command, F&& act)
    {
        outcomes_.push_back({command, {}});
        if (qEnvironmentVariableIsSet("KV_DEAD_END_LOG"))
            std::cerr << "running " << command.toStdString() << std::endl;
        act();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
        }
    }

    // Captions a person can reach, collected from every window and menu shown.
    void collectCaptions(QWidget* window)
    {
        captions_.insert(plainCaption(window->windowTitle()));
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                captions_.insert(plainCaption(b->text()));
            else if (auto* l = qobject_cast<QLabel*>(w))
                captions_.insert(plainCaption(l->text())); // the label of a field
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                captions_.insert(plainCaption(g->title()));
            else if (auto* t = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < t->count(); ++i)
                    captions_.insert(plainCaption(t->tabText(i)));
            if (auto* m = qobject_cast<QMenu*>(w))
                for (QAction* a : m->actions())
                    captions_.insert(plainCaption(a->text()));
        }
    }
    void addCaption(const QString& caption) { captions_.insert(plainCaption(caption)); }
    bool lastShowedABox() const { return !outcomes_.empty() && !outcomes_.back().boxes.empty(); }

    // The boxes that say something cannot be done without naming a step.
    QStringList deadEnds() const
    {
        if (qEnvironmentVariableIsSet("KV_DEAD_END_LOG"))
            for (const Outcome& o : outcomes_) {
                std::cout << o.command.toStdString() << "\n";
                for (const Box& b : o.boxes)
                    std::cout << "   [" << b.buttons << "] " << b.title.trimmed().toStdString() << " | "
                              << QString(b.text).replace(u'\n', u' ').replace(u'\r', u' ').left(300).toStdString() << "\n";
            }
        QStringList found;
        for (const Outcome& o : outcomes_)
            for (const Box& b : o.boxes) {
                if (!mustNameStep(b) || namesStep(b) || known(o.command, b))
                    continue;
                const QString line = o.command + QStringLiteral(": \"") + b.title.trimmed() + QStringLiteral("\" ")
                    + QString(b.text).replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
                if (!found.contains(line))
                    found << line;
            }
        return found;
    }

private:
    widgets::MessageAnswer answer(const widgets::MessageRequest& r)
    {
        if (outcomes_.empty())
            outcomes_.push_back({QStringLiteral("(start)"), {}});
        outcomes_.back().boxes.push_back({r.text, r.title, r.buttons});
        widgets::MessageAnswer a;
        switch (r.buttons & 0xF) {
        case vbOKCancel: a.button = vbCancel; break;
        case vbYesNoCancel: a.button = vbCancel; break;
        case vbYesNo: a.button = vbNo; break;
        default: a.button = vbOK; break;
        }
        return a;
    }

    // A box that offers no choice and says that something is missing or cannot be done, unless
    // it reports that the program made the missing thing itself.
    static bool mustNameStep(const Box& b)
    {
        const int kind = b.buttons & 0xF;
        if (kind != vbOKOnly && kind != vbFehlerHinweis)
            return false;
        static const QRegularExpression missing(
            QStringLiteral(R"(\bfehl(t|en)\b|nicht (vorhanden|möglich|gefunden|ausgeführt|durchgeführt|gedruckt)|\b(kann|können)( deshalb| daher)? nicht\b|\bzuerst\b|\bkeine? .*vorhanden)"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression madeItself(QStringLiteral(R"(\b(wird jetzt|wurde)\b[^.]*\b(angelegt|eingerichtet)\b)"));
        const QString all = b.title + u'\n' + b.text;
        return all.contains(missing) && !all.contains(madeItself);
    }

    // A quoted caption a person can reach, the way a file the program does not make comes from
    // outside (a web address, "laden Sie ... herunter", "kopieren Sie ..."), or the keys that
    // make it.
    bool namesStep(const Box& b) const
    {
        const QString all = b.title + u'\n' + b.text;
        for (const QString& q : quoted(all)) {
            if (captions_.count(plainCaption(q)))
                return true;
        }
        static const QRegularExpression address(QStringLiteral(R"(https?://\S+|\bwww\.\S+)"));
        static const QRegularExpression keys(QStringLiteral(R"(\b(Strg|STRG)\+[A-Z]\b)"));
        static const QRegularExpression download(QStringLiteral(R"(\bherunter(laden|geladen)?\b|\b(kopieren|legen|speichern) Sie\b)"),
                                                 QRegularExpression::CaseInsensitiveOption);
        return all.contains(address) || all.contains(download) || all.contains(keys);
    }

    static bool known(const QString& command, const Box& b)
    {
        for (const Known& k : kKnown)
            if ((command + u'\n' + b.title + u'\n' + b.text).contains(QString::fromUtf8(k.what)))
                return true;
        return false;
    }

    std::vector<Outcome> outcomes_;
    std::set<QString> captions_;
    QTimer closer_;
    kvtest::FakeKeyring keyring_;
    std::shared_ptr<platform::PrintRecord> printouts_;
};

QWidget* shownWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

// The buttons of a window a person can click, by objectName (option buttons and check boxes
// set a choice, they run nothing).
QStringList buttonsOf(QWidget* window)
{
    QStringList names;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b) || b->objectName().isEmpty())
            continue;
        if (!b->isVisible() || !b->isEnabled() || b->window() != window || names.contains(b->objectName()))
            continue;
        if (qobject_cast<QAbstractButton*>(b->parentWidget()) || b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        names << b->objectName();
    }
    return names;
}

// The menu of a button: a drop-down button's, or a tool button's.
QMenu* menuOf(QAbstractButton* b)
{
    if (auto* d = qobject_cast<widgets::DropDownButton*>(b))
        return d->dropDownMenu();
    if (auto* t = qobject_cast<QToolButton*>(b))
        return t->menu();
    return nullptr;
}

class DeadEnd : public ::testing::Test {
protected:
    void start()
    {
        // The syndicate's buttons copy to and clean up folders below the home folder: a home of
        // the test's own.
        home_ = qgetenv("HOME");
        qputenv("HOME", fakeHome_.path().toUtf8());
        program_ = std::make_unique<kvtest::StartedProgram>(folder_);
        ASSERT_TRUE(program_->started());
    }
    void TearDown() override
    {
        kvtest::deleteOpenDialogs();
        program_.reset();
        if (!home_.isEmpty())
            qputenv("HOME", home_);
    }
    frm3Main* main() const { return program_->mainWindow(); }

    // The week: its fixture list with the results and prize quotes in the current slot, a tip
    // of nine rows created, saved, its results evaluated and saved again.
    void makeWeek()
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes).relaxed();
        kvtest::TipWindowFixture::weekFixtureList();
        g_SPIELPLAN_sVAKennung = QStringLiteral("11/2026");
        for (int g = 1; g <= 13; ++g) {
            g_SPIELPLAN_sTotoKZ[g] = QStringLiteral("1");
        }
        const QString list = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2026-11.INI");
        ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, list, 0));
        SPIELPLAN_Aktualitätspfad_Speichern(1, list);
        fixtures::g_fixtureList.reset();
        fixtures::g_prediction.reset();
        main()->Form_Activate();
        kvtest::TipWindowFixture::weekFixtureList();
        g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + QStringLiteral("WOCHE11.TIPP");
        main()->MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), true);
        kvtest::processEvents();
        auto* w = static_cast<frm3TippErstellung*>(shownWindow(QStringLiteral("frm3TippErstellung")));
        ASSERT_NE(w, nullptr);
        kvtest::TipWindowFixture::nineRowPlan(w);
        kvtest::click(kvtest::cmdTippErstellen(w));
        for (int g = 1; g <= 13; ++g)
            w->fixtureGrid()->enterResult(g, tipwindow::columns::kTorErg, QStringLiteral("2:1"));
        kvtest::click(w->cmdProgrammfunktion(8));
        auto* save = kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern");
        kvtest::clickAt(save, QPoint(8, save->height() / 2));
        kvtest::click(w->cmdProgrammfunktion(10));
        kvtest::processEvents();
        kvtest::deleteOpenDialogs();
        main()->Form_Activate();
    }

    void closeAll()
    {
        kvtest::deleteOpenDialogs();
        kvtest::processEvents();
    }

    void walkMainMenu(DeadEndWalk& walk)
    {
        // A switch of the bet type changes what every later entry meets: they come last.
        constexpr int kFirstBetTypeEntry = 8;
        std::vector<std::pair<int, int>> switches;
        for (int b = 1; b <= shell::kButtonCount; ++b) {
            QToolButton* button = main()->menuButton(b);
            walk.addCaption(button->text());
            if (!button->menu()) {
                walk.run(QStringLiteral("Menü '%1'").arg(button->text()), [&] {
                    kvtest::clickAt(button, QPoint(button->width() / 2, button->height() / 2));
                });
                closeAll();
                main()->Form_Activate();
                continue;
            }
            emit button->menu()->aboutToShow();
            for (int i = 1; i <= 60; ++i) {
                QAction* a = main()->menuEntry(b, i);
                if (!a)
                    break;
                walk.addCaption(a->text());
                if (!a->isVisible() || !a->isEnabled() || a->isSeparator() || a->text() == QLatin1String("Beenden"))
                    continue;
                if (b == 7 && i >= kFirstBetTypeEntry) {
                    switches.emplace_back(b, i);
                    continue;
                }
                walk.run(QStringLiteral("Menü '%1' - '%2'").arg(button->text(), a->text()), [&] { program_->chooseMenu(b, i); });
                closeAll();
                main()->Form_Activate();
            }
        }
        for (const auto& [b, i] : switches) {
            emit main()->menuButton(b)->menu()->aboutToShow();
            QAction* a = main()->menuEntry(b, i);
            if (!a || !a->isVisible() || !a->isEnabled())
                continue;
            walk.run(QStringLiteral("Menü '%1' - '%2'").arg(main()->menuButton(b)->text(), a->text()), [&] { program_->chooseMenu(b, i); });
            closeAll();
            main()->Form_Activate();
        }
    }

    // Clicks each of `buttons` of the window `name` in turn and chooses each entry of their menus,
    // opening the window again with `reopen` when a command closed it; windows a command opened
    // are its result and go. `label` names the window in the commands.
    void clickEach(DeadEndWalk& walk, const QString& name, const QString& label, const QStringList& buttons,
                   const std::function<QWidget*()>& reopen)
    {
        const auto window = [&]() -> QWidget* {
            if (QWidget* w = shownWindow(name))
                return w;
            closeAll();
            // The window may close itself again while its opening settles.
            walk.run(label + QStringLiteral(" (opened again)"), [&] { reopen(); });
            return shownWindow(name);
        };
        for (const QString& button : buttons) {
            for (int item = -1;; ++item) {
                QWidget* w = window();
                if (!w)
                    return;
                auto* b = w->findChild<QAbstractButton*>(button);
                if (!b || !b->isVisible() || !b->isEnabled())
                    break;
                QMenu* menu = menuOf(b);
                if (item >= 0) {
                    if (!menu)
                        break;
                    emit menu->aboutToShow(); // menus filled when they open
                    const QList<QAction*> actions = menu->actions();
                    if (item >= actions.size())
                        break;
                    QAction* a = actions[item];
                    if (a->isSeparator() || a->menu() || !a->isVisible() || !a->isEnabled())
                        continue;
                    walk.run(QStringLiteral("%1 '%2' - '%3'").arg(label, b->text(), a->text()), [a] { a->trigger(); });
                } else {
                    walk.run(QStringLiteral("%1 '%2' (%3)").arg(label, b->text(), button), [b] {
                        if (qobject_cast<QToolButton*>(b) && menuOf(b))
                            kvtest::clickAt(b, QPoint(6, b->height() / 2)); // the face, not the arrow
                        else
                            b->click();
                    });
                }
                // Deleting a dialog deletes the dialogs it owns, which the list holds too.
                QList<QPointer<QWidget>> tops;
                for (QWidget* top : QApplication::topLevelWidgets())
                    tops << top;
                for (const QPointer<QWidget>& top : tops)
                    if (top && top->isVisible() && top != shownWindow(name) && top != main() && qobject_cast<QDialog*>(top.data())) {
                        walk.collectCaptions(top);
                        delete top.data();
                    }
                kvtest::processEvents();
            }
        }
    }

    void walkWindow(DeadEndWalk& walk, const QString& name)
    {
        bool opened = false;
        walk.run(name + QStringLiteral(" (opened)"), [&] { opened = openRegisteredWindow(name); });
        if (!opened)
            return;
        // A window that refuses to open says why.
        if (!shownWindow(name) && !walk.lastShowedABox())
            ADD_FAILURE() << name.toStdString() << " neither opens nor says why";
        QWidget* w = shownWindow(name);
        if (!w)
            return;
        walk.collectCaptions(w);
        clickEach(walk, name, name, buttonsOf(w), [&]() -> QWidget* { return openRegisteredWindow(name) ? shownWindow(name) : nullptr; });
        closeAll();
        main()->Form_Activate();
    }

    // The tip window: every part by its function button, and the buttons each part shows.
    void walkTipWindow(DeadEndWalk& walk, const QString& tip)
    {
        const QString name = QStringLiteral("frm3TippErstellung");
        int part = 0;
        const auto open = [&]() -> frm3TippErstellung* {
            g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + tip;
            main()->MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), true);
            kvtest::processEvents();
            auto* w = static_cast<frm3TippErstellung*>(shownWindow(name));
            if (w && part > 0)
                w->cmdProgrammfunktion(part)->click();
            return w;
        };
        walk.run(name + u' ' + tip, [&] { open(); });
        auto* w = static_cast<frm3TippErstellung*>(shownWindow(name));
        if (!w)
            return;
        walk.collectCaptions(w);
        for (part = 0; part <= 8; ++part) {
            if (!shownWindow(name)) {
                closeAll();
                walk.run(name + u' ' + tip + QStringLiteral(" (opened again)"), [&] { open(); });
            }
            w = static_cast<frm3TippErstellung*>(shownWindow(name));
            if (!w)
                return;
            QPushButton* partButton = w->cmdProgrammfunktion(part);
            walk.run(QStringLiteral("%1 '%2'").arg(name, partButton->text()), [&] { partButton->click(); });
            walk.collectCaptions(w);
            QStringList buttons;
            for (const QString& b : buttonsOf(w))
                if (!b.startsWith(QLatin1String("cmdProgrammfunktion")))
                    buttons << b;
            clickEach(walk, name, QStringLiteral("%1 %2").arg(name).arg(part), buttons, open);
        }
        // The print menu beside the function buttons.
        part = 0;
        clickEach(walk, name, name, {QStringLiteral("cmdProgrammfunktion_9_Menü")}, open);
        closeAll();
        main()->Form_Activate();
    }

    void walkEverything(const QString& tip)
    {
        DeadEndWalk walk;
        walk.collectCaptions(main());
        walkTipWindow(walk, tip);
        for (const QString& name : registeredWindows()) {
            if (name == QLatin1String("frm3TippErstellung"))
                continue;
            walkWindow(walk, name);
        }
        walkMainMenu(walk);
        const QStringList found = walk.deadEnds();
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    }

    kvtest::FixedClock clock_{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))}; // a Saturday of week 11
    QTemporaryDir fakeHome_;
    QByteArray home_;
    kvtest::TempProgramFolder folder_;
    std::unique_ptr<kvtest::StartedProgram> program_;
};

TEST_F(DeadEnd, FreshProgramFolder)
{
    start();
    walkEverything(QStringLiteral("2026-11 PROBE.TIPP"));
}

TEST_F(DeadEnd, FolderWithAWeek)
{
    start();
    makeWeek();
    walkEverything(QStringLiteral("WOCHE11.TIPP"));
}

} // namespace deadend
