#pragma once

#include <QList>

#include "shell/TextRows.h"

class AppDelegate;

// The fixed text tables of the start-up, each in the order the texts are set: the 88 menu
// titles, the 65 control texts and the 4 tool tips.
namespace shell {

QList<TextRow> menuTitleRows(const AppDelegate &delegate);
QList<TextRow> controlTextRows(const AppDelegate &delegate);
QList<TextRow> toolTipRows(const AppDelegate &delegate);

} // namespace shell
