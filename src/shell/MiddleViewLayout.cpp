/*
 * Centres one column between two others: widths 200 and 300 in a parent of 1000 leave 500, so a
 * 400 wide column starts at 250.
 */
#include "shell/MiddleViewLayout.h"

namespace shell {

double middleViewX(double parentWidth, double leftWidth, double rightWidth, double middleWidth)
{
    const double room = parentWidth - leftWidth - rightWidth;
    return leftWidth + (room - middleWidth) / 2;
}

} // namespace shell
