/*
 * Creates the window's central widget, menu bar and status bar as its children, so the window
 * deletes them and the struct only keeps pointers.
 */
#include "MainWindowUi.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QStatusBar>

void MainWindowUi::setup(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName("MainWindow");
    window->resize(800, 600);
    centralwidget = new QWidget(window);
    centralwidget->setObjectName("centralwidget");
    window->setCentralWidget(centralwidget);
    menubar = new QMenuBar(window);
    menubar->setObjectName("menubar");
    menubar->setGeometry(0, 0, 800, 21);
    window->setMenuBar(menubar);
    statusbar = new QStatusBar(window);
    statusbar->setObjectName("statusbar");
    window->setStatusBar(statusbar);
    window->setWindowTitle(QCoreApplication::translate("MainWindow", "MainWindow"));
    // Matches slots to children by object name, so it runs after the names are set.
    QMetaObject::connectSlotsByName(window);
}
