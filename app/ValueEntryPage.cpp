#include "ValueEntryPage.h"

#include "ViewLabel.h"
#include "ViewSlider.h"
#include "ViewSliderFloat.h"
#include "ViewSpinBoxFloat.h"
#include "ViewSpinBoxFloatEval.h"
#include "ViewSpinBoxInt.h"
#include "ViewSpinBoxIntEval.h"
#include "ViewTextEntry.h"

namespace {

constexpr int margin = 10;
constexpr int captionHeight = 22;
constexpr int rowGap = 16;
const QRect spinBoxRect(0, 0, 140, 25);
const QRect evalSpinBoxRect(0, 0, 170, 25);

}  // namespace

ValueEntryPage::ValueEntryPage(QWidget* parent)
    : GalleryPage(parent)
{
    build_entry();
    build_spin_boxes();
    build_evaluating_spin_boxes();
    build_sliders();
}

void ValueEntryPage::build_entry()
{
    captions.append(new ViewLabel(this, QRect(), tr("Text entry (Return or a click elsewhere ends the edit)"), 1));
    entry = new ViewTextEntry(this, QRect(0, 0, 300, 25));
    entry->senderTag = 1;
    entry->set_text(tr("Type here"));
    connect(entry, &ViewTextEntry::ViewTextEntry_EndEdit, this, [this](uint32_t tag) {
        emit event_logged(QStringLiteral("ViewTextEntry_EndEdit tag=%1 text=%2").arg(tag).arg(entry->text()));
    });
}

void ValueEntryPage::build_spin_boxes()
{
    captions.append(new ViewLabel(this, QRect(), tr("Spin boxes: float 0 to 10, integer -10 to 100 (Alt+click resets)"), 1));
    // These report without a tag or a value: the owner reads the value back.
    spinFloat = new ViewSpinBoxFloat(this, spinBoxRect, 2.5f, 0.0f, 10.0f);
    connect(spinFloat, &ViewSpinBoxFloat::act_spinbox_value_changed, this, [this] {
        emit event_logged(QStringLiteral("act_spinbox_value_changed ViewSpinBoxFloat value=%1").arg(spinFloat->get_value()));
    });
    spinInt = new ViewSpinBoxInt(this, spinBoxRect, 5, -10, 100);
    connect(spinInt, &ViewSpinBoxInt::act_spinbox_value_changed, this, [this] {
        emit event_logged(QStringLiteral("act_spinbox_value_changed ViewSpinBoxInt value=%1").arg(spinInt->get_value()));
    });
}

void ValueEntryPage::build_evaluating_spin_boxes()
{
    captions.append(new ViewLabel(
        this, QRect(), tr("Evaluating spin boxes: float 0 to 10, integer -1000 to 1000 (type 2*pi, 7/2, 1+...)"), 1));
    spinFloatEval = new ViewSpinBoxFloatEval(this, evalSpinBoxRect, 1.0f, 0.0f, 10.0f);
    spinFloatEval->senderTag = 3;
    connect(spinFloatEval, &ViewSpinBoxFloatEval::ViewSpinboxFloatEval_Changed, this, [this](uint32_t tag, float value) {
        emit event_logged(QStringLiteral("ViewSpinboxFloatEval_Changed tag=%1 value=%2").arg(tag).arg(value));
    });
    connect(spinFloatEval, &ViewSpinBoxFloatEval::ViewSpinboxFloatEval_ValueResetToDefault, this, [this](uint32_t tag) {
        emit event_logged(QStringLiteral("ViewSpinboxFloatEval_ValueResetToDefault tag=%1").arg(tag));
    });
    spinIntEval = new ViewSpinBoxIntEval(this, evalSpinBoxRect, 0, -1000, 1000);
    spinIntEval->senderTag = 4;
    connect(spinIntEval, &ViewSpinBoxIntEval::ViewSpinboxIntEval_Changed, this, [this](uint32_t tag, int32_t value) {
        emit event_logged(QStringLiteral("ViewSpinboxIntEval_Changed tag=%1 value=%2").arg(tag).arg(value));
    });
}

void ValueEntryPage::build_sliders()
{
    captions.append(new ViewLabel(this, QRect(), tr("Sliders: integer 0 to 100, float -1 to 1 (Ctrl+click resets)"), 1));
    slider = new ViewSlider(this, QRect(0, 0, 85, 11), 0, 100, 50);
    slider->senderTag = 5;
    connect(slider, &ViewSlider::ViewSlider_Changed, this, [this](uint32_t tag, uint32_t value) {
        emit event_logged(QStringLiteral("ViewSlider_Changed tag=%1 value=%2").arg(tag).arg(static_cast<int32_t>(value)));
    });
    sliderFloat = new ViewSliderFloat(this, QRect(0, 0, 85, 11), -1.0f, 1.0f, 0.0f);
    sliderFloat->senderTag = 6;
    connect(sliderFloat, &ViewSliderFloat::ViewSliderFloat_Changed, this, [this](uint32_t tag, float value) {
        emit event_logged(QStringLiteral("ViewSliderFloat_Changed tag=%1 value=%2").arg(tag).arg(value));
    });
}

void ValueEntryPage::relayout()
{
    const int captionWidth = qMax(100, width() - 2 * margin);
    int y = margin;
    auto place_row = [&](int caption, QList<QWidget*> widgets) {
        captions[caption]->setGeometry(margin, y, captionWidth, captionHeight);
        y += captionHeight + 4;
        int x = margin;
        int rowHeight = 0;
        for (QWidget* widget : widgets) {
            widget->move(x, y);
            x += widget->width() + 2 * margin;
            rowHeight = qMax(rowHeight, widget->height());
        }
        y += rowHeight + rowGap;
    };
    place_row(0, {entry});
    place_row(1, {spinFloat, spinInt});
    place_row(2, {spinFloatEval, spinIntEval});
    place_row(3, {slider, sliderFloat});
}
