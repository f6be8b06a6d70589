#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

// One picture, scaled to fit the widget with its aspect ratio kept, centred.
class View_SimpleImage : public QWidget
{
    Q_OBJECT

public:
    explicit View_SimpleImage(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                              const QString& path = QString());

    // Replaces the picture (an empty path removes it); logs a picture that does not load.
    void set_image(const QString& path);
    const QPixmap& image() const { return picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture;
    QPixmap scaledPicture;  // the picture at the size last painted
    QSize scaledFor;
};
