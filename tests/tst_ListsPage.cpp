#include "ListsPage.h"
#include "ViewCheckbox.h"
#include "ViewDragAndDropFilesList.h"
#include "ViewItemLabelReorganisable.h"
#include "ViewLabel.h"
#include "ViewListCheckbox.h"
#include "ViewListLabel.h"

#include <QMimeData>
#include <QtTest>

class TestListsPage : public QObject
{
    Q_OBJECT

private slots:
    void everyWidgetReportsToTheEventLog()
    {
        QWidget panel;
        panel.resize(800, 500);
        auto* page = new ListsPage(&panel);
        page->setGeometry(0, 0, 800, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QStringList events;
        connect(page, &GalleryPage::event_logged, this, [&](const QString& line) { events << line; });

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile("/tmp/a.wav"), QUrl::fromLocalFile("/tmp/b.wav")});
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page->files, &enter);
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page->files, &drop);
        QTest::mousePress(page->lines->lines[2], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mousePress(page->channels->allCheckbox, Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
        QTest::mousePress(page->loop, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));

        QCOMPARE(events, QStringList({"ViewDragAndDropFilesListDelegate_ListChanged tag=1 entries=2",
                                      "ViewListLabelDelegate_ClicLine tag=2 nIndexLine=2",
                                      "ViewListCheckbox_StateChanged tag=3 rows=000000",
                                      "ViewCheckboxDelegate tag=4 checked=1"}));
        QVERIFY(page->files->width() > 300);
        QVERIFY(page->files->rows[0]->isVisible());
    }
};

QTEST_MAIN(TestListsPage)
#include "tst_ListsPage.moc"
