#pragma once

#include "OstrevaneToolkitExport.h"

#include <QString>
#include <QUrl>
#include <functional>

// How the toolkit hands a file or a web address over to the desktop. The widgets call reveal() and
// open_url(); both go through replaceable actions so that tests can watch them without starting a
// browser or a file manager.
/// Hands files and web addresses over to the desktop (file manager, browser); replaceable for tests.
class OSTREVANE_TOOLKIT_EXPORT DesktopLauncher
{
public:
    enum class RevealResult {
        Shown,       // a file manager shows the item
        NoSuchItem,  // the path names nothing that exists
        NotOpened,   // no file manager could be opened on it
    };
    using RevealAction = std::function<RevealResult(const QString& path)>;
    using OpenUrlAction = std::function<bool(const QUrl& url)>;

    static RevealResult reveal(const QString& path);
    static bool open_url(const QUrl& url);

    // An empty action puts the desktop's own back.
    static void set_reveal_action(RevealAction action);
    static void set_open_url_action(OpenUrlAction action);

    // The desktop's own reveal: asks the file manager to show the item selected in its folder (the
    // freedesktop FileManager1 ShowItems call with the file's URI), else opens the containing folder.
    // The path is handed over as a URI, never through a shell.
    static RevealResult reveal_in_file_manager(const QString& path);
};
