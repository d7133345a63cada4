#pragma once

// The one controller of the application. Its operations are declared here in sections, one a
// subsystem and topic, and defined in the file of their topic
// (src/<subsystem>/controller/<topic>.cpp). Code that reads no control and no field lives in free
// functions and small classes beside them; these members read the controls and fields, then call
// that code.

#include <QByteArray>
#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "platform/FileWriting.h"
#include "store/PendingRows.h"
#include "store/UnusableFiles.h"
#include "toolkit/Color.h"
#include "toolkit/Picture.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QColor;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class QSlider;
class QTabWidget;
class QTextEdit;
class QTimer;
class QWidget;

namespace shell {
class OutletBinder;
}
namespace toolkit {
class StyledText;
}
namespace store {
class StoreDialogs;
}
namespace capture {
class CaptureDialogs;
class IdleMemoryRelease;
struct Decoration;
struct GlowSettings;
} // namespace capture
class MenuFreeze;
class QDialog;

class BackgroundView10;
class ColorWell;
class countView;
class displayView;
class markView;

class AppDelegate : public QObject
{
    Q_OBJECT

public:
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    // ===== Shared lists, records and flags =====
    QString appName;
    QString appVersion;
    QStringList windowArray; // four frames values a window: width, height, left, bottom
    QStringList preferenceArray; // position n = preference slot n
    QStringList checkboxArray; // position n - 1 = general switch n ("0"/"1")
    QList<QVariantMap> cursorArray; // {"name": QString, "image": Picture, "hotspot": QPointF}
    QList<QVariantMap> glowArray; // {"name": QString, "image": Picture}
    QList<QVariantMap> presetArray; // preset records, all values QString
    QStringList menuArray; // the 17 frozen menu item states of the last freeze
    QStringList toolbarItemState; // by toolbar tag: 0 preferences, 1 save shot, 2 reload
    QPointF mouseLocation; // global points, bottom-left origin
    qint64 introductionPage = 1;

    bool isWindowOpen = false;
    bool isDelayOpen = false;
    bool isMarkerOpen = false;
    bool isPreferencesOpen = false;
    bool isExportOpen = false;
    bool introductionWindowOpen = false;

    // ===== Outlets (the interface files' object names) =====
    // Non-owning pointers into the widget trees loaded from resources/ui; every one is bound
    // by name at start-up (a missing one stops the start-up with its name), so none is null
    // once loadInterface() has succeeded. The windows themselves are owned by the controller.

    // Windows and sheet contents.
    QMainWindow *window = nullptr;
    QWidget *gradationWindow = nullptr;
    QWidget *searchWindow = nullptr;
    QWidget *introductionWindow = nullptr;
    QWidget *delayWindow4 = nullptr;
    QWidget *markerWindow5 = nullptr;
    QWidget *accessoryView1p = nullptr;
    QWidget *accessoryView3 = nullptr;

    // Main menu: the menus, the sub-menu items, then the items by menu.
    QMenu *fileMenu = nullptr, *editMenu = nullptr, *presetMenu = nullptr, *markerMenu = nullptr,
          *screenshotMenu = nullptr, *toolbarMenu = nullptr, *windowMenu = nullptr,
          *helpMenu = nullptr;
    QMenu *editFind = nullptr, *editSpelling = nullptr, *editSubstitute = nullptr,
          *editTransform = nullptr, *editSpeech = nullptr, *markerColors = nullptr;
    QAction *appAbout = nullptr, *appPreferences = nullptr, *appQuicktour = nullptr,
            *appSavesettings = nullptr, *appLoadsettings = nullptr, *appDefaultsettings = nullptr,
            *appServices = nullptr, *appHideapp = nullptr, *appHideothers = nullptr,
            *appShowall = nullptr, *appQuit = nullptr;
    QAction *fileNew = nullptr, *fileOpen = nullptr, *fileClose = nullptr, *fileSave = nullptr,
            *fileSaveAs = nullptr, *fileExport = nullptr, *filePrintsetup = nullptr,
            *filePrint = nullptr;
    QAction *editUndo = nullptr, *editRedo = nullptr, *editCut = nullptr, *editCopy = nullptr,
            *editPaste = nullptr, *editPastematch = nullptr, *editDelete = nullptr,
            *editSelectall = nullptr;
    QAction *editFindfind = nullptr, *editFindreplace = nullptr, *editFindnext = nullptr,
            *editFindprev = nullptr, *editFinduseselect = nullptr, *editFindjump = nullptr;
    QAction *editSpellshow = nullptr, *editSpellcheckdoc = nullptr, *editSpellcheckspell = nullptr,
            *editSpellcheckgrammar = nullptr, *editSpellcorrect = nullptr;
    QAction *editSubstshow = nullptr, *editSubstsmartcopy = nullptr,
            *editSubstsmartquotes = nullptr, *editSubstsmartdashes = nullptr,
            *editSubstsmartlinks = nullptr, *editSubstdata = nullptr, *editSubsttext = nullptr;
    QAction *editTransupper = nullptr, *editTranslower = nullptr, *editTranscapital = nullptr;
    QAction *editSpeechstart = nullptr, *editSpeechstop = nullptr;
    QAction *presetAdd = nullptr, *presetDelete = nullptr, *presetRename = nullptr;
    QAction *markerShow = nullptr, *markerHide = nullptr, *markerColor0 = nullptr,
            *markerColor1 = nullptr, *markerColor2 = nullptr, *markerColor3 = nullptr,
            *markerColor4 = nullptr;
    QAction *screenshotPosition = nullptr, *screenshotReload0 = nullptr,
            *screenshotReload1 = nullptr, *screenshotReload2 = nullptr, *screenshotTake = nullptr;
    QAction *toolbarShow = nullptr, *toolbarCustomize = nullptr;
    QAction *windowMinimize = nullptr, *windowZoom = nullptr, *windowFocus = nullptr,
            *windowShow = nullptr, *windowBringfront = nullptr;
    QAction *helpUserguide = nullptr, *helpSupport = nullptr;

