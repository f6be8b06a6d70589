#include "DesktopLauncher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>

namespace {

// Long enough for a file manager that the bus has to start first.
constexpr int showItemsTimeoutMs = 5000;

bool desktop_open_url(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

DesktopLauncher::RevealAction& reveal_action()
{
    static DesktopLauncher::RevealAction action = &DesktopLauncher::reveal_in_file_manager;
    return action;
}

DesktopLauncher::OpenUrlAction& open_url_action()
{
    static DesktopLauncher::OpenUrlAction action = &desktop_open_url;
    return action;
}

bool show_item_over_dbus(const QUrl& item)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QString::fromLatin1(item.toEncoded())} << QString();  // URIs, start-up id
    return bus.call(call, QDBus::Block, showItemsTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

}  // namespace

DesktopLauncher::RevealResult DesktopLauncher::reveal(const QString& path)
{
    return reveal_action()(path);
}

bool DesktopLauncher::open_url(const QUrl& url)
{
    return open_url_action()(url);
}

void DesktopLauncher::set_reveal_action(RevealAction action)
{
    reveal_action() = action ? std::move(action) : RevealAction(&DesktopLauncher::reveal_in_file_manager);
}

void DesktopLauncher::set_open_url_action(OpenUrlAction action)
{
    open_url_action() = action ? std::move(action) : OpenUrlAction(&desktop_open_url);
}

DesktopLauncher::RevealResult DesktopLauncher::reveal_in_file_manager(const QString& path)
{
    const QFileInfo item(path);
    if (path.isEmpty() || !item.exists())
        return RevealResult::NoSuchItem;
    if (show_item_over_dbus(QUrl::fromLocalFile(item.absoluteFilePath())))
        return RevealResult::Shown;
    // Without a FileManager1 service, at least open the folder that holds the item.
    if (desktop_open_url(QUrl::fromLocalFile(item.absolutePath())))
        return RevealResult::Shown;
    return RevealResult::NotOpened;
}
