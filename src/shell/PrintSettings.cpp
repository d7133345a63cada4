/*
 * Makes the printer on the first call, which therefore needs the application object to exist
 * already.
 */
#include "shell/PrintSettings.h"

#include <QPrinter>

namespace shell {

QPrinter &sharedPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

} // namespace shell
