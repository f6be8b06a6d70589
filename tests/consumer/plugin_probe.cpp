// Loads the installed Qt Designer plugin as Designer does, from the path given, and fails with the
// loader's reason when the plugin or the library it needs cannot be found.
#include <QCoreApplication>
#include <QPluginLoader>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: plugin_probe <plugin file>\n");
        return 2;
    }
    QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
    if (!loader.instance()) {
        std::fprintf(stderr, "plugin not loaded: %s\n", qPrintable(loader.errorString()));
        return 1;
    }
    std::printf("plugin loaded: %s\n", qPrintable(loader.metaData().value(QStringLiteral("className")).toString()));
    return 0;
}
