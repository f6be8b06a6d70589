/*
 * Drives a link widget through its members, slots and synthetic events, and checks the text its
 * label shows, what a press starts, how a file dialog feeds a new path back and what happens to
 * the application's override cursor. Table-driven cases build a link for a numeric type, set its
 * flags, call set_path() and then press the label or call act_clic(). Results are read back from
 * the link, the desktop spy, captured log lines and signal spies. The override cursor stack
 * belongs to the application and outlives a link, so it is the state tests share and cleanup()
 * empties after each one.
 */
#include "DesktopLauncherSpy.h"
#include "TestSupport.h"
#include "ViewFileLink.h"
#include "ViewLabel.h"

#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Lies outside the types 0 to 5 used in the tables below, so rows with it pin down the fallback:
// the text of a full path, the accent look and a reveal on click.
constexpr uint32_t invalidType = 9;

// Leaves the cursor stack untouched. An empty stack reads as an arrow, the same as an arrow
// override would, so tests put a wait cursor underneath to tell the two apart.
Qt::CursorShape override_shape()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

// Counts by popping, so the stack is empty afterwards and a second call returns 0. Compare
// override_shape() first: with a wait cursor below a hand this returns 2, and the shape read after
// it would be the arrow.
int override_depth()
{
    int depth = 0;
    while (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
        ++depth;
    }
    return depth;
}

}  // namespace

// Qt Test finds the private slots through the meta-object. A slot ending in _data fills the table
// for the slot of the same name, which then runs once for each row, with cleanup() after each run.
class TestViewFileLink : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void text_rules_data();
    void text_rules();
    void label_look_follows_link_type_data();
    void label_look_follows_link_type();
    void set_path_keeps_multiple_values_until_cleared();
    void label_fills_link_and_elides_in_the_middle();
    void click_rules_data();
    void click_rules();
    void reveal_failures_are_logged_data();
    void reveal_failures_are_logged();
    void target_dialog_starts_at_current_path();
    void target_dialog_results_data();
    void target_dialog_results();
    void second_click_replaces_open_dialog();
    void hover_cursor_popped_exactly_data();
    void hover_cursor_popped_exactly();
    void qt_style_setters_signal_once_per_change();
    void qt_disabled_link_takes_no_click_and_shows_no_hand();
    void parent_alone_in_a_layout();
};

void TestViewFileLink::cleanup()
{
    // A failing hover test must not leave its cursor to the next one.
    override_depth();
}

void TestViewFileLink::text_rules_data()
{
    QTest::addColumn<uint32_t>("type");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("expected");

    const QString file = QStringLiteral("C:/data/clip.mov");
    const QString url = QStringLiteral("https://ostrevane.org/docs");
    // The type column is uint32_t and a row must stream exactly that type, hence the u suffix on
    // the literals; a plain 0 would be an int and stop the test with a type mismatch.
    QTest::newRow("file name of a Windows path") << 0u << file << false << QString() << "clip.mov";
    QTest::newRow("file name of a local path") << 0u << "/home/me/take 2.wav" << false << QString() << "take 2.wav";
    QTest::newRow("file name of no path") << 0u << QString() << false << QString() << QString();
    QTest::newRow("full path") << 1u << file << false << QString() << file;
    QTest::newRow("folder") << 2u << "C:/data" << false << QString() << "C:/data";
    QTest::newRow("text only") << 3u << file << false << QString() << file;
    QTest::newRow("url") << 4u << url << false << QString() << url;
    QTest::newRow("choose target") << 5u << file << false << QString() << file;
    QTest::newRow("unknown type shows the path") << invalidType << file << false << QString() << file;
    QTest::newRow("display text over file name") << 0u << file << false << "Clip" << "Clip";
    QTest::newRow("display text over url") << 4u << url << false << "Site" << "Site";
    // The last three rows fix the precedence: the placeholder beats both the path and the display
    // text, while the display text beats only what the type would have shown.
    QTest::newRow("multiple values, file name") << 0u << file << true << QString() << "<multiple values>";
    QTest::newRow("multiple values, choose target") << 5u << file << true << QString() << "<multiple values>";
    QTest::newRow("multiple values over display text") << 4u << url << true << "Site" << "<multiple values>";
}

