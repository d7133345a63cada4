#pragma once

class QLineEdit;
class QWidget;

// The Edit menu's standard commands act on the text field that has the keyboard focus.
namespace shell {

// The line edit behind a focused widget (the field itself or an editable combo box's field);
// null when the focus is elsewhere.
QLineEdit *focusedLineEdit(QWidget *focus);

enum class CaseChange { Upper, Lower, Capitalize };
// Replaces the field's selection by its upper-case, lower-case or capitalized form (every word
// with a capital first letter), keeping it selected; nothing without a selection.
void changeSelectionCase(QLineEdit *field, CaseChange change);

} // namespace shell
