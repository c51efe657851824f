#pragma once

#include <QString>
#include <QWidget>

namespace tutarix {

// A drawn push button: a black rounded face with a lime outline over a drop shadow in the
// button-shadow colour. It is worked with the mouse only and never takes the keyboard focus.
class ShadowButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit ShadowButton(const QString& caption = {}, QWidget* parent = nullptr);
    explicit ShadowButton(QWidget* parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // True while the held look is shown.
    bool isDown() const { return m_down; }

    // The face in the released look; also where the mouse works the button.
    QRect faceRect() const;

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setDown(bool down);

    QString m_caption;
    bool m_tracking = false;
    bool m_down = false;
};

} // namespace tutarix
