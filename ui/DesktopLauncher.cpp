/*
 * Routes reveal and open requests through two process-wide replaceable functions, which start out
 * as the desktop's own. The default reveal sends an asynchronous D-Bus call to the file manager
 * and reports from the reply handler, or at once when the item does not exist or there is no
 * session bus. The fallback that opens the containing folder goes through open_url, so a replaced
 * open action receives it too.
 */
#include "DesktopLauncher.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>

namespace {

bool desktop_open_url(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

DesktopLauncher::RevealAction& reveal_action()
{
    // Local to the function, so the default is in place at first use, whatever the order in which
    // other statics are initialised.
    static DesktopLauncher::RevealAction action = &DesktopLauncher::reveal_in_file_manager;
    return action;
}

DesktopLauncher::OpenUrlAction& open_url_action()
{
    static DesktopLauncher::OpenUrlAction action = &desktop_open_url;
    return action;
}

// Opens the folder that holds the item, for want of a file manager that shows the item itself.
DesktopLauncher::RevealResult open_containing_folder(const QFileInfo& item)
{
    return DesktopLauncher::open_url(QUrl::fromLocalFile(item.absolutePath())) ? DesktopLauncher::RevealResult::Shown
                                                                               : DesktopLauncher::RevealResult::NotOpened;
}

}  // namespace

void DesktopLauncher::reveal(const QString& path, RevealDone done)
{
    reveal_action()(path, std::move(done));
}

bool DesktopLauncher::open_url(const QUrl& url)
{
    return open_url_action()(url);
}

void DesktopLauncher::set_reveal_action(RevealAction action)
{
    // Calling an empty std::function throws, so the default is stored in its place and reveal can
    // call the action unchecked.
    reveal_action() = action ? std::move(action) : RevealAction(&DesktopLauncher::reveal_in_file_manager);
}

void DesktopLauncher::set_open_url_action(OpenUrlAction action)
{
    open_url_action() = action ? std::move(action) : OpenUrlAction(&desktop_open_url);
}

void DesktopLauncher::reveal_in_file_manager(const QString& path, RevealDone done)
{
    const QFileInfo item(path);
    if (path.isEmpty() || !item.exists()) {
        done(RevealResult::NoSuchItem);
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    // With no session bus there is nobody to ask, so done runs before this function returns.
    if (!bus.isConnected()) {
        done(open_containing_folder(item));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // Absolute, because the file manager does not share this process's working directory. The
    // encoded form is plain ASCII (a space becomes %20), so the Latin-1 conversion below loses
    // nothing.
    const QUrl uri = QUrl::fromLocalFile(item.absoluteFilePath());
    call << QStringList{QString::fromLatin1(uri.toEncoded())} << QString();  // URIs, start-up id
    // Owned by the application, so that an answer still pending at exit is not leaked.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, showItemsTimeoutMs), QCoreApplication::instance());
    // The lambda carries item and done itself, since this function has returned by the time the
    // answer arrives.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [item, done = std::move(done)](QDBusPendingCallWatcher* finished) {
                         // The watcher is still emitting this signal, so its deletion waits until
                         // control is back in the event loop.
                         finished->deleteLater();
                         const QDBusError error = finished->error();
                         if (!finished->isError())
                             done(RevealResult::Shown);
                         else if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout)
                             done(RevealResult::NotOpened);
                         else
                             done(open_containing_folder(item));
                     });
}
