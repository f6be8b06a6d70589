/*
 * Applies the theme to the application once, then checks that ordinary Qt widgets pick it up
 * without settings of their own: font, palette roles, style sheet and the colours actually
 * painted. The painted checks grab a window as an image and measure the share of pixels that are
 * dark or still Qt's default grey. The tests depend on the theme applied at the start and leave it
 * in place for one another.
 */
#include "Theme.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

namespace {

// The share of the image's pixels that pass.
template<typename Test>
double share_of(const QImage& image, Test test)
{
    // An empty image would give 0 / 0, which is not a number and fails any comparison, so callers
    // check for a null image first.
    qint64 hits = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            hits += test(image.pixelColor(x, y)) ? 1 : 0;
    // The conversion to double avoids an integer division that would yield 0 for nearly every
    // image.
    return double(hits) / (double(image.width()) * image.height());
}

bool dark(const QColor& c)
{
    // Lightness runs from 0 to 255 and is the mean of the largest and smallest channel: (35, 45,
    // 54) gives about 44 and passes, while a grey of 239 does not.
    return c.lightness() < 80;
}

// Qt's own light window grey, as an unthemed dialog shows it.
bool default_grey(const QColor& c)
{
    // An exact match, so blended pixels at the edges of text do not count.
    return c.rgb() == QColor(239, 239, 239).rgb();
}

// Returns a null image if the window does not appear in time; the widget stays shown afterwards.
QImage shown(QWidget* widget)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        return QImage();
    return widget->grab().toImage();
}

}  // namespace

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this slot once before the tests. The theme is set on the application, not on a
    // widget.
    void initTestCase() { Theme::apply(*qApp); }

    // Stock widgets in a toolkit window share the toolkit's face at its default size.
    void stockWidgetsTakeTheToolkitFace()
    {
        QWidget window;
        auto* label = new QLabel(QStringLiteral("Preset name"), &window);
        auto* menu = new QMenu(&window);
        QMessageBox box(QMessageBox::Information, QStringLiteral("Export"), QStringLiteral("Done"));
        for (QWidget* widget : {static_cast<QWidget*>(label), static_cast<QWidget*>(menu), static_cast<QWidget*>(&box)}) {
            // QFontInfo gives the face actually found, so a missing Roboto cannot hide behind the
            // requested name.
            const QFontInfo info(widget->font());
            QCOMPARE(info.family(), QStringLiteral("Roboto"));
            QCOMPARE(info.styleName(), QStringLiteral("Regular"));
            QCOMPARE(info.pointSize(), 10);
        }
    }

    void paletteAndStyleSheetAreApplicationWide_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("window") << int(QPalette::Window) << Theme::window_background();
        QTest::newRow("window text") << int(QPalette::WindowText) << Theme::text();
        QTest::newRow("base") << int(QPalette::Base) << Theme::panel();
        QTest::newRow("text") << int(QPalette::Text) << Theme::text();
        QTest::newRow("button") << int(QPalette::Button) << Theme::panel();
        QTest::newRow("button text") << int(QPalette::ButtonText) << Theme::text();
        QTest::newRow("highlight") << int(QPalette::Highlight) << Theme::highlight();
        QTest::newRow("tooltip") << int(QPalette::ToolTipBase) << Theme::panel();
        QTest::newRow("tooltip text") << int(QPalette::ToolTipText) << Theme::text();
    }

    void paletteAndStyleSheetAreApplicationWide()
    {
        QFETCH(int, role);
        QFETCH(QColor, colour);
        const auto r = static_cast<QPalette::ColorRole>(role);
        QCOMPARE(QApplication::palette().color(QPalette::Active, r), colour);
        // The inactive group is checked too, so that a window keeps its colours when it loses the
        // focus.
        QCOMPARE(QApplication::palette().color(QPalette::Inactive, r), colour);
        // A fresh widget shows that the colour arrives by inheritance.
        QCOMPARE(QWidget().palette().color(r), colour);
        // QToolTip keeps a palette of its own besides the application's, so it needs its own
        // check.
        if (role == QPalette::ToolTipBase || role == QPalette::ToolTipText)
            QCOMPARE(QToolTip::palette().color(r), colour);
        QCOMPARE(qApp->styleSheet(), QString::fromLatin1(Theme::menuStyleSheet));
        // Disabled text stands apart from enabled text.
        QVERIFY(QApplication::palette().color(QPalette::Disabled, QPalette::Text) != Theme::text());
    }

    // Stock parts a tool always has, drawn by Qt: mostly the theme's dark colours, nothing light.
    void stockWidgetsAndDialogsAreDark_data()
    {
        // The texts are compared again in the test below; a kind it does not know is built as a
        // push button.
        QTest::addColumn<QString>("kind");
        QTest::newRow("message box") << "message box";
        QTest::newRow("file dialog") << "file dialog";
        QTest::newRow("colour dialog") << "colour dialog";
        QTest::newRow("push button") << "push button";
    }

    void stockWidgetsAndDialogsAreDark()
    {
        QFETCH(QString, kind);
        std::unique_ptr<QWidget> widget;
        if (kind == "message box") {
            widget = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Render"),
                                                   QStringLiteral("Render the queue now?"),
                                                   QMessageBox::Yes | QMessageBox::No);
        } else if (kind == "file dialog") {
            auto* dialog = new QFileDialog(nullptr, QStringLiteral("Open"), QDir::tempPath());
            // A native dialog would be drawn by the platform, outside the reach of the palette and
            // of grab().
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            widget.reset(dialog);
        } else if (kind == "colour dialog") {
            auto* dialog = new QColorDialog;
            dialog->setOption(QColorDialog::DontUseNativeDialog);
            widget.reset(dialog);
        } else {
            widget = std::make_unique<QPushButton>(QStringLiteral("Render"));
            widget->resize(120, 40);
        }
        const QImage image = shown(widget.get());
        QVERIFY(!image.isNull());
        // The remaining 40 percent leaves room for text, icons and the colour dialog's swatches.
        QVERIFY2(share_of(image, dark) > 0.6, qPrintable(kind));
        // Nearly nothing may stay default grey: of the 4800 pixels of a 120 x 40 button, at most
        // 4.
        QVERIFY2(share_of(image, default_grey) < 0.001, qPrintable(kind));
    }

    // A toolkit window in a themed application: no call of its own for the background.
    void plainWindowWithToolkitWidgets()
    {
        QWidget window;
        window.resize(300, 120);
        new ViewLabel(&window, QRect(10, 10, 280, 40), QStringLiteral("Render queue"), 9);
        auto* button = new ViewBtnText(&window, QRect(10, 70, 100, 30), QStringLiteral("Start"));
        const QImage before = shown(&window);
        // The point (295, 5) lies outside both the label and the button, so it shows the bare
        // window.
        QCOMPARE(before.pixelColor(295, 5), Theme::window_background());
        QCOMPARE(before.pixelColor(15, 95), Theme::window_background());  // no colours set yet
        button->set_default_colors();
        // The same point inside the button, near its lower left corner, changes from the window's
        // colour to the panel's once the button has colours.
        QCOMPARE(window.grab().toImage().pixelColor(15, 95), Theme::panel());
    }
};

QTEST_MAIN(TestTheme)
#include "tst_Theme.moc"
