#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QObject;

// Fixed texts that the start-up gives the interface's menus, controls and tool tips: one row a
// target, each with its localization key and the property the text fills.
namespace shell {

enum class TextProperty {
    Title, // menus, menu items, buttons, boxes, windows
    Text, // labels and text fields
    Label, // toolbar items; with a tab index, a tab of a tab widget
    ToolTip, // any widget
};

struct TextRow
{
    QPointer<QObject> target; // an unconnected target is skipped
    QString key;
    TextProperty property = TextProperty::Title;
    int tabIndex = -1; // a tab of the target tab widget
    bool takesAppName = false; // the text is a format that takes the application name
};

// Sets one text on a target by its property. Texts show as they stand: no mnemonics in
// actions, buttons, boxes and tabs, no rich text in labels.
void setTargetText(QObject *target, TextProperty property, int tabIndex, const QString &text);

// Sets every row in order with the text that lookup gives for its key; format rows take
// appName wherever their text has its placeholder, and keep a text without one unchanged.
void applyTextRows(const QList<TextRow> &rows,
                   const std::function<QString(const QString &key)> &lookup,
                   const QString &appName);

} // namespace shell
