#pragma once
// Runs a body in a forked child, so that a test can kill a writer at a chosen step (the body
// calls _exit there) and look at what it left.
#include <sys/wait.h>
#include <unistd.h>

namespace kvtest {

// The child's exit code (128 + signal when killed).
template <class Body>
int inChild(Body body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int code = body();
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace kvtest
