// A small window of its own X client that drags the files named on the command line: a left
// press starts a drag of their URLs, which the pointer then carries to the drop target.
// Usage: e2e_drag_source x y file...
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

class DragSource : public QWidget
{
public:
    explicit DragSource(QList<QUrl> files) : urls(std::move(files))
    {
        setWindowTitle(QStringLiteral("e2e drag source"));
        setStyleSheet(QStringLiteral("background: #804000"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setUrls(urls);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

private:
    QList<QUrl> urls;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    QList<QUrl> urls;
    for (int i = 3; i < argc; ++i)
        urls.append(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[i])));
    DragSource source(urls);
    source.setGeometry(atoi(argv[1]), atoi(argv[2]), 120, 80);
    source.show();
    return app.exec();
}
