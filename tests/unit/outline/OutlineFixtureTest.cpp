// A guard over every outline's commands: group -1 to 8 by shape -1 to 80, in a square and in a
// wide rectangle, against the commands recorded in tests/fixtures/outline/commands.txt. Any edit
// to a table (a control point, one value, a constant's precision) shows up as the pairs that
// changed, with their commands then and now.
//
// To record the fixture anew after a deliberate change of an outline:
//   POINTERSHOT_RECORD_OUTLINES=tests/fixtures/outline/commands.txt ./outline_fixture_tests
#include "OutlineTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QStringList>

#include <array>
#include <charconv>

namespace {

const QRectF rectangles[] = {QRectF(0, 0, 1, 1), QRectF(-7.5, 12.25, 320, 90)};

// Shortest text that reads back as the same double.
QString exact(double value)
{
    std::array<char, 32> text {};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return QString::fromLatin1(text.data(), result.ptr - text.data());
}

QString pointText(QPointF point)
{
    return exact(point.x()) + QLatin1Char(' ') + exact(point.y());
}

QString commandLine(const OutlineCommand &c)
{
    switch (c.kind) {
    case OutlineCommand::Move:
        return QStringLiteral("M ") + pointText(c.point);
    case OutlineCommand::Line:
        return QStringLiteral("L ") + pointText(c.point);
    case OutlineCommand::Curve:
        return QStringLiteral("C ") + pointText(c.point) + QLatin1Char(' ') + pointText(c.control1)
            + QLatin1Char(' ') + pointText(c.control2);
    case OutlineCommand::Arc:
        return QStringLiteral("A ") + pointText(c.point) + QLatin1Char(' ') + exact(c.radius)
            + QLatin1Char(' ') + exact(c.startAngle) + QLatin1Char(' ') + exact(c.endAngle)
            + (c.clockwise ? QStringLiteral(" cw") : QStringLiteral(" ccw"));
    case OutlineCommand::Close:
        return QStringLiteral("Z");
    }
    return QStringLiteral("?");
}

QString pairHeading(qint64 group, qint64 shape, int rectangle)
{
    return QStringLiteral("= %1 %2 %3").arg(group).arg(shape).arg(rectangle);
}

// Heading line -> the command lines under it. A pair that sends only the close-path is left
// out: those are all the pairs without an outline.
QMap<QString, QStringList> currentCommands()
{
    QMap<QString, QStringList> pairs;
    for (qint64 group = -1; group <= 8; ++group) {
        for (qint64 shape = -1; shape <= 80; ++shape) {
            for (int r = 0; r < int(std::size(rectangles)); ++r) {
                QStringList lines;
                for (const OutlineCommand &c : commandsOf(group, shape, rectangles[r]))
                    lines.append(commandLine(c));
                if (lines != QStringList {QStringLiteral("Z")})
                    pairs.insert(pairHeading(group, shape, r), lines);
            }
        }
    }
    return pairs;
}

QMap<QString, QStringList> readFixture(const QString &path)
{
    QMap<QString, QStringList> pairs;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return pairs;
    QString heading;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('=')))
            pairs[heading = line];
        else
            pairs[heading].append(line);
    }
    return pairs;
}

QString fixtureText(const QMap<QString, QStringList> &pairs)
{
    QString text = QStringLiteral(
        "# Outline commands: \"= group shape rectangle\" (rectangle 0 is (0, 0, 1, 1), 1 is\n"
        "# (-7.5, 12.25, 320, 90)), then one command a line: M/L x y; C x y c1x c1y c2x c2y;\n"
        "# A cx cy radius start end cw|ccw; Z. Pairs that send only Z are left out.\n");
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
        text += it.key() + QLatin1Char('\n') + it.value().join(QLatin1Char('\n'))
            + QLatin1Char('\n');
    return text;
}

TEST(OutlineFixture, everyPairSendsTheRecordedCommands)
{
    const QMap<QString, QStringList> now = currentCommands();
    if (const QString record = qEnvironmentVariable("POINTERSHOT_RECORD_OUTLINES");
        !record.isEmpty()) {
        QFile file(record);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(fixtureText(now).toUtf8());
        GTEST_SKIP() << "recorded " << now.size() << " outlines";
    }
    const QMap<QString, QStringList> recorded
        = readFixture(QStringLiteral(POINTERSHOT_FIXTURES "/outline/commands.txt"));
    ASSERT_FALSE(recorded.isEmpty());

    QStringList keys = recorded.keys() + now.keys();
    keys.removeDuplicates();
    int differing = 0;
    for (const QString &key : keys) {
        const QStringList then = recorded.value(key, {QStringLiteral("Z")});
        const QStringList current = now.value(key, {QStringLiteral("Z")});
        if (then == current)
            continue;
        ++differing;
        QString detail;
        for (qsizetype i = 0; i < std::max(then.size(), current.size()); ++i) {
            const QString a = then.value(i), b = current.value(i);
            if (a != b)
                detail += QStringLiteral("  command %1: recorded \"%2\", now \"%3\"\n")
                              .arg(i)
                              .arg(a, b);
        }
        ADD_FAILURE() << key.toStdString() << " differs:\n" << detail.toStdString();
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(recorded.size(), now.size());
}

} // namespace
