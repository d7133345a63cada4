#pragma once

#include <QtGlobal>

#include <optional>

namespace platform {

// How many more threads this process may start under the system's limit of processes a user
// may run (which counts every thread of every process of the user): the limit less the
// threads the user runs now, when that is fewer than enough. Nothing when the limit leaves at
// least enough, or none holds (none set, or the user is root, whom it does not bind). A
// snapshot: the user's other processes change it at any time.
std::optional<int> spareThreadSlots(int enough);

// The bytes of address space the process may take (ulimit -v); nothing when no limit is set.
// Every thread takes its share of it: a stack, and a heap of its own once it allocates.
std::optional<qint64> addressSpaceLimit();

} // namespace platform
