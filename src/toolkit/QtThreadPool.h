#pragma once

// Qt's own thread pool: Qt's painting and its image conversions and scalings split large work
// into parts for it and wait for them. A thread the pool cannot start (the system's limit of
// processes reached) keeps its part forever, and so the wait, the event loop and the end of the
// program with it; unlike the program's worker pool, Qt's pool cannot do without it.
namespace toolkit {

// Starts the threads Qt's pool will ever have now, while they can be had, keeps them for the
// process and lets the pool start no others later, when the system's limit of processes (or
// the user's other processes) may leave none: a thread a core, as Qt would have, or under a
// tight limit a share of what it leaves (at least one). A line is logged when not all came.
// Call once at start, before the application object and before anything paints.
void prepareQtThreadPool();

} // namespace toolkit
