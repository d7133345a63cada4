#pragma once

// Qt's own thread pool: Qt's painting and its image conversions and scalings split large work
// into parts for it and wait for them. A thread the pool cannot start (the system's limit of
// processes reached) keeps its part forever, and so the wait, the event loop and the end of the
// program with it; unlike the program's worker pool, Qt's pool cannot do without it.
namespace toolkit {

// Under a limit of processes that leaves little room (the user's other processes may take the
// rest at any time), starts the threads Qt's pool will ever have now, while they can be had,
// keeps them for the process and lets the pool start no others later: a share of what the limit
// leaves (at least one, at most a thread a core, as Qt would have). A line is logged when not
// all came. Where the limit leaves room the pool is left as Qt makes it. Call once at start,
// before the application object and before anything paints.
void prepareQtThreadPool();

} // namespace toolkit
