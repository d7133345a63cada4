/*
 * Searches the roots in list order, each root before its descendants, so the first match wins when
 * a name repeats.
 */
#include "shell/OutletBinder.h"

namespace shell {

QObject *OutletBinder::find(const QString &name) const
{
    for (QObject *root : m_roots) {
        if (root->objectName() == name)
            return root;
        if (QObject *child = root->findChild<QObject *>(name))
            return child;
    }
    return nullptr;
}

} // namespace shell
