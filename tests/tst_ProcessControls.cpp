/*
 * Drives a run/pause/stop button pair, a plain progress bar and a task bar with a caption, using
 * simulated clicks, setters, Qt properties and pixels read from grabbed pictures. The button tests
 * set a task state first and then click, because the state decides which request goes out, while
 * the click itself leaves the state alone. The bar tests look for two exact colours in the picture
 * to learn where a bar was drawn and how far it is filled. QtTest runs a test once for each row of
 * the function with the same name plus _data.
 */
#include "TestSupport.h"
#include "ViewBtnImage.h"
#include "ViewBtnRunPauseStopProcess.h"
#include "ViewLabel.h"
#include "ViewProgress.h"
#include "ViewTaskProgressBar.h"

#include <QApplication>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <limits>

namespace {

// The pixel tests compare with these exact values, so they must equal the colours the bars paint
// with by default. Blended pixels at the rounded ends match neither.
const QColor barColour(0, 159, 115);
const QColor emptyColour(11, 13, 16);

// The run/pause/stop widget with its two buttons and its three requests watched.
struct ProcessFixture
{
    // Members are initialised in the order they are declared, so the widget has to stay first: the
    // button lookups and the spies below all need it to exist.
    ViewBtnRunPauseStopProcess process{nullptr, QRect(0, 0, 58, 26)};
    // Tag 1 is the play/pause button and tag 2 the stop button.
    ViewBtnImage* playPause = button(1);
    ViewBtnImage* stop = button(2);
    QSignalSpy play{&process, &ViewBtnRunPauseStopProcess::ViewBtnRunPauseStopProcess_clic_play};
    QSignalSpy pause{&process, &ViewBtnRunPauseStopProcess::ViewBtnRunPauseStopProcess_clic_pause};
    QSignalSpy stopSpy{&process, &ViewBtnRunPauseStopProcess::ViewBtnRunPauseStopProcess_clic_stop};

    // Searches the widget's children for the tag and gives null when none carries it, so callers
    // that use the result unchecked must pass 1 or 2.
    ViewBtnImage* button(uint32_t tag)
    {
        for (ViewBtnImage* candidate : process.findChildren<ViewBtnImage*>())
            if (candidate->senderTag == tag)
                return candidate;
        return nullptr;
    }
    // Which request was sent, "" for none, "several" when more than one.
    QString requests() const
    {
        // Each signal adds one word, grouped as play, pause, stop and not by the time it was sent.
        // Two pause requests therefore read "pause,pause".
        QStringList sent;
        for (int i = 0; i < play.count(); ++i)
            sent << "play";
        for (int i = 0; i < pause.count(); ++i)
            sent << "pause";
        for (int i = 0; i < stopSpy.count(); ++i)
            sent << "stop";
        return sent.join(',');
    }
};

// Where a task's progress bar drew its caption and its bar, read from its picture: the bar is the
// pixels in the bar's own colours, the caption whatever else differs from the untouched top row.
struct TaskBarPicture
{
    QImage image;
    // Both rectangles start out null, and uniting a null rectangle with a pixel gives just that
    // pixel, so each grows into the bounding box of what was found. One that stays empty means
    // nothing was found.
    QRect caption;
    QRect bar;

    explicit TaskBarPicture(ViewTaskProgressBar& progress) : image(progress.grab().toImage())
    {
        // The top left pixel stands for the background, which holds only while row 0 is free of
        // caption and bar.
        const QColor background = image.pixelColor(0, 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                // The bar's blended edge pixels equal neither bar colour. The limit of y < 21
                // keeps them from being counted as caption, since the bar begins at row 21.
                if (colour == barColour || colour == emptyColour)
                    bar |= QRect(x, y, 1, 1);
                else if (colour != background && y < 21)
                    caption |= QRect(x, y, 1, 1);
            }
    }
};

}  // namespace

