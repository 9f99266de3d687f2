// Runs a piece of a test in a child process, so that what it changes in the process (allocator settings,
// user id) stays there: its result text comes back through a pipe.
#pragma once

#include <functional>
#include <string>

// The text fn returns in a forked child; "child failed" when the child ends without sending it all.
std::string run_in_child(const std::function<std::string()>& fn);
