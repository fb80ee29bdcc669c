// The program itself started on a desktop, as `make run` starts it: a start that ends on a
// refusal, after its message, ends with a failure code, so that the shell reports the failure.
#include "support/desktop_user.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

QByteArray property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 4096), nullptr);
    QByteArray value;
    if (reply)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

// The window the window manager lists with `title` in its name, 0 while there is none.
xcb_window_t managedWindow(xcb_connection_t* c, xcb_window_t root, const QString& title)
{
    const QByteArray list = property(c, root, atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    const auto* windows = reinterpret_cast<const xcb_window_t*>(list.constData());
    for (qsizetype i = 0; i < list.size() / qsizetype(sizeof(xcb_window_t)); ++i)
        if (QString::fromUtf8(property(c, windows[i], atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"))).contains(title))
            return windows[i];
    return 0;
}

// Closes the window as its close button in the title bar does: through the window manager.
void closeThroughWindowManager(xcb_connection_t* c, xcb_window_t root, xcb_window_t w)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = atom(c, "_NET_CLOSE_WINDOW");
    e.data.data32[1] = 2; // asked by the user's own tool
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

} // namespace

TEST(DesktopStart, AStartRefusedWithItsMessageEndsWithAFailureCode)
{
    KV_DESKTOP_ONLY();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

    // A folder for the player's files below a file: it cannot be made.
    QTemporaryDir dir;
    QFile blocking(dir.filePath(QStringLiteral("blockiert")));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KELVORA_ORDNER"), dir.filePath(QStringLiteral("blockiert/KelvoraIII")));
    // A sanitized build's leak report at the end would replace the exit code this test reads.
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KV_PROGRAM_FILE), {});
    ASSERT_TRUE(program.waitForStarted());

    const QString title = QStringLiteral("Ordner für Ihre Dateien ist kein Ordner");
    xcb_window_t box = 0;
    for (QDeadlineTimer shown(120000); !box && !shown.hasExpired() && program.state() == QProcess::Running;) {
        box = managedWindow(c, root, title);
        if (!box)
            program.waitForFinished(50); // a look at the windows again once the program had a moment
    }
    ASSERT_NE(box, 0u) << "no box \"" << title.toStdString() << "\": " << program.readAllStandardError().toStdString();
    closeThroughWindowManager(c, root, box);
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1) << program.readAllStandardError().toStdString();
}
