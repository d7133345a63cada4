// Picture files with any bytes, through every reader the image-size and resolution members use.
#include "FuzzLog.h"
#include "FuzzScratch.h"

#include "toolkit/ImageReader.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzing::silenceLog();
    // The image format plugins are found through the application object.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzing::writeScratchFile(QStringLiteral("picture"), data, size);
    (void)toolkit::imageFileSize(path);
    (void)toolkit::pictureOfFile(path);
    (void)toolkit::imageResolution(path);
    return 0;
}
