/*
 * Finds the text field behind the focus and rewrites the case of its selection in place.
 */
#include "shell/EditCommands.h"

#include <QComboBox>
#include <QLineEdit>

namespace shell {

QLineEdit *focusedLineEdit(QWidget *focus)
{
    if (auto *field = qobject_cast<QLineEdit *>(focus))
        return field;
    // lineEdit() is null for a combo box that is not editable, so that case also ends as no field.
    if (auto *box = qobject_cast<QComboBox *>(focus))
        return box->lineEdit();
    return nullptr;
}

void changeSelectionCase(QLineEdit *field, CaseChange change)
{
    if (!field || !field->hasSelectedText() || field->isReadOnly())
        return;
    const int start = field->selectionStart();
    QString text = field->selectedText();
    switch (change) {
    case CaseChange::Upper:
        text = text.toUpper();
        break;
    case CaseChange::Lower:
        text = text.toLower();
        break;
    case CaseChange::Capitalize: {
        bool wordStart = true;
        for (QChar &c : text) {
            // Only white space starts a new word: "foo-bar bAZ" becomes "Foo-bar Baz".
            c = wordStart ? c.toUpper() : c.toLower();
            wordStart = c.isSpace();
        }
        break;
    }
    }
    field->insert(text);
    // insert() replaces the selection and drops it. The new length is used because upper-casing
    // can lengthen text: "ß" becomes "SS".
    field->setSelection(start, int(text.size()));
}

} // namespace shell