class TestProcessControls : public QObject
{
    Q_OBJECT

private slots:
    // Press animations of picture buttons outlive their buttons briefly; let them finish and go.
    void cleanupTestCase() { QTest::qWait(250); }
    void clicks_follow_task_state_data();
    void clicks_follow_task_state();
    void requests_leave_state_to_owner();
    void unknown_button_tag_is_logged();
    void play_pause_picture_follows_state();
    void buttons_are_placed_side_by_side();
    void percent_caption_and_fill_data();
    void percent_caption_and_fill();
    void task_bar_looks_like_a_label_over_a_bar_data();
    void task_bar_looks_like_a_label_over_a_bar();
    void task_bar_caption_takes_presses_data();
    void task_bar_caption_takes_presses();
    void progress_paints_fraction_from_left();
    void progress_fraction_is_not_clamped();
    void task_states_are_a_qt_enum();
    void task_state_notifies_once_per_change();
    void percent_and_fraction_notify_once_per_change();
    void brushes_repaint_and_notify();
    void made_with_a_parent_alone_in_a_layout();
};

void TestProcessControls::clicks_follow_task_state_data()
{
    QTest::addColumn<uint32_t>("state");
    QTest::addColumn<uint32_t>("buttonTag");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QStringList>("log");

    // The %1 is filled with the rejected state number, so the log has to show that number
    // unchanged.
    const QString invalid = "WARNING (DEV) : Invalid state play pause stop : %1";
    const QString playIgnored = "DEV : Clic play pause in cancel stop";
    const QString stopIgnored = "DEV : Clic stop in queue, cancel, or end";

    // A queued task can be started but not stopped, so the same state gives a request for one
    // button and only a log line for the other.
    QTest::newRow("queued, play") << 0u << 1u << "play" << QStringList{"Clic play pause", "Send commande play"};
    QTest::newRow("queued, stop") << 0u << 2u << "" << QStringList{"Clic play stop", stopIgnored};
    QTest::newRow("running, pause") << 2u << 1u << "pause" << QStringList{"Clic play pause", "Send commande pause"};
    QTest::newRow("running, stop") << 2u << 2u << "stop" << QStringList{"Clic play stop", "Send commande stop"};
    QTest::newRow("paused, play") << 3u << 1u << "play" << QStringList{"Clic play pause", "Send commande play"};
    QTest::newRow("paused, stop") << 3u << 2u << "stop" << QStringList{"Clic play stop", "Send commande stop"};
    // These are Cancelled, Stopped, Ended and Failed, in which neither button may send anything.
    for (uint32_t finished : {4u, 6u, 7u, 8u}) {
        QTest::addRow("finished %u, play", finished)
            << finished << 1u << "" << QStringList{"Clic play pause", playIgnored};
        QTest::addRow("finished %u, stop", finished)
            << finished << 2u << "" << QStringList{"Clic play stop", stopIgnored};
    }
    // 1 and 5 are gaps inside the enumeration and 9 lies just past it. 4000000000 does not fit a
    // signed 32-bit int and would be logged as -294967296 if it passed through one.
    for (uint32_t bad : {1u, 5u, 9u, 4000000000u}) {
        QTest::addRow("invalid %u, play", bad)
            << bad << 1u << "" << QStringList{"Clic play pause", invalid.arg(bad)};
        QTest::addRow("invalid %u, stop", bad)
            << bad << 2u << "" << QStringList{"Clic play stop", invalid.arg(bad)};
    }
}

void TestProcessControls::clicks_follow_task_state()
{
    QFETCH(uint32_t, state);
    QFETCH(uint32_t, buttonTag);
    QFETCH(QString, request);
    QFETCH(QStringList, log);

    ProcessFixture f;
    f.process.senderTag = 9;
    f.process.set_task_state(state);
    // Created after the state is set and right before the click, so the compared lines are those
    // of the click.
    LogCapture capture;

    QTest::mouseClick(f.button(buttonTag), Qt::LeftButton);

    QCOMPARE(capture.lines, log);
    QCOMPARE(f.requests(), request);
    // Each request carries the widget's senderTag, 9 here, as its first argument. Spies with no
    // signal are skipped because first() needs a non-empty list.
    for (QSignalSpy* spy : {&f.play, &f.pause, &f.stopSpy})
        if (spy->count() == 1)
            QCOMPARE(spy->first().first().toUInt(), 9u);
    // Holds for the invalid numbers too: a click neither corrects nor resets them.
    QCOMPARE(f.process.task_state(), state);
}

