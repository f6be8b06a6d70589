// Prints, one line each ("name x y width height", main-window coordinates), where the widgets that
// scripts/e2e.sh drives are in a main window of the default size, measured on the display the
// script runs the application on, so that the script follows the gallery's layout as it changes.
#include "AppStartup.h"
#include "ContentPanel.h"
#include "DialogsPage.h"
#include "FilesPage.h"
#include "KeyboardFocus_p.h"
#include "LabelsPage.h"
#include "ListsPage.h"
#include "MainWindow.h"
#include "MediaPage.h"
#include "ValueEntryPage.h"
#include "ViewBtnImage.h"
#include "ViewBtnRunPauseStopProcess.h"
#include "ViewBtnText.h"
#include "ViewCombobox2.h"
#include "ViewDragAndDropFilesList.h"
#include "ViewFileLink.h"
#include "ViewItemMenu.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"
#include "ViewSlider.h"
#include "ViewSpinBoxFloatEval.h"
#include "ViewSpinBoxInt.h"
#include "ViewSpinBoxIntEval.h"
#include "ViewTabAndContent.h"
#include "ViewTabBtn.h"
#include "ViewTextEntry.h"
#include "ViewThumbnailDragDropFile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextStream>

namespace {

QTextStream out(stdout);
MainWindow* window = nullptr;

void print(const QString& name, const QWidget* widget)
{
    // A widget that was not found produces no line, so callers can pass the result of a lookup
    // unchecked.
    if (!widget)
        return;
    // mapTo() needs the main window to be an ancestor of the widget, so `window` must be set
    // before the first call.
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    out << name << ' ' << at.x() << ' ' << at.y() << ' ' << widget->width() << ' ' << widget->height() << '\n';
}

void settle()
{
    // Handling events can post further ones, such as layout requests after a show, so several
    // rounds run before anything is measured.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Brings a page to the front and lets its layout settle before handing it back. The cast is
// unchecked: Page must be the class the panel holds at that index, as LabelsPage is for 0.
template <typename Page>
Page* show(int index)
{
    window->contentPanel->show_page(index);
    settle();
    return static_cast<Page*>(window->contentPanel->page(index));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Started as the application starts, so that faces, and with them every place, are the same.
    configure_application(app);
    MainWindow main;
    window = &main;
    main.show();
    settle();
    ContentPanel* panel = main.contentPanel;
    for (int i = 0; i < panel->tabs->buttons.size(); ++i)
        print(QStringLiteral("tab.%1").arg(i), panel->tabs->buttons[i]);
    print(QStringLiteral("log.full"), panel->fullLogButton);

    auto* labels = show<LabelsPage>(0);
    print(QStringLiteral("labels.type1"), labels->typeLabels.value(1));

    auto* values = show<ValueEntryPage>(1);
    print(QStringLiteral("values.floatEval"), values->spinFloatEval->findChild<ViewTextEntry*>());
    print(QStringLiteral("values.intEval"), values->spinIntEval->findChild<ViewTextEntry*>());
    print(QStringLiteral("values.spinInt.up"), values->spinInt->findChildren<ViewBtnImage*>().value(0));
    print(QStringLiteral("values.slider"), values->slider);

    auto* lists = show<ListsPage>(2);
    print(QStringLiteral("lists.files"), lists->files);
    print(QStringLiteral("lists.codec"), lists->codecCombo);
    KeyboardFocus::press(lists->codecCombo);
    settle();
    if (auto* menu = main.findChild<ViewItemsSubMenu*>()) {
        for (int i = 0; i < menu->rows.size(); ++i)
            print(QStringLiteral("lists.codecmenu.%1").arg(i), menu->rows[i]);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(menu, &escape);
        settle();
    }

    auto* media = show<MediaPage>(3);
    print(QStringLiteral("media.run"), media->process->findChildren<ViewBtnImage*>().value(0));

    auto* files = show<FilesPage>(4);
    print(QStringLiteral("files.link0"), files->links.value(0));
    print(QStringLiteral("files.thumbnail"), files->thumbnail);

    auto* dialogs = show<DialogsPage>(5);
    for (int i = 0; i < dialogs->openButtons.size(); ++i)
        print(QStringLiteral("dialogs.open.%1").arg(i), dialogs->openButtons[i]);
    out.flush();
    return 0;
}
