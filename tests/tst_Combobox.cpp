/*
 * Tests two combo box classes through their shared base: how they look, which clicks they accept,
 * what they report and how their own menu behaves. A test builds a box in a throwaway window,
 * gives it entries, sends presses or writes properties, then reads back the index, label, data
 * source and signals. Helpers at the top fill a box, press its label and log its signals by name,
 * so one test body can serve both classes. Loggers and spies are attached after the setup whose
 * signals must stay out of the counts.
 */
#include "DataItemMenu.h"
#include "DataSourceSubMenu.h"
#include "Theme.h"
#include "ViewCombobox.h"
#include "ViewCombobox2.h"
#include "ViewItemMenu.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QtTest>
#include <memory>

namespace {

// Names entries by position, "A" for 0, "B" for 1 and so on, so a test can work out the expected
// text from an index alone. It adds straight to the data source and does not go through
// setItems().
void fill(ViewComboboxBase* combo, int entries)
{
    for (int i = 0; i < entries; ++i)
        combo->dataSource->add_item(QString(QChar('A' + i)));
}

// Every signal of either combo box, by name, in the order they came.
class SignalNames : public QObject
{
public:
    explicit SignalNames(ViewComboboxBase* combo)
    {
        // The two classes have different signals, so the cast decides what to connect; a box of
        // neither class would log nothing. Passing this as the context object ends the connections
        // when the logger dies, which matters because a logger may go before its box.
        if (auto* first = qobject_cast<ViewCombobox*>(combo)) {
            connect(first, &ViewCombobox::act_clic_combobox, this, [this] { names << "act_clic_combobox"; });
            connect(first, &ViewCombobox::ViewCombobox_Clic, this, [this] { names << "ViewCombobox_Clic"; });
            connect(first, &ViewCombobox::ViewCombobox_ValueChanged, this,
                    [this] { names << "ViewCombobox_ValueChanged"; });
        } else if (auto* second = qobject_cast<ViewCombobox2*>(combo)) {
            connect(second, &ViewCombobox2::ViewCombobox2_Clic, this, [this] { names << "ViewCombobox2_Clic"; });
            connect(second, &ViewCombobox2::ViewCombobox2_ValueChanged, this,
                    [this] { names << "ViewCombobox2_ValueChanged"; });
        }
    }

