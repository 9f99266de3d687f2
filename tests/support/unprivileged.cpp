/*
 * Calls fn directly unless root, else in a child that drops its group first, since setuid forfeits
 * that right.
 */
#include "support/unprivileged.h"

#include "support/child_process.h"

#include <unistd.h>

std::string run_unprivileged(const std::function<std::string()>& fn)
{
    if (geteuid() != 0)
        return fn();
    return run_in_child([&] {
        const uid_t nobody = 65534;
        return setgid(nobody) == 0 && setuid(nobody) == 0 ? fn() : std::string("cannot drop root");
    });
}