void TestViewFileLink::text_rules()
{
    QFETCH(uint32_t, type);
    QFETCH(QString, path);
    QFETCH(bool, multiple);
    QFETCH(QString, display);
    QFETCH(QString, expected);

    ViewFileLink link(nullptr, QRect(0, 0, 400, 25), type);
    // Both members are plain writes, so they come before set_path(), which works out the label's
    // text from them. The path itself is stored unchanged even when the label shows something
    // else.
    link.multipleValues = multiple;
    link.displayText = display;
    link.set_path(path);
    QCOMPARE(link.path, path);
    QCOMPARE(link.label->fullText, expected);
    // The visible text equals the full text only because 400 pixels leave room for these strings;
    // a narrower link would elide them and this comparison would fail.
    QCOMPARE(link.label->text(), expected);
}

void TestViewFileLink::label_look_follows_link_type_data()
{
    QTest::addColumn<uint32_t>("type");
    QTest::addColumn<bool>("accent");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("file name") << 0u << true << 11;
    QTest::newRow("full path") << 1u << true << 11;
    QTest::newRow("folder") << 2u << true << 11;
    // Type 3 is the one type that does not act on a click, and it is also the one that drops the
    // accent: white, upright and 10 points instead of blue, italic and 11.
    QTest::newRow("text only") << 3u << false << 10;
    QTest::newRow("url") << 4u << true << 11;
    QTest::newRow("choose target") << 5u << true << 11;
    QTest::newRow("unknown") << invalidType << true << 11;
}

void TestViewFileLink::label_look_follows_link_type()
{
    QFETCH(uint32_t, type);
    QFETCH(bool, accent);
    QFETCH(int, pointSize);
    ViewFileLink link(nullptr, QRect(0, 0, 200, 25), type);
    const QColor text = link.label->palette().color(QPalette::Active, link.label->foregroundRole());
    QCOMPARE(text, accent ? QColor(106, 186, 253) : QColor(Qt::white));
    // QFontInfo describes the font really in use, not the one requested, so this also fails when
    // Roboto cannot be found and a substitute is drawn.
    const QFontInfo font(link.label->font());
    QCOMPARE(font.family(), QStringLiteral("Roboto"));
    QCOMPARE(font.pointSize(), pointSize);
    QCOMPARE(font.italic(), accent);
}

// A new path does not end the multiple-values state. It is stored behind the placeholder, and
// clear_multiple_values() then shows it without a further set_path().
void TestViewFileLink::set_path_keeps_multiple_values_until_cleared()
{
    ViewFileLink link(nullptr, QRect(0, 0, 300, 25), 1);
    link.multipleValues = true;
    link.set_path(QStringLiteral("/data/a.wav"));
    QCOMPARE(link.label->fullText, QStringLiteral("<multiple values>"));
    link.clear_multiple_values();
    QVERIFY(!link.multipleValues);
    QCOMPARE(link.label->fullText, QStringLiteral("/data/a.wav"));
}

