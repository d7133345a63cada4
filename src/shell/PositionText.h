#pragma once

#include <QPointF>
#include <QString>

// Numbers shown to the user, written as printf would in the C locale whatever the process
// locale says (Qt sets it from the environment, which would turn "12.5" into "12,5").
namespace shell {

// The pointer position label: "%0.1f x %0.1f", x first.
QString pointerPositionText(QPointF location);

} // namespace shell
