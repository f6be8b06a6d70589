// Every installed widget and dialog class as a consumer uses it: on the stack with a parent alone,
// and through a subclass of the consumer's own that adds members and overrides a virtual. A class
// whose size or layout the installed headers misstate corrupts memory here; an internal helper that
// the headers hold by value fails to link.
#include <ostrevane/BaseDialog.h>
#include <ostrevane/BaseDialogWidget.h>
#include <ostrevane/CustomItem.h>
#include <ostrevane/DataItemMenu.h>
#include <ostrevane/DataSourceSubMenu.h>
#include <ostrevane/DialogAsk.h>
#include <ostrevane/DialogAskStringAdvanced.h>
#include <ostrevane/DialogLogs.h>
#include <ostrevane/DialogModalSingleTaskIndeterminateTime.h>
#include <ostrevane/DialogSimpleMsg.h>
#include <ostrevane/DialogTextScroll.h>
#include <ostrevane/ExprEvaluate.h>
#include <ostrevane/OptionalBool.h>
#include <ostrevane/OptionalDouble.h>
#include <ostrevane/SettingBoolState.h>
#include <ostrevane/SettingDoubleState.h>
#include <ostrevane/ViewAudioMeterRedClip.h>
#include <ostrevane/ViewBarInsertScroll.h>
#include <ostrevane/ViewBtnImage.h>
#include <ostrevane/ViewBtnMuteSolo.h>
#include <ostrevane/ViewBtnRunPauseStopProcess.h>
#include <ostrevane/ViewBtnText.h>
#include <ostrevane/ViewCheckbox.h>
#include <ostrevane/ViewChooseFolder.h>
#include <ostrevane/ViewChoosePath.h>
#include <ostrevane/ViewClosableParams.h>
#include <ostrevane/ViewCombobox.h>
#include <ostrevane/ViewCombobox2.h>
#include <ostrevane/ViewDragAndDropFilesList.h>
#include <ostrevane/ViewEditableTimeSpendTotal.h>
#include <ostrevane/ViewEntryTimecode.h>
#include <ostrevane/ViewFileLink.h>
#include <ostrevane/ViewItemLabelReorganisable.h>
#include <ostrevane/ViewItemMenu.h>
#include <ostrevane/ViewItemReorganisable.h>
#include <ostrevane/ViewItemsSubMenu.h>
#include <ostrevane/ViewLabel.h>
#include <ostrevane/ViewLevelMeter.h>
#include <ostrevane/ViewListCheckbox.h>
#include <ostrevane/ViewListLabel.h>
#include <ostrevane/ViewParamsColor.h>
#include <ostrevane/ViewProgress.h>
#include <ostrevane/ViewScrollLabelList.h>
#include <ostrevane/ViewSimpleScroll.h>
#include <ostrevane/ViewSlider.h>
#include <ostrevane/ViewSliderFloat.h>
#include <ostrevane/ViewSpinBoxFloat.h>
#include <ostrevane/ViewSpinBoxFloatEval.h>
#include <ostrevane/ViewSpinBoxInt.h>
#include <ostrevane/ViewSpinBoxIntEval.h>
#include <ostrevane/ViewTab.h>
#include <ostrevane/ViewTabAndContent.h>
#include <ostrevane/ViewTabBtn.h>
#include <ostrevane/ViewTaskProgressBar.h>
#include <ostrevane/ViewTextEntry.h>
#include <ostrevane/ViewTextScrollable.h>
#include <ostrevane/ViewThumbnailDragDropFile.h>
#include <ostrevane/ViewVerticalSplit.h>
#include <ostrevane/ViewVolumeControls.h>
#include <ostrevane/View_SimpleImage.h>

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <cstdio>
#include <cstring>

