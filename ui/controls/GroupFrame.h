#pragma once

#include <QWidget>

namespace tutarix {

// A group box: filled with its colour, with a sunken etched frame whose top edge runs through
// the middle of the title's line and is broken by the title, 8 px from the left edge.
class GroupFrame : public QWidget {
    Q_OBJECT

public:
    explicit GroupFrame(const QString& title, QWidget* parent = nullptr);

    QString title() const { return m_title; }

    // The title's box, in the group box's coordinates.
    QRect titleRect() const;

protected:
    // Nothing to throw but a failed allocation, which ends the program in Qt's own drawing too.
    void paintEvent(QPaintEvent* event) noexcept override;

private:
    QString m_title;
};

} // namespace tutarix
