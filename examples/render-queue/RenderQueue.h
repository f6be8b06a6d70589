#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

class DataSourceSubMenu;
class ViewBtnRunPauseStopProcess;
class ViewChooseFolder;
class ViewCombobox;
class ViewDragAndDropFilesList;
class ViewItemsSubMenu;
class ViewSpinBoxIntEval;
class ViewTaskProgressBar;

// A render queue: files dropped on a list, an output folder, a frame rate and a bitrate, and
// run/pause/stop driving a (simulated) render whose progress and log are shown.
class RenderQueue : public QWidget
{
    Q_OBJECT

public:
    // The files start in the queue (for example those named on the command line).
    explicit RenderQueue(const QStringList& initialFiles = {}, QWidget* parent = nullptr);

private:
    void open_rate_menu(DataSourceSubMenu* source);
    void play();
    void pause();
    void stop();
    void advance();
    void log(const QString& line);

    ViewDragAndDropFilesList* files = nullptr;
    ViewChooseFolder* output = nullptr;
    ViewCombobox* rate = nullptr;
    ViewItemsSubMenu* rateMenu = nullptr;  // while open
    ViewSpinBoxIntEval* bitrate = nullptr;
    ViewBtnRunPauseStopProcess* controls = nullptr;
    ViewTaskProgressBar* progress = nullptr;
    QTimer ticks;
    uint32_t percent = 0;
    QStringList lines;
};
