/*
 * Disables a list of menu items and later gives them their recorded states back. An item's
 * position in the list is also its position in the record, so the list stays fixed after
 * construction. Changes reach the record through setItemEnabled or through each action's
 * enabledChanged signal, while the applying flag marks the changes this class makes itself.
 */
#include "shell/MenuFreeze.h"

#include <QAction>

MenuFreeze::MenuFreeze(QList<QAction *> frozenItems, QObject *parent) : QObject(parent)
{
    for (QAction *item : frozenItems)
        items << item;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i))
            connect(items.at(i), &QAction::enabledChanged, this,
                    [this, i](bool enabled) { itemChanged(i, enabled); });
    }
}

void MenuFreeze::freeze()
{
    if (depth++ > 0)
        return;
    QStringList recorded;
    // A deleted item is recorded as "0", which keeps the later positions in step.
    for (const QPointer<QAction> &item : std::as_const(items))
        recorded << ((item && item->isEnabled()) ? QStringLiteral("1") : QStringLiteral("0"));
    states = recorded;
    setAll(QList<bool>(items.size(), false));
}

void MenuFreeze::restore()
{
    if (states.isEmpty())
        return;
    if (depth > 0 && --depth > 0)
        return;
    QList<bool> enabled;
    for (const QString &state : std::as_const(states))
        enabled << (state == QLatin1String("1"));
    setAll(enabled);
}

void MenuFreeze::setItemEnabled(QAction *item, bool enabled)
{
    if (!item)
        return;
    const qsizetype position = items.indexOf(item);
    // Only the record changes here, so the item does not flicker on in the menu.
    if (depth > 0 && position >= 0 && position < states.size()) {
        states[position] = enabled ? QStringLiteral("1") : QStringLiteral("0");
        return;
    }
    item->setEnabled(enabled);
}

void MenuFreeze::itemChanged(qsizetype position, bool enabled)
{
    // Without the applying check, the freeze's own disabling would overwrite the record with "0"
    // for the items it turns off.
    if (applying || depth == 0 || position >= states.size())
        return;
    states[position] = enabled ? QStringLiteral("1") : QStringLiteral("0");
    if (enabled && items.at(position)) {
        applying = true;
        items.at(position)->setEnabled(false);
        applying = false;
    }
}

void MenuFreeze::setAll(const QList<bool> &enabled)
{
    applying = true;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i))
            items.at(i)->setEnabled(enabled.at(i));
    }
    applying = false;
}
