#pragma once

#include <string>

namespace tutarix {

// A label under an amount that shows a speller's Word text (Windows-1254 bytes) unchanged.
class WordLabel {
public:
    virtual ~WordLabel() = default;
    virtual void setCaption(const std::string& words) = 0;
};

} // namespace tutarix
