#pragma once

#include <functional>

class QWidget;

namespace shell {

// Runs then once what the window has still to paint is on the screen: after its first expose
// when it is shown but not on the screen yet, then with its layouts carried out, painted and the
// display server through with every request sent so far. A hidden window has nothing to wait
// for. then always runs from the event loop, and not at all once the window is gone.
void afterWindowPainted(QWidget *window, std::function<void()> then);

} // namespace shell
