// Renders one picture of every toolkit widget, offscreen, for the API reference: <out>/<Class>.png,
// and <out>/pictures.dox, which puts each picture on its class's page.
// Usage: render_pictures <out folder>
#include <BaseDialog.h>
#include <BaseDialogWidget.h>
#include <CustomItem.h>
#include <DataItemMenu.h>
#include <DataSourceSubMenu.h>
#include <DialogAsk.h>
#include <DialogAskStringAdvanced.h>
#include <DialogLogs.h>
#include <DialogModalSingleTaskIndeterminateTime.h>
#include <DialogSimpleMsg.h>
#include <DialogTextScroll.h>
#include <Theme.h>
#include <ViewAudioMeterRedClip.h>
#include <ViewBarInsertScroll.h>
#include <ViewBtnImage.h>
#include <ViewBtnMuteSolo.h>
#include <ViewBtnRunPauseStopProcess.h>
#include <ViewBtnText.h>
#include <ViewCheckbox.h>
#include <ViewChooseFolder.h>
#include <ViewChoosePath.h>
#include <ViewClosableParams.h>
#include <ViewCombobox.h>
#include <ViewCombobox2.h>
#include <ViewComboboxBase.h>
#include <ViewDragAndDropFilesList.h>
#include <ViewEditableTimeSpendTotal.h>
#include <ViewEntryTimecode.h>
#include <ViewFileLink.h>
#include <ViewItemLabelReorganisable.h>
#include <ToolkitMotion.h>
#include <ViewItemMenu.h>
#include <ViewItemReorganisable.h>
#include <ViewItemsSubMenu.h>
#include <ViewLabel.h>
#include <ViewLevelMeter.h>
#include <ViewListCheckbox.h>
#include <ViewListLabel.h>
#include <ViewLoudnessMeter.h>
#include <ViewParamsColor.h>
#include <ViewProgress.h>
#include <ViewScrollLabelList.h>
#include <ViewSimpleScroll.h>
#include <ViewSlider.h>
#include <ViewSliderFloat.h>
#include <ViewSpinBoxFloat.h>
#include <ViewSpinBoxFloatEval.h>
#include <ViewSpinBoxInt.h>
#include <ViewSpinBoxIntEval.h>
#include <ViewTab.h>
#include <ViewTabAndContent.h>
#include <ViewTabBtn.h>
#include <ViewTaskProgressBar.h>
#include <ViewTextEntry.h>
#include <ViewTextScrollable.h>
#include <ViewThumbnailDragDropFile.h>
#include <ViewVerticalSplit.h>
#include <ViewVolumeControls.h>
#include <View_SimpleImage.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPixmap>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Resource folder to which the builders append a bare file name, so the closing slash is needed:
// art + "PROCESS_PLAY.png" gives ":/Rsc/RESSOURCES_UI/PROCESS_PLAY.png".
const QString art = QStringLiteral(":/Rsc/RESSOURCES_UI/");

// One row of the table in pictures(). It is filled by position, so the order of the fields
// matters: name, size, builder.
struct Picture
{
    // Used for the file name, for the \class line in pictures.dox and for the search in
    // object_of_class. It must be spelled exactly as in C++, or the picture lands on no page and
    // no property table is found.
    const char* className;
    // The dialog rows give {0, 0}, as their panel is never shown; main then falls back to a small
    // size.
    QSize size;  // of the dark panel the widget is shown on
    // Builds the widget on the panel; returns a top-level window to picture instead, if any.
    std::function<QWidget*(QWidget* panel)> build;
};

// Ends the builders that draw on the panel: null tells main to picture the panel itself. As its
// return type is QWidget*, those lambdas need not declare one.
QWidget* none() { return nullptr; }

// The base class is abstract; its picture is that of the least subclass.
class PlainCombobox : public ViewComboboxBase
{
public:
    // The class has no Q_OBJECT, so its metaObject() is the inherited one. That lets
    // object_of_class find this widget under the name ViewComboboxBase; adding the macro would
    // make it report PlainCombobox and the property table would be lost.
    explicit PlainCombobox(QWidget* parent, QRect geometry) : ViewComboboxBase(parent, geometry) {}

protected:
    // Overridden only so that the class can be instantiated; nobody chooses from the menu in a
    // still picture.
    void report_menu_choice() override {}
};

