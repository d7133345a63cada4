#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

// Finds the interface files' objects by object name for the controller's outlets. A name that
// no loaded object has, or an object of another class than the outlet's, is recorded as an
// error naming the outlet; the outlet then stays null and the start-up stops.
namespace shell {

class OutletBinder
{
public:
    explicit OutletBinder(QList<QObject *> roots) : m_roots(std::move(roots)) { }

    template<class T>
    void bind(const char *name, T *&outlet)
    {
        outlet = nullptr;
        QObject *object = find(QLatin1String(name));
        if (!object) {
            m_errors << QStringLiteral("outlet %1 is missing from the interface files")
                            .arg(QLatin1String(name));
            return;
        }
        outlet = qobject_cast<T *>(object);
        if (!outlet) {
            m_errors << QStringLiteral("outlet %1 is a %2, expected a %3")
                            .arg(QLatin1String(name),
                                 QLatin1String(object->metaObject()->className()),
                                 QLatin1String(T::staticMetaObject.className()));
        }
    }

    QStringList errors() const { return m_errors; }

private:
    QObject *find(const QString &name) const;

    QList<QObject *> m_roots;
    QStringList m_errors;
};

} // namespace shell
