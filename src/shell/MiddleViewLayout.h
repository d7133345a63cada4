#pragma once

// The middle column of the main window is centred in the room that the left and right columns
// leave in their parent (the left column at the parent's left edge, the right one at its right
// edge).
namespace shell {

// x of the middle view in its parent: left + (room - middle) / 2 with room = parent - left -
// right. It keeps its fraction and may fall left of the left column when the room is narrower
// than the middle view.
double middleViewX(double parentWidth, double leftWidth, double rightWidth, double middleWidth);

} // namespace shell
