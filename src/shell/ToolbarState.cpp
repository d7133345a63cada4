/*
 * Gives the toolbar's starting flags as text entries indexed by tag, and reads one entry back as
 * enabled or disabled.
 */
#include "shell/ToolbarState.h"

#include "store/StoredNumbers.h"

namespace shell {

QStringList initialToolbarState()
{
    return {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")};
}

bool toolbarItemEnabled(const QStringList &state, qint64 tag)
{
    if (tag < 0 || tag >= state.size())
        return true;
    return store::leadingInt(state.at(tag)) != 0;
}

} // namespace shell
