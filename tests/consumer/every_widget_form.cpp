// A form holding every Designer widget of the toolkit, compiled by stock uic (CMAKE_AUTOUIC) against
// the installed headers and read back through the widgets' getters once shown: properties written
// in the form's order, a value before its range and an index before its items, end as the form says.
#include "ui_EveryWidgetForm.h"

#include <QApplication>
#include <cmath>
#include <cstdio>

namespace {

// Builds the form once, shows it, lets pending events run, then compares what the widgets report
// with literal values. Nothing is set between setupUi and the checks, so each result comes from
// the form or from the widget's own handling of it. Mismatches are printed and counted here
// instead of ending the run, so one pass lists all of them, and main returns 1 if there were any.
int failures = 0;

// The two types are separate so that a getter's result can be compared with a literal of another
// type, as long as == accepts the pair. The values are not printed, since not every type used here
// has a printf format.
template <typename A, typename B>
void expect(const char* what, const A& actual, const B& wanted)
{
    if (!(actual == wanted)) {
        std::fprintf(stderr, "%s differs from the form\n", what);
        ++failures;
    }
}

void expect_near(const char* what, double actual, double wanted)
{
    // The tolerance absorbs single-precision storage: 29.97 held as a float is off by about
    // 0.0000007, far less than 0.0001.
    if (std::fabs(actual - wanted) > 1e-4) {
        std::fprintf(stderr, "%s: %g, the form says %g\n", what, actual, wanted);
        ++failures;
    }
}

}  // namespace

