#pragma once

#include <QString>

#include <functional>
#include <optional>

// Where a screenshot is written: the format of the main window's format pop-up, the quality
// factor of its quality pop-up, and the file name in the destination folder, numbered so that
// no earlier shot is replaced.
namespace capture {

// A row of the main window's format pop-up (0 BMP, 1 GIF, 2 JPEG, 3 JPEG 2000, 4 PNG, 5 TIFF).
struct ShotFormat
{
    QString extension; // "bmp" ... "tif"
    qint64 code = 0; // the image writer's format code, index + 1
    bool lossy = false; // JPEG and JPEG 2000 take the quality factor; the others are written at 1.0
};

// The format of a pop-up index; nothing outside 0 to 5.
std::optional<ShotFormat> shotFormat(int formatIndex);

// The quality factor of item k of the quality pop-up ("100%" down to "5%"): (100 - 5k) / 100,
// exact for every item; 1.0 for an index outside 0 to 19.
double qualityFactor(int qualityIndex);

// The factor handed to the image writer: the quality factor for the two JPEG formats, 1.0 for
// the others.
double writtenQuality(const ShotFormat &format, int qualityIndex);

// The name of a shot: folder, base name and extension; number 0 is B.E, number i >= 1 is
// B_001.E ... B_099.E, B_100.E ... B_999.E, B_1000.E and so on.
struct ShotName
{
    QString folder;
    QString base;
    QString extension;

    QString fileName(qint64 number) const;
    QString path(qint64 number) const;
};

// The number part of a numbered name: at least three digits ("001", "099", "100", "1000").
QString shotNumberText(qint64 number);

// The first number, from 0 (or from 1 when always numbering), whose path does not exist.
qint64 firstFreeNumber(const ShotName &name, bool alwaysNumber,
                       const std::function<bool(const QString &)> &exists);

// Renames from to to unless to exists; never replaces a file, even one made a moment before.
// False with errno set (EEXIST when the name is taken).
bool renameNoReplace(const QString &from, const QString &to);

// The outcome of publishing a finished file under a numbered name.
struct PublishResult
{
    QString path; // the name the file has now; empty when it was not published
    QString error; // why not, for the log
    bool ok() const { return !path.isEmpty(); }
};

// Gives the finished file at tempPath the first free name from number on, without ever
// replacing a file: a name that was taken meanwhile makes the search go on to the next number.
// On failure the temporary file is removed.
PublishResult publishNumbered(const QString &tempPath, const ShotName &name, qint64 number);

} // namespace capture