    // Toolbar items (dynamic property "tag": 0, 1, 2).
    QAction *preferencesToolbar = nullptr, *saveshotToolbar = nullptr, *reloadToolbar = nullptr;

    // Main window.
    BackgroundView10 *backgroundview10 = nullptr;
    displayView *displayview = nullptr;
    QWidget *parentView1 = nullptr, *leftView1 = nullptr, *middleView1 = nullptr,
            *rightView1 = nullptr;
    QLabel *titleLabel1a = nullptr, *titleLabel1b = nullptr, *titleLabel1c = nullptr,
           *titleLabel1d = nullptr, *titleLabel1e = nullptr;
    QLabel *label1a = nullptr, *label1b = nullptr, *label1c = nullptr, *label1d = nullptr,
           *label1e = nullptr, *label1f = nullptr, *label1g = nullptr, *label1h = nullptr,
           *label1i = nullptr, *label1j = nullptr, *label1k = nullptr;
    QCheckBox *mouseButton1 = nullptr, *overrideButton1 = nullptr, *glowButton1 = nullptr,
              *writeButton1 = nullptr, *clipButton1 = nullptr, *delayButton1 = nullptr;
    QPushButton *selectButton1 = nullptr, *showButton1 = nullptr, *addButton1 = nullptr,
                *deleteButton1 = nullptr;
    QComboBox *cursorPButton1 = nullptr, *glowPButton1 = nullptr, *startPButton1 = nullptr,
              *delayPButton1 = nullptr, *formatPButton1 = nullptr, *compressPButton1 = nullptr,
              *scalePButton1 = nullptr, *presetPButton1 = nullptr;
    QComboBox *sizeCombobox1a = nullptr, *sizeCombobox1b = nullptr,
              *sizeCombobox1c = nullptr; // editable
    ColorWell *colorButton1a = nullptr, *colorButton1b = nullptr, *colorButton1c = nullptr,
              *colorButton1d = nullptr;
    QLineEdit *pointField1a = nullptr, *pointField1b = nullptr, *sizeField1a = nullptr,
              *sizeField1b = nullptr, *xField1 = nullptr, *yField1 = nullptr, *fileField1 = nullptr;
    QLineEdit *pathControl1 = nullptr; // read-only path display
    QLineEdit *displayField1 = nullptr; // screen size text; hidden, nothing shows it
    QLabel *invalidView1 = nullptr, *invalidView2 = nullptr, *invalidView4 = nullptr;
    QLabel *statusLabel1 = nullptr, *positionLabel1 = nullptr;

    // Preferences sheet content.
    QTabWidget *tabView1p = nullptr;
    QCheckBox *generalCheckbox01p = nullptr, *generalCheckbox02p = nullptr,
              *generalCheckbox03p = nullptr, *generalCheckbox04p = nullptr,
              *generalCheckbox05p = nullptr, *generalCheckbox06p = nullptr,
              *generalCheckbox07p = nullptr, *generalCheckbox08p = nullptr,
              *generalCheckbox09p = nullptr, *generalCheckbox10p = nullptr,
              *generalCheckbox11p = nullptr, *generalCheckbox12p = nullptr;
    QGroupBox *openBox1p = nullptr, *exportBox1p = nullptr, *cursorBox1p = nullptr,
              *exportingBox1p = nullptr;
    QLabel *boxLabel1p = nullptr, *boxLabel2p = nullptr, *boxLabel3p = nullptr,
           *warnLabel3p = nullptr, *exportingLabel1p = nullptr, *exportingLabel2p = nullptr,
           *compressLabel2p = nullptr, *somechangesLabel1 = nullptr;
    QLineEdit *openField1p = nullptr, *destField2p = nullptr, *cursorField3p = nullptr;
    QComboBox *systempopup1p = nullptr, *systempopup2p = nullptr, *systempopup3p = nullptr,
              *exportPopup1p = nullptr;
    QPushButton *defaultButton1p = nullptr, *defaultButton2p = nullptr, *dismissButton1p = nullptr,
                *closeButton1p = nullptr, *saveButton1p = nullptr;
    QSlider *compressSlider2p = nullptr;

    // Export sheet content.
    QComboBox *exportPopup3 = nullptr;
    QSlider *compressSlider3 = nullptr;
    QLabel *compressLabel3 = nullptr, *accessoryLabel3a = nullptr, *accessoryLabel3b = nullptr,
           *accessoryLabel3c = nullptr;
    QPushButton *cancelButton3 = nullptr, *nextButton3 = nullptr;

    // Countdown and marker windows.
    countView *countview = nullptr;
    QLabel *abortLabel4 = nullptr;
    markView *markview = nullptr;

    // Introduction window.
    QLabel *introView7 = nullptr, *introductionLabel7 = nullptr, *countView7 = nullptr;
    QPushButton *backButton7 = nullptr, *forwardButton7 = nullptr;
    QCheckBox *noshowButton7 = nullptr;