void TestProcessControls::requests_leave_state_to_owner()
{
    ProcessFixture f;
    f.process.set_task_state(ViewBtnRunPauseStopProcess::Running);
    QTest::mouseClick(f.playPause, Qt::LeftButton);
    // The second click asks for pause again and not for play, because the choice follows the task
    // state, which is still Running.
    QTest::mouseClick(f.playPause, Qt::LeftButton);
    QCOMPARE(f.requests(), QString("pause,pause"));
    QCOMPARE(f.process.task_state(), 2u);
    // Only the owner's new state turns the picture.
    QCOMPARE(f.playPause->image_index(), 1u);
}

void TestProcessControls::unknown_button_tag_is_logged()
{
    ProcessFixture f;
    f.process.set_task_state(ViewBtnRunPauseStopProcess::Running);
    LogCapture capture;
    // The slot is called directly because neither button carries tag 3. In the Running state tags
    // 1 and 2 would both send a request, so the empty result below comes from the tag and not from
    // the state.
    f.process.ViewBtnImage_Clic(3, Qt::NoModifier);
    QCOMPARE(capture.lines, QStringList{"WARNING : Unknown sender tag run play pause stop : 3"});
    QCOMPARE(f.requests(), QString());
}

void TestProcessControls::play_pause_picture_follows_state()
{
    ProcessFixture f;
    QCOMPARE(f.playPause->image_index(), 0u);
    f.process.set_task_state(ViewBtnRunPauseStopProcess::Running);
    QCOMPARE(f.playPause->image_index(), 1u);
    f.process.set_task_state(ViewBtnRunPauseStopProcess::Paused);
    QCOMPARE(f.playPause->image_index(), 0u);
    // Going back to Running first puts the picture at index 1, so the 0 checked after state 8
    // proves that the picture really turned back.
    f.process.set_task_state(ViewBtnRunPauseStopProcess::Running);
    f.process.set_task_state(8);
    QCOMPARE(f.playPause->image_index(), 0u);

    // A press alone does not step the picture: the request may be refused.
    QTest::mouseClick(f.playPause, Qt::LeftButton);
    QCOMPARE(f.playPause->image_index(), 0u);
}

void TestProcessControls::buttons_are_placed_side_by_side()
{
    // The height of 30 sets the side of both squares. With a gap of 6 the second starts at 30 + 6
    // = 36 and ends at 66, which leaves 4 of the 70 pixels unused.
    ViewBtnRunPauseStopProcess process(nullptr, QRect(10, 20, 70, 30));
    QCOMPARE(process.geometry(), QRect(10, 20, 70, 30));
    ViewBtnImage* first = nullptr;
    ViewBtnImage* second = nullptr;
    // Any tag other than 1 lands in second, and the check below makes sure both pointers were
    // filled before they are used.
    for (ViewBtnImage* button : process.findChildren<ViewBtnImage*>())
        (button->senderTag == 1 ? first : second) = button;
    QVERIFY(first && second);
    QCOMPARE(first->geometry(), QRect(0, 0, 30, 30));
    QCOMPARE(second->geometry(), QRect(36, 0, 30, 30));

    // Too narrow for two squares of the full height: the squares shrink and centre vertically.
    ViewBtnRunPauseStopProcess narrow(nullptr, QRect(0, 0, 26, 30));
    // Two squares of 10 and the gap of 6 add up to the width of 26.
    for (ViewBtnImage* button : narrow.findChildren<ViewBtnImage*>())
        QCOMPARE(button->size(), QSize(10, 10));
}

