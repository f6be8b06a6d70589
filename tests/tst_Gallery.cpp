/*
 * Drives the gallery's main window with simulated input and checks that its pages cut off, overlap
 * or leave unlogged no widget, and that the log view, the full log, the log file and the scripted
 * tour record what happened. Each test builds its own MainWindow and reaches the pages through its
 * contentPanel. Pages after the first are built when first shown, so a test shows or builds them
 * before touching their widgets. Presses go straight to a widget and come back as text lines to
 * compare. The layout check walks a page recursively and gathers breaches as text.
 */
#include "AppStartup.h"
#include "AppTranslations.h"
#include "BaseDialog.h"
#include "ContentPanel.h"
#include "DialogLogs.h"
#include "DialogsPage.h"
#include "FilesPage.h"
#include "GalleryPage.h"
#include "GalleryTour.h"
#include "LabelsPage.h"
#include "ListsPage.h"
#include "MainWindow.h"
#include "MediaPage.h"
#include "ValueEntryPage.h"
#include "ViewBtnText.h"
#include "ViewCheckbox.h"
#include "ViewClosableParams.h"
#include "ViewLabel.h"
#include "ViewSimpleScroll.h"
#include "ViewSlider.h"
#include "ViewTabAndContent.h"
#include "ViewTabBtn.h"
#include "ViewTextScrollable.h"
#include "ViewThumbnailDragDropFile.h"
#include "ViewVerticalSplit.h"

#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitterHandle>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

// Judged by the first letter of the class name alone, so the gallery's own page classes count as
// toolkit widgets as well, and plain Qt containers do not.
bool is_toolkit_widget(const QObject* object)
{
    return object->metaObject()->className()[0] != 'Q';
}

// Names a widget by the classes above it, outermost first, up to but without the page, followed by
// the first 30 characters of its text if it is a label, as in /QWidget/ViewLabel "Title". Fault
// messages rely on it to tell widgets apart.
QString describe(const QWidget* widget)
{
    QString path;
    for (const QWidget* w = widget; w && !qobject_cast<const GalleryPage*>(w); w = w->parentWidget())
        path.prepend(QStringLiteral("/%1").arg(QString::fromLatin1(w->metaObject()->className())));
    if (auto* label = qobject_cast<const QLabel*>(widget))
        path += QStringLiteral(" \"%1\"").arg(label->text().left(30));
    return path;
}

QList<QWidget*> visible_children(const QWidget* parent)
{
    QList<QWidget*> children;
    // isVisibleTo() leaves the parent's own visibility out of the question. Child windows such as
    // dialogs are skipped, as their geometry is in screen coordinates and cannot be compared with
    // the parent's.
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(parent) && !child->isWindow())
            children.append(child);
    return children;
}

// What the user can see of a widget's area: all of it, except for the content of a scroll area,
// of which only the viewport shows (the rest is reached with a bar).
struct Fault
{
    QStringList lines;
    void add(const QString& line) { lines.append(line); }
};

void check_scroll_content(QScrollArea* area, Fault& fault)
{
    QWidget* content = area->widget();
    if (!content || !content->isVisibleTo(area))
        return;
    const QSize viewport = area->viewport()->size();
    const bool vertical = area->verticalScrollBar()->isVisibleTo(area);
    const bool horizontal = area->horizontalScrollBar()->isVisibleTo(area);
    // Compared with the whole area and not its viewport, which a visible bar makes smaller and
    // which could then justify that bar. In an area 300 high, a content 290 high must not have a
    // vertical bar.
    if ((vertical && content->height() <= area->height()) || (horizontal && content->width() <= area->width()))
        fault.add(QStringLiteral("%1 shows a bar for a %2 content that fits")
                      .arg(describe(area), QDebug::toString(content->size())));
    // Without a bar in a direction, every widget on the content must be within the viewport.
    for (QWidget* child : visible_children(content)) {
        // The content's position is negative once it is scrolled, so adding it gives the child's
        // place in viewport coordinates.
        const QRect shown = child->geometry().translated(content->pos());
        // QRect::bottom() is the last row inside, y + height - 1. In a viewport 200 high a child
        // at 180 with height 20 ends at 199 and fits; height 21 ends at 200 and is cut.
        if ((!vertical && shown.bottom() >= viewport.height()) || (!horizontal && shown.right() >= viewport.width()))
            fault.add(QStringLiteral("%1 at %2 cut off by a %3 viewport without a bar")
                          .arg(describe(child))
                          .arg(QDebug::toString(shown), QDebug::toString(viewport)));
    }
}

