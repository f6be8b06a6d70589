#include "View_SimpleImage.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QtTest>

// The embedded artwork: every picture the widgets name is present, at twice the size it is shown
// at, and actually draws something.
class tst_Artwork : public QObject
{
    Q_OBJECT

private:
    static QString resource(const QString& name) { return QStringLiteral(":/Rsc/RESSOURCES_UI/") + name; }

    // Loaded the way the widgets load their pictures (this also keeps the toolkit, which carries
    // the embedded collection, linked into the test).
    static QImage load(const QString& name)
    {
        const View_SimpleImage view(nullptr, QRect(0, 0, 10, 10), resource(name));
        return view.image().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // Share of pixels that are at least half opaque: real ink rather than a faint haze.
    static double ink_share(const QImage& image)
    {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        if (argb.isNull())
            return 0.0;
        qint64 inked = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                if (qAlpha(argb.pixel(x, y)) >= 128)
                    ++inked;
        return double(inked) / (double(argb.width()) * argb.height());
    }

private slots:
    void picture_loads_at_double_size_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("app icon 256") << "OSTREVANE_256x256.png" << QSize(256, 256);
        QTest::newRow("app icon 512") << "OSTREVANE_512x512.png" << QSize(512, 512);
        QTest::newRow("task ended well") << "STATE_ENDED_SUCCES.png" << QSize(50, 50);
        QTest::newRow("spin box error") << "STATE_ENDED_ERROR.png" << QSize(50, 50);
        QTest::newRow("spin box up") << "SPINBOX_UP.png" << QSize(20, 14);
        QTest::newRow("spin box down") << "SPINBOX_DOWN.png" << QSize(20, 14);
        QTest::newRow("checkbox track off") << "CB_BG_DISABLE.png" << QSize(40, 16);
        QTest::newRow("checkbox track on 1") << "CB_BG_ENABLE_COL1.png" << QSize(40, 16);
        QTest::newRow("checkbox track on 2") << "CB_BG_ENABLE_COL2.png" << QSize(40, 16);
        QTest::newRow("submenu triangle") << "SUBMENU_TRIANGLE.png" << QSize(42, 42);
        QTest::newRow("menu check mark") << "SUBMENU_CHECKED.png" << QSize(42, 42);
        QTest::newRow("group open") << "TRIANGLE_OPEN.png" << QSize(50, 50);
        QTest::newRow("group closed") << "TRIANGLE_CLOSE.png" << QSize(50, 50);
        QTest::newRow("muted") << "SOUND_mute.png" << QSize(64, 64);
        QTest::newRow("sound on") << "SOUND_mute_OFF.png" << QSize(64, 64);
        QTest::newRow("process play") << "PROCESS_PLAY.png" << QSize(64, 64);
        QTest::newRow("process pause") << "PROCESS_PAUSE.png" << QSize(64, 64);
        QTest::newRow("process stop") << "PROCESS_STOP.png" << QSize(64, 64);
    }

    void picture_loads_at_double_size()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage picture = load(name);
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QCOMPARE(picture.size(), size);
        // The smallest glyphs (the triangles and the check mark) ink over 6 % of their picture.
        QVERIFY2(ink_share(picture) > 0.03, qPrintable(name));
    }

    // The checkbox cross-fades its unchecked and checked tracks under the knob: with one shared
    // outline only the colour changes, and no edge flickers during the fade.
    void checkbox_tracks_share_one_outline()
    {
        const QImage off = load("CB_BG_DISABLE.png");
        QVERIFY(!off.isNull());
        for (const char* on : {"CB_BG_ENABLE_COL1.png", "CB_BG_ENABLE_COL2.png"}) {
            const QImage track = load(on);
            QCOMPARE(track.size(), off.size());
            for (int y = 0; y < off.height(); ++y)
                for (int x = 0; x < off.width(); ++x)
                    QVERIFY2(qAbs(qAlpha(track.pixel(x, y)) - qAlpha(off.pixel(x, y))) <= 2,
                             qPrintable(QStringLiteral("%1 at (%2, %3)").arg(on).arg(x).arg(y)));
        }
    }

    void icon_file_holds_three_images()
    {
        QImageReader reader(resource("OSTREVANE.ico"));
        QCOMPARE(reader.imageCount(), 3);
        QList<QSize> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QVERIFY(ink_share(image) > 0.5);
            sizes << image.size();
        }
        QCOMPARE(sizes, (QList<QSize>{QSize(32, 32), QSize(64, 64), QSize(256, 256)}));

        const QIcon icon(resource("OSTREVANE.ico"));
        QCOMPARE(icon.availableSizes().size(), 3);
        QCOMPARE(icon.pixmap(QSize(64, 64)).size(), QSize(64, 64));
    }
};

QTEST_MAIN(tst_Artwork)
#include "tst_Artwork.moc"
