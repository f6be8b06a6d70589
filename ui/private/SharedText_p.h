#pragma once

#include <QString>

// The latest of a text that many widgets take (a translated name or caption), kept in `kept` so
// that all of them hold the one copy rather than one each.
inline const QString& shared_text(QString& kept, const QString& fresh)
{
    if (kept != fresh)
        kept = fresh;
    return kept;
}
