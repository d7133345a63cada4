#pragma once

#include <functional>

class QWidget;

namespace views {

// Runs awake once, when the view is first shown: an interface file's views take their frames
// from the layout, which only gives them their sizes as their window is shown.
void wakeWhenLaidOut(QWidget *view, std::function<void()> awake);

} // namespace views
