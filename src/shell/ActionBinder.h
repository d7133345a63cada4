#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QObject;

// Wires the interface files' actions: every object whose entry carries the dynamic property
// "action" (a selector such as "takeScreenshot:") is connected, on its user-only signal, to
// the controller slot of that name taking the sender: takeScreenshot(QObject*). Programmatic
// changes never fire an action because only user signals are used:
//   QAction triggered, button clicked, combo box activated, line edit textEdited, slider
//   actionTriggered (queued, so the slot sees the new value), or the signal a class names in
//   its "userSignal" class info (the colour well's colorChosen).
namespace shell {

// "takeScreenshot:" -> "takeScreenshot"; "endOfAlert::contextInfo10:" ->
// "endOfAlert_contextInfo10". Empty for an empty selector.
QString slotNameForSelector(const QString &selector);

// Connects every action under the roots; returns one error per action that names no slot of
// the controller or sits on an object with no user signal.
QStringList bindActions(const QList<QObject *> &roots, QObject *controller);

} // namespace shell
