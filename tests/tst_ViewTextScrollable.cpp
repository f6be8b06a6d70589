/*
 * Exercises a text view that starts out read-only: each test builds its own, acts on it through
 * its methods or synthetic input, and compares the resulting text, cursor and signals. Three tests
 * are data-driven: Qt Test runs the function with the _data suffix first, then the test once per
 * row, where QFETCH reads that row's columns by name. The views live on the stack, so no state
 * passes from one row or test to the next. Only the click test shows its view and needs an active
 * window.
 */
#include "Theme.h"
#include "ViewTextScrollable.h"

#include <QFontInfo>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// One append_text call of a data row. Staying a plain aggregate lets the rows list their calls in
// braces.
struct Append
{
    QString text;
    bool newline;
};

}  // namespace

// addColumn and QFETCH carry values through the meta-type system, which must know this list type.
// The macro has to stand at global scope, outside the namespace.
Q_DECLARE_METATYPE(QList<Append>)

class TestViewTextScrollable : public QObject
{
    Q_OBJECT

private slots:
    void dark_read_only_look();
    void append_and_clear_data();
    void append_and_clear();
    void append_leaves_the_view_cursor_alone();
    void press_unlocks_editing_only_when_asked_data();
    void press_unlocks_editing_only_when_asked();
    void every_key_release_is_reported_data();
    void every_key_release_is_reported();
    void qt_style_setters_signal_once_per_change();
};

void TestViewTextScrollable::dark_read_only_look()
{
    ViewTextScrollable view(nullptr, QRect(5, 6, 300, 200));
    QCOMPARE(view.geometry(), QRect(5, 6, 300, 200));
    QVERIFY(view.isReadOnly());
    QCOMPARE(view.frameStyle(), 0);
    QVERIFY(view.autoFillBackground());
    // A palette holds separate colours per group, so colours set for the active group alone would
    // change once the view loses activation or is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(view.palette().color(group, QPalette::Base), QColor(35, 45, 54));
        QCOMPARE(view.palette().color(group, QPalette::Text), QColor(Qt::white));
    }
    // QFontInfo describes the font actually matched, not the one requested, so a substituted
    // family shows up here.
    const QFontInfo font(view.font());
    QCOMPARE(font.family(), QStringLiteral("Roboto"));
    QCOMPARE(font.pointSize(), 10);
    QVERIFY(!font.italic());
    // Only the vertical bar is themed.
    QCOMPARE(view.verticalScrollBar()->styleSheet(), QString::fromLatin1(Theme::scrollBarStyleSheet));
    QCOMPARE(view.horizontalScrollBar()->styleSheet(), QString());
    QCOMPARE(view.styleSheet(), QString());
}

void TestViewTextScrollable::append_and_clear_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<QList<Append>>("appends");
    QTest::addColumn<QString>("expected");

    // The break follows the text it is passed with: "first" with true gives "first\n", and
    // "second" with false ends the text without one.
    QTest::newRow("line break between") << QString() << false
                                        << QList<Append>{{"first", true}, {"second", false}} << "first\nsecond";
    QTest::newRow("no break without newline") << QString() << false
                                              << QList<Append>{{"ab", false}, {"cd", false}} << "abcd";
    QTest::newRow("after the existing text") << "old" << false << QList<Append>{{" new", true}} << "old new\n";
    QTest::newRow("clear then append") << "old\ntext" << true << QList<Append>{{"only", false}} << "only";
    // The empty list skips the append loop, so this row tests clearing by itself.
    QTest::newRow("clear alone") << "old" << true << QList<Append>{} << QString();
}

void TestViewTextScrollable::append_and_clear()
{
    QFETCH(QString, initial);
    QFETCH(bool, clearFirst);
    QFETCH(QList<Append>, appends);
    QFETCH(QString, expected);

    ViewTextScrollable view(nullptr, QRect(0, 0, 300, 200));
    view.setPlainText(initial);
    if (clearFirst)
        view.clear_text();
    for (const Append& append : appends)
        view.append_text(append.text, append.newline);
    QCOMPARE(view.toPlainText(), expected);
}

