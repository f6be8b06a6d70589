#pragma once

class QApplication;

// Application-wide set-up done once by main before the first window: the default face, the theme,
// the window icon (this platform takes it from the application, not the program file) and the
// catalogues of the user's language.
void configure_application(QApplication& app);