void TestProcessControls::percent_caption_and_fill_data()
{
    QTest::addColumn<uint32_t>("percent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("filledPixels");

    // The bar is 200 pixels wide, so each percent fills two of them: 42 gives 84.
    QTest::newRow("42") << 42u << "42 %" << 84;
    QTest::newRow("zero") << 0u << "0 %" << 0;
    QTest::newRow("full") << 100u << "100 %" << 200;
    QTest::newRow("above 100") << 150u << "100 %" << 200;
    // The largest 32-bit value would turn into -1 as a signed int, and then show as an empty bar
    // instead of a full one.
    QTest::newRow("largest") << 4294967295u << "100 %" << 200;
}

void TestProcessControls::percent_caption_and_fill()
{
    QFETCH(uint32_t, percent);
    QFETCH(QString, caption);
    QFETCH(int, filledPixels);

    ViewTaskProgressBar progress(nullptr, QRect(0, 0, 200, 30));
    QCOMPARE(progress.caption_text(), QString("0 %"));

    progress.set_percent(percent);
    QCOMPARE(progress.caption_text(), caption);

    // The caption centred in the row from 1 to 20, the bar the 7 rows right below it.
    const TaskBarPicture picture(progress);
    QVERIFY(!picture.caption.isEmpty());
    QVERIFY2(picture.caption.top() >= 1 && picture.caption.bottom() <= 20, qPrintable(QString::number(picture.caption.top())));
    // The middle of 200 pixels is 100. One pixel of slack allows for rounding and for the uneven
    // shape of the glyphs.
    QVERIFY(qAbs(picture.caption.center().x() - 100) <= 1);
    QCOMPARE(picture.bar.top(), 21);
    QCOMPARE(picture.bar.bottom(), 27);
    // The rounded ends blend into the background, so the first and last pure bar colours may lie
    // up to two pixels inside the edges.
    QVERIFY(picture.bar.left() <= 2 && picture.bar.right() >= 197);
    // Samples just inside and just beyond the end of the fill, in row 24, the middle of the bar's
    // rows 21 to 27. For 84 filled pixels these are x = 81 and x = 86. The two limits skip samples
    // that would fall on the rounded ends or outside the picture, such as x = -3 for 0 percent or
    // x = 202 for 100.
    if (filledPixels > 4)
        QCOMPARE(picture.image.pixelColor(filledPixels - 3, 24), barColour);
    if (filledPixels < 196)
        QCOMPARE(picture.image.pixelColor(filledPixels + 2, 24), emptyColour);
}

void TestProcessControls::task_bar_looks_like_a_label_over_a_bar_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<uint32_t>("percent");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("parentFont");  // bold, 14 and underlined, set on the window
    QTest::addColumn<bool>("styleSheet");

    QTest::newRow("42") << 200 << 42u << true << false << false;
    QTest::newRow("empty, narrow") << 76 << 0u << true << false << false;
    QTest::newRow("full, disabled") << 200 << 100u << false << false << false;
    QTest::newRow("parent's font") << 200 << 42u << true << true << false;
    QTest::newRow("parent's font, disabled") << 200 << 42u << false << true << false;
    QTest::newRow("parent's font under a style sheet") << 200 << 42u << true << true << true;
    QTest::newRow("parent's font under a style sheet, disabled") << 200 << 42u << false << true << true;
}

// Pixel for pixel what a type 4 label, centred, over a progress bar drew in the same rows.
void TestProcessControls::task_bar_looks_like_a_label_over_a_bar()
{
    QFETCH(int, width);
    QFETCH(uint32_t, percent);
    QFETCH(bool, enabled);
    QFETCH(bool, parentFont);
    QFETCH(bool, styleSheet);

    // The rule names only menus, so it matches no widget here. What counts is that an application
    // style sheet is present at all while a font is inherited from the window.
    if (styleSheet)
        qApp->setStyleSheet("QMenu { color: white; }");
    QWidget window;
    window.resize(width + 20, 80);
    if (parentFont) {
        QFont font = window.font();
        font.setBold(true);
        font.setPointSize(14);
        font.setUnderline(true);
        window.setFont(font);
    }
    // The task bar and the composed pair share the same x, width and height and differ only in y,
    // 5 against 40, so the two crops below line up pixel by pixel.
    auto* progress = new ViewTaskProgressBar(&window, QRect(5, 5, width, 30));
    progress->set_percent(percent);
    auto* composed = new QWidget(&window);
    composed->setGeometry(5, 40, width, 30);
    // Row 0 stays empty, the label takes rows 1 to 20 and the bar the 7 rows from 21, the same
    // split that the percent test finds in the task bar.
    auto* label = new ViewLabel(composed, QRect(0, 1, width, 20), QString(), 4);
    label->set_align_center();
    // The text comes from the task bar itself, so this test compares how it is drawn and not what
    // it says.
    label->set_text(progress->caption_text());
    (new ViewProgress(composed, QRect(0, 21, width, 7)))->set_fraction(percent / 100.0f);
    progress->setEnabled(enabled);
    composed->setEnabled(enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Both crops come from one grab of the shared window, so they have the same background and the
    // same inherited font and differ only if the drawing does.
    const QImage shown = window.grab().toImage();
    const QImage ours = shown.copy(QRect(5, 5, width, 30));
    const QImage expected = shown.copy(QRect(5, 40, width, 30));
    // The sheet belongs to the whole application. It is cleared before the comparison because a
    // failing QCOMPARE returns at once and would leave it on for the tests that follow.
    qApp->setStyleSheet(QString());
    QCOMPARE(ours, expected);
}

void TestProcessControls::task_bar_caption_takes_presses_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("passedOn");

    // The task bar sits at the window's origin, so y is also its own row: 1 to 20 belong to the
    // caption, 0 lies above it and 24 is inside the bar.
    QTest::newRow("caption") << 10 << true << false;
    QTest::newRow("caption, disabled") << 10 << false << false;
    QTest::newRow("caption's first row") << 1 << true << false;
    QTest::newRow("row above the caption") << 0 << true << true;
    QTest::newRow("bar") << 24 << true << true;
    QTest::newRow("bar, disabled") << 24 << false << true;
}