    // ===== 1. Utility toolkit =====
    // App folder paths, files and bookmarks (toolkit/controller/paths.cpp). Every path is built
    // afresh from appName; an appName that cannot be a folder name gives empty paths.
    QString filePathA();
    QString filePath0();
    QString filePath1();
    QString filePath2();
    QString filePath3();
    QString filePath4();
    QString filePath4f();
    QString filePath5();
    QString filePath6();
    QString filePathB();
    QUrl applicationDataDirectory();
    bool fileExists(const QString &path);
    void createFolder(const QString &path);
    void fileDelete(const QString &path);
    QString getlastpath(const QString &path);
    QUrl convertpathURL(const QString &path, bool isFolder);
    QByteArray convertURLtoBookmark(const QUrl &url);
    QUrl convertBookmarktoURL(const QByteArray &bookmark);

    // Number and name checks (toolkit/controller/checks.cpp); patterns match the whole text.
    bool isNumber(const QString &text);
    bool isInteger(const QString &text, bool zeroAllowed);
    bool isInteger2(const QString &text);
    bool isNumeric(const QString &text);
    bool validateName4(const QString &text, qint64 minimumLength);
    bool validateName(const QString &text);
    bool validateName1(const QString &text, qint64 minimumLength);
    bool validateName2(const QString &text, qint64 minimumLength);
    bool validateName3(const QString &text, qint64 minimumLength);
    bool validateAlphanumeric(const QString &text);
    bool validateSpace(const QString &text);
    bool stringContains(const QString &text, const QString &part);
    bool linebreakExists(const QString &text);
    bool stringNotContainsPunctuations(const QString &text);
    bool stringNotContainsSpecial(const QString &text, bool withUnderscore);
    bool stringContainsOnlyASCII(const QString &text);
    QString Replace(const QString &text, const QString &search, const QString &replacement);
    QString Left(const QString &text, qint64 count);
    QString Right(const QString &text, qint64 count);
    QString Mid(const QString &text, qint64 start, qint64 count);
    QString RemoveSpace(const QString &text);
    QString RemoveLines(const QString &text);
    double getHighestFloat(const QVariantList &values);

    // The current time in whole seconds since 1970 (toolkit/controller/dates.cpp).
    quint64 Totalsecs();

    // Button titles and the bundle font (toolkit/controller/fonts.cpp).
    void setButtonText(const QColor &color, const QString &fontName, double size,
                       QAbstractButton *button);
    std::optional<QFont> fontFromBundle_withHeight(const QString &name, double height,
                                                   const QString &type);

    // Screen measures and picture canvases (toolkit/controller/canvases.cpp): points, origin bottom
    // left.
    QSizeF getScreensize(bool wholeFrame);
    bool isRetina();
    Picture createColorImage(QSizeF size, const QColor &color);
    Picture createImage(QSizeF size, const QColor &color);
    Picture &clipImage(Picture &picture, const QRectF &rect); // in place; returns its argument
    Picture imageCrop(const Picture &picture, const QRectF &rect);
    Picture overImage2(const Picture &base, const Picture &overlay, QPointF point);
    Picture outershadowImage(const Picture &picture, float radius, const QColor &color);

    // Picture resizing (toolkit/controller/resizing.cpp). The fitting resizes also give their
    // argument the new point size, as callers expect.
    Picture imageResizeW(Picture &picture, double length);
    Picture imageResize144(Picture &picture);
    Picture imageResize128(Picture &picture);
    Picture imageResize96(Picture &picture);
    Picture imageResize80(Picture &picture);
    Picture imageResize72(Picture &picture);
    Picture imageFlexibleResize(Picture &picture, double length);
    Picture resizeLargerImage(Picture &picture, double length);
    Picture imageResize_newSize(Picture &picture, QSizeF size);
    Picture resize_scale(const Picture &picture, double scale, qint64 flag);

    // Image files and the image writer (toolkit/controller/imageFiles.cpp). Format codes
    // 1 BMP, 2 GIF, 3 JPEG, 4 JPEG 2000, 5 PNG, 6 TIFF. The writers return whether the file was
    // written, and why not. With place the finished file takes the name place gives it (see
    // writeImageFile).
    platform::WriteResult exportImages1(const Picture &picture, const QString &path, qint64 code,
                                        QSizeF size, double quality,
                                        const platform::PlaceFile &place = {});
    platform::WriteResult exportImages(const QString &sourcePath, const QString &targetPath,
                                       qint64 code, QSizeF size, double quality);
    QSizeF getImageSize(const QString &path);
    QSizeF getimageSize(const QString &path);
    Picture getImage(const QString &path);
    QSizeF getSizeFromImage(const Picture &picture);
    QSizeF getImageResolutions(const QString &path);

