#include "GalleryPage.h"

#include "Theme.h"
#include "ViewLabel.h"
#include "ViewSimpleScroll.h"

#include <QScrollArea>

GalleryPage::GalleryPage(QWidget* parent)
    : QWidget(parent)
{
    logger = new SignalLogger(this, [this](const QString& line) { emit event_logged(line); });
}

GalleryPage::~GalleryPage()
{
    // The state readers use the derived page, which is gone by now, while the widgets can still
    // emit as they are closed (an entry losing the focus).
    delete logger;
    logger = nullptr;
}

void GalleryPage::ensure_built()
{
    if (built)
        return;
    built = true;
    // Created hidden and shown once filled, so the widgets appear with it even when the page is
    // already on screen.
    scroll = new ViewSimpleScroll(this, QRect(0, 0, width(), height()));
    scroll->hide();
    Theme::set_background(scroll->scrollArea, scroll->scrollArea->backgroundRole(), Theme::window_background());
    Theme::set_background(scroll->contentWidget, scroll->contentWidget->backgroundRole(), Theme::window_background());
    build();
    relayout();
    scroll->show();
}

QWidget* GalleryPage::content() const
{
    return scroll ? scroll->contentWidget : nullptr;
}

void GalleryPage::relayout()
{
    // Start-up places a page several times over at one size (built, shown, its panel placed).
    if (!built || size() == placedFor)
        return;
    placedFor = size();
    scroll->setGeometry(rect());
    scroll->fit_content(place(width(), height()));
    // A vertical bar narrows the content: place again for the width that is left.
    const int contentWidth = scroll->contentWidget->width();
    if (contentWidth != width())
        scroll->fit_content(place(contentWidth, height()));
}

void GalleryPage::log_signals(QObject* widget, SignalLogger::StateReader state)
{
    if (logger)
        logger->watch(widget, std::move(state));
}

ViewLabel* GalleryPage::add_caption(std::function<QString()> text)
{
    auto* caption = new ViewLabel(content(), QRect(), QString(), 0);
    caption->setWordWrap(true);
    log_signals(caption);
    keep_translated([caption, text = std::move(text)] { caption->set_text(text()); });
    return caption;
}

void GalleryPage::keep_translated(std::function<void()> apply)
{
    apply();
    translatedTexts.append(std::move(apply));
}

void GalleryPage::retranslate()
{
    if (!built)
        return;
    for (const auto& apply : std::as_const(translatedTexts))
        apply();
    // Texts of another length: place everything again at the same size.
    placedFor = QSize();
    relayout();
}

void GalleryPage::resizeEvent(QResizeEvent*)
{
    relayout();
}

void GalleryPage::showEvent(QShowEvent*)
{
    ensure_built();
}
