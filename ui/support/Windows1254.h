#pragma once

#include <QString>

#include <string_view>

namespace tutarix {

// The text of Windows-1254 bytes, the encoding of the spellers' words.
QString FromWindows1254(std::string_view bytes);

} // namespace tutarix
