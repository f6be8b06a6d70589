/*
 * Creates the picture hidden and shows it only after its tooltip is set; hiding it again is left
 * to the widget that uses it.
 */
#include "ErrorPicture_p.h"

#include "View_SimpleImage.h"

namespace ErrorPicture {

View_SimpleImage* create(QWidget* parent)
{
    auto* picture = new View_SimpleImage(parent, QRect(0, 0, size, size),
                                         QStringLiteral(":/Rsc/RESSOURCES_UI/STATE_ENDED_ERROR.png"));
    picture->hide();
    return picture;
}

void show(View_SimpleImage* picture, const QString& tooltip)
{
    picture->setToolTip(tooltip);
    picture->show();
}

}  // namespace ErrorPicture
