#pragma once

namespace tutarix {

// The keys held down in one window, wherever its focus was when they went down: pressed in one
// field, a key may come up in another. Cleared where the window gives the keyboard away (to an
// error box, a dialog, the About window, a popup menu, another program), since a key pressed there
// comes up here without having gone down here, and where a shortcut of the window took a key.
class KeysDown {
public:
    void press() { ++m_down; }
    // A key came up: false when none had gone down here.
    bool release() {
        if (m_down == 0)
            return false;
        --m_down;
        return true;
    }
    // The Tab whose press moved the focus is down, wherever its press was seen.
    void holdAtLeastOne() {
        if (m_down == 0)
            m_down = 1;
    }
    void clear() { m_down = 0; }
    bool any() const { return m_down > 0; }

private:
    int m_down = 0;
};

} // namespace tutarix
