#pragma once

#include <QSharedData>
#include <QString>
#include <cstdint>
#include <memory>

class QPainter;
class QWidget;
class ViewLabel;

// What a label holds beside QLabel's own state and its public members. Labels are made by the
// thousand: what only a few of them need is kept apart and made on first use.
// What a toolkit subclass says of its label as it is made.
struct ViewLabelStart
{
    bool button = false;  // the label is a ViewBtnText's
    // Filled in this colour from the start, its palette made once with the text colour.
    const QColor* background = nullptr;
};

class ViewLabelPrivate
{
public:
    // The text the label last handed to QLabel. When QLabel's text is another, it was given through
    // QLabel's own calls, around the label, and becomes the whole text.
    QString shown;
    uint32_t labelType = 4;
    bool showing = false;  // while the label hands QLabel its text
    // The owner chose the buddy (null included); until then a label of a form layout's row is
    // the buddy of the row's field, so that Qt's own widgets find their name there too.
    bool buddyChosen = false;
    bool buddyFromForm = false;
    // The owner told of left presses directly (see PressForward), by its place among those; 0 for none.
    uint8_t pressForward = 0;
    // The label is a ViewBtnText's: its keyboard use comes through event() (no event filter), and a
    // left press is the button's click before it is the label's (no connection between the two).
    bool button = false;

    // An owner that acts on every left press of its label, as a connection to ViewLabel_Clic made
    // before any other would, without the cost of a connection per label: `press` runs ahead of the
    // signal's receivers while the label's signals are not blocked. When the label leaves its owner
    // (the owner calls owner_left()), `connect` makes the connection the forwarding stood for.
    struct PressForward
    {
        void (*press)(QWidget* owner);
        void (*connect)(ViewLabel* label, QWidget* owner);
    };
    // To be called on a label just made by its owner, its parent, before anyone else connects to it.
    static void forward_presses(ViewLabel* label, const PressForward& forward);
    // The owner lost `label` as a child (the label may be one being destroyed, no longer a ViewLabel).
    static void owner_left(QObject* label, QWidget* owner);

    // A still plain-text label below full opacity is drawn from a copy of itself, as an opacity
    // effect would, but the copy is made again only when the label changes, not on every frame.
    // Labels drawn from the same inputs (a screen of checkboxes) share one copy.
    struct OpaqueCopy;


    // Made the first time the label's opacity moves from 1 or its text is shortened.
    struct Extra
    {
        QString fullTextTip;  // the tooltip this label set itself, empty when none
        QExplicitlySharedDataPointer<const OpaqueCopy> opaqueCopy;  // the last one drawn
        float stillOpacity = 1.0f;

        // Qt's disabling dims the label as disable() does; enabling gives back the opacity it had,
        // unless an opacity was set in between (the last call wins, as between the toolkit's own calls).
        float restingOpacity = 1.0f;  // where the last set_opacity() or fade_opacity() ends
        float opacityBeforeQtDisabled = 1.0f;
        uint32_t opacityCalls = 0;
        uint32_t opacityCallsWhenQtDisabled = 0;
        bool dimmedByQt = false;

        Extra();
        ~Extra();
    };
    std::unique_ptr<Extra> extra;

    Extra& ensure_extra();
    float still_opacity() const { return extra ? extra->stillOpacity : 1.0f; }
    bool dimmed_by_qt() const { return extra && extra->dimmedByQt; }

    // Plain text that nobody selects: QLabel's text control (a whole text document) would serve nothing.
    static bool plain_text_only(const ViewLabel* q);
    static bool plain_text_only(const ViewLabel* q, const QString& text);
    // One line of plain text with none of QLabel's extras (frame, margin, indent, picture): drawn by
    // the label itself, exactly as QLabel would.
    static bool paints_own_text(const ViewLabel* q);
    bool draws_own_opacity(const ViewLabel* q) const;
    // The text as QLabel draws it: plain, or as through its text control for focusable labels.
    static void paint_text(const ViewLabel* q, QPainter& painter);

    // Hands QLabel the text to show, noting it as the label's own.
    void show(ViewLabel* q, const QString& text);
    void apply_elide(ViewLabel* q);
    // While the text is shortened, the full text is the tooltip (unless the owner set one).
    void show_full_text_tip(ViewLabel* q, bool shortened);
    void apply_label_type(ViewLabel* q, uint32_t type, const QColor* background = nullptr);
    // Takes in a text given through QLabel's own calls.
    void follow_qlabel_text(ViewLabel* q);
    void follow_qt_enabled(ViewLabel* q);
    // Takes the field of the label's form row as buddy, unless the owner chose one.
    void follow_form_row(ViewLabel* q);
};

