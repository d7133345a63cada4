#pragma once

class QPrinter;

namespace shell {

// The application's shared print settings: Page Setup edits them, printing reads them.
QPrinter &sharedPrinter();

} // namespace shell
