#include "shell/Localized.h"

#include "shell/Bundle.h"
#include "shell/StringTable.h"

QString localized(const QString &key)
{
    static const shell::StringTable table = [] {
        shell::initBundle();
        return shell::loadStringTables(QStringLiteral(":/strings"), QLocale::system());
    }();
    // A key the table lacks is shown as the key itself, so a missing text is visible, not blank.
    return table.value(key, key);
}
