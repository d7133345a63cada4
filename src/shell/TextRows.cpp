/*
 * Writes interface texts onto Qt objects. applyTextRows walks the rows, gets each text through the
 * caller's lookup, fills in the application name where a row asks for it and hands the result to
 * setTargetText. That function picks a helper by the row's property, and the helper finds the
 * target's real class with qobject_cast. A target whose class the helper does not handle is left
 * unchanged, without an error.
 */
#include "shell/TextRows.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

namespace shell {

namespace {

// '&' marks a mnemonic in these widgets; a text shows it as it stands.
QString withoutMnemonics(QString text)
{
    // "Save & Quit" becomes "Save && Quit", which the widget draws with a single '&'.
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The plain QWidget branch must stay last, because menus, buttons and group boxes are widgets too.
// Window titles have no mnemonics, so their text is not escaped.
void setTitle(QObject *target, const QString &text)
{
    if (auto *menu = qobject_cast<QMenu *>(target))
        menu->setTitle(withoutMnemonics(text));
    else if (auto *action = qobject_cast<QAction *>(target))
        action->setText(withoutMnemonics(text));
    else if (auto *button = qobject_cast<QAbstractButton *>(target))
        button->setText(withoutMnemonics(text));
    else if (auto *box = qobject_cast<QGroupBox *>(target))
        box->setTitle(withoutMnemonics(text));
    else if (auto *widget = qobject_cast<QWidget *>(target); widget && widget->isWindow())
        widget->setWindowTitle(text);
}

void setText(QObject *target, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(target)) {
        // Without this the label guesses the format and could render a text with tags as rich
        // text.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    } else if (auto *field = qobject_cast<QLineEdit *>(target)) {
        field->setText(text);
    }
}

void setLabel(QObject *target, int tabIndex, const QString &text)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(target)) {
        // The default index of -1, or one past the last tab, changes nothing.
        if (tabIndex >= 0 && tabIndex < tabs->count())
            tabs->setTabText(tabIndex, withoutMnemonics(text));
    } else if (auto *action = qobject_cast<QAction *>(target)) {
        action->setText(withoutMnemonics(text));
    }
}

QString withAppName(const QString &format, const QString &appName)
{
    // QString::arg fills every %1 and warns about a text without one: keep that text as is.
    return format.contains(QLatin1String("%1")) ? format.arg(appName) : format;
}

} // namespace

void setTargetText(QObject *target, TextProperty property, int tabIndex, const QString &text)
{
    if (!target)
        return;
    switch (property) {
    case TextProperty::Title:
        setTitle(target, text);
        break;
    case TextProperty::Text:
        setText(target, text);
        break;
    case TextProperty::Label:
        setLabel(target, tabIndex, text);
        break;
    case TextProperty::ToolTip:
        if (auto *widget = qobject_cast<QWidget *>(target))
            widget->setToolTip(text);
        break;
    }
}

void applyTextRows(const QList<TextRow> &rows,
                   const std::function<QString(const QString &key)> &lookup, const QString &appName)
{
    for (const TextRow &row : rows) {
        if (!row.target)
            continue;
        // Runs only for rows whose target still exists.
        const QString text = lookup(row.key);
        setTargetText(row.target, row.property, row.tabIndex,
                      row.takesAppName ? withAppName(text, appName) : text);
    }
}

} // namespace shell