// The checked expression itself becomes the label, as in "ui.quality->value() differs from the
// form". A braced list containing commas needs its own parentheses, or the preprocessor would
// split it into extra arguments.
#define EXPECT(actual, wanted) expect(#actual, actual, wanted)
#define EXPECT_NEAR(actual, wanted) expect_near(#actual, actual, wanted)

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget form;
    Ui::EveryWidgetForm ui;
    // Creates the widgets as children of form, which owns them; ui only holds pointers, valid as
    // long as form lives.
    ui.setupUi(&form);
    form.show();
    QApplication::processEvents();

    EXPECT(ui.title->fullText, QStringLiteral("Render queue"));
    // The stored text and the displayed text are compared separately, so both must hold the whole
    // title.
    EXPECT(ui.title->text(), QStringLiteral("Render queue"));
    EXPECT(ui.title->labelType(), ViewLabel::LabelAppName);
    // Each senderTag checked in this file has a different number, so a tag that landed on the
    // wrong widget would show up.
    EXPECT(ui.title->senderTag, 1u);
    EXPECT(ui.startButton->senderTag, 2u);
    EXPECT(ui.startButton->fullText, QStringLiteral("Start"));
    EXPECT(ui.startButton->colorNormal, QColor(35, 45, 54));
    EXPECT(ui.startButton->colorHover, QColor(69, 88, 106));
    EXPECT(ui.playButton->senderTag, 3u);
    EXPECT(ui.playButton->pressStyle, 1);
    EXPECT(ui.notes->senderTag, 4u);
    EXPECT(ui.notes->editOnClic, true);
    EXPECT(ui.notes->toPlainText(), QStringLiteral("Two lines\nof notes"));
    EXPECT(ui.nameEntry->senderTag, 5u);
    EXPECT(ui.nameEntry->text(), QStringLiteral("render_final"));

    // Values written before their ranges.
    EXPECT_NEAR(ui.frameRate->value(), 29.97);
    // Value, minimum, maximum and default are four different numbers (29.97, 1, 120, 25), so a
    // value clamped to a bound or replaced by the default cannot pass.
    EXPECT_NEAR(ui.frameRate->minimum(), 1);
    EXPECT_NEAR(ui.frameRate->maximum(), 120);
    EXPECT_NEAR(ui.frameRate->defaultValue(), 25);
    EXPECT(ui.quality->value(), 90);
    EXPECT(ui.quality->minimum(), 10);
    EXPECT(ui.quality->maximum(), 100);
    EXPECT(ui.quality->defaultValue(), 80);
    EXPECT_NEAR(ui.gamma->value(), 2.2);
    EXPECT_NEAR(ui.gamma->minimum(), 0.5);
    EXPECT_NEAR(ui.gamma->maximum(), 4);
    EXPECT_NEAR(ui.gamma->defaultValue(), 1);
    EXPECT(ui.gamma->senderTag, 6u);
    EXPECT(ui.threads->value(), 12);
    EXPECT(ui.threads->minimum(), 1);
    EXPECT(ui.threads->maximum(), 64);
    EXPECT(ui.threads->defaultValue(), 8);
    EXPECT(ui.threads->senderTag, 7u);
    EXPECT(ui.sharpness->value(), 70);
    // Both getters must report the same number.
    EXPECT(ui.sharpness->get_value(), 70);
    EXPECT(ui.sharpness->minimum(), 0);
    EXPECT(ui.sharpness->maximum(), 100);
    EXPECT(ui.sharpness->defaultValue(), 50);
    EXPECT(ui.sharpness->senderTag, 8u);
    EXPECT_NEAR(ui.balance->value(), 0.25);
    EXPECT_NEAR(ui.balance->minimum(), -1);
    EXPECT_NEAR(ui.balance->maximum(), 1);
    EXPECT_NEAR(ui.balance->defaultValue(), 0);
    EXPECT(ui.balance->senderTag, 9u);

    EXPECT(ui.row->borderWidth, 2);
    EXPECT(ui.row->borderColor, QColor(255, 0, 0));
    EXPECT(ui.row->backgroundColor, QColor(15, 28, 36));
    EXPECT(ui.labelRow->borderWidth, 1);
    EXPECT(ui.labelRow->borderColor, QColor(0, 255, 0));
    EXPECT(ui.labelList->senderTag, 10u);
    EXPECT(ui.checkList->senderTag, 11u);
    EXPECT(ui.files->senderTag, 12u);

    // Indexes written before their items.
    EXPECT(ui.container->items(), (QStringList{"MOV", "MP4", "MXF"}));
    // Indexes count from zero: 2 selects MXF, while the default of 1 would be MP4. An index
    // dropped because the list was still empty when it was written would fail here.
    EXPECT(ui.container->currentIndex, 2);
    EXPECT(ui.container->current_text(), QStringLiteral("MXF"));
    EXPECT(ui.container->defaultIndex, 1);
    EXPECT(ui.container->senderTag, 13u);
    EXPECT(ui.codec->currentIndex, 1);
    EXPECT(ui.codec->current_text(), QStringLiteral("ProRes 422"));
    EXPECT(ui.codec->senderTag, 14u);

    EXPECT(ui.loop->isChecked(), true);
    EXPECT(ui.loop->text(), QStringLiteral("Loop playback"));
    EXPECT(ui.loop->senderTag, 15u);
    EXPECT(ui.tabButton->senderTag, 16u);
    EXPECT(ui.tabs->senderTag, 17u);
    EXPECT(ui.colourGroup->isClosed(), true);
    EXPECT(ui.colourGroup->title(), QStringLiteral("Colour"));
    EXPECT(ui.colourGroup->senderTag, 18u);
    EXPECT(ui.tint->current_color(), QColor(200, 100, 50));
    EXPECT(ui.tint->defaultColor, QColor(255, 255, 255));
    EXPECT(ui.tint->senderTag, 19u);
    EXPECT(ui.timecode->senderTag, 20u);

    EXPECT(ui.volume->isMuted(), true);
    // Muting must leave the stored gain alone: the widget is muted and still reports 0.8.
    EXPECT_NEAR(ui.volume->gain(), 0.8);
    EXPECT(ui.clip->isClipped(), true);
    EXPECT(ui.clip->isActive(), true);
    EXPECT_NEAR(ui.loudness->target(), -24);
    EXPECT(ui.loudness->scale(), ViewLoudnessMeter::EbuPlus18);
    EXPECT_NEAR(ui.loudness->truePeakLimit(), -2);
    EXPECT(ui.loudness->senderTag, 25u);
    EXPECT(ui.meter->lowColor(), QColor(0, 200, 0));
    EXPECT(ui.meter->midColor(), QColor(230, 200, 0));
    EXPECT(ui.meter->highColor(), QColor(230, 0, 0));
    EXPECT(ui.run->taskState(), ViewBtnRunPauseStopProcess::Paused);
    EXPECT(ui.run->senderTag, 21u);
    // This bar reports a fraction of one, whereas taskProgress below reports whole percent, 35 and
    // not 0.35.
    EXPECT_NEAR(ui.progress->fraction(), 0.4);
    EXPECT(ui.progress->barBrush.color(), QColor(106, 186, 253));
    EXPECT(ui.progress->backgroundBrush.color(), QColor(35, 45, 54));
    EXPECT(ui.taskProgress->percent(), 35u);
    EXPECT(ui.outputFolder->path(), QStringLiteral("/media/exports"));
    EXPECT(ui.outputFolder->senderTag, 22u);
    EXPECT(ui.inputPath->path(), QStringLiteral("/media/in/clip.mov"));
    EXPECT(ui.inputPath->senderTag, 23u);
    EXPECT(ui.link->path, QStringLiteral("https://ostrevane.org"));
    EXPECT(ui.link->senderTag, 24u);

    std::printf("every widget form: %s\n", failures == 0 ? "built by uic, shown as the form says" : "FAILED");
    return failures == 0 ? 0 : 1;
}