void TestViewTextScrollable::append_leaves_the_view_cursor_alone()
{
    ViewTextScrollable view(nullptr, QRect(0, 0, 300, 200));
    view.setPlainText(QStringLiteral("start"));
    QTextCursor cursor = view.textCursor();
    // Position 2 is inside "start", so a cursor that the append sends to either end is noticed.
    cursor.setPosition(2);
    // textCursor() returns a copy; the view's own cursor moves only when the copy is set back.
    view.setTextCursor(cursor);
    view.append_text(QStringLiteral(" and more"), true);
    QCOMPARE(view.textCursor().position(), 2);
    QCOMPARE(view.toPlainText(), QStringLiteral("start and more\n"));
}

void TestViewTextScrollable::press_unlocks_editing_only_when_asked_data()
{
    QTest::addColumn<bool>("editOnClic");
    QTest::newRow("edit on click off") << false;
    QTest::newRow("edit on click on") << true;
}

void TestViewTextScrollable::press_unlocks_editing_only_when_asked()
{
    QFETCH(bool, editOnClic);
    ViewTextScrollable view(nullptr, QRect(0, 0, 300, 200));
    view.editOnClic = editOnClic;
    view.setPlainText(QStringLiteral("hello world\nsecond line"));
    view.show();
    // A widget gets keyboard focus only in an active window, and the hasFocus() check below relies
    // on it.
    QVERIFY(QTest::qWaitForWindowActive(&view));
    // Drops focus gained on showing, so that hasFocus() below can only come from the click.
    view.clearFocus();

    // Right of the first line's end: the base handler would put the cursor at position 11.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(280, 8));
    QCOMPARE(view.isReadOnly(), !editOnClic);
    QCOMPARE(view.textCursor().position(), 0);
    QVERIFY(!view.textCursor().hasSelection());
    QVERIFY(view.hasFocus());

    // Once editable, typing goes on where the cursor stands.
    if (editOnClic) {
        QTest::keyClicks(&view, QStringLiteral(">"));
        QCOMPARE(view.toPlainText(), QStringLiteral(">hello world\nsecond line"));
    }
}

void TestViewTextScrollable::every_key_release_is_reported_data()
{
    QTest::addColumn<bool>("editable");
    QTest::newRow("editable") << true;
    QTest::newRow("read-only") << false;
}

void TestViewTextScrollable::every_key_release_is_reported()
{
    QFETCH(bool, editable);
    ViewTextScrollable view(nullptr, QRect(0, 0, 300, 200));
    view.senderTag = 17;
    view.set_editable(editable);
    QSignalSpy changed(&view, &ViewTextScrollable::ViewTextScrollable_textDidChange);

    QTest::keyClicks(&view, QStringLiteral("abc"));
    QTest::keyClick(&view, Qt::Key_Left);  // changes nothing, still reported

    // Three characters and the Left key make four releases; the read-only row expects the same
    // four although its text stays empty.
    QCOMPARE(changed.count(), 4);
    for (const QList<QVariant>& call : changed)
        QCOMPARE(call.first().toUInt(), 17u);
    QCOMPARE(view.toPlainText(), editable ? QStringLiteral("abc") : QString());
}

void TestViewTextScrollable::qt_style_setters_signal_once_per_change()
{
    ViewTextScrollable view;
    QSignalSpy tags(&view, &ViewTextScrollable::senderTagChanged);
    QSignalSpy unlocks(&view, &ViewTextScrollable::editOnClicChanged);
    view.setSenderTag(3);
    // The value is already 3, so this write through the property system must succeed without a
    // second signal.
    QVERIFY(view.setProperty("senderTag", 3u));
    QVERIFY(view.setProperty("editOnClic", true));
    view.setEditOnClic(true);
    QCOMPARE(view.senderTag, 3u);
    QVERIFY(view.editOnClic);
    QCOMPARE(tags.size(), 1);
    QCOMPARE(unlocks.size(), 1);
    QTest::mousePress(view.viewport(), Qt::LeftButton);
    QVERIFY(!view.isReadOnly());
}

QTEST_MAIN(TestViewTextScrollable)
#include "tst_ViewTextScrollable.moc"
