#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <functional>
#include <memory>

#include "StoreApp.h"

namespace shelltest {

// One launch on a fresh data home, with the store's dialogs answering from queues.
class ShellApp : public ::testing::Test
{
public:
    void SetUp() override { launch(); }

    void launch();

    AppDelegate &d() { return app->delegate; }
    storetest::FakeDialogs &dialogs() { return *app->dialogs; }
    bool menuFrozen() const;

    // The intervals of the preview refreshes still to come, in milliseconds.
    QList<int> pendingRefreshes();

    // Closes the main window as its close box does.
    void closeMainWindow();

    std::unique_ptr<storetest::StoreApp> app;
};

// Runs the event loop until done() holds or about three seconds have passed.
bool processUntil(const std::function<bool()> &done);

} // namespace shelltest
