/*
 * Builds the item lists for the main window's choices. Order matters as much as wording, because a
 * choice is read back by its index; an item inserted in the middle shifts the meaning of those
 * after it.
 */
#include "shell/StartupChoices.h"

namespace shell {

QStringList glowSizeItems()
{
    return {QStringLiteral("24"),  QStringLiteral("32"),  QStringLiteral("48"),
            QStringLiteral("64"),  QStringLiteral("72"),  QStringLiteral("90"),
            QStringLiteral("120"), QStringLiteral("128"), QStringLiteral("144"),
            QStringLiteral("180"), QStringLiteral("256"), QStringLiteral("512")};
}

// Both ends are included, so last = 10 gives eleven items and each index equals its number.
QStringList wholeStepItems(int last)
{
    QStringList items;
    for (int n = 0; n <= last; ++n)
        items << QString::number(n) + QStringLiteral(".0");
    return items;
}

QStringList delayItems(const std::function<QString(const QString &)> &text)
{
    QStringList items;
    // Counts from 1, so index 0 holds the one for "delaySec1".
    for (int n = 1; n <= 30; ++n)
        items << text(QStringLiteral("delaySec%1").arg(n));
    return items;
}

QStringList formatItems()
{
    return {QStringLiteral("BMP (.bmp)"),  QStringLiteral("GIF (.gif)"),
            QStringLiteral("JPEG (.jpg)"), QStringLiteral("JPEG 2000 (.jp2)"),
            QStringLiteral("PNG (.png)"),  QStringLiteral("TIFF (.tif)")};
}

QStringList qualityItems()
{
    QStringList items;
    // Index i stands for 100 - 5 * i percent: index 3 is "85%".
    for (int percent = 100; percent >= 5; percent -= 5)
        items << QString::number(percent) + QLatin1Char('%');
    return items;
}

} // namespace shell
