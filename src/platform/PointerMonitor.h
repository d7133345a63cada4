#pragma once

#include <QObject>
#include <QPointF>
#include <memory>

namespace platform {

// The global pointer monitor: reports where the pointer goes while it moves (or drags) outside
// this application's own windows, in global points with the origin at the bottom left of the
// primary screen (see Screens.h). Listens to XInput 2 raw motion on the root window of its own
// X connection, read on the Qt event loop. Without an X display, or when Qt does not run on
// xcb, it stays inactive and never fires.
class PointerMonitor : public QObject
{
    Q_OBJECT

public:
    explicit PointerMonitor(QObject *parent = nullptr);
    ~PointerMonitor() override;

    bool isActive() const;

signals:
    void positionChanged(QPointF bottomLeftGlobal);

private:
    void readEvents();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace platform