namespace {

// Puts each class through widget or object, which build it plainly and then as Own, and report to
// expect. A failure is printed and counted here instead of stopping the run, so one pass covers
// the whole list and main turns the count into its exit code. ViewItemsSubMenu and ViewItemMenu
// need a rectangle and menu data, so main builds those two by hand. The shared parents are one
// shown window and one plain owner object, both alive until main returns.
int failures = 0;

// Guards on both sides of the subclass's own members: a base class larger than its header says
// writes over them.
constexpr unsigned long long Guard = 0x5AFE5AFE5AFE5AFEull;

// Inherits Base's constructors, so Own<T> takes whatever arguments T does. The members below are
// placed after Base as its header declares it, which is what makes an overrun visible in them.
template <typename Base>
class Own : public Base
{
public:
    using Base::Base;
    // Declaration order matters: this guard is nearest to Base, and the other lies beyond the
    // payload, so a write that skips the first can still be caught further on.
    unsigned long long before = Guard;
    // Counts only events delivered after construction: while Base's constructor runs, virtual
    // calls do not reach this class yet.
    int events = 0;
    char payload[64] = {};
    unsigned long long after = Guard;

    // Reads every byte this class never changes after construction: the 64 zeros and both guards.
    // The event counter is left out because it changes in normal use.
    bool intact() const
    {
        for (char c : payload)
            if (c != 0)
                return false;
        return before == Guard && after == Guard;
    }

protected:
    bool event(QEvent* e) override
    {
        // Counted before forwarding, so events that Base refuses count too; returning Base's
        // answer leaves the widget's behaviour unchanged.
        ++events;
        return Base::event(e);
    }
};

void expect(bool ok, const char* what, const char* name)
{
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", name, what);
        ++failures;
    }
}

// A widget made with a parent alone, shown and painted, then its subclass the same way.
template <typename T>
void widget(QWidget& window, const char* name)
{
    {
        // The inner scope ends this widget's life before the subclass is built. A QWidget removes
        // itself from its parent when destroyed, so the window never tries to delete an object on
        // the stack.
        T onStack(&window);
        onStack.show();
        // Paints at once instead of waiting for the event loop; processEvents then delivers what
        // showing the widget has queued.
        onStack.repaint();
        QApplication::processEvents();
        expect(onStack.parentWidget() == &window, "not a child of its parent", name);
    }
    {
        Own<T> own(&window);
        own.show();
        own.repaint();
        QApplication::processEvents();
        // Showing a widget sends it events through the virtual function, so a count still at zero
        // means the override was never reached.
        expect(own.events > 0, "the subclass's override is not called", name);
        // Checked after showing and painting, so writes made then are covered as well as those of
        // the constructor.
        expect(own.intact(), "the class writes past its declared size", name);
    }
    // Has to follow both scopes. The search is recursive and also matches classes derived from T,
    // so a leftover of either kind would be found.
    expect(window.findChildren<T*>().isEmpty(), "a child outlived its widget", name);
}

// An object that is not a widget, made with a parent alone.
template <typename T>
void object(QObject& owner, const char* name)
{
    {
        T onStack(&owner);
        expect(onStack.parent() == &owner, "not a child of its parent", name);
    }
    Own<T> own(&owner);
    // Makes the object store something after construction, before the guards are read.
    own.setObjectName(QStringLiteral("own"));
    // A plain object is never shown and may have received no event, so zero is accepted here,
    // unlike in widget; only a negative count fails.
    expect(own.events >= 0 && own.intact(), "the class writes past its declared size", name);
}

}  // namespace

