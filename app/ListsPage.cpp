/*
 * Builds and places the page of lists, combo boxes, small choices and collapsible groups. The
 * build methods run once and create everything with provisional rectangles; place() gives the real
 * ones, in two columns or one depending on the width. Two parts are sized apart from it: the lists
 * inside the splitter follow their panes through eventFilter, and the groups are stacked by
 * stack_groups, both from place() and whenever one opens or closes. place() reads captions by
 * index, so the build order must stay as it is.
 */
#include "ListsPage.h"

#include "CustomItem.h"
#include "DataItemMenu.h"
#include "DataSourceSubMenu.h"
#include "PageFlow.h"
#include "SampleFiles.h"
#include "ViewCheckbox.h"
#include "ViewClosableParams.h"
#include "ViewCombobox.h"
#include "ViewCombobox2.h"
#include "ViewDragAndDropFilesList.h"
#include "ViewLabel.h"
#include "ViewListCheckbox.h"
#include "ViewListLabel.h"
#include "ViewParamsColor.h"
#include "ViewSimpleScroll.h"
#include "ViewVerticalSplit.h"

#include <QEvent>

namespace {

constexpr int twoColumnWidth = 700;
constexpr int filesHeight = 130;
constexpr int minSplitterHeight = 160;
constexpr int minGroupsHeight = 160;
constexpr int minPaneWidth = 120;
constexpr int moreRatesSection = 1;
constexpr int groupLineStep = 26;

// Plain enums: the translation tools lose the class context after an enum with a base type.
enum Tag {
    // Sender tags shown in the log. The groups count up from firstGroupTag, so the four of them
    // take 10 to 13, clear of the single widgets at 1 to 7.
    filesTag = 1,
    linesTag,
    channelsTag,
    loopTag,
    rateTag,
    codecTag,
    swatchTag,
    firstGroupTag = 10,
};

}  // namespace

ListsPage::ListsPage(QWidget* parent)
    : GalleryPage(parent)
{
}

void ListsPage::build()
{
    // These calls append captions 0 and 1, then 2, 3 and 4, the indexes place() uses.
    build_lists();
    build_combo_boxes();
    build_small_choices();
    build_groups();
}

