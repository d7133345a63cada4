#pragma once

class AppDelegate;

namespace capture {

// Shows the marker window with its centre on the typed point, fully opaque and shaped to the
// crosshair: without a compositing manager the see-through rest of the window shows black.
// The open flag and the Marker menu items are the caller's.
void showMarkerWindow(AppDelegate &controller);

} // namespace capture
