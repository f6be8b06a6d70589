/*
 * Builds the render window and simulates a render with a timer. The constructor places the widgets
 * and connects their signals to the methods below. play() starts the timer, its timeouts run
 * advance(), and pause(), stop() or reaching 100 % halts it. The methods share `percent`, which
 * survives a pause and goes back to zero on a stop or at the end, and `lines`, the log that a
 * dialog shows on demand.
 */
#include "RenderQueue.h"

#include <DataSourceSubMenu.h>
#include <DialogLogs.h>
#include <Theme.h>
#include <ViewBtnRunPauseStopProcess.h>
#include <ViewBtnText.h>
#include <ViewChooseFolder.h>
#include <ViewCombobox.h>
#include <ViewDragAndDropFilesList.h>
#include <ViewItemsSubMenu.h>
#include <ViewLabel.h>
#include <ViewSpinBoxIntEval.h>
#include <ViewTaskProgressBar.h>

#include <QTime>

namespace {
// The row order matters: the combobox is filled in this order, and open_rate_menu() uses the index
// chosen in the menu to read the text back from here.
const char* const rates[] = {"23.976", "24", "25", "29.97", "30", "50", "60"};
}

RenderQueue::RenderQueue(const QStringList& initialFiles, QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("Render queue"));
    setFixedSize(560, 440);
    Theme::set_background(this, QPalette::Window, Theme::window_background());

    new ViewLabel(this, QRect(10, 5, 400, 40), tr("Render queue"), 9);
    new ViewLabel(this, QRect(10, 50, 540, 20), tr("Drop the files to render on the list:"), 4);
    files = new ViewDragAndDropFilesList(this, QRect(10, 75, 540, 140));
    connect(files, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged, this,
            [this] { log(tr("%n file(s) in the queue", nullptr, static_cast<int>(files->entries.size()))); });
    // Comes after the connect, so that a list change signalled while these files are added reaches
    // the log.
    files->add_files(initialFiles);

    output = new ViewChooseFolder(this, QRect(10, 225, 540, 50), tr("Output folder"));
    connect(output, &ViewChooseFolder::ViewChooseFolder_FolderChange, this,
            [this] { log(tr("Output folder: %1").arg(output->path())); });

    new ViewLabel(this, QRect(10, 290, 120, 26), tr("Frame rate"), 4);
    rate = new ViewCombobox(this, QRect(130, 290, 120, 26));
    for (const char* text : rates)
        rate->dataSource->add_item(QString::fromLatin1(text));
    // Counting from zero, index 2 is "25" in `rates`.
    rate->set_current_index(2);
    connect(rate, &ViewCombobox::ViewCombobox_Clic, this,
            [this](uint32_t, Qt::KeyboardModifiers, DataSourceSubMenu* source) { open_rate_menu(source); });

    // The bitrate takes expressions: "8*1024" or "20000/3" are evaluated when the edit ends.
    new ViewLabel(this, QRect(280, 290, 130, 26), tr("Bitrate (kbit/s)"), 4);
    bitrate = new ViewSpinBoxIntEval(this, QRect(410, 290, 140, 26), 8000, 100, 100000);
    connect(bitrate, &ViewSpinBoxIntEval::ViewSpinboxIntEval_Changed, this,
            [this](uint32_t, int32_t value) { log(tr("Bitrate: %1 kbit/s").arg(value)); });

    controls = new ViewBtnRunPauseStopProcess(this, QRect(10, 340, 70, 32));
    connect(controls, &ViewBtnRunPauseStopProcess::ViewBtnRunPauseStopProcess_clic_play, this, &RenderQueue::play);
    connect(controls, &ViewBtnRunPauseStopProcess::ViewBtnRunPauseStopProcess_clic_pause, this, &RenderQueue::pause);
    connect(controls, &ViewBtnRunPauseStopProcess::ViewBtnRunPauseStopProcess_clic_stop, this, &RenderQueue::stop);
    progress = new ViewTaskProgressBar(this, QRect(90, 335, 460, 40));

    auto* showLog = new ViewBtnText(this, QRect(450, 400, 100, 25), tr("Log"));
    showLog->set_default_colors();
    connect(showLog, &ViewBtnText::ViewBtnText_Clic, this, [this] {
        auto* dialog = new DialogLogs(this, tr("Render log"), lines);
        // open() returns at once, so the dialog has to outlive this lambda. It deletes itself when
        // closed; otherwise each click would leave one more dialog owned by the window.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });

    // One percent per 50 ms tick makes a full run last about 5 seconds, pauses aside.
    ticks.setInterval(50);
    connect(&ticks, &QTimer::timeout, this, &RenderQueue::advance);
}

void RenderQueue::open_rate_menu(DataSourceSubMenu* source)
{
    // A non-null `rateMenu` means that a menu is open, so a second click does not stack another
    // one. Both handlers below must therefore reset the pointer.
    if (rateMenu)
        return;
    rateMenu = new ViewItemsSubMenu(this, rect(), source);
    connect(rateMenu, &ViewItemsSubMenu::viewItemsSubMenuClose, this, [this](QString, uint32_t, uint index, uint) {
        rate->set_current_index(static_cast<int32_t>(index));
        log(tr("Frame rate: %1").arg(QString::fromLatin1(rates[index])));
        // The menu is still emitting this signal, so its deletion waits for the event loop.
        // Clearing the pointer right away lets the next click open a new menu.
        rateMenu->deleteLater();
        rateMenu = nullptr;
    });
    connect(rateMenu, &ViewItemsSubMenu::viewItemsSubMenuCancel, this, [this] {
        rateMenu->deleteLater();
        rateMenu = nullptr;
    });
    rateMenu->show();
}

// Serves both to start and to resume: `percent` is not reset here, so a run paused at 40 goes on
// with 41.
void RenderQueue::play()
{
    // Returns before the state or the timer changes, so an empty queue leaves the controls as they
    // were.
    if (files->entries.empty()) {
        log(tr("Nothing to render: drop files on the list first"));
        return;
    }
    controls->set_task_state(ViewBtnRunPauseStopProcess::Running);
    ticks.start();
    // tr() fills %n with the count given as its third argument and leaves %1 for arg().
    log(tr("Render started: %n file(s) at %1 kbit/s", nullptr, static_cast<int>(files->entries.size()))
            .arg(bitrate->get_value()));
}

void RenderQueue::pause()
{
    controls->set_task_state(ViewBtnRunPauseStopProcess::Paused);
    ticks.stop();
    log(tr("Render paused at %1 %").arg(percent));
}

void RenderQueue::stop()
{
    ticks.stop();
    percent = 0;
    progress->set_percent(0);
    controls->set_task_state(ViewBtnRunPauseStopProcess::InQueue);
    log(tr("Render stopped"));
}

void RenderQueue::advance()
{
    // The step from 99 gives 100 and falls through to the finishing code below. The literal is
    // unsigned because qMin() needs both arguments to have the same type.
    percent = qMin(percent + 1, 100u);
    progress->set_percent(percent);
    if (percent < 100)
        return;
    ticks.stop();
    // Reset here so that the next play() starts a new run; the bar itself keeps showing 100 until
    // the first tick of that run.
    percent = 0;
    controls->set_task_state(ViewBtnRunPauseStopProcess::InQueue);
    log(tr("Render finished"));
}

void RenderQueue::log(const QString& line)
{
    lines.append(QTime::currentTime().toString(QStringLiteral("HH:mm:ss ")) + line);
}
