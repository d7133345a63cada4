#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QTimer>

#include <chrono>
#include <functional>

namespace capture {

// Gives back what only large shots needed once the program has been idle for a while after a
// shot or a preview. During a run of shots the memory stays: the frames and the C library's
// free blocks make the next shot fast. The sizes of the frames the preview takes again are
// kept through the give-back, so the next preview is as fast as ever.
class IdleMemoryRelease : public QObject
{
public:
    using Release = std::function<void(const QList<QSize> &keptFrames)>;

    IdleMemoryRelease(std::chrono::milliseconds quiet, Release release, QObject *parent = nullptr);

    // The pixel sizes of the frames the preview uses, kept at the next give-back.
    void keepFrames(const QList<QSize> &sizes);
    // After each shot or preview: the give-back comes once the quiet time has passed from now.
    void restart();
    bool isPending() const;

private:
    QTimer m_timer;
    QList<QSize> m_kept;
    Release m_release;
};

// How long the program is idle before the give-back: longer than the gap between shots taken
// one after the other, short beside the time a user leaves it idle.
inline constexpr std::chrono::milliseconds kIdleMemoryReleaseDelay {3000};

// The process's give-back: the frame pool's free frames of other sizes than the kept ones, then
// the C library's free memory.
void releaseLargeShotMemory(const QList<QSize> &keptFrames);

} // namespace capture