    // --- general helpers ---
    // File helpers (toolkit/controller/fileHelpers.cpp); no error reaches the caller, nothing is
    // overwritten.
    QString getExtension(const QString &path);
    QString getfilename(const QString &path);
    QString getfilenameonly(const QString &path);
    QString getitsDirectory(const QString &path);
    bool isPathDirectory(const QString &path, bool countPackages);
    bool validateUnique(const QString &text, const QStringList &list);
    std::optional<QString> getfiletype1(const QString &path);
    QString getfiletype2(const QString &path);
    QString convertShell(const QString &text);
    QString convertShellString(const QString &text);
    void copyfile1(const QString &source, const QString &folder);
    void copyfile2(const QString &source, const QString &target);
    void movefile(const QString &source, const QString &folder);
    void renameFiles(const QString &oldPath, const QString &newPath);
    void fileTrash(const QString &path);
    void deleteAllFiles(const QString &folder);
    qint64 countFiles(const QString &folder);
    std::optional<QStringList> getFileContents(const QString &folder);
    std::optional<QString> readText(const QString &path);
    std::optional<QStringList> readTextlines(const QString &path);
    std::optional<QString> getVolumeName(const QString &path);
    QList<QStringList> getVolumeNames();
    qint64 getFilesize(const QString &path);
    QString translateSize(const QString &sizeText, qint64 unit);
    std::optional<QDateTime> getCreateDate(const QString &path);
    std::optional<QDateTime> getModifyDate(const QString &path);
    QString makeUniqueName(const QString &folder, const QString &base, const QString &extension);
    QString makeUniqueName2(const QString &folder, const QString &base, const QString &extension);

    // Text helpers (toolkit/controller/textHelpers.cpp).
    qint64 NthCount(const QString &text, const QString &separator);
    QString NthString(const QString &text, const QString &separator, qint64 index);
    int countOccurences_inText(const QString &search, const QString &text);
    qint64 countOccurrences2(const QString &text, const QString &word);
    qint64 countWords(const QString &text);
    QString reverseText(const QString &text);
    QString repeatLetters(const QString &text, qint64 length);
    QString repeatPhrase(const QString &text, qint64 count, bool withSpace);
    QString makeSpace(qint64 count);
    QString appendMe(const QString &first, const QString &second);
    QString appendNum(const QString &first, const QString &second);
    QString makeFilename(const QString &name, const QString &extension);
    QString doubleQuote(const QString &text);
    QString removeAll(const QString &text, const QString &part);
    QString harvestEmail(const QString &separator, const QString &text);
    QString harvestURL(const QString &separator, const QString &text);
    bool NSStringIsValidEmail(const QString &text);
    bool isValidEmail(const QString &text);
    bool validateURL(const QString &text);
    bool validateURl2(const QString &text);
    void editMutableArray(QVariantList &list, qint64 index, const QVariant &object);
    bool validOddEven1(qint64 number);
    bool canDivideNumberWith(qint64 number, qint64 divisor);

    // Dates and times in the system's time zone (toolkit/controller/dates.cpp).
    quint64 getCurrentSecs();
    quint32 convertDateToSecs(const QDateTime &date);
    QString convertDateToString(const QDateTime &date);
    quint64 convertCalendarSecs(qint64 year, qint64 month, qint64 day);
    quint64 convertCalendarSecs2(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute,
                                 qint64 second);
    QDateTime convertTSecsToDate(const QString &secondsText);
    QDateTime convertSecsToDate(qint64 seconds);
    QStringList getDateComponents(qint64 seconds);
    QStringList getCurrentComponents();
    QStringList getDateComponent(const QDateTime &date);
    QString makeDate(qint64 year, qint64 month, qint64 day, qint64 language);
    QString getDate(const QString &secondsText, qint64 style);
    QString getTimeOnly(const QString &secondsText);
    QString getCurrentTime();
    QString getTimecode1(const QString &secondsText);
    QString getTimecode2(double seconds);
    QString getTimecode3(double seconds);
    QString getTimecode4(double seconds);
    QString getLocateDateString(const QDateTime &date, bool withTime);
    QString getLocateDateString2(const QDateTime &date);

    // Styled texts and text views (toolkit/controller/attributedText.cpp).
    toolkit::StyledText textAttributes(const QString &first, const QColor &firstColor,
                                       const QString &second, const QColor &secondColor);
    void insertStringTextview(QTextEdit *view, const QString &text);
    void syntaxHighlight1(QTextEdit *view, const QStringList &words, const QColor &color);
    toolkit::StyledText makeAttributedString(const QString &text, const QString &fontName,
                                             double fontSize, const QColor &textColor,
                                             qint64 alignment, const QColor &shadowColor,
                                             QSizeF shadowOffset, double shadowBlurRadius,
                                             qint64 underline, const QColor &underlineColor,
                                             qint64 strikethrough, const QColor &strikethroughColor,
                                             double kerning, double lineSpacing, double strokeWidth,
                                             const QColor &strokeColor, bool bold, bool italic);
    toolkit::StyledText makeAttributedText(const QString &text, const QString &fontName,
                                           double size, const QColor &color);
    toolkit::StyledText makeTableAttributed(qint64 alignment, const QString &text,
                                            const QColor &color);
    QFont makeBoldItalicFont(const QFont &font, bool bold, bool italic);

    // The desktop picture (toolkit/controller/desktopPicture.cpp): the path of the main screen's
    // desktop picture as the running desktop reports it; nothing when it reports none.
    std::optional<QString> getCurrentDesktop();

    // Sounds and random numbers (toolkit/controller/sounds.cpp).
    void playSound(const QString &name, const QString &type);
    QString getRandomNum(qint64 count);
    qint64 genRandom(qint64 lowest, qint64 bound);

public slots:
    // Shows the screen size in displayField1 (toolkit/controller/sounds.cpp).
    void temp1Clicked(QObject *sender);

public:
    // --- picture and colour helpers ---
    // Text and shape pictures (toolkit/controller/textPictures.cpp); fonts by name and point size.
    Picture stringImage0(const QString &text, const QColor &fill, QSizeF size);
    Picture stringImage2(const QString &text, const QColor &fill, const QColor &textColor,
                         QSizeF size);
    Picture textImage(const QString &text, const QString &fontName, double fontSize,
                      const QColor &textColor);
    Picture fontImage(const QString &text, const QString &fontName, double fontSize, double xOffset,
                      double yOffset);
    Picture fontImage2(const QWidget *view, const QString &text, const QString &fontName,
                       double fontSize, const QColor &textColor);
    Picture makeAttributedImage(const toolkit::StyledText &text, const QRectF &rect);
    Picture fillRectangle(QSizeF size, const QColor &color);
    Picture drawCircle(QSizeF size, const QColor &color);
    Picture fillCircle(double diameter, const QColor &color);
    Picture roundCorners0(const Picture &picture, QSizeF size, double xRadius, double yRadius);
    Picture roundCorners2(const Picture &picture, QSizeF size, double xRadius, double yRadius);

