/*
 * Checks that switching the application's language changes the texts of widgets and dialogs that
 * are already open, as well as of those built afterwards. The toolkit's catalogue lookup is tested
 * alone first. Then one set of live windows is sampled in French and again in English, and finally
 * the gallery's content panel must be replaced without losing its page or log. The installed
 * language is state shared by the whole process, so it is put back to English after each test.
 * Texts are read only after pending events have run, since open widgets learn of a change through
 * events.
 */
#include "AppStartup.h"
#include "AppTranslations.h"
#include "ContentPanel.h"
#include "DialogLogs.h"
#include "DialogModalSingleTaskIndeterminateTime.h"
#include "DialogSimpleMsg.h"
#include "MainWindow.h"
#include "ToolkitTranslations.h"
#include "ViewBtnMuteSolo.h"
#include "ViewBtnText.h"
#include "ViewChooseFolder.h"
#include "ViewDragAndDropFilesList.h"
#include "ViewEditableTimeSpendTotal.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QtTest>
#include <memory>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale french(QLocale::French, QLocale::France);

// Keeps menu order and gives one entry per action, so an added, missing or reordered action makes
// a comparison fail, and a separator without text would count as an empty string.
QStringList action_texts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// Right-presses the list's empty area and returns the texts of the context menu that opens.
QStringList file_list_menu_texts(ViewDragAndDropFilesList* list)
{
    QStringList texts;
    // Queued before the click because the popup is handled while mouseRelease is still running:
    // the callback fires in the menu's own event loop, reads the texts and closes the menu so that
    // the call can return. Without the close, the test would hang there.
    QTimer::singleShot(0, [&texts] {
        // With no popup menu active, the list stays empty and the caller's comparison fails.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            texts = action_texts(menu);
            menu->close();
        }
    });
    // Takes the last pixel row, such as y = 149 for a height of 150, to stay clear of entries at
    // the top.
    QTest::mouseRelease(list->contentWidget, Qt::RightButton, Qt::NoModifier, QPoint(50, list->contentWidget->height() - 1));
    return texts;
}

// Searches nested children too, so a button inside a layout container is found as well.
QStringList row_button_texts(QWidget* dialog)
{
    QStringList texts;
    for (const ViewBtnText* button : dialog->findChildren<ViewBtnText*>())
        texts << button->text();
    return texts;
}

