#pragma once

// The one controller of the application. Its operations are declared here in sections, one a
// subsystem and topic, and defined in the file of their topic (src/<subsystem>/<topic>.cpp).
// Code that reads no control and no field lives in free functions and small classes beside
// them; these members read the controls and fields, then call that code.

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "toolkit/Picture.h"

class QAction;
class QMenu;
class QWidget;
class QMainWindow;

class AppDelegate : public QObject
{
    Q_OBJECT

public:
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    // ===== Shared lists, records and flags =====
    QString appName;
    QString appVersion;
    QStringList windowArray;     // four frames values a window: width, height, left, bottom
    QStringList preferenceArray; // position n = preference slot n
    QStringList checkboxArray;   // position n - 1 = general switch n ("0"/"1")
    QList<QVariantMap> cursorArray; // {"name": QString, "image": Picture, "hotspot": QPointF}
    QList<QVariantMap> glowArray;   // {"name": QString, "image": Picture}
    QList<QVariantMap> presetArray; // preset records, all values QString
    QStringList menuArray;       // the 17 frozen menu item states of the last freeze
    QStringList toolbarItemState; // by toolbar tag: 0 preferences, 1 save shot, 2 reload
    QPointF mouseLocation;       // global points, bottom-left origin
    qint64 introductionPage = 1;

    bool isWindowOpen = false;
    bool isDelayOpen = false;
    bool isMarkerOpen = false;
    bool isPreferencesOpen = false;
    bool isExportOpen = false;
    bool introductionWindowOpen = false;

    // ===== Outlets (the interface files' object names) =====

    // ===== 1. Utility toolkit =====

    // ===== 2. Settings store =====

    // ===== 3. Capture and composition =====

    // ===== 5. Application shell =====
};