    // Picture compositing and effects (toolkit/controller/pictureEffects.cpp). The watermark draws
    // into its argument; corners 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right.
    Picture borderImage(const Picture &picture, double xBorder, double yBorder,
                        const QColor &color);
    Picture &watermarkImage(Picture &picture, const QString &text, double xMargin, double yMargin,
                            const QColor &textColor, const QString &fontName,
                            const QVariant &fontSize, qint32 corner);
    Picture imageCrop1(const Picture &picture, const QRectF &rect, QSizeF size);
    Picture rotateImage_angle(const Picture &picture, float angle);
    Picture imageWithSubviews(QWidget *view);
    Picture overImage1(const Picture &base, const QString &path, const Picture &overlay,
                       QPointF point);
    Picture overImage3(const Picture &base, const Picture &overlay);
    Picture overImage4(const Picture &base, const Picture &overlay, double x);
    Picture overImage5(const Picture &lower, const Picture &upper);
    QByteArray convertImageData(const Picture &picture);
    Picture dropshadowImage(const Picture &picture, float radius, const QColor &color);
    Picture flipHImage(const Picture &image);
    Picture flipVImage(const Picture &image);
    Picture flipImage(const Picture &picture, double xFactor, double yFactor);

    // Gradients and image filters (toolkit/controller/gradients.cpp). A gradient is its colour
    // stops; angles in degrees, the hue's in radians.
    Picture createGradientImage(QSizeF size, const QColor &start, const QColor &end, qint64 angle);
    Picture makeGradientImage(const QList<std::pair<double, QColor>> &gradient, QSizeF size,
                              double angle);
    Picture gradientText(const QString &text, const QString &fontName, double fontSize,
                         const QList<std::pair<double, QColor>> &gradient, double angle, bool bold,
                         bool italic);
    Picture convertCIImage(const Picture &picture);
    Picture getHeightField(const Picture &mask, double radius);
    Picture getShadedMaterial(const Picture &heightField, const Picture &shading, double scale);
    Picture bloomIt(const Picture &image, double radius);
    Picture changeHue(const Picture &image, double angle);
    Picture getCheckboard(double squareWidth, double width, double height, const QColor &first,
                          const QColor &second);

    // Colour conversions (toolkit/controller/colorConversions.cpp): calibrated RGB in double
    // precision, passed through as computed (components outside 0..1 included). A pixel outside the
    // picture gives no colour.
    QString getHexStringForColor(const Color &color);
    Color convertHTMLtoRGBColor(const QString &text);
    bool isValidHexadecimal(const QString &text);
    std::optional<Color> getRGBAsFromImage_atX_atY(const Picture &picture, double x, double y);
    Color NSColorToCGColor(const Color &color);
    Color makeColor(qint64 red, qint64 green, qint64 blue, qint64 alpha);
    Color getBasicColor(qint64 number);

    // ===== 2. Settings store =====
    // Stored-state start-up (store/controller/storedState.cpp).
    void screenOptions(bool flag);
    void createAppFolder();

    // Settings databases (store/controller/settingsDatabases.cpp). Each operation opens its file
    // and closes it again; a failure is logged and the caller goes on.
    void openCreateDB0();
    void openCreateDB1();
    void openCreateDB2();
    void populateDB0();
    // Once the main window is on screen with its decoration: a title bar or menu bar out of
    // reach moves it inside the visible area, and that frame is stored unless switch 01 is on.
    void fitShownWindow();
    bool storesShownFrame = false;
    void populateDB1();
    void populateDB2();
    void setMain();
    void saveData0(const QString &value, const QString &field);
    void saveData1(const QString &value, const QString &field);
    void saveData2(const QString &value, const QString &field);
    void editData1(qint64 position, const QString &value);
    void editData2(qint64 position, const QString &value);
    // The rows that another program's lock kept from their database, written once it lets go:
    // tried again every second while any is left, and at the next change of that file.
    store::PendingRows pendingRows;
    QTimer *pendingRowsRetry = nullptr;
    void storeRow(const QString &path, const store::TableSpec &spec, const QString &value,
                  const QString &field);
    // The stored files the start-up could not use as they are, told in the status line once the
    // start-up has finished (store/controller/storedState.cpp).
    QList<store::UnusableFile> unusableAtStart;
    void tellUnusableStoredFiles();

    // Preferences sheet (store/controller/preferencesSheet.cpp): one window-modal sheet on the main
    // window, made at the first opening around accessoryView1p and reused afterwards.
    void openPreferences();
    QPointer<QDialog> preferenceSheet;
    QPointer<QWidget> preferenceView;

