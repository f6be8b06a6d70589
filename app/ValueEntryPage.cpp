/*
 * Builds a gallery page of text, number and slider inputs and lays it out as four captioned rows.
 * build() creates the widgets under content() and adds a caption per group; place() later pairs
 * captions with rows by index. build() must therefore have run before place(), which uses the
 * widgets unchecked.
 */
#include "ValueEntryPage.h"

#include "PageFlow.h"
#include "ViewLabel.h"
#include "ViewSlider.h"
#include "ViewSliderFloat.h"
#include "ViewSpinBoxFloat.h"
#include "ViewSpinBoxFloatEval.h"
#include "ViewSpinBoxInt.h"
#include "ViewSpinBoxIntEval.h"
#include "ViewTextEntry.h"

namespace {

// Only the sizes matter in these rectangles; positions are left to the flow in place().
const QRect spinBoxRect(0, 0, 140, 25);
const QRect evalSpinBoxRect(0, 0, 170, 25);
const QRect sliderRect(0, 0, 120, 11);

}  // namespace

ValueEntryPage::ValueEntryPage(QWidget* parent)
    : GalleryPage(parent)
{
}

// Each step appends exactly one caption, so the order of the calls decides the index: captions[0]
// goes with the text entry, captions[3] with the sliders.
void ValueEntryPage::build()
{
    build_entry();
    build_spin_boxes();
    build_evaluating_spin_boxes();
    build_sliders();
}

void ValueEntryPage::build_entry()
{
    captions.append(add_caption([] { return tr("Text entry (Return or a click elsewhere ends the edit)"); }));
    entry = new ViewTextEntry(content(), QRect(0, 0, 300, 25));
    entry->senderTag = 1;
    keep_translated([this] { entry->setAccessibleName(tr("Text entry")); });
    entry->set_text(tr("Type here"));
    // The text is read each time the lambda runs, not captured here.
    log_signals(entry, [this] { return QStringLiteral("text=%1").arg(entry->text()); });
}

void ValueEntryPage::build_spin_boxes()
{
    captions.append(add_caption([] { return tr("Spin boxes: float 0 to 10, integer -10 to 100 (Alt+click resets; drag sideways "
                                   "to scrub, Shift fine, Ctrl coarse)"); }));
    // These report without a tag or a value: the owner reads the value back.
    spinFloat = new ViewSpinBoxFloat(content(), spinBoxRect, 2.5f, 0.0f, 10.0f);
    keep_translated([this] { spinFloat->setAccessibleName(tr("Float spin box")); });
    log_signals(spinFloat, [this] { return QStringLiteral("ViewSpinBoxFloat value=%1").arg(spinFloat->get_value()); });
    // The start value comes first, then the range: 5 within -10 to 100.
    spinInt = new ViewSpinBoxInt(content(), spinBoxRect, 5, -10, 100);
    keep_translated([this] { spinInt->setAccessibleName(tr("Integer spin box")); });
    log_signals(spinInt, [this] { return QStringLiteral("ViewSpinBoxInt value=%1").arg(spinInt->get_value()); });
}

void ValueEntryPage::build_evaluating_spin_boxes()
{
    captions.append(add_caption([] { return tr("Evaluating spin boxes: float 0 to 10, integer -1000 to 1000 (type 2*pi, 7/2, 1+...; drag to scrub, "
           "Escape puts the value back)"); }));
    spinFloatEval = new ViewSpinBoxFloatEval(content(), evalSpinBoxRect, 1.0f, 0.0f, 10.0f);
    spinFloatEval->senderTag = 3;
    keep_translated([this] { spinFloatEval->setAccessibleName(tr("Evaluating float spin box")); });
    // Unlike the plain spin boxes, this one has a tag and passes no lambda to describe its value.
    log_signals(spinFloatEval);
    spinIntEval = new ViewSpinBoxIntEval(content(), evalSpinBoxRect, 0, -1000, 1000);
    spinIntEval->senderTag = 4;
    keep_translated([this] { spinIntEval->setAccessibleName(tr("Evaluating integer spin box")); });
    log_signals(spinIntEval);
}

void ValueEntryPage::build_sliders()
{
    captions.append(add_caption([] { return tr("Sliders: integer 0 to 100, float -1 to 1 (Ctrl+click resets; arrows, "
                                   "Page Up/Down, Home/End and the wheel step; Shift drags and steps finely)"); }));
    // The range comes first and the start value last, unlike the spin boxes: 0 to 100, starting at
    // 50.
    slider = new ViewSlider(content(), sliderRect, 0, 100, 50);
    slider->senderTag = 5;
    keep_translated([this] { slider->setAccessibleName(tr("Integer slider")); });
    log_signals(slider);
    sliderFloat = new ViewSliderFloat(content(), sliderRect, -1.0f, 1.0f, 0.0f);
    sliderFloat->senderTag = 6;
    keep_translated([this] { sliderFloat->setAccessibleName(tr("Float slider")); });
    log_signals(sliderFloat);
}

// The available height is ignored; the result is how far down the rows reach at this width.
int ValueEntryPage::place(int width, int)
{
    PageFlow flow(margin, margin, width - 2 * margin);
    // Narrows the entry on a small page but keeps it at 300 at most: a flow 250 wide gives 250,
    // one 500 wide gives 300. Done before the rows are placed, so the flow sees the final width.
    entry->resize(qMin(300, flow.width()), entry->height());
    // Keep this in the order the build steps append their captions; a row without a caption of its
    // own would index past the end of that list.
    const QList<QList<QWidget*>> rows = {
        {entry}, {spinFloat, spinInt}, {spinFloatEval, spinIntEval}, {slider, sliderFloat}};
    for (int i = 0; i < rows.size(); ++i) {
        flow.caption(captions[i]);
        flow.row(rows[i], 2 * PageFlow::gap);
        flow.skip(PageFlow::gap / 2);
    }
    return flow.bottom();
}
