#include "DialogAbout.h"

#include "BaseAboutSplash.h"

DialogAbout::DialogAbout(QWidget* parent, const QString& title, const QString& iconPath)
    : BaseDialogWidget(parent, title, 500, 500)
{
    splash = new BaseAboutSplash(this, iconPath);
    // The window takes the splash's size rather than whatever the platform would pick.
    resize(splash->size());
}