void ListsPage::build_lists()
{
    captions.append(add_caption([] { return tr("File list: drop files from the file manager; right-click for Remove and Clear All"); }));
    files = new ViewDragAndDropFilesList(content(), QRect(0, 0, 300, filesHeight));
    files->senderTag = filesTag;
    keep_translated([this] { files->setAccessibleName(tr("File list")); });
    files->add_files(SampleFiles::media_files());
    // The closure is a state reader: it is called when a signal is logged, so the line shows the
    // number of entries at that time.
    log_signals(files, [this] { return QStringLiteral("entries=%1").arg(files->entries.size()); });

    captions.append(add_caption([] { return tr("A splitter holds a label list and a checkbox list: drag the line between them"); }));
    splitter = new ViewVerticalSplit(content(), QRect(0, 0, 300, minSplitterHeight));
    // With collapsing off, a drag stops at each pane's minimum width instead of hiding the pane.
    splitter->setChildrenCollapsible(false);
    // The splitter is not passed to log_signals, so its one signal of interest is written to the
    // log by hand, without a sender tag.
    connect(splitter, &QSplitter::splitterMoved, this, [this](int pos, int index) {
        emit event_logged(QStringLiteral("splitterMoved pos=%1 index=%2").arg(pos).arg(index));
    });

    // The parent is the pane, not content(), so the list moves with the splitter; the rectangle is
    // replaced on the pane's first resize after the filter is installed.
    lines = new ViewListLabel(splitter->firstPane, QRect(0, 0, 150, minSplitterHeight));
    lines->senderTag = linesTag;
    keep_translated([this] { lines->setAccessibleName(tr("Frame rates")); });
    lines->set_lines({"23.976", "24", "25", tr("29.97 drop frame"), "29.97", "30", "48", "50", "59.94", "60"});
    log_signals(lines);
    // Index 3 is the one line with words to translate. The closure runs at once, so it has to come
    // after set_lines, and a line added before that entry would shift the index.
    keep_translated([this] { lines->lines[3]->set_text(tr("29.97 drop frame")); });

    channels = new ViewListCheckbox(splitter->secondPane, QRect(0, 0, 150, minSplitterHeight), tr("All channels"));
    channels->senderTag = channelsTag;
    keep_translated([this] { channels->setAccessibleName(tr("Channels")); });
    for (const char* name : {QT_TR_NOOP("Left"), QT_TR_NOOP("Right"), QT_TR_NOOP("Centre"), QT_TR_NOOP("LFE"),
                             QT_TR_NOOP("Left surround"), QT_TR_NOOP("Right surround")}) {
        ViewCheckbox* row = channels->add_row(tr(name), true);
        keep_translated([row, name] { row->set_label_text(tr(name)); });
    }
    keep_translated([this] { channels->allCheckbox->set_label_text(tr("All channels")); });
    channels->allCheckbox->set_checked(true);
    // One digit per row in list order: with only the second of six rows unchecked the log shows
    // rows=101111.
    log_signals(channels, [this] {
        QString states;
        for (ViewCheckbox* row : std::as_const(channels->rows))
            states += row->is_checked() ? QLatin1Char('1') : QLatin1Char('0');
        return QStringLiteral("rows=%1").arg(states);
    });

    // Each list fills its pane, whenever the splitter gives the pane a new size.
    for (QWidget* pane : {splitter->firstPane, splitter->secondPane}) {
        pane->setMinimumWidth(minPaneWidth);
        // Installed last because eventFilter uses both lines and channels, which are null until
        // created above.
        pane->installEventFilter(this);
    }
}

void ListsPage::build_combo_boxes()
{
    captions.append(add_caption([] { return tr("Combo boxes open the toolkit's menu: frame rate with a submenu, "
                                   "codec (Ctrl+click steps, Alt+click resets)"); }));
    rateCombo = new ViewCombobox(content(), QRect(0, 0, 160, 26));
    rateCombo->senderTag = rateTag;
    for (const char* rate : {"23.976", "24", "25", "29.97", "30"})
        rateCombo->dataSource->add_item(QString::fromLatin1(rate));
    // The entry starts with an empty text because the next line sets it, now and on each change of
    // language. It follows the five plain rates, so it has index 5.
    DataItemMenu* more = rateCombo->dataSource->add_item(QString());
    keep_translated([more] { more->text = tr("More rates"); });
    more->submenu = new DataSourceSubMenu(more);
    more->submenu->section = moreRatesSection;
    for (const char* rate : {"48", "50", "59.94", "60"})
        more->submenu->add_item(QString::fromLatin1(rate));
    // This entry shows how a disabled item looks in a submenu.
    more->submenu->add_item(QStringLiteral("120"))->enabled = false;
    // Index 2 is the third rate added, "25".
    rateCombo->set_current_index(2);
    rateCombo->set_opens_own_menu(true);
    log_signals(rateCombo, [this] { return QStringLiteral("index=%1").arg(rateCombo->currentIndex); });

    codecCombo = new ViewCombobox2(content(), QRect(0, 0, 160, 26));
    codecCombo->senderTag = codecTag;
    // The common ones first; the whole list is taller than the window, so its menu scrolls.
    for (const char* codec : {"H.264", "H.265", "ProRes 422", "DNxHR", "ProRes 422 Proxy", "ProRes 422 LT",
                              "ProRes 422 HQ", "ProRes 4444", "ProRes 4444 XQ", "DNxHR LB", "DNxHR SQ", "DNxHR HQX",
                              "DNxHR 444", "DNxHD 36", "DNxHD 120", "DNxHD 185", "AV1", "VP9", "CineForm",
                              "Motion JPEG", "FFV1", "HuffYUV", "QuickTime Animation", "Uncompressed 10-bit"})
        codecCombo->dataSource->add_item(QString::fromLatin1(codec));
    // The default and the starting choice are both index 2, "ProRes 422". Putting a codec ahead of
    // it in the list would change both without any error.
    codecCombo->defaultIndex = 2;
    codecCombo->set_current_index(2);
    codecCombo->set_opens_own_menu(true);
    log_signals(codecCombo, [this] { return QStringLiteral("index=%1").arg(codecCombo->currentIndex); });
}

