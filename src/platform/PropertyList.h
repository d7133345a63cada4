#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// XML property-list files. Values map to QVariant: dictionary <-> QVariantMap, array <->
// QVariantList, string <-> QString, data <-> QByteArray, integer <-> qint64, real <-> double,
// boolean <-> bool.
namespace platform {

// Reads an XML (or binary) property list. Nothing when the file is missing, empty, damaged or
// larger than maxBytes; never throws.
std::optional<QVariant> readPropertyList(const QString &path, qint64 maxBytes = 16 << 20);
// Writes an XML property list whole and atomically (the old file stays until the new one is
// complete). False when it could not be written.
bool writePropertyList(const QString &path, const QVariant &value);

} // namespace platform
