#pragma once

#include "BaseDialogWidget.h"

class BaseAboutSplash;

// The application's About window: an ordinary top-level window holding one About splash.
// Not modal; closing it only hides it.
class DialogAbout : public BaseDialogWidget
{
    Q_OBJECT

public:
    explicit DialogAbout(QWidget* parent = nullptr, const QString& title = QString(),
                         const QString& iconPath = QString());

    BaseAboutSplash* splash = nullptr;
};