// Both macros rely on main's local names, window and owner, and turn the class name into the text
// that a failure prints.
#define WIDGET(T) widget<T>(window, #T)
#define OBJECT(T) object<T>(owner, #T)

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(400, 300);
    // Shown before any child is made, because a child only becomes visible, and so gets painted,
    // when its parent is visible.
    window.show();
    QObject owner;

    WIDGET(ViewLabel);
    WIDGET(ViewBtnText);
    WIDGET(ViewBtnImage);
    WIDGET(View_SimpleImage);
    WIDGET(ViewTextScrollable);
    WIDGET(ViewTextEntry);
    WIDGET(ViewSpinBoxInt);
    WIDGET(ViewSpinBoxFloat);
    WIDGET(ViewSpinBoxIntEval);
    WIDGET(ViewSpinBoxFloatEval);
    WIDGET(ViewSlider);
    WIDGET(ViewSliderFloat);
    WIDGET(ViewSimpleScroll);
    WIDGET(ViewScrollLabelList);
    WIDGET(ViewItemReorganisable);
    WIDGET(ViewItemLabelReorganisable);
    WIDGET(ViewListLabel);
    WIDGET(ViewListCheckbox);
    WIDGET(ViewDragAndDropFilesList);
    WIDGET(ViewBarInsertScroll);
    WIDGET(CustomItem);
    WIDGET(ViewCombobox);
    WIDGET(ViewCombobox2);
    WIDGET(ViewCheckbox);
    WIDGET(ViewTab);
    WIDGET(ViewTabBtn);
    WIDGET(ViewTabAndContent);
    WIDGET(ViewClosableParams);
    WIDGET(ViewVerticalSplit);
    WIDGET(ViewParamsColor);
    WIDGET(ViewEntryTimecode);
    WIDGET(ViewEditableTimeSpendTotal);
    WIDGET(ViewVolumeControls);
    WIDGET(ViewBtnMuteSolo);
    WIDGET(ViewAudioMeterRedClip);
    WIDGET(ViewLevelMeter);
    WIDGET(ViewBtnRunPauseStopProcess);
    WIDGET(ViewProgress);
    WIDGET(ViewTaskProgressBar);
    WIDGET(ViewFileLink);
    WIDGET(ViewChooseFolder);
    WIDGET(ViewChoosePath);
    WIDGET(ViewThumbnailDragDropFile);
    WIDGET(BaseDialogWidget);
    WIDGET(BaseDialog);
    WIDGET(DialogAsk);
    WIDGET(DialogSimpleMsg);
    WIDGET(DialogAskStringAdvanced);
    WIDGET(DialogTextScroll);
    WIDGET(DialogLogs);
    WIDGET(DialogModalSingleTaskIndeterminateTime);

    // Menus are built from menu data, as their owners make them.
    {
        // Declared first in the block so that it is destroyed last, after the menus that were
        // given its address.
        DataSourceSubMenu source(&owner);
        source.add_item(QStringLiteral("First"));
        ViewItemsSubMenu menu(&window, QRect(0, 0, 200, 120), &source);
        menu.show();
        QApplication::processEvents();
        // Built while the plain menu is still alive, so two menus use the same source at once.
        Own<ViewItemsSubMenu> own(&window, QRect(0, 0, 200, 120), &source);
        own.show();
        QApplication::processEvents();
        expect(own.intact(), "the class writes past its declared size", "ViewItemsSubMenu");
        DataItemMenu item(&owner, QStringLiteral("Row"));
        // The row's parent is the menu on the stack. Being declared later, the row is destroyed
        // first; in the other order the menu would delete a stack object as its child.
        Own<ViewItemMenu> row(&own, QRect(0, 0, 200, 24), &item);
        row.show();
        QApplication::processEvents();
        expect(row.intact(), "the class writes past its declared size", "ViewItemMenu");
    }

    OBJECT(DataSourceSubMenu);
    OBJECT(DataItemMenu);
    OBJECT(ExprEvaluate);
    OBJECT(OptionalBool);
    OBJECT(OptionalDouble);
    OBJECT(SettingBoolState);
    OBJECT(SettingDoubleState);

    std::printf("every class: %s\n", failures == 0 ? "made on the stack and subclassed" : "FAILED");
    // A nonzero exit code tells whatever runs the program that at least one check failed.
    return failures == 0 ? 0 : 1;
}