void TestViewFileLink::label_fills_link_and_elides_in_the_middle()
{
    QWidget parent;
    ViewFileLink* link = new ViewFileLink(&parent, QRect(20, 30, 120, 25), ViewFileLink::LinkUrl);
    QCOMPARE(link->label->geometry(), QRect(0, 0, 120, 25));
    const QString url = QStringLiteral("https://ostrevane.org/a/very/long/address/that/cannot/fit/page.html");
    link->set_path(url);
    const QString shown = link->label->text();
    // U+2026 is the single ellipsis character. Together with the two checks on the ends it shows
    // that the cut falls in the middle, so both the scheme and the page name stay readable at 120
    // pixels.
    QVERIFY2(shown.size() < url.size() && shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY(shown.startsWith(QStringLiteral("http")));
    QVERIFY(shown.endsWith(QStringLiteral("html")));

    // A hidden widget gets its resize event only once it is shown. With the parent visible,
    // resize() delivers the event at once and the label's new geometry and text can be checked on
    // the next lines.
    parent.show();
    link->resize(2000, 40);
    QCOMPARE(link->label->geometry(), QRect(0, 0, 2000, 40));
    QCOMPARE(link->label->text(), url);
    QCOMPARE(link->label->fullText, url);
}

void TestViewFileLink::click_rules_data()
{
    QTest::addColumn<uint32_t>("type");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("action");  // "reveal", "url", "dialog" or "" for nothing

    const QString file = QStringLiteral("/data/clip.mov");
    const QString url = QStringLiteral("https://ostrevane.org/docs?a=1");
    QTest::newRow("file name reveals") << 0u << file << false << Qt::LeftButton << "reveal";
    QTest::newRow("full path reveals") << 1u << file << false << Qt::LeftButton << "reveal";
    QTest::newRow("folder reveals") << 2u << "/data" << false << Qt::LeftButton << "reveal";
    QTest::newRow("unknown type reveals") << invalidType << file << false << Qt::LeftButton << "reveal";
    QTest::newRow("url opens") << 4u << url << false << Qt::LeftButton << "url";
    QTest::newRow("choose target opens the dialog") << 5u << file << false << Qt::LeftButton << "dialog";
    // Choosing a target needs no current path, unlike revealing or opening a url, where an empty
    // path makes the click do nothing.
    QTest::newRow("choose target with no path") << 5u << QString() << false << Qt::LeftButton << "dialog";
    QTest::newRow("text only ignores") << 3u << file << false << Qt::LeftButton << "";
    QTest::newRow("empty path ignores") << 0u << QString() << false << Qt::LeftButton << "";
    QTest::newRow("empty url ignores") << 4u << QString() << false << Qt::LeftButton << "";
    QTest::newRow("multiple values ignore") << 1u << file << true << Qt::LeftButton << "";
    QTest::newRow("multiple values, no dialog") << 5u << file << true << Qt::LeftButton << "";
    QTest::newRow("right press ignores") << 1u << file << false << Qt::RightButton << "";
}

void TestViewFileLink::click_rules()
{
    QFETCH(uint32_t, type);
    QFETCH(QString, path);
    QFETCH(bool, multiple);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, action);

    DesktopLauncherSpy desktop;
    ViewFileLink link(nullptr, QRect(0, 0, 300, 25), type);
    link.senderTag = 3;
    link.multipleValues = multiple;
    link.set_path(path);
    QSignalSpy chosen(&link, &ViewFileLink::ViewFileLink_ChooseNewPath);

    // The press lands on the label, which covers the link, as a real click would. No release
    // follows, so the action has to start on the press.
    QTest::mousePress(link.label, button);

    // Each outcome is compared in every row, so a row also proves that the other two actions did
    // not happen. The "url" row, for example, expects no reveal and no dialog.
    QCOMPARE(desktop.reveals, action == "reveal" ? QStringList{path} : QStringList());
    QCOMPARE(desktop.urls, action == "url" ? QList<QUrl>{QUrl(path, QUrl::TolerantMode)} : QList<QUrl>());
    QCOMPARE(link.fileDialog != nullptr, action == "dialog");
    // Opening the dialog must not announce a path yet; the signal waits until a different file is
    // accepted.
    QCOMPARE(chosen.count(), 0);
    if (link.fileDialog)
        link.fileDialog->reject();
}

void TestViewFileLink::reveal_failures_are_logged_data()
{
    QTest::addColumn<DesktopLauncher::RevealResult>("result");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("shown") << DesktopLauncher::RevealResult::Shown << QStringList();
    // The number in brackets tells the failures apart: 2 for an item that does not exist, 1 for
    // one that could not be opened. A successful reveal logs nothing.
    QTest::newRow("no such item") << DesktopLauncher::RevealResult::NoSuchItem << QStringList{"Fail to reveal file (2)"};
    QTest::newRow("not opened") << DesktopLauncher::RevealResult::NotOpened << QStringList{"Fail to reveal file (1)"};
}

