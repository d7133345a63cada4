// The stored-state start-up through the real interface: databases, placement, introduction,
// and damaged files of every kind.
#include "ExternalReaders.h"
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QSlider>
#include <QTimer>

#include "views/ColorWell.h"

#include "store/PresetList.h"
#include "store/SettingsDatabase.h"
#include "store/SettingsSnapshot.h"
#include "store/StoreDialogs.h"
#include "store/StoredNumbers.h"
#include "store/WindowPlacement.h"

#include <gtest/gtest.h>

using apptest::LaunchedApp;

namespace {

// A new frame of the main window: centred in the visible area (which starts at 0, 0 here), and
// with room above for the title bar a window manager will add and below for its edge. A window
// wider than the visible area starts at its left edge, inside the decoration's room.
void expectNewFrame(AppDelegate &d, const QRectF &frame)
{
    const QSizeF visible = d.getScreensize(false);
    const QMarginsF room = store::expectedFrameMargins;
    if (frame.width() + room.left() + room.right() <= visible.width()) {
        EXPECT_NEAR(frame.x(), (visible.width() - frame.width()) / 2, 1);
    } else {
        EXPECT_EQ(frame.x(), room.left());
    }
    EXPECT_LE(frame.y() + frame.height() + room.top(), visible.height());
    EXPECT_GE(frame.y() - room.bottom(), 0);
}

// Another program holding settings databases, independent of the store's own code: Python's
// sqlite3 opens each file, begins its transaction (BEGIN EXCLUSIVE keeps every other connection
// out, BEGIN IMMEDIATE lets them read) and changes one row inside it, so that its journal lies
// beside the file, until it is told to commit and let go.
class OtherProgram
{
public:
    struct Row
    {
        QString file;
        const char *table;
        const char *field;
        const char *value;
    };

    OtherProgram(const char *begin, const QList<Row> &rows)
    {
        QStringList arguments {QStringLiteral("-c"), QString::fromLatin1(script),
                               QLatin1String(begin)};
        for (const Row &row : rows)
            arguments << row.file << QLatin1String(row.table) << QLatin1String(row.field)
                      << QLatin1String(row.value);
        process.start(QStringLiteral("python3"), arguments);
        held = waitForLine("held");
    }
    ~OtherProgram()
    {
        process.kill();
        process.waitForFinished(5000);
    }
    bool holds() const { return held; }
    bool commitAndLetGo()
    {
        process.write("commit\n");
        return waitForLine("committed");
    }

private:
    bool waitForLine(const char *line)
    {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(10000))
                return false;
        }
        return process.readLine().trimmed() == line;
    }

    static constexpr const char *script = R"(
import sqlite3, sys
begin, rows = sys.argv[1], sys.argv[2:]
held = []
for n in range(0, len(rows), 4):
    path, table, field, value = rows[n:n + 4]
    db = sqlite3.connect(path, isolation_level=None)
    db.execute(begin)
    db.execute('UPDATE %s SET value=? WHERE field=?' % table, (value, field))
    held.append(db)
print('held', flush=True)
sys.stdin.readline()
for db in held:
    db.execute('COMMIT')
print('committed', flush=True)
)";
    QProcess process;
    bool held = false;
};

class StoredState : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::freshDataHome(); }
    std::unique_ptr<LaunchedApp> launch()
    {
        auto app = std::make_unique<LaunchedApp>();
        EXPECT_TRUE(app->errors.isEmpty()) << app->errors.join(QLatin1Char('\n')).toStdString();
        return app;
    }
    static void setRow(const QString &file, const store::TableSpec &spec, const char *field,
                       const QString &value)
    {
        ASSERT_EQ(store::updateValue(file, spec, value, QLatin1String(field)),
                  store::UpdateResult::Written);
    }
};