    QStringList names;
};

// Sends a press without a release, so the boxes must react to the press itself. The event goes
// directly to the label, whatever lies over it on screen, which lets a test click a box that its
// open menu covers.
void click(ViewComboboxBase* combo, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(combo->label, Qt::LeftButton, modifiers, QPoint(5, 5));
}

float label_opacity(const ViewComboboxBase* combo)
{
    return combo->label->opacity();
}

// The box has both a smart pointer and a Qt parent. Declare the parent first in the calling test:
// locals die in reverse order, so the box then goes first and leaves its parent's child list. The
// other way round it would be deleted twice.
std::unique_ptr<ViewComboboxBase> make_combo(bool second, QWidget* parent)
{
    if (second)
        return std::make_unique<ViewCombobox2>(parent);
    return std::make_unique<ViewCombobox>(parent);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot with the same name plus _data runs before it
// and fills a table; the test then runs once per row, and QFETCH reads the columns by name.
class TestCombobox : public QObject
{
    Q_OBJECT

private slots:
    void lookLabelBandAndOwnership()
    {
        // Declared outside the inner scope so that it outlives the box; a QPointer turns null when
        // its object is destroyed.
        QPointer<DataSourceSubMenu> source;
        {
            QWidget window;
            ViewCombobox combo(&window, QRect(0, 0, 200, 30));
            source = combo.dataSource;
            QCOMPARE(combo.palette().color(QPalette::Window), QColor(35, 45, 54));
            // The panel is painted, not auto-filled: a screen of opaque siblings is costly to paint.
            QVERIFY(!combo.autoFillBackground());
            // Pixel (1, 1) lies above the label, which starts at y = 5, so this colour comes from
            // the panel's own painting.
            QCOMPARE(window.grab(QRect(0, 0, 200, 30)).toImage().pixelColor(1, 1), QColor(35, 45, 54));
            // The label keeps a height of 20 and is centred: (30 - 20) / 2 = 5.
            QCOMPARE(combo.label->geometry(), QRect(0, 5, 200, 20));
            QCOMPARE(combo.label->alignment(), Qt::AlignCenter);
            QCOMPARE(combo.currentIndex, -1);
            QCOMPARE(combo.defaultIndex, -1);

            // Owners often place their widgets after creating them.
            window.show();
            // The window is already visible, so the resize reaches the box at once; a hidden
            // widget would get it only when shown. The label then sits at (41 - 20) / 2 = 10,
            // rounded down.
            combo.setGeometry(10, 10, 100, 41);
            QCOMPARE(combo.label->geometry(), QRect(0, 10, 100, 20));

            // With two entries there is a choice to make, so the missing signal below can only be
            // due to where the press landed.
            fill(&combo, 2);
            QSignalSpy clicked(&combo, &ViewCombobox::ViewCombobox_Clic);
            QTest::mousePress(&combo, Qt::LeftButton, Qt::NoModifier, QPoint(50, 3));  // above the label band
            QCOMPARE(clicked.size(), 0);
        }
        // The box owns its data source, so leaving the scope must have destroyed both.
        QVERIFY(source.isNull());
    }

    // What reaches the screen when a combo box appears is the whole look, its label's text included,
    // however it comes to be shown.
    void shownComboBoxReachesTheScreenWhole_data()
    {
        // textWhileHidden counts only when withWindow is false, so three rows cover every path
        // through the test.
        QTest::addColumn<bool>("withWindow");
        QTest::addColumn<bool>("textWhileHidden");
        QTest::newRow("shown with its window") << true << false;
        QTest::newRow("shown into a shown window") << false << false;
        QTest::newRow("text set while hidden, shown again") << false << true;
    }
    void shownComboBoxReachesTheScreenWhole()
    {
        QFETCH(bool, withWindow);
        QFETCH(bool, textWhileHidden);
        QWidget window;
        window.resize(240, 60);
        Theme::set_palette_color(&window, QPalette::Window, Qt::black);
        auto* combo = new ViewCombobox(&window, QRect(10, 10, 200, 30));
        combo->setItems({QStringLiteral("Wide text"), QStringLiteral("Other")});
        combo->set_current_index(0);
        // An explicit hide() keeps the box hidden when its window is shown, so the later show()
        // puts it into a window already on screen.
        if (!withWindow)
            combo->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!withWindow) {
            if (textWhileHidden) {
                // Show the box once and hide it again, handling events after each step, so that it
                // has already been on screen with the first text. The text then changes to "Other"
                // while nothing is visible, and the next show() must not bring back the old look.
                combo->show();
                QCoreApplication::processEvents();
                combo->hide();
                QCoreApplication::processEvents();
                combo->set_current_index(1);
            }
            combo->show();
        }
        // Reads the pixels back from the screen instead of rendering the widgets again. Both
        // pictures are converted to one format so that they can be compared.
        const auto onScreen = [&window] {
            return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        // window.grab() renders the widgets afresh, which gives the reference for what the screen
        // should hold.
        const QImage fresh = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Painting reaches the screen some time after show(), so the comparison is repeated until
        // it holds or times out.
        QTRY_COMPARE(onScreen(), fresh);
        const QImage screen = onScreen();
        // The label's text is there: the band holds more than the field's colour.
        const QImage band = screen.copy(QRect(10, 15, 200, 20));
        // Two pictures that both lack the text would still be equal, hence this separate check.
        // The band starts at y = 15, the box's 10 plus the label's offset of 5, and one pixel of
        // another colour is enough.
        bool text = false;
        for (int y = 0; y < band.height() && !text; ++y)
            for (int x = 0; x < band.width() && !text; ++x)
                text = band.pixelColor(x, y) != QColor(35, 45, 54);
        QVERIFY(text);
    }

    void clicksAreIgnoredWithoutAChoice_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("enabled");
        for (bool second : {false, true}) {
            const char* kind = second ? "ViewCombobox2" : "ViewCombobox";
            // No entries, a single entry, and three entries in a disabled box: in none of these
            // may a click do anything.
            QTest::addRow("%s empty", kind) << second << 0 << true;
            QTest::addRow("%s one entry", kind) << second << 1 << true;
            QTest::addRow("%s disabled", kind) << second << 3 << false;
        }
    }

    void clicksAreIgnoredWithoutAChoice()
    {
        QFETCH(bool, second);
        QFETCH(int, entries);
        QFETCH(bool, enabled);
        QWidget window;
        std::unique_ptr<ViewComboboxBase> combo;
        if (second)
            combo = std::make_unique<ViewCombobox2>(&window, QRect(20, 20, 100, 24));
        else
            combo = std::make_unique<ViewCombobox>(&window, QRect(20, 20, 100, 24));
        fill(combo.get(), entries);
        combo->enabled = enabled;
        // Written straight to the fields, so that even an empty box claims a current and a default
        // entry. Ctrl and Alt clicks would then have something to act on if the box did not refuse
        // them first.
        combo->currentIndex = 0;
        combo->defaultIndex = 0;
        const SignalNames log(combo.get());

        for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier, Qt::AltModifier})
            click(combo.get(), modifiers);
        // The log is the telling check for a single entry: a Ctrl step there would wrap from 0 to
        // 0 and leave the index looking untouched.
        QVERIFY(log.names.isEmpty());
        // These are the values of a data source that no click has touched; an accepted click would
        // have replaced the anchor with the box's rectangle.
        QCOMPARE(combo->dataSource->anchorRect, QRect(0, 0, 10, 10));
        QCOMPARE(combo->dataSource->selectedIndex, -1);
        QCOMPARE(combo->currentIndex, 0);
    }

    void clickHandsOverTheDataSourceAnchoredInTheWindow()
    {
        QWidget window;
        // The window sits away from the screen's origin, so an anchor in screen coordinates would
        // not match the one expected below.
        window.setGeometry(200, 100, 400, 300);
        auto* panel = new QWidget(&window);
        panel->setGeometry(30, 40, 300, 200);
        auto* combo = new ViewCombobox(panel, QRect(10, 5, 120, 24));
        fill(combo, 3);
        combo->senderTag = 4;
        combo->currentIndex = 1;
        window.show();
        const SignalNames log(combo);
        QSignalSpy first(combo, &ViewCombobox::act_clic_combobox);
        QSignalSpy second(combo, &ViewCombobox::ViewCombobox_Clic);

        click(combo, Qt::ShiftModifier);
        // Both signals come from one click, and owners may rely on this order.
        QCOMPARE(log.names, (QStringList{"act_clic_combobox", "ViewCombobox_Clic"}));
        // The anchor is in window coordinates: the panel's (30, 40) plus the box's (10, 5) gives
        // (40, 45), with the box's own size.
        QCOMPARE(combo->dataSource->anchorRect, QRect(40, 45, 120, 24));
        QCOMPARE(combo->dataSource->selectedIndex, 1);
        // The arguments are the sender tag, the modifiers and the data source, and the second
        // signal repeats them unchanged.
        QCOMPARE(first[0][0].toUInt(), 4u);
        QCOMPARE(first[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
        QCOMPARE(first[0][2].value<DataSourceSubMenu*>(), combo->dataSource);
        QCOMPARE(second[0], first[0]);
        QCOMPARE(combo->currentIndex, 1);  // the owner applies the choice

        click(combo);
        QCOMPARE(second[1][1].value<Qt::KeyboardModifiers>(), Qt::NoModifier);
    }

    void modifierClicksStepTheChoice_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("defaultIndex");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QStringList>("reports");
        const QStringList changed{"ViewCombobox2_ValueChanged"};
        const QStringList none;
        // The modifiers travel through the table as plain integers and become flags again when the
        // click is sent.
        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        // With three entries, a Ctrl step from 2 wraps to 0. From -1, no choice, the same step
        // also lands on 0.
        QTest::newRow("ctrl wraps from the last") << 2 << -1 << ctrl << 0 << changed;
        QTest::newRow("ctrl from none") << -1 << -1 << ctrl << 0 << changed;
        QTest::newRow("ctrl steps on") << 0 << -1 << ctrl << 1 << changed;
        QTest::newRow("alt to the default") << 2 << 0 << alt << 0 << changed;
        // Going to the default is reported even if it is already current, while a missing or
        // out-of-range default reports nothing and does not open the menu either.
        QTest::newRow("alt already on the default") << 1 << 1 << alt << 1 << changed;
        QTest::newRow("alt without default") << 2 << -1 << alt << 2 << none;
        QTest::newRow("alt with a default past the end") << 2 << 7 << alt << 2 << none;
        // Ctrl steps from 0 to 1; had Alt won, the default would have given 2.
        QTest::newRow("ctrl wins over alt") << 0 << 2 << (ctrl | alt) << 1 << changed;
        QTest::newRow("plain click opens the menu") << 1 << 0 << int(Qt::NoModifier) << 1
                                                    << QStringList{"ViewCombobox2_Clic"};
    }

    void modifierClicksStepTheChoice()
    {
        QFETCH(int, current);
        QFETCH(int, defaultIndex);
        QFETCH(int, modifiers);
        QFETCH(int, expected);
        QFETCH(QStringList, reports);
        QWidget window;
        ViewCombobox2 combo(&window, QRect(0, 0, 100, 24));
        fill(&combo, 3);
        combo.senderTag = 6;
        // Set before the logger and spies exist, so they record only the click.
        combo.set_current_index(current);
        combo.defaultIndex = defaultIndex;
        combo.label->set_opacity(0.6f);  // a step shows the label at full opacity again
        const SignalNames log(&combo);
        QSignalSpy changed(&combo, &ViewCombobox2::ViewCombobox2_ValueChanged);
        QSignalSpy opened(&combo, &ViewCombobox2::ViewCombobox2_Clic);

        click(&combo, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(log.names, reports);
        QCOMPARE(combo.currentIndex, expected);
        // The data source receives the index as it was before the step: wrapping from 2 to 0
        // leaves 2 here. This holds for every row, the ones that change nothing included.
        QCOMPARE(combo.dataSource->selectedIndex, current);
        if (!changed.isEmpty())
            QCOMPARE(changed[0][0].toUInt(), 6u);
        // This signal carries the tag and the data source but no modifiers, since a modified click
        // that takes effect steps the choice instead.
        if (!opened.isEmpty())
            QCOMPARE(opened[0], (QVariantList{6u, QVariant::fromValue(combo.dataSource)}));
        // What counts is whether the index moved, not whether a change was reported. Alt on the
        // current default reports a change but leaves the label's text and its 0.6 opacity as they
        // were.
        if (expected != current) {
            QCOMPARE(combo.label->text(), QString(QChar('A' + expected)));
            QCOMPARE(label_opacity(&combo), 1.0f);
        } else {
            QCOMPARE(combo.label->text(), current < 0 ? QString() : QString(QChar('A' + current)));
            QCOMPARE(label_opacity(&combo), 0.6f);
        }
    }

    void setCurrentIndexAppliesAChoice_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("text");
        // With three entries, -1 to 2 is accepted, and -1 clears the text. Anything outside leaves
        // the earlier choice of 1, so "B" stays.
        QTest::newRow("entry") << 2 << 2 << "C";
        QTest::newRow("none") << -1 << -1 << "";
        QTest::newRow("past the end") << 3 << 1 << "B";
        QTest::newRow("below none") << -2 << 1 << "B";
    }

    void setCurrentIndexAppliesAChoice()
    {
        QFETCH(int, index);
        QFETCH(int, expected);
        QFETCH(QString, text);
        QWidget window;
        ViewCombobox combo(&window, QRect(0, 0, 100, 24));
        fill(&combo, 3);
        // Start from an entry that no row asks for, so that an ignored index can be told from an
        // applied one.
        combo.set_current_index(1);
        combo.set_current_index(index);
        QCOMPARE(combo.currentIndex, expected);
        QCOMPARE(combo.label->text(), text);
        QCOMPARE(combo.label->fullText, text);
    }

    // A form writes its properties in file order; whichever comes first, the box ends as described,
    // and reports the index once, when it is applied.
    void formPropertiesInAnyOrder_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<QStringList>("order");
        for (bool second : {false, true}) {
            const char* kind = second ? "ViewCombobox2" : "ViewCombobox";
            QTest::addRow("%s items first", kind) << second << QStringList{"items", "currentIndex", "defaultIndex"};
            // Here index 2 is written while the box is still empty, so it has to be held until the
            // three items arrive.
            QTest::addRow("%s index first", kind) << second << QStringList{"currentIndex", "defaultIndex", "items"};
            QTest::addRow("%s default first", kind) << second << QStringList{"defaultIndex", "currentIndex", "items"};
        }
    }
    void formPropertiesInAnyOrder()
    {
        QFETCH(bool, second);
        QFETCH(QStringList, order);
        QWidget window;
        auto combo = make_combo(second, &window);
        const QMap<QString, QVariant> form{
            {"items", QStringList{"H.264", "H.265", "ProRes 422"}}, {"currentIndex", 2}, {"defaultIndex", 0}};
        // The spies watch from before the first write, so a report for an index that is merely
        // held would be counted too.
        QSignalSpy index(combo.get(), &ViewComboboxBase::currentIndexChanged);
        QSignalSpy items(combo.get(), &ViewComboboxBase::itemsChanged);
        // setProperty() returns false for a name the class does not declare as a property, so a
        // renamed property fails here.
        for (const QString& name : order)
            QVERIFY(combo->setProperty(qPrintable(name), form[name]));
        QCOMPARE(combo->currentIndex, 2);
        QCOMPARE(combo->current_text(), QStringLiteral("ProRes 422"));
        QCOMPARE(combo->defaultIndex, 0);
        QCOMPARE(combo->items(), form["items"].toStringList());
        QCOMPARE(index.size(), 1);
        QCOMPARE(index[0][0].toInt(), 2);
        QCOMPARE(items.size(), 1);
    }

    // An index written past the items waits for enough of them; any later choice replaces it.
    void heldIndexWaitsForEnoughItems()
    {
        QWidget window;
        ViewCombobox2 combo(&window);
        // Index 3 needs four items. Two leave the box without a choice; the next list has four and
        // applies it.
        combo.setCurrentIndex(3);
        combo.setItems({"A", "B"});
        QCOMPARE(combo.currentIndex, -1);
        combo.setItems({"A", "B", "C", "D"});
        QCOMPARE(combo.currentIndex, 3);
        QCOMPARE(combo.current_text(), QStringLiteral("D"));

        // Only four items exist, so 5 is held. Choosing 1 discards it, which shows once six items
        // would have made 5 valid.
        combo.setCurrentIndex(5);
        combo.set_current_index(1);  // the owner's choice wins
        combo.setItems({"A", "B", "C", "D", "E", "F"});
        QCOMPARE(combo.currentIndex, 1);

        combo.setCurrentIndex(9);
        // The Ctrl press steps from 1 to 2 and drops the held 9. Ten items would make 9 valid, yet
        // the index stays at 2.
        QTest::mousePress(combo.label, Qt::LeftButton, Qt::ControlModifier);  // so does the user's
        QCOMPARE(combo.currentIndex, 2);
        combo.setItems(QStringList(10, QStringLiteral("x")));
        QCOMPARE(combo.currentIndex, 2);

        combo.setCurrentIndex(-2);  // names nothing at all: ignored
        QCOMPARE(combo.currentIndex, 2);
    }

    // Each Qt-style setter reports once per change, and not for a write of the value it has.
    void qtSettersReportOncePerChange()
    {
        QWidget window;
        ViewCombobox combo(&window);
        QSignalSpy index(&combo, &ViewComboboxBase::currentIndexChanged);
        QSignalSpy items(&combo, &ViewComboboxBase::itemsChanged);
        QSignalSpy defaults(&combo, &ViewComboboxBase::defaultIndexChanged);
        combo.setItems({"A", "B"});
        // An equal list is not a change, so the count stays at one.
        combo.setItems({"A", "B"});
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0][0].toStringList(), (QStringList{"A", "B"}));
        QCOMPARE(index.size(), 0);  // still none chosen

        // Both setters report through the same signal. The write that follows has the same value
        // and adds nothing.
        combo.set_current_index(0);  // from none to the first entry is a change too
        combo.setCurrentIndex(0);
        QCOMPARE(index.size(), 1);
        QCOMPARE(index[0][0].toInt(), 0);
        // Index 0 still exists in the shorter list, so no index change is reported although the
        // text becomes "C". Emptying the list then leaves nothing to point at, and the index drops
        // to -1 with a second report.
        combo.setItems({"C"});  // the first entry is still there
        QCOMPARE(combo.current_text(), QStringLiteral("C"));
        combo.setItems({});
        QCOMPARE(index.size(), 2);
        QCOMPARE(index[1][0].toInt(), -1);

        // The list is empty at this point: a default is stored without being checked against the
        // items.
        combo.setDefaultIndex(1);
        combo.setDefaultIndex(1);
        QCOMPARE(defaults.size(), 1);
        QCOMPARE(combo.defaultIndex, 1);
    }

    // Qt's flag, on the box or on a parent, disables as enabled = false does and dims the label;
    // enabled = false alone leaves Qt's flag and the look alone.
    void qtDisabledIgnoresClicksAndDims_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("throughParent");
        for (bool second : {false, true}) {
            const char* kind = second ? "ViewCombobox2" : "ViewCombobox";
            QTest::addRow("%s itself", kind) << second << false;
            QTest::addRow("%s through its parent", kind) << second << true;
        }
    }
    void qtDisabledIgnoresClicksAndDims()
    {
        QFETCH(bool, second);
        QFETCH(bool, throughParent);
        QWidget window;
        window.resize(300, 200);
        auto* panel = new QWidget(&window);
        panel->resize(300, 200);
        auto combo = make_combo(second, panel);
        combo->setGeometry(10, 10, 120, 26);
        fill(combo.get(), 3);
        combo->set_current_index(1);
        // With its own menu switched on, a click that slipped through would leave a menu to be
        // found in the window.
        combo->set_opens_own_menu(true);
        window.show();
        const SignalNames log(combo.get());
        // Calls the click handlers directly, because Qt does not pass mouse events on to a
        // disabled widget. A simulated press would never reach the boxes' own check. The second
        // class gets a Ctrl click, which would step its choice.
        auto clickAll = [&] {
            if (auto* first = qobject_cast<ViewCombobox*>(combo.get()))
                first->act_clic();
            else
                static_cast<ViewCombobox2*>(combo.get())->ViewLabel_Clic(0, Qt::ControlModifier);
        };

        (throughParent ? static_cast<QWidget*>(panel) : combo.get())->setEnabled(false);
        // is_enabled() depends on both Qt's flag and the box's own field; here only Qt's flag is
        // off, and the field must keep its value.
        QVERIFY(!combo->is_enabled());
        QVERIFY(combo->enabled);
        QCOMPARE(label_opacity(combo.get()), 0.6f);
        clickAll();
        QVERIFY(log.names.isEmpty());
        QVERIFY(!window.findChild<ViewItemsSubMenu*>());
        QCOMPARE(combo->currentIndex, 1);
        // Applying a choice must respect the disabled state and not put the label back to full
        // opacity.
        combo->set_current_index(2);  // a choice made meanwhile stays dimmed
        QCOMPARE(label_opacity(combo.get()), 0.6f);

        (throughParent ? static_cast<QWidget*>(panel) : combo.get())->setEnabled(true);
        QVERIFY(combo->is_enabled());
        QCOMPARE(label_opacity(combo.get()), 1.0f);
        // The same calls now produce signals, which proves that the silence before came from the
        // disabled state.
        clickAll();
        QVERIFY(!log.names.isEmpty());

        combo->enabled = false;
        QVERIFY(!combo->is_enabled());
        QVERIFY(combo->isEnabled());
        QCOMPARE(label_opacity(combo.get()), 1.0f);
    }

    // Made with a parent alone and sized by a layout, the label spans the box, centred, unsquashed.
    void parentAloneInALayout()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* combo = new ViewCombobox2(&window);
        layout->addWidget(combo);
        combo->setItems({"A rather long codec name", "B"});
        combo->set_current_index(0);
        window.resize(400, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The box may grow wider than its size hint, but its height stays at the hint even if the
        // window has room to spare.
        QVERIFY(combo->width() >= combo->sizeHint().width());
        QCOMPARE(combo->height(), combo->sizeHint().height());
        QCOMPARE(combo->label->geometry(), QRect(0, (combo->height() - 20) / 2, combo->width(), 20));
        QCOMPARE(combo->label->text(), QStringLiteral("A rather long codec name"));
    }

    void ownMenuOpensAppliesTheChoiceAndGoes_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<QStringList>("signalNames");
        // The click signals come first and the change last. Their number differs between the
        // classes, so the test compares by list length.
        QTest::newRow("ViewCombobox") << false
                                      << QStringList{"act_clic_combobox", "ViewCombobox_Clic", "ViewCombobox_ValueChanged"};
        QTest::newRow("ViewCombobox2") << true << QStringList{"ViewCombobox2_Clic", "ViewCombobox2_ValueChanged"};
    }

    void ownMenuOpensAppliesTheChoiceAndGoes()
    {
        QFETCH(bool, second);
        QFETCH(QStringList, signalNames);
        QWidget window;
        window.resize(400, 300);
        auto* panel = new QWidget(&window);
        panel->setGeometry(20, 30, 300, 200);
        // Held by a smart pointer so that the box can be destroyed at the end while its window
        // lives on.
        std::unique_ptr<ViewComboboxBase> combo;
        if (second)
            combo.reset(new ViewCombobox2(panel, QRect(10, 10, 100, 24)));
        else
            combo.reset(new ViewCombobox(panel, QRect(10, 10, 100, 24)));
        fill(combo.get(), 3);
        // This becomes entry 3, after "A", "B" and "C". Its submenu's section number, 4, is what
        // identifies it when a choice comes back from the menu.
        DataItemMenu* more = combo->dataSource->add_item(QStringLiteral("More"));
        more->submenu = new DataSourceSubMenu(more);
        more->submenu->section = 4;
        more->submenu->add_item(QStringLiteral("X"));
        more->submenu->add_item(QStringLiteral("Y"));
        combo->senderTag = 8;
        combo->set_current_index(0);
        window.show();

        click(combo.get());  // off by default: the owner opens the menu
        QVERIFY(!window.findChild<ViewItemsSubMenu*>());

        combo->set_opens_own_menu(true);
        // Created after the first click, whose signals therefore stay out of the log.
        SignalNames spy(combo.get());
        click(combo.get());
        auto* menu = window.findChild<ViewItemsSubMenu*>();
        QVERIFY(menu);
        // The menu covers the whole window, not just the panel that holds the box.
        QCOMPARE(menu->geometry(), window.rect());
        QCOMPARE(menu->senderTag, 8u);
        // The first row lies over the box: the panel's (20, 30) plus the box's (10, 10) gives (30,
        // 40).
        QCOMPARE(menu->rows.first()->geometry().topLeft(), QPoint(30, 40));  // over the combo box
        click(combo.get());  // a second click while open opens no second menu
        QCOMPARE(window.findChildren<ViewItemsSubMenu*>().size(), 1);

        // The menu starts on the current entry, 0, so one step down and Return choose entry 1,
        // "B".
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(combo->currentIndex, 1);
        QCOMPARE(combo->current_text(), QStringLiteral("B"));
        // The menu may go only after control returns to the event loop, so wait for it. The next
        // lookup must find the new menu, not this one.
        QTRY_VERIFY(!window.findChild<ViewItemsSubMenu*>());
        // The box was clicked twice before the choice, so only the tail of the log is compared: a
        // click's signals followed by the change.
        QCOMPARE(spy.names.mid(spy.names.size() - signalNames.size()), signalNames);

        // A submenu choice makes its entry current, shows the chosen text and ticks it.
        click(combo.get());
        menu = window.findChild<ViewItemsSubMenu*>();
        // Plays the menu's part by emitting its closing signal: tag 8, row 1 of section 4. The
        // section belongs to "More", so index 3 becomes current, while the text is that of the
        // chosen row, "Y".
        emit menu->viewItemsSubMenuClose(QString(), 8, 1, 4);
        QCOMPARE(combo->currentIndex, 3);
        QCOMPARE(combo->current_text(), QStringLiteral("Y"));
        QVERIFY(more->submenu->get_item(1)->checked);

        // Cancelling changes nothing and reports nothing; the menu goes with its combo box.
        const int reported = static_cast<int>(spy.names.size());
        QTRY_VERIFY(!window.findChild<ViewItemsSubMenu*>());
        click(combo.get());
        menu = window.findChild<ViewItemsSubMenu*>();
        emit menu->viewItemsSubMenuCancel(QString(), 8);
        QCOMPARE(combo->currentIndex, 3);
        // One click logs one signal for the second class and two for the first; anything beyond
        // that would come from the cancel.
        QCOMPARE(spy.names.size(), reported + (second ? 1 : 2));  // only the click
        QTRY_VERIFY(!window.findChild<ViewItemsSubMenu*>());
        click(combo.get());
        QPointer<ViewItemsSubMenu> open = window.findChild<ViewItemsSubMenu*>();
        QVERIFY(open);
        combo.reset();
        // Checked without waiting: the menu must be destroyed along with the box, not left for the
        // event loop to remove later.
        QVERIFY(open.isNull());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the test class, with its Q_OBJECT, is defined in a source file and not in a header.
QTEST_MAIN(TestCombobox)
#include "tst_Combobox.moc"