// Eliding labels shorten their text themselves; wrapping ones need room for their longest word and
// all their lines, the others for their whole text.
bool text_fits(const ViewLabel* label)
{
    if (label->elideMode != Qt::ElideNone || label->text().isEmpty())
        return true;
    if (label->wordWrap())
        return label->minimumSizeHint().width() <= label->width()
               && label->heightForWidth(label->width()) <= label->height();
    const QSize needed = label->sizeHint();
    return needed.width() <= label->width() && needed.height() <= label->height();
}

// A button or tab title placed by the toolkit at a fixed size: its text, not its preferred padding,
// must fit.
bool text_ink_fits(const ViewLabel* label)
{
    return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
}

// Every visible widget lies inside its parent (scroll contents inside their content). Toolkit widgets
// place their own children as they are made to; among the widgets the page places, no two visible
// siblings overlap and no label cuts its text off.
void check_tree(QWidget* parent, Fault& fault)
{
    // Recursive over the visible children. A scroll area gets its extra check first and is then
    // walked like other widgets, through its viewport and content.
    if (auto* area = qobject_cast<QScrollArea*>(parent))
        check_scroll_content(area, fault);
    // A content may well be larger than the viewport that holds it, so the test for lying inside
    // the parent is dropped at that one level; check_scroll_content() covers it.
    const bool isViewport = parent->parentWidget() && qobject_cast<QScrollArea*>(parent->parentWidget())
                            && static_cast<QScrollArea*>(parent->parentWidget())->viewport() == parent;
    const QList<QWidget*> children = visible_children(parent);
    for (QWidget* child : children) {
        if (qobject_cast<QSplitterHandle*>(child))
            continue;  // its grab area reaches over the panes on purpose
        if (!isViewport && !parent->rect().contains(child->geometry()))
            fault.add(QStringLiteral("%1 %2 outside its parent %3")
                          .arg(describe(child), QDebug::toString(child->geometry()), QDebug::toString(parent->rect())));
        auto* label = qobject_cast<ViewLabel*>(child);
        if (label && !is_toolkit_widget(parent) && !text_fits(label))
            fault.add(QStringLiteral("%1 %2 cuts its text off (needs %3)")
                          .arg(describe(label), QDebug::toString(label->size()), QDebug::toString(label->sizeHint())));
        check_tree(child, fault);
    }
    // Ends only the comparison of siblings; the children of a toolkit widget have already been
    // walked above.
    if (is_toolkit_widget(parent))
        return;
    for (int i = 0; i < children.size(); ++i)
        for (int j = i + 1; j < children.size(); ++j) {
            if (qobject_cast<QSplitterHandle*>(children[i]) || qobject_cast<QSplitterHandle*>(children[j]))
                continue;
            // Siblings share the parent's coordinates, so their geometries compare directly.
            // Widgets that merely touch pass: one 10 wide at x 0 and the next at x 10 have no
            // pixel in common.
            if (children[i]->geometry().intersects(children[j]->geometry()))
                fault.add(QStringLiteral("%1 %2 overlaps %3 %4")
                              .arg(describe(children[i]), QDebug::toString(children[i]->geometry()),
                                   describe(children[j]), QDebug::toString(children[j]->geometry())));
        }
}

// Sends a press without a release, which is what the toolkit widgets pressed in these tests act
// on. The point is in the widget's own coordinates, so the widget must reach past (5, 5).
void press(QWidget* widget, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(widget, Qt::LeftButton, modifiers, QPoint(5, 5));
}

}  // namespace

class TestGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { configure_application(*qApp); }
    // Press animations of picture buttons outlive their buttons briefly; let them finish and go.
    void cleanupTestCase() { QTest::qWait(250); }

    void everyPageFitsThePanel_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QLocale>("language");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("initial 800 x 600") << QSize(800, 600) << english;
        QTest::newRow("minimum 470 x 550") << QSize(470, 550) << english;
        QTest::newRow("two columns from 700") << QSize(700, 550) << english;
        QTest::newRow("large 1400 x 1000") << QSize(1400, 1000) << english;
        // French texts run longer than English ones.
        QTest::newRow("initial 800 x 600, French") << QSize(800, 600) << QLocale(QLocale::French, QLocale::France);
    }

    void everyPageFitsThePanel()
    {
        QFETCH(QSize, size);
        QFETCH(QLocale, language);
        AppTranslations::install(language);
        // Runs on every way out, including the early return of a failed QVERIFY, so a French row
        // cannot leak into later tests. Being declared before the window, it runs after the window
        // is gone.
        const auto backToEnglish = qScopeGuard([] { AppTranslations::install(QLocale(QLocale::English)); });
        MainWindow window;
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ContentPanel* panel = window.contentPanel;
        QCOMPARE(panel->page_count(), 7);
        for (int i = 0; i < panel->page_count(); ++i) {
            panel->show_page(i);
            QCoreApplication::processEvents();
            GalleryPage* page = panel->page(i);
            QVERIFY(page->isVisible());
            QCOMPARE(page->geometry(), panel->tabs->content_rect());
            const QRect pageInPanel(page->mapTo(panel, QPoint(0, 0)), page->size());
            QVERIFY(panel->rect().contains(pageInPanel));
            QVERIFY(!pageInPanel.intersects(panel->logView->geometry()));
            Fault fault;
            check_tree(page, fault);
            QVERIFY2(fault.lines.isEmpty(), qPrintable(QStringLiteral("page %1:\n").arg(i) + fault.lines.join('\n')));
        }
        // Covers what check_tree() did not see, as it started at the pages: the panel's own direct
        // children and the labels the toolkit places.
        Fault panelFault;
        for (QWidget* child : visible_children(panel))
            if (child != panel->tabs && !panel->rect().contains(child->geometry()))
                panelFault.add(describe(child));
        // The tab titles and the text buttons inside toolkit widgets (choosers, groups) are placed by
        // the toolkit, in whatever language: none may cut its text either.
        for (ViewLabel* label : panel->findChildren<ViewLabel*>())
            if ((qobject_cast<ViewTabBtn*>(label->parentWidget()) || qobject_cast<ViewBtnText*>(label))
                && label->isVisibleTo(panel) && !text_ink_fits(label))
                panelFault.add(QStringLiteral("%1 %2 cuts its text off (needs %3)")
                                   .arg(describe(label), QDebug::toString(label->size()), QDebug::toString(label->sizeHint())));
        QVERIFY2(panelFault.lines.isEmpty(), qPrintable(panelFault.lines.join('\n')));
    }

    void pagesAreBuiltOnTheirFirstShowing()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ContentPanel* panel = window.contentPanel;
        QVERIFY(panel->page(0)->is_built());
        for (int i = 1; i < panel->page_count(); ++i)
            QVERIFY(!panel->page(i)->is_built());

        // Through the tab, as a user does: the page is on screen before it is built.
        press(panel->tabs->buttons[3]->unselectedLabel);
        QCOMPARE(panel->current_page(), 3);
        GalleryPage* page = panel->page(3);
        QVERIFY(page->is_built());
        QVERIFY(page->content()->isVisible());
        const QList<QWidget*> widgets = visible_children(page->content());
        QVERIFY(widgets.size() > 10);
        // A child made under a parent that is already on screen stays hidden until it is shown, so
        // this checks that the late building shows its widgets.
        QVERIFY(page->content()->findChild<ViewBtnText*>()->isVisible());
    }

    void everyToolkitWidgetOfAPageIsLogged()
    {
        MainWindow window;
        ContentPanel* panel = window.contentPanel;
        for (int i = 0; i < panel->page_count(); ++i) {
            GalleryPage* page = panel->page(i);
            page->ensure_built();
            QStringList unlogged;
            for (QWidget* widget : page->content()->findChildren<QWidget*>()) {
                if (!is_toolkit_widget(widget) || page->signal_logger()->is_watched(widget))
                    continue;
                // An unwatched widget is accepted if it is part of a larger toolkit widget, or if
                // it has no signal of its own to log.
                if (!is_part_of_a_composite(widget, page->content()) && has_toolkit_signal(widget))
                    unlogged << describe(widget);
            }
            QVERIFY2(unlogged.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(i) + unlogged.join(", ")));
        }
    }

    void oneWidgetOfEachFamilyWritesItsLine()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ContentPanel* panel = window.contentPanel;
        QStringList expected;
        // Shows the page before handing it out. This builds it, so that the widget pointers read
        // from the cast page are set.
        const auto page = [panel](int index) {
            panel->show_page(index);
            return panel->page(index);
        };

        press(static_cast<LabelsPage*>(page(0))->typeLabels[9], Qt::ControlModifier);
        expected << "ViewLabel_Clic tag=9 flags=Ctrl";

        QTest::keyClick(static_cast<ValueEntryPage*>(page(1))->slider, Qt::Key_End);
        expected << "ViewSlider_Changed tag=5 value=100";

        press(static_cast<ListsPage*>(page(2))->loop);
        expected << "ViewCheckboxDelegate tag=4 checked=true";

        press(static_cast<MediaPage*>(page(3))->newTask);
        expected << "ViewBtnText_Clic tag=4 flags=none";

        QTemporaryDir folder;
        const QString notes = folder.filePath("notes.txt");
        // Opening for writing creates an empty file, and the temporary closes it at once. Its
        // extension, txt, is not among the accepted ones listed in the expected line.
        QFile(notes).open(QIODevice::WriteOnly);
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(notes)});
        auto* thumbnail = static_cast<FilesPage*>(page(4))->thumbnail;
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(thumbnail, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(thumbnail, &drop);
        expected << "ViewThumbnailDragDropFile_DropUnsupportedFile tag=13 filePath=" + notes
                        + " arr_valid_exts=png,jpg,jpeg,mov,mp4";

        auto* dialogs = static_cast<DialogsPage*>(page(5));
        // The buttons are indexed from 0 while the dialogs are numbered from 1, hence the minus 1.
        // Likewise buttons[2] is the third answer and logs clic_btn_dialog_3.
        press(dialogs->openButtons[DialogsPage::ThreeAnswers - 1]);
        QVERIFY(dialogs->dialog && dialogs->dialog->isVisible());
        press(dialogs->dialog->buttons[2]);
        QVERIFY(!dialogs->dialog->isVisible());
        expected << "clic_btn_dialog_3 tag=3";

        const QString shown = panel->logView->toPlainText();
        for (const QString& line : std::as_const(expected)) {
            // Looked for by containment, in the kept lines and in the view's text, since other
            // lines may stand between the expected ones.
            QVERIFY2(panel->eventLines.contains(line), qPrintable(line + "\nnot in\n" + panel->eventLines.join('\n')));
            QVERIFY2(shown.contains(line), qPrintable(line));
        }
    }

    // The walk of scripted runs: each cycle shows every page, answers every dialog, cancels every
    // menu (none left open) and reports the resident memory.
    void theTourVisitsEverythingEachCycleAndReports()
    {
        MainWindow window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTemporaryDir dir;
        const QString report = dir.filePath(QStringLiteral("tour.log"));
        QStringList lines;
        connect(window.contentPanel, &ContentPanel::event_logged, this, [&lines](const QString& line) { lines << line; });
        new GalleryTour(&window, 2, 0, report);
        // Opens the file anew on each call. As long as it does not exist the list is empty, so the
        // polling below just goes on.
        const auto reported = [&report] {
            QFile file(report);
            return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                                  : QStringList();
        };
        // Three lines are due: the start and one for each of the two cycles. The macro runs the
        // event loop while it waits, up to 20 seconds, which lets the tour proceed.
        QTRY_COMPARE_WITH_TIMEOUT(reported().size(), 3, 20000);
        const QStringList rows = reported();
        QVERIFY(rows[0].startsWith(QStringLiteral("start rss_kb ")));
        QVERIFY(rows[2].startsWith(QStringLiteral("cycle 2 rss_kb ")));
        // In a row such as cycle 2 rss_kb 5000 the fields count from 0, so section 3 is the
        // number.
        QVERIFY(rows[2].section(' ', 3).toInt() > 0);
        for (int i = 0; i < window.contentPanel->page_count(); ++i)
            QVERIFY(window.contentPanel->page(i)->is_built());
        for (uint32_t which = DialogsPage::Message; which <= DialogsPage::Working; ++which) {
            const QString answer = QStringLiteral("tag=%1").arg(which);
            const auto answered = std::count_if(lines.cbegin(), lines.cend(), [&answer](const QString& line) {
                return line.startsWith(QStringLiteral("clic_btn_dialog_1")) && line.contains(answer);
            });
            QCOMPARE(answered, 2);
        }
        QVERIFY(!window.fileMenu->isVisible());
        for (const QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(!child->inherits("ViewItemsSubMenu") || !child->isVisible(), "a menu was left open");
    }

    void fullLogOpensEveryLineAndClearEmptiesTheView()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ContentPanel* panel = window.contentPanel;
        auto* labels = static_cast<LabelsPage*>(panel->page(0));
        for (int type : {1, 2, 3})
            press(labels->typeLabels[type]);
        const QStringList lines = {"ViewLabel_Clic tag=1 flags=none", "ViewLabel_Clic tag=2 flags=none",
                                   "ViewLabel_Clic tag=3 flags=none"};
        // An exact match, so a press must log one line and showing the window none.
        QCOMPARE(panel->eventLines, lines);
        QCOMPARE(panel->logView->toPlainText(), lines.join('\n'));

        press(panel->fullLogButton);
        QVERIFY(panel->fullLog && panel->fullLog->isVisible());
        QCOMPARE(panel->fullLog->textView->toPlainText(), lines.join('\n'));
        press(panel->fullLog->buttonOk);
        QVERIFY(!panel->fullLog->isVisible());

        press(panel->clearLogButton);
        QVERIFY(panel->eventLines.isEmpty());
        QVERIFY(panel->logView->toPlainText().isEmpty());
        press(labels->typeLabels[4]);
        QCOMPARE(panel->logView->toPlainText(), QStringLiteral("ViewLabel_Clic tag=4 flags=none"));
    }

    // The view keeps the newest 5,000 lines and the full log the newest 100,000, however many come.
    void logKeepsOnlyTheNewestLines()
    {
        MainWindow window;
        ContentPanel* panel = window.contentPanel;
        GalleryPage* source = panel->page(0);
        const int total = ContentPanel::fullLogLineLimit + 7;
        for (int i = 0; i < total; ++i)
            emit source->event_logged(QStringLiteral("line %1").arg(i));

        QCOMPARE(panel->eventLines.size(), ContentPanel::fullLogLineLimit);
        QCOMPARE(panel->eventLines.first(), QStringLiteral("line 7"));
        QCOMPARE(panel->eventLines.last(), QStringLiteral("line %1").arg(total - 1));
        QTextDocument* shown = panel->logView->document();
        // Each line is one text block, so the block count is the number of lines shown. With
        // 100007 lines sent, the first one shown is 100007 - 5000 = 95007.
        QCOMPARE(shown->blockCount(), ContentPanel::viewLineLimit);
        QCOMPARE(shown->firstBlock().text(), QStringLiteral("line %1").arg(total - ContentPanel::viewLineLimit));
        QCOMPARE(shown->lastBlock().text(), QStringLiteral("line %1").arg(total - 1));

        // The bound outlives a clear.
        press(panel->clearLogButton);
        // Three lines over the view's limit push out again 0 to again 2. The document taken before
        // the clear is still the one shown.
        for (int i = 0; i < ContentPanel::viewLineLimit + 3; ++i)
            emit source->event_logged(QStringLiteral("again %1").arg(i));
        QCOMPARE(shown->blockCount(), ContentPanel::viewLineLimit);
        QCOMPARE(shown->firstBlock().text(), QStringLiteral("again 3"));
    }

    // Every line also goes to the file OSTREVANE_EVENT_LOG names, as it is logged.
    void eventLogFileGetsEveryLine()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("events.log"));
        // The variable must be set while the window is constructed and is removed right after, so
        // windows of later tests do not write to this file.
        qputenv("OSTREVANE_EVENT_LOG", path.toUtf8());
        MainWindow window;
        qunsetenv("OSTREVANE_EVENT_LOG");
        auto* labels = static_cast<LabelsPage*>(window.contentPanel->page(0));
        press(labels->typeLabels[1]);
        press(labels->typeLabels[2]);
        // Read while the window is still alive, so the lines must already have been written out
        // and not wait for it to close.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("ViewLabel_Clic tag=1 flags=none\nViewLabel_Clic tag=2 flags=none\n"));
    }

