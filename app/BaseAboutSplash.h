#pragma once

#include <QString>
#include <QWidget>

class View_SimpleImage;
class ViewFileLink;
class ViewLabel;

// The 500 x 500 black About panel: icon, application name, version, web link and rights notice,
// all centred. Shows placeholders until its owner fills in name, version and link.
class BaseAboutSplash : public QWidget
{
    Q_OBJECT

public:
    explicit BaseAboutSplash(QWidget* parent = nullptr, const QString& iconPath = QString());

    View_SimpleImage* icon = nullptr;
    ViewLabel* nameLabel = nullptr;
    ViewLabel* versionLabel = nullptr;
    ViewFileLink* webLink = nullptr;
    ViewLabel* rightsLabel = nullptr;

    void set_app_name(const QString& name);
    void set_version_text(const QString& text);
    void set_web_link(const QString& address);
};