// One block of a stereo tone, the right channel loud enough to light its clip light.
std::vector<float> meter_block()
{
    // At the 48000 Hz passed to the level meter, 4800 frames last a tenth of a second. The vector
    // is interleaved, left then right, hence twice as many samples as frames.
    constexpr size_t frames = 4800;
    std::vector<float> samples(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        // Advancing 0.05 radian per frame gives about 382 Hz at 48000 Hz, so the block holds some
        // 38 cycles and both channels reach their peaks.
        const float wave = static_cast<float>(std::sin(static_cast<double>(i) * 0.05));
        // The left channel peaks at 0.3, about -10.5 dB below full scale, while the right one
        // comes up to full scale.
        samples[2 * i] = 0.3f * wave;
        samples[2 * i + 1] = 1.0f * wave;
    }
    return samples;
}

// Builds only the table: no widget exists until main calls a row's build, which needs a running
// QApplication. The order of the rows is also the order of the entries in pictures.dox. Widgets
// given the panel as parent are deleted with it, so the builders drop their pointers.
std::vector<Picture> pictures()
{
    return {
        {"ViewLabel", {220, 40}, [](QWidget* p) { new ViewLabel(p, QRect(10, 5, 200, 30), "Render queue", 9); return none(); }},
        {"ViewBtnText", {140, 45}, [](QWidget* p) { new ViewBtnText(p, QRect(10, 10, 120, 25), "Render"); return none(); }},
        {"ViewBtnImage", {60, 60}, [](QWidget* p) { new ViewBtnImage(p, QRect(10, 10, 40, 40), art + "PROCESS_PLAY.png"); return none(); }},
        {"View_SimpleImage", {80, 80}, [](QWidget* p) { new View_SimpleImage(p, QRect(5, 5, 70, 70), art + "OSTREVANE_256x256.png"); return none(); }},
        {"ViewThumbnailDragDropFile", {100, 80}, [](QWidget* p) {
             auto* thumb = new ViewThumbnailDragDropFile(p, QRect(10, 5, 80, 70), {"png"});
             thumb->set_image(art + "OSTREVANE_256x256.png");
             return none(); }},
        {"ViewTextEntry", {220, 45}, [](QWidget* p) { (new ViewTextEntry(p, QRect(10, 10, 200, 25)))->setText("clip_0001.mov"); return none(); }},
        {"ViewEntryTimecode", {140, 45}, [](QWidget* p) { (new ViewEntryTimecode(p, QRect(10, 10, 120, 25)))->setText("00:01:30:12"); return none(); }},
        {"ViewTextScrollable", {260, 110}, [](QWidget* p) {
             auto* text = new ViewTextScrollable(p, QRect(10, 10, 240, 90));
             text->append_text("Render started: 3 clips\nclip_0001.mov written\nclip_0002.mov written", false);
             return none(); }},
        {"ViewSpinBoxInt", {130, 45}, [](QWidget* p) { new ViewSpinBoxInt(p, QRect(10, 10, 110, 25), 25, 1, 120); return none(); }},
        {"ViewSpinBoxFloat", {130, 45}, [](QWidget* p) { new ViewSpinBoxFloat(p, QRect(10, 10, 110, 25), 1.5f, 0, 10); return none(); }},
        {"ViewSpinBoxIntEval", {150, 45}, [](QWidget* p) { new ViewSpinBoxIntEval(p, QRect(10, 10, 130, 25), 8000, 100, 50000); return none(); }},
        {"ViewSpinBoxFloatEval", {150, 45}, [](QWidget* p) { new ViewSpinBoxFloatEval(p, QRect(10, 10, 130, 25), 3.14f, 0, 100); return none(); }},
        {"ViewSlider", {100, 40}, [](QWidget* p) { new ViewSlider(p, QRect(10, 10, 80, 20), 0, 100, 60); return none(); }},
        {"ViewSliderFloat", {100, 40}, [](QWidget* p) { new ViewSliderFloat(p, QRect(10, 10, 80, 20), 0, 1, 0.3f); return none(); }},
        {"ViewCheckbox", {160, 40}, [](QWidget* p) { (new ViewCheckbox(p, QRect(10, 10, 140, 20), "Burn timecode", 30))->set_checked(true); return none(); }},
        {"ViewListCheckbox", {170, 130}, [](QWidget* p) {
             auto* list = new ViewListCheckbox(p, QRect(10, 10, 150, 110), "All channels");
             for (const char* name : {"Left", "Right", "Centre"})
                 list->add_row(name, true);
             return none(); }},
        {"ViewListLabel", {170, 100}, [](QWidget* p) {
             (new ViewListLabel(p, QRect(10, 10, 150, 80)))->set_lines({"Intro", "Interview", "Credits"});
             return none(); }},
        {"ViewScrollLabelList", {170, 80}, [](QWidget* p) {
             auto* scroll = new ViewScrollLabelList(p, QRect(10, 10, 150, 60));
             // The labels go on contentWidget, not on the scroll view, and their positions are
             // relative to it: the second starts at y = 25, just under the first, which is 25
             // high.
             new ViewLabel(scroll->contentWidget, QRect(0, 0, 150, 25), "First line", 4);
             new ViewLabel(scroll->contentWidget, QRect(0, 25, 150, 25), "Second line", 4);
             return none(); }},
        {"ViewSimpleScroll", {170, 80}, [](QWidget* p) {
             auto* scroll = new ViewSimpleScroll(p, QRect(10, 10, 150, 60));
             // The content is 200 high in a view of 60, so there is something to scroll.
             scroll->contentWidget->resize(150, 200);
             new ViewLabel(scroll->contentWidget, QRect(0, 0, 150, 25), "Scrolled content", 4);
             return none(); }},
        {"ViewDragAndDropFilesList", {260, 100}, [](QWidget* p) {
             (new ViewDragAndDropFilesList(p, QRect(10, 10, 240, 80)))->add_files({"/media/clip_0001.mov", "/media/clip_0002.mov"});
             return none(); }},
        {"ViewItemReorganisable", {170, 45}, [](QWidget* p) { new ViewItemReorganisable(p, QRect(10, 10, 150, 25)); return none(); }},
        {"ViewItemLabelReorganisable", {170, 45}, [](QWidget* p) {
             (new ViewItemLabelReorganisable(p, QRect(10, 10, 150, 25)))->label->setText("clip_0001.mov");
             return none(); }},
        {"ViewCombobox", {180, 46}, [](QWidget* p) {
             auto* combo = new ViewCombobox(p, QRect(10, 10, 160, 26));
             for (const char* rate : {"24", "25", "30"})
                 combo->dataSource->add_item(rate);
             // Set once the items are in the data source, so that the index has a row to refer to.
             combo->set_current_index(1);
             return none(); }},
        {"ViewCombobox2", {180, 46}, [](QWidget* p) {
             auto* combo = new ViewCombobox2(p, QRect(10, 10, 160, 26));
             for (const char* codec : {"H.264", "ProRes 422"})
                 combo->dataSource->add_item(codec);
             combo->set_current_index(1);
             return none(); }},
        {"ViewComboboxBase", {180, 46}, [](QWidget* p) {
             auto* combo = new PlainCombobox(p, QRect(10, 10, 160, 26));
             combo->set_item_texts({"Low", "Medium", "High"});
             combo->set_current_index(2);
             return none(); }},
        {"ViewItemsSubMenu", {200, 130}, [](QWidget* p) {
             auto* source = new DataSourceSubMenu(p);
             source->anchorRect = QRect(10, 10, 160, 26);
             for (const char* rate : {"24", "25", "30"})
                 source->add_item(rate);
             // Marked before the menu is constructed, so the source already holds the check when
             // the menu receives it.
             source->get_item(1)->checked = true;
             new ViewItemsSubMenu(p, QRect(0, 0, 200, 130), source);
             return none(); }},
        {"ViewItemMenu", {180, 45}, [](QWidget* p) {
             auto* source = new DataSourceSubMenu(p);
             source->anchorRect = QRect(10, 10, 160, 26);
             source->add_item("25")->checked = true;
             // No ViewItemMenu is constructed here: the picture is of a submenu with a single
             // item, and object_of_class later searches the panel's tree for that class name.
             auto* menu = new ViewItemsSubMenu(p, QRect(0, 0, 180, 45), source);
             (void)menu;
             return none(); }},
        {"CustomItem", {200, 45}, [](QWidget* p) { (new CustomItem(p, QRect(10, 10, 180, 25), "My preset"))->set_checked(true); return none(); }},
        {"ViewTab", {220, 45}, [](QWidget* p) {
             auto* video = new ViewTab(p, QRect(10, 10, 100, 25), "Video");
             auto* audio = new ViewTab(p, QRect(110, 10, 100, 25), "Audio");
             // Each tab lists the others of its group and not itself. Both lists are filled before
             // the click below, so the handler runs with the group complete.
             video->groupTabs = {audio};
             audio->groupTabs = {video};
             video->ViewLabel_Clic();
             return none(); }},
        {"ViewTabBtn", {120, 45}, [](QWidget* p) { new ViewTabBtn(p, QRect(10, 10, 100, 25), "Audio"); return none(); }},
        {"ViewTabAndContent", {260, 110}, [](QWidget* p) {
             auto* tabs = new ViewTabAndContent(p, QRect(10, 10, 240, 90));
             tabs->add_tab("Video", new ViewLabel(nullptr, QRect(0, 0, 200, 30), "Video settings", 4));
             tabs->add_tab("Audio", new ViewLabel(nullptr, QRect(0, 0, 200, 30), "Audio settings", 4));
             return none(); }},
        {"ViewClosableParams", {260, 90}, [](QWidget* p) { new ViewClosableParams(p, QRect(10, 10, 240, 70), "Colour correction"); return none(); }},
        {"ViewVerticalSplit", {260, 90}, [](QWidget* p) {
             auto* split = new ViewVerticalSplit(p, QRect(10, 10, 240, 70));
             // Positions are relative to the pane, which is why both labels sit at (0, 0) and
             // still appear side by side.
             new ViewLabel(split->firstPane, QRect(0, 0, 110, 25), "Left pane", 4);
             new ViewLabel(split->secondPane, QRect(0, 0, 110, 25), "Right pane", 4);
             return none(); }},
        {"ViewBarInsertScroll", {170, 25}, [](QWidget* p) { new ViewBarInsertScroll(p, QRect(10, 10, 150, 3)); return none(); }},
        {"ViewParamsColor", {60, 45}, [](QWidget* p) {
             auto* swatch = new ViewParamsColor(p, QRect(10, 10, 40, 25));
             swatch->currentColor = QColor(0, 159, 115);
             return none(); }},
        {"ViewEditableTimeSpendTotal", {260, 45}, [](QWidget* p) {
             auto* time = new ViewEditableTimeSpendTotal(p, QRect(10, 10, 240, 25));
             // The rate comes first, then the values, which are counted in frames: 25 * 95 = 2375
             // frames is 1 min 35 s at 25 frames per second, and 25 * 12 + 7 = 307 frames is 12 s
             // and 7 frames.
             time->set_frame_rate(25, FrameRate{25, 1});
             time->set_total_value(25 * 95);
             time->set_time_value(25 * 12 + 7);
             return none(); }},
        {"ViewVolumeControls", {200, 45}, [](QWidget* p) { new ViewVolumeControls(p, QRect(10, 10, 180, 25)); return none(); }},
        {"ViewBtnMuteSolo", {70, 45}, [](QWidget* p) {
             // Two buttons, so that the picture shows the off and the on state. The first ends at
             // x = 32 and the second starts at 38, which leaves a gap of 6.
             new ViewBtnMuteSolo(p, QRect(10, 10, 22, 22), 1, 0);
             (new ViewBtnMuteSolo(p, QRect(38, 10, 22, 22), 1, 1))->set_on(true);
             return none(); }},
        {"ViewAudioMeterRedClip", {40, 40}, [](QWidget* p) {
             auto* clip = new ViewAudioMeterRedClip(p, QRect(10, 10, 20, 20));
             clip->set_active(true);
             clip->set_clipped(true);
             return none(); }},
        {"ViewLevelMeter", {90, 220}, [](QWidget* p) {
             auto* meter = new ViewLevelMeter(p, QRect(10, 10, 70, 200), 2);
             const std::vector<float> block = meter_block();
             // The meter is given a count of frames, not of samples: 9600 interleaved values
             // divided by 2 channels make 4800.
             meter->push_samples(block.data(), block.size() / 2, 48000.0f);
             return none(); }},
        {"ViewLoudnessMeter", {340, 200}, [](QWidget* p) {
             auto* meter = new ViewLoudnessMeter(p, QRect(10, 10, 320, 180));
             // A minute of a tone that moves about the target, with one peak over the limit; the
             // bars stand where the last block leaves them rather than on their way there.
             ToolkitMotion::set_reduced_motion(true);
             // One buffer of 4800 stereo frames, overwritten on each pass of the loop.
             std::vector<float> block(4800 * 2);
             // 600 blocks of 4800 frames at 48000 Hz make 60 seconds of sound, pushed as fast as
             // the loop runs.
             for (int b = 0; b < 600; ++b) {
                 // The level swings between -31 and -19 dB, a little under two full swings in the
                 // minute. Block 450, which starts at 45 s, is the single loud one at -0.5 dB.
                 const double db = b == 450 ? -0.5 : -25.0 + 6.0 * std::sin(b * 0.02);
                 // Turns decibels into a linear factor: -25 dB gives about 0.056 and -0.5 dB about
                 // 0.944.
                 const double amplitude = std::pow(10.0, db / 20.0);
                 // Both channels get the same 1000 Hz sample. The time is taken from the frame's
                 // position in the whole minute, b * 4800 + i, so the wave runs on from one block
                 // to the next; the largest index, just under 2.9 million, fits an int.
                 for (size_t i = 0; i < 4800; ++i)
                     block[2 * i] = block[2 * i + 1] =
                         float(amplitude * std::sin(2.0 * 3.14159265358979 * 1000.0 * double(b * 4800 + int(i)) / 48000.0));
                 meter->push_samples(block.data(), 4800, 48000.0f);
             }
             // The setting is not tied to this meter, so it is switched back before the rows that
             // follow are built.
             ToolkitMotion::set_reduced_motion(false);
             return none(); }},
        {"ViewBtnRunPauseStopProcess", {90, 52}, [](QWidget* p) { new ViewBtnRunPauseStopProcess(p, QRect(10, 10, 70, 32)); return none(); }},
        {"ViewProgress", {220, 30}, [](QWidget* p) { (new ViewProgress(p, QRect(10, 10, 200, 8)))->set_fraction(0.6f); return none(); }},
        {"ViewTaskProgressBar", {220, 50}, [](QWidget* p) { (new ViewTaskProgressBar(p, QRect(10, 5, 200, 40)))->set_percent(42); return none(); }},
        {"ViewFileLink", {260, 45}, [](QWidget* p) { (new ViewFileLink(p, QRect(10, 10, 240, 25), 0))->set_path("/media/clip_0001.mov"); return none(); }},
        {"ViewChooseFolder", {280, 70}, [](QWidget* p) { (new ViewChooseFolder(p, QRect(10, 10, 260, 50), "Output folder"))->set_path("/media/out"); return none(); }},
        {"ViewChoosePath", {280, 70}, [](QWidget* p) { (new ViewChoosePath(p, QRect(10, 10, 260, 50), true, "Choose a folder"))->set_path("/media/out"); return none(); }},
        {"BaseDialog", {0, 0}, [](QWidget*) -> QWidget* {
             // Built without a parent and returned, so main shows it as a window of its own and
             // deletes it through its unique_ptr.
             auto* dialog = new BaseDialog(nullptr, QRect(0, 0, 320, 150), "Dialog");
             dialog->add_btn_ok("OK");
             dialog->add_btn_cancel("Cancel");
             return dialog; }},
        {"BaseDialogWidget", {0, 0}, [](QWidget*) -> QWidget* { return new BaseDialogWidget(nullptr, "Window", 300, 160); }},
        {"DialogAsk", {0, 0}, [](QWidget*) -> QWidget* { return new DialogAsk(nullptr, "Replace the existing file?", {"Replace", "Keep both", "Cancel"}); }},
        {"DialogSimpleMsg", {0, 0}, [](QWidget*) -> QWidget* { return new DialogSimpleMsg(nullptr, "The render is finished."); }},
        {"DialogAskStringAdvanced", {0, 0}, [](QWidget*) -> QWidget* {
             return new DialogAskStringAdvanced(nullptr, "Preset name", {"Broadcast HD", "Web 720p"}, "Broadcast HD copy"); }},
        {"DialogTextScroll", {0, 0}, [](QWidget*) -> QWidget* {
             auto* dialog = new DialogTextScroll(nullptr, 420, 260, "Release notes", {"Close"});
             dialog->textView->append_text("Spin boxes evaluate expressions such as 2*pi.", false);
             return dialog; }},
        {"DialogLogs", {0, 0}, [](QWidget*) -> QWidget* {
             return new DialogLogs(nullptr, "Render log", {"10:02:11 Render started", "10:02:14 clip_0001.mov written"}); }},
        {"DialogModalSingleTaskIndeterminateTime", {0, 0}, [](QWidget*) -> QWidget* {
             return new DialogModalSingleTaskIndeterminateTime(nullptr, "Reading the files..."); }},
    };
}

