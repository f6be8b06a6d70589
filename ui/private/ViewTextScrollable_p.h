#pragma once

// The text view's own state beside QPlainTextEdit's and its public members: none yet. What it adds
// later lives here, so that the class keeps its size.
class ViewTextScrollablePrivate
{
};
