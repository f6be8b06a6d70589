/*
 * Exercises ViewLabel, and in places ViewBtnText which derives from it, by building widgets,
 * calling their setters or sending them events, and comparing fonts, palettes, signals and
 * rendered pixels. Much of it compares two routes to one result: a label dimmed by its own means
 * against one seen through a QGraphicsOpacityEffect, or the toolkit's enable and disable against
 * Qt's enabled flag. Widgets are built anew inside the tests, so what can carry over from one test
 * to the next is process-wide, such as registered fonts and shared palettes or dimmed copies.
 * Signal spies are attached after the setup calls whose signals must not be counted.
 */
#include "FontFaces.h"
#include "TestSupport.h"
#include "Theme.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"
#include "ui_FoundationForm.h"

#include <QFontInfo>
#include <QGraphicsOpacityEffect>
#include <QMetaEnum>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {

// Counts the presses that reach it, to prove that labels keep theirs.
class PressCounter : public QWidget
{
public:
    // Goes up once for each press delivered to this widget, so zero after pressing a child shows
    // that the child kept the event.
    int presses = 0;

protected:
    // The base class is not called: QWidget's own handler would ignore the event and let it travel
    // on to the next parent.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

double effect_opacity(ViewLabel* label)
{
    return label->opacity();
}

// A label or a text button on a black panel, to compare looks pixel for pixel.
struct Panel
{
    // The members are set up before this body runs, so parent already exists when the label is
    // made as its child. The button variant gets its default colours here because the hover check
    // in the disabled test expects the default background.
    explicit Panel(bool button)
    {
        parent.resize(120, 40);
        fill_background(&parent, Qt::black);
        if (button) {
            auto* text = new ViewBtnText(&parent, QRect(10, 5, 100, 30), "Apply");
            text->set_default_colors();
            label = text;
        } else {
            label = new ViewLabel(&parent, QRect(10, 5, 100, 30), "Loop playback", 8);
        }
    }
    // Renders the parent with its children offscreen, so the panel need not be shown. The whole
    // 120 by 40 area is captured, which makes a stray pixel beside the label count as a difference
    // too.
    QImage shot() { return parent.grab().toImage(); }

    // Owns the label through Qt's parent link and deletes it with itself; it also counts presses
    // that get past the label.
    PressCounter parent;
    // Points to a plain label or to a text button seen as its base class, so one test body can
    // serve both. It must not be deleted by hand, as parent owns it.
    ViewLabel* label = nullptr;
};

// What QLabel's own calls do to a label behind its back.
enum class QLabelCall { SetText, SetNum, Clear };

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is no test itself: it
// fills the table for the slot of the same name, which then runs once per row.
class TestViewLabel : public QObject
{
    Q_OBJECT

private slots:
    void labelTypeChoosesFaceSizeAndColour_data()
    {
        // The column names and types must match the QFETCH calls in the test, and each value
        // streamed into a row must have its column's exact type. That is why the types below are
        // written 0u and not 0.
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QColor>("colour");
        const QColor white(255, 255, 255), dimmed(213, 213, 213), accent(106, 186, 253);
        QTest::newRow("0 dimmed") << 0u << "Regular" << 10 << dimmed;
        QTest::newRow("1") << 1u << "Regular" << 10 << white;
        QTest::newRow("2 italic") << 2u << "Italic" << 11 << white;
        QTest::newRow("4 default") << 4u << "Regular" << 10 << white;
        QTest::newRow("5 italic 10") << 5u << "Italic" << 10 << white;
        QTest::newRow("6 link") << 6u << "Italic" << 11 << accent;
        QTest::newRow("7 link") << 7u << "Italic" << 11 << accent;
        QTest::newRow("9 title") << 9u << "Regular" << 20 << white;
        QTest::newRow("10 bold") << 10u << "Bold" << 12 << white;
        QTest::newRow("11 tab") << 11u << "Regular" << 13 << white;
        QTest::newRow("13 tab") << 13u << "Regular" << 11 << white;
        QTest::newRow("14 tab") << 14u << "Regular" << 10 << white;
    }

