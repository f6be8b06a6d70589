#include "AboutSettings.h"
#include "BaseAboutSplash.h"
#include "DesktopLauncherSpy.h"
#include "DialogAbout.h"
#include "MainWindow.h"
#include "TestSupport.h"
#include "ViewFileLink.h"
#include "ViewLabel.h"
#include "View_SimpleImage.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

const QString iconPath = QStringLiteral(":/Rsc/RESSOURCES_UI/OSTREVANE_256x256.png");

// Hidden windows are included, because topLevelWidgets() lists them too; a second box created by
// mistake would be counted even if it was never visible.
QList<DialogAbout*> about_windows()
{
    QList<DialogAbout*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<DialogAbout*>(widget))
            found.append(box);
    return found;
}

}  // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void splash_layout_and_placeholders();
    void splash_without_icon_is_silent();
    void only_the_web_link_reacts_to_clicks();
    void about_menu_creates_one_box_and_shows_it_again();
    void about_box_goes_with_the_main_window();
    void closing_the_main_window_ends_the_program();
};

void TestAboutBox::splash_layout_and_placeholders()
{
    // No application texts are set, so the labels checked further down still hold their
    // placeholders.
    DialogAbout box(nullptr, QStringLiteral("About"), iconPath);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    BaseAboutSplash* splash = box.splash;
    QCOMPARE(splash->parentWidget(), &box);
    QCOMPARE(box.size(), QSize(500, 500));
    QCOMPARE(splash->geometry(), QRect(0, 0, 500, 500));
    // Equal minimum and maximum sizes keep the splash at 500 by 500 whatever its parent asks for.
    QCOMPARE(splash->minimumSize(), QSize(500, 500));
    QCOMPARE(splash->maximumSize(), QSize(500, 500));
    QVERIFY(!box.isModal());

    QCOMPARE(splash->icon->geometry(), QRect(100, 30, 300, 300));
    QVERIFY(!splash->icon->image().isNull());
    QCOMPARE(splash->nameLabel->geometry(), QRect(0, 340, 500, 40));
    QCOMPARE(splash->versionLabel->geometry(), QRect(0, 390, 500, 25));
    QCOMPARE(splash->webLink->geometry(), QRect(0, 425, 500, 25));
    QCOMPARE(splash->rightsLabel->geometry(), QRect(0, 460, 500, 25));

    QCOMPARE(splash->nameLabel->text(), QStringLiteral("Mon Nom d'application"));
    QCOMPARE(splash->nameLabel->font().pointSize(), 20);
    QCOMPARE(splash->versionLabel->text(), QStringLiteral("Ma version ici"));
    QCOMPARE(splash->webLink->linkType, uint32_t(ViewFileLink::LinkUrl));
    QCOMPARE(splash->webLink->label->text(), QString::fromLatin1(AboutSettings::defaultWebAddress));
    QCOMPARE(splash->rightsLabel->text(), QString::fromUtf8(AboutSettings::rightsNotice));
    for (QLabel* line : {static_cast<QLabel*>(splash->nameLabel), static_cast<QLabel*>(splash->versionLabel),
                         static_cast<QLabel*>(splash->webLink->label), static_cast<QLabel*>(splash->rightsLabel)})
        QCOMPARE(line->alignment(), Qt::AlignCenter);

    // Black panel around the icon; the icon itself paints inside its square.
    const QImage shot = splash->grab().toImage();
    QCOMPARE(shot.pixelColor(5, 5), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(495, 495), QColor(Qt::black));
    // (250, 180) is the centre of the icon's square, which starts at (100, 30) and is 300 wide and
    // high.
    QVERIFY(shot.pixelColor(250, 180) != QColor(Qt::black));
}

void TestAboutBox::splash_without_icon_is_silent()
{
    // The capture has to exist before the splash, or messages from its constructor would be
    // missed.
    LogCapture log;
    BaseAboutSplash splash;
    QVERIFY(splash.icon->image().isNull());
    QCOMPARE(log.lines, QStringList());
}

