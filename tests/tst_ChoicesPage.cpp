/*
 * Drives a ChoicesPage with synthetic mouse and key events and checks both the controls and the
 * lines the page logs. Every test builds its own PageFixture, so no state passes between them. The
 * usual path is to press a label, find the menu among the window's children, pick a row by its
 * text and compare the result. A closed menu is only hidden at first, so deferred deletes must be
 * run before checking that it is gone.
 */
#include "ChoicesPage.h"
#include "DataItemMenu.h"
#include "DataSourceSubMenu.h"
#include "ViewCombobox.h"
#include "ViewCombobox2.h"
#include "ViewItemMenu.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"
#include "ViewParamsColor.h"

#include <QtTest>

namespace {

// The page inside a window, away from the window's corner, as in the application.
struct PageFixture
{
    // The page sits 60 pixels down, so page and window coordinates differ and a position mapped to
    // the wrong one shows up. The log is connected before any input is sent.
    PageFixture()
    {
        window.resize(800, 600);
        page = new ChoicesPage(&window);
        page->setGeometry(0, 60, 800, 500);
        QObject::connect(page, &GalleryPage::event_logged, [this](const QString& line) { log << line; });
        window.show();
        rate = page->findChild<ViewCombobox*>();
        codec = page->findChild<ViewCombobox2*>();
    }

    // Searches afresh on each call; a hidden menu is still found until its deferred delete has
    // run.
    ViewItemsSubMenu* menu() const { return window.findChild<ViewItemsSubMenu*>(); }

    // Needs an open menu, and returns null when no row has exactly this text.
    ViewItemMenu* row(const QString& text) const
    {
        for (ViewItemMenu* row : menu()->rows)
            if (row->label->text() == text)
                return row;
        return nullptr;
    }

    QWidget window;
    ChoicesPage* page = nullptr;
    ViewCombobox* rate = nullptr;
    ViewCombobox2* codec = nullptr;
    QStringList log;
};

void press(QWidget* widget, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(widget, Qt::LeftButton, modifiers, QPoint(5, 5));
}

// The event goes to the menu with the same local position for any row; only the global position
// tells which row is meant.
void hover(ViewItemsSubMenu* menu, QWidget* row)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), row->mapToGlobal(QPoint(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &move);
}

// Control does not return to an event loop inside a test, so objects released with deleteLater()
// would otherwise stay alive.
void let_deferred_deletes_run()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class TestChoicesPage : public QObject
{
    Q_OBJECT

private slots:
    void comboMenuOpensOverTheWindowAndAppliesTheChoice()
    {
        PageFixture fixture;
        QCOMPARE(fixture.rate->label->text(), QStringLiteral("25"));
        press(fixture.rate->label);
        ViewItemsSubMenu* menu = fixture.menu();
        QVERIFY(menu);
        QCOMPARE(menu->geometry(), fixture.window.rect());
        // The current entry ("25", index 2) lies on the combo box.
        const QRect comboInWindow(fixture.rate->mapTo(&fixture.window, QPoint(0, 0)), fixture.rate->size());
        // Row positions are relative to the menu, which covers the window exactly, so they compare
        // directly with window coordinates.
        QCOMPARE(fixture.row("25")->geometry().topLeft(), comboInWindow.topLeft());

        press(fixture.row("29.97")->label);
        QCOMPARE(fixture.rate->currentIndex, 3);
        QCOMPARE(fixture.rate->label->text(), QStringLiteral("29.97"));
        QVERIFY(menu->isHidden());
        let_deferred_deletes_run();
        QVERIFY(!fixture.menu());
        QCOMPARE(fixture.log, (QStringList{"ViewCombobox_Clic tag=1 flags=0", "viewItemsSubMenuClose tag=1 index=3 section=0"}));
    }

    void submenuChoiceAndCancel()
    {
        PageFixture fixture;
        press(fixture.rate->label);
        ViewItemsSubMenu* menu = fixture.menu();
        // Hovering adds the submenu's rows to the same list, which is why "50" can then be found.
        hover(menu, fixture.row("More rates"));
        press(fixture.row("50")->label);
        let_deferred_deletes_run();
        QCOMPARE(fixture.rate->currentIndex, 5);
        QCOMPARE(fixture.rate->label->text(), QStringLiteral("50"));
        QVERIFY(fixture.rate->dataSource->get_item(5)->submenu->get_item(1)->checked);

        press(fixture.rate->label);
        QVERIFY(fixture.row("50")->checkMark);
        QTest::keyClick(fixture.menu(), Qt::Key_Escape);
        let_deferred_deletes_run();
        QVERIFY(!fixture.menu());
        QCOMPARE(fixture.rate->label->text(), QStringLiteral("50"));
        QCOMPARE(fixture.log.last(), QStringLiteral("viewItemsSubMenuCancel tag=1"));
    }

    void stepperComboAndSwatchReportToTheLog()
    {
        PageFixture fixture;
        press(fixture.codec->label, Qt::ControlModifier);
        QCOMPARE(fixture.codec->label->text(), QStringLiteral("DNxHR"));
        QVERIFY(!fixture.menu());
        press(fixture.codec->label);
        QVERIFY(fixture.menu());
        QTest::keyClick(fixture.menu(), Qt::Key_Down);
        QTest::keyClick(fixture.menu(), Qt::Key_Return);
        QCOMPARE(fixture.codec->label->text(), QStringLiteral("H.264"));

        auto* swatch = fixture.page->findChild<ViewParamsColor*>();
        // An invalid colour stands for a cancelled chooser, so the white reported after the Alt
        // click cannot come from it.
        swatch->colorChooser = [](const QColor&, QWidget*) { return QColor(); };
        QTest::mouseRelease(swatch, Qt::LeftButton);  // cancelled: nothing to report
        QTest::mouseRelease(swatch, Qt::LeftButton, Qt::AltModifier);
        QCOMPARE(fixture.log, (QStringList{"ViewCombobox2_ValueChanged tag=2 index=3", "ViewCombobox2_Clic tag=2",
                                           "viewItemsSubMenuClose tag=2 index=0 section=0",
                                           "ViewParamsColor_ValueChanged tag=3 color=#ffffff"}));
    }

    void pageTakesAnOpenMenuWithIt()
    {
        PageFixture fixture;
        press(fixture.rate->label);
        QVERIFY(fixture.menu());
        // Deleting the page also removes it from the window's children, so the window does not
        // delete it again. The menu must vanish at once, without a flush.
        delete fixture.page;
        QVERIFY(!fixture.menu());
    }
};

QTEST_MAIN(TestChoicesPage)
#include "tst_ChoicesPage.moc"