private:
    // Inside a toolkit widget, except inside the containers an owner fills: the splitter's panes, a
    // scroll container's content, a parameter group's content.
    static bool is_part_of_a_composite(const QWidget* widget, const QWidget* pageContent)
    {
        const QWidget* below = widget;
        for (const QWidget* up = widget->parentWidget(); up && up != pageContent; below = up, up = up->parentWidget()) {
            // A scroll container is passed over only when it is exactly ViewSimpleScroll; for a
            // subclass the comparison of meta-objects fails and its inner widgets count as parts.
            if (!is_toolkit_widget(up) || qobject_cast<const ViewVerticalSplit*>(up)
                || up->metaObject() == &ViewSimpleScroll::staticMetaObject)
                continue;
            // Only the group's content is the owner's to fill; a widget reached through another
            // child of the group is a part of it.
            if (auto* group = qobject_cast<const ViewClosableParams*>(up); group && below == group->contentWidget)
                continue;
            return true;
        }
        return false;
    }

    static bool has_toolkit_signal(const QWidget* widget)
    {
        const QMetaObject* meta = widget->metaObject();
        const QMetaObject* qtBase = meta;
        while (qtBase && qtBase->className()[0] != 'Q')
            qtBase = qtBase->superClass();
        // Methods are numbered from the base class up, so those past the Qt base's count are
        // declared by toolkit classes. The walk above stops at QWidget at the latest.
        for (int i = qtBase->methodCount(); i < meta->methodCount(); ++i)
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                return true;
        return false;
    }
};

QTEST_MAIN(TestGallery)
#include "tst_Gallery.moc"
