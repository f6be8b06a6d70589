#pragma once

#include "OstrevaneToolkitExport.h"

#include <QFont>
#include <QString>

class QWidget;

/// Loads the embedded Roboto faces and applies them to widgets.
///
/// Loads the embedded Roboto faces. Each face file is registered with the application font
/// database once per process: every registration adds another copy of the face, so doing it per
/// widget costs time and memory. A face that failed keeps failing (and logging) for every caller.
class OSTREVANE_TOOLKIT_EXPORT FontFaces
{
public:
    /// Resource path of a face, for example ":/Rsc/RESSOURCES_UI/Roboto/Roboto-Regular.ttf".
    static QString face_path(const QString& face);

    /// Registers the face (once per process) and returns its application font id, negative on failure.
    static int register_face(const QString& face);

    /// Registers the face (once) and reports whether it is usable. Logs "Can't load font" on failure.
    static bool load(const QString& face);

    /// Gives the widget family "Roboto" with the face name as style at the point size; on failure
    /// logs "Can't load font" and leaves the widget's font alone. Returns whether the font was set.
    static bool apply(QWidget* widget, const QString& face, int pointSize);

    /// The font apply() would set, when the face loads.
    static bool font(const QString& face, int pointSize, QFont* out);
};
