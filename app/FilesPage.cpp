/*
 * Shows file links of types 0 to 5, a folder chooser, two path choosers and a drop thumbnail, all
 * filled with samples and with their signals logged. build makes the widgets with empty
 * rectangles, and place later gives them their geometry, in one column or two depending on the
 * width. Texts are registered so that a language change can apply them again; the path choosers
 * need a helper for this, because their button's width follows its caption.
 */
#include "FilesPage.h"

#include "PageFlow.h"
#include "SampleFiles.h"
#include "Theme.h"
#include "ViewBtnText.h"
#include "ViewChooseFolder.h"
#include "ViewChoosePath.h"
#include "ViewFileLink.h"
#include "ViewLabel.h"
#include "ViewThumbnailDragDropFile.h"

#include <QDir>

namespace {

constexpr int twoColumnWidth = 700;
constexpr int linkHeight = 22;
constexpr int linkCaptionWidth = 150;
constexpr int chooserHeight = 45;
constexpr int minThumbnailSide = 120;
constexpr int maxThumbnailSide = 260;

// The caption is a literal marked for translation and looked up later, so the pointer may outlive
// the array that holds it.
struct LinkSample
{
    const char* caption;
    QString path;
};

// The chooser's button carries the caption given at its creation and keeps its width, at the
// chooser's right edge, as wide as the chooser makes it for a caption.
void relabel_path_chooser(ViewChoosePath* chooser, const QString& caption)
{
    constexpr int buttonMinWidth = 60;
    constexpr int buttonPadding = 10;
    ViewBtnText* button = chooser->choose_button();
    // This is the case on the first call, made from build with the caption the chooser was created
    // with. Its button then keeps the chooser's own geometry, as the chooser has not been placed
    // yet.
    if (button->fullText == caption)
        return;
    button->set_text(caption);
    // A caption 30 pixels wide needs 50 with its padding and gets the minimum of 60; one of 80
    // gets 100.
    const int width = qMax(buttonMinWidth, button->fontMetrics().horizontalAdvance(caption) + 2 * buttonPadding);
    button->setGeometry(chooser->width() - width, 0, width, button->height());
}

}  // namespace

FilesPage::FilesPage(QWidget* parent)
    : GalleryPage(parent)
{
}

void FilesPage::build()
{
    // constFirst requires the sample list to hold at least one file.
    const QString mediaFile = SampleFiles::media_files().constFirst();
    const QString mediaFolder = SampleFiles::media_folder();
    captions.append(add_caption([] { return tr("File links of each link type (a click opens, reveals or asks for a target)"); }));
    // The position in this array becomes the link type, so the order has to match the number that
    // starts each caption.
    const LinkSample samples[] = {
        {QT_TR_NOOP("0 file name, reveals"), mediaFile},
        {QT_TR_NOOP("1 full path, reveals"), mediaFile},
        {QT_TR_NOOP("2 folder, reveals"), mediaFolder},
        {QT_TR_NOOP("3 text only"), QDir::homePath()},
        {QT_TR_NOOP("4 web address, opens"), QStringLiteral("https://www.qt.io/")},
        {QT_TR_NOOP("5 choose target"), QDir(mediaFolder).filePath(QStringLiteral("untitled.txt"))},
    };
    uint32_t type = 0;
    for (const LinkSample& sample : samples) {
        auto* caption = new ViewLabel(content(), QRect(), QString(), 0);
        keep_translated([caption, text = sample.caption] { caption->set_text(tr(text)); });
        log_signals(caption);
        linkCaptions.append(caption);
        auto* link = new ViewFileLink(content(), QRect(), type);
        // The increment waits until the type has been used for the constructor and the tag, so
        // both are the same number.
        link->senderTag = type++;
        link->set_path(sample.path);
        log_signals(link);
        links.append(link);
    }

    captions.append(add_caption([] { return tr("Folder chooser and path choosers for a folder (several values) and a file"); }));
    folderChooser = new ViewChooseFolder(content(), QRect(), tr("Output folder"));
    keep_translated([this] { folderChooser->caption_label()->set_text(tr("Output folder")); });
    // The tags from 10 to 13 keep these widgets apart from the links, which use 0 to 5.
    folderChooser->senderTag = 10;
    folderChooser->set_path(mediaFolder);
    log_signals(folderChooser, [this] { return QStringLiteral("path=%1").arg(folderChooser->path()); });

    folderPathChooser = new ViewChoosePath(content(), QRect(), true, tr("Choose a folder"));
    folderPathChooser->senderTag = 11;
    folderPathChooser->set_multiple_values(true);
    filePathChooser = new ViewChoosePath(content(), QRect(), false, tr("Choose a file"));
    filePathChooser->senderTag = 12;
    filePathChooser->set_path(mediaFile);
    for (ViewChoosePath* chooser : {folderPathChooser, filePathChooser})
        log_signals(chooser, [chooser] { return QStringLiteral("path=%1").arg(chooser->path()); });
    keep_translated([this] {
        relabel_path_chooser(folderPathChooser, tr("Choose a folder"));
        relabel_path_chooser(filePathChooser, tr("Choose a file"));
    });

    captions.append(add_caption([] { return tr("Drop a picture or a video below"); }));
    thumbnail = new ViewThumbnailDragDropFile(content(), QRect(), {"png", "jpg", "jpeg", "mov", "mp4"});
    thumbnail->senderTag = 13;
    Theme::set_background(thumbnail, QPalette::Window, Theme::panel());
    thumbnail->set_image(QStringLiteral(":/Rsc/RESSOURCES_UI/OSTREVANE_256x256.png"));
    log_signals(thumbnail);
}

int FilesPage::place(int width, int visibleHeight)
{
    const bool twoColumns = width >= twoColumnWidth;
    // Two columns share the width left by three margins: one at each side and one between them.
    // From 699 pixels down there is a single column with a margin on either side.
    const int columnWidth = twoColumns ? (width - 3 * margin) / 2 : width - 2 * margin;
    PageFlow flow(margin, margin, columnWidth);
    flow.caption(captions[0]);
    for (int i = 0; i < links.size(); ++i) {
        linkCaptions[i]->setGeometry(flow.left(), flow.top(), linkCaptionWidth, linkHeight);
        links[i]->setGeometry(flow.left() + linkCaptionWidth, flow.top(), columnWidth - linkCaptionWidth, linkHeight);
        flow.skip(linkHeight + 4);
    }
    flow.skip(PageFlow::gap);
    flow.caption(captions[1]);
    for (QWidget* chooser : std::initializer_list<QWidget*>{folderChooser, folderPathChooser, filePathChooser})
        flow.block(chooser, chooserHeight);

    // The second flow starts at the top of the right column, or under the choosers when there is
    // only one column.
    PageFlow right(twoColumns ? 2 * margin + columnWidth : margin, twoColumns ? margin : flow.bottom(), columnWidth);
    right.caption(captions[2]);
    // With two columns the thumbnail tries to fit the visible part of the page; in a single column
    // the page scrolls anyway, so height sets no limit.
    const int roomBelow = twoColumns ? visibleHeight - right.top() - margin : maxThumbnailSide;
    // With a column of 400 pixels, room for 180 gives a side of 180, room for 90 gives 120 and
    // room for 300 gives 260. The lower bound also covers a negative room in a very low window.
    const int side = qBound(minThumbnailSide, qMin(roomBelow, columnWidth), maxThumbnailSide);
    thumbnail->resize(side, side);
    right.row({thumbnail});
    // In two columns either one can be the longer, and the scroll content has to hold both.
    return qMax(flow.bottom(), right.bottom());
}
