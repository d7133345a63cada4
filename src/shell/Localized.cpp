#include "shell/Localized.h"

#include "shell/Bundle.h"
#include "shell/StringTable.h"

QString localized(const QString &key)
{
    static const shell::StringTable table = [] {
        shell::initBundle();
        return shell::loadStringTables(QStringLiteral(":/strings"), QLocale::system());
    }();
    return table.value(key);
}
