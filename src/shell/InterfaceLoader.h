#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUiLoader>

class QObject;

// Loading the interface files: widgets of the program's own classes are made by class name
// from a registry that each subsystem can add to (the stock loader would silently make a plain
// QWidget for them).
namespace shell {

using ViewMaker = QWidget *(*)(QWidget *parent);

// Adds (or replaces) the maker of a program view class.
void registerViewClass(const QString &className, ViewMaker make);
QStringList registeredViewClasses();

class InterfaceLoader : public QUiLoader
{
public:
    explicit InterfaceLoader(QObject *parent = nullptr);

    QWidget *createWidget(const QString &className, QWidget *parent = nullptr,
                          const QString &name = QString()) override;

    // Loads one interface file (a resource or file path) as a new top-level widget tree.
    // On failure returns null and appends the reason to errors.
    QWidget *loadInterface(const QString &path, QStringList &errors);
};

} // namespace shell