    void labelTypeChoosesFaceSizeAndColour()
    {
        QFETCH(uint, type);
        QFETCH(QString, style);
        QFETCH(int, pointSize);
        QFETCH(QColor, colour);
        // Created before the label, so that messages logged during construction are caught; a
        // known type must log nothing.
        LogCapture log;
        ViewLabel label(nullptr, QRect(0, 0, 200, 30), "Text", type);
        // QFontInfo describes the font really matched, not the one asked for. A face that failed
        // to load would show up here as another family or style.
        const QFontInfo info(label.font());
        QCOMPARE(info.family(), QStringLiteral("Roboto"));
        QCOMPARE(info.styleName(), style);
        QCOMPARE(info.pointSize(), pointSize);
        // Qt takes colours from the Disabled group once a widget is disabled, so the type's colour
        // has to be in that group as well as in Active, or the label would change colour when
        // disabled.
        QCOMPARE(label.palette().color(QPalette::Disabled, label.foregroundRole()), colour);
        QCOMPARE(label.palette().color(QPalette::Active, label.foregroundRole()), colour);
        QVERIFY(log.lines.isEmpty());
    }

    void unknownLabelTypeKeepsDefaultFontAndWhite()
    {
        LogCapture log;
        QWidget parent;
        ViewLabel label(&parent, QRect(0, 0, 200, 30), "Text", 15);
        // The whole list is compared, so the message must appear exactly once and with nothing
        // beside it.
        QCOMPARE(log.lines, QStringList{"Label type inconnu"});
        // A label that was given no font of its own has its parent's, so equality shows that an
        // unknown type left the font alone.
        QCOMPARE(label.font(), parent.font());
        QCOMPARE(label.palette().color(label.foregroundRole()), QColor(Qt::white));
        QCOMPARE(label.text(), QStringLiteral("Text"));
    }

    void eachFaceRegistersOnceButFailsEveryTime()
    {
        const int first = FontFaces::register_face("Roboto-Medium");
        QVERIFY(first >= 0);
        // A repeated registration must give back the first id; a new id would mean that the face
        // had been added again.
        QCOMPARE(FontFaces::register_face("Roboto-Medium"), first);

        LogCapture log;
        QVERIFY(!FontFaces::load("Roboto-Missing"));
        QVERIFY(!FontFaces::load("Roboto-Missing"));
        // Two failed loads give two messages: a failure is not remembered in a way that would
        // silence the next one.
        QCOMPARE(log.count("Can't load font"), 2);
    }

    void elideMiddleKeepsStartAndEnd()
    {
        // 70 characters in all, far too wide for a label of 120 pixels, with ends that are easy to
        // recognise after the middle is cut out.
        const QString text = QStringLiteral("BEGIN-") + QString(60, 'x') + QStringLiteral("-END");
        ViewLabel label(nullptr, QRect(0, 0, 120, 30), QString(), 1);
        label.set_elide_middle();
        label.set_text(text);
        const QString shown = label.text();
        QVERIFY(shown.startsWith("BEG"));
        QVERIFY(shown.endsWith("END"));
        QVERIFY(shown.contains(QChar(0x2026)));
        // The ellipsis counts towards the width, so the shortened text is measured as a whole
        // against the label's 120 pixels.
        QVERIFY(label.fontMetrics().horizontalAdvance(shown) <= 120);
        // text() gives what is shown, while fullText keeps the uncut string. Without it the label
        // could not restore the middle when it grows.
        QCOMPARE(label.fullText, text);

        // Qt holds back the resize event of a hidden widget until it is shown, so the label must
        // be visible for the resize below to make it work out its text again.
        label.show();
        label.resize(2000, 30);
        QCOMPARE(label.text(), text);
        QCOMPARE(label.fullText, text);
    }

    void eliding_isOffUntilAsked()
    {
        const QString text(200, 'w');
        ViewLabel label(nullptr, QRect(0, 0, 50, 30), QString(), 1);
        label.set_text(text);
        label.resize(40, 30);
        // Without set_elide_middle the text stays whole however narrow the label is: 200
        // characters in 40 pixels are not shortened.
        QCOMPARE(label.text(), text);
    }

    void pressesReportAndStopAtTheLabel()
    {
        PressCounter parent;
        parent.resize(300, 100);
        ViewLabel label(&parent, QRect(10, 10, 100, 30), "Click", 4);
        // The tag is written straight to the field and must come back as the first argument of the
        // click signals, which lets one receiver tell several labels apart.
        label.senderTag = 7;
        QSignalSpy clicks(&label, &ViewLabel::ViewLabel_Clic);
        QSignalSpy rightClicks(&label, &ViewLabel::ViewLabel_RightClic);
        QSignalSpy rightPlain(&label, &ViewLabel::act_mouse_right_clic);
        // Both right-click signals write to one list, because separate spies could count them but
        // not show which came first.
        QStringList order;
        connect(&label, &ViewLabel::ViewLabel_RightClic, this, [&] { order << "right"; });
        connect(&label, &ViewLabel::act_mouse_right_clic, this, [&] { order << "plain"; });

        // Two modifiers are held so that the second argument is proved to carry the full
        // combination and not just one key.
        QTest::mousePress(&label, Qt::LeftButton, Qt::AltModifier | Qt::ControlModifier, QPoint(5, 5));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks[0][0].toUInt(), 7u);
        QCOMPARE(clicks[0][1].value<Qt::KeyboardModifiers>(), Qt::AltModifier | Qt::ControlModifier);

