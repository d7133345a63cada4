#pragma once

#include <QList>

class QWidget;

// The program's own view classes that the interface files name, with a maker for each, for the
// interface loader's class registry.
namespace views {

struct ViewClass
{
    const char *name;
    QWidget *(*make)(QWidget *parent);
};

QList<ViewClass> programViewClasses();

} // namespace views
