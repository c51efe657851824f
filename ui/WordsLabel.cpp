#include "ui/WordsLabel.h"

#include <QStringDecoder>

namespace tutarix {

WordsLabel::WordsLabel(WordLabelModel& model, QWidget* parent)
    : TextLabel(parent)
    , m_model(&model) {
    m_model->setView(this);
    showCaption();
}

WordsLabel::~WordsLabel() {
    detachModel();
}

void WordsLabel::detachModel() {
    if (m_model)
        m_model->setView(nullptr);
    m_model = nullptr;
}

void WordsLabel::showCaption() {
    // Windows-1254 has one byte a character, so the decoder never holds state between calls.
    static QStringDecoder windows1254("windows-1254");
    const std::string& words = m_model->caption();
    setCaption(windows1254.decode(QByteArrayView(words.data(), qsizetype(words.size()))));
}

} // namespace tutarix