        QTest::mousePress(&label, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(rightClicks.size(), 1);
        QCOMPARE(rightClicks[0][0].toUInt(), 7u);
        QCOMPARE(order, (QStringList{"right", "plain"}));

        // The middle button emits neither click signal, yet the label still keeps the press: the
        // parent's count stays at 0 after all three buttons.
        QTest::mousePress(&label, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(rightClicks.size(), 1);
        QCOMPARE(parent.presses, 0);
    }

    void disabledLabelIsDimmedAndSilent()
    {
        PressCounter parent;
        parent.resize(100, 40);
        fill_background(&parent, Qt::black);
        ViewLabel label(&parent, QRect(0, 0, 100, 40), QString(), 4);
        // A white label on a black parent makes the opacity readable from a single pixel.
        label.set_background_color(Qt::white);
        QSignalSpy clicks(&label, &ViewLabel::ViewLabel_Clic);

        label.disable();
        QVERIFY(!label.is_enabled());
        // A disabled label emits nothing but still swallows the press, so that a click on it does
        // not act on whatever lies behind.
        QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(parent.presses, 0);
        const QColor dimmed = parent.grab().toImage().pixelColor(50, 20);
        // White at opacity 0.6 over black gives 255 × 0.6 = 153. The margin of 2 allows for
        // rounding in the blend.
        QVERIFY2(qAbs(dimmed.red() - 153) <= 2, qPrintable(QString::number(dimmed.red())));

        label.enable();
        QCOMPARE(parent.grab().toImage().pixelColor(50, 20), QColor(Qt::white));
        QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(clicks.size(), 1);
    }

    void fadeEndsAndStaysOnTarget()
    {
        ViewLabel label(nullptr, QRect(0, 0, 100, 30), "Fade", 4);
        label.fade_opacity(1.0f, 0.6f, 150.0f);
        // Polls with the event loop running, as the animation advances only there, and gives up
        // after two seconds. Rounding to whole percent keeps float error out of the comparison.
        QTRY_COMPARE_WITH_TIMEOUT(qRound(effect_opacity(&label) * 100), 60, 2000);
        // The extra wait catches a value that touches the target and then moves away, such as a
        // reset when the animation finishes.
        QTest::qWait(50);
        QCOMPARE(qRound(effect_opacity(&label) * 100), 60);
        // A finished animation must not stay behind as a child, or each fade would add another one
        // for the label's lifetime.
        QVERIFY(label.findChildren<QPropertyAnimation*>().isEmpty());
    }

    // Labels of one look share one set of colours rather than each holding a copy of them all; a label
    // given a colour of its own changes alone.
    void labelsOfOneLookShareTheirColours()
    {
        QWidget window;
        // The upper half of the cache key identifies the colour data that palettes share; the
        // lower half can differ between palettes that share it, so it is shifted out.
        const auto colours = [](const QWidget* widget) { return widget->palette().cacheKey() >> 32; };
        ViewLabel first(&window, QRect(0, 0, 80, 20), "One", 1);
        ViewLabel second(&window, QRect(0, 20, 80, 20), "Two", 1);
        ViewLabel third(&window, QRect(0, 40, 80, 20), "Three", 1);
        QCOMPARE(colours(&first), colours(&second));
        QCOMPARE(colours(&second), colours(&third));

        // Changing one label must split it off from the shared colours and not write into them:
        // first is checked to be still white below.
        third.set_text_color(QColor(10, 20, 30));
        QCOMPARE(third.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(10, 20, 30));
        QCOMPARE(first.palette().color(QPalette::WindowText), QColor(Qt::white));
        // Given the same colour as third, second must end up on the same data again. Sharing
        // follows from equal looks, not from the labels having been made together.
        second.set_text_color(QColor(10, 20, 30));
        QCOMPARE(colours(&second), colours(&third));
        // A child widget paints its Window colour only with autoFillBackground on, so the setter
        // has to switch that on as well. It must also keep the text colour set before, and leave
        // third, which shared its colours until now, unfilled.
        second.set_background_color(QColor(1, 2, 3));
        QVERIFY(second.autoFillBackground());
        QCOMPARE(second.palette().color(QPalette::Window), QColor(1, 2, 3));
        QCOMPARE(second.palette().color(QPalette::WindowText), QColor(10, 20, 30));
        QVERIFY(!third.autoFillBackground());
    }

    // An effect renders its widget offscreen on every frame: a still label needs none, whether opaque
    // or dimmed, and a dimmed one looks exactly as through the effect.
    void stillLabelsCarryNoEffect()
    {
        QWidget window;
        window.resize(120, 30);
        Theme::set_background(&window, QPalette::Window, QColor(14, 19, 24));
        auto* label = new ViewLabel(&window, QRect(3, 2, 100, 24), "Loop playback", 8);
        auto* effect = new QGraphicsOpacityEffect(label);
        effect->setOpacity(0.6);
        // The label takes ownership of the effect and deletes it when it is removed, so the effect
        // pointer must not be used after the disable call below.
        label->setGraphicsEffect(effect);
        const QImage throughEffect = window.grab().toImage();
        // Disabling removes even an effect installed from outside. Had it stayed, the label would
        // be dimmed twice, to 0.6 × 0.6 = 0.36.
        label->disable();
        QVERIFY(!label->graphicsEffect());
        QCOMPARE(label->opacity(), 0.6f);
        // Compared pixel for pixel with no tolerance, so the label's own dimming must round and
        // blend exactly as the effect does.
        QCOMPARE(window.grab().toImage(), throughEffect);
        label->set_text("Loop");  // the dimmed copy follows the text
        QVERIFY(window.grab().toImage() != throughEffect);
        label->enable();
        QVERIFY(!label->graphicsEffect());
        QCOMPARE(label->opacity(), 1.0f);

        label->fade_opacity(1.0f, 0.6f, 50.0f);
        QVERIFY(label->graphicsEffect());  // while it fades
        QTRY_VERIFY_WITH_TIMEOUT(!label->graphicsEffect(), 2000);
        QCOMPARE(label->opacity(), 0.6f);
        label->fade_opacity(0.6f, 1.0f, 50.0f);
        label->set_opacity(0.5f);  // the fade's end must not undo a later setting
        // Outlasts the 50 millisecond fade, so that an animation still running would have had time
        // to write its end value of 1.0 over the 0.5.
        QTest::qWait(120);
        QCOMPARE(label->opacity(), 0.5f);
    }

    // Dimmed labels drawn from the same inputs share one copy; a label that differs from one drawn
    // before in any of them still looks as through the effect.
    void dimmedLabelsLookTheirOwn_data()
    {
        // The number picks the case in the switch of the test below; 0 changes nothing and so
        // covers two labels with identical inputs.
        QTest::addColumn<int>("difference");
        QTest::newRow("none") << 0;
        QTest::newRow("colour") << 1;
        QTest::newRow("label type") << 2;
        QTest::newRow("alignment") << 3;
        QTest::newRow("contents margins") << 4;
        QTest::newRow("size") << 5;
    }
    void dimmedLabelsLookTheirOwn()
    {
        QFETCH(int, difference);
        // Builds a fresh window on each call, so that nothing but copies kept outside the widgets
        // can pass from one picture to the next. With throughEffect the label stays enabled and
        // Qt's effect dims it, which gives the expected picture; otherwise the label dims itself.
        const auto dimmed_look = [difference](bool throughEffect, bool other) {
            QWidget window;
            window.resize(160, 40);
            Theme::set_background(&window, QPalette::Window, QColor(14, 19, 24));
            auto* label = new ViewLabel(&window, QRect(3, 2, 120, 24), "Loop playback", 8);
            if (other) {
                // The change is made before the dimming, so the label already differs when its
                // dimmed copy is looked up or drawn.
                switch (difference) {
                case 1: label->set_text_color(QColor(250, 120, 20)); break;
                case 2: label->set_label_type(ViewLabel::LabelBold); break;
                case 3: label->set_align_center(); break;
                case 4: label->setContentsMargins(9, 3, 0, 0); break;
                case 5: label->resize(150, 30); break;
                default: break;
                }
            }
            if (throughEffect) {
                auto* effect = new QGraphicsOpacityEffect(label);
                effect->setOpacity(0.6);
                label->setGraphicsEffect(effect);
            } else {
                label->disable();
            }
            return window.grab().toImage();
        };
        const QImage reference = dimmed_look(false, false);  // drawn first, so that its copy is there
        QCOMPARE(reference, dimmed_look(true, false));
        // If an input were left out of the comparison between copies, this label would wrongly get
        // the reference's copy and differ from its own effect picture.
        QCOMPARE(dimmed_look(false, true), dimmed_look(true, true));
        // Proves that the change is visible at all; otherwise the comparison above would pass even
        // with the wrong copy.
        if (difference != 0)
            QVERIFY(dimmed_look(false, true) != reference);
    }

    // A pixmap given through QLabel's own call replaces the text and is drawn as QLabel draws it,
    // opaque or dimmed.
    void pixmapReplacesTheText_data()
    {
        QTest::addColumn<bool>("dimmed");
        QTest::newRow("opaque") << false;
        QTest::newRow("dimmed") << true;
    }
    void pixmapReplacesTheText()
    {
        QFETCH(bool, dimmed);
        QWidget window;
        window.resize(60, 30);
        Theme::set_background(&window, QPalette::Window, Qt::black);
        auto* label = new ViewLabel(&window, QRect(0, 0, 60, 30), "Loop", 8);
        // As large as the label, so the pixel read at its centre is red wherever the label's
        // alignment would place a smaller picture.
        QPixmap red(60, 30);
        red.fill(Qt::red);
        label->setPixmap(red);
        if (dimmed)
            label->disable();
        const QColor centre = window.grab().toImage().pixelColor(30, 15);
        // The comparison is exact, so the expected value includes the blend's rounding: 255 × 0.6
        // is 153 and the result is one below it.
        QCOMPARE(centre, dimmed ? QColor(152, 0, 0) : QColor(Qt::red));  // through an opacity effect at 0.6
    }

    // Designer shows the label type by name, and a form may give it by name or by number.
    void labelTypeIsANamedProperty()
    {
        // Read from the static meta-object, as a form editor would do, without making a label.
        const QMetaProperty property = ViewLabel::staticMetaObject.property(
            ViewLabel::staticMetaObject.indexOfProperty("labelType"));
        // Setting a property by name works only if its type is an enum known to the meta-object
        // system; a plain number type would fail here.
        QVERIFY(property.isEnumType());
        QCOMPARE(QByteArray(property.enumerator().name()), QByteArray("LabelType"));
        QCOMPARE(property.enumerator().keyToValue("LabelAppName"), 9);

        ViewLabel label(nullptr, QRect(0, 0, 200, 30), "Title");
        QSignalSpy changes(&label, &ViewLabel::labelTypeChanged);
        // Qt turns the name into the enum value 9 before calling the setter, and setProperty
        // returns false for a name it can't convert.
        QVERIFY(label.setProperty("labelType", "LabelAppName"));
        QCOMPARE(label.labelType(), ViewLabel::LabelAppName);
        QCOMPARE(label.label_type(), 9u);
        QCOMPARE(QFontInfo(label.font()).pointSize(), 20);
        QVERIFY(label.setProperty("labelType", 9u));  // the same, by number
        label.set_label_type(6);
        QCOMPARE(label.property("labelType").value<ViewLabel::LabelType>(), ViewLabel::LabelFileLink);
        // Three settings but two changes: the name sets 9, the number 9 sets the same again and is
        // silent, then 6 is new. The toolkit's call emits the signal just as the property does.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes[1][0].value<ViewLabel::LabelType>(), ViewLabel::LabelFileLink);
        QCOMPARE(label.palette().color(label.foregroundRole()), QColor(106, 186, 253));
    }

    // The Qt-style calls beside the toolkit's: one change signal per change, none for the same value.
    void qtStyleSettersSignalOncePerChange()
    {
        ViewLabel label(nullptr, QRect(0, 0, 200, 30), "One");
        QSignalSpy tags(&label, &ViewLabel::senderTagChanged);
        QSignalSpy texts(&label, &ViewLabel::textChanged);
        label.setSenderTag(5);
        label.setSenderTag(5);
        QCOMPARE(label.senderTag, 5u);
        QVERIFY(label.setProperty("senderTag", 6u));
        // One signal for 5 and one for 6; the repeated 5 gives none.
        QCOMPARE(tags.size(), 2);
        label.setText("Two");
        label.setText("Two");
        label.set_text("Three");  // the toolkit's call reports the change too
        label.set_text("Three");
        // One signal for Two and one for Three, whichever of the two setters was used. The text
        // given to the constructor is not counted, as the spy came later.
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[1][0].toString(), QStringLiteral("Three"));
        QCOMPARE(label.property("text").toString(), QStringLiteral("Three"));

        ViewBtnText button(nullptr, QRect(0, 0, 80, 25), "OK");
        QSignalSpy buttonTags(&button, &ViewBtnText::senderTagChanged);
        // The button declares a senderTag of its own that hides the label's, so each has its own
        // signal and must be watched through its own class.
        QSignalSpy labelTags(&button, &ViewLabel::senderTagChanged);
        QSignalSpy normal(&button, &ViewBtnText::colorNormalChanged);
        QSignalSpy hover(&button, &ViewBtnText::colorHoverChanged);
        QVERIFY(button.setProperty("senderTag", 2u));  // the button's own tag, not the label's
        QCOMPARE(button.senderTag, 2u);
        QCOMPARE(button.ViewLabel::senderTag, 0u);
        // Setting the normal colour must reach the palette at once, not at the next enter or
        // leave.
        QVERIFY(button.setProperty("colorNormal", QColor(1, 2, 3)));
        QCOMPARE(button.palette().color(button.backgroundRole()), QColor(1, 2, 3));
        button.setColorHover(QColor(4, 5, 6));
        button.set_default_colors();
        // The second call finds the defaults already in place and must emit nothing. Each colour
        // thus has two changes: the one set by hand and the return to the default.
        button.set_default_colors();
        QCOMPARE(buttonTags.size(), 1);
        QCOMPARE(labelTags.size(), 0);
        QCOMPARE(normal.size(), 2);
        QCOMPARE(hover.size(), 2);
        QCOMPARE(button.colorHover, QColor(0x45, 0x58, 0x6A));
    }