// The object of the class the page is about: the widget itself, or the one its panel holds.
const QObject* object_of_class(const QObject* root, const char* className)
{
    // Depth-first search that returns the first match or null. Where a panel holds two objects of
    // the class, as for ViewTab, either would do, since main uses only the class's meta-object.
    if (!root)
        return nullptr;
    // The name must match exactly: an object of a subclass that has its own meta-object is passed
    // over.
    if (qstrcmp(root->metaObject()->className(), className) == 0)
        return root;
    for (const QObject* child : root->children())
        if (const QObject* found = object_of_class(child, className))
            return found;
    return nullptr;
}

// The properties a toolkit class adds to its Qt base, as a table on its page, with the Qt-style
// setter that writes each (the one uic calls) and the signal that tells of a change.
void write_properties(QTextStream& doc, const QMetaObject* meta)
{
    // Climbs to the nearest ancestor whose name starts with "Q" and takes it for the Qt base.
    // Toolkit classes in between are climbed past, so their properties are listed too. A toolkit
    // class named with a leading Q would be taken for Qt's and its properties left out.
    const QMetaObject* qtBase = meta;
    while (qtBase && QByteArray(qtBase->className()).startsWith("Q") == false)
        qtBase = qtBase->superClass();
    // Qt numbers inherited properties first, so the base's count is the index of the first added
    // one: with 60 properties in the base, the toolkit's start at 60.
    const int first = qtBase ? qtBase->propertyCount() : 0;
    // Nothing was added to the Qt base, so neither the table nor the example is written.
    if (first >= meta->propertyCount())
        return;
    doc << " \\par Properties\n"
        << " | Property | Type | Write | Change signal |\n"
        << " |---|---|---|---|\n";
    // Stays invalid until a listed property with a change signal is met.
    QMetaMethod example;
    for (int i = first; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Properties hidden from Designer's editor are left out, and their signals cannot become
        // the example.
        if (!property.isDesignable())
            continue;
        const QByteArray name = property.name();
        // Only the first letter changes: senderTag gives setSenderTag.
        QByteArray setter = "set" + name.left(1).toUpper() + name.mid(1);
        const bool writable = property.isWritable();
        const QMetaMethod notify = property.notifySignal();
        doc << " | `" << name << "` | `" << property.typeName() << "` | "
            << (writable ? "`" + setter + "()`" : QByteArray("-")) << " | "
            << (notify.isValid() ? "`" + notify.methodSignature() + "`" : QByteArray("-")) << " |\n";
        // The first signal found is kept. That of senderTag is passed over, because the example
        // sets this property itself.
        if (!example.isValid() && notify.isValid() && name != "senderTag")
            example = notify;
    }
    doc << "\n";
    if (!example.isValid())
        return;
    // A short example: the widget in an owner's window, told of the first change it reports.
    const QByteArray cls = meta->className();
    // Builds the lambda's parameter list from the signal's own: types int and bool named value and
    // on would give "int value, bool on".
    QByteArray parameters;
    for (int p = 0; p < example.parameterCount(); ++p)
        parameters += (p ? ", " : "") + QByteArray(example.parameterTypes().at(p)) + " " + example.parameterNames().at(p);
    doc << " \\par Example\n \\code\n"
        << " auto* widget = new " << cls << "(window);\n";
    // The lookup includes inherited properties, so the line appears wherever the setter can be
    // called.
    if (meta->indexOfProperty("senderTag") >= 0)
        doc << " widget->setSenderTag(1);\n";
    // The signal is named through the page's class even if a base declares it, which is valid C++.
    // The window is the context object, so the connection ends with it.
    doc
        << " QObject::connect(widget, &" << cls << "::" << example.name() << ", window, [](" << parameters
        << ") { /* ... */ });\n"
        << " \\endcode\n";
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which loads the platform plugin as it is constructed. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Also removes the options Qt recognises from argc and argv, so the count checked below is of
    // the program's own arguments.
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("ostrevane.debug=false"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_pictures <out folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates missing parent folders as well, and succeeds if the folder is already there.
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "render_pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    // The text is gathered in memory and written in one go after the last picture.
    QString dox;
    QTextStream doc(&dox);
    int failures = 0;
    for (const Picture& picture : pictures()) {
        QWidget panel;
        // isEmpty() is true when a side is zero or less, so the {0, 0} of the dialogs becomes 10
        // by 10.
        panel.resize(picture.size.isEmpty() ? QSize(10, 10) : picture.size);
        Theme::set_background(&panel, QPalette::Window, Theme::window_background());
        // Null when the builder drew on the panel. Declared after the panel, so a returned window
        // is destroyed first.
        std::unique_ptr<QWidget> window(picture.build(&panel));
        QWidget* shown = window ? window.get() : &panel;
        // Shown, then given one round of events, so that pending layout and show events are
        // handled before the grab.
        shown->show();
        QCoreApplication::processEvents();
        const QString file = QStringLiteral("%1.png").arg(QLatin1String(picture.className));
        // The format follows from the .png suffix. A failed save is counted and skips the text
        // below, so pictures.dox never refers to a picture that was not written, and the other
        // widgets are still rendered.
        if (!shown->grab().save(out.filePath(file))) {
            std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(out.filePath(file)));
            ++failures;
            continue;
        }
        // Opens a Doxygen comment that stays open while write_properties adds to it and is closed
        // at the end of the pass.
        doc << "/** \\class " << picture.className << "\n \\image html " << file << "\n";
        // Searches the pictured window first, then the panel. If neither holds the class, the page
        // gets its picture without a table.
        const QObject* object = object_of_class(shown, picture.className);
        if (!object)
            object = object_of_class(&panel, picture.className);
        if (object)
            write_properties(doc, object->metaObject());
        doc << " */\n";
    }
    QFile doxFile(out.filePath(QStringLiteral("pictures.dox")));
    // Replaces the file of an earlier run. It is written even if some pictures failed, and the
    // exit code still reports them.
    if (!doxFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || doxFile.write(dox.toUtf8()) < 0) {
        std::fprintf(stderr, "render_pictures: cannot write pictures.dox\n");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
