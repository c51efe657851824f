#pragma once

#include <QIcon>
#include <QImage>

namespace tutarix {

// The pictures compiled into the program, taken without Qt's image readers, which look through
// every image format plugin installed (loading some) before the first picture they read.

// The banner, drawn in place from the uncompressed 32-bit BMP compiled in: its pixels take no
// memory beside the program's own bytes.
QImage CompiledBanner();

// The window icon, from its raw pixels: the very pixels of tutarix.png, with nothing to decode.
QIcon CompiledWindowIcon();

} // namespace tutarix