    // uic writes a form's properties in the file's order: either order ends in the same label.
    void propertiesInEitherOrder()
    {
        ViewLabel typeFirst;
        typeFirst.setLabelType(ViewLabel::LabelBold);
        typeFirst.setText("Render queue");
        ViewLabel textFirst;
        textFirst.setText("Render queue");
        textFirst.setLabelType(ViewLabel::LabelBold);
        // The text must survive a later change of type, and the type's font must survive a later
        // change of text.
        for (const ViewLabel* label : {&typeFirst, &textFirst}) {
            QCOMPARE(label->text(), QStringLiteral("Render queue"));
            QCOMPARE(label->fullText, QStringLiteral("Render queue"));
            QCOMPARE(QFontInfo(label->font()).styleName(), QStringLiteral("Bold"));
        }
        // The size hint depends on both font and text, so equal hints show that neither order
        // leaves a stale measurement behind.
        QCOMPARE(typeFirst.sizeHint(), textFirst.sizeHint());
    }

    void textGivenThroughQLabel_data()
    {
        // The enum travels as a plain int, a type Qt Test already knows, and is cast back in the
        // test.
        QTest::addColumn<int>("call");
        QTest::addColumn<bool>("eliding");
        QTest::addColumn<QString>("given");
        const QString longText = QStringLiteral("BEGIN-") + QString(60, 'x') + QStringLiteral("-END");
        QTest::newRow("setText") << int(QLabelCall::SetText) << false << "Given around the label";
        QTest::newRow("setNum") << int(QLabelCall::SetNum) << false << "42";
        QTest::newRow("clear") << int(QLabelCall::Clear) << false << "";
        QTest::newRow("setText, eliding") << int(QLabelCall::SetText) << true << longText;
    }