void TestViewFileLink::reveal_failures_are_logged()
{
    QFETCH(DesktopLauncher::RevealResult, result);
    QFETCH(QStringList, lines);
    DesktopLauncherSpy desktop;
    desktop.revealResult = result;
    ViewFileLink link(nullptr, QRect(0, 0, 300, 25), ViewFileLink::LinkFullPath);
    link.set_path(QStringLiteral("/data/clip.mov"));
    // Capture starts after set_path(), so the lines compared are those logged by the click. A
    // failed reveal leaves the path as it was.
    LogCapture log;
    link.act_clic();
    QCOMPARE(log.lines, lines);
    QCOMPARE(link.path, QStringLiteral("/data/clip.mov"));
}

void TestViewFileLink::target_dialog_starts_at_current_path()
{
    QTemporaryDir dir;
    const QString current = dir.filePath(QStringLiteral("take.wav"));
    ViewFileLink link(nullptr, QRect(0, 0, 300, 25), ViewFileLink::LinkChooseTarget);
    link.set_path(current);
    link.act_clic();
    // act_clic() has returned while the dialog is still visible, so the dialog is opened without
    // blocking and its result arrives later. It is modal all the same.
    QFileDialog* dialog = link.fileDialog;
    QVERIFY(dialog);
    QCOMPARE(dialog->parent(), &link);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    // Save mode with AnyFile accepts names that do not exist yet. That matters here too, since
    // take.wav is never created in the temporary folder.
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
    QCOMPARE(dialog->supportedSchemes(), QStringList{"file"});
    QCOMPARE(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
    QCOMPARE(dialog->selectedFiles(), QStringList{current});
    dialog->reject();
}

void TestViewFileLink::target_dialog_results_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("pick");  // file name chosen in the dialog's folder, "" for the current one
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("lines");
    // Here another file is selected before the dialog is rejected, so the row shows that a
    // selection alone changes nothing.
    QTest::newRow("cancelled") << int(QDialog::Rejected) << "other.wav" << false << QStringList();
    QTest::newRow("same file again") << int(QDialog::Accepted) << "" << false << QStringList{"Choose file name idem"};
    QTest::newRow("another file") << int(QDialog::Accepted) << "other.wav" << true << QStringList();
}

void TestViewFileLink::target_dialog_results()
{
    QFETCH(int, result);
    QFETCH(QString, pick);
    QFETCH(bool, changed);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    const QString current = dir.filePath(QStringLiteral("take.wav"));
    const QString other = dir.filePath(QStringLiteral("other.wav"));
    ViewFileLink link(nullptr, QRect(0, 0, 300, 25), ViewFileLink::LinkChooseTarget);
    link.senderTag = 12;
    link.set_path(current);
    QSignalSpy chosen(&link, &ViewFileLink::ViewFileLink_ChooseNewPath);

    link.act_clic();
    // QPointer turns null when the dialog is deleted, which lets the end of the test tell
    // "forgotten by the link" from "really destroyed".
    QPointer<QFileDialog> dialog = link.fileDialog;
    QVERIFY(dialog);
    // A bare name is resolved in the dialog's folder, so "other.wav" becomes the full path held in
    // other. An empty pick keeps the preselected current file.
    if (!pick.isEmpty())
        dialog->selectFile(pick);
    LogCapture log;
    // done() is protected in QFileDialog but public in QDialog. It is virtual, so the call through
    // the base still runs the file dialog's own version.
    static_cast<QDialog*>(dialog.data())->done(result);  // as the dialog's own buttons end it

    QCOMPARE(log.lines, lines);
    // The link drops its pointer as soon as the dialog ends, while the object lives until the
    // event loop runs. The QTRY_VERIFY at the end spins that loop.
    QVERIFY(!link.fileDialog);
    QCOMPARE(link.path, changed ? other : current);
    QCOMPARE(link.label->fullText, changed ? other : current);
    QCOMPARE(chosen.count(), changed ? 1 : 0);
    if (changed) {
        // The signal carries the link's senderTag first and the new path second, so one receiver
        // can serve several links.
        QCOMPARE(chosen.first().at(0).toUInt(), 12u);
        QCOMPARE(chosen.first().at(1).toString(), other);
    }
    QTRY_VERIFY(!dialog);  // handed to deleteLater
}