// Presses on the caption stop there, enabled or not; elsewhere they reach the parent.
void TestProcessControls::task_bar_caption_takes_presses()
{
    QFETCH(int, y);
    QFETCH(bool, enabled);
    QFETCH(bool, passedOn);

    // Counts the presses that reach the parent. Qt hands a press on to the parent only when the
    // child under the pointer does not accept it, so a count of zero means the task bar kept it.
    struct Parent : QWidget
    {
        int presses = 0;
        void mousePressEvent(QMouseEvent* event) override
        {
            ++presses;
            event->accept();
        }
    } parent;
    parent.resize(220, 40);
    auto* progress = new ViewTaskProgressBar(&parent, QRect(0, 0, 200, 30));
    progress->setEnabled(enabled);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // The clicks go to the window and not to the task bar, so Qt picks the receiver from the
    // position, as it does for real input. One left and one right click give either two presses or
    // none.
    QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, {}, QPoint(100, y));
    QTest::mouseClick(parent.windowHandle(), Qt::RightButton, {}, QPoint(100, y));
    QCOMPARE(parent.presses, passedOn ? 2 : 0);
}

void TestProcessControls::progress_paints_fraction_from_left()
{
    QWidget parent;
    auto* progress = new ViewProgress(&parent, QRect(0, 0, 200, 7));
    progress->set_fraction(0.25f);
    const QImage image = progress->grab().toImage();
    QCOMPARE(image.pixelColor(2, 3), barColour);
    // A quarter of 200 is 50, so columns 0 to 49 are filled and column 50 is the first empty one.
    // Row 3 is the middle of the 7 rows, clear of the rounding.
    QCOMPARE(image.pixelColor(49, 3), barColour);
    QCOMPARE(image.pixelColor(50, 3), emptyColour);
    QCOMPARE(image.pixelColor(197, 3), emptyColour);
    // Rounded ends: the corner pixels are only partly covered by the bar.
    QVERIFY(image.pixelColor(0, 0) != barColour);
    QVERIFY(image.pixelColor(199, 6) != emptyColour);
}

void TestProcessControls::progress_fraction_is_not_clamped()
{
    QWidget parent;
    auto* progress = new ViewProgress(&parent, QRect(0, 0, 100, 7));
    progress->set_fraction(1.5f);
    // The stored value comes back as given. Only the painting is limited by the widget's edges.
    QCOMPARE(progress->get_fraction(), 1.5f);
    QImage image = progress->grab().toImage();
    QCOMPARE(image.pixelColor(97, 3), barColour);
    // Even an overfull bar keeps its rounded end, so the top right corner is not plain bar colour.
    QVERIFY(image.pixelColor(99, 0) != barColour);

    progress->set_fraction(-0.5f);
    image = progress->grab().toImage();
    // A negative share draws no bar, and even the left end shows the empty colour.
    QCOMPARE(image.pixelColor(2, 3), emptyColour);
}

