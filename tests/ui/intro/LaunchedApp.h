#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include "AppDelegate.h"
#include "TestSupport.h"

namespace introtest {

// One launch on a fresh data folder: the real interface files and the whole start-up.
class LaunchedApp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::freshDataHome();
        const QStringList errors = c.loadInterface();
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        c.applicationWillFinishLaunching();
        c.applicationDidFinishLaunching();
        QApplication::processEvents();
    }

    AppDelegate c;
};

} // namespace introtest
