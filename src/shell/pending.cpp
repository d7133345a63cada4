// Members that are declared but not written yet, so that the application links while each
// subsystem is built. Each owner replaces its stubs by the real definitions (and deletes them
// here in the same step).
#include "AppDelegate.h"

#include <QMainWindow>

#include "shell/Bundle.h"

// ----- toolkit (utility toolkit) -----

// ----- store (settings store) -----

// ----- capture (capture and composition) -----


// ----- shell (application shell) -----