void TestProcessControls::task_states_are_a_qt_enum()
{
    const QMetaObject& meta = ViewBtnRunPauseStopProcess::staticMetaObject;
    const QMetaProperty property = meta.property(meta.indexOfProperty("taskState"));
    QVERIFY(property.isEnumType());
    const QMetaEnum states = property.enumerator();
    QCOMPARE(QByteArray(states.name()), QByteArray("TaskState"));
    // The numbers are fixed values with gaps at 1 and 5, and code that passes plain integers
    // relies on them, so an enumerator must not be renumbered.
    const QMap<QByteArray, int> numbers{{"InQueue", 0}, {"Running", 2}, {"Paused", 3}, {"Cancelled", 4},
                                        {"Stopped", 6},  {"Ended", 7},   {"Failed", 8}};
    // The count catches an enumerator missing from this table, and the loop catches one that is
    // absent from the class or has another value.
    QCOMPARE(states.keyCount(), int(numbers.size()));
    for (auto it = numbers.begin(); it != numbers.end(); ++it)
        QCOMPARE(states.keyToValue(it.key().constData()), it.value());

    // A loader writes the enumerator's name; the clicks then follow the state it names.
    ProcessFixture f;
    // setProperty returns true only for a declared property that accepts the value, so this also
    // proves that the name converts to the enumerator.
    QVERIFY(f.process.setProperty("taskState", QStringLiteral("Paused")));
    QCOMPARE(f.process.task_state(), 3u);
    QCOMPARE(f.process.property("taskState").value<ViewBtnRunPauseStopProcess::TaskState>(),
             ViewBtnRunPauseStopProcess::Paused);
    QTest::mouseClick(f.stop, Qt::LeftButton);
    QCOMPARE(f.requests(), QString("stop"));
}

void TestProcessControls::task_state_notifies_once_per_change()
{
    ProcessFixture f;
    QSignalSpy changes(&f.process, &ViewBtnRunPauseStopProcess::taskStateChanged);
    // The same state arrives through the typed setter, the plain number and the property. Only the
    // first call changes anything, so all three together give one signal.
    f.process.setTaskState(ViewBtnRunPauseStopProcess::Running);
    f.process.set_task_state(2);
    f.process.setProperty("taskState", QVariant::fromValue(ViewBtnRunPauseStopProcess::Running));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(f.playPause->image_index(), 1u);

    // A number outside the enumeration is kept as it is, and reported once.
    f.process.set_task_state(5);
    f.process.set_task_state(5);
    QCOMPARE(changes.size(), 2);
    // The signal must carry 5 although no enumerator has that value, hence the cast back to a
    // number before comparing.
    QCOMPARE(uint32_t(changes.last().first().value<ViewBtnRunPauseStopProcess::TaskState>()), 5u);
    QCOMPARE(uint32_t(f.process.taskState()), 5u);
    QCOMPARE(f.playPause->image_index(), 0u);

    QSignalSpy tags(&f.process, &ViewBtnRunPauseStopProcess::senderTagChanged);
    f.process.setSenderTag(4);
    f.process.setProperty("senderTag", 4u);
    QCOMPARE(tags.size(), 1);
    QCOMPARE(f.process.senderTag, 4u);
}

