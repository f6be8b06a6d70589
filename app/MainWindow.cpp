#include "MainWindow.h"

#include "AboutSettings.h"
#include "BaseAboutSplash.h"
#include "ContentPanel.h"
#include "DialogAbout.h"
#include "MainWindowUi.h"
#include "Theme.h"
#include "ViewLabel.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui(new MainWindowUi)
{
    ui->setup(this);

    Theme::set_background(this, QPalette::Window, Theme::window_background());
    setMinimumSize(470, 550);
    setWindowTitle(QStringLiteral("Ostrevane : %1").arg(QString::fromLatin1(versionText)));

    contentPanel = new ContentPanel(this);

    aboutAction = new QAction(this);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::act_about_menu);
    quitAction = new QAction(this);
    quitAction->setShortcuts(QKeySequence::Quit);
    connect(quitAction, &QAction::triggered, this, &MainWindow::act_menu_quit);

    fileMenu = ui->menubar->addMenu(QString());
    fileMenu->addAction(aboutAction);
    fileMenu->addAction(quitAction);
    retranslate();

    // The menu bar takes its real height when the window's layout first runs. Run it now, so that
    // the first page is laid out once at the size it is shown at, not again when the window opens.
    layout()->activate();
    place_content_panel();
    contentPanel->start_up();
}

MainWindow::~MainWindow()
{
    if (aboutBox) {
        aboutBox->deleteLater();
        aboutBox = nullptr;
    }
    delete ui;
}

void MainWindow::act_about_menu()
{
    if (!aboutBox) {
        aboutBox = new DialogAbout(nullptr, QString(), QStringLiteral(":/Rsc/RESSOURCES_UI/OSTREVANE_256x256.png"));
        aboutBox->splash->set_app_name(QStringLiteral("Ostrevane"));
        aboutBox->splash->set_web_link(QString::fromLatin1(AboutSettings::productWebAddress));
        // An open About box alone must not keep the program running.
        aboutBox->setAttribute(Qt::WA_QuitOnClose, false);
        retranslate();
        // First shown in the middle of this window's screen; later it stays where the user left it.
        QRect frame(QPoint(0, 0), aboutBox->size());
        frame.moveCenter(screen()->availableGeometry().center());
        aboutBox->setGeometry(frame);
    }
    aboutBox->show();
    aboutBox->activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The box lives on with the window, but is not left on screen without it.
    if (aboutBox)
        aboutBox->hide();
    QMainWindow::closeEvent(event);
}

void MainWindow::retranslate()
{
    aboutAction->setText(tr("About Ostrevane"));
    quitAction->setText(tr("Quit"));
    fileMenu->setTitle(tr("&File"));
    if (aboutBox) {
        aboutBox->setWindowTitle(tr("About Ostrevane"));
        //: The application's version in the About box
        aboutBox->splash->set_version_text(tr("Version : %1").arg(QString::fromLatin1(versionText)));
        aboutBox->splash->rightsLabel->set_text(tr(AboutSettings::rightsNotice));
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    // Installing a language swaps several catalogues, each announced: re-label once, after the
    // last, and after the toolkit's widgets (children hear of the change after their window) have
    // put back their own words, which the gallery's texts replace where it chose them.
    if (!retranslatePending) {
        retranslatePending = true;
        QMetaObject::invokeMethod(this, &MainWindow::retranslate_content_panel, Qt::QueuedConnection);
    }
}

void MainWindow::retranslate_content_panel()
{
    retranslatePending = false;
    contentPanel->retranslate();
}

void MainWindow::act_menu_quit()
{
    QCoreApplication::quit();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    place_content_panel();
}

void MainWindow::place_content_panel()
{
    const int top = ui->menubar->height();
    contentPanel->setGeometry(0, top, width(), height() - top);
    contentPanel->relayout();
}
