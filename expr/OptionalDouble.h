#pragma once

#include "OstrevaneToolkitExport.h"

#include <QObject>
#include <memory>

class OptionalDoublePrivate;

// A double that may be unset.
/// A double that may be unset.
class OSTREVANE_TOOLKIT_EXPORT OptionalDouble : public QObject
{
    Q_OBJECT

public:
    /// Creates an unset value, owned by parent.
    explicit OptionalDouble(QObject* parent = nullptr);
    ~OptionalDouble() override;

    /// Whether value holds a value.
    bool isSet = false;
    /// The value; meaningful only while isSet.
    double value = 0;

private:
    std::unique_ptr<OptionalDoublePrivate> const d;
};