void ListsPage::build_small_choices()
{
    captions.append(add_caption([] { return tr("Checkbox, colour swatch (Alt+click resets) and a custom menu item"); }));
    loop = new ViewCheckbox(content(), QRect(0, 0, 140, 26), tr("Loop playback"), 5, 0);
    keep_translated([this] { loop->set_label_text(tr("Loop playback")); });
    loop->senderTag = loopTag;
    log_signals(loop, [this] { return QStringLiteral("checked=%1").arg(SignalLogger::bool_text(loop->is_checked())); });

    swatch = new ViewParamsColor(content(), QRect(0, 0, 60, 26));
    swatch->senderTag = swatchTag;
    // A fixed starting colour, set before logging begins.
    swatch->currentColor = QColor(106, 186, 253);
    log_signals(swatch);

    preset = new CustomItem(content(), QRect(0, 0, 200, 25), tr("Broadcast HD"));
    keep_translated([this] { preset->label->set_text(tr("Broadcast HD")); });
    log_signals(preset);
}

void ListsPage::build_groups()
{
    captions.append(add_caption([] { return tr("Parameter groups in a scroll container (Ctrl+click a triangle opens or closes all)"); }));
    groupsScroll = new ViewSimpleScroll(content(), QRect(0, 0, 300, minGroupsHeight));
    log_signals(groupsScroll);
    // The table holds untranslated literals. It is gone when this method returns, but the closures
    // below keep copies of the pointers, and the literals themselves stay.
    const QList<QPair<const char*, QList<const char*>>> definitions = {
        {QT_TR_NOOP("Video"), {QT_TR_NOOP("Codec: ProRes 422 HQ"), QT_TR_NOOP("Frame rate: 25"), QT_TR_NOOP("Size: 1920 x 1080")}},
        {QT_TR_NOOP("Audio"), {QT_TR_NOOP("Channels: 2"), QT_TR_NOOP("Sample rate: 48000 Hz")}},
        {QT_TR_NOOP("Timecode"), {QT_TR_NOOP("Start: 10:00:00:00"), QT_TR_NOOP("Drop frame: no")}},
        {QT_TR_NOOP("Output"), {QT_TR_NOOP("Folder: ~/Renders"), QT_TR_NOOP("Overwrite: ask"), QT_TR_NOOP("Naming: clip_####")}},
    };
    uint32_t tag = firstGroupTag;
    for (const auto& [title, parameters] : definitions) {
        auto* group = new ViewClosableParams(groupsScroll->contentWidget, QRect(0, 0, 300, 25), tr(title));
        // title is a structured binding, which C++17 does not let a lambda capture by its bare
        // name, hence the copy under the same name.
        keep_translated([group, title = title] { group->set_title(tr(title)); });
        group->senderTag = tag++;
        // Lines are 22 tall and 26 apart. A group of three puts them at y 4, 30 and 56, leaves y
        // at 82 and gets a content height of 86; a group of two gets 60.
        int y = 4;
        for (const char* line : parameters) {
            auto* parameter = new ViewLabel(group->contentWidget, QRect(35, y, 250, 22), QString(), 1);
            keep_translated([parameter, line] { parameter->set_text(tr(line)); });
            log_signals(parameter);
            y += groupLineStep;
        }
        group->contentHeight = y + 4;
        log_signals(group);
        // A group that opens or closes changes its own height, so those below it have to be placed
        // again.
        connect(group, &ViewClosableParams::ViewClosableParams_OpenCloseGroup, this, &ListsPage::stack_groups);
        // The new state goes to every group first and the stacking follows once, so all heights
        // are final when positions are worked out.
        connect(group, &ViewClosableParams::ViewClosableParams_OpenCloseAllGroup, this, [this](uint32_t, bool closed) {
            for (ViewClosableParams* each : std::as_const(groups))
                each->set_closed(closed);
            stack_groups();
        });
        groups.append(group);
    }
    groups.first()->set_closed(false);
}

