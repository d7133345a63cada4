/*
 * Builds the fixed addresses of the two help pages; opening them is left to the caller.
 */
#include "shell/HelpPages.h"

namespace shell {

QUrl supportPage()
{
    return QUrl(QStringLiteral("https://pointershot.example.org/support/"));
}

QUrl userGuidePage()
{
    return QUrl(QStringLiteral("https://pointershot.example.org/guide/"));
}

} // namespace shell
