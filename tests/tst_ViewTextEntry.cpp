/*
 * Checks the themed line edit ViewTextEntry: its colours and drawing, how an edit ends, which
 * clicks it reports, and how it behaves when disabled. All tests share one window, while init
 * makes a fresh entry with tag 5 in it before each test or data row and cleanup deletes it again.
 * Signals carry that tag, and spies made just before an action count them. A test that changes the
 * window itself must put it back, since the next one uses the same window.
 */
#include "Theme.h"
#include "ViewTextEntry.h"

#include <QFontInfo>
#include <QtTest>

class TestViewTextEntry : public QObject
{
    Q_OBJECT

private:
    QWidget window;
    ViewTextEntry* entry = nullptr;

private slots:
    void init()
    {
        window.resize(300, 100);
        entry = new ViewTextEntry(&window, QRect(10, 10, 200, 25));
        entry->senderTag = 5;
        entry->show();
        window.show();
        // Focus tests depend on this: hasFocus() stays false as long as the window isn't active.
        activate_window();
    }

    void cleanup()
    {
        // The window outlives the test, so without this each test would leave its entry behind as
        // another child.
        delete entry;
        entry = nullptr;
    }

    void looksThemed()
    {
        QCOMPARE(entry->geometry(), QRect(10, 10, 200, 25));
        QVERIFY(!entry->hasFrame());
        QCOMPARE(QFontInfo(entry->font()).family(), QStringLiteral("Roboto"));
        QCOMPARE(entry->font().pointSize(), 10);
        QCOMPARE(entry->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::white));
    }

    // Entries made one after another under parents of different palettes each keep their own
    // parent's other colours and take the themed ones, whatever was made before them.
    void themedOverEachParentsPalette()
    {
        QWidget plain;
        QWidget tinted;
        QPalette tint = tinted.palette();
        // ButtonText is a role the entry must take over from its parent, while Window is one it
        // must replace with the panel colour.
        tint.setColor(QPalette::ButtonText, QColor(0x12, 0x34, 0x56));
        tint.setColor(QPalette::Window, QColor(0x65, 0x43, 0x21));
        tinted.setPalette(tint);
        // In the second round each parent comes up again after the other has been used, so a
        // palette kept from an earlier entry would show as a wrong ButtonText.
        for (int round = 0; round < 2; ++round) {
            for (QWidget* parent : {&plain, &tinted}) {
                // Owned by `parent` and destroyed with it at the end of the test.
                auto* made = new ViewTextEntry(parent);
                const QPalette p = made->palette();
                QVERIFY(made->autoFillBackground());
                QCOMPARE(p.color(QPalette::Inactive, QPalette::Base), Theme::panel());
                QCOMPARE(p.color(QPalette::Disabled, QPalette::Window), Theme::panel());
                QCOMPARE(p.color(QPalette::Active, QPalette::Highlight), QColor(0xA9, 0xA9, 0xA9));
                QCOMPARE(p.color(QPalette::Disabled, QPalette::Text), QColor(Qt::white));
                QCOMPARE(p.color(QPalette::ButtonText), parent->palette().color(QPalette::ButtonText));
                QCOMPARE(made->testAttribute(Qt::WA_SetPalette), true);
            }
        }
    }

    // The entry carries no style sheet of its own, yet draws exactly as a frameless line edit under
    // the text-entry sheet, in every state the user sees.
    void drawsAsTheTextEntrySheet_data()
    {
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("plain") << false << false << false << true;
        QTest::newRow("centred") << true << false << false << true;
        QTest::newRow("selection, no focus") << false << false << true << true;
        QTest::newRow("selection, focus") << false << true << true << true;
        QTest::newRow("cursor") << false << true << false << true;
        QTest::newRow("disabled") << false << false << false << false;
    }

    void drawsAsTheTextEntrySheet()
    {
        QFETCH(bool, centred);
        QFETCH(bool, focused);
        QFETCH(bool, selected);
        QFETCH(bool, enabled);
        QCOMPARE(entry->styleSheet(), QString());
        ViewTextEntry reference(&window, QRect(10, 50, 200, 25));
        // Clears the margins and palette the entry set up for itself, so that the reference gets
        // its look from the sheet and the text colour given below.
        reference.setTextMargins(0, 0, 0, 0);
        reference.setPalette(QPalette());
        reference.setStyleSheet(QString::fromLatin1(Theme::textEntryStyleSheet));
        Theme::set_palette_color(&reference, QPalette::Text, Theme::text());
        reference.show();
        // Puts a field into the state of the data row and captures it. The two are captured one
        // after the other because only one widget can hold the focus at a time. Enabling or
        // disabling comes last, since a disabled widget can't take the focus.
        const auto shot = [&](ViewTextEntry* field) {
            field->setText(QStringLiteral("Frame 1920 gjq"));
            if (centred)
                field->align_center();
            if (focused)
                field->setFocus();
            if (selected)
                field->setSelection(2, 6);
            else
                field->setCursorPosition(4);
            field->setEnabled(enabled);
            // One common format without alpha, so the comparison is about the visible pixels.
            return field->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage ours = shot(entry);
        const QImage expected = shot(&reference);
        QCOMPARE(ours, expected);
    }

    void returnEndsTheEditOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    }

    void returnEndsTheEditOnce()
    {
        QFETCH(int, key);
        entry->set_focus();
        QVERIFY(entry->hasFocus());
        QSignalSpy ended(entry, &ViewTextEntry::end_text_edit);
        QSignalSpy endEdit(entry, &ViewTextEntry::ViewTextEntry_EndEdit);
        QSignalSpy returned(entry, &QLineEdit::returnPressed);
        QStringList order;
        connect(entry, &ViewTextEntry::end_text_edit, this, [&] { order << "end_text_edit"; });
        connect(entry, &ViewTextEntry::ViewTextEntry_EndEdit, this, [&] { order << "EndEdit"; });
        QTest::keyClick(entry, Qt::Key(key));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended[0][0].toUInt(), 5u);
        // Losing the focus also ends an edit, and Return takes the focus away, so a count of 1
        // shows that the key and the focus loss together report a single end.
        QCOMPARE(endEdit.size(), 1);
        QCOMPARE(endEdit[0][0].toUInt(), 5u);
        // QLineEdit's own signal stays silent, so code that waits for returnPressed hears nothing
        // from this entry.
        QCOMPARE(returned.size(), 0);
        QCOMPARE(order, (QStringList{"end_text_edit", "EndEdit"}));
        QVERIFY(!entry->hasFocus());
    }

    void clearingFocusFromCodeEndsTheEdit()
    {
        entry->set_focus();
        QSignalSpy endEdit(entry, &ViewTextEntry::ViewTextEntry_EndEdit);
        // No key is involved here: the loss of focus alone reports the end.
        entry->clearFocus();
        QCOMPARE(endEdit.size(), 1);
    }

    void pressReportsModifiersUnlessSwitchedOff()
    {
        QSignalSpy clicks(entry, &ViewTextEntry::ViewTextEntry_Clic);
        QTest::mouseClick(entry, Qt::LeftButton, Qt::AltModifier, QPoint(20, 10));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks[0][0].toUInt(), 5u);
        QVERIFY(clicks[0][1].value<Qt::KeyboardModifiers>() & Qt::AltModifier);

        entry->set_click_reporting(false);
        QTest::mouseClick(entry, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QCOMPARE(clicks.size(), 1);
    }

    void qtSettersSignalOncePerChange()
    {
        QSignalSpy tag(entry, &ViewTextEntry::senderTagChanged);
        QSignalSpy reporting(entry, &ViewTextEntry::clickReportingChanged);
        // The second pass sets the same values again and must add no signal.
        for (int twice = 0; twice < 2; ++twice) {
            // setProperty returns false for a name that isn't a declared property, so these checks
            // also cover the declarations.
            QVERIFY(entry->setProperty("senderTag", 9u));
            QVERIFY(entry->setProperty("clickReporting", false));
        }
        QCOMPARE(tag.size(), 1);
        QCOMPARE(tag[0][0].toUInt(), 9u);
        QCOMPARE(reporting.size(), 1);
        QCOMPARE(reporting[0][0].toBool(), false);
        // The plain setter announces a change just as the property does, which brings the count to
        // 2.
        entry->set_click_reporting(true);
        QCOMPARE(reporting.size(), 2);
        QCOMPARE(entry->clickReporting, true);
    }

    // Disabled the Qt way, on itself or through its window, the entry takes no press, no focus
    // and no typing, and so reports nothing.
    void qtDisabledEntryTakesNoInput_data()
    {
        QTest::addColumn<bool>("throughParent");
        QTest::newRow("itself") << false;
        QTest::newRow("through its parent") << true;
    }
    void qtDisabledEntryTakesNoInput()
    {
        QFETCH(bool, throughParent);
        entry->setText(QStringLiteral("kept"));
        (throughParent ? static_cast<QWidget*>(&window) : entry)->setEnabled(false);
        QSignalSpy clicks(entry, &ViewTextEntry::ViewTextEntry_Clic);
        QSignalSpy endEdit(entry, &ViewTextEntry::ViewTextEntry_EndEdit);
        QTest::mouseClick(entry, Qt::LeftButton, Qt::AltModifier, QPoint(20, 10));
        // A disabled widget refuses the focus, so no edit begins and Return has none to end.
        entry->set_focus();
        QTest::keyClicks(entry, "typed");
        QTest::keyClick(entry, Qt::Key_Return);
        QVERIFY(!entry->hasFocus());
        QCOMPARE(entry->text(), QStringLiteral("kept"));
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(endEdit.size(), 0);
        // The window is shared with the other tests and has to be enabled again. The entry needs
        // its own call, because enabling a parent doesn't undo a disable made on the child itself.
        window.setEnabled(true);
        entry->setEnabled(true);
        // The same click is reported now, which shows that the earlier silence came from the
        // disabled state.
        QTest::mouseClick(entry, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QCOMPARE(clicks.size(), 1);
    }

private:
    void activate_window()
    {
        // The window system grants activation asynchronously, so the request is followed by a
        // wait.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

QTEST_MAIN(TestViewTextEntry)
#include "tst_ViewTextEntry.moc"
