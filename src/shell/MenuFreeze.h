#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;

// Keeps a fixed list of menu items disabled while a dialog, sheet, panel or timed message is up,
// and gives each its own enabled state back afterwards.
//
// Freezes nest: only the outermost freeze records the states and only the matching last restore
// applies them, so a dialog opened during a timed message does not lose the states of the first
// freeze. While frozen, an item that other code enables or disables stays disabled and the new
// state goes into the record instead, so it holds after the restore. A restore with no freeze
// since the start changes nothing; a restore when no longer frozen applies the record again.
class MenuFreeze : public QObject
{
public:
    explicit MenuFreeze(QList<QAction *> items, QObject *parent = nullptr);

    void freeze();
    void restore();
    // Sets an item's state; while frozen, an item of the list keeps disabled and the state goes
    // into the record. (Enabling an item directly while frozen is caught the same way; disabling
    // an item that the freeze has already disabled can only be seen through this call.)
    void setItemEnabled(QAction *item, bool enabled);

    bool isFrozen() const { return depth > 0; }
    int freezeDepth() const { return depth; }
    // "1"/"0" per item, in list order: the states the last restore gives; empty before the first
    // freeze.
    QStringList record() const { return states; }

private:
    void itemChanged(qsizetype position, bool enabled);
    void setAll(const QList<bool> &enabled);

    QList<QPointer<QAction>> items; // an item deleted meanwhile drops out
    QStringList states;
    int depth = 0;
    bool applying = false;
};
