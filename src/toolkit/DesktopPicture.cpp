/*
 * Finds the wallpaper's path by asking the desktop's own settings command or, for Plasma, by
 * reading its configuration text. The list of desktop names from the environment becomes a kind,
 * the kind selects one reader, and the readers pass raw settings through the same path conversion.
 * Failure at any step is an empty optional, so a caller cannot tell a missing command from a
 * picture that is not set. Commands run synchronously and block the calling thread until they
 * answer or time out. No result is kept between calls.
 */
#include "toolkit/DesktopPicture.h"

#include "toolkit/AppPaths.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace toolkit {

namespace {

// A settings command answers in milliseconds; one that takes longer is not going to.
constexpr int answerTimeoutMs = 2000;

// The standard output of a desktop's command, run directly (never through a shell); nothing
// when it cannot start, fails or hangs.
std::optional<QString> commandOutput(const QString &program, const QStringList &arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return std::nullopt;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // With the null device as input, a command that tries to read gets end of file at once instead
    // of waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(answerTimeoutMs))
        return std::nullopt;
    // Each wait has its own limit, so a hanging command can hold the caller for two seconds here
    // and up to two more after the kill. The second wait lets the killed process end before its
    // QProcess object is destroyed.
    if (!process.waitForFinished(answerTimeoutMs)) {
        process.kill();
        process.waitForFinished(answerTimeoutMs);
        return std::nullopt;
    }
    // A crash or a non-zero exit code discards whatever was printed, so partial output is not
    // taken for a setting.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// gsettings prints a string value as a quoted literal: 'a\'b' or "a'b".
QString unquoteSettingsString(const QString &printed)
{
    // A lone quote character would otherwise count as both the opening and the closing one.
    if (printed.size() < 2)
        return printed;
    const QChar quote = printed.front();
    if ((quote != QLatin1Char('\'') && quote != QLatin1Char('"')) || printed.back() != quote)
        return printed;
    QString text;
    // Walks only between the outer quotes. A backslash is dropped and the character after it taken
    // as it is: in 'a\'b' the index jumps from the backslash at 2 to the quote at 3, which gives
    // a'b. A backslash directly before the closing quote has nothing to escape and stays.
    for (qsizetype i = 1; i + 1 < printed.size(); ++i) {
        if (printed[i] == QLatin1Char('\\') && i + 2 < printed.size())
            ++i;
        text.append(printed[i]);
    }
    return text;
}

std::optional<QString> gsettingsPicture(const QString &schema, const QString &key)
{
    const std::optional<QString> printed
        = commandOutput(QStringLiteral("gsettings"), {QStringLiteral("get"), schema, key});
    if (!printed)
        return std::nullopt;
    return picturePathFromSetting(unquoteSettingsString(*printed));
}

std::optional<QString> gnomePicture()
{
    // A dark style shows the dark picture where one is set.
    const QString schema = QStringLiteral("org.gnome.desktop.background");
    const std::optional<QString> style
        = commandOutput(QStringLiteral("gsettings"),
                        {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                         QStringLiteral("color-scheme")});
    if (style && unquoteSettingsString(*style) == QLatin1String("prefer-dark")) {
        // An unset or unusable dark picture falls through to the ordinary one, as does a style
        // query that failed.
        if (auto dark = gsettingsPicture(schema, QStringLiteral("picture-uri-dark")))
            return dark;
    }
    return gsettingsPicture(schema, QStringLiteral("picture-uri"));
}

// Xfce keeps one picture per monitor and workspace; the first monitor's first workspace
// stands for the main screen.
std::optional<QString> xfcePicture()
{
    const QString channel = QStringLiteral("xfce4-desktop");
    const std::optional<QString> listed = commandOutput(
        QStringLiteral("xfconf-query"), {QStringLiteral("-c"), channel, QStringLiteral("-l")});
    if (!listed)
        return std::nullopt;
    QStringList properties;
    for (const QString &line : listed->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString property = line.trimmed();
        if (property.startsWith(QLatin1String("/backdrop/screen0/"))
            && property.endsWith(QLatin1String("/last-image")))
            properties.append(property);
    }
    const auto rank = [](const QString &property) {
        return property.endsWith(QLatin1String("/workspace0/last-image")) ? 0 : 1;
    };
    // Rank is compared before the text, so monitorB/workspace0 comes ahead of monitorA/workspace1.
    // Within one rank the property names decide, which keeps the choice the same whatever order
    // the command lists them in.
    std::stable_sort(properties.begin(), properties.end(), [&](const QString &a, const QString &b) {
        return std::pair(rank(a), a) < std::pair(rank(b), b);
    });
    // Properties whose query fails or whose value is no local path are passed over, so a later
    // monitor or workspace can still supply the picture.
    for (const QString &property : properties) {
        const std::optional<QString> value
            = commandOutput(QStringLiteral("xfconf-query"),
                            {QStringLiteral("-c"), channel, QStringLiteral("-p"), property});
        if (value) {
            if (auto path = picturePathFromSetting(*value))
                return path;
        }
    }
    return std::nullopt;
}

// Plasma's desktop containments each hold their wallpaper's image under
// [Containments][n][Wallpaper][org.kde.image][General]; the one on screen 0 is the main
// screen's.
std::optional<QString> kdePicture(const QString &configFolder)
{
    QFile file(configFolder + QStringLiteral("/plasma-org.kde.plasma.desktop-appletsrc"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // Both patterns are anchored to the whole line, so deeper groups such as
    // [Containments][1][Applets][5] match neither.
    static const QRegularExpression containmentGroup(
        QStringLiteral("\\A\\[Containments\\]\\[(\\d+)\\]\\z"));
    static const QRegularExpression imageGroup(QStringLiteral(
        "\\A\\[Containments\\]\\[(\\d+)\\]\\[Wallpaper\\]\\[org\\.kde\\.image\\]\\[General\\]\\z"));
    QString containment;
    bool inImage = false;
    QStringList onScreen0;
    QList<std::pair<QString, QString>> images; // containment, image setting
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        // Every header first clears the state. After a group that matches neither pattern the
        // containment stays empty, and the key lines below it are skipped.
        if (line.startsWith(QLatin1Char('['))) {
            QRegularExpressionMatch match = containmentGroup.match(line);
            inImage = false;
            containment.clear();
            if (match.hasMatch()) {
                containment = match.captured(1);
            } else if ((match = imageGroup.match(line)).hasMatch()) {
                containment = match.captured(1);
                inImage = true;
            }
            continue;
        }
        // Splitting at the first equals sign keeps any later ones in the value, where a file name
        // may hold them.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (containment.isEmpty() || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (!inImage && key == QLatin1String("lastScreen") && value == QLatin1String("0"))
            onScreen0.append(containment);
        else if (inImage && key == QLatin1String("Image"))
            images.append({containment, value});
    }
    // The choice waits until the whole file is read, because a containment's lastScreen line may
    // come after its image group. With images for containments 1 and 2 and only 2 on screen 0, the
    // first is remembered and the second returned; with none on screen 0 the first usable image is
    // the answer.
    std::optional<QString> first;
    for (const auto &[owner, setting] : images) {
        const std::optional<QString> path = picturePathFromSetting(setting);
        if (!path)
            continue;
        if (onScreen0.contains(owner))
            return path;
        if (!first)
            first = path;
    }
    return first;
}

} // namespace

// Names not known here are skipped rather than ending the search: "pop:GNOME" passes over "pop"
// and gives Gnome. Lower-casing makes "KDE" and "X-Cinnamon" match.
DesktopKind desktopKind(const QString &currentDesktops)
{
    for (const QString &name : currentDesktops.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString known = name.trimmed().toLower();
        if (known == QLatin1String("gnome") || known == QLatin1String("budgie")
            || known == QLatin1String("unity") || known == QLatin1String("ubuntu"))
            return DesktopKind::Gnome;
        if (known == QLatin1String("x-cinnamon") || known == QLatin1String("cinnamon"))
            return DesktopKind::Cinnamon;
        if (known == QLatin1String("mate"))
            return DesktopKind::Mate;
        if (known == QLatin1String("xfce"))
            return DesktopKind::Xfce;
        if (known == QLatin1String("kde"))
            return DesktopKind::Kde;
    }
    return DesktopKind::Unknown;
}

std::optional<QString> picturePathFromSetting(const QString &setting)
{
    if (setting.isEmpty())
        return std::nullopt;
    // Plain paths are taken before any URL parsing, which would cut a name like "/home/a#1.png" at
    // the # sign and decode percent signs.
    if (setting.startsWith(QLatin1Char('/')))
        return setting;
    const QUrl url(setting);
    if (!url.isLocalFile() || url.toLocalFile().isEmpty())
        return std::nullopt;
    return url.toLocalFile();
}

std::optional<QString> desktopPicture(DesktopKind kind, const QString &configFolder)
{
    switch (kind) {
    case DesktopKind::Gnome:
        return gnomePicture();
    case DesktopKind::Cinnamon:
        return gsettingsPicture(QStringLiteral("org.cinnamon.desktop.background"),
                                QStringLiteral("picture-uri"));
    case DesktopKind::Mate:
        return gsettingsPicture(QStringLiteral("org.mate.background"),
                                QStringLiteral("picture-filename"));
    case DesktopKind::Xfce:
        return xfcePicture();
    case DesktopKind::Kde:
        return kdePicture(configFolder);
    case DesktopKind::Unknown:
        break;
    }
    return std::nullopt;
}

// An unset variable reads as an empty list, which gives Unknown and so no picture, without running
// a command.
std::optional<QString> currentDesktopPicture()
{
    return desktopPicture(desktopKind(qEnvironmentVariable("XDG_CURRENT_DESKTOP")), configHome());
}

} // namespace toolkit