TEST_F(StoredState, FirstLaunchCreatesTheFolderAndTheDatabases)
{
    auto app = launch();
    AppDelegate &d = app->delegate;
    ASSERT_TRUE(QFileInfo(d.filePathA()).isDir());
    for (const QString &file : {d.filePath0(), d.filePath1(), d.filePath2()})
        EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    EXPECT_EQ(d.windowArray.size(), 20);
    EXPECT_EQ(d.preferenceArray.size(), 200);
    EXPECT_EQ(d.checkboxArray, QStringList(24, QStringLiteral("0")));

    // The window is centred in the visible area and that frame is stored.
    const QRectF frame = apptest::modelFrame(d);
    expectNewFrame(d, frame);
    const auto stored = store::readValues(d.filePath0(), store::windowsTable());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->mid(0, 4),
              (QStringList {
                  store::floatText(float(frame.width())), store::floatText(float(frame.height())),
                  store::floatText(float(frame.x())), store::floatText(float(frame.y()))}));
    EXPECT_EQ(stored->mid(4), QStringList(16, QStringLiteral("0")));

    EXPECT_TRUE(d.introductionWindow->isVisible());
    EXPECT_TRUE(d.introductionWindowOpen);
    EXPECT_FALSE(d.appQuicktour->isEnabled());
    EXPECT_TRUE(d.window->isVisible());
    // Files that were missing and are made are nothing to tell.
    EXPECT_TRUE(d.statusLabel1->isHidden()) << d.statusLabel1->text().toStdString();
}

// At first launch the colour wells show the snapshot defaults: white fill, red outline, blue
// clip, black shadow.
TEST_F(StoredState, FirstLaunchColourWellsHoldTheDefaults)
{
    auto app = launch();
    const AppDelegate &d = app->delegate;
    EXPECT_EQ(d.colorButton1a->color(), (Color {1, 1, 1, 1}));
    EXPECT_EQ(d.colorButton1b->color(), (Color {1, 0, 0, 1}));
    EXPECT_EQ(d.colorButton1c->color(), (Color {0, 0, 1, 1}));
    EXPECT_EQ(d.colorButton1d->color(), (Color {0, 0, 0, 1}));
}

TEST_F(StoredState, ASecondLaunchChangesNoFile)
{
    QList<QByteArray> before;
    QStringList files;
    {
        auto first = launch();
        files = {first->delegate.filePath0(), first->delegate.filePath1(),
                 first->delegate.filePath2()};
        for (const QString &file : files)
            before << storetest::fileBytes(file);
    }
    auto second = launch();
    for (qsizetype i = 0; i < files.size(); ++i)
        EXPECT_EQ(storetest::fileBytes(files.at(i)), before.at(i)) << files.at(i).toStdString();
    EXPECT_EQ(QDir(second->delegate.filePathA()).entryList(QDir::Files),
              (QStringList {"Data0.data", "Data1.data", "Data2.data"}));
}

TEST_F(StoredState, SwitchTwoKeepsTheIntroductionClosed)
{
    QString general;
    {
        auto first = launch();
        general = first->delegate.filePath2();
    }
    setRow(general, store::generalTable(), "Value02", QStringLiteral("1"));
    auto app = launch();
    EXPECT_TRUE(app->delegate.generalCheckbox02p->isChecked());
    EXPECT_FALSE(app->delegate.introductionWindow->isVisible());
    EXPECT_FALSE(app->delegate.introductionWindowOpen);
    EXPECT_TRUE(app->delegate.appQuicktour->isEnabled());
}

