// A Designer form of toolkit widgets in a layout, loaded through QUiLoader with the built plugin.
#include "ToolkitWidgets.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <memory>

namespace {

// A widget element as read_form finds it in the file. The name is what
// formWidgetsTakeTheFileSettingsAndShareTheSpace later uses to look the widget up in the loaded
// form.
struct FormWidget
{
    QString className;
    QString name;
    QList<QPair<QString, QVariant>> properties;  // as the file sets them, in its order
};

// Reads the value element the reader stands on, choosing the variant's type by its tag, and leaves
// the reader on that element's end tag so that read_form can go on from there.
QVariant value_of(QXmlStreamReader& xml)
{
    const QString type = xml.name().toString();
    if (type == QLatin1String("stringlist")) {
        QStringList list;
        // readElementText stops at the end tag of one string, so the loop ends at the end of the
        // list itself.
        while (xml.readNextStartElement())
            list.append(xml.readElementText());
        return list;
    }
    if (type == QLatin1String("color")) {
        // Keyed by tag, so the order of the channels in the file doesn't matter; one that is
        // absent reads as 0.
        QMap<QString, int> channels;
        while (xml.readNextStartElement())
            channels[xml.name().toString()] = xml.readElementText().toInt();
        return QColor(channels["red"], channels["green"], channels["blue"]);
    }
    // A value with elements nested in it would by default put the reader in error and end the loop
    // in read_form early; skipping them keeps the rest of the form readable.
    const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
    if (type == QLatin1String("double"))
        return text.toDouble();
    if (type == QLatin1String("number"))
        return text.toInt();
    if (type == QLatin1String("UInt"))
        return text.toUInt();
    if (type == QLatin1String("bool"))
        return text == QLatin1String("true");
    // Other tags stay as text, which the form test compares with the string form of the property.
    return text;
}

// The toolkit widgets of the form and the properties the file gives each.
QList<FormWidget> read_form(const QString& path)
{
    QFile file(path);
    // The empty list then fails the size check in the form test.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<FormWidget> widgets;
    QXmlStreamReader xml(&file);
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("widget")) {
            // Widgets are listed in the order their start tags appear, and a property goes to the
            // last one started.
            widgets.append({xml.attributes().value("class").toString(), xml.attributes().value("name").toString(), {}});
        } else if (xml.name() == QLatin1String("property")) {
            // Kept before moving on, because the next start element replaces the reader's
            // attributes.
            property = xml.attributes().value("name").toString();
            if (xml.readNextStartElement() && !widgets.isEmpty())
                widgets.last().properties.append({property, value_of(xml)});
        }
    }
    // Other widgets are dropped only now: skipped during the loop, they would leave their
    // properties to the toolkit widget before them.
    widgets.removeIf([](const FormWidget& w) { return !ToolkitWidgets::find(w.className); });
    return widgets;
}

}  // namespace

// Each test function makes its own QUiLoader restricted to the build directory, so no loader state
// passes between them.
class TestDesignerForm : public QObject
{
    Q_OBJECT

private slots:
    void pluginOffersEveryFormWidget()
    {
        QUiLoader loader;
        // Without the default paths, an installed copy of the plugin cannot stand in for the one
        // just built.
        loader.clearPluginPaths();
        loader.addPluginPath(QStringLiteral(OSTREVANE_DESIGNER_BUILD_DIR));
        const QStringList available = loader.availableWidgets();
        for (const ToolkitWidgets::Entry& entry : ToolkitWidgets::entries())
            QVERIFY2(available.contains(QString::fromLatin1(entry.className)), entry.className);
    }