    // Clip-region presets (store/controller/presets.cpp). The text dialogs give nothing when
    // cancelled.
    void selectPreset();
    void AddingPreset();
    void RenamingPreset();
    void DeletingPreset1();
    void DeletingPreset2();
    void populatePresets();
    std::optional<QString> input1_defaultValue(const QString &prompt, const QString &defaultText,
                                               const QString &informative);
    std::optional<QString> input2_defaultValue(const QString &prompt, const QString &defaultText,
                                               const QString &informative);
    void hideStatus1a();

    // Destination folder (store/controller/destination.cpp).
    void selectDestination();
    void saveDestination(const QString &path);
    void loadDestination();

    // Settings snapshot (store/controller/settingsSnapshot.cpp).
    void saveSettings();
    void loadSettings();
    void defaultSettings();
    void hideStatus1();

    // The store's dialogs (store/StoreDialogs.h); the real ones unless a test installed others.
    store::StoreDialogs &storeDialogs();
    std::shared_ptr<store::StoreDialogs> installedStoreDialogs;

public slots:
    // Preferences sheet controls.
    void systempop1pSelected(QObject *sender);
    void systempop2pSelected(QObject *sender);
    void systempop3pSelected(QObject *sender);
    void default1pClicked(QObject *sender);
    void default2pClicked(QObject *sender);
    void dismiss1pClicked(QObject *sender);
    void compress2pChanged(QObject *sender);
    void close1pClicked(QObject *sender);
    void save1pClicked(QObject *sender);
    // Presets.
    void presetPopup1Selected(QObject *sender);
    void add1Clicked(QObject *sender);
    void delete1Clicked(QObject *sender);
    // Destination folder and the format and quality pop-ups.
    void select1Clicked(QObject *sender);
    void show1Clicked(QObject *sender);
    void format1Selected(QObject *sender);
    void compress1Selected(QObject *sender);

public:
    // ===== 3. Capture and composition =====
    void makeCursorPopup();
    void makeGlowPopup();
    void makeStartPopup();
    void setPreview();
    // One setPreview for a burst of requests (typing in a watched field): the first request
    // queues it on the event loop, later ones before it runs add nothing
    // (capture/controller/preview.cpp).
    void requestPreview();
    QPointer<QTimer> previewRequestTimer;
    // One setPreview once the main window's pending paint is on the screen, so that the capture
    // shows the window as painted (start-up, resizes, full screen); requests while one is
    // pending add nothing (capture/controller/preview.cpp).
    void requestPaintedPreview();
    bool isPaintedPreviewPending = false;
    // Memory that only large shots needed goes back once the program has been idle a while
    // after a shot or a preview; the frame sizes of the last preview are kept. Made at the first
    // use, restarted by every shot and preview (capture/controller/preview.cpp).
    void restartIdleMemoryRelease(const QList<QSize> &previewFrames = {});
    QPointer<capture::IdleMemoryRelease> idleMemoryRelease;
    void takeScreenshot();
    // The clip check and the validations the store runs after applying stored values.
    bool canClip();
    void validateClip();
    void validateTakeScreenshot();
    // Every watched field coloured by its check, the clip state and the take command brought up to
    // date with canTakeScreenshot (capture/controller/captureControls.cpp). Runs after every change
    // of the capture controls, the destination, a preset or the settings, and at the end of the
    // start-up, so the take command is never stale.
    void revalidateControls();
    // Glow shape pictures (capture/controller/glowShapes.cpp): the filled and outlined glow, and a
    // picture cut to an outline.
    Picture makeShape(qint64 shapeIndex, QSizeF size, double lineWidth, const QColor &fill,
                      const QColor &stroke);
    Picture makeShape(qint64 shapeIndex, QSizeF size, const Picture &picture);

    // --- 3a. capture, preview, catalogues, validators, controls ---
    // The decorated capture (capture/controller/screenCapture.cpp): a new capture of the whole
    // desktop, with the cursor (and the glow behind it) composited in when the mouse switch is
    // set. The picture is one point a pixel of the capture. The preview and the saved shot pass
    // one Decoration, read from the controls once, down to the composition; the members with
    // the eight settings one by one build that value (with the glow pop-up's item) and call
    // the one-value member.
    Picture takeScreenshot(const capture::Decoration &decoration);
    Picture takeScreenshot(bool mouseSwitch, bool glowSwitch, double glowSize, double outlineWidth,
                           const QColor &glowFill, const QColor &outline, const QColor &shadowColor,
                           double shadowSize);
    // The glow and the cursor composited into a capture (capture/controller/screenCapture.cpp).
    // A new image of the capture's size and pixel layout.
    QImage appendMouseCursor(QImage capture, const capture::GlowSettings &glow);
    QImage appendMouseCursor(QImage capture, qint64 glowIndex, double glowSize, double outlineWidth,
                             const QColor &glowFill, const QColor &outline,
                             const QColor &shadowColor, double shadowSize);
    // The clip rectangle of the clip fields and the corner pop-up on the screen of the clip
    // checks, in screen points with the origin at the bottom left; nothing while no corner is
    // chosen.
    std::optional<QRectF> clipRectangle();

    // Live preview (capture/controller/preview.cpp) of a decoration, or of the eight settings.
    bool validatePreview();
    void setDesktopPicture(const capture::Decoration &decoration);
    void setDesktopPictureClipped(const capture::Decoration &decoration);
    void setDesktopPicture(bool mouseSwitch, bool glowSwitch, double glowSize, double outlineWidth,
                           const QColor &glowFill, const QColor &outline, const QColor &shadowColor,
                           double shadowSize);
    void setDesktopPictureClipped(bool mouseSwitch, bool glowSwitch, double glowSize,
                                  double outlineWidth, const QColor &glowFill,
                                  const QColor &outline, const QColor &shadowColor,
                                  double shadowSize);
    Picture overImage2b(const Picture &base, const Picture &overlay, QPointF point);