// Switch 01 against the stored frame, each on a launch after the first. "W" and "H" stand for a
// size the main window can take (its layout sets a minimum).
TEST_F(StoredState, PlacementOfTheMainWindow)
{
    const struct
    {
        const char *name;
        const char *switch01;
        QStringList frame; // width, height, left, top
        bool restored; // the stored frame is used
        bool storesFrame; // the start-up writes the rows
    } cases[] = {
        // Y puts the top edge 10 points under the top of the visible area, which the title bar
        // needs to stay reachable.
        {"stored frame", "0", {"W", "H", "100", "Y"}, true, false},
        {"switch on", "1", {"W", "H", "100", "200"}, false, false},
        {"zero width", "0", {"0", "H", "100", "200"}, false, true},
        {"negative height", "0", {"W", "-5", "100", "200"}, false, true},
        {"not a number", "0", {"wide", "H", "100", "200"}, false, true},
        {"on no screen", "0", {"W", "H", "90000", "90000"}, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::freshDataHome();
        QString windows, general;
        QSize size;
        double fittingY = 0;
        {
            auto first = launch();
            windows = first->delegate.filePath0();
            general = first->delegate.filePath2();
            size = first->delegate.window->minimumSizeHint()
                       .expandedTo(first->delegate.window->minimumSize())
                       .expandedTo(QSize(800, 600));
            fittingY = first->delegate.getScreensize(false).height() - size.height() - 10;
        }
        const char *rows[] = {"Width0", "Height0", "Left0", "Top0"};
        for (int i = 0; i < 4; ++i) {
            QString value = c.frame.at(i);
            if (value == QLatin1String("W"))
                value = QString::number(size.width());
            else if (value == QLatin1String("H"))
                value = QString::number(size.height());
            else if (value == QLatin1String("Y"))
                value = QString::number(fittingY);
            setRow(windows, store::windowsTable(), rows[i], value);
        }
        setRow(general, store::generalTable(), "Value01", QLatin1String(c.switch01));
        const QByteArray before = storetest::fileBytes(windows);

        auto app = launch();
        const QRectF frame = apptest::modelFrame(app->delegate);
        if (c.restored) {
            EXPECT_EQ(frame, QRectF(QPointF(100, fittingY), QSizeF(size)));
        } else {
            expectNewFrame(app->delegate, frame);
        }
        const auto stored = store::readValues(windows, store::windowsTable());
        ASSERT_TRUE(stored);
        if (c.storesFrame) {
            EXPECT_EQ(stored->at(2), store::floatText(float(frame.x())));
        } else {
            EXPECT_EQ(storetest::fileBytes(windows), before);
        }
    }
}

// A window that the start-up has to move and shrink once it is shown gets its preview after it
// has painted at its new size, not from inside the fitting, before any paint.
TEST_F(StoredState, AWindowFittedOnceShownIsPreviewedAfterItsPaint)
{
    auto app = launch();
    AppDelegate &d = app->delegate;
    ASSERT_TRUE(apptest::processUntil([&] { return d.window->isVisible(); }));
    // Taller than any screen and with the title bar above the top: the fitting must shrink it.
    d.window->setGeometry(QRect(QPoint(0, -200), d.window->size() + QSize(0, 2000)));
    QImage marker(3, 3, QImage::Format_ARGB32_Premultiplied);
    marker.fill(Qt::magenta);
    d.displayview->setImage(Picture::fromImage(marker));
    const QSize before = d.window->size();
    d.fitShownWindow();
    ASSERT_NE(d.window->size(), before) << "the fitting did not change the window";
    EXPECT_EQ(d.displayview->myImage().image, marker) << "previewed before the window painted";
    EXPECT_TRUE(apptest::waitFor([&] { return d.displayview->myImage().image != marker; }));
}

TEST_F(StoredState, AMissingPreferencesFileIsCreatedAloneAnew)
{
    QString general, preferences;
    {
        auto first = launch();
        general = first->delegate.filePath2();
        preferences = first->delegate.filePath1();
    }
    setRow(general, store::generalTable(), "Value04", QStringLiteral("1"));
    setRow(preferences, store::preferencesTable(), "Value03", QStringLiteral("70"));
    ASSERT_TRUE(QFile::remove(preferences));

    auto app = launch();
    EXPECT_EQ(store::readValues(preferences, store::preferencesTable()),
              QStringList(100, QStringLiteral("0")));
    EXPECT_TRUE(app->delegate.generalCheckbox04p->isChecked());
}

// What the status line says of a database kept aside; %1 is the kept name.
const char *const keptAsideText
    = "Damaged settings were kept aside as %1; what could still be read is used.";

// Every kind of stored file, damaged: the application starts, shows the defaults, says so in red
// in the status line, and the damaged file is kept beside its name, at once for a database, on
// its next rewrite otherwise.
TEST_F(StoredState, DamagedFilesReadAsDefaultsAndAreKept)
{
    const struct
    {
        const char *entry;
        const char *fixture;
        std::function<void(LaunchedApp &)> rewrite; // empty: the start-up already replaced it
        std::function<void(LaunchedApp &)> check; // defaults shown
        const char *told; // the status line; %1 the kept name
    } cases[] = {
        {"Data0.data",
         "not-a-database.data",
         {},
         [](LaunchedApp &a) { EXPECT_TRUE(a.delegate.window->isVisible()); },
         keptAsideText},
        {"Data1.data",
         "truncated.data",
         {},
         [](LaunchedApp &a) {
             EXPECT_EQ(a.delegate.compressSlider2p->value(), 85);
             EXPECT_EQ(a.delegate.openField1p->text(), store::documentsFolder());
         },
         keptAsideText},
        {"Data2.data",
         "empty.data",
         {},
         [](LaunchedApp &a) { EXPECT_FALSE(a.delegate.generalCheckbox01p->isChecked()); },
         keptAsideText},
        {"Data2.data",
         "general-short.data",
         {},
         [](LaunchedApp &a) {
             EXPECT_TRUE(a.delegate.generalCheckbox04p->isChecked());
             EXPECT_FALSE(a.delegate.generalCheckbox05p->isChecked());
         },
         keptAsideText},
        {"Data4.data", "dictionary-root.data",
         [](LaunchedApp &a) { store::writePresetList(a.delegate.filePath4(), {}); },
         [](LaunchedApp &a) { EXPECT_EQ(a.delegate.presetPButton1->count(), 0); },
         "Damaged settings are read as defaults and kept aside when next saved: Data4.data."},
        {"Data5.data", "truncated-plist.data",
         [](LaunchedApp &a) { a.delegate.saveDestination(QDir::homePath()); },
         [](LaunchedApp &a) {
             EXPECT_EQ(a.delegate.pathControl1->text(), QStringLiteral("/Users/\?\?\?/\?\?\?"));
             EXPECT_FALSE(a.delegate.invalidView1->isHidden());
         },
         "Damaged settings are read as defaults and kept aside when next saved: Data5.data."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.fixture);
        testsupport::freshDataHome();
        QString folder;
        {
            auto first = launch();
            folder = first->delegate.filePathA();
        }
        const QString file = folder + QLatin1Char('/') + QLatin1String(c.entry);
        ASSERT_TRUE(storetest::copyFixture(QLatin1String(c.fixture), file));
        const QByteArray original = storetest::fileBytes(file);

        auto app = launch();
        c.check(*app);
        const QString told = app->delegate.statusLabel1->text();
        EXPECT_FALSE(app->delegate.statusLabel1->isHidden());
        EXPECT_EQ(app->delegate.statusLabel1->palette().color(QPalette::WindowText),
                  QColor(Qt::red));
        if (c.rewrite)
            c.rewrite(*app);
        const QStringList aside = storetest::entriesStartingWith(
            folder, QLatin1String(c.entry) + QStringLiteral(".damaged-"));
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(storetest::fileBytes(folder + QLatin1Char('/') + aside.first()), original);
        QString expected = QString::fromLatin1(c.told);
        if (expected.contains(QStringLiteral("%1")))
            expected = expected.arg(aside.first());
        EXPECT_EQ(told.toStdString(), expected.toStdString());
    }
}

TEST_F(StoredState, ADamagedSnapshotLoadsAsDefaultsAndIsKeptOnTheNextSave)
{
    QString general, settings;
    {
        auto first = launch();
        general = first->delegate.filePath2();
        settings = first->delegate.filePath6();
    }
    setRow(general, store::generalTable(), "Value07", QStringLiteral("1"));
    ASSERT_TRUE(QDir().mkpath(settings));
    ASSERT_TRUE(storetest::copyFixture(QStringLiteral("snapshot-short.xml"),
                                       store::snapshotTextsPath(settings)));
    const QByteArray original = storetest::fileBytes(store::snapshotTextsPath(settings));

    auto app = launch();
    AppDelegate &d = app->delegate;
    // What the short file holds is used; the rest are the defaults.
    EXPECT_TRUE(d.mouseButton1->isChecked());
    EXPECT_EQ(d.sizeCombobox1a->currentText(), QStringLiteral("48"));
    EXPECT_EQ(d.delayPButton1->currentIndex(), 4);
    EXPECT_EQ(d.fileField1->text(), QStringLiteral("0"));
    EXPECT_EQ(d.colorButton1a->color(), (Color {1, 1, 1, 1}));
    EXPECT_TRUE(d.appLoadsettings->isEnabled() || d.menuArray.value(3) == QLatin1String("1"));

    d.hideStatus1();
    d.saveSettings();
    const QStringList aside = storetest::entriesStartingWith(QFileInfo(settings).path(),
                                                             QStringLiteral("Settings.damaged-"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(storetest::fileBytes(QFileInfo(settings).path() + QLatin1Char('/') + aside.first()
                                   + QStringLiteral("/data2.xml")),
              original);
    EXPECT_TRUE(store::readSnapshot(settings).valuesIntact);
}

TEST_F(StoredState, AnAppFolderThatCannotBeMadeStillStarts)
{
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    QFile blocker(data + QStringLiteral("/PointerShot"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    auto app = launch();
    AppDelegate &d = app->delegate;
    EXPECT_TRUE(d.windowArray.isEmpty());
    EXPECT_TRUE(d.checkboxArray.isEmpty());
    EXPECT_TRUE(d.introductionWindow->isVisible());
    EXPECT_EQ(d.compressSlider2p->value(), 85);
    EXPECT_TRUE(QFileInfo(blocker.fileName()).isFile());
    EXPECT_EQ(d.statusLabel1->text().toStdString(),
              "Settings cannot be stored in Data0.data, Data1.data, Data2.data this session.");
}

// Several stored files unusable at once, among them a folder where the preferences belong: one
// red text names them all, once, and the start goes on.
TEST_F(StoredState, TheStartTellsOnceOfEveryFileItCouldNotUse)
{
    QString folder;
    {
        auto first = launch();
        folder = first->delegate.filePathA();
    }
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/Data1.data")));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Data1.data/inside")));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Data4.data")));
    ASSERT_TRUE(storetest::copyFixture(QStringLiteral("not-a-database.data"),
                                       folder + QStringLiteral("/Data0.data")));
    ASSERT_TRUE(storetest::copyFixture(QStringLiteral("truncated-plist.data"),
                                       folder + QStringLiteral("/Data5.data")));

    auto app = launch();
    AppDelegate &d = app->delegate;
    const QStringList aside
        = storetest::entriesStartingWith(folder, QStringLiteral("Data0.data.damaged-"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(d.statusLabel1->text().toStdString(),
              (QString::fromLatin1(keptAsideText).arg(aside.first())
               + QStringLiteral(" Damaged settings are read as defaults and kept aside when "
                                "next saved: Data5.data. Not a file, so settings cannot be "
                                "stored there: Data1.data, Data4.data."))
                  .toStdString());
    EXPECT_EQ(d.statusLabel1->palette().color(QPalette::WindowText), QColor(Qt::red));

    // The preferences cannot be stored, and nothing breaks for it.
    d.saveData1(QStringLiteral("5"), QStringLiteral("Value02"));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Data1.data/inside")).isDir());
    EXPECT_EQ(d.compressSlider2p->value(), 85);

    // Told once: the end of the start-up has nothing more to say.
    d.statusLabel1->hide();
    d.applicationDidFinishLaunching();
    EXPECT_TRUE(d.statusLabel1->isHidden());
}

// Each database held by another program while the program starts. Busy is not damage: no file
// is moved, replaced or written, the other program's journal stays, and the status line says so
// when nothing could be read. The changes made meanwhile are stored once the other program has
// let go, beside what it committed.
TEST_F(StoredState, DatabasesHeldByAnotherProgramAreLeftAsTheyAre)
{
    if (!storetest::haveProgram(QStringLiteral("python3"))
        || !storetest::haveProgram(QStringLiteral("sqlite3")))
        GTEST_SKIP() << "python3 and sqlite3 hold and read the files";
    const struct
    {
        const char *begin;
        bool readable; // the stored values are read while it holds the files
    } cases[] = {
        {"BEGIN EXCLUSIVE", false},
        {"BEGIN IMMEDIATE", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.begin);
        testsupport::freshDataHome();
        QString folder;
        QStringList files;
        QRect firstFrame;
        {
            auto first = launch();
            firstFrame = first->delegate.window->geometry();
            folder = first->delegate.filePathA();
            files = {first->delegate.filePath0(), first->delegate.filePath1(),
                     first->delegate.filePath2()};
        }
        setRow(files.at(2), store::generalTable(), "Value05", QStringLiteral("1"));

        OtherProgram other(c.begin,
                           {{files.at(0), "Windows", "Width1", "123"},
                            {files.at(1), "Preferences", "Value03", "70"},
                            {files.at(2), "General", "Value04", "1"}});
        ASSERT_TRUE(other.holds());
        QStringList entries;
        QList<QByteArray> before;
        for (const QString &file : files) {
            for (const QString &name : {file, file + QStringLiteral("-journal")}) {
                ASSERT_TRUE(QFileInfo(name).isFile()) << name.toStdString();
                entries << QFileInfo(name).fileName();
                before << storetest::fileBytes(name);
            }
        }

        auto app = launch();
        AppDelegate &d = app->delegate;
        const auto unchanged = [&] {
            EXPECT_EQ(QDir(folder)
                          .entryList(QDir::Files | QDir::Hidden, QDir::Name)
                          .join(' ')
                          .toStdString(),
                      entries.join(' ').toStdString());
            qsizetype n = 0;
            for (const QString &file : files) {
                for (const QString &name : {file, file + QStringLiteral("-journal")})
                    EXPECT_EQ(storetest::fileBytes(name), before.at(n++)) << name.toStdString();
            }
        };
        unchanged();
        // Read or not, the window is placed as at the first start, inside the screen.
        EXPECT_EQ(d.window->geometry(), firstFrame);
        EXPECT_EQ(d.generalCheckbox05p->isChecked(), c.readable);
        if (c.readable) {
            EXPECT_TRUE(d.statusLabel1->isHidden()) << d.statusLabel1->text().toStdString();
        } else {
            EXPECT_EQ(d.statusLabel1->text().toStdString(),
                      "Settings in use by another program were not read: Data0.data, "
                      "Data1.data, Data2.data. Changes are stored once it lets go.");
            EXPECT_EQ(d.statusLabel1->palette().color(QPalette::WindowText), QColor(Qt::red));
        }

        // Changes while it holds the files wait.
        d.saveData2(QStringLiteral("1"), QStringLiteral("Value02"));
        d.saveData1(QStringLiteral("5"), QStringLiteral("Value02"));
        d.saveData0(QStringLiteral("640"), QStringLiteral("Width0"));
        unchanged();

        ASSERT_TRUE(other.commitAndLetGo());
        EXPECT_TRUE(apptest::waitFor([&] { return d.pendingRows.isEmpty(); }, 5000));
        const auto row = [](const QString &file, const char *table, const char *field) {
            return storetest::sqliteQuery(file,
                                          QStringLiteral("SELECT value FROM %1 WHERE field='%2'")
                                              .arg(QLatin1String(table), QLatin1String(field)))
                .toStdString();
        };
        // Ours, and what the other program committed beside them.
        EXPECT_EQ(row(files.at(2), "General", "Value02"), "1");
        EXPECT_EQ(row(files.at(2), "General", "Value04"), "1");
        EXPECT_EQ(row(files.at(2), "General", "Value05"), "1");
        EXPECT_EQ(row(files.at(1), "Preferences", "Value02"), "5");
        EXPECT_EQ(row(files.at(1), "Preferences", "Value03"), "70");
        EXPECT_EQ(row(files.at(0), "Windows", "Width0"), "640");
        EXPECT_EQ(row(files.at(0), "Windows", "Width1"), "123");

        // Once it has let go, a change is stored at once.
        d.saveData2(QStringLiteral("1"), QStringLiteral("Value06"));
        EXPECT_EQ(row(files.at(2), "General", "Value06"), "1");
        EXPECT_EQ(storetest::entriesStartingWith(folder, QStringLiteral("Data")),
                  (QStringList {"Data0.data", "Data1.data", "Data2.data"}));
    }
}

} // namespace