void ListsPage::stack_groups()
{
    // Kept to compare with the width after fit_content, which may show or hide the scroll bar.
    const int width = groupsScroll->contentWidget->width();
    int y = 0;
    for (ViewClosableParams* group : std::as_const(groups)) {
        // Each group starts where the one above ends. Heights of 100, 25, 25 and 25 give y 0, 100,
        // 125 and 150, and fit_content below gets 175 + 10 = 185.
        const int height = group->current_height();
        group->setGeometry(0, y, width, height);
        group->update_layout();
        y += height;
    }
    // Room below the last group: a content only a few pixels taller than the container would get
    // no bar and lose its bottom edge.
    groupsScroll->fit_content(y + margin);
    // The bar may have come or gone and changed the width the groups have.
    if (groupsScroll->contentWidget->width() != width)
        stack_groups();
}

// Qt calls this for the two splitter panes before they handle the event themselves. A pane already
// has its new size when its resize event arrives, so rect() can be used directly. The result comes
// from the base class, so the resize still reaches the pane.
bool ListsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == splitter->firstPane)
            lines->setGeometry(splitter->firstPane->rect());
        else if (watched == splitter->secondPane)
            channels->setGeometry(splitter->secondPane->rect());
    }
    return GalleryPage::eventFilter(watched, event);
}

int ListsPage::place(int width, int visibleHeight)
{
    const bool twoColumns = width >= twoColumnWidth;
    // Two columns share the width with three margins: at 800 each gets (800 - 30) / 2 = 385, the
    // second starts at 20 + 385 = 405 and ends at 790. Below 700 a single column takes the width
    // less two margins, 480 of 500.
    const int columnWidth = twoColumns ? (width - 3 * margin) / 2 : width - 2 * margin;
    PageFlow lists(margin, margin, columnWidth);
    lists.caption(captions[0]);
    lists.block(files, filesHeight);
    lists.caption(captions[1]);
    // In two columns the splitter takes the height left under the file list, so a visible height
    // of 600 with the flow at 250 gives 340; it never goes under 160. In one column more widgets
    // follow below, so it stays at the minimum.
    const int splitterHeight = twoColumns ? qMax(minSplitterHeight, visibleHeight - lists.top() - margin)
                                          : minSplitterHeight;
    lists.block(splitter, splitterHeight);

    // The second flow starts at the top beside the first, or under it when there is one column.
    PageFlow choices(twoColumns ? 2 * margin + columnWidth : margin, twoColumns ? margin : lists.bottom(), columnWidth);
    choices.caption(captions[2]);
    choices.row({rateCombo, codecCombo});
    choices.caption(captions[3]);
    choices.row({loop, swatch, preset});
    choices.caption(captions[4]);
    const int groupsHeight = twoColumns ? qMax(minGroupsHeight, visibleHeight - choices.top() - margin)
                                        : 2 * minGroupsHeight;
    choices.block(groupsScroll, groupsHeight);
    // The container updates its layout for the new size first, because stack_groups reads the
    // content's width from it.
    groupsScroll->update_scroll_layout();
    stack_groups();
    // Side by side, the taller column decides the page height.
    return qMax(lists.bottom(), choices.bottom());
}
