/*
 * Connects controls to controller slots by name at run time. bindActions() walks each root and its
 * descendants, turns the "action" property into a slot signature, picks the control's signal with
 * userSignalOf() and joins the two through an ActionRelay. A control that cannot be bound adds a
 * line to the returned errors, and the walk goes on.
 */
#include "shell/ActionBinder.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaMethod>

namespace shell {

namespace {

// Forwards one user signal to one controller slot with the control as its argument.
class ActionRelay : public QObject
{
    Q_OBJECT

public:
    // The control becomes the relay's parent, so the relay and its connection go away with it. The
    // controller is held as a plain pointer and has to outlive the controls' signals.
    ActionRelay(QObject *control, QObject *controller, QMetaMethod slot)
        : QObject(control), m_control(control), m_controller(controller), m_slot(slot)
    {
    }

public slots:
    // The signal's own arguments are dropped here; the slot gets the control instead. The
    // invocation is direct, so any queueing happens between the signal and this relay.
    void fire() { m_slot.invoke(m_controller, Qt::DirectConnection, Q_ARG(QObject *, m_control)); }

private:
    QObject *m_control;
    QObject *m_controller;
    QMetaMethod m_slot;
};

struct UserSignal
{
    QByteArray signature;
    Qt::ConnectionType type = Qt::DirectConnection;
};

UserSignal userSignalOf(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    // Class info is looked at first, so a class that names its own signal overrides the choice by
    // base type below.
    const int info = meta->indexOfClassInfo("userSignal");
    if (info >= 0)
        return {meta->classInfo(info).value()};
    if (qobject_cast<const QAction *>(object))
        return {"triggered(bool)"};
    if (qobject_cast<const QAbstractButton *>(object))
        return {"clicked(bool)"};
    if (qobject_cast<const QComboBox *>(object))
        return {"activated(int)"};
    if (qobject_cast<const QAbstractSlider *>(object))
        return {"actionTriggered(int)", Qt::QueuedConnection};
    if (qobject_cast<const QLineEdit *>(object))
        return {"textEdited(QString)"};
    // An empty signature marks an object without a user signal, which bindActions() reports.
    return {};
}

QString describe(const QObject *object)
{
    return QStringLiteral("%1 (%2)").arg(object->objectName(),
                                         QLatin1String(object->metaObject()->className()));
}

} // namespace

QString slotNameForSelector(const QString &selector)
{
    return selector.split(QLatin1Char(':'), Qt::SkipEmptyParts).join(QLatin1Char('_'));
}

QStringList bindActions(const QList<QObject *> &roots, QObject *controller)
{
    QStringList errors;
    const QMetaObject *controllerMeta = controller->metaObject();
    for (QObject *root : roots) {
        QList<QObject *> objects = root->findChildren<QObject *>();
        objects.prepend(root);
        for (QObject *object : objects) {
            const QVariant action = object->property("action");
            if (!action.isValid())
                continue;
            const QString selector = action.toString();
            // Qt looks slots up by normalized signature, with no spaces: "takeScreenshot:" becomes
            // "takeScreenshot(QObject*)". An empty selector leaves just "(QObject*)", matches
            // nothing and is reported.
            const QByteArray slotSignature
                = (slotNameForSelector(selector) + QStringLiteral("(QObject*)")).toLatin1();
            const int slotIndex = controllerMeta->indexOfSlot(slotSignature.constData());
            if (slotIndex < 0) {
                errors << QStringLiteral("action %1 of %2 names no controller slot %3")
                              .arg(selector, describe(object), QString::fromLatin1(slotSignature));
                continue;
            }
            const UserSignal signal = userSignalOf(object);
            const int signalIndex = signal.signature.isEmpty()
                ? -1
                : object->metaObject()->indexOfSignal(signal.signature.constData());
            if (signalIndex < 0) {
                errors << QStringLiteral("action %1 sits on %2, which has no user signal")
                              .arg(selector, describe(object));
                continue;
            }
            auto *relay = new ActionRelay(object, controller, controllerMeta->method(slotIndex));
            // Both ends are known only as meta-methods, so this overload is used. fire() takes no
            // arguments, which makes it compatible with every signal signature.
            QObject::connect(
                object, object->metaObject()->method(signalIndex), relay,
                relay->metaObject()->method(relay->metaObject()->indexOfSlot("fire()")),
                signal.type);
        }
    }
    return errors;
}

} // namespace shell

#include "ActionBinder.moc"
