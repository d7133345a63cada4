#pragma once

#include <QString>

// The text of a localization key from the bundle's strings table of the user's language
// (English when there is none); the key itself for a key the table lacks. Texts that take the
// application name write %1 for it: localized(key).arg(appName).
QString localized(const QString &key);