    // QLabel's own calls are not virtual: the label takes their text in as its whole text, at once
    // for its own reads and by its next event for fullText.
    void textGivenThroughQLabel()
    {
        QFETCH(int, call);
        QFETCH(bool, eliding);
        QFETCH(QString, given);
        ViewLabel label(nullptr, QRect(0, 0, 120, 30), QString(), 1);
        if (eliding)
            label.set_elide_middle();
        // Set before the spy is attached, so that the signal counted below comes from the QLabel
        // call alone.
        label.set_text("Before");
        QSignalSpy texts(&label, &ViewLabel::textChanged);
        // The call is resolved by the pointer's type, so going through QLabel bypasses the setter
        // of the same name in ViewLabel.
        QLabel* base = &label;
        switch (QLabelCall(call)) {
        case QLabelCall::SetText:
            base->setText(given);
            break;
        case QLabelCall::SetNum:
            base->setNum(42);
            break;
        case QLabelCall::Clear:
            base->clear();
            break;
        }
        // No event has been delivered since the call, so these reads must notice the new text by
        // themselves.
        QCOMPARE(label.property("text").toString(), given);
        QCOMPARE(label.wholeText(), given);
        // A label given the same text in its constructor supplies the expected size hint, so a
        // hint kept from the earlier text would be noticed.
        ViewLabel same(nullptr, QRect(0, 0, 120, 30), given, 1);
        QCOMPARE(label.sizeHint(), same.sizeHint());

        label.grab();  // any event
        QCOMPARE(label.fullText, given);
        // The text is taken in once: the reads above, which already gave the new text, must not
        // lead to a second signal.
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts[0][0].toString(), given);
        if (eliding) {
            QVERIFY(label.text().contains(QChar(0x2026)));
            QVERIFY(label.text().endsWith("END"));
            // While the text is shortened the tooltip offers the whole of it; once the label is
            // wide enough, the tooltip has to go.
            QCOMPARE(label.toolTip(), given);
            label.show();
            label.resize(2000, 30);
            QCOMPARE(label.text(), given);
            QVERIFY(label.toolTip().isEmpty());
        } else {
            QCOMPARE(label.text(), given);
        }
        QCOMPARE(label.fullText, given);
        // Resizing changes the visible part but not the whole text, so it must not count as a text
        // change.
        QCOMPARE(texts.size(), 1);
    }

