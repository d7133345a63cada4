// The controller's sounds, random numbers and the screen-size action.
#include "AppDelegate.h"

#include "shell/Bundle.h"
#include "toolkit/Sounds.h"

#include <QLineEdit>

void AppDelegate::playSound(const QString &name, const QString &type)
{
    // The full file name is kept beside the path: "bell" with "wav" gives "bell.wav", while an
    // empty type adds no trailing dot.
    const QString lookedFor = type.isEmpty() ? name : name + QLatin1Char('.') + type;
    toolkit::playSoundFile(shell::bundleResourcePath(name, type), lookedFor);
}

QString AppDelegate::getRandomNum(qint64 count)
{
    return toolkit::getRandomNum(count);
}

qint64 AppDelegate::genRandom(qint64 lowest, qint64 bound)
{
    return toolkit::genRandom(lowest, bound);
}

void AppDelegate::temp1Clicked(QObject *sender)
{
    Q_UNUSED(sender);
    // Without the display field there is nowhere to write, so the click does nothing.
    if (displayField1)
        displayField1->setText(toolkit::screenSizeText(getScreensize(true)));
}
