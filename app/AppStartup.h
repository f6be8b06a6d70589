#pragma once

class QApplication;

// Application-wide set-up done once by main before the first window: the default face, the theme
// and the window icon (this platform takes it from the application, not the program file).
void configure_application(QApplication& app);
