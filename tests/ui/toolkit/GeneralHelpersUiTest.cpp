#include "AppDelegate.h"
#include "TestSupport.h"

#include <QLineEdit>

#include <gtest/gtest.h>

// The controller's helpers that reach the interface and the bundle, on two screens of which the
// second (1000 x 700 points) is the last.
class GeneralHelpers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::freshDataHome();
        const QStringList errors = d.loadInterface();
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }
    AppDelegate d;
};

TEST_F(GeneralHelpers, theScreenSizeActionShowsTheLastScreensWholeFrame)
{
    d.displayField1->clear();
    d.temp1Clicked(nullptr);
    EXPECT_EQ(d.displayField1->text(), QStringLiteral("1000 x 700"));
}

TEST_F(GeneralHelpers, aSoundTheBundleLacksIsLoggedByName)
{
    testing::internal::CaptureStderr();
    d.playSound(QStringLiteral("NoSuchSound"), QStringLiteral("aiff"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("error, file not found: NoSuchSound.aiff"), std::string::npos) << log;
}
