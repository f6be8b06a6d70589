/*
 * Builds and places a page of labels, text buttons and picture buttons. Three build methods create
 * the widgets once, hand each text to keep_translated so that it follows the language, and
 * register the interactive ones with log_signals under their own sender tags. They create widgets
 * without a final position; place() then lays them out for each new width. The two halves meet in
 * the captions list, which place() reads by index, so the order in which the build methods append
 * captions must match it.
 */
#include "LabelsPage.h"

#include "PageFlow.h"
#include "Theme.h"
#include "ViewBtnImage.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"
#include "View_SimpleImage.h"

namespace {

// Types run from 0 to 14, as the first caption tells the user, so the two change together.
constexpr uint32_t labelTypeCount = 15;
constexpr int labelHeight = 26;
constexpr int maxLabelColumns = 3;
const QRect textButtonRect(0, 0, 100, 26);
const QRect pictureButtonRect(0, 0, 32, 32);
const QString picturePath = QStringLiteral(":/Rsc/RESSOURCES_UI/");

// Label types use their own number as tag and the two labels below them 20 and 21, so buttons
// counting up from 100 and pictures from 200 never share a tag with them in the log.
constexpr uint32_t firstButtonTag = 100;
constexpr uint32_t firstPictureTag = 200;

}  // namespace

LabelsPage::LabelsPage(QWidget* parent)
    : GalleryPage(parent)
{
}

void LabelsPage::build()
{
    // The order fixes the caption indexes: labels append 0 and 1, text buttons 2, picture buttons
    // 3.
    build_labels();
    build_text_buttons();
    build_picture_buttons();
}

void LabelsPage::build_labels()
{
    captions.append(add_caption([] { return tr("Label types 0 to 14: face, size and colour come from the type. "
                                   "Click or right-click a label; Ctrl, Shift and Alt travel with the click."); }));
    for (uint32_t type = 0; type < labelTypeCount; ++type) {
        auto* label = new ViewLabel(content(), QRect(), QString(), type);
        // keep_translated runs the closure at once, which gives the label its first text, and
        // again on a change of language.
        keep_translated([label, type] { label->set_text(tr("Label type %1").arg(type)); });
        label->senderTag = type;
        log_signals(label);
        typeLabels.append(label);
    }

    captions.append(add_caption([] { return tr("A long text elided in the middle, and a label that fades"); }));
    elidedLabel = new ViewLabel(content(), QRect(0, 0, 220, labelHeight),
                                QStringLiteral("/home/editor/projects/documentary/renders/final_cut_v12_master.mov"), 1);
    elidedLabel->set_elide_middle();
    elidedLabel->set_text(elidedLabel->fullText);
    elidedLabel->senderTag = 20;
    log_signals(elidedLabel);
    fadingLabel = new ViewLabel(content(), QRect(0, 0, 150, labelHeight), QString(), 10);
    keep_translated([this] { fadingLabel->set_text(tr("Fading label")); });
    fadingLabel->set_align_center();
    fadingLabel->set_background_color(Theme::panel());
    fadingLabel->senderTag = 21;
    log_signals(fadingLabel);
}

void LabelsPage::build_text_buttons()
{
    captions.append(add_caption([] { return tr("Text buttons: the hover colour follows the pointer; the last one is disabled"); }));
    uint32_t tag = firstButtonTag;
    // QT_TR_NOOP only marks the words for the translation tools and leaves the plain literal,
    // which tr() looks up each time the closure runs. The closure may keep the pointer because
    // literals live as long as the program.
    for (const char* text : {QT_TR_NOOP("Fade label"), QT_TR_NOOP("Apply"), QT_TR_NOOP("Cancel"), QT_TR_NOOP("Disabled")}) {
        auto* button = new ViewBtnText(content(), textButtonRect);
        keep_translated([button, text] { button->set_text(tr(text)); });
        button->set_default_colors();
        button->senderTag = tag++;
        log_signals(button);
        textButtons.append(button);
    }
    // The list order matters here: the last entry is the disabled sample and the first one drives
    // the fade.
    textButtons.last()->disable();
    // labelFaded flips at the click, not when the fade ends. The first click goes from 1.0 to 0.2,
    // the next from 0.2 to 1.0, whatever opacity the label has reached by then.
    connect(textButtons.first(), &ViewBtnText::ViewBtnText_Clic, this, [this] {
        // Fades out and back in on alternate clicks.
        fadingLabel->fade_opacity(labelFaded ? 0.2f : 1.0f, labelFaded ? 1.0f : 0.2f, 400.0f);
        labelFaded = !labelFaded;
    });
}

