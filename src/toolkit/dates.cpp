// The controller's clock.
#include "AppDelegate.h"

#include "toolkit/TotalSeconds.h"

quint64 AppDelegate::Totalsecs()
{
    return toolkit::totalSeconds();
}
