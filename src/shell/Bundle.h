#pragma once

#include <QImage>
#include <QString>

// The application bundle: the resources compiled into the binary (interface files, strings,
// pictures, the display font) and its information list.
namespace shell {

// Makes the compiled-in resources available; cheap after the first call.
void initBundle();

// The value of a key of the bundle's information list ("CFBundleExecutable",
// "CFBundleVersion"); empty when the key is missing.
QString bundleInfoValue(const QString &key);

// The resource path of a bundle file by name and type ("Univercity", "otf" gives the font's
// path); empty when the bundle has no such file.
QString bundleResourcePath(const QString &name, const QString &type);

// A bundle picture by name ("01intro", "dropboxImage"); null when the bundle has none.
QImage bundleImage(const QString &name);

} // namespace shell