void LabelsPage::build_picture_buttons()
{
    captions.append(add_caption([] { return tr("Picture buttons: press style 0 steps through its pictures with a cross-fade, "
                                   "style 1 dips briefly, style 2 dips without a change; the last one is disabled. "
                                   "Pictures on the right scale to fit."); }));
    const struct
    {
        QStringList pictures;
        int32_t pressStyle;
    } samples[] = {
        {{picturePath + "PROCESS_PLAY.png", picturePath + "PROCESS_PAUSE.png", picturePath + "PROCESS_STOP.png"}, 0},
        {{picturePath + "SOUND_mute_OFF.png", picturePath + "SOUND_mute.png"}, 0},
        {{picturePath + "PROCESS_STOP.png"}, 1},
        {{picturePath + "STATE_ENDED_SUCCES.png"}, 2},
        {{picturePath + "SOUND_mute.png"}, 0},
    };
    // What a screen reader says of each picture, in the order above (the language may change later).
    const auto pictureNames = [] {
        // The list is made anew on each call so that tr() uses the language installed at that
        // moment; its order and length follow samples.
        return QStringList{tr("Play, pause, stop"), tr("Sound on or muted"), tr("Stop"), tr("Done"), tr("Muted, disabled")};
    };
    uint32_t tag = firstPictureTag;
    for (const auto& sample : samples) {
        auto* button = new ViewBtnImage(content(), pictureButtonRect, sample.pictures);
        // The tag doubles as the position in samples: 200 gives name 0, 204 gives name 4. Buttons
        // must therefore be created in that order with consecutive tags.
        const int picture = int(tag - firstPictureTag);
        keep_translated([button, picture, pictureNames] { button->setAccessibleName(pictureNames().value(picture)); });
        button->pressStyle = sample.pressStyle;
        button->senderTag = tag++;
        log_signals(button, [button] { return QStringLiteral("image=%1").arg(button->image_index()); });
        pictureButtons.append(button);
    }
    pictureButtons.last()->set_enabled(false);

    pictures.append(new View_SimpleImage(content(), QRect(0, 0, 64, 32), picturePath + "OSTREVANE_256x256.png"));
    pictures.append(new View_SimpleImage(content(), QRect(0, 0, 32, 32), picturePath + "STATE_ENDED_ERROR.png"));
}

void LabelsPage::place_type_labels(PageFlow& flow)
{
    // As many columns as the widest text allows, filled row by row; each row as tall as its
    // largest face needs.
    int widest = 0;
    for (ViewLabel* label : std::as_const(typeLabels))
        widest = qMax(widest, label->sizeHint().width());
    // n columns need n widths and n - 1 gaps, hence one gap added on both sides of the division.
    // With a gap of 10, a flow of 500 and a widest label of 150, 510 / 160 gives 3 columns of (500
    // - 20) / 3 = 160. The lower bound of 1 keeps the next division and the loop step valid on a
    // very narrow page.
    const int columns = qBound(1, (flow.width() + PageFlow::gap) / (widest + PageFlow::gap), maxLabelColumns);
    const int columnWidth = (flow.width() - (columns - 1) * PageFlow::gap) / columns;
    for (int first = 0; first < typeLabels.size(); first += columns) {
        // mid() returns a shorter row at the end: in two columns the fifteenth label stands alone.
        const QList<ViewLabel*> row = typeLabels.mid(first, columns);
        int rowHeight = labelHeight;
        for (ViewLabel* label : row)
            rowHeight = qMax(rowHeight, label->sizeHint().height());
        for (int column = 0; column < row.size(); ++column)
            row[column]->setGeometry(flow.left() + column * (columnWidth + PageFlow::gap), flow.top(), columnWidth,
                                     rowHeight);
        flow.skip(rowHeight);
    }
    flow.skip(PageFlow::gap);
}

int LabelsPage::place(int width, int)
{
    PageFlow flow(margin, margin, width - 2 * margin);
    flow.caption(captions[0]);
    place_type_labels(flow);

    flow.caption(captions[1]);
    // At most 260 wide, less on a narrower page, so the middle of the path gives way to the width.
    elidedLabel->resize(qMin(260, flow.width()), labelHeight);
    flow.row({elidedLabel, fadingLabel});

    flow.caption(captions[2]);
    flow.row({textButtons.begin(), textButtons.end()});

    flow.caption(captions[3]);
    QList<QWidget*> pictureRow(pictureButtons.begin(), pictureButtons.end());
    for (View_SimpleImage* picture : std::as_const(pictures))
        pictureRow.append(picture);
    flow.row(pictureRow);
    return flow.bottom();
}