    void qtDisabledLooksAndActsAsDisabled_data()
    {
        QTest::addColumn<bool>("button");
        QTest::addColumn<bool>("throughParent");
        QTest::newRow("label") << false << false;
        QTest::newRow("label in a disabled parent") << false << true;
        QTest::newRow("text button") << true << false;
        QTest::newRow("text button in a disabled parent") << true << true;
    }

    // setEnabled(false) is the toolkit's disable() as the user sees it; disable() itself leaves Qt's flag alone.
    void qtDisabledLooksAndActsAsDisabled()
    {
        // One body covers four rows: a label or a text button, switched off directly or through
        // its parent.
        QFETCH(bool, button);
        QFETCH(bool, throughParent);
        Panel panel(button);
        ViewLabel* label = panel.label;
        QSignalSpy clicks(label, &ViewLabel::ViewLabel_Clic);
        const QImage enabledLook = panel.shot();
        label->disable();
        // Two separate flags are at work: disable() clears the toolkit's and leaves Qt's set,
        // while is_enabled() is true only when both allow it.
        QVERIFY(label->isEnabled());
        const QImage disabledLook = panel.shot();
        QVERIFY(disabledLook != enabledLook);
        label->enable();

        // Qt passes the disabled state of a parent on to its children, so switching the parent
        // must have the same effect as switching the label.
        QWidget* switched = throughParent ? static_cast<QWidget*>(&panel.parent) : label;
        switched->setEnabled(false);
        QVERIFY(!label->is_enabled());
        // The toolkit's own flag is untouched by Qt's, so that enabling in Qt later does not have
        // to guess what it was.
        QVERIFY(label->enabled);
        QCOMPARE(panel.shot(), disabledLook);
        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(panel.parent.presses, 0);
        if (button) {
            send_enter(label);
            // A disabled button must not light up under the pointer: the background stays at the
            // normal colour, not the hover one.
            QCOMPARE(label->palette().color(label->backgroundRole()), QColor(0x23, 0x2D, 0x36));
            // Undoes the enter, so that the picture taken after enabling is not one of a hovered
            // button.
            send_leave(label);
        }

        switched->setEnabled(true);
        QVERIFY(label->is_enabled());
        // Compared with the picture taken at the start, so nothing of either kind of disabling may
        // remain visible.
        QCOMPARE(panel.shot(), enabledLook);
        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(clicks.size(), 1);
    }