    // Field validators (capture/controller/fieldValidators.cpp): each reads its own field's text.
    bool validateFill();
    bool validateGlow();
    bool validateShadow();
    bool validatePoint1a();
    bool validatePoint1b();
    bool validateSize1a();
    bool validateSize1b();
    bool validatePostion(const QString &text);

    // --- 3b. saving, countdown, marker, print, export ---
    // Taking and saving a screenshot (capture/controller/screenshotSaving.cpp). A shot that cannot
    // be written is reported in the status line and the log.
    bool canTakeScreenshot();
    void saveScreenshot();
    // The picture to write, whole or clipped and scaled, of a decoration or of the eight
    // settings.
    Picture makeDesktopPicture(const capture::Decoration &decoration);
    Picture makeDesktopPictureClipped(const capture::Decoration &decoration);
    Picture makeDesktopPicture(bool mouseSwitch, bool glowSwitch, double glowSize,
                               double outlineWidth, const QColor &glowFill, const QColor &outline,
                               const QColor &shadowColor, double shadowSize);
    Picture makeDesktopPictureClipped(bool mouseSwitch, bool glowSwitch, double glowSize,
                                      double outlineWidth, const QColor &glowFill,
                                      const QColor &outline, const QColor &shadowColor,
                                      double shadowSize);
    // The wait from the end of a count to the shot, and from a delayed shot to the main
    // window's return (single-shot, made at the first use).
    QPointer<QTimer> shotTimer;
    QPointer<QTimer> windowBackTimer;

    // Countdown (capture/controller/countdown.cpp): dTimer ticks makeDelay once a second; a click
    // on the badge sends abortScreenshot.
    void setDelay(qint64 count);
    void makeDelay();
    void abortScreenshot();
    qint64 currentDelay = 0;
    QPointer<QTimer> dTimer;
    // Cancels the countdown on a click anywhere on the countdown window (made at the first
    // countdown).
    QPointer<QObject> delayClickCatcher;

    // Print and open-picture commands (capture/controller/printing.cpp).
    void printPlain();
    void openFile1();
    void openImage2(const QString &path, bool restoreMenu);

    // Export sheet (capture/controller/exportSheet.cpp): the sheet, its save panel and progress
    // sheet. The work steps write nothing.
    void FileExport1();
    void exportAsBMP1();
    void exportAsGIF1();
    void exportAsJPEG1();
    void exportAsJ2G1();
    void exportAsPNG1();
    void exportAsTIF1();
    void exportAsBMP2(const QString &path);
    void exportAsGIF2(const QString &path);
    void exportAsJPEG2(const QString &path);
    void exportAsJ2G2(const QString &path);
    void exportAsPNG2(const QString &path);
    void exportAsTIF2(const QString &path);
    void exportAsBMP3(const QString &path);
    void exportAsGIF3(const QString &path);
    void exportAsJPEG3(const QString &path);
    void exportAsJ2G3(const QString &path);
    void exportAsPNG3(const QString &path);
    void exportAsTIF3(const QString &path);
    qint64 formatSelection = 4;
    QPointer<QDialog> exportSheet;
    QPointer<QWidget> exportView;

    // The panels and alerts of print, open and export; the real ones unless a test installed
    // others.
    capture::CaptureDialogs &captureDialogs();
    std::shared_ptr<capture::CaptureDialogs> installedCaptureDialogs;

public slots:
    // Text delegate of the ten watched fields; the argument is the edited field.
    void controlTextDidChange(QObject *field);
    // Capture controls.
    void mouse1Clicked(QObject *sender);
    void override1Clicked(QObject *sender);
    void glow1Clicked(QObject *sender);
    void mousePopSelected(QObject *sender);
    void glowPopSelected(QObject *sender);
    void size1aChanged(QObject *sender);
    void size1bChanged(QObject *sender);
    void size1cChanged(QObject *sender);
    void color1aSelected(QObject *sender);
    void color1bSelected(QObject *sender);
    void color1dSelected(QObject *sender);
    void startPopup1Selected(QObject *sender);
    void color1cSelected(QObject *sender);
    void clipButton1Clicked(QObject *sender);
    // Export sheet.
    void export3Selected(QObject *sender);
    void compress3Changed(QObject *sender);
    void cancel3Clicked(QObject *sender);
    void next3Clicked(QObject *sender);

public:
    // ===== 5. Application shell =====
    // Interface loading: builds every window from the bundle's interface files, binds the
    // outlets and the actions, then sends awakeFromNib. Returns the problems found (a missing
    // or mistyped outlet, an action naming no slot); empty when the interface is complete.
    QStringList loadInterface();
    void awakeFromNib();
    // The start-up sequence, then the platform's other launch questions.
    void applicationWillFinishLaunching();
    void applicationDidFinishLaunching();
    bool applicationShouldTerminateAfterLastWindowClosed() const { return false; }
    QString readAppname() const { return appName; }

    // Titles, toolbar, layout and the page badge, called by the start-up sequence.
    void makeNSMenu();
    void makeNSControls();
    void addToolTips();
    void makeToolBar();
    void setMiddleViewPostion();
    Picture stringImage7(const QString &text, const QColor &color);
    Picture roundCorners7(const Picture &picture, QSizeF radii);

