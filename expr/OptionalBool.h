#pragma once

#include "OstrevaneToolkitExport.h"

#include <QObject>

// A bool that may be unset.
/// A bool that may be unset.
class OSTREVANE_TOOLKIT_EXPORT OptionalBool : public QObject
{
    Q_OBJECT

public:
    explicit OptionalBool(QObject* parent = nullptr);

    bool isSet = false;
    bool value = false;
};
