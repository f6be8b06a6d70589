#pragma once

#include "DesktopLauncher.h"

#include <QList>
#include <QString>
#include <QUrl>

// Stands in for the desktop while alive: records every reveal and URL instead of launching
// anything, and answers reveals with `revealResult`.
class DesktopLauncherSpy
{
public:
    DesktopLauncherSpy()
    {
        DesktopLauncher::set_reveal_action([this](const QString& path, const DesktopLauncher::RevealDone& done) {
            reveals.append(path);
            done(revealResult);
        });
        DesktopLauncher::set_open_url_action([this](const QUrl& url) {
            urls.append(url);
            return true;
        });
    }
    ~DesktopLauncherSpy()
    {
        DesktopLauncher::set_reveal_action(nullptr);
        DesktopLauncher::set_open_url_action(nullptr);
    }
    DesktopLauncherSpy(const DesktopLauncherSpy&) = delete;
    DesktopLauncherSpy& operator=(const DesktopLauncherSpy&) = delete;

    DesktopLauncher::RevealResult revealResult = DesktopLauncher::RevealResult::Shown;
    QStringList reveals;
    QList<QUrl> urls;
};
