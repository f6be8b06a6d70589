// Prints the README's table of each form widget's Qt properties, read from the meta-objects.
#include "ToolkitWidgets.h"

#include <QApplication>
#include <QMetaProperty>
#include <QTextStream>
#include <QWidget>
#include <memory>

namespace {

// A writable int property value with a change signal gives its name, then int, then
// valueChanged(int); the signal and read-only parts appear only where they apply.
QString describe(const QMetaProperty& property)
{
    QString text = QStringLiteral("`%1` %2").arg(QString::fromLatin1(property.name()), QString::fromLatin1(property.typeName()));
    if (property.hasNotifySignal())
        text += QStringLiteral(", `%1`").arg(QString::fromLatin1(property.notifySignal().methodSignature()));
    if (!property.isWritable())
        text += QStringLiteral(", read-only");
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out << "| class | base (its Qt class) | properties (type, change signal) |\n|---|---|---|\n";
    for (const ToolkitWidgets::Entry& entry : ToolkitWidgets::entries()) {
        std::unique_ptr<QWidget> widget(ToolkitWidgets::create(QString::fromLatin1(entry.className), nullptr));
        const QMetaObject* meta = widget->metaObject();
        const QMetaObject* qtBase = meta;
        while (!QByteArray(qtBase->className()).startsWith('Q'))
            qtBase = qtBase->superClass();
        // The most derived declaration of a name is the one in force.
        QStringList names;
        QStringList cells;
        for (int i = meta->propertyCount() - 1; i >= qtBase->propertyCount(); --i) {
            const QMetaProperty property = meta->property(i);
            if (names.contains(QString::fromLatin1(property.name())))
                continue;
            names.prepend(QString::fromLatin1(property.name()));
            cells.prepend(describe(property));
        }
        // The class a .ui file or a subclass names as the base; its Qt class beside it when they differ.
        const QMetaObject* base = meta->superClass();
        QString baseCell = QStringLiteral("`%1`").arg(QLatin1String(base->className()));
        if (base != qtBase)
            baseCell += QStringLiteral(" (`%1`)").arg(QLatin1String(qtBase->className()));
        out << "| `" << entry.className << "` | " << baseCell << " | "
            << (cells.isEmpty() ? QStringLiteral("none") : cells.join(QStringLiteral("; "))) << " |\n";
    }
    return 0;
}
