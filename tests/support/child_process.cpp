/*
 * Forks, runs the given function in the child and passes its text back through a pipe, with the
 * exit status telling whether all of it was sent.
 */
#include "support/child_process.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

std::string run_in_child(const std::function<std::string()>& fn)
{
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0)
        return "pipe failed";
    // Output still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(stdout);
    pid_t child = fork();
    if (child < 0) {
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        return "fork failed";
    }
    if (child == 0) {
        close(pipe_fds[0]);
        const std::string text = fn();
        ssize_t written = write(pipe_fds[1], text.data(), text.size());
        // Skips exit handlers and static destructors, which belong to the parent.
        _exit(written == ssize_t(text.size()) ? 0 : 1);
    }
    // While the parent holds a write end, read would never report the end of the text.
    close(pipe_fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(pipe_fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "child failed";
}
