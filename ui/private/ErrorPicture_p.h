#pragma once

#include <QString>

class QWidget;
class View_SimpleImage;

// The error picture of the evaluating entries: 25 by 25, hidden until an error, its tooltip
// saying what went wrong. Every widget that shows an error this way makes it here, so the
// picture and the way it is shown stay one.
namespace ErrorPicture {

constexpr int size = 25;

// Hidden, at (0, 0); the owner places it.
View_SimpleImage* create(QWidget* parent);

void show(View_SimpleImage* picture, const QString& tooltip);

}  // namespace ErrorPicture
