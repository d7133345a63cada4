// The controller's desktop picture.
#include "AppDelegate.h"

#include "toolkit/DesktopPicture.h"

std::optional<QString> AppDelegate::getCurrentDesktop()
{
    return toolkit::currentDesktopPicture();
}
