/*
 * Picks the delay from two menu ticks, tested in order so that the shorter delay wins.
 */
#include "shell/ReloadDelay.h"

namespace shell {

ReloadDelay reloadDelay(bool nowTicked, bool fiveSecondsTicked)
{
    if (nowTicked)
        return ReloadDelay::Now;
    if (fiveSecondsTicked)
        return ReloadDelay::FiveSeconds;
    return ReloadDelay::TenSeconds;
}

} // namespace shell
