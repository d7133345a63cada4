#pragma once

#include <QList>
#include <QString>

class AppDelegate;
class QCheckBox;
class QComboBox;
class QLabel;

// Small control helpers shared by the store's controller members.
namespace store {

// The folder pop-up menu: item 0 the folder's name with its 16 x 16 icon, item 1 the entry for
// choosing another folder; item 0 selected.
void setFolderPopup(QComboBox *popup, const QString &folder, const QString &otherTitle);

// The twelve general check boxes, switch 01 first.
QList<QCheckBox *> generalCheckboxes(const AppDelegate &controller);

// Selects an item by a stored index, clamped to the items the pop-up has.
void selectClamped(QComboBox *popup, int index);

// Shows a one-line message in the status line in the given colour (plain text).
void showStatus(QLabel *label, const QString &text, double red, double green, double blue);

// Shows the message of the key in red in the status line, gone again after four seconds: what
// the user asked for did not happen.
void showFailureMessage(AppDelegate &controller, const QString &key);
// The same for a text already made from the string table's texts.
void showFailureText(AppDelegate &controller, const QString &text);

} // namespace store