    // Qt's enabling gives back the opacity Qt's disabling found (a checkbox dims its label when
    // unchecked), unless a later call set another; the toolkit's flag still counts meanwhile.
    void qtEnablingGivesBackTheOpacityItFound()
    {
        QWidget parent;
        auto* label = new ViewLabel(&parent, QRect(0, 0, 100, 30), "Loop", 8);
        label->set_opacity(0.6f);
        // The label was at 0.6 before Qt disabled it, so it must return to 0.6 and not to full
        // opacity.
        parent.setEnabled(false);
        parent.setEnabled(true);
        QCOMPARE(label->opacity(), 0.6f);

        label->set_opacity(1.0f);
        parent.setEnabled(false);
        QCOMPARE(label->opacity(), 0.6f);
        // Called while Qt already holds the label disabled. When the parent is enabled again, the
        // toolkit's flag is still off, so the label stays dimmed and does not go back to the 1.0
        // it had.
        label->disable();
        parent.setEnabled(true);
        QCOMPARE(label->opacity(), 0.6f);
        QVERIFY(!label->is_enabled());

        parent.setEnabled(false);
        // The reverse order: the toolkit's flag is on again but Qt's is still off, so full opacity
        // has to wait until the parent is enabled.
        label->enable();
        QCOMPARE(label->opacity(), 0.6f);  // Qt keeps it disabled
        QVERIFY(!label->is_enabled());
        parent.setEnabled(true);
        QCOMPARE(label->opacity(), 1.0f);
        QVERIFY(label->is_enabled());

        // Made inside a disabled parent, it starts disabled.
        parent.setEnabled(false);
        auto* late = new ViewLabel(&parent, QRect(0, 0, 100, 30), "Late", 8);
        QVERIFY(!late->is_enabled());
        QCOMPARE(late->opacity(), 0.6f);
        parent.setEnabled(true);
        // A label created disabled has no earlier dimming to return to, so it comes up fully
        // opaque.
        QCOMPARE(late->opacity(), 1.0f);
    }

