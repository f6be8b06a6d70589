// The toolkit writes to its own logging category, so that an application can silence it and keep
// its own debug output.
#include "ViewLabel.h"

#include <QtTest>

namespace {

struct Line
{
    QString category;
    QString text;
};

QList<Line>& captured()
{
    static QList<Line> lines;
    return lines;
}

void capture(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    captured().append({QString::fromLatin1(context.category ? context.category : ""), message});
}

// Lines written by the toolkit (an unknown label type) and by the application itself.
QList<Line> toolkit_and_own_lines()
{
    captured().clear();
    const QtMessageHandler previous = qInstallMessageHandler(&capture);
    { ViewLabel label(nullptr, QRect(0, 0, 50, 20), QStringLiteral("x"), 99); }
    qDebug("own line");
    qInstallMessageHandler(previous);
    return captured();
}

}  // namespace

class TestLoggingCategory : public QObject
{
    Q_OBJECT

private slots:
    void toolkitLinesCarryTheCategory()
    {
        if (!qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
            QSKIP("run without logging rules");
        const QList<Line> lines = toolkit_and_own_lines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].text, QStringLiteral("Label type inconnu"));
        QCOMPARE(lines[0].category, QStringLiteral("ostrevane"));
        QCOMPARE(lines[1].text, QStringLiteral("own line"));
        QCOMPARE(lines[1].category, QStringLiteral("default"));
    }

    // Run by CTest with QT_LOGGING_RULES="ostrevane.debug=false".
    void rulesSilenceTheToolkitOnly()
    {
        if (qgetenv("QT_LOGGING_RULES") != "ostrevane.debug=false")
            QSKIP("run with QT_LOGGING_RULES=ostrevane.debug=false");
        const QList<Line> lines = toolkit_and_own_lines();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].text, QStringLiteral("own line"));
    }
};

QTEST_MAIN(TestLoggingCategory)
#include "tst_LoggingCategory.moc"
