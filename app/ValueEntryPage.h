/*
 * Declares a gallery page whose widgets are made in build() rather than in the constructor.
 */
#pragma once

#include "GalleryPage.h"

#include <QList>

class ViewLabel;
class ViewSlider;
class ViewSliderFloat;
class ViewSpinBoxFloat;
class ViewSpinBoxFloatEval;
class ViewSpinBoxInt;
class ViewSpinBoxIntEval;
class ViewTextEntry;

// The value entry family: the text entry, plain and evaluating spin boxes, and the two sliders.
class ValueEntryPage : public GalleryPage
{
    Q_OBJECT

public:
    explicit ValueEntryPage(QWidget* parent);

    // These pointers stay null until build() has run, so neither place() nor outside code may use
    // them earlier.
    ViewTextEntry* entry = nullptr;
    ViewSpinBoxFloat* spinFloat = nullptr;
    ViewSpinBoxInt* spinInt = nullptr;
    ViewSpinBoxFloatEval* spinFloatEval = nullptr;
    ViewSpinBoxIntEval* spinIntEval = nullptr;
    ViewSlider* slider = nullptr;
    ViewSliderFloat* sliderFloat = nullptr;

protected:
    void build() override;
    int place(int width, int visibleHeight) override;

private:
    void build_entry();
    void build_spin_boxes();
    void build_evaluating_spin_boxes();
    void build_sliders();

    // One caption per widget row, from top to bottom; place() looks them up by row index.
    QList<ViewLabel*> captions;
};
