#pragma once

#include "OstrevaneToolkitExport.h"

#include <QString>
#include <QUrl>
#include <functional>

/// Hands files and web addresses over to the desktop (file manager, browser); replaceable for tests.
///
/// How the toolkit hands a file or a web address over to the desktop. The widgets call reveal() and
/// open_url(); both go through replaceable actions so that tests can watch them without starting a
/// browser or a file manager.
class OSTREVANE_TOOLKIT_EXPORT DesktopLauncher
{
public:
    /// How a reveal request ended.
    enum class RevealResult {
        Shown,       ///< a file manager shows the item
        NoSuchItem,  ///< the path names nothing that exists
        NotOpened,   ///< no file manager could be opened on it
    };
    /// Receives the outcome of a reveal, at once or later from the event loop.
    using RevealDone = std::function<void(RevealResult result)>;
    /// What reveal() calls instead of the file manager, for tests.
    using RevealAction = std::function<void(const QString& path, RevealDone done)>;
    /// What open_url() calls instead of the desktop, for tests.
    using OpenUrlAction = std::function<bool(const QUrl& url)>;

    /// Shows path in the file manager, selected in its folder.
    /// Never blocks: done is called once, when the outcome is known.
    static void reveal(const QString& path, RevealDone done);
    /// Opens a URL with the desktop's handler; false when it could not be opened.
    static bool open_url(const QUrl& url);

    /// Replaces what reveal() does, for tests.
    /// An empty action puts the desktop's own back.
    static void set_reveal_action(RevealAction action);
    /// Replaces what open_url() does; an empty action restores the desktop's.
    static void set_open_url_action(OpenUrlAction action);

    /// How long the file manager has to answer before the reveal counts as not opened.
    static constexpr int showItemsTimeoutMs = 2000;

    /// The desktop's own reveal: asks the file manager, without waiting for it, to show the item
    /// selected in its folder (the freedesktop FileManager1 ShowItems call with the file's URI).
    /// Only when there is no file manager or it refuses is the containing folder opened instead; one
    /// that does not answer in time may still show the item, so nothing else is opened then. The path
    /// is handed over as a URI, never through a shell.
    static void reveal_in_file_manager(const QString& path, RevealDone done);
};
