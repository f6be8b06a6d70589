// Start-up to the first painted frame, and peak resident memory at rest, of the real main window
// ("ostrevane"), of a stock Qt window showing the same first screen ("stock": the same embedded faces
// at the same sizes, the same pictures, and stock widgets in place of the toolkit's) or of a bare
// QMainWindow with an empty panel ("bare"), under the offscreen platform.
// Prints one line: "<mode> startup_ms=<ms> launch_ms=<ms> peak_rss_kib=<kib>", startup_ms counted from
// main and launch_ms from OSTREVANE_LAUNCH_NS (the launcher's CLOCK_REALTIME in nanoseconds, as
// `date +%s%N` prints it), so that loading the program and its libraries counts too.
#include "AppStartup.h"
#include "MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Notes the moment the first paint of any widget has been handled.
long long realtime_ns()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const QElapsedTimer& clock) : clock(clock) {}
    qint64 elapsedMs = -1;
    long long paintedAtNs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && elapsedMs < 0 && !armed) {
            armed = true;
            // Runs once the whole paint pass in progress has finished.
            QTimer::singleShot(0, this, [this] {
                elapsedMs = clock.elapsed();
                paintedAtNs = realtime_ns();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& clock;
    bool armed = false;
};

// What a screen builder would make of stock Qt widgets for the gallery's first screen: the same
// embedded faces at the same sizes, the same pictures, and the same widgets in the same places
// (menu bar, status bar, a row of seven tabs over the labels page in a scroll area, the log view and
// its two buttons), in the same dark colours through one application palette.
const QString resourceDir = QStringLiteral(":/Rsc/RESSOURCES_UI/");

QFont roboto(int pointSize, bool italic = false, bool bold = false)
{
    return QFont(QStringLiteral("Roboto"), pointSize, bold ? QFont::Bold : QFont::Normal, italic);
}

QLabel* caption(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setFont(roboto(10));
    label->setWordWrap(true);
    return label;
}

QPixmap scaled_to_fit(const QString& name, QSize size)
{
    return QPixmap(resourceDir + name).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

std::unique_ptr<QMainWindow> stock_window(QApplication& app)
{
    for (const char* face : {"Regular", "Italic", "Bold"})
        QFontDatabase::addApplicationFont(resourceDir + QStringLiteral("Roboto/Roboto-%1.ttf").arg(QLatin1String(face)));
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, const QColor& colour) { palette.setColor(role, colour); };
    set(QPalette::Window, QColor(14, 19, 24));
    set(QPalette::WindowText, Qt::white);
    set(QPalette::Base, QColor(35, 45, 54));
    set(QPalette::Text, Qt::white);
    set(QPalette::PlaceholderText, QColor(100, 102, 103));
    set(QPalette::Button, QColor(35, 45, 54));
    set(QPalette::ButtonText, Qt::white);
    set(QPalette::Highlight, QColor(69, 88, 106));
    app.setPalette(palette);
    app.setFont(roboto(10));
    app.setWindowIcon(QIcon(QPixmap(resourceDir + QStringLiteral("OSTREVANE_256x256.png"))));

    auto window = std::make_unique<QMainWindow>();
    window->resize(800, 600);
    window->setMinimumSize(470, 550);
    window->setWindowTitle(QStringLiteral("Ostrevane : %1").arg(QString::fromLatin1(MainWindow::versionText)));
    QMenu* file = window->menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("About Ostrevane"));
    file->addAction(QStringLiteral("Quit"))->setShortcuts(QKeySequence::Quit);
    QPalette menuColours = palette;
    menuColours.setColor(QPalette::Window, QColor(35, 45, 54));
    window->menuBar()->setPalette(menuColours);
    window->setStatusBar(new QStatusBar);
    auto* central = new QWidget;
    window->setCentralWidget(central);

    const int panelHeight = 600 - window->menuBar()->sizeHint().height();
    const int logTop = panelHeight - 10 - 72;
    auto* tabs = new QTabWidget(central);
    tabs->setGeometry(0, 0, 800, logTop - 10);
    tabs->tabBar()->setFont(roboto(13));
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    tabs->addTab(scroll, QStringLiteral("Labels"));
    for (const char* name : {"Values", "Lists", "Media", "Files", "Dialogs", "Layouts"})
        tabs->addTab(new QWidget, QString::fromLatin1(name));

    auto* page = new QWidget;
    const int width = 800 - 20;
    int y = 10;
    const auto place_caption = [&](const QString& text) {
        QLabel* label = caption(page, text);
        const int height = qMax(22, label->heightForWidth(width));
        label->setGeometry(10, y, width, height);
        y += height + 4;
    };
    place_caption(QStringLiteral("Label types 0 to 14: face, size and colour come from the type. Click or "
                                 "right-click a label; Ctrl, Shift and Alt travel with the click."));
    // The fifteen label types: (point size, italic, bold, colour).
    const struct { int size; bool italic; bool bold; QRgb colour; } types[] = {
        {10, false, false, qRgb(213, 213, 213)}, {10, false, false, 0}, {11, true, false, 0}, {11, true, false, 0},
        {10, false, false, 0}, {10, true, false, 0}, {11, true, false, qRgb(106, 186, 253)},
        {11, true, false, qRgb(106, 186, 253)}, {10, false, false, 0}, {20, false, false, 0},
        {12, false, true, 0}, {13, false, false, 0}, {10, false, false, 0}, {11, false, false, 0},
        {10, false, false, 0},
    };
    const int columnWidth = (width - 2 * 10) / 3;
    int type = 0;
    for (const auto& look : types) {
        auto* label = new QLabel(QStringLiteral("Label type %1").arg(type), page);
        label->setFont(roboto(look.size, look.italic, look.bold));
        if (look.colour) {
            QPalette colours = label->palette();
            colours.setColor(QPalette::WindowText, QColor(look.colour));
            label->setPalette(colours);
        }
        label->setGeometry(10 + type % 3 * (columnWidth + 10), y + type / 3 * 34, columnWidth, 34);
        ++type;
    }
    y += 5 * 34 + 10;

    place_caption(QStringLiteral("A long text elided in the middle, and a label that fades"));
    auto* elided = new QLabel(page);
    elided->setGeometry(10, y, 260, 26);
    elided->setText(elided->fontMetrics().elidedText(
        QStringLiteral("/home/editor/projects/documentary/renders/final_cut_v12_master.mov"), Qt::ElideMiddle, 260));
    auto* fading = new QLabel(QStringLiteral("Fading label"), page);
    fading->setFont(roboto(12, false, true));
    fading->setAlignment(Qt::AlignCenter);
    fading->setAutoFillBackground(true);
    QPalette fadingColours = fading->palette();
    fadingColours.setColor(QPalette::Window, QColor(35, 45, 54));
    fading->setPalette(fadingColours);
    fading->setGeometry(280, y, 150, 26);
    y += 26 + 10;

    place_caption(QStringLiteral("Text buttons: the hover colour follows the pointer; the last one is disabled"));
    int x = 10;
    for (const char* text : {"Fade label", "Apply", "Cancel", "Disabled"}) {
        auto* button = new QPushButton(QString::fromLatin1(text), page);
        button->setGeometry(x, y, 100, 26);
        x += 110;
        button->setEnabled(std::strcmp(text, "Disabled") != 0);
    }
    y += 26 + 10;

    place_caption(QStringLiteral("Picture buttons: press style 0 steps through its pictures with a cross-fade, style 1 "
                                 "dips briefly, style 2 dips without a change; the last one is disabled. Pictures on the "
                                 "right scale to fit."));
    x = 10;
    for (const char* name : {"PROCESS_PLAY", "SOUND_mute_OFF", "PROCESS_STOP", "STATE_ENDED_SUCCES", "SOUND_mute"}) {
        auto* button = new QToolButton(page);
        button->setAutoRaise(true);
        button->setIconSize(QSize(32, 32));
        button->setIcon(QIcon(QPixmap(resourceDir + QLatin1String(name) + QStringLiteral(".png"))));
        button->setGeometry(x, y, 32, 32);
        x += 42;
    }
    page->findChildren<QToolButton*>().constLast()->setEnabled(false);
    auto* logo = new QLabel(page);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(scaled_to_fit(QStringLiteral("OSTREVANE_256x256.png"), QSize(64, 32)));
    logo->setGeometry(x, y, 64, 32);
    auto* error = new QLabel(page);
    error->setAlignment(Qt::AlignCenter);
    error->setPixmap(scaled_to_fit(QStringLiteral("STATE_ENDED_ERROR.png"), QSize(32, 32)));
    error->setGeometry(x + 74, y, 32, 32);
    y += 32 + 10;
    page->setMinimumHeight(y);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);

    auto* log = new QPlainTextEdit(central);
    log->setGeometry(10, logTop, 800 - 10 - 80 - 30, 72);
    log->setReadOnly(true);
    log->setLineWrapMode(QPlainTextEdit::NoWrap);
    log->setMaximumBlockCount(5000);
    log->setPlaceholderText(QStringLiteral("Every signal of the widgets above is written here, one line each"));
    auto* fullLog = new QPushButton(QStringLiteral("Full log"), central);
    fullLog->setGeometry(800 - 10 - 80, logTop, 80, 25);
    auto* clear = new QPushButton(QStringLiteral("Clear"), central);
    clear->setGeometry(800 - 10 - 80, logTop + 30, 80, 25);
    return window;
}