void TestViewFileLink::second_click_replaces_open_dialog()
{
    ViewFileLink link(nullptr, QRect(0, 0, 300, 25), ViewFileLink::LinkChooseTarget);
    link.set_path(QStringLiteral("/tmp/a.wav"));
    QSignalSpy chosen(&link, &ViewFileLink::ViewFileLink_ChooseNewPath);
    link.act_clic();
    QPointer<QFileDialog> first = link.fileDialog;
    link.act_clic();
    // Deletion of the first dialog is deferred, so both dialogs exist here. The new one cannot
    // share the old one's address, which makes the pointer comparison meaningful.
    QVERIFY(link.fileDialog && link.fileDialog != first);
    QVERIFY(first);
    // The replaced dialog no longer speaks for the link, even before it is gone.
    first->selectFile(QStringLiteral("/tmp/b.wav"));
    static_cast<QDialog*>(first.data())->done(QDialog::Accepted);
    QCOMPARE(chosen.count(), 0);
    // Finishing the old dialog must not clear the pointer to the new one either, or the link would
    // lose track of the dialog still open.
    QVERIFY(link.fileDialog);
    QTRY_VERIFY(!first);
    link.fileDialog->reject();
}

void TestViewFileLink::hover_cursor_popped_exactly_data()
{
    QTest::addColumn<uint32_t>("type");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<int>("enters");
    QTest::addColumn<QString>("ending");  // "leave", "hide" or "destroy"
    QTest::newRow("left") << 1u << false << 1 << "leave";
    QTest::newRow("text only, left") << 3u << false << 1 << "leave";
    QTest::newRow("multiple values, left") << 5u << true << 1 << "leave";
    // Two enters may push just one hand. With two pushes, the single leave would uncover another
    // hand instead of the wait cursor.
    QTest::newRow("entered twice, left once") << 1u << false << 2 << "leave";
    QTest::newRow("hidden while hovered") << 1u << false << 1 << "hide";
    QTest::newRow("destroyed while hovered") << 1u << false << 1 << "destroy";
}

void TestViewFileLink::hover_cursor_popped_exactly()
{
    QFETCH(uint32_t, type);
    QFETCH(bool, multiple);
    QFETCH(int, enters);
    QFETCH(QString, ending);

    // Someone else's override cursor underneath must survive the link.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    auto parent = std::make_unique<QWidget>();
    auto* link = new ViewFileLink(parent.get(), QRect(0, 0, 300, 25), type);
    link->multipleValues = multiple;
    // hide() sends a hide event only to a visible widget, so without this the "hide" row would
    // leave the link nothing to react to.
    parent->show();

    for (int i = 0; i < enters; ++i)
        send_enter(link);
    QCOMPARE(override_shape(), Qt::PointingHandCursor);

    if (ending == "leave")
        send_leave(link);
    else if (ending == "hide")
        link->hide();
    else
        delete link;

    // The pair catches errors both ways: a missed pop leaves the hand and a depth of 2, one pop
    // too many leaves the arrow and a depth of 0.
    QCOMPARE(override_shape(), Qt::WaitCursor);
    QCOMPARE(override_depth(), 1);
}

