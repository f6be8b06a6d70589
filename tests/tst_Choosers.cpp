#include "ViewThumbnailDragDropFile.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Drags the data over the widget and drops it; returns whether the drag was accepted on entering.
bool drag_and_drop(QWidget* widget, const QMimeData& data)
{
    const QPoint centre = widget->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return enter.isAccepted();
}

void drop_urls(QWidget* widget, const QList<QUrl>& urls, bool* accepted = nullptr)
{
    QMimeData data;
    data.setUrls(urls);
    const bool result = drag_and_drop(widget, data);
    if (accepted)
        *accepted = result;
}

}  // namespace

class tst_Choosers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void thumbnail_reports_a_drop_by_its_extension_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<bool>("supported");
        QTest::newRow("listed") << "clip.mov" << QStringList{"mp4", "mov"} << true;
        QTest::newRow("file in capitals") << "CLIP.MOV" << QStringList{"mov"} << true;
        QTest::newRow("list in capitals") << "clip.mov" << QStringList{"MOV"} << true;
        QTest::newRow("other kind") << "notes.txt" << QStringList{"mov", "mp4"} << false;
        QTest::newRow("no extension") << "README" << QStringList{"mov"} << false;
        QTest::newRow("extension only as part of the name") << "mov.txt" << QStringList{"mov"} << false;
        QTest::newRow("empty list accepts any file") << "notes.txt" << QStringList{} << true;
    }
    void thumbnail_reports_a_drop_by_its_extension()
    {
        QFETCH(QString, fileName);
        QFETCH(QStringList, extensions);
        QFETCH(bool, supported);
        const QString path = make_file(fileName);
        ViewThumbnailDragDropFile thumbnail(nullptr, QRect(0, 0, 80, 60), extensions);
        thumbnail.senderTag = 17;
        QVERIFY(thumbnail.acceptDrops());
        QSignalSpy newFile(&thumbnail, &ViewThumbnailDragDropFile::ViewThumbnailDragDropFile_DropNewFile);
        QSignalSpy unsupported(&thumbnail, &ViewThumbnailDragDropFile::ViewThumbnailDragDropFile_DropUnsupportedFile);

        bool accepted = false;
        drop_urls(&thumbnail, {QUrl::fromLocalFile(path)}, &accepted);

        QVERIFY(accepted);
        if (supported) {
            QCOMPARE(unsupported.count(), 0);
            QCOMPARE(newFile.count(), 1);
            QCOMPARE(newFile.first(), QVariantList({17u, path}));
        } else {
            QCOMPARE(newFile.count(), 0);
            QCOMPARE(unsupported.count(), 1);
            QCOMPARE(unsupported.first(), QVariantList({17u, path, extensions}));
        }
    }

    void thumbnail_shows_only_accepted_pictures()
    {
        ViewThumbnailDragDropFile thumbnail(nullptr, QRect(0, 0, 80, 60), {"png", "mov"});
        drop_urls(&thumbnail, {QUrl::fromLocalFile(make_picture("wide.png", QSize(40, 20)))});
        QCOMPARE(thumbnail.image().size(), QSize(40, 20));

        // An accepted file that is no picture, and a picture of a kind not accepted, keep it.
        drop_urls(&thumbnail, {QUrl::fromLocalFile(make_file("clip.mov"))});
        QCOMPARE(thumbnail.image().size(), QSize(40, 20));
        drop_urls(&thumbnail, {QUrl::fromLocalFile(make_picture("square.jpg", QSize(10, 10)))});
        QCOMPARE(thumbnail.image().size(), QSize(40, 20));

        drop_urls(&thumbnail, {QUrl::fromLocalFile(make_picture("tall.PNG", QSize(10, 30)))});
        QCOMPARE(thumbnail.image().size(), QSize(10, 30));
    }

    void thumbnail_refuses_what_is_not_one_local_file_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile(make_file("a.mov")),
                                                  QUrl::fromLocalFile(make_file("b.mov"))};
        QTest::newRow("folder") << QList<QUrl>{QUrl::fromLocalFile(folder.path())};
        QTest::newRow("missing file") << QList<QUrl>{QUrl::fromLocalFile(folder.filePath("gone.mov"))};
        QTest::newRow("web address") << QList<QUrl>{QUrl("https://example.com/clip.mov")};
        QTest::newRow("no address") << QList<QUrl>{};
    }
    void thumbnail_refuses_what_is_not_one_local_file()
    {
        QFETCH(QList<QUrl>, urls);
        ViewThumbnailDragDropFile thumbnail(nullptr, QRect(0, 0, 80, 60), {});
        QSignalSpy newFile(&thumbnail, &ViewThumbnailDragDropFile::ViewThumbnailDragDropFile_DropNewFile);
        QSignalSpy unsupported(&thumbnail, &ViewThumbnailDragDropFile::ViewThumbnailDragDropFile_DropUnsupportedFile);
        bool accepted = true;
        drop_urls(&thumbnail, urls, &accepted);
        QVERIFY(!accepted);
        QCOMPARE(newFile.count() + unsupported.count(), 0);
    }

private:
    QString make_file(const QString& name)
    {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("not a picture");
        return file.fileName();
    }
    QString make_picture(const QString& name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = folder.filePath(name);
        image.save(path, QFileInfo(name).suffix().toLower() == "png" ? "PNG" : "JPG");
        return path;
    }

    QTemporaryDir folder;
};

QTEST_MAIN(tst_Choosers)
#include "tst_Choosers.moc"
