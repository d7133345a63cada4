#include "AppDelegate.h"

#include <QWidget>

AppDelegate::AppDelegate(QObject *parent) : QObject(parent) { }

AppDelegate::~AppDelegate()
{
    // The interface files' windows belong to the controller. A sheet content that another
    // window holds at this moment goes with that window; QPointer forgets it then.
    for (const QPointer<QWidget> &window : std::as_const(loadedWindows))
        delete window.data();
}
