#pragma once

#include <functional>
#include <string>
#include <utility>

namespace tutarix {

// What shows a word label on screen; told after every setting of its caption.
class WordLabelView {
public:
    virtual void showText() = 0;

protected:
    ~WordLabelView() = default;
};

// A label under an amount: the Word text (Windows-1254 bytes) that a speller gave, shown
// unchanged. Until its row is first converted it shows ".".
class WordLabelModel {
public:
    const std::string& text() const { return m_text; }

    // Every setting counts, also of the same words: the row was spelled again.
    void setText(std::string words) {
        m_text = std::move(words);
        if (m_view)
            m_view->showText();
        if (onSet)
            onSet();
    }

    // Raised after every setting, for the wiring.
    std::function<void()> onSet;

    void setView(WordLabelView* view) { m_view = view; }

private:
    std::string m_text = ".";
    WordLabelView* m_view = nullptr;
};

} // namespace tutarix
