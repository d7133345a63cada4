/*
 * Brackets one toolkit::totalSeconds() call between two clock readings cut to whole seconds, so a
 * second ticking over mid-test still passes.
 */
#include "toolkit/TotalSeconds.h"

#include <gtest/gtest.h>

#include <QDateTime>

TEST(TotalSeconds, isTheCurrentTimeWithoutItsFraction)
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch() / 1000;
    const quint64 now = toolkit::totalSeconds();
    const qint64 after = QDateTime::currentMSecsSinceEpoch() / 1000;
    EXPECT_GE(now, quint64(before));
    EXPECT_LE(now, quint64(after));
}
