#pragma once

namespace tutarix {

// The standard input, output and error as the program found them. A descriptor that was closed
// is opened on the null device, so that no file the program opens later takes its number and
// gets read or written in its place; the command line then reports the stream as closed instead
// of reading nothing or writing into the void.
class StandardStreams {
public:
    // Call first, before anything may open a file.
    static StandardStreams hold();

    bool inputClosed() const { return m_inputClosed; }
    bool outputClosed() const { return m_outputClosed; }

    static constexpr int Input = 0;
    static constexpr int Output = 1;

private:
    bool m_inputClosed = false;
    bool m_outputClosed = false;
};

} // namespace tutarix
