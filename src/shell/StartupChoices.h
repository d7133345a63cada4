#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The items the start-up puts into the main window's choices; each item's index is its
// position in these lists, which the capture code reads back.
namespace shell {

// The glow sizes: "24", "32", "48" ... "512".
QStringList glowSizeItems();
// "0.0", "1.0" ... up to last (the outline widths to 15, the shadow sizes to 10).
QStringList wholeStepItems(int last);
// The 30 countdown lengths, the texts of "delaySec1" to "delaySec30".
QStringList delayItems(const std::function<QString(const QString &)> &text);
// The six formats, BMP first.
QStringList formatItems();
// "100%", "95%" ... "5%".
QStringList qualityItems();

} // namespace shell
