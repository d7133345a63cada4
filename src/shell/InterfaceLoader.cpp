/*
 * Builds widget trees from interface files. QUiLoader calls the overridden createWidget for the
 * widgets it meets while loading, and that looks the class name up in one process-wide registry,
 * so view classes must be registered before a file that uses them is loaded.
 */
#include "shell/InterfaceLoader.h"

#include <QFile>
#include <QHash>
#include <QWidget>

namespace shell {

namespace {
QHash<QString, ViewMaker> &viewRegistry()
{
    // Created on first use, so a registration made while other globals are still being initialised
    // finds it ready.
    static QHash<QString, ViewMaker> registry;
    return registry;
}
} // namespace

void registerViewClass(const QString &className, ViewMaker make)
{
    viewRegistry().insert(className, make);
}

QStringList registeredViewClasses()
{
    return viewRegistry().keys();
}

InterfaceLoader::InterfaceLoader(QObject *parent) : QUiLoader(parent) { }

QWidget *InterfaceLoader::createWidget(const QString &className, QWidget *parent,
                                       const QString &name)
{
    // An unregistered name gives a null maker, which sends stock classes to QUiLoader below.
    const ViewMaker make = viewRegistry().value(className);
    if (!make)
        return QUiLoader::createWidget(className, parent, name);
    QWidget *widget = make(parent);
    // The maker gets only the parent, so the name is set here; OutletBinder finds objects by it.
    widget->setObjectName(name);
    return widget;
}

QWidget *InterfaceLoader::loadInterface(const QString &path, QStringList &errors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors << QStringLiteral("interface file %1 is missing").arg(path);
        return nullptr;
    }
    QWidget *root = load(&file, nullptr);
    if (!root) {
        errors << QStringLiteral("interface file %1 cannot be loaded: %2").arg(path, errorString());
        return nullptr;
    }
    return root;
}

} // namespace shell
