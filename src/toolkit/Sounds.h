#pragma once

#include <QSizeF>
#include <QString>

// System sounds, random numbers and the screen size text.
namespace toolkit {

// Where a sound file is played.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // Starts playing the file on disk once and returns without waiting for it; false when it
    // cannot be started.
    virtual bool play(const QString &filePath) = 0;
};

// The desktop's event sounds (libcanberra). Without a sound device nothing is heard: the
// failure is logged and nothing waits for it.
SoundOutput &systemSoundOutput();

// Plays a sound file once, without waiting. A file among the bundle's resources is first
// copied to a file on disk that lives as long as the process. A missing file logs "error, file
// not found: <path>" (the empty path stands for a file the bundle does not hold, logged under
// lookedFor). True when the file is there.
bool playSoundFile(const QString &path, const QString &lookedFor,
                   SoundOutput &output = systemSoundOutput());

// A text of count random digits, each from 0 to 8; "" for a count below 1 or too long a text.
QString getRandomNum(qint64 count);
// A random whole number from lowest up to bound - 1, drawn as a 32-bit random number's remainder
// by the bound, drawn again while below lowest. When no remainder can reach lowest (bound 0,
// or lowest beyond every remainder), lowest itself, logged.
qint64 genRandom(qint64 lowest, qint64 bound);

// "%0.0f x %0.0f" of width and height.
QString screenSizeText(QSizeF size);

} // namespace toolkit