// The texts that tell which language a window and a few of the toolkit's widgets speak.
struct Sample
{
    QStringList menu;
    QString chooserButton;
    QStringList fileListMenu;
    QStringList timeModes;
    QStringList dialogButtons;
    QString accessibleDescription;
    // Comes from Qt's own catalogue, so it shows whether Qt's strings switch along with the
    // application's.
    QString qtCancel;
};

}  // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { configure_application(*qApp); }
    // Runs after every test function and every data row, even a failed one, so French can't leak
    // into the next.
    void cleanup() { AppTranslations::install(english); }

    void installTellsWhetherTheToolkitSpeaksTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("found");
        QTest::newRow("French of France") << french << true;
        // No exact match is needed: fr_CA must still give "Choisir".
        QTest::newRow("French of Canada, by its language") << QLocale(QLocale::French, QLocale::Canada) << true;
        QTest::newRow("English needs none") << english << false;
        QTest::newRow("German has none") << QLocale(QLocale::German, QLocale::Germany) << false;
    }

    void installTellsWhetherTheToolkitSpeaksTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, found);
        // Installed before the chooser exists, so this covers texts picked at construction;
        // openWindowsFollowTheLanguage covers widgets that are already built.
        QCOMPARE(ToolkitTranslations::install(locale), found);
        // A language without a catalogue leaves English, not the previous language.
        ViewChooseFolder chooser(nullptr, QRect(0, 0, 200, 50), QStringLiteral("Output"));
        QCOMPARE(chooser.choose_button()->text(), found ? QStringLiteral("Choisir") : QStringLiteral("Choose"));
    }

    void openWindowsFollowTheLanguage()
    {
        MainWindow window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window owns these four widgets and deletes them when it goes out of scope.
        auto* chooser = new ViewChooseFolder(&window, QRect(10, 100, 200, 50), QStringLiteral("Output"));
        auto* list = new ViewDragAndDropFilesList(&window, QRect(10, 200, 300, 150));
        auto* time = new ViewEditableTimeSpendTotal(&window, QRect(10, 360, 300, 26));
        auto* mute = new ViewBtnMuteSolo(&window, QRect(0, 0, 20, 20), 1, 0);
        for (QWidget* w : {static_cast<QWidget*>(chooser), static_cast<QWidget*>(list), static_cast<QWidget*>(time),
                           static_cast<QWidget*>(mute)})
            w->show();

        // Dialogs already open when the language changes.
        DialogSimpleMsg message(nullptr, QStringLiteral("x"));
        DialogLogs log(nullptr, QStringLiteral("x"), {});
        DialogModalSingleTaskIndeterminateTime working(nullptr, QStringLiteral("x"));

        const auto sample = [&] {
            Sample s;
            // Delivers language-change events still in the queue; without this, the widgets could
            // be read with their old texts.
            QCoreApplication::processEvents();
            s.menu = QStringList{window.fileMenu->title()} + action_texts(window.fileMenu);
            s.chooserButton = chooser->choose_button()->text();
            s.fileListMenu = file_list_menu_texts(list);
            // The caller owns the menu returned here, so it is freed after each sample.
            std::unique_ptr<QMenu> modes(time->create_context_menu());
            s.timeModes = action_texts(modes.get());
            // The order message, log, working fixes the expected list: "OK", "Fermer",
            // "Interrompre" in French.
            s.dialogButtons = row_button_texts(&message) + row_button_texts(&log) + row_button_texts(&working);
            s.accessibleDescription = QAccessible::queryAccessibleInterface(mute)->text(QAccessible::Description);
            s.qtCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
            return s;
        };

        QVERIFY(AppTranslations::install(french));
        const Sample fr = sample();
        QCOMPARE(fr.menu, QStringList({"&Fichier", "À propos d’Ostrevane", "Quitter"}));
        QCOMPARE(fr.chooserButton, QString("Choisir"));
        QCOMPARE(fr.fileListMenu, QStringList({"Retirer", "Tout retirer"}));
        QCOMPARE(fr.timeModes, QStringList({"HH:MM:SS:II", "Timecode", "HH:MM:SS.mmm", "Images"}));
        QCOMPARE(fr.dialogButtons, QStringList({"OK", "Fermer", "Interrompre"}));
        QCOMPARE(fr.accessibleDescription, QString("Couper le canal 1"));
        QCOMPARE(fr.qtCancel, QString("Annuler"));

        // False means only that no catalogue was loaded; the switch still takes effect, as the
        // English sample then shows.
        QVERIFY(!AppTranslations::install(english));
        const Sample en = sample();
        QCOMPARE(en.menu, QStringList({"&File", "About Ostrevane", "Quit"}));
        QCOMPARE(en.chooserButton, QString("Choose"));
        QCOMPARE(en.fileListMenu, QStringList({"Remove", "Clear All"}));
        QCOMPARE(en.timeModes, QStringList({"HH:MM:SS:FF", "Timecode", "HH:MM:SS.Mill", "Frames"}));
        QCOMPARE(en.dialogButtons, QStringList({"Ok", "Close", "Abort"}));
        QCOMPARE(en.accessibleDescription, QString("Mute channel 1"));
        QCOMPARE(en.qtCancel, QString("Cancel"));
    }

    void theGalleryIsRebuiltInTheNewLanguageWithItsLog()
    {
        MainWindow window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.contentPanel->show_page(3);
        window.contentPanel->eventLines << QStringLiteral("a line before");
        // Must be listening before the install, or an immediate replacement would go uncounted.
        QSignalSpy replaced(&window, &MainWindow::content_panel_replaced);

        AppTranslations::install(french);
        QTRY_COMPARE(replaced.count(), 1);  // once for all the catalogues swapped
        // Read again from the window only after the signal, because the panel used above has been
        // replaced.
        ContentPanel* panel = window.contentPanel;
        QCOMPARE(panel->current_page(), 3);
        QCOMPARE(panel->eventLines, QStringList({"a line before"}));
        QCOMPARE(panel->fullLogButton->text(), QString("Journal"));
    }
};

// Creates the QApplication before any test runs, which the widgets and qApp in initTestCase need.
QTEST_MAIN(TestTranslations)
#include "tst_Translations.moc"
