// The desktop picture as each kind of desktop reports it, through stand-in commands on PATH and
// a Plasma configuration in a temporary folder.
#include "toolkit/DesktopPicture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <optional>

namespace {

using Answers = QMap<QString, QString>; // the arguments, joined by spaces -> what is printed

// A stand-in for a desktop's command: prints the answer for its arguments, fails for others.
void writeStandIn(const QString &folder, const QString &name, const Answers &answers,
                  const QString &extra = {})
{
    // "$*" joins the arguments with single blanks, which is why the keys are written that way. The
    // quotes around each pattern make the shell match it literally. Whatever is in extra runs
    // first, on every call.
    QString script = QStringLiteral("#!/bin/sh\n") + extra + QStringLiteral("case \"$*\" in\n");
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        QString printed = it.value();
        // Nothing can be escaped inside single quotes in sh, so an apostrophe closes the quotes,
        // adds an escaped one and opens them again: it's becomes it'\''s.
        printed.replace(QLatin1Char('\''), QLatin1String("'\\''"));
        // One arg() call fills both places in a single pass, so a "%20" within an answer is not
        // taken for another place. At run time the answer is an argument of printf, not its
        // format, so the percent sign survives there too.
        script += QStringLiteral("\"%1\") printf '%s\\n' '%2' ;;\n").arg(it.key(), printed);
    }
    // A question without an answer ends with a failure code and prints nothing.
    script += QStringLiteral("*) exit 1 ;;\nesac\n");
    QFile file(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script.toUtf8());
    file.close();
    // A file without execute permission would not be run from PATH.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// The keys have to equal the command's arguments letter by letter; a mismatch falls through to
// exit 1.
const QString gnomeBackground = QStringLiteral("get org.gnome.desktop.background picture-uri");
const QString gnomeDark = QStringLiteral("get org.gnome.desktop.background picture-uri-dark");
const QString gnomeStyle = QStringLiteral("get org.gnome.desktop.interface color-scheme");

TEST(DesktopPicture, eachDesktopIsAskedInItsOwnWay)
{
    struct Case
    {
        const char *desktops;
        const char *command;
        Answers answers;
        std::optional<QString> expected;
    };
    // Answers keep the quoting that gsettings prints, so the quotes must come off, \' must be
    // undone, and %20 in a file address must become a blank. Only local files count; a web address
    // gives nothing. Paths named "wrong" answer questions whose result must not be used on that
    // desktop. In the XFCE case workspace1 is listed first, yet the picture of workspace0 is
    // expected.
    const Case cases[] = {
        {"ubuntu:GNOME",
         "gsettings",
         {{gnomeStyle, "'default'"},
          {gnomeBackground, "'file:///usr/share/backgrounds/warty%20final.png'"},
          {gnomeDark, "'file:///pics/dark.png'"}},
         QStringLiteral("/usr/share/backgrounds/warty final.png")},
        {"GNOME",
         "gsettings",
         {{gnomeStyle, "'prefer-dark'"},
          {gnomeBackground, "'file:///pics/light.png'"},
          {gnomeDark, "'file:///pics/dark.png'"}},
         QStringLiteral("/pics/dark.png")},
        // A dark style without a dark picture shows the usual one.
        {"GNOME",
         "gsettings",
         {{gnomeStyle, "'prefer-dark'"},
          {gnomeBackground, "'file:///pics/light.png'"},
          {gnomeDark, "''"}},
         QStringLiteral("/pics/light.png")},
        {"Budgie:GNOME",
         "gsettings",
         {{gnomeBackground, "'file:///pics/budgie.jpg'"}},
         QStringLiteral("/pics/budgie.jpg")},
        {"GNOME", "gsettings", {{gnomeBackground, "''"}}, std::nullopt},
        {"GNOME",
         "gsettings",
         {{gnomeBackground, "'https://example.invalid/a.png'"}},
         std::nullopt},
        {"X-Cinnamon",
         "gsettings",
         {{"get org.cinnamon.desktop.background picture-uri", "'file:///pics/cinnamon.jpg'"},
          {gnomeBackground, "'file:///pics/wrong.jpg'"}},
         QStringLiteral("/pics/cinnamon.jpg")},
        {"MATE",
         "gsettings",
         {{"get org.mate.background picture-filename", "\"/pics/mate it's.jpg\""}},
         QStringLiteral("/pics/mate it's.jpg")},
        {"MATE",
         "gsettings",
         {{"get org.mate.background picture-filename", "'/pics/quote \\' inside.jpg'"}},
         QStringLiteral("/pics/quote ' inside.jpg")},
        {"XFCE",
         "xfconf-query",
         {{"-c xfce4-desktop -l",
           "/backdrop/screen0/monitorHDMI-1/workspace1/last-image\n"
           "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n"
           "/backdrop/screen0/monitorHDMI-1/workspace0/image-style\n"
           "/desktop-icons/style"},
          {"-c xfce4-desktop -p /backdrop/screen0/monitorHDMI-1/workspace0/last-image",
           "/usr/share/backgrounds/xfce/blue.svg"},
          {"-c xfce4-desktop -p /backdrop/screen0/monitorHDMI-1/workspace1/last-image",
           "/pics/second-workspace.png"}},
         QStringLiteral("/usr/share/backgrounds/xfce/blue.svg")},
        {"XFCE", "xfconf-query", {{"-c xfce4-desktop -l", "/desktop-icons/style"}}, std::nullopt},
        // Desktops without a picture setting here, and no desktop at all.
        {"sway", "gsettings", {{gnomeBackground, "'file:///pics/wrong.jpg'"}}, std::nullopt},
        {"", "gsettings", {{gnomeBackground, "'file:///pics/wrong.jpg'"}}, std::nullopt},
    };
    for (const Case &c : cases) {
        // A new folder for each case, so no command from an earlier case can answer.
        QTemporaryDir bin;
        writeStandIn(bin.path(), QString::fromLatin1(c.command), c.answers);
        // PATH holds this folder alone, which hides any real gsettings or xfconf-query on the
        // machine. The script still runs because it names /bin/sh by its full path.
        const testsupport::ScopedEnvironment path("PATH", bin.path().toLocal8Bit());
        const testsupport::ScopedEnvironment desktop("XDG_CURRENT_DESKTOP", c.desktops);
        // first() requires a map that is not empty, so each case needs at least one answer.
        EXPECT_EQ(toolkit::currentDesktopPicture(), c.expected)
            << c.desktops << " " << c.answers.first().toStdString();
    }
}

TEST(DesktopPicture, aMissingFailingOrSilentCommandGivesNothing)
{
    QTemporaryDir bin;
    const testsupport::ScopedEnvironment path("PATH", bin.path().toLocal8Bit());
    const testsupport::ScopedEnvironment desktop("XDG_CURRENT_DESKTOP", "GNOME");
    EXPECT_EQ(toolkit::currentDesktopPicture(), std::nullopt); // no gsettings at all

    // With no answers the script has only its catch-all branch, so each call exits with 1.
    writeStandIn(bin.path(), QStringLiteral("gsettings"), {});
    EXPECT_EQ(toolkit::currentDesktopPicture(), std::nullopt); // every question fails

    // One that never answers is given up on.
    writeStandIn(bin.path(), QStringLiteral("gsettings"),
                 {{gnomeBackground, "'file:///pics/late.png'"}}, QStringLiteral("exec sleep 30\n"));
    // sleep is a separate program, so the system folders are needed this time; the temporary
    // folder stays in front and its gsettings is found first. With exec, sleep takes over the
    // shell's process, so the answer in the table is never printed and ending that process ends
    // the sleep too.
    const testsupport::ScopedEnvironment sleepFound(
        "PATH", (bin.path() + QStringLiteral(":/bin:/usr/bin")).toLocal8Bit());
    EXPECT_EQ(toolkit::currentDesktopPicture(), std::nullopt);
}

// Opening for writing empties the file, so each call replaces the earlier configuration. The file
// is closed when the function returns, so the text can be read back at once.
void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(DesktopPicture, plasmaGivesTheImageOfTheDesktopOnTheMainScreen)
{
    // Read here but not set, so the surroundings of the test have to provide it. If it is unset
    // the path is empty, mkpath fails, and the test stops before writing anything.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_TRUE(QDir().mkpath(config));
    const QString file = config + QStringLiteral("/plasma-org.kde.plasma.desktop-appletsrc");
    const testsupport::ScopedEnvironment desktop("XDG_CURRENT_DESKTOP", "KDE");

    // Only container 7 has both screen 0 and an image. Container 1 comes first but sits on screen
    // 1, and 2 is a panel on screen 0 with no picture. Container 7 also lacks a wallpaperplugin
    // line, so the image must be found without one. Its path is plain, while the others are file
    // addresses; both forms have to work.
    writeText(file,
              "[Containments][1]\n"
              "activityId=4d3c\n"
              "lastScreen=1\n"
              "plugin=org.kde.plasma.folder\n"
              "wallpaperplugin=org.kde.image\n"
              "\n"
              "[Containments][1][Wallpaper][org.kde.image][General]\n"
              "Image=file:///pics/second%20screen.png\n"
              "\n"
              "[Containments][2]\n"
              "formfactor=2\n"
              "lastScreen=0\n"
              "plugin=org.kde.panel\n"
              "\n"
              "[Containments][7]\n"
              "activityId=4d3c\n"
              "lastScreen=0\n"
              "plugin=org.kde.plasma.folder\n"
              "\n"
              "[Containments][7][Wallpaper][org.kde.image][General]\n"
              "FillMode=2\n"
              "Image=/usr/share/wallpapers/main.jpg\n");
    EXPECT_EQ(toolkit::currentDesktopPicture(), QStringLiteral("/usr/share/wallpapers/main.jpg"));

    // With no desktop on screen 0, the first one that has an image.
    writeText(file,
              "[Containments][3]\nlastScreen=2\n\n"
              "[Containments][3][Wallpaper][org.kde.image][General]\n"
              "Image=file:///pics/only.png\n");
    EXPECT_EQ(toolkit::currentDesktopPicture(), QStringLiteral("/pics/only.png"));

    // A panel on the main screen is not enough: without an Image entry there is no picture to
    // give.
    writeText(file, "[Containments][2]\nlastScreen=0\nplugin=org.kde.panel\n");
    EXPECT_EQ(toolkit::currentDesktopPicture(), std::nullopt);
    // A missing configuration gives the same answer as one without pictures.
    QFile::remove(file);
    EXPECT_EQ(toolkit::currentDesktopPicture(), std::nullopt);
}

} // namespace
