#pragma once

#include <QUrl>

// The two web pages the Help menu opens after asking.
namespace shell {

QUrl supportPage();
QUrl userGuidePage();

} // namespace shell
