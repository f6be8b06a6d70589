#pragma once

class QMainWindow;
class QMenuBar;
class QStatusBar;
class QWidget;

// The widgets of the main window's fixed frame: central widget, menu bar and status bar.
struct MainWindowUi
{
    QWidget* centralwidget = nullptr;
    QMenuBar* menubar = nullptr;
    QStatusBar* statusbar = nullptr;

    void setup(QMainWindow* window);
};
