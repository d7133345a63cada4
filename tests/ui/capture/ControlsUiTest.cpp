// The capture controls through the real main window: field checks and colours, the clip check
// and its warning, the switches' rules, and which changes make a new preview.
#include "LaunchedApp.h"

#include <QEventLoop>
#include <QTimer>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "capture/controller/FieldColor.h"
#include "views/displayView.h"

#include <cmath>

namespace {

// Adds the screen size to a launch, along with a quick way to fill in the clip region. The limits
// tested below are computed from that size, so they follow whatever screen the platform reports.
class Controls : public apptest::LaunchedTest
{
protected:
    void SetUp() override
    {
        LaunchedTest::SetUp();
        // A failed launch returns here instead of ending the test, and the delegate must not be
        // used after one.
        if (HasFatalFailure())
            return;
        screen = d().getScreensize(true);
        // The tables take up to 300 off the width and height to get offsets, so a smaller screen
        // could make those negative and the fields invalid for another reason.
        ASSERT_GT(screen.width(), 400);
        ASSERT_GT(screen.height(), 400);
    }
    // Fills the widgets without calling controlTextDidChange(), so the test itself chooses which
    // call runs the check.
    void setRegion(int corner, const QString &x, const QString &y, const QString &w,
                   const QString &h)
    {
        d().startPButton1->setCurrentIndex(corner);
        d().pointField1a->setText(x);
        d().pointField1b->setText(y);
        d().sizeField1a->setText(w);
        d().sizeField1b->setText(h);
    }
    QString width(int add = 0) const { return QString::number(int(screen.width()) + add); }
    QString height(int add = 0) const { return QString::number(int(screen.height()) + add); }
    QSizeF screen;
};

// The text colours of an accepted and a refused field.
const QColor black(Qt::black);
const QColor red(Qt::red);

// Offset plus size may equal the screen but not exceed it. On a screen 800 points wide, 600 + 200
// = 800 is usable and 601 + 200 = 801 is not, although each number is valid by itself and its
// field stays black.
TEST_F(Controls, ClipCheckNeedsACornerFourValidFieldsAndTheFit)
{
    const int w = int(screen.width());
    const int h = int(screen.height());
    // Used as a number format: arg() returns a new string and leaves this one unchanged.
    const QString n = QStringLiteral("%1");
    const struct
    {
        const char *name;
        // The index in the corner pop-up; 0 means that no corner is chosen.
        int corner;
        QString x, y, w, h;
        bool usable;
        // Kept apart from usable, because a region can fail as a whole while its four fields are
        // valid. In the order x, y, width, height.
        bool fieldsValid[4];
    } cases[] = {
        {"valid", 1, "0", "0", "200", "200", true, {true, true, true, true}},
        {"no corner", 0, "0", "0", "200", "200", false, {true, true, true, true}},
        {"width reaches the edge",
         2,
         n.arg(w - 200),
         "0",
         "200",
         "200",
         true,
         {true, true, true, true}},
        {"one point too wide",
         3,
         n.arg(w - 199),
         "0",
         "200",
         "200",
         false,
         {true, true, true, true}},
        {"height reaches the edge",
         4,
         "0",
         n.arg(h - 300),
         "200",
         "300",
         true,
         {true, true, true, true}},
        {"one point too high",
         4,
         "0",
         n.arg(h - 299),
         "200",
         "300",
         false,
         {true, true, true, true}},
        {"size too small", 1, "0", "0", "199", "200", false, {true, true, false, true}},
        {"offset beyond the screen",
         1,
         n.arg(w + 1),
         n.arg(h + 1),
         "200",
         "200",
         false,
         {false, false, true, true}},
        {"signs and fractions", 1, "+5", "12.5", "-200", "", false, {false, false, false, false}},
        {"wide but no fit", 1, "10", "0", "5000", "200", false, {true, true, true, true}},
    };
    for (const auto &c : cases) {
        setRegion(c.corner, c.x, c.y, c.w, c.h);
        // canClip() also colours the four fields, so it has to run before the colours are read.
        EXPECT_EQ(d().canClip(), c.usable) << c.name;
        QLineEdit *fields[]
            = {d().pointField1a, d().pointField1b, d().sizeField1a, d().sizeField1b};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(textColour(fields[i]), c.fieldsValid[i] ? black : red) << c.name << " " << i;
    }
}

TEST_F(Controls, ClipWarningShowsOnlyWhileClippingIsAskedFor)
{
    // The warning needs both an unusable region and the clip switch on. The add button and menu
    // item depend on the region alone, whether or not clipping is asked for.
    const struct
    {
        bool usable;
        bool clipping;
        bool warning;
    } cases[] = {
        {false, false, false},
        {false, true, true},
        {true, true, false},
        {true, false, false},
    };
    // The clip switch and a new clip colour both run the clip check.
    using Action = void (AppDelegate::*)(QObject *);
    // Both handlers must give the same result for all four combinations.
    for (const Action action : {&AppDelegate::clipButton1Clicked, &AppDelegate::color1cSelected}) {
        for (const auto &c : cases) {
            // The smallest accepted size is 200, so 20 makes the width field, and with it the
            // region, invalid.
            setRegion(1, "0", "0", c.usable ? "200" : "20", "200");
            setFieldTextColor(d().sizeField1a, !c.usable); // the opposite of what the check gives
            d().clipButton1->setChecked(c.clipping);
            (d().*action)(d().clipButton1);
            // isHidden() reads the widget's own state, so the result does not depend on whether
            // the window around it is on the screen.
            EXPECT_EQ(!d().invalidView4->isHidden(), c.warning) << c.usable << c.clipping;
            EXPECT_EQ(d().addButton1->isEnabled(), c.usable);
            EXPECT_EQ(d().presetAdd->isEnabled(), c.usable);
            EXPECT_EQ(textColour(d().sizeField1a), c.usable ? black : red);
        }
    }
}

TEST_F(Controls, MouseSwitchRulesTheGlowAndOverrideSwitches)
{
    d().mouseButton1->setChecked(true);
    d().glowButton1->setChecked(true);
    d().overrideButton1->setChecked(true);
    // setChecked() does not emit clicked, so the handler is called by hand, after the state has
    // changed as in a real click.
    d().mouseButton1->setChecked(false);
    d().mouse1Clicked(d().mouseButton1);
    EXPECT_FALSE(d().glowButton1->isChecked());
    EXPECT_FALSE(d().overrideButton1->isChecked());

    // While the mouse switch is off, the handler of either box has to take the tick away again.
    for (QCheckBox *box : {d().glowButton1, d().overrideButton1}) {
        box->setChecked(true); // the click has ticked it
        if (box == d().glowButton1)
            d().glow1Clicked(box);
        else
            d().override1Clicked(box);
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    }

    // The counterpart: with the mouse switch on, the glow tick stays.
    d().mouseButton1->setChecked(true);
    d().mouse1Clicked(d().mouseButton1);
    d().glowButton1->setChecked(true);
    d().glow1Clicked(d().glowButton1);
    EXPECT_TRUE(d().glowButton1->isChecked());
}

// Runs the event loop for a while, as the application runs it between user events.
void runEventLoop(int milliseconds)
{
    // Runs for the full time with no condition to end it early, so it can show that nothing
    // happened as well as that something did.
    QEventLoop loop;
    // The loop is also the timer's context object, so the call is dropped if the loop is destroyed
    // first.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST_F(Controls, EachWatchedFieldIsCheckedColouredAndRefreshesAsItShould)
{
    struct Case
    {
        QWidget *field;
        QString valid, invalid;
        // False for the file name alone, which is checked and coloured but leaves the preview as
        // it is.
        bool refreshesPreview;
    };
    // Several pairs sit right at a limit: 256 passes and 257 does not for the second size box, and
    // 200 passes and 199 does not for the clip width.
    const Case table[] = {
        {d().sizeCombobox1a, "1024", "1024.5", true},
        {d().sizeCombobox1b, "256", "257", true},
        {d().sizeCombobox1c, "128", "128.5", true},
        {d().xField1, "512.3", "", true},
        {d().yField1, "-4", "4a", true},
        {d().fileField1, "shot", ".shot", false},
        {d().pointField1a, "0", "007", true},
        {d().pointField1b, "10", "-1", true},
        {d().sizeField1a, "200", "199", true},
        {d().sizeField1b, "5000", "0", true},
    };
    for (const Case &c : table) {
        const std::string name = c.field->objectName().toStdString();
        markPreview();
        // The invalid text comes first, so the black expected afterwards is a real change back
        // from red and not the colour the field started with.
        type(c.field, c.invalid);
        EXPECT_EQ(textColour(c.field), red) << name;
        runEventLoop(20); // the rebuild runs once the keystrokes are handled
        // An invalid text asks for a new preview just as a valid one does; the colour and the
        // refresh are independent.
        EXPECT_EQ(previewUnchanged(), !c.refreshesPreview) << name;
        // The marker is set again because the invalid text may already have replaced it.
        markPreview();
        type(c.field, c.valid);
        EXPECT_EQ(textColour(c.field), black) << name;
        runEventLoop(20);
        EXPECT_EQ(previewUnchanged(), !c.refreshesPreview) << name;
    }
    // The file-name warning follows the file name.
    type(d().fileField1, QStringLiteral("a/b"));
    // The slash makes the name invalid, which brings up the warning until a valid name is typed.
    EXPECT_FALSE(d().invalidView2->isHidden());
    type(d().fileField1, QStringLiteral("shot"));
    EXPECT_TRUE(d().invalidView2->isHidden());

    // Another object: nothing happens.
    markPreview();
    d().controlTextDidChange(d().pathControl1);
    EXPECT_TRUE(previewUnchanged());
}

TEST_F(Controls, ABurstOfPreviewRequestsRebuildsOnceOnTheEventLoop)
{
    // Lets requests left over from the start-up run out first. One of them would otherwise replace
    // the marker and be taken for the burst's rebuild.
    runEventLoop(20);
    markPreview();
    // The twenty requests are made without returning to the event loop, each after a different
    // text, so they could each have led to a rebuild of their own.
    for (int digit = 0; digit < 20; ++digit) {
        d().sizeCombobox1a->setEditText(QString::number(digit));
        d().requestPreview();
    }
    // Nothing is rebuilt while the burst is handled.
    EXPECT_TRUE(previewUnchanged());
    runEventLoop(50);
    EXPECT_FALSE(previewUnchanged());
    // And only once: nothing more is pending.
    markPreview();
    // With a fresh marker in place, a second rebuild from the same burst would show up here.
    runEventLoop(50);
    EXPECT_TRUE(previewUnchanged());
    // A later request rebuilds again.
    d().requestPreview();
    // Shows that joining the requests ends with the rebuild: a request made afterwards is not
    // swallowed as already pending.
    runEventLoop(50);
    EXPECT_FALSE(previewUnchanged());
}

TEST_F(Controls, EditingAClipFieldRefreshesTheClipState)
{
    // Starts from a usable region with clipping on, so the one edit below decides the warning.
    setRegion(1, "0", "0", "200", "200");
    d().clipButton1->setChecked(true);
    // No event loop runs between the edit and the checks, so the clip state has to be up to date
    // when controlTextDidChange() returns, unlike the preview, which may follow later.
    type(d().sizeField1a, QStringLiteral("20"));
    EXPECT_FALSE(d().invalidView4->isHidden());
    EXPECT_FALSE(d().addButton1->isEnabled());
    type(d().sizeField1a, QStringLiteral("200"));
    EXPECT_TRUE(d().invalidView4->isHidden());
    EXPECT_TRUE(d().addButton1->isEnabled());
}

TEST_F(Controls, ActionsMakeANewPreview)
{
    using Action = void (AppDelegate::*)(QObject *);
    // These handlers are all called with a null sender, so they have to work without looking at
    // it.
    const Action actions[] = {
        &AppDelegate::mouse1Clicked,    &AppDelegate::mousePopSelected,
        &AppDelegate::glowPopSelected,  &AppDelegate::size1aChanged,
        &AppDelegate::size1bChanged,    &AppDelegate::size1cChanged,
        &AppDelegate::color1aSelected,  &AppDelegate::color1bSelected,
        &AppDelegate::color1dSelected,  &AppDelegate::startPopup1Selected,
        &AppDelegate::color1cSelected,  &AppDelegate::clipButton1Clicked,
        &AppDelegate::override1Clicked, &AppDelegate::glow1Clicked,
    };
    // A member function pointer has no readable name to print, so a failure is reported by its
    // position in the list.
    int index = 0;
    for (const Action action : actions) {
        markPreview();
        (d().*action)(nullptr);
        // Checked without running the event loop: these handlers rebuild the preview before they
        // return, whereas requestPreview() leaves it for later.
        EXPECT_FALSE(previewUnchanged()) << "action " << index;
        ++index;
    }
}

TEST_F(Controls, MaskedPreviewNeedsAUsableRegionAndGlow)
{
    // Each part counts only while it is in use. The clip region matters with the clip switch on,
    // and the glow size with mouse and glow both on, so the size 1025 fails one row and passes in
    // the two where either switch is off.
    const struct
    {
        const char *name;
        bool clip;
        int corner;
        const char *sizeW;
        bool mouse, glow;
        const char *glowSize;
        bool expected;
    } cases[] = {
        {"nothing asked", false, 0, "20", false, false, "x", true},
        {"clip without corner", true, 0, "200", false, false, "24", false},
        {"clip with region", true, 1, "200", false, false, "24", true},
        {"clip with small region", true, 1, "199", false, false, "24", false},
        // The fit is not tested here.
        {"clip past the edge", true, 1, "99999", false, false, "24", true},
        {"bad glow size, glow on", true, 1, "200", true, true, "1025", false},
        {"bad glow size, glow off", true, 1, "200", true, false, "1025", true},
        {"bad glow size, mouse off", true, 1, "200", false, true, "1025", true},
    };
    for (const auto &c : cases) {
        setRegion(c.corner, "0", "0", QString::fromUtf8(c.sizeW), "200");
        d().clipButton1->setChecked(c.clip);
        d().mouseButton1->setChecked(c.mouse);
        d().glowButton1->setChecked(c.glow);
        d().sizeCombobox1a->setEditText(QString::fromUtf8(c.glowSize));
        // The same in each row, so the first size box is the one glow size that varies.
        d().sizeCombobox1b->setEditText(QStringLiteral("2"));
        EXPECT_EQ(d().validatePreview(), c.expected) << c.name;
    }
}

// Needs no launch: a pane by itself is enough, so this test does not use the fixture.
TEST(PreviewPane, DrawsThePictureCentredUnscaledAndCutAtItsEdges)
{
    const QColor background(0, 128, 0);
    const QRgb red = qRgb(255, 0, 0);
    const struct
    {
        QSize picture;
        // Half the difference between pane and picture. For 40 by 20 in 100 by 60 that is (60 / 2,
        // 40 / 2) = (30, 20); for 300 by 100 it is (-200 / 2, -40 / 2) = (-100, -20).
        QPointF origin; // bottom left, in the pane's points
    } cases[] = {
        {{100, 60}, {0, 0}}, // the pane's own size
        {{40, 20}, {30, 20}}, // smaller: the pane's background around it
        {{300, 100}, {-100, -20}}, // larger: centred, its edges cut off
    };
    for (const auto &c : cases) {
        displayView pane;
        pane.resize(100, 60);
        QPalette palette = pane.palette();
        palette.setColor(QPalette::Window, background);
        pane.setPalette(palette);
        // The pane then paints its green Window colour wherever the picture does not reach.
        pane.setAutoFillBackground(true);
        QImage picture(c.picture, QImage::Format_ARGB32_Premultiplied);
        picture.fill(red);
        pane.setImage(Picture::fromImage(picture));
        EXPECT_EQ(pane.pictureOrigin(), c.origin) << c.picture.width();

        // grab() renders the widget into a pixmap without showing it on a screen.
        const QImage drawn = pane.grab().toImage();
        // Equal sizes mean one pixel per point, which the pixel positions below rely on.
        ASSERT_EQ(drawn.size(), QSize(100, 60));
        // The origin is measured from the bottom and QRect from the top, but a centred picture has
        // the same margin at both ends, so the value serves for either.
        const QRect covered = QRect(QPoint(int(c.origin.x()), int(c.origin.y())), c.picture)
                                  .intersected(QRect(0, 0, 100, 60));
        // Besides two corners and the middle, the points lie close to the edges of the small
        // picture, which covers x 30 to 69 and y 20 to 39: (29, 30) is just outside on the left,
        // (30, 30) just inside, (69, 19) just above and (70, 41) beyond the lower right corner.
        for (const QPoint p : {QPoint(0, 0), QPoint(99, 59), QPoint(50, 30), QPoint(29, 30),
                               QPoint(30, 30), QPoint(69, 19), QPoint(70, 41)}) {
            const QRgb expected = covered.contains(p) ? red : background.rgb();
            // The alpha byte is forced to opaque, so the comparison depends on the colour alone.
            EXPECT_EQ(drawn.pixel(p) | 0xff000000u, expected)
                << c.picture.width() << ": " << p.x() << ", " << p.y();
        }
    }
}

TEST_F(Controls, PreviewFillsThePaneWithBlackWhenThereIsNoCapture)
{
    // The offscreen platform has no desktop to read.
    d().setPreview();
    const Picture &shown = d().displayview->myImage();
    // Fatal, because the pixel read below needs a picture.
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size.width(), d().displayview->width());
    // qRgb() includes full alpha, so a transparent pixel would fail here: the pane must be filled
    // with opaque black.
    EXPECT_EQ(shown.image.pixel(0, 0), qRgb(0, 0, 0));
}

} // namespace