void TestAboutBox::only_the_web_link_reacts_to_clicks()
{
    // Created before any press, so that an address the link opens is recorded in `urls`.
    DesktopLauncherSpy desktop;
    BaseAboutSplash splash(nullptr, iconPath);
    splash.set_web_link(QStringLiteral("https://ostrevane.org/news"));
    QSignalSpy chosen(splash.webLink, &ViewFileLink::ViewFileLink_ChooseNewPath);
    splash.show();

    for (QWidget* line : {static_cast<QWidget*>(splash.nameLabel), static_cast<QWidget*>(splash.versionLabel),
                          static_cast<QWidget*>(splash.rightsLabel), static_cast<QWidget*>(splash.icon)})
        QTest::mousePress(line, Qt::LeftButton);
    QCOMPARE(desktop.urls.size(), 0);

    // The press goes to the label inside the link, where a user's pointer would land, and needs no
    // release to take effect.
    QTest::mousePress(splash.webLink->label, Qt::LeftButton);
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl(QStringLiteral("https://ostrevane.org/news"))});
    QCOMPARE(desktop.reveals.size(), 0);
    QCOMPARE(chosen.count(), 0);
}

void TestAboutBox::about_menu_creates_one_box_and_shows_it_again()
{
    MainWindow window;
    window.show();
    QVERIFY(!window.aboutBox);

    window.aboutAction->trigger();
    QPointer<DialogAbout> box = window.aboutBox;
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(!box->parent());
    QCOMPARE(box->windowTitle(), QStringLiteral("About Ostrevane"));
    QCOMPARE(box->splash->nameLabel->text(), QStringLiteral("Ostrevane"));
    QCOMPARE(box->splash->versionLabel->text(), QStringLiteral("Version : 2.0.0"));
    QCOMPARE(box->splash->webLink->path, QString::fromLatin1(AboutSettings::productWebAddress));
    QVERIFY(!box->splash->icon->image().isNull());
    QCOMPARE(box->geometry().center(), window.screen()->availableGeometry().center());

    box->close();
    QVERIFY(box);
    QVERIFY(!box->isVisible());
    box->move(box->pos() + QPoint(40, 30));
    const QPoint movedTo = box->pos();

    window.aboutAction->trigger();
    QCOMPARE(window.aboutBox, box.data());
    QVERIFY(box->isVisible());
    QCOMPARE(box->pos(), movedTo);
    QCOMPARE(box->splash->versionLabel->text(), QStringLiteral("Version : 2.0.0"));
    QCOMPARE(about_windows().size(), 1);
}

void TestAboutBox::about_box_goes_with_the_main_window()
{
    QPointer<DialogAbout> box;
    {
        // The inner block destroys the main window while the test goes on watching the box.
        MainWindow window;
        window.act_about_menu();
        box = window.aboutBox;
        QVERIFY(box);
    }
    // No event loop runs here to carry out a deleteLater(), so pending deletions are delivered by
    // hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!box);
    QCOMPARE(about_windows().size(), 0);
}

void TestAboutBox::closing_the_main_window_ends_the_program()
{
    MainWindow window;
    window.show();
    window.act_about_menu();
    QPointer<DialogAbout> box = window.aboutBox;
    QVERIFY(box->isVisible());

    // Fires once exec() is running; closing the window earlier would leave exec() with nothing to
    // end it.
    QTimer::singleShot(0, &window, &QWidget::close);
    QTimer watchdog;  // the program kept running
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    // Should the loop still run after five seconds, exit code 99 makes the comparison with 0 fail
    // instead of hanging the test.
    watchdog.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(box);
    // Qt quits when the last visible window closes, so an about box left open would keep the
    // program alive; it has to be hidden, yet not deleted.
    QVERIFY(box->isHidden());

    // Still the same box, shown again by File -> About.
    window.show();
    window.aboutAction->trigger();
    QCOMPARE(window.aboutBox, box.data());
    QVERIFY(box->isVisible());
}

QTEST_MAIN(TestAboutBox)
#include "tst_AboutBox.moc"
