/*
 * Checks the main window from outside, through its public members and named children. initTestCase
 * configures the application once, before the first test, and that configuration is the state the
 * tests share; those that need a window build their own on the stack. The resize test runs once
 * per row of its _data function and compares the panel with the size the window really took.
 */
#include "AppStartup.h"
#include "ContentPanel.h"
#include "GalleryPage.h"
#include "MainWindow.h"
#include "Theme.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        configure_application(*qApp);
    }

    void opensDarkAt800x600WithTitle()
    {
        MainWindow window;
        QCOMPARE(window.size(), QSize(800, 600));
        QCOMPARE(window.minimumSize(), QSize(470, 550));
        QCOMPARE(window.windowTitle(), QStringLiteral("Ostrevane : 2.0.0"));
        QCOMPARE(window.palette().color(QPalette::Inactive, QPalette::Window), QColor(14, 19, 24));
        QVERIFY(window.autoFillBackground());
        QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
        QVERIFY(window.findChild<QWidget*>("centralwidget"));
        QVERIFY(window.findChild<QMenuBar*>("menubar"));
        QVERIFY(window.findChild<QWidget*>("statusbar"));
    }

    void fileMenuHoldsAboutThenQuit()
    {
        MainWindow window;
        QCOMPARE(window.fileMenu->title(), QStringLiteral("&File"));
        const QList<QAction*> actions = window.fileMenu->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->text(), QStringLiteral("About Ostrevane"));
        QCOMPARE(actions[1]->text(), QStringLiteral("Quit"));
        // The expected shortcuts come from Qt's own table, because the bindings for Quit differ
        // between platforms and can be an empty list.
        QCOMPARE(actions[1]->shortcuts(), QKeySequence::keyBindings(QKeySequence::Quit));
    }

    void contentPanelFollowsEveryResize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("initial") << QSize(800, 600);
        QTest::newRow("larger") << QSize(1200, 900);
        QTest::newRow("minimum") << QSize(470, 550);
        // Too small both ways, so the window is expected to stop at its minimum of 470 x 550.
        QTest::newRow("below minimum") << QSize(300, 300);
    }

    void contentPanelFollowsEveryResize()
    {
        QFETCH(QSize, size);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(size);
        QCoreApplication::processEvents();
        const int top = window.menuBar()->height();
        // Read back instead of using the requested size, which the minimum can overrule.
        const QSize actual = window.size();
        QVERIFY(actual.width() >= 470 && actual.height() >= 550);
        // With a menu bar 22 pixels high, a 1200 x 900 window leaves the panel QRect(0, 22, 1200,
        // 878).
        QCOMPARE(window.contentPanel->geometry(), QRect(0, top, actual.width(), actual.height() - top));
        // The relayout ran for the new size: the current page spans the panel's width.
        QCOMPARE(window.contentPanel->page(window.contentPanel->current_page())->width(), actual.width());
    }

    void menuStyleSheetIsApplicationWide()
    {
        QCOMPARE(qApp->styleSheet(), QString::fromLatin1(Theme::menuStyleSheet));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