    // Made with a parent alone and placed by a layout, a label and a button show their whole text.
    void parentAloneInALayout()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* label = new ViewLabel(&window);
        auto* button = new ViewBtnText(&window);
        layout->addWidget(label);
        layout->addWidget(button);
        label->setText("A caption of some length");
        button->setText("Apply to all");
        window.show();
        // The layout hands out its sizes when the window is shown, so the widths and heights mean
        // nothing before this.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (ViewLabel* widget : {label, static_cast<ViewLabel*>(button)}) {
            QVERIFY(widget->width() >= widget->sizeHint().width());
            QVERIFY(widget->height() >= widget->sizeHint().height());
            // Strictly wider than the text itself, so the last letter does not touch the edge.
            QVERIFY(widget->width() > widget->fontMetrics().horizontalAdvance(widget->text()));
        }
        // The label may be given more room than it asks for, but the button must get exactly its
        // size hint and not be stretched by the layout.
        QCOMPARE(button->size(), button->sizeHint());
    }

    // A Designer form compiled by uic comes up as the file set it, read back through the getters.
    void designerFormThroughUic()
    {
        QWidget form;
        Ui::FoundationForm ui;
        // Creates the widgets as children of form and stores pointers to them in ui, so form must
        // outlive each use of ui.
        ui.setupUi(&form);
        QCOMPARE(ui.title->text(), QStringLiteral("Render queue"));
        QCOMPARE(ui.title->labelType(), ViewLabel::LabelAppName);
        QCOMPARE(QFontInfo(ui.title->font()).pointSize(), 20);
        QCOMPARE(ui.title->senderTag, 7u);
        QCOMPARE(ui.caption->wholeText(), QStringLiteral("Written after its type"));
        QCOMPARE(ui.caption->palette().color(ui.caption->foregroundRole()), QColor(106, 186, 253));
        QCOMPARE(ui.apply->senderTag, 2u);
        // The form's tag belongs to the button's own property; the label's tag that it hides stays
        // at 0.
        QCOMPARE(ui.apply->ViewLabel::senderTag, 0u);
        QCOMPARE(ui.apply->palette().color(ui.apply->backgroundRole()), QColor(35, 45, 54));
        QCOMPARE(ui.apply->colorHover, QColor(69, 88, 106));
        QCOMPARE(ui.play->senderTag, 3u);
        QCOMPARE(ui.play->pressStyle, 1);
        QCOMPARE(ui.notes->senderTag, 4u);
        QVERIFY(ui.notes->editOnClic);
        QCOMPARE(ui.notes->toPlainText(), QStringLiteral("Notes"));
        QCOMPARE(ui.site->senderTag, 5u);
        QCOMPARE(ui.site->path, QStringLiteral("https://ostrevane.org/docs"));
        QCOMPARE(ui.site->label->fullText, QStringLiteral("docs"));  // a link of type 0 shows the name
    }
};

// Supplies a main function with a QApplication, which the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestViewLabel)
#include "tst_ViewLabel.moc"
