/*
 * These Qt tests switch the application's language at run time and check that widgets which
 * already exist show the new texts without losing their state. One test covers the toolkit's
 * catalogue lookup alone, one samples a window with several widgets and dialogs, and two drive the
 * gallery inside the main window. Installed translations are shared by the whole process, so
 * English is put back after each test. Text changes can arrive through the event loop, so the
 * tests process events or poll before they compare.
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
#include "LabelsPage.h"
#include "ListsPage.h"
#include "MediaPage.h"
#include "ViewCombobox.h"
#include "ViewItemsSubMenu.h"
#include "ValueEntryPage.h"
#include "ViewCheckbox.h"
#include "ViewLabel.h"
#include "ViewSpinBoxFloat.h"
#include "ViewSpinBoxInt.h"
#include "ViewTabAndContent.h"
#include "ViewTabBtn.h"
#include "ViewTextEntry.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QtTest>
#include <memory>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale french(QLocale::French, QLocale::France);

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
    // The texts are returned as soon as mouseRelease comes back, so the timer has to fire while
    // the menu is open. It is therefore queued before the release, and closing the menu lets that
    // call finish.
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            texts = action_texts(menu);
            menu->close();
        }
    });
    // The last pixel row of the content is used so that the click lands below the entries.
    QTest::mouseRelease(list->contentWidget, Qt::RightButton, Qt::NoModifier, QPoint(50, list->contentWidget->height() - 1));
    return texts;
}

// The search is recursive, so buttons nested at any depth in the dialog are found, shown or not.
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
    // This text comes from Qt's own translation context, so it tells whether Qt's catalogue was
    // switched along with the toolkit's.
    QString qtCancel;
};

}  // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { configure_application(*qApp); }
    // Qt Test calls this after each test function and each data row, even a failed one, so no test
    // starts in a language left by another.
    void cleanup() { AppTranslations::install(english); }

    void installTellsWhetherTheToolkitSpeaksTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("found");
        QTest::newRow("French of France") << french << true;
        QTest::newRow("French of Canada, by its language") << QLocale(QLocale::French, QLocale::Canada) << true;
        // The texts in the code are already English, so false here means that no catalogue was
        // needed, not that the language is unsupported.
        QTest::newRow("English needs none") << english << false;
        QTest::newRow("German has none") << QLocale(QLocale::German, QLocale::Germany) << false;
    }

    void installTellsWhetherTheToolkitSpeaksTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, found);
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
        // The window is the parent of these four widgets and deletes them, so the raw pointers
        // stay valid to the end of the test.
        auto* chooser = new ViewChooseFolder(&window, QRect(10, 100, 200, 50), QStringLiteral("Output"));
        auto* list = new ViewDragAndDropFilesList(&window, QRect(10, 200, 300, 150));
        auto* time = new ViewEditableTimeSpendTotal(&window, QRect(10, 360, 300, 26));
        auto* mute = new ViewBtnMuteSolo(&window, QRect(0, 0, 20, 20), 1, 0);
        // Children added to a window that is already visible stay hidden until they are shown
        // themselves.
        for (QWidget* w : {static_cast<QWidget*>(chooser), static_cast<QWidget*>(list), static_cast<QWidget*>(time),
                           static_cast<QWidget*>(mute)})
            w->show();

        // Dialogs already open when the language changes.
        DialogSimpleMsg message(nullptr, QStringLiteral("x"));
        DialogLogs log(nullptr, QStringLiteral("x"), {});
        DialogModalSingleTaskIndeterminateTime working(nullptr, QStringLiteral("x"));

        // Reads the same live widgets on each call, so two samples differ only by what the
        // language switch changed.
        const auto sample = [&] {
            Sample s;
            // Qt posts the language change to the widgets, so pending events must be delivered
            // before any text is read.
            QCoreApplication::processEvents();
            s.menu = QStringList{window.fileMenu->title()} + action_texts(window.fileMenu);
            s.chooserButton = chooser->choose_button()->text();
            s.fileListMenu = file_list_menu_texts(list);
            // The menu is built anew for each sample and owned here, so it is deleted when the
            // sample is done.
            std::unique_ptr<QMenu> modes(time->create_context_menu());
            s.timeModes = action_texts(modes.get());
            s.dialogButtons = row_button_texts(&message) + row_button_texts(&log) + row_button_texts(&working);
            s.accessibleDescription = QAccessible::queryAccessibleInterface(mute)->text(QAccessible::Description);
            // translate returns its source text when no installed translator knows it, which is
            // why English gives "Cancel" back.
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

        // Installing English reports false, as no catalogue is loaded, yet it must still remove
        // the French texts.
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

    // The gallery is re-labelled where it stands: the same widgets, with what the user did to them.
    void theGalleryKeepsItsWidgetsAndTheirStateAcrossLanguages()
    {
        MainWindow window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ContentPanel* panel = window.contentPanel;
        panel->show_page(1);
        auto* values = static_cast<ValueEntryPage*>(panel->page(1));
        // Half-typed: the edit has not ended.
        values->entry->setFocus();
        // With everything selected, the typed text replaces the old content, so the field holds
        // exactly "half typed".
        values->entry->selectAll();
        QTest::keyClicks(values->entry, QStringLiteral("half typed"));
        QVERIFY(values->spinInt->set_value(42));
        QVERIFY(values->spinFloat->set_value(7.5f));
        panel->show_page(2);
        auto* lists = static_cast<ListsPage*>(panel->page(2));
        const QString extra = QDir(QDir::tempPath()).filePath(QStringLiteral("ostrevane-language-test.wav"));
        lists->files->add_files({extra});
        const size_t entryCount = lists->files->entries.size();
        QVERIFY(entryCount > 1);
        panel->show_page(3);
        // A menu open over the window.
        auto* media = static_cast<MediaPage*>(panel->page(3));
        QTest::mousePress(media->entryRate->label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // A QPointer turns null when its object is destroyed, so the later checks would notice a
        // menu that was deleted and built again.
        const QPointer<ViewItemsSubMenu> menu = window.findChild<ViewItemsSubMenu*>();
        QVERIFY(menu && menu->isVisible());
        const QStringList logBefore = panel->eventLines;
        QVERIFY(!logBefore.isEmpty());
        const QPointer<QWidget> entry = values->entry;
        const QPointer<QWidget> mediaPage = media;

        // Polls the log button while events run, so the comparisons that follow see the gallery
        // after it was relabelled.
        const auto switchTo = [&](const QLocale& locale, const QString& logButton) {
            AppTranslations::install(locale);
            QTRY_COMPARE(panel->fullLogButton->text(), logButton);
        };
        switchTo(french, QStringLiteral("Journal"));
        QCOMPARE(panel->tabs->buttons[0]->selectedLabel->fullText, QStringLiteral("Libellés"));
        QCOMPARE(values->entry->text(), QStringLiteral("half typed"));
        switchTo(english, QStringLiteral("Full log"));
        QCOMPARE(panel->tabs->buttons[0]->selectedLabel->fullText, QStringLiteral("Labels"));

        // The same address, together with the guarded pointers below, shows that the widgets were
        // kept rather than replaced.
        QCOMPARE(window.contentPanel, panel);
        QVERIFY(entry && mediaPage);
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(panel->current_page(), 3);
        QCOMPARE(panel->tabs->currentIndex, 3u);
        QCOMPARE(values->entry->text(), QStringLiteral("half typed"));
        QCOMPARE(values->spinInt->get_value(), 42);
        QCOMPARE(values->spinFloat->get_value(), 7.5f);
        QCOMPARE(lists->files->entries.size(), entryCount);
        // Only the earlier lines are compared, so the log may have grown during the switches but
        // must not have lost or reworded an entry.
        QCOMPARE(panel->eventLines.mid(0, logBefore.size()), logBefore);
    }

    // Every text the pages set themselves follows the language, not only the toolkit's own words.
    void theGalleryTextsFollowTheLanguage()
    {
        MainWindow window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ContentPanel* panel = window.contentPanel;
        for (int i = 0; i < panel->page_count(); ++i)
            panel->show_page(i);
        // The labels' texts and the names the gallery gives its controls for screen readers.
        const auto texts = [&] {
            // Empty names are kept too, so each text holds its position and the lists can be
            // compared entry by entry.
            QStringList all;
            for (int i = 0; i < panel->page_count(); ++i) {
                for (const ViewLabel* label : panel->page(i)->findChildren<ViewLabel*>())
                    all << label->fullText;
                for (const QWidget* widget : panel->page(i)->findChildren<QWidget*>())
                    all << widget->accessibleName();
            }
            return all;
        };
        const QStringList before = texts();
        AppTranslations::install(french);
        QTRY_COMPARE(panel->fullLogButton->text(), QStringLiteral("Journal"));
        const QStringList fr = texts();
        // An equal count means the switch neither added nor dropped a label or widget on the
        // pages.
        QCOMPARE(fr.size(), before.size());
        auto* labels = static_cast<LabelsPage*>(panel->page(0));
        QCOMPARE(labels->typeLabels[3]->fullText, QStringLiteral("Libellé de type 3"));
        auto* lists = static_cast<ListsPage*>(panel->page(2));
        QCOMPARE(lists->loop->text(), QStringLiteral("Lecture en boucle"));
        QVERIFY(fr.contains(QStringLiteral("Champ numérique décimal")));
        AppTranslations::install(english);
        QTRY_COMPARE(panel->fullLogButton->text(), QStringLiteral("Full log"));
        // After the round trip the whole list must match in content and order, so a single text
        // stuck in French fails here.
        QCOMPARE(texts(), before);
    }
};

// Creates the QApplication before the tests run, which initTestCase relies on through qApp. The
// moc include after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestTranslations)
#include "tst_Translations.moc"