long peak_rss_kib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    const char* mode = argc > 1 ? argv[1] : "ostrevane";
    const bool bare = std::strcmp(mode, "bare") == 0;
    const bool stock = std::strcmp(mode, "stock") == 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    FirstPaint firstPaint(clock);
    app.installEventFilter(&firstPaint);

    std::unique_ptr<QMainWindow> window;
    if (bare) {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QWidget);
        window->resize(800, 600);
    } else if (stock) {
        window = stock_window(app);
    } else {
        configure_application(app);
        window = std::make_unique<MainWindow>();
    }
    window->show();

    // Let the first frame be painted, then stay at rest briefly before reading the peak memory.
    QTimer rest;
    QObject::connect(&rest, &QTimer::timeout, &app, [&] {
        if (firstPaint.elapsedMs >= 0)
            QCoreApplication::quit();
    });
    rest.start(300);
    app.exec();

    const char* launch = std::getenv("OSTREVANE_LAUNCH_NS");
    const double launchMs = launch ? static_cast<double>(firstPaint.paintedAtNs - std::atoll(launch)) / 1e6 : -1.0;
    std::printf("%s startup_ms=%lld launch_ms=%.1f peak_rss_kib=%ld\n", mode,
                static_cast<long long>(firstPaint.elapsedMs), launchMs, peak_rss_kib());
    return 0;
}
