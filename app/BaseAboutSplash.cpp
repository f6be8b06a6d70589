/*
 * Builds a panel of absolutely placed child widgets and passes later changes of name, version and
 * link straight on to them.
 */
#include "BaseAboutSplash.h"

#include "AboutSettings.h"
#include "Theme.h"
#include "ViewFileLink.h"
#include "ViewLabel.h"
#include "View_SimpleImage.h"

#include <QCoreApplication>

namespace {
constexpr int side = 500;
}  // namespace

BaseAboutSplash::BaseAboutSplash(QWidget* parent, const QString& iconPath)
    : QWidget(parent)
{
    resize(side, side);
    // Equal minimum and maximum sizes fix the panel at 500 x 500, which the rectangles below count
    // on.
    setMinimumSize(side, side);
    setMaximumSize(side, side);
    Theme::set_background(this, QPalette::Window, QColor(Qt::black));

    // Centred by its numbers: 100 + 300 + 100 = 500. The rows below span the full width and centre
    // their text instead.
    icon = new View_SimpleImage(this, QRect(100, 30, 300, 300), iconPath);

    nameLabel = new ViewLabel(this, QRect(0, 340, side, 40), QStringLiteral("Mon Nom d'application"), 9);
    nameLabel->set_align_center();

    versionLabel = new ViewLabel(this, QRect(0, 390, side, 25), QStringLiteral("Ma version ici"), 1);
    versionLabel->set_align_center();

    webLink = new ViewFileLink(this, QRect(0, 425, side, 25), ViewFileLink::LinkUrl);
    webLink->set_path(QString::fromLatin1(AboutSettings::defaultWebAddress));
    webLink->set_text_centered();

    // Looked up under "MainWindow", the context the literal is marked with; another one would miss
    // the catalogue's entry.
    rightsLabel = new ViewLabel(this, QRect(0, 460, side, 25), QCoreApplication::translate("MainWindow", AboutSettings::rightsNotice), 1);
    rightsLabel->set_align_center();
}

void BaseAboutSplash::set_app_name(const QString& name)
{
    nameLabel->set_text(name);
}

void BaseAboutSplash::set_version_text(const QString& text)
{
    versionLabel->set_text(text);
}

void BaseAboutSplash::set_web_link(const QString& address)
{
    webLink->set_path(address);
}
