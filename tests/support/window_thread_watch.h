#pragma once
// A watch on the window thread for the tests that use the program as a person does: a single
// event whose handling keeps the thread from its event loop for longer than a person accepts
// without a sign (100 ms of the thread's own time) is a finding, unless the program's progress
// display ("progBar" of a window, the main window's wait notice "cmdTmpHinweis") is shown
// meanwhile. Serving events inside a handler (a modal window's loop, a long run's turns)
// starts the count anew.
#include <QApplication>
#include <QStringList>

namespace kvtest {

// The application object of the test binaries: every event passes a running watch.
class TestApplication : public QApplication {
public:
    TestApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

class WindowThreadWatch {
public:
    // Watches from now until the destructor; one watch at a time.
    WindowThreadWatch();
    ~WindowThreadWatch();
    WindowThreadWatch(const WindowThreadWatch&) = delete;
    WindowThreadWatch& operator=(const WindowThreadWatch&) = delete;

    // Events to that receiver are the test's own doing (a person's step), not the program's;
    // the program's handlers they reach are watched still.
    void excuse(const QObject* receiver);

    // The handlers that kept the thread too long (receiver, event, time), each once, and not
    // those allowed; taking them empties the list.
    QStringList takeFindings();

    // The thread's time an event may take without a progress display shown.
    static int limitMs();
    // For the watch's own test: the limit as on a machine with that load per core, not the
    // load of the moment a handler ends, which the suite running alongside changes; 0 reads
    // the machine again.
    static void assumeLoadPerCore(double perCore);

    struct State; // what the application's events report to

private:
    State* state_;
};

} // namespace kvtest
