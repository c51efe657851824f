#pragma once

namespace tutarix {

// The bytes that the spellers write their words in: Windows-1254, as the labels' captions hold
// them, or UTF-8, as the command line writes them.
enum class WordsEncoding { Windows1254, Utf8 };

} // namespace tutarix
