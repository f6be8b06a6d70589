#include "MainWindow.h"

#include "ContentPanel.h"
#include "MainWindowUi.h"
#include "Theme.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui(new MainWindowUi)
{
    ui->setup(this);

    Theme::set_background(this, QPalette::Window, Theme::window_background());
    setMinimumSize(470, 550);
    setWindowTitle(QStringLiteral("Ostrevane : %1").arg(QString::fromLatin1(versionText)));

    contentPanel = new ContentPanel(this);

    aboutAction = new QAction(tr("About Ostrevane"), this);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::act_about_menu);
    quitAction = new QAction(tr("Quit"), this);
    quitAction->setShortcuts(QKeySequence::Quit);
    connect(quitAction, &QAction::triggered, this, &MainWindow::act_menu_quit);

    fileMenu = ui->menubar->addMenu(tr("&File"));
    fileMenu->addAction(aboutAction);
    fileMenu->addAction(quitAction);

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
    // The About box arrives with the dialog frames.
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
