#pragma once

#include "OstrevaneToolkitExport.h"

#include "LoudnessMeter.h"

#include <QRect>
#include <QVector>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class ViewLoudnessMeterPrivate;

/// EBU R 128 loudness meter fed with samples: momentary and short-term bars, integrated, loudness
/// range and true peak read-outs, a short-term history graph and a true-peak over-limit light.
///
/// The bars and the history graph stand on a scale relative to the target loudness (the EBU +9
/// scale, −18 to +9 LU, or the +18 scale, −36 to +18 LU), with the target at 0. The read-outs follow
/// the programme ten times a second of audio, the history keeps a short-term point every half
/// second over the last five minutes. The light comes on once the true peak of any channel has
/// gone over the limit, and stays on until a reset (the Reset button, or reset()). Repaints come at
/// most 60 times a second however often blocks arrive; once the bars stand still the meter stops
/// its timer. With reduced motion on, the bars jump to their levels instead of gliding.
class OSTREVANE_TOOLKIT_EXPORT ViewLoudnessMeter : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(double target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(Scale scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(double truePeakLimit READ truePeakLimit WRITE setTruePeakLimit NOTIFY truePeakLimitChanged)

public:
    /// The bars' and the graph's scale, by its top in LU above the target.
    enum Scale : uint32_t {
        EbuPlus9 = 9,    ///< −18 to +9 LU
        EbuPlus18 = 18,  ///< −36 to +18 LU
    };
    Q_ENUM(Scale)

    /// What the meter shows.
    enum Reading {
        Momentary,      ///< LUFS, the last 400 ms (a bar)
        ShortTerm,      ///< LUFS, the last 3 s (a bar, and the history graph)
        Integrated,     ///< LUFS, since the start or the last reset
        LoudnessRange,  ///< LU
        TruePeak,       ///< dBTP, the largest of every channel since the start or the last reset
    };
    Q_ENUM(Reading)

    static constexpr double defaultTarget = -23.0;         ///< LUFS, EBU R 128
    static constexpr double minTarget = -60.0;             ///< LUFS
    static constexpr double maxTarget = 0.0;               ///< LUFS
    static constexpr double defaultTruePeakLimit = -1.0;   ///< dBTP, EBU R 128
    static constexpr double minTruePeakLimit = -30.0;      ///< dBTP
    static constexpr double maxTruePeakLimit = 3.0;        ///< dBTP
    static constexpr int historySeconds = 300;             ///< the graph's span
    static constexpr double historyStepSeconds = 0.5;      ///< of audio between two points of the graph
    static constexpr int frameIntervalMs = 17;             ///< at most 60 repaints a second

    /// Creates a meter for channels interleaved channels in one of LoudnessMeter's usual layouts
    /// (1, 2, 5 or 6) at geometry (pixels, in the parent's coordinates), owned by parent. Without a
    /// rectangle the meter takes the size it asks for. Other layouts need set_channel_map().
    explicit ViewLoudnessMeter(QWidget* parent = nullptr, QRect geometry = {}, int channels = 2);
    /// Creates a meter for any layout, one entry per interleaved channel (see LoudnessMeter).
    ViewLoudnessMeter(QWidget* parent, QRect geometry, const std::vector<LoudnessMeter::Channel>& channelMap);
    ~ViewLoudnessMeter() override;

    /// Tag carried by ViewLoudnessMeter_Reset.
    uint32_t senderTag = 0;
    /// Sets senderTag; senderTagChanged when it changes.
    void setSenderTag(uint tag);

    /// Measures a block of `frames` interleaved frames. From the meter's own thread the block is
    /// measured at once; from any other thread it is copied and measured there in turn. A null block
    /// or one without frames is ignored. A block at another sample rate than the last one starts the
    /// measurement again; a rate the meter cannot measure at (see LoudnessMeter) is logged once and
    /// leaves it reading minus infinity until blocks come at a rate it can.
    void push_samples(const float* interleaved, size_t frames, float sampleRate);

    /// Channels of each interleaved frame.
    int channel_count() const;
    /// Measures another layout from now on, one entry per interleaved channel; starts again. An
    /// empty map goes back to the usual layout of the channel count the meter was made with.
    /// GUI thread only, and not while another thread pushes.
    void set_channel_map(const std::vector<LoudnessMeter::Channel>& channelMap);
    /// The layout measured.
    std::vector<LoudnessMeter::Channel> channel_map() const;

    /// A reading as last measured (minus infinity for silence or no input yet).
    double reading(Reading which) const;
    /// A reading as the meter writes it, with its unit: "−23.0 LUFS", "5.2 LU", "−1.3 dBTP", "−∞ LUFS".
    QString reading_text(Reading which) const;
    /// The level the Momentary or ShortTerm bar stands at, in LUFS, within the scale; the bottom of
    /// the scale for the other readings.
    double bar_level(Reading which) const;
    /// True while the over-limit light is lit.
    bool is_over_limit() const;
    /// The history graph's points, oldest first: short-term loudness in LUFS, one per
    /// historyStepSeconds of audio, over the last historySeconds.
    std::vector<double> history() const;

    /// Target loudness in LUFS, the scale's 0.
    double target() const;
    /// Sets the target, brought into minTarget … maxTarget; a value that is not a number is
    /// refused (and logged). targetChanged when it changes.
    void setTarget(double lufs);
    /// The scale of the bars and the graph.
    Scale scale() const;
    /// Sets the scale; a value that is no Scale is refused (and logged). scaleChanged when it changes.
    void setScale(Scale scale);
    /// True peak above which the light comes on, in dBTP.
    double truePeakLimit() const;
    /// Sets the limit, brought into minTruePeakLimit … maxTruePeakLimit; a value that is not a
    /// number is refused (and logged). truePeakLimitChanged when it changes.
    void setTruePeakLimit(double dbtp);

    /// Where the Momentary or ShortTerm bar is, in the meter's coordinates; the read-out of the
    /// others; an empty rectangle when it has no room.
    QRect reading_rect(Reading which) const;
    /// Where the history graph is, in the meter's coordinates (empty when it has no room).
    QRect history_rect() const;
    /// Where the over-limit light is, in the meter's coordinates.
    QRect over_limit_rect() const;
    /// The Reset button.
    QWidget* reset_button() const;
    /// True while the meter's own timer runs (bars moving or blocks arriving).
    bool is_animating() const;

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// For owners that queue blocks themselves, with QMetaObject::invokeMethod(meter,
    /// "push_samples", Qt::QueuedConnection, ...): the frames are interleaved.size() / channel_count().
    void push_samples(const QVector<float>& interleaved, float sampleRate);
    /// Forgets everything measured (the history and the light too); reports nothing.
    void reset();

Q_SIGNALS:
    /// The Reset button was pressed; the meter has been reset.
    void ViewLoudnessMeter_Reset(uint32_t senderTag);
    /// senderTag changed.
    void senderTagChanged(uint senderTag);
    /// The target changed.
    void targetChanged(double target);
    /// The scale changed.
    void scaleChanged(ViewLoudnessMeter::Scale scale);
    /// The true-peak limit changed.
    void truePeakLimitChanged(double truePeakLimit);

protected:
    /// Paints the widget.
    void paintEvent(QPaintEvent* event) override;
    /// Places the parts for the new size.
    void resizeEvent(QResizeEvent* event) override;
    /// Lays the parts out again for a new font; shows the disabled look.
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ViewLoudnessMeterPrivate> const d;
    friend class ViewLoudnessMeterPrivate;
};