    // Menu freeze (shell/controller/menuFreeze.cpp): the 17 frozen menu items are disabled while a
    // dialog, sheet, panel or timed message is up and get their states back afterwards. Freezes
    // nest. Code that sets one of the 17 items while a dialog may be up uses setMenuItemEnabled, so
    // the state holds after the restore.
    void saveMenuStatus();
    void loadMenuStatus();
    void setMenuItemEnabled(QAction *item, bool enabled);
    QPointer<MenuFreeze> menuFreeze;

    // The main window's frame into the Windows table (store/controller/settingsDatabases.cpp).
    void saveWindowFrame();
    // End handler of the preset deletion question (store/controller/presets.cpp).
    void endOfAlert_contextInfo10(QObject *alert, qint64 returnCode, void *contextInfo);

    // The two windows no feature opens: their close state and last frames.
    bool isGradationOpen = false;
    double gLeft = 0, gTop = 0, gWidth = 0, gHeight = 0;
    bool isSearchOpen = false;
    double sLeft = 0, sTop = 0, sWidth = 0, sHeight = 0;

    // --- 5a. toolbar, menu commands, window notifications and frames, titles ---
    // Toolbar (shell/controller/toolbar.cpp): toolbarItemState by tag; the items take their states
    // from it at each validation, which follows every change of an entry.
    void editToolItem(qint64 index, const QString &value);
    bool validateToolbarItem(QAction *item) const;
    void validateToolbarItems();
    // One preview refresh now (delay 0) or once after the delay; pending refreshes are kept
    // apart, never merged or cancelled.
    void schedulePreview(int delayMs);
    // Menu commands (shell/controller/menuCommands.cpp).
    void allMakersOff();
    void nonReloadAll();
    void endOfAlert_contextInfo100(QObject *alert, qint64 returnCode, void *contextInfo);
    void endOfAlert_contextInfo101(QObject *alert, qint64 returnCode, void *contextInfo);
    // Every menu item may be enabled; the code sets each item's state itself.
    bool validateMenuItem(QAction *) const { return true; }
    // Where the help pages are looked for; when empty, beside the program's folder and then in
    // the build tree (tests set it).
    QStringList helpFolders;
    // The frames of the two further windows into the Windows table
    // (shell/controller/windowNotifications.cpp).
    void gradationSaveFrame();
    void searchSaveFrame();

    // --- 5b. introduction, badge, backgrounds, drop area ---
    // Shows introduction page 1 to 20 (shell/controller/introduction.cpp): its picture, its number
    // in introductionPage, its text and its badge in the colour; other numbers change nothing. The
    // paging buttons are left to the paging actions.
    void showIntroductionPage(qint64 page, const QColor &badgeColor);

public slots:
    // Pointer position: the 0.1 s timer shows mouseLocation in positionLabel1.
    void moniterMousePosition();
    // Window notifications; the argument is the window concerned.
    void windowDidBecomeKey(QObject *notification);
    void windowDidMove(QObject *notification);
    void windowWillResize(QObject *notification);
    void windowDidEndLiveResize(QObject *notification);
    void windowDidReize(QObject *notification);
    void windowWillClose(QObject *notification);
    void windowDidEnterFullscreen(QObject *notification);
    void windowWillExitFullscreen(QObject *notification);
    void windowDidExitFullscreen(QObject *notification);
    void gradationDidMove(QObject *notification);
    void gradationDidEndLiveResize(QObject *notification);
    void gradationWillClose(QObject *notification);
    void searchDidMove(QObject *notification);
    void searchDidEndLiveResize(QObject *notification);
    void searchWillClose(QObject *notification);
    void introductionWillClose(QObject *notification);
    // Toolbar items.
    void toolPreferencesClicked(QObject *sender);
    void toolSaveShotClicked(QObject *sender);
    void toolReloadClicked(QObject *sender);
    // Menu commands.
    void preferencesApp(QObject *sender);
    void quicktourApp(QObject *sender);
    void savesettingsApp(QObject *sender);
    void loadsettingsApp(QObject *sender);
    void defaultsettingsApp(QObject *sender);
    void openDocument(QObject *sender);
    void exportFile(QObject *sender);
    void printDocument(QObject *sender);
    void addPreset(QObject *sender);
    void deletePreset(QObject *sender);
    void renamePreset(QObject *sender);
    void showMarker(QObject *sender);
    void hideMarker(QObject *sender);
    void color0Marker(QObject *sender);
    void color1Marker(QObject *sender);
    void color2Marker(QObject *sender);
    void color3Marker(QObject *sender);
    void color4Marker(QObject *sender);
    void positionScreenshot(QObject *sender);
    void reload0Screenshot(QObject *sender);
    void reload1Screenshot(QObject *sender);
    void reload20Screenshot(QObject *sender);
    void takeScreenshot(QObject *sender);
    void focusWindow(QObject *sender);
    void showWindow(QObject *sender);
    void supportHelp(QObject *sender);
    void userguideHelp(QObject *sender);
    // Introduction window.
    void back7Clicked(QObject *sender);
    void forward7Clicked(QObject *sender);
    void dontshowClicked(QObject *sender);

private:
    // Every top-level window the interface files made; deleted with the controller (a window
    // another owner deleted first drops out by itself).
    QList<QPointer<QWidget>> loadedWindows;
    void bindOutlets(shell::OutletBinder &binder);
    void connectStandardActions();
    void registerWindowObservers();
    void installPointerMonitor();
    void keepTheMenuReachable();
};