void TestProcessControls::percent_and_fraction_notify_once_per_change()
{
    ViewTaskProgressBar progress(nullptr, QRect(0, 0, 200, 30));
    QSignalSpy percent(&progress, &ViewTaskProgressBar::percentChanged);
    progress.setPercent(42);
    progress.set_percent(42);
    progress.set_percent(150);
    progress.setPercent(200);  // still shows 100
    progress.setProperty("percent", 0u);
    // The three changes are 0 to 42, 42 to 100 and 100 to 0. Repeating 42 changes nothing, and
    // neither does 200, because the limit is applied before the comparison.
    QCOMPARE(percent.size(), 3);
    // The second signal reports the limited value, 100, and not the 150 that was asked for.
    QCOMPARE(percent.at(1).first().toUInt(), 100u);
    QCOMPARE(progress.percent(), 0u);
    QCOMPARE(progress.caption_text(), QString("0 %"));

    ViewProgress bar(nullptr, QRect(0, 0, 100, 7));
    QSignalSpy fraction(&bar, &ViewProgress::fractionChanged);
    bar.setFraction(0.5);
    bar.set_fraction(0.5f);
    // Writing back the value just read must not count as a change, so the trip through the
    // property may not alter it.
    bar.setProperty("fraction", bar.property("fraction"));
    QCOMPARE(fraction.size(), 1);
    QCOMPARE(bar.get_fraction(), 0.5f);
    // NaN never compares equal to itself, so a plain inequality check would signal on both writes.
    // One signal is expected for the two, which brings the count from 1 to 2.
    bar.set_fraction(std::numeric_limits<float>::quiet_NaN());
    bar.setFraction(std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(fraction.size(), 2);
    bar.grab();  // painting a NaN share draws no bar and does not fail
    bar.setFraction(1e300);  // no float has that value
    // The double is held at the largest float instead of becoming infinite, and the bar then
    // paints as full.
    QCOMPARE(bar.get_fraction(), std::numeric_limits<float>::max());
    QCOMPARE(bar.grab().toImage().pixelColor(97, 3), barColour);
}

void TestProcessControls::brushes_repaint_and_notify()
{
    ViewProgress bar(nullptr, QRect(0, 0, 100, 7));
    bar.set_fraction(0.5f);
    QSignalSpy background(&bar, &ViewProgress::backgroundBrushChanged);
    QSignalSpy fill(&bar, &ViewProgress::barBrushChanged);
    bar.setBarBrush(QBrush(Qt::red));
    bar.setProperty("barBrush", QBrush(Qt::red));
    // Passes the widget's own member back in, so nothing differs and the background spy stays at
    // zero.
    bar.setBackgroundBrush(bar.backgroundBrush);
    QCOMPARE(fill.size(), 1);
    QCOMPARE(background.size(), 0);
    QCOMPARE(bar.barBrush.color(), QColor(Qt::red));
    const QImage image = bar.grab().toImage();
    // At a fraction of 0.5 the fill ends at x = 50, so x = 20 shows the new red while x = 80 still
    // has the untouched background.
    QCOMPARE(image.pixelColor(20, 3), QColor(Qt::red));
    QCOMPARE(image.pixelColor(80, 3), emptyColour);
}

// As a form loader makes them: the parent alone, then placed by a layout at their size hints.
void TestProcessControls::made_with_a_parent_alone_in_a_layout()
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* process = new ViewBtnRunPauseStopProcess(&form);
    auto* progress = new ViewTaskProgressBar(&form);
    layout->addWidget(process);
    layout->addWidget(progress);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    progress->set_percent(100);

    for (QWidget* widget : {static_cast<QWidget*>(process), static_cast<QWidget*>(progress)}) {
        QCOMPARE(widget->size(), widget->sizeHint());
        // Only direct children are checked, because a child's geometry is relative to its own
        // parent and deeper ones could not be compared with this rectangle.
        for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(widget->rect().contains(child->geometry()), child->metaObject()->className());
    }
    for (ViewBtnImage* button : process->findChildren<ViewBtnImage*>())
        QCOMPARE(button->size(), QSize(32, 32));
    // At its size hint the whole caption shows, and the bar spans the width.
    TaskBarPicture hinted(*progress);
    // A caption that stays clear of the first and last columns has not been cut off at the sides.
    QVERIFY(hinted.caption.left() > 0 && hinted.caption.right() < progress->width() - 1);
    QVERIFY(hinted.bar.left() <= 2 && hinted.bar.right() >= progress->width() - 3);

    // Given more, the caption and the bar follow the width, in the constructor's rows.
    progress->resize(300, 40);
    // The widget is now 300 wide, so the caption's middle moves to 150. The added height changes
    // nothing: the caption and bar rows checked below are those of a widget 30 high.
    const TaskBarPicture wider(*progress);
    QVERIFY(qAbs(wider.caption.center().x() - 150) <= 1);
    QVERIFY(wider.caption.top() >= 1 && wider.caption.bottom() <= 20);
    QCOMPARE(wider.bar.top(), 21);
    QCOMPARE(wider.bar.bottom(), 27);
    QVERIFY(wider.bar.left() <= 2 && wider.bar.right() >= 297);

    // Shown at the constructor's own geometry, they stay where the constructor put them.
    ViewTaskProgressBar placed(&form, QRect(5, 5, 200, 30));
    // This one is never added to the layout, so nothing moves it from its given place. It is a
    // local declared after the form, so it is destroyed first and leaves the form's children
    // before the form deletes them.
    placed.show();
    const TaskBarPicture atPlace(placed);
    QVERIFY(qAbs(atPlace.caption.center().x() - 100) <= 1);
    QCOMPARE(atPlace.bar.top(), 21);
    QVERIFY(atPlace.bar.left() <= 2 && atPlace.bar.right() >= 197);
    QCOMPARE(placed.sizeHint(), QSize(200, 30));
}

QTEST_MAIN(TestProcessControls)
#include "tst_ProcessControls.moc"