    // Only Designer's own previews take the theme's window colour: a program loading its forms
    // through the plugin keeps its windows' palettes.
    void programsLoadingThroughThePluginKeepTheirColours()
    {
        QUiLoader loader;
        loader.clearPluginPaths();
        loader.addPluginPath(QStringLiteral(OSTREVANE_DESIGNER_BUILD_DIR));
        // The parent of the loaded form, so it also deletes it.
        QWidget window;
        const QColor before = window.palette().color(QPalette::Window);
        QFile file(QStringLiteral(OSTREVANE_FORM_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QWidget* form = loader.load(&file, &window);
        QVERIFY2(form, qPrintable(loader.errorString()));
        QCOMPARE(window.palette().color(QPalette::Window), before);
        // Setting a palette with the same window colour would pass the comparison above but still
        // set this attribute.
        QVERIFY(!window.testAttribute(Qt::WA_SetPalette));
    }

    // Reads the form twice, once as plain XML and once through the loader, and compares the two
    // before checking the layout at two sizes.
    void formWidgetsTakeTheFileSettingsAndShareTheSpace()
    {
        const QList<FormWidget> expected = read_form(QStringLiteral(OSTREVANE_FORM_FILE));
        // Keeps the loops below from passing on an empty or barely read form.
        QVERIFY(expected.size() >= 15);

        QUiLoader loader;
        loader.clearPluginPaths();
        loader.addPluginPath(QStringLiteral(OSTREVANE_DESIGNER_BUILD_DIR));
        QFile file(QStringLiteral(OSTREVANE_FORM_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        std::unique_ptr<QWidget> form(loader.load(&file));
        QVERIFY2(form, qPrintable(loader.errorString()));
        QVERIFY(form->layout());

        QList<QWidget*> widgets;
        for (const FormWidget& want : expected) {
            auto* widget = form->findChild<QWidget*>(want.name);
            QVERIFY2(widget, qPrintable(want.name));
            // findChild accepts any QWidget of that name, so the exact class is checked
            // separately.
            QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), want.className);
            for (const auto& [name, value] : want.properties) {
                const QVariant actual = widget->property(qPrintable(name));
                const QString where = want.name + QLatin1Char('.') + name;
                // The tolerance admits properties held in single precision, where 0.1 reads back
                // as about 0.1000000015. Other values may match as strings, since the file's text
                // and the property can differ in type.
                if (value.typeId() == QMetaType::Double)
                    QVERIFY2(qAbs(actual.toDouble() - value.toDouble()) < 1e-4, qPrintable(where));
                else
                    QVERIFY2(actual == value || actual.toString() == value.toString(), qPrintable(where));
            }
            QVERIFY2(widget->sizeHint().isValid() && !widget->sizeHint().isEmpty(), qPrintable(want.name));
            widgets.append(widget);
        }

        QMap<QString, int> widthAt;
        // The narrow size comes first, so the form is still 900 wide when the final checks compare
        // it with the stored widths.
        for (const QSize size : {QSize(480, 400), QSize(900, 600)}) {
            form->resize(size);
            form->show();
            // Lays the form out at once instead of waiting for a posted layout event.
            form->layout()->activate();
            for (int i = 0; i < widgets.size(); ++i) {
                const QRect place = widgets[i]->geometry();
                const QString name = widgets[i]->objectName();
                // Both rectangles are in the form's coordinates, as the widgets are its direct
                // children.
                QVERIFY2(form->rect().contains(place), qPrintable(name));
                QVERIFY2(place.width() >= widgets[i]->minimumSizeHint().width() &&
                             place.height() >= widgets[i]->minimumSizeHint().height(),
                         qPrintable(name));
                for (int j = i + 1; j < widgets.size(); ++j)
                    QVERIFY2(!place.intersects(widgets[j]->geometry()), qPrintable(name + " " + widgets[j]->objectName()));
                // The second pass assigns each entry to itself, so the map keeps the widths at
                // 480.
                widthAt[name] = size.width() == 480 ? place.width() : widthAt[name];
            }
        }
        // The entry and the chooser take the extra width; the buttons keep their own.
        QVERIFY(form->findChild<QWidget*>("folderChooser")->width() > widthAt["folderChooser"]);
        QVERIFY(form->findChild<QWidget*>("nameEntry")->width() > widthAt["nameEntry"]);
        QCOMPARE(form->findChild<QWidget*>("applyButton")->width(), widthAt["applyButton"]);
    }

    // A form whose root is a spin box: deleting it with the focus in its entry ends the edit from
    // within ~QWidget, which must not reach the box (the sanitizer build catches it).
    void spinBoxRootGoesWithAnOpenEdit_data()
    {
        QTest::addColumn<QString>("className");
        for (const char* name : {"ViewSpinBoxFloat", "ViewSpinBoxInt", "ViewSpinBoxFloatEval", "ViewSpinBoxIntEval"})
            QTest::newRow(name) << name;
    }
    void spinBoxRootGoesWithAnOpenEdit()
    {
        QFETCH(QString, className);
        QBuffer form;
        form.setData(QStringLiteral("<ui version=\"4.0\"><class>Form</class><widget class=\"%1\" name=\"box\">"
                                    "<property name=\"value\"><number>3</number></property></widget></ui>")
                         .arg(className)
                         .toUtf8());
        QVERIFY(form.open(QIODevice::ReadOnly));
        QUiLoader loader;
        loader.clearPluginPaths();
        loader.addPluginPath(QStringLiteral(OSTREVANE_DESIGNER_BUILD_DIR));
        // Loaded without a parent and kept as a raw pointer, because the test itself deletes it
        // below.
        QWidget* box = loader.load(&form);
        QVERIFY2(box, qPrintable(loader.errorString()));
        QCOMPARE(QString::fromLatin1(box->metaObject()->className()), className);
        box->show();
        box->activateWindow();
        // A widget has the focus only in an active window, so the focus check below depends on
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(box));
        auto* entry = box->findChild<QLineEdit*>();
        entry->setFocus();
        QVERIFY(entry->hasFocus());
        // The signal is looked up by its text at run time, so a QLineEdit pointer is enough. The
        // spy is an object of its own and can still be read once the entry is gone.
        QSignalSpy ended(entry, SIGNAL(end_text_edit(uint32_t)));
        delete box;
        QCOMPARE(ended.size(), 1);
    }
};

// Creates the application object that widgets need, unlike the main of the expression tests.
QTEST_MAIN(TestDesignerForm)
#include "tst_DesignerForm.moc"