// The path's change signal follows every change, the owner's and the user's, once.
void TestViewFileLink::qt_style_setters_signal_once_per_change()
{
    QTemporaryDir dir;
    const QString current = dir.filePath(QStringLiteral("take.wav"));
    ViewFileLink link(nullptr, QRect(0, 0, 300, 25), ViewFileLink::LinkChooseTarget);
    QSignalSpy tags(&link, &ViewFileLink::senderTagChanged);
    QSignalSpy paths(&link, &ViewFileLink::pathChanged);
    link.setSenderTag(8);
    link.setSenderTag(8);
    // setProperty() returns true only for a declared, writable property that accepts the value, so
    // this also guards the property's name and type. The set_path() after it repeats the same path
    // and must stay silent.
    QVERIFY(link.setProperty("path", current));
    link.set_path(current);
    QCOMPARE(link.label->fullText, current);
    QCOMPARE(tags.size(), 1);
    QCOMPARE(paths.size(), 1);

    link.act_clic();
    QVERIFY(link.fileDialog);
    link.fileDialog->selectFile(QStringLiteral("other.wav"));
    static_cast<QDialog*>(link.fileDialog)->done(QDialog::Accepted);
    // One signal came from setProperty() and one from the dialog, so index 1 holds the user's
    // pick.
    QCOMPARE(paths.size(), 2);
    QCOMPARE(paths[1][0].toString(), dir.filePath(QStringLiteral("other.wav")));
    QCOMPARE(link.property("path").toString(), link.path);
}

void TestViewFileLink::qt_disabled_link_takes_no_click_and_shows_no_hand()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    DesktopLauncherSpy desktop;
    QWidget parent;
    auto* link = new ViewFileLink(&parent, QRect(0, 0, 300, 25), ViewFileLink::LinkFullPath);
    link->set_path(QStringLiteral("/data/clip.mov"));
    parent.show();
    send_enter(link);
    link->setEnabled(false);  // under the pointer
    // Disabling a hovered link takes its hand off the stack at once, without waiting for a leave
    // event.
    QCOMPARE(override_shape(), Qt::WaitCursor);
    QVERIFY(!link->label->is_enabled());
    QCOMPARE(link->label->opacity(), 0.6f);
    QTest::mousePress(link->label, Qt::LeftButton);
    QVERIFY(desktop.reveals.isEmpty());
    // Leaving and entering while disabled must not touch the stack. A pop here would remove the
    // wait cursor, which is not the link's.
    send_leave(link);
    send_enter(link);
    QCOMPARE(override_shape(), Qt::WaitCursor);

    link->setEnabled(true);  // still under the pointer
    // The enter that came while disabled pushed nothing, yet enabling brings the hand back without
    // another enter event.
    QCOMPARE(override_shape(), Qt::PointingHandCursor);
    QCOMPARE(link->label->opacity(), 1.0f);
    QTest::mousePress(link->label, Qt::LeftButton);
    QCOMPARE(desktop.reveals, QStringList{"/data/clip.mov"});
    send_leave(link);
    QCOMPARE(override_depth(), 1);
}

// Made with a parent alone and placed by a layout, the link's label covers it whatever it is given.
void TestViewFileLink::parent_alone_in_a_layout()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // No rectangle or type is given. The label later reads "clip.mov", so the default type shows
    // the file name, and the long folder name takes no room.
    auto* link = new ViewFileLink(&window);
    layout->addWidget(link);
    link->set_path(QStringLiteral("/data/projects/2024/a rather long folder name/clip.mov"));
    window.resize(600, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(link->label->geometry(), link->rect());
    QVERIFY(link->height() >= link->label->sizeHint().height());
    QCOMPARE(link->label->text(), QStringLiteral("clip.mov"));
    window.resize(120, 100);
    // The expected width is derived from the window's actual contents and the layout's margins,
    // since the style sets the margins and the platform may not grant exactly 120. The retry
    // allows for a resize that arrives late.
    QTRY_COMPARE(link->width(), window.contentsRect().width() - layout->contentsMargins().left() - layout->contentsMargins().right());
    QCOMPARE(link->label->geometry(), link->rect());
}

// Supplies main() with an application object. The moc output is included below because a Q_OBJECT
// class declared in a .cpp file needs its meta-object code in the same translation unit.
QTEST_MAIN(TestViewFileLink)
#include "tst_ViewFileLink.moc"
