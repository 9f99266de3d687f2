// Runs a piece of a test as a user without special rights, so that file permissions apply even when the
// suite runs as root: in a child process that gives up root, its result text sent back through a pipe.
#pragma once

#include <functional>
#include <string>

// The text fn returns; fn runs in this process when it has no root rights, else in a child as "nobody".
std::string run_unprivileged(const std::function<std::string()>& fn);
