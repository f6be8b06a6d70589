/*
 * Drives the gallery by timer instead of by mouse and keyboard. The tour is a child of the window;
 * its constructor turns the walk into one flat list of closures, and next_step runs one of them
 * per timer shot, going back to the first after the last. Steps depend on what earlier ones left
 * on screen, so a step that opens something is followed directly by the one that closes it.
 */
#include "GalleryTour.h"

#include "ContentPanel.h"
#include "DialogAbout.h"
#include "DialogLogs.h"
#include "DialogsPage.h"
#include "ListsPage.h"
#include "MainWindow.h"
#include "MediaPage.h"
#include "BaseDialog.h"
#include "ViewCombobox.h"
#include "ViewCombobox2.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Delivers a left press at (5, 5) straight to the widget before returning; no release follows.
void press(QWidget* widget)
{
    const QPointF at(5, 5);
    QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Escape in every menu open over the window: each cancels itself.
void cancel_menus(QWidget* window)
{
    for (ViewItemsSubMenu* menu : window->findChildren<ViewItemsSubMenu*>()) {
        if (!menu->isVisible())
            continue;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &escape);
    }
}

QString resident_kb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    // Files under /proc report a size of zero, so the text is read whole and then split. From
    // "VmRSS:   51234 kB", mid(6) drops the label, trimming leaves "51234 kB" and the first word,
    // "51234", is returned.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return QString::fromLatin1(line.mid(6).trimmed().split(' ').value(0));
    return QStringLiteral("?");
}

}  // namespace

GalleryTour* GalleryTour::from_environment(MainWindow* window)
{
    const int cycles = qEnvironmentVariableIntValue("OSTREVANE_TOUR");
    if (cycles <= 0)
        return nullptr;
    // ok tells a delay of 0 given on purpose from an unset or unreadable one; those, and a
    // negative delay, become 40.
    bool ok = false;
    const int stepMs = qEnvironmentVariableIntValue("OSTREVANE_TOUR_STEP_MS", &ok);
    return new GalleryTour(window, cycles, ok && stepMs >= 0 ? stepMs : 40, qEnvironmentVariable("OSTREVANE_TOUR_LOG"));
}

GalleryTour::GalleryTour(MainWindow* window, int cycles, int stepMs, const QString& reportPath)
    : QObject(window), window(window), cycles(cycles), stepMs(stepMs), reportPath(reportPath)
{
    // Truncating starts the report afresh with a baseline reading; report_cycle then appends to
    // it.
    if (!reportPath.isEmpty()) {
        QFile report(reportPath);
        if (report.open(QIODevice::WriteOnly | QIODevice::Truncate))
            report.write(QStringLiteral("start rss_kb %1\n").arg(resident_kb()).toLatin1());
    }
    build_steps();
    QTimer::singleShot(stepMs, this, &GalleryTour::next_step);
}

void GalleryTour::build_steps()
{
    ContentPanel* panel = window->contentPanel;
    for (int i = 0; i < panel->page_count(); ++i)
        steps.push_back([panel, i] { panel->show_page(i); });
    // Pages are built on their first showing: the widgets below exist once the steps above ran.
    const auto lists = [panel] { return static_cast<ListsPage*>(panel->page(2)); };
    // static_cast checks nothing, so the page numbers 2, 3 and 5 must stay in step with the order
    // of the panel's pages.
    const auto media = [panel] { return static_cast<MediaPage*>(panel->page(3)); };
    const auto dialogs = [panel] { return static_cast<DialogsPage*>(panel->page(5)); };
    const auto cancel = [this] { cancel_menus(window); };
    steps.push_back([panel, lists] {
        panel->show_page(2);
        press(lists()->rateCombo->label);
    });
    steps.push_back(cancel);
    steps.push_back([lists] { press(lists()->codecCombo->label); });
    steps.push_back(cancel);
    steps.push_back([panel, media] {
        panel->show_page(3);
        press(media()->entryRate->label);
    });
    steps.push_back(cancel);
    steps.push_back([media] { press(media()->loudnessTarget->label); });
    steps.push_back(cancel);
    steps.push_back([panel] { panel->show_page(5); });
    // Each kind takes two steps, open and answer. The number is captured by value, so each closure
    // keeps its own.
    for (uint32_t which = DialogsPage::Message; which <= DialogsPage::Working; ++which) {
        steps.push_back([dialogs, which] { dialogs()->open_dialog(which); });
        steps.push_back([dialogs] {
            if (BaseDialog* dialog = dialogs()->dialog)
                dialog->close_dialog_ok();
        });
    }
    steps.push_back([panel] { panel->act_full_log(); });
    steps.push_back([panel] {
        if (panel->fullLog)
            panel->fullLog->close_dialog_ok();
    });
    steps.push_back([this] { window->act_about_menu(); });
    steps.push_back([this] {
        if (window->aboutBox)
            window->aboutBox->hide();
    });
    steps.push_back([this] { window->fileMenu->popup(window->mapToGlobal(QPoint(10, 10))); });
    steps.push_back([this] { window->fileMenu->close(); });
}

void GalleryTour::next_step()
{
    // The next shot is set only after the step has returned, so the delay counts from the end of a
    // step. With cycles = 2, the last step makes cycle 1 and the walk restarts; the second time
    // cycle reaches 2 and the quit is scheduled instead of another step.
    steps[step]();
    if (++step == steps.size()) {
        step = 0;
        ++cycle;
        report_cycle();
        if (cycle == cycles) {
            QTimer::singleShot(stepMs, window, &MainWindow::act_menu_quit);
            return;
        }
    }
    QTimer::singleShot(stepMs, this, &GalleryTour::next_step);
}

void GalleryTour::report_cycle()
{
    if (reportPath.isEmpty())
        return;
    QFile report(reportPath);
    if (report.open(QIODevice::WriteOnly | QIODevice::Append))
        report.write(QStringLiteral("cycle %1 rss_kb %2\n").arg(cycle).arg(resident_kb()).toLatin1());
}
