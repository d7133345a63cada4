#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

// Files written whole: the old file stays as it was unless every new byte reached the disk.
namespace platform {

// Why a file was not written.
enum class WriteFailure {
    None,
    NoSpace, // the disk or the user's quota is full
    NoPermission, // the folder may not be written to
    FolderMissing, // the folder, or one above it, does not exist
    FileTooLarge, // the file would pass the file-size limit
    PictureTooLarge, // the picture is larger than the format can hold
    EncoderFailed, // the encoder could not make the file
    Other, // any other system error
};

// The outcome of a write: nothing wrong, or why not, with the system's own text.
struct WriteResult
{
    WriteFailure failure = WriteFailure::None;
    QString detail; // the system error's text, or the encoder's message

    bool ok() const { return failure == WriteFailure::None; }
    explicit operator bool() const { return ok(); }

    static WriteResult failed(WriteFailure failure, const QString &detail);
    // The failure an errno value stands for, with its text.
    static WriteResult ofErrno(int error);
};

// A short English phrase for the log: "no space left on the disk", "no permission to write in
// the folder", …
QString failureText(WriteFailure failure);

// "<phrase> (<detail>)", or the phrase alone when the detail adds nothing.
QString describe(const WriteResult &result);

// Gives the finished hidden file at temporary its name, in place of the rename over the path:
// a numbered name that no file has, say. Why not, when it could not. The file is then a new one
// in the path's folder: whatever stands at the path itself is left out of the write.
using PlaceFile = std::function<WriteResult(const QString &temporary)>;

// Writes the bytes as the whole file at the path. They go to a hidden file beside it
// (".<name>.<process id>-<16 hex digits>.part"), locked until it has its name, which is flushed
// to the disk and then renamed over the path (or given its name by place), so the folder's
// rights decide, as for any rename: an existing read-only file is replaced and keeps its
// permission bits. A symbolic link at the path is followed. Anything short of every byte
// written and the file placed leaves the old file whole and no hidden file behind. The caller
// reports the result. First it removes, with a log line each, the hidden files of that form in
// the folder that killed writes left (and those of earlier versions' shots): this user's, of a
// process that no longer runs, held by none.
WriteResult writeWholeFile(const QString &path, QByteArrayView bytes, const PlaceFile &place = {});

// A file-size limit (ulimit -f) makes the kernel end the process on the write that passes it.
// Ignored, the write fails with EFBIG and is reported. The writer above calls it each time;
// the program calls it at start for every other write (the settings database's among them).
void ignoreFileSizeSignal();

// The step of a write that a ScopedWriteFault fails.
enum class WriteStep {
    Write, // the bytes, after the count taken
    Sync, // the flush to the disk, once every byte is written
    Close, // the close, once the bytes are flushed
};

// For tests: while one lives, the writes above take only so many more bytes and then fail with
// the error, as a full disk does; a negative count fails the temporary file's creation. With
// error 0 the write waits there instead, until the process is ended. At Sync or Close every
// byte is written and that step fails with the error instead, as a network file system or a
// failing disk reports it.
class ScopedWriteFault
{
public:
    ScopedWriteFault(qint64 bytesTaken, int error, WriteStep step = WriteStep::Write);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault &) = delete;
    ScopedWriteFault &operator=(const ScopedWriteFault &) = delete;
};

} // namespace platform
